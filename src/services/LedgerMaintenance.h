#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

class AccountRepository;
class CategoryRepository;
class Database;
class ReconciliationRepository;
class RecurringRepository;
class TransactionRepository;

// The two ledger-wide writes of the preferences window, each all or
// nothing: marking every live row for a full re-upload, and bringing a
// deleted account back with the rows deleted together with it. The
// repositories do the writes (and announce them); this runs them in one
// savepoint and checks afterwards that each one took, since the
// repositories give a count of 0 for a failed statement as for one that
// had nothing to do.
namespace LedgerMaintenance {

struct Repositories {
    Database* database = nullptr;
    AccountRepository* accounts = nullptr;
    CategoryRepository* categories = nullptr;
    TransactionRepository* transactions = nullptr;
    RecurringRepository* recurring = nullptr;
    ReconciliationRepository* reconciliations = nullptr;
};

struct ResyncCounts {
    int accounts = 0;
    int categories = 0;
    int transactions = 0;
    int recurrings = 0;
    int reconciliations = 0;
};

// Every live row of the five synced tables that is not pending becomes
// pending. No value, and nothing marked, when any table could not be marked.
std::optional<ResyncCounts> markAllPendingForResync(const Repositories& ledger);

// Rows deleted at most this long before their account count as deleted
// with it.
constexpr int kRestoreWindowSeconds = 10;
// The earliest deletion time, as stored, of the rows that come back with
// an account deleted at deletedAt.
QString restoreCutoff(const QDateTime& deletedAt);

// Brings the account back, and with it its transactions, recurring items
// and reconciliations deleted no earlier than the cutoff. An account that
// does not exist or is not deleted restores no rows and still succeeds.
// False, and nothing restored, when a write failed.
bool restoreDeletedAccount(const Repositories& ledger, const QString& accountId);

}
