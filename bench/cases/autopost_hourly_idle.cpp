// One hourly auto-posting step of the open main window when nothing is
// due (200 active items, none due), against the recurring service's own
// call: a step that posts nothing must rebuild nothing.
#include "app/AppState.h"
#include "cases/MainWindowBench.h"
#include "cases/RecurringBench.h"
#include "lib/BenchRegistry.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"
#include "services/RecurringService.h"
#include "ui/MainWindow.h"
#include "ui/widgets/StatusBar.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

// Times the window's whole reaction to its hourly timer against a bare processAutoPost call on the
// same AppState, so the difference is what the window adds to a step that posts nothing. prepare
// writes the base ledger, then setUp opens the program on it once, and both measures reuse that
// one state and window. Nothing is reset between runs, so the case depends on the check in setUp
// that no item is due.
class AutopostHourlyIdle : public TimedCase
{
public:
    bool prepare(const BenchContext& context) override
    {
        return RecurringBench::makeBase(context, RecurringBench::notDueItems());
    }

protected:
    bool setUp(const BenchContext& context) override
    {
        if (!MainWindowBench::useLedger(context, RecurringBench::basePath(context)))
            return false;
        // initialize takes no path, so the ledger has to be chosen by useLedger before this point.
        m_state = std::make_unique<AppState>();
        if (!m_state->initialize())
            return false;
        m_window = std::make_unique<MainWindow>(m_state.get());
        m_window->show();
        QCoreApplication::processEvents();
        m_timer = m_window->findChild<QTimer*>(QStringLiteral("autoPostTimer"));
        // The timer is found by its object name, so renaming it in the window ends the case here
        // instead of handing ours a null pointer.
        if (!m_timer || m_state->recurringService()->processAutoPost() != 0) {
            std::fprintf(stderr, "bench: autopost_hourly_idle: no hourly step, or items were due\n");
            return false;
        }
        return true;
    }

    Measure ours(const BenchContext&) override
    {
        return Measure::ofCall([this] {
            // What the hourly timer does when it fires.
            QMetaObject::invokeMethod(m_timer, "timeout", Qt::DirectConnection);
            Timing::keep(m_window->statusBarWidget()->currentMessage().size());
        });
    }

    Measure floor(const BenchContext&) override
    {
        return Measure::ofCall([this] { Timing::keep(m_state->recurringService()->processAutoPost()); });
    }

private:
    std::unique_ptr<AppState> m_state;
    // Declared after m_state so that it is destroyed first, as it was given a raw pointer to the
    // state.
    std::unique_ptr<MainWindow> m_window;
    QTimer* m_timer = nullptr;
};

}

TALLIMOR_BENCH_WIDGET_CASE(AutopostHourlyIdle, "autopost_hourly_idle")
