// Choosing the 50,000-row bank file in the import window's CSV mode (the
// preview and the column boxes), against reading, decoding and parsing the
// same bytes alone.
#include "cases/BankFiles.h"
#include "cases/WindowState.h"
#include "lib/BenchContext.h"
#include "lib/BenchRegistry.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"
#include "ui/FileDialog.h"
#include "ui/screens/ImportScreen.h"
#include "util/CsvParser.h"
#include "util/TextImport.h"

#include <QCoreApplication>
#include <QDir>
#include <memory>

namespace {

// Both measures read one CSV file that setUp writes from the ledger's rows. The window is built
// and shown once in setUp, so ours times only the choice of the file, while floor does the reading
// and parsing without any window.
constexpr int kRecords = 50000;

class ImportPreview50k : public TimedCase
{
protected:
    bool setUp(const BenchContext& context) override
    {
        m_state = WindowState::open(context);
        if (!m_state)
            return false;
        m_path = QDir(context.workDir).filePath(QStringLiteral("preview_50k.csv"));
        const QList<BankRecord> records = BankFiles::ledgerRecords(context.ledgerPath, 0, kRecords);
        // ledgerRecords skips repeated rows and may return fewer than asked; a short list fails
        // the set-up instead of timing a smaller file.
        if (records.size() != kRecords || !BankFiles::writeCsv(m_path, records))
            return false;
        m_window = std::make_unique<ImportScreen>(m_state.get(), nullptr);
        m_window->resize(650, 600);
        m_window->refresh();
        m_window->show();
        return true;
    }

    // No beforeEach here: from the second run on, the window already holds the file from the run
    // before.
    Measure ours(const BenchContext&) override
    {
        return Measure::ofCall([this] {
            FileDialog::setNextFileName(m_path);
            m_window->selectFile();
            // Handles events still queued after selectFile inside the timed call, so their cost
            // counts.
            QCoreApplication::processEvents();
            Timing::keep(m_window->width());
        });
    }

    Measure floor(const BenchContext&) override
    {
        return Measure::ofCall([this] {
            const std::optional<QByteArray> bytes = TextImport::readFile(m_path);
            if (!bytes)
                return;
            Timing::keep(CsvParser::parse(TextImport::decodeBytes(*bytes)).size());
        });
    }

private:
    std::unique_ptr<AppState> m_state;
    // Declared after m_state so that it is destroyed first, as it was given a raw pointer to that
    // state.
    std::unique_ptr<ImportScreen> m_window;
    QString m_path;
};

}

TALLIMOR_BENCH_WIDGET_CASE(ImportPreview50k, "import_preview_50k")
