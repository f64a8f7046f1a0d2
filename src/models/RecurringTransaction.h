/*
 * Describes a transaction that repeats, as plain data: what to post, its schedule and its sync
 * state. The queries are derived from the fields on each call, so changing a field changes their
 * answer at once.
 */
#pragma once

#include "models/SyncStatus.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

enum class Frequency {
    Daily = 0,
    Weekly = 1,
    Biweekly = 2,
    Monthly = 3,
    SemiMonthly = 4,
    Quarterly = 5,
    SemiAnnual = 6,
    Annual = 7,
};

QString frequencyToString(Frequency frequency);
Frequency frequencyFromString(const QString& text);

struct RecurringTransaction {
    QString id;
    QString accountId;
    QString payee;
    QString memo;
    qint64 amount = 0;
    QString categoryId;
    Frequency frequency = Frequency::Monthly;
    int intervalCount = 1;
    int semimonthlyDay1 = 1;   // 1-31, 0 = last day of the month
    int semimonthlyDay2 = 15;
    QDate startDate;
    // Empty when no end is set; isDue does not consult it, nor leadDays or deletedAt.
    std::optional<QDate> endDate;
    QDate nextDueDate;
    bool autoPost = false;
    int leadDays = 0;
    bool isActive = true;
    // Filling this in is enough to make isTransfer true, unlike in Transaction, where the link id
    // decides.
    QString transferDestAccountId;

    int version = 1;
    SyncStatus syncStatus = SyncStatus::Pending;
    QString serverId;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> deletedAt;

    bool isDeleted() const { return deletedAt.has_value(); }
    bool isTransfer() const { return !transferDestAccountId.isEmpty(); }
    // An unset next due date orders before every date, so it is due.
    bool isDue() const;
};
