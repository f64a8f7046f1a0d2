#include "support/TestMain.h"

#include "ui/MessageBox.h"

#include <QuorAccount/Client.h>

#include <QDir>
#include <QFile>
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
    const QByteArray runtime = make("runtime");
    // Qt insists on a private runtime directory.
    QFile::setPermissions(QString::fromLocal8Bit(runtime),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime);
    qputenv("TALLIMOR_DATA_DIR", make("data"));
    QStandardPaths::setTestModeEnabled(true);
    // No test may wait on, or write to, the desktop's secret store.
    QuorAccount::Client::setSecretStoreEnabled(false);
    // No test may wait on a message box or a file chooser either.
    MessageBox::setTestMode(true);
    return root;
}

}
