/*
 * Holds one transaction of an account as plain data with its sync state; deletion and transfer
 * status are derived from fields.
 */
#pragma once

#include "models/SyncStatus.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

struct Transaction {
    QString id;
    QString accountId;
    QDate date;
    QString payee;
    QString memo;
    // Signed: it is added to the running balance, so -2500 takes 10000 down to 7500.
    qint64 amount = 0;
    QString categoryId;
    QString checkNumber;
    bool cleared = false;
    bool reconciled = false;
    QString transferLinkId;
    QString transferDestAccountId;
    bool isSplit = false;
    QString recurringId;

    int version = 1;
    SyncStatus syncStatus = SyncStatus::Pending;
    QString serverId;
    QDateTime createdAt;
    QDateTime updatedAt;
    // Empty while the row is live; a set time marks a soft deletion.
    std::optional<QDateTime> deletedAt;

    bool isDeleted() const { return deletedAt.has_value(); }
    // Only the link counts; a destination account alone is not a transfer.
    bool isTransfer() const { return !transferLinkId.isEmpty(); }
};
