/*
 * Turns an accepted account form into stored rows. store() refuses a blank name, moves the entered
 * balance off the account and hands both to insertBoth(), which writes the account and, for a
 * balance other than 0, an openingBalance() transaction. The repositories' signals stay blocked
 * during the writes and are emitted by hand afterwards, so the order of write, release and notify
 * has to be kept.
 */
#include "ui/dialogs/NewAccountStore.h"

#include "app/AppState.h"
#include "data/AccountRepository.h"
#include "data/Database.h"
#include "data/SqlSavepoint.h"
#include "data/SqlValue.h"
#include "data/TransactionRepository.h"
#include "models/Transaction.h"

#include <QSignalBlocker>
#include <QUuid>

namespace NewAccountStore {

namespace {

Transaction openingBalance(const Account& account, qint64 amount, const QDate& asOf, const QString& payee)
{
    Transaction t;
    t.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    t.accountId = account.id;
    t.date = asOf;
    t.payee = payee;
    t.amount = amount;
    t.cleared = true;
    t.reconciled = true;
    t.createdAt = SqlValue::nowUtc();
    t.updatedAt = t.createdAt;
    return t;
}

// Both inserts under one savepoint; returning early rolls it back.
bool insertBoth(AppState* state, const Account& account, qint64 amount, const QDate& asOf, const QString& payee)
{
    SqlSavepoint savepoint(state->database()->db(), "new_account");
    if (!savepoint.isActive() || !state->accounts()->insert(account))
        return false;
    if (amount != 0 && !state->transactions()->insert(openingBalance(account, amount, asOf, payee)))
        return false;
    // Only a successful release counts as stored; its result becomes the outcome.
    return savepoint.release();
}

}

Result store(AppState* state, const Account& entered, const QDate& asOf, const QString& openingBalancePayee)
{
    Result result;
    if (entered.name.trimmed().isEmpty())
        return result;

    Account account = entered;
    // The balance moves rather than being copied: an entered 12500 gives an account with 0 and a
    // transaction of 12500.
    const qint64 amount = account.startingBalance;
    account.startingBalance = 0;

    bool ok = false;
    {
        // Listeners (the sidebar, the sync request) hear of the rows only
        // once they are committed, never of an account rolled back again.
        const QSignalBlocker accountsQuiet(state->accounts());
        const QSignalBlocker transactionsQuiet(state->transactions());
        ok = insertBoth(state, account, amount, asOf, openingBalancePayee);
    }
    if (!ok) {
        result.outcome = Outcome::Failed;
        return result;
    }
    emit state->accounts()->accountsChanged();
    // With a balance of 0 no transaction was written, so there is nothing to announce.
    if (amount != 0)
        emit state->transactions()->transactionsChanged(account.id);
    result.outcome = Outcome::Stored;
    result.accountId = account.id;
    return result;
}

}
