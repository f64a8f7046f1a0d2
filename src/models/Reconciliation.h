/*
 * Carries an account's reconciliation against a statement as plain data, with its sync state.
 */
#pragma once

#include "models/SyncStatus.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

struct Reconciliation {
    QString id;
    QString accountId;
    QDate statementDate;
    qint64 statementBalance = 0;
    qint64 reconciledBalance = 0;
    QDateTime completedAt;

    int version = 1;
    SyncStatus syncStatus = SyncStatus::Pending;
    QString serverId;
    QDateTime createdAt;
    QDateTime updatedAt;
    /* A value here marks the record deleted while its other fields stay readable. */
    std::optional<QDateTime> deletedAt;

    bool isDeleted() const { return deletedAt.has_value(); }
};
