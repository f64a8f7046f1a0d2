#pragma once

#include "data/SqlValue.h"
#include "models/SyncStatus.h"

#include <QString>
#include <QVariantList>

// The sync columns of the two ways a row of a synced kind is written.
//
// A write made for the user stores one version more than the stored row
// (so the service and the other devices take it as the newer copy,
// whatever the service does with versions), pending for the next push, and
// the updated time now. The repositories append kUser to the SET list of
// each such UPDATE.
//
// The sync engine's write of a pulled record stores what the service sent:
// its version, synced, its server id, updated and deleted times.
namespace WriteStamp {

// Binds the updated time, SqlValue::nowText().
inline constexpr char kUser[] = "version = version + 1, sync_status = 'pending', updated_at = ?";

// Ends an UPDATE whose SET list is open; binds pulled(record).
inline constexpr char kPulledWhereId[] =
    "version = ?, sync_status = ?, server_id = ?, updated_at = ?, deleted_at = ? WHERE id = ?";

template <typename Record>
QVariantList pulled(const Record& record)
{
    return {record.version, syncStatusToString(record.syncStatus), record.serverId,
            SqlValue::timestamp(record.updatedAt), SqlValue::optionalTimestamp(record.deletedAt), record.id};
}

}
