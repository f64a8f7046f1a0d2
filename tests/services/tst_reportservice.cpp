/*
 * Checks the ReportService reports against a small ledger with known rows, and the CSV export
 * against literal text. Before each test, and again before each of its data rows, init builds and
 * seeds a new ledger and puts a service on it; cleanup drops both, so rows added by one test do
 * not reach the next. Most tests turn the returned rows into short strings and compare whole
 * lists, which checks content, order and missing or extra rows at once. The expected figures
 * follow from the seed, so a changed amount, date or category there shifts totals in several
 * tests. Tests that add transactions keep them apart by using the year 2026, or an account and
 * category of their own.
 */
#include <algorithm>
#include "services/ReportService.h"
#include "support/LedgerSeed.h"
#include "support/TempLedger.h"
#include "support/TestMain.h"
#include <QSet>

#include <limits>

using namespace LedgerSeed;

namespace {

// Text that is not an ISO date yields an invalid QDate and no error, so a typo in a test date can
// look like a report without rows.
QDate day(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// Two accounts with a year of rows that exercise every rule the reports
// share: inclusive bounds, a deleted row, transfers, a split transaction,
// two categories of one name, a soft-deleted category, a category named
// "Uncategorized" and an empty transfer link.
void seed(Database* db)
{
    // The starting balance is not a transaction, so only the account summary shows it. There it
    // belongs to the cleared part: 1000 - 1000 (t1) + 5000 (t3) = 5000.
    account(db, "chk", "Checking", {{"starting_balance", 1000}});
    // Savings and Empty share a sort order and are added against name order, so the summary can
    // list Empty first only by comparing names.
    account(db, "sav", "Savings", {{"account_type", "savings"}, {"sort_order", 1}, {"currency", "EUR"}});
    account(db, "empty", "Empty", {{"account_type", "cash"}, {"sort_order", 1}, {"starting_balance", 500}});
    account(db, "gone", "Gone", {{"deleted_at", "2024-03-01T00:00:00Z"}});

    category(db, "groc", "Groceries");
    // Tax-relevant but without a tax category: the tax report must still list it, with an empty
    // code.
    category(db, "salary", "Salary", {{"category_type", "income"}, {"is_tax_relevant", 1}});
    category(db, "med", "Medical Expenses", {{"is_tax_relevant", 1}, {"tax_category", "medical_dental"}});
    category(db, "house", "Housing");
    // Same name as car-maint but another id and parent. Category totals are expected per name, so
    // both end up in one "Maintenance" row.
    category(db, "house-maint", "Maintenance", {{"parent_id", "house"}});
    category(db, "car", "Transportation");
    category(db, "car-maint", "Maintenance", {{"parent_id", "car"}});
    // t12 still points at this deleted category, and its -100 must stay in the reports under the
    // old name.
    category(db, "old", "Old", {{"deleted_at", "2024-02-01T00:00:00Z"}});
    category(db, "named-uncat", "Uncategorized");
    category(db, "books", "books");

    // t1 and t2 lie on the first and last day of January, t10 one day before it and t11 one day
    // after. A bound that is off by a day changes the Groceries total or adds a Medical Expenses
    // row.
    transaction(db, "t1", "chk", "2024-01-01", -1000, {{"payee", "Grocer"}, {"category_id", "groc"}, {"cleared", 1}});
    transaction(db, "t2", "chk", "2024-01-31", -500, {{"payee", "Grocer"}, {"category_id", "groc"}, {"memo", "milk"}});
    transaction(db, "t3", "chk", "2024-01-15", 5000,
                {{"payee", "Employer"}, {"category_id", "salary"}, {"cleared", 1}, {"reconciled", 1}});
    transaction(db, "t4", "chk", "2024-01-20", -300, {{"payee", "Fixit"}, {"category_id", "house-maint"}});
    transaction(db, "t5", "sav", "2024-01-21", -200, {{"payee", "Garage"}, {"category_id", "car-maint"}});
    // The two halves of a transfer name each other's id in transfer_link_id. This pair has no
    // category, unlike t16 below.
    transaction(db, "t6", "chk", "2024-02-05", -2000,
                {{"payee", "Transfer to Savings"}, {"transfer_link_id", "t7"}, {"transfer_dest_account_id", "sav"}});
    transaction(db, "t7", "sav", "2024-02-05", 2000,
                {{"payee", "Transfer from Checking"}, {"transfer_link_id", "t6"},
                 {"transfer_dest_account_id", "chk"}, {"cleared", 1}});
    // Has no category of its own, and its lines add up to its full amount (-6000 - 4000 = -10000),
    // so no remainder is left to place.
    transaction(db, "t8", "chk", "2024-01-10", -10000, {{"payee", "Split shop"}, {"is_split", 1}});
    splitLine(db, "s1", "t8", "groc", -6000);
    splitLine(db, "s2", "t8", "house-maint", -4000);
    // Deleted inside the January range: counting it would turn Groceries from -7500 into -8499.
    transaction(db, "t9", "chk", "2024-01-12", -999,
                {{"payee", "Grocer"}, {"category_id", "groc"}, {"deleted_at", "2024-01-13T00:00:00Z"}});
    transaction(db, "t10", "chk", "2023-12-31", -50, {{"payee", "Grocer"}, {"category_id", "groc"}});
    transaction(db, "t11", "chk", "2024-02-01", -700, {{"payee", "Pharmacy"}, {"category_id", "med"}});
    transaction(db, "t12", "chk", "2024-01-25", -100, {{"payee", "Oldcat"}, {"category_id", "old"}});
    // The 2025 rows give the year-over-year report a second period and stay outside the reports
    // that end in 2024.
    transaction(db, "t13", "chk", "2025-01-15", -800, {{"payee", "Grocer"}, {"category_id", "groc"}});
    transaction(db, "t14", "chk", "2025-01-16", -40, {{"payee", "Bookshop"}, {"category_id", "books"}});
    transaction(db, "t15", "chk", "2024-01-05", -5,
                {{"payee", "Odd"}, {"category_id", "named-uncat"}, {"transfer_link_id", ""}});
    // A transfer half with a spending category. Deciding by category alone would move the 2024
    // Groceries total from -7500 to -7800.
    transaction(db, "t16", "chk", "2024-03-03", -300,
                {{"payee", "Transfer to Savings"}, {"transfer_link_id", "t17"}, {"category_id", "groc"}});
    transaction(db, "t17", "sav", "2024-03-03", 300, {{"payee", "Transfer from Checking"}, {"transfer_link_id", "t16"}});
}

// Format takes one row and returns its text. Keeping the row order matters, since the expected
// lists also pin down how each report sorts.
template <typename Row, typename Format>
QStringList lines(const QList<Row>& rows, Format format)
{
    QStringList out;
    for (const Row& row : rows)
        out << format(row);
    return out;
}

// Plain digits without grouping, decimals or currency, so expected strings do not depend on the
// locale.
QString n(qint64 value)
{
    return QString::number(value);
}

}

// QTest calls the private slots by name: a slot ending in _data fills the table for the slot
// without that ending, which then runs once per table row.
class TestReportService : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_ledger = std::make_unique<TempLedger>();
        // QVERIFY leaves init at once on failure, so seed is not run on a ledger that could not be
        // set up.
        QVERIFY(m_ledger->isValid());
        seed(m_ledger->database());
        m_reports = std::make_unique<ReportService>(m_ledger->database());
    }
    void cleanup()
    {
        // The service was given the ledger's database pointer, so it goes first and never outlives
        // the ledger.
        m_reports.reset();
        m_ledger.reset();
    }

    void categorySpending_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QStringList>("expected");
        // Bounds inclusive; the split counts by its lines; the two
        // "Maintenance" rows merge; a soft-deleted category keeps its name.
        QTest::newRow("january, all accounts")
            << day("2024-01-01") << day("2024-01-31") << QString()
            << QStringList{"Groceries -7500", "Maintenance -4500", "Old -100", "Uncategorized -5"};
        // The year holds t5, t7 and t17 in this account. Only t5 remains, as the other two are
        // transfer halves.
        QTest::newRow("one account") << day("2024-01-01") << day("2024-12-31") << QString("sav")
                                     << QStringList{"Maintenance -200"};
        // Only t15 falls on this day. Its link is an empty string, so a test for null alone would
        // drop it as a transfer.
        QTest::newRow("an empty transfer link is no transfer")
            << day("2024-01-05") << day("2024-01-05") << QString("chk") << QStringList{"Uncategorized -5"};
        // A reversed range gives an empty list; the bounds are not swapped.
        QTest::newRow("start after end") << day("2024-12-31") << day("2024-01-01") << QString() << QStringList();
        QTest::newRow("invalid date") << QDate() << day("2024-12-31") << QString() << QStringList();
    }
    void categorySpending()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, account);
        QFETCH(QStringList, expected);
        QCOMPARE(lines(m_reports->getCategorySpending(from, to, account),
                       [](const CategorySpendingRow& r) { return r.category + ' ' + n(r.total); }),
                 expected);
    }

    // Rows run from the lowest total to the highest, so the largest spending comes first and
    // income last. Transfers count here, and a split counts once with its whole amount, since its
    // lines have no payee: t8 gives -10000 and a count of 1.
    void payeeSummary()
    {
        const auto format = [](const PayeeSummaryRow& r) { return r.payee + ' ' + n(r.total) + ' ' + n(r.count); };
        QCOMPARE(lines(m_reports->getPayeeSummary(day("2024-01-01"), day("2024-12-31"), QString()), format),
                 (QStringList{"Split shop -10000 1", "Transfer to Savings -2300 2", "Grocer -1500 2",
                              "Pharmacy -700 1", "Fixit -300 1", "Garage -200 1", "Oldcat -100 1", "Odd -5 1",
                              "Transfer from Checking 2300 2", "Employer 5000 1"}));
        // With one account chosen, only that account's half of each transfer is left: 2000 + 300 =
        // 2300 from two rows.
        QCOMPARE(lines(m_reports->getPayeeSummary(day("2024-01-01"), day("2024-12-31"), "sav"), format),
                 (QStringList{"Garage -200 1", "Transfer from Checking 2300 2"}));
    }

    // Totals keep their sign, so income and expenses can stand side by side. The empty tax code
    // sorts Salary before Medical Expenses, which name order would not do.
    void taxReport()
    {
        // Every account, tax-relevant categories only, a missing tax code first.
        QCOMPARE(lines(m_reports->getTaxReport(day("2024-01-01"), day("2024-12-31")),
                       [](const TaxReportRow& r) { return r.category + '|' + r.taxCategory + '|' + n(r.total); }),
                 (QStringList{"Salary||5000", "Medical Expenses|medical_dental|-700"}));
    }

    // Expenses and outflows stay negative, so net is the plain sum of the two columns: 5000 -
    // 12105 = -7105 for January.
    void monthly()
    {
        const QDate from = day("2024-01-01");
        const QDate to = day("2024-12-31");
        const auto incomeFormat = [](const IncomeExpenseRow& r) {
            return r.month + ' ' + n(r.income) + ' ' + n(r.expenses) + ' ' + n(r.net);
        };
        const auto cashFormat = [](const CashFlowRow& r) {
            return r.month + ' ' + n(r.inflows) + ' ' + n(r.outflows) + ' ' + n(r.net);
        };
        // Transfers are left out of income and expenses (March has only a
        // transfer), but an empty link is no transfer.
        QCOMPARE(lines(m_reports->getIncomeExpense(from, to, QString()), incomeFormat),
                 (QStringList{"2024-01 5000 -12105 -7105", "2024-02 0 -700 -700"}));
        // Over all accounts both halves of a transfer count. February has 2000 in and -2000 - 700
        // = -2700 out, so the transfer cancels out in net only.
        QCOMPARE(lines(m_reports->getCashFlow(from, to, QString()), cashFormat),
                 (QStringList{"2024-01 5000 -12105 -7105", "2024-02 2000 -2700 -700", "2024-03 300 -300 0"}));
        // For Checking alone the incoming halves are gone, so the transfers now lower net: March
        // goes from 0 to -300.
        QCOMPARE(lines(m_reports->getCashFlow(from, to, "chk"), cashFormat),
                 (QStringList{"2024-01 5000 -11905 -6905", "2024-02 0 -2700 -2700", "2024-03 0 -300 -300"}));
        QCOMPARE(lines(m_reports->getIncomeExpense(from, to, "sav"), incomeFormat), QStringList{"2024-01 0 -200 -200"});
    }

    void transactionList_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("expected");
        // t6 is seeded before t7, so the expected order within 2024-02-05 comes from the payee and
        // not from insertion.
        QTest::newRow("same date ordered by payee")
            << day("2024-02-01") << day("2024-02-05") << QString() << QString()
            << QStringList{"2024-02-01|Checking|Pharmacy|Medical Expenses||-700",
                           "2024-02-05|Savings|Transfer from Checking|||2000",
                           "2024-02-05|Checking|Transfer to Savings|||-2000"};
        // The filter looks at the transaction's own category. t8 has a Groceries line in this
        // range but no category itself, so it is not listed.
        QTest::newRow("category, exact id") << day("2024-01-01") << day("2024-01-31") << QString() << QString("groc")
                                            << QStringList{"2024-01-01|Checking|Grocer|Groceries||-1000",
                                                           "2024-01-31|Checking|Grocer|Groceries|milk|-500"};
        QTest::newRow("account and category") << day("2024-01-01") << day("2024-12-31") << QString("sav")
                                              << QString("car-maint")
                                              << QStringList{"2024-01-21|Savings|Garage|Maintenance||-200"};
        // t4 sits in the child house-maint and must not appear when its parent is asked for.
        QTest::newRow("parent category holds no child rows")
            << day("2024-01-01") << day("2024-12-31") << QString() << QString("house") << QStringList();
    }
    void transactionList()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, account);
        QFETCH(QString, category);
        QFETCH(QStringList, expected);
        QCOMPARE(lines(m_reports->getTransactionList(from, to, account, category),
                       [](const TransactionListRow& r) {
                           // Fields are date, account, payee, category, memo and amount. Transfers
                           // without a category show an empty field, not "Uncategorized".
                           return QStringList{r.date.toString(Qt::ISODate), r.accountName, r.payee,
                                              r.categoryName, r.memo, n(r.amount)}
                               .join('|');
                       }),
                 expected);
    }

    // Readers format each row in its own account's currency.
    void rowsCarryTheirAccountsCurrency()
    {
        // A set, because only the pairing of account and currency matters here. Empty and Gone
        // have no transactions and so do not occur.
        QSet<QString> seen;
        for (const TransactionListRow& r : m_reports->getTransactionList(day("2024-01-01"), day("2025-12-31"),
                                                                         QString(), QString()))
            seen.insert(r.accountName + ' ' + currencyToString(r.currency));
        QCOMPARE(seen, (QSet<QString>{"Checking USD", "Savings EUR"}));
        QCOMPARE(lines(m_reports->getAccountSummary(),
                       [](const AccountSummaryRow& r) { return r.name + ' ' + currencyToString(r.currency); }),
                 (QStringList{"Checking USD", "Empty USD", "Savings EUR"}));
    }

    void yearOverYear()
    {
        // The difference is the second period minus the first: -800 - (-7500) = 6700 for
        // Groceries, so less spending gives a positive number. A category found in one period only
        // has 0 for the other.
        const auto format = [](const YearOverYearRow& r) {
            return r.category + ' ' + n(r.period1) + ' ' + n(r.period2) + ' ' + n(r.difference);
        };
        // Both signs count, the split by its lines; lower-case names sort
        // after upper-case ones.
        QCOMPARE(lines(m_reports->getYearOverYear(day("2024-01-01"), day("2024-12-31"), day("2025-01-01"),
                                                  day("2025-12-31"), QString()),
                       format),
                 (QStringList{"Groceries -7500 -800 6700", "Maintenance -4500 0 4500", "Medical Expenses -700 0 700",
                              "Old -100 0 100", "Salary 5000 0 -5000", "Uncategorized -5 0 5", "books 0 -40 -40"}));
        QCOMPARE(lines(m_reports->getYearOverYear(day("2024-01-01"), day("2024-12-31"), day("2025-01-01"),
                                                  day("2025-12-31"), "sav"),
                       format),
                 QStringList{"Maintenance -200 0 200"});
    }

    // Each row: a split transaction of 2026 with its own category (none
    // when empty) and its lines as "category:amount".
    void categoryReportsCountSplitLines_data()
    {
        // The last three columns hold the rows expected from category spending, the tax report and
        // year over year for the same split.
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("ownCategory");
        QTest::addColumn<QStringList>("splitLines");
        QTest::addColumn<QStringList>("spending");
        QTest::addColumn<QStringList>("tax");
        QTest::addColumn<QStringList>("years");
        const QStringList three{"Groceries -6000", "Household -4500", "Personal Care -1500"};
        // QTest matches each value to its column by exact type, so the amount must be cast: a
        // plain int would not fit a qint64 column.
        QTest::newRow("lines cover the amount")
            << qint64(-12000) << QString() << QStringList{"groc:-6000", "household:-4500", "care:-1500"} << three
            << QStringList() << three;
        // The lines cover -10500 of -12000. The remaining -1500 goes to the transaction's own
        // category, here Personal Care.
        QTest::newRow("remainder under the transaction's category")
            << qint64(-12000) << QString("care") << QStringList{"groc:-6000", "household:-4500"} << three
            << QStringList() << three;
        QTest::newRow("remainder without a category")
            << qint64(-12000) << QString() << QStringList{"groc:-6000", "household:-4500"}
            << QStringList{"Groceries -6000", "Household -4500", "Uncategorized -1500"} << QStringList()
            << QStringList{"Groceries -6000", "Household -4500", "Uncategorized -1500"};
        QTest::newRow("no lines counts whole")
            << qint64(-12000) << QString("groc") << QStringList() << QStringList{"Groceries -12000"}
            << QStringList() << QStringList{"Groceries -12000"};
        // The lines still add up to -12000, so there is no remainder. Spending leaves out the
        // positive line, while year over year keeps it as Household 1000.
        QTest::newRow("a line of money in is no spending")
            << qint64(-12000) << QString() << QStringList{"groc:-13000", "household:1000"}
            << QStringList{"Groceries -13000"} << QStringList() << QStringList{"Groceries -13000", "Household 1000"};
        // The own category takes the remainder of -500 on top of its line of -1500, which makes
        // -2000 in each of the three reports.
        QTest::newRow("tax-relevant line")
            << qint64(-12000) << QString("med") << QStringList{"groc:-10000", "med:-1500"}
            << QStringList{"Groceries -10000", "Medical Expenses -2000"}
            << QStringList{"Medical Expenses|medical_dental|-2000"}
            << QStringList{"Groceries -10000", "Medical Expenses -2000"};
    }
    void categoryReportsCountSplitLines()
    {
        QFETCH(qint64, amount);
        QFETCH(QString, ownCategory);
        QFETCH(QStringList, splitLines);
        Database* db = m_ledger->database();
        QVERIFY(category(db, "household", "Household"));
        QVERIFY(category(db, "care", "Personal Care"));
        // An empty category name is stored as a null value, not as an empty id. The seed has no
        // rows in 2026, so the reports below see this split alone.
        QVERIFY(transaction(db, "split", "chk", "2026-03-01", amount,
                            {{"payee", "Market"}, {"is_split", 1},
                             {"category_id", ownCategory.isEmpty() ? QVariant() : QVariant(ownCategory)}}));
        for (int i = 0; i < splitLines.size(); ++i) {
            const QStringList parts = splitLines.at(i).split(':');
            QVERIFY(splitLine(db, QString("line%1").arg(i), "split", parts.at(0), parts.at(1).toLongLong()));
        }
        const QDate from = day("2026-01-01");
        const QDate to = day("2026-12-31");
        // QTEST compares with the column of the given name in the current data row, so these three
        // need no QFETCH.
        QTEST(lines(m_reports->getCategorySpending(from, to, QString()),
                    [](const CategorySpendingRow& r) { return r.category + ' ' + n(r.total); }),
              "spending");
        QTEST(lines(m_reports->getTaxReport(from, to),
                    [](const TaxReportRow& r) { return r.category + '|' + r.taxCategory + '|' + n(r.total); }),
              "tax");
        // The second period has no rows, so only period1 is compared.
        QTEST(lines(m_reports->getYearOverYear(from, to, day("2027-01-01"), day("2027-12-31"), "chk"),
                    [](const YearOverYearRow& r) { return r.category + ' ' + n(r.period1); }),
              "years");
    }

    // Transfers between the user's own accounts are no spending, whatever
    // their category, seen from either account or from all of them.
    void transfersAreNoSpending_data()
    {
        QTest::addColumn<QString>("account");
        QTest::newRow("all accounts") << QString();
        QTest::newRow("from account") << QString("chk");
        QTest::newRow("to account") << QString("sav");
    }
    void transfersAreNoSpending()
    {
        QFETCH(QString, account);
        Database* db = m_ledger->database();
        // Both halves carry a spending category, so only the transfer link can keep them out of
        // the totals.
        QVERIFY(transaction(db, "x1", "chk", "2026-05-01", -5000,
                            {{"payee", "To Savings"}, {"transfer_link_id", "x2"}, {"category_id", "groc"}}));
        QVERIFY(transaction(db, "x2", "sav", "2026-05-01", 5000,
                            {{"payee", "From Checking"}, {"transfer_link_id", "x1"}, {"category_id", "groc"}}));
        const QDate from = day("2026-01-01");
        const QDate to = day("2026-12-31");
        QCOMPARE(m_reports->getCategorySpending(from, to, account).size(), 0);
        // The same range serves as both periods; neither the outgoing nor the incoming half may
        // produce a row.
        QCOMPARE(m_reports->getYearOverYear(from, to, from, to, account).size(), 0);
        // The payee summary still counts them.
        QCOMPARE(m_reports->getPayeeSummary(from, to, account).size(), account.isEmpty() ? 2 : 1);
    }

    // Balance is cleared plus uncleared. Savings has 2000 cleared from t7 and -200 + 300 = 100
    // uncleared from t5 and t17, which makes 2100.
    void accountSummary()
    {
        // Sort order, then name; the deleted account is left out; reconciled
        // counts as cleared; no date limit.
        QCOMPARE(lines(m_reports->getAccountSummary(),
                       [](const AccountSummaryRow& r) {
                           return QStringList{r.name, r.accountType, n(r.clearedBalance), n(r.unclearedAmount),
                                              n(r.balance)}
                               .join(' ');
                       }),
                 (QStringList{"Checking checking 5000 -14795 -9795", "Empty cash 500 0 500",
                              "Savings savings 2000 100 2100"}));
    }

    // Sums stop at the 64-bit bounds instead of wrapping to the other sign.
    void sumsSaturate()
    {
        Database* db = m_ledger->database();
        const qint64 largest = std::numeric_limits<qint64>::max();
        // Sort order 2 puts this account behind the seeded ones, so summary.last() below finds it.
        QVERIFY(account(db, "rich", "Rich", {{"starting_balance", largest}, {"sort_order", 2}}));
        QVERIFY(category(db, "windfall", "Windfall"));
        QVERIFY(transaction(db, "r1", "rich", "2024-06-01", -5, {{"payee", "Fee"}, {"category_id", "windfall"}}));
        // Added to a starting balance that is already at the upper bound, this cleared row takes
        // the exact sum far beyond it.
        QVERIFY(transaction(db, "r2", "rich", "2025-06-01", largest,
                            {{"payee", "Lottery"}, {"category_id", "windfall"}, {"cleared", 1}}));
        const QList<AccountSummaryRow> summary = m_reports->getAccountSummary();
        QCOMPARE(summary.last().name, QStringLiteral("Rich"));
        QCOMPARE(summary.last().clearedBalance, largest);
        // The exact total is clamped, not the parts: adding the uncleared -5 to the clamped
        // cleared balance would give largest - 5.
        QCOMPARE(summary.last().balance, largest);
        const QList<YearOverYearRow> years = m_reports->getYearOverYear(
            day("2024-01-01"), day("2024-12-31"), day("2025-01-01"), day("2025-12-31"), "rich");
        QCOMPARE(years.size(), 1);
        // The periods hold -5 and largest, so the difference would be largest + 5, one case where
        // a subtraction passes the bound.
        QCOMPARE(years.first().difference, largest);
    }

    // A month whose sum goes beyond 64 bits must not cut the report short
    // there: a list that simply stops looks complete. None at all says
    // the report could not be made.
    void sumBeyondBoundCutsNoReportShort()
    {
        Database* db = m_ledger->database();
        const qint64 largest = std::numeric_limits<qint64>::max();
        QVERIFY(account(db, "rich", "Rich", {{"sort_order", 2}}));
        QVERIFY(category(db, "windfall", "Windfall"));
        // Each amount fits into 64 bits; only their sum does not. The seed has no rows in May, so
        // a May row can come from these two alone.
        for (const char* id : {"w1", "w2"})
            QVERIFY(transaction(db, id, "rich", "2024-05-01", largest, {{"payee", "Lottery"}, {"category_id", "windfall"}}));
        const QDate from = day("2024-01-01");
        const QDate to = day("2024-12-31");
        // Takes either report's row type, since both have a month.
        const auto hasMay = [](const auto& rows) {
            return std::any_of(rows.cbegin(), rows.cend(), [](const auto& r) { return r.month == "2024-05"; });
        };
        const QList<IncomeExpenseRow> income = m_reports->getIncomeExpense(from, to, QString());
        // January to March come before May, so a list cut off at the overflow would be non-empty
        // and lack May. The number of rows is printed on failure.
        QVERIFY2(income.isEmpty() || hasMay(income), qPrintable(QString::number(income.size())));
        const QList<CashFlowRow> cash = m_reports->getCashFlow(from, to, QString());
        QVERIFY2(cash.isEmpty() || hasMay(cash), qPrintable(QString::number(cash.size())));
        const QList<YearOverYearRow> years =
            m_reports->getYearOverYear(from, to, day("2025-01-01"), day("2025-12-31"), QString());
        // "Windfall" sorts after the seeded upper-case names, so a list cut off there would still
        // hold rows such as Groceries.
        const bool windfall = std::any_of(years.cbegin(), years.cend(), [](const YearOverYearRow& r) {
            return r.category == "Windfall";
        });
        QVERIFY2(years.isEmpty() || windfall, qPrintable(QString::number(years.size())));
    }

    void exportCsv_data()
    {
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QString>("expected");
        // The comma and the quotes inside a field stay part of it: the field is wrapped in quotes
        // and each inner quote is written twice.
        QTest::newRow("quotes doubled, empty quoted")
            << QStringList{"Payee", "Amount"} << QList<QStringList>{{"Bob \"Bobby\" Smith", ""}, {"a,b", "-1.00"}}
            << QString("\"Payee\",\"Amount\"\n\"Bob \"\"Bobby\"\" Smith\",\"\"\n\"a,b\",\"-1.00\"\n");
        QTest::newRow("line break kept inside field")
            << QStringList{"Memo"} << QList<QStringList>{{"two\nlines"}} << QString("\"Memo\"\n\"two\nlines\"\n");
        QTest::newRow("no rows") << QStringList{"A"} << QList<QStringList>{} << QString("\"A\"\n");
        // Without headers the first line is still written, but empty. Short rows are not padded to
        // the length of the others.
        QTest::newRow("no headers, ragged rows")
            << QStringList{} << QList<QStringList>{{"1", "2"}, {"3"}} << QString("\n\"1\",\"2\"\n\"3\"\n");
    }
    void exportCsv()
    {
        QFETCH(QStringList, headers);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QString, expected);
        QCOMPARE(ReportService::exportCsv(headers, rows), expected);
    }

private:
    // Declared before the service, so that it is also destroyed after it if cleanup has not run.
    std::unique_ptr<TempLedger> m_ledger;
    std::unique_ptr<ReportService> m_reports;
};

// The Q_OBJECT class is defined in a .cpp file, so the code moc generates for it has to be
// included here, after the class.
TALLIMOR_TEST_GUILESS_MAIN(TestReportService)
#include "tst_reportservice.moc"
