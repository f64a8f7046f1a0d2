#pragma once

#include <QString>

// Where a synchronised row stands against the data service.
enum class SyncStatus {
    Pending = 0,
    Synced = 1,
    Conflict = 2,
};

QString syncStatusToString(SyncStatus status);
SyncStatus syncStatusFromString(const QString& text);
