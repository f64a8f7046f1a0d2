/*
 * Redirects a test process into one temporary directory and can give Qt's offscreen platform a
 * chosen screen layout. Both functions work largely through environment variables, so they must
 * run before the code that reads them; for the screens, that means before the application object
 * is created.
 */
#include "support/TestMain.h"

#include "ui/MessageBox.h"

#include <QuorAccount/Client.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace TestEnvironment {

QTemporaryDir& isolate()
{
    // Created on the first call and removed with its contents at normal process exit; later calls
    // return the same directory and change nothing.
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

void useOffscreenScreens(const QList<QRect>& screens)
{
    // Only the exact value "offscreen" is accepted. A successful call changes it to
    // "offscreen:configfile=...", so a second call has no effect and the first layout stays.
    if (screens.isEmpty() || qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    QJsonArray list;
    for (int i = 0; i < screens.size(); ++i) {
        const QRect& geometry = screens.at(i);
        // Equal DPI values and a ratio of 1 keep the scale at 1, so a 1920 wide rectangle gives a
        // screen 1920 logical pixels wide.
        list.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("screen-%1").arg(i)},
                                {QStringLiteral("x"), geometry.x()},
                                {QStringLiteral("y"), geometry.y()},
                                {QStringLiteral("width"), geometry.width()},
                                {QStringLiteral("height"), geometry.height()},
                                {QStringLiteral("logicalDpi"), 96},
                                {QStringLiteral("logicalBaseDpi"), 96},
                                {QStringLiteral("dpr"), 1}});
    }
    const QString path = isolate().filePath(QStringLiteral("offscreen-screens.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("screens"), list}}).toJson());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
}

}
