// A bank's CSV file of 50,000 rows imported into a new, empty account of
// the ten-year ledger, against the shell storing the same 50,000 rows
// (the ones our run stored, dumped as INSERT statements) in one
// transaction, through the same schema, triggers and indexes.
#include "cases/ImportBench.h"
#include "cases/LedgerSession.h"
#include "cases/WorkLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/ShellSql.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"

namespace {

QString oursPath(const BenchContext& context)
{
    return WorkLedger::path(context, QStringLiteral("ours.db"));
}

QString floorPath(const BenchContext& context)
{
    return WorkLedger::path(context, QStringLiteral("floor.db"));
}

QString insertsPath(const BenchContext& context)
{
    return WorkLedger::path(context, QStringLiteral("inserts.sql"));
}

class CsvImport50k : public TimedCase
{
public:
    bool prepare(const BenchContext& context) override
    {
        if (!ImportBench::prepareCsv(context, {ImportBench::kCsvRows}))
            return false;
        LedgerSession session;
        WorkLedger::reopenCopy(session, ImportBench::basePath(context), oursPath(context));
        const int imported = ImportBench::importCsv(session, ImportBench::csvPath(context, ImportBench::kCsvRows));
        // Closed before the dump, so the shell reads ours.db with no connection of ours still open
        // on it.
        session.close();
        // The steps stop at the first failure: unless all 50,000 rows were imported, no script is
        // dumped and the shell cannot be timed on a smaller job.
        return ImportBench::importedAll(context, imported, ImportBench::kCsvRows)
            && ShellSql::dumpInserts(context, oursPath(context), QStringLiteral("transactions"),
                                     QStringLiteral("account_id = %1").arg(ShellSql::literal(ImportBench::accountId(0))),
                                     insertsPath(context))
            && WorkLedger::copy(ImportBench::basePath(context), floorPath(context));
    }

protected:
    // Nothing to open here, as beforeEach in ours opens the session on a fresh copy.
    bool setUp(const BenchContext&) override { return true; }

    Measure ours(const BenchContext& context) override
    {
        Measure measure = Measure::ofCall([this, context] {
            Timing::keep(ImportBench::importCsv(m_session, ImportBench::csvPath(context, ImportBench::kCsvRows)));
        });
        // The copy is made here and not in the measured call, so that the import alone is timed.
        measure.beforeEach = [this, context] {
            WorkLedger::reopenCopy(m_session, ImportBench::basePath(context), oursPath(context));
        };
        return measure;
    }

    Measure floor(const BenchContext& context) override
    {
        return ShellSql::transactionOf(floorPath(context), ImportBench::basePath(context), insertsPath(context));
    }

private:
    LedgerSession m_session;
};

}

TALLIMOR_BENCH_CASE(CsvImport50k, "csv_import_50k")
