/*
 * Condenses a finished network reply into status, JSON body and one success flag, which needs both
 * no network error and a 2xx status.
 */
#include "JsonReply.h"

#include "QuorAccount/JsonBody.h"

#include <QNetworkReply>

namespace QuorAccount {

JsonReply JsonReply::read(QNetworkReply* reply)
{
    JsonReply result;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A reply that is not open counts as one with an empty body.
    const JsonBody body = JsonBody::read(reply->isOpen() ? reply->readAll() : QByteArray());
    result.body = body.object;
    result.bodyReadable = body.readable;
    result.ok = reply->error() == QNetworkReply::NoError && result.status >= 200 && result.status < 300;
    return result;
}

}
