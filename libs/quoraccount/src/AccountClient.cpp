/*
 * Sends two requests to the account API through an ApiClient it does not own, and turns the
 * answers into plain results. Registration posts a description of this computer under a hashed id
 * and at most logs a failure. The family group request converts the JSON answer into member values
 * for the caller's callback. Neither answer handler captures this object, so both work from their
 * arguments alone.
 */
#include "QuorAccount/AccountClient.h"

#include "QuorAccount/ApiClient.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSysInfo>

namespace QuorAccount {

namespace {

// Why a request failed, in the service's own words when it gave some.
QString failureText(int status, const QJsonObject& body)
{
    const QString error = body.value(QStringLiteral("error")).toString();
    if (!error.isEmpty())
        return error;
    // Status 0 means no HTTP answer arrived. A 200 whose body was unreadable also ends here as a
    // failure and reads "HTTP 200".
    if (status == 0)
        return AccountClient::tr("The account service could not be reached.");
    return AccountClient::tr("HTTP %1").arg(status);
}

}

AccountClient::AccountClient(const ClientConfig& config, ApiClient* accountApi, QObject* parent)
    : QObject(parent)
    , m_config(config)
    , m_api(accountApi)
{
}

QString AccountClient::deviceId() const
{
    // Stable for this computer and application, without handing out the
    // machine's own identifier.
    QByteArray machine = QSysInfo::machineUniqueId();
    // With the host name as fallback, renaming the computer changes its id.
    if (machine.isEmpty())
        machine = QSysInfo::machineHostName().toUtf8();
    // Changing the app id, the separator or the cut below gives every computer a new id.
    const QByteArray digest = QCryptographicHash::hash(m_config.appId.toUtf8() + '/' + machine,
                                                       QCryptographicHash::Sha256);
    // SHA-256 gives 64 hex digits; the first 32 keep 128 bits.
    return QString::fromLatin1(digest.toHex().left(32));
}

void AccountClient::registerDevice()
{
    const QString name = m_config.deviceName.isEmpty() ? QSysInfo::machineHostName() : m_config.deviceName;
    const QJsonObject body{
        {QStringLiteral("device_id"), deviceId()},
        {QStringLiteral("name"), name},
        {QStringLiteral("platform"), QSysInfo::prettyProductName()},
        {QStringLiteral("app_id"), m_config.appId},
        {QStringLiteral("product"), m_config.productName},
        {QStringLiteral("app_version"), m_config.version},
    };
    m_api->post(QStringLiteral("/devices"), body, [](bool ok, int status, const QJsonObject&) {
        if (!ok)
            qWarning("QuorAccount: device registration failed (HTTP %d)", status);
    });
}

void AccountClient::fetchFamilyGroup(std::function<void(QList<GroupMember> members, QString error)> done)
{
    m_api->get(QStringLiteral("/family-group"), [done = std::move(done)](bool ok, int status, const QJsonObject& body) {
        if (!done)
            return;
        if (!ok) {
            // A 404 gives no members and no error, while a bare 500 gives "HTTP 500".
            done({}, status == 404 ? QString() : failureText(status, body));
            return;
        }
        QList<GroupMember> members;
        const QJsonArray array = body.value(QStringLiteral("members")).toArray();
        for (const QJsonValue& value : array) {
            // An element that is not an object becomes a member with four empty texts.
            const QJsonObject object = value.toObject();
            members.append({object.value(QStringLiteral("user_id")).toString(),
                            object.value(QStringLiteral("email")).toString(),
                            object.value(QStringLiteral("display_name")).toString(),
                            object.value(QStringLiteral("role")).toString()});
        }
        done(members, QString());
    });
}

}
