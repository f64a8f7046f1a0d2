/*
 * Stores recurring transactions and answers which of them are listed, due or waiting for sync.
 * Whole items are read through select and readRow, while getPostingStates reads five columns with
 * its own small reader and count asks for a number only. The two updates join a shared column list
 * to different sync columns and, like softDelete, run through write, which emits recurringChanged.
 * Bulk writes report through countChanges and stay silent when no row changed, and markSynced
 * emits nothing. Reads differ in whether they show deleted rows, so check the condition of each
 * before reusing it.
 */
#include "data/RecurringRepository.h"

#include "data/Database.h"
#include "data/SqlStatement.h"
#include "data/SqlValue.h"
#include "data/WriteStamp.h"

#include <QDebug>
#include <QSqlQuery>

namespace {

// readRow depends on this order, from id at 0 to semimonthly_day_2 at 22. The last four columns
// stand after deleted_at, so the order differs from that of UPDATE_FIELDS and of the INSERT; add a
// new column at the end to keep the existing indexes valid.
const char REC_COLS[] =
    "id, account_id, payee, memo, amount, category_id, frequency, start_date, end_date, next_due_date, "
    "auto_post, is_active, transfer_dest_account_id, version, sync_status, server_id, created_at, "
    "updated_at, deleted_at, lead_days, interval_count, semimonthly_day_1, semimonthly_day_2";

// The columns both updates write, before the sync columns; fieldValues
// gives their values in this order.
const char UPDATE_FIELDS[] =
    "UPDATE recurring_transactions SET payee = ?, memo = ?, amount = ?, category_id = ?, frequency = ?, "
    "start_date = ?, end_date = ?, next_due_date = ?, auto_post = ?, is_active = ?, transfer_dest_account_id = ?, "
    "lead_days = ?, interval_count = ?, semimonthly_day_1 = ?, semimonthly_day_2 = ?, ";

// Holds both the filter and the sort, so it must come directly after WHERE with nothing following
// it. getAll and getPostingStates share it, which keeps their rows and order the same. Descending
// is_active puts 1 before 0.
const char LIVE_IN_LIST_ORDER[] =
    "deleted_at IS NULL ORDER BY is_active DESC, next_due_date ASC, payee COLLATE NOCASE ASC";

// A date this early, or none at all, means the date arithmetic went wrong
// somewhere; the save still goes ahead and the constraints decide.
void logIfBrokenRecurringDate(const char* operation, const RecurringTransaction& item)
{
    // The limit itself passes: 2000-01-01 returns quietly, while 1999-12-31 and an invalid date
    // are logged.
    if (item.nextDueDate.isValid() && item.nextDueDate >= QDate(2000, 1, 1))
        return;
    // Start date and frequency are logged beside the bad value because they help to trace how it
    // was reached. The frequency appears as its enum number, not as the text stored in the table.
    qWarning() << "RecurringRepository::" << operation << "saving recurring with broken nextDueDate:"
               << "id=" << item.id << "payee=" << item.payee << "nextDueDate=" << item.nextDueDate
               << "startDate=" << item.startDate << "frequency=" << static_cast<int>(item.frequency);
}

}

// The pointer is not owned and is used without a null check, so the database must exist for as
// long as the repository is used.
RecurringRepository::RecurringRepository(Database* database, QObject* parent)
    : QObject(parent)
    , m_database(database)
{
}

QList<RecurringTransaction> RecurringRepository::getAll() const
{
    return select(LIVE_IN_LIST_ORDER, {});
}

QList<RecurringRepository::PostingState> RecurringRepository::getPostingStates() const
{
    // The same readers as readRow, so each state says what the whole item would.
    const QString sql =
        QStringLiteral("SELECT id, is_active, auto_post, next_due_date, lead_days FROM recurring_transactions WHERE ")
        + QLatin1String(LIVE_IN_LIST_ORDER);
    // These indexes belong to the five columns selected just above, not to REC_COLS: next_due_date
    // is 3 here but 9 in readRow. A change to that SELECT must be matched here.
    return SqlStatement::collect<PostingState>(m_database->db(), sql, {}, [](const QSqlQuery& query) {
        PostingState state;
        state.id = SqlValue::readText(query.value(0));
        state.isActive = SqlValue::readBool(query.value(1));
        state.autoPost = SqlValue::readBool(query.value(2));
        state.nextDueDate = SqlValue::readDate(query.value(3));
        state.leadDays = query.value(4).toInt();
        return state;
    });
}

QList<RecurringTransaction> RecurringRepository::getPending() const
{
    // Has no deleted_at filter, so soft-deleted items that still have to be synced are returned as
    // well.
    return select("sync_status = 'pending'", {});
}

// Overdue items stay in the result: one due on the 5th is returned on the 5th and on each later
// day until its next due date moves on or it is made inactive. The date is bound as ISO text, year
// first, so comparing text gives date order. COALESCE treats a NULL and an empty transfer account
// alike, as no transfer; any other value must be the id of a live account.
QList<RecurringTransaction> RecurringRepository::getDueForPosting() const
{
    // Lead days, auto-post and end date play no part here. Nothing is posted
    // into a deleted account, so an item of one (or a transfer into one) is
    // not waiting for anything.
    return select("deleted_at IS NULL AND is_active = 1 AND next_due_date <= ? "
                  "AND account_id IN (SELECT id FROM accounts WHERE deleted_at IS NULL) "
                  "AND (COALESCE(transfer_dest_account_id, '') = '' "
                  "OR transfer_dest_account_id IN (SELECT id FROM accounts WHERE deleted_at IS NULL))",
                  {QDate::currentDate().toString(Qt::ISODate)});
}

std::optional<RecurringTransaction> RecurringRepository::getById(const QString& id) const
{
    // Returns a soft-deleted item too; deletedAt tells the difference.
    return SqlStatement::firstOf(select("id = ?", {id}));
}

int RecurringRepository::count() const
{
    // Inactive items count as well, so the number matches the rows that getAll lists.
    return SqlStatement::integer(m_database->db(),
                                  QStringLiteral("SELECT COUNT(*) FROM recurring_transactions WHERE deleted_at IS NULL"));
}

bool RecurringRepository::insert(const RecurringTransaction& item)
{
    // Runs before the write, so the warning appears even when a constraint then refuses the row.
    logIfBrokenRecurringDate("insert", item);
    QSqlQuery query(m_database->db());
    // The 22 values bind by position and must keep the order of the column list. Created and
    // updated times are passed on as given, with no fallback to the current time, so the caller
    // sets them beforehand.
    const bool ok = SqlStatement::run(
        query,
        QStringLiteral("INSERT INTO recurring_transactions (id, account_id, payee, memo, amount, category_id, "
                       "frequency, start_date, end_date, next_due_date, auto_post, is_active, "
                       "transfer_dest_account_id, version, sync_status, server_id, created_at, updated_at, "
                       "lead_days, interval_count, semimonthly_day_1, semimonthly_day_2) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {item.id, item.accountId, item.payee, item.memo, item.amount, SqlValue::nullableText(item.categoryId),
         frequencyToString(item.frequency), SqlValue::date(item.startDate), SqlValue::optionalDate(item.endDate),
         SqlValue::date(item.nextDueDate), SqlValue::boolean(item.autoPost), SqlValue::boolean(item.isActive),
         item.transferDestAccountId, item.version, syncStatusToString(item.syncStatus), item.serverId,
         SqlValue::timestamp(item.createdAt), SqlValue::timestamp(item.updatedAt), item.leadDays,
         item.intervalCount, item.semimonthlyDay1, item.semimonthlyDay2});
    // A refused row is logged and announces nothing, so listeners do not reload for a write that
    // did not happen.
    if (!ok) {
        SqlValue::warnFailed("RecurringRepository::insert", query);
        return false;
    }
    emit recurringChanged();
    return true;
}

bool RecurringRepository::update(const RecurringTransaction& item)
{
    logIfBrokenRecurringDate("update", item);
    // The current time lands in the placeholder inside kUser, between the field values and the id.
    // Version, sync status and updated time held by the item are not bound, so a caller need not
    // raise the version itself.
    return write("RecurringRepository::update",
                 QLatin1String(UPDATE_FIELDS) + QLatin1String(WriteStamp::kUser) + QLatin1String(" WHERE id = ?"),
                 fieldValues(item) + QVariantList{SqlValue::nowText(), item.id});
}

bool RecurringRepository::storePulled(const RecurringTransaction& item)
{
    logIfBrokenRecurringDate("storePulled", item);
    // kPulledWhereId already contains the WHERE clause; its placeholders, the id among them, are
    // filled by WriteStamp::pulled after the field values.
    return write("RecurringRepository::storePulled",
                 QLatin1String(UPDATE_FIELDS) + QLatin1String(WriteStamp::kPulledWhereId),
                 fieldValues(item) + WriteStamp::pulled(item));
}

QVariantList RecurringRepository::fieldValues(const RecurringTransaction& item)
{
    // Fifteen values for the fifteen placeholders of UPDATE_FIELDS. Binding goes by position, so
    // two swapped entries of a similar type, such as the two semimonthly days, would be stored in
    // each other's column without an error.
    return {item.payee, item.memo, item.amount, SqlValue::nullableText(item.categoryId),
            frequencyToString(item.frequency), SqlValue::date(item.startDate), SqlValue::optionalDate(item.endDate),
            SqlValue::date(item.nextDueDate), SqlValue::boolean(item.autoPost), SqlValue::boolean(item.isActive),
            item.transferDestAccountId, item.leadDays, item.intervalCount, item.semimonthlyDay1,
            item.semimonthlyDay2};
}

bool RecurringRepository::write(const char* operation, const QString& sql, const QVariantList& values)
{
    // Zero changed rows counts as success: an unknown id returns true and still emits the signal.
    // Only a negative result stops here.
    if (SqlStatement::runCounting(m_database->db(), sql, values, operation) < 0)
        return false;
    emit recurringChanged();
    return true;
}

bool RecurringRepository::softDelete(const QString& id)
{
    const QString now = SqlValue::nowText();
    // The time is bound twice, for deleted_at and for the stamp. Unlike the delete by account,
    // this has no check for an existing deletion, so a second call gives the row a newer deletion
    // time.
    return write("RecurringRepository::softDelete",
                 QStringLiteral("UPDATE recurring_transactions SET deleted_at = ?, %1 WHERE id = ?")
                     .arg(QLatin1String(WriteStamp::kUser)),
                 {now, now, id});
}

int RecurringRepository::softDeleteByAccount(const QString& accountId)
{
    // Rows deleted earlier keep their own time.
    const QString now = SqlValue::nowText();
    // Leaving earlier deletions alone is what lets restoreByAccount separate items the user had
    // deleted before from those that went with the account.
    return countChanges(SqlStatement::runCounting(
        m_database->db(),
        QStringLiteral("UPDATE recurring_transactions SET deleted_at = ?, %1 WHERE account_id = ? AND deleted_at IS NULL")
            .arg(QLatin1String(WriteStamp::kUser)),
        {now, now, accountId}, "RecurringRepository::softDeleteByAccount"));
}

int RecurringRepository::restoreByAccount(const QString& accountId, const QString& deletedSince)
{
    // An item deleted at 09:00 stays deleted when its account went at 11:00 and is restored since
    // 11:00; one deleted at exactly 11:00 comes back. Live items have NULL in deleted_at, fail the
    // comparison and get no new stamp.
    return countChanges(SqlStatement::runCounting(
        m_database->db(),
        QStringLiteral("UPDATE recurring_transactions SET deleted_at = NULL, %1 WHERE account_id = ? AND deleted_at >= ?")
            .arg(QLatin1String(WriteStamp::kUser)),
        {SqlValue::nowText(), accountId, deletedSince}, "RecurringRepository::restoreByAccount"));
}

bool RecurringRepository::markSynced(const QString& id, const QString& serverId)
{
    QSqlQuery query(m_database->db());
    // Changes only the sync status and server id, leaving version and updated time alone. An id
    // without a row is not reported: the result only says whether the statement ran.
    return SqlStatement::run(
        query, QStringLiteral("UPDATE recurring_transactions SET sync_status = 'synced', server_id = ? WHERE id = ?"),
        {serverId, id});
}

int RecurringRepository::markAllPendingForResync()
{
    // Deleted items keep their status, and items already pending are skipped, so the returned
    // number is that of items newly marked. No stamp is used, so versions do not rise.
    return countChanges(SqlStatement::runCounting(
        m_database->db(),
        QStringLiteral("UPDATE recurring_transactions SET sync_status = 'pending' "
                       "WHERE deleted_at IS NULL AND sync_status <> 'pending'"),
        {}, "RecurringRepository::markAllPendingForResync"));
}

int RecurringRepository::countChanges(int changed)
{
    // Keeps listeners from reloading for nothing, and hides a negative failure code from callers,
    // who see 0 in both cases.
    if (changed <= 0)
        return 0;
    emit recurringChanged();
    return changed;
}

QList<RecurringTransaction> RecurringRepository::select(const char* condition, const QVariantList& values) const
{
    // Only the column list goes through arg; the condition is joined afterwards, so a percent sign
    // in it would not be taken as a marker. Since it is raw SQL, it must be constant text, with
    // data bound through values.
    const QString sql = QStringLiteral("SELECT %1 FROM recurring_transactions WHERE ").arg(QLatin1String(REC_COLS))
        + QLatin1String(condition);
    return SqlStatement::collect<RecurringTransaction>(m_database->db(), sql, values,
                                                       [this](const QSqlQuery& q) { return readRow(q); });
}

RecurringTransaction RecurringRepository::readRow(const QSqlQuery& query) const
{
    // Valid only for a query that selects REC_COLS, as the fields are found by index and not by
    // name.
    RecurringTransaction item;
    item.id = SqlValue::readText(query.value(0));
    item.accountId = SqlValue::readText(query.value(1));
    item.payee = SqlValue::readText(query.value(2));
    item.memo = SqlValue::readText(query.value(3));
    // Read as a 64-bit integer, so the amount is never rounded through floating point.
    item.amount = query.value(4).toLongLong();
    item.categoryId = SqlValue::readText(query.value(5));
    item.frequency = frequencyFromString(SqlValue::readText(query.value(6)));
    item.startDate = SqlValue::readDate(query.value(7));
    // The end date has an optional reader, unlike the start and next due dates, because an item
    // may run without an end.
    item.endDate = SqlValue::readOptionalDate(query.value(8));
    item.nextDueDate = SqlValue::readDate(query.value(9));
    item.autoPost = SqlValue::readBool(query.value(10));
    item.isActive = SqlValue::readBool(query.value(11));
    item.transferDestAccountId = SqlValue::readText(query.value(12));
    item.version = query.value(13).toInt();
    item.syncStatus = syncStatusFromString(SqlValue::readText(query.value(14)));
    item.serverId = SqlValue::readText(query.value(15));
    item.createdAt = SqlValue::readTimestamp(query.value(16));
    item.updatedAt = SqlValue::readTimestamp(query.value(17));
    item.deletedAt = SqlValue::readDeletedAt(query.value(18));
    // From here the indexes continue after the sync columns, as in REC_COLS. A NULL in any of
    // these four would read as 0.
    item.leadDays = query.value(19).toInt();
    item.intervalCount = query.value(20).toInt();
    item.semimonthlyDay1 = query.value(21).toInt();
    item.semimonthlyDay2 = query.value(22).toInt();
    return item;
}
