/*
 * Tests ApiClient and the address rule it depends on, over real sockets. Tests of answers,
 * timeouts and refused addresses point a bare ApiClient at a CannedServer, which plays back fixed
 * bytes; tests of token refresh and logging use a full Client signed in to the
 * TestIdentityService. In both cases a recorder() callback writes into an Outcome, and the test
 * spins the event loop until the call count reaches one. The service and token store live as long
 * as the test object, while the Client is rebuilt around each test function and data row. Log
 * checks go through a global message handler that a test installs and then puts back.
 */
#include "support/TestIdentityService.h"
#include "support/TestMain.h"

#include <QuorAccount/ApiClient.h>
#include <QuorAccount/AuthClient.h>
#include <QuorAccount/Client.h>
#include <QuorAccount/MemoryTokenStore.h>
#include <QuorNet/UrlPolicy.h>

#include <QNetworkInterface>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

using namespace QuorAccount;

namespace {

// Answers every connection with one canned HTTP response, or with nothing
// at all when the response is empty. A trickling server sends the response
// and then one more byte of body every `trickleMs`, never finishing.
class CannedServer : public QTcpServer {
public:
    explicit CannedServer(QByteArray response, int trickleMs = 0)
        : m_response(std::move(response))
    {
        connect(this, &QTcpServer::newConnection, this, [this, trickleMs] {
            // One signal may stand for several waiting connections, so the queue is emptied here.
            while (QTcpSocket* socket = nextPendingConnection()) {
                // Counted on connecting, before a byte is read, so a client that connects and
                // sends nothing still shows up.
                ++connections;
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, trickleMs] {
                    socket->readAll();
                    if (m_response.isEmpty())
                        return;
                    socket->write(m_response);
                    if (trickleMs == 0) {
                        // Closes only after the pending bytes are written, so the response is not
                        // cut short.
                        socket->disconnectFromHost();
                        return;
                    }
                    // Owned by the socket, so the dripping ends when the socket is deleted.
                    auto* drip = new QTimer(socket);
                    connect(drip, &QTimer::timeout, socket, [socket] { socket->write(" "); });
                    drip->start(trickleMs);
                });
            }
        });
    }

    int connections = 0;

private:
    QByteArray m_response;
};

QByteArray httpResponse(const QByteArray& statusLine, const QByteArray& body)
{
    // The length is taken from the body actually passed in: {"value":"x"} gives 13, and the
    // cut-off variant without its brace gives 12. Such an answer is complete as HTTP, so only the
    // JSON parsing can reject it.
    return "HTTP/1.1 " + statusLine + "\r\nContent-Type: application/json\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// What the callback reported. The status starts at -1 so that "not called yet" differs from 0,
// which the client reports when there was no HTTP answer.
struct Outcome {
    int calls = 0;
    bool ok = false;
    int status = -1;
    QJsonObject body;
};

// The callback holds a reference, so the Outcome must outlive any call still to come. Calls are
// counted rather than flagged, so that a second one is noticed.
ApiClient::Callback recorder(Outcome& outcome)
{
    return [&outcome](bool ok, int status, const QJsonObject& body) {
        ++outcome.calls;
        outcome.ok = ok;
        outcome.status = status;
        outcome.body = body;
    };
}

// Global because a Qt message handler is a plain function and cannot capture a test's state.
QStringList g_log;
QtMessageHandler g_previousHandler = nullptr;

// Records the line and passes it on, so the handler that was there before still sees each message.
void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    g_log.append(message);
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

}

class TestApiClient : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void addressPolicy_data();
    void addressPolicy();
    void answers_data();
    void answers();
    void timeoutCallsBackOnce_data();
    void timeoutCallsBackOnce();
    void insecureBaseUrlSendsNothing();
    void expiredTokenRefreshesOnceAndRetries();
    void refusedRefreshRequiresAuthentication();
    void noTokenInAnyLogLine();

private:
    TestIdentityService m_service;
    // Outlives the Client of each test, so a stored sign-in can still be here when the next test
    // begins; tests that need one sign in afresh.
    MemoryTokenStore m_store;
    Client* m_client = nullptr;
};

void TestApiClient::initTestCase()
{
    QVERIFY(m_service.start());
}

// Qt Test runs this before each test function and each data row, so no Client state passes from
// one to the next.
void TestApiClient::init()
{
    m_client = new Client(m_service.clientConfig(), &m_store, nullptr);
    m_client->api()->setBaseUrl(m_service.accountApiUrl());
}

void TestApiClient::cleanup()
{
    delete m_client;
    m_client = nullptr;
}

void TestApiClient::addressPolicy_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << "https://api.example.test/tallimor/v1" << true;
    QTest::newRow("http loopback v4") << "http://127.0.0.1:8080/v1" << true;
    QTest::newRow("http loopback range") << "http://127.8.9.10/v1" << true;
    QTest::newRow("http loopback v6") << "http://[::1]:8080/v1" << true;
    // A name is looked up, and the lookup may lead anywhere.
    QTest::newRow("http localhost") << "http://localhost:8080" << false;
    // Everything before the @ is user information; the host here is api.example.test.
    QTest::newRow("http loopback as user name") << "http://127.0.0.1@api.example.test/v1" << false;
    QTest::newRow("http elsewhere") << "http://api.example.test/v1" << false;
    // The host is a name that merely begins like a loopback address, so comparing prefixes would
    // wrongly accept it.
    QTest::newRow("http lookalike host") << "http://127.0.0.1.example.test/v1" << false;
    QTest::newRow("http private network") << "http://192.168.1.10/v1" << false;
    QTest::newRow("other scheme") << "ftp://127.0.0.1/v1" << false;
    // The right scheme is not enough: the three slashes leave the host empty.
    QTest::newRow("no host") << "https:///v1" << false;
    QTest::newRow("empty") << "" << false;
}

void TestApiClient::addressPolicy()
{
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    QCOMPARE(QuorNet::isSecureOrLoopback(QUrl(url)), allowed);
}

void TestApiClient::answers_data()
{
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("value");
    QTest::newRow("object") << httpResponse("200 OK", R"({"value":"x"})") << true << 200 << "x";
    // A success must be readable: only an empty body or one JSON object is.
    QTest::newRow("array fails") << httpResponse("200 OK", "[1,2]") << false << 200 << "";
    QTest::newRow("no body") << httpResponse("204 No Content", "") << true << 204 << "";
    QTest::newRow("200 without body") << httpResponse("200 OK", "") << true << 200 << "";
    // The body carries a marker that answers() then looks for in the log.
    QTest::newRow("not json fails") << httpResponse("200 OK", "<html>secret-page</html>") << false << 200 << "";
    QTest::newRow("cut-off json fails") << httpResponse("201 Created", R"({"value":"x")") << false << 201 << "";
    QTest::newRow("server error keeps body") << httpResponse("500 Internal Server Error", R"({"value":"e"})")
                                             << false << 500 << "e";
    // Following the redirect would lead to another address, so a status of 302 shows that the
    // client stopped at the first answer.
    QTest::newRow("redirect not followed") << QByteArray("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/\r\n"
                                                         "Content-Length: 0\r\nConnection: close\r\n\r\n")
                                           << false << 302 << "";
}

void TestApiClient::answers()
{
    QFETCH(QByteArray, response);
    QFETCH(bool, ok);
    QFETCH(int, status);
    QFETCH(QString, value);
    CannedServer server(response);
    QVERIFY(server.listen(QHostAddress::LocalHost));
    ApiClient api;
    api.setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/base/").arg(server.serverPort())));
    Outcome outcome;
    // Emptied for each row, so a message from an earlier row cannot satisfy the check below.
    g_log.clear();
    g_previousHandler = qInstallMessageHandler(captureMessage);
    api.post(QStringLiteral("/things"), QJsonObject{{QStringLiteral("a"), 1}}, recorder(outcome));
    QTRY_COMPARE(outcome.calls, 1);
    qInstallMessageHandler(g_previousHandler);
    QCOMPARE(outcome.ok, ok);
    QCOMPARE(outcome.status, status);
    QCOMPARE(outcome.body.value(QStringLiteral("value")).toString(), value);
    // Picks the rows where HTTP succeeded but the body was unreadable: the array, the HTML page
    // and the cut-off object. The log must name the problem without quoting the body. The 500 and
    // 302 rows skip this, since there the status itself is the failure.
    if (!ok && status >= 200 && status < 300) {
        QVERIFY(outcome.body.isEmpty());
        QVERIFY(g_log.join(QLatin1Char('\n')).contains(QLatin1String("not a JSON object")));
        QVERIFY(!g_log.join(QLatin1Char('\n')).contains(QLatin1String("secret-page")));
    }
}

void TestApiClient::timeoutCallsBackOnce_data()
{
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<int>("trickleMs");
    QTest::addColumn<int>("status");   // -1: not looked at
    QTest::newRow("silent server") << QByteArray() << 0 << 0;
    // Never silent for long, never done: the timeout bounds the whole request.
    QTest::newRow("answer that trickles") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n{")
                                          << 50 << -1;
}

void TestApiClient::timeoutCallsBackOnce()
{
    QFETCH(QByteArray, response);
    QFETCH(int, trickleMs);
    QFETCH(int, status);
    CannedServer server(response, trickleMs);
    QVERIFY(server.listen(QHostAddress::LocalHost));
    ApiClient api;
    api.setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort())));
    api.setTimeout(200);
    Outcome outcome;
    api.get(QStringLiteral("/sync/pull"), recorder(outcome));
    QTRY_COMPARE(outcome.calls, 1);
    QVERIFY(!outcome.ok);
    if (status >= 0)
        QCOMPARE(outcome.status, status);
    // Two more timeout periods, long enough for a second callback from the timer or the aborted
    // request to show.
    QTest::qWait(400);
    QCOMPARE(outcome.calls, 1);
}

void TestApiClient::insecureBaseUrlSendsNothing()
{
    // A host of this computer that is not loopback: reachable, but refused.
    QHostAddress outside;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
            outside = address;
            break;
        }
    }
    // Without such an address the refusal cannot be told from a failed connection, so the test is
    // skipped rather than passed.
    if (outside.isNull())
        QSKIP("this computer has no address outside loopback");
    CannedServer server(httpResponse("200 OK", "{}"));
    // Listens on all IPv4 addresses, so the outside one does reach this server and a count of zero
    // is the client's doing.
    QVERIFY(server.listen(QHostAddress::AnyIPv4));

    ApiClient api;
    api.setBaseUrl(QUrl(QStringLiteral("http://%1:%2/v1").arg(outside.toString()).arg(server.serverPort())));
    api.setTokenSource([] { return QStringLiteral("secret-token"); });
    // Has to be registered before the request; Qt Test also fails the test if the warning does not
    // come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("neither https nor this computer")));
    Outcome outcome;
    api.get(QStringLiteral("/sync/pull"), recorder(outcome));
    QCOMPARE(outcome.calls, 0);   // never inside the call itself
    QTRY_COMPARE(outcome.calls, 1);
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.status, 0);
    // Leaves time for a late connection to arrive before the count is read.
    QTest::qWait(200);
    QCOMPARE(server.connections, 0);
}

void TestApiClient::expiredTokenRefreshesOnceAndRetries()
{
    QVERIFY(m_service.signIn(m_client->auth()));
    m_service.expireAccessTokens();
    // Both counts are read after signing in, so the differences below belong to this one request.
    const int refreshes = m_service.tokenRequests(QStringLiteral("refresh_token"));
    const int meRequests = m_service.requests(QStringLiteral("/account/v1/me"));
    QSignalSpy required(m_client->api(), &ApiClient::authenticationRequired);

    Outcome outcome;
    m_client->api()->get(QStringLiteral("/me"), recorder(outcome));
    QTRY_COMPARE(outcome.calls, 1);
    QVERIFY(outcome.ok);
    QCOMPARE(outcome.status, 200);
    QCOMPARE(outcome.body.value(QStringLiteral("id")).toString(), QStringLiteral("user-ada"));
    // One refresh but two requests for /me: the first is turned away with the expired token, the
    // second carries the new one. The caller sees only the final 200.
    QCOMPARE(m_service.tokenRequests(QStringLiteral("refresh_token")), refreshes + 1);
    QCOMPARE(m_service.requests(QStringLiteral("/account/v1/me")), meRequests + 2);
    QCOMPARE(required.size(), 0);
    QVERIFY(m_client->isAuthenticated());
}

void TestApiClient::refusedRefreshRequiresAuthentication()
{
    QVERIFY(m_service.signIn(m_client->auth()));
    m_service.expireAccessTokens();
    // With both tokens refused there is nothing left to retry with, so the original 401 reaches
    // the caller.
    m_service.revokeRefreshTokens();
    QSignalSpy required(m_client->api(), &ApiClient::authenticationRequired);

    Outcome outcome;
    m_client->api()->post(QStringLiteral("/devices"), QJsonObject(), recorder(outcome));
    QTRY_COMPARE(outcome.calls, 1);
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.status, 401);
    // Exactly one signal, and the sign-in is dropped from memory and from the store, so a later
    // start cannot restore it.
    QCOMPARE(required.size(), 1);
    QVERIFY(!m_client->isAuthenticated());
    QVERIFY(m_store.load().isEmpty());
}

// Walks through sign-in, a refresh with retry and a refused refresh under one log capture, then
// searches each line for the tokens in use, the Bearer header and the request body.
void TestApiClient::noTokenInAnyLogLine()
{
    g_log.clear();
    g_previousHandler = qInstallMessageHandler(captureMessage);
    QStringList secrets;

    QVERIFY(m_service.signIn(m_client->auth()));
    secrets << m_client->auth()->accessToken() << m_store.load();
    m_service.expireAccessTokens();
    Outcome retried;
    m_client->api()->post(QStringLiteral("/devices"), QJsonObject{{QStringLiteral("name"), QStringLiteral("body-text")}},
                          recorder(retried));
    QTRY_COMPARE(retried.calls, 1);
    // Collected again because the refresh brings a new access token, which must stay out of the
    // log as well.
    secrets << m_client->auth()->accessToken() << m_store.load();
    m_service.expireAccessTokens();
    m_service.revokeRefreshTokens();
    Outcome refused;
    m_client->api()->get(QStringLiteral("/me"), recorder(refused));
    QTRY_COMPARE(refused.calls, 1);

    qInstallMessageHandler(g_previousHandler);
    // An empty log would let the loop below pass without checking anything.
    QVERIFY(!g_log.isEmpty());   // the client did log what it did
    for (const QString& line : std::as_const(g_log)) {
        QVERIFY2(!line.contains(QLatin1String("Bearer"), Qt::CaseInsensitive), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("body-text")), qPrintable(line));
        for (const QString& secret : std::as_const(secrets)) {
            // Each string contains the empty one, so a missing token is reported here rather than
            // as a leak.
            QVERIFY(!secret.isEmpty());
            QVERIFY2(!line.contains(secret), qPrintable(line));
        }
    }
}

TALLIMOR_TEST_GUILESS_MAIN(TestApiClient)
#include "tst_apiclient.moc"
