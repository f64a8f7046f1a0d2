#pragma once

#include "models/RecurringTransaction.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <optional>

class Database;
class QSqlQuery;

// The table recurring_transactions: the recurring window's list, the items
// due for posting, writes (which warn about a broken next due date but
// save all the same), soft delete and restore by account, and sync marks.
class RecurringRepository : public QObject
{
    Q_OBJECT

public:
    explicit RecurringRepository(Database* database, QObject* parent = nullptr);

    // Active items first, then by next due date, then by payee ignoring case.
    QList<RecurringTransaction> getAll() const;
    QList<RecurringTransaction> getPending() const;
    // Live, active items whose next due date is today (local) or earlier.
    QList<RecurringTransaction> getDueForPosting() const;
    std::optional<RecurringTransaction> getById(const QString& id) const;
    int count() const;

    bool insert(const RecurringTransaction& item);
    bool update(const RecurringTransaction& item);
    bool softDelete(const QString& id);
    int softDeleteByAccount(const QString& accountId);
    // Brings back the account's rows deleted at or after deletedSince, an
    // ISO 8601 timestamp text compared as text.
    int restoreByAccount(const QString& accountId, const QString& deletedSince);
    bool markSynced(const QString& id, const QString& serverId);
    int markAllPendingForResync();

signals:
    void recurringChanged();

private:
    RecurringTransaction readRow(const QSqlQuery& query) const;
    QList<RecurringTransaction> select(const char* condition, const QVariantList& values) const;
    // Emits recurringChanged() when a bulk write changed rows; 0 on failure.
    int countChanges(int changed);

    Database* m_database;
};
