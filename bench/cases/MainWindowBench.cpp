#include "cases/MainWindowBench.h"

#include "cases/WorkLedger.h"

#include <QuorAccount/Client.h>

#include <QApplication>
#include <QDir>

namespace MainWindowBench {

bool useLedger(const BenchContext& context, const QString& ledger)
{
    const QDir work(context.workDir);
    const QString dataDir = work.filePath(QStringLiteral("data"));
    const QString configDir = work.filePath(QStringLiteral("config"));
    if (!QDir().mkpath(dataDir) || !QDir().mkpath(configDir)
        || !WorkLedger::copy(ledger, dataDir + QStringLiteral("/tallimor.db")))
        return false;
    qputenv("TALLIMOR_DATA_DIR", dataDir.toUtf8());
    // The window keeps its geometry in the settings; those of this run only.
    qputenv("XDG_CONFIG_HOME", configDir.toUtf8());
    // Signed out, as on a machine without a stored sign-in: no secret store
    // is asked, on either side of the comparison.
    QuorAccount::Client::setSecretStoreEnabled(false);
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

}
