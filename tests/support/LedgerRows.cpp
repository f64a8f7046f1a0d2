#include "support/LedgerRows.h"

#include "data/Database.h"
#include "data/SqlStatement.h"

#include <QSqlQuery>

namespace LedgerRows {

namespace {

const char kStamp[] = "2024-01-01T00:00:00Z";

}

bool addAccount(Database* database, const QString& id)
{
    return exec(database,
                QStringLiteral("INSERT INTO accounts (id, name, created_at, updated_at) VALUES (?, ?, ?, ?)"),
                {id, QStringLiteral("Account ") + id, QLatin1String(kStamp), QLatin1String(kStamp)});
}

bool addTransaction(Database* database, const QString& id, const QString& accountId)
{
    return exec(database,
                QStringLiteral("INSERT INTO transactions (id, account_id, date, payee, amount, is_split, "
                               "created_at, updated_at) VALUES (?, ?, '2024-01-15', 'Split payee', -1000, 1, ?, ?)"),
                {id, accountId, QLatin1String(kStamp), QLatin1String(kStamp)});
}

bool addCategory(Database* database, const QString& id, const QString& name, const QString& parentId)
{
    return exec(database,
                QStringLiteral("INSERT INTO categories (id, name, parent_id, created_at, updated_at) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {id, name, parentId.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(parentId),
                 QLatin1String(kStamp), QLatin1String(kStamp)});
}

bool exec(Database* database, const QString& sql, const QVariantList& values)
{
    QSqlQuery query(database->db());
    return SqlStatement::run(query, sql, values);
}

QVariant value(Database* database, const QString& sql, const QVariantList& values)
{
    QSqlQuery query(database->db());
    if (!SqlStatement::run(query, sql, values) || !query.next())
        return {};
    return query.value(0);
}

QDateTime utc(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toUTC();
}

}
