#pragma once

#include <QSqlDatabase>
#include <QString>

// A SQLite savepoint: nests inside a transaction that a caller may already
// hold, and acts as a transaction of its own when there is none. Left
// without release(), it rolls its writes back when it goes out of scope.
class SqlSavepoint
{
public:
    // The name is a constant identifier of the caller, never data.
    SqlSavepoint(const QSqlDatabase& database, const char* name);
    ~SqlSavepoint();

    SqlSavepoint(const SqlSavepoint&) = delete;
    SqlSavepoint& operator=(const SqlSavepoint&) = delete;

    bool isActive() const { return m_active; }
    // Keeps the writes (commits them when no outer transaction is open).
    // On failure the writes are rolled back and false is returned.
    bool release();
    void rollback();

private:
    bool run(const char* operation, const QString& statement);

    QSqlDatabase m_database;
    QString m_name;
    bool m_active = false;
};
