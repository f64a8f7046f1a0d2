// The register page's reload of the 20,000-row account (header, totals,
// rows, position) until the event loop is idle, against the register read
// it cannot do without.
#include "app/AppState.h"
#include "cases/RegisterPageBench.h"
#include "data/TransactionRepository.h"
#include "lib/BenchLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/Timing.h"

namespace {

class RegisterPageReload : public RegisterPageBench
{
protected:
    Measure ours(const BenchContext&) override
    {
        return Measure::ofCall([this] { refreshPage(); });
    }

    Measure floor(const BenchContext&) override
    {
        return Measure::ofCall([this] {
            Timing::keep(m_state->transactions()->getRegister(BenchLedger::accountId(BenchLedger::kLargeAccount)).size());
        });
    }
};

}

TALLIMOR_BENCH_WIDGET_CASE(RegisterPageReload, "register_page_reload_20k")
