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
    // What the hourly auto-posting decides on, read as getAll() reads it.
    struct PostingState {
        QString id;
        bool isActive = false;
        bool autoPost = false;
        QDate nextDueDate;
        int leadDays = 0;
    };

    explicit RecurringRepository(Database* database, QObject* parent = nullptr);

    // Active items first, then by next due date, then by payee ignoring case.
    QList<RecurringTransaction> getAll() const;
    // The posting state of every item getAll() lists, in its order: a few
    // columns instead of whole items, for a run that mostly finds nothing due.
    QList<PostingState> getPostingStates() const;
    QList<RecurringTransaction> getPending() const;
    // Live, active items whose next due date is today (local) or earlier.
    QList<RecurringTransaction> getDueForPosting() const;
    std::optional<RecurringTransaction> getById(const QString& id) const;
    int count() const;

    // Stores the record as given (a new row of the user's, or a pulled one).
    bool insert(const RecurringTransaction& item);
    // The user's writes (an edit, a confirm or skip, a deletion, a restore):
    // each stores one version more than the stored row, pending, updated
    // now (see WriteStamp).
    bool update(const RecurringTransaction& item);
    bool softDelete(const QString& id);
    int softDeleteByAccount(const QString& accountId);
    // Brings back the account's rows deleted at or after deletedSince, an
    // ISO 8601 timestamp text compared as text.
    int restoreByAccount(const QString& accountId, const QString& deletedSince);
    // The sync engine's write of a pulled record: every field as given.
    bool storePulled(const RecurringTransaction& item);
    bool markSynced(const QString& id, const QString& serverId);
    int markAllPendingForResync();

signals:
    void recurringChanged();

private:
    // The columns both updates write, in their order.
    static QVariantList fieldValues(const RecurringTransaction& item);
    // Runs one write and announces it; false after a logged failure.
    bool write(const char* operation, const QString& sql, const QVariantList& values);
    RecurringTransaction readRow(const QSqlQuery& query) const;
    QList<RecurringTransaction> select(const char* condition, const QVariantList& values) const;
    // Emits recurringChanged() when a bulk write changed rows; 0 on failure.
    int countChanges(int changed);

    Database* m_database;
};
