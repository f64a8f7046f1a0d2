// Painting the register in two-line mode (memo under the payee, painted by
// the delegate itself) against the standard one-line painting: a 1280 by
// 800 table scrolled to row 50,000 of a 100,000-row account.
#include "cases/RegisterBench.h"
#include "cases/WorkLedger.h"
#include "lib/BenchLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/LedgerGenerator.h"

namespace {

class RegisterPaintTwoLine : public TimedCase
{
public:
    bool prepare(const BenchContext& context) override
    {
        return LedgerGenerator(RegisterBench::shapeWithLargeAccount(100000))
            .generate(WorkLedger::path(context, QStringLiteral("large.db")));
    }

protected:
    bool setUp(const BenchContext& context) override
    {
        RegisterBench::Loaded loaded;
        if (!RegisterBench::read(WorkLedger::path(context, QStringLiteral("large.db")),
                                 BenchLedger::accountId(BenchLedger::kLargeAccount), loaded))
            return false;
        m_twoLine = std::make_unique<RegisterBench::Table>(loaded, true);
        m_oneLine = std::make_unique<RegisterBench::Table>(loaded, false);
        return m_twoLine->scrollTo(50000) && m_oneLine->scrollTo(50000);
    }

    Measure ours(const BenchContext&) override
    {
        return Measure::ofCall([this] { m_twoLine->render(); });
    }

    Measure floor(const BenchContext&) override
    {
        return Measure::ofCall([this] { m_oneLine->render(); });
    }

private:
    std::unique_ptr<RegisterBench::Table> m_twoLine;
    std::unique_ptr<RegisterBench::Table> m_oneLine;
};

}

TALLIMOR_BENCH_WIDGET_CASE(RegisterPaintTwoLine, "register_paint_twoline")
