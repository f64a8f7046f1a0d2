/*
 * Drives the account client through sign-in, token refresh, sign-out and restart against a local
 * identity service, and also sends raw HTTP requests to that service to check its code and
 * verifier handling. The tests share one running service, so they compare request counts with a
 * value read beforehand rather than with fixed totals. Client tests make their own token store and
 * client, which keeps signed-in state from passing between them. A login goes from provider lookup
 * to a callback that receives the authorization URL; visiting that URL stands in for the browser
 * and lets the sign-in finish.
 */
#include "support/TestIdentityService.h"
#include "support/TestMain.h"

#include <QuorAccount/AuthClient.h>
#include <QuorAccount/Client.h>
#include <QuorAccount/MemoryTokenStore.h>

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QUrlQuery>

using namespace QuorAccount;

// The Q_OBJECT class lives in a .cpp file, so the .moc include at the end is needed to supply its
// meta-object code.
class TestAuthClient : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void signInWithPkce();
    void tokenEndpointChecksVerifier_data();
    void tokenEndpointChecksVerifier();
    void unusableProviderFailsSignIn_data();
    void unusableProviderFailsSignIn();
    void answerAfterSignInIsIgnored();
    void restartRestoresSignIn();
    void refusedRefreshSignsOut();
    void logoutForgetsTokens();

private:
    // Plain copy of what a reply held, so it stays usable after the reply is deleted. Status stays
    // 0 when no HTTP answer came, for example on a refused connection.
    struct Answer {
        int status = 0;
        QByteArray body;
        QByteArray location;
    };
    // Leaving out the form sends a GET. A form that is empty but not null still sends a POST.
    Answer fetch(const QNetworkRequest& request, const QByteArray& form = {});

    // Started once in initTestCase() and used by the later slots, so its counters and revoked
    // tokens carry over from one test to the next.
    TestIdentityService m_service;
    QNetworkAccessManager m_network;
};

void TestAuthClient::initTestCase()
{
    QVERIFY(m_service.start());
}

TestAuthClient::Answer TestAuthClient::fetch(const QNetworkRequest& plain, const QByteArray& form)
{
    QNetworkRequest request(plain);
    // Qt would otherwise follow the redirect itself, and the 302 with its Location header, which
    // holds the code, would be lost to the caller.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = nullptr;
    // isNull() rather than isEmpty() is what tells the default argument from a deliberately empty
    // form.
    if (form.isNull()) {
        reply = m_network.get(request);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        reply = m_network.post(request, form);
    }
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // The signal is not repeated for a reply that is already finished, so waiting then would use
    // up the full five seconds.
    if (!reply->isFinished())
        finished.wait(5000);
    Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                  reply->rawHeader("Location")};
    // The reply is freed from the event loop; its data has been copied into the answer by now.
    reply->deleteLater();
    return answer;
}

void TestAuthClient::signInWithPkce()
{
    MemoryTokenStore store;
    Client client(m_service.clientConfig(), &store, nullptr);
    client.initialize();
    QVERIFY(!client.isAuthenticated());

    // Both spies must exist before login(), or early state changes would be missed and the count
    // of three below would not hold.
    QSignalSpy states(client.auth(), &AuthClient::stateChanged);
    QSignalSpy succeeded(client.auth(), &AuthClient::loginSucceeded);
    QUrl authorization;
    const int codeGrants = m_service.tokenRequests(QStringLiteral("authorization_code"));
    // The callback writes to locals of this test by reference, so the test has to stay in scope
    // until the URL has been handed over.
    client.auth()->login([&](const QUrl& url) {
        authorization = url;
        m_service.visit(url);
    });
    // wait() only sees signals emitted after it begins, so this relies on login() finishing later,
    // from the event loop.
    QVERIFY(succeeded.wait(5000));

    const QUrlQuery query(authorization);
    QCOMPARE(query.queryItemValue(QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
    QCOMPARE(query.queryItemValue(QStringLiteral("client_id")), QLatin1String(TestIdentityService::kClientId));
    // The redirect must return to this computer. The value is percent-encoded inside the query, so
    // it is fully decoded before being parsed as a URL.
    QVERIFY(QUrl(query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded)).host()
            == QLatin1String("127.0.0.1"));
    // A SHA-256 hash has 32 bytes, which gives 43 characters in base64url without padding.
    QVERIFY(query.queryItemValue(QStringLiteral("code_challenge")).size() >= 43);
    // A desktop program cannot keep a secret, so the proof is the verifier and no client secret
    // may appear in the URL.
    QVERIFY(!query.hasQueryItem(QStringLiteral("client_secret")));

    QCOMPARE(m_service.tokenRequests(QStringLiteral("authorization_code")), codeGrants + 1);
    QVERIFY(client.isAuthenticated());
    QCOMPARE(states.size(), 3);
    QCOMPARE(states.at(0).at(0).value<AuthState>(), AuthState::Discovering);
    QCOMPARE(states.at(1).at(0).value<AuthState>(), AuthState::Authorizing);
    QCOMPARE(states.at(2).at(0).value<AuthState>(), AuthState::SignedIn);
    // Pins the number behind SignedIn, so reordering the enum values fails here even though the
    // named comparisons above would still pass.
    QCOMPARE(static_cast<int>(client.auth()->state()), 3);
    QVERIFY(m_service.isValidAccessToken(client.auth()->accessToken()));
    QVERIFY(!store.load().isEmpty());
    // The user's details may arrive after loginSucceeded, so the id is polled for; the display
    // name is then read without waiting.
    QTRY_COMPARE(client.auth()->userId(), QStringLiteral("user-ada"));
    QCOMPARE(client.auth()->currentUser().displayName, QStringLiteral("Ada Lovelace"));
}

void TestAuthClient::tokenEndpointChecksVerifier_data()
{
    QTest::addColumn<QString>("sentVerifier");
    QTest::addColumn<int>("status");
    // Has 50 characters, within the 43 to 128 that PKCE allows. The test function hashes its own
    // copy of this text, so the two must be changed together.
    const QString verifier = QStringLiteral("a-verifier-of-enough-length-for-the-rfc-0123456789");
    QTest::newRow("right verifier") << verifier << 200;
    QTest::newRow("wrong verifier") << (verifier + QLatin1Char('x')) << 400;
    QTest::newRow("no verifier") << QString() << 400;
}

// Plays the client by hand: asks for a code bound to the challenge, then trades it with the row's
// verifier. No AuthClient is involved, which shows that the service really checks PKCE and that
// the sign-in tests mean something.
void TestAuthClient::tokenEndpointChecksVerifier()
{
    QFETCH(QString, sentVerifier);
    QFETCH(int, status);
    const QByteArray verifier = "a-verifier-of-enough-length-for-the-rfc-0123456789";
    const QString challenge = QString::fromLatin1(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    const QString realm = m_service.baseUrl().toString() + QStringLiteral("/realms/quorvine/protocol/openid-connect");
    // Nothing has to listen here, because fetch() does not follow the redirect and only reads the
    // address. The token request must repeat the same value.
    const QString redirect = QStringLiteral("http://127.0.0.1:9/");

    QUrl authorize(realm + QStringLiteral("/auth"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("client_id"), QLatin1String(TestIdentityService::kClientId));
    query.addQueryItem(QStringLiteral("redirect_uri"), redirect);
    query.addQueryItem(QStringLiteral("state"), QStringLiteral("s1"));
    query.addQueryItem(QStringLiteral("code_challenge"), challenge);
    query.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    authorize.setQuery(query);
    const Answer redirectAnswer = fetch(QNetworkRequest(authorize));
    QCOMPARE(redirectAnswer.status, 302);
    const QUrlQuery back(QUrl::fromEncoded(redirectAnswer.location));
    // The state must come back unchanged, as a client uses it to match an answer to its own
    // request.
    QCOMPARE(back.queryItemValue(QStringLiteral("state")), QStringLiteral("s1"));
    const QString code = back.queryItemValue(QStringLiteral("code"));
    QVERIFY(!code.isEmpty());

    QUrlQuery form;
    form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("authorization_code"));
    form.addQueryItem(QStringLiteral("code"), code);
    form.addQueryItem(QStringLiteral("redirect_uri"), redirect);
    form.addQueryItem(QStringLiteral("client_id"), QLatin1String(TestIdentityService::kClientId));
    // An empty verifier leaves the parameter out altogether, so the third row tests a missing
    // field and not a blank one.
    if (!sentVerifier.isEmpty())
        form.addQueryItem(QStringLiteral("code_verifier"), sentVerifier);
    const QByteArray body = form.query(QUrl::FullyEncoded).toLatin1();
    const Answer first = fetch(QNetworkRequest(QUrl(realm + QStringLiteral("/token"))), body);
    QCOMPARE(first.status, status);
    // Whatever the outcome, the code cannot be used a second time.
    const Answer second = fetch(QNetworkRequest(QUrl(realm + QStringLiteral("/token"))), body);
    QCOMPARE(second.status, 400);
}

void TestAuthClient::unusableProviderFailsSignIn_data()
{
    QTest::addColumn<QString>("authBase");
    QTest::newRow("plain http to another computer") << QStringLiteral("http://auth.example.test");
    QTest::newRow("nothing listening") << QStringLiteral("http://127.0.0.1:1");
}

// Both rows must fail before a browser is opened: one address is unencrypted and not on this
// computer, the other refuses the connection.
void TestAuthClient::unusableProviderFailsSignIn()
{
    QFETCH(QString, authBase);
    ClientConfig config = m_service.clientConfig();
    config.authBaseUrl = authBase;
    MemoryTokenStore store;
    Client client(config, &store, nullptr);
    QSignalSpy failed(client.auth(), &AuthClient::loginFailed);
    bool browserOpened = false;
    client.auth()->login([&](const QUrl&) { browserOpened = true; });
    // The failure may be emitted inside login() itself or later. wait() would miss the first case,
    // so the spy is checked before waiting.
    QVERIFY(!failed.isEmpty() || failed.wait(5000));
    QCOMPARE(failed.size(), 1);
    QVERIFY(!failed.first().first().toString().isEmpty());
    QVERIFY(!browserOpened);
    QCOMPARE(client.auth()->state(), AuthState::SignedOut);
}

void TestAuthClient::answerAfterSignInIsIgnored()
{
    MemoryTokenStore store;
    Client client(m_service.clientConfig(), &store, nullptr);
    QSignalSpy succeeded(client.auth(), &AuthClient::loginSucceeded);
    QSignalSpy failed(client.auth(), &AuthClient::loginFailed);
    QUrl authorization;
    // Only stores the URL and does not visit it, which holds the sign-in open while the other
    // connection is made.
    client.auth()->login([&](const QUrl& url) { authorization = url; });
    QTRY_VERIFY(authorization.isValid());

    // Another program on this computer connects to the redirect port while
    // the browser is still busy ...
    const QUrl redirect(QUrlQuery(authorization).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    QTcpSocket intruder;
    // The port is taken from the redirect address of this sign-in. Connecting has to come before
    // visit(), while the client is still listening.
    intruder.connectToHost(QHostAddress::LocalHost, quint16(redirect.port()));
    QVERIFY(intruder.waitForConnected(5000));
    m_service.visit(authorization);
    QVERIFY(succeeded.wait(5000));
    const QString accessToken = client.auth()->accessToken();
    const int codeGrants = m_service.tokenRequests(QStringLiteral("authorization_code"));

    // ... and hands in a code of its own, without the state, once the
    // sign-in is over.
    intruder.write("GET /?code=forged HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QVERIFY(intruder.waitForBytesWritten(5000));
    // Nothing signals that a request was ignored, so the event loop runs for a while to give a
    // wrong reaction time to show up in the checks below.
    QTest::qWait(300);
    QCOMPARE(m_service.tokenRequests(QStringLiteral("authorization_code")), codeGrants);
    QCOMPARE(failed.size(), 0);
    QCOMPARE(client.auth()->accessToken(), accessToken);
}

void TestAuthClient::restartRestoresSignIn()
{
    MemoryTokenStore store;
    QString firstRefreshToken;
    {
        // The inner scope destroys the first client, so the store is the only thing the second one
        // can restore from.
        Client first(m_service.clientConfig(), &store, nullptr);
        first.initialize();
        QVERIFY(m_service.signIn(first.auth()));
        firstRefreshToken = store.load();
    }

    Client second(m_service.clientConfig(), &store, nullptr);
    QVERIFY(second.auth()->accessToken().isEmpty());
    second.initialize();
    // Restoring needs no network wait here: having a stored refresh token is enough to count as
    // signed in, and the access token is fetched by the refresh below.
    QVERIFY(second.isAuthenticated());

    // Two callers at once share one refresh request.
    const int refreshes = m_service.tokenRequests(QStringLiteral("refresh_token"));
    QList<bool> results;
    second.auth()->refreshToken([&](bool ok) { results.append(ok); });
    second.auth()->refreshToken([&](bool ok) { results.append(ok); });
    QTRY_COMPARE(results.size(), 2);
    QCOMPARE(results, (QList<bool>{true, true}));
    QCOMPARE(m_service.tokenRequests(QStringLiteral("refresh_token")), refreshes + 1);
    QVERIFY(m_service.isValidAccessToken(second.auth()->accessToken()));
    // The provider turned the refresh token over; the new one is kept.
    QVERIFY(!store.load().isEmpty());
    QVERIFY(store.load() != firstRefreshToken);
    QTRY_COMPARE(second.auth()->userId(), QStringLiteral("user-ada"));
}

// A refresh the provider turns down must end the sign-in as a logout does: one logoutCompleted,
// one state change and no tokens left in memory or in the store.
void TestAuthClient::refusedRefreshSignsOut()
{
    MemoryTokenStore store;
    Client client(m_service.clientConfig(), &store, nullptr);
    QVERIFY(m_service.signIn(client.auth()));
    m_service.revokeRefreshTokens();

    QSignalSpy loggedOut(client.auth(), &AuthClient::logoutCompleted);
    QSignalSpy states(client.auth(), &AuthClient::stateChanged);
    int calls = 0;
    // Starts as true so that the later check passes only if the callback really delivered false.
    bool result = true;
    client.auth()->refreshToken([&](bool ok) {
        ++calls;
        result = ok;
    });
    QTRY_COMPARE(calls, 1);
    QVERIFY(!result);
    QVERIFY(!client.isAuthenticated());
    QCOMPARE(loggedOut.size(), 1);
    QCOMPARE(states.size(), 1);
    QVERIFY(store.load().isEmpty());
    QVERIFY(client.auth()->accessToken().isEmpty());
}

void TestAuthClient::logoutForgetsTokens()
{
    MemoryTokenStore store;
    Client client(m_service.clientConfig(), &store, nullptr);
    QVERIFY(m_service.signIn(client.auth()));
    // Waits for the user id first, so that finding it empty after logout() proves it was cleared
    // and not merely never loaded.
    QTRY_VERIFY(!client.auth()->userId().isEmpty());

    QSignalSpy loggedOut(client.auth(), &AuthClient::logoutCompleted);
    client.auth()->logout();
    // Checked without waiting: logout() has to emit the signal and clear its data before it
    // returns.
    QCOMPARE(loggedOut.size(), 1);
    QVERIFY(!client.isAuthenticated());
    QVERIFY(client.auth()->accessToken().isEmpty());
    QVERIFY(client.auth()->userId().isEmpty());
    QVERIFY(store.load().isEmpty());

    // A refresh after sign-out has nothing to trade and says so once.
    int calls = 0;
    client.auth()->refreshToken([&](bool ok) {
        ++calls;
        // A failed QVERIFY leaves only this lambda, so the call is counted first and the outer
        // wait still ends.
        QVERIFY(!ok);
    });
    QTRY_COMPARE(calls, 1);
}

TALLIMOR_TEST_GUILESS_MAIN(TestAuthClient)
#include "tst_authclient.moc"
