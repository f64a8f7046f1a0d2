/*
 * Drives a live search screen through its widgets against a small ledger of three transactions
 * built afresh for each test. Typed text reaches the results only after a pause, while the
 * account, category, date and cleared filters search at once; the tests tell the two apart by the
 * screen's search counter. Menu and dialog tests set up a DialogDriver watcher first and then send
 * the mouse event, because the handler opens and finishes the popup before the event call returns.
 * Results are read back from the view's model, and stored rows from the repository, so a stale
 * list and a wrong write show up separately.
 */
#include "app/AppState.h"
#include "app/Style.h"
#include "app/ThemeManager.h"
#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "data/TransactionRepository.h"
#include "support/AmountCells.h"
#include "support/AppStateFixture.h"
#include "support/DialogDriver.h"
#include "support/TestMain.h"
#include "support/TransactionFormParts.h"
#include "support/TransferPair.h"
#include "support/WindowShots.h"
#include "ui/MessageBox.h"
#include "ui/dialogs/TransactionFormDialog.h"
#include "ui/screens/RegisterModel.h"
#include "ui/screens/SearchScreen.h"
#include "util/Money.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <functional>
#include <memory>

class TestSearchScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layoutAtStart();
    void typingSearchesOnceAfterThePause();
    void textsSearchedFor_data();
    void textsSearchedFor();
    void dateRangeIsInclusiveAndOnlyWhenTicked();
    void clearedOnly();
    void refreshListsNewAccountAndResetsBoxes();
    void filterChangeDoesNotCancelPendingDebounce();
    void menuEntries_data();
    void menuEntries();
    void noSplitEntryForATransfer();
    void noMenuBelowLastRow();
    void doubleClickEdit_data();
    void doubleClickEdit();
    void editOfATransferLegMovesTheOther();
    void actionsUseTheStoredRow();
    void menuActsOnItsRowAfterResultsReload();
    void goneRowOnlySearchesAgain();
    void amountsInTheirOwnCurrency();
    void widestAmountsShowWhole_data();
    void widestAmountsShowWhole();
    void shots();

private:
    // Payee texts from the top row down, so a comparison checks the order of the results as well
    // as their content.
    QStringList payees() const;
    QPoint rowPoint(int row) const;
    // Returns the entries as written, mnemonic ampersands included, with "-" standing for a
    // separator.
    QStringList menuEntriesFor(int row);
    void markClearedFromMenu(int row, const std::function<void()>& whileOpen = {});
    void typeSearch(const QString& text);
    void doubleClickRow(int row);

    // Declared before the screen, which works on the fixture's state: members are destroyed in
    // reverse order, so the screen goes first even without cleanup().
    std::unique_ptr<AppStateFixture> m_fixture;
    std::unique_ptr<SearchScreen> m_screen;
    // Belongs to m_screen and is valid only between init() and cleanup(); each init() looks it up
    // again.
    QTableView* m_view = nullptr;
    // Id of the account that holds the three starting transactions.
    QString m_checking;
};

// Leaves three rows of -1250, -3075 and -990 minor units, dated a month apart. Only Pepper Grill
// is marked cleared, which is what the cleared filter tests depend on. Changing a payee, a date or
// that flag here changes the expected lists of many tests.
void TestSearchScreen::init()
{
    MessageBox::clearShown();
    m_fixture = std::make_unique<AppStateFixture>();
    QVERIFY(m_fixture->isValid());
    m_checking = m_fixture->addAccount(QStringLiteral("Checking"));
    m_fixture->addTransaction(m_checking, QStringLiteral("2026-01-10"), QStringLiteral("Salt Mine Deli"), -1250);
    m_fixture->addTransaction(m_checking, QStringLiteral("2026-02-10"), QStringLiteral("Pepper Grill"), -3075,
                              QString(), true);
    m_fixture->addTransaction(m_checking, QStringLiteral("2026-03-10"), QStringLiteral("Hardware Barn"), -990);
    m_screen = std::make_unique<SearchScreen>(m_fixture->state(), nullptr);
    m_screen->resize(800, 550);
    m_view = m_screen->findChild<QTableView*>(QStringLiteral("resultView"));
    QVERIFY(m_view);
    // Run before the window is shown, so a test starts with its results loaded and its
    // searchCount() baseline is not disturbed by this search.
    m_screen->refresh();
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
}

void TestSearchScreen::widestAmountsShowWhole_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("Default") << 100;
    QTest::newRow("Large") << 130;
}

void TestSearchScreen::widestAmountsShowWhole()
{
    QFETCH(int, percent);
    // Applied after the screen was built and shown, so the columns have to make room for the
    // larger font at run time. The setting is process-wide and cleanup() puts 100 back.
    Style::Font::setUserFontScalePercent(percent);
    // Both amounts lie beyond the 32-bit range of about 2.1 billion, so they also need 64-bit
    // minor units all the way. In dollars this one is 99,999,999.99.
    m_fixture->addTransaction(m_checking, QStringLiteral("2026-04-10"), QStringLiteral("Big Payment"), -9999999999);
    m_fixture->addTransaction(m_checking, QStringLiteral("2026-04-11"), QStringLiteral("Big Deposit"), 9876543210);
    typeSearch(QStringLiteral("Big"));
    QCOMPARE(m_view->model()->rowCount(), 2);
    // An empty answer means that no payment or deposit cell is cut off. The check is repeated for
    // a while, so widths that settle after the search are accepted.
    QTRY_COMPARE(AmountCells::cut(m_view, {RegisterModel::ColPayment, RegisterModel::ColDeposit}), QString());
}

// The screen is released before the fixture whose state it uses. The font scale is reset here
// because it would otherwise carry over into the next test.
void TestSearchScreen::cleanup()
{
    Style::Font::setUserFontScalePercent(100);
    m_screen.reset();
    m_fixture.reset();
}

QStringList TestSearchScreen::payees() const
{
    QStringList list;
    for (int r = 0; r < m_view->model()->rowCount(); ++r)
        list << m_view->model()->index(r, RegisterModel::ColPayee).data().toString();
    return list;
}

// Centre of the row's payee cell in viewport coordinates, the ones that mouse and context menu
// events sent to the viewport need. The row has to exist: an invalid index gives an empty
// rectangle.
QPoint TestSearchScreen::rowPoint(int row) const
{
    return m_view->visualRect(m_view->model()->index(row, RegisterModel::ColPayee)).center();
}

// A double-click as a person makes it: a click, then the second press.
void TestSearchScreen::doubleClickRow(int row)
{
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, rowPoint(row));
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, rowPoint(row));
}

// Replaces the search text and waits for the delayed search. The counter is read after the last
// key, so exactly one search must follow the whole text. A failed wait returns from this helper
// only; the calling test goes on and fails on its own comparison.
void TestSearchScreen::typeSearch(const QString& text)
{
    auto* edit = m_screen->findChild<QLineEdit*>(QStringLiteral("searchEdit"));
    edit->clear();
    QTest::keyClicks(edit, text);
    const int before = m_screen->searchCount();
    QTRY_COMPARE(m_screen->searchCount(), before + 1);
}

// Right-clicks the row and reads the menu's entries (closing it unused).
QStringList TestSearchScreen::menuEntriesFor(int row)
{
    QStringList entries;
    // The watcher has to be waiting before the event is sent: the menu opens and closes inside
    // sendEvent(), and entries is returned right after it.
    DialogDriver::whenShown<QMenu>([&](QMenu* menu) {
        for (QAction* action : menu->actions())
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, rowPoint(row), m_view->viewport()->mapToGlobal(rowPoint(row)));
    QCoreApplication::sendEvent(m_view->viewport(), &event);
    return entries;
}

// Right-clicks the row, runs whileOpen with the menu still open, then
// chooses the cleared entry.
void TestSearchScreen::markClearedFromMenu(int row, const std::function<void()>& whileOpen)
{
    // The callback is captured by value, so the watcher holds its own copy however late the menu
    // appears.
    DialogDriver::whenShown<QMenu>([whileOpen](QMenu* menu) {
        if (whileOpen)
            whileOpen();
        // Looked up by object name, since the text switches between Mark Cleared and Mark
        // Uncleared. A reconciled row has no such entry; the pointer is then null and nothing is
        // triggered.
        QAction* toggle = menu->findChild<QAction*>(QStringLiteral("toggleClearedAction"));
        // Closed before the action runs, in the order of a real choice. Callers poll for the
        // effect instead of expecting it at once.
        menu->close();
        if (toggle)
            toggle->trigger();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, rowPoint(row), m_view->viewport()->mapToGlobal(rowPoint(row)));
    QCoreApplication::sendEvent(m_view->viewport(), &event);
}

void TestSearchScreen::layoutAtStart()
{
    auto* edit = m_screen->findChild<QLineEdit*>(QStringLiteral("searchEdit"));
    QCOMPARE(edit->placeholderText(), QStringLiteral("Search payee, memo, check number..."));
    QVERIFY(edit->isClearButtonEnabled());
    auto* from = m_screen->findChild<QDateEdit*>(QStringLiteral("fromDateEdit"));
    auto* to = m_screen->findChild<QDateEdit*>(QStringLiteral("toDateEdit"));
    QVERIFY(!from->isEnabled());
    QVERIFY(!to->isEnabled());
    // The date boxes are filled with the last month although they start disabled, so ticking the
    // range gives a usable span straight away.
    QCOMPARE(from->date(), QDate::currentDate().addMonths(-1));
    QCOMPARE(to->date(), QDate::currentDate());
    QCOMPARE(from->displayFormat(), QStringLiteral("MM/dd/yyyy"));
    // The results use the register's model, whose balance column is kept out of sight here.
    QVERIFY(m_view->isColumnHidden(RegisterModel::ColBalance));
    QVERIFY(!m_view->isSortingEnabled());
    QCOMPARE(m_view->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(m_view->model()->rowCount(), 3); // no blank new row
    QCOMPARE(payees(), QStringList({"Salt Mine Deli", "Pepper Grill", "Hardware Barn"}));

    // Focusing the search must also select the old text, so that the next key typed replaces it.
    edit->setText(QStringLiteral("salt"));
    m_screen->focusSearch();
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->selectedText(), QStringLiteral("salt"));
}

void TestSearchScreen::typingSearchesOnceAfterThePause()
{
    auto* edit = m_screen->findChild<QLineEdit*>(QStringLiteral("searchEdit"));
    const int before = m_screen->searchCount();
    QTest::keyClicks(edit, QStringLiteral("pep"));
    // The three keys alone must not have searched yet; the counter still stands at its starting
    // value.
    QCOMPARE(m_screen->searchCount(), before);
    QTest::keyClick(edit, Qt::Key_P); // typing on before the pause restarts the wait
    QCOMPARE(m_screen->searchCount(), before);
    QTRY_COMPARE(m_screen->searchCount(), before + 1);
    QCOMPARE(payees(), QStringList({"Pepper Grill"}));
    // Waits on after the one search, to show that the earlier keys left no second search behind.
    QTest::qWait(400);
    QCOMPARE(m_screen->searchCount(), before + 1);
}

// The Salt or Pepper Bistro row is added by the test itself and has the latest date, so it comes
// last wherever it is listed.
void TestSearchScreen::textsSearchedFor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    // Surrounding blanks are dropped, and the match is on the second word of the payee, so a word
    // need not open the text.
    QTest::newRow("trimmed") << "   mine  " << QStringList({"Salt Mine Deli"});
    // Punctuation leaves no word to look for. That counts as no text filter and lists all four
    // rows instead of none.
    QTest::newRow("punctuation only") << "--"
                                      << QStringList({"Salt Mine Deli", "Pepper Grill", "Hardware Barn",
                                                      "Salt or Pepper Bistro"});
    // Were "or" taken as an operator, Salt Mine Deli and Pepper Grill would be found as well. As a
    // word it leaves only the payee that holds all three.
    QTest::newRow("or is a word") << "salt or pepper" << QStringList({"Salt or Pepper Bistro"});
    QTest::newRow("OR is a word too") << "Salt OR Pepper" << QStringList({"Salt or Pepper Bistro"});
    // Each word may be just the start of one in the payee: "hard" finds Hardware and "bar" finds
    // Barn.
    QTest::newRow("prefix of two words") << "hard bar" << QStringList({"Hardware Barn"});
    QTest::newRow("nothing") << "zebra" << QStringList();
}

void TestSearchScreen::textsSearchedFor()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    m_fixture->addTransaction(m_checking, QStringLiteral("2026-05-01"), QStringLiteral("Salt or Pepper Bistro"), -4200);
    typeSearch(text);
    QCOMPARE(payees(), found);
}

void TestSearchScreen::dateRangeIsInclusiveAndOnlyWhenTicked()
{
    auto* check = m_screen->findChild<QCheckBox*>(QStringLiteral("dateRangeCheck"));
    auto* from = m_screen->findChild<QDateEdit*>(QStringLiteral("fromDateEdit"));
    auto* to = m_screen->findChild<QDateEdit*>(QStringLiteral("toDateEdit"));
    const int before = m_screen->searchCount();
    from->setDate(QDate(2026, 1, 10));
    to->setDate(QDate(2026, 2, 10));
    // With the box unticked, new dates neither search nor filter; they only wait for the tick.
    QCOMPARE(m_screen->searchCount(), before);
    QCOMPARE(payees().size(), 3);

    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(from->isEnabled());
    QCOMPARE(m_screen->searchCount(), before + 1);
    // The range now runs from January 10 to February 10, exactly the dates of these two rows, so
    // both ends count as inside. No wait is needed: the tick searches at once.
    QCOMPARE(payees(), QStringList({"Salt Mine Deli", "Pepper Grill"}));
    // One day less at the end drops Pepper Grill, dated February 10. While the box is ticked, a
    // change of date searches by itself.
    to->setDate(QDate(2026, 2, 9));
    QCOMPARE(payees(), QStringList({"Salt Mine Deli"}));
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!to->isEnabled());
    QCOMPARE(payees().size(), 3);
}

// Pepper Grill is the one row stored as cleared. The box filters on the click, without the pause
// that typing has.
void TestSearchScreen::clearedOnly()
{
    auto* check = m_screen->findChild<QCheckBox*>(QStringLiteral("clearedOnlyCheck"));
    QTest::mouseClick(check, Qt::LeftButton);
    QCOMPARE(payees(), QStringList({"Pepper Grill"}));
    QTest::mouseClick(check, Qt::LeftButton);
    QCOMPARE(payees().size(), 3);
}

void TestSearchScreen::refreshListsNewAccountAndResetsBoxes()
{
    auto* accounts = m_screen->findChild<QComboBox*>(QStringLiteral("accountCombo"));
    auto* categories = m_screen->findChild<QComboBox*>(QStringLiteral("categoryCombo"));
    // The entry for all accounts plus Checking.
    QCOMPARE(accounts->count(), 2);
    QCOMPARE(accounts->itemData(0).toString(), QString());
    // An invalid QVariant also converts to an empty string, so this check is what proves that the
    // first entry carries an empty id and not missing data.
    QVERIFY(accounts->itemData(0).isValid());
    accounts->setCurrentIndex(1);
    categories->setCurrentIndex(3);
    QVERIFY(payees().isEmpty()); // no row carries that category
    auto* cleared = m_screen->findChild<QCheckBox*>(QStringLiteral("clearedOnlyCheck"));
    cleared->setChecked(true);
    m_screen->findChild<QLineEdit*>(QStringLiteral("searchEdit"))->setText(QStringLiteral("pepper"));

    m_fixture->addAccount(QStringLiteral("Brokerage"));
    const int before = m_screen->searchCount();
    m_screen->refresh();
    // Exactly one search, although both boxes are filled again and set back: the resets must not
    // start searches of their own.
    QCOMPARE(m_screen->searchCount(), before + 1);
    QCOMPARE(accounts->count(), 3);
    // Index 0 is the entry for all accounts and -1 would mean not found, so a real account has to
    // be above 0.
    QVERIFY(accounts->findText(QStringLiteral("Brokerage")) > 0);
    QCOMPARE(accounts->currentText(), QStringLiteral("All Accounts"));
    QCOMPARE(categories->currentText(), QStringLiteral("All Categories"));
    QCOMPARE(categories->count(), m_fixture->state()->categories()->getAll().size() + 1);
    // Only the account and category boxes are reset. The cleared tick and the typed text stay and
    // still filter, which leaves Pepper Grill.
    QVERIFY(cleared->isChecked());
    QCOMPARE(payees(), QStringList({"Pepper Grill"}));
}

void TestSearchScreen::filterChangeDoesNotCancelPendingDebounce()
{
    QTest::keyClicks(m_screen->findChild<QLineEdit*>(QStringLiteral("searchEdit")), QStringLiteral("salt"));
    const int before = m_screen->searchCount();
    QTest::mouseClick(m_screen->findChild<QCheckBox*>(QStringLiteral("clearedOnlyCheck")), Qt::LeftButton);
    // The click searches immediately and already uses the typed "salt". The typing's own search is
    // still due and brings the count to two.
    QCOMPARE(m_screen->searchCount(), before + 1);
    QCOMPARE(payees(), QStringList()); // "salt" typed, cleared only: Salt Mine Deli is not cleared
    QTRY_COMPARE(m_screen->searchCount(), before + 2);
}

// A split turns the Split entry into Edit Splits, the cleared mark picks the wording of the
// toggle, and a reconciled row has no toggle at all even though it is cleared too.
void TestSearchScreen::menuEntries_data()
{
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<bool>("reconciled");
    QTest::addColumn<bool>("split");
    QTest::addColumn<QStringList>("entries");
    const QString details = QStringLiteral("Show De&tails...");
    QTest::newRow("uncleared") << false << false << false
                               << QStringList({details, "&Split Transaction...", "&Edit in Dialog...", "Du&plicate...",
                                               "Mark &Cleared", "-", "&Delete..."});
    QTest::newRow("cleared split") << true << false << true
                                   << QStringList({details, "Edit &Splits...", "&Edit in Dialog...", "Du&plicate...",
                                                   "Mark &Uncleared", "-", "&Delete..."});
    QTest::newRow("reconciled") << true << true << false
                                << QStringList({details, "&Split Transaction...", "&Edit in Dialog...",
                                                "Du&plicate...", "-", "&Delete..."});
}

void TestSearchScreen::menuEntries()
{
    QFETCH(bool, cleared);
    QFETCH(bool, reconciled);
    QFETCH(bool, split);
    QFETCH(QStringList, entries);
    const QString id = m_fixture->addTransaction(m_checking, QStringLiteral("2026-04-01"), QStringLiteral("Zinc Works"),
                                                 -100, QString(), cleared);
    // Reconciled and split are set by reading the stored row, changing the copy and writing it
    // back. The search has to come after this so that the list holds the final flags.
    Transaction t = *m_fixture->state()->transactions()->getById(id);
    t.reconciled = reconciled;
    t.isSplit = split;
    QVERIFY(m_fixture->state()->transactions()->update(t));
    typeSearch(QStringLiteral("zinc"));
    QCOMPARE(menuEntriesFor(0), entries);
}

void TestSearchScreen::noSplitEntryForATransfer()
{
    const QString savings = m_fixture->addAccount(QStringLiteral("Savings"));
    // Takes 300.00 out of Checking and into Savings as two linked rows. The search text fits the
    // payee of the outgoing side, "Transfer to Savings", which puts it in row 0.
    TransferPair::store(m_fixture->state(), m_checking, savings, -30000);
    typeSearch(QStringLiteral("transfer to"));
    QCOMPARE(menuEntriesFor(0), QStringList({"Show De&tails...", "&Edit in Dialog...", "Du&plicate...", "Mark &Cleared",
                                             "-", "&Delete..."}));
}

void TestSearchScreen::noMenuBelowLastRow()
{
    bool shown = false;
    // The watch ends after 200 ms, since no menu is expected and nothing else would end it.
    DialogDriver::whenShown<QMenu>([&](QMenu* menu) { shown = true; menu->close(); }, 200);
    // Row 2 is the last of the three; 40 pixels under its lower edge is empty viewport, which the
    // next line confirms.
    const QPoint below(20, m_view->visualRect(m_view->model()->index(2, 0)).bottom() + 40);
    QVERIFY(!m_view->indexAt(below).isValid());
    QContextMenuEvent event(QContextMenuEvent::Mouse, below, m_view->viewport()->mapToGlobal(below));
    QCoreApplication::sendEvent(m_view->viewport(), &event);
    QVERIFY(!shown);
    // A menu that opened without blocking might not have reached the watcher yet, so the visible
    // top-level widgets are checked as well.
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY(!(qobject_cast<QMenu*>(widget) && widget->isVisible()));
}

void TestSearchScreen::doubleClickEdit_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("cancelled") << false;
    QTest::newRow("saved") << true;
}

void TestSearchScreen::doubleClickEdit()
{
    QFETCH(bool, save);
    QStringList requested;
    connect(m_screen.get(), &SearchScreen::editTransactionRequested, this,
            [&](const QString& id) { requested << id; });
    // The expected id comes straight from the repository, independent of what the screen holds for
    // its first row.
    const QString saltId =
        m_fixture->state()->transactions()->search(QStringLiteral("salt"), {}).first().transaction.id;
    const int before = m_screen->searchCount();
    bool opened = false;
    DialogDriver::whenShown<TransactionFormDialog>([&](TransactionFormDialog* form) {
        opened = true;
        auto* payee = form->findChild<QLineEdit*>(QStringLiteral("payeeEdit"));
        payee->setText(QStringLiteral("Salt Mine Delicatessen"));
        save ? form->accept() : form->reject();
    });
    doubleClickRow(0);
    QVERIFY(opened);
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.first(), saltId);
    // The request is signalled in both cases, but only a saved form makes the screen search again.
    // A cancelled one leaves the list and its old payee alone.
    QCOMPARE(m_screen->searchCount(), before + (save ? 1 : 0));
    QCOMPARE(payees().first(), save ? QStringLiteral("Salt Mine Delicatessen") : QStringLiteral("Salt Mine Deli"));
}

void TestSearchScreen::editOfATransferLegMovesTheOther()
{
    const QString savings = m_fixture->addAccount(QStringLiteral("Savings"));
    const Transaction leg = TransferPair::store(m_fixture->state(), m_checking, savings, -30000);
    typeSearch(QStringLiteral("transfer to"));
    QCOMPARE(payees(), QStringList({"Transfer to Savings"}));
    DialogDriver::whenShown<TransactionFormDialog>([](TransactionFormDialog* form) {
        // The form takes the amount without a sign. For the outgoing side 36000 is stored as
        // -36000, and the linked row in Savings has to follow with +36000 and the same date.
        TransactionFormParts::amount(form)->setMinorUnits(36000);
        TransactionFormParts::date(form)->setDate(QDate(2024, 3, 20));
        form->accept();
    });
    doubleClickRow(0);
    const Transaction theirs = *m_fixture->state()->transactions()->getById(leg.transferLinkId);
    QCOMPARE(m_fixture->state()->transactions()->getById(leg.id)->amount, qint64(-36000));
    QCOMPARE(theirs.amount, qint64(36000));
    QCOMPARE(theirs.date, QDate(2024, 3, 20));
}

// Another window edits the row after the search; Mark Cleared here must
// keep that edit rather than write the old amount back.
void TestSearchScreen::actionsUseTheStoredRow()
{
    typeSearch(QStringLiteral("hardware"));
    QCOMPARE(m_view->model()->rowCount(), 1);
    const auto found = m_fixture->state()->transactions()->search(QStringLiteral("hardware"), {});
    Transaction edited = found.first().transaction;
    edited.amount = -1990;
    edited.payee = QStringLiteral("Hardware Barn Outlet");
    // Written through the repository without telling the screen, whose row still says Hardware
    // Barn and -990.
    QVERIFY(m_fixture->state()->transactions()->update(edited));

    markClearedFromMenu(0);
    QTRY_VERIFY(m_fixture->state()->transactions()->getById(edited.id)->cleared);
    const Transaction stored = *m_fixture->state()->transactions()->getById(edited.id);
    QCOMPARE(stored.amount, qint64(-1990));
    QCOMPARE(stored.payee, QStringLiteral("Hardware Barn Outlet"));
    // The new payee shows only because the screen loads its results again after the action.
    QCOMPARE(payees(), QStringList({"Hardware Barn Outlet"}));
}

// The search typed just before the right-click runs while the menu is
// open: the results reload under it, and another row takes the clicked
// row's place. The entry still acts on the transaction the menu was for.
void TestSearchScreen::menuActsOnItsRowAfterResultsReload()
{
    QCOMPARE(payees(), QStringList({"Salt Mine Deli", "Pepper Grill", "Hardware Barn"}));
    TransactionRepository* transactions = m_fixture->state()->transactions();
    const QString salt = transactions->search(QStringLiteral("salt"), {}).first().transaction.id;
    const QString hardware = transactions->search(QStringLiteral("hardware"), {}).first().transaction.id;
    QTest::keyClicks(m_screen->findChild<QLineEdit*>(QStringLiteral("searchEdit")), QStringLiteral("hardware"));
    // Read after typing, so the search still waiting for its pause is the one that runs under the
    // open menu.
    const int before = m_screen->searchCount();
    QStringList underMenu;
    markClearedFromMenu(0, [&] {
        // Waits inside the menu's own event loop until the delayed search has replaced the rows.
        QTRY_VERIFY(m_screen->searchCount() > before);
        underMenu = payees();
    });
    QCOMPARE(underMenu, QStringList({"Hardware Barn"}));
    // Row 0 was Salt Mine Deli when the menu opened and is Hardware Barn when the entry is chosen.
    // Acting by row number would clear the wrong transaction, so the id has to be kept from the
    // start.
    QTRY_VERIFY(transactions->getById(salt)->cleared);
    QVERIFY(!transactions->getById(hardware)->cleared);
}

void TestSearchScreen::goneRowOnlySearchesAgain()
{
    typeSearch(QStringLiteral("hardware"));
    const auto found = m_fixture->state()->transactions()->search(QStringLiteral("hardware"), {});
    // Deleted behind the screen's back, so the double-click lands on a row that the ledger no
    // longer offers.
    QVERIFY(m_fixture->state()->transactions()->softDelete(found.first().transaction.id));
    bool opened = false;
    DialogDriver::whenShown<TransactionFormDialog>([&](TransactionFormDialog* form) { opened = true; form->reject(); },
                                                   300);
    const int before = m_screen->searchCount();
    doubleClickRow(0);
    QVERIFY(!opened);
    // The vanished row opens no form and brings no message to answer; one fresh search simply
    // removes it from the list.
    QCOMPARE(m_screen->searchCount(), before + 1);
    QVERIFY(payees().isEmpty());
}

void TestSearchScreen::amountsInTheirOwnCurrency()
{
    const QString yen = m_fixture->addAccount(QStringLiteral("Tokyo"), 0, QStringLiteral("JPY"));
    m_fixture->addTransaction(yen, QStringLiteral("2026-01-11"), QStringLiteral("Ramen Bar"), -500);
    m_fixture->addTransaction(m_checking, QStringLiteral("2026-01-12"), QStringLiteral("Ramen Bar"), -500);
    m_screen->refresh();
    // Attached before the search, so it checks the model's signals and indexes while the rows are
    // being replaced.
    QAbstractItemModelTester tester(m_view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    typeSearch(QStringLiteral("ramen"));
    QCOMPARE(m_view->model()->rowCount(), 2);
    const QString first = m_view->model()->index(0, RegisterModel::ColPayment).data().toString();
    const QString second = m_view->model()->index(1, RegisterModel::ColPayment).data().toString();
    // The stored amount is 500 in both rows. Yen has no minor unit and the dollar has two
    // decimals, so the row's own currency decides how it reads. The yen row comes first by its
    // date.
    QCOMPARE(first, Money::formatPlain(500, Currency::JPY));
    QCOMPARE(second, Money::formatPlain(500, Currency::USD));
    QVERIFY(first != second);
}

void TestSearchScreen::shots()
{
    const QString savings = m_fixture->addAccount(QStringLiteral("Savings"));
    const QStringList names = {"Harbor Grocery", "City Water & Power", "Northside Pharmacy", "Employer Payroll",
                               "Corner Coffee", "Metro Transit"};
    // Spreads fourteen rows over two accounts. For i = 0 it is a cleared = false deposit of 240000
    // on 2026-01-03; for i = 1 a cleared payment of -(1500 + 733) = -2233 on 2026-02-04. Every
    // fifth row is a deposit, and the day never passes 16, so each date exists in its month.
    for (int i = 0; i < 14; ++i)
        m_fixture->addTransaction(i % 2 ? savings : m_checking, QDate(2026, 1 + i % 12, 3 + i).toString(Qt::ISODate),
                                  names.at(i % names.size()), i % 5 ? -(1500 + i * 733) : 240000, QString(), i % 3);
    m_screen->refresh();
    ThemeManager* themes = m_fixture->state()->themeManager();
    WindowShots::grabBoth(m_screen.get(), QStringLiteral("search-all"), themes);
    typeSearch(QStringLiteral("harbor"));
    m_screen->findChild<QCheckBox*>(QStringLiteral("dateRangeCheck"))->setChecked(true);
    m_screen->findChild<QDateEdit*>(QStringLiteral("fromDateEdit"))->setDate(QDate(2026, 1, 1));
    m_view->selectRow(1);
    WindowShots::grabBoth(m_screen.get(), QStringLiteral("search-filtered"), themes);
}

TALLIMOR_TEST_MAIN(TestSearchScreen)
#include "tst_searchscreen.moc"
