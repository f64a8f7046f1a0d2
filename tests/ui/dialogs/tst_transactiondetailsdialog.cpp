/*
 * Stores transactions in a test database, opens a details dialog on them and checks its texts, its
 * buttons and what a click changes in the stored rows. Most tests read a row back with stored(),
 * may change that copy in memory, and hand it to the dialog, which shows the copy's own fields but
 * reads split lines and account names through the state. Widgets are looked up by object name, so
 * those names are part of what is tested. Message boxes are recorded and answered by the test, and
 * the record is emptied before and after each run.
 */
#include "app/AppState.h"
#include "app/Style.h"
#include "app/ThemeManager.h"
#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "data/SplitLineRepository.h"
#include "data/TransactionRepository.h"
#include "support/AppStateFixture.h"
#include "support/TestMain.h"
#include "support/TransferPair.h"
#include "support/WindowShots.h"
#include "ui/MessageBox.h"
#include "ui/TransactionActions.h"
#include "ui/dialogs/TransactionDetailsDialog.h"
#include "util/Money.h"

#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QUuid>
#include <limits>
#include <memory>

namespace {

const QString kDash = QStringLiteral("\u2014");

// A label that does not exist yields "<missing>", so a comparison fails with a readable text
// instead of crashing, and an absent label differs from an empty one.
QString labelText(QWidget* dialog, const char* name)
{
    auto* label = dialog->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

// Collects the texts of labels at any depth. Callers use it for captions and split line cells, and
// check only whether a text is present, not where it stands.
QStringList allLabelTexts(QWidget* dialog)
{
    QStringList texts;
    const auto labels = dialog->findChildren<QLabel*>();
    for (const QLabel* label : labels)
        texts << label->text();
    return texts;
}

// Null if there is no such button; statusAndToggleButton() uses that to tell that the toggle is
// absent.
QPushButton* button(QWidget* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(QLatin1String(name));
}

}

class TestTransactionDetailsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fieldRows();
    void amountTextAndColour_data();
    void amountTextAndColour();
    void statusAndToggleButton_data();
    void statusAndToggleButton();
    void emptyValuesShowADash();
    void dataIsPlainText();
    void splitSection();
    void splitWithoutLines();
    void splitTotalStopsAtTheBound();
    void transferRow_data();
    void transferRow();
    void markClearedThenClose();
    void failedToggleKeepsTheStatus();
    void editAndDuplicateSetTheirFlag();
    void deleteFromTheDialog_data();
    void deleteFromTheDialog();
    void resizesToContentsAfterShowing();
    void pictures();

private:
    // Reads the row again on each call, so it shows what was really written. The id must exist,
    // because the result is dereferenced unchecked. Soft-deleted rows are found too, which the
    // delete and failed toggle tests depend on.
    Transaction stored(const QString& id) const { return *m_fixture->state()->transactions()->getById(id); }
    Transaction storeTransfer();

    std::unique_ptr<AppStateFixture> m_fixture;
    // Owned by m_fixture, so it is valid only from init() until cleanup().
    AppState* m_state = nullptr;
    // Ids, not names. They belong to the current fixture and are fetched again in init().
    QString m_checking;
    QString m_savings;
    QString m_groceries;
};

void TestTransactionDetailsDialog::init()
{
    m_fixture = std::make_unique<AppStateFixture>();
    QVERIFY(m_fixture->isValid());
    m_state = m_fixture->state();
    m_checking = m_fixture->addAccount(QStringLiteral("Checking"));
    m_savings = m_fixture->addAccount(QStringLiteral("Savings"));
    m_groceries = m_state->categories()->getByName(QStringLiteral("Groceries"))->id;
    // Tests read the first or last recorded box, or expect none, so a box left by an earlier test
    // would give a wrong result.
    MessageBox::clearShown();
}

void TestTransactionDetailsDialog::cleanup()
{
    MessageBox::clearShown();
    m_fixture.reset();
}

// Stores $50.00 going from Checking to Savings as two linked rows. The returned one is the
// Checking side; its transferLinkId is the id of the Savings side.
Transaction TestTransactionDetailsDialog::storeTransfer()
{
    return TransferPair::store(m_state, m_checking, m_savings, -5000);
}

void TestTransactionDetailsDialog::fieldRows()
{
    const QString electric = m_state->categories()->getByName(QStringLiteral("Electric"))->id;
    Transaction t = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "City Power", -8420, electric));
    // Memo and check number are set on the copy only and never saved: the dialog must show what it
    // is given, not what the database holds.
    t.memo = QStringLiteral("March bill");
    t.checkNumber = QStringLiteral("1042");

    TransactionDetailsDialog dialog(m_state, t, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Transaction Details"));
    QCOMPARE(dialog.minimumWidth(), 480);
    QCOMPARE(dialog.minimumHeight(), 420);
    // The expected text is built with the default locale, so the test does not depend on the
    // language of the machine.
    QCOMPARE(labelText(&dialog, "dateValue"), QLocale().toString(QDate(2024, 3, 1), QLocale::LongFormat));
    QCOMPARE(labelText(&dialog, "payeeValue"), QStringLiteral("City Power"));
    // A subcategory is shown with its parent in front.
    QCOMPARE(labelText(&dialog, "categoryValue"), QStringLiteral("Utilities > Electric"));
    QCOMPARE(labelText(&dialog, "memoValue"), QStringLiteral("March bill"));
    QCOMPARE(labelText(&dialog, "checkNumberValue"), QStringLiteral("1042"));
    // For a plain transaction the transfer row and the split section are not created at all,
    // rather than left empty.
    QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("transferValue")));
    QVERIFY(allLabelTexts(&dialog).contains(QStringLiteral("Status:")));
    QVERIFY(!allLabelTexts(&dialog).contains(QStringLiteral("Transfer to:")));
    QVERIFY(!allLabelTexts(&dialog).contains(QStringLiteral("Split lines")));
    QCOMPARE(labelText(&dialog, "enteredLabel"),
             QStringLiteral("Entered: %1").arg(QLocale().toString(t.createdAt.toLocalTime(), QLocale::LongFormat)));
    // The default button is the one Enter presses, so Enter closes the dialog and does not edit or
    // delete.
    QVERIFY(button(&dialog, "closeButton")->isDefault());
    QVERIFY(!dialog.editRequested() && !dialog.duplicateRequested() && !dialog.wasDeleted());
}

void TestTransactionDetailsDialog::amountTextAndColour_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("negative");
    // The minus stands before the currency symbol, with a space between them: -4210 becomes "-
    // $42.10".
    QTest::newRow("payment") << "USD" << qint64(-4210) << "- $42.10" << true;
    // Zero counts as not negative: no minus, and the same colour as a deposit.
    QTest::newRow("zero") << "USD" << qint64(0) << "$0.00" << false;
    QTest::newRow("deposit") << "USD" << qint64(120000) << "$1,200.00" << false;
    QTest::newRow("yen payment") << "JPY" << qint64(-5000) << "- ¥5,000" << true;
}

void TestTransactionDetailsDialog::amountTextAndColour()
{
    QFETCH(QString, currency);
    QFETCH(qint64, amount);
    QFETCH(QString, text);
    QFETCH(bool, negative);
    // The currency is set on the account; the transaction itself is stored without one.
    const QString account = m_fixture->addAccount(QStringLiteral("Wallet"), 0, currency);
    const Transaction t = stored(m_fixture->addTransaction(account, "2024-03-01", "Shop", amount));

    TransactionDetailsDialog dialog(m_state, t, nullptr);
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("amountValue"));
    QCOMPARE(label->text(), text);
    const QColor colour = negative ? Style::Color::negative() : Style::Color::positive();
    // The whole style sheet is compared, so a change in its spacing or font weight fails here too.
    QCOMPARE(label->styleSheet(), QStringLiteral("color: %1; font-weight: 600;").arg(colour.name()));
    QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
}

void TestTransactionDetailsDialog::statusAndToggleButton_data()
{
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<bool>("reconciled");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("toggle"); // empty: no button
    QTest::newRow("uncleared") << false << false << "Uncleared" << "Mark Cleared";
    QTest::newRow("cleared") << true << false << "Cleared" << "Mark Uncleared";
    // Reconciled takes precedence over cleared, and such a transaction offers no button to change
    // its status.
    QTest::newRow("reconciled") << true << true << "Reconciled" << "";
}

void TestTransactionDetailsDialog::statusAndToggleButton()
{
    QFETCH(bool, cleared);
    QFETCH(bool, reconciled);
    QFETCH(QString, status);
    QFETCH(QString, toggle);
    Transaction t = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Shop", -100));
    t.cleared = cleared;
    t.reconciled = reconciled;

    TransactionDetailsDialog dialog(m_state, t, nullptr);
    QCOMPARE(labelText(&dialog, "statusValue"), status);
    QPushButton* toggleButton = button(&dialog, "toggleClearedButton");
    // Without a button the actual value is a null QString, which compares equal to the empty
    // string in the data row.
    QCOMPARE(toggleButton ? toggleButton->text() : QString(), toggle);
}

void TestTransactionDetailsDialog::emptyValuesShowADash()
{
    Transaction t = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "", -100));
    // An invalid QDateTime stands for a missing time, which must become a dash and not an empty
    // text.
    t.createdAt = QDateTime();
    t.updatedAt = QDateTime();
    TransactionDetailsDialog dialog(m_state, t, nullptr);
    for (const char* name : {"payeeValue", "categoryValue", "memoValue", "checkNumberValue"})
        QCOMPARE(labelText(&dialog, name), kDash);
    QCOMPARE(labelText(&dialog, "enteredLabel"), QStringLiteral("Entered: \u2014"));
    QCOMPARE(labelText(&dialog, "modifiedLabel"), QStringLiteral("Last modified: \u2014"));
}

void TestTransactionDetailsDialog::dataIsPlainText()
{
    Transaction t = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "<img src=x>", -100));
    t.memo = QStringLiteral("<b>bold</b> & co");
    TransactionDetailsDialog dialog(m_state, t, nullptr);
    for (const char* name : {"payeeValue", "memoValue"}) {
        auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
        // QLabel's default format guesses rich text from tags, so a payee or memo typed by a user
        // could be rendered as markup. Plain text shows the tags as they are.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    QCOMPARE(labelText(&dialog, "payeeValue"), QStringLiteral("<img src=x>"));
}

void TestTransactionDetailsDialog::splitSection()
{
    Transaction t = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Market", -3550));
    t.isSplit = true;
    QVERIFY(m_state->transactions()->update(t));
    const QString electric = m_state->categories()->getByName(QStringLiteral("Electric"))->id;
    // The amounts add up to the transaction: -2000 - 1000 - 550 = -3550.
    const QList<std::tuple<QString, qint64, QString>> lines{
        {m_groceries, -2000, QStringLiteral("<i>fruit</i>")}, {electric, -1000, QString()}, {QString(), -550, QString()}};
    // The database keeps no line without a category: the last one stands for a
    // line whose category cannot be read (removed on another device).
    QSqlQuery pragma(QStringLiteral("PRAGMA foreign_keys = OFF"));
    // The SQL runs as soon as the QSqlQuery is constructed, on the default connection. Enforcement
    // must be off before the loop, or the insert with an unknown category would be refused.
    for (const auto& [category, amount, memo] : lines) {
        SplitLine line;
        line.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        line.transactionId = t.id;
        // "gone" is the id of no category; the dialog must show that line as "(uncategorized)".
        line.categoryId = category.isEmpty() ? QStringLiteral("gone") : category;
        line.amount = amount;
        line.memo = memo;
        line.createdAt = QDateTime::currentDateTimeUtc();
        line.updatedAt = line.createdAt;
        QVERIFY(m_state->splitLines()->insert(line));
    }
    // SQLite does not check existing rows when enforcement is turned on again, so the line with
    // the unknown category stays in place for the dialog to read.
    QSqlQuery(QStringLiteral("PRAGMA foreign_keys = ON"));

    TransactionDetailsDialog dialog(m_state, t, nullptr);
    QCOMPARE(labelText(&dialog, "categoryValue"), QStringLiteral("\u2014Split\u2014"));
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("categoryValue"))->styleSheet().contains(Style::Color::Muted));
    const QStringList texts = allLabelTexts(&dialog);
    // Line amounts appear without their minus, and the memo with its tags unrendered.
    for (const QString& expected : {QStringLiteral("Split lines"), QStringLiteral("Groceries"),
                                    QStringLiteral("Utilities > Electric"), QStringLiteral("(uncategorized)"),
                                    QStringLiteral("$20.00"), QStringLiteral("$10.00"), QStringLiteral("$5.50"),
                                    QStringLiteral("<i>fruit</i>"), QStringLiteral("Total")})
        QVERIFY2(texts.contains(expected), qPrintable(expected));
    // 20.00 + 10.00 + 5.50, including the line whose category is unknown.
    QCOMPARE(labelText(&dialog, "splitTotal"), QStringLiteral("$35.50"));
    QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("noSplitLines")));
}

void TestTransactionDetailsDialog::splitWithoutLines()
{
    Transaction t = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Market", -3550));
    // Flagged as split with no lines inserted: a note takes the place of the lines, and no total
    // is shown.
    t.isSplit = true;
    TransactionDetailsDialog dialog(m_state, t, nullptr);
    QCOMPARE(labelText(&dialog, "noSplitLines"), QStringLiteral("(no split lines on record)"));
    QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("splitTotal")));
}

// Lines written by another device can hold any amounts: their total stops
// at the bound instead of wrapping to a small sum.
void TestTransactionDetailsDialog::splitTotalStopsAtTheBound()
{
    // Two lines of this size would wrap to -2 in 64 bits. The expected total is the largest value
    // itself.
    const qint64 largest = std::numeric_limits<qint64>::max();
    Transaction t = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Vault", largest));
    t.isSplit = true;
    QVERIFY(m_state->transactions()->update(t));
    for (int i = 0; i < 2; ++i) {
        SplitLine line;
        line.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        line.transactionId = t.id;
        line.categoryId = m_groceries;
        line.amount = largest;
        line.createdAt = line.updatedAt = QDateTime::currentDateTimeUtc();
        QVERIFY(m_state->splitLines()->insert(line));
    }
    TransactionDetailsDialog dialog(m_state, t, nullptr);
    QCOMPARE(labelText(&dialog, "splitTotal"), Money::format(largest, Currency::USD));
}

void TestTransactionDetailsDialog::transferRow_data()
{
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("shown");
    QTest::newRow("entered row") << "source" << "Savings";
    QTest::newRow("counterpart") << "counterpart" << "Checking";
    // A soft-deleted account keeps its name, so the transfer still says where the money went.
    QTest::newRow("deleted other account") << "deleted" << "Savings";
    // An id that matches no account is shown as it stands, so the row is never blank.
    QTest::newRow("unreadable other account") << "unreadable" << "raw id";
}

void TestTransactionDetailsDialog::transferRow()
{
    QFETCH(QString, side);
    QFETCH(QString, shown);
    const Transaction source = storeTransfer();
    // The counterpart is reached through the link stored on the source row; the other cases start
    // from the source.
    Transaction t = side == QLatin1String("counterpart") ? stored(source.transferLinkId) : stored(source.id);
    if (side == QLatin1String("deleted"))
        QVERIFY(m_state->accounts()->softDelete(m_savings));
    if (side == QLatin1String("unreadable"))
        t.transferDestAccountId = QStringLiteral("raw id");

    TransactionDetailsDialog dialog(m_state, t, nullptr);
    QCOMPARE(labelText(&dialog, "transferValue"), shown);
    // The caption is the same on both sides, even on the counterpart, where the name shown is the
    // account the money came from.
    QVERIFY(allLabelTexts(&dialog).contains(QStringLiteral("Transfer to:")));
}

void TestTransactionDetailsDialog::markClearedThenClose()
{
    const Transaction t = storeTransfer();
    TransactionDetailsDialog dialog(m_state, t, nullptr);
    QPushButton* toggle = button(&dialog, "toggleClearedButton");
    // The toggle writes to the database at once and updates the open dialog, both its status and
    // the button's own text.
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(labelText(&dialog, "statusValue"), QStringLiteral("Cleared"));
    QCOMPARE(toggle->text(), QStringLiteral("Mark Uncleared"));
    QVERIFY(stored(t.id).cleared);
    // Cleared belongs to one side of a transfer: the linked row in the other account keeps its own
    // flag.
    QVERIFY(!stored(t.transferLinkId).cleared);

    // The second click must start from the new status; a dialog that still used its initial copy
    // would mark the row cleared again.
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(!stored(t.id).cleared);
    QCOMPARE(labelText(&dialog, "statusValue"), QStringLiteral("Uncleared"));

    dialog.show();
    QTest::mouseClick(button(&dialog, "closeButton"), Qt::LeftButton);
    // Close ends as rejected, whereas edit, duplicate and a completed delete end as accepted.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.editRequested() && !dialog.duplicateRequested() && !dialog.wasDeleted());
    QVERIFY(MessageBox::shownBoxes().isEmpty());
}

void TestTransactionDetailsDialog::failedToggleKeepsTheStatus()
{
    const Transaction t = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Shop", -100));
    TransactionDetailsDialog dialog(m_state, t, nullptr);
    // Deleted after the dialog was built, so the dialog still holds a copy with a working toggle
    // button while the write has to fail.
    QVERIFY(m_state->transactions()->softDelete(t.id)); // gone meanwhile, by a sync
    QTest::mouseClick(button(&dialog, "toggleClearedButton"), Qt::LeftButton);
    // Status and button text change only once the write has succeeded, so after a failure they
    // still agree with the stored row.
    QCOMPARE(labelText(&dialog, "statusValue"), QStringLiteral("Uncleared"));
    QCOMPARE(button(&dialog, "toggleClearedButton")->text(), QStringLiteral("Mark Cleared"));
    QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Transaction Not Saved"));
    QVERIFY(!stored(t.id).cleared);
}

void TestTransactionDetailsDialog::editAndDuplicateSetTheirFlag()
{
    const Transaction t = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Shop", -100));
    // A new dialog for each button, since the flags and the result stay set once a button was
    // pressed.
    for (const char* name : {"editButton", "duplicateButton"}) {
        TransactionDetailsDialog dialog(m_state, t, nullptr);
        dialog.show();
        QTest::mouseClick(button(&dialog, name), Qt::LeftButton);
        // Both buttons give the same result, so the caller has to read the flags to know what was
        // asked for.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The names are char pointers, so qstrcmp compares their contents; == would compare
        // addresses.
        QCOMPARE(dialog.editRequested(), qstrcmp(name, "editButton") == 0);
        QCOMPARE(dialog.duplicateRequested(), qstrcmp(name, "duplicateButton") == 0);
        QVERIFY(!dialog.wasDeleted());
    }
}

void TestTransactionDetailsDialog::deleteFromTheDialog_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("failWrite");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("yes") << int(QMessageBox::Yes) << false << true;
    QTest::newRow("no") << int(QMessageBox::No) << false << false;
    // The user agrees but the database refuses, so nothing may be deleted and the dialog stays
    // open.
    QTest::newRow("failed write") << int(QMessageBox::Yes) << true << false;
}

void TestTransactionDetailsDialog::deleteFromTheDialog()
{
    QFETCH(int, answer);
    QFETCH(bool, failWrite);
    QFETCH(bool, deleted);
    const Transaction t = storeTransfer();
    if (failWrite) {
        // Deleting here is an update of deleted_at, so the trigger acts on UPDATE. It aborts only
        // for this side of the transfer; the check on the linked row below then shows that the two
        // sides are deleted together or not at all.
        QSqlQuery trigger;
        QVERIFY(trigger.exec(QStringLiteral("CREATE TEMP TRIGGER fail_delete BEFORE UPDATE OF deleted_at ON "
                                            "transactions WHEN OLD.id = '%1' BEGIN SELECT RAISE(ABORT, 'test'); END")
                                 .arg(t.id)));
    }
    TransactionDetailsDialog dialog(m_state, t, nullptr);
    dialog.show();
    // Has to be set before the click, because the question is asked and answered while the click
    // is handled.
    MessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
    QTest::mouseClick(button(&dialog, "deleteButton"), Qt::LeftButton);

    // The question is the first box. After a failed write an error box follows it, which is why
    // that one is read with lastShown().
    QCOMPARE(MessageBox::shownBoxes().first().text,
             QStringLiteral("Delete transfer \"Transfer to Savings\" for $50.00?\n\nBoth sides of the transfer will be "
                            "deleted."));
    QCOMPARE(dialog.wasDeleted(), deleted);
    // The dialog goes away only when the transaction is really gone; after "no" or a failed write
    // it stays visible.
    QCOMPARE(dialog.isVisible(), !deleted);
    QCOMPARE(stored(t.id).isDeleted(), deleted);
    QCOMPARE(stored(t.transferLinkId).isDeleted(), deleted);
    if (deleted)
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    if (failWrite) {
        QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Transaction Not Deleted"));
        // The trigger lives in the connection's temp schema, hence the prefix. It is dropped once
        // the failure has been checked.
        QSqlQuery(QStringLiteral("DROP TRIGGER temp.fail_delete"));
    }
    QVERIFY(!dialog.editRequested() && !dialog.duplicateRequested());
}

void TestTransactionDetailsDialog::resizesToContentsAfterShowing()
{
    Transaction t = stored(m_fixture->addTransaction(m_checking, "2024-03-01", "Shop", -100));
    // Gives the memo spaces to wrap at: 400 letters hold 44 runs of nine, each replaced by ten
    // characters, and four letters remain, 444 characters in all.
    t.memo = QString(400, QLatin1Char('m')).replace(QStringLiteral("mmmmmmmmm"), QStringLiteral("memo text "));
    TransactionDetailsDialog dialog(m_state, t, nullptr);
    // Far taller than the contents need, so that the later shrinking can be seen.
    dialog.resize(480, 2000);
    dialog.show();
    // Still unchanged right after show(): the dialog fits itself to its contents only when events
    // are processed.
    QCOMPARE(dialog.height(), 2000);
    QCoreApplication::processEvents(); // the next turn of the event loop
    QVERIFY(dialog.height() < 2000);
    // 420 is the minimum height checked in fieldRows(); fitting to the contents must not go below
    // it.
    QVERIFY(dialog.height() >= 420);
}

void TestTransactionDetailsDialog::pictures()
{
    const QString utilities = m_state->categories()->getByName(QStringLiteral("Groceries"))->id;
    Transaction split = stored(m_fixture->addTransaction(m_checking, "2024-03-14", "Whole Foods Market", -8642));
    split.isSplit = true;
    split.memo = QStringLiteral("Weekly shop and a birthday present");
    split.checkNumber = QStringLiteral("1043");
    split.cleared = true;
    QVERIFY(m_state->transactions()->update(split));
    const QString gifts = m_state->categories()->getByName(QStringLiteral("Gifts"))->id;
    // Groceries -6142 and Gifts -2500 add up to the -8642 of the transaction, so the picture shows
    // a consistent split.
    for (const auto& [category, amount, memo] :
         QList<std::tuple<QString, qint64, QString>>{{utilities, -6142, QStringLiteral("Produce, bread, dairy")},
                                                    {gifts, -2500, QString()}}) {
        SplitLine line;
        line.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        line.transactionId = split.id;
        line.categoryId = category;
        line.amount = amount;
        line.memo = memo;
        line.createdAt = QDateTime::currentDateTimeUtc();
        line.updatedAt = line.createdAt;
        QVERIFY(m_state->splitLines()->insert(line));
    }
    const Transaction transfer = storeTransfer();
    ThemeManager* themes = m_state->themeManager();
    // Both rows are read back from the database, so the pictures show them as stored.
    for (const auto& [name, t] : QList<std::pair<QString, Transaction>>{{"details-split", stored(split.id)},
                                                                     {"details-transfer", stored(transfer.id)}}) {
        for (const auto theme : {ThemeManager::Light, ThemeManager::Dark}) {
            themes->applyTheme(theme);
            // Built anew under each theme, because the amount colour is written into a style sheet
            // when the dialog is created.
            TransactionDetailsDialog dialog(m_state, t, nullptr);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            // Lets the delayed resize to the contents happen before the picture is taken.
            QCoreApplication::processEvents();
            WindowShots::grab(&dialog, name + (theme == ThemeManager::Light ? "-light" : "-dark"));
        }
    }
    // The loop ends on the dark theme; this puts the light one back.
    themes->applyTheme(ThemeManager::Light);
}

TALLIMOR_TEST_MAIN(TestTransactionDetailsDialog)
#include "tst_transactiondetailsdialog.moc"
