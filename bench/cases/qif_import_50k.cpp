// Two QIF files of 25,000 records each, a checking and a savings account
// with 5,000 transfers between them, inspected and then imported into two
// new, empty accounts of the ten-year ledger, against the shell storing
// the same 50,000 rows (the ones our run stored, transfer links included)
// in one transaction.
#include "cases/ImportBench.h"
#include "cases/LedgerSession.h"
#include "cases/WorkLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/ShellSql.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"

#include <cstdio>

namespace {

QString path(const BenchContext& context, const char* name)
{
    return WorkLedger::path(context, QLatin1String(name));
}

// The import runs once untimed in prepare, because the shell can only replay rows that an import
// of ours has already stored. After that ours repeats the import on a fresh copy of the base
// ledger, and the floor runs the dumped INSERT statements on its own copy.
class QifImport50k : public TimedCase
{
public:
    bool prepare(const BenchContext& context) override
    {
        if (!ImportBench::prepareQif(context))
            return false;
        LedgerSession session;
        WorkLedger::reopenCopy(session, ImportBench::basePath(context), path(context, "ours.db"));
        const ImportResult result = ImportBench::importQif(session, context);
        // Closed first, so that the dump below reads ours.db without our connection on it.
        session.close();
        // Two files of 25,000 records make 50,000 rows. A lower count, or a transfer left
        // unlinked, would give the floor a different job, so prepare fails.
        const int expected = 2 * ImportBench::kQifRecordsPerFile;
        if (result.imported != expected || result.transfersLinked != ImportBench::kQifTransfers) {
            std::fprintf(stderr, "bench: %s: imported %d rows and %d transfers instead of %d and %d\n",
                         qPrintable(context.caseName), result.imported, result.transfersLinked, expected,
                         ImportBench::kQifTransfers);
            return false;
        }
        // Both accounts were empty before the import, so filtering on their ids picks out just the
        // imported rows.
        return ShellSql::dumpInserts(context, path(context, "ours.db"), QStringLiteral("transactions"),
                                     QStringLiteral("account_id IN (%1, %2)")
                                         .arg(ShellSql::literal(ImportBench::accountId(0)),
                                              ShellSql::literal(ImportBench::accountId(1))),
                                     path(context, "inserts.sql"))
            && WorkLedger::copy(ImportBench::basePath(context), path(context, "floor.db"));
    }

protected:
    bool setUp(const BenchContext&) override { return true; }

    Measure ours(const BenchContext& context) override
    {
        Measure measure = Measure::ofCall(
            [this, context] { Timing::keep(ImportBench::importQif(m_session, context).imported); });
        // Every run needs the two accounts empty again; without a new copy the second run would
        // import into accounts that already hold the same records.
        measure.beforeEach = [this, context] {
            WorkLedger::reopenCopy(m_session, ImportBench::basePath(context), path(context, "ours.db"));
        };
        return measure;
    }

    Measure floor(const BenchContext& context) override
    {
        return ShellSql::transactionOf(path(context, "floor.db"), ImportBench::basePath(context),
                                       path(context, "inserts.sql"));
    }

private:
    LedgerSession m_session;
};

}

TALLIMOR_BENCH_CASE(QifImport50k, "qif_import_50k")
