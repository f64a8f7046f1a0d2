// The eight reports over all time and all accounts, as the reports window
// runs them, against the same nine statements in the shell.
#include "data/Database.h"
#include "lib/BenchLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/ShellSql.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"
#include "services/ReportService.h"

#include <memory>

namespace {

// Written with Qt::ISODate the two bounds become 0001-01-01 and 9999-12-31. Both have four-digit
// years, so comparing them as text with ISO dates gives calendar order.
const QDate kFrom(1, 1, 1);
const QDate kTo(9999, 12, 31);

// Used twice: as a step of floorScript and for the row check in setUp. It therefore ends without a
// semicolon, which floorScript appends itself. The LEFT JOINs keep a transaction whose account or
// category is not found, so joining drops no row.
QString transactionListSelect()
{
    return QStringLiteral("SELECT t.date, a.name, t.payee, COALESCE(c.name, ''), COALESCE(t.memo, ''), t.amount, a.currency "
                          "FROM transactions t LEFT JOIN accounts a ON t.account_id = a.id "
                          "LEFT JOIN categories c ON t.category_id = c.id WHERE t.deleted_at IS NULL "
                          "AND t.date >= %1 AND t.date <= %2 ORDER BY t.date, t.payee")
        .arg(ShellSql::literal(kFrom.toString(Qt::ISODate)), ShellSql::literal(kTo.toString(Qt::ISODate)));
}

// Starts with a space and AND because it is appended directly behind a range condition. NULL and
// the empty text both count as not linked.
const char kNoTransfer[] = " AND (t.transfer_link_id IS NULL OR t.transfer_link_id = '')";

// The category reports' statement: the covered rows, without transfers
// when asked, split into their lines and remainders, then the report's
// own select over them.
QString byCategory(const QString& range, bool withoutTransfers, const char* select)
{
    // A transaction of -10000 in category A with split lines of -6000 and -3000 yields three
    // parts: the two lines under their own categories and the remainder of -1000 under A. Lines
    // that add up to the full amount leave no remainder part. A row marked as split but without
    // lines counts whole under its own category, like an unsplit one. The range must use the alias
    // t, and the select reads from parts.
    return QStringLiteral(
               "WITH covered AS (SELECT t.id, t.amount, t.category_id, "
               "t.is_split = 1 AND EXISTS (SELECT 1 FROM split_lines l WHERE l.transaction_id = t.id) AS by_lines "
               "FROM transactions t WHERE t.deleted_at IS NULL AND %1%2), "
               "lines AS (SELECT l.category_id, l.amount, l.transaction_id FROM split_lines l "
               "JOIN covered v ON v.id = l.transaction_id WHERE v.by_lines), "
               "parts AS (SELECT v.category_id, v.amount FROM covered v WHERE NOT v.by_lines "
               "UNION ALL SELECT category_id, amount FROM lines "
               "UNION ALL SELECT v.category_id, v.amount - s.total FROM covered v "
               "JOIN (SELECT transaction_id, SUM(amount) AS total FROM lines GROUP BY transaction_id) s "
               "ON s.transaction_id = v.id WHERE v.amount <> s.total) %3;\n")
        .arg(range, withoutTransfers ? QLatin1String(kNoTransfer) : QLatin1String(), QLatin1String(select));
}

// The reports' statements with the dates written in; the year-over-year
// comparison runs its statement once per period.
QString floorScript()
{
    const QString range = QStringLiteral("t.date >= %1 AND t.date <= %2")
                              .arg(ShellSql::literal(kFrom.toString(Qt::ISODate)),
                                   ShellSql::literal(kTo.toString(Qt::ISODate)));
    // Has no date of its own to vary: runAll passes the same period twice to the year-over-year
    // report, so the identical text is appended twice below.
    const QString categorySums =
        byCategory(range, true,
                   "SELECT COALESCE(c.name, 'Uncategorized'), SUM(p.amount) FROM parts p "
                   "LEFT JOIN categories c ON p.category_id = c.id GROUP BY COALESCE(c.name, 'Uncategorized')");
    // The sign is tested on the parts, not on the transaction: a deposit of 5000 with lines of
    // 6000 and -1000 still adds -1000 to spending. The tax statement keeps transfers, and its
    // inner join drops parts without a category. In strftime the % signs survive arg(), which
    // replaces only numbered markers. The account summary tests t.deleted_at inside the join, so
    // an account without live transactions still gets a row, with zero sums.
    return byCategory(range, true,
                      "SELECT COALESCE(c.name, 'Uncategorized'), SUM(p.amount) FROM parts p "
                      "LEFT JOIN categories c ON p.category_id = c.id WHERE p.amount < 0 "
                      "GROUP BY COALESCE(c.name, 'Uncategorized') ORDER BY SUM(p.amount) ASC")
        + QStringLiteral("SELECT t.payee, SUM(t.amount), COUNT(*) FROM transactions t WHERE t.deleted_at IS NULL AND %1 "
                         "GROUP BY t.payee ORDER BY SUM(t.amount) ASC;\n")
              .arg(range)
        + byCategory(range, false,
                     "SELECT c.name, c.tax_category, SUM(p.amount) FROM parts p "
                     "JOIN categories c ON p.category_id = c.id WHERE c.is_tax_relevant = 1 "
                     "GROUP BY c.name, c.tax_category ORDER BY c.tax_category, c.name")
        + QStringLiteral(
              "SELECT strftime('%Y-%m', t.date) AS month, SUM(CASE WHEN t.amount > 0 THEN t.amount ELSE 0 END), "
              "SUM(CASE WHEN t.amount < 0 THEN t.amount ELSE 0 END) FROM transactions t WHERE t.deleted_at IS NULL "
              "AND %1%2 GROUP BY month ORDER BY month;\n"
              "SELECT strftime('%Y-%m', t.date) AS month, SUM(CASE WHEN t.amount > 0 THEN t.amount ELSE 0 END), "
              "SUM(CASE WHEN t.amount < 0 THEN t.amount ELSE 0 END) FROM transactions t WHERE t.deleted_at IS NULL "
              "AND %1 GROUP BY month ORDER BY month;\n")
              .arg(range, QLatin1String(kNoTransfer))
        + transactionListSelect() + QStringLiteral(";\n") + categorySums + categorySums
        + QStringLiteral(
            "SELECT a.name, a.account_type, a.starting_balance, "
            "COALESCE(SUM(CASE WHEN t.cleared = 1 THEN t.amount ELSE 0 END), 0), "
            "COALESCE(SUM(CASE WHEN t.cleared = 0 THEN t.amount ELSE 0 END), 0), COALESCE(SUM(t.amount), 0), a.currency "
            "FROM accounts a LEFT JOIN transactions t ON t.account_id = a.id AND t.deleted_at IS NULL "
            "WHERE a.deleted_at IS NULL GROUP BY a.id ORDER BY a.sort_order, a.name;");
}

class ReportAll : public TimedCase
{
protected:
    bool setUp(const BenchContext& context) override
    {
        if (!BenchLedger::open(m_database, context.ledgerPath))
            return false;
        m_reports = std::make_unique<ReportService>(&m_database);
        // Runs every report once before any timing, but compares only the transaction list's row
        // count with the shell's.
        return ShellSql::sameRowCount(context, transactionListSelect(), runAll());
    }

    Measure ours(const BenchContext&) override
    {
        return Measure::ofCall([this] { Timing::keep(runAll()); });
    }

    // The script text is complete before it is handed over, so building it is not part of the
    // statements' work.
    Measure floor(const BenchContext& context) override { return Measure::ofSqlite(context.ledgerPath, floorScript()); }

private:
    // Every report, as the reports window asks for them; the number of
    // transaction list rows.
    qint64 runAll()
    {
        qint64 rows = m_reports->getCategorySpending(kFrom, kTo, QString()).size();
        rows += m_reports->getPayeeSummary(kFrom, kTo, QString()).size();
        rows += m_reports->getTaxReport(kFrom, kTo).size();
        rows += m_reports->getIncomeExpense(kFrom, kTo, QString()).size();
        rows += m_reports->getCashFlow(kFrom, kTo, QString()).size();
        rows += m_reports->getYearOverYear(kFrom, kTo, kFrom, kTo, QString()).size();
        rows += m_reports->getAccountSummary().size();
        // Takes the row counts of the first seven reports. The eighth count is returned and used
        // by the caller, so no report's result goes unused.
        Timing::keep(rows);
        return m_reports->getTransactionList(kFrom, kTo, QString(), QString()).size();
    }

    // Must stay declared before m_reports, which is given its address: members are destroyed in
    // reverse order, so the service goes first.
    Database m_database;
    std::unique_ptr<ReportService> m_reports;
};

}

TALLIMOR_BENCH_CASE(ReportAll, "report_all")
