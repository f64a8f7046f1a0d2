/*
 * Tests how the main window follows sign-in, sign-out and sync, against identity and data services
 * running on the loopback interface. A typical test adds accounts, signs in, opens the window,
 * places records or failures on the data service, starts a run and then compares pages, sidebar,
 * status bar and database. The signIn helper waits for the run that signing in starts, so later
 * signals belong to the test's own run. Spies are set up before the call they watch, and results
 * that arrive through the event loop are polled.
 */
#include "app/AppState.h"
#include "data/AccountRepository.h"
#include "data/Database.h"
#include "data/RecurringRepository.h"
#include "models/RecurringTransaction.h"
#include "sync/SyncEngine.h"
#include "support/AppStateFixture.h"
#include "support/DialogDriver.h"
#include "support/InterfaceLanguage.h"
#include "support/LedgerFixtures.h"
#include "support/LoopbackAccountServices.h"
#include "support/TestDataService.h"
#include "support/TestMain.h"
#include "ui/AccountSidebar.h"
#include "ui/MainWindow.h"
#include "ui/MessageBox.h"
#include "ui/screens/ReconciliationScreen.h"
#include "ui/screens/RegisterModel.h"
#include "ui/screens/RegisterScreen.h"
#include "ui/screens/RegisterTableView.h"
#include "ui/screens/WelcomeScreen.h"
#include "ui/widgets/StatusBar.h"

#include <QuorAccount/AccountScreen.h>
#include <QuorAccount/AuthClient.h>
#include <QuorAccount/Client.h>
#include <QuorAccount/ShareMembersDialog.h>

#include <QAction>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>

namespace {

// The lookup is by object name and gives null when no such action exists.
QAction* action(MainWindow& window, const char* name)
{
    return window.findChild<QAction*>(QLatin1String(name));
}

// Reads the label anew on each call, so the polling macros can call it until the text changes.
QString syncLabel(MainWindow& window)
{
    return window.statusBarWidget()->syncLabel()->text();
}

// The register's own status line, which is separate from the window's status bar.
QString registerStatus(MainWindow& window)
{
    return window.registerPage()->findChild<QLabel*>(QStringLiteral("statusLine"))->text();
}

// The account as another device deleted it, for the service to hand out.
QJsonObject deletedAccount(const QString& id, const QString& name)
{
    // A deletion travels as an ordinary record with deleted_at set, not as a missing one. Its
    // version 2 is above the version 1 the tests give to new records.
    return {{"client_id", id}, {"name", name}, {"account_type", "checking"}, {"currency", "USD"},
            {"starting_balance", 0}, {"version", 2}, {"created_at", "2024-01-01T00:00:00Z"},
            {"updated_at", "2025-06-01T00:00:00Z"}, {"deleted_at", "2025-06-01T00:00:00Z"}};
}

// Every row stored for the account, deleted ones too.
int rowsOf(AppState* state, const QString& accountId)
{
    QSqlQuery query(state->database()->db());
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE account_id = ?"));
    query.addBindValue(accountId);
    // A failed query gives -1, so a test that expects 0 rows fails and does not mistake an error
    // for an empty account.
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

}

// Stands in for the desktop's web browser: the user closes the sign-in
// page, and the browser lands on the program's redirect with "access_denied".
class CancellingBrowser : public QObject
{
    Q_OBJECT

public:
    // Keeps a plain pointer and does not own the service, which must outlive this object.
    explicit CancellingBrowser(TestIdentityService* identity)
        : m_identity(identity)
    {
    }

public slots:
    // Called by QDesktopServices through the name given to setUrlHandler, which is why it has to
    // be a slot.
    void open(const QUrl& url)
    {
        const QUrlQuery asked(url);
        // The redirect address arrives percent-encoded inside the query, so it is fully decoded
        // before it can serve as a URL.
        QUrl back(asked.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        // The state value goes back as it came, since in an OAuth redirect it ties the answer to
        // the sign-in that asked for it.
        back.setQuery({{"error", "access_denied"}, {"state", asked.queryItemValue(QStringLiteral("state"))}});
        m_identity->visit(back);
    }

private:
    TestIdentityService* m_identity;
};

// Services and fixture are rebuilt for each test and each data row, so failures, records and page
// sizes set on a service do not carry over.
class TestMainWindowSignIn : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void signOutAndBackToTheRegister();
    void signInWithoutAccountsShowsEmptyPage();
    void signInLeavesOtherPages_data();
    void signInLeavesOtherPages();
    void failedSignInLeavesTheRegister_data();
    void failedSignInLeavesTheRegister();
    void syncBringingTheFirstAccountSelectsIt();
    void syncLabelFollowsTheEngine();
    void typingSurvivesASync();
    void currentAccountDeletedByAPull_data();
    void currentAccountDeletedByAPull();
    void multiPagePullRebuildsTheSidebarOnce_data();
    void multiPagePullRebuildsTheSidebarOnce();
    void syncFailureIsShown();
    void shareSignedOut();
    void shareSignedIn();
    void syncStateAndRoleInTheInterfaceLanguage_data();
    void syncStateAndRoleInTheInterfaceLanguage();
    void sharingChangedAsksForASync();
    void signOutWelcomesByWhatTheComputerKnows_data();
    void signOutWelcomesByWhatTheComputerKnows();
    void accountWindowIsHeldOnce();

private:
    void signIn();

    std::unique_ptr<LoopbackAccountServices> m_services;
    std::unique_ptr<AppStateFixture> m_fixture;
};

void TestMainWindowSignIn::init()
{
    // Settings would otherwise carry over between tests, including the note that someone signed in
    // here before.
    QSettings().clear();
    MessageBox::clearShown();
    // The services are up before the state is built, and cleanup goes in the reverse order, so the
    // application state never runs without its services.
    m_services = std::make_unique<LoopbackAccountServices>();
    QVERIFY(m_services->isValid());
    m_fixture = std::make_unique<AppStateFixture>();
    QVERIFY(m_fixture->isValid());
}

void TestMainWindowSignIn::cleanup()
{
    m_fixture.reset();
    m_services.reset();
}

// Signs in and lets the run that every sign-in asks for end, so the runs
// a test starts are its own.
void TestMainWindowSignIn::signIn()
{
    SyncEngine* engine = m_fixture->state()->syncEngine();
    // Both spies exist before the sign-in starts, so a run that ends quickly is still counted.
    QSignalSpy completed(engine, &SyncEngine::syncCompleted);
    QSignalSpy failed(engine, &SyncEngine::syncFailed);
    QVERIFY(m_services->identity()->signIn(m_fixture->state()->quorAccount()->auth()));
    QVERIFY(m_fixture->state()->quorAccount()->isAuthenticated());
    // Either outcome will do: the point is that the run has ended, not that it succeeded.
    QTRY_VERIFY_WITH_TIMEOUT(completed.count() + failed.count() > 0, 20000);
}

// Signing out moves the window to the welcome page but keeps the current account, so signing in
// again returns to that account's register.
void TestMainWindowSignIn::signOutAndBackToTheRegister()
{
    AppState* state = m_fixture->state();
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"));
    signIn();
    MainWindow window(state);
    window.show();
    QCOMPARE(window.pages()->currentWidget(), window.registerPage());
    QVERIFY(action(window, "signOutAction")->isVisible());
    QCOMPARE(action(window, "quorvineAccountAction")->statusTip(), QStringLiteral("Manage your account"));

    // The checks follow directly, so the page, the action and the label must all have changed by
    // the time the trigger returns.
    action(window, "signOutAction")->trigger();
    QVERIFY(!state->quorAccount()->isAuthenticated());
    QCOMPARE(window.pages()->currentWidget(), window.welcomePage());
    QVERIFY(!action(window, "signOutAction")->isVisible());
    QCOMPARE(action(window, "quorvineAccountAction")->statusTip(), QStringLiteral("Sign in or sign up"));
    QCOMPARE(syncLabel(window), QStringLiteral("Not signed in"));
    // The current account is still set in the state; it is the page that changed.
    QCOMPARE(state->currentAccountId(), id);

    // The helper waits for a whole run, whose own messages can replace the sign-in message. The
    // test therefore takes the first message recorded since here, not the one on display at the
    // end.
    QSignalSpy messages(window.statusBarWidget(), &QStatusBar::messageChanged);
    signIn();
    QCOMPARE(window.pages()->currentWidget(), window.registerPage());
    QCOMPARE(window.registerPage()->accountId(), id);
    QCOMPARE(messages.first().first().toString(), QStringLiteral("Signed in successfully"));
    QVERIFY(action(window, "signOutAction")->isVisible());
}

// With no account there is no register to return to, so signing in leads from the welcome page to
// the empty page.
void TestMainWindowSignIn::signInWithoutAccountsShowsEmptyPage()
{
    MainWindow window(m_fixture->state());
    window.show();
    QCOMPARE(window.pages()->currentWidget(), window.welcomePage());
    signIn();
    QCOMPARE(window.pages()->currentWidget(), window.emptyPage());
    // After the sign-in the label must name the engine's own state in place of the signed-out
    // text.
    QCOMPARE(syncLabel(window), SyncEngine::stateDisplayName(m_fixture->state()->syncEngine()->state()));
}

void TestMainWindowSignIn::signInLeavesOtherPages_data()
{
    QTest::addColumn<bool>("emptyPage");
    QTest::newRow("register page") << false;
    QTest::newRow("empty page") << true;
}

// A signed-out user with accounts may be on the register or the empty
// page; signing in keeps it.
void TestMainWindowSignIn::signInLeavesOtherPages()
{
    QFETCH(bool, emptyPage);
    m_fixture->addAccount(QStringLiteral("Checking"));
    MainWindow window(m_fixture->state());
    window.show();
    QCOMPARE(window.pages()->currentWidget(), window.registerPage());
    // With an account the window starts on its register, so the other case is set by switching the
    // page directly.
    if (emptyPage)
        window.pages()->setCurrentWidget(window.emptyPage());
    // Remembering the widget lets one comparison serve both rows.
    QWidget* before = window.pages()->currentWidget();
    signIn();
    QCOMPARE(window.pages()->currentWidget(), before);
}

void TestMainWindowSignIn::failedSignInLeavesTheRegister_data()
{
    // One row has the browser answer with a refusal, the other has no service to talk to. Both
    // must leave the window in the same place and differ in the reason shown.
    QTest::addColumn<bool>("reachable");
    QTest::newRow("cancelled in the browser") << true;
    QTest::newRow("the sign-in service cannot be reached") << false;
}

// Only leaving a sign-in shows the welcome page: a sign-in that did not
// happen leaves the user on the register, told why.
void TestMainWindowSignIn::failedSignInLeavesTheRegister()
{
    QFETCH(bool, reachable);
    if (!reachable) {
        // The old state goes first and a new one is built after the address has changed, so that
        // this sign-in uses the unreachable address.
        m_fixture.reset();
        // Nothing listens on the discard port of the loopback interface.
        qputenv("AUTH_BASE_URL", "http://127.0.0.1:9");
        m_fixture = std::make_unique<AppStateFixture>();
        QVERIFY(m_fixture->isValid());
    }
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"));
    MainWindow window(m_fixture->state());
    window.show();
    QCOMPARE(window.pages()->currentWidget(), window.registerPage());
    CancellingBrowser browser(m_services->identity());
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
    QuorAccount::AuthClient* auth = m_fixture->state()->quorAccount()->auth();
    QSignalSpy failed(auth, &QuorAccount::AuthClient::loginFailed);
    action(window, "quorvineAccountAction")->trigger();
    const bool ended = failed.wait(10000);
    // Removed before the result is checked: a failing QVERIFY returns from the test at once, and
    // the handler would then still point to the destroyed local browser.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QVERIFY(ended);

    QCOMPARE(auth->state(), QuorAccount::AuthState::SignedOut);
    QCOMPARE(window.pages()->currentWidget(), window.registerPage());
    QCOMPARE(window.registerPage()->accountId(), id);
    // The message must carry the same reason as the signal, so the expected text is built from the
    // signal's first argument.
    QCOMPARE(window.statusBarWidget()->currentMessage(),
             QStringLiteral("Sign-in failed: %1").arg(failed.first().first().toString()));
    QCOMPARE(failed.first().first().toString(),
             reachable ? QStringLiteral("access_denied") : QStringLiteral("The sign-in service could not be reached."));
}

// Nothing current on this computer: the first account a sync brings
// becomes current and its register is shown, with the sidebar rebuilt.
void TestMainWindowSignIn::syncBringingTheFirstAccountSelectsIt()
{
    AppState* state = m_fixture->state();
    // Signing in before the window is built makes it start on the empty page; signed out and
    // without accounts it would show the welcome page.
    signIn();
    MainWindow window(state);
    window.show();
    QCOMPARE(window.pages()->currentWidget(), window.emptyPage());
    // The record sits on the service until a run pulls it, so nothing changes in the window yet.
    m_services->data()->putRecord(QStringLiteral("account"),
                      {{"client_id", "remote-1"}, {"name", "Shared Household"}, {"account_type", "checking"},
                       {"currency", "USD"}, {"starting_balance", 4200}, {"version", 1},
                       {"created_at", "2024-01-01T00:00:00Z"}, {"updated_at", "2024-01-02T00:00:00Z"}});
    QSignalSpy completed(state->syncEngine(), &SyncEngine::syncCompleted);
    state->syncEngine()->syncNow();
    QVERIFY(completed.wait(20000));
    QCOMPARE(state->currentAccountId(), QStringLiteral("remote-1"));
    QCOMPARE(window.pages()->currentWidget(), window.registerPage());
    QCOMPARE(window.registerPage()->accountId(), QStringLiteral("remote-1"));
    QCOMPARE(window.statusBarWidget()->currentMessage(), QStringLiteral("Sync complete"));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("accountList"));
    // The list is polled because the sidebar may be rebuilt after the completion signal. Once it
    // holds the one account, that row must also be the selected one.
    QTRY_COMPARE(list->count(), 1);
    QCOMPARE(list->currentRow(), 0);
    QTRY_COMPARE(syncLabel(window), QStringLiteral("Synced"));
}

// The label shows every state the engine reports, also after sign-out;
// the next look at the sign-in state puts the sign-out text back.
void TestMainWindowSignIn::syncLabelFollowsTheEngine()
{
    AppState* state = m_fixture->state();
    signIn();
    MainWindow window(state);
    window.show();
    SyncEngine* engine = state->syncEngine();
    m_fixture->addAccount(QStringLiteral("Checking"));
    // Makes one request fail with status 503, which is enough to end the run in an error.
    m_services->data()->failRequest(1, 503);
    QSignalSpy failed(engine, &SyncEngine::syncFailed);
    engine->syncNow();
    // No event loop turn lies between the two lines, so the label must change during the syncNow
    // call itself.
    QCOMPARE(syncLabel(window), QStringLiteral("Syncing..."));
    QVERIFY(failed.wait(20000));
    QCOMPARE(syncLabel(window), QStringLiteral("Sync error"));

    state->quorAccount()->auth()->logout();
    QCOMPARE(syncLabel(window), QStringLiteral("Not signed in"));
    // Signed out, a requested run goes back to idle at once, and says so.
    engine->syncNow();
    QCOMPARE(syncLabel(window), SyncEngine::stateDisplayName(SyncEngine::Idle));
    // Emits the signal with an unchanged state. That makes the window look at the sign-in state
    // again, which replaces the engine's idle text.
    emit state->quorAccount()->auth()->stateChanged(state->quorAccount()->auth()->state());
    QCOMPARE(syncLabel(window), QStringLiteral("Not signed in"));
}

// A pull that brings a row to the account being typed in rebuilds the
// sidebar at once, while the register keeps the half-typed row and shows
// the pulled one once the typing is given up.
void TestMainWindowSignIn::typingSurvivesASync()
{
    AppState* state = m_fixture->state();
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"), 10000);
    signIn();
    MainWindow window(state);
    window.show();
    QApplication::setActiveWindow(&window);
    // Typing goes to the focus widget, and there is one only while the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    SyncEngine* engine = state->syncEngine();
    QSignalSpy completed(engine, &SyncEngine::syncCompleted);
    // A run of its own before the typing begins, so the next one has the pulled row as its news.
    engine->syncNow();
    QVERIFY(completed.wait(20000));

    RegisterScreen* page = window.registerPage();
    RegisterModel* model = page->model();
    // Return on the payee cell of the new-entry row opens an editor; the keys then go to that
    // editor, not to the table.
    page->view()->setCurrentIndex(model->index(model->newRowIndex(), RegisterModel::ColPayee));
    QTest::keyClick(page->view(), Qt::Key_Return);
    QVERIFY(page->view()->isEditing());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Half-typed"));
    // Taken while editing, as the baseline for showing first that the pulled row is held back and
    // later that it appears.
    const int rowsBefore = model->rowCount();

    m_services->data()->putRecord(QStringLiteral("transaction"),
                                  {{"client_id", "pulled-1"}, {"account_id", id}, {"date", "2025-02-03"},
                                   {"payee", "Pulled Payee"}, {"amount", -2500}, {"version", 1},
                                   {"created_at", "2025-02-03T10:00:00Z"}, {"updated_at", "2025-02-03T10:00:00Z"}});
    // Drops the earlier run's signal from the spy, so that what it holds belongs to the run below.
    completed.clear();
    engine->syncNow();
    QVERIFY(completed.wait(20000));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("accountList"));
    // Goes through the list each time, because a rebuild may replace the row widgets and a kept
    // label pointer could dangle.
    const auto balance = [list] {
        return list->itemWidget(list->item(0))->findChild<QLabel*>(QStringLiteral("accountBalance"))->text();
    };
    // 10000 minus the pulled 2500 leaves 7500 minor units, shown as $75.00. The sidebar thus
    // counts the new row while the register still holds it back.
    QTRY_COMPARE_WITH_TIMEOUT(balance(), QStringLiteral("$75.00"), 20000);
    QVERIFY(page->view()->isEditing());
    // The cast also proves that the focus is still in a text editor after the sidebar's rebuild.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("Half-typed"));
    QCOMPARE(model->rowCount(), rowsBefore);

    QTest::keyClick(editor, Qt::Key_Escape);
    // One Escape need not end the edit, so a second is sent if the editor is still open.
    if (page->view()->isEditing())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The held-back row may now enter the model: exactly one more than before the pull.
    QTRY_COMPARE(model->rowCount(), rowsBefore + 1);
}

void TestMainWindowSignIn::currentAccountDeletedByAPull_data()
{
    // In each row, the first name in others is created before the deleted account and the rest
    // after it. The selected column names the account expected to take over, or is empty when none
    // is left.
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<bool>("typing");
    QTest::addColumn<QString>("selected");
    QTest::newRow("the account after it") << QStringList{"Before", "After"} << false << "After";
    QTest::newRow("the last account: the one before it") << QStringList{"Before"} << false << "Before";
    QTest::newRow("no account left: the empty page") << QStringList{} << false << "";
    QTest::newRow("typing in it waits for the row to be given up") << QStringList{"Before", "After"} << true
                                                                    << "After";
    QTest::newRow("typing in the only account") << QStringList{} << true << "";
}

// Another device deleted the account this window shows. Once the pull has
// applied it, nothing acts on that account any more: the typed row is not
// stored, Ctrl+R opens no reconciliation, its automatic recurring item posts
// nothing, and the window moves to the account that took its place.
void TestMainWindowSignIn::currentAccountDeletedByAPull()
{
    QFETCH(QStringList, others);
    QFETCH(bool, typing);
    QFETCH(QString, selected);
    AppState* state = m_fixture->state();
    QHash<QString, QString> ids;
    // Creation order gives the sidebar order. With Before and After, the account to be deleted
    // lands between them; with no others it stands alone, and the mid(1) below is empty too.
    if (!others.isEmpty())
        ids.insert(others.first(), m_fixture->addAccount(others.first()));
    const QString gone = m_fixture->addAccount(QStringLiteral("Going"));
    for (const QString& name : others.mid(1))
        ids.insert(name, m_fixture->addAccount(name));
    // Set before the window is built, so the window opens on the account that is about to be
    // deleted.
    state->setCurrentAccountId(gone);
    signIn();
    MainWindow window(state);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.registerPage()->accountId(), gone);
    RecurringTransaction rent = LedgerFixtures::monthlyRent(gone, QDate::currentDate());
    // Due today and set to post by itself, this item would add a row if the deleted account were
    // still served.
    rent.autoPost = true;
    QVERIFY(state->recurringRepo()->insert(rent));

    RegisterScreen* page = window.registerPage();
    RegisterModel* model = page->model();
    if (typing) {
        page->view()->setCurrentIndex(model->index(model->newRowIndex(), RegisterModel::ColPayee));
        QTest::keyClick(page->view(), Qt::Key_Return);
        QVERIFY(page->view()->isEditing());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Half-typed"));
    }

    m_services->data()->putRecord(QStringLiteral("account"), deletedAccount(gone, QStringLiteral("Going")));
    SyncEngine* engine = state->syncEngine();
    QSignalSpy completed(engine, &SyncEngine::syncCompleted);
    engine->syncNow();
    QVERIFY(completed.wait(20000));
    // The account can still be looked up by id after the deletion; it is marked as deleted, not
    // removed.
    QTRY_VERIFY(state->accounts()->getById(gone)->isDeleted());
    // The sidebar drops the account even while its register stays open for typing.
    QTRY_COMPARE(window.findChild<QListWidget*>(QStringLiteral("accountList"))->count(), others.size());

    if (typing) {
        // The row being typed stays, and so does its account, until the
        // user gives the row up.
        QCOMPARE(page->accountId(), gone);
        // Ctrl+Return tries to store the typed row. The attempt must be refused with a reason,
        // keep the typed text in the model and write nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(registerStatus(window), QStringLiteral("This account was deleted."));
        QCOMPARE(model->editField(RegisterModel::ColPayee), QStringLiteral("Half-typed"));
        QCOMPARE(rowsOf(state, gone), 0);
        QCOMPARE(page->accountId(), gone);
    }
    // In these rows the window has no usable account, so Ctrl+R must be turned down. In the others
    // it has moved to a live account, where a reconciliation could rightly open.
    if (typing || selected.isEmpty()) {
        QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(window.statusBarWidget()->currentMessage(), QStringLiteral("Select an account first"));
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<ReconciliationScreen*>(top));
    }
    // Fires the timer's signal by name, so the test need not wait for the interval. With a direct
    // call the slots connected directly have run when it returns, and the row count can be checked
    // at once.
    QVERIFY(QMetaObject::invokeMethod(window.findChild<QTimer*>(QStringLiteral("autoPostTimer")), "timeout",
                                      Qt::DirectConnection));
    QCOMPARE(rowsOf(state, gone), 0);
    if (typing) {
        // The user gives the row up: back on it, Ctrl+D clears it.
        page->view()->setCurrentIndex(model->index(model->newRowIndex(), RegisterModel::ColPayee));
        QTest::keyClick(page->view(), Qt::Key_D, Qt::ControlModifier);
    }

    // Without a remaining account the state has no current account and the window shows the empty
    // page, so the sidebar checks further down do not apply.
    if (selected.isEmpty()) {
        QTRY_VERIFY(state->currentAccountId().isEmpty());
        QCOMPARE(window.pages()->currentWidget(), window.emptyPage());
        // The keys go to the page shown, not to an editor on the hidden register.
        QVERIFY(!page->view()->isEditing());
        // Focus left on the hidden register would let further keys act on the deleted account.
        QVERIFY(!page->isAncestorOf(QApplication::focusWidget()));
        return;
    }
    // Polled, since the move to the next account waits for the deleted one to be let go.
    QTRY_COMPARE(state->currentAccountId(), ids.value(selected));
    QCOMPARE(window.pages()->currentWidget(), window.registerPage());
    QCOMPARE(page->accountId(), ids.value(selected));
    // With the deleted account gone, the list order equals others: After is at index 1 when Before
    // is there too.
    QCOMPARE(window.findChild<QListWidget*>(QStringLiteral("accountList"))->currentRow(),
             int(others.indexOf(selected)));
}

void TestMainWindowSignIn::multiPagePullRebuildsTheSidebarOnce_data()
{
    // The rebuilds column is what sets a rebuild per run apart from a rebuild per page: five pages
    // must still give 1, and a run without news gives 0.
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("runFails");
    QTest::addColumn<int>("rebuilds");
    QTest::addColumn<QString>("balance");
    QTest::newRow("five pages") << 5 << false << 1 << "$75.00";
    QTest::newRow("a run that fails on its third page") << 5 << true << 1 << "$90.00";
    QTest::newRow("a run that brings nothing") << 0 << false << 0 << "$100.00";
}

// The pages of a pull come one turn of the event loop after another; the
// sidebar shows what they wrote once, when the run ends.
void TestMainWindowSignIn::multiPagePullRebuildsTheSidebarOnce()
{
    QFETCH(int, records);
    QFETCH(bool, runFails);
    QFETCH(int, rebuilds);
    QFETCH(QString, balance);
    AppState* state = m_fixture->state();
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"), 10000);
    signIn();
    MainWindow window(state);
    window.show();
    SyncEngine* engine = state->syncEngine();
    // The sign-in's run and the sidebar work it queued must be over before the spy is attached, or
    // their rebuild would be counted as well.
    QTRY_COMPARE_WITH_TIMEOUT(engine->state(), SyncEngine::Idle, 20000);
    QCoreApplication::processEvents();

    TestDataService* data = m_services->data();
    // One record to a page turns five records into five pulls.
    data->setPageSize(1);
    // Each record takes 500 off the opening 10000. All five leave 7500, shown as $75.00.
    for (int i = 0; i < records; ++i)
        data->putRecord(QStringLiteral("transaction"),
                        {{"client_id", QStringLiteral("pulled-%1").arg(i)}, {"account_id", id}, {"date", "2025-02-03"},
                         {"payee", "Pulled"}, {"amount", -500}, {"version", 1},
                         {"created_at", "2025-02-03T10:00:00Z"}, {"updated_at", "2025-02-03T10:00:00Z"}});
    int pulls = 0;
    if (runFails) {
        data->setRequestHook([&](const TestDataService::Request& request) {
            // The counter rises on pull requests alone. During the second pull the next request is
            // set to fail, so the third page is lost. Two records of 500 are in by then, and 10000
            // minus 1000 shows as $90.00: a failed run must still show what it wrote.
            if (request.path() == QLatin1String("/sync/pull") && ++pulls == 2)
                data->failRequest(1, 500);
        });
    }
    auto* sidebar = window.findChild<AccountSidebar*>();
    QSignalSpy rebuilt(sidebar, &AccountSidebar::rebuilt);
    engine->syncNow();
    // Waits for the end of the run whatever its outcome; the next line tells which one it was.
    QTRY_VERIFY_WITH_TIMEOUT(engine->state() != SyncEngine::Syncing, 20000);
    QCOMPARE(engine->state(), runFails ? SyncEngine::Error : SyncEngine::Idle);
    // Gives queued work its turn, so a late rebuild, or one too many, is in the count before it is
    // compared.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(rebuilt.count(), rebuilds);
    auto* list = window.findChild<QListWidget*>(QStringLiteral("accountList"));
    QCOMPARE(list->itemWidget(list->item(0))->findChild<QLabel*>(QStringLiteral("accountBalance"))->text(), balance);
    // The hook refers to locals of this test, so it is removed before they go out of scope.
    data->setRequestHook({});
}

// A failed run must show in two places: its reason as a status bar message and the lasting error
// state in the label.
void TestMainWindowSignIn::syncFailureIsShown()
{
    AppState* state = m_fixture->state();
    signIn();
    MainWindow window(state);
    window.show();
    m_fixture->addAccount(QStringLiteral("Checking"));
    m_services->data()->failRequest(1, 503);
    QSignalSpy failed(state->syncEngine(), &SyncEngine::syncFailed);
    state->syncEngine()->syncNow();
    QVERIFY(failed.wait(20000));
    // Built from the signal's own argument, so the test does not depend on how the reason is
    // worded.
    QCOMPARE(window.statusBarWidget()->currentMessage(),
             QStringLiteral("Sync failed: %1").arg(failed.first().first().toString()));
    QCOMPARE(syncLabel(window), QStringLiteral("Sync error"));
}

void TestMainWindowSignIn::shareSignedOut()
{
    m_fixture->addAccount(QStringLiteral("Checking"));
    MainWindow window(m_fixture->state());
    window.show();
    action(window, "shareAction")->trigger();
    // Exactly one box, so the user is not told twice, and the last check makes sure that no
    // sharing dialog was created beside it.
    QCOMPARE(MessageBox::shownBoxes().size(), 1);
    QCOMPARE(MessageBox::lastShown().icon, QMessageBox::Information);
    QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Sign In Required"));
    QCOMPARE(MessageBox::lastShown().text, QStringLiteral("Sharing requires a Quorvine account."));
    QVERIFY(window.findChildren<QuorAccount::ShareMembersDialog*>().isEmpty());
}

// The dialog opens for the current account with the program's texts, and
// is gone once it closes.
void TestMainWindowSignIn::shareSignedIn()
{
    // The name has an ampersand, a character Qt widgets can take as a shortcut mark, to check that
    // it reaches the dialog's label unchanged.
    m_fixture->addAccount(QStringLiteral("Checking & Bills"));
    signIn();
    MainWindow window(m_fixture->state());
    window.show();
    QString title;
    QStringList texts;
    // Set up before the trigger, because the dialog has to be read and dismissed while it is open.
    // The texts are copied out, as the dialog itself no longer exists when they are compared.
    DialogDriver::whenShown<QuorAccount::ShareMembersDialog>([&](QuorAccount::ShareMembersDialog* dialog) {
        title = dialog->windowTitle();
        for (QLabel* label : dialog->findChildren<QLabel*>())
            texts << label->text();
        dialog->reject();
    });
    action(window, "shareAction")->trigger();
    QCOMPARE(title, QStringLiteral("Share Account"));
    QVERIFY2(texts.contains(QStringLiteral("Sharing: Checking & Bills")), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(window.findChildren<QuorAccount::ShareMembersDialog*>().isEmpty());
}

// A share made or removed changes what the service sends: a run follows.
void TestMainWindowSignIn::sharingChangedAsksForASync()
{
    m_fixture->addAccount(QStringLiteral("Checking"));
    signIn();
    MainWindow window(m_fixture->state());
    window.show();
    SyncEngine* engine = m_fixture->state()->syncEngine();
    QTRY_COMPARE_WITH_TIMEOUT(engine->state(), SyncEngine::Idle, 20000);
    QTest::qWait(2500); // the sign-in's own follow-up, if it asked for one
    // Idle is checked again after the pause, in case a follow-up run began during it.
    QTRY_COMPARE_WITH_TIMEOUT(engine->state(), SyncEngine::Idle, 20000);
    // Forgets the pulls made so far, so any pull found below comes from the sharing change.
    m_services->data()->clearRequests();
    DialogDriver::whenShown<QuorAccount::ShareMembersDialog>([](QuorAccount::ShareMembersDialog* dialog) {
        // Emits the signal directly in place of making a share, since the window's reaction to it
        // is what is tested.
        emit dialog->sharingChanged();
        dialog->reject();
    });
    action(window, "shareAction")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!m_services->data()->requestsTo(QStringLiteral("/sync/pull")).isEmpty(), 10000);
}

void TestMainWindowSignIn::signOutWelcomesByWhatTheComputerKnows_data()
{
    QTest::addColumn<bool>("signedInBefore");
    QTest::addColumn<QString>("title");
    QTest::newRow("signed in here before") << true << "Welcome back";
    QTest::newRow("no sign-in remembered") << false << "Welcome to\nQuorvine Tallimor";
}

// The welcome page after a sign-out greets a returning user only when this
// computer remembers a sign-in.
void TestMainWindowSignIn::signOutWelcomesByWhatTheComputerKnows()
{
    QFETCH(bool, signedInBefore);
    QFETCH(QString, title);
    m_fixture->addAccount(QStringLiteral("Checking"));
    signIn();
    MainWindow window(m_fixture->state());
    window.show();
    // Written after the sign-in, so that nothing stored by signing in can override it, and before
    // the sign-out that reads it.
    QSettings().setValue(QStringLiteral("auth/hasSignedInBefore"), signedInBefore);
    action(window, "signOutAction")->trigger();
    QCOMPARE(window.pages()->currentWidget(), window.welcomePage());
    QCOMPARE(window.welcomePage()->findChild<QLabel*>(QStringLiteral("welcomeTitle"))->text(), title);
    // Visibility is asked relative to the page, so the answer reflects the note's own setting and
    // not whether the window is on screen.
    QCOMPARE(window.welcomePage()->findChild<QWidget*>(QStringLiteral("signBackInNote"))->isVisibleTo(window.welcomePage()),
             signedInBefore);
}

void TestMainWindowSignIn::syncStateAndRoleInTheInterfaceLanguage_data()
{
    // Each row pairs a language with the expected words for the synced state and the member role.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("synced");
    QTest::addColumn<QString>("member");
    QTest::newRow("en") << "en" << "Synced" << "member";
    QTest::newRow("es") << "es" << "Sincronizado" << "miembro";
    QTest::newRow("de") << "de" << "Synchronisiert" << "Mitglied";
    QTest::newRow("fr") << "fr" << QString::fromUtf8("Synchronisé") << "membre";
    QTest::newRow("ja") << "ja" << QString::fromUtf8("同期済み") << QString::fromUtf8("メンバー");
}

// The status bar names the sync state, and the sharing dialog a member's
// role, in the interface language; the role the server holds is its own.
void TestMainWindowSignIn::syncStateAndRoleInTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, synced);
    QFETCH(QString, member);
    // Created before the window and kept to the end of the test, so all texts made in between are
    // in the chosen language.
    const InterfaceLanguage interface(language);
    QVERIFY(interface.isLoaded());
    const QString account = m_fixture->addAccount(QStringLiteral("Household"));
    signIn();
    // Puts the member on the service directly, with the role as the service stores it.
    m_services->data()->setMembers(account, {QJsonObject{{"user_id", "user-bob"},
                                                         {"email", "bob@example.test"},
                                                         {"display_name", "Bob"},
                                                         {"role", "member"},
                                                         {"created_at", "2024-05-01T00:00:00Z"}}});
    MainWindow window(m_fixture->state());
    window.show();
    QTRY_COMPARE(syncLabel(window), synced);

    QString line;
    DialogDriver::whenShown<QuorAccount::ShareMembersDialog>([&](QuorAccount::ShareMembersDialog* dialog) {
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("memberList"));
        // The member list fills from the service after the dialog is shown, so the row is awaited
        // before it is read and the dialog closed.
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 1, 10000);
        line = list->item(0)->text();
        dialog->reject();
    });
    action(window, "shareAction")->trigger();
    // The role is the end of the line, after a middle dot; for Spanish the line must end in " ·
    // miembro".
    QVERIFY2(line.endsWith(QStringLiteral(" · ") + member), qPrintable(line));
    // Translation must stop at the display: the stored role stays the English word in each
    // language.
    QCOMPARE(m_services->data()->members(account).first().toObject().value("role").toString(), QStringLiteral("member"));
}

// The account window is created once, hidden on closing and shown again on the next trigger, and
// its sign-out request takes effect in the main window.
void TestMainWindowSignIn::accountWindowIsHeldOnce()
{
    signIn();
    MainWindow window(m_fixture->state());
    window.show();
    action(window, "quorvineAccountAction")->trigger();
    const auto windows = window.findChildren<QuorAccount::AccountScreen*>();
    QCOMPARE(windows.size(), 1);
    QuorAccount::AccountScreen* screen = windows.first();
    QVERIFY(screen->isVisible());
    QVERIFY(screen->isWindow());
    QCOMPARE(screen->windowTitle(), QStringLiteral("Quorvine Account"));
    QCOMPARE(screen->size(), QSize(600, 550));
    // A size other than the initial 600 by 550 shows that the reopened window was not laid out
    // afresh.
    screen->resize(640, 600);
    screen->close();
    action(window, "quorvineAccountAction")->trigger();
    // Compares the lists of pointers, so a new window in place of the old one would fail as well
    // as an extra one.
    QCOMPARE(window.findChildren<QuorAccount::AccountScreen*>(), windows);
    QVERIFY(screen->isVisible());
    QCOMPARE(screen->size(), QSize(640, 600));
    // Stands in for the window's sign-out control. The state and the welcome page must both have
    // followed by the time the signal returns.
    emit screen->logoutRequested();
    QVERIFY(!m_fixture->state()->quorAccount()->isAuthenticated());
    QCOMPARE(window.pages()->currentWidget(), window.welcomePage());
}

TALLIMOR_TEST_MAIN(TestMainWindowSignIn)
#include "tst_mainwindowsignin.moc"
