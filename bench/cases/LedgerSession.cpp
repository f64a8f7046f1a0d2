/*
 * Opens a ledger and builds its repository on it; transactions() may be called only after open
 * succeeded.
 */
#include "cases/LedgerSession.h"

#include "lib/BenchLedger.h"

bool LedgerSession::open(const QString& path)
{
    if (!BenchLedger::open(m_database, path))
        return false;
    m_transactions = std::make_unique<TransactionRepository>(&m_database);
    return true;
}
