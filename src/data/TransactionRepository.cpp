/*
 * Turns transaction records into SQL writes and query results back into records and register rows.
 * Reads share the column list TXN_COLS and decode it by position in readRow; plain lists go
 * through select, while the register and the search add a category name as one more column. Writes
 * go through write or updateAccountRows, which announce the change with transactionsChanged,
 * except renamePayee and markSynced, which run their statement directly and emit nothing. User
 * edits append the WriteStamp fragment for user writes, and pulled records its counterpart for
 * sync, so the two differ in who decides version and sync status. Running balances are computed in
 * memory from the account's starting balance and the ordered rows.
 */
#include "data/TransactionRepository.h"

#include "data/Database.h"
#include "data/SqlStatement.h"
#include "data/SqlValue.h"
#include "data/WriteStamp.h"
#include "util/Money.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>


namespace {

// The order is a contract with readRow, which reads these 20 columns by index 0 to 19. A column
// added, removed or moved here needs the same change there, and kCategoryNameColumn must stay
// equal to the number of columns. The t. prefix is needed because the joined tables have columns
// of the same names, id among them.
const char TXN_COLS[] =
    "t.id, t.account_id, t.date, t.payee, t.memo, t.amount, t.category_id, t.check_number, "
    "t.cleared, t.reconciled, t.transfer_link_id, t.transfer_dest_account_id, t.is_split, "
    "t.recurring_id, t.version, t.sync_status, t.server_id, t.created_at, t.updated_at, t.deleted_at";

// Zero-based position of the CASE expression in ENTRY_SELECT: it follows the 20 columns at 0 to
// 19. Queries built by select have no such column, so only rows from entrySelect may be read with
// it.
constexpr int kCategoryNameColumn = 20;

// The register and the search add the category display name: only the
// direct parent is named, and soft-deleted categories still lend theirs.
const char ENTRY_SELECT[] =
    "SELECT %1, CASE WHEN c.parent_id IS NOT NULL THEN COALESCE(p.name, '') || ' > ' || c.name "
    "ELSE c.name END FROM transactions t ";
// LEFT joins keep transactions without a category in the result. For those c.name is NULL, the
// CASE yields NULL and the entry gets an empty category name. A category "Groceries" under "Food"
// reads "Food > Groceries"; one without a parent reads just "Groceries".
const char CATEGORY_JOINS[] =
    "LEFT JOIN categories c ON c.id = t.category_id LEFT JOIN categories p ON p.id = c.parent_id ";

constexpr int kSearchLimit = 200;

// The columns both updates write, before the sync columns; fieldValues
// gives their values in this order.
const char UPDATE_FIELDS[] =
    "UPDATE transactions SET date = ?, payee = ?, memo = ?, amount = ?, category_id = ?, check_number = ?, "
    "cleared = ?, reconciled = ?, transfer_link_id = ?, transfer_dest_account_id = ?, is_split = ?, "
    "recurring_id = ?, ";

QString entrySelect()
{
    return QString::fromLatin1(ENTRY_SELECT).arg(QLatin1String(TXN_COLS));
}

// The synthetic first row of a register whose account carries a starting
// balance of its own; its empty id sets it apart from stored rows.
RegisterEntry openingBalanceEntry(qint64 startingBalance, const QDate& earliestDate)
{
    // The remaining fields keep their defaults, the empty id among them. Amount and running
    // balance are both the starting balance, so the first stored row continues the sum from here.
    RegisterEntry entry;
    entry.transaction.payee = QStringLiteral("Opening Balance");
    entry.transaction.amount = startingBalance;
    entry.transaction.cleared = true;
    entry.transaction.reconciled = true;
    // Takes the date of the oldest row, so the synthetic row never shows a later date than the row
    // below it. An account without rows passes an invalid date and gets today's.
    entry.transaction.date = earliestDate.isValid() ? earliestDate : QDate::currentDate();
    entry.runningBalance = startingBalance;
    return entry;
}

// Every word (a run of letters and digits) becomes a quoted prefix term, so
// a word spelled like an FTS5 operator (AND, OR, NOT, NEAR) is a plain term
// and no character of the user's text reaches the query syntax.
QString buildFtsPrefixQuery(const QString& text)
{
    // For example, O'Brien 50 becomes "O"* "Brien"* "50"*. FTS5 joins terms separated by blanks
    // with an implicit AND, so a row must match every prefix. Text without a letter or digit gives
    // an empty expression, which the search has to leave out of its MATCH.
    QString expression;
    QString token;
    // Closes the current word and starts the next. The empty check lets several separators in a
    // row, or a leading one, pass without producing an empty quoted term.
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
    // The last word has no separator after it, so it is still pending when the loop ends.
    flush();
    return expression;
}

}

// The database is held as a plain pointer and used by the queries without a check, so it must not
// be null and must outlive the repository.
TransactionRepository::TransactionRepository(Database* database, QObject* parent)
    : QObject(parent)
    , m_database(database)
{
}

std::optional<Transaction> TransactionRepository::getById(const QString& id) const
{
    // There is no deleted_at condition, so a soft-deleted row is found too and the caller has to
    // look at deletedAt. A failed query and an unknown id both give nullopt.
    return SqlStatement::firstOf(select(QStringLiteral("WHERE t.id = ?"), {id}));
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

std::optional<qint64> TransactionRepository::reconciledSum(const QString& accountId, QDate* lastDate) const
{
    QSqlQuery query(m_database->db());
    query.setForwardOnly(true);
    if (!SqlStatement::run(query,
                           QStringLiteral("SELECT amount, date FROM transactions "
                                          "WHERE account_id = ? AND deleted_at IS NULL AND reconciled = 1"),
                           {accountId})) {
        SqlValue::warnFailed("TransactionRepository::reconciledSum", query);
        return std::nullopt;
    }
    qint64 sum = 0;
    QString latest;
    while (query.next()) {
        sum = Money::saturatingAdd(sum, query.value(0).toLongLong());
        // ISO dates order as text; only the latest is parsed.
        const QString date = query.value(1).toString();
        if (date > latest)
            latest = date;
    }
    // next() returns false both at the end of the rows and when a step fails. Without this check a
    // sum over only part of the rows would be returned as if it were complete.
    if (query.lastError().isValid()) {
        SqlValue::warnFailed("TransactionRepository::reconciledSum", query);
        return std::nullopt;
    }
    // *lastDate is written only after a complete read that found a dated row, so a caller can
    // preset it and keep that value otherwise.
    if (lastDate && !latest.isEmpty())
        *lastDate = SqlValue::readDate(latest);
    return sum;
}

QList<Transaction> TransactionRepository::getPending() const
{
    // Soft-deleted rows are included on purpose of the condition: softDelete marks its row pending
    // as well, and a filter on deleted_at would hide those deletions from the sync.
    return select(QStringLiteral("WHERE t.sync_status = 'pending'"), {});
}

bool TransactionRepository::insert(const Transaction& transaction)
{
    // A plain INSERT: a REPLACE would delete the old row without firing the
    // delete trigger and leave the full-text index corrupt.
    return write("TransactionRepository::insert",
                 QStringLiteral("INSERT INTO transactions (id, account_id, date, payee, memo, amount, category_id, "
                                "check_number, cleared, reconciled, transfer_link_id, transfer_dest_account_id, "
                                "is_split, recurring_id, version, sync_status, server_id, created_at, updated_at) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {transaction.id, transaction.accountId, SqlValue::date(transaction.date), transaction.payee,
                  transaction.memo, transaction.amount, SqlValue::nullableText(transaction.categoryId),
                  transaction.checkNumber, SqlValue::boolean(transaction.cleared),
                  SqlValue::boolean(transaction.reconciled), transaction.transferLinkId,
                  transaction.transferDestAccountId, SqlValue::boolean(transaction.isSplit), transaction.recurringId,
                  transaction.version, syncStatusToString(transaction.syncStatus), transaction.serverId,
                  SqlValue::timestamp(transaction.createdAt), SqlValue::timestamp(transaction.updatedAt)},
                 transaction.accountId);
}

bool TransactionRepository::update(const Transaction& transaction)
{
    // The placeholders are bound by position: the twelve of UPDATE_FIELDS, then the current time
    // for the user stamp, then the id. Version and sync status are set by the stamp's SQL, so the
    // values held in the record do not reach the table.
    return write("TransactionRepository::update",
                 QLatin1String(UPDATE_FIELDS) + QLatin1String(WriteStamp::kUser) + QLatin1String(" WHERE id = ?"),
                 fieldValues(transaction) + QVariantList{SqlValue::nowText(), transaction.id}, transaction.accountId);
}

bool TransactionRepository::storePulled(const Transaction& transaction)
{
    // Here the stamp's values come from the record itself instead of the clock. WriteStamp::pulled
    // must supply them in the order of kPulledWhereId, the id for its WHERE included, since
    // nothing is appended after it.
    return write("TransactionRepository::storePulled",
                 QLatin1String(UPDATE_FIELDS) + QLatin1String(WriteStamp::kPulledWhereId),
                 fieldValues(transaction) + WriteStamp::pulled(transaction),
                 transaction.accountId);
}

QVariantList TransactionRepository::fieldValues(const Transaction& transaction)
{
    // Twelve values in the order of UPDATE_FIELDS; a swap in just one of the two would bind values
    // to the wrong columns without an SQL error. account_id is not among them. An empty category
    // id is bound as NULL to satisfy the foreign key.
    return {SqlValue::date(transaction.date), transaction.payee, transaction.memo, transaction.amount,
            SqlValue::nullableText(transaction.categoryId), transaction.checkNumber,
            SqlValue::boolean(transaction.cleared), SqlValue::boolean(transaction.reconciled),
            transaction.transferLinkId, transaction.transferDestAccountId, SqlValue::boolean(transaction.isSplit),
            transaction.recurringId};
}

bool TransactionRepository::softDelete(const QString& id)
{
    // The signal names the stored row's account, whatever the caller holds.
    const std::optional<Transaction> stored = getById(id);
    // An unknown id ends here, so nothing is written and no signal is sent.
    if (!stored)
        return false;
    // One time is taken and bound twice, first for deleted_at and then for the stamp's update
    // time, so the two are equal even if a second boundary passes meanwhile.
    const QString now = SqlValue::nowText();
    return write("TransactionRepository::softDelete",
                 QStringLiteral("UPDATE transactions SET deleted_at = ?, %1 WHERE id = ?")
                     .arg(QLatin1String(WriteStamp::kUser)),
                 {now, now, id}, stored->accountId);
}

int TransactionRepository::softDeleteByAccount(const QString& accountId)
{
    // All rows of this call share one deletion time, by which restoreByAccount can find them
    // again. Rows deleted earlier are skipped and keep their older time: with one deleted at
    // 09:00:00 and the rest at 10:00:00 the same day, a restore since 10:00:00 brings back only
    // the rest.
    const QString now = SqlValue::nowText();
    return updateAccountRows("TransactionRepository::softDeleteByAccount",
                             QStringLiteral("UPDATE transactions SET deleted_at = ?, %1 "
                                            "WHERE account_id = ? AND deleted_at IS NULL")
                                 .arg(QLatin1String(WriteStamp::kUser)),
                             {now, now, accountId}, accountId);
}

int TransactionRepository::restoreByAccount(const QString& accountId, const QString& deletedSince)
{
    // The text comparison works because both sides have the same fixed-width UTC form. Live rows
    // have a NULL deleted_at, for which the comparison is not true, so they are left untouched and
    // their version does not change.
    return updateAccountRows("TransactionRepository::restoreByAccount",
                             QStringLiteral("UPDATE transactions SET deleted_at = NULL, %1 "
                                            "WHERE account_id = ? AND deleted_at >= ?")
                                 .arg(QLatin1String(WriteStamp::kUser)),
                             {SqlValue::nowText(), accountId, deletedSince}, accountId);
}

int TransactionRepository::renamePayee(const QString& from, const QString& to)
{
    return SqlStatement::runCounting(m_database->db(),
                                     QStringLiteral("UPDATE transactions SET payee = ?, %1 "
                                                    "WHERE payee = ? AND deleted_at IS NULL")
                                         .arg(QLatin1String(WriteStamp::kUser)),
                                     {to, SqlValue::nowText(), from}, "TransactionRepository::renamePayee");
}

bool TransactionRepository::markSynced(const QString& id, const QString& serverId)
{
    // No user stamp is applied here: it would mark the row pending again and undo the very state
    // being set. Only a failed statement gives false; the row count is not examined.
    return SqlStatement::runCounting(
               m_database->db(),
               QStringLiteral("UPDATE transactions SET sync_status = 'synced', server_id = ? WHERE id = ?"),
               {serverId, id}, nullptr)
        >= 0;
}

int TransactionRepository::markAllPendingForResync()
{
    // Only the sync status changes, with version and update time kept. Rows already pending are
    // excluded, so the count is of rows that really changed. The rows may belong to many accounts,
    // so the signal carries an empty account id.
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
    if (!SqlStatement::run(query,
                           entrySelect() + QLatin1String(CATEGORY_JOINS)
                               + QLatin1String("WHERE t.account_id = ? AND t.deleted_at IS NULL "
                                               "ORDER BY t.date, t.created_at, t.rowid"),
                           {accountId}))
        return {};
    // The query has been run but not advanced, which selectEntries relies on. The ascending order
    // matters as well, since running balances are added up from the oldest row on.
    return selectEntries(query, opening);
}

QHash<QString, qint64> TransactionRepository::liveAmountSums() const
{
    QHash<QString, qint64> sums;
    QSqlQuery query(m_database->db());
    query.setForwardOnly(true);
    // Every row is read: a scan of the table in its own order is over twice
    // as fast as walking the account index and looking each row up.
    if (query.exec(QStringLiteral("SELECT account_id, SUM(amount) FROM transactions NOT INDEXED "
                                  "WHERE deleted_at IS NULL GROUP BY account_id"))) {
        while (query.next())
            sums.insert(query.value(0).toString(), query.value(1).toLongLong());
        // The groups come one by one, so a later account's sum can fail
        // after earlier ones were handed out.
        if (!query.lastError().isValid())
            return sums;
    }
    // SQLite's SUM refuses a total beyond 64 bits; add the rows here then,
    // exactly, and give the total clamped to the 64-bit bounds.
    return clampedLiveAmountSums();
}

QHash<QString, qint64> TransactionRepository::clampedLiveAmountSums() const
{
    // Sums are kept in 128 bits and clamped once at the end. Clamping at each step would depend on
    // row order: the 64-bit maximum, then +5, then -5 gives the maximum here, but would end 5
    // below it. A new key starts at 0.
    QHash<QString, __int128> exact;
    QSqlQuery query(m_database->db());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT account_id, amount FROM transactions WHERE deleted_at IS NULL"))) {
        // The warning names the public method, because this one runs only as its fallback. The
        // caller then gets an empty hash, the same as when there are no live rows.
        qWarning() << "TransactionRepository::liveAmountSums failed:" << query.lastError().text();
        return {};
    }
    while (query.next())
        exact[query.value(0).toString()] += query.value(1).toLongLong();
    QHash<QString, qint64> sums;
    for (auto it = exact.cbegin(); it != exact.cend(); ++it)
        sums.insert(it.key(), Money::clampExact(it.value()));
    return sums;
}

QList<RegisterEntry> TransactionRepository::search(const QString& text, const SearchFilters& filters) const
{
    // Each filter below appends its SQL and its value together, because the values are bound by
    // position. A new condition must keep that pairing, and a join must be added before the WHERE.
    const QString match = text.isEmpty() ? QString() : buildFtsPrefixQuery(text);
    QString sql = entrySelect();
    QVariantList values;
    // The full-text table is joined only when there is something to match. Its rowid equals that
    // of the transaction, which is how an index hit leads back to its row.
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
    // The filter is optional: unset means cleared and uncleared rows alike, while a set value of
    // false still filters, for uncleared rows. The test is therefore for presence, and the value
    // is read on the next lines.
    if (filters.cleared) {
        sql += QLatin1String(" AND t.cleared = ?");
        values << SqlValue::boolean(*filters.cleared);
    }
    sql += QStringLiteral(" ORDER BY t.date DESC, t.created_at DESC, t.rowid DESC LIMIT %1").arg(kSearchLimit);

    // The statement text varies with the filters, so it goes through collect, which prepares it on
    // a query of its own, and not through the kept statements of runCounting. A failed query gives
    // an empty list.
    return SqlStatement::collect<RegisterEntry>(m_database->db(), sql, values, [this](const QSqlQuery& query) {
        RegisterEntry entry;
        entry.transaction = readRow(query);
        entry.categoryName = SqlValue::readText(query.value(kCategoryNameColumn));
        return entry;
    });
}

QStringList TransactionRepository::distinctPayees(const QString& accountId) const
{
    Q_UNUSED(accountId)
    return allDistinctPayees();
}

QStringList TransactionRepository::allDistinctPayees() const
{
    return SqlStatement::collect<QString>(m_database->db(),
                                          QStringLiteral("SELECT DISTINCT payee FROM transactions "
                                                         "WHERE deleted_at IS NULL AND payee != '' ORDER BY payee"),
                                          {}, [](const QSqlQuery& query) { return query.value(0).toString(); });
}

std::optional<Transaction> TransactionRepository::mostRecentByPayee(const QString& payee,
                                                                    const QString& accountId) const
{
    return SqlStatement::firstOf(select(QStringLiteral("WHERE t.payee = ? AND t.account_id = ? AND t.deleted_at IS NULL "
                                                       "ORDER BY t.date DESC, t.created_at DESC LIMIT 1"),
                                        {payee, accountId}));
}

std::optional<QString> TransactionRepository::nextCheckNumber(const QString& accountId) const
{
    QSqlQuery query(m_database->db());
    query.setForwardOnly(true);
    // The CAST orders by number and not by text; as text, "999" would come before "1042". Empty
    // check numbers are left out, so an account without any gives no row and nullopt.
    if (!SqlStatement::run(query,
                           QStringLiteral("SELECT check_number FROM transactions "
                                          "WHERE account_id = ? AND deleted_at IS NULL AND check_number != '' "
                                          "ORDER BY CAST(check_number AS INTEGER) DESC LIMIT 1"),
                           {accountId})
        || !query.next())
        return std::nullopt;
    // The stored value is free text, so the conversion is checked: "1042" leads to "1043", while a
    // text that is not wholly a 32-bit number gives no suggestion.
    bool ok = false;
    const int highest = query.value(0).toString().trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    // Counted in 64 bits, so the largest 32-bit check number still has a successor.
    return QString::number(qint64(highest) + 1);
}

QList<Transaction> TransactionRepository::select(const QString& whereAndOrder, const QVariantList& values) const
{
    // whereAndOrder is appended after the column list is filled in, so a percent sign in it is not
    // taken for a placeholder. It must refer to columns through the alias t, and its question
    // marks must match values in number and order.
    return SqlStatement::collect<Transaction>(
        m_database->db(), QStringLiteral("SELECT %1 FROM transactions t ").arg(QLatin1String(TXN_COLS)) + whereAndOrder,
        values, [this](const QSqlQuery& query) { return readRow(query); });
}

QList<RegisterEntry> TransactionRepository::selectEntries(QSqlQuery& query, qint64 openingBalance) const
{
    QList<RegisterEntry> entries;
    // Exact, so the last running balance is the account's balance as the
    // sidebar clamps it, even after a row beyond a bound and one back.
    __int128 balance = openingBalance;
    // Still true after the loop only when there was no row; the opening balance entry is then
    // added below it.
    bool first = true;
    while (query.next()) {
        RegisterEntry entry;
        entry.transaction = readRow(query);
        entry.categoryName = SqlValue::readText(query.value(kCategoryNameColumn));
        // The opening row waits for the first stored row because it takes that row's date. With an
        // opening balance of 1000 and amounts -300 and 50, the entries show 1000, 700 and 750. An
        // opening balance of 0 adds no row.
        if (first && openingBalance != 0)
            entries.append(openingBalanceEntry(openingBalance, entry.transaction.date));
        first = false;
        balance += entry.transaction.amount;
        entry.runningBalance = Money::clampExact(balance);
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
    // A failed query and an unknown account both count as a starting balance of 0, so the register
    // then has no opening row.
    if (!SqlStatement::run(query, QStringLiteral("SELECT starting_balance FROM accounts WHERE id = ?"), {accountId})
        || !query.next())
        return 0;
    return query.value(0).toLongLong();
}

int TransactionRepository::updateAccountRows(const char* operation, const QString& sql, const QVariantList& values,
                                             const QString& accountId)
{
    const int count = SqlStatement::runCounting(m_database->db(), sql, values, operation);
    // A failure (-1) and a write that matched nothing (0) both return 0 without a signal, so
    // listeners do not reload for an unchanged table.
    if (count <= 0)
        return 0;
    emit transactionsChanged(accountId);
    return count;
}

bool TransactionRepository::write(const char* operation, const QString& sql, const QVariantList& values,
                                  const QString& accountId)
{
    // Only -1 counts as failure. Unlike updateAccountRows, a statement that changed 0 rows still
    // returns true and is announced.
    if (SqlStatement::runCounting(m_database->db(), sql, values, operation) < 0)
        return false;
    emit transactionsChanged(accountId);
    return true;
}

Transaction TransactionRepository::readRow(const QSqlQuery& query) const
{
    // The indexes follow TXN_COLS. NULL columns become empty strings, and deletedAt stays unset
    // for live rows, whose deleted_at is NULL. The amount is read as 64 bits, matching the range
    // the sums are clamped to.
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
