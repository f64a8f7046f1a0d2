#pragma once

#include <QString>
#include <QTemporaryDir>

class AppState;

// An initialised AppState over a fresh data directory of its own: a real
// migrated database with the default categories, the repositories and the
// services, as the program has them after start-up. One at a time per
// process (the database is Qt's default connection); destroy it before
// making the next.
class AppStateFixture
{
public:
    AppStateFixture();
    ~AppStateFixture();

    AppStateFixture(const AppStateFixture&) = delete;
    AppStateFixture& operator=(const AppStateFixture&) = delete;

    bool isValid() const { return m_ok; }
    AppState* state() const { return m_state; }
    QString dataDir() const { return m_dir.path(); }

    // Adds an account (with an optional stored starting balance) and returns its id.
    QString addAccount(const QString& name, qint64 startingBalance = 0, const QString& currency = QStringLiteral("USD"));
    // Adds a transaction to the account and returns its id.
    QString addTransaction(const QString& accountId, const QString& date, const QString& payee, qint64 amount,
                           const QString& categoryId = QString(), bool cleared = false);

private:
    QTemporaryDir m_dir;
    QByteArray m_savedDataDir;
    AppState* m_state = nullptr;
    bool m_ok = false;
};
