// One rebuild of the account sidebar of the open main window, 20 accounts
// over the 100,000-transaction ledger, against the balance query it runs
// in the shell: every change of a transaction rebuilds the sidebar, so the
// rows, the total and the shortcuts must cost little beside the sums.
#include "app/AppState.h"
#include "cases/LedgerSession.h"
#include "cases/MainWindowBench.h"
#include "cases/WorkLedger.h"
#include "data/AccountRepository.h"
#include "data/Database.h"
#include "lib/BenchRegistry.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"
#include "ui/AccountSidebar.h"
#include "ui/MainWindow.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QSqlQuery>
#include <cstdio>
#include <memory>

namespace {

constexpr int kAccounts = 20;

// The sidebar's two reads: TransactionRepository::liveAmountSums and the
// accounts of AccountRepository::getAll.
const char kBalancesSql[] =
    "SELECT account_id, SUM(amount) FROM transactions NOT INDEXED WHERE deleted_at IS NULL GROUP BY account_id;"
    "SELECT * FROM accounts WHERE deleted_at IS NULL ORDER BY sort_order, name;";

QString basePath(const BenchContext& context)
{
    return WorkLedger::path(context, QStringLiteral("sidebar20.db"));
}

class SidebarRebuild : public TimedCase
{
public:
    // The shared ledger with all but the first 20 accounts deleted: their
    // rows stay, so the sums still read the whole table.
    bool prepare(const BenchContext& context) override
    {
        if (!WorkLedger::copy(context.ledgerPath, basePath(context)))
            return false;
        LedgerSession session;
        if (!session.open(basePath(context)))
            return false;
        QSqlQuery query(session.database().db());
        return query.exec(QStringLiteral("UPDATE accounts SET deleted_at = '2024-01-01T00:00:00Z' WHERE id NOT IN "
                                         "(SELECT id FROM accounts WHERE deleted_at IS NULL "
                                         "ORDER BY sort_order, name LIMIT %1)")
                              .arg(kAccounts));
    }

protected:
    bool setUp(const BenchContext& context) override
    {
        if (!MainWindowBench::useLedger(context, basePath(context)))
            return false;
        m_state = std::make_unique<AppState>();
        if (!m_state->initialize())
            return false;
        m_window = std::make_unique<MainWindow>(m_state.get());
        m_window->resize(1280, 800);
        m_window->show();
        QCoreApplication::processEvents();
        m_sidebar = m_window->findChild<AccountSidebar*>();
        if (!m_sidebar || m_sidebar->list()->count() != kAccounts) {
            std::fprintf(stderr, "bench: sidebar_rebuild: the sidebar does not show %d accounts\n", kAccounts);
            return false;
        }
        return true;
    }

    Measure ours(const BenchContext&) override
    {
        return Measure::ofCall([this] {
            m_sidebar->rebuild();
            Timing::keep(m_sidebar->list()->count());
        });
    }

    Measure floor(const BenchContext& context) override
    {
        return Measure::ofSqlite(context.workDir + QStringLiteral("/data/tallimor.db"), QLatin1String(kBalancesSql));
    }

private:
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<MainWindow> m_window;
    AccountSidebar* m_sidebar = nullptr;
};

}

TALLIMOR_BENCH_WIDGET_CASE(SidebarRebuild, "sidebar_rebuild")
