// Start-up to the main window showing the register of the account with
// 20,000 rows (the last one viewed), until the event loop is idle, against
// the work start-up cannot do without: opening the database with its
// migrations check and reading that register once.
#include "app/AppState.h"
#include "cases/MainWindowBench.h"
#include "data/PreferencesRepository.h"
#include "data/TransactionRepository.h"
#include "lib/BenchLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"
#include "ui/MainWindow.h"
#include "ui/screens/RegisterScreen.h"

#include <QApplication>
#include <memory>

namespace {

class StartupToWindow : public TimedCase
{
protected:
    bool setUp(const BenchContext& context) override
    {
        if (!MainWindowBench::useLedger(context, context.ledgerPath))
            return false;
        AppState state;
        return state.initialize()
            && state.preferences()->set(QStringLiteral("lastViewedAccountId"), account());
    }

    Measure ours(const BenchContext&) override
    {
        Measure measure = Measure::ofCall([this] {
            m_state = std::make_unique<AppState>();
            if (!m_state->initialize())
                qFatal("bench: startup_to_window: the database does not open");
            m_window = std::make_unique<MainWindow>(m_state.get());
            m_window->show();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            if (m_window->registerPage()->accountId() != account())
                qFatal("bench: startup_to_window: the window shows another account");
            Timing::keep(m_window->width());
        });
        measure.beforeEach = [this] { release(); };
        return measure;
    }

    Measure floor(const BenchContext&) override
    {
        Measure measure = Measure::ofCall([this] {
            m_state = std::make_unique<AppState>();
            if (!m_state->initialize())
                qFatal("bench: startup_to_window: the database does not open");
            Timing::keep(m_state->transactions()->getRegister(account()).size());
        });
        measure.beforeEach = [this] { release(); };
        return measure;
    }

private:
    static QString account() { return BenchLedger::accountId(BenchLedger::kLargeAccount); }

    // The state is the database's one connection: it goes before the next.
    void release()
    {
        m_window.reset();
        m_state.reset();
    }

    std::unique_ptr<AppState> m_state;
    std::unique_ptr<MainWindow> m_window;
};

}

TALLIMOR_BENCH_WIDGET_CASE(StartupToWindow, "startup_to_window")
