// The restore of the whole ledger's archive into an empty database,
// against the sqlite3 shell running the same inserts in one transaction.
#include "cases/BackupFiles.h"
#include "data/Database.h"
#include "lib/BenchLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"
#include "services/BackupService.h"

#include <cstdio>

namespace {

// Times importBackup against the sqlite3 shell, with both sides filling the same target file in
// turn. Before each run the target is put back to its empty state: ours then reopens it through
// m_database, while floor leaves it closed for the shell. setUp reads the archive into memory
// once, so reading it is not part of the timed restore, and tries one full restore before anything
// is measured.
class BackupRestore : public TimedCase
{
public:
    bool prepare(const BenchContext& context) override
    {
        return BackupFiles::writeArchive(context) && BackupFiles::writeEmptyLedgerAndInserts(context);
    }

protected:
    bool setUp(const BenchContext& context) override
    {
        m_archive = BackupFiles::readArchive(context);
        // One restore up front: it must write every row, as the floor does.
        if (!reopenEmpty(context))
            return false;
        const BackupResult result = BackupService(&m_database).importBackup(m_archive, ImportMode::Replace);
        // Zero imported rows also fail, since an archive with nothing in it would otherwise pass
        // with no errors and no skips.
        if (!result.errors.isEmpty() || result.totalSkipped() != 0 || result.totalImported() == 0) {
            std::fprintf(stderr, "bench: restore wrote %d rows, skipped %d, %d errors\n", result.totalImported(),
                         result.totalSkipped(), int(result.errors.size()));
            return false;
        }
        return true;
    }

    Measure ours(const BenchContext& context) override
    {
        Measure measure = Measure::ofCall([this] {
            Timing::keep(BackupService(&m_database).importBackup(m_archive, ImportMode::Replace).totalImported());
        });
        measure.beforeEach = [this, context] { reopenEmpty(context); };
        return measure;
    }

    Measure floor(const BenchContext& context) override
    {
        // The file names are relative, so the command has to run in the case's directory. With
        // -bail the shell stops at the first failing insert instead of carrying on with the rest.
        Measure measure =
            Measure::ofCommand(QStringLiteral("%1 -batch -bail target.db < inserts.sql").arg(context.sqlite3));
        measure.beforeEach = [this, context] {
            // Our own connection is closed first, so it neither holds the file while it is
            // replaced nor locks out the shell.
            m_database.close();
            BackupFiles::resetTarget(context);
        };
        return measure;
    }

private:
    bool reopenEmpty(const BenchContext& context)
    {
        m_database.close();
        // The order matters: the target is opened only once it has been reset, so a failed reset
        // never leaves old rows open for a restore.
        return BackupFiles::resetTarget(context) && BenchLedger::open(m_database, BackupFiles::targetPath(context));
    }

    QByteArray m_archive;
    Database m_database;
};

}

TALLIMOR_BENCH_CASE(BackupRestore, "backup_restore")
