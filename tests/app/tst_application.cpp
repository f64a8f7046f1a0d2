/*
 * Checks the application object's identity, language choice, translators and message handler, and
 * the data directory that Platform derives from the environment. The tests run against the one
 * application instance of the process, so what they change outlives them. cleanup() resets the
 * default locale and the stored language after each run; translators, the environment variable and
 * the working directory are put back by the tests that need it.
 */
#include "app/Application.h"
#include "support/ApplicationTestMain.h"
#include "util/Platform.h"

#include <QDir>
#include <QFontDatabase>
#include <QSettings>
#include <QTemporaryFile>
#include <QTranslator>

#include <cstdio>
#include <unistd.h>

namespace {

// Runs `emit` with standard error sent to a file and returns what it wrote.
template<typename Emit>
QByteArray captureStderr(Emit emitMessages)
{
    // When the file cannot be opened, the result is empty and the callback is not run.
    QTemporaryFile file;
    if (!file.open())
        return {};
    // Text buffered earlier must reach the real standard error before the descriptor is swapped,
    // or it would land in the file.
    std::fflush(stderr);
    const int saved = dup(fileno(stderr));
    dup2(file.handle(), fileno(stderr));
    emitMessages();
    // Flushed again before the swap back, so that what the callback wrote does not escape to the
    // real standard error.
    std::fflush(stderr);
    dup2(saved, fileno(stderr));
    close(saved);
    // The duplicated descriptor shares its offset with the file, which now stands at the end of
    // the output.
    file.seek(0);
    return file.readAll();
}

}

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void identity();
    void currentLanguage_data();
    void currentLanguage();
    void englishLoadsNoQtTranslator();
    void germanTranslates();
    void unsupportedLanguageStaysEnglish();
    void quietHandler();
    void dataDir();
};

// QtTest calls this after each test function and after each data row, so a language stored by one
// row cannot reach the next.
void TestApplication::cleanup()
{
    QLocale::setDefault(QLocale::c());
    QSettings().remove(QStringLiteral("ui/language"));
}

// The version is spelled out here both for the application and for the update configuration, so
// both lines must follow a version change.
void TestApplication::identity()
{
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Quorvine"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Tallimor"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.1.5"));
    QVERIFY(!QApplication::windowIcon().isNull());
    QVERIFY2(QFontDatabase::families().contains(QStringLiteral("Material Icons")),
             "the icon font is not registered");
    // The comparison includes the order of the languages, not just the set.
    QCOMPARE(Application::supportedLanguages(), (QStringList{"en", "es", "de", "fr", "ja"}));

    const QuorUpdate::Config update = Application::updateConfig();
    QCOMPARE(update.productKey, QStringLiteral("tallimor"));
    QCOMPARE(update.channel, QStringLiteral("stable"));
    QCOMPARE(update.feedUrl.scheme(), QStringLiteral("https"));
    // The feed path carries the product key and the channel checked above.
    QCOMPARE(update.feedUrl.path(), QStringLiteral("/tallimor/stable/"));
    QCOMPARE(update.currentVersion, QStringLiteral("1.1.5"));
    const QuorFeedback::Config feedback = Application::feedbackConfig();
    QCOMPARE(feedback.productKey, QStringLiteral("tallimor"));
    QCOMPARE(feedback.serviceUrl.scheme(), QStringLiteral("https"));
    QVERIFY(feedback.serviceUrl.path().isEmpty());
}

// "resolved" is what currentLanguage(true) should give and "unresolved" what
// currentLanguage(false) should. Following the system, de_CH resolves to "de", while pt_BR has no
// supported language and falls back to "en"; the unresolved answer stays "system". A stored code
// is returned unchanged both ways, even the unsupported "xx".
void TestApplication::currentLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("resolved");
    QTest::addColumn<QString>("unresolved");

    QTest::newRow("unset, Swiss German") << QString() << "de_CH" << "de" << "system";
    QTest::newRow("system, Brazilian Portuguese") << "system" << "pt_BR" << "en" << "system";
    QTest::newRow("system, Japanese") << "system" << "ja_JP" << "ja" << "system";
    QTest::newRow("stored code wins") << "fr" << "de_DE" << "fr" << "fr";
    QTest::newRow("unsupported code kept") << "xx" << "de_DE" << "xx" << "xx";
}

void TestApplication::currentLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QString, locale);
    QFETCH(QString, resolved);
    QFETCH(QString, unresolved);
    // A null string stands for a preference that was never stored, so nothing is written for that
    // row.
    if (!stored.isNull())
        Application::setPreferredLanguage(stored);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(Application::currentLanguage(true), resolved);
    QCOMPARE(Application::currentLanguage(false), unresolved);
}

// English needs no translator for Qt's own texts, but the program's English translation must still
// load.
void TestApplication::englishLoadsNoQtTranslator()
{
    auto* app = static_cast<Application*>(QCoreApplication::instance());
    Application::setPreferredLanguage(QStringLiteral("en"));
    app->installTranslators();
    QVERIFY(!app->qtTranslator());
    QVERIFY2(app->appTranslator(), "the English program translation should load");
    QCOMPARE(QCoreApplication::translate("MainWindow", "Opening Balance"), QStringLiteral("Opening Balance"));
}

void TestApplication::germanTranslates()
{
    auto* app = static_cast<Application*>(QCoreApplication::instance());
    Application::setPreferredLanguage(QStringLiteral("de"));
    app->installTranslators();
    QVERIFY(app->appTranslator());
    QCOMPARE(QCoreApplication::translate("MainWindow", "Opening Balance"), QStringLiteral("Anfangssaldo"));
    QVERIFY2(app->qtTranslator(), "Qt's own German translation (qt6-translations-l10n) did not load");
    // cleanup() does not touch translators, so the German ones are taken out here to keep them
    // from the tests that follow.
    QCoreApplication::removeTranslator(app->appTranslator());
    QCoreApplication::removeTranslator(app->qtTranslator());
}

// With no translation for "xx", translate() returns the source text itself.
void TestApplication::unsupportedLanguageStaysEnglish()
{
    auto* app = static_cast<Application*>(QCoreApplication::instance());
    Application::setPreferredLanguage(QStringLiteral("xx"));
    app->installTranslators();
    QVERIFY(!app->appTranslator());
    QCOMPARE(QCoreApplication::translate("MainWindow", "Opening Balance"), QStringLiteral("Opening Balance"));
}

// Debug and info messages leave no output, a warning gets the "WARN: " prefix, and a critical
// message is printed bare. The file, line and category in the context must not show up.
void TestApplication::quietHandler()
{
    const QMessageLogContext context("file.cpp", 12, "function", "category");
    const QByteArray output = captureStderr([&] {
        quietMessageHandler(QtDebugMsg, context, QStringLiteral("debug text"));
        quietMessageHandler(QtInfoMsg, context, QStringLiteral("info text"));
        quietMessageHandler(QtWarningMsg, context, QStringLiteral("careful"));
        quietMessageHandler(QtCriticalMsg, context, QStringLiteral("broken"));
    });
    QCOMPARE(output, QByteArray("WARN: careful\nbroken\n"));
}

void TestApplication::dataDir()
{
    const QByteArray saved = qgetenv("TALLIMOR_DATA_DIR");
    QTemporaryDir dir;
    // Neither "a" nor "a/b" exists yet, so the check below also proves that missing parents are
    // created.
    const QString nested = dir.filePath(QStringLiteral("a/b"));
    qputenv("TALLIMOR_DATA_DIR", nested.toUtf8());
    QCOMPARE(Platform::dataDir(), nested);
    QVERIFY(QDir(nested).exists());
    QCOMPARE(Platform::databasePath(), nested + QStringLiteral("/tallimor.db"));

    // An empty value does not count as a directory; the default location is used instead.
    qputenv("TALLIMOR_DATA_DIR", "");
    QVERIFY(Platform::dataDir().endsWith(QLatin1String("/quorvine/tallimor")));

    const QString oldCwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    qputenv("TALLIMOR_DATA_DIR", "relative/data");
    // A relative value is returned as given, not made absolute, and is created under the current
    // directory.
    QCOMPARE(Platform::dataDir(), QStringLiteral("relative/data"));
    QVERIFY(QDir(dir.filePath(QStringLiteral("relative/data"))).exists());
    // The process must leave the temporary directory before that is removed at the end of the
    // test.
    QDir::setCurrent(oldCwd);
    qputenv("TALLIMOR_DATA_DIR", saved);
}

TALLIMOR_APPLICATION_TEST_MAIN(TestApplication)

#include "tst_application.moc"
