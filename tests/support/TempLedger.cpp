/*
 * Opens and migrates a fresh database file in a temporary directory, and runs plain SQL on it for
 * tests.
 */
#include "support/TempLedger.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

TempLedger::TempLedger()
    : m_path(m_dir.filePath(QStringLiteral("tallimor.db")))
    , m_database(std::make_unique<Database>())
{
    m_ok = m_dir.isValid() && m_database->open(m_path) && m_database->runMigrations();
}

TempLedger::~TempLedger()
{
    m_database.reset();
}

QVariant TempLedger::scalar(const QString& sql) const
{
    QSqlQuery query(m_database->db());
    // A failed statement and an empty result both give an invalid QVariant.
    if (!query.exec(sql) || !query.next())
        return {};
    return query.value(0);
}

bool TempLedger::exec(const QString& sql) const
{
    QSqlQuery query(m_database->db());
    return query.exec(sql);
}
