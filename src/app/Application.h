#pragma once

#include <QApplication>
#include <QStringList>

#include <QuorFeedback/Config.h>
#include <QuorUpdate/Config.h>

class AppState;
class MainWindow;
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

    void installTranslators();

    static QuorUpdate::Config updateConfig();
    static QuorFeedback::Config feedbackConfig();

    QTranslator* qtTranslator() const { return m_qtTranslator; }
    QTranslator* appTranslator() const { return m_appTranslator; }

private:
    AppState* m_state = nullptr;
    MainWindow* m_mainWindow = nullptr;
    QTranslator* m_qtTranslator = nullptr;
    QTranslator* m_appTranslator = nullptr;
};
