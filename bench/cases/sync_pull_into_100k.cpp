// Whether the ledger's size weighs on a pull: 10,000 records new to the
// ledger, pulled from the test data service on loopback into the
// generated ten-year ledger of 100,000 transactions (everything in it
// synced, so nothing is pushed), against the same pull into an empty
// ledger. Looking local rows up by server id must not read the whole
// ledger again and again.
#include "cases/SyncBench.h"
#include "cases/WorkLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/LedgerGenerator.h"
#include "lib/TimedCase.h"

namespace {

// Ten accounts and the sixty categories of every generated ledger; the
// rest are transactions.
constexpr int kAccounts = 10;
constexpr int kRecords = 10000;
constexpr int kOtherRecords = kAccounts + 60;

QString path(const BenchContext& context, const char* name)
{
    return WorkLedger::path(context, QLatin1String(name));
}

class SyncPullInto100k : public TimedCase
{
public:
    bool prepare(const BenchContext& context) override
    {
        return LedgerGenerator(SyncBench::shapeOf(kRecords - kOtherRecords, kAccounts)).generate(path(context, "source.db"))
            && SyncBench::markAllPending(path(context, "source.db"))
            && WorkLedger::copy(context.ledgerPath, path(context, "large-base.db"))
            && SyncBench::markAllSynced(path(context, "large-base.db"));
    }

protected:
    bool setUp(const BenchContext& context) override
    {
        m_large = std::make_unique<SyncPull>(path(context, "source.db"), path(context, "large-work.db"),
                                             path(context, "large-base.db"), true);
        m_empty = std::make_unique<SyncPull>(path(context, "source.db"), path(context, "empty-work.db"), QString(),
                                             true);
        return m_large->setUp() && m_empty->setUp();
    }

    Measure ours(const BenchContext&) override { return m_large->measure(); }
    Measure floor(const BenchContext&) override { return m_empty->measure(); }

private:
    std::unique_ptr<SyncPull> m_large;
    std::unique_ptr<SyncPull> m_empty;
};

}

TALLIMOR_BENCH_CASE(SyncPullInto100k, "sync_pull_into_100k")
