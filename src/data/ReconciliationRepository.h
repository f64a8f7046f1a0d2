#pragma once

#include "models/Reconciliation.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <optional>

class Database;
class QSqlQuery;

// The table reconciliations, one row per finished reconciliation of an
// account. There is no single-row delete: rows go and come back with
// their account.
class ReconciliationRepository : public QObject
{
    Q_OBJECT

public:
    explicit ReconciliationRepository(Database* database, QObject* parent = nullptr);

    // Latest statement date first.
    QList<Reconciliation> getByAccount(const QString& accountId) const;
    // By statement date; the completion time plays no part.
    std::optional<Reconciliation> getLatest(const QString& accountId) const;
    QList<Reconciliation> getPending() const;
    std::optional<Reconciliation> getById(const QString& id) const;

    // Fills in an unset created or updated time with the current UTC time.
    // Stores the record as given (a new row of the user's, or a pulled one).
    bool insert(const Reconciliation& reconciliation);
    // The user's writes: each stores one version more than the stored row,
    // pending, updated now (see WriteStamp).
    bool update(const Reconciliation& reconciliation);
    int softDeleteByAccount(const QString& accountId);
    // Brings back the account's rows deleted at or after deletedSince, an
    // ISO 8601 timestamp text compared as text.
    int restoreByAccount(const QString& accountId, const QString& deletedSince);
    // The sync engine's write of a pulled record: every field as given.
    bool storePulled(const Reconciliation& reconciliation);
    bool markSynced(const QString& id, const QString& serverId);
    int markAllPendingForResync();

signals:
    void reconciliationsChanged();

private:
    static QVariantList fieldValues(const Reconciliation& reconciliation);
    // Runs one write and announces it; false after a logged failure.
    bool write(const char* operation, const QString& sql, const QVariantList& values);
    Reconciliation readRow(const QSqlQuery& query) const;
    QList<Reconciliation> select(const char* condition, const QVariantList& values) const;
    // Emits reconciliationsChanged() when a bulk write changed rows; 0 on failure.
    int countChanges(int changed);

    Database* m_database;
};
