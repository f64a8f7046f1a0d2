// Every distinct payee of the ledger, as the payee completion and the payee
// window load them, against the same SELECT in the shell.
#include "cases/LedgerSession.h"
#include "lib/BenchRegistry.h"
#include "lib/ShellSql.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"

namespace {

const char kSelect[] = "SELECT DISTINCT payee FROM transactions WHERE deleted_at IS NULL AND payee != '' ORDER BY payee";

class Payees : public TimedCase
{
protected:
    bool setUp(const BenchContext& context) override
    {
        return m_session.open(context.ledgerPath)
            && ShellSql::sameRowCount(context, QLatin1String(kSelect), m_session.transactions().allDistinctPayees().size());
    }

    Measure ours(const BenchContext&) override
    {
        return Measure::ofCall([this] { Timing::keep(m_session.transactions().allDistinctPayees().size()); });
    }

    Measure floor(const BenchContext& context) override
    {
        return Measure::ofSqlite(context.ledgerPath, QLatin1String(kSelect) + QLatin1Char(';'));
    }

private:
    LedgerSession m_session;
};

}

TALLIMOR_BENCH_CASE(Payees, "payees")
