#pragma once

#include "models/Account.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <optional>
#include <utility>

class Database;
class QSqlQuery;

// Reads and writes the accounts table. Soft-deleted accounts stay in the
// table so their deletion can be pushed to the data service.
class AccountRepository : public QObject
{
    Q_OBJECT

public:
    explicit AccountRepository(Database* database, QObject* parent = nullptr);

    // What a list to choose an account from shows and files under it.
    struct Label {
        QString id;
        QString name;
        Currency currency = Currency::USD;
    };

    QList<Account> getAll() const;
    // The labels of getAll(), in its order, read without the rest of each
    // row: a window refilling its account box on every opening needs no more.
    QList<Label> getAllLabels() const;
    QList<Account> getPending() const;
    QList<Account> getDeleted() const;
    std::optional<Account> getById(const QString& id) const;

    // Stores the record as given (a new row of the user's, or a pulled one).
    bool insert(const Account& account);
    // The user's writes: each stores one version more than the stored row,
    // pending, updated now (see WriteStamp); the record's own version, sync
    // status, server id and times are not written.
    bool update(const Account& account);
    bool softDelete(const QString& id);
    bool restore(const QString& id);
    bool updateSortOrder(const QList<std::pair<QString, int>>& orders);

    // The sync engine's write of a pulled record over the stored row: every
    // field as given, the version, sync status, server id, updated and
    // deleted times included.
    bool storePulled(const Account& account);
    bool markSynced(const QString& id, const QString& serverId);
    int markAllPendingForResync();

signals:
    void accountsChanged();

private:
    // The columns both updates write, in their order.
    static QVariantList fieldValues(const Account& account);
    // Runs one write and announces it; false after a logged failure.
    bool write(const char* operation, const QString& sql, const QVariantList& values);
    QList<Account> select(const QString& whereAndOrder, const QVariantList& values = {}) const;
    Account readRow(const QSqlQuery& query) const;

    Database* m_database;
};
