#include "JsonReply.h"

#include <QJsonDocument>
#include <QNetworkReply>

namespace QuorAccount {

JsonReply JsonReply::read(QNetworkReply* reply)
{
    JsonReply result;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QJsonDocument document = QJsonDocument::fromJson(reply->isOpen() ? reply->readAll() : QByteArray());
    if (document.isObject())
        result.body = document.object();
    result.ok = reply->error() == QNetworkReply::NoError && result.status >= 200 && result.status < 300;
    return result;
}

}
