#pragma once

#include "services/BackupResult.h"

#include <QList>
#include <QString>

// The layout of a backup archive: one "folder/id.json" entry per row of
// the six ledger tables, in the order below, then "manifest.json".
namespace BackupFormat {

struct Table {
    const char* folder;
    const char* table;
    const char* countKey;
    int BackupResult::*imported;
    int BackupResult::*skipped;
};

// Referenced tables come before the tables that refer to them, so a
// restore in this order satisfies the foreign keys.
const QList<Table>& tables();

constexpr int kFormatVersion = 1;
constexpr char kManifestName[] = "manifest.json";

// A restore refuses an entry larger than this, and an archive whose
// entries add up to more than the total.
constexpr qint64 kMaxEntryBytes = qint64(64) * 1024 * 1024;
constexpr qint64 kMaxTotalBytes = qint64(2) * 1024 * 1024 * 1024;

// "folder/id.json", the id percent-encoded wherever it holds anything but
// ASCII letters, digits, "-", "_" and ".", and also when it is "." or
// "..", so no entry name can climb out of its folder.
QString entryName(const char* folder, const QString& id);

}
