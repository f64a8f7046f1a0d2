#pragma once

#include <QString>

// The statements of TransactionRepository's register and search, written
// out for the sqlite3 shell: the same columns, category and parent joins
// and order. Keep them in step with the repository.
namespace TransactionSql {

// "SELECT <the twenty columns>, <category display name> FROM transactions t "
QString entrySelect();
// The left joins of the category and its parent.
QString categoryJoins();

}
