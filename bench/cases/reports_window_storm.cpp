// A thousand transaction inserts in one turn of the event loop with the
// reports window shown, against the same inserts with it hidden.
#include "cases/WindowState.h"
#include "data/TransactionRepository.h"
#include "lib/BenchLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"
#include "ui/screens/ReportsScreen.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QUuid>
#include <memory>

namespace {

constexpr int kInserts = 1000;

class ReportsWindowStorm : public TimedCase
{
protected:
    // Runs once before the measures, so rows inserted by one run are still in the ledger for the
    // next.
    bool setUp(const BenchContext& context) override
    {
        m_state = WindowState::open(context);
        if (!m_state)
            return false;
        m_window = std::make_unique<ReportsScreen>(m_state.get(), nullptr);
        m_window->resize(800, 600);
        m_window->refresh();
        return true;
    }

    Measure ours(const BenchContext&) override
    {
        // Called outside the lambda, so showing the window is not part of the timed call.
        m_window->show();
        return Measure::ofCall([this] { insertStorm(); });
    }

    Measure floor(const BenchContext&) override
    {
        m_window->hide();
        return Measure::ofCall([this] { insertStorm(); });
    }

private:
    // Both sides run this same code, so their difference is what the visible window adds. The loop
    // never processes events, so work the window defers waits until the last insert.
    void insertStorm()
    {
        const QString account = BenchLedger::accountId(BenchLedger::kLargeAccount);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (int i = 0; i < kInserts; ++i) {
            Transaction t;
            // A random id keeps repeated runs over the same ledger from colliding.
            t.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            t.accountId = account;
            t.date = now.date();
            t.payee = QStringLiteral("Storm %1").arg(i);
            // Amounts run from -100 at i = 0 to -1099 at i = 999.
            t.amount = -100 - i;
            t.createdAt = now;
            t.updatedAt = now;
            m_state->transactions()->insert(t);
        }
        // The second pass picks up events that were posted while the first was running.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        Timing::keep(m_window->runCount());
    }

    // Declared before the window, which holds a raw pointer to it, so it is destroyed after the
    // window.
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<ReportsScreen> m_window;
};

}

TALLIMOR_BENCH_WIDGET_CASE(ReportsWindowStorm, "reports_window_storm")
