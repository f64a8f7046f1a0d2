/*
 * Runs SAVEPOINT, RELEASE and ROLLBACK TO under one name, with m_active telling whether a call
 * still has anything to do, so release, rollback and the destructor may follow one another in any
 * order.
 */
#include "data/SqlSavepoint.h"

#include "data/SqlValue.h"

#include <QSqlQuery>

SqlSavepoint::SqlSavepoint(const QSqlDatabase& database, const char* name)
    : m_database(database)
    , m_name(QString::fromLatin1(name))
{
    m_active = run("SqlSavepoint::begin", QStringLiteral("SAVEPOINT ") + m_name);
}

SqlSavepoint::~SqlSavepoint()
{
    rollback();
}

bool SqlSavepoint::release()
{
    if (!m_active)
        return false;
    if (!run("SqlSavepoint::release", QStringLiteral("RELEASE SAVEPOINT ") + m_name)) {
        rollback();
        return false;
    }
    m_active = false;
    return true;
}

void SqlSavepoint::rollback()
{
    if (!m_active)
        return;
    // Cleared before the statements run, so a failure below is warned about but not tried again by
    // the destructor.
    m_active = false;
    // ROLLBACK TO keeps the savepoint open; RELEASE then closes it.
    run("SqlSavepoint::rollback", QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_name);
    run("SqlSavepoint::rollback", QStringLiteral("RELEASE SAVEPOINT ") + m_name);
}

bool SqlSavepoint::run(const char* operation, const QString& statement)
{
    QSqlQuery query(m_database);
    if (query.exec(statement))
        return true;
    SqlValue::warnFailed(operation, query);
    return false;
}
