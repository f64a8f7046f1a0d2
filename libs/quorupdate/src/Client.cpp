/*
 * Fetches the update feed with one asynchronous GET and turns the JSON reply into signals.
 * checkForUpdate() normally returns before the outcome is known, but a refused address is reported
 * from inside the call, so receivers have to be connected before it. Error paths go through
 * fail(), which keeps finished() the last signal of a check.
 */
#include "QuorUpdate/Client.h"

#include "QuorNet/UrlPolicy.h"
#include "QuorUpdate/Version.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace QuorUpdate {

namespace {
constexpr int kTimeoutMs = 30000;
}

Client::Client(const Config& config, QObject* parent)
    : QObject(parent)
    , m_config(config)
    , m_network(new QNetworkAccessManager(this))
{
}

void Client::fail(const QString& message)
{
    emit checkFailed(message);
    emit finished();
}

void Client::checkForUpdate()
{
    if (!QuorNet::isSecureOrLoopback(m_config.feedUrl)) {
        fail(tr("the update feed address is not https"));
        return;
    }
    QNetworkRequest request(m_config.feedUrl);
    // A transfer that stalls for 30 seconds is aborted and reaches the handler below as an error,
    // so the check still ends.
    request.setTransferTimeout(kTimeoutMs);
    request.setRawHeader("Accept", "application/json");
    QNetworkReply* reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // Deferred, because the reply is still emitting its own signal here.
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            fail(reply->errorString());
            return;
        }
        // Text that is not a JSON object gives an empty object; its version is then empty and
        // refused below.
        const QJsonObject feed = QJsonDocument::fromJson(reply->readAll()).object();
        Artifact artifact;
        artifact.version = feed.value(QStringLiteral("version")).toString().trimmed();
        artifact.notes = feed.value(QStringLiteral("notes")).toString();
        const QUrl page(feed.value(QStringLiteral("url")).toString());
        // The page is opened in the browser: only an https page is offered.
        if (page.isValid() && page.scheme() == QLatin1String("https") && !page.host().isEmpty())
            artifact.pageUrl = page;
        const Version offered = Version::parse(artifact.version);
        if (!offered.isValid()) {
            fail(tr("the update feed holds no readable version"));
            return;
        }
        if (Version::parse(m_config.currentVersion) < offered)
            emit updateAvailable(artifact);
        emit finished();
    });
}

}
