#pragma once

#include "data/Database.h"
#include "data/TransactionRepository.h"

#include <QString>
#include <memory>

// A ledger opened as the program opens it, with the repositories the
// cases call.
class LedgerSession
{
public:
    bool open(const QString& path);
    TransactionRepository& transactions() { return *m_transactions; }

private:
    Database m_database;
    std::unique_ptr<TransactionRepository> m_transactions;
};
