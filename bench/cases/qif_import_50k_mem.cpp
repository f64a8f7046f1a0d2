// Peak memory of inspecting and importing the two QIF files of 25,000
// records each into new, empty accounts of the ten-year ledger, in a
// process that has only opened it; stderr names the files' size, which
// bounds what the import may hold above the baseline (ten times).
#include "cases/ImportBench.h"
#include "cases/LedgerSession.h"
#include "cases/WorkLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/MemoryCase.h"
#include "lib/Timing.h"

#include <QFileInfo>
#include <cstdio>

namespace {

class QifImport50kMemory : public MemoryCase
{
public:
    bool prepare(const BenchContext& context) override { return ImportBench::prepareQif(context); }

protected:
    bool setUp(const BenchContext& context) override
    {
        m_context = context;
        WorkLedger::reopenCopy(m_session, ImportBench::basePath(context),
                               WorkLedger::path(context, QStringLiteral("work.db")));
        qint64 bytes = 0;
        for (const QString& file : ImportBench::qifFiles(context))
            bytes += QFileInfo(file).size();
        std::fprintf(stderr, "bench: %s: QIF files of %lld kB\n", qPrintable(context.caseName),
                     static_cast<long long>(bytes / 1024));
        return bytes > 0;
    }

    void work() override { Timing::keep(ImportBench::importQif(m_session, m_context).imported); }

private:
    BenchContext m_context;
    LedgerSession m_session;
};

}

TALLIMOR_BENCH_CASE(QifImport50kMemory, "qif_import_50k_mem")
