#pragma once

#include <QJsonObject>

class QNetworkReply;

namespace QuorAccount {

// A finished reply read the way every caller of the library expects it.
struct JsonReply {
    bool ok = false;
    int status = 0;          // 0 when no HTTP answer arrived
    QJsonObject body;        // empty when the answer is not a JSON object
    bool bodyReadable = true; // false for a body that is neither empty nor a JSON object

    static JsonReply read(QNetworkReply* reply);
};

}
