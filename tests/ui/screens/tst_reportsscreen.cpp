/*
 * Drives a ReportsScreen through its own widgets and checks the table contents, labels, exported
 * CSV and how often the reports run. A test writes accounts and transactions through the fixture,
 * refreshes and shows the screen, picks a period, account or comparison, then reads the result
 * back from the models behind the tabs. Widgets are looked up by object name, so renaming one in
 * the screen breaks the lookups here. Data changes reach the screen through the event loop, while
 * filter and date changes run the reports at once; several tests count runs and depend on that
 * difference. A fixed day, where one is needed, is set before the first refresh.
 */
#include "app/AppState.h"
#include "app/ThemeManager.h"
#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "data/Database.h"
#include "data/TransactionRepository.h"
#include "services/ImportService.h"
#include "support/AmountCells.h"
#include "support/AppStateFixture.h"
#include "support/InterfaceLanguage.h"
#include "support/TestMain.h"
#include "support/WindowShots.h"
#include "ui/FileDialog.h"
#include "ui/MessageBox.h"
#include "ui/TransactionActions.h"
#include "ui/screens/ReportsScreen.h"
#include "util/Money.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QUuid>
#include <limits>
#include <memory>

namespace {

// The values double as tab positions and as indexes into the name list in table(), so the order
// has to match the tabs on screen. openingState() checks the tab titles in this same order.
enum Tab { CategorySpending, PayeeSummary, TaxReport, IncomeExpense, CashFlow, YearOverYear, AccountSummary, Transactions };
// Each value is the entry's position in presetCombo. Custom is 10, the last of the 11 entries, and
// a new period put before it shifts the numbers that choose() steps to.
enum Preset { ThisMonth, LastMonth, ThisQuarter, LastQuarter, ThisYear, LastYear, Last30, Last90, Last12, AllTime, Custom };

// Formats with the default locale, so the expected texts follow the machine's date format instead
// of fixing one.
QString shortDate(const QDate& date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

// For a row past the end of a table widget this gives one empty string per column instead of
// crashing, so a missing row turns up as a failed comparison.
QStringList rowTexts(const QAbstractItemModel* model, int row)
{
    QStringList texts;
    for (int c = 0; c < model->columnCount(); ++c)
        texts << model->index(row, c).data().toString();
    return texts;
}

// Keeps the model's row order, so comparing the whole list checks the order and the number of rows
// as well as the texts. An empty model gives an empty list.
QStringList columnTexts(const QAbstractItemModel* model, int column)
{
    QStringList texts;
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->index(r, column).data().toString();
    return texts;
}

}

class TestReportsScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openingState();
    void customShowsEditsAndReruns();
    // QtTest pairs a slot ending in _data with the slot of the same name and calls the latter once
    // per row added, so the two have to be renamed together.
    void presetDatesOnAGivenDay_data();
    void presetDatesOnAGivenDay();
    void compareCustomShowsPeriods();
    void dataChangeWhileVisibleRefreshesAndResetsFilter();
    void totalRowsOnlyWithRows();
    void totalRowsStopAtTheBound();
    void cellsAndAlignment();
    void widestAmountsShowWhole_data();
    void widestAmountsShowWhole();
    void amountNarrowedByTheUserShowsWholeInItsToolTip();
    void taxAndAccountSummaryIgnoreFilters();
    void currencyOfCoveredAccounts_data();
    void currencyOfCoveredAccounts();
    void splitPaymentCountsByItsLines();
    void yearOverYearFollowsAccountFilter();
    void taxReportInAllAccountsCurrency_data();
    void taxReportInAllAccountsCurrency();
    void storms_data();
    void storms();
    void waitsForImport();
    void exportEmptyTabAsksNothing();
    void exportCashFlowWritesWhatIsShown();
    void exportToUnwritablePathWarnsAndKeepsFile_data();
    void exportToUnwritablePathWarnsAndKeepsFile();
    void transactionListModel();
    void storedWordsInTheInterfaceLanguage_data();
    void storedWordsInTheInterfaceLanguage();
    void shots();

private:
    QAbstractItemModel* table(Tab tab) const;
    void choose(QComboBox* combo, int index);
    void seedTwoMonths();

    // Declared before m_screen because members are destroyed in reverse order: the screen, which
    // is built on the fixture's state, then goes first even without cleanup().
    std::unique_ptr<AppStateFixture> m_fixture;
    std::unique_ptr<ReportsScreen> m_screen;
    // Id of the account that init() adds, not its name. Its default currency is the dollar, and
    // the currency tests delete the account for that reason.
    QString m_checking;
};

// Runs before each test function and again for each data row, so no row sees the transactions of
// the one before. If the fixture is not valid, QtTest skips the test function and reports the
// failure.
void TestReportsScreen::init()
{
    // Shown boxes and prepared file names are kept behind static calls, outside the fixture, so
    // what an earlier test left there has to be cleared by hand.
    MessageBox::clearShown();
    FileDialog::clearAnswers();
    m_fixture = std::make_unique<AppStateFixture>();
    QVERIFY(m_fixture->isValid());
    m_checking = m_fixture->addAccount(QStringLiteral("Checking"));
    m_screen = std::make_unique<ReportsScreen>(m_fixture->state(), nullptr);
    m_screen->resize(800, 600);
}

void TestReportsScreen::cleanup()
{
    // The screen holds the fixture's state, so it has to be gone before the fixture is.
    m_screen.reset();
    m_fixture.reset();
}

// Returns the model behind a tab's table, or null when no view has that name. The view keeps the
// model, so the pointer is good no longer than m_screen. Reading works whether or not the tab is
// the current one.
QAbstractItemModel* TestReportsScreen::table(Tab tab) const
{
    static const char* const names[] = {"categorySpendingTable", "payeeSummaryTable", "taxReportTable",
                                        "incomeExpenseTable", "cashFlowTable", "yearOverYearTable",
                                        "accountSummaryTable", "transactionListTable"};
    // Searching for QTableView also finds the QTableWidget tables, which derive from it, so one
    // lookup serves both kinds.
    auto* view = m_screen->findChild<QTableView*>(QLatin1String(names[tab]));
    return view ? view->model() : nullptr;
}

// Picks an entry the way a person does: focus the box and step with the
// arrow keys.
void TestReportsScreen::choose(QComboBox* combo, int index)
{
    QVERIFY(combo);
    combo->setFocus();
    // Steps through the entries in between, and each step is a change of selection the screen
    // reacts to: going from This Month (0) to All Time (9) passes eight other periods. The index
    // must belong to an existing entry, since the arrow keys stop at the ends of the list and the
    // loop would not finish.
    while (combo->currentIndex() < index)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > index)
        QTest::keyClick(combo, Qt::Key_Up);
}

// Amounts are in cents. January nets 300000 - 123456 = 176544 and February -4500, together 172044;
// Grocer has two payments adding up to -127956. The expected texts of several tests are worked out
// from these figures, so changing one here means changing them there.
void TestReportsScreen::seedTwoMonths()
{
    m_fixture->addTransaction(m_checking, QStringLiteral("2025-01-05"), QStringLiteral("Employer"), 300000);
    m_fixture->addTransaction(m_checking, QStringLiteral("2025-01-20"), QStringLiteral("Grocer"), -123456);
    m_fixture->addTransaction(m_checking, QStringLiteral("2025-02-03"), QStringLiteral("Grocer"), -4500);
}

void TestReportsScreen::openingState()
{
    m_screen->refresh();
    m_screen->show();
    auto* account = m_screen->findChild<QComboBox*>(QStringLiteral("accountFilter"));
    auto* preset = m_screen->findChild<QComboBox*>(QStringLiteral("presetCombo"));
    QCOMPARE(account->currentText(), QStringLiteral("All Accounts"));
    // "All Accounts" plus the one account from init(), which is why index 1 means that account in
    // the tests below.
    QCOMPARE(account->count(), 2);
    QCOMPARE(preset->count(), 11);
    QCOMPARE(preset->currentText(), QStringLiteral("This Month"));
    QCOMPARE(preset->itemText(Custom), QStringLiteral("Custom"));
    const QDate today = QDate::currentDate();
    // This Month ends today, not on the last day of the month: on 20 May it reads 1 May to 20 May.
    const QDate first(today.year(), today.month(), 1);
    auto* range = m_screen->findChild<QLabel*>(QStringLiteral("rangeLabel"));
    QVERIFY(range->isVisible());
    QCOMPARE(range->text(), shortDate(first) + QStringLiteral(" – ") + shortDate(today));
    QVERIFY(!m_screen->findChild<QDateEdit*>(QStringLiteral("fromDateEdit"))->isVisible());

    auto* tabs = m_screen->findChild<QTabWidget*>(QStringLiteral("reportTabs"));
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    QCOMPARE(titles, QStringList({"Category Spending", "Payee Summary", "Tax Report", "Income vs Expenses",
                                  "Cash Flow", "Year-over-Year", "Account Summary", "Transactions"}));
    // Other tests read amounts from column 5 of this list by number; this pins the column they
    // rely on.
    QCOMPARE(table(Transactions)->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Amount"));

    auto* compare = m_screen->findChild<QLabel*>(QStringLiteral("compareLabel"));
    const int y = today.year();
    // The opening comparison sets the whole of last year against this year up to today, so the two
    // periods are usually of different length.
    QCOMPARE(compare->text(), QStringLiteral("P1: %1 – %2    P2: %3 – %4")
                                  .arg(shortDate(QDate(y - 1, 1, 1)), shortDate(QDate(y - 1, 12, 31)),
                                       shortDate(QDate(y, 1, 1)), shortDate(today)));
    // isHidden() reads the widget's own flag. isVisible() would also be false merely because a
    // parent or tab page is not showing, and would prove less.
    QVERIFY(m_screen->findChild<QWidget*>(QStringLiteral("customCompareBox"))->isHidden());

    auto* spending = m_screen->findChild<QTableWidget*>(QStringLiteral("categorySpendingTable"));
    QVERIFY(spending->verticalHeader()->isHidden());
    QCOMPARE(spending->verticalHeader()->defaultSectionSize(), 36);
    QCOMPARE(spending->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(!spending->showGrid());
    // With sorting off, a click on the header cannot move rows out of the order the report gave
    // them.
    QVERIFY(!spending->isSortingEnabled());
}

// Switching to Custom keeps the dates of the period chosen before it, and a change to one of the
// dates runs the reports once, straight away.
void TestReportsScreen::customShowsEditsAndReruns()
{
    m_screen->refresh();
    m_screen->show();
    auto* preset = m_screen->findChild<QComboBox*>(QStringLiteral("presetCombo"));
    choose(preset, LastYear);
    const int y = QDate::currentDate().year();
    auto* from = m_screen->findChild<QDateEdit*>(QStringLiteral("fromDateEdit"));
    auto* to = m_screen->findChild<QDateEdit*>(QStringLiteral("toDateEdit"));
    preset->setCurrentIndex(Custom); // picked from the list, not stepped through All Time
    QVERIFY(from->isVisible());
    QVERIFY(to->isVisible());
    QVERIFY(!m_screen->findChild<QLabel*>(QStringLiteral("rangeLabel"))->isVisible());
    // These are still the dates of Last Year. Stepping there with choose() would have passed All
    // Time and left 2000-01-01 in the first box.
    QCOMPARE(from->date(), QDate(y - 1, 1, 1));
    QCOMPARE(to->date(), QDate(y - 1, 12, 31));

    m_fixture->addTransaction(m_checking, QDate(y - 2, 6, 1).toString(Qt::ISODate), QStringLiteral("Old"), -100);
    // The new transaction is dated two years back, before the range begins, so the list stays
    // empty until the start date is moved.
    QCOMPARE(table(Transactions)->rowCount(), 0);
    const int runs = m_screen->runCount();
    from->setDate(QDate(y - 2, 1, 1));
    // No event loop turn happens between the insert and this check, so the refresh that the insert
    // asks for is not in the count; the one run comes from the date change.
    QCOMPARE(m_screen->runCount(), runs + 1);
    QCOMPARE(table(Transactions)->rowCount(), 1);
}

void TestReportsScreen::presetDatesOnAGivenDay_data()
{
    QTest::addColumn<QDate>("today");
    // The column is an int, and QtTest insists that the streamed type matches the column's, hence
    // the int() around the enum values in the rows.
    QTest::addColumn<int>("preset");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    // February is in the first quarter, so the quarter before it lies in the previous year.
    QTest::newRow("last quarter in February") << QDate(2026, 2, 15) << int(LastQuarter) << QDate(2025, 10, 1)
                                              << QDate(2025, 12, 31);
    // A month back from 31 March would be 31 February. The range has to cover the whole of
    // February, ending on the 28th here and on the 29th in the leap year of the next row.
    QTest::newRow("last month on March 31") << QDate(2026, 3, 31) << int(LastMonth) << QDate(2026, 2, 1)
                                            << QDate(2026, 2, 28);
    QTest::newRow("last month in a leap year") << QDate(2028, 3, 31) << int(LastMonth) << QDate(2028, 2, 1)
                                               << QDate(2028, 2, 29);
    QTest::newRow("this quarter") << QDate(2026, 8, 9) << int(ThisQuarter) << QDate(2026, 7, 1) << QDate(2026, 8, 9);
    // The start is today minus 30 days, so with both ends counted the range holds 31 dates: 1
    // March to 31 March.
    QTest::newRow("last 30 days") << QDate(2026, 3, 31) << int(Last30) << QDate(2026, 3, 1) << QDate(2026, 3, 31);
    // 29 February has no counterpart in 2027, so the start falls back to the 28th.
    QTest::newRow("last 12 months from Feb 29") << QDate(2028, 2, 29) << int(Last12) << QDate(2027, 2, 28)
                                                << QDate(2028, 2, 29);
    // All Time begins on a fixed 2000-01-01, whatever the data holds, and ends today.
    QTest::newRow("all time") << QDate(2026, 3, 31) << int(AllTime) << QDate(2000, 1, 1) << QDate(2026, 3, 31);
}

void TestReportsScreen::presetDatesOnAGivenDay()
{
    QFETCH(QDate, today);
    QFETCH(int, preset);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    // Set before the first refresh, so that the periods are worked out from this day and not from
    // the real date.
    m_screen->setToday(today);
    m_screen->refresh();
    m_screen->show();
    choose(m_screen->findChild<QComboBox*>(QStringLiteral("presetCombo")), preset);
    // The date boxes are read here without choosing Custom: a preset writes its dates into them as
    // well as into the label.
    QCOMPARE(m_screen->findChild<QDateEdit*>(QStringLiteral("fromDateEdit"))->date(), from);
    QCOMPARE(m_screen->findChild<QDateEdit*>(QStringLiteral("toDateEdit"))->date(), to);
    QCOMPARE(m_screen->findChild<QLabel*>(QStringLiteral("rangeLabel"))->text(),
             shortDate(from) + QStringLiteral(" – ") + shortDate(to));
}

// The fixed day, 20 May 2026, lies in the second quarter, so the quarter comparison has a complete
// first period (January to March) and a second one cut off at today.
void TestReportsScreen::compareCustomShowsPeriods()
{
    m_screen->setToday(QDate(2026, 5, 20));
    m_screen->refresh();
    m_screen->show();
    auto* compare = m_screen->findChild<QComboBox*>(QStringLiteral("compareCombo"));
    auto* box = m_screen->findChild<QWidget*>(QStringLiteral("customCompareBox"));
    auto* label = m_screen->findChild<QLabel*>(QStringLiteral("compareLabel"));
    // Made current first because a widget on a tab page that is not showing reports isVisible() as
    // false, which would spoil the checks on the box and the label.
    m_screen->findChild<QTabWidget*>(QStringLiteral("reportTabs"))->setCurrentIndex(YearOverYear);
    choose(compare, 2);
    QCOMPARE(label->text(), QStringLiteral("P1: %1 – %2    P2: %3 – %4")
                                .arg(shortDate(QDate(2026, 1, 1)), shortDate(QDate(2026, 3, 31)),
                                     shortDate(QDate(2026, 4, 1)), shortDate(QDate(2026, 5, 20))));
    choose(compare, 3);
    QVERIFY(box->isVisible());
    QVERIFY(!label->isVisible());
    // Custom starts from the dates of the comparison chosen before it, here the first quarter.
    QCOMPARE(m_screen->findChild<QDateEdit*>(QStringLiteral("p1FromEdit"))->date(), QDate(2026, 1, 1));

    m_fixture->addTransaction(m_checking, QStringLiteral("2026-02-01"), QStringLiteral("Shop"), -700);
    const int runs = m_screen->runCount();
    m_screen->findChild<QDateEdit*>(QStringLiteral("p2ToEdit"))->setDate(QDate(2026, 6, 30));
    // The insert above is still waiting for the event loop, so the single run counted here is the
    // one caused by the date change. That run already reads the new transaction.
    QCOMPARE(m_screen->runCount(), runs + 1);
    // The payment of 1 February falls in the first period and nothing falls in the second. The
    // last column is second minus first: 0 - (-700) = 700, a positive number for less spending.
    QCOMPARE(rowTexts(table(YearOverYear), 0),
             QStringList({"Uncategorized", Money::format(-700, Currency::USD), Money::format(0, Currency::USD),
                          Money::format(700, Currency::USD)}));
}

// Writing to the repository is enough to refresh a visible screen, without a call to refresh().
// The refresh puts the account filter back to "All Accounts" but keeps the period.
void TestReportsScreen::dataChangeWhileVisibleRefreshesAndResetsFilter()
{
    seedTwoMonths();
    m_screen->refresh();
    m_screen->show();
    choose(m_screen->findChild<QComboBox*>(QStringLiteral("presetCombo")), AllTime);
    auto* account = m_screen->findChild<QComboBox*>(QStringLiteral("accountFilter"));
    choose(account, 1);
    QCOMPARE(account->currentText(), QStringLiteral("Checking"));

    auto stored = m_fixture->state()->transactions()->search(QStringLiteral("Employer"), {});
    QCOMPARE(stored.size(), 1);
    // A changed copy of the stored transaction keeps its id, so update() changes that record and
    // does not add another.
    Transaction edited = stored.first().transaction;
    edited.amount = 310000;
    QVERIFY(m_fixture->state()->transactions()->update(edited));
    // The refresh comes with a later turn of the event loop, so the check has to wait; a plain
    // QCOMPARE would still find "Checking".
    QTRY_COMPARE(account->currentText(), QStringLiteral("All Accounts"));
    // The edited payment is from January 2025, so finding it also shows that the period has not
    // dropped back to This Month.
    QVERIFY(columnTexts(table(Transactions), 5).contains(Money::format(310000, Currency::USD)));
}

void TestReportsScreen::totalRowsOnlyWithRows()
{
    m_screen->refresh();
    m_screen->show();
    // Without months there is no Total row either; an empty table stays at zero rows, which is
    // also what export takes as nothing to save.
    QCOMPARE(table(IncomeExpense)->rowCount(), 0);
    QCOMPARE(table(CashFlow)->rowCount(), 0);

    seedTwoMonths();
    // Dated one day after the end of the range set below, so its -1 must not show up in the
    // totals.
    m_fixture->addTransaction(m_checking, QStringLiteral("2025-03-01"), QStringLiteral("Future"), -1,
                              QString(), false);
    // Reaches Custom by way of All Time, which leaves a wide range in the date boxes; the next two
    // lines narrow it to the two seeded months.
    choose(m_screen->findChild<QComboBox*>(QStringLiteral("presetCombo")), Custom);
    m_screen->findChild<QDateEdit*>(QStringLiteral("fromDateEdit"))->setDate(QDate(2025, 1, 1));
    m_screen->findChild<QDateEdit*>(QStringLiteral("toDateEdit"))->setDate(QDate(2025, 2, 28));

    auto* income = m_screen->findChild<QTableWidget*>(QStringLiteral("incomeExpenseTable"));
    // Two months and the Total row, which therefore has index 2.
    QCOMPARE(income->rowCount(), 3);
    // Expenses add up to -123456 - 4500 = -127956, and 300000 - 127956 leaves 172044.
    QCOMPARE(rowTexts(income->model(), 2),
             QStringList({"Total", Money::format(300000, Currency::USD), Money::format(-127956, Currency::USD),
                          Money::format(172044, Currency::USD)}));
    // Bold is checked cell by cell because a table widget keeps the font on its items; the first
    // month row shows that the style does not spread to ordinary rows.
    for (int c = 0; c < 4; ++c) {
        QVERIFY(income->item(2, c)->font().bold());
        QVERIFY(!income->item(0, c)->font().bold());
    }
    QCOMPARE(rowTexts(table(CashFlow), 0).first(), QStringLiteral("2025-01"));
    QCOMPARE(rowTexts(table(CashFlow), 2).first(), QStringLiteral("Total"));
    // The seeded payments have no category, so they share a single row; a Total row in this table
    // would make it two.
    QCOMPARE(table(CategorySpending)->rowCount(), 1);
}

// Months that each fit in 64 bits can add up beyond them: the Total row
// stops at the bound instead of showing a debt.
void TestReportsScreen::totalRowsStopAtTheBound()
{
    const qint64 largest = std::numeric_limits<qint64>::max();
    const qint64 smallest = std::numeric_limits<qint64>::min();
    m_fixture->addTransaction(m_checking, QStringLiteral("2025-01-05"), QStringLiteral("Lottery"), largest);
    m_fixture->addTransaction(m_checking, QStringLiteral("2025-02-05"), QStringLiteral("Lottery"), largest);
    m_fixture->addTransaction(m_checking, QStringLiteral("2025-01-06"), QStringLiteral("Yacht"), smallest);
    m_fixture->addTransaction(m_checking, QStringLiteral("2025-02-06"), QStringLiteral("Yacht"), smallest);
    m_screen->refresh();
    m_screen->show();
    choose(m_screen->findChild<QComboBox*>(QStringLiteral("presetCombo")), AllTime);
    // Each month nets largest + smallest = -1, so the net total is -2. It has to be added up from
    // the monthly nets: the two bounded totals beside it would give -1. Income, at twice the
    // largest value, stops at the largest, and expenses stop at the smallest.
    const QStringList total{"Total", Money::format(largest, Currency::USD), Money::format(smallest, Currency::USD),
                            Money::format(-2, Currency::USD)};
    QCOMPARE(rowTexts(table(IncomeExpense), 2), total);
    QCOMPARE(rowTexts(table(CashFlow), 2), total);
}

void TestReportsScreen::cellsAndAlignment()
{
    seedTwoMonths();
    m_screen->refresh();
    m_screen->show();
    choose(m_screen->findChild<QComboBox*>(QStringLiteral("presetCombo")), AllTime);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    QAbstractItemModel* payees = table(PayeeSummary);
    // Two Grocer payments, -123456 and -4500, make -127956. The text is written out here instead
    // of going through Money::format, so the sign, the grouping and the decimals are checked too.
    QCOMPARE(rowTexts(payees, 0), QStringList({"Grocer", "-$1,279.56", "2"}));
    QCOMPARE(payees->index(0, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), right);
    QCOMPARE(payees->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), right);
    // A text column gives no alignment at all and leaves it to the view's default; amounts and
    // counts set theirs.
    QVERIFY(!payees->index(0, 0).data(Qt::TextAlignmentRole).isValid());
    QAbstractItemModel* list = table(Transactions);
    // The first row is the earliest seeded transaction. The two empty cells belong to columns that
    // addTransaction() was given nothing for.
    QCOMPARE(rowTexts(list, 0), QStringList({shortDate(QDate(2025, 1, 5)), "Checking", "Employer", "", "",
                                            "$3,000.00"}));
    QCOMPARE(list->index(0, 5).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), right);
    // The two "Checking" cells are different things: the first is the account's name, the second
    // the word shown for its type.
    QCOMPARE(rowTexts(table(AccountSummary), 0),
             QStringList({"Checking", "Checking", "$0.00", "$1,720.44", "$1,720.44"}));
}

void TestReportsScreen::widestAmountsShowWhole_data()
{
    QTest::addColumn<int>("tab");
    // Columns whose text must fit whole. For the payee table this includes column 2, which holds a
    // count and not money.
    QTest::addColumn<QList<int>>("amountColumns");
    QTest::addColumn<bool>("largest");
    QTest::newRow("category spending") << int(CategorySpending) << QList<int>{1} << true;
    QTest::newRow("payee summary") << int(PayeeSummary) << QList<int>{1, 2} << true;
    QTest::newRow("income and expense") << int(IncomeExpense) << QList<int>{1, 2, 3} << true;
    QTest::newRow("cash flow") << int(CashFlow) << QList<int>{1, 2, 3} << true;
    QTest::newRow("year over year") << int(YearOverYear) << QList<int>{1, 2, 3} << true;
    QTest::newRow("account summary") << int(AccountSummary) << QList<int>{2, 3, 4} << true;
    QTest::newRow("transactions") << int(Transactions) << QList<int>{5} << true;
    // Short amounts in the stretched last column: the header's own floor
    // for it must not push it out of view.
    QTest::newRow("transactions, everyday amounts") << int(Transactions) << QList<int>{5} << false;
}

// The largest amounts a ledger takes, in the window's own size.
void TestReportsScreen::widestAmountsShowWhole()
{
    QFETCH(int, tab);
    QFETCH(QList<int>, amountColumns);
    QFETCH(bool, largest);
    // Any category will do, as long as the category, payee and year tables all have rows to show;
    // the list must not be empty.
    const QString category = m_fixture->state()->categories()->getAll().constFirst().id;
    const auto daysAgo = [](int days) { return QDate::currentDate().addDays(-days).toString(Qt::ISODate); };
    if (largest) {
        // In cents: $98,765,432.10 in and $99,999,999.99 out. Both values are too large for 32
        // bits.
        m_fixture->addTransaction(m_checking, daysAgo(3), QStringLiteral("Employer"), 9876543210, category);
        m_fixture->addTransaction(m_checking, daysAgo(2), QStringLiteral("Grocer"), -9999999999, category);
        // An opening balance, so that the account summary has a very wide amount of its own that
        // does not come from a transaction.
        m_fixture->addAccount(QStringLiteral("Savings"), -9999999999);
    }
    m_fixture->addTransaction(m_checking, daysAgo(1), QStringLiteral("Grocer"), -50000, category);
    // Enough rows for the vertical scroll bar, which takes its own width.
    for (int day = 4; day < 40; ++day)
        m_fixture->addTransaction(m_checking, daysAgo(day), QStringLiteral("Payee %1").arg(day), -145000, category);
    m_screen->refresh();
    m_screen->show();
    // Column widths depend on the real size of the view, which is settled once the window is on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
    choose(m_screen->findChild<QComboBox*>(QStringLiteral("presetCombo")), AllTime);
    auto* tabs = m_screen->findChild<QTabWidget*>();
    tabs->setCurrentIndex(tab);
    QWidget* page = tabs->currentWidget();
    // A tab page may be the table itself or a widget that contains it, so both are tried.
    auto* view = qobject_cast<QTableView*>(page);
    if (!view)
        view = page->findChild<QTableView*>();
    QVERIFY(view);
    QVERIFY(view->model()->rowCount() > 0);
    // cut() is expected to return an empty text when no amount is cut off, and a failure prints
    // what it returned instead. The check is repeated for a while because the layout may still be
    // settling after the tab change.
    QTRY_COMPARE(AmountCells::cut(view, amountColumns), QString());
}

void TestReportsScreen::amountNarrowedByTheUserShowsWholeInItsToolTip()
{
    m_fixture->addTransaction(m_checking, QDate::currentDate().addDays(-1).toString(Qt::ISODate),
                              QStringLiteral("Grocer"), -9876543210);
    m_screen->refresh();
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
    auto* tabs = m_screen->findChild<QTabWidget*>();
    tabs->setCurrentIndex(PayeeSummary);
    auto* view = qobject_cast<QTableView*>(tabs->currentWidget());
    QVERIFY(view);
    const QModelIndex amount = view->model()->index(0, 1);
    QCOMPARE(amount.data().toString(), QStringLiteral("-$98,765,432.10"));
    // Viewport coordinates, because the viewport receives the event and the view finds the cell
    // from that position. The global point tells the tool tip where to appear.
    const QPoint middle = view->visualRect(amount).center();
    // Whole, it needs no tool tip.
    QHelpEvent wide(QEvent::ToolTip, middle, view->viewport()->mapToGlobal(middle));
    QApplication::sendEvent(view->viewport(), &wide);
    QVERIFY(QToolTip::text().isEmpty());
    // 40 pixels are too few for "-$98,765,432.10", so the cell has to cut its text.
    view->horizontalHeader()->resizeSection(1, 40);
    // The next refresh keeps the user's width.
    m_screen->refresh();
    QCOMPARE(view->horizontalHeader()->sectionSize(1), 40);
    // Worked out again because resizing the column has moved the middle of the cell; the earlier
    // point may now lie over the next column.
    const QPoint narrowed = view->visualRect(amount).center();
    QHelpEvent help(QEvent::ToolTip, narrowed, view->viewport()->mapToGlobal(narrowed));
    QApplication::sendEvent(view->viewport(), &help);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("-$98,765,432.10"));
    // The tool tip belongs to the whole application, so one left open would still be there for
    // later tests.
    QToolTip::hideText();
}

// The tax report ignores the account filter but follows the period. The account summary ignores
// both.
void TestReportsScreen::taxAndAccountSummaryIgnoreFilters()
{
    const auto cats = m_fixture->state()->categories()->getAll();
    QString taxId;
    // Takes the last tax-relevant category it meets; which one does not matter, but there has to
    // be one.
    for (const Category& c : cats) {
        if (c.isTaxRelevant)
            taxId = c.id;
    }
    QVERIFY(!taxId.isEmpty());
    const QString savings = m_fixture->addAccount(QStringLiteral("Savings"));
    const QDate today = QDate::currentDate();
    // The tax payment goes to Savings and the 2020 payment to Checking. Filtering on Checking then
    // leaves nothing for this month, while the tax row should stay.
    m_fixture->addTransaction(savings, today.toString(Qt::ISODate), QStringLiteral("Clinic"), -5000, taxId);
    m_fixture->addTransaction(m_checking, QStringLiteral("2020-01-01"), QStringLiteral("Old"), -100);
    m_screen->refresh();
    m_screen->show();
    // Copies taken before any filter is touched, for the comparisons that follow.
    const QStringList tax = rowTexts(table(TaxReport), 0);
    const int summaryRows = table(AccountSummary)->rowCount();
    const QStringList summary = rowTexts(table(AccountSummary), 0);
    QCOMPARE(table(TaxReport)->rowCount(), 1);

    choose(m_screen->findChild<QComboBox*>(QStringLiteral("accountFilter")), 1); // Checking
    QCOMPARE(table(CategorySpending)->rowCount(), 0);
    QCOMPARE(rowTexts(table(TaxReport), 0), tax);
    choose(m_screen->findChild<QComboBox*>(QStringLiteral("presetCombo")), LastYear);
    // The payment is from today, so Last Year leaves the tax report empty.
    QCOMPARE(table(TaxReport)->rowCount(), 0);
    QCOMPARE(table(AccountSummary)->rowCount(), summaryRows);
    QCOMPARE(rowTexts(table(AccountSummary), 0), summary);
}

void TestReportsScreen::currencyOfCoveredAccounts_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("allAccountsTotal"); // spending of both, as Category Spending shows it
    QTest::addColumn<QString>("firstOnlyTotal");
    QTest::newRow("all euro") << "EUR" << "EUR" << Money::format(-1500, Currency::EUR)
                              << Money::format(-1000, Currency::EUR);
    // The yen has no smaller unit, so -1500 reads as -¥1,500, not as fifteen. Writing the text out
    // checks this without relying on Money::format.
    QTest::newRow("all yen") << "JPY" << "JPY" << QStringLiteral("-¥1,500") << QStringLiteral("-¥1,000");
    // Accounts in different currencies are added up without conversion, -1000 and -500 giving
    // -1500, and the sum is shown in dollars. With one account left in view its own currency comes
    // back.
    QTest::newRow("mixed") << "EUR" << "JPY" << Money::format(-1500, Currency::USD)
                           << Money::format(-1000, Currency::EUR);
}

void TestReportsScreen::currencyOfCoveredAccounts()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, allAccountsTotal);
    QFETCH(QString, firstOnlyTotal);
    // The fixture's dollar account goes, so only the two accounts below count.
    QVERIFY(m_fixture->state()->accounts()->softDelete(m_checking));
    const QString a = m_fixture->addAccount(QStringLiteral("A"), 0, first);
    const QString b = m_fixture->addAccount(QStringLiteral("B"), 0, second);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    m_fixture->addTransaction(a, today, QStringLiteral("Shop"), -1000);
    m_fixture->addTransaction(b, today, QStringLiteral("Shop"), -500);
    m_screen->refresh();
    m_screen->show();
    QCOMPARE(rowTexts(table(CategorySpending), 0).at(1), allAccountsTotal);
    // Single transactions keep their own account's currency, even where the total for the mix is
    // in dollars.
    const QStringList amounts = columnTexts(table(Transactions), 5);
    QVERIFY(amounts.contains(Money::format(-1000, currencyFromString(first))));
    QVERIFY(amounts.contains(Money::format(-500, currencyFromString(second))));
    QCOMPARE(rowTexts(table(AccountSummary), 1).at(4), Money::format(-500, currencyFromString(second)));

    // Index 1 is the first of the two new accounts, since the deleted one no longer takes up a
    // place in the filter.
    choose(m_screen->findChild<QComboBox*>(QStringLiteral("accountFilter")), 1);
    QCOMPARE(rowTexts(table(CategorySpending), 0).at(1), firstOnlyTotal);
    // One month is covered, so row 1 is the Total row; column 2 holds the expenses.
    QCOMPARE(rowTexts(table(IncomeExpense), 1).at(2), firstOnlyTotal);
}

// A split payment stored as the register stores it shows under its lines'
// categories, with nothing left for "Uncategorized".
void TestReportsScreen::splitPaymentCountsByItsLines()
{
    Transaction payment;
    payment.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    payment.accountId = m_checking;
    payment.date = QDate::currentDate();
    payment.payee = QStringLiteral("Market");
    payment.amount = -12000;
    payment.isSplit = true;
    payment.createdAt = payment.updatedAt = QDateTime::currentDateTimeUtc();
    QList<SplitLine> lines;
    // The lines add up to the payment: -6000 - 4500 - 1500 = -12000. A change to one amount has to
    // keep that sum.
    for (const auto& [name, amount] : QList<std::pair<QString, qint64>>{
             {"Groceries", -6000}, {"Household", -4500}, {"Personal Care", -1500}}) {
        SplitLine line;
        line.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // The result is dereferenced at once, so these three names must exist among the fixture's
        // categories.
        line.categoryId = m_fixture->state()->categories()->getByName(name)->id;
        line.amount = amount;
        line.createdAt = line.updatedAt = payment.createdAt;
        lines.append(line);
    }
    QVERIFY(TransactionActions::storeNew(m_fixture->state(), payment, QString(), lines, m_screen.get()));
    m_screen->refresh();
    m_screen->show();
    // Exactly three rows: the payment's own -12000 is not counted a second time beside its lines.
    QCOMPARE(columnTexts(table(CategorySpending), 0), QStringList({"Groceries", "Household", "Personal Care"}));
    QCOMPARE(columnTexts(table(CategorySpending), 1),
             QStringList({Money::format(-6000, Currency::USD), Money::format(-4500, Currency::USD),
                          Money::format(-1500, Currency::USD)}));
}

void TestReportsScreen::yearOverYearFollowsAccountFilter()
{
    const QString savings = m_fixture->addAccount(QStringLiteral("Savings"));
    m_fixture->addTransaction(m_checking, QStringLiteral("2026-02-01"), QStringLiteral("Shop"), -700);
    m_fixture->addTransaction(savings, QStringLiteral("2026-02-02"), QStringLiteral("Bank"), -40);
    m_fixture->addTransaction(savings, QStringLiteral("2026-04-02"), QStringLiteral("Bank"), -60);
    m_screen->setToday(QDate(2026, 5, 20));
    m_screen->refresh();
    m_screen->show();
    m_screen->findChild<QTabWidget*>(QStringLiteral("reportTabs"))->setCurrentIndex(YearOverYear);
    choose(m_screen->findChild<QComboBox*>(QStringLiteral("compareCombo")), 2); // Q1 against Q2
    // Builds the expected row with the change as second minus first: for -740 and -60 it is 680.
    const auto uncategorized = [](qint64 first, qint64 second) {
        return QStringList({"Uncategorized", Money::format(first, Currency::USD), Money::format(second, Currency::USD),
                            Money::format(second - first, Currency::USD)});
    };
    // Both accounts count here: -700 and -40 in the first quarter make -740, and -60 falls in the
    // second.
    QCOMPARE(rowTexts(table(YearOverYear), 0), uncategorized(-740, -60));
    auto* account = m_screen->findChild<QComboBox*>(QStringLiteral("accountFilter"));
    choose(account, 2);
    QCOMPARE(account->currentText(), QStringLiteral("Savings"));
    // The rows are replaced when the filter changes, not added to those of the earlier selection.
    QCOMPARE(table(YearOverYear)->rowCount(), 1);
    QCOMPARE(rowTexts(table(YearOverYear), 0), uncategorized(-40, -60));
    choose(account, 1);
    QCOMPARE(rowTexts(table(YearOverYear), 0), uncategorized(-700, 0));
}

// The tax report covers every account, so it is drawn in the currency of
// all of them (dollars for a mix), whichever account the filter names.
void TestReportsScreen::taxReportInAllAccountsCurrency_data()
{
    // Position in the account filter. Once the dollar account is deleted, 1 is the euro account
    // and 2 the yen account.
    QTest::addColumn<int>("filter");
    QTest::newRow("all accounts") << 0;
    QTest::newRow("euro account") << 1;
    QTest::newRow("yen account") << 2;
}

void TestReportsScreen::taxReportInAllAccountsCurrency()
{
    QFETCH(int, filter);
    QString taxId;
    for (const Category& c : m_fixture->state()->categories()->getAll()) {
        if (c.isTaxRelevant)
            taxId = c.id;
    }
    QVERIFY(!taxId.isEmpty());
    QVERIFY(m_fixture->state()->accounts()->softDelete(m_checking));
    const QString euro = m_fixture->addAccount(QStringLiteral("Euro"), 0, QStringLiteral("EUR"));
    const QString yen = m_fixture->addAccount(QStringLiteral("Yen"), 0, QStringLiteral("JPY"));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    m_fixture->addTransaction(euro, today, QStringLiteral("Clinic"), -1000, taxId);
    m_fixture->addTransaction(yen, today, QStringLiteral("Clinic"), -500, taxId);
    m_screen->refresh();
    m_screen->show();
    choose(m_screen->findChild<QComboBox*>(QStringLiteral("accountFilter")), filter);
    QCOMPARE(table(TaxReport)->rowCount(), 1);
    // -1000 and -500 are added as plain numbers and drawn in dollars, and the result is the same
    // for each of the three filters.
    QCOMPARE(rowTexts(table(TaxReport), 0).at(2), Money::format(-1500, Currency::USD));
}

void TestReportsScreen::storms_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("runs");
    QTest::newRow("shown") << true << 1;
    QTest::newRow("hidden") << false << 0;
}

// A thousand inserts in one turn of the event loop (a sync, say) run the
// reports once while the window is shown, and not at all while it is hidden.
void TestReportsScreen::storms()
{
    QFETCH(bool, visible);
    QFETCH(int, runs);
    m_screen->refresh();
    m_screen->show();
    // Hidden only after it has been shown, so the screen is one that has already run its reports
    // and not one that never started.
    if (!visible)
        m_screen->hide();
    const int before = m_screen->runCount();
    for (int i = 0; i < 1000; ++i)
        m_fixture->addTransaction(m_checking, QStringLiteral("2026-01-01"), QStringLiteral("Row"), -1);
    // The inserts by themselves run nothing; they leave at most a request that the event loop
    // picks up later.
    QCOMPARE(m_screen->runCount(), before);
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QCOMPARE(m_screen->runCount(), before + runs);
    // A second pass catches a run that was queued behind the first. Without it, two runs spread
    // over two turns could go unnoticed.
    QCoreApplication::processEvents();
    QCOMPARE(m_screen->runCount(), before + runs);
}

// While an import is going on, its progress signals must not let the reports run; a single run
// follows once the import has returned.
void TestReportsScreen::waitsForImport()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bank.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Date,Payee,Amount\n");
    // The day is i % 28 + 1, padded to two digits, so it stays within 01 to 28 (i = 27 gives
    // 01/28, i = 28 gives 01/01 again). The payee carries i itself, which keeps the 450 rows
    // different from one another.
    for (int i = 0; i < 450; ++i)
        file.write(QStringLiteral("01/%1/2026,Payee %2,-1.00\n").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).arg(i).toUtf8());
    // Closing flushes the buffered rows to disk before the import opens the same path.
    file.close();

    m_screen->refresh();
    m_screen->show();
    ImportService* import = m_fixture->state()->importService();
    const int before = m_screen->runCount();
    int progressCalls = 0;
    int runsDuringImport = 0;
    connect(import, &ImportService::importProgress, this, [&] {
        ++progressCalls;
        // Keeps the highest count seen at any progress signal, so a run early in the import is not
        // lost.
        runsDuringImport = std::max(runsDuringImport, m_screen->runCount() - before);
    });
    const ImportResult result = import->importCsv(path, m_checking, CsvMapping());
    QCOMPARE(result.imported, 450);
    // Makes sure that progress was reported; without a signal, runsDuringImport would be zero
    // whatever the screen did.
    QVERIFY(progressCalls >= 4);
    QCOMPARE(runsDuringImport, 0);
    // Still no run when the call returns. The refresh is left to the event loop, which the next
    // check lets turn.
    QCOMPARE(m_screen->runCount(), before);
    QTRY_COMPARE(m_screen->runCount(), before + 1);
    QCoreApplication::processEvents();
    QCOMPARE(m_screen->runCount(), before + 1);
}

void TestReportsScreen::exportEmptyTabAsksNothing()
{
    m_screen->refresh();
    m_screen->show();
    // An answer is ready in case the dialog is asked, so a screen that wrongly opened it would go
    // on and be caught by the checks on the caption and the boxes.
    FileDialog::setNextFileName(QStringLiteral("/nonexistent/never.csv"));
    QTest::mouseClick(m_screen->findChild<QPushButton*>(QStringLiteral("exportButton")), Qt::LeftButton);
    QVERIFY(FileDialog::lastAsked().caption.isEmpty());
    QVERIFY(MessageBox::shownBoxes().isEmpty());
    // The prepared name was never used and would otherwise wait for the next dialog.
    FileDialog::clearAnswers();
}

void TestReportsScreen::exportCashFlowWritesWhatIsShown()
{
    seedTwoMonths();
    m_screen->refresh();
    m_screen->show();
    choose(m_screen->findChild<QComboBox*>(QStringLiteral("presetCombo")), AllTime);
    m_screen->findChild<QTabWidget*>(QStringLiteral("reportTabs"))->setCurrentIndex(CashFlow);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("flow.csv"));
    FileDialog::setNextFileName(path);
    QTest::mouseClick(m_screen->findChild<QPushButton*>(QStringLiteral("exportButton")), Qt::LeftButton);
    QCOMPARE(FileDialog::lastAsked().caption, QStringLiteral("Export CSV"));
    // The suggested file name comes from the current tab, so the tab has to be chosen before the
    // click.
    QCOMPARE(FileDialog::lastAsked().dir, QStringLiteral("cash_flow.csv"));
    QCOMPARE(FileDialog::lastAsked().filter, QStringLiteral("CSV Files (*.csv)"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file holds the texts as shown, currency signs and Total row included, with each field in
    // quotes and lines ending in a bare line feed. January is 300000 - 123456 = 176544, hence
    // $1,765.44.
    QCOMPARE(QString::fromUtf8(file.readAll()),
             QStringLiteral("\"Month\",\"Inflows\",\"Outflows\",\"Net\"\n"
                            "\"2025-01\",\"$3,000.00\",\"-$1,234.56\",\"$1,765.44\"\n"
                            "\"2025-02\",\"$0.00\",\"-$45.00\",\"-$45.00\"\n"
                            "\"Total\",\"$3,000.00\",\"-$1,279.56\",\"$1,720.44\"\n"));
    QVERIFY(MessageBox::shownBoxes().isEmpty());
}

void TestReportsScreen::exportToUnwritablePathWarnsAndKeepsFile_data()
{
    QTest::addColumn<QString>("target");  // under the temporary folder, "%1" for its path
    QTest::addColumn<bool>("readOnlyFolder");
    // The parent of the target is an ordinary file, so creating anything below it fails for any
    // user. The angle brackets look like a markup tag, and the warning has to show them unchanged.
    QTest::newRow("folder that is a file") << QStringLiteral("%1/<kept>.csv/report.csv") << false;
    // The file itself stays writable and just the folder refuses new entries. The export is
    // expected to fail here instead of writing straight into the old file.
    QTest::newRow("read-only folder") << QStringLiteral("%1/<kept>.csv") << true; // skipped for root
}

void TestReportsScreen::exportToUnwritablePathWarnsAndKeepsFile()
{
    QFETCH(QString, target);
    QFETCH(bool, readOnlyFolder);
    seedTwoMonths();
    m_screen->refresh();
    m_screen->show();
    choose(m_screen->findChild<QComboBox*>(QStringLiteral("presetCombo")), AllTime);
    QTemporaryDir dir;
    const QString keptPath = dir.filePath(QStringLiteral("<kept>.csv"));
    QFile existing(keptPath);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("earlier export\n");
    existing.close();
    if (readOnlyFolder) {
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Taking the write permission away does not stop root. The permissions are put back before
        // QSKIP because that macro leaves the function at once.
        if (QFileInfo(dir.path()).isWritable()) {
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("folder permissions do not bind this user");
        }
    }
    const QString path = target.arg(dir.path());
    FileDialog::setNextFileName(path);
    QTest::mouseClick(m_screen->findChild<QPushButton*>(QStringLiteral("exportButton")), Qt::LeftButton);
    // Restored before the first check: a failing QCOMPARE returns immediately, and the temporary
    // folder could not then remove its contents.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const MessageBox::Shown box = MessageBox::lastShown();
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.title, QStringLiteral("Export CSV"));
    QCOMPARE(box.text, QStringLiteral("The report could not be saved to %1.").arg(path));
    // The earlier export must be untouched, and the folder listing shows that no half-written or
    // temporary file stays behind.
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("earlier export\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"<kept>.csv"}));
}

void TestReportsScreen::transactionListModel()
{
    seedTwoMonths();
    // Attached before the first refresh, so it watches the model's signals from the empty state on
    // and turns a broken rule into a test failure. It follows one model object, which has to stay
    // in use through the refreshes.
    QAbstractItemModelTester tester(table(Transactions), QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_screen->refresh();
    m_screen->show();
    choose(m_screen->findChild<QComboBox*>(QStringLiteral("presetCombo")), AllTime);
    QCOMPARE(table(Transactions)->rowCount(), 3);
    // Shrinking back to nothing exercises the removal side of the model, after the step to three
    // rows has tried the growing side.
    choose(m_screen->findChild<QComboBox*>(QStringLiteral("presetCombo")), ThisMonth);
    QCOMPARE(table(Transactions)->rowCount(), 0);
}

void TestReportsScreen::storedWordsInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    // Listed in the order of Preset, because the test reads the combo from its first entry to its
    // last.
    QTest::addColumn<QStringList>("presets");
    QTest::addColumn<QString>("uncategorized");
    QTest::addColumn<QString>("checking");
    QTest::addColumn<QString>("categoryHeader");
    QTest::newRow("en") << "en"
                        << QStringList({"This Month", "Last Month", "This Quarter", "Last Quarter", "This Year",
                                        "Last Year", "Last 30 Days", "Last 90 Days", "Last 12 Months", "All Time",
                                        "Custom"})
                        << "Uncategorized" << "Checking" << "Category";
    QTest::newRow("es") << "es"
                        << QStringList({"Este mes", "Mes pasado", "Este trimestre", "Trimestre pasado", QString::fromUtf8("Este año"),
                                        QString::fromUtf8("Año pasado"), QString::fromUtf8("Últimos 30 días"),
                                        QString::fromUtf8("Últimos 90 días"), QString::fromUtf8("Últimos 12 meses"),
                                        QString::fromUtf8("Todo el período"), "Personalizado"})
                        << QString::fromUtf8("Sin categoría") << "Cuenta corriente" << QString::fromUtf8("Categoría");
    QTest::newRow("de") << "de"
                        << QStringList({"Dieser Monat", "Letzter Monat", "Dieses Quartal", "Letztes Quartal",
                                        "Dieses Jahr", "Letztes Jahr", "Letzte 30 Tage", "Letzte 90 Tage",
                                        "Letzte 12 Monate", "Gesamter Zeitraum", "Benutzerdefiniert"})
                        << "Ohne Kategorie" << "Girokonto" << "Kategorie";
    QTest::newRow("fr") << "fr"
                        << QStringList({"Ce mois-ci", "Mois dernier", "Ce trimestre", "Trimestre dernier",
                                        QString::fromUtf8("Cette année"), "L'an dernier", "30 derniers jours",
                                        "90 derniers jours", "12 derniers mois", QString::fromUtf8("Toute la période"),
                                        QString::fromUtf8("Personnalisé")})
                        << QString::fromUtf8("Sans catégorie") << "Compte courant" << QString::fromUtf8("Catégorie");
    QTest::newRow("ja") << "ja"
                        << QStringList({QString::fromUtf8("今月"), QString::fromUtf8("先月"), QString::fromUtf8("今四半期"),
                                        QString::fromUtf8("前四半期"), QString::fromUtf8("今年"), QString::fromUtf8("昨年"),
                                        QString::fromUtf8("過去30日間"), QString::fromUtf8("過去90日間"),
                                        QString::fromUtf8("過去12か月"), QString::fromUtf8("全期間"),
                                        QString::fromUtf8("カスタム")})
                        << QString::fromUtf8("未分類") << QString::fromUtf8("普通預金") << QString::fromUtf8("カテゴリ");
}

// The period names, the uncategorised row and the account types read in
// the interface language, on screen and in the export; the custom period
// is still the last one; what is stored stays as it was.
void TestReportsScreen::storedWordsInTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, presets);
    QFETCH(QString, uncategorized);
    QFETCH(QString, checking);
    QFETCH(QString, categoryHeader);
    // The screen from init() took its texts before the language was loaded, so it is dropped and a
    // new one is built afterwards.
    m_screen.reset();
    const InterfaceLanguage interface(language);
    QVERIFY(interface.isLoaded());
    m_fixture->addTransaction(m_checking, QDate::currentDate().toString(Qt::ISODate), QStringLiteral("Kiosk"), -2500);
    m_screen = std::make_unique<ReportsScreen>(m_fixture->state(), nullptr);
    m_screen->resize(800, 600);
    m_screen->refresh();
    m_screen->show();

    auto* preset = m_screen->findChild<QComboBox*>(QStringLiteral("presetCombo"));
    QStringList shown;
    for (int i = 0; i < preset->count(); ++i)
        shown << preset->itemText(i);
    QCOMPARE(shown, presets);
    QCOMPARE(columnTexts(table(CategorySpending), 0), QStringList({uncategorized}));
    QCOMPARE(table(AccountSummary)->index(0, 1).data().toString(), checking);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("spending.csv"));
    FileDialog::setNextFileName(path);
    // Category Spending is the opening tab, so that is the table being exported.
    QTest::mouseClick(m_screen->findChild<QPushButton*>(QStringLiteral("exportButton")), Qt::LeftButton);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // value() gives an empty string when a line is missing, so an empty export fails the
    // comparison instead of stopping the program.
    QCOMPARE(lines.value(0).section(QLatin1Char(','), 0, 0), QStringLiteral("\"%1\"").arg(categoryHeader));
    QCOMPARE(lines.value(1), QStringLiteral("\"%1\",\"%2\"").arg(uncategorized, Money::format(-2500, Currency::USD)));

    // Chosen by position, not by its word, and the date boxes still appear: the screen must not
    // recognise Custom by its English name.
    choose(preset, Custom);
    QVERIFY(m_screen->findChild<QDateEdit*>(QStringLiteral("fromDateEdit"))->isVisible());
    QVERIFY(!m_screen->findChild<QLabel*>(QStringLiteral("rangeLabel"))->isVisible());

    // Reads the column directly through the default database connection, past the repositories, to
    // see the stored word itself: it stays "checking" in each language.
    QSqlQuery query;
    QVERIFY(query.exec(QStringLiteral("SELECT account_type FROM accounts WHERE id = '%1'").arg(m_checking)));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("checking"));
    // The screen goes before the language object does at the end of the function, so it is never
    // alive without the language it was built in.
    m_screen.reset();
}

// Takes pictures and compares nothing; it is the data that has to stay varied enough to look at.
void TestReportsScreen::shots()
{
    const QString savings = m_fixture->addAccount(QStringLiteral("Rainy Day Savings & Reserve"));
    const auto cats = m_fixture->state()->categories()->getAll();
    const QDate today = QDate::currentDate();
    const QStringList payees = {"Harbor Grocery", "City Water & Power", "Northside Pharmacy", "Employer Payroll",
                                "Corner Coffee", "Metro Transit"};
    // Entries lie 13 days apart, the oldest 23 * 13 = 299 days back, so the whole set falls within
    // Last 12 Months.
    for (int i = 0; i < 24; ++i) {
        const QString cat = cats.at(i % cats.size()).id;
        // There are six payees, so i % 6 == 3 always meets "Employer Payroll" and gives it the
        // income. The others pay growing amounts, from -1234 at i = 0 to -23705 at i = 23.
        const qint64 amount = i % 6 == 3 ? 285000 : -(1234 + i * 977);
        m_fixture->addTransaction(i % 3 ? m_checking : savings, today.addDays(-i * 13).toString(Qt::ISODate),
                                  payees.at(i % payees.size()), amount, cat, i % 2);
    }
    m_screen->refresh();
    m_screen->resize(800, 600);
    m_screen->show();
    choose(m_screen->findChild<QComboBox*>(QStringLiteral("presetCombo")), Last12);
    auto* tabs = m_screen->findChild<QTabWidget*>(QStringLiteral("reportTabs"));
    ThemeManager* themes = m_fixture->state()->themeManager();
    // The int() casts give the four pairs one common type, which the braced list needs in order to
    // be looped over.
    for (const auto& [tab, name] : {std::pair{int(PayeeSummary), "reports-payees"},
                                    std::pair{int(CashFlow), "reports-cashflow"},
                                    std::pair{int(YearOverYear), "reports-yoy"},
                                    std::pair{int(Transactions), "reports-transactions"}}) {
        tabs->setCurrentIndex(tab);
        WindowShots::grabBoth(m_screen.get(), QLatin1String(name), themes);
    }
    // Left until last because it changes the period, and the pictures above are meant to show the
    // twelve months.
    choose(m_screen->findChild<QComboBox*>(QStringLiteral("presetCombo")), Custom);
    WindowShots::grabBoth(m_screen.get(), QStringLiteral("reports-custom"), themes);
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file;
// without it the class's meta-object code would not be compiled in.
TALLIMOR_TEST_MAIN(TestReportsScreen)
#include "tst_reportsscreen.moc"
