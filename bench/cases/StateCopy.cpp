/*
 * Keeps one program state open at a time over a disposable ledger copy, which reopen replaces with
 * a fresh one.
 */
#include "cases/StateCopy.h"

#include "app/AppState.h"
#include "cases/WorkLedger.h"

#include <QDir>
#include <cstdio>
#include <cstdlib>

StateCopy::StateCopy() = default;

StateCopy::~StateCopy() = default;

void StateCopy::close()
{
    m_state.reset();
}

void StateCopy::reopen(const BenchContext& context, const QString& base, const QString& folder)
{
    // The old state must let go of its database before the copy replaces the file, which is the
    // same one when the folder is reused.
    close();
    const QString dataDir = QDir(context.workDir).filePath(folder);
    if (!QDir().mkpath(dataDir) || !WorkLedger::copy(base, dataDir + QStringLiteral("/tallimor.db"))) {
        std::fprintf(stderr, "bench: cannot copy %s\n", qPrintable(base));
        std::exit(1);
    }
    qputenv("TALLIMOR_DATA_DIR", dataDir.toUtf8());
    m_state = std::make_unique<AppState>();
    if (!m_state->initialize()) {
        std::fprintf(stderr, "bench: cannot open %s\n", qPrintable(dataDir));
        std::exit(1);
    }
}
