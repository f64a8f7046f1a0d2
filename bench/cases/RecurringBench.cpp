/*
 * Makes recurring items, stores them in a copy of the shared ledger and runs the auto-posting on a
 * session. item ties one item to an account and a category of the ledger by index, and notDueItems
 * varies such items so that none is due. makeBase must have written the base before a session
 * opens it.
 */
#include "cases/RecurringBench.h"

#include "cases/LedgerSession.h"
#include "cases/WorkLedger.h"
#include "data/SqlValue.h"
#include "lib/BenchLedger.h"
#include "services/RecurringService.h"

namespace RecurringBench {

QString basePath(const BenchContext& context)
{
    return WorkLedger::path(context, QStringLiteral("base.db"));
}

RecurringTransaction item(int index, Frequency frequency, const QDate& nextDue)
{
    RecurringTransaction item;
    item.id = BenchLedger::id("recurring", index);
    // Eight accounts take turns, in steps of six: index 9 gets account 6. Its amount below is
    // -(500 + 9 * 25) = -725.
    item.accountId = BenchLedger::accountId(6 * (index % 8));
    item.payee = QStringLiteral("City Parking %1").arg(index + 1);
    item.amount = -(500 + qint64(index % 40) * 25);
    item.categoryId = BenchLedger::id("category", 29);
    item.frequency = frequency;
    item.startDate = nextDue;
    item.nextDueDate = nextDue;
    item.autoPost = true;
    item.createdAt = SqlValue::nowUtc();
    item.updatedAt = item.createdAt;
    return item;
}

QList<RecurringTransaction> notDueItems()
{
    static const Frequency kFrequencies[] = {Frequency::Daily, Frequency::Weekly, Frequency::Biweekly,
                                             Frequency::Monthly, Frequency::SemiMonthly, Frequency::Quarterly,
                                             Frequency::SemiAnnual, Frequency::Annual};
    constexpr int kItems = 200;
    QList<RecurringTransaction> list;
    const QDate today = QDate::currentDate();
    for (int index = 0; index < kItems; ++index) {
        RecurringTransaction recurring = item(index, kFrequencies[index % 8], today);
        recurring.leadDays = index % 4;
        // The lead window opens at the due date less the lead days, here today + 1 + index % 90,
        // so tomorrow at the earliest. Index 91 has 3 lead days and is due in 5 days. This holds
        // only on the day the list was built.
        recurring.nextDueDate = today.addDays(recurring.leadDays + 1 + index % 90);
        recurring.startDate = recurring.nextDueDate.addYears(-1);
        // Every fifth item, from index 0 on, is not auto-posted: 40 of the 200.
        recurring.autoPost = index % 5 != 0;
        list.append(recurring);
    }
    return list;
}

bool makeBase(const BenchContext& context, const QList<RecurringTransaction>& items)
{
    if (!WorkLedger::copy(context.ledgerPath, basePath(context)))
        return false;
    LedgerSession session;
    if (!session.open(basePath(context)))
        return false;
    for (const RecurringTransaction& recurring : items) {
        if (!session.recurring().insert(recurring))
            return false;
    }
    return true;
}

int processAutoPost(LedgerSession& session)
{
    RecurringService service(&session.recurring(), &session.transactions(), &session.accounts());
    return service.processAutoPost();
}

}
