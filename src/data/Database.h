#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>

// The program's one SQLite connection (Qt's default connection, so code
// that asks Qt for the default connection reaches the same database) and
// the runner that brings its schema up to date.
class Database : public QObject
{
    Q_OBJECT

public:
    // Why the last open() or runMigrations() failed.
    enum class Failure {
        None,
        Unusable,   // the file or its folder cannot be opened or written
        NotALedger, // not an SQLite file, damaged, or not this program's tables
        Newer,      // written by a program with a later schema
    };

    explicit Database(QObject* parent = nullptr);
    ~Database() override;

    // Refuses, before writing anything, a file that is not a ledger this
    // program can use; a missing or empty file becomes a new ledger.
    bool open(const QString& path);
    void close();
    bool isOpen() const { return m_open; }
    QSqlDatabase& db() { return m_db; }

    bool runMigrations();
    Failure failure() const { return m_failure; }

signals:
    void migrationApplied(int version, const QString& name);
    void migrationError(int version, const QString& error);

private:
    bool fail(Failure failure);
    // The reads that tell a ledger from anything else, before any write.
    Failure inspect();
    bool applyMigration(int version, const QString& name, const QString& script);
    bool failMigration(int version, const QString& error);

    QSqlDatabase m_db;
    bool m_open = false;
    Failure m_failure = Failure::None;
};
