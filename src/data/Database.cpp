#include "data/Database.h"

#include "data/SqlScript.h"
#include "data/SqlStatement.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <iterator>

namespace {

// The name is stored in schema_version beside the number; the resource is a path into Qt's
// compiled-in resources.
struct Migration {
    int version;
    const char* name;
    const char* resource;
};

// Scripts run in array order, so keep the versions ascending and append new ones at the end. A
// number at or below the highest one recorded in a database is skipped there.
const Migration kMigrations[] = {
    {1, "initial", ":/sql/sql/migrations/001_initial.sql"},
    {2, "recon_sync", ":/sql/sql/migrations/002_recon_sync.sql"},
    {3, "recurring_lead_days", ":/sql/sql/migrations/003_recurring_lead_days.sql"},
    {4, "recurring_interval", ":/sql/sql/migrations/004_recurring_interval.sql"},
    {5, "recurring_semimonthly", ":/sql/sql/migrations/005_recurring_semimonthly.sql"},
};

// Every ledger has these from its first version on.
const char* const kLedgerTables[] = {"accounts",      "categories",   "transactions",           "transactions_fts",
                                     "split_lines",   "preferences",  "recurring_transactions", "reconciliations",
                                     "schema_version"};

// SQLite's primary result codes that mean the file's content is wrong,
// not the way to it: a statement that names what the schema lacks, a
// damaged page, a file that is no database.
bool isContentError(const QSqlError& error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == 1 || code == 11 || code == 26;
}

// A failed read of the file: its content, or the way to it.
Database::Failure readFailure(const char* what, const QSqlQuery& query)
{
    qCritical() << what << query.lastError().text();
    return isContentError(query.lastError()) ? Database::Failure::NotALedger : Database::Failure::Unusable;
}

// SQLite would open a read-only file read-only without a word, and every
// write would fail later; the journal goes beside the file. SQLite's
// in-memory database has no place on disk (and Qt would take its name for
// a resource path).
bool isWritablePlace(const QString& path)
{
    if (path == QLatin1String(":memory:"))
        return true;
    const QFileInfo file(path);
    if (file.exists() && (!file.isFile() || !file.isWritable()))
        return false;
    return QFileInfo(file.absolutePath()).isWritable();
}

int latestVersion()
{
    return std::end(kMigrations)[-1].version;
}

// The default fills applied_at, so applyMigration() inserts just version and name. The primary key
// rejects recording a version twice.
const char kCreateSchemaVersion[] =
    "CREATE TABLE IF NOT EXISTS schema_version (  version INTEGER PRIMARY KEY,  name    TEXT NOT NULL,  "
    "applied_at TEXT NOT NULL DEFAULT (datetime('now')))";

}

Database::Database(QObject* parent)
    : QObject(parent)
{
}

Database::~Database()
{
    close();
}

bool Database::open(const QString& path)
{
    m_failure = Failure::None;
    if (!isWritablePlace(path)) {
        qCritical() << "Failed to open database: the file or its folder cannot be written:" << path;
        return fail(Failure::Unusable);
    }
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    m_db.setDatabaseName(path);
    if (!m_db.open()) {
        qCritical() << "Failed to open database:" << m_db.lastError().text();
        return fail(Failure::Unusable);
    }
    if (const Failure refused = inspect(); refused != Failure::None) {
        close();
        return fail(refused);
    }
    QSqlQuery pragma(m_db);
    pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    pragma.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    m_open = true;
    return true;
}

Database::Failure Database::inspect()
{
    QSqlQuery query(m_db);
    QStringList tables;
    if (query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        while (query.next())
            tables << query.value(0).toString();
    }
    if (query.lastError().isValid())
        return readFailure("Cannot read the database's tables:", query);
    if (tables.isEmpty())
        return Failure::None; // a new ledger
    if (!tables.contains(QLatin1String("schema_version"))) {
        qCritical() << "The database holds tables but no schema version:" << tables;
        return Failure::NotALedger;
    }
    if (!query.exec(QStringLiteral("SELECT MAX(version) FROM schema_version")) || !query.next())
        return readFailure("Cannot read the schema version:", query);
    const int version = query.value(0).toInt();
    if (version > latestVersion()) {
        qCritical() << "The ledger's schema version" << version << "is newer than" << latestVersion();
        return Failure::Newer;
    }
    // Version 0: an earlier start made the version table and stopped.
    for (const char* table : kLedgerTables) {
        if (version > 0 && !tables.contains(QLatin1String(table))) {
            qCritical() << "The ledger lacks the table" << table;
            return Failure::NotALedger;
        }
    }
    return Failure::None;
}

bool Database::fail(Failure failure)
{
    m_failure = failure;
    return false;
}

void Database::close()
{
    // Tests isValid(), not isOpen(), so a connection whose open() failed is unregistered too.
    // After a close m_db is invalid, which makes a second call, such as the destructor's, do
    // nothing.
    if (!m_db.isValid())
        return;
    const QString name = m_db.connectionName();
    // Kept statements would outlive the connection they were prepared on.
    SqlStatement::releaseKept(name);
    if (m_db.isOpen())
        m_db.close();
    // Qt wants no QSqlDatabase copy left when a connection is removed, so the member lets go
    // first; the name was saved above for that reason.
    m_db = QSqlDatabase();
    m_open = false;
    // Drop the registration too, so a later open() starts from a clean slate.
    QSqlDatabase::removeDatabase(name);
}

bool Database::runMigrations()
{
    m_failure = Failure::None;
    QSqlQuery create(m_db);
    if (!create.exec(QString::fromLatin1(kCreateSchemaVersion))) {
        qCritical() << "Failed to create schema_version table:" << create.lastError().text();
        return fail(isContentError(create.lastError()) ? Failure::NotALedger : Failure::Unusable);
    }

    int current = 0;
    QSqlQuery versionQuery(m_db);
    if (versionQuery.exec(QStringLiteral("SELECT MAX(version) FROM schema_version")) && versionQuery.next())
        current = versionQuery.value(0).toInt();

    for (const Migration& migration : kMigrations) {
        if (migration.version <= current)
            continue;
        const QString resource = QString::fromLatin1(migration.resource);
        QFile file(resource);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            const QString error = QStringLiteral("Cannot read migration file: %1").arg(resource);
            qCritical().noquote() << error;
            emit migrationError(migration.version, error);
            return fail(Failure::Unusable);
        }
        const QString script = QString::fromUtf8(file.readAll());
        if (!applyMigration(migration.version, QString::fromLatin1(migration.name), script))
            return false;
    }
    return true;
}

bool Database::applyMigration(int version, const QString& name, const QString& script)
{
    QSqlDatabase connection = QSqlDatabase::database();
    if (!connection.transaction())
        return failMigration(version, connection.lastError().text());

    const QStringList statements = SqlScript::splitStatements(script);
    for (const QString& statement : statements) {
        QSqlQuery query(connection);
        if (!query.exec(statement)) {
            const QString error = query.lastError().text();
            qCritical() << "Migration" << version << "failed:" << error
                        << "\nStatement:" << statement.left(200);
            connection.rollback();
            emit migrationError(version, error);
            // A schema the script does not fit is a damaged ledger; a full
            // disk or a lock is the way to it.
            return fail(isContentError(query.lastError()) ? Failure::NotALedger : Failure::Unusable);
        }
    }

    QSqlQuery record(connection);
    record.prepare(QStringLiteral("INSERT INTO schema_version (version, name) VALUES (?, ?)"));
    record.addBindValue(version);
    record.addBindValue(name);
    if (!record.exec()) {
        connection.rollback();
        emit migrationError(version, record.lastError().text());
        return fail(Failure::Unusable);
    }
    // A commit that fails would otherwise leave the migration half-recorded
    // while reporting success.
    if (!connection.commit()) {
        const QString error = connection.lastError().text();
        connection.rollback();
        return failMigration(version, error);
    }
    qInfo() << "Applied migration" << version << name;
    emit migrationApplied(version, name);
    return true;
}

bool Database::failMigration(int version, const QString& error)
{
    qCritical() << "Migration" << version << "failed:" << error;
    emit migrationError(version, error);
    return fail(Failure::Unusable);
}
