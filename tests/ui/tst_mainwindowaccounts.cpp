/*
 * Drives a real MainWindow over a fresh application state and checks what creating, editing,
 * deleting and selecting accounts does to the stored records, the sidebar rows and the page on
 * show. Dialogs, menus and message boxes open inside the call that triggers them, so a test queues
 * its DialogDriver callback or MessageBox answer before it triggers the action. Stored data is
 * read back through the repositories or by direct SQL, widgets by object name. The sidebar can
 * catch up on a later turn of the event loop, so checks on its rows often poll with QTRY macros
 * instead of comparing once.
 */
#include "app/AppState.h"
#include "app/ThemeManager.h"
#include "data/AccountRepository.h"
#include "data/Database.h"
#include "data/RecurringRepository.h"
#include "data/TransactionRepository.h"
#include "models/RecurringTransaction.h"
#include "services/ImportRecords.h"
#include "services/ImportService.h"
#include "support/AppStateFixture.h"
#include "support/DialogDriver.h"
#include "support/LedgerFixtures.h"
#include "support/TestMain.h"
#include "support/WindowShots.h"
#include "ui/AccountSidebar.h"
#include "ui/MainWindow.h"
#include "ui/MessageBox.h"
#include "ui/dialogs/AccountFormDialog.h"
#include "ui/screens/RegisterScreen.h"
#include "ui/screens/WelcomeScreen.h"
#include "ui/widgets/ElidedLabel.h"
#include "ui/widgets/SmartAmountField.h"
#include "ui/widgets/StatusBar.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QShortcut>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QUuid>

namespace {

// The list belongs to the window and is found by object name, so renaming it in the sidebar breaks
// the tests here. Callers use the result without a null check.
QListWidget* accountList(MainWindow& window)
{
    return window.findChild<QListWidget*>(QStringLiteral("accountList"));
}

// Goes from the list item to the widget set on it, then to a child label by object name. The row
// must already exist, because a missing item has no widget to search. The label is looked up
// afresh on each call, so no pointer to it is held across a sidebar rebuild.
QLabel* rowLabel(MainWindow& window, int row, const char* name)
{
    QListWidget* list = accountList(window);
    return list->itemWidget(list->item(row))->findChild<QLabel*>(QLatin1String(name));
}

// Reads the account id that each item carries under Qt::UserRole, from top to bottom. Comparing
// the result with a list of ids therefore checks the order as well as the membership.
QStringList rowIds(MainWindow& window)
{
    QStringList ids;
    QListWidget* list = accountList(window);
    for (int row = 0; row < list->count(); ++row)
        ids << list->item(row)->data(Qt::UserRole).toString();
    return ids;
}

// Counts the rows of one account that are not marked as deleted. A failed query gives -1, so it
// can't pass for "no rows left" when a test expects 0.
int liveRows(AppState* state, const char* table, const QString& accountId)
{
    QSqlQuery query(state->database()->db());
    // SQL can't bind a table name as a value, so the name is put into the text and only the
    // account id is bound. The table needs the columns account_id and deleted_at.
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE account_id = ? AND deleted_at IS NULL")
                      .arg(QLatin1String(table)));
    query.addBindValue(accountId);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

// Runs a statement on the application's own connection, so a trigger created here acts on the
// repositories' later writes. The caller must check the result.
bool exec(AppState* state, const QString& sql)
{
    QSqlQuery query(state->database()->db());
    return query.exec(sql);
}

// Fills in the new-account form with the keyboard and accepts it.
void fillNewAccount(const QString& name, qint64 startingBalance, const QDate& asOf)
{
    // Captures by copy, because this function returns before the form is shown and references to
    // its parameters would be dangling by then.
    DialogDriver::whenShown<AccountFormDialog>([=](AccountFormDialog* form) {
        auto* nameEdit = form->findChild<QLineEdit*>(QStringLiteral("nameEdit"));
        nameEdit->setFocus();
        // An empty name sends no keys at all, which is how the nameless case leaves the field
        // untouched.
        QTest::keyClicks(nameEdit, name);
        // The amount is in minor units: 250075 stands for $2,500.75.
        form->findChild<SmartAmountField*>(QStringLiteral("startingBalanceField"))->setMinorUnits(startingBalance);
        form->findChild<QDateEdit*>(QStringLiteral("asOfDateEdit"))->setDate(asOf);
        form->accept();
    });
}

}

// Qt Test calls a slot ending in _data to get the rows for the slot of the same name, and runs
// init() and cleanup() around every row, so no row sees accounts left by another.
class TestMainWindowAccounts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newAccount_data();
    void newAccount();
    void newAccountCancelledOrNameless();
    void editAccount();
    void editWithoutAccount();
    void deleteAccount_data();
    void deleteAccount();
    void deleteDeclinedKeepsEverything();
    void deleteRolledBack_data();
    void deleteRolledBack();
    void contextMenuEntriesWorkOnTheirRow();
    void altShortcuts();
    void changeStormRebuildsOnce();
    void rebuildWaitsForAnImport();
    void pictures();

private:
    // Owns the state that the windows point to. The tests keep their windows as locals, so a
    // window is gone before cleanup() destroys the state under it.
    std::unique_ptr<AppStateFixture> m_fixture;
};

void TestMainWindowAccounts::init()
{
    // Settings outlive the fixture, so they are cleared before a new one is built; otherwise the
    // new state could start from values an earlier test stored.
    QSettings().clear();
    // The record of shown boxes is static and shared by the tests, and some of them check that it
    // is empty or holds exactly one box.
    MessageBox::clearShown();
    m_fixture = std::make_unique<AppStateFixture>();
    // A failed check in init() makes Qt Test skip the test function, so the tests can use the
    // state without checking it again.
    QVERIFY(m_fixture->isValid());
}

void TestMainWindowAccounts::cleanup()
{
    m_fixture.reset();
}

// Covers both signs and zero. Zero takes the same colour as a positive balance; only the debt row
// expects the other one.
void TestMainWindowAccounts::newAccount_data()
{
    QTest::addColumn<qint64>("startingBalance");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("color");
    QTest::newRow("opening balance") << qint64(250075) << QStringLiteral("$2,500.75") << QStringLiteral("#66BB6A");
    QTest::newRow("credit card debt") << qint64(-42000) << QStringLiteral("-$420.00") << QStringLiteral("#FF8A80");
    QTest::newRow("nothing yet") << qint64(0) << QStringLiteral("$0.00") << QStringLiteral("#66BB6A");
}

// The entered balance becomes a cleared, reconciled opening-balance row
// on the as-of date; the stored starting balance stays 0.
void TestMainWindowAccounts::newAccount()
{
    QFETCH(qint64, startingBalance);
    QFETCH(QString, shown);
    QFETCH(QString, color);
    AppState* state = m_fixture->state();
    MainWindow window(state);
    window.show();
    // With no accounts stored, the window must open on the welcome page. This makes the later
    // switch to the register page a real change.
    QCOMPARE(window.pages()->currentWidget(), window.welcomePage());

    const QDate asOf(2025, 1, 15);
    // Must come before the trigger: the form opens and closes inside trigger(), and the checks
    // right after it expect the account to be stored.
    fillNewAccount(QStringLiteral("Harbor Checking"), startingBalance, asOf);
    window.findChild<QAction*>(QStringLiteral("newAccountAction"))->trigger();

    const QList<Account> accounts = state->accounts()->getAll();
    QCOMPARE(accounts.size(), 1);
    const Account account = accounts.first();
    QCOMPARE(account.name, QStringLiteral("Harbor Checking"));
    // The opening row carries the whole amount. If the starting balance held it too, it would
    // count twice, and 250075 would show as $5,001.50.
    QCOMPARE(account.startingBalance, qint64(0));
    QCOMPARE(state->currentAccountId(), account.id);
    QCOMPARE(window.pages()->currentWidget(), window.registerPage());
    QCOMPARE(window.registerPage()->accountId(), account.id);

    const QList<Transaction> rows = state->transactions()->getByAccount(account.id);
    // A zero balance gives no opening row at all, so the account starts with an empty register.
    if (startingBalance == 0) {
        QVERIFY(rows.isEmpty());
    } else {
        QCOMPARE(rows.size(), 1);
        const Transaction opening = rows.first();
        QCOMPARE(opening.payee, QStringLiteral("Opening Balance"));
        QCOMPARE(opening.amount, startingBalance);
        QCOMPARE(opening.date, asOf);
        QVERIFY(opening.cleared);
        QVERIFY(opening.reconciled);
        QVERIFY(opening.categoryId.isEmpty());
        QVERIFY(opening.transferLinkId.isEmpty());
        QCOMPARE(opening.createdAt, opening.updatedAt);
        // fromString() gives a null id for text that isn't a valid UUID, so this checks the format
        // and not just that the id is non-empty.
        QVERIFY(!QUuid::fromString(opening.id).isNull());
    }
    // Waits for the sidebar to be rebuilt. The label lookups below need row 0 to exist, so this
    // check has to come first.
    QTRY_COMPARE(accountList(window)->count(), 1);
    QCOMPARE(rowLabel(window, 0, "accountBalance")->text(), shown);
    QCOMPARE(rowLabel(window, 0, "accountBalance")->styleSheet(), QStringLiteral("color: %1;").arg(color));
    QCOMPARE(accountList(window)->currentRow(), 0);
    QCOMPARE(window.statusBarWidget()->accountCountLabel()->text(), QStringLiteral("1 account(s)"));
}

// Two ways to end up with no account: rejecting the form, and accepting it without a name. The
// second is dropped silently, with no message box. Editing differs, since there an empty name is
// stored.
void TestMainWindowAccounts::newAccountCancelledOrNameless()
{
    AppState* state = m_fixture->state();
    MainWindow window(state);
    window.show();
    DialogDriver::whenShown<AccountFormDialog>([](AccountFormDialog* form) { form->reject(); });
    window.findChild<QAction*>(QStringLiteral("newAccountAction"))->trigger();
    fillNewAccount(QString(), 5000, QDate(2025, 1, 1));
    window.findChild<QAction*>(QStringLiteral("newAccountAction"))->trigger();
    QVERIFY(state->accounts()->getAll().isEmpty());
    QVERIFY(MessageBox::shownBoxes().isEmpty());
    QCOMPARE(window.pages()->currentWidget(), window.welcomePage());
}

// The stored record is the one the form returns, an empty name included;
// the register shows the new details at once.
void TestMainWindowAccounts::editAccount()
{
    AppState* state = m_fixture->state();
    const QString id = m_fixture->addAccount(QStringLiteral("Old Name"), 1000);
    MainWindow window(state);
    window.show();
    // Nothing in the test selects the account, so it must already be current once the window is
    // up. The edit action works on the current account, and the rest relies on this.
    QCOMPARE(state->currentAccountId(), id);
    DialogDriver::whenShown<AccountFormDialog>([](AccountFormDialog* form) {
        form->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->setText(QStringLiteral("Household Bills"));
        form->findChild<QLineEdit*>(QStringLiteral("institutionEdit"))->setText(QStringLiteral("Harbor Bank"));
        form->accept();
    });
    window.findChild<QAction*>(QStringLiteral("editAccountAction"))->trigger();
    QCOMPARE(state->accounts()->getById(id)->name, QStringLiteral("Household Bills"));
    // Any label on the register page with exactly this text will do. The search runs once without
    // waiting, so the page must have updated by the time trigger() returns.
    bool headerShows = false;
    for (QLabel* label : window.registerPage()->findChildren<QLabel*>())
        headerShows = headerShows || label->text() == QLatin1String("Household Bills");
    QVERIFY(headerShows);
    // The institution is shown as the row's subtitle. Unlike the register, the sidebar is given
    // time to catch up.
    QTRY_COMPARE(rowLabel(window, 0, "accountSubtitle")->text(), QStringLiteral("Harbor Bank"));

    DialogDriver::whenShown<AccountFormDialog>([](AccountFormDialog* form) {
        form->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->clear();
        form->accept();
    });
    window.findChild<QAction*>(QStringLiteral("editAccountAction"))->trigger();
    QCOMPARE(state->accounts()->getById(id)->name, QString());
}

// With no account selected, each of these actions must only leave a hint in the status bar,
// without opening a message box.
void TestMainWindowAccounts::editWithoutAccount()
{
    MainWindow window(m_fixture->state());
    window.show();
    for (const char* name : {"editAccountAction", "deleteAccountAction", "shareAction"}) {
        // Cleared on every pass, because the expected text is the same for all the actions and a
        // leftover message would let the next one pass without doing anything.
        window.statusBarWidget()->clearMessage();
        window.findChild<QAction*>(QLatin1String(name))->trigger();
        QCOMPARE(window.statusBarWidget()->currentMessage(), QStringLiteral("Select an account first"));
    }
    QVERIFY(MessageBox::shownBoxes().isEmpty());
}

// Each row gives the accounts in sidebar order, the current one, the one to delete and the one
// expected to be current afterwards. An empty expectation means that no account is left.
void TestMainWindowAccounts::deleteAccount_data()
{
    QTest::addColumn<QStringList>("sidebar");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<QString>("selected");
    // The quotes inside the last name check that the question shows the name exactly as stored,
    // without escaping.
    const QStringList three{"Alpha", "Bravo", "Old \"Card\""};
    // Bravo is at index 1 of three, so the selection moves on to the account at index 2. In the
    // next row the deleted account is last, with nothing after it, and the selection falls back to
    // Bravo.
    QTest::newRow("the current account: the one after it") << three << "Bravo" << "Bravo" << "Old \"Card\"";
    QTest::newRow("the current account at the end: the one before it")
        << three << "Old \"Card\"" << "Old \"Card\"" << "Bravo";
    // The sidebar's order is the stored sort order, not the names'.
    QTest::newRow("the current account, in the sidebar's order")
        << QStringList{"Old \"Card\"", "Alpha", "Bravo"} << "Alpha" << "Alpha" << "Bravo";
    // Deleting an account that isn't current must leave the selection alone.
    QTest::newRow("another account") << three << "Alpha" << "Bravo" << "Alpha";
    QTest::newRow("the only account") << QStringList{"Old \"Card\""} << "Old \"Card\"" << "Old \"Card\"" << "";
}

void TestMainWindowAccounts::deleteAccount()
{
    QFETCH(QStringList, sidebar);
    QFETCH(QString, current);
    QFETCH(QString, deleted);
    QFETCH(QString, selected);
    AppState* state = m_fixture->state();
    QHash<QString, QString> ids;
    // Accounts are added in the order the row lists them, and the sidebar is expected to keep that
    // order whatever the names are.
    for (const QString& name : sidebar)
        ids.insert(name, m_fixture->addAccount(name, 500));
    const QString gone = ids.value(deleted);
    // These two transactions and the recurring entry below give the counts 2 and 1 in the log line
    // expected later.
    m_fixture->addTransaction(gone, QStringLiteral("2025-01-02"), QStringLiteral("Shop"), -100);
    m_fixture->addTransaction(gone, QStringLiteral("2025-01-03"), QStringLiteral("Cafe"), -200);
    QVERIFY(state->recurringRepo()->insert(LedgerFixtures::monthlyRent(gone, QDate::currentDate().addDays(10))));
    state->setCurrentAccountId(ids.value(current));
    MainWindow window(state);
    window.show();
    QCOMPARE(window.pages()->currentWidget(), window.registerPage());

    MessageBox::setNextAnswer(QMessageBox::Yes);
    // More than a filter: Qt Test fails the test if this exact message never arrives. It therefore
    // also checks the logged counts, and has to be set before the delete.
    QTest::ignoreMessage(QtInfoMsg, QStringLiteral("Cascade delete account \"%1\" → transactions: 2 recurrings: 1 "
                                                   "reconciliations: 0").arg(gone).toUtf8().constData());
    // The action only deletes the current account, so any other one goes through deleteAccount()
    // with its id.
    if (current == deleted)
        window.findChild<QAction*>(QStringLiteral("deleteAccountAction"))->trigger();
    else
        window.deleteAccount(gone);
    const MessageBox::Shown asked = MessageBox::lastShown();
    QCOMPARE(asked.title, QStringLiteral("Delete Account"));
    QCOMPARE(asked.icon, QMessageBox::Warning);
    // The text is written for the quoted name and then adapted: for Bravo, the replacement turns
    // the first line into Delete "Bravo"?
    QCOMPARE(asked.text, QStringLiteral("Delete \"Old \"Card\"\"?\n\nAll transactions, recurring entries, and "
                                        "reconciliation history for this account will be removed. You can restore "
                                        "it from Preferences → Data & Sync.").replace("Old \"Card\"", deleted));
    // Deleting marks rows instead of removing them. The account can still be read by id
    // afterwards, flagged as deleted and with its sync status pending.
    QCOMPARE(liveRows(state, "transactions", gone), 0);
    QCOMPARE(liveRows(state, "recurring_transactions", gone), 0);
    QVERIFY(state->accounts()->getById(gone)->isDeleted());
    QCOMPARE(state->accounts()->getById(gone)->syncStatus, SyncStatus::Pending);
    // The remaining accounts must keep their relative order, so the expected ids come from the
    // original list with one name taken out.
    QStringList left = sidebar;
    left.removeOne(deleted);
    QStringList leftIds;
    for (const QString& name : left)
        leftIds << ids.value(name);
    QCOMPARE(rowIds(window), leftIds);
    if (selected.isEmpty()) {
        QVERIFY(state->currentAccountId().isEmpty());
        QCOMPARE(window.pages()->currentWidget(), window.welcomePage());
        return;
    }
    QCOMPARE(state->currentAccountId(), ids.value(selected));
    QCOMPARE(window.pages()->currentWidget(), window.registerPage());
    QCOMPARE(window.registerPage()->accountId(), ids.value(selected));
    // The row is counted in the shortened list: with Bravo gone from Alpha, Bravo and Old "Card",
    // the last one is selected at row 1.
    QCOMPARE(accountList(window)->currentRow(), int(left.indexOf(selected)));
}

void TestMainWindowAccounts::deleteDeclinedKeepsEverything()
{
    AppState* state = m_fixture->state();
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"), 500);
    m_fixture->addTransaction(id, QStringLiteral("2025-01-02"), QStringLiteral("Shop"), -100);
    MainWindow window(state);
    window.show();
    // No answer queued: the box gives its default button, No.
    window.findChild<QAction*>(QStringLiteral("deleteAccountAction"))->trigger();
    // Exactly one box shows that the question was really asked, so the account wasn't kept merely
    // because the action did nothing.
    QCOMPARE(MessageBox::shownBoxes().size(), 1);
    QVERIFY(!state->accounts()->getById(id)->isDeleted());
    QCOMPARE(liveRows(state, "transactions", id), 1);
    QCOMPARE(state->currentAccountId(), id);
}

// Each trigger makes a different step of the delete fail. In SQLite, ABORT undoes only the failing
// statement, so marks set by earlier statements disappear only if the whole transaction is rolled
// back.
void TestMainWindowAccounts::deleteRolledBack_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::newRow("the account refuses") << QStringLiteral(
        "CREATE TRIGGER refuse BEFORE UPDATE OF deleted_at ON accounts BEGIN SELECT RAISE(ABORT, 'no'); END");
    QTest::newRow("a recurring item refuses") << QStringLiteral(
        "CREATE TRIGGER refuse BEFORE UPDATE OF deleted_at ON recurring_transactions "
        "BEGIN SELECT RAISE(ABORT, 'no'); END");
}

// One failed step undoes every mark: all rows stay live, a box says so
// and nothing is logged as deleted.
void TestMainWindowAccounts::deleteRolledBack()
{
    QFETCH(QString, trigger);
    AppState* state = m_fixture->state();
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"), 500);
    m_fixture->addTransaction(id, QStringLiteral("2025-01-02"), QStringLiteral("Shop"), -100);
    QVERIFY(state->recurringRepo()->insert(LedgerFixtures::monthlyRent(id, QDate::currentDate().addDays(10))));
    QVERIFY(exec(state, trigger));
    MainWindow window(state);
    window.show();
    // The spies start after the setup and the window's first display, so they count only signals
    // caused by the delete attempt.
    QSignalSpy transactionsChanged(state->transactions(), &TransactionRepository::transactionsChanged);
    QSignalSpy accountsChanged(state->accounts(), &AccountRepository::accountsChanged);
    MessageBox::setNextAnswer(QMessageBox::Yes);
    window.findChild<QAction*>(QStringLiteral("deleteAccountAction"))->trigger();

    QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Delete Account"));
    // The question and the failure notice share a title, so only the text shows that the last box
    // is the notice.
    QCOMPARE(MessageBox::lastShown().text, QStringLiteral("\"Checking\" could not be deleted. Nothing was changed."));
    QCOMPARE(liveRows(state, "transactions", id), 1);
    QCOMPARE(liveRows(state, "recurring_transactions", id), 1);
    QVERIFY(!state->accounts()->getById(id)->isDeleted());
    // No change signal may go out for work that was rolled back, or listeners would refresh for a
    // deletion that never happened.
    QCOMPARE(transactionsChanged.count(), 0);
    QCOMPARE(accountsChanged.count(), 0);
    QCOMPARE(state->currentAccountId(), id);
    QCOMPARE(window.pages()->currentWidget(), window.registerPage());
    QCOMPARE(rowIds(window), QStringList{id});
}

// A row's Edit entry makes the row current first; its Delete entry deletes
// that row's account and leaves the current one.
void TestMainWindowAccounts::contextMenuEntriesWorkOnTheirRow()
{
    AppState* state = m_fixture->state();
    const QString first = m_fixture->addAccount(QStringLiteral("Checking"));
    const QString second = m_fixture->addAccount(QStringLiteral("Savings"));
    MainWindow window(state);
    window.show();
    QCOMPARE(state->currentAccountId(), first);
    QListWidget* list = accountList(window);
    // Queues the menu callback first, then sends a context menu event to the viewport, which is
    // where an item view receives it; the position is in viewport coordinates. The entry is
    // matched by its full text.
    const auto openMenu = [list](int row, const QString& entry) {
        DialogDriver::whenShown<QMenu>([entry](QMenu* menu) {
            for (QAction* action : menu->actions())
                if (action->text() == entry)
                    action->trigger();
            // Closes the menu even when no entry matched, so a wrong text shows up as a failed
            // check and not as a menu left open.
            menu->close();
        });
        const QPoint pos = list->visualItemRect(list->item(row)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list->viewport()->mapToGlobal(pos));
        QCoreApplication::sendEvent(list->viewport(), &event);
    };

    QString editedName;
    // Queued before the menu opens, because choosing Edit brings up the form. The form is only
    // read and then rejected, so the account keeps its name.
    DialogDriver::whenShown<AccountFormDialog>([&editedName](AccountFormDialog* form) {
        editedName = form->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->text();
        form->reject();
    });
    openMenu(1, QStringLiteral("Edit \"Savings\"..."));
    QTRY_COMPARE(editedName, QStringLiteral("Savings"));
    QCOMPARE(state->currentAccountId(), second);

    // Edit has made Savings current, so Checking is selected again. Otherwise a Delete entry that
    // wrongly used the current account would still hit Savings and pass.
    window.selectAccount(first);
    MessageBox::setNextAnswer(QMessageBox::Yes);
    openMenu(1, QStringLiteral("Delete \"Savings\""));
    QTRY_VERIFY(state->accounts()->getById(second)->isDeleted());
    QCOMPARE(state->currentAccountId(), first);
    QCOMPARE(window.pages()->currentWidget(), window.registerPage());
}

// Alt+1..Alt+9 and Alt+0 select the first ten rows; the eleventh has no
// key; after a reorder the keys follow the new order.
void TestMainWindowAccounts::altShortcuts()
{
    AppState* state = m_fixture->state();
    QStringList ids;
    // Padding gives "Account 01" to "Account 11", so the names sort in the order in which the
    // accounts are created.
    for (int i = 1; i <= 11; ++i)
        ids << m_fixture->addAccount(QStringLiteral("Account %1").arg(i, 2, 10, QLatin1Char('0')));
    MainWindow window(state);
    window.show();
    QApplication::setActiveWindow(&window);
    // Shortcuts fire only in the active window, so key presses sent before this could be lost.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The index in this list is the row the key selects, which is why Key_0 comes last, at index
    // 9.
    const QList<Qt::Key> keys{Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                              Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0};
    // Starts on the eleventh account, which has no key, and then goes down from row 9 to row 0.
    // Every press must therefore change the selection, and a dead key can't pass unnoticed.
    window.selectAccount(ids.at(10));
    for (int i = 9; i >= 0; --i) {
        QTest::keyClick(&window, keys.at(i), Qt::AltModifier);
        QCOMPARE(state->currentAccountId(), ids.at(i));
        QCOMPARE(window.registerPage()->accountId(), ids.at(i));
        QCOMPARE(accountList(window)->currentRow(), i);
    }
    QCOMPARE(window.findChildren<QShortcut*>().size(), 10);

    // The eleventh account moves to the top.
    QList<std::pair<QString, int>> order{{ids.at(10), 0}};
    // The other ten accounts each move down one place: the account that was at row i is now at row
    // i + 1.
    for (int i = 0; i < 10; ++i)
        order.append({ids.at(i), i + 1});
    QVERIFY(state->accounts()->updateSortOrder(order));
    QTRY_COMPARE(rowIds(window).first(), ids.at(10));
    QTest::keyClick(&window, Qt::Key_1, Qt::AltModifier);
    QCOMPARE(state->currentAccountId(), ids.at(10));
    QTest::keyClick(&window, Qt::Key_0, Qt::AltModifier);
    // After the move, row 9 holds the account that was at row 8, so Alt+0 now selects "Account
    // 09".
    QCOMPARE(state->currentAccountId(), ids.at(8));
    // The rebuild must not leave a second set of shortcuts behind. Qt treats two enabled shortcuts
    // with the same key in one window as ambiguous and activates neither normally.
    QCOMPARE(window.findChildren<QShortcut*>().size(), 10);
}

// A burst of change signals in one turn of the event loop rebuilds the
// sidebar once.
void TestMainWindowAccounts::changeStormRebuildsOnce()
{
    AppState* state = m_fixture->state();
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"), 1000);
    MainWindow window(state);
    window.show();
    QSignalSpy rebuilt(window.findChild<AccountSidebar*>(), &AccountSidebar::rebuilt);
    m_fixture->addTransaction(id, QStringLiteral("2025-01-02"), QStringLiteral("Shop"), -250);
    for (int i = 0; i < 10000; ++i)
        emit state->transactions()->transactionsChanged(id);
    emit state->accounts()->accountsChanged();
    // Still 0, because the event loop hasn't turned since the signals: they may only schedule a
    // rebuild, not run one directly.
    QCOMPARE(rebuilt.count(), 0);
    QTRY_COMPARE(rebuilt.count(), 1);
    // Gives a second queued rebuild the chance to run, since the polling above stops as soon as
    // the count reaches 1.
    QCoreApplication::processEvents();
    QCOMPARE(rebuilt.count(), 1);
    // 1000 minus 250 is 750 minor units, so the single rebuild already includes the new
    // transaction.
    QCOMPARE(rowLabel(window, 0, "accountBalance")->text(), QStringLiteral("$7.50"));
}

// The import turns the event loop while its transaction is open; the
// rebuilds its rows ask for wait until it has finished, then run once.
void TestMainWindowAccounts::rebuildWaitsForAnImport()
{
    AppState* state = m_fixture->state();
    const QString id = m_fixture->addAccount(QStringLiteral("Checking"));
    MainWindow window(state);
    window.show();
    auto* sidebar = window.findChild<AccountSidebar*>();
    int rebuilds = 0;
    int duringImport = 0;
    // Each rebuild is checked at the moment it happens. A look at the importer's state afterwards
    // couldn't tell whether a rebuild had run in the middle of the import.
    connect(sidebar, &AccountSidebar::rebuilt, this, [&] {
        ++rebuilds;
        if (state->importService()->isImporting())
            ++duringImport;
    });
    QFile file(m_fixture->dataDir() + QStringLiteral("/bank.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Date,Payee,Amount\n");
    // The day runs from 01 to 28 and starts over, so every date is valid, and the number in the
    // payee keeps rows with the same date distinct: rows 0 and 28 are both 01/01/2025 but name
    // Shop 0 and Shop 28.
    for (int i = 0; i < 1500; ++i)
        file.write(QStringLiteral("01/%1/2025,Shop %2,-1.00\n").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(i).toUtf8());
    // Closing writes out the buffered rows before the importer opens the file by name.
    file.close();
    // Already due when the import starts.
    emit state->accounts()->accountsChanged();
    const ImportResult result = state->importService()->importCsv(file.fileName(), id, CsvMapping());
    QCOMPARE(result.imported, 1500);
    QCOMPARE(duringImport, 0);
    // 1500 rows of -1.00 on an account with no other entries add up to -$1,500.00, so this waits
    // for a rebuild that has seen the whole import.
    QTRY_COMPARE(rowLabel(window, 0, "accountBalance")->text(), QStringLiteral("-$1,500.00"));
    QCoreApplication::processEvents();
    QCOMPARE(duringImport, 0);
    // Leaves room for the rebuild requested before the import and one for its rows. A rebuild per
    // row or per batch would exceed the limit.
    QVERIFY2(rebuilds <= 2, qPrintable(QString::number(rebuilds)));
}

// Sets up a varied sidebar for screenshots: an ampersand in a name, a very long name, a debt, a
// zero balance, several account types and three currencies. The images aren't compared here, so
// only the setup steps can fail a check.
void TestMainWindowAccounts::pictures()
{
    AppState* state = m_fixture->state();
    const QString checking = m_fixture->addAccount(QStringLiteral("Everyday Checking"), 254312);
    // Works on a copy of the stored record, so the added details reach the sidebar only through
    // update().
    Account everyday = *state->accounts()->getById(checking);
    everyday.institution = QStringLiteral("First Harbor Bank");
    everyday.accountNumberLast4 = QStringLiteral("4821");
    QVERIFY(state->accounts()->update(everyday));
    const QString card = m_fixture->addAccount(QStringLiteral("Visa & Rewards Card"), -84233);
    Account visa = *state->accounts()->getById(card);
    visa.type = AccountType::CreditCard;
    visa.accountNumberLast4 = QStringLiteral("0042");
    QVERIFY(state->accounts()->update(visa));
    const QString savings = m_fixture->addAccount(QStringLiteral("Rainy Day Savings for the Family Holiday in Lisbon"), 1200000);
    Account rainy = *state->accounts()->getById(savings);
    rainy.type = AccountType::Savings;
    QVERIFY(state->accounts()->update(rainy));
    const QString euro = m_fixture->addAccount(QStringLiteral("Berlin Girokonto"), 523000, QStringLiteral("EUR"));
    const QString yen = m_fixture->addAccount(QStringLiteral("Tokyo Cash"), 48000, QStringLiteral("JPY"));
    Account cash = *state->accounts()->getById(yen);
    cash.type = AccountType::Cash;
    QVERIFY(state->accounts()->update(cash));
    m_fixture->addAccount(QStringLiteral("Brokerage"), 0);
    m_fixture->addTransaction(checking, QDate::currentDate().toString(Qt::ISODate), QStringLiteral("Green Grocer"), -6420);
    m_fixture->addTransaction(euro, QDate::currentDate().toString(Qt::ISODate), QStringLiteral("Miete"), -95000);
    MainWindow window(state);
    window.resize(1100, 720);
    window.show();
    window.selectAccount(checking);
    QCoreApplication::processEvents();
    WindowShots::grabBoth(&window, QStringLiteral("main-sidebar"), state->themeManager());
    // The grab is handed the theme manager, so the theme is set to System explicitly once the
    // pictures are taken.
    state->themeManager()->applyTheme(ThemeManager::System);
}

// Supplies the program's entry point for this test class. The .moc include after it is needed
// because a class with Q_OBJECT is declared in a .cpp file, and its generated code must be
// compiled along with it.
TALLIMOR_TEST_MAIN(TestMainWindowAccounts)
#include "tst_mainwindowaccounts.moc"
