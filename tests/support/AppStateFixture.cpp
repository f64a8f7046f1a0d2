/*
 * Runs a real AppState on a temporary directory by pointing TALLIMOR_DATA_DIR at it, and puts the
 * former value back at the end. The add functions fill in complete records and save them through
 * the state's repositories, so they need a fixture that is valid.
 */
#include "support/AppStateFixture.h"

#include "app/AppState.h"
#include "data/AccountRepository.h"
#include "data/TransactionRepository.h"
#include "models/Account.h"
#include "models/Transaction.h"
#include "util/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QUuid>

// The old value is saved in the initialiser list, before the body overwrites it.
AppStateFixture::AppStateFixture()
    : m_savedDataDir(qgetenv("TALLIMOR_DATA_DIR"))
{
    qputenv("TALLIMOR_DATA_DIR", m_dir.path().toUtf8());
    m_state = new AppState;
    m_ok = m_dir.isValid() && m_state->initialize();
}

AppStateFixture::~AppStateFixture()
{
    // The state goes first; m_dir, a member, removes the directory only after this body has ended.
    delete m_state;
    qputenv("TALLIMOR_DATA_DIR", m_savedDataDir);
}

QString AppStateFixture::addAccount(const QString& name, qint64 startingBalance, const QString& currency)
{
    Account account;
    account.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    account.name = name;
    account.startingBalance = startingBalance;
    account.currency = currencyFromString(currency);
    // Places the account after those getAll returns: 0 for the first, 1 for the second.
    account.sortOrder = m_state->accounts()->getAll().size();
    account.createdAt = QDateTime::currentDateTimeUtc();
    account.updatedAt = account.createdAt;
    // An empty id tells the caller that the insert failed.
    return m_state->accounts()->insert(account) ? account.id : QString();
}

QString AppStateFixture::addTransaction(const QString& accountId, const QString& date, const QString& payee,
                                        qint64 amount, const QString& categoryId, bool cleared)
{
    Transaction t;
    t.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    t.accountId = accountId;
    t.date = QDate::fromString(date, Qt::ISODate);
    t.payee = payee;
    t.amount = amount;
    t.categoryId = categoryId;
    t.cleared = cleared;
    t.createdAt = QDateTime::currentDateTimeUtc();
    t.updatedAt = t.createdAt;
    return m_state->transactions()->insert(t) ? t.id : QString();
}
