// Draws every window of the program from the developer sample data, in
// the light and the dark theme and in one interface language per run:
//     tallimor_screenshots OUT_DIR LANGUAGE [NAME_PART]
// Everything it touches (settings, data directory, XDG locations) lives in
// a temporary directory; it exits non-zero when a picture is blank.
#include "ShotRunner.h"
#include "ShotScene.h"
#include "WindowTable.h"

#include "app/AppState.h"
#include "app/Application.h"
#include "services/SampleDataService.h"
#include "ui/MessageBox.h"

#include <QuorAccount/Client.h>

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Points settings, data and XDG locations into `root`, so neither the
// user's ledger nor their chosen language is touched.
void isolate(const QString& root)
{
    const auto make = [&](const char* sub) {
        const QString path = QDir(root).filePath(QLatin1String(sub));
        QDir().mkpath(path);
        return QFile::encodeName(path);
    };
    qputenv("HOME", make("home"));
    qputenv("XDG_CONFIG_HOME", make("config"));
    qputenv("XDG_DATA_HOME", make("share"));
    qputenv("XDG_CACHE_HOME", make("cache"));
    const QByteArray runtime = make("runtime");
    QFile::setPermissions(QFile::decodeName(runtime),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime);
    qputenv("TALLIMOR_DATA_DIR", make("data"));
    // No request may leave the machine: the services point at a closed
    // port on loopback, so every call fails at once.
    for (const char* name : {"AUTH_BASE_URL", "ACCOUNT_API_URL", "SYNC_API_URL", "ACCOUNT_PORTAL_URL"})
        qputenv(name, "http://127.0.0.1:9");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing may wait on a person or on the desktop's secret store.
    QuorAccount::Client::setSecretStoreEnabled(false);
    MessageBox::setTestMode(true);
}

// The program reads its language from the settings when it starts, so it
// is stored there before the application object exists.
void storeLanguage(const QString& code)
{
    QSettings settings(QStringLiteral("Quorvine"), QStringLiteral("Tallimor"));
    settings.setValue(QStringLiteral("ui/language"), code);
    settings.sync();
}

QtMessageHandler programHandler = nullptr;

// The offscreen platform says on every window that it cannot pass size
// hints on; that says nothing about the pictures.
void shotMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    if (programHandler)
        programHandler(type, context, message);
}

}

int main(int argc, char** argv)
{
    if (argc < 3) {
        QTextStream(stderr) << "usage: " << argv[0] << " OUT_DIR LANGUAGE [NAME_PART]\n";
        return 2;
    }
    const QString outDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString language = QString::fromLocal8Bit(argv[2]);
    const QString only = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();

    QTemporaryDir root;
    isolate(root.path());
    storeLanguage(language);

    Application app(argc, argv);
    programHandler = qInstallMessageHandler(shotMessageHandler);
    auto* state = new AppState(&app);
    if (!state->initialize()) {
        QTextStream(stderr) << "screenshots: could not open the database\n";
        return 1;
    }
    // The first-start pages come before the sample data, as a new user sees them.
    ShotScene scene(state, root.path());
    ShotRunner runner(scene, outDir, language);
    const QList<WindowShot> shots = windowShots();
    int failed = runner.run(shots, true, only);
    SampleDataService(state->database()).loadSampleData();
    scene.reload();
    failed += runner.run(shots, false, only);
    if (failed > 0)
        QTextStream(stderr) << "screenshots: " << failed << " picture(s) failed\n";
    return failed > 0 ? 1 : 0;
}
