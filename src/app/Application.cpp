#include "app/Application.h"

#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <QUrl>

#include <cstdio>

namespace {

const char kLanguageKey[] = "ui/language";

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
    std::fflush(stderr);
}

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    if (qEnvironmentVariableIsEmpty("TALLIMOR_VERBOSE"))
        qInstallMessageHandler(quietMessageHandler);

    // Settings are located by these names, so they come before the language.
    setOrganizationName(QStringLiteral("Quorvine"));
    setOrganizationDomain(QStringLiteral("quorvine.com"));
    setApplicationName(QStringLiteral("Tallimor"));
    setApplicationVersion(QStringLiteral("1.1.5"));

    installTranslators();
    setWindowIcon(QIcon(QStringLiteral(":/icons/icons/app_icon.png")));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/MaterialIcons-Regular.otf"));
}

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
    if (code != QLatin1String("en")) {
        auto* qt = new QTranslator(this);
        m_qtTranslator = installed(qt, qt->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                                                QLibraryInfo::path(QLibraryInfo::TranslationsPath), QString()));
    }
    auto* app = new QTranslator(this);
    m_appTranslator = installed(app, app->load(QStringLiteral(":/i18n/tallimor_%1.qm").arg(code)));
}

QuorUpdate::Config Application::updateConfig()
{
    QuorUpdate::Config config;
    config.productKey = QStringLiteral("tallimor");
    config.channel = QStringLiteral("stable");
    config.feedUrl = QUrl(QStringLiteral("https://downloads.quorvine.com/tallimor/stable/"));
    config.currentVersion = QStringLiteral("1.1.5");
    return config;
}

QuorFeedback::Config Application::feedbackConfig()
{
    QuorFeedback::Config config;
    config.productKey = QStringLiteral("tallimor");
    config.serviceUrl = QUrl(QStringLiteral("https://feedback.quorvine.com"));
    return config;
}
