#pragma once

#include "lib/BenchContext.h"

#include <QString>
#include <optional>

// Writing the floors' SQL scripts for the sqlite3 shell, which has no bound
// parameters of ours: values are the generator's own ids and dates.
namespace ShellSql {

// A SQL string literal: the text in single quotes, inner quotes doubled.
QString literal(const QString& text);

// The rows a SELECT (without its final semicolon) gives in the shell, so a
// case can check that its floor does the same work as our call.
std::optional<qint64> rowCount(const BenchContext& context, const QString& database, const QString& select);
// Whether that count on the shared ledger equals the rows our call gave;
// says so on stderr when not.
bool sameRowCount(const BenchContext& context, const QString& select, qint64 ourRows);

}
