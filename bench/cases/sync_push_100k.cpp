// How the full push grows: every row of the ten-year ledger of 100,000
// transactions against every row of one of 10,000, each to an empty test
// data service on loopback. Ten times the rows should take about ten
// times as long, not more.
#include "cases/SyncBench.h"
#include "cases/WorkLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/LedgerGenerator.h"
#include "lib/TimedCase.h"

namespace {

QString path(const BenchContext& context, const char* name)
{
    return WorkLedger::path(context, QLatin1String(name));
}

class SyncPush100k : public TimedCase
{
public:
    bool prepare(const BenchContext& context) override
    {
        return WorkLedger::copy(context.ledgerPath, path(context, "large.db"))
            && SyncBench::markAllPending(path(context, "large.db"))
            && LedgerGenerator(SyncBench::shapeOf(10000, LedgerShape().accounts)).generate(path(context, "small.db"))
            && SyncBench::markAllPending(path(context, "small.db"));
    }

protected:
    bool setUp(const BenchContext& context) override
    {
        m_large = std::make_unique<SyncPush>(path(context, "large.db"), path(context, "large-work.db"));
        m_small = std::make_unique<SyncPush>(path(context, "small.db"), path(context, "small-work.db"));
        return m_large->setUp() && m_small->setUp();
    }

    Measure ours(const BenchContext&) override { return m_large->measure(); }
    Measure floor(const BenchContext&) override { return m_small->measure(); }

private:
    std::unique_ptr<SyncPush> m_large;
    std::unique_ptr<SyncPush> m_small;
};

}

TALLIMOR_BENCH_CASE(SyncPush100k, "sync_push_100k")
