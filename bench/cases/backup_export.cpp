// The backup archive of the whole 100,000-transaction ledger, built in
// memory, against zip compressing a folder of the same per-row JSON files.
#include "cases/BackupFiles.h"
#include "data/Database.h"
#include "lib/BenchLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"
#include "services/BackupService.h"

#include <QFile>

namespace {

// Times exportBackup on an open database against the zip command. prepare writes one archive and
// unpacks its rows, which gives zip its input folder, while ours builds its archive afresh from
// the database in each call.
class ExportCase : public TimedCase
{
public:
    bool prepare(const BenchContext& context) override
    {
        return BackupFiles::writeArchive(context) && BackupFiles::extractRows(context);
    }

protected:
    bool setUp(const BenchContext& context) override { return BenchLedger::open(m_database, context.ledgerPath); }

    Measure ours(const BenchContext&) override
    {
        return Measure::ofCall([this] { Timing::keep(BackupService(&m_database).exportBackup().archive.size()); });
    }

    Measure floor(const BenchContext& context) override
    {
        // The archive goes one level above rows, so zip does not find its own output among its
        // input.
        Measure measure = Measure::ofCommand(QStringLiteral("cd rows && zip -q -r ../floor.zip ."));
        const QString output = context.workDir + QStringLiteral("/floor.zip");
        // zip updates an archive that already exists, so the old one is removed to make each run
        // start from nothing.
        measure.beforeEach = [output] { QFile::remove(output); };
        return measure;
    }

private:
    Database m_database;
};

}

TALLIMOR_BENCH_CASE(ExportCase, "backup_export")
