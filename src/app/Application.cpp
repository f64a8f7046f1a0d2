/*
 * Starts the program, holds its identity and language choice, and takes it down again. The
 * constructor sets the names QSettings depends on, then installs translators, icon and font. run()
 * opens the state, builds the main window on it, shows release notes when due and arms a timer
 * that leads through checkForUpdate() to offerUpdate(). shutDown() releases these objects in
 * dependency order, also after a failed start.
 */
#include "app/Application.h"

#include "app/AppState.h"
#include "data/PreferencesRepository.h"
#include "ui/MainWindow.h"
#include "ui/MessageBox.h"
#include "util/Platform.h"

#include <QuorUpdate/Client.h>
#include <QuorUpdate/UpdateDialog.h>
#include <QuorUpdate/UpdateWindows.h>
#include <QuorUpdate/Version.h>

#include <QDebug>
#include <QDir>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <cstdio>

namespace {

const char kLanguageKey[] = "ui/language";
const char kLastShownVersionKey[] = "whatsNew/lastShownVersion";
const char kVersion[] = "1.1.5";
const char kProductName[] = "Quorvine Tallimor";
constexpr int kUpdateCheckDelayMs = 1500;

// The returned reference lets setUpdateFeedOverride() assign to the stored URL. While it is empty,
// updateConfig() uses the built-in feed.
QUrl& updateFeedOverride()
{
    static QUrl url;
    return url;
}

// Loads a translator or gives it back: an unloadable file leaves the
// interface in English instead of installing an empty translator.
QTranslator* installed(QTranslator* translator, bool loaded)
{
    if (!loaded) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

}

void quietMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg:
        return;
    case QtWarningMsg:
        std::fprintf(stderr, "WARN: %s\n", message.toLocal8Bit().constData());
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        break;
    }
    // For a fatal message Qt aborts once the handler returns, so the text has to be out by then.
    std::fflush(stderr);
}

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // An unset or empty variable selects the quiet handler; a non-empty value, even "0", keeps
    // Qt's own output.
    if (qEnvironmentVariableIsEmpty("TALLIMOR_VERBOSE"))
        qInstallMessageHandler(quietMessageHandler);

    // Settings are located by these names, so they come before the language.
    setOrganizationName(QStringLiteral("Quorvine"));
    setOrganizationDomain(QStringLiteral("quorvine.com"));
    setApplicationName(QStringLiteral("Tallimor"));
    setApplicationVersion(QLatin1String(kVersion));

    installTranslators();
    setWindowIcon(QIcon(QStringLiteral(":/icons/icons/app_icon.png")));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/MaterialIcons-Regular.otf"));
}

// Each code serves as a locale name and as the suffix of a tallimor_%1.qm resource, so a new entry
// needs such a file to show translated texts. Because "system" is not in the list,
// applyLanguageLocale() gives it the desktop's locale.
QStringList Application::supportedLanguages()
{
    return {QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("de"), QStringLiteral("fr"),
            QStringLiteral("ja")};
}

QString Application::currentLanguage(bool resolveSystem)
{
    const QString stored = QSettings().value(QLatin1String(kLanguageKey), QStringLiteral("system")).toString();
    if (!resolveSystem || stored != QLatin1String("system"))
        return stored;
    // A locale name such as "de_AT" is cut to "de", which is supported; "pt_BR" becomes "pt",
    // which is not, and yields "en".
    const QString code = QLocale().name().left(2);
    return supportedLanguages().contains(code) ? code : QStringLiteral("en");
}

void Application::setPreferredLanguage(const QString& code)
{
    QSettings().setValue(QLatin1String(kLanguageKey), code);
}

void Application::installTranslators()
{
    const QString code = currentLanguage(true);
    applyLanguageLocale();
    // Qt's own texts are English already, so they need a file for the other languages alone: "de"
    // looks for qtbase_de.qm in Qt's translations directory.
    if (code != QLatin1String("en")) {
        auto* qt = new QTranslator(this);
        m_qtTranslator = installed(qt, qt->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                                                QLibraryInfo::path(QLibraryInfo::TranslationsPath), QString()));
    }
    auto* app = new QTranslator(this);
    m_appTranslator = installed(app, app->load(QStringLiteral(":/i18n/tallimor_%1.qm").arg(code)));
}

// Month names, weekdays and the date formats of the default locale follow
// the interface language; "system" (and a language the program does not
// have) keeps the desktop's locale.
void Application::applyLanguageLocale()
{
    // The unresolved value matters: on an Austrian desktop "system" keeps the de_AT formats, where
    // the resolved "de" would replace them with plain German ones.
    const QString stored = currentLanguage(false);
    QLocale::setDefault(supportedLanguages().contains(stored) ? QLocale(stored) : QLocale::system());
}

QuorUpdate::Config Application::updateConfig()
{
    QuorUpdate::Config config;
    config.productKey = QStringLiteral("tallimor");
    config.channel = QStringLiteral("stable");
    config.feedUrl = updateFeedOverride().isEmpty()
        ? QUrl(QStringLiteral("https://downloads.quorvine.com/tallimor/stable/"))
        : updateFeedOverride();
    config.currentVersion = QLatin1String(kVersion);
    return config;
}

QuorFeedback::Config Application::feedbackConfig()
{
    QuorFeedback::Config config;
    config.productKey = QStringLiteral("tallimor");
    config.serviceUrl = QUrl(QStringLiteral("https://feedback.quorvine.com"));
    return config;
}

void Application::setUpdateFeedOverride(const QUrl& url)
{
    updateFeedOverride() = url;
}

int Application::run()
{
    m_state = new AppState(this);
    // On failure the state must live until its database has named the cause; shutDown() deletes it
    // after the box is closed.
    if (!m_state->initialize()) {
        MessageBox::critical(nullptr, tr("Database Error"), databaseErrorText(m_state->database()->failure()));
        shutDown();
        return 1;
    }
    m_mainWindow = new MainWindow(m_state);
    m_mainWindow->show();
    showReleaseNotesOnce();

    m_updateCheckTimer = new QTimer(this);
    m_updateCheckTimer->setSingleShot(true);
    connect(m_updateCheckTimer, &QTimer::timeout, this, &Application::checkForUpdate);
    m_updateCheckTimer->start(kUpdateCheckDelayMs);

    const int code = exec();
    shutDown();
    return code;
}

QString Application::databaseErrorText(Database::Failure failure)
{
    const QString file = QDir::toNativeSeparators(Platform::databasePath());
    switch (failure) {
    case Database::Failure::NotALedger:
        return tr("The ledger file %1 could not be read: it is damaged or not a ledger.").arg(file);
    case Database::Failure::Newer:
        return tr("The ledger file %1 was written by a newer version of the program.").arg(file);
    case Database::Failure::None:
    case Database::Failure::Unusable:
        break;
    }
    return tr("Failed to initialize the database.\n\nData directory: %1\n\n"
              "Please check file permissions and try again.")
        .arg(Platform::dataDir());
}

// Leaves nothing behind the loop: the update check, then the main window
// (and with it every window it parented) before the state it reads from.
void Application::shutDown()
{
    // Members run() did not reach are null, and deleting null does nothing. Deleting a child of
    // this object also takes it off the parent's list, so QObject's destructor does not free it a
    // second time.
    delete m_updateCheckTimer;
    m_updateCheckTimer = nullptr;
    delete m_updateClient;
    m_updateClient = nullptr;
    delete m_mainWindow;
    m_mainWindow = nullptr;
    delete m_state;
    m_state = nullptr;
}

void Application::showReleaseNotesOnce()
{
    QSettings settings;
    QString lastShown = settings.value(QLatin1String(kLastShownVersionKey)).toString();
    // A value found in the database is copied to the settings, so later starts read it there.
    if (lastShown.isEmpty()) {
        // Versions before the settings key kept this in the database.
        lastShown = m_state->preferences()->get(QStringLiteral("last_whats_new_version"), QString());
        if (!lastShown.isEmpty())
            settings.setValue(QLatin1String(kLastShownVersionKey), lastShown);
    }
    // Stored "1.1.4" against 1.1.5 shows the notes; "1.1.5" returns here, and so does a newer
    // "1.2.0", which then stays stored.
    if (!(QuorUpdate::Version::parse(lastShown) < QuorUpdate::Version::parse(QLatin1String(kVersion))))
        return;
    // Written and flushed first, so closing the program while the notes are
    // open does not show them again.
    settings.setValue(QLatin1String(kLastShownVersionKey), QLatin1String(kVersion));
    settings.sync();
    QuorUpdate::showWhatsNew(updateConfig(), QLatin1String(kProductName), m_mainWindow);
}

void Application::checkForUpdate()
{
    auto* client = new QuorUpdate::Client(updateConfig(), this);
    m_updateClient = client;
    // Both signals are connected before the check starts, so an early answer is not lost. With the
    // main window as context, this connection ends when the window is deleted, and offerUpdate()
    // needs that window.
    connect(client, &QuorUpdate::Client::updateAvailable, m_mainWindow, [this](const QuorUpdate::Artifact& artifact) {
        offerUpdate(artifact);
    });
    connect(client, &QuorUpdate::Client::checkFailed, this,
            [](const QString& message) { qWarning() << "update check failed:" << message; });
    client->checkForUpdate();
}

void Application::offerUpdate(const QuorUpdate::Artifact& artifact)
{
    PreferencesRepository* preferences = m_state->preferences();
    const QString dismissed = preferences->get(QStringLiteral("update_dismissed_version"), QString());
    // After 1.2.0 was closed, an offer of 1.2.0 or 1.1.9 stops here while 1.2.1 goes on.
    if (!dismissed.isEmpty()
        && QuorUpdate::Version::parse(artifact.version) <= QuorUpdate::Version::parse(dismissed))
        return;
    auto* dialog = new QuorUpdate::UpdateDialog(artifact, QLatin1String(kVersion), QLatin1String(kProductName),
                                                m_mainWindow);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Copied because the dialog stays open after this function returns, when the artifact
    // reference may no longer be valid.
    const QString offered = artifact.version;
    // finished() follows accepting as well as rejecting, so either way this version is recorded
    // and not offered again. The captured pointer stays usable because shutDown() deletes the main
    // window and its dialogs before the state.
    connect(dialog, &QDialog::finished, this, [preferences, offered](int) {
        preferences->set(QStringLiteral("update_dismissed_version"), offered);
    });
    dialog->show();
}
