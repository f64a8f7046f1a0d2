// An inline edit of the amount of an existing transfer row of the
// 20,000-row account until the event loop is idle: the row and its
// counterpart are written in one savepoint, and the page reloads once.
#include "cases/RegisterPageBench.h"
#include "lib/BenchRegistry.h"

#include "app/AppState.h"
#include "data/TransactionRepository.h"
#include "models/RegisterEntry.h"
#include "ui/screens/RegisterModel.h"
#include "ui/screens/RegisterScreen.h"
#include "ui/screens/RegisterTableView.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <cstdio>

namespace {

class RegisterEditTransfer : public RegisterPageBench
{
protected:
    bool setUp(const BenchContext& context) override
    {
        if (!RegisterPageBench::setUp(context))
            return false;
        m_transactionId = editableTransferRow();
        if (m_transactionId.isEmpty()) {
            std::fprintf(stderr, "register_edit_transfer_20k: no transfer row without a reconciled leg\n");
            return false;
        }
        // The edit must reach both legs, or the case measures something else.
        editAmount(QStringLiteral("99.99"));
        const std::optional<Transaction> mine = m_state->transactions()->getById(m_transactionId);
        const std::optional<Transaction> other =
            mine ? m_state->transactions()->getById(mine->transferLinkId) : std::nullopt;
        const bool bothWritten = other && qAbs(mine->amount) == 9999 && other->amount == -mine->amount;
        if (!bothWritten)
            std::fprintf(stderr, "register_edit_transfer_20k: the edit did not write both legs\n");
        return bothWritten;
    }

    Measure ours(const BenchContext&) override
    {
        // Every run types another amount, so every run writes both legs.
        return Measure::ofCall([this] {
            ++m_runs;
            editAmount(QStringLiteral("%1.%2").arg(100 + m_runs % 2).arg(m_runs % 100, 2, 10, QLatin1Char('0')));
        });
    }

    Measure floor(const BenchContext&) override
    {
        return Measure::ofCall([this] { refreshPage(); });
    }

private:
    // A transfer row whose legs are both unreconciled, so no question waits
    // for an answer.
    QString editableTransferRow() const
    {
        const RegisterModel* model = m_page->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->isNewRow(row))
                continue;
            const Transaction& t = model->entryAt(row).transaction;
            if (t.id.isEmpty() || !t.isTransfer() || t.reconciled)
                continue;
            const std::optional<Transaction> other = m_state->transactions()->getById(t.transferLinkId);
            if (other && !other->isDeleted() && !other->reconciled)
                return t.id;
        }
        return QString();
    }

    void editAmount(const QString& amount)
    {
        RegisterModel* model = m_page->model();
        const int row = model->rowOfTransaction(m_transactionId);
        const int column =
            model->entryAt(row).transaction.amount < 0 ? RegisterModel::ColPayment : RegisterModel::ColDeposit;
        const QModelIndex cell = model->index(row, column);
        m_page->view()->setCurrentIndex(cell);
        model->setData(cell, amount);
        QKeyEvent save(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
        QCoreApplication::sendEvent(m_page->view(), &save);
        settle();
    }

    QString m_transactionId;
    int m_runs = 0;
};

}

TALLIMOR_BENCH_WIDGET_CASE(RegisterEditTransfer, "register_edit_transfer_20k")
