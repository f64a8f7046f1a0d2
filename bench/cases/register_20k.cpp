// The register of the account with 20,000 rows, against the same two
// statements in the shell: the starting balance, then the live rows with
// their category display names in register order.
#include "cases/LedgerSession.h"
#include "cases/TransactionSql.h"
#include "lib/BenchLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/ShellSql.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"

namespace {

class Register20k : public TimedCase
{
protected:
    bool setUp(const BenchContext& context) override
    {
        if (!m_session.open(context.ledgerPath))
            return false;
        // The account has a starting balance, so ours adds the synthetic row.
        return ShellSql::sameRowCount(context, rowsSelect(),
                                      m_session.transactions().getRegister(account()).size() - 1);
    }

    Measure ours(const BenchContext&) override
    {
        return Measure::ofCall([this] { Timing::keep(m_session.transactions().getRegister(account()).size()); });
    }

    Measure floor(const BenchContext& context) override
    {
        return Measure::ofSqlite(context.ledgerPath,
                                 QStringLiteral("SELECT starting_balance FROM accounts WHERE id = %1;\n%2;")
                                     .arg(ShellSql::literal(account()), rowsSelect()));
    }

private:
    static QString account() { return BenchLedger::accountId(BenchLedger::kLargeAccount); }

    static QString rowsSelect()
    {
        return TransactionSql::entrySelect() + TransactionSql::categoryJoins()
            + QStringLiteral("WHERE t.account_id = %1 AND t.deleted_at IS NULL "
                             "ORDER BY t.date, t.created_at, t.rowid")
                  .arg(ShellSql::literal(account()));
    }

    LedgerSession m_session;
};

}

TALLIMOR_BENCH_CASE(Register20k, "register_20k")
