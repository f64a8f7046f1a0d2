// The hourly auto-posting when nothing is due: 200 active items of every
// frequency, each due after its lead days, against the shell's SELECT of
// the items due for posting (none).
#include "cases/LedgerSession.h"
#include "cases/RecurringBench.h"
#include "cases/RecurringSql.h"
#include "cases/WorkLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/ShellSql.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"

#include <cstdio>

namespace {

constexpr int kItems = 200;

QList<RecurringTransaction> items()
{
    static const Frequency kFrequencies[] = {Frequency::Daily, Frequency::Weekly, Frequency::Biweekly,
                                             Frequency::Monthly, Frequency::SemiMonthly, Frequency::Quarterly,
                                             Frequency::SemiAnnual, Frequency::Annual};
    QList<RecurringTransaction> list;
    const QDate today = QDate::currentDate();
    for (int index = 0; index < kItems; ++index) {
        RecurringTransaction item = RecurringBench::item(index, kFrequencies[index % 8], today);
        item.leadDays = index % 4;
        item.nextDueDate = today.addDays(item.leadDays + 1 + index % 90);
        item.startDate = item.nextDueDate.addYears(-1);
        // Some are entered by hand when they come due.
        item.autoPost = index % 5 != 0;
        list.append(item);
    }
    return list;
}

class AutopostIdle : public TimedCase
{
public:
    bool prepare(const BenchContext& context) override { return RecurringBench::makeBase(context, items()); }

protected:
    bool setUp(const BenchContext& context) override
    {
        if (!m_session.open(RecurringBench::basePath(context)))
            return false;
        const int posted = RecurringBench::processAutoPost(m_session);
        if (posted != 0) {
            std::fprintf(stderr, "bench: autopost_idle: %d items were due\n", posted);
            return false;
        }
        const std::optional<qint64> due = ShellSql::rowCount(context, RecurringBench::basePath(context), select());
        if (!due || *due != 0) {
            std::fprintf(stderr, "bench: autopost_idle: the floor finds items due\n");
            return false;
        }
        return true;
    }

    Measure ours(const BenchContext&) override
    {
        return Measure::ofCall([this] { Timing::keep(RecurringBench::processAutoPost(m_session)); });
    }

    Measure floor(const BenchContext& context) override
    {
        return Measure::ofSqlite(RecurringBench::basePath(context), select() + QLatin1Char(';'));
    }

private:
    static QString select() { return RecurringSql::dueForAutoPostSelect(QDate::currentDate()); }

    LedgerSession m_session;
};

}

TALLIMOR_BENCH_CASE(AutopostIdle, "autopost_idle")
