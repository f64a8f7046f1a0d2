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

// The widest range that ISO text can hold with four-digit years. The bounds become '0001-01-01'
// and '9999-12-31', and at this fixed width comparing the text orders the dates correctly.
const QDate kFrom(1, 1, 1);
const QDate kTo(9999, 12, 31);

// Used twice: setUp compares its row count with that of our list, and floorScript runs it as one
// of the nine statements. The left joins keep a transaction that has no category, with an empty
// name in its place.
QString transactionListSelect()
{
    return QStringLiteral("SELECT t.date, a.name, t.payee, COALESCE(c.name, ''), COALESCE(t.memo, ''), t.amount, a.currency "
                          "FROM transactions t LEFT JOIN accounts a ON t.account_id = a.id "
                          "LEFT JOIN categories c ON t.category_id = c.id WHERE t.deleted_at IS NULL "
                          "AND t.date >= %1 AND t.date <= %2 ORDER BY t.date, t.payee")
        .arg(ShellSql::literal(kFrom.toString(Qt::ISODate)), ShellSql::literal(kTo.toString(Qt::ISODate)));
}

// The reports' statements with the dates written in; the year-over-year
// comparison runs its statement once per period.
QString floorScript()
{
    const QString range = QStringLiteral("t.date >= %1 AND t.date <= %2")
                              .arg(ShellSql::literal(kFrom.toString(Qt::ISODate)),
                                   ShellSql::literal(kTo.toString(Qt::ISODate)));
    // Unlike the spending statement below, this one has no sign filter, so income counts as well.
    // It goes into the script twice, once per compared period; runAll passes the same range for
    // both, so the two copies are identical.
    const QString categorySums =
        QStringLiteral("SELECT COALESCE(c.name, 'Uncategorized'), SUM(t.amount) FROM transactions t "
                       "LEFT JOIN categories c ON t.category_id = c.id WHERE t.deleted_at IS NULL AND %1 "
                       "GROUP BY COALESCE(c.name, 'Uncategorized');\n")
            .arg(range);
    // A single arg() call fills every %1 with the range, and it leaves the %Y and %m of strftime
    // alone because only a percent sign before a number marks a place. The two monthly statements
    // differ in the transfer condition: a linked transfer of 50000 adds to both sums of the
    // second, but to neither in the first. In the account summary the deleted_at test on
    // transactions sits in the join, not in WHERE, so an account without live rows still appears,
    // with sums of 0.
    return QStringLiteral(
               "SELECT COALESCE(c.name, 'Uncategorized'), SUM(t.amount) FROM transactions t "
               "LEFT JOIN categories c ON t.category_id = c.id WHERE t.deleted_at IS NULL AND t.amount < 0 AND %1 "
               "GROUP BY COALESCE(c.name, 'Uncategorized') ORDER BY SUM(t.amount) ASC;\n"
               "SELECT t.payee, SUM(t.amount), COUNT(*) FROM transactions t WHERE t.deleted_at IS NULL AND %1 "
               "GROUP BY t.payee ORDER BY SUM(t.amount) ASC;\n"
               "SELECT c.name, c.tax_category, SUM(t.amount) FROM transactions t JOIN categories c "
               "ON t.category_id = c.id WHERE t.deleted_at IS NULL AND c.is_tax_relevant = 1 AND %1 "
               "GROUP BY c.name, c.tax_category ORDER BY c.tax_category, c.name;\n"
               "SELECT strftime('%Y-%m', t.date) AS month, SUM(CASE WHEN t.amount > 0 THEN t.amount ELSE 0 END), "
               "SUM(CASE WHEN t.amount < 0 THEN t.amount ELSE 0 END) FROM transactions t WHERE t.deleted_at IS NULL "
               "AND (t.transfer_link_id IS NULL OR t.transfer_link_id = '') AND %1 GROUP BY month ORDER BY month;\n"
               "SELECT strftime('%Y-%m', t.date) AS month, SUM(CASE WHEN t.amount > 0 THEN t.amount ELSE 0 END), "
               "SUM(CASE WHEN t.amount < 0 THEN t.amount ELSE 0 END) FROM transactions t WHERE t.deleted_at IS NULL "
               "AND %1 GROUP BY month ORDER BY month;\n")
               .arg(range)
        + transactionListSelect() + QStringLiteral(";\n") + categorySums + categorySums
        + QStringLiteral(
            "SELECT a.name, a.account_type, a.starting_balance, "
            "COALESCE(SUM(CASE WHEN t.cleared = 1 THEN t.amount ELSE 0 END), 0), "
            "COALESCE(SUM(CASE WHEN t.cleared = 0 THEN t.amount ELSE 0 END), 0), COALESCE(SUM(t.amount), 0), a.currency "
            "FROM accounts a LEFT JOIN transactions t ON t.account_id = a.id AND t.deleted_at IS NULL "
            "WHERE a.deleted_at IS NULL GROUP BY a.id ORDER BY a.sort_order, a.name;");
}

// The reports run once in setUp, where the transaction list is checked against the shell, so
// timing starts only if both sides see the same number of rows.
class ReportAll : public TimedCase
{
protected:
    bool setUp(const BenchContext& context) override
    {
        if (!BenchLedger::open(m_database, context.ledgerPath))
            return false;
        // The service keeps working on m_database through this pointer, so the database has to be
        // open first and must outlive it.
        m_reports = std::make_unique<ReportService>(&m_database);
        return ShellSql::sameRowCount(context, transactionListSelect(), runAll());
    }

    Measure ours(const BenchContext&) override
    {
        return Measure::ofCall([this] { Timing::keep(runAll()); });
    }

    Measure floor(const BenchContext& context) override { return Measure::ofSqlite(context.ledgerPath, floorScript()); }

private:
    // Every report, as the reports window asks for them; the number of
    // transaction list rows.
    qint64 runAll()
    {
        // The sizes of seven reports are added up only so that each result is used. The sum mixes
        // different kinds of rows and has no meaning of its own.
        qint64 rows = m_reports->getCategorySpending(kFrom, kTo, QString()).size();
        rows += m_reports->getPayeeSummary(kFrom, kTo, QString()).size();
        rows += m_reports->getTaxReport(kFrom, kTo).size();
        rows += m_reports->getIncomeExpense(kFrom, kTo, QString()).size();
        rows += m_reports->getCashFlow(kFrom, kTo, QString()).size();
        // Passing the same period twice matches the two equal category statements in the floor
        // script.
        rows += m_reports->getYearOverYear(kFrom, kTo, kFrom, kTo, QString()).size();
        rows += m_reports->getAccountSummary().size();
        Timing::keep(rows);
        // The eighth report stays out of the sum, because setUp needs its count alone to compare
        // with transactionListSelect.
        return m_reports->getTransactionList(kFrom, kTo, QString(), QString()).size();
    }

    Database m_database;
    // Declared after the database it points to, so it is destroyed first.
    std::unique_ptr<ReportService> m_reports;
};

}

TALLIMOR_BENCH_CASE(ReportAll, "report_all")
