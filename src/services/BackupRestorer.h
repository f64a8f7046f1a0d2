#pragma once

#include "services/BackupFormat.h"
#include "services/BackupResult.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <map>

class Database;
class SqlSavepoint;
class ZipReader;

// One restore of a backup archive into the open ledger: the work behind
// BackupService::importBackup. The whole restore is one database
// transaction with a savepoint per row, so a refused row rolls back alone;
// the row savepoints are prepared once, as a restore may hold 100,000 rows.
class BackupRestorer
{
    Q_DECLARE_TR_FUNCTIONS(BackupService)

public:
    BackupRestorer(Database* database, ImportMode mode);

    BackupResult run(const QByteArray& data);
    // The reason run() would refuse the archive as a whole before reading
    // any row (not a ZIP, no manifest, too large), or an empty text.
    QString check(const QByteArray& data);

    // A column of the target table; only keys equal to one are written,
    // and only with a value its kind takes.
    struct Column {
        enum class Kind {
            Text,    // ids, names, codes: a string
            Integer, // amounts, counts: a number without fraction
            Flag,    // true, false, 0 or 1
            Date,    // "yyyy-MM-dd"
            Time,    // an ISO 8601 time
        };
        Kind kind = Kind::Text;
        bool nullable = true;
    };

private:
    enum class Outcome {
        Written,
        Skipped, // by the mode, or a row without id
        Refused, // the database refused the statement
        Invalid, // a value that fits no column; counts as skipped, with an error
        Failed,  // something escaped while writing; counts nowhere, with an error
    };

    struct Entry {
        qint64 index;
        QString path;
    };

    struct Pending {
        QString path;
        QJsonObject row;
        QString reason;
    };

    // The checks of the archive as a whole; false with the reason as the
    // result's one error.
    bool acceptArchive(const ZipReader& zip, bool empty, QList<QList<Entry>>* entries);
    bool readManifest(const ZipReader& zip);
    bool checkTotalSize(const ZipReader& zip, const QList<QList<Entry>>& entries);
    QList<QList<Entry>> entriesByTable(const ZipReader& zip) const;
    bool readEntry(const ZipReader& zip, qint64 index, const QString& path, QByteArray* data);
    void restoreTable(const BackupFormat::Table& table, const ZipReader& zip, const QList<Entry>& entries);
    Outcome writeGuarded(const QString& path, const QJsonObject& row);
    Outcome writeRow(const QString& path, QJsonObject row);
    bool archiveIsNewer(const QJsonObject& row, const QVariant& storedUpdatedAt) const;
    bool bindValue(QSqlQuery& query, int position, const QJsonValue& value, const Column& column) const;
    static QVariant acceptedValue(const QJsonValue& value, const Column& column);
    QSqlQuery& statement(const QString& sql);
    QSqlQuery& writeStatement(const QString& table, const QStringList& keys, bool update);
    void loadColumns(const BackupFormat::Table& table);
    void finish(SqlSavepoint& restore);

    Database* m_database;
    ImportMode m_mode;
    BackupResult m_result;
    // The table being restored: its columns, quoted name and id look-up.
    QHash<QString, Column> m_columns;
    QString m_tableName;
    QSqlQuery* m_lookup = nullptr;
    // Prepared once per text; a map keeps references to them valid.
    std::map<QString, QSqlQuery> m_statements;
    // Rows of one table nearly always hold the same keys: the statement of
    // the last key list is reused without building its text again.
    QStringList m_lastKeys[2];
    QSqlQuery* m_lastWrite[2] = {nullptr, nullptr};
    QString m_lastRefusal; // the database's text for the last refused row
};
