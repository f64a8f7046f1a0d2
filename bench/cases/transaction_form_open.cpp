// Opening the new-transaction form in the account with 20,000 rows: the
// payee completion list, the transfer entries and the category items, shown
// until the event loop is idle, against the two reads the form cannot do
// without (every payee and every category).
#include "app/AppState.h"
#include "cases/WorkLedger.h"
#include "data/CategoryRepository.h"
#include "data/TransactionRepository.h"
#include "lib/BenchLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"
#include "ui/dialogs/TransactionFormDialog.h"

#include <QApplication>
#include <QDir>
#include <memory>

namespace {

class TransactionFormOpen : public TimedCase
{
protected:
    bool setUp(const BenchContext& context) override
    {
        // The form reads through the program's own state, which opens the
        // database in its data directory.
        const QString dataDir = QDir(context.workDir).filePath(QStringLiteral("data"));
        if (!QDir().mkpath(dataDir) || !WorkLedger::copy(context.ledgerPath, dataDir + QStringLiteral("/tallimor.db")))
            return false;
        qputenv("TALLIMOR_DATA_DIR", dataDir.toUtf8());
        m_state = std::make_unique<AppState>();
        return qobject_cast<QApplication*>(QCoreApplication::instance()) && m_state->initialize();
    }

    Measure ours(const BenchContext&) override
    {
        return Measure::ofCall([this] {
            TransactionFormDialog form(m_state.get(), BenchLedger::accountId(BenchLedger::kLargeAccount));
            form.show();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            Timing::keep(form.width());
        });
    }

    Measure floor(const BenchContext&) override
    {
        return Measure::ofCall([this] {
            Timing::keep(m_state->transactions()->allDistinctPayees().size()
                         + m_state->categories()->getAll().size());
        });
    }

private:
    std::unique_ptr<AppState> m_state;
};

}

TALLIMOR_BENCH_WIDGET_CASE(TransactionFormOpen, "transaction_form_open")
