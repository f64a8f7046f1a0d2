/*
 * Drives ReconciliationScreen as a user would and checks its summary labels, its table, the
 * recorded message boxes and what the repositories hold afterwards. Most tests store an account
 * and rows, call startReconciliation(), tick rows, type the statement balance and press Finish,
 * then look at the completed signal and the stored records. Several change the data between
 * loading and Finish, to check that the screen compares with the store again before it writes.
 * Stored amounts are whole minor units, so 5000 is $50.00, while the balance field takes text or
 * values in major units. The helpers at the end of the class find widgets and rows for all the
 * tests.
 */
#include "support/TestMain.h"

#include "app/AppState.h"
#include "app/Style.h"
#include "data/AccountRepository.h"
#include "data/Database.h"
#include "data/ReconciliationRepository.h"
#include "data/TransactionRepository.h"
#include "support/AmountCells.h"
#include "support/AppStateFixture.h"
#include "support/DialogDriver.h"
#include "support/LedgerRows.h"
#include "support/TransactionFormParts.h"
#include "support/TransferPair.h"
#include "support/WindowShots.h"
#include "ui/AccountDeletion.h"
#include "ui/MessageBox.h"
#include "ui/dialogs/TransactionFormDialog.h"
#include "ui/screens/ReconciliationScreen.h"
#include "ui/widgets/DateField.h"
#include "ui/widgets/SmartAmountField.h"
#include "util/Money.h"

#include <QClipboard>
#include <QGridLayout>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <limits>
#include <QTableWidget>

// Qt Test runs the private slots as tests and rebuilds the fixture and the screen around each one,
// data rows included. The helpers stand under plain private, which keeps them from being run as
// tests.
class TestReconciliationScreen : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture = new AppStateFixture;
        QVERIFY(m_fixture->isValid());
        // The screen has no account yet. A test stores its rows first and then calls
        // startReconciliation(), which reads them; rows stored later are not in the list until a
        // reload.
        m_screen = new ReconciliationScreen(state());
        m_screen->resize(1100, 720);
        // Shown boxes are recorded statically, so they would carry over from one test to the next.
        MessageBox::clearShown();
    }

    void cleanup()
    {
        // The screen uses the state owned by the fixture, so it is deleted first.
        delete m_screen;
        delete m_fixture;
    }

    void buildsTheTwoPanels()
    {
        // Equal minimum and maximum widths mean that the panel does not grow or shrink with the
        // window.
        QCOMPARE(m_screen->findChild<QWidget*>("summaryPanel")->minimumWidth(), 310);
        QCOMPARE(m_screen->findChild<QWidget*>("summaryPanel")->maximumWidth(), 310);
        QCOMPARE(m_screen->findChild<QLabel*>("reconcileTitle")->text(), QString("Reconcile Account"));
        QCOMPARE(table()->columnCount(), 5);
        QStringList headers;
        for (int c = 0; c < 5; ++c)
            headers << table()->horizontalHeaderItem(c)->text();
        QCOMPARE(headers, QStringList({"", "Date", "Payee", "Amount", "Clr"}));
        QCOMPARE(table()->horizontalHeader()->sectionSize(0), 30);
        QCOMPARE(table()->horizontalHeader()->sectionSize(3), 100);
        // The key text differs between platforms, so the expected tooltip is built from the same
        // standard key instead of a fixed string.
        QCOMPARE(button("addButton")->toolTip(),
                 QString("Add a transaction (%1)").arg(QKeySequence(QKeySequence::New).toString(QKeySequence::NativeText)));
        QCOMPARE(button("editButton")->toolTip(), QString("Edit selected transaction (F2)"));
        QCOMPARE(button("deleteButton")->toolTip(), QString("Delete selected transaction (Del)"));
        // With no account loaded Finish stays off, although the balance field reads 0.0.
        QVERIFY(!button("finishButton")->isEnabled());
        QCOMPARE(balanceField()->value(), 0.0);
        QCOMPARE(balanceField()->prefix(), QString("$ "));

        QSignalSpy cancelled(m_screen, &ReconciliationScreen::cancelled);
        m_screen->show();
        QTest::mouseClick(button("cancelButton"), Qt::LeftButton);
        QCOMPARE(cancelled.count(), 1);
    }

    // An invalid QDate means that the record or the row is not stored in that case. The suggestion
    // is one month after the later of the two dates.
    void suggestsTheNextStatementDate_data()
    {
        QTest::addColumn<QDate>("latestStatement");
        QTest::addColumn<QDate>("lastReconciledRow");
        QTest::addColumn<QDate>("suggested");
        QTest::newRow("opening balance only") << QDate() << QDate(2024, 3, 15) << QDate(2024, 4, 15);
        // 31 January plus one month is cut to the last day of February, the 29th in 2024.
        QTest::newRow("statement, shorter month") << QDate(2024, 1, 31) << QDate() << QDate(2024, 2, 29);
        // The row of 10 February is later than the statement of 31 January, so the month is
        // counted from the row.
        QTest::newRow("row after the statement") << QDate(2024, 1, 31) << QDate(2024, 2, 10) << QDate(2024, 3, 10);
        // Here the statement is the later date, so the older row of 20 January does not matter.
        QTest::newRow("row before the statement") << QDate(2024, 1, 31) << QDate(2024, 1, 20) << QDate(2024, 2, 29);
        QTest::newRow("equal dates") << QDate(2024, 1, 31) << QDate(2024, 1, 31) << QDate(2024, 2, 29);
        // With neither date to start from, the field falls back to today.
        QTest::newRow("nothing yet") << QDate() << QDate() << QDate::currentDate();
    }

    void suggestsTheNextStatementDate()
    {
        QFETCH(QDate, latestStatement);
        QFETCH(QDate, lastReconciledRow);
        QFETCH(QDate, suggested);
        const QString id = m_fixture->addAccount("Checking");
        if (lastReconciledRow.isValid())
            addReconciled(id, lastReconciledRow, 50000, "Opening Balance");
        if (latestStatement.isValid())
            addRecord(id, latestStatement);
        m_screen->startReconciliation(id);
        QCOMPARE(dateField()->date(), suggested);
        // Only the reconciled row of 50000 gives a previous balance. A statement record alone
        // leaves it at $0.00, so the sum comes from the rows and not from earlier records.
        QCOMPARE(value("Previous Balance"), QString(lastReconciledRow.isValid() ? "$500.00" : "$0.00"));
        QCOMPARE(balanceField()->value(), 0.0);
    }

    void previousBalanceCountsEveryReconciledRow()
    {
        const QString id = m_fixture->addAccount("Checking", 10000);
        addReconciled(id, QDate(2024, 1, 5), 2500, "Deposit");
        // A reconciled row counts whatever its date, even far ahead of the others.
        addReconciled(id, QDate(2030, 1, 5), -1000, "Future, reconciled");
        m_fixture->addTransaction(id, "2024-02-01", "Open row", -700);
        m_screen->startReconciliation(id);
        // 100.00 opening + 25.00 - 10.00 = 115.00. The open row of -7.00 is left out of the sum
        // and is the one row in the table.
        QCOMPARE(value("Previous Balance"), QString("$115.00"));
        QCOMPARE(table()->rowCount(), 1);
        // The latest reconciled row, 5 January 2030, sets the suggested date one month on.
        QCOMPARE(dateField()->date(), QDate(2030, 2, 5));
    }

    // Sums stop at the bound: two rows of the largest amount do not wrap
    // round to "-$0.02".
    void sumsStopAtTheBound()
    {
        const qint64 largest = std::numeric_limits<qint64>::max();
        const QString atBound = Money::format(largest, Currency::USD);
        const QString id = m_fixture->addAccount("Vault");
        // Two reconciled rows overflow the previous balance, and the two cleared rows below
        // overflow the deposits, so each sum is tested by itself.
        addReconciled(id, QDate(2024, 1, 5), largest, "Windfall");
        addReconciled(id, QDate(2024, 1, 6), largest, "Windfall again");
        m_fixture->addTransaction(id, "2024-03-01", "Lottery", largest, QString(), true);
        m_fixture->addTransaction(id, "2024-03-02", "Lottery again", largest, QString(), true);
        m_screen->startReconciliation(id);
        m_screen->show();
        typeBalance("1.00");
        QCOMPARE(value("Previous Balance"), atBound);
        QCOMPARE(value("Cleared Deposits"), atBound);
        // Previous balance and deposits are both at the bound already, so adding them must stop
        // there as well.
        QCOMPARE(value("Cleared Balance"), atBound);
        // The statement is 100 minor units, and 100 minus the largest value still fits in qint64,
        // so the difference is exact.
        QCOMPARE(value("Difference"), Money::format(100 - largest, Currency::USD));
        QVERIFY(!button("finishButton")->isEnabled());
    }

    void theDifferenceDecidesFinish_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<bool>("balanced");
        // The cleared balance is 100.00 + 50.00 - 30.00 = 120.00, and the difference is the
        // statement less that. One cent off either way, $0.01 or -$0.01, keeps Finish disabled.
        QTest::newRow("120.00") << "120.00" << "$0.00" << true;
        QTest::newRow("120.01") << "120.01" << "$0.01" << false;
        QTest::newRow("119.99") << "119.99" << "-$0.01" << false;
    }

    void theDifferenceDecidesFinish()
    {
        QFETCH(QString, typed);
        QFETCH(QString, difference);
        QFETCH(bool, balanced);
        const QString id = m_fixture->addAccount("Checking", 10000);
        // The last argument stores the row as cleared, and a cleared row starts ticked.
        m_fixture->addTransaction(id, "2024-03-01", "Paycheck", 5000, QString(), true);
        // A row of zero is listed and ticked like the others but changes neither sum.
        m_fixture->addTransaction(id, "2024-03-02", "Zero", 0, QString(), true);
        m_fixture->addTransaction(id, "2024-03-03", "Cedar Market", -3000, QString(), true);
        // Stored uncleared, so it starts unticked and its -9.99 stays out of the cleared balance.
        m_fixture->addTransaction(id, "2024-03-04", "Not on it", -999);
        m_screen->startReconciliation(id);
        m_screen->show();

        QCOMPARE(table()->rowCount(), 4);
        QCOMPARE(table()->item(0, 0)->checkState(), Qt::Checked);
        QCOMPARE(table()->item(3, 0)->checkState(), Qt::Unchecked);
        QCOMPARE(table()->item(0, 1)->text(), QString("03/01/2024"));
        QCOMPARE(table()->item(2, 3)->text(), QString("-$30.00"));
        QCOMPARE(table()->item(2, 3)->foreground().color(), Style::Color::negative());
        // The Clr column shows the stored cleared flag, not the tick beside the row.
        QCOMPARE(table()->item(2, 4)->text(), QString("C"));
        QCOMPARE(table()->item(3, 4)->text(), QString());

        typeBalance(typed);
        QCOMPARE(value("Previous Balance"), QString("$100.00"));
        QCOMPARE(value("Cleared Deposits"), QString("$50.00"));
        QCOMPARE(value("Cleared Withdrawals"), QString("-$30.00"));
        QCOMPARE(value("Cleared Balance"), QString("$120.00"));
        QCOMPARE(value("Statement Balance"), "$" + typed);
        QCOMPARE(value("Difference"), difference);
        const QColor colour = balanced ? Style::Color::positive() : Style::Color::negative();
        // The colour follows the balance: positive only at exactly zero, negative for a difference
        // of either sign.
        QCOMPARE(valueLabel("Difference")->styleSheet(), QString("color: %1;").arg(colour.name()));
        QCOMPARE(button("finishButton")->isEnabled(), balanced);
        if (balanced)
            WindowShots::grabBoth(m_screen, "reconciliation", state()->themeManager());
    }

    void finishWritesOnlyTheTickedRows()
    {
        const QString id = m_fixture->addAccount("Checking", 10000);
        const QString paycheck = m_fixture->addTransaction(id, "2024-03-01", "Paycheck", 5000, QString(), true);
        const QString market = m_fixture->addTransaction(id, "2024-03-03", "Cedar Market", -3000);
        // This row starts ticked because it is cleared. It is unticked below to show that Finish
        // goes by the tick and not by the stored flag.
        const QString unticked = m_fixture->addTransaction(id, "2024-03-04", "Cleared, not on it", -999, QString(), true);
        // Synced rows at a version of the service's: Finish is one write for
        // the user of each ticked row, the others are not written.
        QVERIFY(LedgerRows::exec(state()->database(),
                                 QStringLiteral("UPDATE transactions SET version = 4, sync_status = 'synced'")));
        m_screen->startReconciliation(id);
        m_screen->show();
        // Tick the market row with the mouse, untick the third with Space.
        clickTick(1);
        // Space acts on the current row of the focused table, so both focus and current cell are
        // set before the key.
        table()->setFocus();
        table()->setCurrentCell(2, 2);
        QTest::keyClick(table(), Qt::Key_Space);
        QCOMPARE(table()->item(2, 0)->checkState(), Qt::Unchecked);
        dateField()->setDate(QDate(2024, 3, 31));
        // 100.00 + 50.00 - 30.00 = 120.00, without the -9.99 of the unticked row.
        typeBalance("120.00");
        QVERIFY(button("finishButton")->isEnabled());

        QSignalSpy completed(m_screen, &ReconciliationScreen::reconciliationCompleted);
        QTest::mouseClick(button("finishButton"), Qt::LeftButton);
        QCOMPARE(completed.count(), 1);
        QCOMPARE(MessageBox::lastShown().title, QString("Reconciliation Complete"));
        QCOMPARE(MessageBox::lastShown().text, QString("Account reconciled successfully."));

        for (const QString& done : {paycheck, market}) {
            const Transaction t = *state()->transactions()->getById(done);
            // The market row was stored uncleared, so Finish has to set cleared as well as
            // reconciled.
            QVERIFY(t.cleared);
            QVERIFY(t.reconciled);
            QCOMPARE(t.syncStatus, SyncStatus::Pending);
            // One write takes the version from 4 to 5; a second write of the same row would give
            // 6.
            QCOMPARE(t.version, 5);
        }
        const Transaction left = *state()->transactions()->getById(unticked);
        // Unticking a row does not clear its stored flag. Version 4 and the synced status below
        // show that the row was not written at all.
        QVERIFY(left.cleared);
        QVERIFY(!left.reconciled);
        QCOMPARE(left.version, 4);
        QCOMPARE(left.syncStatus, SyncStatus::Synced);

        const QList<Reconciliation> records = state()->reconciliationRepo()->getByAccount(id);
        QCOMPARE(records.size(), 1);
        const Reconciliation& r = records.first();
        QCOMPARE(r.statementDate, QDate(2024, 3, 31));
        QCOMPARE(r.statementBalance, qint64(12000));
        QCOMPARE(r.reconciledBalance, qint64(12000));
        // A new record carries one moment in all three time fields.
        QCOMPARE(r.completedAt, r.createdAt);
        QCOMPARE(r.updatedAt, r.createdAt);
        // A UUID written without braces has 36 characters.
        QCOMPARE(r.id.size(), 36);
        QCOMPARE(r.version, 1);

        // The next reconciliation starts from there, with the cleared row ticked.
        ReconciliationScreen next(state());
        next.startReconciliation(id);
        auto* nextTable = next.findChild<QTableWidget*>("reconcileTable");
        QCOMPARE(nextTable->rowCount(), 1);
        // Only the row left out last time is listed, and its stored cleared flag ticks it again.
        QCOMPARE(nextTable->item(0, 0)->checkState(), Qt::Checked);
        // The new record is dated 31 March, so the suggestion is 30 April, the last day of the
        // shorter month.
        QCOMPARE(next.findChild<DateField*>("statementDateField")->date(), QDate(2024, 4, 30));
    }

    void aYenAccountReconcilesInWholeYen()
    {
        // Yen has no decimals, so the stored 100000 is ¥100,000 and not ¥1,000.
        const QString id = m_fixture->addAccount("Tokyo Wallet", 100000, "JPY");
        m_fixture->addTransaction(id, "2024-03-01", "Konbini", -1250, QString(), true);
        m_screen->startReconciliation(id);
        m_screen->show();
        QCOMPARE(balanceField()->prefix(), QString("¥ "));
        QCOMPARE(balanceField()->decimals(), 0);
        QCOMPARE(table()->item(0, 3)->text(), QString("-¥1,250"));
        // 100000 - 1250 = 98750. The typed number is stored unscaled; a factor of 100 would leave
        // a difference and keep Finish disabled.
        typeBalance("98750");
        QCOMPARE(value("Difference"), QString("¥0"));
        QTest::mouseClick(button("finishButton"), Qt::LeftButton);
        const QList<Reconciliation> records = state()->reconciliationRepo()->getByAccount(id);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().statementBalance, qint64(98750));
    }

    void widestAmountShowsWhole()
    {
        const QString id = m_fixture->addAccount("Checking");
        // In cents this is -$99,999,999.99.
        m_fixture->addTransaction(id, "2024-03-01", "Builder", -9999999999);
        m_fixture->addTransaction(id, "2024-03-02", "Buyer", 9876543210);
        m_screen->startReconciliation(id);
        m_screen->show();
        // Column widths depend on the real layout, so the window has to be on screen before they
        // are measured.
        QVERIFY(QTest::qWaitForWindowExposed(m_screen));
        QCOMPARE(table()->item(0, 3)->text(), QString("-$99,999,999.99"));
        // The check is repeated until it holds or times out, because the layout may settle only
        // after later events. An empty result means that no amount in column 3 is cut off.
        QTRY_COMPARE(AmountCells::cut(table(), {3}), QString());
    }

    void tickKeysActOnTheCurrentRow_data()
    {
        // Key and modifiers travel as plain int and are cast back to Qt's types in the test.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("R") << int(Qt::Key_R) << int(Qt::NoModifier);
        QTest::newRow("C") << int(Qt::Key_C) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier);
        QTest::newRow("Shift+R") << int(Qt::Key_R) << int(Qt::ShiftModifier);
    }

    void tickKeysActOnTheCurrentRow()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const QString id = m_fixture->addAccount("Checking");
        m_fixture->addTransaction(id, "2024-03-01", "Rent", -100000);
        m_fixture->addTransaction(id, "2024-03-02", "Coffee", -450);
        m_screen->startReconciliation(id);
        m_screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_screen));
        // A marker text. An item view copies the current cell on Ctrl+C by default, which would
        // replace it.
        QGuiApplication::clipboard()->setText("untouched");

        // No current row: nothing changes and the table sees nothing.
        table()->setFocus();
        table()->setCurrentIndex(QModelIndex());
        QTest::keyClick(table(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The key must not give the table a current row either, as default key handling could.
        QCOMPARE(table()->currentRow(), -1);
        QCOMPARE(table()->item(0, 0)->checkState(), Qt::Unchecked);
        QCOMPARE(table()->item(1, 0)->checkState(), Qt::Unchecked);
        QCOMPARE(value("Cleared Balance"), QString("$0.00"));

        // On a row: the tick flips, and back; Ctrl+C copies nothing.
        table()->setCurrentCell(1, 2);
        QTest::keyClick(table(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(table()->item(1, 0)->checkState(), Qt::Checked);
        // Qt's item views take letters as a search, so R could jump from "Coffee" to "Rent" in row
        // 0. The row staying at 1 shows that the key was used for the tick alone.
        QCOMPARE(table()->currentRow(), 1);
        QCOMPARE(value("Cleared Balance"), QString("-$4.50"));
        QTest::keyClick(table(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(table()->item(1, 0)->checkState(), Qt::Unchecked);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("untouched"));
    }

    // Column 0 is left out because clicks there belong to the check box; the other four columns
    // open the form.
    void doubleClickEditsExceptOnTheTick_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("opens");
        QTest::newRow("tick") << 0 << false;
        QTest::newRow("date") << 1 << true;
        QTest::newRow("payee") << 2 << true;
        QTest::newRow("amount") << 3 << true;
        QTest::newRow("clr") << 4 << true;
    }

    void doubleClickEditsExceptOnTheTick()
    {
        QFETCH(int, column);
        QFETCH(bool, opens);
        const QString id = m_fixture->addAccount("Checking");
        m_fixture->addTransaction(id, "2024-03-01", "Rent", -100000);
        m_screen->startReconciliation(id);
        m_screen->show();
        bool opened = false;
        // Registered before the double click, because the modal form holds the test until
        // something closes it. The form is rejected, so nothing is stored.
        DialogDriver::whenShown<TransactionFormDialog>([&opened](TransactionFormDialog* d) {
            opened = true;
            d->reject();
        }, opens ? 5000 : 200);
        const QRect cell = table()->visualItemRect(table()->item(0, column));
        // A real double click begins with a single one, so the cell gets that first.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
        // When no form is expected, events have to run for a while, or a form that opens late
        // would be missed.
        if (!opens)
            QTest::qWait(250);
        QCOMPARE(opened, opens);
    }

    void ticksSurviveAddEditAndDelete()
    {
        const QString id = m_fixture->addAccount("Checking");
        const QString rent = m_fixture->addTransaction(id, "2024-03-01", "Rent", -100000);
        const QString coffee = m_fixture->addTransaction(id, "2024-03-02", "Coffee", -450);
        m_fixture->addTransaction(id, "2024-03-03", "Gone Soon", -100);
        m_screen->startReconciliation(id);
        m_screen->show();
        QVERIFY(showActive());   // the window's shortcuts need an active window
        // The tick now differs from the stored flag. It lives only in the window, so each reload
        // below has to carry it over.
        clickTick(0);   // Rent ticked though stored uncleared

        // Add a cleared and an uncleared row through the form.
        addThroughForm("Paycheck", 200000, false, true);
        // The third argument makes this row a payment and the fourth leaves it uncleared, the
        // opposite of the paycheck in both.
        addThroughForm("Bakery", 900, true, false);
        // Three rows stored at the start and two added through the form.
        QCOMPARE(table()->rowCount(), 5);
        QCOMPARE(tickOf("Rent"), Qt::Checked);
        // A new row takes its first tick from its stored cleared flag, so the paycheck arrives
        // ticked and the bakery does not.
        QCOMPARE(tickOf("Paycheck"), Qt::Checked);
        QCOMPARE(tickOf("Bakery"), Qt::Unchecked);
        QCOMPARE(clrOf("Rent"), QString());   // the stored flag, not the tick

        // Edit the ticked row itself, storing it cleared; F2 opens the form.
        QVERIFY(showActive());
        table()->setFocus();
        // Rows are looked up by payee, since adding or deleting rows can shift their positions.
        table()->setCurrentCell(rowOf("Rent"), 2);
        // F2 opens a modal form and does not return until it closes, so the code that fills and
        // accepts it is set up first.
        DialogDriver::whenShown<TransactionFormDialog>([](TransactionFormDialog* d) {
            TransactionFormParts::memo(d)->setText("March");
            TransactionFormParts::cleared(d)->setChecked(true);
            d->accept();
        });
        QTest::keyClick(table(), Qt::Key_F2);
        QCOMPARE(state()->transactions()->getById(rent)->memo, QString("March"));
        QCOMPARE(tickOf("Rent"), Qt::Checked);
        // The tick was there before the edit; now the stored flag has caught up and the column
        // shows it.
        QCOMPARE(clrOf("Rent"), QString("C"));
        QCOMPARE(tickOf("Coffee"), Qt::Unchecked);

        // Delete another row with Del; No is the default. (The offscreen
        // platform does not give the window back its activation after a
        // modal form, so it is activated again.)
        QVERIFY(showActive());
        table()->setCurrentCell(rowOf("Gone Soon"), 2);
        // No answer is set before this key, so the question gets its default and the table keeps
        // its five rows.
        QTest::keyClick(table(), Qt::Key_Delete);
        QCOMPARE(MessageBox::lastShown().title, QString("Delete Transaction"));
        QCOMPARE(MessageBox::lastShown().text, QString("Delete the transaction for Gone Soon?"));
        QCOMPARE(table()->rowCount(), 5);
        // Covers the next question only, which comes from the second Del.
        MessageBox::setNextAnswer(QMessageBox::Yes);
        QTest::keyClick(table(), Qt::Key_Delete);
        QCOMPARE(table()->rowCount(), 4);
        QCOMPARE(rowOf("Gone Soon"), -1);
        QCOMPARE(tickOf("Rent"), Qt::Checked);
        QCOMPARE(tickOf("Paycheck"), Qt::Checked);
        QCOMPARE(tickOf("Coffee"), Qt::Unchecked);
        // Checks the store as well as the table: the neighbouring row must not be deleted with the
        // chosen one.
        QVERIFY(!state()->transactions()->getById(coffee)->isDeleted());

        // A cancelled form changes nothing.
        DialogDriver::whenShown<TransactionFormDialog>([](TransactionFormDialog* d) { d->reject(); });
        QTest::mouseClick(button("addButton"), Qt::LeftButton);
        QCOMPARE(table()->rowCount(), 4);
        QCOMPARE(tickOf("Rent"), Qt::Checked);
    }

    void aTransferTypedInAddMovesTheMoney()
    {
        const QString checking = m_fixture->addAccount("Checking");
        const QString savings = m_fixture->addAccount("Savings");
        m_screen->startReconciliation(checking);
        QVERIFY(showActive());
        table()->setFocus();
        DialogDriver::whenShown<TransactionFormDialog>([](TransactionFormDialog* d) {
            // The payee text names the other account, and the magnitude is positive with payment
            // set, so the money leaves Checking.
            TransactionFormParts::fill(d, "[Transfer] Savings", 25000, true);
            d->accept();
        });
        // Ctrl+N opens the same form as the Add button, which needs the active window and focus
        // set up above.
        QTest::keyClick(table(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(table()->rowCount(), 1);
        // The typed "[Transfer] Savings" is stored under a readable payee, not as entered.
        QCOMPARE(table()->item(0, 2)->text(), QString("Transfer to Savings"));
        const QList<Transaction> other = state()->transactions()->getByAccount(savings);
        // One form entry must create a second row in Savings with the opposite sign, +25000. A
        // plain payment would leave this list empty.
        QCOMPARE(other.size(), 1);
        QCOMPARE(other.first().amount, qint64(25000));
        QVERIFY(other.first().isTransfer());
    }

    void deletingATransferDeletesBothLegs()
    {
        const QString checking = m_fixture->addAccount("Checking");
        const QString savings = m_fixture->addAccount("Savings");
        // Returns the Checking side of the pair; its transferLinkId is the id of the row in
        // Savings.
        const Transaction leg = TransferPair::store(state(), checking, savings, -25000);
        QVERIFY(!leg.id.isEmpty());
        m_screen->startReconciliation(checking);
        m_screen->show();
        table()->setFocus();
        table()->setCurrentCell(0, 2);
        MessageBox::setNextAnswer(QMessageBox::Yes);
        QTest::mouseClick(button("deleteButton"), Qt::LeftButton);
        // getById() still returns a soft-deleted row, so the delete mark can be read on both
        // sides.
        QVERIFY(state()->transactions()->getById(leg.id)->isDeleted());
        QVERIFY(state()->transactions()->getById(leg.transferLinkId)->isDeleted());
        QCOMPARE(table()->rowCount(), 0);
    }

    void editOfATransferLegMovesTheOther()
    {
        const QString checking = m_fixture->addAccount("Checking");
        const QString savings = m_fixture->addAccount("Savings");
        const Transaction leg = TransferPair::store(state(), checking, savings, -30000);
        m_screen->startReconciliation(checking);
        QVERIFY(showActive());
        table()->setFocus();
        table()->setCurrentCell(0, 2);
        DialogDriver::whenShown<TransactionFormDialog>([](TransactionFormDialog* d) {
            // The form takes a positive amount. The leg keeps its own sign, so 36000 is stored as
            // -36000 here and as +36000 on the Savings side.
            TransactionFormParts::amount(d)->setMinorUnits(36000);
            d->accept();
        });
        QTest::keyClick(table(), Qt::Key_F2);
        QCOMPARE(state()->transactions()->getById(leg.id)->amount, qint64(-36000));
        QCOMPARE(state()->transactions()->getById(leg.transferLinkId)->amount, qint64(36000));
        QCOMPARE(table()->item(0, 3)->text(), QString("-$360.00"));
    }

    // The Savings side was reconciled with its statement: the question says
    // that statement will no longer match.
    void deletingATransferWithAReconciledLegSaysSo()
    {
        const QString checking = m_fixture->addAccount("Checking");
        const QString savings = m_fixture->addAccount("Savings");
        const Transaction leg = TransferPair::store(state(), checking, savings, -25000);
        // Only the Savings leg is reconciled. The Checking leg stays open, or it would not be
        // listed and could not be chosen for deletion.
        QVERIFY(QSqlQuery().exec(QString("UPDATE transactions SET cleared = 1, reconciled = 1 WHERE id = '%1'")
                                     .arg(leg.transferLinkId)));
        m_screen->startReconciliation(checking);
        m_screen->show();
        table()->setFocus();
        table()->setCurrentCell(0, 2);
        // No answer is set, so the question gets its default No and the leg is still there
        // afterwards.
        QTest::mouseClick(button("deleteButton"), Qt::LeftButton);
        // The chosen row itself is not reconciled, so the second paragraph shows that the screen
        // looked at the linked row too.
        QCOMPARE(MessageBox::lastShown().text,
                 QString("Delete the transaction for Transfer to Savings?\n\n"
                         "It is reconciled: the statement it was reconciled with will no longer match."));
        QVERIFY(!state()->transactions()->getById(leg.id)->isDeleted());
    }

    void anEditMadeElsewhereIsKeptByFinish()
    {
        const QString id = m_fixture->addAccount("Checking");
        const QString rent = m_fixture->addTransaction(id, "2024-03-01", "Rent", -100000, QString(), true);
        m_screen->startReconciliation(id);
        typeBalance("-1000.00");
        // The register changes the payee and memo meanwhile.
        Transaction edited = *state()->transactions()->getById(rent);
        // Payee and memo do not enter any sum, so the statement still balances and Finish may go
        // on.
        edited.payee = "Rent (March)";
        edited.memo = "paid by cheque";
        QVERIFY(state()->transactions()->update(edited));
        QSignalSpy completed(m_screen, &ReconciliationScreen::reconciliationCompleted);
        QTest::mouseClick(button("finishButton"), Qt::LeftButton);
        QCOMPARE(completed.count(), 1);
        const Transaction stored = *state()->transactions()->getById(rent);
        // Finish must not write back the copy it listed at the start, as that would turn the payee
        // into "Rent" again and lose the memo.
        QCOMPARE(stored.payee, QString("Rent (March)"));
        QCOMPARE(stored.memo, QString("paid by cheque"));
        QVERIFY(stored.reconciled);
    }

    void aChangeMeanwhileStopsFinish_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("ticked row deleted") << "delete";
        QTest::newRow("ticked amount changed") << "amount";
        QTest::newRow("ticked row reconciled elsewhere") << "reconciled";
    }

    void aChangeMeanwhileStopsFinish()
    {
        QFETCH(QString, change);
        const QString id = m_fixture->addAccount("Checking");
        const QString rent = m_fixture->addTransaction(id, "2024-03-01", "Rent", -100000, QString(), true);
        const QString coffee = m_fixture->addTransaction(id, "2024-03-02", "Coffee", -500, QString(), true);
        m_screen->startReconciliation(id);
        // -1000.00 - 5.00 = -1005.00, so both rows are needed to balance.
        typeBalance("-1005.00");
        QVERIFY(button("finishButton")->isEnabled());

        Transaction t = *state()->transactions()->getById(coffee);
        if (change == "delete") {
            QVERIFY(state()->transactions()->softDelete(coffee));
        } else {
            (change == "amount" ? t.amount = -600 : t.amount);
            // Each case changes one thing: in the amount case this stays false, and in the
            // reconciled case the amount stays -500.
            t.reconciled = change == "reconciled";
            QVERIFY(state()->transactions()->update(t));
        }
        QSignalSpy completed(m_screen, &ReconciliationScreen::reconciliationCompleted);
        QTest::mouseClick(button("finishButton"), Qt::LeftButton);
        // Finish compares the ticked rows with the store before writing. A difference stops it,
        // even where the new data would balance.
        QCOMPARE(completed.count(), 0);
        QCOMPARE(MessageBox::lastShown().title, QString("Reconciliation Not Finished"));
        QCOMPARE(MessageBox::lastShown().text,
                 QString("The transactions changed since they were listed. Check the difference and finish again."));
        // The unchanged row is left open too: Finish takes all the ticked rows or none.
        QVERIFY(!state()->transactions()->getById(rent)->reconciled);
        QCOMPARE(state()->reconciliationRepo()->getByAccount(id).size(), 0);
        // Reloaded, ticks kept.
        QCOMPARE(tickOf("Rent"), Qt::Checked);
        if (change == "amount") {
            QCOMPARE(table()->rowCount(), 2);
            // The rows now add up to -1006.00, so the statement of -1005.00 is $1.00 above them.
            QCOMPARE(value("Difference"), QString("$1.00"));
        } else {
            // A deleted row and a reconciled one both leave the list; only the rent remains.
            QCOMPARE(table()->rowCount(), 1);
        }
        // A row reconciled elsewhere counts in the previous balance now, so
        // the statement balances again; a deleted or changed one does not.
        QCOMPARE(button("finishButton")->isEnabled(), change == "reconciled");
    }

    void rowsReconciledElsewhereMoveIntoThePreviousBalance()
    {
        const QString id = m_fixture->addAccount("Checking");
        m_fixture->addTransaction(id, "2024-03-01", "Salary", 100000, QString(), false);
        m_fixture->addTransaction(id, "2024-03-02", "Groceries", -3000, QString(), false);
        m_screen->startReconciliation(id);
        m_screen->show();

        // A second window on the same account reconciles the salary first.
        ReconciliationScreen other(state());
        // This window loads the same rows while the first one keeps its older list.
        other.startReconciliation(id);
        // The window is not shown, so the tick, the balance and finish() are set and called
        // directly instead of by mouse and keys.
        other.findChild<QTableWidget*>("reconcileTable")->item(0, 0)->setCheckState(Qt::Checked);
        // setValue() takes major units: 1000.00 matches the stored 100000.
        other.findChild<SmartAmountField*>("statementBalanceField")->setValue(1000.00);
        other.finish();
        QCOMPARE(state()->reconciliationRepo()->getByAccount(id).size(), 1);

        // The first window still lists the salary as open, although it is already reconciled in
        // the store.
        clickTick(rowOf("Salary"));
        clickTick(rowOf("Groceries"));
        // 1000.00 - 30.00 = 970.00, the sum of both ticks in the old list.
        typeBalance("970.00");
        QTest::mouseClick(button("finishButton"), Qt::LeftButton);
        QCOMPARE(MessageBox::lastShown().title, QString("Reconciliation Not Finished"));
        // The salary left the list for the previous balance, so the statement still balances.
        QCOMPARE(table()->rowCount(), 1);
        // The salary moved from one part of the sum to the other: 1,000.00 before plus -30.00
        // ticked is still 970.00.
        QCOMPARE(value("Previous Balance"), QString("$1,000.00"));
        QCOMPARE(value("Cleared Balance"), QString("$970.00"));
        QCOMPARE(value("Difference"), QString("$0.00"));
        // Created after the refused press, so it counts only the second one.
        QSignalSpy completed(m_screen, &ReconciliationScreen::reconciliationCompleted);
        QTest::mouseClick(button("finishButton"), Qt::LeftButton);
        QCOMPARE(completed.count(), 1);
        const QList<Reconciliation> records = state()->reconciliationRepo()->getByAccount(id);
        QCOMPARE(records.size(), 2);
        // Each record must agree with itself: 100000 for the second window and 97000 for this one.
        // Counting the salary twice would break the second.
        for (const Reconciliation& r : records)
            QCOMPARE(r.reconciledBalance, r.statementBalance);
    }

    // In each case the ticked row stays as it was and only the previous balance changes, so a
    // check of the ticked rows alone would not notice.
    void finishReadsThePreviousBalanceAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<qint64>("reconciled");
        // Deposit 100.00 and salary 1,000.00 make the new previous balance; less groceries of
        // 30.00 the statement is 1070.00.
        QTest::newRow("second window reconciles another row")
            << "second window" << "$1,100.00" << "1070.00" << qint64(107000);
        // The deposit grows from 100.00 to 150.00, and 150.00 - 30.00 = 120.00.
        QTest::newRow("reconciled amount changed elsewhere") << "amount" << "$150.00" << "120.00" << qint64(12000);
        // Without the deposit nothing precedes the groceries, so the statement is -30.00.
        QTest::newRow("reconciled row deleted elsewhere") << "delete" << "$0.00" << "-30.00" << qint64(-3000);
    }

    void finishReadsThePreviousBalanceAgain()
    {
        QFETCH(QString, change);
        QFETCH(QString, previous);
        QFETCH(QString, statement);
        QFETCH(qint64, reconciled);
        const QString id = m_fixture->addAccount("Checking");
        const QString deposit = addReconciled(id, QDate(2024, 2, 1), 10000, "Deposit");
        m_fixture->addTransaction(id, "2024-03-01", "Salary", 100000, QString(), false);
        const QString groceries = m_fixture->addTransaction(id, "2024-03-02", "Groceries", -3000, QString(), false);
        m_screen->startReconciliation(id);
        m_screen->show();
        clickTick(rowOf("Groceries"));
        // Balances with the deposit as first stored: 100.00 - 30.00 = 70.00.
        typeBalance("70.00");
        QVERIFY(button("finishButton")->isEnabled());

        int records = 0;
        if (change == "second window") {
            ReconciliationScreen other(state());
            other.startReconciliation(id);
            auto* otherTable = other.findChild<QTableWidget*>("reconcileTable");
            // Row 0 is the salary, the earlier of the two open rows.
            otherTable->item(0, 0)->setCheckState(Qt::Checked);
            // The other window's balance is the deposit plus the salary, 100.00 + 1000.00.
            other.findChild<SmartAmountField*>("statementBalanceField")->setValue(1100.00);
            other.finish();
            // The other window leaves a record of its own, which the later counts have to allow
            // for.
            records = 1;
        } else if (change == "amount") {
            Transaction t = *state()->transactions()->getById(deposit);
            t.amount = 15000;
            QVERIFY(state()->transactions()->update(t));
        } else {
            QVERIFY(state()->transactions()->softDelete(deposit));
        }
        QCOMPARE(state()->reconciliationRepo()->getByAccount(id).size(), records);

        QSignalSpy completed(m_screen, &ReconciliationScreen::reconciliationCompleted);
        QTest::mouseClick(button("finishButton"), Qt::LeftButton);
        QCOMPARE(completed.count(), 0);
        QCOMPARE(MessageBox::lastShown().title, QString("Reconciliation Not Finished"));
        QVERIFY(!state()->transactions()->getById(groceries)->reconciled);
        QCOMPARE(state()->reconciliationRepo()->getByAccount(id).size(), records);
        // Reloaded over the stored previous balance, the tick kept.
        QCOMPARE(value("Previous Balance"), previous);
        QCOMPARE(tickOf("Groceries"), Qt::Checked);
        // The typed 70.00 is still in the field but no longer matches the previous balance that
        // was read again.
        QVERIFY(!button("finishButton")->isEnabled());

        // The statement that matches what is stored finishes.
        typeBalance(statement);
        QTest::mouseClick(button("finishButton"), Qt::LeftButton);
        QCOMPARE(completed.count(), 1);
        QVERIFY(state()->transactions()->getById(groceries)->reconciled);
        const QList<Reconciliation> stored = state()->reconciliationRepo()->getByAccount(id);
        QCOMPARE(stored.size(), records + 1);
        // Found by its balance and not by position, since in the second window case the account
        // holds two records.
        const auto finished = std::find_if(stored.cbegin(), stored.cend(),
                                           [&](const Reconciliation& r) { return r.statementBalance == reconciled; });
        QVERIFY(finished != stored.cend());
        QCOMPARE(finished->reconciledBalance, reconciled);
    }

    // The two triggers stop the save at different steps, at the record or at a row, and both must
    // end with nothing stored.
    void aRefusedWriteLeavesNothingReconciled_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::newRow("record refused") << "CREATE TRIGGER refuse BEFORE INSERT ON reconciliations "
                                           "BEGIN SELECT RAISE(ABORT, 'refused'); END";
        QTest::newRow("second row refused") << "CREATE TRIGGER refuse BEFORE UPDATE ON transactions "
                                               "WHEN NEW.payee = 'Coffee' BEGIN SELECT RAISE(ABORT, 'refused'); END";
    }

    void aRefusedWriteLeavesNothingReconciled()
    {
        QFETCH(QString, trigger);
        const QString id = m_fixture->addAccount("Checking");
        const QString rent = m_fixture->addTransaction(id, "2024-03-01", "Rent", -100000, QString(), true);
        const QString coffee = m_fixture->addTransaction(id, "2024-03-02", "Coffee", -500, QString(), true);
        m_screen->startReconciliation(id);
        typeBalance("-1005.00");
        // Opens on the default connection. The trigger has to exist in the database that the
        // screen writes to.
        QSqlQuery query;
        QVERIFY2(query.exec(trigger), qPrintable(query.lastError().text()));

        QSignalSpy completed(m_screen, &ReconciliationScreen::reconciliationCompleted);
        QSignalSpy announced(state()->transactions(), &TransactionRepository::transactionsChanged);
        // Set before the press, as the warning is logged during it; the test fails if no matching
        // warning comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
        QTest::mouseClick(button("finishButton"), Qt::LeftButton);
        QCOMPARE(completed.count(), 0);
        QCOMPARE(MessageBox::lastShown().title, QString("Reconciliation Failed"));
        // The data did not change here, the write itself failed, so title and text differ from
        // those of a stopped Finish.
        QCOMPARE(MessageBox::lastShown().text, QString("The reconciliation could not be saved. Nothing was changed."));
        // RAISE(ABORT) takes back one statement only. Rows written before it are open again only
        // if the whole save is one transaction.
        for (const QString& row : {rent, coffee})
            QVERIFY(!state()->transactions()->getById(row)->reconciled);
        QCOMPARE(state()->reconciliationRepo()->getByAccount(id).size(), 0);
        // The change signal is sent even though the save failed, and its last argument list starts
        // with this account's id.
        QVERIFY(!announced.isEmpty());
        QCOMPARE(announced.last().first().toString(), id);
        QCOMPARE(tickOf("Rent"), Qt::Checked);
        QCOMPARE(tickOf("Coffee"), Qt::Checked);
        // Ticks and balance are kept, so the user can press Finish again without entering anything
        // twice.
        QVERIFY(button("finishButton")->isEnabled());

        // Once the store accepts again, the same window finishes.
        QVERIFY(query.exec("DROP TRIGGER refuse"));
        QTest::mouseClick(button("finishButton"), Qt::LeftButton);
        QCOMPARE(completed.count(), 1);
        QVERIFY(state()->transactions()->getById(coffee)->reconciled);
    }

    void finishIntoAGoneAccountIsRefused_data()
    {
        QTest::addColumn<QString>("how");
        // A sync takes the account record alone; the user's delete marks its
        // rows too; clearing the sample data removes every row.
        QTest::newRow("deleted by a sync") << "sync";
        QTest::newRow("deleted by the user") << "user";
        QTest::newRow("removed with the sample data") << "removed";
    }

    void finishIntoAGoneAccountIsRefused()
    {
        QFETCH(QString, how);
        const QString id = m_fixture->addAccount("Checking");
        const QString rent = m_fixture->addTransaction(id, "2024-03-01", "Rent", -100000, QString(), true);
        m_screen->startReconciliation(id);
        typeBalance("-1000.00");
        QVERIFY(button("finishButton")->isEnabled());

        if (how == "sync") {
            // Only the account is marked and its rows stay live, so the sum still matches. Finish
            // has to check the account itself and not just the rows.
            QVERIFY(state()->accounts()->softDelete(id));
        } else if (how == "user") {
            QVERIFY(AccountDeletion::remove(state(), id).deleted);
        } else {
            QSqlQuery query(state()->database()->db());
            // The rows go first, so that none is left pointing at an account already removed.
            QVERIFY(query.exec(QString("DELETE FROM transactions WHERE account_id = '%1'").arg(id)));
            QVERIFY(query.exec(QString("DELETE FROM accounts WHERE id = '%1'").arg(id)));
        }
        QSignalSpy completed(m_screen, &ReconciliationScreen::reconciliationCompleted);
        QTest::mouseClick(button("finishButton"), Qt::LeftButton);
        QCOMPARE(completed.count(), 0);
        QCOMPARE(MessageBox::lastShown().title, QString("Reconciliation Not Finished"));
        // All three ways lead to the same message, although in two of them the listed rows are
        // gone as well and could have been reported as changed.
        QCOMPARE(MessageBox::lastShown().text, QString("This account was deleted."));
        const std::optional<Transaction> stored = state()->transactions()->getById(rent);
        // Once the sample data is removed the row does not exist, so an empty result is accepted
        // along with an open row.
        QVERIFY(!stored || !stored->reconciled);
        QCOMPARE(state()->reconciliationRepo()->getByAccount(id).size(), 0);
        // Counts the whole table, so a record written under another account id would be found too.
        QSqlQuery count(state()->database()->db());
        QVERIFY(count.exec("SELECT COUNT(*) FROM reconciliations") && count.next());
        QCOMPARE(count.value(0).toInt(), 0);
    }

    void aMissingAccountLeavesTheWindowEmpty()
    {
        m_screen->startReconciliation("no-such-account");
        QCOMPARE(table()->rowCount(), 0);
        // With no account the label is empty. "$0.00" here would look like a balanced statement.
        QCOMPARE(value("Difference"), QString());
        QVERIFY(!button("finishButton")->isEnabled());
        QVERIFY(showActive());
        table()->setFocus();
        // With no row to act on, both keys must do nothing: no form that would hold the test, and
        // no question about deleting.
        QTest::keyClick(table(), Qt::Key_F2);
        QTest::keyClick(table(), Qt::Key_Delete);
        QCOMPARE(MessageBox::shownBoxes().size(), 0);
    }

private:
    AppState* state() const { return m_fixture->state(); }
    // These getters search by object name at each call and give null for an unknown name, so the
    // names must match those set in the screen.
    QTableWidget* table() const { return m_screen->findChild<QTableWidget*>("reconcileTable"); }
    QPushButton* button(const char* name) const { return m_screen->findChild<QPushButton*>(name); }
    DateField* dateField() const { return m_screen->findChild<DateField*>("statementDateField"); }
    SmartAmountField* balanceField() const { return m_screen->findChild<SmartAmountField*>("statementBalanceField"); }

    // The value label beside a summary caption.
    QLabel* valueLabel(const QString& caption) const
    {
        // Value labels are found through the grid: captions stand in column 0 and their values in
        // column 1 of the same row.
        auto* grid = m_screen->findChild<QWidget*>("summaryPanel")->findChild<QGridLayout*>();
        for (int row = 0; row < grid->rowCount(); ++row) {
            // A grid position can be empty or hold something other than a label, so both are
            // checked before the text is read.
            QLayoutItem* item = grid->itemAtPosition(row, 0);
            auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
            if (label && label->text() == caption)
                return qobject_cast<QLabel*>(grid->itemAtPosition(row, 1)->widget());
        }
        return nullptr;
    }
    // The caption must match a label exactly, because an unknown one gives null and the text is
    // read from it directly.
    QString value(const QString& caption) const { return valueLabel(caption)->text(); }

    // Window shortcuts reach only an active window. Returns false if activation does not come in
    // time, so callers wrap it in QVERIFY.
    bool showActive()
    {
        m_screen->show();
        m_screen->activateWindow();
        return QTest::qWaitForWindowActive(m_screen);
    }

    // Selecting first makes the new text replace the old value. The keys arrive one by one, so the
    // screen also sees unfinished amounts on the way to the last one. The text is in major units,
    // "120.00" for 12000.
    void typeBalance(const QString& text)
    {
        balanceField()->setFocus();
        balanceField()->selectAll();
        QTest::keyClicks(balanceField(), text);
    }

    // Returns the first match from the top, or -1. With two rows of the same payee only the upper
    // one can be reached this way.
    int rowOf(const QString& payee) const
    {
        for (int row = 0; row < table()->rowCount(); ++row) {
            if (table()->item(row, 2)->text() == payee)
                return row;
        }
        return -1;
    }
    // The payee must be listed, here and in clrOf(); a row of -1 has no item to read from.
    Qt::CheckState tickOf(const QString& payee) const { return table()->item(rowOf(payee), 0)->checkState(); }
    QString clrOf(const QString& payee) const { return table()->item(rowOf(payee), 4)->text(); }

    void clickTick(int row)
    {
        const QRect cell = table()->visualItemRect(table()->item(row, 0));
        // The check box sits at the left of the cell, vertically centred.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 12, cell.center().y()));
    }

    // The magnitude is positive and in minor units, and payment decides the direction: 900 with
    // payment true is money going out.
    void addThroughForm(const QString& payee, qint64 magnitude, bool payment, bool cleared)
    {
        // Copies the arguments into the callback, which runs later, once the button press has
        // opened the form.
        DialogDriver::whenShown<TransactionFormDialog>([=](TransactionFormDialog* d) {
            TransactionFormParts::fill(d, payee, magnitude, payment);
            // A fixed date keeps the new rows beside the stored ones of March 2024, whatever day
            // the test runs.
            TransactionFormParts::date(d)->setDate(QDate(2024, 3, 5));
            TransactionFormParts::cleared(d)->setChecked(cleared);
            d->accept();
        });
        QTest::mouseClick(button("addButton"), Qt::LeftButton);
    }

    QString addReconciled(const QString& accountId, QDate date, qint64 amount, const QString& payee)
    {
        // Stored as cleared first, then marked as reconciled through the repository, so the row
        // ends up with both flags as it would after a Finish.
        const QString id = m_fixture->addTransaction(accountId, date.toString(Qt::ISODate), payee, amount, QString(), true);
        Transaction t = *state()->transactions()->getById(id);
        t.reconciled = true;
        state()->transactions()->update(t);
        return id;
    }

    // Sets only what the date suggestion needs and leaves the balances at their defaults, so such
    // a record is of no use to a test about amounts.
    void addRecord(const QString& accountId, QDate statementDate)
    {
        Reconciliation r;
        r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        r.accountId = accountId;
        r.statementDate = statementDate;
        r.completedAt = QDateTime::currentDateTimeUtc();
        QVERIFY(state()->reconciliationRepo()->insert(r));
    }

    // Both are raw pointers owned by this class: init() creates them and cleanup() deletes them
    // for each test.
    AppStateFixture* m_fixture = nullptr;
    ReconciliationScreen* m_screen = nullptr;
};

// The .moc file included below holds the meta-object code that Q_OBJECT requires for a class
// defined in a .cpp file.
TALLIMOR_TEST_MAIN(TestReconciliationScreen)
#include "tst_reconciliationscreen.moc"
