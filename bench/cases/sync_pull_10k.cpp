// How the pull grows: 10,000 records of the test data service on loopback
// pulled into an empty ledger (the fifty pages one run takes) against
// 1,000. Ten times the records should take about ten times as long, not
// more.
#include "cases/SyncBench.h"
#include "cases/WorkLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/LedgerGenerator.h"
#include "lib/TimedCase.h"

namespace {

// Ten accounts and the sixty categories of every generated ledger; the
// rest are transactions.
constexpr int kAccounts = 10;
constexpr int kOtherRecords = kAccounts + 60;

QString path(const BenchContext& context, const char* name)
{
    return WorkLedger::path(context, QLatin1String(name));
}

bool makeSource(const QString& file, int records)
{
    return LedgerGenerator(SyncBench::shapeOf(records - kOtherRecords, kAccounts)).generate(file)
        && SyncBench::markAllPending(file);
}

class SyncPull10k : public TimedCase
{
public:
    bool prepare(const BenchContext& context) override
    {
        return makeSource(path(context, "large.db"), 10000) && makeSource(path(context, "small.db"), 1000);
    }

protected:
    bool setUp(const BenchContext& context) override
    {
        m_large = std::make_unique<SyncPull>(path(context, "large.db"), path(context, "large-work.db"));
        m_small = std::make_unique<SyncPull>(path(context, "small.db"), path(context, "small-work.db"));
        return m_large->setUp() && m_small->setUp();
    }

    Measure ours(const BenchContext&) override { return m_large->measure(); }
    Measure floor(const BenchContext&) override { return m_small->measure(); }

private:
    std::unique_ptr<SyncPull> m_large;
    std::unique_ptr<SyncPull> m_small;
};

}

TALLIMOR_BENCH_CASE(SyncPull10k, "sync_pull_10k")
