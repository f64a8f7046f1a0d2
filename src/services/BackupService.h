#pragma once

#include "services/BackupExport.h"
#include "services/BackupFormat.h"
#include "services/BackupResult.h"

#include <QByteArray>
#include <QObject>

class Database;
class ZipWriter;

// Turns the six ledger tables into one ZIP archive of per-row JSON files
// and merges such an archive back into the database. Works on bytes only:
// the caller chooses, reads and writes the file.
class BackupService : public QObject
{
    Q_OBJECT

public:
    BackupService(Database* database, QObject* parent = nullptr);

    // The whole ledger, soft-deleted rows included, or an empty archive
    // and the reason: a table that cannot be read or an entry that cannot
    // be written fails the whole export, as a backup missing a table would
    // only show itself on the day it is restored.
    BackupExport exportBackup();

    // The archive is outside input: it is read in memory only, its sizes
    // are bounded, and it names neither tables nor columns that the ledger
    // does not have. Every outcome is in the result.
    BackupResult importBackup(const QByteArray& data, ImportMode mode);
    // Why importBackup would refuse the archive before importing anything,
    // in its own words, or an empty text; the ledger is not touched.
    QString checkBackup(const QByteArray& data);

private:
    QString addTable(ZipWriter& zip, const BackupFormat::Table& table, int* count);

    Database* m_database;
};
