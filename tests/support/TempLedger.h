#pragma once

#include "data/Database.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

// A migrated ledger database in its own temporary directory, on Qt's
// default connection. One per test function keeps tests independent.
class TempLedger
{
public:
    TempLedger();
    ~TempLedger();

    bool isValid() const { return m_ok; }
    Database* database() const { return m_database.get(); }
    QString path() const { return m_path; }

    // Runs one statement (no bound values) and returns the first column of
    // the first row; for quick checks in tests.
    QVariant scalar(const QString& sql) const;
    bool exec(const QString& sql) const;

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<Database> m_database;
    bool m_ok = false;
};
