#pragma once

#include "models/Transaction.h"

#include <QString>

// The statements of TransactionRepository's register and search, written
// out for the sqlite3 shell: the same columns, category and parent joins
// and order. Keep them in step with the repository.
namespace TransactionSql {

// "SELECT <the twenty columns>, <category display name> FROM transactions t "
QString entrySelect();
// The left joins of the category and its parent.
QString categoryJoins();

// "SELECT <the twenty columns> FROM transactions t ", as getById,
// getByAccount and getUnreconciled read rows.
QString rowSelect();

// TransactionRepository::update of the row, as one statement.
QString update(const Transaction& transaction);

}
