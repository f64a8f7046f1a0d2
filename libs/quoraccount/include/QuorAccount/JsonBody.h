#pragma once

#include <QByteArray>
#include <QJsonObject>

namespace QuorAccount {

// How the library reads the body of an answer: either nothing at all (an
// empty body, or one of blanks only, as a DELETE answered 204 has) or one
// JSON object. Anything else (an error page, a JSON array, a cut-off
// document) is unreadable, and a request that got it has not succeeded.
struct JsonBody {
    bool readable = true;
    QJsonObject object; // empty unless the body is a JSON object

    static JsonBody read(const QByteArray& bytes);
};

}
