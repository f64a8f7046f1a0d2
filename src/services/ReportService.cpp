/*
 * Assembles report SQL from fixed pieces, runs it through Qt's SQL classes and copies the result
 * columns by position into row structs. A date-range report is a head ending inside its WHERE
 * clause, optional account and category conditions, and a tail that groups or orders; runRanged
 * joins these and binds the values. The category reports share one chain of subqueries that breaks
 * split transactions into parts, and differ in the tail reading those parts. Once the rows are
 * read, unlessCutShort decides whether they may be returned. The account summary takes no dates,
 * and the CSV export works on text alone without touching the database.
 */
#include "services/ReportService.h"

#include "data/Database.h"
#include "data/SqlValue.h"
#include "util/Money.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// No transfer filter is added to this head, so transfer legs count here, and a split transaction
// counts once at its full amount. The ascending order of the tail puts the largest net outflow
// first.
const char kPayeeSummaryHead[] =
    "SELECT t.payee, SUM(t.amount), COUNT(*) FROM transactions t "
    "WHERE t.deleted_at IS NULL AND t.date >= ? AND t.date <= ?";
const char kPayeeSummaryTail[] = " GROUP BY t.payee ORDER BY SUM(t.amount) ASC";

// Expenses keep their minus sign. The month comes out as text such as 2024-03, which sorts
// chronologically.
const char kIncomeExpenseHead[] =
    "SELECT strftime('%Y-%m', t.date) AS month, "
    "SUM(CASE WHEN t.amount > 0 THEN t.amount ELSE 0 END) AS income, "
    "SUM(CASE WHEN t.amount < 0 THEN t.amount ELSE 0 END) AS expenses "
    "FROM transactions t WHERE t.deleted_at IS NULL AND t.date >= ? AND t.date <= ?";

// The same sums as the income and expense head, but getCashFlow runs it without kNoTransfer. Over
// all accounts, a transfer with legs of -500 and 500 in one month raises both columns by 500 in
// size and leaves the net unchanged.
const char kCashFlowHead[] =
    "SELECT strftime('%Y-%m', t.date) AS month, "
    "SUM(CASE WHEN t.amount > 0 THEN t.amount ELSE 0 END) AS inflows, "
    "SUM(CASE WHEN t.amount < 0 THEN t.amount ELSE 0 END) AS outflows "
    "FROM transactions t WHERE t.deleted_at IS NULL AND t.date >= ? AND t.date <= ?";
const char kMonthTail[] = " GROUP BY month ORDER BY month";

// The left joins keep a transaction that has no category, or whose account row is not found; an
// inner join would drop it from the list.
const char kTransactionListHead[] =
    "SELECT t.date, a.name AS account_name, t.payee, COALESCE(c.name, '') AS category_name, "
    "COALESCE(t.memo, ''), t.amount, a.currency FROM transactions t "
    "LEFT JOIN accounts a ON t.account_id = a.id LEFT JOIN categories c ON t.category_id = c.id "
    "WHERE t.deleted_at IS NULL AND t.date >= ? AND t.date <= ?";
const char kTransactionListTail[] = " ORDER BY t.date, t.payee";

// The category reports count a split transaction by its lines, each
// under its own category, and what the lines leave of the transaction's
// amount under the transaction's own category, so a report still adds up
// to the transactions it covers. A split transaction without lines counts
// whole. The head selects the covered rows; the account clause goes in
// before kCategoryParts closes that selection.
const char kCoveredHead[] =
    "WITH covered AS (SELECT t.id, t.amount, t.category_id, "
    "t.is_split = 1 AND EXISTS (SELECT 1 FROM split_lines l WHERE l.transaction_id = t.id) AS by_lines "
    "FROM transactions t WHERE t.deleted_at IS NULL AND t.date >= ? AND t.date <= ?";
// Transfers move money between the user's own accounts: they are neither
// income, expense nor spending. An empty link is no link.
const char kNoTransfer[] = " AND (t.transfer_link_id IS NULL OR t.transfer_link_id = '')";
// Opens with the parenthesis that closes covered. A transaction of -10000 with lines of -6000 and
// -3000 yields three parts: the two lines under their own categories and the remaining -1000 under
// the transaction's category. When the lines add up exactly, the last select yields nothing. UNION
// ALL matters: a plain UNION would merge two equal parts into one and lose money.
const char kCategoryParts[] =
    "), lines AS (SELECT l.category_id, l.amount, l.transaction_id FROM split_lines l "
    "JOIN covered v ON v.id = l.transaction_id WHERE v.by_lines), "
    "parts AS (SELECT v.category_id, v.amount FROM covered v WHERE NOT v.by_lines "
    "UNION ALL SELECT category_id, amount FROM lines "
    "UNION ALL SELECT v.category_id, v.amount - s.total FROM covered v "
    "JOIN (SELECT transaction_id, SUM(amount) AS total FROM lines GROUP BY transaction_id) s "
    "ON s.transaction_id = v.id WHERE v.amount <> s.total) ";

// 'Uncategorized' below is kUncategorized, which the screens translate.
const char kCategorySpendingTail[] =
    "SELECT COALESCE(c.name, 'Uncategorized'), SUM(p.amount) FROM parts p "
    "LEFT JOIN categories c ON p.category_id = c.id WHERE p.amount < 0 "
    "GROUP BY COALESCE(c.name, 'Uncategorized') ORDER BY SUM(p.amount) ASC";

// The inner join leaves out parts without a category, since only a category can be marked tax
// relevant.
const char kTaxReportTail[] =
    "SELECT c.name, c.tax_category, SUM(p.amount) FROM parts p "
    "JOIN categories c ON p.category_id = c.id WHERE c.is_tax_relevant = 1 "
    "GROUP BY c.name, c.tax_category ORDER BY c.tax_category, c.name";

// Sums parts of both signs, so income categories appear too. No ordering is needed because the
// result goes into a sorted map.
const char kCategorySumsTail[] =
    "SELECT COALESCE(c.name, 'Uncategorized'), SUM(p.amount) FROM parts p "
    "LEFT JOIN categories c ON p.category_id = c.id GROUP BY COALESCE(c.name, 'Uncategorized')";

// The deleted_at test on transactions belongs in the join condition: in the WHERE clause it would
// drop an account whose transactions are all deleted. Grouping by id keeps accounts of the same
// name apart.
const char kAccountSummary[] =
    "SELECT a.name, a.account_type, a.starting_balance, "
    "COALESCE(SUM(CASE WHEN t.cleared = 1 THEN t.amount ELSE 0 END), 0) AS cleared_sum, "
    "COALESCE(SUM(CASE WHEN t.cleared = 0 THEN t.amount ELSE 0 END), 0) AS uncleared_sum, "
    "COALESCE(SUM(t.amount), 0) AS total_sum, a.currency "
    "FROM accounts a LEFT JOIN transactions t ON t.account_id = a.id AND t.deleted_at IS NULL "
    "WHERE a.deleted_at IS NULL GROUP BY a.id ORDER BY a.sort_order, a.name";

// Both clauses rely on the head naming transactions t and still being inside its WHERE. The
// category clause tests the transaction's own category, not those of its split lines.
const char kAccountClause[] = " AND t.account_id = ?";
const char kCategoryClause[] = " AND t.category_id = ?";

// Quotes every field, so commas and line breaks in a payee or memo stay inside their cell. Inner
// quotes are doubled: a "b" becomes "a ""b""".
QString csvField(const QString& text)
{
    QString field = text;
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

// A statement can fail after its first rows, as a sum beyond 64 bits in
// a later group does: a report cut short there would look complete, so
// it comes back empty instead.
template <typename Rows>
Rows unlessCutShort(const QSqlQuery& query, Rows rows)
{
    // Meaningful only after the caller has stepped through all rows, because next() returns false
    // both at the end and on an error.
    if (!query.lastError().isValid())
        return rows;
    qWarning() << "ReportService: the report stopped part way:" << query.lastError().text();
    return {};
}

// Must be applied to the head, before runRanged adds its clauses, so that the condition lands in
// the WHERE that selects the transactions.
QString withoutTransfers(const char* head)
{
    return QLatin1String(head) + QLatin1String(kNoTransfer);
}

// Passed to runRanged as the tail, which puts the account clause before the parenthesis that
// closes covered.
QString byCategory(const char* tail)
{
    return QLatin1String(kCategoryParts) + QLatin1String(tail);
}

// An empty list of cells still writes a line break.
void appendCsvLine(QString& out, const QList<QString>& cells)
{
    for (int i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += QLatin1Char(',');
        out += csvField(cells.at(i));
    }
    out += QLatin1Char('\n');
}

}

ReportService::ReportService(Database* database, QObject* parent)
    : QObject(parent)
    , m_database(database)
{
}

// Returns false when preparing or executing fails; the caller owns the query and reads the rows
// from it afterwards.
bool ReportService::runRanged(QSqlQuery& query, const QString& head, QDate from, QDate to,
                              const QString& accountId, const QString& categoryId, const QString& tail)
{
    QString sql = head;
    if (!accountId.isEmpty())
        sql += QLatin1String(kAccountClause);
    if (!categoryId.isEmpty())
        sql += QLatin1String(kCategoryClause);
    sql += tail;

    // Has to be set before the query is executed. It spares caching rows already passed, so
    // callers may only step ahead with next().
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        return false;
    // Placeholders are positional: the binding order must match the order in which the clauses
    // were appended above. Both dates are inclusive.
    query.addBindValue(SqlValue::date(from));
    query.addBindValue(SqlValue::date(to));
    if (!accountId.isEmpty())
        query.addBindValue(accountId);
    if (!categoryId.isEmpty())
        query.addBindValue(categoryId);
    return query.exec();
}

// Only negative parts count, and the test precedes the grouping: a refund of 1000 does not reduce
// a category's -5000.
QList<CategorySpendingRow> ReportService::getCategorySpending(QDate from, QDate to, const QString& accountId)
{
    QList<CategorySpendingRow> rows;
    QSqlQuery query(m_database->db());
    if (!runRanged(query, withoutTransfers(kCoveredHead), from, to, accountId, QString(),
                   byCategory(kCategorySpendingTail)))
        return rows;
    while (query.next())
        rows.append({query.value(0).toString(), query.value(1).toLongLong()});
    return unlessCutShort(query, std::move(rows));
}

QList<PayeeSummaryRow> ReportService::getPayeeSummary(QDate from, QDate to, const QString& accountId)
{
    QList<PayeeSummaryRow> rows;
    QSqlQuery query(m_database->db());
    if (!runRanged(query, QLatin1String(kPayeeSummaryHead), from, to, accountId, QString(),
                   QLatin1String(kPayeeSummaryTail)))
        return rows;
    while (query.next())
        rows.append({query.value(0).toString(), query.value(1).toLongLong(), query.value(2).toInt()});
    return unlessCutShort(query, std::move(rows));
}

// Transfers are not filtered out here, unlike in the other category reports.
QList<TaxReportRow> ReportService::getTaxReport(QDate from, QDate to)
{
    QList<TaxReportRow> rows;
    QSqlQuery query(m_database->db());
    // The tax report always covers every account.
    if (!runRanged(query, QLatin1String(kCoveredHead), from, to, QString(), QString(), byCategory(kTaxReportTail)))
        return rows;
    while (query.next()) {
        rows.append({query.value(0).toString(), SqlValue::readText(query.value(1)),
                     query.value(2).toLongLong()});
    }
    return unlessCutShort(query, std::move(rows));
}

QList<IncomeExpenseRow> ReportService::getIncomeExpense(QDate from, QDate to, const QString& accountId)
{
    QList<IncomeExpenseRow> rows;
    QSqlQuery query(m_database->db());
    if (!runRanged(query, withoutTransfers(kIncomeExpenseHead), from, to, accountId, QString(),
                   QLatin1String(kMonthTail)))
        return rows;
    while (query.next()) {
        const qint64 income = query.value(1).toLongLong();
        const qint64 expenses = query.value(2).toLongLong();
        // Expenses are negative, so the net is a sum: 5000 and -3200 give 1800.
        rows.append({query.value(0).toString(), income, expenses, Money::saturatingAdd(income, expenses)});
    }
    return unlessCutShort(query, std::move(rows));
}

QList<CashFlowRow> ReportService::getCashFlow(QDate from, QDate to, const QString& accountId)
{
    QList<CashFlowRow> rows;
    QSqlQuery query(m_database->db());
    if (!runRanged(query, QLatin1String(kCashFlowHead), from, to, accountId, QString(), QLatin1String(kMonthTail)))
        return rows;
    while (query.next()) {
        const qint64 inflows = query.value(1).toLongLong();
        const qint64 outflows = query.value(2).toLongLong();
        rows.append({query.value(0).toString(), inflows, outflows, Money::saturatingAdd(inflows, outflows)});
    }
    return unlessCutShort(query, std::move(rows));
}

QList<TransactionListRow> ReportService::getTransactionList(QDate from, QDate to, const QString& accountId,
                                                            const QString& categoryId)
{
    QList<TransactionListRow> rows;
    QSqlQuery query(m_database->db());
    if (!runRanged(query, QLatin1String(kTransactionListHead), from, to, accountId, categoryId,
                   QLatin1String(kTransactionListTail)))
        return rows;
    while (query.next()) {
        TransactionListRow row;
        row.date = SqlValue::readDate(query.value(0));
        row.accountName = SqlValue::readText(query.value(1));
        row.payee = SqlValue::readText(query.value(2));
        row.categoryName = SqlValue::readText(query.value(3));
        row.memo = SqlValue::readText(query.value(4));
        row.amount = query.value(5).toLongLong();
        row.currency = currencyFromString(SqlValue::readText(query.value(6)));
        rows.append(row);
    }
    return unlessCutShort(query, std::move(rows));
}

// Sets ok to whether every sum came back; a period that could not be
// summed is no period of zeros.
QMap<QString, qint64> ReportService::categorySums(QDate from, QDate to, const QString& accountId, bool* ok)
{
    QMap<QString, qint64> sums;
    QSqlQuery query(m_database->db());
    *ok = runRanged(query, withoutTransfers(kCoveredHead), from, to, accountId, QString(),
                    byCategory(kCategorySumsTail));
    // The query never ran to a result, so the map is empty and ok is already false.
    if (!*ok)
        return sums;
    while (query.next())
        sums.insert(query.value(0).toString(), query.value(1).toLongLong());
    *ok = !query.lastError().isValid();
    return unlessCutShort(query, std::move(sums));
}

// Lists each category found in either period. If either period fails the whole report is empty, as
// a half comparison would show false differences.
QList<YearOverYearRow> ReportService::getYearOverYear(QDate period1Start, QDate period1End, QDate period2Start,
                                                      QDate period2End, const QString& accountId)
{
    bool firstOk = false;
    bool secondOk = false;
    const QMap<QString, qint64> first = categorySums(period1Start, period1End, accountId, &firstOk);
    const QMap<QString, qint64> second = categorySums(period2Start, period2End, accountId, &secondOk);
    if (!firstOk || !secondOk)
        return {};

    // QMap keeps its keys in QString order, so the merged map is already
    // sorted by category name.
    QMap<QString, YearOverYearRow> merged;
    // Indexing the map creates a row of zeros on first use, so a category missing from one period
    // keeps 0 there.
    for (auto it = first.cbegin(); it != first.cend(); ++it) {
        merged[it.key()].category = it.key();
        merged[it.key()].period1 = it.value();
    }
    for (auto it = second.cbegin(); it != second.cend(); ++it) {
        merged[it.key()].category = it.key();
        merged[it.key()].period2 = it.value();
    }

    QList<YearOverYearRow> rows;
    rows.reserve(merged.size());
    for (YearOverYearRow row : merged) {
        // Second period minus first: spending that goes from -20000 to -25000 gives -5000.
        row.difference = Money::saturatingSubtract(row.period2, row.period1);
        rows.append(row);
    }
    return rows;
}

QList<AccountSummaryRow> ReportService::getAccountSummary()
{
    QList<AccountSummaryRow> rows;
    QSqlQuery query(m_database->db());
    query.setForwardOnly(true);
    if (!query.exec(QString::fromLatin1(kAccountSummary)))
        return rows;
    while (query.next()) {
        const qint64 starting = query.value(2).toLongLong();
        AccountSummaryRow row;
        row.name = query.value(0).toString();
        row.accountType = query.value(1).toString();
        // The starting balance counts as cleared. With 10000 at the start, -2500 cleared and -1000
        // uncleared, the row shows 7500, -1000 and a balance of 6500.
        row.clearedBalance = Money::saturatingAdd(starting, query.value(3).toLongLong());
        row.unclearedAmount = query.value(4).toLongLong();
        row.balance = Money::saturatingAdd(starting, query.value(5).toLongLong());
        row.currency = currencyFromString(SqlValue::readText(query.value(6)));
        rows.append(row);
    }
    return unlessCutShort(query, std::move(rows));
}

// Rows are written as given, without checking that they have as many cells as the headers; the
// last line also ends in a line break.
QString ReportService::exportCsv(const QList<QString>& headers, const QList<QList<QString>>& rows)
{
    QString out;
    appendCsvLine(out, headers);
    for (const QList<QString>& row : rows)
        appendCsvLine(out, row);
    return out;
}
