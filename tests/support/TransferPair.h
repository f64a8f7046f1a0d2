#pragma once

#include "app/AppState.h"
#include "data/AccountRepository.h"
#include "models/Account.h"
#include "models/Transaction.h"
#include "ui/TransactionActions.h"

#include <QUuid>

namespace TransferPair {

// Stores a transfer of `amount` (signed as seen from `from`) dated 1 March
// 2024 the way the commands do, counterpart first. Returns the row entered
// in `from`; its id is empty when nothing could be stored.
inline Transaction store(AppState* state, const QString& from, const QString& to, qint64 amount)
{
    const std::optional<Account> destination = state->accounts()->getById(to);
    Transaction t;
    t.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    t.accountId = from;
    t.date = QDate(2024, 3, 1);
    t.payee = QStringLiteral("Transfer to %1").arg(destination ? destination->name : QString());
    t.amount = amount;
    t.createdAt = QDateTime::currentDateTimeUtc();
    t.updatedAt = t.createdAt;
    if (!TransactionActions::storeNew(state, t, to, {}, nullptr))
        return {};
    return t;
}

}
