#include "data/TransactionRepository.h"

#include "data/Database.h"
#include "data/SqlValue.h"

#include <QSqlQuery>

namespace {

const char TXN_COLS[] =
    "t.id, t.account_id, t.date, t.payee, t.memo, t.amount, t.category_id, t.check_number, "
    "t.cleared, t.reconciled, t.transfer_link_id, t.transfer_dest_account_id, t.is_split, "
    "t.recurring_id, t.version, t.sync_status, t.server_id, t.created_at, t.updated_at, t.deleted_at";

constexpr int kCategoryNameColumn = 20;

// The register and the search add the category display name: only the
// direct parent is named, and soft-deleted categories still lend theirs.
const char ENTRY_SELECT[] =
    "SELECT %1, CASE WHEN c.parent_id IS NOT NULL THEN COALESCE(p.name, '') || ' > ' || c.name "
    "ELSE c.name END FROM transactions t ";
const char CATEGORY_JOINS[] =
    "LEFT JOIN categories c ON c.id = t.category_id LEFT JOIN categories p ON p.id = c.parent_id ";

constexpr int kSearchLimit = 200;

QString entrySelect()
{
    return QString::fromLatin1(ENTRY_SELECT).arg(QLatin1String(TXN_COLS));
}

// The synthetic first row of a register whose account carries a starting
// balance of its own; its empty id sets it apart from stored rows.
RegisterEntry openingBalanceEntry(qint64 startingBalance, const QDate& earliestDate)
{
    RegisterEntry entry;
    entry.transaction.payee = QStringLiteral("Opening Balance");
    entry.transaction.amount = startingBalance;
    entry.transaction.cleared = true;
    entry.transaction.reconciled = true;
    entry.transaction.date = earliestDate.isValid() ? earliestDate : QDate::currentDate();
    entry.runningBalance = startingBalance;
    return entry;
}

// Every word (a run of letters and digits) becomes a quoted prefix term, so
// a word spelled like an FTS5 operator (AND, OR, NOT, NEAR) is a plain term
// and no character of the user's text reaches the query syntax.
QString buildFtsPrefixQuery(const QString& text)
{
    QString expression;
    QString token;
    const auto flush = [&expression, &token] {
        if (token.isEmpty())
            return;
        if (!expression.isEmpty())
            expression += QLatin1Char(' ');
        expression += QLatin1Char('"') + token + QLatin1String("\"*");
        token.clear();
    };
    for (const QChar unit : text) {
        if (unit.isLetterOrNumber())
            token += unit;
        else
            flush();
    }
    flush();
    return expression;
}

}

TransactionRepository::TransactionRepository(Database* database, QObject* parent)
    : QObject(parent)
    , m_database(database)
{
}

std::optional<Transaction> TransactionRepository::getById(const QString& id) const
{
    const QList<Transaction> rows = select(QStringLiteral("WHERE t.id = ?"), {id});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

QList<Transaction> TransactionRepository::getByAccount(const QString& accountId) const
{
    return select(QStringLiteral("WHERE t.account_id = ? AND t.deleted_at IS NULL "
                                 "ORDER BY t.date DESC, t.created_at DESC"),
                  {accountId});
}

QList<Transaction> TransactionRepository::getUnreconciled(const QString& accountId) const
{
    return select(QStringLiteral("WHERE t.account_id = ? AND t.deleted_at IS NULL AND t.reconciled = 0 "
                                 "ORDER BY t.date, t.created_at"),
                  {accountId});
}

QList<Transaction> TransactionRepository::getPending() const
{
    return select(QStringLiteral("WHERE t.sync_status = 'pending'"), {});
}

bool TransactionRepository::insert(const Transaction& transaction)
{
    // A plain INSERT: a REPLACE would delete the old row without firing the
    // delete trigger and leave the full-text index corrupt.
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral(
        "INSERT INTO transactions (id, account_id, date, payee, memo, amount, category_id, check_number, "
        "cleared, reconciled, transfer_link_id, transfer_dest_account_id, is_split, recurring_id, version, "
        "sync_status, server_id, created_at, updated_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(transaction.id);
    query.addBindValue(transaction.accountId);
    query.addBindValue(SqlValue::date(transaction.date));
    query.addBindValue(transaction.payee);
    query.addBindValue(transaction.memo);
    query.addBindValue(transaction.amount);
    query.addBindValue(SqlValue::nullableText(transaction.categoryId));
    query.addBindValue(transaction.checkNumber);
    query.addBindValue(SqlValue::boolean(transaction.cleared));
    query.addBindValue(SqlValue::boolean(transaction.reconciled));
    query.addBindValue(transaction.transferLinkId);
    query.addBindValue(transaction.transferDestAccountId);
    query.addBindValue(SqlValue::boolean(transaction.isSplit));
    query.addBindValue(transaction.recurringId);
    query.addBindValue(transaction.version);
    query.addBindValue(syncStatusToString(transaction.syncStatus));
    query.addBindValue(transaction.serverId);
    query.addBindValue(SqlValue::timestamp(transaction.createdAt));
    query.addBindValue(SqlValue::timestamp(transaction.updatedAt));
    if (!query.exec()) {
        SqlValue::warnFailed("TransactionRepository::insert", query);
        return false;
    }
    emit transactionsChanged(transaction.accountId);
    return true;
}

bool TransactionRepository::update(const Transaction& transaction)
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral(
        "UPDATE transactions SET date = ?, payee = ?, memo = ?, amount = ?, category_id = ?, "
        "check_number = ?, cleared = ?, reconciled = ?, transfer_link_id = ?, transfer_dest_account_id = ?, "
        "is_split = ?, recurring_id = ?, version = ?, sync_status = ?, server_id = ?, updated_at = ? "
        "WHERE id = ?"));
    query.addBindValue(SqlValue::date(transaction.date));
    query.addBindValue(transaction.payee);
    query.addBindValue(transaction.memo);
    query.addBindValue(transaction.amount);
    query.addBindValue(SqlValue::nullableText(transaction.categoryId));
    query.addBindValue(transaction.checkNumber);
    query.addBindValue(SqlValue::boolean(transaction.cleared));
    query.addBindValue(SqlValue::boolean(transaction.reconciled));
    query.addBindValue(transaction.transferLinkId);
    query.addBindValue(transaction.transferDestAccountId);
    query.addBindValue(SqlValue::boolean(transaction.isSplit));
    query.addBindValue(transaction.recurringId);
    query.addBindValue(transaction.version);
    query.addBindValue(syncStatusToString(transaction.syncStatus));
    query.addBindValue(transaction.serverId);
    query.addBindValue(SqlValue::timestamp(transaction.updatedAt));
    query.addBindValue(transaction.id);
    if (!query.exec()) {
        SqlValue::warnFailed("TransactionRepository::update", query);
        return false;
    }
    emit transactionsChanged(transaction.accountId);
    return true;
}

bool TransactionRepository::softDelete(const QString& id)
{
    // The signal names the stored row's account, whatever the caller holds.
    const std::optional<Transaction> stored = getById(id);
    if (!stored)
        return false;
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral(
        "UPDATE transactions SET deleted_at = ?, updated_at = ?, sync_status = 'pending' WHERE id = ?"));
    const QString now = SqlValue::nowText();
    query.addBindValue(now);
    query.addBindValue(now);
    query.addBindValue(id);
    if (!query.exec()) {
        SqlValue::warnFailed("TransactionRepository::softDelete", query);
        return false;
    }
    emit transactionsChanged(stored->accountId);
    return true;
}

int TransactionRepository::softDeleteByAccount(const QString& accountId)
{
    const QString now = SqlValue::nowText();
    return updateAccountRows("TransactionRepository::softDeleteByAccount",
                             QStringLiteral("UPDATE transactions SET deleted_at = ?, updated_at = ?, "
                                            "sync_status = 'pending' WHERE account_id = ? AND deleted_at IS NULL"),
                             {now, now, accountId}, accountId);
}

int TransactionRepository::restoreByAccount(const QString& accountId, const QString& deletedSince)
{
    return updateAccountRows("TransactionRepository::restoreByAccount",
                             QStringLiteral("UPDATE transactions SET deleted_at = NULL, updated_at = ?, "
                                            "sync_status = 'pending' WHERE account_id = ? AND deleted_at >= ?"),
                             {SqlValue::nowText(), accountId, deletedSince}, accountId);
}

bool TransactionRepository::markSynced(const QString& id, const QString& serverId)
{
    QSqlQuery query(m_database->db());
    query.prepare(QStringLiteral("UPDATE transactions SET sync_status = 'synced', server_id = ? WHERE id = ?"));
    query.addBindValue(serverId);
    query.addBindValue(id);
    return query.exec();
}

int TransactionRepository::markAllPendingForResync()
{
    return updateAccountRows("TransactionRepository::markAllPendingForResync",
                             QStringLiteral("UPDATE transactions SET sync_status = 'pending' "
                                            "WHERE deleted_at IS NULL AND sync_status != 'pending'"),
                             {}, QString());
}

QList<RegisterEntry> TransactionRepository::getRegister(const QString& accountId) const
{
    const qint64 opening = startingBalance(accountId);
    QSqlQuery query(m_database->db());
    query.setForwardOnly(true);
    // rowid settles rows equal in date and created time (whole seconds), so
    // every load gives the same order and the same running balances.
    query.prepare(entrySelect() + QLatin1String(CATEGORY_JOINS)
                  + QLatin1String("WHERE t.account_id = ? AND t.deleted_at IS NULL "
                                  "ORDER BY t.date, t.created_at, t.rowid"));
    query.addBindValue(accountId);
    if (!query.exec())
        return {};
    return selectEntries(query, opening);
}

QHash<QString, qint64> TransactionRepository::liveAmountSums() const
{
    QHash<QString, qint64> sums;
    QSqlQuery query(m_database->db());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT account_id, SUM(amount) FROM transactions "
                                   "WHERE deleted_at IS NULL GROUP BY account_id")))
        return sums;
    while (query.next())
        sums.insert(query.value(0).toString(), query.value(1).toLongLong());
    return sums;
}

QList<RegisterEntry> TransactionRepository::search(const QString& text, const SearchFilters& filters) const
{
    const QString match = text.isEmpty() ? QString() : buildFtsPrefixQuery(text);
    QString sql = entrySelect();
    QVariantList values;
    if (!match.isEmpty())
        sql += QLatin1String("JOIN transactions_fts ON transactions_fts.rowid = t.rowid ");
    sql += QLatin1String(CATEGORY_JOINS);
    sql += QLatin1String("WHERE t.deleted_at IS NULL");
    if (!match.isEmpty()) {
        sql += QLatin1String(" AND transactions_fts MATCH ?");
        values << match;
    }
    if (!filters.accountId.isEmpty()) {
        sql += QLatin1String(" AND t.account_id = ?");
        values << filters.accountId;
    }
    if (!filters.categoryId.isEmpty()) {
        sql += QLatin1String(" AND t.category_id = ?");
        values << filters.categoryId;
    }
    if (filters.dateFrom.isValid()) {
        sql += QLatin1String(" AND t.date >= ?");
        values << SqlValue::date(filters.dateFrom);
    }
    if (filters.dateTo.isValid()) {
        sql += QLatin1String(" AND t.date <= ?");
        values << SqlValue::date(filters.dateTo);
    }
    if (filters.cleared) {
        sql += QLatin1String(" AND t.cleared = ?");
        values << SqlValue::boolean(*filters.cleared);
    }
    sql += QStringLiteral(" ORDER BY t.date DESC, t.created_at DESC, t.rowid DESC LIMIT %1").arg(kSearchLimit);

    QSqlQuery query(m_database->db());
    query.setForwardOnly(true);
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        return {};
    QList<RegisterEntry> entries;
    entries.reserve(kSearchLimit);
    while (query.next()) {
        RegisterEntry entry;
        entry.transaction = readRow(query);
        entry.categoryName = SqlValue::readText(query.value(kCategoryNameColumn));
        entries.append(std::move(entry));
    }
    return entries;
}

QStringList TransactionRepository::distinctPayees(const QString& accountId) const
{
    Q_UNUSED(accountId)
    return allDistinctPayees();
}

QStringList TransactionRepository::allDistinctPayees() const
{
    QStringList payees;
    QSqlQuery query(m_database->db());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT DISTINCT payee FROM transactions "
                                   "WHERE deleted_at IS NULL AND payee != '' ORDER BY payee")))
        return payees;
    while (query.next())
        payees.append(query.value(0).toString());
    return payees;
}

std::optional<Transaction> TransactionRepository::mostRecentByPayee(const QString& payee,
                                                                    const QString& accountId) const
{
    const QList<Transaction> rows =
        select(QStringLiteral("WHERE t.payee = ? AND t.account_id = ? AND t.deleted_at IS NULL "
                              "ORDER BY t.date DESC, t.created_at DESC LIMIT 1"),
               {payee, accountId});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

std::optional<QString> TransactionRepository::nextCheckNumber(const QString& accountId) const
{
    QSqlQuery query(m_database->db());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT check_number FROM transactions "
                                 "WHERE account_id = ? AND deleted_at IS NULL AND check_number != '' "
                                 "ORDER BY CAST(check_number AS INTEGER) DESC LIMIT 1"));
    query.addBindValue(accountId);
    if (!query.exec() || !query.next())
        return std::nullopt;
    bool ok = false;
    const int highest = query.value(0).toString().trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    // Counted in 64 bits, so the largest 32-bit check number still has a successor.
    return QString::number(qint64(highest) + 1);
}

QList<Transaction> TransactionRepository::select(const QString& whereAndOrder, const QVariantList& values) const
{
    QList<Transaction> rows;
    QSqlQuery query(m_database->db());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM transactions t ").arg(QLatin1String(TXN_COLS)) + whereAndOrder);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        return rows;
    while (query.next())
        rows.append(readRow(query));
    return rows;
}

QList<RegisterEntry> TransactionRepository::selectEntries(QSqlQuery& query, qint64 openingBalance) const
{
    QList<RegisterEntry> entries;
    qint64 balance = openingBalance;
    bool first = true;
    while (query.next()) {
        RegisterEntry entry;
        entry.transaction = readRow(query);
        entry.categoryName = SqlValue::readText(query.value(kCategoryNameColumn));
        if (first && openingBalance != 0)
            entries.append(openingBalanceEntry(openingBalance, entry.transaction.date));
        first = false;
        balance += entry.transaction.amount;
        entry.runningBalance = balance;
        entries.append(std::move(entry));
    }
    if (first && openingBalance != 0)
        entries.append(openingBalanceEntry(openingBalance, QDate()));
    return entries;
}

qint64 TransactionRepository::startingBalance(const QString& accountId) const
{
    QSqlQuery query(m_database->db());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT starting_balance FROM accounts WHERE id = ?"));
    query.addBindValue(accountId);
    if (!query.exec() || !query.next())
        return 0;
    return query.value(0).toLongLong();
}

int TransactionRepository::updateAccountRows(const char* operation, const QString& sql, const QVariantList& values,
                                             const QString& accountId)
{
    QSqlQuery query(m_database->db());
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        SqlValue::warnFailed(operation, query);
        return 0;
    }
    const int count = query.numRowsAffected();
    if (count > 0)
        emit transactionsChanged(accountId);
    return count;
}

Transaction TransactionRepository::readRow(const QSqlQuery& query) const
{
    Transaction transaction;
    transaction.id = SqlValue::readText(query.value(0));
    transaction.accountId = SqlValue::readText(query.value(1));
    transaction.date = SqlValue::readDate(query.value(2));
    transaction.payee = SqlValue::readText(query.value(3));
    transaction.memo = SqlValue::readText(query.value(4));
    transaction.amount = query.value(5).toLongLong();
    transaction.categoryId = SqlValue::readText(query.value(6));
    transaction.checkNumber = SqlValue::readText(query.value(7));
    transaction.cleared = SqlValue::readBool(query.value(8));
    transaction.reconciled = SqlValue::readBool(query.value(9));
    transaction.transferLinkId = SqlValue::readText(query.value(10));
    transaction.transferDestAccountId = SqlValue::readText(query.value(11));
    transaction.isSplit = SqlValue::readBool(query.value(12));
    transaction.recurringId = SqlValue::readText(query.value(13));
    transaction.version = query.value(14).toInt();
    transaction.syncStatus = syncStatusFromString(SqlValue::readText(query.value(15)));
    transaction.serverId = SqlValue::readText(query.value(16));
    transaction.createdAt = SqlValue::readTimestamp(query.value(17));
    transaction.updatedAt = SqlValue::readTimestamp(query.value(18));
    transaction.deletedAt = SqlValue::readDeletedAt(query.value(19));
    return transaction;
}
