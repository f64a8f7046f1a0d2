/*
 * Opens the program's state once the ledger is in place, and gives null when either step fails.
 */
#include "cases/WindowState.h"

#include "cases/MainWindowBench.h"
#include "lib/BenchContext.h"

namespace WindowState {

std::unique_ptr<AppState> open(const BenchContext& context)
{
    if (!MainWindowBench::useLedger(context, context.ledgerPath))
        return nullptr;
    auto state = std::make_unique<AppState>();
    if (!state->initialize())
        return nullptr;
    return state;
}

}
