/*
 * Holds an account's data and sync state as plain values, along with the account types and their
 * text conversions. A fresh value is live and pending sync.
 */
#pragma once

#include "models/SyncStatus.h"
#include "util/Currency.h"

#include <QDateTime>
#include <QString>
#include <optional>

enum class AccountType {
    Checking = 0,
    Savings = 1,
    CreditCard = 2,
    Cash = 3,
    Investment = 4,
    Other = 5,
};

QString accountTypeToString(AccountType type);
AccountType accountTypeFromString(const QString& text);

struct Account {
    QString id;
    QString name;
    AccountType type = AccountType::Checking;
    Currency currency = Currency::USD;
    QString institution;
    QString accountNumberLast4;
    /* Base of the running balance: 10000 with live amounts of -2500 and 400 ends at 7900. */
    qint64 startingBalance = 0;
    int sortOrder = 0;
    bool isShared = false;

    int version = 1;
    SyncStatus syncStatus = SyncStatus::Pending;
    QString serverId;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> deletedAt;

    bool isDeleted() const { return deletedAt.has_value(); }
};
