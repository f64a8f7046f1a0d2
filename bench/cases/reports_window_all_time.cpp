// The reports window refreshed over all time and all accounts while shown,
// against the same eight report calls alone.
#include "cases/WindowState.h"
#include "lib/BenchRegistry.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"
#include "services/ReportService.h"
#include "ui/screens/ReportsScreen.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <memory>

namespace {

// A position in presetCombo, not a value looked up by text, so it has to follow any change in the
// order of the presets.
constexpr int kAllTime = 9;

// Both sides use one state and the same dates, so the gap between them is what the window adds to
// the report calls: filling its views and handling its events.
class ReportsWindowAllTime : public TimedCase
{
protected:
    bool setUp(const BenchContext& context) override
    {
        m_state = WindowState::open(context);
        if (!m_state)
            return false;
        m_window = std::make_unique<ReportsScreen>(m_state.get(), nullptr);
        m_window->resize(800, 600);
        m_window->refresh();
        m_window->show();
        auto* presets = m_window->findChild<QComboBox*>(QStringLiteral("presetCombo"));
        if (!presets)
            return false;
        // Choosing the preset changes the date fields. Events are processed before the dates are
        // read, so the floor gets the range that the window settled on.
        presets->setCurrentIndex(kAllTime);
        QCoreApplication::processEvents();
        m_from = m_window->findChild<QDateEdit*>(QStringLiteral("fromDateEdit"))->date();
        m_to = m_window->findChild<QDateEdit*>(QStringLiteral("toDateEdit"))->date();
        // The compared periods as the window holds them (last year, this year).
        for (const char* name : {"p1FromEdit", "p1ToEdit", "p2FromEdit", "p2ToEdit"})
            m_periods.append(m_window->findChild<QDateEdit*>(QLatin1String(name))->date());
        return true;
    }

    Measure ours(const BenchContext&) override
    {
        return Measure::ofCall([this] {
            // The refresh alone may leave work queued, such as repainting; running the event loop
            // inside the timed call counts that too.
            m_window->refresh();
            QCoreApplication::processEvents();
            Timing::keep(m_window->runCount());
        });
    }

    Measure floor(const BenchContext&) override
    {
        return Measure::ofCall([this] {
            ReportService* reports = m_state->reportService();
            qint64 rows = reports->getCategorySpending(m_from, m_to, QString()).size();
            rows += reports->getPayeeSummary(m_from, m_to, QString()).size();
            rows += reports->getTaxReport(m_from, m_to).size();
            rows += reports->getIncomeExpense(m_from, m_to, QString()).size();
            rows += reports->getCashFlow(m_from, m_to, QString()).size();
            // The positions follow the order in which setUp read the fields: start and end of the
            // first period, then start and end of the second.
            rows += reports->getYearOverYear(m_periods.at(0), m_periods.at(1), m_periods.at(2),
                                             m_periods.at(3), QString()).size();
            rows += reports->getAccountSummary().size();
            rows += reports->getTransactionList(m_from, m_to, QString(), QString()).size();
            Timing::keep(rows);
        });
    }

private:
    std::unique_ptr<AppState> m_state;
    // Declared after m_state, so the window is destroyed while the state it points to still
    // exists.
    std::unique_ptr<ReportsScreen> m_window;
    QDate m_from;
    QDate m_to;
    QList<QDate> m_periods;
};

}

TALLIMOR_BENCH_WIDGET_CASE(ReportsWindowAllTime, "reports_window_all_time")
