// The 50,000-row bank file imported through the import window into a new,
// empty account with the main window open (sidebar, register, reports
// window shown), against the headless import of the same file.
#include "app/AppState.h"
#include "cases/ImportBench.h"
#include "cases/MainWindowBench.h"
#include "cases/LedgerSession.h"
#include "cases/WorkLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"
#include "ui/FileDialog.h"
#include "ui/MessageBox.h"
#include "ui/MainWindow.h"
#include "ui/screens/ImportScreen.h"
#include "ui/screens/ReportsScreen.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <memory>

namespace {

class ImportWindowCsv50k : public TimedCase
{
public:
    bool prepare(const BenchContext& context) override { return ImportBench::prepareCsv(context, {ImportBench::kCsvRows}); }

protected:
    bool setUp(const BenchContext& context) override
    {
        // Nothing may wait for a person: a box gives its default answer.
        MessageBox::setTestMode(true);
        return openProgram(context);
    }

    Measure ours(const BenchContext& context) override
    {
        Measure measure = Measure::ofCall([this, context] {
            FileDialog::setNextFileName(ImportBench::csvPath(context, ImportBench::kCsvRows));
            m_import->selectFile();
            m_import->runImport();
            QCoreApplication::processEvents();
            Timing::keep(m_import->width());
        });
        measure.beforeEach = [this, context] {
            if (!openProgram(context))
                std::abort();
        };
        return measure;
    }

    Measure floor(const BenchContext& context) override
    {
        closeProgram();
        Measure measure = Measure::ofCall([this, context] {
            Timing::keep(ImportBench::importCsv(m_session, ImportBench::csvPath(context, ImportBench::kCsvRows)));
        });
        measure.beforeEach = [this, context] {
            WorkLedger::reopenCopy(m_session, ImportBench::basePath(context), workPath(context));
        };
        return measure;
    }

private:
    static QString workPath(const BenchContext& context) { return WorkLedger::path(context, QStringLiteral("work.db")); }

    void closeProgram()
    {
        m_import = nullptr;
        m_window.reset();
        m_state.reset();
    }

    // A fresh program over a fresh copy of the base: main window shown, the
    // reports window open, the import window set to the new account with
    // the file's memo and category columns.
    bool openProgram(const BenchContext& context)
    {
        closeProgram();
        if (!MainWindowBench::useLedger(context, ImportBench::basePath(context)))
            return false;
        m_state = std::make_unique<AppState>();
        if (!m_state->initialize())
            return false;
        m_window = std::make_unique<MainWindow>(m_state.get());
        m_window->show();
        m_window->showReportsWindow();
        m_window->showImportWindow();
        m_import = m_window->findChild<ImportScreen*>();
        if (!m_import)
            return false;
        FileDialog::setNextFileName(ImportBench::csvPath(context, ImportBench::kCsvRows));
        m_import->selectFile();
        auto* target = m_import->findChild<QComboBox*>(QStringLiteral("targetAccountCombo"));
        target->setCurrentIndex(target->findData(ImportBench::accountId(0)));
        m_import->findChild<QComboBox*>(QStringLiteral("memoColumnCombo"))->setCurrentIndex(4);
        m_import->findChild<QComboBox*>(QStringLiteral("categoryColumnCombo"))->setCurrentIndex(5);
        QCoreApplication::processEvents();
        return target->currentIndex() >= 0;
    }

    std::unique_ptr<AppState> m_state;
    std::unique_ptr<MainWindow> m_window;
    ImportScreen* m_import = nullptr;
    LedgerSession m_session;
};

}

TALLIMOR_BENCH_WIDGET_CASE(ImportWindowCsv50k, "import_window_csv_50k")
