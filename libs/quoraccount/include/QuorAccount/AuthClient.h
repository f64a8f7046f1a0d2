#pragma once

#include "QuorAccount/ClientConfig.h"
#include "QuorAccount/User.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QOAuthHttpServerReplyHandler;
class QWidget;

namespace QuorAccount {

class ApiClient;
class TokenStore;

enum class AuthState {
    SignedOut = 0,
    Discovering = 1,   // reading the provider's configuration
    Authorizing = 2,   // waiting for the browser, then trading the code
    SignedIn = 3,
};

// Sign-in by OpenID Connect: the authorization code flow with PKCE in the
// desktop's browser, answered on a loopback redirect, as a public client.
// The access token stays in memory; the refresh token goes to the token
// store, from which restore() brings a sign-in back after a restart.
class AuthClient : public QObject {
    Q_OBJECT

public:
    using BrowserOpener = std::function<void(const QUrl&)>;

    // accountApi answers "/me"; the store is not owned.
    AuthClient(const ClientConfig& config, TokenStore* store, ApiClient* accountApi, QObject* parent);
    ~AuthClient() override;

    // Signed in from the stored refresh token, if any (no network).
    void restore();

    // Trades the refresh token for a new access token. A refusal by the
    // provider signs the user out; a network failure leaves the sign-in.
    // Concurrent calls share one request. Calls back once.
    void refreshToken(std::function<void(bool ok)> done);

    // Starts sign-in in the desktop's browser. Defined in
    // quor_account_widgets, which owns the hand-off to the desktop.
    void showLogin(QWidget* parent = nullptr);
    // Starts sign-in, handing the authorization address to openBrowser.
    void login(const BrowserOpener& openBrowser);
    void logout();

    AuthState state() const { return m_state; }
    bool isAuthenticated() const { return m_state == AuthState::SignedIn; }
    QString userId() const { return m_user.id; }
    User currentUser() const { return m_user; }
    void fetchCurrentUser(std::function<void(User)> done);

    // The bearer token for the API clients; empty when there is none.
    QString accessToken() const { return m_accessToken; }

signals:
    void loginSucceeded();
    void loginFailed(const QString& message);
    void logoutCompleted();
    void stateChanged(QuorAccount::AuthState state);

private:
    struct Endpoints {
        QUrl authorization;
        QUrl token;
    };
    using FormCallback = std::function<void(bool ok, int status, const QJsonObject& body)>;

    void discover(std::function<void(bool ok, QString error)> done);
    void authorize(const BrowserOpener& openBrowser);
    void onAuthorizationCallback(const QVariantMap& values);
    void exchangeCode(const QString& code);
    void requestRefresh();
    void finishRefresh(bool ok);
    void acceptTokens(const QJsonObject& body);
    void failLogin(const QString& message);
    void stopListening();
    void signOutLocally();
    void newSession();
    void setState(AuthState state);
    void postForm(const QUrl& url, const QList<std::pair<QString, QString>>& fields, FormCallback done);

    ClientConfig m_config;
    TokenStore* m_store;
    ApiClient* m_accountApi;
    QNetworkAccessManager* m_network;
    QPointer<QOAuthHttpServerReplyHandler> m_listener;
    Endpoints m_endpoints;
    AuthState m_state = AuthState::SignedOut;
    QString m_accessToken;
    QString m_refreshToken;
    QString m_verifier;
    QString m_expectedState;
    QString m_redirectUri;
    User m_user;
    QList<std::function<void(bool)>> m_refreshWaiters;
    // Bumped by every sign-in and sign-out, so late answers of an earlier
    // session change nothing.
    quint64 m_session = 0;
};

}
