// One inline save of a typed new row in the 20,000-row account until the
// event loop is idle, against one reload of the page: the save is a write
// and one reload, nothing more.
#include "cases/RegisterPageBench.h"
#include "lib/BenchRegistry.h"

namespace {

class RegisterSave : public RegisterPageBench
{
protected:
    Measure ours(const BenchContext&) override
    {
        return Measure::ofCall([this] { saveTypedRow(QStringLiteral("Cedar Hardware")); });
    }

    Measure floor(const BenchContext&) override
    {
        return Measure::ofCall([this] { refreshPage(); });
    }
};

}

TALLIMOR_BENCH_WIDGET_CASE(RegisterSave, "register_save_20k")
