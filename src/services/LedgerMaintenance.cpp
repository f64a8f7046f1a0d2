/*
 * Wraps each ledger-wide write in a named savepoint, lets the repositories do the updates, then
 * counts with plain SQL the rows that contradict success. Where a count is taken, anything but
 * zero ends the call before the savepoint is released, which gives up the work done so far. The
 * checks run on the connection the savepoint was opened on, so they see the changes before
 * release.
 */
#include "services/LedgerMaintenance.h"

#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "data/Database.h"
#include "data/ReconciliationRepository.h"
#include "data/RecurringRepository.h"
#include "data/SqlSavepoint.h"
#include "data/TransactionRepository.h"

#include <QSqlQuery>

namespace {

// Must name the same tables as the five repository calls in markAllPendingForResync(); a table
// missing here would be marked but never verified.
constexpr const char* kSyncedTables[] = {"accounts", "categories", "transactions", "recurring_transactions",
                                         "reconciliations"};
constexpr const char* kAccountRowTables[] = {"transactions", "recurring_transactions", "reconciliations"};

// The number of rows a check statement finds, or -1 when it fails: a
// check that cannot run proves nothing.
int countRows(QSqlDatabase& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        return -1;
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

bool everyLiveRowPending(QSqlDatabase& db)
{
    for (const char* table : kSyncedTables) {
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE deleted_at IS NULL "
                                           "AND sync_status != 'pending'").arg(QLatin1String(table));
        // Compared with 0 rather than tested for a positive count, so the -1 of a failed check
        // also means no.
        if (countRows(db, sql) != 0)
            return false;
    }
    return true;
}

// A restored row has a null deleted_at, which fails the comparison and drops out of the count.
// What remains are rows the restore did not reach. Comparing text works because ISO times of one
// layout in UTC sort by time.
bool rowsAllRestored(QSqlDatabase& db, const QString& accountId, const QString& cutoff)
{
    for (const char* table : kAccountRowTables) {
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE account_id = ? AND deleted_at >= ?")
                                .arg(QLatin1String(table));
        if (countRows(db, sql, {accountId, cutoff}) != 0)
            return false;
    }
    return true;
}

}

namespace LedgerMaintenance {

std::optional<ResyncCounts> markAllPendingForResync(const Repositories& ledger)
{
    QSqlDatabase& db = ledger.database->db();
    SqlSavepoint savepoint(db, "mark_all_pending");
    if (!savepoint.isActive())
        return std::nullopt;
    ResyncCounts counts;
    counts.accounts = ledger.accounts->markAllPendingForResync();
    counts.categories = ledger.categories->markAllPendingForResync();
    counts.transactions = ledger.transactions->markAllPendingForResync();
    counts.recurrings = ledger.recurring->markAllPendingForResync();
    counts.reconciliations = ledger.reconciliations->markAllPendingForResync();
    // The check comes before release(), since a released savepoint can no longer be undone here.
    if (!everyLiveRowPending(db) || !savepoint.release())
        return std::nullopt;
    return counts;
}

QString restoreCutoff(const QDateTime& deletedAt)
{
    // A deletion at 12:00:05.900 UTC gives 11:59:55Z: ten seconds back, with the fraction dropped
    // by the format, so the window can only widen by less than a second.
    return deletedAt.toUTC().addSecs(-kRestoreWindowSeconds).toString(Qt::ISODate);
}

bool restoreDeletedAccount(const Repositories& ledger, const QString& accountId)
{
    QSqlDatabase& db = ledger.database->db();
    SqlSavepoint savepoint(db, "restore_account");
    if (!savepoint.isActive())
        return false;
    const std::optional<Account> account = ledger.accounts->getById(accountId);
    if (account && account->deletedAt && account->deletedAt->isValid()) {
        const QString cutoff = restoreCutoff(*account->deletedAt);
        ledger.transactions->restoreByAccount(accountId, cutoff);
        ledger.recurring->restoreByAccount(accountId, cutoff);
        ledger.reconciliations->restoreByAccount(accountId, cutoff);
        // Checked before the account comes back, so that no one is told of
        // a restored account that is then rolled back.
        if (!rowsAllRestored(db, accountId, cutoff))
            return false;
    }
    if (!ledger.accounts->restore(accountId))
        return false;
    return savepoint.release();
}

}
