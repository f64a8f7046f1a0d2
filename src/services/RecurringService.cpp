#include "services/RecurringService.h"

#include "data/AccountRepository.h"
#include "data/RecurringRepository.h"
#include "data/SqlSavepoint.h"
#include "data/SqlValue.h"
#include "data/TransactionRepository.h"
#include "services/RecurringSchedule.h"

#include <QDebug>
#include <QMetaMethod>
#include <QSqlDatabase>

#include <limits>
#include <optional>

namespace {

// Bounds one run's work on an item however far behind it is; an item that
// needs the whole allowance is taken as run away and deactivated.
constexpr int kCatchUpCap = 365;
constexpr int kMaxLeadDays = 60;

const QString kDestSuffix = QStringLiteral("dest");

bool isBrokenDate(const QDate& date)
{
    return !date.isValid() || date < QDate(2000, 1, 1);
}

}

RecurringService::RecurringService(RecurringRepository* recurring, TransactionRepository* transactions,
                                   AccountRepository* accounts, QObject* parent)
    : QObject(parent)
    , m_recurring(recurring)
    , m_transactions(transactions)
    , m_accounts(accounts)
{
}

QList<RecurringTransaction> RecurringService::getAll() const
{
    return m_recurring->getAll();
}

QList<RecurringTransaction> RecurringService::getPending() const
{
    return m_recurring->getDueForPosting();
}

int RecurringService::pendingCount() const
{
    return int(getPending().size());
}

QDate RecurringService::advanceDate(QDate date, Frequency frequency, int interval, int day1, int day2)
{
    return RecurringSchedule::advanceDate(date, frequency, interval, day1, day2);
}

Transaction RecurringService::createTransactionFrom(const RecurringTransaction& item) const
{
    Transaction t;
    t.id = RecurringSchedule::recurringPostId(item.id, item.nextDueDate, QString());
    t.accountId = item.accountId;
    t.date = item.nextDueDate;
    t.payee = item.payee;
    t.memo = item.memo;
    t.amount = item.amount;
    t.categoryId = item.categoryId;
    t.recurringId = item.id;
    t.version = 1;
    t.syncStatus = SyncStatus::Pending;
    t.createdAt = SqlValue::nowUtc();
    t.updatedAt = t.createdAt;
    return t;
}

bool RecurringService::confirm(const QString& id)
{
    const std::optional<RecurringTransaction> item = m_recurring->getById(id);
    return item && confirmItem(*item);
}

bool RecurringService::confirmItem(const RecurringTransaction& item)
{
    if (isBrokenDate(item.nextDueDate)) {
        qWarning() << "RecurringService::confirm refusing record with broken date:" << item.id
                   << item.payee << item.nextDueDate << "— quarantining (deactivating)";
        quarantine(item);
        return false;
    }
    if (!accountsCanPost(item))
        return false;
    if (!postOccurrence(item))
        return false;
    announcePendingCount();
    return true;
}

// Counting the due items costs a query; nobody listening, nothing to count.
void RecurringService::announcePendingCount()
{
    if (isSignalConnected(QMetaMethod::fromSignal(&RecurringService::pendingCountChanged)))
        emit pendingCountChanged(pendingCount());
}

// A deleted account is gone as far as its owner can see: a row posted into
// it would be money that vanished from every visible register.
bool RecurringService::accountsCanPost(const RecurringTransaction& item) const
{
    std::optional<Account> source = m_accounts->getById(item.accountId);
    if (source && source->isDeleted()) {
        qWarning() << "RecurringService: skipping post for" << item.id << "— its account is deleted";
        return false;
    }
    if (!item.isTransfer())
        return true;
    std::optional<Account> dest = m_accounts->getById(item.transferDestAccountId);
    if (dest && dest->isDeleted())
        dest.reset();
    // A transfer without its other leg would leave the ledger unbalanced.
    if (!dest) {
        qWarning() << "RecurringService: skipping transfer post for" << item.id
                   << "— destination account missing";
        return false;
    }
    if (!source) {
        qWarning() << "RecurringService: skipping transfer post for" << item.id << "— source account missing";
        return false;
    }
    if (source->currency != dest->currency) {
        qWarning() << "RecurringService: skipping transfer post for" << item.id
                   << "— source and destination currencies differ";
        return false;
    }
    return true;
}

// Both legs, their link and the item's advance stand or fall together: a
// transfer missing a leg, or a posting whose item did not move on (and so
// would collide with itself next time), never stays behind.
bool RecurringService::postOccurrence(const RecurringTransaction& item)
{
    SqlSavepoint savepoint(QSqlDatabase::database(), "recurring_post");
    if (!savepoint.isActive())
        return false;

    // The destination leg carries the negated amount; the most negative
    // amount has no negation, so such a transfer is refused whole.
    if (item.isTransfer() && item.amount == std::numeric_limits<qint64>::min()) {
        qWarning() << "RecurringService: skipping transfer post for" << item.id
                   << "\u2014 the amount cannot be negated";
        return false;
    }
    Transaction source = createTransactionFrom(item);
    if (!m_transactions->insert(source))
        return false;
    if (item.isTransfer()) {
        Transaction dest = source;
        dest.id = RecurringSchedule::recurringPostId(item.id, item.nextDueDate, kDestSuffix);
        dest.accountId = item.transferDestAccountId;
        dest.amount = -item.amount;
        dest.transferLinkId = source.id;
        dest.transferDestAccountId = item.accountId;
        dest.createdAt = SqlValue::nowUtc();
        dest.updatedAt = dest.createdAt;
        if (!m_transactions->insert(dest))
            return false;
        source.transferLinkId = dest.id;
        source.transferDestAccountId = item.transferDestAccountId;
        if (!m_transactions->update(source))
            return false;
    }
    if (!advance(item))
        return false;
    return savepoint.release();
}

bool RecurringService::skip(const QString& id)
{
    const std::optional<RecurringTransaction> item = m_recurring->getById(id);
    if (!item || !advance(*item))
        return false;
    announcePendingCount();
    return true;
}

bool RecurringService::advance(RecurringTransaction item)
{
    item.nextDueDate = advanceDate(item.nextDueDate, item.frequency, item.intervalCount,
                                   item.semimonthlyDay1, item.semimonthlyDay2);
    if (item.endDate && item.nextDueDate > *item.endDate)
        item.isActive = false;
    return m_recurring->update(item);
}

bool RecurringService::quarantine(RecurringTransaction item)
{
    item.isActive = false;
    return m_recurring->update(item);
}

void RecurringService::quarantineWithReason(const RecurringTransaction& item, const char* reason)
{
    qWarning() << "Quarantining recurring" << item.id << item.payee << "— auto-deactivating. Reason:"
               << reason << "nextDueDate=" << item.nextDueDate;
    if (const std::optional<RecurringTransaction> fresh = m_recurring->getById(item.id))
        quarantine(*fresh);
}

int RecurringService::confirmAll()
{
    int confirmed = 0;
    for (const RecurringTransaction& item : getPending()) {
        if (confirm(item.id))
            ++confirmed;
    }
    return confirmed;
}

// Each attempt re-reads the item so that every decision sees what the
// previous confirm saved. Until the run has written anything, the listed
// record is what the store holds, so the first attempt may use it: an idle
// run then costs one list query instead of one query per item.
RecurringService::CatchUp RecurringService::catchUp(const RecurringTransaction& listed, bool listedIsFresh,
                                                    const QDate& through, BrokenDuringCatchUp broken)
{
    CatchUp result;
    QDate previous;
    for (int attempt = 1; attempt <= kCatchUpCap; ++attempt) {
        const std::optional<RecurringTransaction> item =
            (attempt == 1 && listedIsFresh) ? std::optional(listed) : m_recurring->getById(listed.id);
        if (!item || item->isDeleted() || !item->isActive)
            break;
        const QDate due = item->nextDueDate;
        if (!due.isValid())
            break;
        if (isBrokenDate(due)) {
            if (broken == BrokenDuringCatchUp::Quarantine) {
                quarantineWithReason(*item, "advanced to broken date during catchup");
                result.wrote = true;
            }
            break;
        }
        if (due > through || due == previous)
            break;
        previous = due;
        result.wrote = true;
        if (!confirmItem(*item))
            break;
        ++result.posted;
        result.hitCap = attempt == kCatchUpCap;
    }
    return result;
}

int RecurringService::processAutoPost()
{
    if (m_held)
        return 0;
    // Most runs find nothing due: the few columns that decide it are read
    // for every item, whole items only for those with work to do.
    const QList<RecurringRepository::PostingState> states = m_recurring->getPostingStates();
    const QDate today = QDate::currentDate();

    // One transaction for the whole run, so a long catch-up does not pay a
    // disk sync per posting; opened at the first item with work to do, so
    // an hourly run that finds nothing due writes nothing at all.
    std::optional<SqlSavepoint> run;
    int posted = 0;
    for (const RecurringRepository::PostingState& state : states) {
        if (!state.isActive || !state.autoPost)
            continue;
        // Not yet due: the catch-up would stop before its first posting.
        if (!isBrokenDate(state.nextDueDate)
            && state.nextDueDate > today.addDays(qBound(0, state.leadDays, kMaxLeadDays)))
            continue;
        if (!run) {
            run.emplace(QSqlDatabase::database(), "recurring_autopost");
            if (!run->isActive())
                return 0;
        }
        const std::optional<RecurringTransaction> found = m_recurring->getById(state.id);
        if (!found)
            continue;
        const RecurringTransaction& item = *found;
        if (isBrokenDate(item.nextDueDate)) {
            quarantineWithReason(item, "broken next_due_date");
            continue;
        }
        const QDate horizon = today.addDays(qBound(0, item.leadDays, kMaxLeadDays));
        // Just read, so the first attempt may use it.
        const CatchUp result = catchUp(item, true, horizon, BrokenDuringCatchUp::Quarantine);
        posted += result.posted;
        if (result.hitCap)
            quarantineWithReason(item, "hit catchup cap in single tick");
    }
    if (!run)
        return 0;
    return run->release() ? posted : 0;
}

int RecurringService::confirmThrough(QDate through)
{
    const QList<RecurringTransaction> items = m_recurring->getAll();

    SqlSavepoint run(QSqlDatabase::database(), "recurring_through");
    if (!run.isActive())
        return 0;
    int posted = 0;
    bool wrote = false;
    for (const RecurringTransaction& item : items) {
        if (!item.isActive || isBrokenDate(item.nextDueDate))
            continue;
        const CatchUp result = catchUp(item, !wrote, through, BrokenDuringCatchUp::Stop);
        posted += result.posted;
        wrote = wrote || result.wrote;
    }
    return run.release() ? posted : 0;
}
