// The hourly auto-posting when nothing is due: 200 active items of every
// frequency, each due after its lead days, against the shell's SELECT of
// the items due for posting (none).
#include "cases/LedgerSession.h"
#include "cases/RecurringBench.h"
#include "cases/RecurringSql.h"
#include "cases/WorkLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/ShellSql.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"

#include <cstdio>

namespace {

// Times processAutoPost in a session that stays open against SQLite running the due-items SELECT
// on the same ledger file. Before either is timed, setUp asks both sides for their answer and goes
// on only if each finds nothing, so they are compared on the same empty result.
class AutopostIdle : public TimedCase
{
public:
    bool prepare(const BenchContext& context) override
    {
        return RecurringBench::makeBase(context, RecurringBench::notDueItems());
    }

protected:
    bool setUp(const BenchContext& context) override
    {
        if (!m_session.open(RecurringBench::basePath(context)))
            return false;
        const int posted = RecurringBench::processAutoPost(m_session);
        if (posted != 0) {
            std::fprintf(stderr, "bench: autopost_idle: %d items were due\n", posted);
            return false;
        }
        const std::optional<qint64> due = ShellSql::rowCount(context, RecurringBench::basePath(context), select());
        // A count that could not be obtained fails the case just as a non-zero one does, so a
        // broken SELECT cannot pass for an empty result.
        if (!due || *due != 0) {
            std::fprintf(stderr, "bench: autopost_idle: the floor finds items due\n");
            return false;
        }
        return true;
    }

    Measure ours(const BenchContext&) override
    {
        return Measure::ofCall([this] { Timing::keep(RecurringBench::processAutoPost(m_session)); });
    }

    Measure floor(const BenchContext& context) override
    {
        return Measure::ofSqlite(RecurringBench::basePath(context), select() + QLatin1Char(';'));
    }

private:
    // Built anew from today's local date at each call and left without a semicolon, which floor
    // adds for the shell.
    static QString select() { return RecurringSql::dueForAutoPostSelect(QDate::currentDate()); }

    LedgerSession m_session;
};

}

TALLIMOR_BENCH_CASE(AutopostIdle, "autopost_idle")
