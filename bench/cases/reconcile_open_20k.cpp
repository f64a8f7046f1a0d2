// Starting a reconciliation of the account with 20,000 rows (window not
// shown): the previous balance over the reconciled rows, the statement
// suggestion and the table of the unreconciled rows, against the shell
// running the window's own two reads, the reconciled rows' amounts and
// dates and the unreconciled rows.
#include "cases/StateCopy.h"
#include "cases/TransactionSql.h"
#include "lib/BenchLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/ShellSql.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"
#include "ui/screens/ReconciliationScreen.h"

#include <QTableWidget>
#include <memory>

namespace {

QString account()
{
    return BenchLedger::accountId(BenchLedger::kLargeAccount);
}

QString reconciledRows()
{
    return QStringLiteral("SELECT amount, date FROM transactions "
                          "WHERE account_id = %1 AND deleted_at IS NULL AND reconciled = 1")
        .arg(ShellSql::literal(account()));
}

QString unreconciledRows()
{
    return TransactionSql::rowSelect()
        + QStringLiteral("WHERE t.account_id = %1 AND t.deleted_at IS NULL AND t.reconciled = 0 "
                         "ORDER BY t.date, t.created_at")
              .arg(ShellSql::literal(account()));
}

class ReconcileOpen20k : public TimedCase
{
protected:
    bool setUp(const BenchContext& context) override
    {
        m_state.reopen(context, context.ledgerPath, QStringLiteral("data"));
        ReconciliationScreen screen(m_state.state());
        screen.startReconciliation(account());
        const int listed = screen.findChild<QTableWidget*>(QStringLiteral("reconcileTable"))->rowCount();
        return listed > 0 && ShellSql::sameRowCount(context, unreconciledRows(), listed);
    }

    Measure ours(const BenchContext&) override
    {
        Measure measure = Measure::ofCall([this] {
            m_screen->startReconciliation(account());
            Timing::keep(m_screen->findChild<QTableWidget*>(QStringLiteral("reconcileTable"))->rowCount());
        });
        // A new window for every run, as the main window makes one per use.
        measure.beforeEach = [this] { m_screen = std::make_unique<ReconciliationScreen>(m_state.state()); };
        return measure;
    }

    Measure floor(const BenchContext& context) override
    {
        return Measure::ofSqlite(context.ledgerPath, reconciledRows() + QStringLiteral(";\n") + unreconciledRows()
                                                         + QStringLiteral(";"));
    }

private:
    StateCopy m_state;
    std::unique_ptr<ReconciliationScreen> m_screen;
};

}

TALLIMOR_BENCH_WIDGET_CASE(ReconcileOpen20k, "reconcile_open_20k")
