#pragma once

#include <QuorAccount/ClientConfig.h>

#include <QHash>
#include <QHttpServer>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QUrl>

class QHttpServerRequest;
class QNetworkAccessManager;

namespace QuorAccount {
class AuthClient;
}

// An OpenID Connect provider and account API on 127.0.0.1 for tests:
// discovery under /realms/<realm>/, an authorization endpoint that answers
// at once with a redirect to the loopback redirect URI (the test plays the
// browser), a token endpoint that checks the PKCE verifier and serves the
// authorization_code and refresh_token grants, and the account API under
// /account/v1 (/me, /devices, /family-group).
//
// Other test services check bearer tokens through isAuthorized() /
// userIdFor(), so one sign-in serves them all.
class TestIdentityService : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kRealm = "quorvine";
    static constexpr const char* kClientId = "0123456789abcdef0123456789abcdef";

    explicit TestIdentityService(QObject* parent = nullptr);

    // Listens on a free port of 127.0.0.1; false when that failed.
    bool start();
    QUrl baseUrl() const;
    QUrl accountApiUrl() const;
    // A configuration whose sign-in and account API point here.
    QuorAccount::ClientConfig clientConfig() const;

    // Bearer token checks for the services of the tests.
    static QString bearerToken(const QHttpServerRequest& request);
    bool isValidAccessToken(const QString& token) const;
    bool isAuthorized(const QHttpServerRequest& request) const;
    QString userIdFor(const QString& accessToken) const;

    // Plays the browser: fetches the address (the redirect to the
    // loopback redirect URI is followed by itself).
    void visit(const QUrl& url);
    // Signs the client in through visit(); true when loginSucceeded came
    // and the profile has been read.
    bool signIn(QuorAccount::AuthClient* auth);

    // Every access token given out so far stops working (as if expired).
    void expireAccessTokens();
    // Every refresh token given out so far is refused from now on.
    void revokeRefreshTokens();

    void setUser(const QJsonObject& user) { m_user = user; }
    QJsonObject user() const { return m_user; }
    // An empty group answers 404: the user belongs to none.
    void setFamilyGroup(const QJsonArray& members) { m_familyGroup = members; }
    // A status other than 0 makes the family group fail with it and the body.
    void failFamilyGroup(int status, const QJsonObject& body = {})
    {
        m_familyGroupFailure = status;
        m_familyGroupFailureBody = body;
    }

    int tokenRequests(const QString& grantType) const { return m_grants.value(grantType); }
    int requests(const QString& path) const { return m_requests.value(path); }
    QList<QJsonObject> registeredDevices() const { return m_devices; }

private:
    struct PendingCode {
        QString challenge;
        QString redirectUri;
        QString clientId;
    };

    QHttpServerResponse handle(const QHttpServerRequest& request);
    QHttpServerResponse discovery() const;
    QHttpServerResponse authorize(const QHttpServerRequest& request);
    QHttpServerResponse token(const QHttpServerRequest& request);
    QHttpServerResponse accountApi(const QString& path, const QHttpServerRequest& request);
    QHttpServerResponse issueTokens();
    QString realmPath() const;

    QHttpServer m_server;
    quint16 m_port = 0;
    QNetworkAccessManager* m_browser;
    QHash<QString, PendingCode> m_codes;
    QSet<QString> m_accessTokens;
    QSet<QString> m_refreshTokens;
    QHash<QString, int> m_grants;
    QHash<QString, int> m_requests;
    QJsonObject m_user;
    QJsonArray m_familyGroup;
    int m_familyGroupFailure = 0;
    QJsonObject m_familyGroupFailureBody;
    QList<QJsonObject> m_devices;
};
