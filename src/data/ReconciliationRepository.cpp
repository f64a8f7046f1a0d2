/*
 * Turns Reconciliation records into rows of the table reconciliations and back. Each read passes a
 * condition to select, which maps columns to fields by position in readRow. The two single-row
 * updates share one column list and one value list, differ in the sync columns that follow, and
 * run through write. The bulk writes pass their row count through countChanges, so listeners hear
 * of them only when rows changed. Only markSynced writes without any signal.
 */
#include "data/ReconciliationRepository.h"

#include "data/Database.h"
#include "data/SqlStatement.h"
#include "data/SqlValue.h"
#include "data/WriteStamp.h"

#include <QSqlQuery>

namespace {

// The order is a contract with readRow, which reads by index from id at 0 to deleted_at at 11. A
// column inserted in the middle shifts each later index, so change both together.
const char RECON_COLS[] =
    "id, account_id, statement_date, statement_balance, reconciled_balance, completed_at, version, "
    "sync_status, server_id, created_at, updated_at, deleted_at";

// The columns both updates write, before the sync columns; fieldValues
// gives their values in this order.
const char UPDATE_FIELDS[] = "UPDATE reconciliations SET account_id = ?, statement_date = ?, statement_balance = ?, "
                             "reconciled_balance = ?, completed_at = ?, ";

// An invalid QDateTime stands for unset and takes the text passed in, not a clock reading of its
// own, so that several fields of one row can share the same moment.
QVariant timestampOrNow(const QDateTime& value, const QString& now)
{
    return value.isValid() ? SqlValue::timestamp(value) : QVariant(now);
}

}

// The database is kept as a plain pointer that the destructor does not delete, and it must outlive
// the repository. Its connection is fetched anew in each call, so it may be opened after
// construction.
ReconciliationRepository::ReconciliationRepository(Database* database, QObject* parent)
    : QObject(parent)
    , m_database(database)
{
}

QList<Reconciliation> ReconciliationRepository::getByAccount(const QString& accountId) const
{
    return select("account_id = ? AND deleted_at IS NULL ORDER BY statement_date DESC", {accountId});
}

std::optional<Reconciliation> ReconciliationRepository::getLatest(const QString& accountId) const
{
    // There is no second sort key: when two live rows share the latest statement date, which of
    // them is returned is left to SQLite.
    return SqlStatement::firstOf(
        select("account_id = ? AND deleted_at IS NULL ORDER BY statement_date DESC LIMIT 1", {accountId}));
}

QList<Reconciliation> ReconciliationRepository::getPending() const
{
    // Deleted rows are included on purpose of the sync: a deletion is itself a pending change, and
    // a deleted_at filter here would keep it from being listed.
    return select("sync_status = 'pending'", {});
}

std::optional<Reconciliation> ReconciliationRepository::getById(const QString& id) const
{
    // Finds deleted rows too, so a caller that wants only live ones has to look at deletedAt.
    return SqlStatement::firstOf(select("id = ?", {id}));
}

bool ReconciliationRepository::insert(const Reconciliation& reconciliation)
{
    // Read once, so a record with neither time set gets identical created and updated times.
    const QString now = SqlValue::nowText();
    QSqlQuery query(m_database->db());
    // Values bind by position: eleven columns, eleven placeholders and eleven values in the same
    // order. Version and sync status come from the record, unlike in update.
    const bool ok = SqlStatement::run(
        query,
        QStringLiteral("INSERT INTO reconciliations (id, account_id, statement_date, statement_balance, "
                       "reconciled_balance, completed_at, version, sync_status, server_id, created_at, updated_at) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {reconciliation.id, reconciliation.accountId, SqlValue::date(reconciliation.statementDate),
         reconciliation.statementBalance, reconciliation.reconciledBalance,
         SqlValue::timestamp(reconciliation.completedAt), reconciliation.version,
         syncStatusToString(reconciliation.syncStatus), reconciliation.serverId,
         timestampOrNow(reconciliation.createdAt, now), timestampOrNow(reconciliation.updatedAt, now)});
    if (!ok) {
        SqlValue::warnFailed("ReconciliationRepository::insert", query);
        return false;
    }
    emit reconciliationsChanged();
    return true;
}

bool ReconciliationRepository::update(const Reconciliation& reconciliation)
{
    // The five field values fill UPDATE_FIELDS, the current time fills the one placeholder inside
    // kUser, and the id comes last. The record's own version, sync status and updated time are not
    // bound.
    return write("ReconciliationRepository::update",
                 QLatin1String(UPDATE_FIELDS) + QLatin1String(WriteStamp::kUser) + QLatin1String(" WHERE id = ?"),
                 fieldValues(reconciliation) + QVariantList{SqlValue::nowText(), reconciliation.id});
}

bool ReconciliationRepository::storePulled(const Reconciliation& reconciliation)
{
    // The pulled tail brings its own WHERE clause, so none is added here, and WriteStamp::pulled
    // supplies the values for both the sync columns and the id.
    return write("ReconciliationRepository::storePulled",
                 QLatin1String(UPDATE_FIELDS) + QLatin1String(WriteStamp::kPulledWhereId),
                 fieldValues(reconciliation) + WriteStamp::pulled(reconciliation));
}

QVariantList ReconciliationRepository::fieldValues(const Reconciliation& reconciliation)
{
    return {reconciliation.accountId, SqlValue::date(reconciliation.statementDate), reconciliation.statementBalance,
            reconciliation.reconciledBalance, SqlValue::timestamp(reconciliation.completedAt)};
}

bool ReconciliationRepository::write(const char* operation, const QString& sql, const QVariantList& values)
{
    // Only a negative count means failure. An id that matches no row gives 0, which still returns
    // true and emits the signal.
    if (SqlStatement::runCounting(m_database->db(), sql, values, operation) < 0)
        return false;
    emit reconciliationsChanged();
    return true;
}

int ReconciliationRepository::softDeleteByAccount(const QString& accountId)
{
    // Rows deleted earlier keep their own time.
    const QString now = SqlValue::nowText();
    // The first time goes to deleted_at and the second to the placeholder in kUser, so a row's
    // deletion and its update carry the same moment.
    return countChanges(SqlStatement::runCounting(
        m_database->db(),
        QStringLiteral("UPDATE reconciliations SET deleted_at = ?, %1 WHERE account_id = ? AND deleted_at IS NULL")
            .arg(QLatin1String(WriteStamp::kUser)),
        {now, now, accountId}, "ReconciliationRepository::softDeleteByAccount"));
}

int ReconciliationRepository::restoreByAccount(const QString& accountId, const QString& deletedSince)
{
    // Live rows stay untouched, because a NULL deleted_at never satisfies the comparison. With one
    // row deleted at 10:00 and the others at 12:00, restoring since 12:00 leaves the first one
    // deleted.
    return countChanges(SqlStatement::runCounting(
        m_database->db(),
        QStringLiteral("UPDATE reconciliations SET deleted_at = NULL, %1 WHERE account_id = ? AND deleted_at >= ?")
            .arg(QLatin1String(WriteStamp::kUser)),
        {SqlValue::nowText(), accountId, deletedSince}, "ReconciliationRepository::restoreByAccount"));
}

bool ReconciliationRepository::markSynced(const QString& id, const QString& serverId)
{
    QSqlQuery query(m_database->db());
    // No stamp is applied, so version and updated time stay as they are: this records the result
    // of a sync, not an edit. True means that the statement ran, not that a row had this id.
    return SqlStatement::run(
        query, QStringLiteral("UPDATE reconciliations SET sync_status = 'synced', server_id = ? WHERE id = ?"),
        {serverId, id});
}

int ReconciliationRepository::markAllPendingForResync()
{
    // Rows already pending are left out so that the count covers real changes only. Version and
    // updated time are not touched.
    return countChanges(SqlStatement::runCounting(
        m_database->db(),
        QStringLiteral("UPDATE reconciliations SET sync_status = 'pending' "
                       "WHERE deleted_at IS NULL AND sync_status <> 'pending'"),
        {}, "ReconciliationRepository::markAllPendingForResync"));
}

int ReconciliationRepository::countChanges(int changed)
{
    // A failure (negative) and a write that matched nothing (0) both come back as 0, so callers
    // cannot tell them apart by the result.
    if (changed <= 0)
        return 0;
    emit reconciliationsChanged();
    return changed;
}

QList<Reconciliation> ReconciliationRepository::select(const char* condition, const QVariantList& values) const
{
    // The condition becomes part of the SQL text, so it must be a constant, with data passed in
    // values for its placeholders. It may end in ORDER BY or LIMIT because nothing is appended
    // after it. No deleted_at filter is added here; each caller decides.
    const QString sql = QStringLiteral("SELECT %1 FROM reconciliations WHERE ").arg(QLatin1String(RECON_COLS))
        + QLatin1String(condition);
    return SqlStatement::collect<Reconciliation>(m_database->db(), sql, values,
                                                 [this](const QSqlQuery& q) { return readRow(q); });
}

Reconciliation ReconciliationRepository::readRow(const QSqlQuery& query) const
{
    // The indexes follow RECON_COLS, so the query must have been built from that list.
    Reconciliation reconciliation;
    reconciliation.id = SqlValue::readText(query.value(0));
    reconciliation.accountId = SqlValue::readText(query.value(1));
    reconciliation.statementDate = SqlValue::readDate(query.value(2));
    // Balances are read as 64-bit integers, without passing through floating point; a NULL would
    // read as 0.
    reconciliation.statementBalance = query.value(3).toLongLong();
    reconciliation.reconciledBalance = query.value(4).toLongLong();
    reconciliation.completedAt = SqlValue::readTimestamp(query.value(5));
    reconciliation.version = query.value(6).toInt();
    reconciliation.syncStatus = syncStatusFromString(SqlValue::readText(query.value(7)));
    reconciliation.serverId = SqlValue::readText(query.value(8));
    reconciliation.createdAt = SqlValue::readTimestamp(query.value(9));
    reconciliation.updatedAt = SqlValue::readTimestamp(query.value(10));
    // Needed because getPending and getById can return deleted rows.
    reconciliation.deletedAt = SqlValue::readDeletedAt(query.value(11));
    return reconciliation;
}
