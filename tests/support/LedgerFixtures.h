#pragma once

#include "models/Account.h"
#include "models/RecurringTransaction.h"
#include "models/Transaction.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// Small records and raw rows for the repository tests: records carry the
// timestamps a caller must set before saving.
namespace LedgerFixtures {

// 2025-03-14T09:26:53Z, the fixed created and updated time of the records below.
QDateTime fixedStamp();

Account account(const QString& id, const QString& name, qint64 startingBalance = 0);
Transaction transaction(const QString& id, const QString& accountId, const QDate& date, const QString& payee,
                        qint64 amount);
// A monthly "Rent" of -1,200.00 in the account, next due on `nextDue`,
// with a new id.
RecurringTransaction monthlyRent(const QString& accountId, const QDate& nextDue);

// Writes a category row directly; an empty parent is stored as NULL.
bool insertCategory(QSqlDatabase& db, const QString& id, const QString& name, const QString& parentId = QString(),
                    bool deleted = false);

// Empty when the full-text index agrees with the transactions table, else
// the database's complaint. Compares the index with its content table, not
// only with itself.
QString fullTextIndexError(QSqlDatabase& db);

}
