/*
 * Checks what AccountScreen shows and emits while a Client moves between signed out, signed in and
 * restored from a token store. One TestIdentityService, started before the tests, serves all
 * sign-ins, while each test has its own store, client and screen. The tests call refresh() after
 * changing the sign-in state, then find the child widgets by type or object name and read them.
 */
#include "support/TestIdentityService.h"
#include "support/TestMain.h"

#include <QuorAccount/AccountScreen.h>
#include <QuorAccount/AuthClient.h>
#include <QuorAccount/Client.h>
#include <QuorAccount/MemoryTokenStore.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

using namespace QuorAccount;

namespace {

// What the profile tab says, top to bottom.
QStringList shownOnProfile(const AccountScreen& screen)
{
    QStringList texts;
    const QWidget* profile = screen.findChild<QTabWidget*>()->widget(AccountScreen::Profile);
    for (const QLabel* label : profile->findChildren<QLabel*>()) {
        // isVisible() is true only if all parents are shown too, so the screen must be shown and
        // the profile tab must be the current one, or the list stays empty.
        if (label->isVisible() && !label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

}

class TestAccountScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTheSignedInUserAndAsksForSignOut();
    void restoredSignInFetchesTheProfile();
    void signedOutSaysOnlyThat();

private:
    TestIdentityService m_service;
};

void TestAccountScreen::initTestCase()
{
    QVERIFY(m_service.start());
}

void TestAccountScreen::showsTheSignedInUserAndAsksForSignOut()
{
    MemoryTokenStore store;
    // Store, client and screen are declared in this order because each takes a pointer to the one
    // before and is destroyed ahead of it.
    Client client(m_service.clientConfig(), &store, nullptr);
    AccountScreen screen(&client);
    screen.show();
    QCOMPARE(screen.findChild<QLabel*>(QStringLiteral("accountName"))->text(), QStringLiteral("Not signed in."));
    QVERIFY(!screen.findChild<QPushButton*>(QStringLiteral("signOutButton"))->isVisible());

    QVERIFY(m_service.signIn(client.auth()));
    screen.showTab(AccountScreen::Profile);
    screen.refresh();
    QCOMPARE(screen.findChild<QTabWidget*>()->currentIndex(), 0);
    QCOMPARE(screen.findChild<QLabel*>(QStringLiteral("accountName"))->text(), QStringLiteral("Ada Lovelace"));
    QCOMPARE(screen.findChild<QLabel*>(QStringLiteral("accountEmail"))->text(), QStringLiteral("ada@example.test"));
    QVERIFY(screen.findChild<QLabel*>(QStringLiteral("portalLink"))->text().contains(QLatin1String("portal.example.test")));

    QSignalSpy logout(&screen, &AccountScreen::logoutRequested);
    auto* signOut = screen.findChild<QPushButton*>(QStringLiteral("signOutButton"));
    QVERIFY(signOut->isVisible());
    QTest::mouseClick(signOut, Qt::LeftButton);
    QCOMPARE(logout.size(), 1);
    QVERIFY(client.isAuthenticated());   // the screen only asks; the program signs out
}

void TestAccountScreen::restoredSignInFetchesTheProfile()
{
    // Outlives the first client, so the tokens saved by its sign-in are there for the second one
    // to restore.
    MemoryTokenStore store;
    {
        Client first(m_service.clientConfig(), &store, nullptr);
        QVERIFY(m_service.signIn(first.auth()));
    }
    Client client(m_service.clientConfig(), &store, nullptr);
    client.initialize();
    QVERIFY(client.isAuthenticated());
    // A restored sign-in has no profile data yet, so the name below can only come from a fetch.
    QVERIFY(client.auth()->currentUser().displayName.isEmpty());

    AccountScreen screen(&client);
    screen.refresh();
    // The reply arrives through the event loop, so the check has to be retried instead of made
    // once.
    QTRY_COMPARE(screen.findChild<QLabel*>(QStringLiteral("accountName"))->text(), QStringLiteral("Ada Lovelace"));
}

void TestAccountScreen::signedOutSaysOnlyThat()
{
    MemoryTokenStore store;
    Client client(m_service.clientConfig(), &store, nullptr);
    AccountScreen screen(&client);
    screen.show();
    QCOMPARE(shownOnProfile(screen), QStringList{"Not signed in."});

    QVERIFY(m_service.signIn(client.auth()));
    screen.refresh();
    // Comparing the whole list also catches a leftover label, such as "Not signed in." beside the
    // name.
    QCOMPARE(shownOnProfile(screen), (QStringList{"Signed in as", "Ada Lovelace", "ada@example.test"}));

    client.auth()->logout();
    screen.refresh();
    QCOMPARE(shownOnProfile(screen), QStringList{"Not signed in."});
}

TALLIMOR_TEST_MAIN(TestAccountScreen)
#include "tst_accountscreen.moc"
