/*
 * Drives the transaction form through its own widgets and checks what comes out of transaction()
 * and splitLines(). A form is built either from an account id, which gives a new transaction, or
 * from a Transaction, which gives an edit; prefill() seeds a new form from an existing record.
 * init() makes a fresh fixture with one account before each test and data row, and cleanup() drops
 * it. The session date and the record of shown message boxes are static and outlive a form, so
 * init() resets both. Amounts are in minor units: widgets hold the magnitude, while the
 * transaction is negative for a payment and positive for a deposit.
 */
#include "app/AppState.h"
#include "app/ThemeManager.h"
#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "data/SplitLineRepository.h"
#include "data/TransactionRepository.h"
#include "models/Category.h"
#include "support/AppStateFixture.h"
#include "support/DialogDriver.h"
#include "support/TestMain.h"
#include "support/TransactionFormParts.h"
#include "support/WindowShots.h"
#include "ui/MessageBox.h"
#include "ui/TransactionActions.h"
#include "util/Money.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QStringListModel>
#include <QUuid>
#include <memory>

using namespace TransactionFormParts;

namespace {

// Reads the completer's source model, not its filtered completions, so the result does not depend
// on what has been typed. The edit must already have a completer. A source model of another type
// gives an empty list.
QStringList completions(QLineEdit* edit)
{
    auto* model = qobject_cast<QStringListModel*>(edit->completer()->model());
    return model ? model->stringList() : QStringList();
}

// Texts come in index order, so a position in the list is also the index in the combo box.
// categoryItems() relies on this.
QStringList itemTexts(QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

}

// Qt Test runs the private slots as tests, apart from init() and cleanup(), which it calls around
// each run, and the slots ending in _data, which supply the rows for the test of the same name.
// The helpers below are plain private methods, so they are not run as tests.
class TestTransactionFormDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newFormLayout();
    void sessionDate();
    void sessionDateAfterRefusedSave();
    void payeeCompletions();
    void categoryItems();
    void deletedCategoryKept();
    void categoryTextIsReadByOneRule_data();
    void categoryTextIsReadByOneRule();
    void paymentOrDeposit_data();
    void paymentOrDeposit();
    void prefillCopiesOnlyWhatIsSet();
    void enterSplit_data();
    void enterSplit();
    void splitRowsMakeTheAmount();
    void useSingleCategory();
    void splitModeSize();
    void completerFillsFromLastTransaction();
    void editKeepsIdentity();
    void reconciledStaysCleared();
    void yenForm();
    void pictures();

private:
    // Returns the transaction by value, so a test can change fields on it without touching the
    // stored record. The id must exist, because the lookup result is dereferenced unchecked.
    Transaction stored(const QString& id) const { return *m_fixture->state()->transactions()->getById(id); }
    // Looks up by the category's own name, such as "Electric", not by the "Utilities > Electric"
    // text the form shows. The name must exist.
    QString categoryId(const QString& name) const { return m_state->categories()->getByName(name)->id; }

    std::unique_ptr<AppStateFixture> m_fixture;
    // Borrowed from m_fixture, and set again by each init(). Do not use it once cleanup() has
    // reset the fixture.
    AppState* m_state = nullptr;
    // Id of the "Checking" account that init() adds, which most forms here are opened on.
    QString m_checking;
};

void TestTransactionFormDialog::init()
{
    m_fixture = std::make_unique<AppStateFixture>();
    // A failed QVERIFY returns from init() at once, so the lines after it can count on a usable
    // state.
    QVERIFY(m_fixture->isValid());
    m_state = m_fixture->state();
    m_checking = m_fixture->addAccount(QStringLiteral("Checking"));
    MessageBox::clearShown();
    // The session date is static and carries over from form to form. A null date makes the next
    // new form start on today; without the reset, a test would open on whatever date an earlier
    // one had left.
    TransactionFormDialog::s_sessionDate = QDate();
}

void TestTransactionFormDialog::cleanup()
{
    m_fixture.reset();
}

// Texts, limits and the default choice can be read from a form that was never shown. Visibility
// and focus cannot, so those checks follow show().
void TestTransactionFormDialog::newFormLayout()
{
    TransactionFormDialog form(m_state, m_checking, nullptr);
    QCOMPARE(form.windowTitle(), QStringLiteral("New Transaction"));
    QCOMPARE(form.minimumWidth(), 480);
    QVERIFY(payment(&form)->isChecked());
    QCOMPARE(payee(&form)->placeholderText(), QStringLiteral("Start typing to search payees..."));
    QCOMPARE(memo(&form)->placeholderText(), QStringLiteral("Optional"));
    QCOMPARE(checkNumber(&form)->placeholderText(), QStringLiteral("Optional"));
    QCOMPARE(amount(&form)->minimum(), 0.0);
    QCOMPARE(amount(&form)->maximum(), 99999999.99);
    QCOMPARE(amount(&form)->prefix(), QStringLiteral("$ "));
    QCOMPARE(splitButton(&form)->toolTip(),
             QStringLiteral("Split this transaction across multiple categories with their own amounts and memos."));
    QCOMPARE(clearSplitButton(&form)->toolTip(),
             QStringLiteral("Drop the split and return to a single-category transaction."));
    // isVisible() is false for every child of a window that is not shown. Without this call the
    // two negative checks below would pass without proving anything.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(splitButton(&form)->isVisible());
    QVERIFY(!clearSplitButton(&form)->isVisible());
    QVERIFY(!splitLines(&form)->isVisible());
    // The payee field takes the focus when the form opens. Waiting for exposure first matters
    // because no widget has focus before the window is up.
    QCOMPARE(QApplication::focusWidget(), payee(&form));
    QCOMPARE(category(&form)->currentText(), QStringLiteral("(none)"));
    // OK accepts whatever is in the form.
    form.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    // QDialog's result starts as Rejected, so this value shows that the click reached accept(),
    // even with an empty payee and an amount of 0.
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

// Follows the date across three forms. With no session date the first one opens on today. Then an
// edit form dated 1 March 2024 is opened and its transaction() read. The next new form starts on
// that date instead of today.
void TestTransactionFormDialog::sessionDate()
{
    {
        TransactionFormDialog first(m_state, m_checking, nullptr);
        QCOMPARE(date(&first)->date(), QDate::currentDate());
    }
    const Transaction edited = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Shop", -100));
    {
        TransactionFormDialog edit(m_state, edited, nullptr);
        QCOMPARE(edit.transaction().date, QDate(2024, 3, 1));
    }
    TransactionFormDialog next(m_state, m_checking, nullptr);
    // Compares the shown text rather than the date, which also fixes the display format: month
    // first, with no leading zeros, so 1 March 2024 reads 3/1/2024.
    QCOMPARE(date(&next)->text(), QStringLiteral("3/1/2024"));
}

// The date is remembered even when nothing gets saved. The payee names a transfer to an account
// that this test never adds, so the save is refused and the form comes up a second time, where it
// is cancelled. A new form must still open on 2 March.
void TestTransactionFormDialog::sessionDateAfterRefusedSave()
{
    // presentNewTransaction() does not return until the form is closed, so the handler that will
    // operate the form has to be registered before the call.
    DialogDriver::whenShown<TransactionFormDialog>([](TransactionFormDialog* form) {
        date(form)->setDate(QDate(2024, 3, 2));
        fill(form, QStringLiteral("[Transfer] Nowhere"), 100);
        // Handles the second showing. It is registered before accept() because accepting is what
        // leads to the refusal and brings the form back; with no handler waiting, nothing would
        // close it and the test would hang.
        DialogDriver::whenShown<TransactionFormDialog>([](TransactionFormDialog* again) { again->reject(); });
        form->accept();
    });
    QVERIFY(!TransactionActions::presentNewTransaction(m_state, m_checking, nullptr, nullptr));
    TransactionFormDialog next(m_state, m_checking, nullptr);
    QCOMPARE(date(&next)->date(), QDate(2024, 3, 2));
}

// Accounts are added as Savings, Cash, Visa, and payees come from more than one account: "Bakery"
// exists only on Visa. Reversed, the transfer entries would be Visa, Cash, Savings, but
// "[Transfer] Cash" is already a payee, so it appears once, in its place among the payees.
void TestTransactionFormDialog::payeeCompletions()
{
    m_fixture->addAccount(QStringLiteral("Savings"));
    m_fixture->addAccount(QStringLiteral("Cash"));
    const QString other = m_fixture->addAccount(QStringLiteral("Visa"));
    m_fixture->addTransaction(m_checking, "2024-03-01", "Acme Market", -100);
    m_fixture->addTransaction(other, "2024-03-01", "Bakery", -100);
    m_fixture->addTransaction(other, "2024-03-01", "[Transfer] Cash", -100);

    TransactionFormDialog form(m_state, m_checking, nullptr);
    // The other accounts in reverse order, an entry already among the payees
    // not repeated, never the form's own account.
    QCOMPARE(completions(payee(&form)),
             QStringList({"[Transfer] Visa", "[Transfer] Savings", "Acme Market", "Bakery", "[Transfer] Cash"}));
    QCompleter* completer = payee(&form)->completer();
    QCOMPARE(completer->caseSensitivity(), Qt::CaseInsensitive);
    QCOMPARE(completer->filterMode(), Qt::MatchContains);
    QCOMPARE(completer->maxVisibleItems(), 10);

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Keys are typed instead of calling setText(), which does not start a completer. "MARK" is in
    // the middle of "Acme Market" and in the other case, so a match needs both the contains filter
    // and the case-insensitive setting.
    QTest::keyClicks(payee(&form), QStringLiteral("MARK"));
    QCOMPARE(completer->completionCount(), 1);
    QCOMPARE(completer->currentCompletion(), QStringLiteral("Acme Market"));
}

void TestTransactionFormDialog::categoryItems()
{
    TransactionFormDialog form(m_state, m_checking, nullptr);
    const QStringList items = itemTexts(category(&form));
    QCOMPARE(items.first(), QStringLiteral("(none)"));
    // The "(none)" item carries no id, which is how a choice of no category can be told from a
    // real one.
    QVERIFY(category(&form)->itemData(0).toString().isEmpty());
    // In the order of the categories' own names, whatever their parents.
    const int autoInsurance = items.indexOf(QStringLiteral("Insurance > Auto"));
    // These three tell the two possible orders apart. By own name they run Auto, Auto Insurance,
    // Groceries. Sorted by the text shown, Groceries would come first, ahead of "Insurance >
    // Auto".
    const int autoPayment = items.indexOf(QStringLiteral("Transportation > Auto Insurance"));
    const int groceries = items.indexOf(QStringLiteral("Groceries"));
    // indexOf() gives -1 for a missing text, so this chain also fails when one of the three is not
    // in the list: the first must be above 0 and each later one larger still.
    QVERIFY(autoInsurance > 0 && autoInsurance < autoPayment && autoPayment < groceries);
    QCOMPARE(items.count(QStringLiteral("Housing > Maintenance")), 1);
    // One item for each category, plus "(none)".
    QCOMPARE(items.size(), m_state->categories()->getAll().size() + 1);
}

// Editing an old transaction must not lose its category just because that category has since been
// deleted. The form adds the deleted one as an extra last item and selects it, so transaction()
// gives back the same id.
void TestTransactionFormDialog::deletedCategoryKept()
{
    const QString electric = categoryId(QStringLiteral("Electric"));
    // Read before softDelete(), so t still carries the category id whatever the delete does to
    // stored transactions.
    const Transaction t = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "City Power", -100, electric));
    QVERIFY(m_state->categories()->softDelete(electric));

    TransactionFormDialog form(m_state, t, nullptr);
    QComboBox* box = category(&form);
    QCOMPARE(box->itemText(box->count() - 1), QStringLiteral("Utilities > Electric (deleted)"));
    QCOMPARE(box->currentIndex(), box->count() - 1);
    QCOMPARE(form.transaction().categoryId, electric);
}

// "typed" is the text left in the category box, and "category" is the own name of the category
// whose id transaction() must report, empty for none.
void TestTransactionFormDialog::categoryTextIsReadByOneRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("category");
    QTest::newRow("chosen item") << "Groceries" << "Groceries";
    QTest::newRow("any case") << "groceries" << "Groceries";
    QTest::newRow("parent and child") << "Utilities > Electric" << "Electric";
    QTest::newRow("child by name") << "electric" << "Electric";
    // No parent called "Bills" is needed for a match: the part after the separator is found by its
    // own name, so the result is Electric.
    QTest::newRow("unknown parent") << "Bills > Electric" << "Electric";
    QTest::newRow("nothing") << "" << "";
    QTest::newRow("none item") << "(none)" << "";
}

// Starts from Groceries on purpose, so the rows that expect no category prove that an earlier
// choice is dropped. The fetched variable "category" hides the accessor of that name, hence the
// qualified calls.
void TestTransactionFormDialog::categoryTextIsReadByOneRule()
{
    QFETCH(QString, typed);
    QFETCH(QString, category);
    TransactionFormDialog form(m_state, m_checking, nullptr);
    chooseCategory(TransactionFormParts::category(&form), QStringLiteral("Groceries"));
    // setCurrentIndex() picks an item, while setEditText() changes only the text and leaves the
    // current index on Groceries. With "electric" typed, index and text therefore disagree, and
    // transaction() has to go by the text.
    if (typed == QStringLiteral("(none)"))
        TransactionFormParts::category(&form)->setCurrentIndex(0);
    else
        TransactionFormParts::category(&form)->setEditText(typed);
    QCOMPARE(form.transaction().categoryId, category.isEmpty() ? QString() : categoryId(category));
}

void TestTransactionFormDialog::paymentOrDeposit_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<bool>("isDeposit");
    // An amount of 0 has no sign to decide by, and the two ways of opening the form differ there:
    // an edit shows 0 as a deposit, while a seeded new form stays on payment. With any other
    // amount the sign decides, as -100 and 100 show.
    QTest::newRow("edit of 0") << true << qint64(0) << true;
    QTest::newRow("edit of a payment") << true << qint64(-100) << false;
    QTest::newRow("seed of 0") << false << qint64(0) << false;
    QTest::newRow("seed of a deposit") << false << qint64(100) << true;
}

void TestTransactionFormDialog::paymentOrDeposit()
{
    QFETCH(bool, edit);
    QFETCH(qint64, amount);
    QFETCH(bool, isDeposit);
    const Transaction t = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Shop", amount));
    std::unique_ptr<TransactionFormDialog> form;
    if (edit) {
        form = std::make_unique<TransactionFormDialog>(m_state, t, nullptr);
    } else {
        // Seeding through prefill() leaves the form a new transaction, even though t is a stored
        // record; the window title checked below confirms it.
        form = std::make_unique<TransactionFormDialog>(m_state, m_checking, nullptr);
        form->prefill(t);
    }
    QCOMPARE(deposit(form.get())->isChecked(), isDeposit);
    QCOMPARE(payment(form.get())->isChecked(), !isDeposit);
    QCOMPARE(form->windowTitle(), edit ? QStringLiteral("Edit Transaction") : QStringLiteral("New Transaction"));
}

// The seed sets neither date nor memo, so the values already in the form must survive. Payee,
// amount, check number and category are set and replace what is there. The amount -1250 shows as
// 1250, with the sign left to the payment choice.
void TestTransactionFormDialog::prefillCopiesOnlyWhatIsSet()
{
    TransactionFormDialog form(m_state, m_checking, nullptr);
    date(&form)->setDate(QDate(2024, 5, 5));
    memo(&form)->setText(QStringLiteral("typed memo"));
    Transaction seed;
    seed.payee = QStringLiteral("Bakery");
    seed.amount = -1250;
    seed.cleared = true;
    seed.checkNumber = QStringLiteral("12");
    seed.categoryId = categoryId(QStringLiteral("Groceries"));
    form.prefill(seed);

    QCOMPARE(date(&form)->date(), QDate(2024, 5, 5));
    QCOMPARE(memo(&form)->text(), QStringLiteral("typed memo"));
    QCOMPARE(payee(&form)->text(), QStringLiteral("Bakery"));
    QCOMPARE(amount(&form)->minorUnits(), 1250);
    QCOMPARE(checkNumber(&form)->text(), QStringLiteral("12"));
    QCOMPARE(category(&form)->currentText(), QStringLiteral("Groceries"));
    // The cleared flag is the exception: it is set on the seed and still not taken over.
    QVERIFY(!cleared(&form)->isChecked());
}

// Entering split mode with an amount of 0 gives two empty rows. With 2500 it gives one row that
// takes over the amount and the category. The last row types "utilities" over the chosen
// Groceries, and the line must follow the typed text and show the matching item, "Utilities".
void TestTransactionFormDialog::enterSplit_data()
{
    QTest::addColumn<qint64>("magnitude");
    QTest::addColumn<QString>("categoryName");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("lineCategory");
    QTest::newRow("amount 0") << qint64(0) << "(none)" << 2 << "" << "(none)";
    QTest::newRow("25.00 Groceries") << qint64(2500) << "Groceries" << 1 << "" << "Groceries";
    QTest::newRow("typed over Groceries") << qint64(2500) << "Groceries" << 1 << "utilities" << "Utilities";
}

void TestTransactionFormDialog::enterSplit()
{
    QFETCH(qint64, magnitude);
    QFETCH(QString, categoryName);
    QFETCH(int, rows);
    QFETCH(QString, typed);
    QFETCH(QString, lineCategory);
    TransactionFormDialog form(m_state, m_checking, nullptr);
    form.show();
    amount(&form)->setMinorUnits(magnitude);
    chooseCategory(category(&form), categoryName);
    if (!typed.isEmpty())
        category(&form)->setEditText(typed);
    QTest::mouseClick(splitButton(&form), Qt::LeftButton);

    SplitLinesWidget* lines = splitLines(&form);
    QVERIFY(lines->isVisible());
    QVERIFY(!splitButton(&form)->isVisible());
    QVERIFY(clearSplitButton(&form)->isVisible());
    // While split, the single category and the amount are locked, because the rows now decide
    // both. The category box shows a placeholder text instead of its last choice.
    QVERIFY(!category(&form)->isEnabled());
    QCOMPARE(category(&form)->currentText(), QStringLiteral("\u2014Split\u2014"));
    QVERIFY(!amount(&form)->isEnabled());
    QCOMPARE(lines->table()->rowCount(), rows);
    // With an amount, the only row is row 0. Without one, row 1 is checked, which exists only when
    // two rows were made.
    if (magnitude > 0) {
        QCOMPARE(TransactionFormParts::lineCategory(lines, 0)->currentText(), lineCategory);
        QCOMPARE(lineAmount(lines, 0)->minorUnits(), magnitude);
    } else {
        QCOMPARE(TransactionFormParts::lineCategory(lines, 1)->currentText(), lineCategory);
        QCOMPARE(lineAmount(lines, 1)->minorUnits(), 0);
    }
}

// The rows add up to the form's amount: 1000 + 1550 = 2550, reported as -2550 because the form is
// on payment. Each split line gets the same negative sign, -1000 and -1550.
void TestTransactionFormDialog::splitRowsMakeTheAmount()
{
    TransactionFormDialog form(m_state, m_checking, nullptr);
    payee(&form)->setText(QStringLiteral("Market"));
    // Chosen before splitting to show that transaction() reports no category of its own once the
    // form is split.
    chooseCategory(category(&form), QStringLiteral("Gifts"));
    splitButton(&form)->click();
    SplitLinesWidget* lines = splitLines(&form);
    chooseCategory(lineCategory(lines, 0), QStringLiteral("Groceries"));
    chooseCategory(lineCategory(lines, 1), QStringLiteral("Household"));
    lineAmount(lines, 0)->setMinorUnits(1000);
    lineAmount(lines, 1)->setMinorUnits(1550);
    QCOMPARE(amount(&form)->minorUnits(), 2550);

    const Transaction t = form.transaction();
    QCOMPARE(t.amount, -2550);
    QVERIFY(t.isSplit);
    QVERIFY(t.categoryId.isEmpty());
    const QList<SplitLine> split = form.splitLines();
    QCOMPARE(split.size(), 2);
    QCOMPARE(split[0].amount, -1000);
    QCOMPARE(split[0].categoryId, categoryId(QStringLiteral("Groceries")));
    QCOMPARE(split[1].amount, -1550);
    // The lines do not yet point to a transaction, so whoever stores them has to fill in the id.
    QVERIFY(split[0].transactionId.isEmpty());
    // Ids are made anew on each call, so two results of splitLines() cannot be matched by id. Call
    // it once and keep the list.
    QVERIFY(split[0].id != form.splitLines()[0].id);

    // Rows of 0 are dropped; with only such rows the split flag stays.
    lineAmount(lines, 0)->setMinorUnits(0);
    lineAmount(lines, 1)->setMinorUnits(0);
    QVERIFY(form.splitLines().isEmpty());
    QCOMPARE(form.transaction().amount, 0);
    QVERIFY(form.transaction().isSplit);
}

// Leaving split mode keeps the sum of the rows as the amount, 4000 + 250 = 4250, not the 0 the
// form had before the split. The category chosen before the split comes back, and no split lines
// are reported any more.
void TestTransactionFormDialog::useSingleCategory()
{
    TransactionFormDialog form(m_state, m_checking, nullptr);
    form.show();
    chooseCategory(category(&form), QStringLiteral("Groceries"));
    splitButton(&form)->click();
    // Splitting from an amount of 0 gives two rows, so both row 0 and row 1 exist here.
    lineAmount(splitLines(&form), 0)->setMinorUnits(4000);
    lineAmount(splitLines(&form), 1)->setMinorUnits(250);
    QTest::mouseClick(clearSplitButton(&form), Qt::LeftButton);

    QVERIFY(!splitLines(&form)->isVisible());
    QVERIFY(splitButton(&form)->isVisible());
    QVERIFY(category(&form)->isEnabled());
    QCOMPARE(category(&form)->currentText(), QStringLiteral("Groceries"));
    QVERIFY(amount(&form)->isEnabled());
    const Transaction t = form.transaction();
    QCOMPARE(t.amount, -4250);
    QVERIFY(!t.isSplit);
    QCOMPARE(t.categoryId, categoryId(QStringLiteral("Groceries")));
    QVERIFY(form.splitLines().isEmpty());
}

// Splitting enlarges the window to at least 640 by 540. Going back does not shrink it, and a
// window that is already larger keeps its size.
void TestTransactionFormDialog::splitModeSize()
{
    TransactionFormDialog form(m_state, m_checking, nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Guards the rest of the test: if the form opened at 640 or wider, the growth checked next
    // would prove nothing.
    QVERIFY(form.width() < 640);
    splitButton(&form)->click();
    QVERIFY(form.width() >= 640 && form.height() >= 540);
    clearSplitButton(&form)->click();
    // Lets queued layout and resize events run, so a shrink that came late would still be caught
    // below.
    QCoreApplication::processEvents();
    QVERIFY(form.width() >= 640 && form.height() >= 540);

    form.resize(900, 700);
    splitButton(&form)->click();
    QCOMPARE(form.size(), QSize(900, 700));
}

// Picking a payee from the popup fills the form from that payee's last transaction: a positive
// amount selects deposit, and 120000 minor units read as 1200.00.
void TestTransactionFormDialog::completerFillsFromLastTransaction()
{
    const QString payroll = m_fixture->addTransaction(m_checking, "2024-03-01", "Payroll", 120000,
                                                      categoryId(QStringLiteral("Salary / Wages")));
    QVERIFY(!payroll.isEmpty());
    TransactionFormDialog form(m_state, m_checking, nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The stored transaction has no memo, and this text must be cleared by the pick. prefill()
    // behaves differently and leaves a typed memo alone when the seed has none.
    memo(&form)->setText(QStringLiteral("left over"));
    QTest::keyClicks(payee(&form), QStringLiteral("roll"));
    QAbstractItemView* popup = payee(&form)->completer()->popup();
    QVERIFY(popup->isVisible());
    // The keys go to the popup, which is where an open completer handles them: Down highlights the
    // first match and Return picks it.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);

    QCOMPARE(payee(&form)->text(), QStringLiteral("Payroll"));
    QVERIFY(deposit(&form)->isChecked());
    QCOMPARE(amount(&form)->minorUnits(), 120000);
    QCOMPARE(amount(&form)->text(), QStringLiteral("$ 1200.00"));
    QVERIFY(memo(&form)->text().isEmpty());
    QCOMPARE(category(&form)->currentText(), QStringLiteral("Salary / Wages"));
}

// The fields changed here have no widget in the form but must come back unchanged from
// transaction(). They are set on the local copy and never stored, so the form has to work from the
// object it is given and not read the record again by id. The version stays at 3, so raising it is
// not the form's job.
void TestTransactionFormDialog::editKeepsIdentity()
{
    Transaction t = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Shop", -100));
    t.version = 3;
    t.serverId = QStringLiteral("srv-1");
    t.recurringId = QStringLiteral("rec-1");
    t.transferLinkId = QStringLiteral("link");
    t.transferDestAccountId = QStringLiteral("dest");
    t.syncStatus = SyncStatus::Synced;
    TransactionFormDialog form(m_state, t, nullptr);
    payee(&form)->setText(QStringLiteral("  Corner Shop  "));
    const Transaction edited = form.transaction();
    QCOMPARE(edited.id, t.id);
    QCOMPARE(edited.createdAt, t.createdAt);
    QCOMPARE(edited.version, 3);
    QCOMPARE(edited.serverId, t.serverId);
    QCOMPARE(edited.recurringId, t.recurringId);
    QCOMPARE(edited.transferLinkId, t.transferLinkId);
    QCOMPARE(edited.transferDestAccountId, t.transferDestAccountId);
    QCOMPARE(edited.payee, QStringLiteral("Corner Shop"));
    // An edit puts a synced transaction back to Pending. The payee above is also trimmed of its
    // outer blanks.
    QCOMPARE(edited.syncStatus, SyncStatus::Pending);

    TransactionFormDialog fresh(m_state, m_checking, nullptr);
    const Transaction first = fresh.transaction();
    QCOMPARE(first.accountId, m_checking);
    QCOMPARE(first.id.size(), 36);
    // A new form makes a fresh id on each transaction() call. Keep the returned object instead of
    // calling again when the same id is needed twice.
    QVERIFY(first.id != fresh.transaction().id);
    QCOMPARE(first.version, 1);
}

// A reconciled transaction shows its cleared box ticked and locked, and both flags survive in
// transaction(). With reconciled off, the same transaction gets an editable box.
void TestTransactionFormDialog::reconciledStaysCleared()
{
    Transaction t = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Shop", -100, QString(), true));
    t.reconciled = true;
    TransactionFormDialog form(m_state, t, nullptr);
    QVERIFY(cleared(&form)->isChecked());
    QVERIFY(!cleared(&form)->isEnabled());
    QVERIFY(form.transaction().cleared);
    QVERIFY(form.transaction().reconciled);

    t.reconciled = false;
    TransactionFormDialog open(m_state, t, nullptr);
    QVERIFY(cleared(&open)->isEnabled());
}

// The yen has no decimals, so a typed 5000 is 5000 minor units; scaling it as for dollars would
// give 500000. The account's currency also sets the prefix in the form and in the split rows.
void TestTransactionFormDialog::yenForm()
{
    const QString yen = m_fixture->addAccount(QStringLiteral("Tokyo"), 0, QStringLiteral("JPY"));
    TransactionFormDialog form(m_state, yen, nullptr);
    QCOMPARE(amount(&form)->prefix(), QStringLiteral("¥ "));
    QCOMPARE(amount(&form)->decimals(), 0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Selects the number without the prefix, so the typed digits replace the 0 instead of being
    // added to it.
    amount(&form)->selectAll();
    QTest::keyClicks(amount(&form), QStringLiteral("5000"));
    QCOMPARE(form.transaction().amount, -5000);

    splitButton(&form)->click();
    SplitLinesWidget* lines = splitLines(&form);
    QCOMPARE(lineAmount(lines, 0)->prefix(), QStringLiteral("¥ "));
    QCOMPARE(lineAmount(lines, 0)->minorUnits(), 5000);
    // Changing the only row with an amount from 5000 to 1200 changes the total with it, so the
    // transaction reports -1200 and not the figure typed earlier.
    lineAmount(lines, 0)->setMinorUnits(1200);
    chooseCategory(lineCategory(lines, 0), QStringLiteral("Groceries"));
    // value(0) gives a default line when the list is empty, so a missing line fails the comparison
    // instead of stopping the program.
    QCOMPARE(form.splitLines().value(0).amount, -1200);
    QCOMPARE(form.transaction().amount, -1200);
}

// Takes pictures of the form in three states: new, split, and editing a reconciled transaction.
// Apart from waiting for the windows it asserts nothing, so the values only have to make a
// plausible picture.
void TestTransactionFormDialog::pictures()
{
    m_fixture->addAccount(QStringLiteral("Savings"));
    m_fixture->addTransaction(m_checking, "2024-03-01", "Whole Foods Market", -8642);
    ThemeManager* themes = m_state->themeManager();

    TransactionFormDialog form(m_state, m_checking, nullptr);
    fill(&form, QStringLiteral("Whole Foods Market"), 8642);
    chooseCategory(category(&form), QStringLiteral("Groceries"));
    memo(&form)->setText(QStringLiteral("Weekly shop"));
    checkNumber(&form)->setText(QStringLiteral("1043"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    WindowShots::grabBoth(&form, QStringLiteral("form-new"), themes);

    splitButton(&form)->click();
    SplitLinesWidget* lines = splitLines(&form);
    // The split starts as one row of 8642. Reducing it to 6142 and adding a row of 2500 brings the
    // total back to 8642.
    lineAmount(lines, 0)->setMinorUnits(6142);
    lines->table()->item(0, 2)->setText(QStringLiteral("Produce, bread, dairy"));
    // Needed because splitting a non-zero amount makes a single row; row 1 does not exist before
    // this call.
    lines->addRow();
    chooseCategory(lineCategory(lines, 1), QStringLiteral("Gifts"));
    lineAmount(lines, 1)->setMinorUnits(2500);
    QCoreApplication::processEvents();
    WindowShots::grabBoth(&form, QStringLiteral("form-split"), themes);

    // Built in a lambda so the finished copy can be const. The reconciled flag is set only on that
    // copy, not in the store.
    const Transaction reconciled = [&] {
        Transaction t = stored(m_fixture->addTransaction(m_checking, "2024-02-01", "Rent", -150000, QString(), true));
        t.reconciled = true;
        return t;
    }();
    TransactionFormDialog edit(m_state, reconciled, nullptr);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    WindowShots::grabBoth(&edit, QStringLiteral("form-edit-reconciled"), themes);
}

// The class uses Q_OBJECT inside a .cpp file, so the generated .moc has to be included after the
// class definition.
TALLIMOR_TEST_MAIN(TestTransactionFormDialog)
#include "tst_transactionformdialog.moc"
