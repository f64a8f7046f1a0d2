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
    explicit Database(QObject* parent = nullptr);
    ~Database() override;

    bool open(const QString& path);
    void close();
    bool isOpen() const { return m_open; }
    QSqlDatabase& db() { return m_db; }

    bool runMigrations();

signals:
    void migrationApplied(int version, const QString& name);
    void migrationError(int version, const QString& error);

private:
    bool applyMigration(int version, const QString& name, const QString& script);
    bool failMigration(int version, const QString& error);

    QSqlDatabase m_db;
    bool m_open = false;
};
