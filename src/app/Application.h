#pragma once

#include "data/Database.h"

#include <QApplication>
#include <QStringList>

#include <QuorFeedback/Config.h>
#include <QuorUpdate/Artifact.h>
#include <QuorUpdate/Config.h>
#include <QUrl>

class AppState;
class MainWindow;
class QTimer;
class QTranslator;

// Drops debug and info output; warnings go to standard error as
// "WARN: <message>", critical and fatal messages as the message alone.
void quietMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// The program's identity, log handling, interface language and translators.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    static QStringList supportedLanguages();
    // The stored "ui/language"; with resolveSystem, "system" becomes the
    // desktop's language when it is supported, else "en".
    static QString currentLanguage(bool resolveSystem);
    // Takes effect at the next start.
    static void setPreferredLanguage(const QString& code);

    // Installs the interface language's translators and makes its locale
    // the default one.
    void installTranslators();

    // Opens the application state, shows the main window, the release
    // notes of a new version and, a little later, an update offer, and
    // runs the event loop until the main window has closed. Returns the
    // loop's exit code, or 1 when the database cannot be opened (after the
    // "Database Error" box; no window is shown then).
    int run();

    AppState* appState() const { return m_state; }
    MainWindow* mainWindow() const { return m_mainWindow; }

    // Offers a version the update feed announced, unless the user has
    // already closed the offer of that version or of a newer one.
    void offerUpdate(const QuorUpdate::Artifact& artifact);

    static QuorUpdate::Config updateConfig();
    // Test seam: the update check reads this feed instead of the maker's
    // (an empty URL puts the maker's back).
    static void setUpdateFeedOverride(const QUrl& url);
    static QuorFeedback::Config feedbackConfig();

    QTranslator* qtTranslator() const { return m_qtTranslator; }
    QTranslator* appTranslator() const { return m_appTranslator; }

private:
    static void applyLanguageLocale();
    // The start-up box's text for a ledger that would not open.
    static QString databaseErrorText(Database::Failure failure);
    void showReleaseNotesOnce();
    void checkForUpdate();
    void shutDown();

    AppState* m_state = nullptr;
    MainWindow* m_mainWindow = nullptr;
    QTranslator* m_qtTranslator = nullptr;
    QTranslator* m_appTranslator = nullptr;
    QTimer* m_updateCheckTimer = nullptr;
    QObject* m_updateClient = nullptr;
};
