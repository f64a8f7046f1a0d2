/*
 * Writes single rows into ledger tables with SQL put together from column maps. The row helpers
 * collect default columns in a map, in most cases lay the caller's extra columns over them, and
 * pass the result to insert(), which alone talks to the database. Values travel as bound
 * parameters, and a failed insert is logged and reported as false.
 */
#include "support/LedgerSeed.h"

#include "data/Database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QDebug>

namespace LedgerSeed {

namespace {

const char kStamp[] = "2024-06-01T12:00:00Z";

QVariantMap merged(QVariantMap base, const QVariantMap& extra)
{
    // QVariantMap::insert() replaces the value of a key that is already there, so extra wins: a
    // base name of "A" with an extra name of "B" stores "B".
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

}

bool insert(Database* database, const QString& table, const QVariantMap& columns)
{
    QStringList names;
    QStringList marks;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        names << it.key();
        marks << QStringLiteral("?");
    }
    QSqlQuery query(database->db());
    // Placeholders can stand for values but not for names, so the table and column names go into
    // the text as they are. The columns amount and id give "(amount,id) VALUES (?,?)".
    query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    // Binding is by position, so this loop must walk the same map in the same key order as the
    // loop that collected the names. An invalid QVariant becomes a null string, which is stored as
    // NULL.
    for (const QVariant& value : columns)
        query.addBindValue(value.isValid() ? value : QVariant(QMetaType(QMetaType::QString)));
    if (query.exec())
        return true;
    qWarning() << "LedgerSeed insert into" << table << "failed:" << query.lastError().text();
    return false;
}

bool account(Database* database, const QString& id, const QString& name, const QVariantMap& extra)
{
    return insert(database, QStringLiteral("accounts"),
                  merged({{"id", id}, {"name", name}, {"created_at", kStamp}, {"updated_at", kStamp}}, extra));
}

bool category(Database* database, const QString& id, const QString& name, const QVariantMap& extra)
{
    return insert(database, QStringLiteral("categories"),
                  merged({{"id", id}, {"name", name}, {"created_at", kStamp}, {"updated_at", kStamp}}, extra));
}

bool transaction(Database* database, const QString& id, const QString& accountId, const QString& date,
                 qint64 amount, const QVariantMap& extra)
{
    return insert(database, QStringLiteral("transactions"),
                  merged({{"id", id},
                          {"account_id", accountId},
                          {"date", date},
                          {"payee", QStringLiteral("Payee")},
                          {"amount", amount},
                          {"created_at", kStamp},
                          {"updated_at", kStamp}},
                         extra));
}

bool splitLine(Database* database, const QString& id, const QString& transactionId, const QString& categoryId,
               qint64 amount)
{
    return insert(database, QStringLiteral("split_lines"),
                  {{"id", id},
                   {"transaction_id", transactionId},
                   {"category_id", categoryId},
                   {"amount", amount},
                   {"created_at", kStamp},
                   {"updated_at", kStamp}});
}

}
