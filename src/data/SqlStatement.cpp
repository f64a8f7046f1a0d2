#include "data/SqlStatement.h"

#include "data/SqlValue.h"

#include <QHash>
#include <unordered_map>

namespace {

// A statement kept prepared between runs. Qt's query keeps the SQLite
// statement; only the values bound to it change from run to run.
struct KeptStatement {
    explicit KeptStatement(const QSqlDatabase& db)
        : query(db)
    {
    }
    QSqlQuery query;
    bool prepared = false;
};

using KeptStatements = std::unordered_map<QString, KeptStatement>;

// Per connection name, per statement text. The repositories' statements
// are a few dozen constant texts; the bound keeps a stray caller from
// growing it without end.
constexpr int kMaxKeptPerConnection = 128;

std::unordered_map<QString, KeptStatements>& keptStatements()
{
    static std::unordered_map<QString, KeptStatements> statements;
    return statements;
}

KeptStatement& keptFor(QSqlDatabase& db, const QString& sql)
{
    KeptStatements& statements = keptStatements()[db.connectionName()];
    auto found = statements.find(sql);
    if (found != statements.end()) {
        if (found->second.query.driver() == db.driver())
            return found->second;
        statements.erase(found);
    }
    if (statements.size() >= kMaxKeptPerConnection)
        statements.clear();
    return statements.try_emplace(sql, db).first->second;
}

bool runKept(KeptStatement& kept, const QString& sql, const QVariantList& values)
{
    if (!kept.prepared)
        kept.prepared = kept.query.prepare(sql);
    if (!kept.prepared)
        return false;
    for (int index = 0; index < values.size(); ++index)
        kept.query.bindValue(index, values.at(index));
    if (kept.query.exec())
        return true;
    // Prepared afresh next time: a failed statement is not trusted again.
    kept.prepared = false;
    return false;
}

}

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
    KeptStatement& kept = keptFor(db, sql);
    if (!runKept(kept, sql, values)) {
        if (operation)
            SqlValue::warnFailed(operation, kept.query);
        return -1;
    }
    const int changed = kept.query.numRowsAffected();
    // Resets the statement, so it holds no lock between runs.
    kept.query.finish();
    return changed;
}

void releaseKept(const QString& connectionName)
{
    keptStatements().erase(connectionName);
}

int integer(QSqlDatabase& db, const QString& sql, const QVariantList& values)
{
    QSqlQuery query(db);
    if (!run(query, sql, values) || !query.next())
        return 0;
    return query.value(0).toInt();
}

}
