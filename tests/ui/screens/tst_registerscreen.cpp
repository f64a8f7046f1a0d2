/*
 * Drives a live register page with synthetic keys, mouse clicks and scripted dialogs, then
 * compares what the page shows, what the model's edit buffer holds and what the repositories
 * stored. QtTest runs init and cleanup around each test and each row of its data table, so a case
 * starts from empty settings, a fresh ledger and one account. A typical case writes rows behind
 * the page's back, refreshes, types through the key helpers, saves with Ctrl+Return and reads the
 * result back from storage. Dialogs and menus are scripted before the key that opens them, because
 * the check after that key expects them to be answered already.
 */
#include "support/AmountCells.h"
#include "support/AppStateFixture.h"
#include "support/DialogDriver.h"
#include "support/InterfaceLanguage.h"
#include "support/RegisterLayouts.h"
#include "support/TestMain.h"
#include "support/TransactionFormParts.h"
#include "support/TransferPair.h"
#include "support/TransferPair.h"
#include "support/WindowShots.h"

#include "app/AppState.h"
#include "app/Style.h"
#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "data/PreferencesRepository.h"
#include "data/RecurringRepository.h"
#include "data/TransactionRepository.h"
#include "models/Account.h"
#include "models/Category.h"
#include "models/RegisterEntry.h"
#include "ui/AccountSidebar.h"
#include "ui/MessageBox.h"
#include "ui/dialogs/RecurringFormDialog.h"
#include "ui/dialogs/RegisterFilterDialog.h"
#include "ui/dialogs/TransactionDetailsDialog.h"
#include "ui/dialogs/TransactionFormDialog.h"
#include "ui/screens/RegisterDelegate.h"
#include "ui/screens/RegisterModel.h"
#include "ui/screens/RegisterScreen.h"
#include "ui/screens/RegisterTableView.h"
#include "util/Money.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QToolTip>
#include <QUuid>
#include <memory>

namespace {

// Runs one statement on Qt's default database connection and reports failure as false, so callers
// wrap it in QVERIFY. The tests use it for states that typing in the register does not produce,
// such as split and reconciled flags, a server id or a trigger that refuses writes.
bool exec(const QString& sql)
{
    // A query built without arguments uses the default connection. The temporary triggers created
    // through it belong to that connection, so the writes they refuse must go through the same
    // one.
    QSqlQuery query;
    return query.exec(sql);
}

// Inserts a category with no parent, so its path is just its name. Returns the new id, or an empty
// string when the insert is refused; on a transaction an empty id means no category.
QString addCategory(AppState* state, const QString& name)
{
    Category category;
    category.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    category.name = name;
    // One clock reading serves both timestamps, so they are equal to the last digit.
    category.createdAt = category.updatedAt = QDateTime::currentDateTimeUtc();
    return state->categories()->insert(category) ? category.id : QString();
}

// Today in the form the Date field holds, without leading zeros: 5 March 2024 reads 3/5/2024. It
// is the text a cleared new row is expected to show.
QString today()
{
    return QDate::currentDate().toString(QStringLiteral("M/d/yyyy"));
}

}

// QtTest calls the private slots by name: a slot ending in _data runs first and fills the table
// from which its partner then runs once per row. The private helpers below are plain methods, so
// the framework does not take them for tests.
class TestRegisterScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void totals_data();
    void totals();
    void totalsBeyondSixtyFourBitsStopAtTheBound();
    void headerBalanceAtTheBoundIsTheLastRunningBalance();
    void balanceColour_data();
    void balanceColour();
    void institutionLine_data();
    void institutionLine();
    void openingBalanceRowInTheInterfaceLanguage_data();
    void openingBalanceRowInTheInterfaceLanguage();
    void filterHidingEveryRowKeepsTheTotals();
    void filterButton_data();
    void filterButton();
    void clearingTheFilterRemovesItsPreference();
    void savedRowHiddenByTheFilterIsSaidSo();
    void twoLineMode();
    void twoLineRowTypedEndToEnd_data();
    void twoLineRowTypedEndToEnd();
    void reconcileAndKeyHints();

    void refreshWaitsForAnOpenEditor();
    void refreshWaitsForTyping_data();
    void refreshWaitsForTyping();
    void refreshWhenIdleReloadsOnceForABurst();
    void reloadKeepsTheCurrentTransaction();
    void reloadClampsAGoneTransaction();

    void enterWalksTheNewRowAndSavesOnClr();
    void tabOnClrSavesNothing();
    void spaceOnTheNewRowsClr();
    void ctrlDInAnOpenEditorClearsTheNewRow();
    void apostropheCopiesTheCellAbove();
    void apostropheIsTextInAnOpenEditor();
    void apostropheLeavesCellsThatTakeNoTyping_data();
    void apostropheLeavesCellsThatTakeNoTyping();
    void keysOnCellsThatTakeNoTyping_data();
    void keysOnCellsThatTakeNoTyping();
    void apostropheNeverWritesClr_data();
    void apostropheNeverWritesClr();
    void inlineSaveNeverReconciles_data();
    void inlineSaveNeverReconciles();

    void inlineSave_data();
    void inlineSave();
    void autoDecimalLettersAreRefused_data();
    void autoDecimalLettersAreRefused();
    void editOfAnExistingRow();
    void editOfARowDeletedMeanwhile();
    void dialogEditOfATypedRowKeepsBoth();
    void memoEditKeepsADeletedCategory_data();
    void memoEditKeepsADeletedCategory();
    void categoryTypedFromMemory_data();
    void categoryTypedFromMemory();
    void tabOpensAFieldWithItsTextSelected_data();
    void tabOpensAFieldWithItsTextSelected();
    void editKeepsAReconciliationFinishedMeanwhile();
    void editKeepsWhatASyncChangedInOtherFields();
    void saveIntoAnAccountDeletedMeanwhile_data();
    void saveIntoAnAccountDeletedMeanwhile();
    void autofillAfterACurrencyChange();
    void autofillRunsOncePerPayee_data();
    void autofillRunsOncePerPayee();
    void transfers_data();
    void transfers();
    void existingRowBecomesATransfer();
    void splitRowNeverBecomesATransfer();
    void failedSecondInsertKeepsNothing();
    void editOfATransferLegMovesTheOther_data();
    void editOfATransferLegMovesTheOther();
    void refusedCounterpartWriteKeepsTheTyping();
    void reconciledRowAsksBeforeItsMoneyMoves_data();
    void reconciledRowAsksBeforeItsMoneyMoves();

    void refusedSaveReopensTheFieldAtFault_data();
    void refusedSaveReopensTheFieldAtFault();
    void forgottenAmountIsTypedWhereTheSaveStopped();
    void keysAfterARefusalStayOnTheRow_data();
    void keysAfterARefusalStayOnTheRow();

    void memorize_data();
    void memorize();
    void memorizeThroughTheForm();
    void memorizeIntoAnAccountDeletedMeanwhile();
    void detailsThenEditFollowsTheTransaction();
    void contextEntryAfterAReloadFollowsTheTransaction();
    void resortWhileTypingSavesTheRightTransaction();
    void sortKeepsTheCursorOnTheTypedRow_data();
    void sortKeepsTheCursorOnTheTypedRow();
    void openingBalanceRowTakesNoCommand();
    void newTransactionDialog_data();
    void newTransactionDialog();

    void rightClickOnAnotherRowKeepsTheTypedRow_data();
    void rightClickOnAnotherRowKeepsTheTypedRow();
    void movingOffARowDropsItsTyping_data();
    void movingOffARowDropsItsTyping();
    void contextMenu_data();
    void contextMenu();
    void headerMenu();
    void defaultWidths_data();
    void defaultWidths();
    void storedLayout();
    void userWidthKeptWhileOthersFit();
    void widestAmountsShowWhole_data();
    void widestAmountsShowWhole();
    void amountNarrowedByTheUserShowsWholeInItsToolTip_data();
    void amountNarrowedByTheUserShowsWholeInItsToolTip();
    void balanceThroughItsPreference();
    void newestFirst();

    void pictures();

private:
    void makeScreen();
    void dropScreen();
    // Asks the model for the new row's position at each call, because that position changes: it is
    // last when the oldest entry comes first and 0 when the newest does. Don't keep the index
    // across a sort or a reload.
    QModelIndex newCell(int column) const { return model()->index(model()->newRowIndex(), column); }
    RegisterModel* model() const { return m_screen->model(); }
    RegisterTableView* view() const { return m_screen->view(); }
    // The text of the page's status line. An empty result means that nothing was reported, which
    // is how the tests recognise a save that went through without complaint; QString compares null
    // and empty as equal.
    QString status() const { return m_screen->findChild<QLabel*>(QStringLiteral("statusLine"))->text(); }
    // Looks a label up by its object name and dereferences the result directly, so the name must
    // be one the page really uses.
    QString label(const char* name) const { return m_screen->findChild<QLabel*>(QLatin1String(name))->text(); }
    int rowOf(const QString& payee) const;
    QList<Transaction> stored(const QString& accountId) const;
    void setNewRow(const QString& payee, const QString& payment, const QString& deposit = QString());
    void key(int keyCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void walkKey(int keyCode);
    void settle();
    // Makes the cell current, opens its editor with Enter and types the
    // text; the editor stays open.
    void typeInto(const QModelIndex& cell, const QString& text);
    QString openEditorText() const;
    QWidget* openNewRowEditor(int column);
    void setAccount(std::function<void(Account&)> change);
    // Opens the cell's editor by key, types over its text and saves the row.
    void typeOverAndSave(const QString& payee, int column, const QString& text);

    // Owns the ledger and the AppState that the screen works on. It is declared before the screen,
    // so it is also destroyed after it, since members go in reverse order of declaration.
    std::unique_ptr<AppStateFixture> m_fixture;
    // Borrowed from the fixture and valid until cleanup resets that fixture.
    AppState* m_state = nullptr;
    // Id of the account that init creates and makeScreen puts on the page. Tests that need a
    // second account add it themselves.
    QString m_checking;
    std::unique_ptr<RegisterScreen> m_screen;
    // Checks the model's signals and indexes against Qt's rules while a test works on it, and
    // fails the test on a breach. It watches the screen's model, so it goes first when the screen
    // is dropped.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

// The settings are emptied before the screen is built because the screen restores its column
// layout from them, and the record of message boxes is emptied so that lastShown speaks for this
// case alone. The account must exist before makeScreen, which puts it on the page.
void TestRegisterScreen::init()
{
    QSettings().clear();
    MessageBox::clearShown();
    m_fixture = std::make_unique<AppStateFixture>();
    QVERIFY(m_fixture->isValid());
    m_state = m_fixture->state();
    m_checking = m_fixture->addAccount(QStringLiteral("Checking"));
    makeScreen();
}

// Puts back the switches that outlive a screen: the memorize dialog replacement, automatic
// decimals and the font scale. A failed check returns from a test at once, so a test can't be
// relied on to restore them itself. The screen is dropped before the fixture because it works on
// the fixture's state.
void TestRegisterScreen::cleanup()
{
    RegisterScreen::setMemorizeDialog({});
    Money::setAutoDecimalEnabled(false);
    Style::Font::setUserFontScalePercent(100);
    dropScreen();
    m_fixture.reset();
}

// Builds the page, attaches the model tester and only then sets the account, so the first load of
// rows is checked as well. A failed QVERIFY in here returns from this helper, not from the test
// that called it.
void TestRegisterScreen::makeScreen()
{
    m_screen = std::make_unique<RegisterScreen>(m_state);
    m_tester = std::make_unique<QAbstractItemModelTester>(m_screen->model(),
                                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_screen->resize(1280, 800);
    m_screen->show();
    // The window must be exposed and active before keys are sent: QApplication::focusWidget() is
    // null while no window of the program is active, and the key helper picks its target from it.
    QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
    m_screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
    m_screen->setAccountId(m_checking);
    view()->setFocus();
}

// Drops the tester before the screen that owns the model it watches. Tests also call this with
// makeScreen to imitate a restart of the program: the page is built anew while the settings and
// the ledger stay.
void TestRegisterScreen::dropScreen()
{
    m_tester.reset();
    m_screen.reset();
}

// Finds the first row whose entry has this payee, or -1 when none is listed, be it deleted,
// filtered out or not loaded yet. It compares the loaded entry and not the text being typed, so a
// row whose payee cell has been overwritten is still found under its old name until it is saved.
// The opening-balance row can match too. The number holds until the next reload or sort.
int TestRegisterScreen::rowOf(const QString& payee) const
{
    for (int row = 0; row < model()->rowCount(); ++row) {
        // The new row is passed over because it has no entry behind it to ask for.
        if (!model()->isNewRow(row) && model()->entryAt(row).transaction.payee == payee)
            return row;
    }
    return -1;
}

// Reads the account's transactions from the repository and not from the page, so a filter or a
// reload that is still waiting does not affect the result. In these tests rows.last() is often the
// row just saved: it carries today's date while the prepared rows are dated in the past.
QList<Transaction> TestRegisterScreen::stored(const QString& accountId) const
{
    QList<Transaction> rows;
    for (const RegisterEntry& entry : m_state->transactions()->getRegister(accountId)) {
        // The entry that stands for the starting balance has no transaction id, which is what
        // tells it apart from stored rows here.
        if (!entry.transaction.id.isEmpty())
            rows << entry.transaction;
    }
    return rows;
}

// Writes three fields of the new row straight into the edit buffer, with no editor and no key
// press. An empty deposit written after a payment leaves the payment as it is: "12.34" and ""
// still save as -1234.
void TestRegisterScreen::setNewRow(const QString& payee, const QString& payment, const QString& deposit)
{
    model()->setData(newCell(RegisterModel::ColPayee), payee);
    model()->setData(newCell(RegisterModel::ColPayment), payment);
    model()->setData(newCell(RegisterModel::ColDeposit), deposit);
}

// Sends the key to whatever has the focus, which is the open editor if there is one and otherwise
// usually the table. The same Ctrl+Return therefore tests saving out of an editor in one case and
// from a plain cell in another. With no focus widget at all the table gets the key.
void TestRegisterScreen::key(int keyCode, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : view(), Qt::Key(keyCode), modifiers);
}

// Presses a key and lets the page finish moving to the next field. Text typed right after a plain
// key press could reach the old widget, because the next editor opens from the event loop.
void TestRegisterScreen::walkKey(int keyCode)
{
    key(keyCode);
    settle();
}

void TestRegisterScreen::settle()
{
    // The hop to the next field after an editor closes runs from the event
    // loop, as it does between a person's key presses.
    QCoreApplication::processEvents();
    // When a completion list closes, the offscreen platform leaves the
    // activation with it; a window manager gives it back to the page.
    if (!QApplication::activePopupWidget() && QApplication::activeWindow() != m_screen.get()) {
        // Without the activation there would be no focus widget, and the next key would go to the
        // table instead of the editor that is open.
        m_screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
    }
}

// Expects Return to open the editor with its text selected, so typing replaces the old content and
// a single Delete empties the field. Calls can follow one another along a row: making another cell
// of the same row current hands the open editor's text to the edit buffer.
void TestRegisterScreen::typeInto(const QModelIndex& cell, const QString& text)
{
    view()->setCurrentIndex(cell);
    key(Qt::Key_Return);
    QVERIFY(view()->isEditing());
    if (text.isEmpty())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    else
        QTest::keyClicks(QApplication::focusWidget(), text);
}

// Gives the focused line edit's text, or a marker that no test types, so an editor that is open
// but empty can't be mistaken for one that never opened. A focused widget of another kind gives
// the marker too.
QString TestRegisterScreen::openEditorText() const
{
    auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return view()->isEditing() && line ? line->text() : QStringLiteral("<no editor>");
}

// Returns the widget that has the focus after Return, which is the cell's editor when one opened.
// The pointer is good only while that editor stays open.
QWidget* TestRegisterScreen::openNewRowEditor(int column)
{
    view()->setCurrentIndex(newCell(column));
    key(Qt::Key_Return);
    return QApplication::focusWidget();
}

// Loads the account, lets the caller change it and writes it back through the repository. The
// account must still be stored, because the lookup is dereferenced directly. Callers then refresh
// the page or set its account again so that it picks up the change.
void TestRegisterScreen::setAccount(std::function<void(Account&)> change)
{
    Account account = *m_state->accounts()->getById(m_checking);
    change(account);
    QVERIFY(m_state->accounts()->update(account));
}

void TestRegisterScreen::typeOverAndSave(const QString& payee, int column, const QString& text)
{
    // The row is looked up by the payee it has before the edit, so that payee must be listed.
    view()->setCurrentIndex(model()->index(rowOf(payee), column));
    key(Qt::Key_Return);
    QWidget* editor = QApplication::focusWidget();
    // Selects the whole text explicitly, so the typed text replaces it whatever selection the
    // editor opened with.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    key(Qt::Key_Return, Qt::ControlModifier);
}

// --- Page and totals ---

void TestRegisterScreen::totals_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("cleared");
    QTest::addColumn<QString>("uncleared");
    QTest::addColumn<QString>("balance");
    QTest::addColumn<QString>("lastBalance");
    // In cents, the account opens with 10000, receives 5000 cleared and pays 2000 uncleared. The
    // opening amount counts as cleared: 10000 + 5000 = $150.00, then -$20.00, and together
    // $130.00. The yen has no minor digits, so the same 15000 reads ¥15,000.
    QTest::newRow("dollars") << "USD" << "$150.00" << "-$20.00" << "$130.00" << "130.00";
    QTest::newRow("yen") << "JPY" << QStringLiteral("¥15,000") << QStringLiteral("-¥2,000") << QStringLiteral("¥13,000")
                         << "13,000";
}

void TestRegisterScreen::totals()
{
    QFETCH(QString, currency);
    QFETCH(QString, cleared);
    QFETCH(QString, uncleared);
    QFETCH(QString, balance);
    QFETCH(QString, lastBalance);
    const QString account = m_fixture->addAccount(QStringLiteral("Everyday"), 10000, currency);
    m_fixture->addTransaction(account, "2024-03-01", "Payroll", 5000, QString(), true);
    m_fixture->addTransaction(account, "2024-03-02", "Grocer", -2000);
    m_screen->setAccountId(account);
    QCOMPARE(label("clearedValue"), cleared);
    QCOMPARE(label("unclearedValue"), uncleared);
    QCOMPARE(label("balanceValue"), balance);
    // Opening balance, two transactions, the new row.
    QCOMPARE(model()->rowCount(), 4);
    // The running balance of the latest row is the same sum as the header's balance, but written
    // without the currency sign.
    QCOMPARE(model()->index(rowOf("Grocer"), RegisterModel::ColBalance).data().toString(), lastBalance);
    QCOMPARE(m_screen->findChild<QLabel*>("accountNameLabel")->text(), QStringLiteral("Everyday"));
}

// Sums past 64 bits of minor units stop at the bound instead of wrapping
// round, which showed a fortune as a debt.
void TestRegisterScreen::totalsBeyondSixtyFourBitsStopAtTheBound()
{
    // Half the range rounded up is 2^62. Two of them make 2^63, one more than the largest qint64,
    // so the opening balance plus Gold and Silver plus More silver each overflow by exactly one,
    // and the balance of all four reaches 2^64.
    const qint64 big = std::numeric_limits<qint64>::max() / 2 + 1;
    const QString account = m_fixture->addAccount(QStringLiteral("Vault"), big);
    m_fixture->addTransaction(account, "2024-03-01", "Gold", big, QString(), true);
    m_fixture->addTransaction(account, "2024-03-02", "Silver", big);
    m_fixture->addTransaction(account, "2024-03-03", "More silver", big);
    m_screen->setAccountId(account);
    const QString most = Money::format(std::numeric_limits<qint64>::max(), Currency::USD);
    QCOMPARE(label("clearedValue"), most);
    QCOMPARE(label("unclearedValue"), most);
    QCOMPARE(label("balanceValue"), most);
}

// The header's balance is the exact sum clamped, as every running balance
// is: cleared and uncleared each stopped at the bound would add up to 0.00
// here while the last row's balance shows the most.
void TestRegisterScreen::headerBalanceAtTheBoundIsTheLastRunningBalance()
{
    // Opening plus Gold is twice the maximum and shows as the maximum. The loan takes one maximum
    // away, so the exact balance is back at the maximum and needs no clamping. A running balance
    // carried on from the clamped figure would end at zero instead.
    const qint64 most = std::numeric_limits<qint64>::max();
    const QString account = m_fixture->addAccount(QStringLiteral("Vault"), most);
    m_fixture->addTransaction(account, "2024-03-01", "Gold", most, QString(), true);
    m_fixture->addTransaction(account, "2024-03-02", "Loan", -most);
    m_screen->setAccountId(account);
    const QString shown = Money::format(most, Currency::USD);
    QCOMPARE(model()->index(rowOf("Loan"), RegisterModel::ColBalance).data().toString(),
             Money::formatPlain(most, Currency::USD));
    QCOMPARE(label("balanceValue"), shown);
    QCOMPARE(label("clearedValue"), shown);
    QCOMPARE(label("unclearedValue"), Money::format(-most, Currency::USD));
}

void TestRegisterScreen::balanceColour_data()
{
    QTest::addColumn<qint64>("starting");
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<bool>("negative");
    // One cent either side of zero, and zero itself reached as 500 - 500. Zero takes the positive
    // colour: only a balance below it counts as negative.
    QTest::newRow("below zero") << qint64(0) << qint64(-1) << true;
    QTest::newRow("zero") << qint64(500) << qint64(-500) << false;
    QTest::newRow("above zero") << qint64(0) << qint64(1) << false;
}

void TestRegisterScreen::balanceColour()
{
    QFETCH(qint64, starting);
    QFETCH(qint64, amount);
    QFETCH(bool, negative);
    setAccount([starting](Account& a) { a.startingBalance = starting; });
    m_fixture->addTransaction(m_checking, "2024-03-01", "Grocer", amount);
    m_screen->refresh();
    const QColor expected = negative ? Style::Color::negative() : Style::Color::positive();
    // The style sheet is compared as a whole string, so another rule added to this label would
    // fail here. The cleared figure must have no style sheet at all, since only the balance is
    // tinted.
    QCOMPARE(m_screen->findChild<QLabel*>("balanceValue")->styleSheet(), QStringLiteral("color: %1;").arg(expected.name()));
    QCOMPARE(m_screen->findChild<QLabel*>("balanceValue")->font().bold(), true);
    QCOMPARE(m_screen->findChild<QLabel*>("clearedValue")->styleSheet(), QString());
}

void TestRegisterScreen::openingBalanceRowInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    // In English the generated row and the stored transaction read the same, so that case expects
    // "Opening Balance" twice; the other languages show that just the first of the two is
    // translated.
    QTest::newRow("en") << "en" << "Opening Balance";
    QTest::newRow("es") << "es" << "Saldo inicial";
    QTest::newRow("de") << "de" << "Anfangssaldo";
    QTest::newRow("fr") << "fr" << "Solde d'ouverture";
    QTest::newRow("ja") << "ja" << QString::fromUtf8("開始残高");
}

// The row that stands for the starting balance is written for the screen
// in its language; a stored transaction named "Opening Balance" is data
// and keeps its payee.
void TestRegisterScreen::openingBalanceRowInTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, shown);
    // The language is in place before the refresh, so the reloaded rows are read with it in force.
    const InterfaceLanguage interface(language);
    QVERIFY(interface.isLoaded());
    setAccount([](Account& a) { a.startingBalance = 10000; });
    m_fixture->addTransaction(m_checking, "2024-03-01", "Opening Balance", 2500);
    m_screen->refresh();

    QStringList payees;
    for (int row = 0; row < model()->rowCount(); ++row) {
        if (!model()->isNewRow(row))
            payees << model()->index(row, RegisterModel::ColPayee).data().toString();
    }
    // The row for the starting balance comes first, followed by the stored transaction with its
    // payee untouched.
    QCOMPARE(payees, QStringList({shown, "Opening Balance"}));
    QSqlQuery query;
    // Asks the table itself instead of the repository's register list, which would include the
    // generated row. One payee means that the starting balance has not been written as a
    // transaction.
    QVERIFY(query.exec(QStringLiteral("SELECT payee FROM transactions WHERE account_id = '%1'").arg(m_checking)));
    QStringList storedPayees;
    while (query.next())
        storedPayees << query.value(0).toString();
    QCOMPARE(storedPayees, QStringList({"Opening Balance"}));
}

void TestRegisterScreen::institutionLine_data()
{
    QTest::addColumn<QString>("institution");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("expected");
    // Digits alone say nothing without the name of an institution, so the line stays empty and the
    // label is hidden. With both, they are joined by a spaced middle dot and an asterisk before
    // the digits.
    QTest::newRow("digits without institution") << "" << "1234" << "";
    // The tags in the name are there to show that they come through literally in the label's text.
    QTest::newRow("institution with digits") << "First <b>Bank</b>" << "1234" << QStringLiteral("First <b>Bank</b>  ·  *1234");
    QTest::newRow("institution alone") << "First Bank" << "" << "First Bank";
}

void TestRegisterScreen::institutionLine()
{
    QFETCH(QString, institution);
    QFETCH(QString, digits);
    QFETCH(QString, expected);
    setAccount([&](Account& a) {
        a.institution = institution;
        a.accountNumberLast4 = digits;
    });
    m_screen->refresh();
    auto* line = m_screen->findChild<QLabel*>("institutionLabel");
    QCOMPARE(line->text(), expected);
    QCOMPARE(line->isVisible(), !expected.isEmpty());
    // Names from imports and syncs are shown as typed, never as markup.
    QCOMPARE(line->textFormat(), Qt::PlainText);
}

void TestRegisterScreen::filterHidingEveryRowKeepsTheTotals()
{
    m_fixture->addTransaction(m_checking, "2024-03-01", "Payroll", 5000, QString(), true);
    m_fixture->addTransaction(m_checking, "2024-03-02", "Grocer", -2000);
    RegisterFilter filter;
    // Later than both transactions, so the filter passes neither of them.
    filter.dateFrom = QDate(2030, 1, 1);
    m_state->preferences()->set(filterPrefKey(m_checking), filter.toJson());
    m_screen->setAccountId(m_checking);
    // What is left is the new row, which the filter does not touch. The totals still cover the
    // whole account: 50.00 - 20.00 = 30.00, of which -20.00 is uncleared.
    QCOMPARE(model()->rowCount(), 1);
    QVERIFY(model()->isNewRow(0));
    QCOMPARE(label("balanceValue"), QStringLiteral("$30.00"));
    QCOMPARE(label("unclearedValue"), QStringLiteral("-$20.00"));
}

void TestRegisterScreen::filterButton_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("tip");
    const QString onTip = QStringLiteral("Filters are applied. Click to change or clear them.");
    const QString offTip = QStringLiteral("Filter which transactions are listed");
    QTest::newRow("none") << "" << "Filter" << false << offTip;
    // A stored filter that can't be parsed counts as none, so the register lists its rows and the
    // button looks as it does without a filter.
    QTest::newRow("unreadable") << "{not json" << "Filter" << false << offTip;
    QTest::newRow("one") << R"({"cleared":true})" << "Filter (1)" << true << onTip;
    // The two ends of a date range count as one filter, so three keys make "Filter (2)". A cleared
    // value of false counts as well: it is a choice of uncleared rows and not the lack of a
    // choice.
    QTest::newRow("two") << R"({"cleared":false,"dateFrom":"2024-01-01","dateTo":"2024-02-01"})" << "Filter (2)" << true
                         << onTip;
}

void TestRegisterScreen::filterButton()
{
    QFETCH(QString, json);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(QString, tip);
    if (!json.isEmpty())
        m_state->preferences()->set(filterPrefKey(m_checking), json);
    m_screen->setAccountId(m_checking);
    auto* button = m_screen->findChild<QPushButton*>("filterButton");
    QCOMPARE(button->text(), text);
    QCOMPARE(button->font().bold(), bold);
    QCOMPARE(button->toolTip(), tip);
    // ClickFocus leaves the button out of the Tab order, so Tab in the register does not end up on
    // it.
    QCOMPARE(button->focusPolicy(), Qt::ClickFocus);
}

void TestRegisterScreen::clearingTheFilterRemovesItsPreference()
{
    m_fixture->addTransaction(m_checking, "2024-03-01", "Payroll", 5000, QString(), true);
    m_fixture->addTransaction(m_checking, "2024-03-02", "Grocer", -2000);
    // Scripted before showFilterDialog is called, because the checks right after that call rely on
    // the dialog having been answered and closed.
    DialogDriver::whenShown<RegisterFilterDialog>([](RegisterFilterDialog* d) {
        d->findChild<QRadioButton*>("statusCleared")->click();
        d->findChild<QPushButton*>("doneButton")->click();
    });
    m_screen->showFilterDialog();
    QVERIFY(m_state->preferences()->get(filterPrefKey(m_checking)).has_value());
    QCOMPARE(rowOf("Grocer"), -1);
    QVERIFY(rowOf("Payroll") >= 0);

    DialogDriver::whenShown<RegisterFilterDialog>([](RegisterFilterDialog* d) {
        d->findChild<QPushButton*>("clearAllButton")->click();
        d->findChild<QPushButton*>("doneButton")->click();
    });
    m_screen->showFilterDialog();
    // A cleared filter is removed from the preferences and not stored as an empty one, so
    // has_value() itself tells whether an account has a filter.
    QVERIFY(!m_state->preferences()->get(filterPrefKey(m_checking)).has_value());
    QVERIFY(rowOf("Grocer") >= 0);
    QCOMPARE(m_screen->findChild<QPushButton*>("filterButton")->text(), QStringLiteral("Filter"));
}

void TestRegisterScreen::savedRowHiddenByTheFilterIsSaidSo()
{
    // The filter lists cleared rows only and the new transaction is saved uncleared, so it leaves
    // the page the moment it is stored. The single row counted below is the empty new row, and the
    // message is the user's sign that the save worked.
    m_state->preferences()->set(filterPrefKey(m_checking), R"({"cleared":true})");
    m_screen->setAccountId(m_checking);
    setNewRow("Acme", "12.34");
    key(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(stored(m_checking).size(), 1);
    QCOMPARE(model()->rowCount(), 1);
    QCOMPARE(status(), QStringLiteral("Saved. It isn't listed because of the current filter."));
}

void TestRegisterScreen::twoLineMode()
{
    m_fixture->addTransaction(m_checking, "2024-03-01", "Grocer", -2000);
    m_state->preferences()->setBool("registerTwoLine", true);
    m_screen->refresh();
    // Two-line mode puts the memo under the payee, so its own column goes and the payee's heading
    // names both. Rows grow from 36 to 52 pixels to hold the second line.
    QVERIFY(view()->isColumnHidden(RegisterModel::ColMemo));
    QCOMPARE(model()->headerData(RegisterModel::ColPayee, Qt::Horizontal).toString(), QStringLiteral("Payee / Memo"));
    QCOMPARE(view()->rowHeight(0), 52);
    // Leaving it shows Memo again, as its stored flag says.
    m_state->preferences()->setBool("registerTwoLine", false);
    m_screen->refresh();
    QVERIFY(!view()->isColumnHidden(RegisterModel::ColMemo));
    QCOMPARE(view()->rowHeight(0), 36);
}

void TestRegisterScreen::twoLineRowTypedEndToEnd_data()
{
    QTest::addColumn<QString>("payee");
    QTest::newRow("a payee never used") << "Brand New Payee";
    QTest::newRow("a payee with an earlier memo") << "Acme";
}

// Payee, Tab into the memo line, memo, Tab to Payment, amount, Ctrl+Return:
// all three are stored as typed, whatever the payee's last row held.
void TestRegisterScreen::twoLineRowTypedEndToEnd()
{
    QFETCH(QString, payee);
    // Gives one payee a history of 42.10 and the memo "toner", so that in the second data row
    // autofill has values with which it could overwrite what is typed later.
    Transaction earlier = *m_state->transactions()->getById(
        m_fixture->addTransaction(m_checking, "2024-03-01", "Acme", -4210));
    earlier.memo = QStringLiteral("toner");
    QVERIFY(m_state->transactions()->update(earlier));
    m_state->preferences()->setBool("registerTwoLine", true);
    m_screen->refresh();
    view()->setCurrentIndex(newCell(RegisterModel::ColPayee));
    key(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("payeeEdit"));
    QTest::keyClicks(QApplication::focusWidget(), payee);
    // A payee typed before has its completion list open: it takes the Tab.
    if (QWidget* completions = QApplication::activePopupWidget())
        QTest::keyClick(completions, Qt::Key_Tab);
    else
        key(Qt::Key_Tab);
    settle();
    // In this mode Tab from the payee goes to the memo line inside the same cell instead of the
    // next column.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("memoEdit"));
    QTest::keyClicks(QApplication::focusWidget(), "desk lamp");
    walkKey(Qt::Key_Tab);
    // From the memo line the walk goes on to Category and then to Payment; the hidden Memo column
    // between these two is skipped.
    QCOMPARE(view()->currentIndex(), newCell(RegisterModel::ColCategory));
    walkKey(Qt::Key_Tab);
    QCOMPARE(view()->currentIndex(), newCell(RegisterModel::ColPayment));
    QTest::keyClicks(QApplication::focusWidget(), "12.00");
    key(Qt::Key_Return, Qt::ControlModifier);

    const QList<Transaction> rows = stored(m_checking);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.last().payee, payee);
    QCOMPARE(rows.last().memo, QStringLiteral("desk lamp"));
    // The amount typed as a payment is stored negative, and the 42.10 from the payee's earlier row
    // has not replaced it.
    QCOMPARE(rows.last().amount, qint64(-1200));
}

void TestRegisterScreen::reconcileAndKeyHints()
{
    QSignalSpy reconcile(m_screen.get(), &RegisterScreen::reconcileRequested);
    auto* button = m_screen->findChild<QPushButton*>("reconcileButton");
    // The button takes the focus by mouse only, so the Tab key does not reach it from the
    // register.
    QCOMPARE(button->focusPolicy(), Qt::ClickFocus);
    button->click();
    QCOMPARE(reconcile.size(), 1);
    QCOMPARE(reconcile.first().first().toString(), m_checking);
    // Key names differ by platform, so the expected hint is built with the same native spelling
    // instead of a fixed "Ctrl".
    const auto native = [](QKeyCombination keys) { return QKeySequence(keys).toString(QKeySequence::NativeText); };
    QCOMPARE(label("keyHints"), QStringLiteral("%1: save  |  Enter: next  |  %2: delete  |  %3: memorize  |  ': copy above")
                                    .arg(native(Qt::CTRL | Qt::Key_Return), native(Qt::CTRL | Qt::Key_D),
                                         native(Qt::CTRL | Qt::Key_M)));
}

// --- Reloads while the user types ---

void TestRegisterScreen::refreshWaitsForAnOpenEditor()
{
    QWidget* editor = openNewRowEditor(RegisterModel::ColPayee);
    QVERIFY(view()->isEditing());
    // The tests count model resets to see reloads: a reload resets the model, so zero resets means
    // that the refresh was put off.
    QSignalSpy resets(model(), &QAbstractItemModel::modelReset);
    m_fixture->addTransaction(m_checking, "2024-03-01", "Synced", -100);
    m_screen->refresh();
    QCOMPARE(resets.size(), 0);
    QVERIFY(view()->isEditing());
    // Escape closes the editor with nothing typed. The waiting reload then runs from the event
    // loop, hence the check that retries instead of one made at once.
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_COMPARE(resets.size(), 1);
    QVERIFY(rowOf("Synced") >= 0);
}

void TestRegisterScreen::refreshWaitsForTyping_data()
{
    QTest::addColumn<QString>("ending");
    // Four ways for the typing to end. Each of them has to let the waiting reload through.
    QTest::newRow("saved") << "save";
    QTest::newRow("cleared") << "clear";
    QTest::newRow("inserted anew") << "insert";
    QTest::newRow("moved to another row") << "move";
}

// A sync finishing while the cursor sits on Clr of a half-typed new row.
void TestRegisterScreen::refreshWaitsForTyping()
{
    QFETCH(QString, ending);
    m_fixture->addTransaction(m_checking, "2024-02-01", "Landlord", -90000);
    // Makes Landlord visible before the typing starts; the last ending needs another row to move
    // to.
    m_screen->refresh();
    QWidget* payee = openNewRowEditor(RegisterModel::ColPayee);
    QTest::keyClicks(payee, "Acme");
    view()->setCurrentIndex(newCell(RegisterModel::ColPayment));
    key(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "12.34");
    view()->setCurrentIndex(newCell(RegisterModel::ColCleared));
    // No editor is open on Clr, so what holds the reload back from here on is the typed text in
    // the edit buffer alone.
    QVERIFY(!view()->isEditing());

    QSignalSpy resets(model(), &QAbstractItemModel::modelReset);
    m_fixture->addTransaction(m_checking, "2024-03-01", "Synced", -100);
    // Two requests while the row is being typed in must end as one reload, which the count of
    // resets after the ending confirms.
    m_screen->refresh();
    m_screen->refresh();
    QTest::qWait(10);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(model()->editField(RegisterModel::ColPayee), QStringLiteral("Acme"));
    QCOMPARE(model()->editField(RegisterModel::ColPayment), QStringLiteral("12.34"));
    QCOMPARE(rowOf("Synced"), -1);

    if (ending == "save")
        key(Qt::Key_Return, Qt::ControlModifier);
    else if (ending == "clear")
        key(Qt::Key_D, Qt::ControlModifier);
    else if (ending == "insert")
        m_screen->insertNewRow();
    else
        view()->setCurrentIndex(model()->index(rowOf("Landlord"), RegisterModel::ColPayee));
    QTest::qWait(10);
    // Still one reset, also after a save: the reload that follows the save serves the waiting
    // request too.
    QCOMPARE(resets.size(), 1);
    QVERIFY(rowOf("Synced") >= 0);
    // Landlord and Synced are stored in any case; the typed row makes a third only when it was
    // saved.
    QCOMPARE(stored(m_checking).size(), ending == "save" ? 3 : 2);
}

// A sync or a catch-up of recurring items writes many rows in one go; the
// page reloads once after them, and not while a payee is being typed.
void TestRegisterScreen::refreshWhenIdleReloadsOnceForABurst()
{
    QSignalSpy resets(model(), &QAbstractItemModel::modelReset);
    for (const char* payee : {"First", "Second", "Third"}) {
        m_fixture->addTransaction(m_checking, "2024-03-01", payee, -100);
        m_screen->refreshWhenIdle();
    }
    // Nothing has reloaded while the rows are being written: the request only schedules a reload,
    // and further requests join the one that is waiting.
    QCOMPARE(resets.size(), 0);
    QTRY_COMPARE(resets.size(), 1);
    // The extra wait would bring out a second reload that came late.
    QTest::qWait(10);
    QCOMPARE(resets.size(), 1);
    QVERIFY(rowOf("Third") >= 0);

    QWidget* payee = openNewRowEditor(RegisterModel::ColPayee);
    QTest::keyClicks(payee, "Acme");
    m_fixture->addTransaction(m_checking, "2024-03-02", "Synced", -100);
    m_screen->refreshWhenIdle();
    QTest::qWait(10);
    QCOMPARE(resets.size(), 1);
    QVERIFY(view()->isEditing());
    // It must be the very same editor widget. One closed and opened again with the same text would
    // have lost the text cursor and the selection.
    QCOMPARE(QApplication::focusWidget(), payee);
    QCOMPARE(qobject_cast<QLineEdit*>(payee)->text(), QStringLiteral("Acme"));
}

void TestRegisterScreen::reloadKeepsTheCurrentTransaction()
{
    m_fixture->addTransaction(m_checking, "2024-03-01", "Alpha", -100);
    const QString beta = m_fixture->addTransaction(m_checking, "2024-03-02", "Beta", -200);
    m_fixture->addTransaction(m_checking, "2024-03-03", "Gamma", -300);
    m_screen->refresh();
    view()->setCurrentIndex(model()->index(rowOf("Beta"), RegisterModel::ColPayee));
    // A sync moves Beta to the end of the register.
    Transaction moved = *m_state->transactions()->getById(beta);
    // April comes after Gamma's 3 March, so the order goes from Alpha, Beta, Gamma to Alpha,
    // Gamma, Beta. The cursor has to follow the transaction from row 1 to row 2 and stay in its
    // column.
    moved.date = QDate(2024, 4, 1);
    QVERIFY(m_state->transactions()->update(moved));
    m_screen->refresh();
    QCOMPARE(view()->currentIndex().row(), rowOf("Beta"));
    QCOMPARE(rowOf("Beta"), 2);
    QCOMPARE(view()->currentIndex().column(), int(RegisterModel::ColPayee));
}

void TestRegisterScreen::reloadClampsAGoneTransaction()
{
    m_fixture->addTransaction(m_checking, "2024-03-01", "Alpha", -100);
    const QString beta = m_fixture->addTransaction(m_checking, "2024-03-02", "Beta", -200);
    m_screen->refresh();
    view()->setCurrentIndex(model()->index(rowOf("Beta"), RegisterModel::ColMemo));
    // With the transaction gone there is nothing for the cursor to follow, so the row number
    // decides. Before the reload the rows were Alpha 0, Beta 1 and the new row 2.
    QVERIFY(m_state->transactions()->softDelete(beta));
    m_screen->refresh();
    // Row 1 is now the new row: the same number, within the rows left.
    QCOMPARE(view()->currentIndex(), model()->index(1, RegisterModel::ColMemo));
}

// --- Keys ---

void TestRegisterScreen::enterWalksTheNewRowAndSavesOnClr()
{
    view()->setColumnHidden(RegisterModel::ColMemo, true);
    view()->setCurrentIndex(newCell(RegisterModel::ColDate));
    // Date, Chk #, Payee, Category, Payment, Deposit and Clr. Column 4 is missing because Memo was
    // hidden above, and Balance is not part of the walk. The first Return opens the editor on Date
    // and does not move, so 0 is seen once.
    const QList<int> expected = {0, 1, 2, 3, 5, 6, 7};
    QList<int> seen;
    for (int step = 0; step < expected.size(); ++step) {
        key(Qt::Key_Return);
        seen << view()->currentIndex().column();
        if (view()->currentIndex().column() == RegisterModel::ColPayee)
            QTest::keyClicks(QApplication::focusWidget(), "Acme");
        if (view()->currentIndex().column() == RegisterModel::ColPayment)
            QTest::keyClicks(QApplication::focusWidget(), "5");
    }
    QCOMPARE(seen, expected);
    // Seven presses have brought the cursor to Clr without storing anything; it is the next
    // Return, pressed on Clr, that saves the row.
    QVERIFY(stored(m_checking).isEmpty());
    key(Qt::Key_Return);
    const QList<Transaction> rows = stored(m_checking);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().payee, QStringLiteral("Acme"));
    QCOMPARE(rows.first().amount, qint64(-500));
    // After a save the cursor is on the Date of the emptied new row, ready for the next entry.
    QCOMPARE(view()->currentIndex(), newCell(RegisterModel::ColDate));
}

void TestRegisterScreen::tabOnClrSavesNothing()
{
    setNewRow("Acme", "5.00");
    view()->setCurrentIndex(newCell(RegisterModel::ColCleared));
    // Enter saves on this cell but Tab does not: it leaves both the typed row and the cursor where
    // they are.
    key(Qt::Key_Tab);
    QTest::qWait(10);
    QVERIFY(stored(m_checking).isEmpty());
    QCOMPARE(view()->currentIndex(), newCell(RegisterModel::ColCleared));
}

void TestRegisterScreen::spaceOnTheNewRowsClr()
{
    view()->setCurrentIndex(newCell(RegisterModel::ColCleared));
    key(Qt::Key_Space);
    // The toggle on the new row changes the edit buffer only. Nothing is stored until the row is
    // saved.
    QCOMPARE(model()->editField(RegisterModel::ColCleared), QStringLiteral("C"));
    key(Qt::Key_Space);
    QCOMPARE(model()->editField(RegisterModel::ColCleared), QString());
    QVERIFY(stored(m_checking).isEmpty());
}

void TestRegisterScreen::ctrlDInAnOpenEditorClearsTheNewRow()
{
    setNewRow("Acme", "5.00");
    QWidget* editor = openNewRowEditor(RegisterModel::ColPayee);
    QVERIFY(qobject_cast<QLineEdit*>(editor));
    // Sent straight to the line edit, so the page has to claim the shortcut before the editor
    // handles it.
    QTest::keyClick(editor, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(model()->editField(RegisterModel::ColPayee), QString());
    QCOMPARE(model()->editField(RegisterModel::ColPayment), QString());
    // Clearing puts today's date back instead of leaving the field blank, and the Date editor
    // opens so that the next entry can start right away.
    QCOMPARE(model()->editField(RegisterModel::ColDate), today());
    QCOMPARE(status(), QStringLiteral("Fields cleared"));
    QCOMPARE(view()->currentIndex(), newCell(RegisterModel::ColDate));
    QVERIFY(view()->isEditing());
    // The line edit never saw the key as its own delete.
    QCOMPARE(m_state->transactions()->getRegister(m_checking).size(), 0);
}

void TestRegisterScreen::apostropheCopiesTheCellAbove()
{
    m_fixture->addTransaction(m_checking, "2024-03-01", "Hillside Market", -6512);
    m_screen->refresh();
    // The first row has nothing above it.
    view()->setCurrentIndex(model()->index(0, RegisterModel::ColPayee));
    key(Qt::Key_Apostrophe);
    // On row 0 the key does nothing, so the edit buffer still shows the row's own payee.
    QCOMPARE(model()->editField(RegisterModel::ColPayee), QStringLiteral("Hillside Market"));
    view()->setCurrentIndex(newCell(RegisterModel::ColPayee));
    // Moving to the new row swaps the buffer to that row, which is still empty; the copy that
    // follows is therefore the apostrophe's doing.
    QCOMPARE(model()->editField(RegisterModel::ColPayee), QString());
    key(Qt::Key_Apostrophe);
    QCOMPARE(model()->editField(RegisterModel::ColPayee), QStringLiteral("Hillside Market"));
    view()->setCurrentIndex(newCell(RegisterModel::ColPayment));
    key(Qt::Key_Apostrophe);
    // The stored -6512 is copied as the Payment column shows it, as 65.12 without a sign.
    QCOMPARE(model()->editField(RegisterModel::ColPayment), QStringLiteral("65.12"));
}

void TestRegisterScreen::apostropheIsTextInAnOpenEditor()
{
    m_fixture->addTransaction(m_checking, "2024-03-01", "Hillside Market", -6512);
    m_screen->refresh();
    QWidget* editor = openNewRowEditor(RegisterModel::ColPayee);
    QTest::keyClicks(editor, "Joe's Diner");
    QCOMPARE(qobject_cast<QLineEdit*>(editor)->text(), QStringLiteral("Joe's Diner"));
    // Supplies the amount while the payee editor stays open, so the save below has to take the
    // payee out of that editor.
    model()->setData(newCell(RegisterModel::ColPayment), "9.00");
    QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(stored(m_checking).size(), 2);
    QVERIFY(rowOf("Joe's Diner") >= 0);
}

void TestRegisterScreen::apostropheLeavesCellsThatTakeNoTyping_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("column");
    QTest::newRow("split amount") << "Costco" << int(RegisterModel::ColPayment);
    QTest::newRow("split category") << "Costco" << int(RegisterModel::ColCategory);
    QTest::newRow("opening balance") << "Opening Balance" << int(RegisterModel::ColPayee);
}

// A split's amount and category belong to its lines, and the opening-balance
// row is no transaction: copying into them must not reach the edit buffer,
// which the next save writes into whatever row it belongs to.
void TestRegisterScreen::apostropheLeavesCellsThatTakeNoTyping()
{
    QFETCH(QString, target);
    QFETCH(int, column);
    // Without a starting balance there would be no opening-balance row to aim at.
    setAccount([](Account& a) { a.startingBalance = 10000; });
    Category food;
    food.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    food.name = QStringLiteral("Food");
    food.createdAt = food.updatedAt = QDateTime::currentDateTimeUtc();
    QVERIFY(m_state->categories()->insert(food));
    m_fixture->addTransaction(m_checking, "2024-01-01", "Oldest", -100);
    const QString split = m_fixture->addTransaction(m_checking, "2024-03-01", "Costco", -10000);
    // Marks the row as split directly in the table. The register goes by this flag when it decides
    // that amount and category can't be typed.
    QVERIFY(exec(QStringLiteral("UPDATE transactions SET is_split = 1 WHERE id = '%1'").arg(split)));
    m_fixture->addTransaction(m_checking, "2024-03-02", "Hillside Market", -6512, food.id);
    // Newest first: the market sits right above the split, the oldest row
    // right above the opening balance.
    m_state->preferences()->setBool("registerNewestFirst", true);
    m_screen->refresh();
    setNewRow("Kept", "1.00");
    const int row = rowOf(target);
    // Makes sure that the row above is a stored one and not the new row at index 0. The next check
    // makes sure that its cell has text, since copying an empty cell would prove nothing.
    QVERIFY(row > 1);
    QVERIFY(!model()->index(row - 1, column).data().toString().isEmpty());
    view()->setCurrentIndex(model()->index(row, column));
    key(Qt::Key_Apostrophe);
    // For the opening balance the edit buffer still belongs to the new row, so this saves "Kept".
    // For the split it must leave the split's amount, category and flag as they were.
    key(Qt::Key_Return, Qt::ControlModifier);

    const Transaction t = *m_state->transactions()->getById(split);
    QCOMPARE(t.amount, qint64(-10000));
    QVERIFY(t.categoryId.isEmpty());
    QVERIFY(t.isSplit);
    // No second transaction may carry the split's payee, which would mean that its values had been
    // saved as another row.
    for (const Transaction& s : stored(m_checking))
        QVERIFY2(s.payee != QStringLiteral("Costco") || s.id == split, qPrintable(s.payee));
    if (target == QStringLiteral("Opening Balance"))
        QVERIFY(rowOf("Kept") >= 0);
}

void TestRegisterScreen::keysOnCellsThatTakeNoTyping_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("keys");
    QTest::newRow("r on the new row's Clr") << "new" << int(RegisterModel::ColCleared) << "r";
    QTest::newRow("r on Clr of the row typed in") << "Hillside" << int(RegisterModel::ColCleared) << "r";
    QTest::newRow("digits on Balance") << "Hillside" << int(RegisterModel::ColBalance) << "12";
    QTest::newRow("digits on a split's Payment") << "Costco" << int(RegisterModel::ColPayment) << "1";
    QTest::newRow("a letter on the opening balance") << "Opening Balance" << int(RegisterModel::ColPayee) << "H";
}

// Before, such a key searched the column for a row beginning with it and
// moved there, dropping the row being typed in.
void TestRegisterScreen::keysOnCellsThatTakeNoTyping()
{
    QFETCH(QString, target);
    QFETCH(int, column);
    QFETCH(QString, keys);
    // The amounts are chosen so that each key has something a column search could jump to: the R
    // mark on Clr, the opening 1,000.00 on Balance, 1.00, 15.00 and 1,200.00 on Payment, and
    // Hillside on Payee.
    setAccount([](Account& a) { a.startingBalance = 100000; });
    m_fixture->addTransaction(m_checking, "2024-03-01", "Reconciled", -100, QString(), true);
    // The statement has no WHERE clause, so its place matters: it marks the one transaction stored
    // so far and leaves those added below unreconciled.
    QVERIFY(exec("UPDATE transactions SET reconciled = 1"));
    const QString split = m_fixture->addTransaction(m_checking, "2024-03-02", "Costco", -20000);
    QVERIFY(exec(QStringLiteral("UPDATE transactions SET is_split = 1 WHERE id = '%1'").arg(split)));
    m_fixture->addTransaction(m_checking, "2024-03-03", "Hillside", -1500);
    m_fixture->addTransaction(m_checking, "2024-03-04", "Rent", -120000);
    m_screen->refresh();
    const bool isNew = target == QLatin1String("new");
    const int row = isNew ? model()->newRowIndex() : rowOf(target);
    const QString typedField = isNew ? QStringLiteral("Acme") : QStringLiteral("typed memo");
    if (isNew)
        typeInto(newCell(RegisterModel::ColPayee), typedField);
    else if (target == QLatin1String("Opening Balance"))
        typeInto(newCell(RegisterModel::ColMemo), typedField);
    else
        typeInto(model()->index(row, RegisterModel::ColMemo), typedField);
    const QModelIndex cell = model()->index(target == QLatin1String("Opening Balance") ? 0 : row, column);
    view()->setCurrentIndex(cell);
    // Sent to the table itself, one character at a time, as no editor is expected to be open to
    // receive them.
    for (const QChar c : keys)
        QTest::keyClicks(view(), QString(c));
    QCOMPARE(view()->currentIndex(), cell);
    QVERIFY(!view()->isEditing());
    const int typedColumn = isNew ? int(RegisterModel::ColPayee) : int(RegisterModel::ColMemo);
    // The typed field is still in the buffer, so the key has neither moved the cursor to another
    // row nor been taken as input.
    QCOMPARE(model()->editField(typedColumn), typedField);
    QVERIFY(!model()->editFieldModified(RegisterModel::ColCleared));
}

void TestRegisterScreen::apostropheNeverWritesClr_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("state"); // 0 uncleared, 1 cleared, 2 reconciled, after the save
    // The rows are Uncleared, Reconciled, Last reconciled and the new row. Each target therefore
    // has a different mark right above it: an empty one above Reconciled, which would take its R
    // away, and an R above the new row.
    QTest::newRow("reconciled row under an uncleared one") << "Reconciled" << 2;
    QTest::newRow("new row under a reconciled one") << "new" << 0;
}

// The mark above is no mark for this row: only a toggle or a
// reconciliation changes it.
void TestRegisterScreen::apostropheNeverWritesClr()
{
    QFETCH(QString, target);
    QFETCH(int, state);
    m_fixture->addTransaction(m_checking, "2024-03-01", "Uncleared", -100);
    const QString reconciled = m_fixture->addTransaction(m_checking, "2024-03-02", "Reconciled", -200, QString(), true);
    m_fixture->addTransaction(m_checking, "2024-03-03", "Last reconciled", -300, QString(), true);
    // Reconciles just the two rows stored as cleared, so the first stays without a mark.
    QVERIFY(exec(QStringLiteral("UPDATE transactions SET reconciled = 1 WHERE cleared = 1")));
    m_screen->refresh();
    const bool isNew = target == QLatin1String("new");
    if (isNew) {
        typeInto(newCell(RegisterModel::ColPayee), "Acme");
        typeInto(newCell(RegisterModel::ColPayment), "5.00");
    }
    const QModelIndex clr = isNew ? newCell(RegisterModel::ColCleared) : model()->index(rowOf(target), RegisterModel::ColCleared);
    view()->setCurrentIndex(clr);
    const QString before = clr.data().toString();
    key(Qt::Key_Apostrophe);
    QCOMPARE(clr.data().toString(), before);
    // Comparing the shown mark is not enough: a copy of an equal value would look the same but be
    // flagged as modified, and a later save could write it.
    QVERIFY(!model()->editFieldModified(RegisterModel::ColCleared));
    key(Qt::Key_Return, Qt::ControlModifier);
    const Transaction t = isNew ? stored(m_checking).last() : *m_state->transactions()->getById(reconciled);
    QCOMPARE(t.payee, isNew ? QStringLiteral("Acme") : target);
    // The state counts upwards: 1 or more means cleared, and 2 means reconciled as well.
    QCOMPARE(t.cleared, state >= 1);
    QCOMPARE(t.reconciled, state == 2);
}

void TestRegisterScreen::inlineSaveNeverReconciles_data()
{
    QTest::addColumn<bool>("reconciledBefore");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<bool>("reconciled");
    // Typing R gives cleared and no more than that. In the other direction, an empty mark on a
    // reconciled row leaves both flags set.
    QTest::newRow("R typed on an uncleared row") << false << "R" << true << false;
    QTest::newRow("mark removed from a reconciled row") << true << "" << true << true;
}

// Only a reconciliation reconciles: an edit in place keeps the stored flag,
// and a reconciled row stays cleared.
void TestRegisterScreen::inlineSaveNeverReconciles()
{
    QFETCH(bool, reconciledBefore);
    QFETCH(QString, mark);
    QFETCH(bool, cleared);
    QFETCH(bool, reconciled);
    const QString id = m_fixture->addTransaction(m_checking, "2024-03-01", "Alpha", -100, QString(), reconciledBefore);
    if (reconciledBefore)
        QVERIFY(exec(QStringLiteral("UPDATE transactions SET reconciled = 1 WHERE id = '%1'").arg(id)));
    m_screen->refresh();
    const int row = rowOf("Alpha");
    // The memo is typed as well so that the test can tell a save which ignored the mark from one
    // that did not run.
    typeInto(model()->index(row, RegisterModel::ColMemo), "typed");
    // Put straight into the edit buffer, because the Clr cell itself takes no typed text.
    model()->setData(model()->index(row, RegisterModel::ColCleared), mark);
    key(Qt::Key_Return, Qt::ControlModifier);
    const Transaction t = *m_state->transactions()->getById(id);
    QCOMPARE(t.memo, QStringLiteral("typed"));
    QCOMPARE(t.cleared, cleared);
    QCOMPARE(t.reconciled, reconciled);
}

// --- Saving ---

void TestRegisterScreen::inlineSave_data()
{
    QTest::addColumn<QString>("payee");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("deposit");
    QTest::addColumn<QString>("clr");
    QTest::addColumn<QString>("message");
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<QString>("categoryPath");
    QTest::addColumn<int>("state"); // 0 uncleared, 1 cleared, 2 reconciled

    QTest::newRow("payment") << "Acme" << "" << "12.34" << "" << "" << "" << qint64(-1234) << "" << 0;
    QTest::newRow("payee only") << "Acme" << "" << "" << "" << "" << "Enter a payment or deposit amount" << qint64(0) << "" << 0;
    QTest::newRow("amount only") << "" << "" << "5.00" << "" << "" << "Payee is required" << qint64(0) << "" << 0;
    // With both fields missing the payee is the one reported, so it is checked before the amount.
    // A payee made of spaces counts as empty.
    QTest::newRow("neither") << "  " << "" << "" << "" << "" << "Payee is required" << qint64(0) << "" << 0;
    // A typed zero is an amount, while an empty field is not. Both zero cases are stored with
    // amount 0, where "payee only" is refused.
    QTest::newRow("deposit zero") << "Acme" << "" << "" << "0" << "" << "" << qint64(0) << "" << 0;
    QTest::newRow("payment zero") << "Acme" << "" << "0.00" << "" << "" << "" << qint64(0) << "" << 0;
    QTest::newRow("letters") << "Acme" << "" << "abc" << "" << "" << "Enter a payment or deposit amount" << qint64(0) << "" << 0;
    // Text that can't be read as an amount stops the save even though the deposit beside it is
    // valid; otherwise the user's payment would be dropped in silence.
    QTest::newRow("letters before a deposit") << "Acme" << "" << "abc" << "5" << "" << "Enter a payment or deposit amount"
                                              << qint64(0) << "" << 0;
    // The largest qint64 in cents is 92233720368547758.07, so this is one cent too much and has to
    // be refused instead of wrapping round.
    QTest::newRow("too large") << "Acme" << "" << "" << "92233720368547758.08" << "" << "Enter a payment or deposit amount"
                               << qint64(0) << "" << 0;
    // Spellings that general number parsers accept. As amounts in a register they are typing
    // errors, so they are refused like letters.
    for (const char* typo : {"1e5", "1E5", "0x10", "inf"})
        QTest::addRow("%s", typo) << "Acme" << "" << typo << "" << "" << "Enter a payment or deposit amount" << qint64(0)
                                  << "" << 0;
    QTest::newRow("cleared") << "Acme" << "" << "1.00" << "" << "c" << "" << qint64(-100) << "" << 1;
    // R can't be claimed by typing it; the row is stored as cleared, the state that the mark
    // implies.
    QTest::newRow("R is stored cleared") << "Acme" << "" << "1.00" << "" << "R" << "" << qint64(-100) << "" << 1;
    QTest::newRow("lower-case r") << "Acme" << "" << "1.00" << "" << "r" << "" << qint64(-100) << "" << 1;
    // Two categories are called Maintenance, so the parent in the text decides which one is meant.
    // The two cases together show that neither is picked merely for coming first.
    QTest::newRow("second Maintenance") << "Garage" << "Housing > Maintenance" << "40.00" << "" << "" << ""
                                        << qint64(-4000) << "Housing > Maintenance" << 0;
    QTest::newRow("first Maintenance") << "Garage" << "Transportation > Maintenance" << "40.00" << "" << "" << ""
                                       << qint64(-4000) << "Transportation > Maintenance" << 0;
    // When no parent of that name exists, the last part alone is looked up: "Foo > Supplies" finds
    // the category Supplies that the test inserts.
    QTest::newRow("unknown parent") << "Office" << "Foo > Supplies" << "3.00" << "" << "" << "" << qint64(-300)
                                    << "Supplies" << 0;
    QTest::newRow("unknown category") << "Office" << "Nothing Like It" << "3.00" << "" << ""
                                      << "No category named \"Nothing Like It\"" << qint64(0) << "" << 0;
    QTest::newRow("display text, any case") << "Garage" << "housing > MAINTENANCE" << "40.00" << "" << "" << ""
                                            << qint64(-4000) << "Housing > Maintenance" << 0;
}

void TestRegisterScreen::inlineSave()
{
    QFETCH(QString, payee);
    QFETCH(QString, category);
    QFETCH(QString, payment);
    QFETCH(QString, deposit);
    QFETCH(QString, clr);
    QFETCH(QString, message);
    QFETCH(qint64, amount);
    QFETCH(QString, categoryPath);
    QFETCH(int, state);
    Category supplies;
    supplies.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    supplies.name = QStringLiteral("Supplies");
    supplies.createdAt = supplies.updatedAt = QDateTime::currentDateTimeUtc();
    QVERIFY(m_state->categories()->insert(supplies));

    const QString date = QStringLiteral("3/15/2024");
    // A fixed date makes it visible further down that the emptied row carries it over instead of
    // going back to today.
    model()->setData(newCell(RegisterModel::ColDate), date);
    setNewRow(payee, payment, deposit);
    model()->setData(newCell(RegisterModel::ColCategory), category);
    model()->setData(newCell(RegisterModel::ColCleared), clr);
    view()->setCurrentIndex(newCell(RegisterModel::ColMemo));
    // Taken one second early, so a creation time stored without fractions of a second still passes
    // the check below.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    key(Qt::Key_Return, Qt::ControlModifier);

    const QList<Transaction> rows = stored(m_checking);
    QCOMPARE(status(), message);
    if (!message.isEmpty()) {
        // Nothing is stored when a message is shown, not even a row with its valid fields.
        QVERIFY(rows.isEmpty());
        // A refused row stays as typed.
        QCOMPARE(model()->editField(RegisterModel::ColPayee), payee);
        QCOMPARE(model()->editField(RegisterModel::ColPayment), payment);
        QCOMPARE(model()->editField(RegisterModel::ColCategory), category);
        return;
    }
    QCOMPARE(rows.size(), 1);
    const Transaction& t = rows.first();
    QCOMPARE(t.amount, amount);
    QCOMPARE(t.date, QDate(2024, 3, 15));
    QCOMPARE(t.cleared, state >= 1);
    QCOMPARE(t.reconciled, state == 2);
    QCOMPARE(m_state->categories()->categoryPath(t.categoryId), categoryPath);
    // A row made here starts at version 1 and is marked as pending, the state of a change that has
    // not been synced yet.
    QCOMPARE(t.version, 1);
    QCOMPARE(t.syncStatus, SyncStatus::Pending);
    QVERIFY(!t.id.contains('{'));
    QVERIFY(t.createdAt >= before);
    // Equal timestamps mean that the new row was stamped from one reading of the clock.
    QCOMPARE(t.updatedAt, t.createdAt);
    // The new row comes back empty, on the date just used.
    QCOMPARE(model()->editField(RegisterModel::ColPayee), QString());
    // The date stays for the next entry, which helps when several entries of one day are typed in
    // a row.
    QCOMPARE(model()->editField(RegisterModel::ColDate), date);
    QCOMPARE(view()->currentIndex(), newCell(RegisterModel::ColDate));
}

void TestRegisterScreen::autoDecimalLettersAreRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("letters") << "abc";
    // Keeping only the digits would read it as 0.15.
    QTest::newRow("exponent") << "1e5";
    QTest::newRow("hexadecimal") << "0x10";
}

void TestRegisterScreen::autoDecimalLettersAreRefused()
{
    QFETCH(QString, typed);
    // A program-wide switch: with it on, typed digits fill the amount from the right, so 1234
    // means 12.34.
    Money::setAutoDecimalEnabled(true);
    model()->setData(newCell(RegisterModel::ColPayee), "Acme");
    QWidget* payment = openNewRowEditor(RegisterModel::ColPayment);
    QTest::keyClicks(payment, typed);
    QTest::keyClick(payment, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(status(), QStringLiteral("Enter a payment or deposit amount"));
    QVERIFY(stored(m_checking).isEmpty());
    // The same row is mended and saved. With automatic decimals 1234 becomes 1234 cents; read as
    // whole dollars it would be 123400.
    model()->setData(newCell(RegisterModel::ColPayment), "1234");
    key(Qt::Key_Return, Qt::ControlModifier);
    // Switched off before the checks below, so the setting does not depend on their outcome.
    // Stored amounts are minor units and do not change with it.
    Money::setAutoDecimalEnabled(false);
    QCOMPARE(stored(m_checking).size(), 1);
    QCOMPARE(stored(m_checking).first().amount, qint64(-1234));
}

void TestRegisterScreen::editOfAnExistingRow()
{
    const QString id = m_fixture->addTransaction(m_checking, "2024-03-01", "Alpha", -100);
    m_fixture->addTransaction(m_checking, "2024-03-02", "Beta", -200);
    // Makes the row look like one that has already been synced, with a server id and version 4.
    // The edit has to raise the version to 5 and mark it pending, but keep the server id so that
    // it stays the same record.
    QVERIFY(exec(QStringLiteral("UPDATE transactions SET sync_status = 'synced', server_id = 'srv-1', version = 4 "
                                "WHERE id = '%1'").arg(id)));
    m_screen->refresh();
    view()->setCurrentIndex(model()->index(rowOf("Alpha"), RegisterModel::ColPayee));
    // Making a cell of a stored row current ties the edit buffer to that transaction's id; the
    // save goes by that id.
    QCOMPARE(model()->editingTransactionId(), id);
    model()->setData(model()->index(rowOf("Alpha"), RegisterModel::ColPayee), "Alpha Renamed");
    // The lookup still finds "Alpha" after the payee cell was overwritten, because the loaded
    // entry keeps its payee until the save.
    model()->setData(model()->index(rowOf("Alpha"), RegisterModel::ColPayment), "1.50");
    key(Qt::Key_Return, Qt::ControlModifier);

    const Transaction t = *m_state->transactions()->getById(id);
    QCOMPARE(t.payee, QStringLiteral("Alpha Renamed"));
    QCOMPARE(t.amount, qint64(-150));
    QCOMPARE(t.version, 5);
    QCOMPARE(t.syncStatus, SyncStatus::Pending);
    QCOMPARE(t.serverId, QStringLiteral("srv-1"));
    QCOMPARE(stored(m_checking).size(), 2);
    // Saving a stored row moves the cursor on to the Date of the next one.
    QCOMPARE(view()->currentIndex(), model()->index(rowOf("Beta"), RegisterModel::ColDate));
}

void TestRegisterScreen::editOfARowDeletedMeanwhile()
{
    const QString id = m_fixture->addTransaction(m_checking, "2024-03-01", "Alpha", -100);
    m_screen->refresh();
    const int row = rowOf("Alpha");
    view()->setCurrentIndex(model()->index(row, RegisterModel::ColPayee));
    model()->setData(model()->index(row, RegisterModel::ColPayee), "Alpha Renamed");
    // Another device deleted it; the sync's reload waits for the typing.
    QVERIFY(m_state->transactions()->softDelete(id));
    m_screen->refresh();
    // The page still lists the deleted row when the save starts, so the save itself has to notice
    // the deletion. It must neither bring the transaction back nor change its payee.
    key(Qt::Key_Return, Qt::ControlModifier);
    const std::optional<Transaction> t = m_state->transactions()->getById(id);
    QVERIFY(t && t->isDeleted());
    QCOMPARE(t->payee, QStringLiteral("Alpha"));
    QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Transaction Not Saved"));
}

// Typing in a row, then Ctrl+E on it: the dialog's change is stored, and the
// typed field stays; the fields not typed show (and save) the dialog's values.
void TestRegisterScreen::dialogEditOfATypedRowKeepsBoth()
{
    const QString id = m_fixture->addTransaction(m_checking, "2024-03-01", "Alpha", -100);
    m_screen->refresh();
    const int row = rowOf("Alpha");
    view()->setCurrentIndex(model()->index(row, RegisterModel::ColMemo));
    key(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "typed memo");
    // Return closes the memo editor and hands its text to the buffer, so the dialog opens over a
    // row that has typing but no open memo editor.
    key(Qt::Key_Return);
    QVERIFY(model()->editBufferModified());
    DialogDriver::whenShown<TransactionFormDialog>([](TransactionFormDialog* d) {
        // The form takes the amount without a sign. The row is a payment, so 4200 is stored as
        // -4200.
        TransactionFormParts::amount(d)->setMinorUnits(4200);
        TransactionFormParts::payee(d)->setText(QStringLiteral("Alpha Corp"));
        d->accept();
    });
    key(Qt::Key_E, Qt::ControlModifier);
    // Retried, because the form is opened from the event loop and not within the key press.
    QTRY_COMPARE(m_state->transactions()->getById(id)->amount, qint64(-4200));

    const int after = rowOf("Alpha Corp");
    QVERIFY(after >= 0);
    QCOMPARE(model()->index(after, RegisterModel::ColPayment).data().toString(), QStringLiteral("42.00"));
    QCOMPARE(model()->index(after, RegisterModel::ColPayee).data().toString(), QStringLiteral("Alpha Corp"));
    // The reload after the dialog brings in the new payee and amount but must not replace the one
    // field the user typed.
    QCOMPARE(model()->editField(RegisterModel::ColMemo), QStringLiteral("typed memo"));
    view()->setCurrentIndex(model()->index(after, RegisterModel::ColMemo));
    // The second save writes the memo on top of the dialog's changes. Were the whole row written
    // from the state before the dialog, the amount would fall back to -100.
    key(Qt::Key_Return, Qt::ControlModifier);
    const Transaction t = *m_state->transactions()->getById(id);
    QCOMPARE(t.amount, qint64(-4200));
    QCOMPARE(t.payee, QStringLiteral("Alpha Corp"));
    QCOMPARE(t.memo, QStringLiteral("typed memo"));
}

// A category deleted since the row was entered stays on it when only the
// memo is changed: the untouched cell names no live category, but it still
// holds the row's own category.
void TestRegisterScreen::memoEditKeepsADeletedCategory_data()
{
    QTest::addColumn<bool>("throughCategory");
    QTest::newRow("memo only") << false;
    // Opening the category editor and leaving it again without typing must not count as a change
    // of category.
    QTest::newRow("tabbing through the category") << true;
}

void TestRegisterScreen::memoEditKeepsADeletedCategory()
{
    QFETCH(bool, throughCategory);
    Category old;
    old.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    old.name = QStringLiteral("Old Hobby");
    old.createdAt = old.updatedAt = QDateTime::currentDateTimeUtc();
    QVERIFY(m_state->categories()->insert(old));
    const QString id = m_fixture->addTransaction(m_checking, "2024-03-01", "Hobby Shop", -2500, old.id);
    // Deleted after the transaction was stored, so the row refers to a category that can no longer
    // be found by name.
    QVERIFY(m_state->categories()->softDelete(old.id));
    m_screen->refresh();
    if (throughCategory) {
        view()->setCurrentIndex(model()->index(rowOf("Hobby Shop"), RegisterModel::ColCategory));
        key(Qt::Key_Return);
        key(Qt::Key_Tab);
        QTRY_COMPARE(view()->currentIndex().column(), int(RegisterModel::ColMemo));
        QTRY_VERIFY(view()->isEditing());
    } else {
        view()->setCurrentIndex(model()->index(rowOf("Hobby Shop"), RegisterModel::ColMemo));
        key(Qt::Key_Return);
    }
    QTest::keyClicks(QApplication::focusWidget(), "paints");
    key(Qt::Key_Return, Qt::ControlModifier);
    // An empty status means that the save did not try to look the old name up, which would have
    // ended in "No category named".
    QCOMPARE(status(), QString());
    const Transaction t = *m_state->transactions()->getById(id);
    QCOMPARE(t.memo, QStringLiteral("paints"));
    QCOMPARE(t.categoryId, old.id);
}

void TestRegisterScreen::categoryTypedFromMemory_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("categoryPath");
    QTest::addColumn<QString>("message");
    // A beginning is not enough: "Salary" does not choose "Salary / Wages". The whole name, or a
    // child's own name such as "Electric", is accepted in any letter case.
    QTest::newRow("part of a name") << "Salary" << "" << "No category named \"Salary\"";
    QTest::newRow("name, any case") << "salary / wages" << "Salary / Wages" << "";
    QTest::newRow("child by its name") << "Electric" << "Utilities > Electric" << "";
    QTest::newRow("child, any case") << "utilities > electric" << "Utilities > Electric" << "";
}

// Typed into the category cell's editor and saved with Ctrl+Return.
void TestRegisterScreen::categoryTypedFromMemory()
{
    QFETCH(QString, typed);
    QFETCH(QString, categoryPath);
    QFETCH(QString, message);
    setNewRow("Payroll", "", "100.00");
    QWidget* editor = openNewRowEditor(RegisterModel::ColCategory);
    QVERIFY(editor);
    QTest::keyClicks(editor, typed);
    // Saved from the memo, the next field.
    key(Qt::Key_Tab);
    // The editor closes and the cursor moves through the event loop, so the new position is waited
    // for before the save.
    QTRY_COMPARE(view()->currentIndex(), newCell(RegisterModel::ColMemo));
    key(Qt::Key_Return, Qt::ControlModifier);

    QCOMPARE(status(), message);
    const QList<Transaction> rows = stored(m_checking);
    if (!message.isEmpty()) {
        QVERIFY(rows.isEmpty());
        QCOMPARE(model()->editField(RegisterModel::ColCategory), typed);
        QCOMPARE(model()->editField(RegisterModel::ColPayee), QStringLiteral("Payroll"));
        // The cursor is back on the category, its editor open with the text.
        QCOMPARE(view()->currentIndex(), newCell(RegisterModel::ColCategory));
        QVERIFY(view()->isEditing());
        auto* box = view()->viewport()->findChild<QComboBox*>();
        QVERIFY(box);
        // The page's own focus widget: the completion popup shown while
        // typing took the activation, which offscreen windows do not get back.
        QCOMPARE(m_screen->focusWidget(), box);
        QCOMPARE(box->currentText(), typed);
        // The second half mends the category in the editor that was reopened and saves again,
        // without touching payee or deposit. The one stored row shows that they survived the
        // refusal.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, QStringLiteral("Salary / Wages"));
        key(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(stored(m_checking).size(), 1);
        QCOMPARE(m_state->categories()->categoryPath(stored(m_checking).first().categoryId),
                 QStringLiteral("Salary / Wages"));
        return;
    }
    QCOMPARE(rows.size(), 1);
    QCOMPARE(m_state->categories()->categoryPath(rows.first().categoryId), categoryPath);
}

void TestRegisterScreen::tabOpensAFieldWithItsTextSelected_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::newRow("payee") << int(RegisterModel::ColPayee) << "Hilltop Gas";
    QTest::newRow("category") << int(RegisterModel::ColCategory) << "Hardware";
    QTest::newRow("memo") << int(RegisterModel::ColMemo) << "nails";
    QTest::newRow("payment") << int(RegisterModel::ColPayment) << "7.50";
}

// Tab onto a field of a stored row opens it with its text selected, so
// what is typed replaces the field instead of adding to it.
void TestRegisterScreen::tabOpensAFieldWithItsTextSelected()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    const QString office = addCategory(m_state, "Office");
    const QString hardware = addCategory(m_state, "Hardware");
    const QString id = m_fixture->addTransaction(m_checking, "2024-03-01", "Staples", -1200, office);
    m_fixture->addTransaction(m_checking, "2024-03-02", "Later", -100);
    m_screen->setAccountId(m_checking);
    // Starts one column to the left, so that a single Tab lands on the field under test: from Chk
    // # to Payee, or from Memo to Payment.
    view()->setCurrentIndex(model()->index(rowOf("Staples"), column - 1));
    key(Qt::Key_Return);
    QVERIFY(view()->isEditing());
    walkKey(Qt::Key_Tab);
    QCOMPARE(view()->currentIndex(), model()->index(rowOf("Staples"), column));
    QVERIFY(view()->isEditing());
    QTest::keyClicks(QApplication::focusWidget(), typed);
    key(Qt::Key_Return, Qt::ControlModifier);

    QCOMPARE(status(), QString());
    const Transaction t = *m_state->transactions()->getById(id);
    // Each line expects the typed text in its own column and the stored value in the other cases,
    // so a change that spills into a neighbouring field is caught.
    QCOMPARE(t.payee, column == RegisterModel::ColPayee ? typed : QStringLiteral("Staples"));
    QCOMPARE(t.categoryId, column == RegisterModel::ColCategory ? hardware : office);
    QCOMPARE(t.memo, column == RegisterModel::ColMemo ? typed : QString());
    QCOMPARE(t.amount, column == RegisterModel::ColPayment ? qint64(-750) : qint64(-1200));
}

// The reconciliation window (or a sync) marks the row while it is being
// typed in: the save of the typed memo leaves the marks as they are now.
void TestRegisterScreen::editKeepsAReconciliationFinishedMeanwhile()
{
    const QString id = m_fixture->addTransaction(m_checking, "2024-03-01", "Landlord", -90000);
    m_screen->refresh();
    view()->setCurrentIndex(model()->index(rowOf("Landlord"), RegisterModel::ColMemo));
    key(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "March rent");
    key(Qt::Key_Return);
    // Written behind the page while the typed memo holds back the reload, so the page still has
    // the row without its marks. The save must therefore start from the row as stored now and not
    // from the copy that was loaded.
    QVERIFY(exec(QStringLiteral("UPDATE transactions SET cleared = 1, reconciled = 1 WHERE id = '%1'").arg(id)));
    m_screen->refresh();
    key(Qt::Key_Return, Qt::ControlModifier);
    const Transaction t = *m_state->transactions()->getById(id);
    QCOMPARE(t.memo, QStringLiteral("March rent"));
    QVERIFY(t.reconciled);
    QVERIFY(t.cleared);
}

// Another device changed the payee and amount while the memo was typed
// here: the save writes the memo and leaves those changes in place.
void TestRegisterScreen::editKeepsWhatASyncChangedInOtherFields()
{
    const QString id = m_fixture->addTransaction(m_checking, "2024-03-01", "Landlord", -90000);
    m_screen->refresh();
    view()->setCurrentIndex(model()->index(rowOf("Landlord"), RegisterModel::ColMemo));
    key(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "March rent");
    key(Qt::Key_Return);
    // Changes three fields that the user has not typed in. The save may write nothing but the
    // memo, so -95000 must not go back to the -90000 that the page still holds.
    QVERIFY(exec(QStringLiteral("UPDATE transactions SET payee = 'Landlord LLC', amount = -95000, "
                                "date = '2024-03-02' WHERE id = '%1'").arg(id)));
    m_screen->refresh();
    key(Qt::Key_Return, Qt::ControlModifier);
    const Transaction t = *m_state->transactions()->getById(id);
    QCOMPARE(t.memo, QStringLiteral("March rent"));
    QCOMPARE(t.payee, QStringLiteral("Landlord LLC"));
    QCOMPARE(t.amount, qint64(-95000));
    QCOMPARE(t.date, QDate(2024, 3, 2));
}

void TestRegisterScreen::saveIntoAnAccountDeletedMeanwhile_data()
{
    QTest::addColumn<bool>("newRow");
    QTest::addColumn<bool>("removed");
    QTest::newRow("the new row") << true << false;
    QTest::newRow("a stored row") << false << false;
    // Clearing the sample data removes accounts from the ledger outright.
    QTest::newRow("the new row of an account no longer stored") << true << true;
}

// A sync deleted the account (its rows come later, if at all) while a row
// was being typed: the save stores nothing and the typing stays.
void TestRegisterScreen::saveIntoAnAccountDeletedMeanwhile()
{
    QFETCH(bool, newRow);
    QFETCH(bool, removed);
    const QString id = m_fixture->addTransaction(m_checking, "2024-03-01", "Landlord", -90000);
    m_screen->refresh();
    const int row = newRow ? model()->newRowIndex() : rowOf("Landlord");
    view()->setCurrentIndex(model()->index(row, RegisterModel::ColMemo));
    key(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "March rent");
    // Gives the new row a payee and an amount, so that the deleted account is the one reason left
    // to refuse it. Payment is typed last and is thus where the cursor is expected afterwards.
    if (newRow) {
        view()->setCurrentIndex(model()->index(row, RegisterModel::ColPayee));
        key(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "Cafe");
        view()->setCurrentIndex(model()->index(row, RegisterModel::ColPayment));
        key(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "4.50");
    }
    if (removed) {
        QVERIFY(exec(QStringLiteral("DELETE FROM transactions")));
        QVERIFY(exec(QStringLiteral("DELETE FROM accounts WHERE id = '%1'").arg(m_checking)));
    } else {
        QVERIFY(m_state->accounts()->softDelete(m_checking));
    }
    key(Qt::Key_Return, Qt::ControlModifier);

    QCOMPARE(status(), QStringLiteral("This account was deleted."));
    // The refusal is told in the status line and no message box interrupts the typing.
    QVERIFY(MessageBox::shownBoxes().isEmpty());
    QCOMPARE(model()->editField(RegisterModel::ColMemo), QStringLiteral("March rent"));
    // The buffer still belongs to the row being typed in. For the new row that id is empty, as it
    // has no transaction yet.
    QCOMPARE(model()->editingTransactionId(), newRow ? QString() : id);
    // Back in the cell where the save began.
    QCOMPARE(view()->currentIndex(),
             model()->index(newRow ? model()->newRowIndex() : rowOf("Landlord"),
                            newRow ? RegisterModel::ColPayment : RegisterModel::ColMemo));
    const QList<Transaction> rows = stored(m_checking);
    // After an outright removal not even Landlord is left. Otherwise Landlord is still the only
    // row and its memo is still empty.
    QCOMPARE(rows.size(), removed ? 0 : 1);
    if (!removed)
        QVERIFY(rows.first().memo.isEmpty());
}

// The account's currency changed (in the account form, or by a sync): the
// payee autofill writes the amount in the new one.
void TestRegisterScreen::autofillAfterACurrencyChange()
{
    m_fixture->addTransaction(m_checking, "2024-03-01", "Ramen Bar", -1234);
    // The stored -1234 was $12.34 and is now ¥1,234. Autofill must write it in yen, since "12.34"
    // with two decimals would not give the same number back.
    setAccount([](Account& a) { a.currency = Currency::JPY; });
    m_screen->refresh();
    QWidget* payee = openNewRowEditor(RegisterModel::ColPayee);
    QTest::keyClicks(payee, "Ramen Bar");
    // Saved straight from the payee editor, so the amount can only come from the autofill, which
    // has to run before the row is checked.
    key(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(status(), QString());
    const QList<Transaction> rows = stored(m_checking);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.last().amount, qint64(-1234));
}

void TestRegisterScreen::autofillRunsOncePerPayee_data()
{
    QTest::addColumn<QString>("again"); // how the payee cell is stored once more
    QTest::addColumn<QString>("payee");
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("category");
    QTest::newRow("Backtab, then Tab") << "tab" << "Acme" << qint64(-5000) << "mine" << "Dining";
    QTest::newRow("the Enter walk") << "enter" << "Acme" << qint64(-5000) << "mine" << "Dining";
    QTest::newRow("Ctrl+Return in the payee editor") << "save" << "Acme" << qint64(-5000) << "mine" << "Dining";
    QTest::newRow("another payee fills again") << "tab" << "Bolt" << qint64(-700) << "bolts" << "Hardware";
    // The earlier "Gone" row has an amount, no memo and a deleted category. So 9.00 is filled in,
    // while "mine" and Dining stay: autofill has nothing valid to put in their place.
    QTest::newRow("a deleted category is not filled") << "tab" << "Gone" << qint64(-900) << "mine" << "Dining";
}

// What the user typed over the autofill stays: only a payee other than the
// one the autofill last ran for fills the row again.
void TestRegisterScreen::autofillRunsOncePerPayee()
{
    QFETCH(QString, again);
    QFETCH(QString, payee);
    QFETCH(qint64, amount);
    QFETCH(QString, memo);
    QFETCH(QString, category);
    const QString office = addCategory(m_state, "Office");
    addCategory(m_state, "Dining");
    const QString hardware = addCategory(m_state, "Hardware");
    const QString gone = addCategory(m_state, "Gone Hobby");
    const auto addWithMemo = [this](const QString& name, qint64 cents, const QString& categoryId, const QString& note) {
        // The fixture's helper takes no memo, so the stored row is read back and updated with one.
        Transaction t = *m_state->transactions()->getById(
            m_fixture->addTransaction(m_checking, "2024-03-01", name, cents, categoryId));
        t.memo = note;
        QVERIFY(m_state->transactions()->update(t));
    };
    addWithMemo("Acme", -4210, office, "toner");
    addWithMemo("Bolt", -700, hardware, "bolts");
    addWithMemo("Gone", -900, gone, QString());
    // Deleted once the transaction that uses it exists, which leaves that payee's last row with a
    // category no longer on offer.
    QVERIFY(m_state->categories()->softDelete(gone));
    m_screen->refresh();

    typeInto(newCell(RegisterModel::ColPayee), "Acme");
    walkKey(Qt::Key_Tab);
    // The first autofill has run: amount and category come from the payee's earlier row. From here
    // on the test types over each of them.
    QCOMPARE(model()->editField(RegisterModel::ColPayment), QStringLiteral("42.10"));
    QCOMPARE(model()->editField(RegisterModel::ColCategory), QStringLiteral("Office"));
    // Tab went to the category that autofill has just filled in. Selecting its text first makes
    // "Dining" replace "Office".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "Dining");
    walkKey(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "mine");
    walkKey(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "50.00");
    // Payment back to Memo, then Category, then Payee. The return to the payee field is what gives
    // autofill its chance to run a second time.
    for (int step = 0; step < 3; ++step)
        walkKey(Qt::Key_Backtab);
    QCOMPARE(view()->currentIndex(), newCell(RegisterModel::ColPayee));
    QVERIFY(view()->isEditing());
    // The payee's text is selected on arrival, so typing another name replaces it. When the name
    // stays the same, nothing is typed.
    if (payee != QLatin1String("Acme"))
        QTest::keyClicks(QApplication::focusWidget(), payee);
    if (again == QLatin1String("tab")) {
        walkKey(Qt::Key_Tab);
        key(Qt::Key_Return, Qt::ControlModifier);
    } else if (again == QLatin1String("enter")) {
        // Six presses lead from Payee through Category, Memo, Payment, Deposit and Clr to the
        // save. The limit of eight stops the loop if no save happens, and the row count stops it
        // as soon as the fourth row is stored, before another press reaches the emptied row.
        for (int step = 0; step < 8 && stored(m_checking).size() < 4; ++step)
            walkKey(Qt::Key_Return);
    } else {
        key(Qt::Key_Return, Qt::ControlModifier);
    }

    const QList<Transaction> rows = stored(m_checking);
    // Three prepared rows and the one typed.
    QCOMPARE(rows.size(), 4);
    const Transaction& t = rows.last();
    QCOMPARE(t.payee, payee);
    QCOMPARE(t.amount, amount);
    QCOMPARE(t.memo, memo);
    QCOMPARE(m_state->categories()->categoryPath(t.categoryId), category);
}

void TestRegisterScreen::transfers_data()
{
    QTest::addColumn<QString>("payee");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("rows");
    QTest::newRow("to savings") << "[Transfer] Savings" << "" << "" << 2;
    // Account names are matched by exact letter case, unlike category names. The account on the
    // page is not a valid target either and gives the same message.
    QTest::newRow("other letter case") << "[Transfer] savings" << "Transfer account not found" << "" << 0;
    QTest::newRow("to itself") << "[Transfer] Checking" << "Transfer account not found" << "" << 0;
    // This refusal arrives through the errorMessage signal and leaves the status line empty, so
    // the table keeps the two texts apart.
    QTest::newRow("other currency") << "[Transfer] Euro"
                                    << "" << "Transfers require both accounts to use the same currency" << 0;
}

void TestRegisterScreen::transfers()
{
    QFETCH(QString, payee);
    QFETCH(QString, message);
    QFETCH(QString, error);
    QFETCH(int, rows);
    const QString savings = m_fixture->addAccount("Savings");
    const QString euro = m_fixture->addAccount("Euro", 0, "EUR");
    QSignalSpy errors(m_screen.get(), &RegisterScreen::errorMessage);
    setNewRow(payee, "100.00");
    key(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(status(), message);
    QCOMPARE(errors.isEmpty() ? QString() : errors.first().first().toString(), error);
    const QList<Transaction> mine = stored(m_checking);
    const QList<Transaction> theirs = stored(savings);
    // Counts the transactions of all three accounts together, so one leg stored on its own in
    // whichever account would show up.
    QCOMPARE(int(mine.size() + theirs.size() + stored(euro).size()), rows);
    if (rows == 0) {
        QCOMPARE(model()->editField(RegisterModel::ColPayee), payee);
        return;
    }
    // The typed "[Transfer]" text is replaced by a payee that names the other account, on either
    // side from its own point of view. The amounts mirror each other, and each leg holds the
    // other's id.
    QCOMPARE(mine.first().payee, QStringLiteral("Transfer to Savings"));
    QCOMPARE(mine.first().amount, qint64(-10000));
    QCOMPARE(theirs.first().payee, QStringLiteral("Transfer from Checking"));
    QCOMPARE(theirs.first().amount, qint64(10000));
    QCOMPARE(mine.first().transferLinkId, theirs.first().id);
    QCOMPARE(theirs.first().transferLinkId, mine.first().id);
}

void TestRegisterScreen::existingRowBecomesATransfer()
{
    const QString savings = m_fixture->addAccount("Savings");
    const QString id = m_fixture->addTransaction(m_checking, "2024-03-01", "Alpha", -100);
    m_screen->refresh();
    const int row = rowOf("Alpha");
    view()->setCurrentIndex(model()->index(row, RegisterModel::ColPayee));
    model()->setData(model()->index(row, RegisterModel::ColPayee), "[Transfer] Savings");
    key(Qt::Key_Return, Qt::ControlModifier);
    const Transaction t = *m_state->transactions()->getById(id);
    QCOMPARE(t.payee, QStringLiteral("Transfer to Savings"));
    // The row keeps its id and becomes the paying side, while its counterpart is added as a new
    // transaction in the other account with the sign turned round.
    QCOMPARE(t.transferDestAccountId, savings);
    const QList<Transaction> theirs = stored(savings);
    QCOMPARE(theirs.size(), 1);
    QCOMPARE(theirs.first().transferLinkId, id);
    QCOMPARE(theirs.first().amount, qint64(100));
}

void TestRegisterScreen::splitRowNeverBecomesATransfer()
{
    const QString savings = m_fixture->addAccount("Savings");
    const QString id = m_fixture->addTransaction(m_checking, "2024-03-01", "Costco", -10000);
    QVERIFY(exec(QStringLiteral("UPDATE transactions SET is_split = 1 WHERE id = '%1'").arg(id)));
    m_screen->refresh();
    const QModelIndex payee = model()->index(rowOf("Costco"), RegisterModel::ColPayee);
    typeInto(payee, "[Transfer] Savings");
    key(Qt::Key_Return, Qt::ControlModifier);
    // The flag forbids a transfer because the amount belongs to the split's lines. The refusal
    // comes before anything is written, in the row or in the other account.
    QCOMPARE(status(), QStringLiteral("A transfer can't be split across categories"));
    QCOMPARE(view()->currentIndex(), payee);
    QCOMPARE(openEditorText(), QStringLiteral("[Transfer] Savings"));
    const Transaction t = *m_state->transactions()->getById(id);
    QCOMPARE(t.payee, QStringLiteral("Costco"));
    QVERIFY(t.isSplit);
    QVERIFY(t.transferDestAccountId.isEmpty());
    QVERIFY(stored(savings).isEmpty());
}

void TestRegisterScreen::failedSecondInsertKeepsNothing()
{
    const QString savings = m_fixture->addAccount("Savings");
    // Refuses the paying leg only: the receiving one is called "Transfer from" and does not match
    // the pattern. An empty savings account therefore shows that one leg is not kept without the
    // other.
    QVERIFY(exec("CREATE TEMP TRIGGER fail_source BEFORE INSERT ON transactions WHEN NEW.payee LIKE 'Transfer to%' "
                 "BEGIN SELECT RAISE(ABORT, 'refused for the test'); END"));
    setNewRow("[Transfer] Savings", "100.00");
    key(Qt::Key_Return, Qt::ControlModifier);
    // Removed before the first check, because a failing check leaves the function at once.
    QVERIFY(exec("DROP TRIGGER temp.fail_source"));
    QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Transaction Not Saved"));
    QVERIFY(stored(m_checking).isEmpty());
    QVERIFY(stored(savings).isEmpty());
    QCOMPARE(model()->editField(RegisterModel::ColPayee), QStringLiteral("[Transfer] Savings"));
    QCOMPARE(model()->editField(RegisterModel::ColPayment), QStringLiteral("100.00"));
}

// --- Refused saves ---

void TestRegisterScreen::refusedSaveReopensTheFieldAtFault_data()
{
    QTest::addColumn<QString>("row"); // "new" or the payee of an existing row
    QTest::addColumn<QString>("payee");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("deposit");
    QTest::addColumn<bool>("failingWrite");
    // The column where Ctrl+Return is pressed, and below it the column where the cursor must be
    // afterwards. They mostly differ, so the jump to the faulty field can be seen.
    QTest::addColumn<int>("savedFrom");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("message");
    const int payee = RegisterModel::ColPayee;
    const int payment = RegisterModel::ColPayment;
    const int deposit = RegisterModel::ColDeposit;
    const int memo = RegisterModel::ColMemo;
    const QString noAmount = QStringLiteral("Enter a payment or deposit amount");
    QTest::newRow("no amount") << "new" << "Forgot amount" << "" << "" << false << payee << payment << noAmount;
    // The field that holds the unreadable text is the one to mend: Deposit here, whereas an amount
    // missing altogether leads to Payment.
    QTest::newRow("letters typed as the deposit") << "new" << "Acme" << "" << "abc" << false << memo << deposit << noAmount;
    QTest::newRow("letters as the payment, a deposit too")
        << "new" << "Acme" << "abc" << "5" << false << memo << payment << noAmount;
    QTest::newRow("no payee") << "new" << "" << "5.00" << "" << false << payment << payee << "Payee is required";
    QTest::newRow("unknown transfer account") << "new" << "[Transfer] Nowhere" << "5.00" << "" << false << payment
                                              << payee << "Transfer account not found";
    QTest::newRow("transfer across currencies") << "new" << "[Transfer] Euro" << "5.00" << "" << false << payment
                                                << payee << "";
    // When the database refuses the write no field is at fault, so the cursor goes back to the
    // cell where the save began.
    QTest::newRow("failed write") << "new" << "Acme" << "5.00" << "" << true << memo << memo << "";
    QTest::newRow("existing row, payee removed")
        << "Alpha" << "" << "" << "" << false << memo << payee << "Payee is required";
    QTest::newRow("existing row, failed write") << "Alpha" << "Alpha Renamed" << "" << "" << true << deposit
                                                << deposit << "";
}

// The save stops: the cursor goes back to the row, on the field to mend,
// its editor open with what was typed, and nothing typed is lost.
void TestRegisterScreen::refusedSaveReopensTheFieldAtFault()
{
    QFETCH(QString, row);
    QFETCH(QString, payee);
    QFETCH(QString, payment);
    QFETCH(QString, deposit);
    QFETCH(bool, failingWrite);
    QFETCH(int, savedFrom);
    QFETCH(int, fault);
    QFETCH(QString, message);
    m_fixture->addAccount("Euro", 0, "EUR");
    m_fixture->addTransaction(m_checking, "2024-03-01", "Alpha", -100);
    m_fixture->addTransaction(m_checking, "2024-03-02", "Beta", -200);
    m_screen->refresh();
    const bool isNew = row == QLatin1String("new");
    // Works out the position at each use, as the rows may have moved by then. An existing row is
    // still found by its stored payee while another one is typed over it.
    const auto cell = [&](int column) {
        return isNew ? newCell(column) : model()->index(rowOf(row), column);
    };
    // On the new row an empty payee is simply left untyped. On an existing row it has to be typed,
    // which means deleting the stored text.
    if (!payee.isEmpty() || !isNew)
        typeInto(cell(RegisterModel::ColPayee), payee);
    if (!payment.isEmpty())
        typeInto(cell(RegisterModel::ColPayment), payment);
    if (!deposit.isEmpty())
        typeInto(cell(RegisterModel::ColDeposit), deposit);
    typeInto(cell(RegisterModel::ColMemo), "typed memo");
    // Both statements are needed: the new row is saved with an INSERT and an existing one with an
    // UPDATE.
    if (failingWrite)
        QVERIFY(exec("CREATE TEMP TRIGGER fail_write BEFORE INSERT ON transactions "
                     "BEGIN SELECT RAISE(ABORT, 'refused for the test'); END")
                && exec("CREATE TEMP TRIGGER fail_update BEFORE UPDATE ON transactions "
                        "BEGIN SELECT RAISE(ABORT, 'refused for the test'); END"));
    view()->setCurrentIndex(cell(savedFrom));
    // When the save starts from the memo, its editor is still open from the typing. Another Return
    // would close it and move on, so the key is sent only where no editor is open.
    if (!view()->isEditing())
        key(Qt::Key_Return);
    QCOMPARE(view()->currentIndex(), cell(savedFrom));
    key(Qt::Key_Return, Qt::ControlModifier);
    if (failingWrite)
        QVERIFY(exec("DROP TRIGGER temp.fail_write") && exec("DROP TRIGGER temp.fail_update"));

    QCOMPARE(status(), message);
    QCOMPARE(MessageBox::lastShown().title, failingWrite ? QStringLiteral("Transaction Not Saved") : QString());
    QCOMPARE(stored(m_checking).size(), 2);
    const QModelIndex expected = cell(fault);
    QCOMPARE(view()->currentIndex(), expected);
    QVERIFY(view()->isEditing());
    // The reopened editor shows the text as the model holds it for editing, which is the typed
    // text wherever something was typed.
    QCOMPARE(openEditorText(), expected.data(Qt::EditRole).toString());
    QCOMPARE(model()->editField(RegisterModel::ColPayee), payee);
    QCOMPARE(model()->editField(RegisterModel::ColMemo), QStringLiteral("typed memo"));
    // For an existing row the empty entries in the table mean "not touched", so its amount fields
    // still hold the stored values and are left out of the comparison.
    if (isNew) {
        QCOMPARE(model()->editField(RegisterModel::ColPayment), payment);
        QCOMPARE(model()->editField(RegisterModel::ColDeposit), deposit);
    }
}

void TestRegisterScreen::forgottenAmountIsTypedWhereTheSaveStopped()
{
    m_fixture->addTransaction(m_checking, "2024-03-01", "Alpha", -100);
    m_screen->refresh();
    typeInto(newCell(RegisterModel::ColPayee), "Forgot amount");
    key(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(view()->currentIndex(), newCell(RegisterModel::ColPayment));
    QVERIFY(view()->isEditing());
    // Typed without moving the cursor first: the refusal has left it in the open Payment editor,
    // and that is where the text must arrive.
    QTest::keyClicks(QApplication::focusWidget(), "12.00");
    key(Qt::Key_Return, Qt::ControlModifier);
    const QList<Transaction> rows = stored(m_checking);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.last().payee, QStringLiteral("Forgot amount"));
    QCOMPARE(rows.last().amount, qint64(-1200));
    // The amount has not ended up in the first transaction, which a lost cursor might have led to.
    QCOMPARE(m_state->transactions()->getById(rows.first().id)->amount, qint64(-100));
}

void TestRegisterScreen::keysAfterARefusalStayOnTheRow_data()
{
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("column");
    // The refused save leaves the cursor on Payment, so Tab and Enter go on to Deposit and Backtab
    // goes back to Memo.
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(RegisterModel::ColDeposit);
    QTest::newRow("Backtab") << int(Qt::Key_Backtab) << int(RegisterModel::ColMemo);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(RegisterModel::ColDeposit);
}

// Before, the refusal left no current cell, and the next key started from
// the first transaction, dropping the new row's typing.
void TestRegisterScreen::keysAfterARefusalStayOnTheRow()
{
    QFETCH(int, keyCode);
    QFETCH(int, column);
    m_fixture->addTransaction(m_checking, "2024-03-01", "Alpha", -100);
    m_screen->refresh();
    typeInto(newCell(RegisterModel::ColPayee), "Acme");
    typeInto(newCell(RegisterModel::ColMemo), "for the office");
    // Refused because neither amount has been typed.
    key(Qt::Key_Return, Qt::ControlModifier);
    key(keyCode);
    QTRY_COMPARE(view()->currentIndex(), newCell(column));
    // Escape leaves the open editor, and Left then moves within the table. The row has to stay the
    // new one through both, with its typing intact.
    key(Qt::Key_Escape);
    key(Qt::Key_Left);
    QCOMPARE(view()->currentIndex().row(), model()->newRowIndex());
    QCOMPARE(model()->editField(RegisterModel::ColPayee), QStringLiteral("Acme"));
    QCOMPARE(model()->editField(RegisterModel::ColMemo), QStringLiteral("for the office"));
    model()->setData(newCell(RegisterModel::ColDeposit), "3.00");
    key(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(stored(m_checking).size(), 2);
    QCOMPARE(stored(m_checking).last().memo, QStringLiteral("for the office"));
}


void TestRegisterScreen::editOfATransferLegMovesTheOther_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("savingsAmount");
    QTest::addColumn<QDate>("savingsDate");
    // The leg starts at -300.00. Typing 360.00 as the payment makes it -36000, and the other leg
    // has to follow to +36000.
    QTest::newRow("amount") << int(RegisterModel::ColPayment) << "360.00" << qint64(36000) << QDate(2024, 3, 1);
    QTest::newRow("date") << int(RegisterModel::ColDate) << "3/20/2024" << qint64(30000) << QDate(2024, 3, 20);
    // The memo belongs to one side: the other leg keeps its amount, its date and its empty memo.
    QTest::newRow("memo") << int(RegisterModel::ColMemo) << "for the roof" << qint64(30000) << QDate(2024, 3, 1);
}

// Money moved between two of the user's accounts stays in the total.
void TestRegisterScreen::editOfATransferLegMovesTheOther()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(qint64, savingsAmount);
    QFETCH(QDate, savingsDate);
    const QString savings = m_fixture->addAccount("Savings", 100000);
    const Transaction leg = TransferPair::store(m_state, m_checking, savings, -30000);
    QWidget host;
    // The sidebar adds up the accounts, so its total tells whether money was made or lost by the
    // edit. It is declared after its parent widget and so destroyed first; in the other order the
    // parent would delete an object that lives on the stack.
    AccountSidebar sidebar(m_state, &host);
    sidebar.rebuild();
    const QString total = sidebar.totalLabel()->text();
    m_screen->refresh();

    typeOverAndSave(QStringLiteral("Transfer to Savings"), column, typed);

    QVERIFY(MessageBox::shownBoxes().isEmpty());
    const Transaction mine = *m_state->transactions()->getById(leg.id);
    QCOMPARE(mine.amount, -savingsAmount);
    QCOMPARE(mine.date, savingsDate);
    const Transaction theirs = *m_state->transactions()->getById(leg.transferLinkId);
    QCOMPARE(theirs.amount, savingsAmount);
    QCOMPARE(theirs.date, savingsDate);
    QCOMPARE(theirs.payee, QStringLiteral("Transfer from Checking"));
    // Checked in all three cases, so a memo typed on this side must not be copied across.
    QVERIFY(theirs.memo.isEmpty());
    sidebar.rebuild();
    QCOMPARE(sidebar.totalLabel()->text(), total);
}

void TestRegisterScreen::refusedCounterpartWriteKeepsTheTyping()
{
    const QString savings = m_fixture->addAccount("Savings");
    const Transaction leg = TransferPair::store(m_state, m_checking, savings, -30000);
    // Lets this account's own leg be updated and refuses only its counterpart, so the failure
    // comes when part of the work may already be done.
    QVERIFY(exec(QStringLiteral("CREATE TEMP TRIGGER fail_other BEFORE UPDATE ON transactions WHEN OLD.id = '%1' "
                                "BEGIN SELECT RAISE(ABORT, 'refused for the test'); END")
                     .arg(leg.transferLinkId)));
    m_screen->refresh();
    typeOverAndSave(QStringLiteral("Transfer to Savings"), RegisterModel::ColPayment, QStringLiteral("360.00"));
    QVERIFY(exec("DROP TRIGGER temp.fail_other"));

    QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Transaction Not Saved"));
    // Both legs still hold 300.00: the change to the first is not kept when the second can't
    // follow, or the two accounts would disagree by 60.00.
    QCOMPARE(m_state->transactions()->getById(leg.id)->amount, qint64(-30000));
    QCOMPARE(m_state->transactions()->getById(leg.transferLinkId)->amount, qint64(30000));
    QCOMPARE(model()->editingTransactionId(), leg.id);
    QCOMPARE(model()->editField(RegisterModel::ColPayment), QStringLiteral("360.00"));
}

void TestRegisterScreen::reconciledRowAsksBeforeItsMoneyMoves_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer"); // NoButton: the box's default
    QTest::addColumn<bool>("asks");
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<QString>("memo");
    const int none = QMessageBox::NoButton;
    // The default answer declines, so pressing Enter without reading the question leaves the
    // reconciled amount at 64.23.
    QTest::newRow("amount, default answer") << int(RegisterModel::ColPayment) << "70.00" << none << true
                                            << qint64(-6423) << "";
    QTest::newRow("amount, yes") << int(RegisterModel::ColPayment) << "70.00" << int(QMessageBox::Yes) << true
                                 << qint64(-7000) << "";
    // A memo does not touch the reconciled balance, so it is saved without a question.
    QTest::newRow("memo") << int(RegisterModel::ColMemo) << "weekly shop" << none << false << qint64(-6423)
                          << "weekly shop";
}

void TestRegisterScreen::reconciledRowAsksBeforeItsMoneyMoves()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, asks);
    QFETCH(qint64, amount);
    QFETCH(QString, memo);
    const QString id = m_fixture->addTransaction(m_checking, "2024-03-01", "Grocer", -6423, QString(), true);
    QVERIFY(exec(QStringLiteral("UPDATE transactions SET reconciled = 1 WHERE id = '%1'").arg(id)));
    m_screen->refresh();
    // An answer is queued only where the case names one; otherwise the box gives its own default.
    if (answer != QMessageBox::NoButton)
        MessageBox::setNextAnswer(QMessageBox::StandardButton(answer));

    typeOverAndSave(QStringLiteral("Grocer"), column, typed);

    QCOMPARE(MessageBox::shownBoxes().size(), asks ? 1 : 0);
    if (asks)
        QCOMPARE(MessageBox::lastShown().title, QStringLiteral("Change Reconciled Transaction"));
    const Transaction t = *m_state->transactions()->getById(id);
    QCOMPARE(t.amount, amount);
    QCOMPARE(t.memo, memo);
    // Even a confirmed change of the amount leaves the row marked as reconciled.
    QVERIFY(t.reconciled);
    // Picks out the case in which the question was declined: an amount was typed, but the stored
    // one is unchanged.
    if (t.amount == qint64(-6423) && column == RegisterModel::ColPayment) {
        // Nothing stored: the row still holds what was typed, and the
        // cursor is back where the save began, its editor open.
        QCOMPARE(model()->editingTransactionId(), id);
        QCOMPARE(model()->editField(RegisterModel::ColPayment), typed);
        QCOMPARE(view()->currentIndex(), model()->index(rowOf("Grocer"), column));
        QVERIFY(view()->isEditing());
    }
}

// --- Commands ---

void TestRegisterScreen::memorize_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("opens");
    // Either side of the limit: the last day of 1999 is refused as a date and the first day of
    // 2000 is accepted.
    QTest::newRow("1999") << "1999-12-31" << false;
    QTest::newRow("2000") << "2000-01-01" << true;
}

void TestRegisterScreen::memorize()
{
    QFETCH(QString, date);
    QFETCH(bool, opens);
    const QString savings = m_fixture->addAccount("Savings");
    const QString id = m_fixture->addTransaction(m_checking, date, "Landlord", -90000);
    Transaction t = *m_state->transactions()->getById(id);
    t.memo = QStringLiteral("Rent");
    t.transferDestAccountId = savings;
    QVERIFY(m_state->transactions()->update(t));
    m_screen->refresh();
    // Filled by the replacement dialog, so it stays empty when the command refuses before any
    // dialog opens.
    std::optional<RecurringTransaction> seen;
    // Takes the place of the form: it records what the command hands over and returns an item as
    // if the user had accepted it. It refers to a local variable of this test, which cleanup makes
    // harmless by removing the replacement.
    RegisterScreen::setMemorizeDialog([&seen](AppState*, const RecurringTransaction& seed, QWidget* parent) {
        seen = seed;
        RecurringTransaction item = seed;
        item.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // Deliberately 30 seconds older than updatedAt. The stored item must have both times
        // equal, which shows that the command sets them itself when it stores the item.
        item.createdAt = QDateTime::currentDateTimeUtc().addSecs(-30);
        item.updatedAt = QDateTime::currentDateTimeUtc();
        Q_UNUSED(parent);
        return std::optional<RecurringTransaction>(item);
    });
    view()->setCurrentIndex(model()->index(rowOf("Landlord"), RegisterModel::ColPayee));
    key(Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(seen.has_value(), opens);
    const QList<RecurringTransaction> items = m_state->recurringRepo()->getAll();
    if (!opens) {
        QCOMPARE(status(), QStringLiteral("Cannot memorize: source transaction has an invalid date"));
        QVERIFY(items.isEmpty());
        return;
    }
    QCOMPARE(seen->payee, QStringLiteral("Landlord"));
    QCOMPARE(seen->memo, QStringLiteral("Rent"));
    QCOMPARE(seen->amount, qint64(-90000));
    // The recurrence is proposed as monthly, and both its start and its next due date are the date
    // of the memorized transaction.
    QCOMPARE(seen->frequency, Frequency::Monthly);
    QCOMPARE(seen->startDate, QDate(2000, 1, 1));
    QCOMPARE(seen->nextDueDate, QDate(2000, 1, 1));
    QCOMPARE(seen->transferDestAccountId, savings);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().updatedAt, items.first().createdAt);
    QCOMPARE(status(), QStringLiteral("Transaction memorized as recurring"));
}

// The command opens the real memorize form: a transfer row stays a
// recurring transfer, and the accepted item is stored.
void TestRegisterScreen::memorizeThroughTheForm()
{
    const QString savings = m_fixture->addAccount("Savings");
    const QString id = m_fixture->addTransaction(m_checking, "2024-03-15", "Landlord", -90000);
    Transaction t = *m_state->transactions()->getById(id);
    t.transferDestAccountId = savings;
    QVERIFY(m_state->transactions()->update(t));
    m_screen->refresh();
    QString title;
    // No replacement is installed in this test, so the command opens the form itself, and the
    // script edits the memo and accepts.
    DialogDriver::whenShown<RecurringFormDialog>([&title](RecurringFormDialog* d) {
        title = d->windowTitle();
        d->findChild<QLineEdit*>("memoEdit")->setText("flat 4");
        d->accept();
    });
    view()->setCurrentIndex(model()->index(rowOf("Landlord"), RegisterModel::ColPayee));
    key(Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(title, QStringLiteral("Memorize Transaction"));
    const QList<RecurringTransaction> items = m_state->recurringRepo()->getAll();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().payee, QStringLiteral("Landlord"));
    QCOMPARE(items.first().memo, QStringLiteral("flat 4"));
    QCOMPARE(items.first().amount, qint64(-90000));
    QCOMPARE(items.first().transferDestAccountId, savings);
    // The date, amount and target account come through the form unchanged; only the memo was
    // edited in it.
    QCOMPARE(items.first().nextDueDate, QDate(2024, 3, 15));
    QCOMPARE(items.first().version, 1);
    QCOMPARE(status(), QStringLiteral("Transaction memorized as recurring"));
}

// Sorted by Clr, marking a row cleared in its details moves it; the edit
// that follows must open the same transaction, not what took its row.
// The memorize form was open when a sync deleted the account: no recurring
// item is made for it.
void TestRegisterScreen::memorizeIntoAnAccountDeletedMeanwhile()
{
    m_fixture->addTransaction(m_checking, "2024-03-01", "Landlord", -90000);
    m_screen->refresh();
    RegisterScreen::setMemorizeDialog([this](AppState*, const RecurringTransaction& seed, QWidget*) {
        // QVERIFY contains a plain return, which does not compile in a lambda that returns an
        // optional. The inner lambda returns nothing and gives it a place to stand.
        [this] { QVERIFY(m_state->accounts()->softDelete(m_checking)); }();
        RecurringTransaction item = seed;
        item.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        item.createdAt = QDateTime::currentDateTimeUtc();
        // Returned as an accepted item, so the command can't take the account's existence for
        // granted after the form closes; it has to look again before storing.
        return std::optional<RecurringTransaction>(item);
    });
    view()->setCurrentIndex(model()->index(rowOf("Landlord"), RegisterModel::ColPayee));
    key(Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(status(), QStringLiteral("This account was deleted."));
    QVERIFY(m_state->recurringRepo()->getAll().isEmpty());
}

void TestRegisterScreen::detailsThenEditFollowsTheTransaction()
{
    m_fixture->addTransaction(m_checking, "2024-03-01", "Alpha", -100);
    m_fixture->addTransaction(m_checking, "2024-03-02", "Beta", -200);
    m_fixture->addTransaction(m_checking, "2024-03-03", "Gamma", -300, QString(), true);
    m_screen->refresh();
    // Alpha and Beta carry no mark and Gamma is cleared. Marking Alpha as cleared therefore moves
    // it down past Beta.
    view()->sortByColumn(RegisterModel::ColCleared, Qt::AscendingOrder);
    view()->setCurrentIndex(model()->index(rowOf("Alpha"), RegisterModel::ColPayee));
    const int before = rowOf("Alpha");
    // Both scripts are set before the key press. The first toggles the mark, which reorders the
    // rows, and then asks for the edit form that the second one answers.
    DialogDriver::whenShown<TransactionDetailsDialog>([](TransactionDetailsDialog* d) {
        d->findChild<QPushButton*>("toggleClearedButton")->click();
        d->findChild<QPushButton*>("editButton")->click();
    });
    QString editedPayee;
    DialogDriver::whenShown<TransactionFormDialog>([&editedPayee](TransactionFormDialog* d) {
        editedPayee = d->findChild<QLineEdit*>("payeeEdit")->text();
        d->reject();
    });
    key(Qt::Key_Return, Qt::AltModifier);
    // The form opens some time after the key press has returned, so the test waits until its payee
    // has been read.
    QTRY_VERIFY(!editedPayee.isEmpty());
    QCOMPARE(editedPayee, QStringLiteral("Alpha"));
    // Guards the test itself: if the row had not moved, opening the form by row number would have
    // passed as well.
    QVERIFY(rowOf("Alpha") != before);
}

void TestRegisterScreen::contextEntryAfterAReloadFollowsTheTransaction()
{
    m_fixture->addTransaction(m_checking, "2024-03-02", "Beta", -200);
    const QString gamma = m_fixture->addTransaction(m_checking, "2024-03-03", "Gamma", -300);
    m_screen->refresh();
    // Taken while Gamma is row 1. Once the older row has arrived, Beta is at this place, so an
    // entry that acted on the position or the row number would mark the wrong transaction.
    const QPoint pos = view()->visualRect(model()->index(rowOf("Gamma"), RegisterModel::ColPayee)).center();
    DialogDriver::whenShown<QMenu>([this](QMenu* menu) {
        // A sync lands an older row while the menu is open: Gamma moves down.
        m_fixture->addTransaction(m_checking, "2024-01-01", "Synced", -1);
        m_screen->refresh();
        for (QAction* action : menu->actions()) {
            // The text is compared with its ampersand, which marks the access key in the menu.
            if (action->text() == QLatin1String("Mark &Cleared"))
                action->trigger();
        }
        menu->close();
    });
    m_screen->onContextMenu(pos);
    QVERIFY(m_state->transactions()->getById(gamma)->cleared);
    // Checks the others too: marking both Gamma and its neighbour would otherwise pass unnoticed.
    for (const Transaction& t : stored(m_checking)) {
        if (t.id != gamma)
            QVERIFY2(!t.cleared, qPrintable(t.payee));
    }
}

void TestRegisterScreen::resortWhileTypingSavesTheRightTransaction()
{
    const QString alpha = m_fixture->addTransaction(m_checking, "2024-03-01", "Zed", -100);
    const QString beta = m_fixture->addTransaction(m_checking, "2024-03-02", "Able", -200);
    m_screen->refresh();
    // By date Zed is row 0 and Able row 1. Sorting by payee swaps them while the editor is still
    // open on row 0.
    const int row = rowOf("Zed");
    view()->setCurrentIndex(model()->index(row, RegisterModel::ColMemo));
    key(Qt::Key_Return);
    QVERIFY(view()->isEditing());
    QTest::keyClicks(QApplication::focusWidget(), "typed");
    // A click on the header while the memo editor is still open.
    view()->sortByColumn(RegisterModel::ColPayee, Qt::AscendingOrder);
    QVERIFY(rowOf("Zed") != row);
    // The commit has to go by the transaction the typing belongs to; going by the row number it
    // would write "typed" to Able.
    m_screen->commitCurrentRow();
    QCOMPARE(m_state->transactions()->getById(alpha)->memo, QStringLiteral("typed"));
    QCOMPARE(m_state->transactions()->getById(beta)->memo, QString());
}

void TestRegisterScreen::sortKeepsTheCursorOnTheTypedRow_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("how");
    for (const char* row : {"new", "Zed"}) {
        for (const char* how : {"header click", "newest first", "layout reset"})
            QTest::newRow(qPrintable(QStringLiteral("%1 row, %2").arg(row, how))) << row << how;
    }
}

// The rows move under a memo being typed; the cursor moves with its row,
// so Tab goes on from the memo and the save keeps it.
void TestRegisterScreen::sortKeepsTheCursorOnTheTypedRow()
{
    QFETCH(QString, row);
    QFETCH(QString, how);
    const QString zed = m_fixture->addTransaction(m_checking, "2024-03-01", "Zed", -100);
    const QString able = m_fixture->addTransaction(m_checking, "2024-03-02", "Able", -200);
    m_fixture->addTransaction(m_checking, "2024-03-03", "Mid", -300);
    // Every way of sorting moves both the new row and Zed from where they were.
    const bool newestFirst = how == QLatin1String("newest first");
    // Each case starts from an order that its action changes. Descending puts Zed in row 3, and a
    // sort by payee or a reset to the default moves it; the newest-first case has to start
    // ascending, or switching the preference would move nothing.
    view()->sortByColumn(RegisterModel::ColDate, newestFirst ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_screen->refresh();
    const bool isNew = row == QLatin1String("new");
    const auto cell = [&](int column) {
        return isNew ? newCell(column) : model()->index(rowOf(row), column);
    };
    if (isNew) {
        typeInto(cell(RegisterModel::ColPayee), "Acme");
        typeInto(cell(RegisterModel::ColPayment), "5.00");
    }
    typeInto(cell(RegisterModel::ColMemo), "typed");
    // Remembered so that the test can insist further down that the row really moved.
    const int before = cell(RegisterModel::ColMemo).row();

    if (how == QLatin1String("header click")) {
        QHeaderView* header = view()->horizontalHeader();
        // Twenty pixels into the section, clear of the edge where a press would start resizing the
        // column.
        const QPoint payee(header->sectionViewportPosition(RegisterModel::ColPayee) + 20, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, payee);
        QCOMPARE(model()->sortColumn(), int(RegisterModel::ColPayee));
    } else if (newestFirst) {
        // Setting the preference is enough to sort the open page again; no refresh is called here.
        m_state->preferences()->setBool("registerNewestFirst", true);
        QCOMPARE(model()->sortOrder(), Qt::DescendingOrder);
    } else {
        m_screen->resetColumnLayout();
        QCOMPARE(model()->sortColumn(), int(RegisterModel::ColDate));
    }
    QVERIFY(cell(RegisterModel::ColMemo).row() != before);
    QCOMPARE(view()->currentIndex(), cell(RegisterModel::ColMemo));
    // Tab must still find the memo as its starting point. Had the cursor stayed on the old row
    // number, it would go on in another transaction.
    key(Qt::Key_Tab);
    QCOMPARE(view()->currentIndex(), cell(RegisterModel::ColPayment));
    QCOMPARE(model()->editField(RegisterModel::ColMemo), QStringLiteral("typed"));
    key(Qt::Key_Return, Qt::ControlModifier);

    const QList<Transaction> rows = stored(m_checking);
    QCOMPARE(rows.size(), isNew ? 4 : 3);
    for (const Transaction& t : rows) {
        // The memo belongs to one row and must be empty in the rest, whichever of them now stands
        // where the typing began.
        const bool typedRow = isNew ? t.payee == QLatin1String("Acme") : t.id == zed;
        QCOMPARE(t.memo, typedRow ? QStringLiteral("typed") : QString());
    }
    QCOMPARE(m_state->transactions()->getById(able)->amount, qint64(-200));
}

void TestRegisterScreen::openingBalanceRowTakesNoCommand()
{
    setAccount([](Account& a) { a.startingBalance = 10000; });
    m_fixture->addTransaction(m_checking, "2024-03-01", "Alpha", -100);
    m_screen->refresh();
    setNewRow("Kept", "1.00");
    const QModelIndex opening = model()->index(0, RegisterModel::ColPayee);
    // Row 0 is the generated row: it has no transaction id that a command could work on.
    QVERIFY(model()->entryAt(0).transaction.id.isEmpty());
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(opening).center());
    QVERIFY(!view()->isEditing());
    // Clicking the row does not take the edit buffer away from the new row, so its typing is still
    // there.
    QCOMPARE(model()->editField(RegisterModel::ColPayee), QStringLiteral("Kept"));
    // Edit in the form, delete and memorize. The lines after the loop add the details window and
    // the cleared toggle.
    for (const int k : {int(Qt::Key_E), int(Qt::Key_D), int(Qt::Key_M)})
        key(k, Qt::ControlModifier);
    key(Qt::Key_Return, Qt::AltModifier);
    view()->setCurrentIndex(model()->index(0, RegisterModel::ColCleared));
    key(Qt::Key_Space);
    // With the cursor on a row that can't be saved, the save applies to the new row, whose typing
    // is in the buffer. That makes two stored rows: Alpha and "Kept".
    key(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(MessageBox::shownBoxes().size(), 0);
    QCOMPARE(stored(m_checking).size(), 2);
    QCOMPARE(m_state->recurringRepo()->getAll().size(), 0);
}

void TestRegisterScreen::newTransactionDialog_data()
{
    QTest::addColumn<bool>("fromInlineRow");
    QTest::newRow("form of its own (Ctrl+N)") << false;
    QTest::newRow("the new row in the form (Ctrl+E)") << true;
}

// A form saved on its own leaves what the new row holds; one seeded from
// the new row takes it over.
void TestRegisterScreen::newTransactionDialog()
{
    QFETCH(bool, fromInlineRow);
    setNewRow("Half typed", "7.00");
    view()->setCurrentIndex(newCell(RegisterModel::ColPayee));
    QString seededPayee;
    DialogDriver::whenShown<TransactionFormDialog>([&seededPayee](TransactionFormDialog* form) {
        seededPayee = TransactionFormParts::payee(form)->text();
        TransactionFormParts::payee(form)->setText("From the form");
        TransactionFormParts::amount(form)->setMinorUnits(2500);
        form->accept();
    });
    key(fromInlineRow ? Qt::Key_E : Qt::Key_N, Qt::ControlModifier);
    QTRY_COMPARE(stored(m_checking).size(), 1);
    QCOMPARE(stored(m_checking).first().payee, QStringLiteral("From the form"));
    // Ctrl+N opens an empty form, while Ctrl+E on the new row hands its typing over to the form.
    QCOMPARE(seededPayee, fromInlineRow ? QStringLiteral("Half typed") : QString());
    QVERIFY(rowOf("From the form") >= 0);
    // What was handed over is cleared once the form has stored it, or the same entry could be
    // saved twice. The form opened by Ctrl+N leaves the half-typed row as it was.
    QCOMPARE(model()->editField(RegisterModel::ColPayee), fromInlineRow ? QString() : QStringLiteral("Half typed"));
    QCOMPARE(model()->editField(RegisterModel::ColPayment), fromInlineRow ? QString() : QStringLiteral("7.00"));
}

// --- Menus and layout ---

void TestRegisterScreen::rightClickOnAnotherRowKeepsTheTypedRow_data()
{
    QTest::addColumn<QString>("typed"); // "new" or the payee of the row typed in
    // An empty entry means that the menu is closed without a choice; even then the typed row must
    // come through.
    QTest::addColumn<QString>("entry"); // chosen from the menu, empty for none
    QTest::newRow("new row, menu closed") << "new" << "";
    QTest::newRow("new row, Mark Cleared") << "new" << "Mark &Cleared";
    QTest::newRow("new row, Delete") << "new" << "&Delete";
    QTest::newRow("existing row, menu closed") << "Alpha" << "";
    QTest::newRow("existing row, Mark Cleared") << "Alpha" << "Mark &Cleared";
    QTest::newRow("existing row, Duplicate") << "Alpha" << "Du&plicate...";
    QTest::newRow("existing row, New Transaction") << "Alpha" << "&New Transaction...";
}

// The menu acts on the row under the pointer; the row being typed in
// keeps its cursor, its open editor's text and the rest of its typing.
void TestRegisterScreen::rightClickOnAnotherRowKeepsTheTypedRow()
{
    QFETCH(QString, typed);
    QFETCH(QString, entry);
    const QString alpha = m_fixture->addTransaction(m_checking, "2024-03-01", "Alpha", -100);
    const QString beta = m_fixture->addTransaction(m_checking, "2024-03-02", "Beta", -200);
    m_screen->refresh();
    const bool isNew = typed == QLatin1String("new");
    const auto cell = [&](int column) {
        return isNew ? newCell(column) : model()->index(rowOf(typed), column);
    };
    if (isNew) {
        typeInto(cell(RegisterModel::ColPayee), "Acme");
        typeInto(cell(RegisterModel::ColPayment), "5.00");
    }
    typeInto(cell(RegisterModel::ColMemo), "typed memo");

    // Queued for the question that Delete asks. The other entries do not depend on it.
    MessageBox::setNextAnswer(QMessageBox::Yes);
    // By convention a menu text ending in three dots opens a dialog, so the test scripts the form
    // just for those.
    const bool opensForm = entry.endsWith(QLatin1String("..."));
    if (opensForm) {
        DialogDriver::whenShown<TransactionFormDialog>([](TransactionFormDialog* form) {
            TransactionFormParts::payee(form)->setText("From the form");
            TransactionFormParts::amount(form)->setMinorUnits(700);
            form->accept();
        });
    }
    DialogDriver::whenShown<QMenu>([entry](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (!entry.isEmpty() && action->text() == entry)
                action->trigger();
        }
        menu->close();
    });
    const QPoint pos = view()->visualRect(model()->index(rowOf("Beta"), RegisterModel::ColPayee)).center();
    // A right click reaches the table as a mouse press and a context-menu event. Both are sent,
    // because the press alone could already move the cursor and end the typing.
    QTest::mouseClick(view()->viewport(), Qt::RightButton, {}, pos);
    QCoreApplication::processEvents();
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, pos, view()->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(view()->viewport(), &menuEvent);

    if (entry == QLatin1String("Mark &Cleared"))
        QVERIFY(m_state->transactions()->getById(beta)->cleared);
    if (entry == QLatin1String("&Delete"))
        QVERIFY(m_state->transactions()->getById(beta)->isDeleted());
    if (opensForm)
        QTRY_VERIFY(rowOf("From the form") >= 0);
    // The cursor is still on the memo of the typed row, although the click and the command were
    // aimed at Beta.
    QCOMPARE(view()->currentIndex(), cell(RegisterModel::ColMemo));
    QCOMPARE(model()->editField(RegisterModel::ColMemo), QStringLiteral("typed memo"));
    if (isNew)
        QCOMPARE(model()->editField(RegisterModel::ColPayee), QStringLiteral("Acme"));
    key(Qt::Key_Return, Qt::ControlModifier);
    // The typed new row is dated today and the others lie in the past, so it is the last one.
    const QList<Transaction> rows = stored(m_checking);
    const Transaction saved = isNew ? rows.last() : *m_state->transactions()->getById(alpha);
    QCOMPARE(saved.memo, QStringLiteral("typed memo"));
    QCOMPARE(saved.payee, isNew ? QStringLiteral("Acme") : QStringLiteral("Alpha"));
    // The command acted on Beta without carrying any of the typed text over to it.
    QCOMPARE(m_state->transactions()->getById(beta)->memo, QString());
}

void TestRegisterScreen::movingOffARowDropsItsTyping_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("left click") << "click";
    QTest::newRow("Down arrow") << "down";
}

// Moving to another row drops an existing row's unsaved typing: the row
// shows its stored values again, and no editor is left with the text.
void TestRegisterScreen::movingOffARowDropsItsTyping()
{
    QFETCH(QString, how);
    const QString alpha = m_fixture->addTransaction(m_checking, "2024-03-01", "Alpha", -100);
    m_fixture->addTransaction(m_checking, "2024-03-02", "Beta", -200);
    m_screen->refresh();
    typeInto(model()->index(rowOf("Alpha"), RegisterModel::ColNum), "123");
    if (how == QLatin1String("click")) {
        const QPoint pos = view()->visualRect(model()->index(rowOf("Beta"), RegisterModel::ColPayee)).center();
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, pos);
    } else {
        key(Qt::Key_Down);
    }
    QCoreApplication::processEvents();
    QCOMPARE(view()->currentIndex().row(), rowOf("Beta"));
    // Chk # shows its stored value, which is empty, so the typed 123 is gone from the page.
    QCOMPARE(model()->index(rowOf("Alpha"), RegisterModel::ColNum).data().toString(), QString());
    // A closed editor may live on as a child widget until Qt deletes it later, so only the visible
    // ones count.
    for (QLineEdit* line : view()->viewport()->findChildren<QLineEdit*>()) {
        if (line->isVisible())
            QVERIFY2(line->text() != QLatin1String("123"), qPrintable(line->text()));
    }
    // Saving from the row moved to must not bring the dropped text back for the row that was left.
    key(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(m_state->transactions()->getById(alpha)->checkNumber, QString());
}

void TestRegisterScreen::contextMenu_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("entries");
    // Offered wherever the pointer is, even on no row at all. In the longer lists an empty string
    // stands for a separator.
    const QStringList always = {"&Insert New", "&New Transaction..."};
    QTest::newRow("new row") << "new" << (always + QStringList{"&Edit in Dialog..."});
    QTest::newRow("ordinary") << "Alpha"
                              << (always + QStringList{"", "Show De&tails...", "&Split Transaction...", "&Edit in Dialog...",
                                                       "Du&plicate...", "Mark &Cleared", "&Delete"});
    // A split is offered "Edit Splits" instead of "Split Transaction", and a cleared row "Mark
    // Uncleared". A reconciled row has no such mark entry, because its mark is not to be toggled,
    // and a transfer can't be split.
    QTest::newRow("split cleared") << "Split"
                                   << (always + QStringList{"", "Show De&tails...", "Edit &Splits...", "&Edit in Dialog...",
                                                            "Du&plicate...", "Mark &Uncleared", "&Delete"});
    QTest::newRow("reconciled") << "Reconciled"
                                << (always + QStringList{"", "Show De&tails...", "&Split Transaction...",
                                                         "&Edit in Dialog...", "Du&plicate...", "&Delete"});
    QTest::newRow("transfer") << "Transfer to Savings"
                              << (always + QStringList{"", "Show De&tails...", "&Edit in Dialog...", "Du&plicate...",
                                                       "Mark &Cleared", "&Delete"});
    QTest::newRow("opening balance") << "opening" << always;
    QTest::newRow("below the last row") << "below" << always;
}

void TestRegisterScreen::contextMenu()
{
    QFETCH(QString, row);
    QFETCH(QStringList, entries);
    setAccount([](Account& a) { a.startingBalance = 10000; });
    m_fixture->addTransaction(m_checking, "2024-03-01", "Alpha", -100);
    const QString split = m_fixture->addTransaction(m_checking, "2024-03-02", "Split", -200, QString(), true);
    const QString reconciled = m_fixture->addTransaction(m_checking, "2024-03-03", "Reconciled", -300, QString(), true);
    QVERIFY(exec(QStringLiteral("UPDATE transactions SET is_split = 1 WHERE id = '%1'").arg(split)));
    QVERIFY(exec(QStringLiteral("UPDATE transactions SET reconciled = 1 WHERE id = '%1'").arg(reconciled)));
    // Stores both legs, which gives the page its "Transfer to Savings" row.
    TransferPair::store(m_state, m_checking, m_fixture->addAccount("Savings"), -400);
    m_screen->refresh();
    QPoint pos;
    if (row == "new")
        pos = view()->visualRect(newCell(RegisterModel::ColPayee)).center();
    else if (row == "opening")
        pos = view()->visualRect(model()->index(0, RegisterModel::ColPayee)).center();
    else if (row == "below")
        pos = view()->visualRect(newCell(RegisterModel::ColPayee)).center() + QPoint(0, 200);
    else
        pos = view()->visualRect(model()->index(rowOf(row), RegisterModel::ColPayee)).center();
    QStringList seen;
    QStringList keys;
    DialogDriver::whenShown<QMenu>([&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            seen << (action->isSeparator() ? QString() : action->text());
            keys << action->shortcut().toString();
        }
        menu->close();
    });
    m_screen->onContextMenu(pos);
    QCOMPARE(seen, entries);
    QCOMPARE(keys.first(), QStringLiteral("Ctrl+I"));
    if (row == "Alpha") {
        // Positions in the list for the ordinary row, with the separator as entry 2: details is 3,
        // edit in dialog is 5 and delete comes last.
        QCOMPARE(keys.at(3), QStringLiteral("Alt+Return"));
        QCOMPARE(keys.at(5), QStringLiteral("Ctrl+E"));
        QCOMPARE(keys.last(), QStringLiteral("Ctrl+D"));
    }
}

void TestRegisterScreen::headerMenu()
{
    m_screen->showHeaderContextMenu(QPoint(10, 10));
    auto* menu = m_screen->findChild<QMenu*>("registerHeaderMenu");
    QVERIFY(menu);
    // The menu appears without blocking, unlike the scripted ones, so the test waits for it and
    // works on it directly.
    QTRY_VERIFY(menu->isVisible());
    QList<QAction*> columns;
    for (QAction* action : menu->actions()) {
        if (action->isCheckable())
            columns << action;
    }
    // One checkable entry per column of the register. The heading and the reset command are not
    // checkable and so are not counted.
    QCOMPARE(columns.size(), 9);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("Show columns"));
    QCOMPARE(columns.at(0)->text(), QStringLiteral("Date"));
    // Date can't be switched off, so at least one column remains on the page; Memo can.
    QVERIFY(!columns.at(0)->isEnabled());
    QVERIFY(columns.at(4)->isEnabled());
    columns.at(1)->trigger();
    QVERIFY(view()->isColumnHidden(RegisterModel::ColNum));
    // The choice is written to the settings right away, under the column's number.
    QCOMPARE(QSettings().value("register/colHidden/1").toBool(), true);
    menu->close();

    m_state->preferences()->setBool("registerTwoLine", true);
    m_screen->refresh();
    m_screen->showHeaderContextMenu(QPoint(10, 10));
    // The first menu may still exist as a child of the page after it was closed, so the second is
    // recognised by being visible and not by its name alone.
    QMenu* twoLine = nullptr;
    for (QMenu* m : m_screen->findChildren<QMenu*>("registerHeaderMenu")) {
        if (m->isVisible())
            twoLine = m;
    }
    QVERIFY(twoLine);
    QStringList texts;
    for (QAction* action : twoLine->actions())
        texts << action->text();
    QVERIFY(texts.contains("Payee / Memo"));
    QCOMPARE(texts.last(), QStringLiteral("Reset register layout"));
    for (QAction* action : twoLine->actions()) {
        // In two-line mode the memo is shown under the payee, so its column can't be switched on
        // by itself.
        if (action->text() == QLatin1String("Memo"))
            QVERIFY(!action->isEnabled());
    }
    twoLine->close();
}

void TestRegisterScreen::defaultWidths_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QList<int>>("widths");
    // The widths grow with the font scale but do not shrink with it: at 120 % the Date column goes
    // from 130 to 156, and at 90 % it stays at 130.
    QTest::newRow("120 %") << 120 << QList<int>{156, 72, 300, 216, 216, 120, 120, 42, 132};
    QTest::newRow("90 %") << 90 << QList<int>{130, 60, 250, 180, 180, 100, 100, 35, 110};
}

void TestRegisterScreen::defaultWidths()
{
    QFETCH(int, percent);
    QFETCH(QList<int>, widths);
    // The page is built again after the scale is set, so the test sees the widths a program
    // started with that scale would use.
    dropScreen();
    Style::Font::setUserFontScalePercent(percent);
    makeScreen();
    // Wide enough for every default: nothing needs to give way.
    m_screen->resize(1800, 800);
    // The widths at 120 % add up to 1374 pixels, so a viewport of more than 1700 leaves room for
    // the extra that amount columns may take.
    QTRY_COMPARE(view()->viewport()->width() > 1700, true);
    const QFontMetrics amounts(Style::Font::monospace());
    for (int column = 0; column < 9; ++column) {
        QCOMPARE(RegisterScreen::defaultColumnWidth(column), widths.at(column));
        const int shown = view()->horizontalHeader()->sectionSize(column);
        // An amount column may need more room for the longest amount.
        if (column == RegisterModel::ColPayment || column == RegisterModel::ColDeposit
            || column == RegisterModel::ColBalance)
            QVERIFY(shown >= widths.at(column) && shown > amounts.horizontalAdvance("-99,999,999.99"));
        else
            QCOMPARE(shown, widths.at(column));
    }
    // Applied widths are not the user's: nothing was written back.
    for (int column = 0; column < 9; ++column)
        QVERIFY(!QSettings().contains(QStringLiteral("register/colWidth/%1").arg(column)));
    // A change made through the header itself counts as the user's, in contrast to the widths the
    // page applied, and is stored at once.
    view()->horizontalHeader()->resizeSection(2, 280);
    QCOMPARE(QSettings().value("register/colWidth/2").toInt(), 280);
}

void TestRegisterScreen::storedLayout()
{
    // A stored flag that hides Date, which the menu does not allow. After the restart the page
    // must show the column all the same.
    QSettings().setValue("register/colHidden/0", true);
    m_screen->showHeaderContextMenu(QPoint(10, 10));
    auto* menu = m_screen->findChild<QMenu*>("registerHeaderMenu");
    for (QAction* action : menu->actions()) {
        if (action->text() == QLatin1String("Chk #"))
            action->trigger();
    }
    menu->close();
    view()->horizontalHeader()->resizeSection(3, 222);
    // The program ends and starts again.
    dropScreen();
    makeScreen();
    QVERIFY(!view()->isColumnHidden(RegisterModel::ColDate));
    QVERIFY(view()->isColumnHidden(RegisterModel::ColNum));
    QCOMPARE(view()->horizontalHeader()->sectionSize(3), 222);
    m_screen->resetColumnLayout();
    // The reset brings the hidden column back, restores the default widths of 180 and 60, and
    // removes the stored flag so that the next start does not hide the column again.
    QVERIFY(!view()->isColumnHidden(RegisterModel::ColNum));
    QCOMPARE(view()->horizontalHeader()->sectionSize(3), 180);
    QCOMPARE(view()->horizontalHeader()->sectionSize(1), 60);
    QVERIFY(!QSettings().contains("register/colHidden/1"));
}

// True when every shown column lies inside the table's viewport.
static bool columnsInView(QTableView* table)
{
    QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < RegisterModel::ColumnCount; ++column) {
        // A column's right edge is its position in the viewport plus its width. Hidden columns are
        // skipped, as they take no room.
        if (!table->isColumnHidden(column)
            && header->sectionViewportPosition(column) + header->sectionSize(column) > table->viewport()->width())
            return false;
    }
    return !table->horizontalScrollBar()->isVisible();
}

void TestRegisterScreen::userWidthKeptWhileOthersFit()
{
    m_screen->resize(1000, 800);
    QTRY_VERIFY(columnsInView(view()));
    QHeaderView* header = view()->horizontalHeader();
    // Counts as a width chosen by the user, well above the payee's default of 250.
    header->resizeSection(RegisterModel::ColPayee, 420);
    // A narrower page: the others give way, the user's width stays.
    m_screen->resize(1100, 800);
    m_screen->resize(900, 800);
    QTRY_COMPARE(header->sectionSize(RegisterModel::ColPayee), 420);
    QCOMPARE(QSettings().value("register/colWidth/2").toInt(), 420);
    // At 900 pixels there is no room for the defaults beside the wide payee column, so Category
    // drops below its 180. That width is worked out by the page and must not be stored as a
    // choice.
    QVERIFY(header->sectionSize(RegisterModel::ColCategory) < 180);
    QVERIFY(!QSettings().contains("register/colWidth/3"));
    // Showing a hidden column again is no width the user chose.
    m_screen->showHeaderContextMenu(QPoint(10, 10));
    auto* menu = m_screen->findChild<QMenu*>("registerHeaderMenu");
    // Hides the column, and the loop after it shows the same column again through the same menu
    // entry.
    for (QAction* action : menu->actions()) {
        if (action->text() == QLatin1String("Chk #"))
            action->trigger();
    }
    for (QAction* action : menu->actions()) {
        if (action->text() == QLatin1String("Chk #"))
            action->trigger();
    }
    menu->close();
    QVERIFY(!QSettings().contains("register/colWidth/1"));
    m_screen->resetColumnLayout();
    QVERIFY(!QSettings().contains("register/colWidth/2"));
    // With the stored width gone the payee column gives way like the others, and the columns fit
    // the page again.
    QVERIFY(header->sectionSize(RegisterModel::ColPayee) < 420);
    QTRY_VERIFY(columnsInView(view()));
}

void TestRegisterScreen::widestAmountsShowWhole_data()
{
    RegisterLayouts::addModeAndFontRows();
}

// A balance can run past the largest amount one entry takes.
void TestRegisterScreen::widestAmountsShowWhole()
{
    QFETCH(bool, twoLine);
    QFETCH(int, percent);
    // The account opens at -99,999,999.99 and the first payment takes as much again, so row 1,
    // right after the opening balance, shows -199,999,999.98. That is a digit longer than the
    // amounts themselves.
    const QString id = m_fixture->addAccount(QStringLiteral("Loans"), -9999999999);
    m_fixture->addTransaction(id, "2024-03-01", "Builder", -9999999999);
    m_fixture->addTransaction(id, "2024-03-02", "Lender", 9876543210);
    dropScreen();
    Style::Font::setUserFontScalePercent(percent);
    m_state->preferences()->setBool("registerTwoLine", twoLine);
    makeScreen();
    m_screen->setAccountId(id);
    QCOMPARE(model()->index(1, RegisterModel::ColBalance).data().toString(), QStringLiteral("-199,999,999.98"));
    // An empty result stands for no amount cut off. It is retried because the columns may settle
    // only after the page has been laid out.
    QTRY_COMPARE(AmountCells::cut(view(), {RegisterModel::ColPayment, RegisterModel::ColDeposit,
                                           RegisterModel::ColBalance}),
                 QString());
}

void TestRegisterScreen::amountNarrowedByTheUserShowsWholeInItsToolTip_data()
{
    QTest::addColumn<bool>("twoLine");
    QTest::newRow("one line") << false;
    QTest::newRow("two lines") << true;
}

void TestRegisterScreen::amountNarrowedByTheUserShowsWholeInItsToolTip()
{
    QFETCH(bool, twoLine);
    m_fixture->addTransaction(m_checking, "2024-03-01", "Builder", -9876543210);
    m_state->preferences()->setBool("registerTwoLine", twoLine);
    m_screen->refresh();
    const QModelIndex balance = model()->index(rowOf("Builder"), RegisterModel::ColBalance);
    QCOMPARE(balance.data().toString(), QStringLiteral("-98,765,432.10"));
    // Far too narrow for the amount and set as the user would set it, so the refresh below must
    // not widen the column again.
    view()->horizontalHeader()->resizeSection(RegisterModel::ColBalance, 50);
    m_screen->refresh();
    QCOMPARE(view()->horizontalHeader()->sectionSize(RegisterModel::ColBalance), 50);
    const QPoint inside = view()->visualRect(balance).center();
    // Sent directly instead of resting the mouse over the cell, which would make the test depend
    // on the tool tip's delay.
    QHelpEvent help(QEvent::ToolTip, inside, view()->viewport()->mapToGlobal(inside));
    QApplication::sendEvent(view()->viewport(), &help);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("-98,765,432.10"));
    // The tool tip is shared by the whole program, so its text is taken away before the next data
    // row looks for the same one.
    QToolTip::hideText();
}

void TestRegisterScreen::balanceThroughItsPreference()
{
    m_screen->showHeaderContextMenu(QPoint(10, 10));
    auto* menu = m_screen->findChild<QMenu*>("registerHeaderMenu");
    QAction* balance = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == QLatin1String("Balance"))
            balance = action;
    }
    QVERIFY(balance && balance->isChecked());
    // Changes the preference, but the column stays until the page is refreshed, unlike the other
    // columns, which the menu hides at once.
    balance->trigger();
    menu->close();
    QCOMPARE(m_state->preferences()->getBool("registerShowBalance", true), false);
    QVERIFY(!view()->isColumnHidden(RegisterModel::ColBalance));
    m_screen->refresh();
    QVERIFY(view()->isColumnHidden(RegisterModel::ColBalance));
    m_screen->resetColumnLayout();
    // A reset of the layout does not bring Balance back: its visibility is a preference and not
    // part of the layout kept in the settings.
    QVERIFY(view()->isColumnHidden(RegisterModel::ColBalance));
}

void TestRegisterScreen::newestFirst()
{
    m_fixture->addTransaction(m_checking, "2024-03-01", "Alpha", -100);
    m_state->preferences()->setBool("registerNewestFirst", true);
    // Removes any stored sort, so the new page has to take its order from the preference.
    QSettings().clear();
    dropScreen();
    makeScreen();
    QCOMPARE(model()->sortColumn(), int(RegisterModel::ColDate));
    QCOMPARE(model()->sortOrder(), Qt::DescendingOrder);
    // With the newest entry first, the new row moves to the top.
    QCOMPARE(model()->newRowIndex(), 0);

    view()->sortByColumn(RegisterModel::ColPayee, Qt::AscendingOrder);
    QCOMPARE(QSettings().value("register/sortColumn").toInt(), int(RegisterModel::ColPayee));
    // Switching the preference overrides a sort that the user chose by header, and goes back to
    // sorting by date.
    m_state->preferences()->setBool("registerNewestFirst", false);
    QCOMPARE(model()->sortColumn(), int(RegisterModel::ColDate));
    QCOMPARE(model()->sortOrder(), Qt::AscendingOrder);
    m_state->preferences()->setBool("registerNewestFirst", true);
    QCOMPARE(model()->sortOrder(), Qt::DescendingOrder);
    QCOMPARE(QSettings().value("register/sortColumn").toInt(), int(RegisterModel::ColDate));
    // Qt::DescendingOrder has the value 1. The order set by the preference is stored like one
    // chosen by the user, so a restart shows the same.
    QCOMPARE(QSettings().value("register/sortOrder").toInt(), 1);
}

void TestRegisterScreen::pictures()
{
    setAccount([](Account& a) {
        a.name = QStringLiteral("Everyday Checking");
        a.institution = QStringLiteral("Riverbend Credit Union");
        a.accountNumberLast4 = QStringLiteral("4821");
        a.startingBalance = 184250;
    });
    // An empty id, meaning no category, is used when the ledger has no category of that name.
    const QString groceries = m_state->categories()->getByName("Groceries") ? m_state->categories()->getByName("Groceries")->id : QString();
    const QString savings = m_fixture->addAccount("Savings");
    m_fixture->addTransaction(m_checking, "2024-03-01", "Payroll - Northwind Ltd", 245000, QString(), true);
    m_fixture->addTransaction(m_checking, "2024-03-02", "Hillside Market", -6512, groceries, true);
    m_fixture->addTransaction(m_checking, "2024-03-04", "City Water & Power", -8940);
    m_fixture->addTransaction(m_checking, "2024-03-05", "Joe's Diner", -2275, QString(), false);
    m_fixture->addTransaction(m_checking, "2024-03-08", "Landlord - March rent", -145000);
    m_fixture->addTransaction(m_checking, "2024-03-09", "Transfer to Savings", -20000);
    Q_UNUSED(savings);
    // A filter that none of the rows falls under: they are dated March 2024, so they are all
    // listed while the button shows a filter in use.
    m_state->preferences()->set(filterPrefKey(m_checking), R"({"dateFrom":"2024-01-01"})");
    m_screen->setAccountId(m_checking);
    setNewRow("Hardware Barn", "34.99");
    m_screen->showStatusMessage("Fields cleared", 3000);
    WindowShots::grabBoth(m_screen.get(), "register-page-one-line", m_state->themeManager());
    m_state->preferences()->setBool("registerTwoLine", true);
    // The typed row would hold back the refresh that switches to two lines, so the typing is
    // cleared first.
    model()->clearEditFields();
    m_screen->refresh();
    WindowShots::grabBoth(m_screen.get(), "register-page-two-line", m_state->themeManager());
    // The pictures are meant to be looked at. This check only makes sure that the second one was
    // taken in two-line mode.
    QCOMPARE(view()->rowHeight(0), 52);
}

// The generated include after this line has to stay: the test class is declared in a .cpp file,
// and without its meta-object code the program would not link.
TALLIMOR_TEST_MAIN(TestRegisterScreen)
#include "tst_registerscreen.moc"
