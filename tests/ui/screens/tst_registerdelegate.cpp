/*
 * Drives a RegisterDelegate inside a real, shown table view and checks which editors it opens,
 * what it writes into the model's edit fields and how it paints two-line rows. init() seeds
 * accounts, categories and past transactions, and builds a fresh view, model and delegate over
 * them. Most tests then act on the blank new row: they open or create an editor, type or set text,
 * store it through a key press or a direct setModelData() call, and compare edit fields by column
 * number. The last two tests grab the viewport as an image and look for colours in chosen bands of
 * a row.
 */
#include "support/AppStateFixture.h"
#include "support/RecordingFieldWalker.h"
#include "support/TestMain.h"
#include "support/WindowShots.h"

#include "app/AppState.h"
#include "app/Style.h"
#include "app/ThemeManager.h"
#include "data/CategoryRepository.h"
#include "data/TransactionRepository.h"
#include "ui/screens/RegisterComboBox.h"
#include "ui/screens/RegisterDelegate.h"
#include "ui/screens/RegisterLineEdit.h"
#include "ui/screens/RegisterModel.h"
#include "ui/screens/RegisterTableView.h"
#include "ui/screens/TabCompleter.h"
#include "util/Money.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLayout>
#include <QSignalSpy>
#include <QUuid>
#include <memory>

namespace {

// Returns the new category's id, or an empty string when the insert is refused. An empty parentId
// makes a top-level category.
QString addCategory(AppState* state, const QString& name, const QString& parentId = QString())
{
    Category c;
    c.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    c.name = name;
    c.parentId = parentId;
    c.createdAt = QDateTime::currentDateTimeUtc();
    c.updatedAt = c.createdAt;
    return state->categories()->insert(c) ? c.id : QString();
}

// Names alone are not unique: Maintenance exists under both Housing and Transportation, so the
// parent's name picks between them. An empty parentName matches only a category without a parent,
// never a child that happens to share the name. Returns an empty string when nothing fits.
QString categoryId(AppState* state, const QString& name, const QString& parentName = QString())
{
    const QList<Category> all = state->categories()->getAll();
    for (const Category& c : all) {
        if (c.name != name)
            continue;
        const bool parentMatches = std::any_of(all.begin(), all.end(), [&](const Category& p) {
            return p.id == c.parentId && p.name == parentName;
        });
        if (parentName.isEmpty() ? !c.hasParent() : parentMatches)
            return c.id;
    }
    return QString();
}

// A pixel of about this colour somewhere in the rectangle.
bool hasColor(const QImage& image, const QRect& rect, const QColor& wanted)
{
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
    // both loops. The rectangle is read as image pixels and must lie inside the image.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel may be off by up to 23, which lets antialiased glyph pixels count. For
            // #6E8A7E the red value is 110, so 87 to 133 passes. Two colours closer than that in
            // all three channels could not be told apart here.
            if (qAbs(c.red() - wanted.red()) < 24 && qAbs(c.green() - wanted.green()) < 24
                && qAbs(c.blue() - wanted.blue()) < 24)
                return true;
        }
    }
    return false;
}

}

// Qt Test calls init() and cleanup() around each test function and each of its data rows, so no
// row sees edit fields, modes or transactions left by another.
class TestRegisterDelegate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void payeeList_data();
    void payeeList();
    void editorsPerColumn();
    void payeeCompletionMatchesAnywhere();
    void tabInThePopupAutofillsAndMovesOn();
    void tabInThePopupOfTheTwoLineEditorGoesToTheMemoLine();
    void tabInTheCategoryPopupTakesTheItem();
    void plainStoreAutofills();
    void existingRowNeverAutofills();
    void memoRules_data();
    void memoRules();
    void enterInThePopupTakesTheTextOnly();
    void autoDecimalRewrite_data();
    void autoDecimalRewrite();
    void categoryIdFollowsTheText_data();
    void categoryIdFollowsTheText();
    void autofilledSubcategoryKeepsItsIdThroughAReopenedCell();
    void twoLineRows();
    void runOnMemoTakesEachCellsColours();

private:
    // Goes through the view, so the editor is the one the view itself owns and tracks. Gives null
    // if the focus did not land on a line edit.
    QLineEdit* openLineEditor(int row, int column);
    // Adds a row with a memo and shows the register in two-line mode, light.
    QString showTwoLineWith(const QString& payee, qint64 amount, const QString& memo);
    // Asks the model each time instead of keeping a number, because the position can shift when
    // entries are reloaded.
    int newRow() const { return m_model->newRowIndex(); }

    // Declared before the view so that, even without cleanup(), members are destroyed in the order
    // tester, view, fixture.
    std::unique_ptr<AppStateFixture> m_fixture;
    AppState* m_state = nullptr;
    // Account ids. The register under test shows m_checking; the other two serve as transfer
    // targets and as sources of payees from outside the register.
    QString m_cash, m_checking, m_savings;
    // Id of Office > Supplies, the category of the seeded Office Depot transaction that the
    // autofill tests expect to get back.
    QString m_supplies;
    std::unique_ptr<RegisterTableView> m_view;
    // Model and delegate are raw pointers because both are created with the view as parent and go
    // away with it. They are only valid between init() and cleanup().
    RegisterModel* m_model = nullptr;
    RegisterDelegate* m_delegate = nullptr;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void TestRegisterDelegate::init()
{
    // The auto-decimal switch is static on Money, not part of the fixture, so it has to be put in
    // a known state by hand here and again in cleanup().
    Money::setAutoDecimalEnabled(false);
    m_fixture = std::make_unique<AppStateFixture>();
    QVERIFY(m_fixture->isValid());
    m_state = m_fixture->state();
    m_cash = m_fixture->addAccount(QStringLiteral("Cash"));
    m_checking = m_fixture->addAccount(QStringLiteral("Checking"), 250000);
    m_savings = m_fixture->addAccount(QStringLiteral("Savings"));
    const QString office = addCategory(m_state, QStringLiteral("Office"));
    m_supplies = addCategory(m_state, QStringLiteral("Supplies"), office);
    addCategory(m_state, QStringLiteral("Dining"));

    const QString depot = m_fixture->addTransaction(m_checking, QStringLiteral("2024-02-10"),
                                                    QStringLiteral("Office Depot"), -4210, m_supplies);
    // The memo is added in a second step, before setEntries() below reads the register. This is
    // the only seeded transaction that init() gives a memo, which makes it the source for every
    // expected "toner".
    auto toner = m_state->transactions()->getById(depot);
    toner->memo = QStringLiteral("toner");
    m_state->transactions()->update(*toner);
    m_fixture->addTransaction(m_checking, QStringLiteral("2024-02-11"), QStringLiteral("Hillside Market"), -6512);
    m_fixture->addTransaction(m_checking, QStringLiteral("2024-02-12"), QStringLiteral("Corner Deli"), -1250);
    // Booked in Savings on purpose: it never shows in the Checking register, yet
    // payeeCompletionMatchesAnywhere() expects it among the suggestions.
    m_fixture->addTransaction(m_savings, QStringLiteral("2024-02-13"), QStringLiteral("Market Street Bakery"), -899);

    m_view = std::make_unique<RegisterTableView>();
    m_model = new RegisterModel(m_view.get());
    // Watches the model during the whole test and reports a broken model contract, such as bad
    // indexes or signals, as a failure of the running test.
    m_tester = std::make_unique<QAbstractItemModelTester>(m_model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_delegate = new RegisterDelegate(m_state, QString(), m_view.get());
    m_delegate->setAccountId(m_checking);
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    m_view->resize(1100, 400);
    m_view->setAlternatingRowColors(true);
    m_view->setShowGrid(false);
    m_view->verticalHeader()->hide();
    // The widths add up to 1145, more than the 1100 of the view. With the 180 wide memo column
    // hidden in two-line mode they come to 965, so the balance column lies fully inside the
    // grabbed image.
    const int widths[] = {130, 60, 250, 180, 180, 100, 100, 35, 110};
    for (int column = 0; column < 9; ++column)
        m_view->setColumnWidth(column, widths[column]);
    m_model->setAccountCurrencies({{m_checking, Currency::USD}});
    m_model->setEntries(m_state->transactions()->getRegister(m_checking));
    m_view->show();
    // Focus and popups need a window that is really on screen; openLineEditor() relies on this
    // when it asks for the focus widget.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestRegisterDelegate::cleanup()
{
    // Order matters: the tester watches the model, the model and delegate belong to the view, and
    // the delegate was given the state that comes from the fixture. Each one is released before
    // what it depends on.
    m_tester.reset();
    m_view.reset();
    m_fixture.reset();
    Money::setAutoDecimalEnabled(false);
}

QLineEdit* TestRegisterDelegate::openLineEditor(int row, int column)
{
    const QModelIndex index = m_model->index(row, column);
    m_view->setCurrentIndex(index);
    m_view->edit(index);
    // The view hands focus to the editor it has just opened, so the focus widget is that editor.
    // For a container with a focus proxy it would be the inner line edit instead.
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

// The amount is in minor units and negative for a payment. The returned id is what callers use to
// find the row again, since its position depends on the register's order.
QString TestRegisterDelegate::showTwoLineWith(const QString& payee, qint64 amount, const QString& memo)
{
    m_state->themeManager()->applyTheme(ThemeManager::Light);
    const QString id = m_fixture->addTransaction(m_checking, QStringLiteral("2024-02-28"), payee, amount);
    auto t = m_state->transactions()->getById(id);
    t->memo = memo;
    m_state->transactions()->update(*t);
    // The transaction and its memo were written to the repository only, so the register has to be
    // read again before the row appears in the model.
    m_model->setEntries(m_state->transactions()->getRegister(m_checking));
    // Delegate and model each keep their own two-line switch, and the row height belongs to the
    // view's header. All three must agree, or the painted lines would not match the row. The memo
    // column is hidden because the memo is now drawn below the payee.
    m_delegate->setTwoLineMode(true);
    m_model->setTwoLineMode(true);
    m_view->verticalHeader()->setDefaultSectionSize(Style::Dim::TableRowHeightTwoLine);
    m_view->setColumnHidden(RegisterModel::ColMemo, true);
    return id;
}

void TestRegisterDelegate::payeeList_data()
{
    QTest::addColumn<bool>("storedTransferPayee");
    QTest::newRow("plain") << false;
    QTest::newRow("a payee already reads like the transfer entry") << true;
}

void TestRegisterDelegate::payeeList()
{
    QFETCH(bool, storedTransferPayee);
    // The clash is stored in Cash rather than in the register's own account, so the list must look
    // at payees of all accounts to notice it.
    if (storedTransferPayee)
        m_fixture->addTransaction(m_cash, QStringLiteral("2024-01-01"), QStringLiteral("[Transfer] Cash"), -100);
    const QStringList list = m_delegate->payeeCompletions();
    // Transfer entries come first, then the stored payees. When "[Transfer] Cash" already exists
    // as a payee, it is expected once, at its place among the stored payees, and not in the
    // leading block.
    QStringList expected = {"[Transfer] Savings"};
    if (!storedTransferPayee)
        expected << "[Transfer] Cash";
    expected << m_state->transactions()->allDistinctPayees();
    QCOMPARE(list, expected);
    QCOMPARE(list.count(QStringLiteral("[Transfer] Cash")), 1);
    // The register's own account is left out, as a transfer from Checking to itself makes no
    // sense.
    QVERIFY(!list.contains(QStringLiteral("[Transfer] Checking")));
}

void TestRegisterDelegate::editorsPerColumn()
{
    const int row = newRow();
    // Taken together the tests fix these column numbers: 0 date, 2 payee, 3 category, 4 memo, 5
    // payment, 6 deposit, 7 the cleared mark, 8 balance.
    for (int column : {1, 2, 3, 4, 5, 6}) {
        QWidget* editor = m_delegate->createEditor(m_view->viewport(), QStyleOptionViewItem(), m_model->index(row, column));
        // Click focus keeps the editors out of Qt's own Tab chain, so moving between cells is left
        // to the field walker set on the view.
        QCOMPARE(editor->focusPolicy(), Qt::ClickFocus);
        if (column == 3) {
            auto* box = qobject_cast<RegisterComboBox*>(editor);
            QVERIFY(box && box->isEditable());
            QCOMPARE(box->insertPolicy(), QComboBox::NoInsert);
            // Entry 0 is blank with an empty id and stands for no category. That is why the
            // lookups below ask for a position above 0: it rules out both "not found" (-1) and the
            // blank entry.
            QCOMPARE(box->itemText(0), QString());
            QCOMPARE(box->itemData(0).toString(), QString());
            const int supplies = box->findText(QStringLiteral("Office > Supplies"));
            QVERIFY(supplies > 0);
            QCOMPARE(box->itemData(supplies).toString(), m_supplies);
            QVERIFY(box->findText(QStringLiteral("Housing > Maintenance")) > 0);
            QVERIFY(qobject_cast<TabCompleter*>(box->completer()));
            QCOMPARE(box->completer()->filterMode(), Qt::MatchContains);
        } else {
            auto* line = qobject_cast<RegisterLineEdit*>(editor);
            QVERIFY(line);
            const bool amount = column == 5 || column == 6;
            QCOMPARE(line->alignment().testFlag(Qt::AlignRight), amount);
            QCOMPARE(line->completer() != nullptr, column == 2);
        }
        // These editors were made by calling the delegate directly, so the view does not know them
        // and will not close them. After a failed check they stay children of the viewport and are
        // deleted with it.
        delete editor;
    }

    m_delegate->setTwoLineMode(true);
    std::unique_ptr<QWidget> container(
        m_delegate->createEditor(m_view->viewport(), QStyleOptionViewItem(), m_model->index(row, 2)));
    QCOMPARE(container->objectName(), QStringLiteral("PayeeMemoEditor"));
    auto* payee = container->findChild<RegisterLineEdit*>(QStringLiteral("payeeEdit"));
    auto* memo = container->findChild<RegisterLineEdit*>(QStringLiteral("memoEdit"));
    QVERIFY(payee && memo);
    // The proxy matters because the view focuses the container: the caret then lands in the payee
    // line.
    QCOMPARE(container->focusProxy(), payee);
    QVERIFY(payee->completer() && !memo->completer());
    QCOMPARE(memo->placeholderText(), QStringLiteral("Memo"));
    QVERIFY(memo->font().italic());
    // No gaps of any kind, so the two line edits can sit exactly over the two painted lines of the
    // row.
    QCOMPARE(container->layout()->spacing(), 0);
    QCOMPARE(container->layout()->contentsMargins(), QMargins());
}

void TestRegisterDelegate::payeeCompletionMatchesAnywhere()
{
    QLineEdit* editor = openLineEditor(newRow(), 2);
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("market"));
    QCompleter* completer = editor->completer();
    // The popup opens through the event loop, so its visibility is polled instead of checked at
    // once.
    QTRY_VERIFY(completer->popup()->isVisible());
    QStringList offered;
    for (int i = 0; i < completer->completionCount(); ++i) {
        // currentCompletion() speaks for the current row only, so the list is read by stepping
        // through it. Lower-case "market" has to find the end of one payee and the start of the
        // other.
        completer->setCurrentRow(i);
        offered << completer->currentCompletion();
    }
    QCOMPARE(offered, QStringList({"Hillside Market", "Market Street Bakery"}));
}


void TestRegisterDelegate::tabInThePopupAutofillsAndMovesOn()
{
    RecordingFieldWalker walker(m_view.get());
    m_view->setRegisterScreen(&walker);
    const int row = newRow();
    // A leftover deposit and a cleared mark are put in first, to tell the fields autofill
    // overwrites from those it must leave alone.
    m_model->setEditField(6, QStringLiteral("5.00"));
    m_model->setEditField(7, QStringLiteral("C"));
    QLineEdit* editor = openLineEditor(row, 2);
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("depot"));
    QAbstractItemView* popup = editor->completer()->popup();
    QTRY_VERIFY(popup->isVisible());
    // Down highlights the first suggestion; Tab then takes the highlighted one.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Tab);
    QVERIFY(!popup->isVisible());
    QCOMPARE(m_model->editField(2), QStringLiteral("Office Depot"));
    // The past transaction was -4210, so 42.10 goes into the payment column and the old deposit of
    // 5.00 is emptied. A row never keeps both amounts.
    QCOMPARE(m_model->editField(5), QStringLiteral("42.10"));
    QCOMPARE(m_model->editField(6), QString());
    QCOMPARE(m_model->editField(3), QStringLiteral("Office > Supplies"));
    QCOMPARE(m_model->editCategoryId(), m_supplies);
    QCOMPARE(m_model->editField(4), QStringLiteral("toner"));
    QCOMPARE(m_model->editField(7), QStringLiteral("C"));
    // Date and cleared mark belong to the new entry: the date stays today's instead of becoming
    // 2024-02-10.
    QCOMPARE(m_model->editField(0), QDate::currentDate().toString(QStringLiteral("M/d/yyyy")));
    // The step to the next field may come after the key press has returned, so it is waited for.
    // The recorded cell is the one the walk starts from.
    QTRY_COMPARE(walker.next, 1);
    QCOMPARE(walker.cells.first(), m_model->index(row, 2));
    // The walker is a local object while the view lives until cleanup(), so the view must let go
    // of it first.
    m_view->setRegisterScreen(nullptr);
}

void TestRegisterDelegate::tabInThePopupOfTheTwoLineEditorGoesToTheMemoLine()
{
    RecordingFieldWalker walker(m_view.get());
    m_view->setRegisterScreen(&walker);
    // Only the delegate is switched here, as it alone decides which kind of editor is created.
    m_delegate->setTwoLineMode(true);
    const int row = newRow();
    m_view->setCurrentIndex(m_model->index(row, 2));
    m_view->edit(m_model->index(row, 2));
    auto* container = m_view->viewport()->findChild<QWidget*>(QStringLiteral("PayeeMemoEditor"));
    QVERIFY(container);
    auto* payee = container->findChild<QLineEdit*>(QStringLiteral("payeeEdit"));
    auto* memo = container->findChild<QLineEdit*>(QStringLiteral("memoEdit"));
    QTest::keyClicks(payee, QStringLiteral("depot"));
    QAbstractItemView* popup = payee->completer()->popup();
    QTRY_VERIFY(popup->isVisible());
    // Created after the typing, so it records only what Down and Tab cause.
    QSignalSpy repaint(m_model, &QAbstractItemModel::dataChanged);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Tab);
    QCOMPARE(payee->text(), QStringLiteral("Office Depot"));
    // The editor stays open after this Tab, so the found memo has to show up in its memo line as
    // well.
    QCOMPARE(memo->text(), QStringLiteral("toner"));
    QCOMPARE(QApplication::focusWidget(), memo);
    QVERIFY(m_view->isEditing());
    QCOMPARE(m_model->editField(5), QStringLiteral("42.10"));
    QVERIFY(!repaint.isEmpty());
    // The other cells of the row were filled behind the open editor, so the whole row, columns 0
    // to 8, has to be announced as changed for them to be repainted.
    QCOMPARE(repaint.last().at(0).toModelIndex(), m_model->index(row, 0));
    QCOMPARE(repaint.last().at(1).toModelIndex(), m_model->index(row, 8));
    // Gives a delayed step to the next field time to arrive; checking for 0 at once would prove
    // nothing.
    QTest::qWait(20);
    QCOMPARE(walker.next, 0);
    m_view->setRegisterScreen(nullptr);
}

void TestRegisterDelegate::tabInTheCategoryPopupTakesTheItem()
{
    RecordingFieldWalker walker(m_view.get());
    m_view->setRegisterScreen(&walker);
    const QModelIndex cell = m_model->index(newRow(), 3);
    m_view->setCurrentIndex(cell);
    m_view->edit(cell);
    auto* box = m_view->viewport()->findChild<RegisterComboBox*>();
    QVERIFY(box);
    QTest::keyClicks(box->lineEdit(), QStringLiteral("suppl"));
    QAbstractItemView* popup = box->completer()->popup();
    QTRY_VERIFY(popup->isVisible());
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Tab);
    // Both the text and the id must be stored before the editor closes. Unlike the two-line payee
    // editor, this cell has no second line to visit, so Tab closes it and walks on.
    QCOMPARE(m_model->editField(3), QStringLiteral("Office > Supplies"));
    QCOMPARE(m_model->editCategoryId(), m_supplies);
    QVERIFY(!m_view->isEditing());
    QTRY_COMPARE(walker.next, 1);
    QCOMPARE(walker.cells.first(), cell);
    m_view->setRegisterScreen(nullptr);
}

void TestRegisterDelegate::plainStoreAutofills()
{
    const int row = newRow();
    m_model->setEditField(6, QStringLiteral("5.00"));
    m_model->setEditField(4, QStringLiteral("typed memo"));
    QLineEdit* editor = openLineEditor(row, 2);
    // The surrounding blanks show that the payee lookup ignores them, while the payee field keeps
    // the text exactly as typed.
    editor->setText(QStringLiteral("  Office Depot "));
    m_delegate->setModelData(editor, m_model, m_model->index(row, 2));
    QCOMPARE(m_model->editField(2), QStringLiteral("  Office Depot "));
    QCOMPARE(m_model->editField(5), QStringLiteral("42.10"));
    QCOMPARE(m_model->editField(6), QString());
    QCOMPARE(m_model->editField(3), QStringLiteral("Office > Supplies"));
    QCOMPARE(m_model->editCategoryId(), m_supplies);
    QCOMPARE(m_model->editField(4), QStringLiteral("toner"));
}

void TestRegisterDelegate::existingRowNeverAutofills()
{
    const int row = m_model->rowOfTransaction(m_model->entryAt(2).transaction.id);
    const RegisterEntry entry = m_model->entryAt(row);
    // Makes sure the row picked by position is the expected one; the amounts checked below depend
    // on it.
    QCOMPARE(entry.transaction.payee, QStringLiteral("Hillside Market"));
    m_model->loadEditFields(entry.transaction, entry.categoryName);
    // Marking an existing row as the one being edited is what sets this case apart from
    // plainStoreAutofills(): the same payee is stored, but no lookup may follow.
    m_model->setEditingRow(row);
    QLineEdit* editor = openLineEditor(row, 2);
    QVERIFY(editor);
    editor->setText(QStringLiteral("Office Depot"));
    m_delegate->setModelData(editor, m_model, m_model->index(row, 2));
    QCOMPARE(m_model->editField(2), QStringLiteral("Office Depot"));
    // Still the row's own -6512 shown as a payment, not 42.10 from Office Depot; the empty memo
    // likewise does not become "toner".
    QCOMPARE(m_model->editField(5), QStringLiteral("65.12"));
    QCOMPARE(m_model->editField(4), QString());
}

void TestRegisterDelegate::memoRules_data()
{
    QTest::addColumn<bool>("twoLine");
    QTest::addColumn<QString>("payee");
    QTest::addColumn<QString>("memo");
    // Corner Deli has a past transaction but no memo on it, so there is nothing that could replace
    // the typed note.
    QTest::newRow("no memo found keeps the typed one") << false << "Corner Deli" << "my note";
    QTest::newRow("a found memo replaces it") << false << "Office Depot" << "toner";
    QTest::newRow("two-line, no memo found") << true << "Corner Deli" << "my note";
    QTest::newRow("two-line, changed memo line replaced") << true << "Office Depot" << "toner";
}

void TestRegisterDelegate::memoRules()
{
    QFETCH(bool, twoLine);
    QFETCH(QString, payee);
    QFETCH(QString, memo);
    const int row = newRow();
    // Has to be set before createEditor(), which returns either a single line edit or the two-line
    // container.
    m_delegate->setTwoLineMode(twoLine);
    m_model->setEditField(4, QStringLiteral("my note"));
    const QModelIndex index = m_model->index(row, 2);
    std::unique_ptr<QWidget> editor(m_delegate->createEditor(m_view->viewport(), QStyleOptionViewItem(), index));
    // The view normally loads a new editor; as this one is made by hand, the test has to do it.
    m_delegate->setEditorData(editor.get(), index);
    if (twoLine) {
        auto* memoEdit = editor->findChild<QLineEdit*>(QStringLiteral("memoEdit"));
        QCOMPARE(memoEdit->text(), QStringLiteral("my note"));
        memoEdit->setText(QStringLiteral("my note"));
        editor->findChild<QLineEdit*>(QStringLiteral("payeeEdit"))->setText(payee);
    } else {
        static_cast<QLineEdit*>(editor.get())->setText(payee);
    }
    m_delegate->setModelData(editor.get(), m_model, index);
    QCOMPARE(m_model->editField(2), payee);
    // In two-line mode the memo line and the autofill both have a value for this field. With
    // Office Depot the found "toner" must win over the "my note" still in the line edit.
    QCOMPARE(m_model->editField(4), memo);
}

void TestRegisterDelegate::enterInThePopupTakesTheTextOnly()
{
    const int row = newRow();
    QLineEdit* editor = openLineEditor(row, 2);
    QTest::keyClicks(editor, QStringLiteral("hill"));
    QAbstractItemView* popup = editor->completer()->popup();
    QTRY_VERIFY(popup->isVisible());
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    QVERIFY(!popup->isVisible());
    // Enter only completes the text in the editor. The model's payee is still empty, and the
    // payment is not filled with Hillside Market's 65.12; both wait until the editor is stored.
    QCOMPARE(editor->text(), QStringLiteral("Hillside Market"));
    QVERIFY(m_view->isEditing());
    QCOMPARE(m_model->editField(2), QString());
    QCOMPARE(m_model->editField(5), QString());
}

void TestRegisterDelegate::autoDecimalRewrite_data()
{
    QTest::addColumn<bool>("yen");
    QTest::addColumn<bool>("autoDecimal");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // With auto-decimal on, bare digits count as minor units: 250 becomes 2.50 and 5 becomes 0.05.
    // A typed decimal point, as in 12.34, switches this off for that entry.
    QTest::newRow("deposit 250") << false << true << 6 << "250" << "2.50";
    QTest::newRow("payment 1234") << false << true << 5 << "1234" << "12.34";
    QTest::newRow("payment 12.34 stays") << false << true << 5 << "12.34" << "12.34";
    QTest::newRow("payment 5") << false << true << 5 << "5" << "0.05";
    // Text that is no amount is stored untouched, down to the two blanks.
    QTest::newRow("blank stays blank") << false << true << 5 << "  " << "  ";
    QTest::newRow("letters stay as typed") << false << true << 5 << "abc" << "abc";
    QTest::newRow("payee 250 unchanged") << false << true << 2 << "250" << "250";
    QTest::newRow("memo 250 unchanged") << false << true << 4 << "250" << "250";
    QTest::newRow("off: deposit 250 as typed") << false << false << 6 << "250" << "250";
    // Yen has no minor unit, so no decimals are inserted and 1234 only gains its thousands
    // separator.
    QTest::newRow("yen deposit 1234") << true << true << 6 << "1234" << "1,234";
}

void TestRegisterDelegate::autoDecimalRewrite()
{
    QFETCH(bool, yen);
    QFETCH(bool, autoDecimal);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    if (yen) {
        const QString account = m_fixture->addAccount(QStringLiteral("Yen Wallet"), 0, QStringLiteral("JPY"));
        // The delegate takes its currency from the account, so pointing it at the yen account is
        // enough; the model keeps showing Checking.
        m_delegate->setAccountId(account);
        QCOMPARE(m_delegate->currency(), Currency::JPY);
    }
    Money::setAutoDecimalEnabled(autoDecimal);
    QLineEdit* editor = openLineEditor(newRow(), column);
    QVERIFY(editor);
    editor->setText(typed);
    m_delegate->setModelData(editor, m_model, m_model->index(newRow(), column));
    QCOMPARE(m_model->editField(column), stored);
}

void TestRegisterDelegate::categoryIdFollowsTheText_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expectedCategory");
    QTest::addColumn<QString>("expectedParent");
    QTest::newRow("free text has no id") << "" << "Something New" << "" << "";
    QTest::newRow("Dining typed over Groceries") << "Groceries" << "dining" << "Dining" << "";
    // An empty "typed" means the box is left alone, not cleared. Clearing is therefore written as
    // a single blank in the row below.
    QTest::newRow("a loaded item kept") << "Office > Supplies" << "" << "Supplies" << "Office";
    QTest::newRow("cleared text has no id") << "Groceries" << " " << "" << "";
}

void TestRegisterDelegate::categoryIdFollowsTheText()
{
    QFETCH(QString, loaded);
    QFETCH(QString, typed);
    QFETCH(QString, expectedCategory);
    QFETCH(QString, expectedParent);
    const int row = newRow();
    // Only the text is loaded, without an id, so an id found after storing must come from matching
    // the box's text or item.
    m_model->setEditField(3, loaded);
    const QModelIndex index = m_model->index(row, 3);
    m_view->setCurrentIndex(index);
    m_view->edit(index);
    auto* box = m_view->viewport()->findChild<RegisterComboBox*>();
    QVERIFY(box);
    QCOMPARE(box->currentText(), loaded);
    if (!typed.isEmpty())
        box->setEditText(typed);
    m_delegate->setModelData(box, m_model, index);
    // The text is stored as typed: "dining" stays in lower case although it resolves to the id of
    // Dining.
    QCOMPARE(m_model->editField(3), typed.isEmpty() ? loaded : typed);
    const QString expectedId = expectedCategory.isEmpty() ? QString() : categoryId(m_state, expectedCategory, expectedParent);
    QCOMPARE(m_model->editCategoryId(), expectedId);
}

void TestRegisterDelegate::autofilledSubcategoryKeepsItsIdThroughAReopenedCell()
{
    const QString transport = categoryId(m_state, QStringLiteral("Maintenance"), QStringLiteral("Transportation"));
    QVERIFY(!transport.isEmpty());
    // Guards the point of the test: if both lookups gave the same id, mixing up the two
    // Maintenance categories would go unnoticed.
    QVERIFY(transport != categoryId(m_state, QStringLiteral("Maintenance"), QStringLiteral("Housing")));
    // The model's entries are not reloaded after this, so the autofill below has to find the
    // transaction in the repository.
    m_fixture->addTransaction(m_checking, QStringLiteral("2024-02-20"), QStringLiteral("Jiffy Lube"), -5999, transport);
    const int row = newRow();
    QLineEdit* payee = openLineEditor(row, 2);
    payee->setText(QStringLiteral("Jiffy Lube"));
    m_delegate->setModelData(payee, m_model, m_model->index(row, 2));
    QCOMPARE(m_model->editField(3), QStringLiteral("Transportation > Maintenance"));
    QCOMPARE(m_model->editCategoryId(), transport);
    // Calling setModelData() by hand stores the text but leaves the view's editor open, so it is
    // closed before the next cell is edited.
    m_view->closePersistentEditor(m_model->index(row, 2));

    // Walking through the cell with Enter opens and stores it again.
    const QModelIndex index = m_model->index(row, 3);
    m_view->setCurrentIndex(index);
    m_view->edit(index);
    auto* box = m_view->viewport()->findChild<RegisterComboBox*>();
    QVERIFY(box);
    // The reopened box must stand on the item that carries this id, or storing it unchanged would
    // switch the category.
    QCOMPARE(box->currentData().toString(), transport);
    m_delegate->setModelData(box, m_model, index);
    QCOMPARE(m_model->editCategoryId(), transport);
}

void TestRegisterDelegate::twoLineRows()
{
    // A balance that goes below zero on a row with a memo.
    const QString overdraft = showTwoLineWith(QStringLiteral("Cedar Property Rent"), -350000, QStringLiteral("march rent"));
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);

    const int row = m_model->rowOfTransaction(overdraft);
    // From an opening 250000 the seeded payments leave 238028, and 350000 more brings the balance
    // to -111972.
    QVERIFY(m_model->entryAt(row).runningBalance < 0);
    QStyleOptionViewItem option;
    option.initFrom(m_view.get());
    // The delegate's hint and the height set on the header come from different places and have to
    // agree on 52.
    QCOMPARE(m_delegate->sizeHint(option, m_model->index(row, 2)).height(), 52);
    QCOMPARE(m_view->rowHeight(row), 52);

    m_view->selectionModel()->select(QItemSelection(m_model->index(row, 0), m_model->index(row, 8)),
                                     QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the current cell without touching the selection, so the whole row stays
    // selected.
    m_view->selectionModel()->setCurrentIndex(m_model->index(row, 2), QItemSelectionModel::NoUpdate);
    const QImage image = m_view->viewport()->grab().toImage();
    const QRect balance = m_view->visualRect(m_model->index(row, 8));
    const QRect payee = m_view->visualRect(m_model->index(row, 2));
    // The payee line takes the upper 36 pixels of the 52, which leaves a band of 16 for the memo.
    // The balance check below cuts off the same 16 from the bottom.
    const QRect memoBand(payee.left(), payee.top() + 36, payee.width(), payee.height() - 36);
    const QPalette palette = m_view->palette();
    // A negative balance keeps its warning colour even on a selected row, while the memo switches
    // to the highlighted text colour and shows no trace of its usual grey.
    QVERIFY(hasColor(image, balance.adjusted(0, 0, 0, -16), Style::Color::negative()));
    QVERIFY(hasColor(image, memoBand, palette.color(QPalette::HighlightedText)));
    QVERIFY(!hasColor(image, memoBand, QColor("#6E8A7E")));
    // Unselected, the memo is grey.
    const QRect otherMemo = m_view->visualRect(m_model->index(m_model->rowOfTransaction(m_model->entryAt(1).transaction.id), 2));
    QVERIFY(hasColor(image, otherMemo.adjusted(0, 36, 0, 0), QColor("#6E8A7E")));
    WindowShots::grabBoth(m_view.get(), QStringLiteral("register-delegate-two-line-selected"), m_state->themeManager());
}

void TestRegisterDelegate::runOnMemoTakesEachCellsColours()
{
    // The memo is long enough to run out of the payee cell, 250 wide, and on into the category
    // cell.
    const QString id = showTwoLineWith(QStringLiteral("Northwind"), -100,
        QStringLiteral("quarterly statement for the upstairs and downstairs meters, with the late fee waived"));
    const int row = m_model->rowOfTransaction(id);
    // Makes only the payee cell selected, so one memo text crosses from a selected cell into an
    // unselected one.
    m_view->setCurrentIndex(m_model->index(row, 2));
    m_view->clearFocus();
    const QImage image = m_view->viewport()->grab().toImage();
    const QRect payee = m_view->visualRect(m_model->index(row, 2));
    const QRect category = m_view->visualRect(m_model->index(row, 3));
    const QRect payeeMemo(payee.left(), payee.top() + 36, payee.width(), payee.height() - 36);
    const QRect categoryMemo(category.left(), category.top() + 36, category.width(), category.height() - 36);
    // Each cell paints its part of the memo in its own colours: highlighted text in the payee
    // cell, even with the focus gone from the view, and grey from the category cell on.
    QVERIFY(hasColor(image, payeeMemo, m_view->palette().color(QPalette::HighlightedText)));
    QVERIFY(!hasColor(image, payeeMemo, QColor("#6E8A7E")));
    QVERIFY(hasColor(image, categoryMemo, QColor("#6E8A7E")));
    WindowShots::grabBoth(m_view.get(), QStringLiteral("register-delegate-run-on-memo"), m_state->themeManager());
}

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
TALLIMOR_TEST_MAIN(TestRegisterDelegate)
#include "tst_registerdelegate.moc"
