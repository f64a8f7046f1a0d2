#pragma once

#include <QString>
#include <QVariantMap>
#include <QtGlobal>

class Database;

// Writes ledger rows straight into the tables, for tests of code that reads
// them with its own SQL. Each helper fills the NOT NULL columns with
// harmless values; `extra` adds or overrides columns (a null QVariant
// stores NULL). All return whether the insert ran.
namespace LedgerSeed {

bool insert(Database* database, const QString& table, const QVariantMap& columns);

bool account(Database* database, const QString& id, const QString& name, const QVariantMap& extra = {});
bool category(Database* database, const QString& id, const QString& name, const QVariantMap& extra = {});
bool transaction(Database* database, const QString& id, const QString& accountId, const QString& date,
                 qint64 amount, const QVariantMap& extra = {});
bool splitLine(Database* database, const QString& id, const QString& transactionId, const QString& categoryId,
               qint64 amount);

}
