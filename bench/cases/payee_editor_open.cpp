// Opening the payee cell of the new row: the editor with its completion
// list (every payee of the ledger and a transfer entry per other account),
// against reading the payees alone.
#include "app/AppState.h"
#include "cases/WorkLedger.h"
#include "data/TransactionRepository.h"
#include "lib/BenchLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"
#include "ui/screens/RegisterDelegate.h"
#include "ui/screens/RegisterModel.h"

#include <QDir>
#include <QStyleOptionViewItem>
#include <QWidget>
#include <memory>

namespace {

class PayeeEditorOpen : public TimedCase
{
protected:
    bool setUp(const BenchContext& context) override
    {
        // The program's own start-up over a copy of the ledger, with its
        // settings kept inside the case's directory.
        const QString dataDir = WorkLedger::path(context, QStringLiteral("data"));
        if (!QDir().mkpath(dataDir) || !WorkLedger::copy(context.ledgerPath, dataDir + QStringLiteral("/tallimor.db")))
            return false;
        qputenv("TALLIMOR_DATA_DIR", dataDir.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", WorkLedger::path(context, QStringLiteral("config")).toLocal8Bit());
        m_state = std::make_unique<AppState>();
        if (!m_state->initialize())
            return false;
        m_delegate = std::make_unique<RegisterDelegate>(m_state.get(), BenchLedger::accountId(BenchLedger::kLargeAccount));
        m_model.setEntries({});
        m_cell = m_model.index(m_model.newRowIndex(), RegisterModel::ColPayee);
        return m_delegate->payeeCompletions().size() >= m_state->transactions()->allDistinctPayees().size();
    }

    Measure ours(const BenchContext&) override
    {
        Measure measure = Measure::ofCall([this] {
            m_editor.reset(m_delegate->createEditor(&m_parent, QStyleOptionViewItem(), m_cell));
            m_delegate->setEditorData(m_editor.get(), m_cell);
        });
        measure.beforeEach = [this] { m_editor.reset(); };
        return measure;
    }

    Measure floor(const BenchContext&) override
    {
        return Measure::ofCall([this] { Timing::keep(m_state->transactions()->allDistinctPayees().size()); });
    }

private:
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<RegisterDelegate> m_delegate;
    RegisterModel m_model;
    QModelIndex m_cell;
    QWidget m_parent;
    std::unique_ptr<QWidget> m_editor;
};

}

TALLIMOR_BENCH_WIDGET_CASE(PayeeEditorOpen, "payee_editor_open")
