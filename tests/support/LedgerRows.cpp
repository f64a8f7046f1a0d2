/*
 * Short helpers that write and read ledger rows for tests, through the repositories for accounts
 * and transactions and through SqlStatement for free SQL. Each call makes its own repository or
 * query on the given database, so nothing is kept between calls.
 */
#include "support/LedgerRows.h"

#include "data/AccountRepository.h"
#include "data/Database.h"
#include "data/SqlStatement.h"
#include "data/TransactionRepository.h"
#include "support/LedgerFixtures.h"

#include <QSqlQuery>

namespace LedgerRows {

bool addAccount(Database* database, const QString& id)
{
    AccountRepository accounts(database);
    return accounts.insert(LedgerFixtures::account(id, QStringLiteral("Account ") + id));
}

bool addTransaction(Database* database, const QString& id, const QString& accountId)
{
    Transaction split = LedgerFixtures::transaction(id, accountId, QDate(2024, 1, 15), QStringLiteral("Split payee"),
                                                    -1000);
    // Marks the transaction as split without adding any split lines; a test that needs lines adds
    // them itself.
    split.isSplit = true;
    TransactionRepository transactions(database);
    return transactions.insert(split);
}

bool exec(Database* database, const QString& sql, const QVariantList& values)
{
    QSqlQuery query(database->db());
    return SqlStatement::run(query, sql, values);
}

QVariant value(Database* database, const QString& sql, const QVariantList& values)
{
    QSqlQuery query(database->db());
    // A failed statement and an empty result both give an invalid QVariant.
    if (!SqlStatement::run(query, sql, values) || !query.next())
        return {};
    return query.value(0);
}

QDateTime utc(const char* text)
{
    // Text ending in Z is taken as UTC; without an offset it is read as local time and then
    // converted.
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toUTC();
}

}
