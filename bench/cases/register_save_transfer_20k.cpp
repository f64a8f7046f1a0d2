// The same inline save for a transfer to another account: both rows are
// written, and the page still reloads only once.
#include "cases/RegisterPageBench.h"
#include "lib/BenchRegistry.h"

namespace {

class RegisterSaveTransfer : public RegisterPageBench
{
protected:
    Measure ours(const BenchContext&) override
    {
        const QString payee = QStringLiteral("[Transfer] ") + accountName(1);
        return Measure::ofCall([this, payee] { saveTypedRow(payee); });
    }

    Measure floor(const BenchContext&) override
    {
        return Measure::ofCall([this] { refreshPage(); });
    }
};

}

TALLIMOR_BENCH_WIDGET_CASE(RegisterSaveTransfer, "register_save_transfer_20k")
