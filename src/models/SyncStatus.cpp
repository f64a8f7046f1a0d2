/*
 * Translates sync states to text keys and back, with Pending as the fallback both ways.
 */
#include "models/SyncStatus.h"

QString syncStatusToString(SyncStatus status)
{
    switch (status) {
    case SyncStatus::Synced: return QStringLiteral("synced");
    case SyncStatus::Conflict: return QStringLiteral("conflict");
    case SyncStatus::Pending: break;
    }
    return QStringLiteral("pending");
}

SyncStatus syncStatusFromString(const QString& text)
{
    if (text == QLatin1String("synced")) return SyncStatus::Synced;
    if (text == QLatin1String("conflict")) return SyncStatus::Conflict;
    // Unknown text must not pass for Synced, so it counts as still pending.
    return SyncStatus::Pending;
}
