#pragma once

#include "services/BackupResult.h"

#include <QByteArray>
#include <QObject>

class Database;

// Turns the six ledger tables into one ZIP archive of per-row JSON files
// and merges such an archive back into the database. Works on bytes only:
// the caller chooses, reads and writes the file.
class BackupService : public QObject
{
    Q_OBJECT

public:
    BackupService(Database* database, QObject* parent = nullptr);

    // The whole ledger, soft-deleted rows included. Never empty: a table
    // whose query fails is logged and left out, the manifest is always there.
    QByteArray exportBackup();

    // The archive is outside input: it is read in memory only, its sizes
    // are bounded, and it names neither tables nor columns that the ledger
    // does not have. Every outcome is in the result.
    BackupResult importBackup(const QByteArray& data, ImportMode mode);

private:
    Database* m_database;
};
