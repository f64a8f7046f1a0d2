#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>

class Database;

// The rows a repository test needs around the table under test (accounts,
// split transactions), and plain bound SQL for setting up and reading back
// what was stored, column by column. Categories: LedgerFixtures.
namespace LedgerRows {

bool addAccount(Database* database, const QString& id);
bool addTransaction(Database* database, const QString& id, const QString& accountId);

// Runs one bound statement; false when it fails.
bool exec(Database* database, const QString& sql, const QVariantList& values = {});
// The first column of the first row of a bound statement, or an invalid
// QVariant; a NULL column gives a null QVariant.
QVariant value(Database* database, const QString& sql, const QVariantList& values = {});

// A UTC time from "yyyy-MM-ddTHH:mm:ssZ".
QDateTime utc(const char* text);

}
