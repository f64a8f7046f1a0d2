// A sync pull of 10,000 records new to the ledger, through the program's
// own signed-in state against the identity and data services on loopback,
// with the main window open, against the same pull with no window. Every
// page of the pull changes accounts and transactions; the sidebar must
// fold that storm into few rebuilds, not one per change.
#include "app/AppState.h"
#include "cases/MainWindowBench.h"
#include "cases/SyncBench.h"
#include "cases/WorkLedger.h"
#include "data/Database.h"
#include "lib/BenchRegistry.h"
#include "lib/LedgerGenerator.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"
#include "support/LoopbackAccountServices.h"
#include "sync/SyncEngine.h"
#include "ui/MainWindow.h"
#include "ui/MessageBox.h"

#include <QuorAccount/Client.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlQuery>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Ten accounts and the sixty categories of every generated ledger; the
// rest are transactions.
constexpr int kAccounts = 10;
constexpr int kRecords = 10000;
constexpr int kOtherRecords = kAccounts + 60;
constexpr int kTransactions = kRecords - kOtherRecords;
constexpr int kRunTimeoutMs = 10 * 60 * 1000;
// Longer than the engine's debounce: the run that a sign-in asks for
// through it has started by then.
constexpr int kQuietMs = 2500;

QString sourcePath(const BenchContext& context)
{
    return WorkLedger::path(context, QStringLiteral("storm-source.db"));
}

QString basePath(const BenchContext& context)
{
    return WorkLedger::path(context, QStringLiteral("storm-empty.db"));
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "bench: sidebar_storm: %s\n", what);
    std::exit(1);
}

class SidebarStorm : public TimedCase
{
public:
    // The records to pull, and the empty ledger that every run starts from.
    bool prepare(const BenchContext& context) override
    {
        if (!LedgerGenerator(SyncBench::shapeOf(kTransactions, kAccounts)).generate(sourcePath(context))
            || !SyncBench::markAllPending(sourcePath(context)))
            return false;
        Database empty;
        return empty.open(basePath(context)) && empty.runMigrations();
    }

    ~SidebarStorm() override { closeProgram(); }

protected:
    bool setUp(const BenchContext& context) override
    {
        // Nothing may wait for a person: a box gives its default answer.
        MessageBox::setTestMode(true);
        m_records = SyncBench::renamedRecords(sourcePath(context));
        // A deleted row that this ledger never held stays away.
        m_liveTransactions = 0;
        for (const SyncBench::ServiceRecord& record : std::as_const(m_records)) {
            if (record.entityType == QLatin1String("transaction")
                && record.record.value(QLatin1String("deleted_at")).toString().isEmpty())
                ++m_liveTransactions;
        }
        return m_records.size() == kRecords && m_liveTransactions > 0;
    }

    Measure ours(const BenchContext& context) override { return pull(context, true); }
    Measure floor(const BenchContext& context) override { return pull(context, false); }

private:
    Measure pull(const BenchContext& context, bool withWindow)
    {
        Measure measure = Measure::ofCall([this] { m_completed = run(); });
        measure.beforeEach = [this, context, withWindow] {
            checkLastRun();
            openProgram(context, withWindow);
        };
        return measure;
    }

    // One run: the pull, and what the window does with it, until the event
    // loop is idle.
    bool run()
    {
        SyncEngine* engine = m_state->syncEngine();
        bool ok = false;
        QEventLoop loop;
        QObject::connect(engine, &SyncEngine::syncCompleted, &loop, [&] {
            ok = true;
            loop.quit();
        });
        QObject::connect(engine, &SyncEngine::syncFailed, &loop, &QEventLoop::quit);
        engine->syncNow();
        if (engine->state() == SyncEngine::Syncing)
            loop.exec();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return ok;
    }

    // Untimed: the run before must have brought every live transaction.
    void checkLastRun()
    {
        if (!m_state)
            return;
        QSqlQuery query;
        const bool counted = query.exec(QStringLiteral("SELECT count(*) FROM transactions WHERE server_id IS NOT NULL"))
            && query.next();
        if (!m_completed || !counted || query.value(0).toInt() != m_liveTransactions) {
            std::fprintf(stderr, "bench: sidebar_storm: the pull failed or brought %d of %d transactions (%s)\n",
                         counted ? query.value(0).toInt() : -1, m_liveTransactions,
                         qPrintable(m_state->syncEngine()->lastError()));
            std::exit(1);
        }
        m_completed = false;
    }

    // A fresh program over a fresh empty ledger, signed in against fresh
    // services, its sign-in runs over; then the service gets the records
    // and the window, when wanted, is shown.
    void openProgram(const BenchContext& context, bool withWindow)
    {
        closeProgram();
        m_services = std::make_unique<LoopbackAccountServices>();
        if (!m_services->isValid())
            fail("the loopback services do not start");
        if (!MainWindowBench::useLedger(context, basePath(context)))
            fail("cannot copy the empty ledger");
        m_state = std::make_unique<AppState>();
        if (!m_state->initialize())
            fail("cannot open the ledger");
        if (!m_services->identity()->signIn(m_state->quorAccount()->auth()))
            fail("cannot sign in");
        waitUntilQuiet();
        for (const SyncBench::ServiceRecord& record : std::as_const(m_records))
            m_services->data()->putRecord(record.entityType, record.record);
        if (withWindow) {
            m_window = std::make_unique<MainWindow>(m_state.get());
            m_window->resize(1280, 800);
            m_window->show();
            QCoreApplication::processEvents();
        }
        m_services->data()->clearRequests();
    }

    // The sign-in starts a run at once and asks for another through the
    // debounce; both must be over before the measured one.
    void waitUntilQuiet()
    {
        SyncEngine* engine = m_state->syncEngine();
        QElapsedTimer total;
        total.start();
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < kQuietMs) {
            if (total.elapsed() > kRunTimeoutMs)
                fail("the sign-in's sync does not end");
            QTest::qWait(50);
            if (engine->state() == SyncEngine::Syncing)
                quiet.restart();
        }
        if (engine->state() == SyncEngine::Error)
            fail(qPrintable(QStringLiteral("the sign-in's sync failed: ") + engine->lastError()));
    }

    void closeProgram()
    {
        m_window.reset();
        m_state.reset();
        m_services.reset();
    }

    QList<SyncBench::ServiceRecord> m_records;
    std::unique_ptr<LoopbackAccountServices> m_services;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<MainWindow> m_window;
    int m_liveTransactions = 0;
    bool m_completed = false;
};

}

TALLIMOR_BENCH_WIDGET_CASE(SidebarStorm, "sidebar_storm")
