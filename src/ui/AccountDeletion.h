#pragma once

#include <QString>

class AppState;

// Soft-deletes an account with everything recorded in it (its live
// transactions, recurring items and reconciliations, then the account) as
// one database transaction: every row is marked or none is. The rows keep
// their data, so the account can be restored later.
namespace AccountDeletion {

struct Result {
    bool deleted = false;
    int transactions = 0;
    int recurring = 0;
    int reconciliations = 0;
};

// Listeners hear of the marks only after they are committed.
Result remove(AppState* state, const QString& accountId);

}
