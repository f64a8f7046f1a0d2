#pragma once

#include "lib/BenchContext.h"

#include <QByteArray>
#include <QString>

// The files the backup cases compare against: our archive of the shared
// ledger, its rows as loose JSON files, an empty ledger and the restore's
// inserts as one SQL script.
namespace BackupFiles {

QString archivePath(const BenchContext& context);
QString rowsDir(const BenchContext& context);
QString emptyLedgerPath(const BenchContext& context);
QString insertsPath(const BenchContext& context);
QString targetPath(const BenchContext& context);

// Exports the shared ledger into archivePath; false with the reason on stderr.
bool writeArchive(const BenchContext& context);
QByteArray readArchive(const BenchContext& context);
// Every entry of the archive as a file under rowsDir, paths as in the archive.
bool extractRows(const BenchContext& context);
// A migrated ledger without rows, and the script that inserts the archive's
// rows into it as the restore writes them, in one transaction.
bool writeEmptyLedgerAndInserts(const BenchContext& context);
// Replaces targetPath with a copy of the empty ledger.
bool resetTarget(const BenchContext& context);

}
