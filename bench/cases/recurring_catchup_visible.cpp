// The hourly auto-posting of one daily item 400 days behind (365 postings)
// while the recurring window is shown, against the same call with no
// window (ours against ours): every posting announces a change of the
// item, and the shown window must read the list once for the burst, not
// once per posting. Both sides let the event loop run the window's reload.
#include "app/AppState.h"
#include "cases/RecurringBench.h"
#include "cases/StateCopy.h"
#include "lib/BenchRegistry.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"
#include "services/RecurringService.h"
#include "ui/screens/RecurringScreen.h"

#include <QCoreApplication>
#include <cstdio>
#include <memory>

namespace {

constexpr int kDaysBehind = 400;
constexpr int kPostings = 365;

RecurringTransaction dailyItem()
{
    return RecurringBench::item(0, Frequency::Daily, QDate::currentDate().addDays(-kDaysBehind));
}

class RecurringCatchupVisible : public TimedCase
{
public:
    bool prepare(const BenchContext& context) override { return RecurringBench::makeBase(context, {dailyItem()}); }

protected:
    bool setUp(const BenchContext&) override { return true; }

    Measure ours(const BenchContext& context) override { return run(context, true); }
    Measure floor(const BenchContext& context) override { return run(context, false); }

private:
    Measure run(const BenchContext& context, bool withWindow)
    {
        Measure measure = Measure::ofCall([this] {
            const int posted = m_state.state()->recurringService()->processAutoPost();
            QCoreApplication::processEvents();
            if (posted != kPostings) {
                std::fprintf(stderr, "bench: recurring_catchup_visible: %d postings instead of %d\n", posted,
                             kPostings);
                std::exit(1);
            }
            Timing::keep(posted);
        });
        measure.beforeEach = [this, context, withWindow] {
            m_screen.reset();
            m_state.reopen(context, RecurringBench::basePath(context), QStringLiteral("data"));
            if (withWindow) {
                m_screen = std::make_unique<RecurringScreen>(m_state.state());
                m_screen->resize(700, 500);
                m_screen->refresh();
                m_screen->show();
            }
            QCoreApplication::processEvents();
        };
        return measure;
    }

    StateCopy m_state;
    std::unique_ptr<RecurringScreen> m_screen;
};

}

TALLIMOR_BENCH_WIDGET_CASE(RecurringCatchupVisible, "recurring_catchup_visible")
