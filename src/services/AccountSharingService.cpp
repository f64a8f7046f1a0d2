/*
 * Lists, adds and removes the members of a shared account through the HTTP API client. Each method
 * first checks the ids, then builds an encoded path, sends the request and turns the answer into
 * the caller's callback. Ids that fail the check send nothing, but the callback still gets a
 * failure or an empty result from the event loop. Callbacks may be empty.
 */
#include "services/AccountSharingService.h"

#include "util/PathSegment.h"

#include <QuorAccount/ApiClient.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

namespace {

QString jsonText(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // A missing key or a non-string value, such as a number, gives an empty string.
    return value.isString() ? value.toString() : QString();
}

QString shareFailedText(int status)
{
    // Status 0 stands for a request that was never sent and shows as "HTTP 0".
    return QCoreApplication::translate("QObject", "Failed to share account (HTTP %1)").arg(status);
}

// A request that cannot be sent still answers later, like every other.
void later(QObject* context, std::function<void()> call)
{
    // A zero timer runs the call from the event loop, after the caller has returned; if the
    // context is destroyed first, the call is dropped.
    QTimer::singleShot(0, context, std::move(call));
}

}

AccountSharingService::AccountSharingService(QuorAccount::ApiClient* api, QObject* parent)
    : QuorAccount::SharingBackend(parent)
    , m_api(api)
{
}

void AccountSharingService::listMembers(const QString& accountId,
                                        std::function<void(QList<QuorAccount::ShareMember>)> done)
{
    if (!PathSegment::isUsable(accountId)) {
        if (done)
            later(this, [done] { done({}); });
        // Returning here keeps an unusable id out of the request path.
        return;
    }
    const QString path = QStringLiteral("/accounts/%1/members").arg(PathSegment::encode(accountId));
    m_api->get(path, [done](bool ok, int, const QJsonObject& body) {
        if (!done)
            return;
        QList<QuorAccount::ShareMember> members;
        // A failed request leaves the list empty, so the caller cannot tell it from an account
        // without members.
        if (ok) {
            for (const QJsonValue& element : body.value(QLatin1String("members")).toArray()) {
                const QJsonObject object = element.toObject();
                const QString userId = jsonText(object, "user_id");
                // The answer's user_id fills the first two fields, as no separate member id is
                // read.
                members.append({userId, userId, jsonText(object, "email"), jsonText(object, "display_name"),
                                jsonText(object, "role"), jsonText(object, "created_at")});
            }
        }
        done(members);
    }, QUrlQuery());
}

void AccountSharingService::shareWith(const QString& accountId, const QString& identifier, const QString& role,
                                      std::function<void(bool, QString)> done)
{
    // The identifier travels in the body, but an empty or dots-only one
    // names nobody either.
    if (!PathSegment::isUsable(accountId) || !PathSegment::isUsable(identifier)) {
        // The lambda copies the callback, which must outlive this method's return.
        if (done)
            later(this, [done] { done(false, shareFailedText(0)); });
        return;
    }
    QJsonObject body;
    // Text with an @ is sent as both email and user_id, other text as user_id alone.
    if (identifier.contains(QLatin1Char('@')))
        body.insert(QStringLiteral("email"), identifier);
    body.insert(QStringLiteral("user_id"), identifier);
    // An empty role is sent as "member".
    body.insert(QStringLiteral("role"), role.isEmpty() ? QStringLiteral("member") : role);
    const QString path = QStringLiteral("/accounts/%1/share").arg(PathSegment::encode(accountId));
    m_api->post(path, body, [done](bool ok, int status, const QJsonObject& answer) {
        if (!done)
            return;
        QString error;
        if (!ok) {
            // The server's own message comes first; the status text steps in when the answer has
            // no usable error string.
            error = jsonText(answer, "error");
            if (error.isEmpty())
                error = shareFailedText(status);
        }
        done(ok, error);
    });
}

void AccountSharingService::removeShare(const QString& accountId, const QString& userId,
                                        std::function<void(bool)> done)
{
    // Both ids become path segments here, so both must pass.
    if (!PathSegment::isUsable(accountId) || !PathSegment::isUsable(userId)) {
        if (done)
            later(this, [done] { done(false); });
        return;
    }
    // The two-argument form of arg fills both places in one pass, so a percent sign from encoding
    // the first id is not taken for a placeholder.
    const QString path = QStringLiteral("/accounts/%1/share/%2").arg(PathSegment::encode(accountId), PathSegment::encode(userId));
    m_api->del(path, [done](bool ok, int, const QJsonObject&) {
        if (done)
            done(ok);
    });
}
