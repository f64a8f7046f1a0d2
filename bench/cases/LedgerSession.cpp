#include "cases/LedgerSession.h"

#include "lib/BenchLedger.h"

LedgerSession::~LedgerSession()
{
    close();
}

bool LedgerSession::open(const QString& path)
{
    close();
    m_database = std::make_unique<Database>();
    if (!BenchLedger::open(*m_database, path))
        return false;
    m_transactions = std::make_unique<TransactionRepository>(m_database.get());
    m_accounts = std::make_unique<AccountRepository>(m_database.get());
    m_categories = std::make_unique<CategoryRepository>(m_database.get());
    m_splitLines = std::make_unique<SplitLineRepository>(m_database.get());
    m_recurring = std::make_unique<RecurringRepository>(m_database.get());
    return true;
}

// The repositories go before the database they read.
void LedgerSession::close()
{
    m_recurring.reset();
    m_splitLines.reset();
    m_categories.reset();
    m_accounts.reset();
    m_transactions.reset();
    m_database.reset();
}
