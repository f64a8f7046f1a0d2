#include "data/SqlStatement.h"

#include "data/SqlValue.h"

namespace SqlStatement {

bool run(QSqlQuery& query, const QString& sql, const QVariantList& values)
{
    if (!query.prepare(sql))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}

int runCounting(QSqlDatabase& db, const QString& sql, const QVariantList& values, const char* operation)
{
    QSqlQuery query(db);
    if (!run(query, sql, values)) {
        SqlValue::warnFailed(operation, query);
        return -1;
    }
    return query.numRowsAffected();
}

int integer(QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery query(db);
    if (!run(query, sql, values) || !query.next())
        return 0;
    return query.value(0).toInt();
}

}
