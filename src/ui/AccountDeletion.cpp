/*
 * Performs the deletion in two stages: silent writes, then signals. remove blocks the four
 * repositories and calls markAll, which marks the dependent rows first and the account last within
 * one savepoint. After each dependent step liveRows looks for leftovers, and a nonzero answer ends
 * the work before the savepoint is released. remove then reports what changed by emitting the
 * repositories' signals itself.
 */
#include "ui/AccountDeletion.h"

#include "app/AppState.h"
#include "data/AccountRepository.h"
#include "data/Database.h"
#include "data/ReconciliationRepository.h"
#include "data/RecurringRepository.h"
#include "data/SqlSavepoint.h"
#include "data/TransactionRepository.h"

#include <QSignalBlocker>
#include <QSqlQuery>

namespace AccountDeletion {

namespace {

// The account's rows still live in a table (a constant name), or -1 when
// the count fails: the repositories' counts read 0 on failure too, so a
// step is known to have worked only when nothing live is left behind it.
int liveRows(const QSqlDatabase& db, const char* table, const QString& accountId)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE account_id = ? AND deleted_at IS NULL")
                      .arg(QLatin1String(table)));
    query.addBindValue(accountId);
    // The value -1 differs from the 0 that markAll requires, so a failed count stops the deletion
    // just as a leftover row does.
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

bool markAll(AppState* state, const QString& accountId, Result& result)
{
    const QSqlDatabase db = state->database()->db();
    SqlSavepoint savepoint(db, "delete_account");
    if (!savepoint.isActive())
        return false;
    result.transactions = state->transactions()->softDeleteByAccount(accountId);
    if (liveRows(db, "transactions", accountId) != 0)
        return false;
    result.recurring = state->recurringRepo()->softDeleteByAccount(accountId);
    if (liveRows(db, "recurring_transactions", accountId) != 0)
        return false;
    result.reconciliations = state->reconciliationRepo()->softDeleteByAccount(accountId);
    if (liveRows(db, "reconciliations", accountId) != 0)
        return false;
    // The savepoint is released only when the account's own mark succeeded, because && skips the
    // second call after a false.
    return state->accounts()->softDelete(accountId) && savepoint.release();
}

}

Result remove(AppState* state, const QString& accountId)
{
    Result result;
    bool ok = false;
    {
        // The blockers must be gone before the emits below: a blocked object's signals are
        // dropped, not queued for later.
        const QSignalBlocker transactionsQuiet(state->transactions());
        const QSignalBlocker recurringQuiet(state->recurringRepo());
        const QSignalBlocker reconciliationsQuiet(state->reconciliationRepo());
        const QSignalBlocker accountsQuiet(state->accounts());
        ok = markAll(state, accountId, result);
    }
    if (!ok)
        return Result();
    result.deleted = true;
    // With 3 transactions marked and no other dependents, only transactionsChanged and
    // accountsChanged go out.
    if (result.transactions > 0)
        emit state->transactions()->transactionsChanged(accountId);
    if (result.recurring > 0)
        emit state->recurringRepo()->recurringChanged();
    if (result.reconciliations > 0)
        emit state->reconciliationRepo()->reconciliationsChanged();
    emit state->accounts()->accountsChanged();
    return result;
}

}
