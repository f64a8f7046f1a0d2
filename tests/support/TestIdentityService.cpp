/*
 * Serves an OpenID Connect sign-in and a small account API from one in-process HTTP server, with
 * all state held in memory. The authorization endpoint stores a code with its challenge, the token
 * endpoint trades that code for a token pair, and the account API accepts the access tokens of
 * such pairs. start() has to run before an address is read, since the URLs are built from the port
 * it obtains. Requests are handled through the event loop, so a test waiting in the same thread
 * must keep that loop running.
 */
#include "support/TestIdentityService.h"

#include <QuorAccount/AuthClient.h>

#include <QCryptographicHash>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

namespace {

using Status = QHttpServerResponder::StatusCode;

// Two 64-bit numbers in base 36 give at most 26 characters from 0-9 and a-z, so codes and tokens
// need no escaping in a URL, form or header.
QString randomText()
{
    return QString::number(QRandomGenerator::global()->generate64(), 36)
        + QString::number(QRandomGenerator::global()->generate64(), 36);
}

QHttpServerResponse oauthError(const char* error, Status status = Status::BadRequest)
{
    return QHttpServerResponse(QJsonObject{{QStringLiteral("error"), QLatin1String(error)}}, status);
}

QUrlQuery formOf(const QHttpServerRequest& request)
{
    // Form bodies write spaces as '+'; QUrlQuery reads '+' literally.
    QByteArray body = request.body();
    // This has to happen before percent decoding: a real plus arrives as %2B and is still escaped
    // here, so "a+b%2Bc" ends up as "a b+c" in formValue().
    body.replace('+', ' ');
    return QUrlQuery(QString::fromLatin1(body));
}

QString formValue(const QUrlQuery& form, const char* key)
{
    return form.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
}

bool isLoopbackRedirect(const QUrl& url)
{
    return url.scheme() == QLatin1String("http") && QHostAddress(url.host()).isLoopback();
}

}

TestIdentityService::TestIdentityService(QObject* parent)
    : QObject(parent)
    , m_browser(new QNetworkAccessManager(this))
    , m_user{{QStringLiteral("id"), QStringLiteral("user-ada")},
             {QStringLiteral("email"), QStringLiteral("ada@example.test")},
             {QStringLiteral("display_name"), QStringLiteral("Ada Lovelace")},
             {QStringLiteral("username"), QStringLiteral("ada")},
             {QStringLiteral("created_at"), QStringLiteral("2024-01-02T03:04:05Z")}}
{
    // No routes are registered, so every request counts as missing and arrives here; handle() does
    // the dispatching.
    m_server.setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        handle(request).write(std::move(responder));
    });
}

bool TestIdentityService::start()
{
    // Port 0 lets the system choose a free port, and listen() returns the chosen one, or 0 on
    // failure.
    m_port = m_server.listen(QHostAddress::LocalHost, 0);
    return m_port != 0;
}

QUrl TestIdentityService::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

QUrl TestIdentityService::accountApiUrl() const
{
    return QUrl(baseUrl().toString() + QStringLiteral("/account/v1"));
}

QuorAccount::ClientConfig TestIdentityService::clientConfig() const
{
    // The values are positional, so their order has to follow ClientConfig.
    return {baseUrl().toString(), QLatin1String(kRealm), accountApiUrl().toString(), QLatin1String(kClientId),
            QStringLiteral("test.quorvine.tallimor"), QStringLiteral("Quorvine Tallimor"),
            QStringLiteral("1.1.5"), QString(), QStringLiteral("https://portal.example.test")};
}

QString TestIdentityService::realmPath() const
{
    return QStringLiteral("/realms/%1").arg(QLatin1String(kRealm));
}

// The scheme is matched with its exact case and one space, 7 characters in all: "Bearer abc" gives
// "abc". A missing header or another scheme gives an empty string, which isValidAccessToken()
// refuses.
QString TestIdentityService::bearerToken(const QHttpServerRequest& request)
{
    const QByteArray header = request.value("Authorization");
    if (!header.startsWith("Bearer "))
        return {};
    return QString::fromLatin1(header.mid(7).trimmed());
}

bool TestIdentityService::isValidAccessToken(const QString& token) const
{
    return !token.isEmpty() && m_accessTokens.contains(token);
}

bool TestIdentityService::isAuthorized(const QHttpServerRequest& request) const
{
    return isValidAccessToken(bearerToken(request));
}

// There is one user, so each valid token maps to the same id, read at the time of the call:
// setUser() also affects tokens given out earlier.
QString TestIdentityService::userIdFor(const QString& accessToken) const
{
    return isValidAccessToken(accessToken) ? m_user.value(QStringLiteral("id")).toString() : QString();
}

// Refresh tokens survive this, so a client can still recover through the refresh_token grant.
void TestIdentityService::expireAccessTokens() { m_accessTokens.clear(); }

// Access tokens already given out keep working; the refusal shows at the next refresh.
void TestIdentityService::revokeRefreshTokens() { m_refreshTokens.clear(); }

void TestIdentityService::visit(const QUrl& url)
{
    QNetworkReply* reply = m_browser->get(QNetworkRequest(url));
    // The call returns before the answer is in. Without deleteLater, finished replies would pile
    // up under m_browser until the service is destroyed.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

bool TestIdentityService::signIn(QuorAccount::AuthClient* auth)
{
    // Both spies must exist before login() is called, or an early signal would be missed. The
    // first loop then waits up to 10 seconds (100 x 100 ms) for either outcome, the second up to 5
    // seconds for the user id.
    QSignalSpy succeeded(auth, &QuorAccount::AuthClient::loginSucceeded);
    QSignalSpy failed(auth, &QuorAccount::AuthClient::loginFailed);
    auth->login([this](const QUrl& url) { visit(url); });
    for (int i = 0; i < 100 && succeeded.isEmpty() && failed.isEmpty(); ++i)
        succeeded.wait(100);
    // The profile request that follows a sign-in is part of it: tests start
    // from a quiet client.
    for (int i = 0; i < 100 && !succeeded.isEmpty() && auth->userId().isEmpty(); ++i)
        QTest::qWait(50);
    return !succeeded.isEmpty() && !auth->userId().isEmpty();
}

QHttpServerResponse TestIdentityService::handle(const QHttpServerRequest& request)
{
    const QString path = request.url().path();
    // Counted before dispatch, so requests() includes paths that end in 404.
    ++m_requests[path];
    const QString realm = realmPath();
    if (path == realm + QStringLiteral("/.well-known/openid-configuration"))
        return discovery();
    if (path == realm + QStringLiteral("/protocol/openid-connect/auth"))
        return authorize(request);
    if (path == realm + QStringLiteral("/protocol/openid-connect/token")
        && request.method() == QHttpServerRequest::Method::Post)
        return token(request);
    const QString account = QStringLiteral("/account/v1");
    // The slash in the prefix keeps "/account/v10" out; "/account/v1/me" is passed on as "/me".
    if (path.startsWith(account + QLatin1Char('/')))
        return accountApi(path.mid(account.size()), request);
    return QHttpServerResponse(Status::NotFound);
}

QHttpServerResponse TestIdentityService::discovery() const
{
    const QString issuer = baseUrl().toString() + realmPath();
    return QHttpServerResponse(QJsonObject{
        {QStringLiteral("issuer"), issuer},
        {QStringLiteral("authorization_endpoint"), issuer + QStringLiteral("/protocol/openid-connect/auth")},
        {QStringLiteral("token_endpoint"), issuer + QStringLiteral("/protocol/openid-connect/token")},
        {QStringLiteral("code_challenge_methods_supported"), QJsonArray{QStringLiteral("S256")}},
    });
}

QHttpServerResponse TestIdentityService::authorize(const QHttpServerRequest& request)
{
    const QUrlQuery query = request.query();
    const auto value = [&](const char* key) { return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded); };
    const QUrl redirect(value("redirect_uri"));
    if (value("response_type") != QLatin1String("code") || value("client_id") != QLatin1String(kClientId)
        || !isLoopbackRedirect(redirect) || value("code_challenge_method") != QLatin1String("S256")
        || value("code_challenge").isEmpty())
        return oauthError("invalid_request");

    const QString code = randomText();
    // The redirect URI is kept as text, and token() compares it as text, so the client has to send
    // the same URI in both steps.
    m_codes.insert(code, {value("code_challenge"), redirect.toString(), value("client_id")});
    QUrl target = redirect;
    QUrlQuery answer;
    answer.addQueryItem(QStringLiteral("code"), code);
    // addQueryItem() takes percent sequences as already encoded, so a state containing a literal
    // "%41" would come back as "A" and no longer match the client's own copy.
    answer.addQueryItem(QStringLiteral("state"), QString::fromLatin1(QUrl::toPercentEncoding(value("state"))));
    target.setQuery(answer);
    QHttpServerResponse response(Status::Found);
    response.setHeader("Location", target.toEncoded());
    return response;
}

QHttpServerResponse TestIdentityService::token(const QHttpServerRequest& request)
{
    const QUrlQuery form = formOf(request);
    const QString grant = formValue(form, "grant_type");
    // Counted before any check, so tokenRequests() includes refused attempts.
    ++m_grants[grant];
    if (formValue(form, "client_id") != QLatin1String(kClientId))
        return oauthError("invalid_client", Status::Unauthorized);

    if (grant == QLatin1String("authorization_code")) {
        // A code is good for one try, right or wrong.
        const PendingCode pending = m_codes.take(formValue(form, "code"));
        const QByteArray verifier = formValue(form, "code_verifier").toLatin1();
        // The S256 rule of PKCE: the SHA-256 of the verifier in URL-safe base64 without padding,
        // 43 characters for 32 bytes. Padding or the standard alphabet would break the comparison
        // with the client's challenge.
        const QString challenge = QString::fromLatin1(
            QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        // An unknown or already used code makes take() return an empty PendingCode, which is
        // caught by its empty challenge.
        if (pending.challenge.isEmpty() || verifier.isEmpty() || challenge != pending.challenge
            || formValue(form, "redirect_uri") != pending.redirectUri)
            return oauthError("invalid_grant");
        return issueTokens();
    }
    if (grant == QLatin1String("refresh_token")) {
        const QString refresh = formValue(form, "refresh_token");
        // remove() both checks and consumes the token, so each one works once and the client must
        // keep the new one from the answer.
        if (!m_refreshTokens.remove(refresh))
            return oauthError("invalid_grant");
        return issueTokens();
    }
    return oauthError("unsupported_grant_type");
}

QHttpServerResponse TestIdentityService::issueTokens()
{
    const QString access = randomText();
    const QString refresh = randomText();
    m_accessTokens.insert(access);
    m_refreshTokens.insert(refresh);
    // The 300 seconds are only reported to the client. Nothing here measures time: an access token
    // is accepted until expireAccessTokens() is called.
    return QHttpServerResponse(QJsonObject{
        {QStringLiteral("access_token"), access},
        {QStringLiteral("refresh_token"), refresh},
        {QStringLiteral("token_type"), QStringLiteral("Bearer")},
        {QStringLiteral("expires_in"), 300},
    });
}

QHttpServerResponse TestIdentityService::accountApi(const QString& path, const QHttpServerRequest& request)
{
    // Checked before the path, so an unknown path without a valid token answers 401, not 404.
    if (!isAuthorized(request))
        return QHttpServerResponse(QJsonObject{{QStringLiteral("error"), QStringLiteral("unauthorized")}},
                                   Status::Unauthorized);
    if (path == QLatin1String("/me") && request.method() == QHttpServerRequest::Method::Get)
        return QHttpServerResponse(m_user);
    if (path == QLatin1String("/devices") && request.method() == QHttpServerRequest::Method::Post) {
        // A body that is not a JSON object is recorded as an empty object, so the list still grows
        // by one per accepted post.
        m_devices.append(QJsonDocument::fromJson(request.body()).object());
        return QHttpServerResponse(QJsonObject{}, Status::Created);
    }
    if (path == QLatin1String("/family-group") && request.method() == QHttpServerRequest::Method::Get) {
        // A set failure wins over any group, and stays until failFamilyGroup(0).
        if (m_familyGroupFailure != 0)
            return QHttpServerResponse(m_familyGroupFailureBody, Status(m_familyGroupFailure));
        if (m_familyGroup.isEmpty())
            return QHttpServerResponse(Status::NotFound);
        return QHttpServerResponse(QJsonObject{{QStringLiteral("members"), m_familyGroup}});
    }
    return QHttpServerResponse(Status::NotFound);
}
