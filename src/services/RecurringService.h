#pragma once

#include "models/RecurringTransaction.h"
#include "models/Transaction.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

class AccountRepository;
class RecurringRepository;
class TransactionRepository;

// Turns recurring items into transactions: confirming or skipping one
// occurrence, confirming every due item, posting everything up to a date,
// and the hourly automatic posting with its bounded catch-up. All state
// lives in the database.
class RecurringService : public QObject
{
    Q_OBJECT

public:
    RecurringService(RecurringRepository* recurring, TransactionRepository* transactions,
                     AccountRepository* accounts, QObject* parent = nullptr);

    QList<RecurringTransaction> getAll() const;
    QList<RecurringTransaction> getPending() const;
    int pendingCount() const;

    static QDate advanceDate(QDate date, Frequency frequency, int interval, int day1, int day2);

    // The transaction of the item's next occurrence in its own account.
    Transaction createTransactionFrom(const RecurringTransaction& item) const;

    bool confirm(const QString& id);
    bool skip(const QString& id);
    int confirmAll();
    int processAutoPost();
    int confirmThrough(QDate through);

    // While held (an import's database transaction is open, which the
    // import re-enters the event loop under), processAutoPost posts nothing
    // and returns 0; the next hourly run posts what is due.
    void setHeld(bool held) { m_held = held; }
    bool isHeld() const { return m_held; }

signals:
    void pendingCountChanged(int count);

private:
    enum class BrokenDuringCatchUp { Quarantine, Stop };
    struct CatchUp {
        int posted = 0;
        bool hitCap = false;
        bool wrote = false;   // anything stored, or attempted, for the item
    };

    bool confirmItem(const RecurringTransaction& item);
    void announcePendingCount();
    bool postOccurrence(const RecurringTransaction& item);
    bool accountsCanPost(const RecurringTransaction& item) const;
    bool advance(RecurringTransaction item);
    bool quarantine(RecurringTransaction item);
    void quarantineWithReason(const RecurringTransaction& item, const char* reason);
    CatchUp catchUp(const RecurringTransaction& listed, bool listedIsFresh, const QDate& through,
                    BrokenDuringCatchUp broken);

    RecurringRepository* m_recurring;
    TransactionRepository* m_transactions;
    AccountRepository* m_accounts;
    bool m_held = false;
};
