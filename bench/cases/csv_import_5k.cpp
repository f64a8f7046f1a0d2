// How the CSV import grows: 50,000 rows against 5,000 rows of the same
// file, each into a new, empty account of the ten-year ledger. Ten times
// the rows should take about ten times as long, not more.
#include "cases/ImportBench.h"
#include "cases/LedgerSession.h"
#include "cases/WorkLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"

namespace {

constexpr int kSmallRows = 5000;

class CsvImport5k : public TimedCase
{
public:
    bool prepare(const BenchContext& context) override
    {
        return ImportBench::prepareCsv(context, {ImportBench::kCsvRows, kSmallRows});
    }

protected:
    bool setUp(const BenchContext& context) override
    {
        WorkLedger::reopenCopy(m_session, ImportBench::basePath(context), workPath(context));
        return ImportBench::importedAll(context, ImportBench::importCsv(m_session, ImportBench::csvPath(context, kSmallRows)),
                                        kSmallRows);
    }

    Measure ours(const BenchContext& context) override { return importOf(context, ImportBench::kCsvRows); }
    Measure floor(const BenchContext& context) override { return importOf(context, kSmallRows); }

private:
    static QString workPath(const BenchContext& context) { return WorkLedger::path(context, QStringLiteral("work.db")); }

    Measure importOf(const BenchContext& context, int rows)
    {
        Measure measure = Measure::ofCall(
            [this, context, rows] { Timing::keep(ImportBench::importCsv(m_session, ImportBench::csvPath(context, rows))); });
        measure.beforeEach = [this, context] {
            WorkLedger::reopenCopy(m_session, ImportBench::basePath(context), workPath(context));
        };
        return measure;
    }

    LedgerSession m_session;
};

}

TALLIMOR_BENCH_CASE(CsvImport5k, "csv_import_5k")
