#include "support/SecretServiceSession.h"
#include "support/TestIdentityService.h"
#include "support/TestMain.h"

#include <QuorAccount/AuthClient.h>
#include <QuorAccount/Client.h>

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>

using namespace QuorAccount;

namespace {

// Every warning, seen before the test framework weighs it.
QStringList g_warnings;
QtMessageHandler g_framework = nullptr;

void recordWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
    g_framework(type, context, message);
}

}

// The refresh token kept in a real Secret Service (gnome-keyring on a
// private session bus), through the client's own keychain store.
class TestKeychainTokenStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void storeAndRestoreAtNextStart();
    void signOutForgetsAtOnce();
    void refusingStore_data();
    void refusingStore();

private:
    QStringList storedItems() const { return SecretServiceSession::items(m_service.clientConfig().appId); }
    // Signed in, and the sign-in is in the store.
    bool signIn(Client& client);

    TestIdentityService m_service;
};

void TestKeychainTokenStore::initTestCase()
{
    QString whyNot;
    if (!SecretServiceSession::start(&whyNot)) {
        const QString message = QStringLiteral("no Secret Service to test against: ") + whyNot;
        // On CI a missing package must not turn these tests off unnoticed.
        if (!qEnvironmentVariableIsEmpty("CI"))
            QFAIL(qPrintable(message));
        QSKIP(qPrintable(message));
    }
    QVERIFY(m_service.start());
    Client::setSecretStoreEnabled(true);
    g_framework = qInstallMessageHandler(recordWarning);
}

void TestKeychainTokenStore::cleanup()
{
    QVERIFY(SecretServiceSession::refuse({}));
    // Whatever a test left in the store goes, so the next one starts signed out.
    Client client(m_service.clientConfig());
    client.initialize();
    if (client.isAuthenticated())
        client.auth()->logout();
    QCOMPARE(storedItems(), QStringList());
}

bool TestKeychainTokenStore::signIn(Client& client)
{
    if (!m_service.signIn(client.auth()))
        return false;
    // Saving does not hold the sign-in up; it lands a moment later.
    QElapsedTimer waited;
    waited.start();
    while (storedItems().size() != 1 && waited.elapsed() < 5000)
        QTest::qWait(20);
    return storedItems().size() == 1;
}

void TestKeychainTokenStore::storeAndRestoreAtNextStart()
{
    {
        Client first(m_service.clientConfig());
        first.initialize();
        QVERIFY(!first.isAuthenticated());
        QVERIFY(signIn(first));
    }

    Client second(m_service.clientConfig());
    second.initialize();
    QVERIFY(second.isAuthenticated());
    // The restored token is the real one: the provider trades it.
    bool traded = false;
    bool answered = false;
    second.auth()->refreshToken([&](bool ok) {
        answered = true;
        traded = ok;
    });
    QTRY_VERIFY(answered);
    QVERIFY(traded);
    QVERIFY(m_service.isValidAccessToken(second.auth()->accessToken()));
}

void TestKeychainTokenStore::signOutForgetsAtOnce()
{
    Client client(m_service.clientConfig());
    client.initialize();
    QVERIFY(signIn(client));

    QSignalSpy loggedOut(client.auth(), &AuthClient::logoutCompleted);
    client.auth()->logout();
    // Gone by the time sign-out returns: a program quit right after it
    // must not come back signed in.
    QCOMPARE(storedItems(), QStringList());
    QCOMPARE(loggedOut.size(), 1);
    QVERIFY(!client.isAuthenticated());

    Client next(m_service.clientConfig());
    next.initialize();
    QVERIFY(!next.isAuthenticated());
}

void TestKeychainTokenStore::refusingStore_data()
{
    QTest::addColumn<QString>("refusedAt");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QString>("warning");
    QTest::newRow("sign-in") << "sign-in" << QStringList{"org.freedesktop.Secret.Collection.CreateItem"}
                             << "^QuorAccount: the sign-in cannot be remembered: .+";
    QTest::newRow("start") << "start"
                           << QStringList{"org.freedesktop.Secret.Service.GetSecrets",
                                          "org.freedesktop.Secret.Item.GetSecret"}
                           << "^QuorAccount: the secret store could not be read: .+";
    QTest::newRow("sign-out") << "sign-out" << QStringList{"org.freedesktop.Secret.Item.Delete"}
                              << "^QuorAccount: the sign-in could not be forgotten: .+";
}

// Each refusal is logged, and the sign-in in memory follows what the user
// did all the same.
void TestKeychainTokenStore::refusingStore()
{
    QFETCH(QString, refusedAt);
    QFETCH(QStringList, refused);
    QFETCH(QString, warning);

    Client client(m_service.clientConfig());
    client.initialize();
    if (refusedAt == QLatin1String("sign-in")) {
        QVERIFY(SecretServiceSession::refuse(refused));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QVERIFY(m_service.signIn(client.auth()));
        QVERIFY(client.isAuthenticated());
        // Saving goes on after the sign-in; its refusal comes a moment later.
        QTRY_VERIFY(!g_warnings.filter(QRegularExpression(warning)).isEmpty());
        QCOMPARE(storedItems(), QStringList());
        return;
    }

    QVERIFY(signIn(client));
    QVERIFY(SecretServiceSession::refuse(refused));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    if (refusedAt == QLatin1String("start")) {
        Client next(m_service.clientConfig());
        next.initialize();
        QVERIFY(!next.isAuthenticated());
        return;
    }

    QSignalSpy loggedOut(client.auth(), &AuthClient::logoutCompleted);
    client.auth()->logout();
    QCOMPARE(loggedOut.size(), 1);
    QVERIFY(!client.isAuthenticated());
    QVERIFY(client.auth()->accessToken().isEmpty());
    QCOMPARE(client.auth()->state(), AuthState::SignedOut);
    // The store kept it; the log line is all the trace there can be.
    QCOMPARE(storedItems().size(), 1);
}

TALLIMOR_TEST_GUILESS_MAIN(TestKeychainTokenStore)
#include "tst_keychaintokenstore.moc"
