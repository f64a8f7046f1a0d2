/*
 * Runs the sign-in as a chain of asynchronous steps: login() discovers the endpoints, authorize()
 * opens a loopback listener and the browser, onAuthorizationCallback() checks the answer, and
 * exchangeCode() trades the code for tokens. Refreshing shares discover(), postForm() and
 * acceptTokens() with it. Each step remembers m_session and gives up when the number has changed,
 * so a new sign-in or a sign-out cancels whatever is under way without aborting transfers. Holding
 * a refresh token, not an access token, is what counts as being signed in.
 */
#include "QuorAccount/AuthClient.h"

#include "JsonReply.h"
#include "Pkce.h"
#include "QuorAccount/ApiClient.h"
#include "QuorAccount/TokenStore.h"
#include "QuorNet/UrlPolicy.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QOAuthHttpServerReplyHandler>
#include <QTimer>
#include <QUrlQuery>

namespace QuorAccount {

namespace {

// Used as a transfer timeout, which counts time without progress and not the whole length of a
// request.
constexpr int kRequestTimeoutMs = 30000;

QString text(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

User userFromJson(const QJsonObject& object)
{
    User user;
    user.id = text(object, "id");
    user.email = text(object, "email");
    user.displayName = text(object, "display_name");
    user.username = text(object, "username");
    user.avatarUrl = text(object, "avatar_url");
    // A missing or malformed date gives an invalid QDateTime, not an error.
    user.createdAt = QDateTime::fromString(text(object, "created_at"), Qt::ISODate);
    return user;
}

// The provider's own words for a refused request, for the sign-in failure text.
QString providerError(const JsonReply& answer)
{
    // The most specific text wins. A body with only "error": "invalid_grant" yields
    // "invalid_grant", and one with neither field falls back to the status, such as "HTTP 500".
    const QString description = text(answer.body, "error_description");
    if (!description.isEmpty())
        return description;
    const QString error = text(answer.body, "error");
    return error.isEmpty() ? AuthClient::tr("HTTP %1").arg(answer.status) : error;
}

}

AuthClient::AuthClient(const ClientConfig& config, TokenStore* store, ApiClient* accountApi, QObject* parent)
    : QObject(parent)
    , m_config(config)
    , m_store(store)
    , m_accountApi(accountApi)
    , m_network(new QNetworkAccessManager(this))
{
}

AuthClient::~AuthClient() = default;

void AuthClient::setState(AuthState state)
{
    if (state == m_state)
        return;
    // Stored before the signal, so a slot that asks state() or isAuthenticated() sees the new
    // value.
    m_state = state;
    emit stateChanged(state);
}

// Afterwards the state is SignedIn while the access token and the user are still empty. The first
// successful refresh fills in the token and, through acceptTokens(), asks for the profile.
void AuthClient::restore()
{
    const QString stored = m_store ? m_store->load() : QString();
    if (stored.isEmpty())
        return;
    m_refreshToken = stored;
    setState(AuthState::SignedIn);
}

// Sends a form and hands on the parsed answer. The callback is called without a check, so it must
// not be empty, and it has to compare the session itself.
void AuthClient::postForm(const QUrl& url, const QList<std::pair<QString, QString>>& fields, FormCallback done)
{
    QUrlQuery form;
    // QUrlQuery leaves a "+" as it is, and a form decoder reads that as a blank. Encoding each
    // value first turns "a+b" into "a%2Bb", so codes and tokens arrive unchanged.
    for (const auto& [key, value] : fields)
        form.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // A followed redirect could carry the code or the refresh token to an address that discover()
    // never checked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(kRequestTimeoutMs);
    QNetworkReply* reply = m_network->post(request, form.query(QUrl::FullyEncoded).toLatin1());
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        reply->deleteLater();
        const JsonReply answer = JsonReply::read(reply);
        done(answer.ok, answer.status, answer.body);
    });
}

// Finds the provider's endpoints and keeps them for the life of this object; a failure is not
// kept, so the next call asks again. The callback may run inside this call, when the endpoints are
// known or the address is refused, so callers must have their state ready beforehand.
void AuthClient::discover(std::function<void(bool ok, QString error)> done)
{
    if (m_endpoints.token.isValid()) {
        done(true, {});
        return;
    }
    QString base = m_config.authBaseUrl;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QUrl url(base + QStringLiteral("/realms/") + m_config.realm
                   + QStringLiteral("/.well-known/openid-configuration"));
    if (!QuorNet::isSecureOrLoopback(url)) {
        done(false, tr("The sign-in service address is not secure."));
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(kRequestTimeoutMs);
    QNetworkReply* reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, done = std::move(done)] {
        reply->deleteLater();
        const JsonReply answer = JsonReply::read(reply);
        const QUrl authorization(text(answer.body, "authorization_endpoint"));
        const QUrl token(text(answer.body, "token_endpoint"));
        if (!answer.ok) {
            done(false, tr("The sign-in service could not be reached."));
            return;
        }
        // The code, the verifier and the refresh token go to these addresses.
        if (!QuorNet::isSecureOrLoopback(authorization) || !QuorNet::isSecureOrLoopback(token)) {
            done(false, tr("The sign-in service gave an address that is not secure."));
            return;
        }
        // Both addresses are stored together and only after passing the check, which is why the
        // test at the top needs to look at just the token address.
        m_endpoints = {authorization, token};
        done(true, {});
    });
}

// A second call replaces a sign-in still under way: with m_session at 3 it becomes 4, and late
// answers that captured 3 are ignored. Tokens of an existing sign-in stay, so failLogin() can
// return to it.
void AuthClient::login(const BrowserOpener& openBrowser)
{
    stopListening();
    newSession();
    // Read after newSession(), or this sign-in would count as outdated from the start.
    const quint64 session = m_session;
    setState(AuthState::Discovering);
    discover([this, session, openBrowser](bool ok, const QString& error) {
        if (session != m_session)
            return;
        if (!ok) {
            failLogin(error);
            return;
        }
        authorize(openBrowser);
    });
}

// Port 0 lets the system choose a free port, so the redirect address is known only once the
// listener runs. The verifier stays here and only its hash goes through the browser, which ties
// the later code exchange to this program.
void AuthClient::authorize(const BrowserOpener& openBrowser)
{
    // RFC 8252: the answer comes back to a port on the loopback interface only.
    auto* listener = new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, 0, this);
    if (!listener->isListening()) {
        delete listener;
        failLogin(tr("Could not wait for the browser's answer on this computer."));
        return;
    }
    listener->setCallbackText(tr("Sign-in finished. You can close this page and return to %1.")
                                  .arg(m_config.productName));
    m_listener = listener;
    // Kept because the token request must repeat exactly the redirect address sent here.
    m_redirectUri = listener->callback();
    m_verifier = Pkce::makeVerifier();
    m_expectedState = Pkce::randomToken(16);
    connect(listener, &QAbstractOAuthReplyHandler::callbackReceived, this, &AuthClient::onAuthorizationCallback);

    QUrl url = m_endpoints.authorization;
    // Starts from the query the provider's address may already have, so its own parameters are
    // kept.
    QUrlQuery query(url);
    const QList<std::pair<QString, QString>> items = {
        {QStringLiteral("response_type"), QStringLiteral("code")},
        {QStringLiteral("client_id"), m_config.clientId},
        {QStringLiteral("redirect_uri"), m_redirectUri},
        {QStringLiteral("scope"), QStringLiteral("openid profile email")},
        {QStringLiteral("state"), m_expectedState},
        {QStringLiteral("code_challenge"), Pkce::challengeFor(m_verifier)},
        {QStringLiteral("code_challenge_method"), QStringLiteral("S256")},
    };
    for (const auto& [key, value] : items)
        query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    url.setQuery(query);

    setState(AuthState::Authorizing);
    if (openBrowser)
        openBrowser(url);
}

void AuthClient::onAuthorizationCallback(const QVariantMap& values)
{
    // Anything else on this computer may call the port too: only an answer
    // carrying our state counts. Once a sign-in is over there is no state
    // left, and an answer without one must not match that.
    if (m_expectedState.isEmpty() || values.value(QStringLiteral("state")).toString() != m_expectedState) {
        // The listener stays open, so a stray call does not spoil the sign-in and the browser's
        // real answer can still arrive.
        qWarning("QuorAccount: ignored a sign-in answer that does not belong to this sign-in");
        return;
    }
    // Also clears the expected state, so each state is accepted once and a repeated answer is
    // ignored above.
    stopListening();
    const QString error = values.value(QStringLiteral("error")).toString();
    const QString code = values.value(QStringLiteral("code")).toString();
    if (!error.isEmpty() || code.isEmpty()) {
        const QString description = values.value(QStringLiteral("error_description")).toString();
        failLogin(description.isEmpty() ? (error.isEmpty() ? tr("No sign-in code was received.") : error)
                                        : description);
        return;
    }
    exchangeCode(code);
}

void AuthClient::exchangeCode(const QString& code)
{
    const quint64 session = m_session;
    postForm(m_endpoints.token,
             {{QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
              {QStringLiteral("code"), code},
              {QStringLiteral("redirect_uri"), m_redirectUri},
              {QStringLiteral("client_id"), m_config.clientId},
              {QStringLiteral("code_verifier"), m_verifier}},
             [this, session](bool ok, int status, const QJsonObject& body) {
                 if (session != m_session)
                     return;
                 // A verifier belongs to one code, so it is dropped whether or not the trade
                 // worked.
                 m_verifier.clear();
                 // A 2xx answer without an access token is a failure as well.
                 if (!ok || text(body, "access_token").isEmpty()) {
                     failLogin(providerError({ok, status, body}));
                     return;
                 }
                 // Tokens are in place before the state changes, so slots on stateChanged() and
                 // loginSucceeded() can already use accessToken(). The profile request started
                 // inside is answered only later, when the state is SignedIn and its result is
                 // accepted.
                 acceptTokens(body);
                 setState(AuthState::SignedIn);
                 emit loginSucceeded();
             });
}

void AuthClient::acceptTokens(const QJsonObject& body)
{
    m_accessToken = text(body, "access_token");
    const QString refresh = text(body, "refresh_token");
    // A provider may leave out the refresh token or repeat the old one. The stored token then
    // stays, and the store is written only for a new one.
    if (!refresh.isEmpty() && refresh != m_refreshToken) {
        m_refreshToken = refresh;
        if (m_store)
            m_store->save(refresh);
    }
    if (m_user.id.isEmpty())
        fetchCurrentUser({});
}

void AuthClient::failLogin(const QString& message)
{
    stopListening();
    m_verifier.clear();
    qWarning("QuorAccount: sign-in failed: %s", qPrintable(message));
    // Failing to sign in again does not end an earlier sign-in: while a refresh token is held, the
    // state goes back to SignedIn.
    setState(m_refreshToken.isEmpty() ? AuthState::SignedOut : AuthState::SignedIn);
    emit loginFailed(message);
}

void AuthClient::stopListening()
{
    if (m_listener) {
        // The port closes now; the object stays a moment so that its page
        // still reaches the browser that delivered the answer.
        m_listener->close();
        QTimer::singleShot(2000, m_listener, &QObject::deleteLater);
    }
    // Forgotten at once, so a new sign-in can open its own listener while the old one waits for
    // its deletion.
    m_listener = nullptr;
    m_expectedState.clear();
}

// Three calls in a row make the list 1, 2 and 3 long, and only the first starts a request, whose
// outcome answers all three. An empty callback is queued too, since the length of the list shows
// whether a refresh is running.
void AuthClient::refreshToken(std::function<void(bool ok)> done)
{
    if (m_refreshToken.isEmpty()) {
        QTimer::singleShot(0, this, [done = std::move(done)] {
            if (done)
                done(false);
        });
        return;
    }
    // Queued before the request starts, because discover() can fail at once and finishRefresh()
    // must then find the caller.
    m_refreshWaiters.append(std::move(done));
    if (m_refreshWaiters.size() == 1)
        requestRefresh();
}

void AuthClient::requestRefresh()
{
    const quint64 session = m_session;
    discover([this, session](bool ok, const QString&) {
        // Returning without an answer leaves nobody waiting: newSession() has already told the
        // waiters false.
        if (session != m_session)
            return;
        if (!ok) {
            finishRefresh(false);
            return;
        }
        postForm(m_endpoints.token,
                 {{QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
                  {QStringLiteral("refresh_token"), m_refreshToken},
                  {QStringLiteral("client_id"), m_config.clientId}},
                 [this, session](bool ok, int status, const QJsonObject& body) {
                     if (session != m_session)
                         return;
                     if (ok && !text(body, "access_token").isEmpty()) {
                         // The new token must be stored before the waiters run, since they may
                         // send their requests again straight away.
                         acceptTokens(body);
                         finishRefresh(true);
                         return;
                     }
                     qWarning("QuorAccount: token refresh failed (HTTP %d)", status);
                     // A provider that answers and refuses has ended the
                     // sign-in; no answer at all leaves it for a later try.
                     if (status >= 400 && status < 500)
                         signOutLocally();
                     // After a 400 the sign-out has already answered the waiters, and this finds
                     // an empty list. After a 503 or no answer it is what tells them, and the
                     // sign-in stays.
                     finishRefresh(false);
                 });
    });
}

void AuthClient::finishRefresh(bool ok)
{
    // The list is emptied before the first callback runs. One that calls refreshToken() again thus
    // starts a new request, and none is called twice.
    const QList<std::function<void(bool)>> waiters = std::exchange(m_refreshWaiters, {});
    for (const auto& done : waiters) {
        if (done)
            done(ok);
    }
}

// The callback gets whatever user is known when the answer comes: the new profile on success, the
// previous one after a failure, an empty one after a sign-out.
void AuthClient::fetchCurrentUser(std::function<void(User)> done)
{
    const quint64 session = m_session;
    // The request runs in another object, which may outlive this one; in that case the callback is
    // dropped.
    QPointer<AuthClient> self(this);
    m_accountApi->get(QStringLiteral("/me"), [self, session, done = std::move(done)](bool ok, int, const QJsonObject& body) {
        if (!self)
            return;
        // An answer from before a sign-out or a new sign-in must not bring the earlier user back.
        if (ok && session == self->m_session && self->isAuthenticated())
            self->m_user = userFromJson(body);
        if (done)
            done(self->m_user);
    });
}

// Whoever waits for a refresh is answered here, because the changed number makes the running
// request's own answer count for nothing.
void AuthClient::newSession()
{
    ++m_session;
    finishRefresh(false);
}

// Shared by logout() and a refused refresh, so both end in the same state and signals. It sends
// nothing to the provider.
void AuthClient::signOutLocally()
{
    newSession();
    stopListening();
    m_accessToken.clear();
    m_refreshToken.clear();
    m_verifier.clear();
    m_user = {};
    // Signed out before the store is asked: clearing it waits for the
    // secret store, and whatever runs meanwhile must see no sign-in.
    setState(AuthState::SignedOut);
    if (m_store)
        m_store->clear();
    emit logoutCompleted();
}

void AuthClient::logout()
{
    signOutLocally();
}

}
