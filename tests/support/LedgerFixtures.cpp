/*
 * Builds model records in memory with one fixed timestamp, and talks to the database directly for
 * category rows and the full-text index check. The record builders store nothing, so the caller
 * has to save what they return. The two database functions report failure through their return
 * value.
 */
#include "support/LedgerFixtures.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace LedgerFixtures {

QDateTime fixedStamp()
{
    return QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53), Qt::UTC);
}

Account account(const QString& id, const QString& name, qint64 startingBalance)
{
    Account record;
    record.id = id;
    record.name = name;
    record.startingBalance = startingBalance;
    record.createdAt = fixedStamp();
    record.updatedAt = fixedStamp();
    return record;
}

Transaction transaction(const QString& id, const QString& accountId, const QDate& date, const QString& payee,
                        qint64 amount)
{
    Transaction record;
    record.id = id;
    record.accountId = accountId;
    record.date = date;
    record.payee = payee;
    record.amount = amount;
    record.createdAt = fixedStamp();
    record.updatedAt = fixedStamp();
    return record;
}

// The id is new on each call, so one test can save several items. The start date equals the next
// due date, as for a schedule that has not run yet.
RecurringTransaction monthlyRent(const QString& accountId, const QDate& nextDue)
{
    RecurringTransaction item;
    item.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    item.accountId = accountId;
    item.payee = QStringLiteral("Rent");
    // Amounts count hundredths and money going out is negative, so 1,200.00 of rent is -120000.
    item.amount = -120000;
    item.frequency = Frequency::Monthly;
    item.startDate = nextDue;
    item.nextDueDate = nextDue;
    item.createdAt = fixedStamp();
    item.updatedAt = fixedStamp();
    return item;
}

bool insertCategory(QSqlDatabase& db, const QString& id, const QString& name, const QString& parentId, bool deleted)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO categories (id, name, parent_id, created_at, updated_at, deleted_at) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"));
    const QString stamp = fixedStamp().toString(Qt::ISODate);
    query.addBindValue(id);
    query.addBindValue(name);
    // A null QVariant binds as SQL NULL. Binding the empty string itself would store an empty
    // text, which "parent_id IS NULL" does not match.
    query.addBindValue(parentId.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(parentId));
    query.addBindValue(stamp);
    query.addBindValue(stamp);
    // Only deleted_at marks the row as deleted; a live row has NULL there.
    query.addBindValue(deleted ? QVariant(stamp) : QVariant(QMetaType(QMetaType::QString)));
    return query.exec();
}

// FTS5 takes its commands as an INSERT into the column named like the table. The statement adds no
// row; it fails when the check finds a mismatch, and that error text is the result.
QString fullTextIndexError(QSqlDatabase& db)
{
    QSqlQuery query(db);
    // With rank 1 the check also reads the external content table.
    if (!query.exec(QStringLiteral(
            "INSERT INTO transactions_fts(transactions_fts, rank) VALUES('integrity-check', 1)")))
        return query.lastError().text();
    return QString();
}

}
