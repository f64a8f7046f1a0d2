/*
 * Stores split lines with one statement per call and no transaction of its own. A caller replacing
 * a set runs deleteByTransaction and then insert for each line, and must hold a transaction around
 * them if a failure midway is to leave the old lines in place. The order of the inserts matters,
 * as getByTransaction gives it back.
 */
#include "data/SplitLineRepository.h"

#include "data/Database.h"
#include "data/SqlStatement.h"
#include "data/SqlValue.h"

#include <QSqlQuery>

SplitLineRepository::SplitLineRepository(Database* database, QObject* parent)
    : QObject(parent)
    , m_database(database)
{
}

QList<SplitLine> SplitLineRepository::getByTransaction(const QString& transactionId) const
{
    // rowid order is insertion order; asking for it keeps that promise
    // whatever plan the database picks.
    return SqlStatement::collect<SplitLine>(
        m_database->db(),
        QStringLiteral("SELECT id, transaction_id, category_id, amount, memo, created_at, updated_at "
                       "FROM split_lines WHERE transaction_id = ? ORDER BY rowid"),
        {transactionId}, [this](const QSqlQuery& q) { return readRow(q); });
}

bool SplitLineRepository::insert(const SplitLine& line)
{
    // The category goes in as it stands: an empty one is refused by the
    // foreign key, as a split line must name a category.
    return SqlStatement::runCounting(
               m_database->db(),
               QStringLiteral("INSERT INTO split_lines (id, transaction_id, category_id, amount, memo, created_at, "
                              "updated_at) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {line.id, line.transactionId, line.categoryId, line.amount, line.memo,
                SqlValue::timestamp(line.createdAt), SqlValue::timestamp(line.updatedAt)},
               "SplitLineRepository::insert")
        >= 0;
}

bool SplitLineRepository::deleteByTransaction(const QString& transactionId)
{
    QSqlQuery query(m_database->db());
    // Removes the rows for good. A transaction without lines gives true as well, so storing its
    // first set needs no special case.
    return SqlStatement::run(query, QStringLiteral("DELETE FROM split_lines WHERE transaction_id = ?"),
                             {transactionId});
}

SplitLine SplitLineRepository::readRow(const QSqlQuery& query) const
{
    // The indexes follow the column list in getByTransaction, so the two change together.
    SplitLine line;
    line.id = SqlValue::readText(query.value(0));
    line.transactionId = SqlValue::readText(query.value(1));
    line.categoryId = SqlValue::readText(query.value(2));
    line.amount = query.value(3).toLongLong();
    line.memo = SqlValue::readText(query.value(4));
    // A missing or unreadable time comes back as an invalid QDateTime.
    line.createdAt = SqlValue::readTimestamp(query.value(5));
    line.updatedAt = SqlValue::readTimestamp(query.value(6));
    return line;
}
