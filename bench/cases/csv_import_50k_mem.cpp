// Peak memory of importing the 50,000-row CSV file into a new, empty
// account of the ten-year ledger, in a process that has only opened it.
#include "cases/ImportBench.h"
#include "cases/LedgerSession.h"
#include "cases/WorkLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/MemoryCase.h"
#include "lib/Timing.h"

namespace {

class CsvImport50kMemory : public MemoryCase
{
public:
    bool prepare(const BenchContext& context) override
    {
        return ImportBench::prepareCsv(context, {ImportBench::kCsvRows});
    }

protected:
    bool setUp(const BenchContext& context) override
    {
        m_context = context;
        WorkLedger::reopenCopy(m_session, ImportBench::basePath(context), WorkLedger::path(context, QStringLiteral("work.db")));
        return true;
    }

    void work() override
    {
        Timing::keep(ImportBench::importCsv(m_session, ImportBench::csvPath(m_context, ImportBench::kCsvRows)));
    }

private:
    BenchContext m_context;
    LedgerSession m_session;
};

}

TALLIMOR_BENCH_CASE(CsvImport50kMemory, "csv_import_50k_mem")
