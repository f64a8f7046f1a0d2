/*
 * Maps Account records to rows of the accounts table and back. Full reads go through select, which
 * pairs a fixed column list with readRow; most changes go through write, which runs the statement
 * and then emits accountsChanged. The user's changes add the WriteStamp columns to their SQL,
 * while storePulled writes the sync columns from the record and markSynced touches only the sync
 * status and server id. Deleting sets deleted_at, so each read decides for itself whether deleted
 * rows belong in its result.
 */
#include "data/AccountRepository.h"

#include "data/Database.h"
#include "data/SqlSavepoint.h"
#include "data/SqlStatement.h"
#include "data/SqlValue.h"
#include "data/WriteStamp.h"

#include <QSqlQuery>

namespace {

// readRow reads these by position, id at 0 to deleted_at at 14. A column put in the middle shifts
// all later indexes there.
const char SELECT_COLS[] =
    "id, name, account_type, currency, institution, account_number_last4, starting_balance, "
    "sort_order, is_shared, version, sync_status, server_id, created_at, updated_at, deleted_at";

// Shared by getAll and getAllLabels so that both list the same accounts in the same order. Name
// breaks ties: two accounts with sort_order 0 come out alphabetically.
const char LIVE_IN_ORDER[] = "WHERE deleted_at IS NULL ORDER BY sort_order, name";

// The columns both updates write, before the sync columns; fieldValues
// gives their values in this order.
const char UPDATE_FIELDS[] =
    "UPDATE accounts SET name = ?, account_type = ?, currency = ?, institution = ?, account_number_last4 = ?, "
    "starting_balance = ?, sort_order = ?, is_shared = ?, ";

}

AccountRepository::AccountRepository(Database* database, QObject* parent)
    : QObject(parent)
    , m_database(database)
{
}

QList<Account> AccountRepository::getAll() const
{
    return select(QLatin1String(LIVE_IN_ORDER));
}

QList<AccountRepository::Label> AccountRepository::getAllLabels() const
{
    return SqlStatement::collect<Label>(
        m_database->db(), QStringLiteral("SELECT id, name, currency FROM accounts ") + QLatin1String(LIVE_IN_ORDER),
        {}, [](const QSqlQuery& query) {
            return Label{SqlValue::readText(query.value(0)), SqlValue::readText(query.value(1)),
                         currencyFromString(SqlValue::readText(query.value(2)))};
        });
}

// Has no deleted_at test on purpose: a soft-deleted account is pending too, and its deletion has
// yet to be pushed.
QList<Account> AccountRepository::getPending() const
{
    return select(QStringLiteral("WHERE sync_status = 'pending'"));
}

QList<Account> AccountRepository::getDeleted() const
{
    return select(QStringLiteral("WHERE deleted_at IS NOT NULL ORDER BY name"));
}

// Finds soft-deleted accounts as well; a caller that wants live ones has to look at deletedAt.
std::optional<Account> AccountRepository::getById(const QString& id) const
{
    return SqlStatement::firstOf(select(QStringLiteral("WHERE id = ?"), {id}));
}

// The 14 values follow the column list one for one. deleted_at is not among them, so the record's
// deletedAt is not written here.
bool AccountRepository::insert(const Account& account)
{
    return write("AccountRepository::insert",
                 QStringLiteral("INSERT INTO accounts (id, name, account_type, currency, institution, "
                                "account_number_last4, starting_balance, sort_order, is_shared, version, sync_status, "
                                "server_id, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {account.id, account.name, accountTypeToString(account.type), currencyToString(account.currency),
                  account.institution, account.accountNumberLast4, account.startingBalance, account.sortOrder,
                  SqlValue::boolean(account.isShared), account.version, syncStatusToString(account.syncStatus),
                  account.serverId, SqlValue::timestamp(account.createdAt), SqlValue::timestamp(account.updatedAt)});
}

bool AccountRepository::update(const Account& account)
{
    // Ten values in placeholder order: eight fields, the time for the user stamp, then the id. An
    // id that matches no row still returns true and emits the signal, as write treats zero changed
    // rows as success.
    return write("AccountRepository::update",
                 QLatin1String(UPDATE_FIELDS) + QLatin1String(WriteStamp::kUser) + QLatin1String(" WHERE id = ?"),
                 fieldValues(account) + QVariantList{SqlValue::nowText(), account.id});
}

bool AccountRepository::storePulled(const Account& account)
{
    // No WHERE is appended because the constant brings its own, and WriteStamp::pulled supplies
    // the values for everything after the eight fields, the id included.
    return write("AccountRepository::storePulled",
                 QLatin1String(UPDATE_FIELDS) + QLatin1String(WriteStamp::kPulledWhereId),
                 fieldValues(account) + WriteStamp::pulled(account));
}

QVariantList AccountRepository::fieldValues(const Account& account)
{
    return {account.name, accountTypeToString(account.type), currencyToString(account.currency),
            account.institution, account.accountNumberLast4, account.startingBalance, account.sortOrder,
            SqlValue::boolean(account.isShared)};
}

bool AccountRepository::softDelete(const QString& id)
{
    // Taken once and bound twice, for deleted_at and for the user stamp, so both columns hold the
    // same moment.
    const QString now = SqlValue::nowText();
    return write("AccountRepository::softDelete",
                 QStringLiteral("UPDATE accounts SET deleted_at = ?, %1 WHERE id = ?").arg(QLatin1String(WriteStamp::kUser)),
                 {now, now, id});
}

// Carries the user stamp like any other edit, so the restored account becomes pending and the
// restoration is synced too.
bool AccountRepository::restore(const QString& id)
{
    return write("AccountRepository::restore",
                 QStringLiteral("UPDATE accounts SET deleted_at = NULL, %1 WHERE id = ?").arg(QLatin1String(WriteStamp::kUser)),
                 {SqlValue::nowText(), id});
}

bool AccountRepository::updateSortOrder(const QList<std::pair<QString, int>>& orders)
{
    // Joins a transaction the caller holds; stands alone when there is none.
    SqlSavepoint savepoint(m_database->db(), "account_sort_order");
    if (!savepoint.isActive())
        return false;
    const QString now = SqlValue::nowText();
    // The last condition leaves accounts already in place alone, so they gain no version and do
    // not turn pending. With stored orders A = 2, B = 1, C = 0 and the request A = 0, B = 1, C =
    // 2, only A and C are written. The order is therefore bound twice.
    const QString sql = QStringLiteral("UPDATE accounts SET sort_order = ?, %1 WHERE id = ? AND sort_order != ?")
                            .arg(QLatin1String(WriteStamp::kUser));
    for (const auto& [id, order] : orders) {
        // Zero changed rows is fine here: the account was in place already or the id is unknown.
        // Only a negative result stops the loop, and it leaves before release().
        if (SqlStatement::runCounting(m_database->db(), sql, {order, now, id, order},
                                      "AccountRepository::updateSortOrder")
            < 0)
            return false;
    }
    // A failed release would otherwise report a reordering that never landed.
    if (!savepoint.release())
        return false;
    // Sent once for the whole list rather than per row. When the caller holds a transaction, that
    // one is still open at this point.
    emit accountsChanged();
    return true;
}

// Leaves out the user stamp, which would set the row back to pending, and emits no signal. The
// version and updated_at stay as they are.
bool AccountRepository::markSynced(const QString& id, const QString& serverId)
{
    return SqlStatement::runCounting(m_database->db(),
                                     QStringLiteral("UPDATE accounts SET sync_status = 'synced', server_id = ? "
                                                    "WHERE id = ?"),
                                     {serverId, id}, nullptr)
        >= 0;
}

// Marks live accounts that are not yet pending and returns how many changed: of five live accounts
// with two pending, 3. The version is not raised, and deleted accounts keep their status.
int AccountRepository::markAllPendingForResync()
{
    const int count = SqlStatement::runCounting(m_database->db(),
                                                QStringLiteral("UPDATE accounts SET sync_status = 'pending' "
                                                               "WHERE deleted_at IS NULL AND sync_status != 'pending'"),
                                                {}, "AccountRepository::markAllPendingForResync");
    // A failure and nothing to do both end as 0 without a signal, so the caller cannot tell them
    // apart.
    if (count <= 0)
        return 0;
    emit accountsChanged();
    return count;
}

bool AccountRepository::write(const char* operation, const QString& sql, const QVariantList& values)
{
    if (SqlStatement::runCounting(m_database->db(), sql, values, operation) < 0)
        return false;
    emit accountsChanged();
    return true;
}

// The clause brings its own WHERE and is appended after arg() has run, so a percent sign in it is
// not taken for a marker. Anything variable belongs in values, bound to its placeholders.
QList<Account> AccountRepository::select(const QString& whereAndOrder, const QVariantList& values) const
{
    return SqlStatement::collect<Account>(
        m_database->db(), QStringLiteral("SELECT %1 FROM accounts ").arg(QLatin1String(SELECT_COLS)) + whereAndOrder,
        values, [this](const QSqlQuery& query) { return readRow(query); });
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
    // Read as 64 bits, unlike the int columns beside it; toInt would fail on a balance beyond
    // 2147483647 and give 0.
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
