// The payee window merging the 20 most used payees of the ledger into one
// name (its statements under one savepoint, then the reload of its list),
// against the shell running the same 20 UPDATE statements in one
// transaction. Both start from a fresh copy of the ledger every run.
#include "app/AppState.h"
#include "cases/LedgerSession.h"
#include "cases/WorkLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/ShellSql.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"
#include "ui/MessageBox.h"
#include "ui/screens/PayeeScreen.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <cstdio>
#include <memory>

namespace {

// Drives the real payee window through a merge and times it against a script of plain UPDATE
// statements. prepare picks the payees and writes them twice, as a list of names for the window
// and as statements for the shell, so both sides work on the same set. A merge uses up its input,
// so restore builds a new copy, state and window before each run, and merge only presses the
// button. setUp checks one merge against the ledger's own row count before anything is timed.
constexpr int kMerged = 20;
// The check in setUp counts the rows under this name, so it holds only if the ledger has no such
// payee to begin with.
const QString kTarget = QStringLiteral("Merged Payee");
// A fixed time, so the same ledger always gives the same statements.
const QString kStamp = QStringLiteral("2026-01-01T00:00:00Z");

QString path(const BenchContext& context, const char* name)
{
    return WorkLedger::path(context, QLatin1String(name));
}

// Payees used equally often are ordered by name, so the choice at the limit is the same every
// time. A ledger that cannot be opened gives an empty list, which prepare rejects by its size.
QStringList mostUsedPayees(const QString& ledger)
{
    LedgerSession session;
    QStringList payees;
    if (!session.open(ledger))
        return payees;
    QSqlQuery query(session.database().db());
    query.exec(QStringLiteral("SELECT payee FROM transactions WHERE deleted_at IS NULL AND payee != '' "
                              "GROUP BY payee ORDER BY COUNT(*) DESC, payee LIMIT %1").arg(kMerged));
    while (query.next())
        payees << query.value(0).toString();
    return payees;
}

// The names become part of the statement text and are not bound as values, so each is turned into
// an SQL literal first.
QString inList(const QStringList& payees)
{
    QStringList literals;
    for (const QString& payee : payees)
        literals << ShellSql::literal(payee);
    return literals.join(QStringLiteral(", "));
}

class PayeeMerge : public TimedCase
{
public:
    bool prepare(const BenchContext& context) override
    {
        const QStringList payees = mostUsedPayees(context.ledgerPath);
        if (payees.size() != kMerged) {
            std::fprintf(stderr, "bench: payee_merge: the ledger has %lld payees, not %d\n",
                         static_cast<long long>(payees.size()), kMerged);
            return false;
        }
        QFile names(path(context, "payees.txt"));
        QFile statements(path(context, "statements.sql"));
        if (!names.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || !statements.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        for (const QString& payee : payees) {
            names.write(payee.toUtf8() + '\n');
            statements.write(QStringLiteral("UPDATE transactions SET payee = %1, updated_at = %2, "
                                            "sync_status = 'pending' WHERE payee = %3 AND deleted_at IS NULL;\n")
                                 .arg(ShellSql::literal(kTarget), ShellSql::literal(kStamp), ShellSql::literal(payee))
                                 .toUtf8());
        }
        return true;
    }

protected:
    bool setUp(const BenchContext& context) override
    {
        QFile names(path(context, "payees.txt"));
        if (!names.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        // Each name was written with a newline after it, so two names split into three parts, the
        // last one empty; skipping empty parts leaves the two.
        m_payees = QString::fromUtf8(names.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        m_context = context;
        // The application state keeps everything it writes beside the copy.
        const QString home = path(context, "home");
        QDir().mkpath(home);
        // These must be set before restore creates the first AppState, whose initialize is given
        // no path.
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qputenv(variable, home.toUtf8());
        qputenv("TALLIMOR_DATA_DIR", path(context, "data").toUtf8());
        MessageBox::setTestMode(true);

        // One merge, to check that it rewrites the rows the floor rewrites.
        restore();
        merge();
        // Counted while the state is still alive, because countTarget reads through the default
        // database connection that the program opened.
        const qint64 merged = countTarget();
        m_screen.reset();
        m_state.reset();
        // The merged copy has no live rows left under the old names, so this is to be counted on
        // the untouched ledger, where it gives the number of rows the merge had to rewrite.
        const QString select = QStringLiteral("SELECT 1 FROM transactions WHERE deleted_at IS NULL AND payee IN (%1)")
                                   .arg(inList(m_payees));
        return ShellSql::sameRowCount(context, select, merged);
    }

    Measure ours(const BenchContext&) override
    {
        Measure measure = Measure::ofCall([this] {
            merge();
            Timing::keep(m_screen->findChild<QListWidget*>()->count());
        });
        // After a merge the old payees are gone, so a second click without a restore would have
        // nothing to do.
        measure.beforeEach = [this] { restore(); };
        return measure;
    }

    Measure floor(const BenchContext& context) override
    {
        return ShellSql::transactionOf(path(context, "floor.db"), context.ledgerPath,
                                       path(context, "statements.sql"));
    }

private:
    // A fresh copy of the ledger opened by a new application state, and
    // the window on it with the payees selected and the target typed.
    void restore()
    {
        // The window goes before the state it points to, and both go before the copy, so the
        // database is not open while its file is replaced.
        m_screen.reset();
        m_state.reset();
        QDir().mkpath(path(m_context, "data"));
        if (!WorkLedger::copy(m_context.ledgerPath, path(m_context, "data/tallimor.db"))) {
            // restore returns nothing, so a failure ends the process rather than letting a merge
            // be timed on the wrong data.
            std::exit(1);
        }
        m_state = std::make_unique<AppState>();
        if (!m_state->initialize()) {
            std::fprintf(stderr, "bench: payee_merge: cannot open the ledger copy\n");
            std::exit(1);
        }
        m_screen = std::make_unique<PayeeScreen>(m_state.get());
        m_screen->refresh();
        auto* list = m_screen->findChild<QListWidget*>();
        for (const QString& payee : std::as_const(m_payees)) {
            // Whole names are matched, so selecting Shop would not also select Shop 2.
            const auto items = list->findItems(payee, Qt::MatchExactly);
            for (QListWidgetItem* item : items)
                item->setSelected(true);
        }
        m_screen->findChild<QLineEdit*>()->setText(kTarget);
    }

    void merge()
    {
        // The answer has to be waiting before the click, because click runs the window's handler
        // at once and the question comes up inside it.
        MessageBox::setNextAnswer(QMessageBox::Yes);
        m_screen->findChild<QPushButton*>(QStringLiteral("mergeButton"))->click();
    }

    qint64 countTarget() const
    {
        QSqlQuery query(QSqlDatabase::database());
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM transactions WHERE payee = ?"));
        query.addBindValue(kTarget);
        // A failed query gives -1, which no row count can equal, so the check in setUp fails as
        // well.
        return query.exec() && query.next() ? query.value(0).toLongLong() : -1;
    }

    BenchContext m_context;
    QStringList m_payees;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<PayeeScreen> m_screen;
};

}

TALLIMOR_BENCH_WIDGET_CASE(PayeeMerge, "payee_merge")
