// Finishing a reconciliation with 5,000 ticked rows of the account with
// 20,000 rows (all unreconciled here): each ticked row read again and
// written, and the reconciliation stored, in one database transaction, on
// a copy of the ledger restored before every run; against the shell
// running the same 5,000 UPDATE statements and the one INSERT in one
// transaction.
#include "cases/LedgerSession.h"
#include "cases/StateCopy.h"
#include "cases/TransactionSql.h"
#include "cases/WorkLedger.h"
#include "data/SqlValue.h"
#include "lib/BenchLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/ShellSql.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"
#include "ui/MessageBox.h"
#include "ui/screens/ReconciliationScreen.h"
#include "ui/widgets/SmartAmountField.h"

#include <QFile>
#include <QSqlQuery>
#include <QUuid>
#include <cstdio>
#include <memory>

namespace {

constexpr int kTicked = 5000;

// The update statements, the generated script and the screen all take the account from here, so
// they work on the same rows.
QString account()
{
    return BenchLedger::accountId(BenchLedger::kLargeAccount);
}

QString path(const BenchContext& context, const char* name)
{
    return WorkLedger::path(context, QLatin1String(name));
}

// Every row of the account unreconciled, the oldest 5,000 cleared (and so
// ticked when the window opens), the others not.
bool prepareBase(const BenchContext& context, qint64& statement)
{
    // The changes below go into a copy, which leaves the shared ledger as it was.
    if (!WorkLedger::copy(context.ledgerPath, path(context, "base.db")))
        return false;
    LedgerSession session;
    if (!session.open(path(context, "base.db")))
        return false;
    // The first statement resets the account's deleted rows too, while the second clears live ones
    // only, oldest first. With fewer than 5,000 live rows fewer would be cleared, and the count at
    // the end would refuse the base. Removing the old reconciliations leaves the account with none
    // finished.
    QSqlQuery query(session.database().db());
    const QString id = ShellSql::literal(account());
    if (!query.exec(QStringLiteral("UPDATE transactions SET reconciled = 0, cleared = 0 WHERE account_id = %1").arg(id))
        || !query.exec(QStringLiteral("UPDATE transactions SET cleared = 1 WHERE id IN (SELECT id FROM transactions "
                                      "WHERE account_id = %1 AND deleted_at IS NULL ORDER BY date, created_at "
                                      "LIMIT %2)")
                           .arg(id)
                           .arg(kTicked))
        || !query.exec(QStringLiteral("DELETE FROM reconciliations WHERE account_id = %1").arg(id)))
        return false;

    // The floor: the same updates and insert as our Finish.
    QFile out(path(context, "statements.sql"));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The statement balance is the starting balance plus each ticked amount, which brings the
    // screen's difference to zero. A start of 100000 with ticked rows of -2500 and 4000 gives
    // 101500.
    statement = session.accounts().getById(account())->startingBalance;
    const QDateTime now = SqlValue::nowUtc();
    int written = 0;
    // Each row is taken by value: the changes below only shape the UPDATE text, and the base keeps
    // its rows unreconciled for the runs to come.
    for (Transaction t : session.transactions().getUnreconciled(account())) {
        if (!t.cleared)
            continue;
        statement += t.amount;
        t.reconciled = true;
        t.updatedAt = now;
        t.syncStatus = SyncStatus::Pending;
        out.write(TransactionSql::update(t).toUtf8() + '\n');
        ++written;
    }
    const QString stamp = ShellSql::literal(SqlValue::timestamp(now).toString());
    // The statement and the reconciled balance share %3, since a reconciliation without a
    // difference has the same value in both. The three time columns share %4, the moment also
    // written to the rows.
    out.write(QStringLiteral("INSERT INTO reconciliations (id, account_id, statement_date, statement_balance, "
                             "reconciled_balance, completed_at, version, sync_status, server_id, created_at, "
                             "updated_at) VALUES (%1, %2, '2024-12-31', %3, %3, %4, 1, 'pending', '', %4, %4);\n")
                  .arg(ShellSql::literal(QUuid::createUuid().toString(QUuid::WithoutBraces)), id,
                       QString::number(statement), stamp)
                  .toUtf8());
    // Guards the size of the work: both sides must handle exactly 5,000 rows for the comparison to
    // hold.
    if (written != kTicked) {
        std::fprintf(stderr, "bench: reconcile_finish_5k: %d rows ticked instead of %d\n", written, kTicked);
        return false;
    }
    return true;
}

class ReconcileFinish5k : public TimedCase
{
public:
    bool prepare(const BenchContext& context) override
    {
        // The balance worked out here reaches setUp through statement.txt and not through a
        // member, so setUp needs nothing but the files prepare has left behind.
        qint64 statement = 0;
        if (!prepareBase(context, statement))
            return false;
        QFile file(path(context, "statement.txt"));
        return file.open(QIODevice::WriteOnly) && file.write(QByteArray::number(statement)) > 0
            && WorkLedger::copy(path(context, "base.db"), path(context, "floor.db"));
    }

protected:
    bool setUp(const BenchContext& context) override
    {
        // The completion box must not wait for a person.
        MessageBox::setTestMode(true);
        QFile file(path(context, "statement.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        m_statement = file.readAll().toLongLong();
        return true;
    }

    Measure ours(const BenchContext& context) override
    {
        // The signal is connected once per run, to the screen beforeEach has just made, so one
        // completion raises the counter by one.
        Measure measure = Measure::ofCall([this] {
            QObject::connect(m_screen.get(), &ReconciliationScreen::reconciliationCompleted,
                             [this] { ++m_completed; });
            m_screen->finish();
            Timing::keep(m_completed);
        });
        // The order matters: the old screen works on the state and has to go before the state is
        // reopened, and the new one is built on the reopened state. The balance is entered after
        // the start, because starting a reconciliation works out a suggestion of its own.
        measure.beforeEach = [this, context] {
            m_screen.reset();
            m_state.reopen(context, path(context, "base.db"), QStringLiteral("ours"));
            m_screen = std::make_unique<ReconciliationScreen>(m_state.state());
            m_screen->startReconciliation(account());
            m_screen->findChild<SmartAmountField*>(QStringLiteral("statementBalanceField"))->setMinorUnits(m_statement);
            // A disabled button means that the rows and the balance don't agree, and the run would
            // not time a real finish. The callback has no result to report failure with, so the
            // process ends.
            if (!m_screen->findChild<QWidget*>(QStringLiteral("finishButton"))->isEnabled()) {
                std::fprintf(stderr, "bench: reconcile_finish_5k: the difference is not zero\n");
                std::exit(1);
            }
        };
        return measure;
    }

    Measure floor(const BenchContext& context) override
    {
        return ShellSql::transactionOf(path(context, "floor.db"), path(context, "base.db"),
                                       path(context, "statements.sql"));
    }

private:
    StateCopy m_state;
    // Declared after m_state and therefore destroyed before it, as the screen holds a pointer into
    // that state.
    std::unique_ptr<ReconciliationScreen> m_screen;
    qint64 m_statement = 0;
    int m_completed = 0;
};

}

TALLIMOR_BENCH_WIDGET_CASE(ReconcileFinish5k, "reconcile_finish_5k")
