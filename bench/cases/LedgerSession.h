#pragma once

#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "data/Database.h"
#include "data/RecurringRepository.h"
#include "data/SplitLineRepository.h"
#include "data/TransactionRepository.h"

#include <QString>
#include <memory>

// A ledger opened as the program opens it, with the repositories the
// cases call. close() and open() again switch to another file (a fresh
// copy for a case that writes).
class LedgerSession
{
public:
    ~LedgerSession();

    bool open(const QString& path);
    void close();

    Database& database() { return *m_database; }
    TransactionRepository& transactions() { return *m_transactions; }
    AccountRepository& accounts() { return *m_accounts; }
    CategoryRepository& categories() { return *m_categories; }
    SplitLineRepository& splitLines() { return *m_splitLines; }
    RecurringRepository& recurring() { return *m_recurring; }

private:
    std::unique_ptr<Database> m_database;
    std::unique_ptr<TransactionRepository> m_transactions;
    std::unique_ptr<AccountRepository> m_accounts;
    std::unique_ptr<CategoryRepository> m_categories;
    std::unique_ptr<SplitLineRepository> m_splitLines;
    std::unique_ptr<RecurringRepository> m_recurring;
};
