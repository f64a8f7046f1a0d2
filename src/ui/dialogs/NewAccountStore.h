#pragma once

#include "models/Account.h"

#include <QDate>
#include <QString>

class AppState;

// Stores the result of an accepted new-account form, the same way for
// every place that creates accounts through it: the account with a
// starting balance of 0 and, for an entered balance other than 0, one
// cleared and reconciled opening-balance transaction on the as-of date.
// Both rows are stored or neither.
namespace NewAccountStore {

enum class Outcome {
    NothingToStore, // the trimmed name is empty: nothing stored, nothing to report
    Stored,
    Failed,         // a write failed and was rolled back: nothing stored
};

struct Result {
    Outcome outcome = Outcome::NothingToStore;
    QString accountId; // set when stored

    bool stored() const { return outcome == Outcome::Stored; }
};

// The payee comes translated in the caller's context, so it is stored in
// the interface language of the moment.
Result store(AppState* state, const Account& entered, const QDate& asOf, const QString& openingBalancePayee);

}
