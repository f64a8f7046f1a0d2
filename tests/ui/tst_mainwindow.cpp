/*
 * Builds the main window on a fixture AppState and checks what follows from start-up, menu
 * commands and writes made elsewhere. A test usually prepares accounts or recurring items, creates
 * the window, triggers an action by its object name and then reads the pages, the sidebar list and
 * the status bar. To prove that a reload took place, several tests change the database directly
 * with SQL, so that only the signal under test can bring the new value to the screen. Settings,
 * environment variables, recorded message boxes and the font scale outlive a single window, so
 * init() and cleanup() reset them between tests.
 */
#include "app/AppState.h"
#include "app/Application.h"
#include "app/Style.h"
#include "app/ThemeManager.h"
#include "data/AccountRepository.h"
#include "data/Database.h"
#include "data/PreferencesRepository.h"
#include "data/RecurringRepository.h"
#include "models/RecurringTransaction.h"
#include "services/RecurringService.h"
#include "data/TransactionRepository.h"
#include "support/AppStateFixture.h"
#include "support/DialogDriver.h"
#include "support/RegisterLayouts.h"
#include "support/TestDataService.h"
#include "support/TestIdentityService.h"
#include "support/TestMain.h"
#include "support/WindowShots.h"
#include "ui/FileDialog.h"
#include "ui/AccountSidebar.h"
#include "ui/MainWindow.h"
#include "ui/MessageBox.h"
#include "ui/dialogs/AccountFormDialog.h"
#include "ui/TransactionActions.h"
#include "ui/dialogs/TransactionFormDialog.h"
#include "ui/widgets/SmartAmountField.h"
#include "ui/screens/CategoriesScreen.h"
#include "ui/screens/ImportScreen.h"
#include "ui/screens/PayeeScreen.h"
#include "ui/screens/RegisterScreen.h"
#include "ui/screens/RegisterModel.h"
#include "ui/screens/RegisterTableView.h"
#include "ui/screens/ReportsScreen.h"
#include "ui/screens/SearchScreen.h"
#include "ui/screens/SettingsScreen.h"
#include "ui/screens/WelcomeScreen.h"
#include "ui/widgets/StatusBar.h"

#include <QuorAccount/Client.h>
#include <QuorUpdate/WhatsNewDialog.h>

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QUuid>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QSettings>
#include <QSplitter>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTimer>
#include <QUuid>

namespace {

// Menu entries as "text|shortcut|role", "-" for a separator line.
QStringList entriesOf(QMenu* menu)
{
    QStringList entries;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            entries << QStringLiteral("-");
            continue;
        }
        // Stays empty for other roles, so an entry with neither shortcut nor role ends in two
        // bars, as in "&Import...||".
        QString role;
        if (action->menuRole() == QAction::QuitRole)
            role = QStringLiteral("quit");
        else if (action->menuRole() == QAction::PreferencesRole)
            role = QStringLiteral("preferences");
        else if (action->menuRole() == QAction::AboutRole)
            role = QStringLiteral("about");
        entries << QStringLiteral("%1|%2|%3").arg(action->text(), action->shortcut().toString(), role);
    }
    return entries;
}

// The title has to include its ampersand, as in "&File". Gives null when no top menu matches.
QMenu* menuNamed(MainWindow& window, const QString& title)
{
    for (QAction* action : window.menuBar()->actions())
        if (action->text() == title)
            return action->menu();
    return nullptr;
}

// Looks actions up by object name, which makes those names part of what the window has to keep.
// Gives null for an unknown name.
QAction* action(MainWindow& window, const char* name)
{
    return window.findChild<QAction*>(QLatin1String(name));
}

// Whether any label of the register page reads exactly `text`.
bool registerShows(MainWindow& window, const QString& text)
{
    // Hidden labels count as well, since findChildren() does not look at visibility.
    for (QLabel* label : window.registerPage()->findChildren<QLabel*>())
        if (label->text() == text)
            return true;
    return false;
}

// Renames the account behind the repositories' back: no signal tells the
// window, so only a reload shows the new name.
void renameQuietly(AppState* state, const QString& id, const QString& name)
{
    QSqlQuery query(state->database()->db());
    query.prepare(QStringLiteral("UPDATE accounts SET name = ? WHERE id = ?"));
    query.addBindValue(name);
    query.addBindValue(id);
    QVERIFY(query.exec());
}

// A monthly item that is due at once. With autoPost the window posts it by itself; without, it
// waits for the user and counts as due. The amount is in cents, negative for a payment.
RecurringTransaction dueToday(const QString& accountId, const QString& payee, qint64 amount, bool autoPost = true)
{
    RecurringTransaction item;
    // A new id for each call, so several items can be inserted side by side.
    item.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    item.accountId = accountId;
    item.payee = payee;
    item.amount = amount;
    item.frequency = Frequency::Monthly;
    item.startDate = QDate::currentDate();
    item.nextDueDate = QDate::currentDate();
    item.autoPost = autoPost;
    item.createdAt = QDateTime::currentDateTimeUtc();
    item.updatedAt = item.createdAt;
    return item;
}

// Taken before and after a command, the two lists show whether it opened any window.
QWidgetList visibleTopLevels()
{
    QWidgetList shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            shown << widget;
    return shown;
}

}

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstStartSignedOutShowsWelcome();
    void firstStartSignedInShowsEmptyPage();
    void initialSelection_data();
    void initialSelection();
    void commandsNeedingAnAccount_data();
    void commandsNeedingAnAccount();
    void registerPreferences_data();
    void registerPreferences();
    void registerColumnsInDefaultWindow_data();
    void registerColumnsInDefaultWindow();
    void menuTable();
    void newAccountKeysFromTheRegister_data();
    void newAccountKeysFromTheRegister();
    void helpMenuEnd_data();
    void helpMenuEnd();
    void sampleDataTwice();
    void accountsArrivingWithNoneCurrentAreOpened_data();
    void accountsArrivingWithNoneCurrentAreOpened();
    void clearingSampleDataLeavesOnlyTheirRegisters_data();
    void clearingSampleDataLeavesOnlyTheirRegisters();
    void autoPostAtStart();
    void nothingDueGivesNoMessage();
    void hourlyAutoPost();
    void dueCountLeavesGoneAccounts_data();
    void dueCountLeavesGoneAccounts();
    void categoriesWindow();
    void payeesWindowRefreshesRegister();
    void reportsWindowOpenedTwice();
    void searchWindowFocusesItsField();
    void importCompletedRefreshesRegisterAndSidebar();
    void registerFollowsWritesElsewhere_data();
    void registerFollowsWritesElsewhere();
    void preferencesWindowRestoresIntoSidebar();
    void backupDeletingTheCurrentAccountMovesOn();
    void geometryAndSplitterKept();
    void keyboardShortcutsBox();
    void aboutBox();
    void updateLibraryReportsInStatusBar();
    void pictures();

private:
    void signIn();

    // Replaced by signIn(), because the state has to be built after the service addresses are set.
    std::unique_ptr<AppStateFixture> m_fixture;
    // Empty unless the test called signIn().
    std::unique_ptr<TestIdentityService> m_identity;
    // Holds a plain pointer to m_identity, so cleanup() drops it before the identity service.
    std::unique_ptr<TestDataService> m_data;
};

void TestMainWindow::init()
{
    // Window geometry is kept in QSettings; without this a size saved by an earlier test would
    // replace the default that others check.
    QSettings().clear();
    // The record of shown boxes is shared by all tests, and some of them count its entries or
    // expect it to be empty.
    MessageBox::clearShown();
    m_fixture = std::make_unique<AppStateFixture>();
    QVERIFY(m_fixture->isValid());
}

void TestMainWindow::cleanup()
{
    // The font scale applies to the whole application, so it is put back before the state that
    // owns the theme manager goes. The fixture can be empty here when signIn() stopped halfway.
    if (m_fixture && m_fixture->state()->themeManager())
        m_fixture->state()->themeManager()->applyFontScalePercent(100);
    // The state goes first, while the services it was pointed at still run; the data service
    // follows, then the identity service it refers to.
    m_fixture.reset();
    m_data.reset();
    m_identity.reset();
    // The environment belongs to the process: left set, these would send the next fixture to
    // services that are gone, or add the sample data entries to its Help menu.
    for (const char* name : {"AUTH_BASE_URL", "ACCOUNT_API_URL", "AUTH_CLIENT_ID", "SYNC_API_URL", "TALLIMOR_DEV"})
        qunsetenv(name);
}

// Signs the fixture's user in against the test identity service, with
// sync pointed at the test data service (nothing leaves this computer).
void TestMainWindow::signIn()
{
    // The fixture from init() was built without the test addresses, so it is dropped and a new one
    // is built once they are set.
    m_fixture.reset();
    m_identity = std::make_unique<TestIdentityService>();
    QVERIFY(m_identity->start());
    m_data = std::make_unique<TestDataService>();
    m_data->setIdentityService(m_identity.get());
    QVERIFY(m_data->start());
    // The addresses are known only after both services have started, which is why the variables
    // are set this late.
    qputenv("AUTH_BASE_URL", m_identity->baseUrl().toString().toUtf8());
    qputenv("ACCOUNT_API_URL", m_identity->accountApiUrl().toString().toUtf8());
    qputenv("AUTH_CLIENT_ID", TestIdentityService::kClientId);
    qputenv("SYNC_API_URL", m_data->baseUrl().toString().toUtf8());
    m_fixture = std::make_unique<AppStateFixture>();
    QVERIFY(m_fixture->isValid());
    QVERIFY(m_identity->signIn(m_fixture->state()->quorAccount()->auth()));
    QVERIFY(m_fixture->state()->quorAccount()->isAuthenticated());
}

void TestMainWindow::firstStartSignedOutShowsWelcome()
{
    MainWindow window(m_fixture->state());
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Quorvine Tallimor"));
    QCOMPARE(window.pages()->currentWidget(), window.welcomePage());
    // The positions in the stack are fixed: welcome, register, empty.
    QCOMPARE(window.pages()->indexOf(window.welcomePage()), 0);
    QCOMPARE(window.pages()->indexOf(window.registerPage()), 1);
    QCOMPARE(window.pages()->indexOf(window.emptyPage()), 2);
    QCOMPARE(window.statusBarWidget()->accountCountLabel()->text(), QStringLiteral("0 account(s)"));
    QCOMPARE(window.statusBarWidget()->syncLabel()->text(), QStringLiteral("Not signed in"));
    QVERIFY(!action(window, "signOutAction")->isVisible());
    QCOMPARE(action(window, "quorvineAccountAction")->statusTip(), QStringLiteral("Sign in or sign up"));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("accountTotal"))->text(), QStringLiteral("No accounts"));
    // With no account there is nothing to select, and the window must not leave a made-up id
    // behind.
    QVERIFY(m_fixture->state()->currentAccountId().isEmpty());
}

void TestMainWindow::firstStartSignedInShowsEmptyPage()
{
    signIn();
    MainWindow window(m_fixture->state());
    window.show();
    // There is no account here either; being signed in is what replaces the welcome page with the
    // empty one.
    QCOMPARE(window.pages()->currentWidget(), window.emptyPage());
    QVERIFY(action(window, "signOutAction")->isVisible());
    QCOMPARE(action(window, "quorvineAccountAction")->statusTip(), QStringLiteral("Manage your account"));
    // The exact text depends on how far the sync has come, so only the signed-out wording is ruled
    // out.
    QVERIFY(window.statusBarWidget()->syncLabel()->text() != QStringLiteral("Not signed in"));
}

void TestMainWindow::initialSelection_data()
{
    QTest::addColumn<QString>("lastViewed");
    QTest::addColumn<QString>("expected");
    // "Zeta" sorts first by its sort order, "Alpha" after it.
    QTest::newRow("stored account exists") << QStringLiteral("alpha") << QStringLiteral("Alpha");
    // Both a deleted and an unknown id fall back to the first account in the sidebar.
    QTest::newRow("stored account deleted") << QStringLiteral("gone") << QStringLiteral("Zeta");
    QTest::newRow("stored id unknown") << QStringLiteral("unknown") << QStringLiteral("Zeta");
    QTest::newRow("nothing stored") << QString() << QStringLiteral("Zeta");
}

void TestMainWindow::initialSelection()
{
    QFETCH(QString, lastViewed);
    QFETCH(QString, expected);
    AppState* state = m_fixture->state();
    // The order of creation gives the sort order: Gone, Zeta, Alpha. With Gone deleted, Zeta is
    // first, although Alpha would be by name.
    const QString gone = m_fixture->addAccount(QStringLiteral("Gone"));
    const QString zeta = m_fixture->addAccount(QStringLiteral("Zeta"));
    const QString alpha = m_fixture->addAccount(QStringLiteral("Alpha"));
    QVERIFY(state->accounts()->softDelete(gone));
    // Turns the words of the data rows into real ids, which exist only now. The empty word is not
    // in the table, so value() gives an empty id: nothing stored.
    const QHash<QString, QString> ids{{QStringLiteral("alpha"), alpha}, {QStringLiteral("gone"), gone},
                                      {QStringLiteral("unknown"), QStringLiteral("no-such-account")}};
    // What start-up copies from the stored last viewed account.
    state->setCurrentAccountId(ids.value(lastViewed));

    MainWindow window(state);
    window.show();
    const QString expectedId = expected == QLatin1String("Alpha") ? alpha : zeta;
    QCOMPARE(window.pages()->currentWidget(), window.registerPage());
    QCOMPARE(state->currentAccountId(), expectedId);
    QCOMPARE(window.registerPage()->accountId(), expectedId);
    // The choice is written back even when it is a fallback, so a stale id does not stay stored.
    QCOMPARE(state->preferences()->get(QStringLiteral("lastViewedAccountId"), QString()), expectedId);
    auto* list = window.findChild<QListWidget*>(QStringLiteral("accountList"));
    // The deleted account is not listed, which leaves two of the three.
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentItem()->data(Qt::UserRole).toString(), expectedId);
    QVERIFY(registerShows(window, expected));
}

void TestMainWindow::commandsNeedingAnAccount_data()
{
    // Either "keys" for the shortcut or the object name of the action to trigger.
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+R") << QStringLiteral("keys");
    QTest::newRow("Reconcile...") << QStringLiteral("reconcileAction");
    QTest::newRow("Reconciliation History...") << QStringLiteral("reconciliationHistoryAction");
    QTest::newRow("Edit...") << QStringLiteral("editAccountAction");
    QTest::newRow("Delete") << QStringLiteral("deleteAccountAction");
    QTest::newRow("Share...") << QStringLiteral("shareAction");
}

void TestMainWindow::commandsNeedingAnAccount()
{
    QFETCH(QString, how);
    MainWindow window(m_fixture->state());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Taken once the main window is on screen, so that any difference later comes from the
    // command.
    const QWidgetList before = visibleTopLevels();
    if (how == QLatin1String("keys"))
        QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
    else
        window.findChild<QAction*>(how)->trigger();
    // With no account the command ends in a status bar message, with neither a window nor a
    // message box.
    QCOMPARE(window.statusBarWidget()->currentMessage(), QStringLiteral("Select an account first"));
    QCOMPARE(visibleTopLevels(), before);
    QVERIFY(MessageBox::shownBoxes().isEmpty());
}

void TestMainWindow::registerPreferences_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("refreshes");
    QTest::newRow("registerShowBalance") << QStringLiteral("registerShowBalance") << true;
    QTest::newRow("registerTwoLine") << QStringLiteral("registerTwoLine") << true;
    QTest::newRow("registerNewestFirst") << QStringLiteral("registerNewestFirst") << true;
    QTest::newRow("weekStartDay") << QStringLiteral("weekStartDay") << true;
    QTest::newRow("theme") << QStringLiteral("theme") << true;
    QTest::newRow("accentColor") << QStringLiteral("accentColor") << false;
    QTest::newRow("fontScale") << QStringLiteral("fontScale") << false;
    // Contains a known key as its beginning: keys have to be matched whole, not by prefix.
    QTest::newRow("a longer key") << QStringLiteral("registerShowBalanceX") << false;
}

void TestMainWindow::registerPreferences()
{
    QFETCH(QString, key);
    QFETCH(bool, refreshes);
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"));
    MainWindow window(m_fixture->state());
    window.show();
    QVERIFY(registerShows(window, QStringLiteral("Checking")));
    // Comes after the window has shown the old name. The new one can then appear only if the
    // preference write below made the register reload.
    renameQuietly(m_fixture->state(), id, QStringLiteral("Household Checking"));
    QVERIFY(m_fixture->state()->preferences()->set(key, QStringLiteral("1")));
    // Compared without waiting, so the reload has to happen within the call that sets the
    // preference.
    QCOMPARE(registerShows(window, QStringLiteral("Household Checking")), refreshes);
}

void TestMainWindow::registerColumnsInDefaultWindow_data()
{
    // Supplies the twoLine and percent columns that the test fetches.
    RegisterLayouts::addModeAndFontRows();
}

// Every column of the register stands inside the table, with no horizontal
// scroll bar, in the window as it first opens; the running balance most of all.
void TestMainWindow::registerColumnsInDefaultWindow()
{
    QFETCH(bool, twoLine);
    QFETCH(int, percent);
    AppState* state = m_fixture->state();
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"));
    // More rows than the table shows, so its vertical scroll bar takes its width too.
    for (int day = 0; day < 40; ++day)
        m_fixture->addTransaction(id, QDate(2027, 1, 1).addDays(day).toString(Qt::ISODate),
                                  QStringLiteral("Payee %1").arg(day), -1234567890);
    // Preference and font scale are in place before the window exists, so the columns are laid out
    // for them from the start.
    state->preferences()->setBool(QStringLiteral("registerTwoLine"), twoLine);
    state->themeManager()->applyFontScalePercent(percent);
    MainWindow window(state);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The default size; it holds only because init() cleared any saved geometry.
    QCOMPARE(window.size(), QSize(1280, 900));
    QVERIFY(registerShows(window, QStringLiteral("Checking")));
    QTableView* table = window.registerPage()->view();
    QHeaderView* header = table->horizontalHeader();
    // The vertical scroll bar narrows the viewport, so the columns are measured only once it is
    // there.
    QTRY_VERIFY(table->verticalScrollBar()->isVisible());
    const QRect inside = table->viewport()->rect();
    int shown = 0;
    for (int column = 0; column < RegisterModel::ColumnCount; ++column) {
        if (table->isColumnHidden(column))
            continue;
        ++shown;
        // One pixel high because only the horizontal extent matters. A column that starts left of
        // 0 or ends past the viewport's right edge is not contained and fails.
        const QRect section(header->sectionViewportPosition(column), 0, header->sectionSize(column), 1);
        QVERIFY2(inside.contains(section), qPrintable(QStringLiteral("column %1 at %2+%3 outside %4")
                                                          .arg(column)
                                                          .arg(section.x())
                                                          .arg(section.width())
                                                          .arg(inside.width())));
    }
    // Guards the loop above, which would also pass if columns were simply hidden. The two-line
    // layout shows one column fewer.
    QCOMPARE(shown, twoLine ? 8 : 9);
    QVERIFY(!table->horizontalScrollBar()->isVisible());
    // The fixed columns keep room for their longest text.
    const QFontMetrics dates(table->font());
    // A date with two digits for both month and day, in the font the table really uses at this
    // scale.
    QVERIFY(header->sectionSize(RegisterModel::ColDate) > dates.horizontalAdvance(QStringLiteral("12/31/2027")));
    const QFontMetrics amounts(Style::Font::monospace());
    for (int column : {RegisterModel::ColPayment, RegisterModel::ColDeposit, RegisterModel::ColBalance})
        QVERIFY(header->sectionSize(column) > amounts.horizontalAdvance(QStringLiteral("-99,999,999.99")));
}

void TestMainWindow::menuTable()
{
    MainWindow window(m_fixture->state());
    QStringList titles;
    for (QAction* top : window.menuBar()->actions())
        titles << top->text();
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Account", "&View", "&Help"}));
    // These two shortcuts differ between platforms, so the expected text is taken from Qt; the
    // others are fixed.
    const QString quit = QKeySequence(QKeySequence::Quit).toString();
    const QString find = QKeySequence(QKeySequence::Find).toString();
    QCOMPARE(entriesOf(menuNamed(window, QStringLiteral("&File"))),
             (QStringList{"&New Transaction|Ctrl+N|", "New &Account|Ctrl+Shift+N|", "-", "&Import...||", "-",
                          "Quorvine A&ccount...||", "-", "Sign &Out||", "-", "&Quit|" + quit + "|quit"}));
    QCOMPARE(entriesOf(menuNamed(window, QStringLiteral("&Edit"))),
             (QStringList{"&Find...|" + find + "|", "-", "&Preferences...||preferences"}));
    QCOMPARE(entriesOf(menuNamed(window, QStringLiteral("&Account"))),
             (QStringList{"&Edit...||", "&Reconcile...|Ctrl+R|", "Reconciliation &History...||",
                          "Rename &Payees...||", "-", "&Share...||", "-", "&Delete||"}));
    QCOMPARE(entriesOf(menuNamed(window, QStringLiteral("&View"))),
             (QStringList{"&Reports|Ctrl+2|", "Re&curring Transactions|Ctrl+3|", "C&ategories|Ctrl+4|"}));
    QCOMPARE(entriesOf(menuNamed(window, QStringLiteral("&Help"))),
             (QStringList{"&About Quorvine Tallimor||about", "What's &New...||", "Check for &Updates...||",
                          "Send &Feedback...||", "-", "&Keyboard Shortcuts||"}));

    // Quit closes the window.
    window.show();
    // The quit action is tested by its effect on the window, since the test program itself has to
    // go on running.
    action(window, "quitAction")->trigger();
    QVERIFY(!window.isVisible());
}

void TestMainWindow::newAccountKeysFromTheRegister_data()
{
    QTest::addColumn<bool>("editorOpen");
    QTest::newRow("table focused") << false;
    QTest::newRow("payee editor open") << true;
}

// The register's own Ctrl+N (a new transaction) must not take Ctrl+Shift+N.
void TestMainWindow::newAccountKeysFromTheRegister()
{
    QFETCH(bool, editorOpen);
    m_fixture->addAccount(QStringLiteral("Checking"));
    MainWindow window(m_fixture->state());
    window.show();
    window.activateWindow();
    // Shortcuts and keyboard focus work only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    RegisterTableView* table = window.registerPage()->view();
    table->setFocus();
    if (editorOpen) {
        // Return on this cell of the last row opens the payee editor. The check after it makes
        // sure the test does not run with the table merely focused.
        table->setCurrentIndex(table->model()->index(table->model()->rowCount() - 1, 2));
        QTest::keyClick(table, Qt::Key_Return);
        QVERIFY(table->isEditing());
    }
    QString opened;
    // Set up before the key press, as the dialog may hold the call until it is closed. It is
    // rejected so that no account is created.
    DialogDriver::whenShown<QDialog>([&opened](QDialog* dialog) {
        opened = QString::fromLatin1(dialog->metaObject()->className());
        dialog->reject();
    });
    // Sent to whatever has the focus, the table or the open editor, because that is where a
    // competing shortcut would take the keys.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(opened, QStringLiteral("AccountFormDialog"));
}

void TestMainWindow::helpMenuEnd_data()
{
    QTest::addColumn<QByteArray>("dev");
    QTest::addColumn<bool>("sampleEntries");
    // A null array stands for a variable that is not set and an empty one for a variable set to
    // nothing. Both leave the sample entries out.
    QTest::newRow("unset") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("set") << QByteArray("1") << true;
}

void TestMainWindow::helpMenuEnd()
{
    QFETCH(QByteArray, dev);
    QFETCH(bool, sampleEntries);
    if (dev.isNull())
        qunsetenv("TALLIMOR_DEV");
    else
        qputenv("TALLIMOR_DEV", dev);
    MainWindow window(m_fixture->state());
    const QStringList entries = entriesOf(menuNamed(window, QStringLiteral("&Help")));
    if (sampleEntries)
        QCOMPARE(entries.mid(4), (QStringList{"-", "&Keyboard Shortcuts||", "-", "Load &Sample Data||",
                                              "&Clear Sample Data||"}));
    else
        QCOMPARE(entries.constLast(), QStringLiteral("&Keyboard Shortcuts||"));
    // Read once: setting it later changes nothing in this window.
    qputenv("TALLIMOR_DEV", "1");
    QCOMPARE(entriesOf(menuNamed(window, QStringLiteral("&Help"))), entries);
}

void TestMainWindow::sampleDataTwice()
{
    // Set before the window is built, because the sample data entries are added to the menu at
    // that time.
    qputenv("TALLIMOR_DEV", "1");
    MainWindow window(m_fixture->state());
    window.show();
    auto* list = window.findChild<QListWidget*>(QStringLiteral("accountList"));
    QCOMPARE(list->count(), 0);

    action(window, "loadSampleDataAction")->trigger();
    const int accounts = list->count();
    QVERIFY(accounts > 0);
    QCOMPARE(window.statusBarWidget()->currentMessage(), QStringLiteral("Sample data loaded"));
    QVERIFY(MessageBox::shownBoxes().isEmpty());
    // The repository count is kept next to the list's, so the second attempt is checked both in
    // storage and on screen.
    const int stored = m_fixture->state()->accounts()->getAll().size();

    action(window, "loadSampleDataAction")->trigger();
    // The second load has to stop with one message and write nothing; both counts below stay as
    // they were.
    QCOMPARE(MessageBox::shownBoxes().size(), 1);
    QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Sample Data"));
    QCOMPARE(MessageBox::lastShown().text, QStringLiteral("Sample data is already loaded."));
    QCOMPARE(m_fixture->state()->accounts()->getAll().size(), stored);
    QCOMPARE(list->count(), accounts);

    // Clearing shows the page for no account even while the register shows one.
    window.selectAccount(list->item(0)->data(Qt::UserRole).toString());
    action(window, "clearSampleDataAction")->trigger();
    QCOMPARE(list->count(), 0);
    // The welcome page rather than the empty one, as nobody is signed in here.
    QCOMPARE(window.pages()->currentWidget(), window.welcomePage());
    QCOMPARE(window.statusBarWidget()->currentMessage(), QStringLiteral("Sample data cleared"));
    // With nothing left, clearing again answers with a message box instead of a status bar text.
    action(window, "clearSampleDataAction")->trigger();
    QCOMPARE(MessageBox::lastShown().text, QStringLiteral("No sample data to clear."));
}

void TestMainWindow::accountsArrivingWithNoneCurrentAreOpened_data()
{
    QTest::addColumn<bool>("sample");
    QTest::newRow("sample data loaded") << true;
    QTest::newRow("an account written elsewhere") << false;
}

// The welcome page's "Create Your First Account" is for a ledger with no
// account; once accounts arrive the first of them is opened.
void TestMainWindow::accountsArrivingWithNoneCurrentAreOpened()
{
    QFETCH(bool, sample);
    qputenv("TALLIMOR_DEV", "1");
    MainWindow window(m_fixture->state());
    window.show();
    // Makes sure the test starts with no account open, otherwise the change of page below would
    // prove nothing.
    QCOMPARE(window.pages()->currentWidget(), window.welcomePage());

    if (sample)
        action(window, "loadSampleDataAction")->trigger();
    else
        m_fixture->addAccount(QStringLiteral("Household"));
    auto* sidebar = window.findChild<AccountSidebar*>();
    // An account written through the fixture reaches the sidebar with a delay, so the list is
    // polled before its first id is read.
    QTRY_VERIFY(!sidebar->accountIds().isEmpty());
    const QString first = sidebar->accountIds().constFirst();
    QTRY_COMPARE(window.pages()->currentWidget(), window.registerPage());
    QCOMPARE(window.registerPage()->accountId(), first);
    QCOMPARE(m_fixture->state()->currentAccountId(), first);
    // The list selection has to follow the opened register, not only the state's current id.
    QCOMPARE(window.findChild<QListWidget*>(QStringLiteral("accountList"))->currentRow(), 0);
}

void TestMainWindow::clearingSampleDataLeavesOnlyTheirRegisters_data()
{
    QTest::addColumn<bool>("onSample");
    QTest::newRow("a sample account's register") << true;
    QTest::newRow("the user's own account's register") << false;
}

// The user's own account stays: a register of a sample account gives way
// to it, and its own register stays as it is.
void TestMainWindow::clearingSampleDataLeavesOnlyTheirRegisters()
{
    QFETCH(bool, onSample);
    qputenv("TALLIMOR_DEV", "1");
    MainWindow window(m_fixture->state());
    window.show();
    action(window, "loadSampleDataAction")->trigger();
    // Added after the sample data, so where it lands in the list depends on the sort order; its
    // row is looked up below.
    const QString own = m_fixture->addAccount(QStringLiteral("Household"));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("accountList"));
    QTRY_VERIFY(list->count() > 1);
    const int ownRow = int(window.findChild<AccountSidebar*>()->accountIds().indexOf(own));
    // Picks row 1 when the user's account is in row 0, and row 0 otherwise, so the chosen row
    // belongs to a sample account.
    window.selectAccount(onSample ? list->item(ownRow == 0 ? 1 : 0)->data(Qt::UserRole).toString() : own);

    action(window, "clearSampleDataAction")->trigger();
    QCOMPARE(list->count(), 1);
    QCOMPARE(window.statusBarWidget()->currentMessage(), QStringLiteral("Sample data cleared"));
    // Both cases end in the same place: either the window moved to the remaining account or it
    // stayed there.
    QCOMPARE(m_fixture->state()->currentAccountId(), own);
    QCOMPARE(window.pages()->currentWidget(), window.registerPage());
    QCOMPARE(window.registerPage()->accountId(), own);
    QCOMPARE(list->currentRow(), 0);
}

void TestMainWindow::autoPostAtStart()
{
    AppState* state = m_fixture->state();
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"), 100000);
    // The items are stored before the window is built, because posting what is due is part of its
    // start.
    QVERIFY(state->recurringRepo()->insert(dueToday(id, QStringLiteral("Rent"), -120000)));
    QVERIFY(state->recurringRepo()->insert(dueToday(id, QStringLiteral("Salary"), 250000)));
    QVERIFY(state->recurringRepo()->insert(dueToday(id, QStringLiteral("Gym"), -4500)));
    // Waits for the user, so it is neither posted nor counted as posted.
    QVERIFY(state->recurringRepo()->insert(dueToday(id, QStringLiteral("Water bill"), -3000, false)));

    MainWindow window(state);
    window.show();
    // Four items are due today, but only the three with autoPost are counted.
    QCOMPARE(window.statusBarWidget()->currentMessage(), QStringLiteral("Auto-posted 3 recurring transaction(s)"));
    // 1,000.00 - 1,200.00 + 2,500.00 - 45.00
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("accountTotal"))->text(), QStringLiteral("Total: $2,255.00"));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("accountList"));
    // With a single account, its row has to show the same sum as the total line.
    QCOMPARE(list->itemWidget(list->item(0))->findChild<QLabel*>(QStringLiteral("accountBalance"))->text(),
             QStringLiteral("$2,255.00"));
}

void TestMainWindow::nothingDueGivesNoMessage()
{
    AppState* state = m_fixture->state();
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"), 100000);
    RecurringTransaction later = dueToday(id, QStringLiteral("Rent"), -120000);
    // The start date stays today and only the next due date moves, so the item is held back by its
    // due date alone.
    later.nextDueDate = QDate::currentDate().addDays(20);
    QVERIFY(state->recurringRepo()->insert(later));
    MainWindow window(state);
    window.show();
    // Posting nothing leaves the status bar empty instead of reporting zero items.
    QVERIFY(window.statusBarWidget()->currentMessage().isEmpty());
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("accountTotal"))->text(), QStringLiteral("Total: $1,000.00"));
}

void TestMainWindow::hourlyAutoPost()
{
    AppState* state = m_fixture->state();
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"));
    MainWindow window(state);
    window.show();
    auto* timer = window.findChild<QTimer*>(QStringLiteral("autoPostTimer"));
    QVERIFY(timer->isActive());
    QVERIFY(!timer->isSingleShot());
    // 3600000 milliseconds are one hour.
    QCOMPARE(timer->interval(), 3600000);
    QVERIFY(window.statusBarWidget()->currentMessage().isEmpty());

    // Inserted after the window has done its posting at start, so only the timer can pick it up.
    QVERIFY(state->recurringRepo()->insert(dueToday(id, QStringLiteral("Rent"), -120000)));
    // An hour that strikes while an import holds the database posts nothing;
    // the next one posts what is due.
    state->recurringService()->setHeld(true);
    // Raises the timer's signal by hand, so no hour has to pass. The direct connection runs the
    // posting before the call returns, and the results can be read at once.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
    QVERIFY(window.statusBarWidget()->currentMessage().isEmpty());
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("accountTotal"))->text(), QStringLiteral("Total: $0.00"));
    state->recurringService()->setHeld(false);
    // The item passed over while held is still due, so the next round posts it and the total drops
    // by its 1,200.00.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
    QCOMPARE(window.statusBarWidget()->currentMessage(), QStringLiteral("Auto-posted 1 recurring transaction(s)"));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("accountTotal"))->text(), QStringLiteral("Total: -$1,200.00"));
}

void TestMainWindow::dueCountLeavesGoneAccounts_data()
{
    QTest::addColumn<bool>("transfer");
    QTest::newRow("a payment from the gone account") << false;
    QTest::newRow("a transfer into the gone account") << true;
}

// Nothing is posted into an account a sync took away, so nothing of it is
// counted as waiting.
void TestMainWindow::dueCountLeavesGoneAccounts()
{
    QFETCH(bool, transfer);
    AppState* state = m_fixture->state();
    const QString kept = m_fixture->addAccount(QStringLiteral("Checking"));
    const QString gone = m_fixture->addAccount(QStringLiteral("Savings"));
    // The item touches the gone account from one side: as its source, or, for a transfer, as its
    // destination. It does not post by itself, so it stays in the due count.
    RecurringTransaction item = dueToday(transfer ? kept : gone, QStringLiteral("Rent"), -120000, false);
    if (transfer)
        item.transferDestAccountId = gone;
    QVERIFY(state->recurringRepo()->insert(item));
    QVERIFY(state->recurringRepo()->insert(dueToday(kept, QStringLiteral("Gym"), -4500, false)));
    MainWindow window(state);
    window.show();
    auto* due = window.findChild<QLabel*>(QStringLiteral("recurringDueLabel"));
    // Both accounts still exist here, so both items are waiting.
    QCOMPARE(due->text(), QStringLiteral("  •  2 recurring due"));

    QVERIFY(state->accounts()->softDelete(gone));
    // The label follows the deletion with a delay. Only the gym payment of the kept account is
    // left.
    QTRY_COMPARE(due->text(), QStringLiteral("  •  1 recurring due"));
    QVERIFY(!due->isHidden());
    // Confirming posts one item as well, so the label's count and the service agree on what is
    // due. With none left the label hides instead of showing zero.
    QCOMPARE(state->recurringService()->confirmAll(), 1);
    QTRY_VERIFY(due->isHidden());
}

void TestMainWindow::categoriesWindow()
{
    MainWindow window(m_fixture->state());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_4, Qt::ControlModifier);
    // Found as a child of the main window, which owns it, although it is a window of its own on
    // screen.
    auto* categories = window.findChild<CategoriesScreen*>();
    QVERIFY(categories);
    QVERIFY(categories->isVisible());
    QVERIFY(categories->isWindow());
    QCOMPARE(categories->windowTitle(), QStringLiteral("Categories"));
    QCOMPARE(categories->size(), QSize(600, 500));
    // Differs from the opening size of 600 by 500, so a window built anew or resized on opening
    // would be noticed.
    categories->resize(700, 560);
    categories->close();
    action(window, "categoriesAction")->trigger();
    // The second command has to bring back the closed window, not add another one.
    QCOMPARE(window.findChildren<CategoriesScreen*>().size(), 1);
    QVERIFY(categories->isVisible());
    QCOMPARE(categories->size(), QSize(700, 560));
}

void TestMainWindow::payeesWindowRefreshesRegister()
{
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"));
    MainWindow window(m_fixture->state());
    window.show();
    action(window, "payeesAction")->trigger();
    auto* payees = window.findChild<PayeeScreen*>();
    QVERIFY(payees);
    QVERIFY(payees->isVisible());
    QCOMPARE(payees->windowTitle(), QStringLiteral("Payee Management"));
    QCOMPARE(payees->size(), QSize(550, 500));
    // The signal is sent by hand right after the quiet rename, so the register can show the new
    // name only by reloading in answer to it.
    renameQuietly(m_fixture->state(), id, QStringLiteral("Household Checking"));
    emit payees->payeesChanged();
    QVERIFY(registerShows(window, QStringLiteral("Household Checking")));
}

void TestMainWindow::reportsWindowOpenedTwice()
{
    MainWindow window(m_fixture->state());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_2, Qt::ControlModifier);
    auto* reports = window.findChild<ReportsScreen*>();
    QVERIFY(reports);
    QVERIFY(reports->isVisible());
    QVERIFY(reports->isWindow());
    QCOMPARE(reports->windowTitle(), QStringLiteral("Reports"));
    // The window's own minimum width may be more than 800, depending on fonts and texts, and then
    // wins.
    QCOMPARE(reports->size(), QSize(qMax(800, reports->minimumSizeHint().width()), 600));
    // Taken as a starting point: opening runs the report at least once, and the number of runs is
    // not fixed further.
    const int runs = reports->runCount();
    QVERIFY(runs >= 1);
    reports->resize(900, 640);
    // Asking for a minimized window has to restore it, at the size the user gave it, and run the
    // report exactly once more so that its figures are current.
    reports->showMinimized();
    action(window, "reportsAction")->trigger();
    QCOMPARE(window.findChildren<ReportsScreen*>().size(), 1);
    QVERIFY(!reports->isMinimized());
    QCOMPARE(reports->size(), QSize(900, 640));
    QCOMPARE(reports->runCount(), runs + 1);
    reports->close();
    QVERIFY(!reports->isVisible());
    // Opened a third time, now from closed instead of minimized; it is still the same window.
    action(window, "reportsAction")->trigger();
    QCOMPARE(window.findChildren<ReportsScreen*>().size(), 1);
    QVERIFY(reports->isVisible());
}

void TestMainWindow::searchWindowFocusesItsField()
{
    MainWindow window(m_fixture->state());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    action(window, "findAction")->trigger();
    auto* search = window.findChild<SearchScreen*>();
    QVERIFY(search);
    QVERIFY(search->isVisible());
    QCOMPARE(search->windowTitle(), QStringLiteral("Search Transactions"));
    QCOMPARE(search->height(), 550);
    auto* field = search->findChild<QLineEdit*>(QStringLiteral("searchEdit"));
    field->setText(QStringLiteral("rent"));
    search->close();
    // Read after closing, so searches caused by setting the text up to then are part of the
    // starting count.
    const int searches = search->searchCount();
    action(window, "findAction")->trigger();
    QCOMPARE(window.findChildren<SearchScreen*>().size(), 1);
    // Opening the window again repeats the search for the text still in the field, as the ledger
    // may have changed meanwhile.
    QCOMPARE(search->searchCount(), searches + 1);
    // The old text is kept but selected, so typing replaces it.
    QCOMPARE(field->selectedText(), QStringLiteral("rent"));
    QCOMPARE(search->focusWidget(), field);
}

void TestMainWindow::importCompletedRefreshesRegisterAndSidebar()
{
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"));
    MainWindow window(m_fixture->state());
    window.show();
    window.selectAccount(id);
    action(window, "importAction")->trigger();
    auto* import = window.findChild<ImportScreen*>();
    QVERIFY(import);
    QVERIFY(import->isVisible());
    QCOMPARE(import->windowTitle(), QStringLiteral("Import Transactions"));
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("bank.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A header and one row, with the date as month, day and year and the payment as a negative
    // amount.
    file.write("Date,Payee,Amount\n01/05/2026,Harbor Grocery,-42.17\n");
    file.close();
    // Answers the file dialog in advance; it has to be set before the browse button is clicked.
    FileDialog::setNextFileName(file.fileName());
    QTest::mouseClick(import->findChild<QPushButton*>(QStringLiteral("browseButton")), Qt::LeftButton);
    QTest::mouseClick(import->findChild<QPushButton*>(QStringLiteral("importButton")), Qt::LeftButton);
    // Placed between the import and the click on Done, so a reload made during the import itself
    // cannot show the new name. Only the one that follows Done can.
    renameQuietly(m_fixture->state(), id, QStringLiteral("Household Checking"));
    QTest::mouseClick(import->findChild<QPushButton*>(QStringLiteral("doneButton")), Qt::LeftButton);
    QVERIFY(!import->isVisible());
    QVERIFY(registerShows(window, QStringLiteral("Household Checking")));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("accountList"));
    // The rows are widgets of their own; the name is one of their labels.
    bool listed = false;
    const auto labels = list->findChildren<QLabel*>();
    for (const QLabel* label : labels)
        listed = listed || label->text().contains(QStringLiteral("Household Checking"));
    QVERIFY(listed);
}

void TestMainWindow::registerFollowsWritesElsewhere_data()
{
    QTest::addColumn<QString>("writer");
    // The account starts at 100.00 with a payment of 20.00, so 80.00. Raising the payment to 30.00
    // gives 70.00, a second one of 25.00 gives 55.00, a write to another account leaves 80.00, and
    // a payment changed to 35.00 gives 65.00.
    QTest::addColumn<QString>("balance");
    QTest::newRow("search window edit") << "search" << "$70.00";
    QTest::newRow("another window's new row") << "store" << "$55.00";
    QTest::newRow("write to another account") << "other" << "$80.00";
    QTest::newRow("backup import") << "backup" << "$65.00";
}

// The register's Balance and totals are those of the ledger, as the
// sidebar's, whichever window or run wrote to its account.
void TestMainWindow::registerFollowsWritesElsewhere()
{
    QFETCH(QString, writer);
    QFETCH(QString, balance);
    AppState* state = m_fixture->state();
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"), 10000);
    const QString savings = m_fixture->addAccount(QStringLiteral("Savings"));
    const QString rowId = m_fixture->addTransaction(id, "2024-03-01", "Cedar Market", -2000);
    MainWindow window(state);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.selectAccount(id);
    // Looks the label up at each call, so QTRY_COMPARE reads the current text each time it polls.
    const auto registerBalance = [&window] {
        return window.registerPage()->findChild<QLabel*>(QStringLiteral("balanceValue"))->text();
    };
    QCOMPARE(registerBalance(), QStringLiteral("$80.00"));

    if (writer == QLatin1String("search")) {
        action(window, "findAction")->trigger();
        auto* search = window.findChild<SearchScreen*>();
        // The search runs some time after typing, so the count shows when results for the new text
        // are there.
        const int searches = search->searchCount();
        QTest::keyClicks(search->findChild<QLineEdit*>(QStringLiteral("searchEdit")), QStringLiteral("Cedar"));
        QTRY_VERIFY(search->searchCount() > searches);
        auto* results = search->findChild<QTableView*>(QStringLiteral("resultView"));
        QCOMPARE(results->model()->rowCount(), 1);
        // Set up before the double-click that opens the form. The amount is typed without a sign
        // and has to stay a payment, or the balance would rise instead of falling to 70.00.
        DialogDriver::whenShown<TransactionFormDialog>([](TransactionFormDialog* form) {
            auto* amount = form->findChild<SmartAmountField*>(QStringLiteral("amountField"));
            amount->selectAll();
            QTest::keyClicks(amount, QStringLiteral("30.00"));
            form->accept();
        });
        // A double-click as a person makes it: a click, then the second press.
        const QPoint cell = results->visualRect(results->model()->index(0, 2)).center();
        QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, cell);
    } else if (writer == QLatin1String("store")) {
        // Copies the stored row and gives it a new id, so this becomes a second payment on the
        // account and not a change of the first.
        Transaction t = *state->transactions()->getById(rowId);
        t.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        t.amount = -2500;
        QVERIFY(TransactionActions::storeNew(state, t, QString(), {}, nullptr));
    } else if (writer == QLatin1String("other")) {
        // One row added to the other account and another added and deleted again: neither may move
        // the balance of the register on screen.
        m_fixture->addTransaction(savings, "2024-03-01", "Interest", 500);
        QVERIFY(state->transactions()->softDelete(m_fixture->addTransaction(savings, "2024-03-02", "Fee", -100)));
    } else {
        // A restore writes with its own statements; only the window's signal tells.
        QSqlQuery query(state->database()->db());
        // Needs no condition, as the ledger holds this one transaction.
        QVERIFY(query.exec(QStringLiteral("UPDATE transactions SET amount = -3500")));
        // The preferences window is created by this command, so it has to be opened before its
        // signal can be sent.
        action(window, "preferencesAction")->trigger();
        emit window.findChild<SettingsScreen*>()->deletedAccountRestored();
    }

    auto* list = window.findChild<QListWidget*>(QStringLiteral("accountList"));
    // Row 0 is the checking account, added first. The sidebar and the register are both polled and
    // have to arrive at the same balance.
    QTRY_COMPARE(list->itemWidget(list->item(0))->findChild<QLabel*>(QStringLiteral("accountBalance"))->text(), balance);
    QTRY_COMPARE(registerBalance(), balance);
}

void TestMainWindow::preferencesWindowRestoresIntoSidebar()
{
    const QString id = m_fixture->addAccount(QStringLiteral("Old Savings"));
    // Deleted before the window opens, so the list starts empty.
    QVERIFY(m_fixture->state()->accounts()->softDelete(id));
    MainWindow window(m_fixture->state());
    window.show();
    action(window, "preferencesAction")->trigger();
    auto* settings = window.findChild<SettingsScreen*>();
    QVERIFY(settings);
    QVERIFY(settings->isVisible());
    QCOMPARE(settings->windowTitle(), QStringLiteral("Preferences"));
    // 500 wide at most: the window's own minimum width may ask for more.
    QCOMPARE(settings->height(), 550);
    QCOMPARE(settings->width(), qMax(500, settings->minimumSizeHint().width()));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("accountList"));
    QCOMPARE(list->count(), 0);
    // A restore writes with its own statements; only the window's signal tells.
    QSqlQuery query(m_fixture->state()->database()->db());
    QVERIFY(query.exec(QStringLiteral("UPDATE accounts SET deleted_at = NULL")));
    emit settings->deletedAccountRestored();
    // Read without waiting: the sidebar has to be rebuilt by the time the signal returns.
    QCOMPARE(list->count(), 1);
}

// A backup import ends with the preferences' signal; an archive that holds
// the current account deleted takes the window to the next one.
void TestMainWindow::backupDeletingTheCurrentAccountMovesOn()
{
    // Added first and made current before the window opens, so its register is the one on screen
    // when it disappears.
    const QString gone = m_fixture->addAccount(QStringLiteral("Old Savings"));
    const QString next = m_fixture->addAccount(QStringLiteral("Checking"));
    m_fixture->state()->setCurrentAccountId(gone);
    MainWindow window(m_fixture->state());
    window.show();
    QCOMPARE(window.registerPage()->accountId(), gone);
    action(window, "preferencesAction")->trigger();
    auto* settings = window.findChild<SettingsScreen*>();
    QVERIFY(settings);
    QSqlQuery query(m_fixture->state()->database()->db());
    // Marks the account as deleted directly in the table. The window learns of it only through the
    // signal below.
    QVERIFY(query.exec(QStringLiteral("UPDATE accounts SET deleted_at = '2026-01-01T00:00:00Z' WHERE id = '%1'")
                           .arg(gone)));
    emit settings->deletedAccountRestored();
    // State, page and register are checked one by one, as each could be left pointing at the
    // deleted account.
    QCOMPARE(m_fixture->state()->currentAccountId(), next);
    QCOMPARE(window.pages()->currentWidget(), window.registerPage());
    QCOMPARE(window.registerPage()->accountId(), next);
}

void TestMainWindow::geometryAndSplitterKept()
{
    {
        // Lives in its own block, so it is closed and destroyed before the second window reads the
        // settings.
        MainWindow window(m_fixture->state());
        QCOMPARE(window.size(), QSize(1280, 900));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Unlike the default of 1280 by 900 checked above, so the second window can only have it
        // from the settings.
        window.resize(1000, 700);
        auto* splitter = window.findChild<QSplitter*>(QStringLiteral("mainSplitter"));
        splitter->setSizes({340, 600});
        // Lets the splitter take its new sizes before closing saves them.
        QCoreApplication::processEvents();
        window.close();
    }
    QVERIFY(QSettings().contains(QStringLiteral("mainwindow/geometry")));
    QVERIFY(QSettings().contains(QStringLiteral("mainwindow/splitter")));
    MainWindow again(m_fixture->state());
    // The size is restored while the window is being built, before it is shown.
    QCOMPARE(again.size(), QSize(1000, 700));
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    // Checked only after the window is exposed, because the splitter gets its final sizes with the
    // layout.
    QCOMPARE(again.findChild<QSplitter*>(QStringLiteral("mainSplitter"))->sizes().constFirst(), 340);
}

void TestMainWindow::keyboardShortcutsBox()
{
    MainWindow window(m_fixture->state());
    action(window, "keyboardShortcutsAction")->trigger();
    // The box is recorded with its icon, title and text, so its content can be checked after the
    // action has returned.
    const MessageBox::Shown box = MessageBox::lastShown();
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.title, QStringLiteral("Keyboard Shortcuts"));
    for (const char* key : {"Ctrl+Return", "Ctrl+I", "Ctrl+D", "Ctrl+Shift+N", "Ctrl+R", "Ctrl+F", "Ctrl+2",
                            "Ctrl+3"}) {
        // The box shows keys the way the platform writes them, and its text is HTML, so the
        // expected key is converted and escaped in the same way.
        const QString native = QKeySequence(QLatin1String(key)).toString(QKeySequence::NativeText);
        QVERIFY2(box.text.contains(QStringLiteral("<b>%1</b>").arg(native.toHtmlEscaped())), key);
    }
    QVERIFY(box.text.contains(QStringLiteral("<b>Ctrl+4</b></td><td>Categories")));
    QVERIFY(box.text.contains(QStringLiteral("<b>Alt+1 &ndash; Alt+9</b>")));
    QVERIFY(box.text.contains(QStringLiteral("<b>Alt+0</b></td><td>Switch to account 10")));
    QVERIFY2(!box.text.contains(QLatin1Char('%')), "every marker is filled");
    // Four groups of shortcuts, each with one heading and one table.
    QCOMPARE(box.text.count(QStringLiteral("<h3>")), 4);
    QCOMPARE(box.text.count(QStringLiteral("<table cellspacing=\"6\">")), 4);
}

void TestMainWindow::aboutBox()
{
    MainWindow window(m_fixture->state());
    action(window, "aboutAction")->trigger();
    const MessageBox::Shown box = MessageBox::lastShown();
    QCOMPARE(box.title, QStringLiteral("About Quorvine Tallimor"));
    QVERIFY(box.text.startsWith(QStringLiteral("<h3>Quorvine Tallimor</h3>")));
    // Compared with the running program's version, so the test needs no change when the version
    // does.
    QVERIFY(box.text.contains(QStringLiteral("Version %1").arg(QCoreApplication::applicationVersion())));
    QVERIFY(box.text.contains(QStringLiteral("A digital tallimor register for tracking household finances.")));
    QVERIFY(box.text.contains(QStringLiteral("https://www.quorvine.com")));
    // The licence may be named by its short or its long form.
    QVERIFY(box.text.contains(QStringLiteral("LGPL")) || box.text.contains(QStringLiteral("Lesser General")));
}

void TestMainWindow::updateLibraryReportsInStatusBar()
{
    // Nothing listens there: the check fails at once, on this computer.
    Application::setUpdateFeedOverride(QUrl(QStringLiteral("http://127.0.0.1:9/")));
    MainWindow window(m_fixture->state());
    window.show();
    StatusBar* bar = window.statusBarWidget();

    action(window, "whatsNewAction")->trigger();
    auto* notes = window.findChild<QuorUpdate::WhatsNewDialog*>();
    QVERIFY(notes);
    QVERIFY(notes->isVisible());
    // Asked again while open, the one notes window comes forward.
    action(window, "whatsNewAction")->trigger();
    QCOMPARE(window.findChildren<QuorUpdate::WhatsNewDialog*>().size(), 1);
    QVERIFY(notes->isVisible());
    notes->close();
    // A closed notes window is deleted through the event queue. Without this the old one would
    // still be found next to the new one and the count below could be 2.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    action(window, "whatsNewAction")->trigger();
    QCOMPARE(window.findChildren<QuorUpdate::WhatsNewDialog*>().size(), 1);
    window.findChild<QuorUpdate::WhatsNewDialog*>()->close();

    action(window, "checkUpdatesAction")->trigger();
    // The busy label has to show as soon as the action returns, while the check itself is still
    // running.
    QVERIFY(bar->busyLabel()->isVisible());
    QVERIFY(!bar->busyLabel()->text().isEmpty());
    // Waits for the failed check to end. The progress bar has to be hidden too, and the reason
    // goes to the status bar.
    QTRY_VERIFY(!bar->busyLabel()->isVisible());
    QVERIFY(!bar->progressBar()->isVisible());
    QVERIFY2(bar->currentMessage().startsWith(QLatin1String("Could not check for updates")),
             qPrintable(bar->currentMessage()));
    // The override is shared by the whole program, so it is cleared for the tests that follow.
    Application::setUpdateFeedOverride(QUrl());
}

void TestMainWindow::pictures()
{
    AppState* state = m_fixture->state();
    ThemeManager* themes = state->themeManager();
    for (const auto& [theme, name] : {std::pair{ThemeManager::Light, "light"}, std::pair{ThemeManager::Dark, "dark"}}) {
        // The theme is applied before the window is built, so the pictures show it from the first
        // paint.
        themes->applyTheme(theme);
        MainWindow window(state);
        window.resize(1100, 720);
        WindowShots::grab(&window, QStringLiteral("main-welcome-%1").arg(QLatin1String(name)));
        // Switched by hand, because a signed-out start with no account shows the welcome page.
        window.pages()->setCurrentWidget(window.emptyPage());
        WindowShots::grab(&window, QStringLiteral("main-empty-%1").arg(QLatin1String(name)));
    }
    // Added only after the loop, as the two pages above are the ones for a ledger without
    // accounts.
    const QString checking = m_fixture->addAccount(QStringLiteral("Everyday Checking"), 254312);
    m_fixture->addAccount(QStringLiteral("Rainy Day Savings"), 1200000);
    m_fixture->addAccount(QStringLiteral("Visa & Rewards Card"), -84233);
    m_fixture->addTransaction(checking, QDate::currentDate().toString(Qt::ISODate), QStringLiteral("Green Grocer"), -6420);
    // Left for the user to confirm, so the picture of the register also has the label for due
    // items.
    QVERIFY(state->recurringRepo()->insert(dueToday(checking, QStringLiteral("Water bill"), -3000, false)));
    MainWindow window(state);
    window.resize(1100, 720);
    window.selectAccount(checking);
    WindowShots::grabBoth(&window, QStringLiteral("main-register"), themes);
    // The theme lasts beyond this test, so it is set back to the system's.
    themes->applyTheme(ThemeManager::System);
}

// A desktop screen: the windows open at their own sizes.
TALLIMOR_TEST_MAIN_ON_SCREENS(TestMainWindow, QRect(0, 0, 1920, 1080))
#include "tst_mainwindow.moc"
