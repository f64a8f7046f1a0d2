#include "data/AccountRepository.h"

#include "data/Database.h"
#include "data/SqlValue.h"

#include <QSqlQuery>

namespace {

const char SELECT_COLS[] =
    "id, name, account_type, currency, institution, account_number_last4, starting_balance, "
    "sort_order, is_shared, version, sync_status, server_id, created_at, updated_at, deleted_at";

}

AccountRepository::AccountRepository(Database* database, QObject* parent)
    : QObject(parent)
    , m_database(database)
{
}

QList<Account> AccountRepository::getAll() const
{
    return select(QStringLiteral("WHERE deleted_at IS NULL ORDER BY sort_order, name"));
}

QList<Account> AccountRepository::getPending() const
{
    return select(QStringLiteral("WHERE sync_status = 'pending'"));
}

QList<Account> AccountRepository::getDeleted() const
{
    return select(QStringLiteral("WHERE deleted_at IS NOT NULL ORDER BY name"));
}

std::optional<Account> AccountRepository::getById(const QString& id) const
{
    const QList<Account> rows = select(QStringLiteral("WHERE id = ?"), {id});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

bool AccountRepository::insert(const Account& account)
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral(
        "INSERT INTO accounts (id, name, account_type, currency, institution, account_number_last4, "
        "starting_balance, sort_order, is_shared, version, sync_status, server_id, created_at, updated_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(account.id);
    query.addBindValue(account.name);
    query.addBindValue(accountTypeToString(account.type));
    query.addBindValue(currencyToString(account.currency));
    query.addBindValue(account.institution);
    query.addBindValue(account.accountNumberLast4);
    query.addBindValue(account.startingBalance);
    query.addBindValue(account.sortOrder);
    query.addBindValue(SqlValue::boolean(account.isShared));
    query.addBindValue(account.version);
    query.addBindValue(syncStatusToString(account.syncStatus));
    query.addBindValue(account.serverId);
    query.addBindValue(SqlValue::timestamp(account.createdAt));
    query.addBindValue(SqlValue::timestamp(account.updatedAt));
    if (!query.exec()) {
        SqlValue::warnFailed("AccountRepository::insert", query);
        return false;
    }
    emit accountsChanged();
    return true;
}

bool AccountRepository::update(const Account& account)
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral(
        "UPDATE accounts SET name = ?, account_type = ?, currency = ?, institution = ?, "
        "account_number_last4 = ?, starting_balance = ?, sort_order = ?, is_shared = ?, version = ?, "
        "sync_status = ?, server_id = ?, updated_at = ? WHERE id = ?"));
    query.addBindValue(account.name);
    query.addBindValue(accountTypeToString(account.type));
    query.addBindValue(currencyToString(account.currency));
    query.addBindValue(account.institution);
    query.addBindValue(account.accountNumberLast4);
    query.addBindValue(account.startingBalance);
    query.addBindValue(account.sortOrder);
    query.addBindValue(SqlValue::boolean(account.isShared));
    query.addBindValue(account.version);
    query.addBindValue(syncStatusToString(account.syncStatus));
    query.addBindValue(account.serverId);
    query.addBindValue(SqlValue::timestamp(account.updatedAt));
    query.addBindValue(account.id);
    if (!query.exec()) {
        SqlValue::warnFailed("AccountRepository::update", query);
        return false;
    }
    emit accountsChanged();
    return true;
}

bool AccountRepository::softDelete(const QString& id)
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral(
        "UPDATE accounts SET deleted_at = ?, sync_status = 'pending', updated_at = ? WHERE id = ?"));
    const QString now = SqlValue::nowText();
    query.addBindValue(now);
    query.addBindValue(now);
    query.addBindValue(id);
    if (!query.exec()) {
        SqlValue::warnFailed("AccountRepository::softDelete", query);
        return false;
    }
    emit accountsChanged();
    return true;
}

bool AccountRepository::restore(const QString& id)
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral(
        "UPDATE accounts SET deleted_at = NULL, sync_status = 'pending', updated_at = ? WHERE id = ?"));
    query.addBindValue(SqlValue::nowText());
    query.addBindValue(id);
    if (!query.exec()) {
        SqlValue::warnFailed("AccountRepository::restore", query);
        return false;
    }
    emit accountsChanged();
    return true;
}

bool AccountRepository::updateSortOrder(const QList<std::pair<QString, int>>& orders)
{
    QSqlDatabase& db = m_database->db();
    if (!db.transaction())
        return false;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("UPDATE accounts SET sort_order = ?, updated_at = ? WHERE id = ?"));
    for (const auto& [id, order] : orders) {
        query.addBindValue(order);
        query.addBindValue(SqlValue::nowText());
        query.addBindValue(id);
        if (!query.exec()) {
            db.rollback();
            return false;
        }
    }
    // A failed commit would otherwise report a reordering that never landed.
    if (!db.commit()) {
        db.rollback();
        return false;
    }
    emit accountsChanged();
    return true;
}

bool AccountRepository::markSynced(const QString& id, const QString& serverId)
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral("UPDATE accounts SET sync_status = 'synced', server_id = ? WHERE id = ?"));
    query.addBindValue(serverId);
    query.addBindValue(id);
    return query.exec();
}

int AccountRepository::markAllPendingForResync()
{
    QSqlQuery query(m_database->db());
    if (!query.exec(QStringLiteral("UPDATE accounts SET sync_status = 'pending' "
                                   "WHERE deleted_at IS NULL AND sync_status != 'pending'"))) {
        SqlValue::warnFailed("AccountRepository::markAllPendingForResync", query);
        return 0;
    }
    const int count = query.numRowsAffected();
    if (count > 0)
        emit accountsChanged();
    return count;
}

QList<Account> AccountRepository::select(const QString& whereAndOrder, const QVariantList& values) const
{
    QList<Account> accounts;
    QSqlQuery query(m_database->db());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM accounts ").arg(QLatin1String(SELECT_COLS)) + whereAndOrder);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        return accounts;
    while (query.next())
        accounts.append(readRow(query));
    return accounts;
}

Account AccountRepository::readRow(const QSqlQuery& query) const
{
    Account account;
    account.id = SqlValue::readText(query.value(0));
    account.name = SqlValue::readText(query.value(1));
    account.type = accountTypeFromString(SqlValue::readText(query.value(2)));
    account.currency = currencyFromString(SqlValue::readText(query.value(3)));
    account.institution = SqlValue::readText(query.value(4));
    account.accountNumberLast4 = SqlValue::readText(query.value(5));
    account.startingBalance = query.value(6).toLongLong();
    account.sortOrder = query.value(7).toInt();
    account.isShared = SqlValue::readBool(query.value(8));
    account.version = query.value(9).toInt();
    account.syncStatus = syncStatusFromString(SqlValue::readText(query.value(10)));
    account.serverId = SqlValue::readText(query.value(11));
    account.createdAt = SqlValue::readTimestamp(query.value(12));
    account.updatedAt = SqlValue::readTimestamp(query.value(13));
    account.deletedAt = SqlValue::readDeletedAt(query.value(14));
    return account;
}
