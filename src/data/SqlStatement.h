#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

// Running the repositories' constant statements: every value goes in as a
// positional parameter, never as part of the statement text.
namespace SqlStatement {

// Prepares the statement on the query, binds the values in order and runs it.
bool run(QSqlQuery& query, const QString& sql, const QVariantList& values = {});

// A write of any number of rows: the number of rows it changed, or -1 when
// it failed, after a warning "operation failed:" with the error text.
// The statement stays prepared on its connection for the next run, so a
// write repeated once per row (an import's inserts) is prepared only once;
// sql must therefore be a constant text, never one built from data. A
// null operation leaves the warning to the caller (markSynced stays quiet).
int runCounting(QSqlDatabase& db, const QString& sql, const QVariantList& values, const char* operation);

// Finalises the statements runCounting keeps for the connection; the
// connection's owner calls it before closing it.
void releaseKept(const QString& connectionName);

// The integer of the first column of the first row (a count), or 0 when
// the statement fails or gives no row.
int integer(QSqlDatabase& db, const QString& sql, const QVariantList& values = {});

// Every row of a statement, each turned into a record by read; an empty
// list when the statement fails.
template <typename Record, typename Reader>
QList<Record> collect(QSqlDatabase& db, const QString& sql, const QVariantList& values, Reader read)
{
    QList<Record> records;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!run(query, sql, values))
        return records;
    while (query.next())
        records.append(read(query));
    return records;
}

// The first record of a list, or no value for an empty one.
template <typename Record>
std::optional<Record> firstOf(const QList<Record>& records)
{
    if (records.isEmpty())
        return std::nullopt;
    return records.first();
}

}
