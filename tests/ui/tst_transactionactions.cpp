/*
 * Runs the TransactionActions commands against a live AppState and checks what each leaves behind:
 * the return value, the stored rows and the message boxes. The commands open modal dialogs and
 * block, so a test first arms a DialogDriver handler that fills in and closes the dialog, and only
 * then calls the command. Checks follow once the command has returned, and read the database
 * afresh instead of trusting copies made earlier. init() gives every test and every data row its
 * own fixture with a Checking and a Savings account. The shown message boxes and the form's
 * session date are static, so they are reset there too.
 */
#include "app/AppState.h"
#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "data/SplitLineRepository.h"
#include "data/TransactionRepository.h"
#include "support/AppStateFixture.h"
#include "support/DialogDriver.h"
#include "support/TestMain.h"
#include "support/TransferPair.h"
#include "support/TransactionFormParts.h"
#include "ui/MessageBox.h"
#include "ui/TransactionActions.h"
#include "ui/dialogs/SplitEditorDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QUuid>
#include <memory>

using namespace TransactionFormParts;

namespace {

// Lists the ids of all transaction rows, soft-deleted ones included, in the order they were
// inserted. The ids are UUIDs and carry no order of their own, so SQLite's rowid is what lets a
// test tell which leg of a transfer was written first.
QStringList rowIdsInStoredOrder()
{
    QSqlQuery query(QStringLiteral("SELECT id FROM transactions ORDER BY rowid"));
    QStringList ids;
    while (query.next())
        ids << query.value(0).toString();
    return ids;
}

// Counts all rows of a table, soft-deleted ones included. A failed query gives -1 and not 0, so a
// check for an empty table can't pass because of a mistyped name. A table name can't be bound as a
// query parameter, hence the concatenation; callers pass literals.
int rowCount(const QString& table)
{
    QSqlQuery query(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    return query.next() ? query.value(0).toInt() : -1;
}

// Runs SQL for states that the repositories offer no call for: rows removed outright, fixed
// deletion times, triggers. The query uses Qt's default connection. A TEMP trigger exists only on
// the connection that created it, so the tests with failing writes depend on the repositories
// using that same connection.
bool exec(const QString& sql)
{
    QSqlQuery query;
    return query.exec(sql);
}

// Builds a line that is not yet tied to a transaction: the caller must set transactionId before
// inserting it. The amount is signed like the stored row, so a line of a 30.00 payment is -3000.
SplitLine splitLine(const QString& categoryId, qint64 amount)
{
    SplitLine line;
    line.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    line.categoryId = categoryId;
    line.amount = amount;
    line.createdAt = QDateTime::currentDateTimeUtc();
    // Copied and not read from the clock again, so that the two times of a new line are equal.
    line.updatedAt = line.createdAt;
    return line;
}

// Types one field of the transaction form: 75.00, 9 March 2024, a payee
// or a memo.
void typeIntoForm(TransactionFormDialog* form, const QString& field)
{
    // The amount is typed without a sign; the form keeps the direction of the row, so 7500 typed
    // on a stored -5000 is saved as -7500. Both 75.00 and 9 March differ from what storeTransfer()
    // leaves (1 March 2024), so either one is a real change. Any name other than the first three
    // lands in the memo.
    if (field == QLatin1String("amount"))
        amount(form)->setMinorUnits(7500);
    else if (field == QLatin1String("date"))
        date(form)->setDate(QDate(2024, 3, 9));
    else if (field == QLatin1String("payee"))
        payee(form)->setText(QStringLiteral("Moved to savings"));
    else
        memo(form)->setText(QStringLiteral("my memo"));
}

// Collects the texts in the order the boxes appeared. Comparing the result with a list of one text
// checks the wording and also that no second box came up.
QStringList shownTexts()
{
    QStringList texts;
    const auto boxes = MessageBox::shownBoxes();
    for (const auto& box : boxes)
        texts << box.text;
    return texts;
}

}

// Qt Test runs the private slots as tests, except for the reserved names init and cleanup and the
// slots ending in _data. A _data slot feeds the test of the same name, so the two must be renamed
// together, and a column name or type changed in one must be changed in the QFETCH of the other.
class TestTransactionActions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void resolveTransferPayee_data();
    void resolveTransferPayee();
    void newTransferStoresBothRowsCounterpartFirst();
    void refusalReopensTheSameForm_data();
    void refusalReopensTheSameForm();
    void transferInSplitMode();
    void editOfATransferLegRefusesSplitLines();
    void uncategorizedSplitLineAsksForACategory();
    void unknownCategoryKeepsTheFormOpen_data();
    void unknownCategoryKeepsTheFormOpen();
    void categoryTypedOverASplitLine();
    void duplicateOfCounterpartMakesNewPair();
    void duplicateOfTransferToDeletedAccount();
    void duplicateOfTransferToUnreadableAccount();
    void editLeavingSplitModeDeletesLines();
    void editOfOneTransferLeg_data();
    void editOfOneTransferLeg();
    void reconciledEditAsks_data();
    void reconciledEditAsks();
    void editWithTransferPayee_data();
    void editWithTransferPayee();
    void reconciledRowRetargetedMakesNoReconciledCounterpart_data();
    void reconciledRowRetargetedMakesNoReconciledCounterpart();
    void editKeepsWhatASyncStoredMeanwhile();
    void editOfARowDeletedMeanwhile();
    void formForAnAccountDeletedMeanwhile_data();
    void formForAnAccountDeletedMeanwhile();
    void splitLineKeepsADeletedCategory_data();
    void splitLineKeepsADeletedCategory();
    void editSplitsWithOnlyZeroLines();
    void editSplitsRefusesATransfer();
    void editKeepsAnAmountBeyondTheFormsBound_data();
    void editKeepsAnAmountBeyondTheFormsBound();
    void splitLinesKeepAmountsBeyondTheFormsBound_data();
    void splitLinesKeepAmountsBeyondTheFormsBound();
    void splitWithALineTheOtherWayKeepsItsAmount_data();
    void splitWithALineTheOtherWayKeepsItsAmount();
    void toggleCleared();
    void toggleClearedInADeletedAccount();
    void deleteQuestion_data();
    void deleteQuestion();
    void deleteAnswers_data();
    void deleteAnswers();
    void failedWriteKeepsNothing_data();
    void failedWriteKeepsNothing();

private:
    // Reads the row as it is now, soft-deleted or not. It dereferences the optional without a
    // check, so the id must exist in the table; tests that remove a row outright call getById()
    // themselves and look at has_value().
    Transaction stored(const QString& id) const { return *m_fixture->state()->transactions()->getById(id); }
    // A stored transfer of `amount` from Checking to Savings; returns the Checking row.
    Transaction storeTransfer(qint64 amount);
    void markReconciled(const QString& id);
    // Accepts the next form after `fillIn` has filled it.
    void acceptNextForm(std::function<void(TransactionFormDialog*)> fillIn);

    // Owns the AppState and the accounts made for one test.
    std::unique_ptr<AppStateFixture> m_fixture;
    // Borrowed from m_fixture: it is valid from init() until cleanup() resets the fixture.
    AppState* m_state = nullptr;
    // Account ids, not names; init() assigns new ones for each test.
    QString m_checking;
    QString m_savings;
};

void TestTransactionActions::init()
{
    m_fixture = std::make_unique<AppStateFixture>();
    // A failure here makes Qt Test skip the test itself, so no test runs with the pointers and ids
    // below left unset.
    QVERIFY(m_fixture->isValid());
    m_state = m_fixture->state();
    m_checking = m_fixture->addAccount(QStringLiteral("Checking"));
    m_savings = m_fixture->addAccount(QStringLiteral("Savings"));
    // The list of shown boxes lives outside the fixture. Without clearing it, a check such as
    // shownBoxes().isEmpty() would see the boxes of an earlier test.
    MessageBox::clearShown();
    // A static member as well: a date left by one test's form would otherwise still be there in
    // the next test. The null date gives every test the same start.
    TransactionFormDialog::s_sessionDate = QDate();
}

// Called after a failed test too, so an early return from a QVERIFY still releases the fixture.
void TestTransactionActions::cleanup()
{
    MessageBox::clearShown();
    m_fixture.reset();
}

// The amount is signed as seen from Checking: -5000 takes 50.00 out of Checking and puts +5000 on
// the Savings row, whose id is the returned row's transferLinkId. QVERIFY can't be used in here,
// since it expands to a bare return and this method returns a value.
Transaction TestTransactionActions::storeTransfer(qint64 amount)
{
    return TransferPair::store(m_state, m_checking, m_savings, amount);
}

// Marks the row cleared as well as reconciled. The write goes through update(), which raises the
// stored version, so a copy the caller read earlier is out of date afterwards; callers that need
// the marks read the row again. A failed QVERIFY leaves only this helper, while the test is still
// reported as failed.
void TestTransactionActions::markReconciled(const QString& id)
{
    Transaction row = stored(id);
    row.cleared = true;
    row.reconciled = true;
    QVERIFY(m_state->transactions()->update(row));
}

// Must be called before the command that opens the form, because that command does not return
// until the form is closed. fillIn is captured by value since the handler runs after this method
// has returned. Handlers that capture a test's locals by reference still work: the test is waiting
// inside the command at that moment.
void TestTransactionActions::acceptNextForm(std::function<void(TransactionFormDialog*)> fillIn)
{
    DialogDriver::whenShown<TransactionFormDialog>([fillIn](TransactionFormDialog* form) {
        fillIn(form);
        form->accept();
    });
}

void TestTransactionActions::resolveTransferPayee_data()
{
    QTest::addColumn<QString>("payee");
    // The rows pin down the codes: 0 for a payee that is no transfer at all, 1 for a resolved
    // account, 2 for a transfer payee that matches no usable account, 3 for an account in another
    // currency.
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("destination"); // account name, empty for none
    QTest::addColumn<QString>("payeeAfter");

    QTest::newRow("resolved") << "[Transfer] Savings" << 1 << "Savings" << "Transfer to Savings";
    QTest::newRow("no prefix") << "Savings" << 0 << "" << "Savings";
    // The prefix is matched with its case. In another case the text is an ordinary payee (0), not
    // a transfer that failed (2).
    QTest::newRow("prefix in other case") << "[transfer] Savings" << 0 << "" << "[transfer] Savings";
    QTest::newRow("name in other case") << "[Transfer] savings" << 2 << "" << "[Transfer] savings";
    // One blank belongs to the prefix. The second stays in front of the name, and " Savings" is no
    // account. The row with a blank at the end fails for the same reason: names are compared
    // untrimmed.
    QTest::newRow("two blanks") << "[Transfer]  Savings" << 2 << "" << "[Transfer]  Savings";
    QTest::newRow("deleted account") << "[Transfer] Closed" << 2 << "" << "[Transfer] Closed";
    // "Twin (first)" is a key of the test's own id table, since the name alone can't tell the two
    // accounts apart.
    QTest::newRow("two of one name") << "[Transfer] Twin" << 1 << "Twin (first)" << "Transfer to Twin";
    QTest::newRow("other currency") << "[Transfer] Euro" << 3 << "" << "[Transfer] Euro";
    // The account that the transaction belongs to can't be its own destination, so its name counts
    // as not found.
    QTest::newRow("own account") << "[Transfer] Checking" << 2 << "" << "[Transfer] Checking";
    QTest::newRow("name kept untrimmed") << "[Transfer] Savings " << 2 << "" << "[Transfer] Savings ";
}

void TestTransactionActions::resolveTransferPayee()
{
    QFETCH(QString, payee);
    QFETCH(int, result);
    QFETCH(QString, destination);
    QFETCH(QString, payeeAfter);

    // All the accounts that the rows mention are created for every row, so each payee is resolved
    // against the same set: a deleted one, two of one name and one in euros.
    const QString closed = m_fixture->addAccount(QStringLiteral("Closed"));
    QVERIFY(m_state->accounts()->softDelete(closed));
    const QString twinLater = m_fixture->addAccount(QStringLiteral("Twin"));
    const QString twinFirst = m_fixture->addAccount(QStringLiteral("Twin"));
    // The twin created second gets the lower sort order, 0 against 9. Picking the first one
    // created would return the wrong id, so the match has to follow the sort order.
    QVERIFY(m_state->accounts()->updateSortOrder({{twinFirst, 0}, {twinLater, 9}}));
    m_fixture->addAccount(QStringLiteral("Euro"), 0, QStringLiteral("EUR"));
    const QHash<QString, QString> ids{{"Savings", m_savings}, {"Twin (first)", twinFirst}};

    // A leftover value to start with: a resolver that left the id alone when it finds no account
    // would fail the comparison below.
    QString destinationId = QStringLiteral("stale");
    QCOMPARE(TransactionActions::resolveTransferPayee(m_state, m_checking, payee, destinationId), result);
    QCOMPARE(destinationId, ids.value(destination));
    // The payee is passed in and out. A resolved "[Transfer] Savings" comes back as "Transfer to
    // Savings", while in the other cases the typed text must be unchanged so that the form can
    // show it again.
    QCOMPARE(payee, payeeAfter);
}

// Creates a transfer through the form and compares both rows field by field: what the counterpart
// mirrors, what it shares and what it leaves empty.
void TestTransactionActions::newTransferStoresBothRowsCounterpartFirst()
{
    acceptNextForm([](TransactionFormDialog* form) {
        form->findChild<DateField*>(QStringLiteral("dateField"))->setDate(QDate(2024, 3, 1));
        QTest::keyClicks(payee(form), QStringLiteral("[Transfer] Savings"));
        // fill() sets the payee again, so it is given the text that the field holds after the key
        // presses. The amount goes in as a plain 5000 and is stored as a payment, -5000.
        fill(form, payee(form)->text(), 5000);
        memo(form)->setText(QStringLiteral("rainy day"));
        checkNumber(form)->setText(QStringLiteral("101"));
        cleared(form)->setChecked(true);
    });
    QVERIFY(TransactionActions::presentNewTransaction(m_state, m_checking, nullptr, nullptr));

    const QStringList ids = rowIdsInStoredOrder();
    // The counterpart is inserted first, so ids[0] is the Savings row and ids[1] the Checking row.
    // failedWriteKeepsNothing() builds on the same order when it lets the first insert pass and
    // stops the second.
    QCOMPARE(ids.size(), 2);
    const Transaction counterpart = stored(ids[0]);
    const Transaction source = stored(ids[1]);
    QCOMPARE(source.accountId, m_checking);
    QCOMPARE(source.payee, QStringLiteral("Transfer to Savings"));
    QCOMPARE(source.amount, -5000);
    QCOMPARE(source.memo, QStringLiteral("rainy day"));
    QCOMPARE(source.checkNumber, QStringLiteral("101"));
    QCOMPARE(source.transferLinkId, counterpart.id);
    QCOMPARE(source.transferDestAccountId, m_savings);

    QCOMPARE(counterpart.accountId, m_savings);
    // A UUID with its hyphens and without braces has 36 characters.
    QCOMPARE(counterpart.id.size(), 36);
    QCOMPARE(counterpart.payee, QStringLiteral("Transfer from Checking"));
    QCOMPARE(counterpart.amount, 5000);
    QCOMPARE(counterpart.date, source.date);
    // The cleared mark is carried over from the form. The memo, the check number and the category
    // belong to the source row alone, as the empty checks below show.
    QCOMPARE(counterpart.cleared, true);
    QCOMPARE(counterpart.reconciled, false);
    QVERIFY(counterpart.memo.isEmpty());
    QVERIFY(counterpart.checkNumber.isEmpty());
    QVERIFY(counterpart.categoryId.isEmpty());
    QCOMPARE(counterpart.transferLinkId, source.id);
    QCOMPARE(counterpart.transferDestAccountId, m_checking);
    QCOMPARE(counterpart.version, 1);
    QCOMPARE(counterpart.syncStatus, SyncStatus::Pending);
    // Both legs carry the same times, so a separate clock reading for each row would not do.
    QCOMPARE(counterpart.createdAt, source.createdAt);
    QCOMPARE(counterpart.updatedAt, source.updatedAt);
    QVERIFY(MessageBox::shownBoxes().isEmpty());
}

void TestTransactionActions::refusalReopensTheSameForm_data()
{
    QTest::addColumn<QString>("payee");
    QTest::addColumn<QString>("message");
    QTest::newRow("no such account") << "[Transfer] Nowhere" << "Transfer account not found";
    QTest::newRow("other currency") << "[Transfer] Euro" << "Transfers require both accounts to use the same currency";
}

void TestTransactionActions::refusalReopensTheSameForm()
{
    QFETCH(QString, payee);
    QFETCH(QString, message);
    m_fixture->addAccount(QStringLiteral("Euro"), 0, QStringLiteral("EUR"));

    TransactionFormDialog* first = nullptr;
    QString reopenedPayee;
    // A value that no form holds. If the form never came back, the comparison with 5000 below
    // fails.
    qint64 reopenedAmount = -1;
    // The second handler is armed inside the first and before accept(). The command shows the
    // warning and reopens the form as soon as this handler has finished, when it would be too late
    // to arm anything.
    DialogDriver::whenShown<TransactionFormDialog>([&](TransactionFormDialog* form) {
        first = form;
        fill(form, payee, 5000);
        DialogDriver::whenShown<TransactionFormDialog>([&](TransactionFormDialog* again) {
            // The same object must come back, not a new form filled with the old values.
            QCOMPARE(again, first);
            // The qualified name is needed because the fetched payee string hides the helper
            // function of that name.
            reopenedPayee = TransactionFormParts::payee(again)->text();
            reopenedAmount = amount(again)->minorUnits();
            again->reject();
        });
        form->accept();
    });
    // False because the reopened form is rejected. Without that reject the command would go on
    // waiting for an answer.
    QVERIFY(!TransactionActions::presentNewTransaction(m_state, m_checking, nullptr, nullptr));

    QCOMPARE(reopenedPayee, payee);
    QCOMPARE(reopenedAmount, 5000);
    QCOMPARE(MessageBox::shownBoxes().size(), 1);
    QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Transfer"));
    QCOMPARE(MessageBox::lastShown().text, message);
    QCOMPARE(MessageBox::lastShown().icon, QMessageBox::Warning);
    QCOMPARE(rowCount("transactions"), 0);
}

void TestTransactionActions::transferInSplitMode()
{
    // A non-zero line is refused; the second run sets every line to zero.
    DialogDriver::whenShown<TransactionFormDialog>([&](TransactionFormDialog* form) {
        // The payee makes this a transfer and the Split button puts the form in split mode, which
        // is the combination that OK refuses while a line has an amount.
        fill(form, QStringLiteral("[Transfer] Savings"), 2500);
        chooseCategory(category(form), QStringLiteral("Groceries"));
        splitButton(form)->click();
        DialogDriver::whenShown<TransactionFormDialog>([](TransactionFormDialog* again) {
            lineAmount(splitLines(again), 0)->setMinorUnits(0);
            again->accept();
        });
        form->accept();
    });
    QVERIFY(TransactionActions::presentNewTransaction(m_state, m_checking, nullptr, nullptr));

    // One text in the list: the second OK, with the line at zero, brought up no box.
    QCOMPARE(shownTexts(), QStringList{"A transfer can't be split across categories"});
    const QStringList ids = rowIdsInStoredOrder();
    QCOMPARE(ids.size(), 2);
    const Transaction source = stored(ids[1]);
    // The amount follows the lines, so a zero line makes it 0 and not the 2500 typed at first.
    // Zero lines are not stored, yet the row keeps its split mark and is still saved as a
    // transfer.
    QCOMPARE(source.amount, 0);
    QVERIFY(source.isSplit);
    QCOMPARE(source.payee, QStringLiteral("Transfer to Savings"));
    QCOMPARE(rowCount("split_lines"), 0);
}

void TestTransactionActions::unknownCategoryKeepsTheFormOpen_data()
{
    QTest::addColumn<bool>("split");
    QTest::newRow("single category") << false;
    QTest::newRow("split line") << true;
}

// "Salary" where only "Salary / Wages" exists: OK is refused with the form
// still open and filled in; the corrected text is stored.
void TestTransactionActions::unknownCategoryKeepsTheFormOpen()
{
    QFETCH(bool, split);
    bool stillOpen = false;
    QString payeeKept;
    DialogDriver::whenShown<TransactionFormDialog>([&](TransactionFormDialog* form) {
        // The last argument makes this a deposit: 250000 is stored with a plus sign, where the
        // default stores a payment.
        fill(form, QStringLiteral("Employer"), 250000, false);
        if (split)
            splitButton(form)->click();
        // Both cases type into an editable combo box, so one variable serves the category of the
        // form and that of the first split line.
        QComboBox* box = split ? lineCategory(splitLines(form), 0) : category(form);
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QStringLiteral("Salary"));
        // This refusal leaves the form open during accept(), so the handler can go on with the
        // same form. The transfer refusals differ: there the form closes and the command shows it
        // again, which takes a second handler.
        form->accept();
        stillOpen = form->isVisible();
        payeeKept = payee(form)->text();
        // Selecting everything makes the key presses replace the wrong name; otherwise they would
        // be added to it.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QStringLiteral("Salary / Wages"));
        form->accept();
    });
    QVERIFY(TransactionActions::presentNewTransaction(m_state, m_checking, nullptr, nullptr));

    QVERIFY(stillOpen);
    QCOMPARE(payeeKept, QStringLiteral("Employer"));
    // Exactly one box for two presses of OK: the corrected name went through without a question.
    QCOMPARE(MessageBox::shownBoxes().size(), 1);
    QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Unknown Category"));
    QCOMPARE(MessageBox::lastShown().text, QStringLiteral("No category named \"Salary\""));
    QCOMPARE(MessageBox::lastShown().icon, QMessageBox::Warning);
    const QString wages = m_state->categories()->getByName(QStringLiteral("Salary / Wages"))->id;
    const Transaction t = stored(rowIdsInStoredOrder().value(0));
    QCOMPARE(t.amount, qint64(250000));
    if (split)
        QCOMPARE(m_state->splitLines()->getByTransaction(t.id).value(0).categoryId, wages);
    else
        QCOMPARE(t.categoryId, wages);
}

void TestTransactionActions::categoryTypedOverASplitLine()
{
    const QString groceries = m_state->categories()->getByName(QStringLiteral("Groceries"))->id;
    const QString utilities = m_state->categories()->getByName(QStringLiteral("Utilities"))->id;
    // The row is marked as split and gets one line over its full amount, -3000, so the lines add
    // up to the row when the editor opens.
    Transaction split = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Market", -3000));
    split.isSplit = true;
    QVERIFY(m_state->transactions()->update(split));
    SplitLine line = splitLine(groceries, -3000);
    line.transactionId = split.id;
    QVERIFY(m_state->splitLines()->insert(line));

    QString shown;
    DialogDriver::whenShown<SplitEditorDialog>([&shown](SplitEditorDialog* dialog) {
        QComboBox* box = lineCategory(dialog->findChild<SplitLinesWidget*>(), 0);
        // Read before typing: it proves that the editor opened with the stored category, so the
        // later change comes from the typed text.
        shown = box->currentText();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QStringLiteral("Utilities"));
        dialog->accept();
    });
    QVERIFY(TransactionActions::editSplits(m_state, split, nullptr));

    QCOMPARE(shown, QStringLiteral("Groceries"));
    QCOMPARE(m_state->splitLines()->getByTransaction(split.id).value(0).categoryId, utilities);
}

// The edit form shows a stored transfer under its "Transfer to" payee: its
// Split... still makes no split of a transfer, and the form comes back.
void TestTransactionActions::editOfATransferLegRefusesSplitLines()
{
    // -2500 on Checking and +2500 on Savings.
    const Transaction leg = storeTransfer(-2500);
    // The counterpart, not the edited leg; the edited leg is compared with the copy in leg.
    const Transaction before = stored(leg.transferLinkId);
    bool reopened = false;
    DialogDriver::whenShown<TransactionFormDialog>([&](TransactionFormDialog* form) {
        splitButton(form)->click();
        chooseCategory(lineCategory(splitLines(form), 0), QStringLiteral("Groceries"));
        lineAmount(splitLines(form), 0)->setMinorUnits(2500);
        // Armed before accept(), because the refusal reopens the form right after this handler.
        // Rejecting it then makes editInDialog() return false.
        DialogDriver::whenShown<TransactionFormDialog>([&reopened](TransactionFormDialog* again) {
            reopened = true;
            again->reject();
        });
        form->accept();
    });
    QVERIFY(!TransactionActions::editInDialog(m_state, leg, nullptr));

    QVERIFY(reopened);
    QCOMPARE(shownTexts(), QStringList{"A transfer can't be split across categories"});
    QCOMPARE(rowCount("split_lines"), 0);
    // Neither leg may have moved: the split mark, the amount and the link of the edited row, and
    // the amount of the other one, are as they were before the form opened.
    const Transaction after = stored(leg.id);
    QVERIFY(!after.isSplit);
    QCOMPARE(after.amount, leg.amount);
    QCOMPARE(after.transferLinkId, leg.transferLinkId);
    QCOMPARE(stored(leg.transferLinkId).amount, before.amount);
}

void TestTransactionActions::uncategorizedSplitLineAsksForACategory()
{
    DialogDriver::whenShown<TransactionFormDialog>([&](TransactionFormDialog* form) {
        fill(form, QStringLiteral("Market"), 2500);
        splitButton(form)->click(); // one line of 25.00 without a category
        // Only the category is added in the reopened form. The payee, the amount and the split
        // line from the first attempt have to be there still for the second OK to succeed.
        DialogDriver::whenShown<TransactionFormDialog>([](TransactionFormDialog* again) {
            chooseCategory(lineCategory(splitLines(again), 0), QStringLiteral("Groceries"));
            again->accept();
        });
        form->accept();
    });
    QVERIFY(TransactionActions::presentNewTransaction(m_state, m_checking, nullptr, nullptr));

    QCOMPARE(MessageBox::shownBoxes().size(), 1);
    QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Split Transaction"));
    const Transaction saved = stored(rowIdsInStoredOrder().value(0));
    const QList<SplitLine> lines = m_state->splitLines()->getByTransaction(saved.id);
    QCOMPARE(lines.size(), 1);
    // The line shows 25.00 without a sign in the form and is stored with the sign of the payment,
    // -2500.
    QCOMPARE(lines[0].amount, -2500);
    QCOMPARE(lines[0].categoryId, m_state->categories()->getByName(QStringLiteral("Groceries"))->id);
}

// Duplicates the Savings leg of a transfer from Checking. The copy is a transfer seen from
// Savings, with its own two rows, and the original pair is not linked to it.
void TestTransactionActions::duplicateOfCounterpartMakesNewPair()
{
    const Transaction source = storeTransfer(-5000);
    Transaction counterpart = stored(source.transferLinkId);
    // Gives the counterpart a cleared mark and a check number, which the duplicate must not take
    // over. The lambda is called on the spot and hands update() a changed copy.
    QVERIFY(m_state->transactions()->update([&] {
        Transaction t = counterpart;
        t.cleared = true;
        t.checkNumber = QStringLiteral("77");
        return t;
    }()));
    // Read again because update() has changed the stored row; duplicate() gets the row with the
    // cleared mark and the number in it.
    counterpart = stored(counterpart.id);

    QString prefilledPayee;
    QDate prefilledDate;
    // Both start with the opposite of what is expected, true and "x", so the checks below can't
    // pass if the handler never ran.
    bool prefilledCleared = true;
    QString prefilledNumber = QStringLiteral("x");
    acceptNextForm([&](TransactionFormDialog* form) {
        prefilledPayee = payee(form)->text();
        prefilledDate = date(form)->date();
        prefilledCleared = cleared(form)->isChecked();
        prefilledNumber = checkNumber(form)->text();
    });
    QVERIFY(TransactionActions::duplicate(m_state, counterpart, nullptr));

    // The stored payee of this leg is "Transfer from Checking". The form gets the typed notation
    // instead, which is what resolveTransferPayee() understands when OK is pressed.
    QCOMPARE(prefilledPayee, QStringLiteral("[Transfer] Checking"));
    QCOMPARE(prefilledDate, QDate::currentDate());
    QVERIFY(!prefilledCleared);
    QVERIFY(prefilledNumber.isEmpty());
    const QStringList ids = rowIdsInStoredOrder();
    // Rows 0 and 1 are the original pair, 2 is the new counterpart and 3 the new source. The
    // source sits in Savings with +5000, so its counterpart in Checking has -5000.
    QCOMPARE(ids.size(), 4);
    const Transaction newCounterpart = stored(ids[2]);
    const Transaction newSource = stored(ids[3]);
    QCOMPARE(newSource.accountId, m_savings);
    QCOMPARE(newSource.amount, 5000);
    QCOMPARE(newSource.payee, QStringLiteral("Transfer to Checking"));
    QCOMPARE(newCounterpart.accountId, m_checking);
    QCOMPARE(newCounterpart.amount, -5000);
    QCOMPARE(newCounterpart.payee, QStringLiteral("Transfer from Savings"));
    QCOMPARE(newSource.transferLinkId, newCounterpart.id);
}

void TestTransactionActions::duplicateOfTransferToDeletedAccount()
{
    const Transaction source = storeTransfer(-5000);
    // A soft-deleted account can still be read by id, so the form is prefilled with its name, but
    // the name no longer resolves to a destination.
    QVERIFY(m_state->accounts()->softDelete(m_savings));

    QString prefilledPayee;
    DialogDriver::whenShown<TransactionFormDialog>([&](TransactionFormDialog* form) {
        prefilledPayee = payee(form)->text();
        DialogDriver::whenShown<TransactionFormDialog>([](TransactionFormDialog* again) { again->reject(); });
        form->accept();
    });
    QVERIFY(!TransactionActions::duplicate(m_state, source, nullptr));

    QCOMPARE(prefilledPayee, QStringLiteral("[Transfer] Savings"));
    QCOMPARE(shownTexts(), QStringList{"Transfer account not found"});
    // The two rows are the original pair; nothing was added.
    QCOMPARE(rowCount("transactions"), 2);
}

void TestTransactionActions::duplicateOfTransferToUnreadableAccount()
{
    Transaction orphan = storeTransfer(-5000);
    // A fresh UUID that belongs to no account, so there is no name to build a "[Transfer] ..."
    // payee from. The stored payee is then taken as ordinary text.
    orphan.transferDestAccountId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    orphan.payee = QStringLiteral("Transfer to Gone");
    QVERIFY(m_state->transactions()->update(orphan));

    // Nothing is typed: the form is accepted just as it was prefilled.
    acceptNextForm([](TransactionFormDialog*) {});
    QVERIFY(TransactionActions::duplicate(m_state, orphan, nullptr));

    // The third row, after the two of the stored transfer. It is a plain transaction without a
    // link or destination, and no counterpart follows it, so the total is 3.
    const Transaction copy = stored(rowIdsInStoredOrder().value(2));
    QCOMPARE(copy.payee, QStringLiteral("Transfer to Gone"));
    QCOMPARE(copy.amount, -5000);
    QVERIFY(!copy.isTransfer());
    QVERIFY(copy.transferDestAccountId.isEmpty());
    QCOMPARE(rowCount("transactions"), 3);
}

void TestTransactionActions::editLeavingSplitModeDeletesLines()
{
    const QString groceries = m_state->categories()->getByName(QStringLiteral("Groceries"))->id;
    Transaction split;
    split.id = m_fixture->addTransaction(m_checking, "2024-03-01", "Market", -3000);
    split = stored(split.id);
    split.isSplit = true;
    QVERIFY(m_state->transactions()->update(split));
    // -1000 and -2000 add up to the -3000 of the row, as a stored split should.
    for (qint64 amount : {-1000, -2000}) {
        SplitLine line = splitLine(groceries, amount);
        line.transactionId = split.id;
        QVERIFY(m_state->splitLines()->insert(line));
    }

    acceptNextForm([](TransactionFormDialog* form) {
        // Confirms that the form opened in split mode, without which leaving that mode would prove
        // nothing.
        QVERIFY(splitLines(form)->isVisibleTo(form));
        clearSplitButton(form)->click();
        chooseCategory(category(form), QStringLiteral("Groceries"));
    });
    QVERIFY(TransactionActions::editInDialog(m_state, split, nullptr));

    const Transaction after = stored(split.id);
    QVERIFY(!after.isSplit);
    // Leaving split mode keeps the total of -3000 and turns it into one category; the two stored
    // lines are removed in the same edit.
    QCOMPARE(after.amount, -3000);
    QCOMPARE(after.categoryId, groceries);
    QCOMPARE(rowCount("split_lines"), 0);
}

void TestTransactionActions::editOfOneTransferLeg_data()
{
    QTest::addColumn<QString>("edited"); // the leg the form opens on
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("counterpart"); // live, deleted or missing
    QTest::addColumn<qint64>("otherAmount");
    QTest::addColumn<QDate>("otherDate");

    const QDate march(2024, 3, 1);
    // The other leg has the opposite sign: 7500 typed on the source (-5000) gives -7500 there and
    // +7500 on the counterpart. Opened on the counterpart, the same 7500 stays positive and the
    // source becomes -7500.
    QTest::newRow("amount") << "source" << "amount" << "live" << qint64(7500) << march;
    QTest::newRow("date") << "source" << "date" << "live" << qint64(5000) << QDate(2024, 3, 9);
    QTest::newRow("amount of the counterpart") << "counterpart" << "amount" << "live" << qint64(-7500) << march;
    QTest::newRow("payee") << "source" << "payee" << "live" << qint64(5000) << march;
    QTest::newRow("memo") << "source" << "memo" << "live" << qint64(5000) << march;
    // A soft-deleted counterpart no longer follows: the source changes to -7500 and the deleted
    // row keeps its 5000.
    QTest::newRow("counterpart deleted") << "source" << "amount" << "deleted" << qint64(5000) << march;
    // The last two values are placeholders. Without a counterpart row the test returns before it
    // compares them.
    QTest::newRow("counterpart missing") << "source" << "amount" << "missing" << qint64(0) << QDate();
}

// The two legs of a transfer hold the same money: an amount or date typed
// on one moves the other; everything else on the other leg stays its own.
void TestTransactionActions::editOfOneTransferLeg()
{
    QFETCH(QString, edited);
    QFETCH(QString, field);
    QFETCH(QString, counterpart);
    QFETCH(qint64, otherAmount);
    QFETCH(QDate, otherDate);
    const Transaction source = storeTransfer(-5000);
    Transaction other = stored(source.transferLinkId);
    // Values that the source leg does not have, so copying the whole edited row over the
    // counterpart would show up below.
    other.memo = QStringLiteral("their memo");
    other.checkNumber = QStringLiteral("88");
    other.cleared = true;
    other.updatedAt = QDateTime(QDate(2024, 3, 2), QTime(8, 0), Qt::UTC);
    QVERIFY(m_state->transactions()->update(other));
    Transaction aged = stored(source.id);
    aged.updatedAt = other.updatedAt;
    QVERIFY(m_state->transactions()->update(aged));
    if (counterpart == QLatin1String("deleted"))
        QVERIFY(m_state->transactions()->softDelete(other.id));
    // softDelete() keeps the row in the table, so a counterpart that is gone altogether takes a
    // DELETE in SQL.
    if (counterpart == QLatin1String("missing"))
        QVERIFY(exec(QStringLiteral("DELETE FROM transactions WHERE id = '%1'").arg(other.id)));
    const Transaction opened = edited == QLatin1String("source") ? stored(source.id) : stored(other.id);
    // Taken from the opened leg and not from the other row, which may no longer exist.
    const QString otherId = opened.transferLinkId;
    // Read after all the preparation, so its version is the one the edit starts from. stored()
    // can't be used, as the row may be missing.
    const Transaction otherBefore = m_state->transactions()->getById(otherId).value_or(Transaction());

    acceptNextForm([field](TransactionFormDialog* form) { typeIntoForm(form, field); });
    QVERIFY(TransactionActions::editInDialog(m_state, opened, nullptr));

    const Transaction mine = stored(opened.id);
    // The link stays even when the row it points to is deleted or gone.
    QCOMPARE(mine.transferLinkId, otherId);
    QCOMPARE(mine.amount, field == QLatin1String("amount") ? (opened.amount < 0 ? -7500 : 7500) : opened.amount);
    const std::optional<Transaction> theirs = m_state->transactions()->getById(otherId);
    // An edit neither recreates a missing counterpart nor removes one that is there.
    QCOMPARE(theirs.has_value(), counterpart != QLatin1String("missing"));
    QVERIFY(MessageBox::shownBoxes().isEmpty());
    if (!theirs)
        return;
    QCOMPARE(theirs->amount, otherAmount);
    QCOMPARE(theirs->date, otherDate);
    QCOMPARE(theirs->payee, otherBefore.payee);
    QCOMPARE(theirs->memo, otherBefore.memo);
    QCOMPARE(theirs->checkNumber, otherBefore.checkNumber);
    QCOMPARE(theirs->cleared, otherBefore.cleared);
    QCOMPARE(theirs->reconciled, otherBefore.reconciled);
    QCOMPARE(theirs->transferLinkId, opened.id);
    // Only an amount or a date travels to the other leg, and only if that leg is live. A payee or
    // memo edit, or a deleted counterpart, must leave the version as it was.
    const bool moved = counterpart == QLatin1String("live") && (field == QLatin1String("amount") || field == QLatin1String("date"));
    // A leg the edit did not move is not written at all; a moved one is a
    // write for the user, one version past the stored one.
    QCOMPARE(theirs->version, otherBefore.version + (moved ? 1 : 0));
    if (moved)
        QCOMPARE(theirs->syncStatus, SyncStatus::Pending);
    QCOMPARE(theirs->isDeleted(), counterpart == QLatin1String("deleted"));
}

void TestTransactionActions::reconciledEditAsks_data()
{
    QTest::addColumn<QString>("reconciled"); // this, other or both legs
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("answer"); // NoButton: the box's default
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("changed");

    const QString mine = QStringLiteral(
        "This transaction is reconciled. Changing its amount or date means that the statement it was reconciled "
        "with no longer matches. Change it anyway?");
    const QString theirs = QStringLiteral(
        "The other side of this transfer is reconciled in Savings. Changing its amount or date means that the "
        "statement it was reconciled with no longer matches. Change it anyway?");
    // NoButton means that no answer is prepared, so the box gives its default. The rows with it
    // expect the same outcome as an explicit No.
    const int none = QMessageBox::NoButton;
    QTest::newRow("amount, default answer") << "this" << "amount" << none << mine << false;
    QTest::newRow("amount, no") << "this" << "amount" << int(QMessageBox::No) << mine << false;
    QTest::newRow("amount, yes") << "this" << "amount" << int(QMessageBox::Yes) << mine << true;
    QTest::newRow("date, no") << "this" << "date" << none << mine << false;
    // The question is about the amount and the date; a memo change on a reconciled row is saved
    // without asking.
    QTest::newRow("memo asks nothing") << "this" << "memo" << none << "" << true;
    QTest::newRow("other leg, no") << "other" << "amount" << none << theirs << false;
    QTest::newRow("other leg, yes") << "other" << "date" << int(QMessageBox::Yes) << theirs << true;
    // With both legs reconciled there is one question, the one about the edited row. The other leg
    // does not raise a second box.
    QTest::newRow("both legs") << "both" << "amount" << none << mine << false;
}

// A No opens the form again with what was typed and stores nothing.
void TestTransactionActions::reconciledEditAsks()
{
    QFETCH(QString, reconciled);
    QFETCH(QString, field);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(bool, changed);
    const Transaction source = storeTransfer(-5000);
    // "both" is neither "other" nor "this", so it passes the two conditions and marks both legs.
    if (reconciled != QLatin1String("other"))
        markReconciled(source.id);
    if (reconciled != QLatin1String("this"))
        markReconciled(source.transferLinkId);
    // Read after the marking, which has itself changed the rows. The update times compared at the
    // end would differ otherwise.
    const Transaction before = stored(source.id);
    const Transaction otherBefore = stored(source.transferLinkId);

    if (answer != QMessageBox::NoButton)
        MessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
    qint64 reopenedAmount = -1;
    QDate reopenedDate;
    DialogDriver::whenShown<TransactionFormDialog>([&](TransactionFormDialog* form) {
        typeIntoForm(form, field);
        // The form comes back only after a No. A handler armed in the other cases would be waiting
        // for a form that never appears.
        if (!changed) {
            DialogDriver::whenShown<TransactionFormDialog>([&](TransactionFormDialog* again) {
                reopenedAmount = amount(again)->minorUnits();
                reopenedDate = date(again)->date();
                again->reject();
            });
        }
        form->accept();
    });
    QCOMPARE(TransactionActions::editInDialog(m_state, before, nullptr), changed);

    if (question.isEmpty()) {
        QVERIFY(MessageBox::shownBoxes().isEmpty());
    } else {
        QCOMPARE(MessageBox::shownBoxes().size(), 1);
        QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Change Reconciled Transaction"));
        QCOMPARE(MessageBox::lastShown().icon, QMessageBox::Warning);
        QCOMPARE(MessageBox::lastShown().text, question);
    }
    const Transaction after = stored(source.id);
    const Transaction otherAfter = stored(source.transferLinkId);
    if (!changed) {
        // The form returns with what was typed, not with the stored values. For an amount edit it
        // shows 7500 and 1 March, for a date edit 5000 and 9 March. The amount has no sign here,
        // though the row holds -5000.
        QCOMPARE(reopenedAmount, field == QLatin1String("amount") ? 7500 : 5000);
        QCOMPARE(reopenedDate, field == QLatin1String("date") ? QDate(2024, 3, 9) : QDate(2024, 3, 1));
        QCOMPARE(after.amount, before.amount);
        QCOMPARE(after.date, before.date);
        // Unchanged update times show that the rows were not written at all, which equal amounts
        // and dates alone would not prove.
        QCOMPARE(after.updatedAt, before.updatedAt);
        QCOMPARE(otherAfter.updatedAt, otherBefore.updatedAt);
        return;
    }
    QCOMPARE(after.memo, field == QLatin1String("memo") ? QStringLiteral("my memo") : QString());
    // Whatever was edited, the legs still mirror each other: an amount edit ends at -7500 and
    // +7500, a memo edit leaves -5000 and +5000.
    QCOMPARE(otherAfter.amount, -after.amount);
    QCOMPARE(otherAfter.date, after.date);
    // Yes changes the money, not the marks.
    QCOMPARE(after.reconciled, before.reconciled);
    QCOMPARE(otherAfter.reconciled, otherBefore.reconciled);
}

void TestTransactionActions::editWithTransferPayee_data()
{
    QTest::addColumn<bool>("startAsTransfer");
    QTest::addColumn<QString>("typedPayee");
    QTest::addColumn<QString>("linkedAccount");
    QTest::addColumn<int>("liveRows");

    // Two live rows in every case. In the last one the table holds three: the edited row, the new
    // leg in Brokerage and the old Savings leg, which is soft-deleted and not counted.
    QTest::newRow("ordinary row becomes a transfer") << false << "[Transfer] Savings" << "Savings" << 2;
    QTest::newRow("same account keeps its link") << true << "[Transfer] Savings" << "Savings" << 2;
    QTest::newRow("other account replaces the counterpart") << true << "[Transfer] Brokerage" << "Brokerage" << 2;
}

void TestTransactionActions::editWithTransferPayee()
{
    QFETCH(bool, startAsTransfer);
    QFETCH(QString, typedPayee);
    QFETCH(QString, linkedAccount);
    QFETCH(int, liveRows);
    const QString brokerage = m_fixture->addAccount(QStringLiteral("Brokerage"));
    const QHash<QString, QString> accountIds{{"Savings", m_savings}, {"Brokerage", brokerage}};

    // Both kinds of row start in Checking with -5000, so the checks on the counterpart can be the
    // same for all three cases.
    const Transaction before = startAsTransfer
        ? storeTransfer(-5000)
        : stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Move money", -5000));
    acceptNextForm([typedPayee](TransactionFormDialog* form) { payee(form)->setText(typedPayee); });
    QVERIFY(TransactionActions::editInDialog(m_state, before, nullptr));

    const Transaction after = stored(before.id);
    QCOMPARE(after.payee, QStringLiteral("Transfer to %1").arg(linkedAccount));
    QCOMPARE(after.transferDestAccountId, accountIds.value(linkedAccount));
    const Transaction counterpart = stored(after.transferLinkId);
    QVERIFY(!counterpart.isDeleted());
    QCOMPARE(counterpart.accountId, accountIds.value(linkedAccount));
    QCOMPARE(counterpart.transferLinkId, before.id);
    QCOMPARE(counterpart.amount, 5000);
    QCOMPARE(counterpart.payee, QStringLiteral("Transfer from Checking"));
    // Typing the account that the transfer already goes to must reuse the existing counterpart,
    // not replace it with an equal one.
    if (startAsTransfer && linkedAccount == QLatin1String("Savings"))
        QCOMPARE(after.transferLinkId, before.transferLinkId);
    // After a change of account the old counterpart has to go; left live, Savings would still show
    // money that went to Brokerage.
    if (startAsTransfer && linkedAccount != QLatin1String("Savings"))
        QVERIFY(stored(before.transferLinkId).isDeleted());

    // Counts live rows only. rowCount() would include the replaced counterpart, which is
    // soft-deleted and still in the table.
    QSqlQuery live(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE deleted_at IS NULL"));
    QVERIFY(live.next());
    QCOMPARE(live.value(0).toInt(), liveRows);
}

void TestTransactionActions::reconciledRowRetargetedMakesNoReconciledCounterpart_data()
{
    QTest::addColumn<bool>("startAsTransfer");
    QTest::addColumn<QString>("typedPayee");

    QTest::newRow("reconciled row becomes a transfer") << false << "[Transfer] Savings";
    QTest::newRow("reconciled transfer moved to another account") << true << "[Transfer] Brokerage";
}

// Only a reconciliation of an account marks its rows reconciled: a row
// that a transfer edit creates there was never on its statement.
void TestTransactionActions::reconciledRowRetargetedMakesNoReconciledCounterpart()
{
    QFETCH(bool, startAsTransfer);
    QFETCH(QString, typedPayee);
    m_fixture->addAccount(QStringLiteral("Brokerage"));
    const Transaction before = startAsTransfer
        ? storeTransfer(-5000)
        : stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Move money", -5000));
    // The mark is set before the form opens, and the row is read again for editInDialog() so that
    // the form sees it. No answer is prepared for a box, as changing the payee alone touches
    // neither amount nor date.
    markReconciled(before.id);
    acceptNextForm([typedPayee](TransactionFormDialog* form) { payee(form)->setText(typedPayee); });
    QVERIFY(TransactionActions::editInDialog(m_state, stored(before.id), nullptr));

    const Transaction after = stored(before.id);
    // The edited row keeps its mark; the row created in the other account starts without one.
    QVERIFY(after.reconciled);
    const Transaction counterpart = stored(after.transferLinkId);
    QVERIFY(!counterpart.isDeleted());
    QCOMPARE(counterpart.amount, 5000);
    QCOMPARE(counterpart.reconciled, false);
}

void TestTransactionActions::editKeepsWhatASyncStoredMeanwhile()
{
    const Transaction before = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Grocer", -1200));
    // The id is copied into the handler, which then reads the row afresh. before stays the copy
    // from the time the form opened, as a caller would hold it.
    acceptNextForm([this, id = before.id](TransactionFormDialog* form) {
        // A sync run during the open form: the server's id and a newer version.
        Transaction synced = stored(id);
        synced.version = 4;
        synced.syncStatus = SyncStatus::Synced;
        synced.serverId = QStringLiteral("srv-17");
        // Stores the row with version 4 as given, where update() would count one further. The edit
        // must then be applied to this row: saving the older copy would lose the server id.
        QVERIFY(m_state->transactions()->storePulled(synced));
        memo(form)->setText(QStringLiteral("weekly shop"));
    });
    QVERIFY(TransactionActions::editInDialog(m_state, before, nullptr));

    const Transaction after = stored(before.id);
    QCOMPARE(after.memo, QStringLiteral("weekly shop"));
    QCOMPARE(after.serverId, QStringLiteral("srv-17"));
    // The edit is one version past what the sync stored.
    QCOMPARE(after.version, 5);
    QCOMPARE(after.syncStatus, SyncStatus::Pending);
}

void TestTransactionActions::editOfARowDeletedMeanwhile()
{
    const Transaction before = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Grocer", -1200));
    acceptNextForm([this, id = before.id](TransactionFormDialog* form) {
        // Deleted after the form has opened, so the check for it has to come at saving time and
        // not only at the start.
        QVERIFY(m_state->transactions()->softDelete(id));
        memo(form)->setText(QStringLiteral("too late"));
    });
    QVERIFY(!TransactionActions::editInDialog(m_state, before, nullptr));

    const Transaction after = stored(before.id);
    QVERIFY(after.isDeleted());
    // The deletion stands, and the typed memo is not written to the deleted row.
    QVERIFY(after.memo.isEmpty());
    QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Transaction Not Saved"));
}

void TestTransactionActions::formForAnAccountDeletedMeanwhile_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("new transaction") << "new";
    QTest::newRow("new transfer") << "transfer";
    QTest::newRow("edit") << "edit";
}

// A sync deletes the account (only the account: its rows may come in a
// later pull) while a form for one of its rows is open. Nothing is
// written, in it or in the other account, and a box says why.
void TestTransactionActions::formForAnAccountDeletedMeanwhile()
{
    QFETCH(QString, command);
    const Transaction before = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Grocer", -1200));
    const auto deleteAccount = [this] { QVERIFY(m_state->accounts()->softDelete(m_checking)); };
    acceptNextForm([&](TransactionFormDialog* form) {
        // The form is open by now, so the command passed its opening checks with a live account.
        // The deletion can be noticed only when it saves.
        deleteAccount();
        if (command == QLatin1String("edit")) {
            memo(form)->setText(QStringLiteral("too late"));
            // Leaves only this handler; acceptNextForm() still accepts the form afterwards.
            return;
        }
        QTest::keyClicks(payee(form), command == QLatin1String("transfer") ? QStringLiteral("[Transfer] Savings")
                                                                             : QStringLiteral("Cafe"));
        fill(form, payee(form)->text(), 450);
    });
    const bool saved = command == QLatin1String("edit")
        ? TransactionActions::editInDialog(m_state, before, nullptr)
        : TransactionActions::presentNewTransaction(m_state, m_checking, nullptr, nullptr);
    QVERIFY(!saved);
    QCOMPARE(MessageBox::lastShown().icon, QMessageBox::Warning);
    QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Transaction Not Saved"));
    QCOMPARE(MessageBox::lastShown().text, QStringLiteral("This account was deleted."));
    // The single row from the start is all there is: no new transaction in Checking, and for the
    // transfer case no lone counterpart in Savings either.
    QCOMPARE(rowIdsInStoredOrder(), QStringList{before.id});
    const Transaction after = stored(before.id);
    QVERIFY(after.memo.isEmpty());
    // The same update time means that the row was not written, not even with equal values.
    QCOMPARE(after.updatedAt, before.updatedAt);
}

void TestTransactionActions::splitLineKeepsADeletedCategory_data()
{
    QTest::addColumn<bool>("inForm");
    QTest::newRow("edit form") << true;
    QTest::newRow("split editor") << false;
}

// A line's category was deleted since (here or on another device): the
// line shows it as deleted and OK keeps it, as the form's own category.
void TestTransactionActions::splitLineKeepsADeletedCategory()
{
    QFETCH(bool, inForm);
    const QString groceries = m_state->categories()->getByName(QStringLiteral("Groceries"))->id;
    const QString gifts = m_state->categories()->getByName(QStringLiteral("Gifts"))->id;
    Transaction split = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Market", -5000));
    split.isSplit = true;
    QVERIFY(m_state->transactions()->update(split));
    // The lines add up to the row: -3000 and -2000 make -5000.
    for (const auto& [category, amount] : {std::pair{groceries, qint64(-3000)}, std::pair{gifts, qint64(-2000)}}) {
        SplitLine line = splitLine(category, amount);
        line.transactionId = split.id;
        QVERIFY(m_state->splitLines()->insert(line));
    }
    // Deleted after the lines were stored, so one line now points to a deleted category.
    QVERIFY(m_state->categories()->softDelete(gifts));

    QStringList shown;
    // Notes the category that each line shows, then changes the memo in column 2 of the first line
    // so that OK has something to save.
    const auto typeMemo = [&shown](SplitLinesWidget* lines) {
        for (int row = 0; row < lines->table()->rowCount(); ++row)
            shown << lineCategory(lines, row)->currentText();
        lines->table()->item(0, 2)->setText(QStringLiteral("bread"));
    };
    // A refused OK opens the dialog again: give up on it then. The watch
    // for that ends soon after, waited for below.
    constexpr int kReopenWatchMs = 300;
    // Set once the command has returned. The flag is shared and not a plain local, so a late
    // handler still reads valid memory.
    const auto returned = std::make_shared<bool>(false);
    const auto giveUpWhenReopened = [returned](QDialog* dialog) {
        if (!*returned)
            dialog->reject();
    };
    bool saved = false;
    if (inForm) {
        // The watch for a reopened form is armed before acceptNextForm() presses OK. If a deleted
        // category were refused, the handler would reject the returning form and saved would be
        // false, where the test would otherwise hang.
        acceptNextForm([&typeMemo, giveUpWhenReopened](TransactionFormDialog* form) {
            typeMemo(splitLines(form));
            DialogDriver::whenShown<TransactionFormDialog>(giveUpWhenReopened, kReopenWatchMs);
        });
        saved = TransactionActions::editInDialog(m_state, split, nullptr);
    } else {
        DialogDriver::whenShown<SplitEditorDialog>([&typeMemo, giveUpWhenReopened](SplitEditorDialog* dialog) {
            typeMemo(dialog->findChild<SplitLinesWidget*>());
            DialogDriver::whenShown<SplitEditorDialog>(giveUpWhenReopened, kReopenWatchMs);
            // Presses the real OK button and does not call accept() directly, so the connection
            // from the button box is covered too.
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        saved = TransactionActions::editSplits(m_state, split, nullptr);
    }
    *returned = true;
    // Waits 600 ms for a watch of 300 ms, so it has ended before the next test opens a dialog that
    // it could catch.
    QTest::qWait(2 * kReopenWatchMs);

    QVERIFY(MessageBox::shownBoxes().isEmpty());
    QVERIFY(saved);
    // The order of the lines in the table is not part of this check, so the texts are sorted
    // first.
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, (QStringList{QStringLiteral("Gifts (deleted)"), QStringLiteral("Groceries")}));
    QHash<QString, QString> memoOf;
    for (const SplitLine& line : m_state->splitLines()->getByTransaction(split.id))
        memoOf.insert(line.categoryId, line.memo);
    QCOMPARE(memoOf.size(), 2);
    QCOMPARE(memoOf.value(groceries, QStringLiteral("<none>")), QStringLiteral("bread"));
    QCOMPARE(memoOf.value(gifts, QStringLiteral("<none>")), QString());
}

void TestTransactionActions::editSplitsWithOnlyZeroLines()
{
    const QString groceries = m_state->categories()->getByName(QStringLiteral("Groceries"))->id;
    // The row has a category of its own besides the split line; that one must remain when the
    // lines go.
    Transaction split = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Market", -3000, groceries));
    split.isSplit = true;
    QVERIFY(m_state->transactions()->update(split));
    SplitLine line = splitLine(groceries, -3000);
    line.transactionId = split.id;
    QVERIFY(m_state->splitLines()->insert(line));

    DialogDriver::whenShown<SplitEditorDialog>([](SplitEditorDialog* dialog) {
        auto* lines = dialog->findChild<SplitLinesWidget*>();
        // The only line is set to zero, so nothing is left to split.
        lineAmount(lines, 0)->setMinorUnits(0);
        dialog->accept();
    });
    QVERIFY(TransactionActions::editSplits(m_state, split, nullptr));

    const Transaction after = stored(split.id);
    // The editor turns the row back into an ordinary one and keeps its -3000. The total is not
    // recalculated from the zero line, unlike in the transaction form, where transferInSplitMode()
    // ends with an amount of 0.
    QVERIFY(!after.isSplit);
    QCOMPARE(after.categoryId, groceries);
    QCOMPARE(after.amount, -3000);
    // Two writes for the user: the split marked, then the edit.
    QCOMPARE(after.version, split.version + 2);
    QCOMPARE(rowCount("split_lines"), 0);
}

// A transfer moves the whole amount to the other account: it has no
// categories to split it across, and the split editor never opens on one.
void TestTransactionActions::editSplitsRefusesATransfer()
{
    const Transaction transfer = storeTransfer(-5000);
    bool editorShown = false;
    // Expected not to run. Should the editor open after all, the reject lets editSplits() return,
    // and the flag reports it. The last argument limits the watch to 300 ms.
    DialogDriver::whenShown<SplitEditorDialog>([&editorShown](SplitEditorDialog* dialog) {
        editorShown = true;
        dialog->reject();
    }, 300);
    QVERIFY(!TransactionActions::editSplits(m_state, transfer, nullptr));
    // Longer than the 300 ms watch, so the watch is over before the flag is checked and can't
    // reach into a later test.
    QTest::qWait(350);
    QVERIFY(!editorShown);
    QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Transfer"));
    QCOMPARE(MessageBox::lastShown().text, QStringLiteral("A transfer can't be split across categories"));
    QCOMPARE(stored(transfer.id).isSplit, false);
    QCOMPARE(rowCount("split_lines"), 0);
}

void TestTransactionActions::editKeepsAnAmountBeyondTheFormsBound_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<qint64>("held");
    // The amounts are in minor units: the first is 150,000,000.00 dollars and does not fit in 32
    // bits. Yen have no decimals, so the second is ¥250,000,000.
    QTest::newRow("dollar payment") << "USD" << qint64(-15000000000);
    QTest::newRow("yen deposit") << "JPY" << qint64(250000000);
}

// An import or a sync can store more than a form takes; changing only the
// memo must write the amount back as it was.
void TestTransactionActions::editKeepsAnAmountBeyondTheFormsBound()
{
    QFETCH(QString, currency);
    QFETCH(qint64, held);
    const QString account = m_fixture->addAccount(QStringLiteral("Broker"), 0, currency);
    const Transaction before = stored(m_fixture->addTransaction(account, "2024-03-01", "Settlement", held));
    bool readOnly = false;
    acceptNextForm([&readOnly](TransactionFormDialog* form) {
        // An amount beyond the bound puts the field in read-only mode. It can't be typed over, and
        // the stored value is written back in place of one cut down to the bound.
        readOnly = amount(form)->isReadOnly();
        memo(form)->setFocus();
        QTest::keyClicks(memo(form), QStringLiteral("house sale"));
    });
    QVERIFY(TransactionActions::editInDialog(m_state, before, nullptr));

    QVERIFY(readOnly);
    const Transaction after = stored(before.id);
    QCOMPARE(after.memo, QStringLiteral("house sale"));
    QCOMPARE(after.amount, held);
}

void TestTransactionActions::splitLinesKeepAmountsBeyondTheFormsBound_data()
{
    QTest::addColumn<bool>("inForm");
    QTest::newRow("edit form") << true;
    QTest::newRow("split editor") << false;
}

void TestTransactionActions::splitLinesKeepAmountsBeyondTheFormsBound()
{
    QFETCH(bool, inForm);
    const QString groceries = m_state->categories()->getByName(QStringLiteral("Groceries"))->id;
    // The variable holds the id of the category "Electric"; the test only needs it to differ from
    // the first one.
    const QString rent = m_state->categories()->getByName(QStringLiteral("Electric"))->id;
    // The total of the two lines below: -15000000000 and -1000 make -15000001000. Only the first
    // is beyond what a form takes.
    Transaction split = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Builder", -15000001000));
    split.isSplit = true;
    QVERIFY(m_state->transactions()->update(split));
    for (const auto& [category, amount] : {std::pair{groceries, qint64(-15000000000)}, std::pair{rent, qint64(-1000)}}) {
        SplitLine line = splitLine(category, amount);
        line.transactionId = split.id;
        QVERIFY(m_state->splitLines()->insert(line));
    }

    const auto typeMemo = [](SplitLinesWidget* lines) {
        // Exactly one of the two amount fields is read-only. Comparing them with each other works
        // whichever line the widget lists first.
        QVERIFY(lineAmount(lines, 0)->isReadOnly() != lineAmount(lines, 1)->isReadOnly());
        // Column 2 holds the memo. A change there makes OK write the lines again without anyone
        // touching an amount.
        QTableWidgetItem* memoCell = lines->table()->item(0, 2);
        memoCell->setText(QStringLiteral("deposit"));
    };
    if (inForm) {
        acceptNextForm([&typeMemo](TransactionFormDialog* form) { typeMemo(splitLines(form)); });
        QVERIFY(TransactionActions::editInDialog(m_state, split, nullptr));
    } else {
        DialogDriver::whenShown<SplitEditorDialog>([&typeMemo](SplitEditorDialog* dialog) {
            typeMemo(dialog->findChild<SplitLinesWidget*>());
            dialog->accept();
        });
        QVERIFY(TransactionActions::editSplits(m_state, split, nullptr));
    }

    QCOMPARE(stored(split.id).amount, qint64(-15000001000));
    QList<qint64> amounts;
    for (const SplitLine& line : m_state->splitLines()->getByTransaction(split.id))
        amounts << line.amount;
    // Sorted ascending, so the large payment comes first and the order in which the lines were
    // saved does not matter.
    std::sort(amounts.begin(), amounts.end());
    QCOMPARE(amounts, (QList<qint64>{-15000000000, -1000}));
}

void TestTransactionActions::splitWithALineTheOtherWayKeepsItsAmount_data()
{
    QTest::addColumn<bool>("inForm");
    QTest::newRow("edit form") << true;
    QTest::newRow("split editor") << false;
}

// A paycheck from a bank file: a deposit of 1,700.00 split into salary
// +2,000.00 and a deduction of -300.00. Opening it and pressing OK must not
// turn the deduction into income.
void TestTransactionActions::splitWithALineTheOtherWayKeepsItsAmount()
{
    QFETCH(bool, inForm);
    const QString groceries = m_state->categories()->getByName(QStringLiteral("Groceries"))->id;
    Transaction split = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Employer", 170000));
    split.isSplit = true;
    QVERIFY(m_state->transactions()->update(split));
    // 200000 and -30000 add up to the 170000 of the row, so the second line has the opposite sign
    // to its transaction.
    for (qint64 amount : {200000, -30000}) {
        SplitLine line = splitLine(groceries, amount);
        line.transactionId = split.id;
        QVERIFY(m_state->splitLines()->insert(line));
    }

    QString remaining;
    if (inForm) {
        acceptNextForm([&remaining](TransactionFormDialog* form) {
            // In the form this is the total shown in the amount field. 170000 means that the
            // deduction was subtracted; with its sign lost the total would be 230000.
            remaining = QString::number(amount(form)->minorUnits());
        });
        QVERIFY(TransactionActions::editInDialog(m_state, split, nullptr));
        QCOMPARE(remaining, QStringLiteral("170000"));
    } else {
        DialogDriver::whenShown<SplitEditorDialog>([&remaining](SplitEditorDialog* dialog) {
            remaining = dialog->findChild<QLabel*>(QStringLiteral("remainingLabel"))->text();
            dialog->accept();
        });
        QVERIFY(TransactionActions::editSplits(m_state, split, nullptr));
        // The editor shows what is left of the row: 170000 - (200000 - 30000) = 0. If the
        // deduction counted as income, 60000 too much would be assigned.
        QCOMPARE(remaining, QStringLiteral("Remaining: $0.00"));
    }

    // OK without any change must give back the total and both signs.
    QCOMPARE(stored(split.id).amount, qint64(170000));
    QList<qint64> amounts;
    for (const SplitLine& line : m_state->splitLines()->getByTransaction(split.id))
        amounts << line.amount;
    std::sort(amounts.begin(), amounts.end());
    QCOMPARE(amounts, (QList<qint64>{-30000, 200000}));
}

void TestTransactionActions::toggleCleared()
{
    Transaction row = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Grocer", -1200));
    // The row passed in is a copy. It still holds the version from before the toggle, which is
    // what the version check below counts from.
    QVERIFY(TransactionActions::toggleCleared(m_state, row));
    QVERIFY(stored(row.id).cleared);
    // A change of the user's to send: one version more.
    QCOMPARE(stored(row.id).version, row.version + 1);
    QCOMPARE(stored(row.id).syncStatus, SyncStatus::Pending);

    // Read again so that the following update() starts from the cleared row and does not undo the
    // toggle.
    row = stored(row.id);
    row.reconciled = true;
    QVERIFY(m_state->transactions()->update(row));
    // Taken after the update that sets the reconciled mark, so any later difference would come
    // from toggleCleared().
    const QDateTime updated = stored(row.id).updatedAt;
    QVERIFY(!TransactionActions::toggleCleared(m_state, row));
    QVERIFY(stored(row.id).cleared);
    QCOMPARE(stored(row.id).updatedAt, updated);
    // A row that became reconciled after the caller read it is not touched either.
    row.reconciled = false;
    // The copy says not reconciled while the stored row is. The decision has to be based on the
    // stored row for this call to return false.
    QVERIFY(!TransactionActions::toggleCleared(m_state, row));
    QVERIFY(stored(row.id).cleared);
    // A refused toggle is silent: the caller learns of it from the return value alone.
    QVERIFY(MessageBox::shownBoxes().isEmpty());
}

// The account went by a sync that has not brought its rows' deletions yet.
void TestTransactionActions::toggleClearedInADeletedAccount()
{
    const Transaction row = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Grocer", -1200));
    QVERIFY(m_state->accounts()->softDelete(m_checking));
    // The row itself is still live; the deleted account is what stops the change. Time and sync
    // status stay as they were, so nothing is queued to be sent.
    QVERIFY(!TransactionActions::toggleCleared(m_state, row));
    const Transaction after = stored(row.id);
    QVERIFY(!after.cleared);
    QCOMPARE(after.updatedAt, row.updatedAt);
    QCOMPARE(after.syncStatus, row.syncStatus);
}

void TestTransactionActions::deleteQuestion_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<bool>("transfer");
    QTest::addColumn<QString>("reconciled"); // no, this or the other leg
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<QString>("text");

    const QString both = QStringLiteral("\n\nBoth sides of the transfer will be deleted.");
    const QString note = QStringLiteral("\n\nIt is reconciled: the statement it was reconciled with will no longer match.");
    // The question shows the amount without a sign and in the currency of the account: -5000 reads
    // $50.00 in dollars, but ¥5,000 in yen, which has no decimals.
    QTest::newRow("dollars") << "USD" << false << "no" << qint64(-5000) << "Delete \"Rent\" for $50.00?";
    QTest::newRow("yen") << "JPY" << false << "no" << qint64(-5000) << "Delete \"Rent\" for ¥5,000?";
    QTest::newRow("dollar transfer") << "USD" << true << "no" << qint64(-5000)
                                     << "Delete transfer \"Rent\" for $50.00?" + both;
    QTest::newRow("yen transfer") << "JPY" << true << "no" << qint64(120000)
                                  << "Delete transfer \"Rent\" for ¥120,000?" + both;
    QTest::newRow("reconciled") << "USD" << false << "this" << qint64(-5000) << "Delete \"Rent\" for $50.00?" + note;
    // The note on both sides comes before the one on reconciliation. The + binds tighter than <<,
    // so each text is complete before it goes into the row.
    QTest::newRow("reconciled transfer") << "USD" << true << "this" << qint64(-5000)
                                         << "Delete transfer \"Rent\" for $50.00?" + both + note;
    QTest::newRow("other leg reconciled") << "USD" << true << "other" << qint64(-5000)
                                          << "Delete transfer \"Rent\" for $50.00?" + both + note;
}

void TestTransactionActions::deleteQuestion()
{
    QFETCH(QString, currency);
    QFETCH(bool, transfer);
    QFETCH(QString, reconciled);
    QFETCH(qint64, amount);
    QFETCH(QString, text);
    const QString account = m_fixture->addAccount(QStringLiteral("Wallet"), 0, currency);
    Transaction row = stored(m_fixture->addTransaction(account, "2024-03-01", "Rent", amount));
    // A random id as link: the row counts as a transfer although no counterpart exists.
    if (transfer)
        row.transferLinkId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Here the counterpart has to be a real row, as it is about to be marked reconciled. It
    // replaces the random id set just above.
    if (reconciled == QLatin1String("other"))
        row.transferLinkId = m_fixture->addTransaction(m_savings, "2024-03-01", "Transfer from Wallet", -amount);
    if (reconciled != QLatin1String("no"))
        markReconciled(reconciled == QLatin1String("this") ? row.id : row.transferLinkId);
    // Starts from the stored row and changes only the link. Writing the local row would wipe out
    // the mark that markReconciled() has just set.
    QVERIFY(m_state->transactions()->update([&] {
        Transaction linked = stored(row.id);
        linked.transferLinkId = row.transferLinkId;
        return linked;
    }()));

    MessageBox::setNextAnswer(QMessageBox::No);
    // The copy passed in was read before the reconciled mark was stored. The note about the
    // statement can appear only if the command looks at the stored rows.
    QVERIFY(!TransactionActions::confirmAndDelete(m_state, row, nullptr));
    QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Delete Transaction"));
    QCOMPARE(MessageBox::lastShown().icon, QMessageBox::Question);
    QCOMPARE(MessageBox::lastShown().text, text);
    QVERIFY(!stored(row.id).isDeleted());
}

void TestTransactionActions::deleteAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("counterpart");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("yes") << int(QMessageBox::Yes) << "live" << true;
    QTest::newRow("no") << int(QMessageBox::No) << "live" << false;
    QTest::newRow("counterpart already deleted") << int(QMessageBox::Yes) << "deleted" << true;
    QTest::newRow("counterpart missing") << int(QMessageBox::Yes) << "missing" << true;
}

void TestTransactionActions::deleteAnswers()
{
    QFETCH(int, answer);
    QFETCH(QString, counterpart);
    QFETCH(bool, deleted);
    Transaction source = storeTransfer(-5000);
    // The deletion time is set in SQL to a fixed moment in 2020, so a second deletion, with the
    // current time, would be visible below.
    if (counterpart == QLatin1String("deleted")) {
        QVERIFY(exec(QStringLiteral("UPDATE transactions SET deleted_at = '2020-01-01T00:00:00Z' WHERE id = '%1'")
                         .arg(source.transferLinkId)));
    } else if (counterpart == QLatin1String("missing")) {
        QVERIFY(exec(QStringLiteral("DELETE FROM transactions WHERE id = '%1'").arg(source.transferLinkId)));
    }

    MessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
    QCOMPARE(TransactionActions::confirmAndDelete(m_state, source, nullptr), deleted);
    QCOMPARE(stored(source.id).isDeleted(), deleted);
    // Read through getById() because the row may be missing; stored() would dereference an empty
    // optional.
    const std::optional<Transaction> other = m_state->transactions()->getById(source.transferLinkId);
    QCOMPARE(other.has_value(), counterpart != QLatin1String("missing"));
    // Yes deletes both legs together and No deletes neither.
    if (counterpart == QLatin1String("live"))
        QCOMPARE(other->isDeleted(), deleted);
    if (counterpart == QLatin1String("deleted")) // not deleted a second time
        QCOMPARE(other->deletedAt->toString(Qt::ISODate), QStringLiteral("2020-01-01T00:00:00Z"));
    // Only the question was shown. A counterpart that is already deleted or gone is no error and
    // raises no second box.
    QCOMPARE(MessageBox::shownBoxes().size(), 1);
}

void TestTransactionActions::failedWriteKeepsNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("new transfer, second insert") << "new";
    QTest::newRow("edit, split-line insert") << "edit";
    QTest::newRow("edit, counterpart update") << "counterpart";
    QTest::newRow("delete, second soft delete") << "delete";
}

// Uses triggers to make the later of two writes fail, then checks that the earlier one is undone
// as well. Each command must return false, show its box and leave the rows as they were.
void TestTransactionActions::failedWriteKeepsNothing()
{
    QFETCH(QString, command);
    QString title = QStringLiteral("Transaction Not Saved");
    QString text = QStringLiteral("The transaction could not be saved. Nothing was changed.");
    bool result = true;

    if (command == QLatin1String("new")) {
        // Refuses just the source row, whose payee is "Transfer to Savings". The counterpart,
        // "Transfer from Checking", is inserted before it and gets through, so a count of 0
        // afterwards proves that this first insert was rolled back.
        QVERIFY(exec("CREATE TEMP TRIGGER fail_source BEFORE INSERT ON transactions WHEN NEW.payee LIKE 'Transfer to%' "
                     "BEGIN SELECT RAISE(ABORT, 'refused for the test'); END"));
        acceptNextForm([](TransactionFormDialog* form) { fill(form, QStringLiteral("[Transfer] Savings"), 5000); });
        result = TransactionActions::presentNewTransaction(m_state, m_checking, nullptr, nullptr);
        QCOMPARE(rowCount("transactions"), 0);
    } else if (command == QLatin1String("edit")) {
        const Transaction before = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Market", -3000));
        // The update of the transaction is allowed and the insert of its split line is not. The
        // old payee and the missing split mark below show that the update did not survive alone.
        QVERIFY(exec("CREATE TEMP TRIGGER fail_line BEFORE INSERT ON split_lines "
                     "BEGIN SELECT RAISE(ABORT, 'refused for the test'); END"));
        acceptNextForm([](TransactionFormDialog* form) {
            payee(form)->setText(QStringLiteral("Corner Market"));
            splitButton(form)->click();
            chooseCategory(lineCategory(splitLines(form), 0), QStringLiteral("Groceries"));
        });
        result = TransactionActions::editInDialog(m_state, before, nullptr);
        const Transaction after = stored(before.id);
        QCOMPARE(after.payee, QStringLiteral("Market"));
        QVERIFY(!after.isSplit);
        QCOMPARE(after.updatedAt, before.updatedAt);
    } else if (command == QLatin1String("counterpart")) {
        const Transaction source = storeTransfer(-5000);
        const Transaction other = stored(source.transferLinkId);
        // Tied to the id of the other leg, so the pair has to be stored first. The edited leg may
        // be written, the update that carries 7500 over to its counterpart may not.
        QVERIFY(exec(QStringLiteral("CREATE TEMP TRIGGER fail_delete BEFORE UPDATE ON transactions "
                                    "WHEN OLD.id = '%1' BEGIN SELECT RAISE(ABORT, 'refused for the test'); END")
                         .arg(other.id)));
        acceptNextForm([](TransactionFormDialog* form) { amount(form)->setMinorUnits(7500); });
        result = TransactionActions::editInDialog(m_state, stored(source.id), nullptr);
        QCOMPARE(stored(source.id).amount, -5000);
        // Compares the edited leg with the time of the other one, read before the edit; this
        // counts on storeTransfer() giving both legs the same time.
        QCOMPARE(stored(source.id).updatedAt, other.updatedAt);
        QCOMPARE(stored(other.id).amount, 5000);
    } else {
        const Transaction source = storeTransfer(-5000);
        // Blocks the soft delete of the source row only. The counterpart may be deleted, and must
        // be live again once the command has failed.
        QVERIFY(exec(QStringLiteral("CREATE TEMP TRIGGER fail_delete BEFORE UPDATE OF deleted_at ON transactions "
                                    "WHEN OLD.id = '%1' BEGIN SELECT RAISE(ABORT, 'refused for the test'); END")
                         .arg(source.id)));
        // The prepared Yes answers the question; the warning about the failure is the box that
        // lastShown() returns afterwards.
        MessageBox::setNextAnswer(QMessageBox::Yes);
        result = TransactionActions::confirmAndDelete(m_state, source, nullptr);
        QVERIFY(!stored(source.id).isDeleted());
        QVERIFY(!stored(source.transferLinkId).isDeleted());
        // Deleting has its own title and wording, so the defaults set for the three saving
        // commands are replaced here.
        title = QStringLiteral("Transaction Not Deleted");
        text = QStringLiteral("The transaction could not be deleted. Nothing was changed.");
    }

    QVERIFY(!result);
    QCOMPARE(MessageBox::lastShown().title, title);
    QCOMPARE(MessageBox::lastShown().text, text);
    QCOMPARE(MessageBox::lastShown().icon, QMessageBox::Warning);
    // Holds for all four commands: none of them may leave a split line behind.
    QCOMPARE(rowCount("split_lines"), 0);
    // A TEMP trigger lasts as long as its connection, so it is dropped explicitly. Each run
    // creates just one of the three, and IF EXISTS lets the other two statements succeed.
    QVERIFY(exec("DROP TRIGGER IF EXISTS temp.fail_source") && exec("DROP TRIGGER IF EXISTS temp.fail_line")
            && exec("DROP TRIGGER IF EXISTS temp.fail_delete"));
}

// The .moc include at the end is needed because the Q_OBJECT class is declared in a .cpp file: its
// meta-object code must be compiled together with this class.
TALLIMOR_TEST_MAIN(TestTransactionActions)
#include "tst_transactionactions.moc"
