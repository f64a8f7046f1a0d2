// What our side of a full push costs: every row of the ten-year ledger of
// 100,000 transactions pushed to an empty test data service on loopback
// (collecting the rows, sending the pages, marking the rows synced), as
// in sync_push_100k, against a bare HTTP client posting the same pages,
// built beforehand, to the same service. The service's own work is in
// both; what is left over is ours.
#include "cases/SyncBench.h"
#include "cases/WorkLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/TimedCase.h"

namespace {

QString path(const BenchContext& context, const char* name)
{
    return WorkLedger::path(context, QLatin1String(name));
}

class SyncPushVsClient100k : public TimedCase
{
public:
    bool prepare(const BenchContext& context) override
    {
        return WorkLedger::copy(context.ledgerPath, path(context, "large.db"))
            && SyncBench::markAllPending(path(context, "large.db"));
    }

protected:
    bool setUp(const BenchContext& context) override
    {
        m_ours = std::make_unique<SyncPush>(path(context, "large.db"), path(context, "ours-work.db"));
        m_client = std::make_unique<ClientPush>(path(context, "large.db"), path(context, "client-work.db"));
        return m_client->setUp() && m_ours->setUp();
    }

    Measure ours(const BenchContext&) override { return m_ours->measure(); }
    Measure floor(const BenchContext&) override { return m_client->measure(); }

private:
    std::unique_ptr<SyncPush> m_ours;
    std::unique_ptr<ClientPush> m_client;
};

}

TALLIMOR_BENCH_CASE(SyncPushVsClient100k, "sync_push_vs_client_100k")
