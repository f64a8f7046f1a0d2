#include "support/TestMain.h"

#include <QuorAccount/Client.h>

#include <QDir>
#include <QStandardPaths>

namespace TestEnvironment {

QTemporaryDir& isolate()
{
    static QTemporaryDir root;
    static bool done = false;
    if (done)
        return root;
    done = true;
    const QString base = root.path();
    const auto make = [&](const char* sub) {
        const QString path = base + QLatin1Char('/') + QLatin1String(sub);
        QDir().mkpath(path);
        return path.toLocal8Bit();
    };
    qputenv("HOME", make("home"));
    qputenv("XDG_CONFIG_HOME", make("config"));
    qputenv("XDG_DATA_HOME", make("share"));
    qputenv("XDG_CACHE_HOME", make("cache"));
    qputenv("XDG_RUNTIME_DIR", make("runtime"));
    qputenv("TALLIMOR_DATA_DIR", make("data"));
    QStandardPaths::setTestModeEnabled(true);
    // No test may wait on, or write to, the desktop's secret store.
    QuorAccount::Client::setSecretStoreEnabled(false);
    return root;
}

}
