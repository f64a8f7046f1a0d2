#pragma once

#include "lib/BenchContext.h"
#include "models/RecurringTransaction.h"

#include <QList>
#include <QString>

class LedgerSession;

// What the recurring cases share: the ten-year ledger with recurring items
// added, and the hourly auto-posting as the program runs it.
namespace RecurringBench {

QString basePath(const BenchContext& context);

// An auto-posted item of a checking account of the ledger: a parking fee,
// without end date or lead days, created now.
RecurringTransaction item(int index, Frequency frequency, const QDate& nextDue);

// 200 active items of every frequency, none due today: each comes due
// after its lead days; some wait to be entered by hand.
QList<RecurringTransaction> notDueItems();

// basePath: a copy of the shared ledger holding these items.
bool makeBase(const BenchContext& context, const QList<RecurringTransaction>& items);

// RecurringService::processAutoPost on the session's ledger; the postings.
int processAutoPost(LedgerSession& session);

}
