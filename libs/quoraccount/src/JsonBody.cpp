/*
 * Turns raw bytes into a JSON object; a blank body keeps the defaults, while an array or broken
 * JSON gives readable false.
 */
#include "QuorAccount/JsonBody.h"

#include <QJsonDocument>

namespace QuorAccount {

JsonBody JsonBody::read(const QByteArray& bytes)
{
    JsonBody body;
    if (bytes.trimmed().isEmpty())
        return body;
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    body.readable = document.isObject();
    if (body.readable)
        body.object = document.object();
    return body;
}

}
