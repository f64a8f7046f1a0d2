// Painting must stay proportional to the rows on screen, not to the rows
// of the account: the two-line render at row 50,000 of a 100,000-row
// account against the same render of a 1,000-row account.
#include "cases/RegisterBench.h"
#include "cases/WorkLedger.h"
#include "lib/BenchLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/LedgerGenerator.h"

namespace {

// Both sides run the same code on accounts that differ a hundredfold in size, so any cost that
// grows with the account shows up as a gap between them.
class RegisterPaintScaling : public TimedCase
{
public:
    bool prepare(const BenchContext& context) override
    {
        // The second ledger is generated only if the first succeeded.
        return LedgerGenerator(RegisterBench::shapeWithLargeAccount(100000))
                   .generate(WorkLedger::path(context, QStringLiteral("large.db")))
            && LedgerGenerator(RegisterBench::shapeWithLargeAccount(1000))
                   .generate(WorkLedger::path(context, QStringLiteral("small.db")));
    }

protected:
    bool setUp(const BenchContext& context) override
    {
        // Each table stands at the middle of its account, 50,000 of 100,000 and 500 of 1,000, so
        // both have rows above and below the visible part.
        m_large = open(WorkLedger::path(context, QStringLiteral("large.db")), 50000);
        m_small = open(WorkLedger::path(context, QStringLiteral("small.db")), 500);
        return m_large && m_small;
    }

    Measure ours(const BenchContext&) override
    {
        return Measure::ofCall([this] { m_large->render(); });
    }

    Measure floor(const BenchContext&) override
    {
        return Measure::ofCall([this] { m_small->render(); });
    }

private:
    // Gives null both when the ledger can't be read and when the table can't scroll to the row;
    // setUp turns either into a failure before anything is measured.
    static std::unique_ptr<RegisterBench::Table> open(const QString& path, int row)
    {
        RegisterBench::Loaded loaded;
        if (!RegisterBench::read(path, BenchLedger::accountId(BenchLedger::kLargeAccount), loaded))
            return nullptr;
        auto table = std::make_unique<RegisterBench::Table>(loaded, true);
        return table->scrollTo(row) ? std::move(table) : nullptr;
    }

    std::unique_ptr<RegisterBench::Table> m_large;
    std::unique_ptr<RegisterBench::Table> m_small;
};

}

TALLIMOR_BENCH_WIDGET_CASE(RegisterPaintScaling, "register_paint_scaling")
