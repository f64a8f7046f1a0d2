/*
 * Drives a RegisterTableView with real key and mouse events and checks where the cursor lands,
 * which editors open and what the table asks of its screen. The table works on a real
 * RegisterModel and RegisterDelegate fed from a fixture database, while a RecordingFieldWalker
 * stands in for the screen and counts the requests that reach it. With no editor open, Tab is
 * handled by the table itself; with one open, the value is committed at once and the request to
 * move on is queued until the event loop runs. Many tests therefore check once straight after the
 * key and again after waiting. The cases share members that init() rebuilds and cleanup() tears
 * down in a fixed order, so no rows or counts carry over.
 */
#include "support/AppStateFixture.h"
#include "support/RecordingFieldWalker.h"
#include "support/TestMain.h"
#include "support/WindowShots.h"

#include "app/AppState.h"
#include "app/Style.h"
#include "data/CategoryRepository.h"
#include "data/TransactionRepository.h"
#include "ui/screens/RegisterDelegate.h"
#include "ui/screens/RegisterModel.h"
#include "ui/screens/RegisterTableView.h"
#include "ui/screens/SmartDateEdit.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>
#include <memory>

class TestRegisterTableView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabWithoutAnEditor_data();
    void tabWithoutAnEditor();
    void cursorNeverReachesBalance_data();
    void cursorNeverReachesBalance();
    void clickingBalanceMakesItCurrent();
    void hopRunsAfterTheEditorIsGoneFromItsCell_data();
    void hopRunsAfterTheEditorIsGoneFromItsCell();
    void hopWithoutAScreenDoesNothing();
    void hopAfterAReloadDoesNothing();
    void clearedToggleKeys_data();
    void clearedToggleKeys();
    void tabBetweenThePayeeAndMemoLinesGoesToTheScreen();
    void focusChainStaysInTheRegister();
    void dateCell_data();
    void dateCell();
    void pictures();

private:
    void addRealisticRows();
    void useTwoLineMode();
    // Asks the model for the row on each call, because the row for a new transaction need not keep
    // its number once entries are reloaded.
    QModelIndex newRowCell(int column) const { return m_model->index(m_model->newRowIndex(), column); }

    std::unique_ptr<AppStateFixture> m_fixture;
    QString m_account;
    std::unique_ptr<RegisterTableView> m_view;
    // The view is the parent of the model and the delegate and deletes both, so these two pointers
    // are stale between cleanup() and the next init().
    RegisterModel* m_model = nullptr;
    RegisterDelegate* m_delegate = nullptr;
    // Its counters start at zero for each test, so the checks can compare with absolute numbers.
    std::unique_ptr<RecordingFieldWalker> m_walker;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void TestRegisterTableView::init()
{
    m_fixture = std::make_unique<AppStateFixture>();
    QVERIFY(m_fixture->isValid());
    m_account = m_fixture->addAccount(QStringLiteral("Checking"), 184250);
    m_fixture->addTransaction(m_account, QStringLiteral("2024-03-01"), QStringLiteral("Hillside Market"), -6512);
    // The last argument marks this one as cleared, so the register holds both an uncleared and a
    // cleared transaction.
    m_fixture->addTransaction(m_account, QStringLiteral("2024-03-02"), QStringLiteral("Payroll"), 245000, QString(), true);

    m_view = std::make_unique<RegisterTableView>();
    m_model = new RegisterModel(m_view.get());
    // Attached while the model is still empty, so the setEntries() call below is checked as well.
    // A broken row or reset signal fails the running test.
    m_tester = std::make_unique<QAbstractItemModelTester>(m_model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_delegate = new RegisterDelegate(m_fixture->state(), m_account, m_view.get());
    m_walker = std::make_unique<RecordingFieldWalker>(m_view.get());
    m_view->setRegisterScreen(m_walker.get());
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    m_view->setAlternatingRowColors(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt's own Tab navigation is off, so a cursor move on Tab comes from the table's code and not
    // from QAbstractItemView.
    m_view->setTabKeyNavigation(false);
    m_view->setShowGrid(false);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setDefaultSectionSize(Style::Dim::TableRowHeight);
    // A single click is no trigger here, which clickingBalanceMakesItCurrent() relies on. Any key
    // may start an edit, so the cleared column has to deal with its toggle keys before that
    // happens.
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    // The nine widths add up to 1145, which fits the 1200 pixels set below. Balance is therefore
    // in view without scrolling, and a click at the centre of its cell hits it.
    const int widths[] = {130, 60, 250, 180, 180, 100, 100, 35, 110};
    for (int column = 0; column < 9; ++column)
        m_view->setColumnWidth(column, widths[column]);
    m_view->resize(1200, 420);
    m_model->setEntries(m_fixture->state()->transactions()->getRegister(m_account));
    m_view->show();
    // The tests find an open editor through QApplication::focusWidget(), which needs a shown
    // window that can hold the focus.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_view->setFocus();
}

void TestRegisterTableView::cleanup()
{
    // The order matters: the tester watches a model that dies with the view, the view holds a
    // plain pointer to the walker, and the delegate was built on the fixture's state. Users go
    // before what they use.
    m_tester.reset();
    m_view.reset();
    m_walker.reset();
    m_fixture.reset();
}

// "from" and "to" are columns of the new-transaction row, and "editing" tells whether an editor
// must be open after the key. Key and modifiers travel as plain ints and are cast back in the
// test.
void TestRegisterTableView::tabWithoutAnEditor_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("editing");
    QTest::newRow("Tab opens the next field") << 2 << int(Qt::Key_Tab) << 0 << 3 << true;
    // Column 7 can be reached but has no editor, so Tab from 6 moves the cursor and leaves the
    // table out of editing. From 7 there is nowhere further right to go, since 8 is Balance.
    QTest::newRow("Tab onto Clr opens nothing") << 6 << int(Qt::Key_Tab) << 0 << 7 << false;
    QTest::newRow("Tab on Clr stays") << 7 << int(Qt::Key_Tab) << 0 << 7 << false;
    QTest::newRow("Backtab") << 3 << int(Qt::Key_Backtab) << 0 << 2 << true;
    // Shift+Tab can arrive as Key_Backtab or as Key_Tab with the Shift modifier, so both forms
    // have a row.
    QTest::newRow("Shift+Tab") << 5 << int(Qt::Key_Tab) << int(Qt::ShiftModifier) << 4 << true;
    // The left end differs from the right one: the cursor stays in column 0, yet the date editor
    // opens.
    QTest::newRow("Backtab on Date stays and opens it") << 0 << int(Qt::Key_Backtab) << 0 << 0 << true;
}

void TestRegisterTableView::tabWithoutAnEditor()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    QFETCH(bool, editing);
    m_view->setCurrentIndex(newRowCell(from));
    // Moving the cursor from code must not open an editor, or the check after the key would prove
    // nothing.
    QVERIFY(!m_view->isEditing());
    QTest::keyClick(m_view.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_view->currentIndex(), newRowCell(to));
    QCOMPARE(m_view->isEditing(), editing);
    // Tab without an open editor stays inside the table; neither direction may be passed on to the
    // screen.
    QCOMPARE(m_walker->next + m_walker->previous, 0);
}

// Covers the keyboard only. A click or setCurrentIndex() can still put the cursor on Balance, and
// the last row starts there to show that Left leads back to 7.
void TestRegisterTableView::cursorNeverReachesBalance_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("Right on Clr") << 7 << int(Qt::Key_Right) << 7;
    QTest::newRow("Right onto Clr") << 6 << int(Qt::Key_Right) << 7;
    // End stops one column short of the real last column, going from 1 to 7 and not to 8.
    QTest::newRow("End") << 1 << int(Qt::Key_End) << 7;
    QTest::newRow("Left from Balance") << 8 << int(Qt::Key_Left) << 7;
}

void TestRegisterTableView::cursorNeverReachesBalance()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    // Row 0 is a stored transaction, so the limit is shown to hold outside the new-transaction row
    // too.
    m_view->setCurrentIndex(m_model->index(0, from));
    QTest::keyClick(m_view.get(), Qt::Key(key));
    QCOMPARE(m_view->currentIndex(), m_model->index(0, to));
}

void TestRegisterTableView::clickingBalanceMakesItCurrent()
{
    const QModelIndex balance = m_model->index(1, 8);
    // visualRect() gives viewport coordinates, so the click has to be sent to the viewport and not
    // to the table around it.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, m_view->visualRect(balance).center());
    QCOMPARE(m_view->currentIndex(), balance);
    QVERIFY(!m_view->isEditing());
}

void TestRegisterTableView::hopRunsAfterTheEditorIsGoneFromItsCell_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("forward");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << true;
    QTest::newRow("Backtab") << int(Qt::Key_Backtab) << false;
}

// Tab in an editor has two stages. Commit and close happen inside the key press, and the walk to
// the next field follows from the event loop, when the old editor no longer occupies its cell.
void TestRegisterTableView::hopRunsAfterTheEditorIsGoneFromItsCell()
{
    QFETCH(int, key);
    QFETCH(bool, forward);
    const QModelIndex cell = newRowCell(1);
    m_view->setCurrentIndex(cell);
    m_view->edit(cell);
    // An editor takes the focus when it opens, so the focus widget is the editor. Another widget
    // type makes the cast null and stops the test here.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("1042"));
    QTest::keyClick(editor, Qt::Key(key));
    // Committed and closed, but the walk waits for the event loop.
    QCOMPARE(m_model->editField(1), QStringLiteral("1042"));
    QVERIFY(!m_view->isEditing());
    QCOMPARE(m_walker->next + m_walker->previous, 0);
    // Moves the cursor away while the walk is pending. The walker must still be given the cell
    // where the key was pressed, so the walk cannot read the current index when it finally runs.
    m_view->setCurrentIndex(m_model->index(0, 5));
    // Waits on the sum, so a walk in the wrong direction ends the wait as well and is then caught
    // by the next line.
    QTRY_COMPARE(m_walker->next + m_walker->previous, 1);
    QCOMPARE(m_walker->next, forward ? 1 : 0);
    QCOMPARE(m_walker->cells.first(), cell);
}

// With no screen set, Tab still closes the editor, but the queued walk has nobody to call. The
// cursor must stay where it was.
void TestRegisterTableView::hopWithoutAScreenDoesNothing()
{
    m_view->setRegisterScreen(nullptr);
    const QModelIndex cell = newRowCell(2);
    m_view->setCurrentIndex(cell);
    m_view->edit(cell);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Tab);
    // Gives a queued walk time to run; checking at once would pass even if one were pending.
    QTest::qWait(20);
    QVERIFY(!m_view->isEditing());
    QCOMPARE(m_view->currentIndex(), cell);
    QCOMPARE(m_walker->next, 0);
}

// A pending walk refers to a cell of the old rows, so a reload that comes first has to cancel it.
void TestRegisterTableView::hopAfterAReloadDoesNothing()
{
    const QModelIndex cell = m_model->index(m_model->newRowIndex(), 2);
    m_view->setCurrentIndex(cell);
    m_view->edit(cell);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Placed between the key and the event loop on purpose: the walk is queued but has not run
    // when the rows are replaced.
    m_model->setEntries(m_fixture->state()->transactions()->getRegister(m_account));
    QTest::qWait(20);
    QCOMPARE(m_walker->next, 0);
}

void TestRegisterTableView::clearedToggleKeys_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("Space on Clr") << 7 << int(Qt::Key_Space) << 0 << true;
    QTest::newRow("c on Clr") << 7 << int(Qt::Key_C) << 0 << true;
    QTest::newRow("Shift+C on Clr") << 7 << int(Qt::Key_C) << int(Qt::ShiftModifier) << true;
    // Ctrl and Alt turn the letter into a shortcut, so they must not toggle, while Shift merely
    // gives a capital C and does.
    QTest::newRow("Ctrl+C on Clr") << 7 << int(Qt::Key_C) << int(Qt::ControlModifier) << false;
    QTest::newRow("Alt+C on Clr") << 7 << int(Qt::Key_C) << int(Qt::AltModifier) << false;
    QTest::newRow("Space on Payee") << 2 << int(Qt::Key_Space) << 0 << false;
    QTest::newRow("x on Clr") << 7 << int(Qt::Key_X) << 0 << false;
}

void TestRegisterTableView::clearedToggleKeys()
{
    QFETCH(int, column);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, toggles);
    m_view->setCurrentIndex(m_model->index(1, column));
    QTest::keyClick(m_view.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Compares the whole list, so a toggle sent twice, or for a row other than 1, fails as well.
    QCOMPARE(m_walker->toggled, toggles ? QList<int>{1} : QList<int>{});
}

// In two-line mode the Payee cell opens one container with separate payee and memo boxes. Tab
// between them is a focus move reported to the screen, not a walk to another cell, so the editor
// has to stay open.
void TestRegisterTableView::tabBetweenThePayeeAndMemoLinesGoesToTheScreen()
{
    useTwoLineMode();
    const QModelIndex cell = newRowCell(2);
    m_view->setCurrentIndex(cell);
    m_view->edit(cell);
    // Item views make their editors children of the viewport, so the search starts there.
    QWidget* container = m_view->viewport()->findChild<QWidget*>(QStringLiteral("PayeeMemoEditor"));
    QVERIFY(container);
    auto* payee = container->findChild<QLineEdit*>(QStringLiteral("payeeEdit"));
    QCOMPARE(QApplication::focusWidget(), payee);
    // The container fills the full two-line row of 52 pixels, whereas the editor opened at the end
    // of this test gets 36.
    QCOMPARE(container->geometry().height(), 52);
    QTest::keyClick(payee, Qt::Key_Tab);
    // Sent straight to the payee box wherever the focus is, so the recorder sees one forward and
    // one backward request, in that order.
    QTest::keyClick(payee, Qt::Key_Backtab);
    QCOMPARE(m_walker->focusMoves, QList<bool>({true, false}));
    // Leaves time for a wrongly queued walk to show up before the counters are read.
    QTest::qWait(20);
    QCOMPARE(m_walker->next + m_walker->previous, 0);
    QVERIFY(m_view->isEditing());

    // Other editors take the first line only.
    m_view->closePersistentEditor(cell);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    m_view->setCurrentIndex(newRowCell(5));
    m_view->edit(newRowCell(5));
    QCOMPARE(QApplication::focusWidget()->geometry().height(), 36);
}

void TestRegisterTableView::focusChainStaysInTheRegister()
{
    // A Tab that no widget inside the table consumes walks the register
    // instead of leaving it for the next widget of the window.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    m_view->setParent(&window);
    layout->addWidget(m_view.get());
    auto* after = new QLineEdit(&window);
    layout->addWidget(after);
    // A plain line edit does not use Tab itself, so the key turns into a focus change that climbs
    // to the table. That is the path under test, without a delegate editor in between.
    auto* inside = new QLineEdit;
    m_view->setIndexWidget(m_model->index(0, 4), inside);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    inside->setFocus();
    QTest::keyClick(inside, Qt::Key_Tab);
    // No waiting here: this route calls the screen within the key press, unlike Tab in a cell
    // editor.
    QCOMPARE(m_walker->next, 1);
    QVERIFY(!after->hasFocus());
    QTest::keyClick(inside, Qt::Key_Backtab);
    QCOMPARE(m_walker->previous, 1);
    // The window lives on the stack and would delete its children at the end of the function,
    // while m_view is also owned by the unique_ptr. Taking the table out first leaves it a single
    // owner.
    layout->removeWidget(m_view.get());
    m_view->setParent(nullptr);
}

// Every row starts from 6/15/2024, which dateCell() puts into the model. "+" therefore gives
// 6/16/2024.
void TestRegisterTableView::dateCell_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("stored");
    QTest::newRow("t") << "t" << QDate::currentDate().toString(QStringLiteral("M/d/yyyy"));
    QTest::newRow("+") << "+" << "6/16/2024";
    // A two-digit year is read as 20xx, and the stored text has no leading zeros.
    QTest::newRow("typed") << "7/4/24" << "7/4/2024";
    // "+" first moves the held date to 6/16/2024. The text typed after it names no real day, so
    // that held date is stored and not the original 6/15.
    QTest::newRow("no such day stores the held date") << "+2/30/2024" << "6/16/2024";
}

void TestRegisterTableView::dateCell()
{
    QFETCH(QString, keys);
    QFETCH(QString, stored);
    // Set before the editor opens, because the editor takes its starting date from this field.
    m_model->setEditField(RegisterModel::ColDate, QStringLiteral("6/15/2024"));
    const QModelIndex cell = newRowCell(RegisterModel::ColDate);
    m_view->setCurrentIndex(cell);
    m_view->edit(cell);
    auto* editor = qobject_cast<SmartDateEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    // Click focus keeps the date box out of Qt's Tab order, so Tab is left to the register's own
    // walk.
    QCOMPARE(editor->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(editor->date(), QDate(2024, 6, 15));
    QTest::keyClicks(editor, keys);
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(m_model->editField(RegisterModel::ColDate), stored);
    QTRY_COMPARE(m_walker->next, 1);
    QCOMPARE(m_walker->cells.first(), cell);
}

void TestRegisterTableView::addRealisticRows()
{
    AppState* state = m_fixture->state();
    // Looks a category up by name and returns the first match; an unknown name gives an empty id.
    const auto category = [state](const QString& name) {
        for (const Category& c : state->categories()->getAll()) {
            if (c.name == name)
                return c.id;
        }
        return QString();
    };
    // Amounts are in cents with money going out negative: -185000 is a payment of $1,850.00.
    struct Row {
        const char* date;
        const char* payee;
        qint64 amount;
        const char* category;
        const char* memo;
        const char* number;
        bool cleared;
    };
    const Row rows[] = {
        {"2024-03-04", "Cedar Property Management", -185000, "Housing", "March rent", "1041", true},
        {"2024-03-05", "Northwind Electric", -9417, "Electric", "", "", true},
        {"2024-03-07", "Corner Deli", -1250, "Dining & Restaurants", "lunch with Sam", "", false},
        {"2024-03-09", "Shell", -4803, "Gas", "", "", false},
        {"2024-03-11", "Hillside Market", -11287, "Groceries", "weekly shop", "", false},
        {"2024-03-12", "Refund from Outfitters", 3999, "Clothing", "returned boots", "", false},
        {"2024-03-15", "Riverside Dental", -22000, "Medical Expenses", "", "1042", false},
    };
    for (const Row& r : rows) {
        const QString id = m_fixture->addTransaction(m_account, QString::fromLatin1(r.date), QString::fromLatin1(r.payee),
                                                     r.amount, category(QString::fromLatin1(r.category)), r.cleared);
        // Memo and check number are not among the values passed to addTransaction(), so the stored
        // record is read back, completed and saved again.
        auto t = state->transactions()->getById(id);
        t->memo = QString::fromLatin1(r.memo);
        t->checkNumber = QString::fromLatin1(r.number);
        state->transactions()->update(*t);
    }
    // Hands the model a fresh list, since the rows were written to the database behind its back.
    m_model->setEntries(state->transactions()->getRegister(m_account));
}

// These settings belong together: the delegate and the model switch mode, the memo column is
// hidden because its text moves under the payee, and the rows grow to hold two lines.
void TestRegisterTableView::useTwoLineMode()
{
    m_delegate->setTwoLineMode(true);
    m_model->setTwoLineMode(true);
    m_view->setColumnHidden(RegisterModel::ColMemo, true);
    m_view->verticalHeader()->setDefaultSectionSize(Style::Dim::TableRowHeightTwoLine);
}

void TestRegisterTableView::pictures()
{
    addRealisticRows();
    const int editing = m_model->rowCount() - 3;
    const RegisterEntry entry = m_model->entryAt(editing);
    // The edit fields are filled from the stored entry first and the payment is replaced
    // afterwards; the other way round, loading would overwrite the 49.50.
    m_model->loadEditFields(entry.transaction, entry.categoryName);
    m_model->setEditingRow(editing);
    m_model->setEditField(RegisterModel::ColPayment, QStringLiteral("49.50"));
    m_view->setCurrentIndex(m_model->index(editing, RegisterModel::ColPayment));
    WindowShots::grabBoth(m_view.get(), QStringLiteral("register-table-one-line"), m_fixture->state()->themeManager());

    // Ends the edit before the second picture, so the two-line view shows stored values
    // throughout.
    m_model->setEditingRow(-1);
    m_model->clearEditFields();
    useTwoLineMode();
    m_view->setCurrentIndex(m_model->index(3, RegisterModel::ColPayee));
    WindowShots::grabBoth(m_view.get(), QStringLiteral("register-table-two-line"), m_fixture->state()->themeManager());
    // Rows that existed before the switch must have taken the new height, the same 52 pixels the
    // payee and memo editor fills.
    QCOMPARE(m_view->rowHeight(0), 52);
}

TALLIMOR_TEST_MAIN(TestRegisterTableView)
#include "tst_registertableview.moc"
