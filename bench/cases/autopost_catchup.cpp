// The hourly auto-posting of one daily item 400 days behind: it posts the
// 365 occurrences one run allows (and then takes the item out of service),
// against the shell running the same 365 inserts, each followed by the
// update that moves the item on, in one transaction.
#include "cases/LedgerSession.h"
#include "cases/RecurringBench.h"
#include "cases/RecurringSql.h"
#include "cases/WorkLedger.h"
#include "data/SqlValue.h"
#include "lib/BenchRegistry.h"
#include "lib/ShellSql.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"
#include "services/RecurringSchedule.h"

#include <QFile>
#include <cstdio>

namespace {

constexpr int kDaysBehind = 400;
constexpr int kPostings = 365;

QString path(const BenchContext& context, const char* name)
{
    return WorkLedger::path(context, QLatin1String(name));
}

RecurringTransaction dailyItem()
{
    // The date is counted from today, so the item is equally far behind on whatever day the bench
    // runs.
    return RecurringBench::item(0, Frequency::Daily, QDate::currentDate().addDays(-kDaysBehind));
}

// Our run's inserts as the shell wrote them out, each followed by the
// update of the item that goes with it.
bool writeFloorStatements(const QString& insertsPath, const QString& outPath)
{
    QFile inserts(insertsPath);
    QFile out(outPath);
    if (!inserts.open(QIODevice::ReadOnly | QIODevice::Text) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Replays the item's progress beside the inserts: it starts as the base holds it and moves on
    // by one occurrence for each insert. With an interval of one day, the 365th update leaves it
    // due 35 days before today.
    RecurringTransaction item = dailyItem();
    int written = 0;
    while (!inserts.atEnd()) {
        // Each line is taken as one whole insert statement; blank lines are skipped and not
        // counted.
        const QByteArray insert = inserts.readLine().trimmed();
        if (insert.isEmpty())
            continue;
        item.nextDueDate = RecurringSchedule::advanceDate(item.nextDueDate, item.frequency, item.intervalCount,
                                                          item.semimonthlyDay1, item.semimonthlyDay2);
        item.updatedAt = SqlValue::nowUtc();
        out.write(insert + '\n');
        out.write(RecurringSql::update(item).toUtf8() + '\n');
        ++written;
    }
    // A wrong count would have the floor do a different amount of work from ours.
    if (written != kPostings) {
        std::fprintf(stderr, "bench: autopost_catchup: our run stored %d postings instead of %d\n", written, kPostings);
        return false;
    }
    return true;
}

class AutopostCatchup : public TimedCase
{
public:
    bool prepare(const BenchContext& context) override
    {
        if (!RecurringBench::makeBase(context, {dailyItem()}))
            return false;
        LedgerSession session;
        WorkLedger::reopenCopy(session, RecurringBench::basePath(context), path(context, "ours.db"));
        const int posted = RecurringBench::processAutoPost(session);
        // The session is closed before the shell reads the file, so the dump works on a finished
        // ledger.
        session.close();
        // The order matters: the dump needs the postings just made, and the floor's statements are
        // built from the dump. A failed step stops the ones after it.
        return posted == kPostings
            && ShellSql::dumpInserts(context, path(context, "ours.db"), QStringLiteral("transactions"),
                                     QStringLiteral("recurring_id = %1").arg(ShellSql::literal(dailyItem().id)),
                                     path(context, "inserts.sql"))
            && writeFloorStatements(path(context, "inserts.sql"), path(context, "statements.sql"))
            && WorkLedger::copy(RecurringBench::basePath(context), path(context, "floor.db"));
    }

protected:
    // prepare has made the files, and the session is opened before each run, so nothing is left to
    // do here.
    bool setUp(const BenchContext&) override { return true; }

    Measure ours(const BenchContext& context) override
    {
        Measure measure = Measure::ofCall([this] { Timing::keep(RecurringBench::processAutoPost(m_session)); });
        // The context is captured by value because this function has returned by the time the
        // lambda runs. The reopening undoes the postings of the run before, which would otherwise
        // leave less to post.
        measure.beforeEach = [this, context] {
            WorkLedger::reopenCopy(m_session, RecurringBench::basePath(context), path(context, "ours.db"));
        };
        return measure;
    }

    Measure floor(const BenchContext& context) override
    {
        return ShellSql::transactionOf(path(context, "floor.db"), RecurringBench::basePath(context),
                                       path(context, "statements.sql"));
    }

private:
    LedgerSession m_session;
};

}

TALLIMOR_BENCH_CASE(AutopostCatchup, "autopost_catchup")
