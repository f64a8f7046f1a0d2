#include "cases/WindowState.h"

#include "cases/WorkLedger.h"
#include "lib/BenchContext.h"

#include <QApplication>
#include <QDir>

namespace WindowState {

std::unique_ptr<AppState> open(const BenchContext& context)
{
    // AppState opens the database in its data directory.
    const QString dataDir = QDir(context.workDir).filePath(QStringLiteral("data"));
    if (!QDir().mkpath(dataDir) || !WorkLedger::copy(context.ledgerPath, dataDir + QStringLiteral("/tallimor.db")))
        return nullptr;
    qputenv("TALLIMOR_DATA_DIR", dataDir.toUtf8());
    auto state = std::make_unique<AppState>();
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !state->initialize())
        return nullptr;
    return state;
}

}
