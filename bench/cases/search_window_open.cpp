// Opening the search window with an empty text (both boxes refilled, one
// search shown), against one search with the same text and no filters.
#include "cases/WindowState.h"
#include "data/TransactionRepository.h"
#include "lib/BenchRegistry.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"
#include "ui/screens/SearchScreen.h"

#include <memory>

namespace {

class SearchWindowOpen : public TimedCase
{
protected:
    bool setUp(const BenchContext& context) override
    {
        m_state = WindowState::open(context);
        if (!m_state)
            return false;
        m_window = std::make_unique<SearchScreen>(m_state.get(), nullptr);
        m_window->resize(800, 550);
        m_window->show();
        return true;
    }

    Measure ours(const BenchContext&) override
    {
        return Measure::ofCall([this] {
            m_window->refresh();
            Timing::keep(m_window->searchCount());
        });
    }

    Measure floor(const BenchContext&) override
    {
        return Measure::ofCall([this] { Timing::keep(m_state->transactions()->search(QString(), {}).size()); });
    }

private:
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<SearchScreen> m_window;
};

}

TALLIMOR_BENCH_WIDGET_CASE(SearchWindowOpen, "search_window_open")
