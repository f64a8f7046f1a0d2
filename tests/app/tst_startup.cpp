/*
 * Starts the whole program inside the test process and checks what a user would meet: the main
 * window, an error box, release notes or an update offer. Each test row begins from init(), which
 * empties the settings, makes a new data folder and aims the update check at an address that
 * refuses it. Anything to be done while the program runs is queued as a timer before
 * Application::run() is entered, because that call returns only once the session is over. State
 * passes between sessions through QSettings and the ledger file, which short-lived AppState
 * objects fill before a run and read after it.
 */
#include "app/AppState.h"
#include "app/Application.h"
#include "data/PreferencesRepository.h"
#include "support/ApplicationTestMain.h"
#include "ui/MainWindow.h"
#include "ui/MessageBox.h"

#include <QuorUpdate/Client.h>
#include <QuorUpdate/UpdateDialog.h>
#include <QuorUpdate/WhatsNewDialog.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>

#include <functional>
#include <optional>
#include <unistd.h>

namespace {

// Nothing listens there: a check that is not pointed elsewhere fails at
// once instead of leaving this computer.
const QUrl kNowhere(QStringLiteral("http://127.0.0.1:9/"));

// Searches the application's top-level widgets, so a dialog is found whoever owns it. Hidden ones
// are left out, since a closed dialog can exist for a while before it is deleted.
template <class Dialog>
QList<Dialog*> visibleDialogs()
{
    QList<Dialog*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<Dialog*>(widget); dialog && dialog->isVisible())
            shown << dialog;
    return shown;
}

}

// Qt Test calls init() and cleanup() around each data row, not just around each function. The rows
// share one Application object, so whatever init() does not reset is carried into the next row.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void runShowsWindowAndEndsWithZero();
    void unusableDataDirectory();
    void ledgerFileThatIsNoLedgerIsLeftAlone_data();
    void ledgerFileThatIsNoLedgerIsLeftAlone();
    void releaseNotesOncePerVersion_data();
    void releaseNotesOncePerVersion();
    void updateOfferedOncePerVersion_data();
    void updateOfferedOncePerVersion();

private:
    // Runs the program; `whileRunning` is called once the loop runs, and
    // the main window is closed after it.
    int run(const std::function<void()>& whileRunning);
    void setPreference(const QString& key, const QString& value);
    QString preference(const QString& key);
    // Dereferences m_dataDir, so it can be called only between init() and cleanup().
    QString ledgerPath() const { return m_dataDir->filePath(QStringLiteral("tallimor.db")); }
    // Leaves in the data folder what the row names instead of a ledger.
    bool placeLedgerFile(const QString& kind);

    // The cast is unchecked and relies on the test's main function creating an Application as the
    // application object.
    Application* app() const { return static_cast<Application*>(QCoreApplication::instance()); }

    // Held by pointer so that each row gets a new folder; destroying it deletes the folder with
    // its contents.
    std::unique_ptr<QTemporaryDir> m_dataDir;
};

void TestStartup::init()
{
    // The settings hold the last release notes version, so one row's value would decide the next
    // row's start.
    QSettings().clear();
    // Tests expect exactly one recorded box, which holds only if the boxes of earlier tests are
    // forgotten.
    MessageBox::clearShown();
    m_dataDir = std::make_unique<QTemporaryDir>();
    qputenv("TALLIMOR_DATA_DIR", m_dataDir->path().toUtf8());
    // Also undoes the override of updateOfferedOncePerVersion(), whose server ends with that test.
    Application::setUpdateFeedOverride(kNowhere);
}

void TestStartup::cleanup()
{
    m_dataDir.reset();
}

int TestStartup::run(const std::function<void()>& whileRunning)
{
    // The zero timer waits until events are processed, so it can be queued before run() starts.
    // The callback is copied into it because a failed start leaves the timer pending after this
    // function has returned.
    QTimer::singleShot(0, app(), [this, whileRunning] {
        if (whileRunning)
            whileRunning();
        // After a failed start there is no window, and a timer that fires late must cope with
        // that.
        if (app()->mainWindow())
            app()->mainWindow()->close();
    });
    return app()->run();
}

// Preferences are written through a state of their own before the run,
// as an earlier session of the program would have left them.
void TestStartup::setPreference(const QString& key, const QString& value)
{
    AppState state;
    // A failing QVERIFY returns from this helper only: the test is marked as failed, but its
    // caller carries on.
    QVERIFY(state.initialize());
    QVERIFY(state.preferences()->set(key, value));
}

QString TestStartup::preference(const QString& key)
{
    AppState state;
    // Differs from the empty text of a missing preference, so a ledger that cannot be opened fails
    // the caller's comparison.
    if (!state.initialize())
        return QStringLiteral("<no database>");
    return state.preferences()->get(key, QString());
}

void TestStartup::runShowsWindowAndEndsWithZero()
{
    // Filled in while the loop runs and checked afterwards, because the window is gone once run()
    // has returned.
    bool shown = false;
    bool titled = false;
    const int code = run([&] {
        shown = app()->mainWindow() && app()->mainWindow()->isVisible();
        titled = shown && app()->mainWindow()->windowTitle() == QLatin1String("Quorvine Tallimor");
        // A failure here leaves just the lambda, so the window is still closed and the run still
        // ends.
        QVERIFY(app()->appState());
        QCOMPARE(app()->appState()->parent(), app());
        QVERIFY(!app()->mainWindow()->parent());
    });
    QCOMPARE(code, 0);
    QVERIFY(shown);
    QVERIFY(titled);
    QVERIFY2(!app()->mainWindow() && !app()->appState(), "nothing is left behind the loop");
    // init() cleared the settings, so this key can only come from the run above.
    QVERIFY(QSettings().contains(QStringLiteral("mainwindow/geometry")));
}

void TestStartup::unusableDataDirectory()
{
    // A directory below a plain file can neither be made nor written.
    QTemporaryFile file;
    // A QTemporaryFile has no name until it is opened; without this the path below would be plain
    // "/data".
    QVERIFY(file.open());
    const QString dir = file.fileName() + QStringLiteral("/data");
    qputenv("TALLIMOR_DATA_DIR", dir.toUtf8());
    bool loopRan = false;
    const int code = run([&] { loopRan = true; });
    QCOMPARE(code, 1);
    QVERIFY(!loopRan);
    QVERIFY(!app()->mainWindow());
    // Catches a window that was built but is not reachable through mainWindow().
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<MainWindow*>(widget));
    QCOMPARE(MessageBox::shownBoxes().size(), 1);
    const MessageBox::Shown box = MessageBox::lastShown();
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.title, QStringLiteral("Database Error"));
    QCOMPARE(box.text, QStringLiteral("Failed to initialize the database.\n\nData directory: %1\n\n"
                                      "Please check file permissions and try again.")
                           .arg(dir));
    // The loop did not run, so the timer queued for it is dropped here.
    QCoreApplication::processEvents();
}

// Returns false as soon as a step fails, so the caller stops before it starts the program on the
// wrong file. The kinds "damaged", "table missing" and "newer" start from a real ledger that is
// then altered, while "foreign" never was one. A kind not named in the code is handled like
// "newer".
bool TestStartup::placeLedgerFile(const QString& kind)
{
    if (kind == QLatin1String("folder"))
        return QDir(m_dataDir->path()).mkdir(QStringLiteral("tallimor.db"));
    if (kind == QLatin1String("notes")) {
        QFile file(ledgerPath());
        return file.open(QIODevice::WriteOnly) && file.write("These are my notes, not a ledger.\n") > 0;
    }
    if (kind == QLatin1String("read-only")) {
        {
            // The inner block ends this session before the file loses its write permission.
            AppState state;
            if (!state.initialize())
                return false;
        }
        return QFile::setPermissions(ledgerPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    if (kind != QLatin1String("foreign")) {
        // A ledger as this program leaves it, closed.
        AppState state;
        if (!state.initialize())
            return false;
    }
    if (kind == QLatin1String("damaged")) {
        // Garbage over the table of tables, just after the file header.
        QFile file(ledgerPath());
        // ReadWrite keeps the content, where WriteOnly alone would empty the file. The first 100
        // bytes are the SQLite header and stay intact; bytes 100 to 499 are overwritten.
        return file.open(QIODevice::ReadWrite) && file.seek(100) && file.write(QByteArray(400, '\xa5')) == 400;
    }
    const QStringList statements = kind == QLatin1String("foreign")
        ? QStringList{QStringLiteral("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)"),
                      QStringLiteral("INSERT INTO notes (text) VALUES ('milk')")}
        : kind == QLatin1String("table missing") ? QStringList{QStringLiteral("DROP TABLE reconciliations")}
                                                 : QStringList{QStringLiteral("INSERT INTO schema_version (version, "
                                                                              "name) VALUES (99, 'from the future')")};
    bool ok = true;
    {
        // The connection has its own name, so the default one is not touched. The block destroys
        // db and its queries before removeDatabase(), which must not be called while either still
        // uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tamper"));
        db.setDatabaseName(ledgerPath());
        ok = db.open();
        for (const QString& statement : statements)
            ok = ok && QSqlQuery(db).exec(statement);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tamper"));
    return ok;
}

void TestStartup::ledgerFileThatIsNoLedgerIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    // Qt Test calls this function before init() makes the row's folder, so the paths stay as %1
    // and %2 until the test fills them in.
    const QString damaged = QStringLiteral("The ledger file %1 could not be read: it is damaged or not a ledger.");
    QTest::newRow("not an SQLite file") << "notes" << damaged;
    QTest::newRow("damaged table of tables") << "damaged" << damaged;
    QTest::newRow("another program's database") << "foreign" << damaged;
    QTest::newRow("a ledger table missing") << "table missing" << damaged;
    QTest::newRow("newer schema") << "newer"
                                  << QStringLiteral("The ledger file %1 was written by a newer version of the program.");
    const QString permissions = QStringLiteral("Failed to initialize the database.\n\nData directory: %2\n\n"
                                               "Please check file permissions and try again.");
    QTest::newRow("a folder in its place") << "folder" << permissions;
    QTest::newRow("a read-only file") << "read-only" << permissions;
}

void TestStartup::ledgerFileThatIsNoLedgerIsLeftAlone()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    if (kind == QLatin1String("read-only") && geteuid() == 0)
        QSKIP("the superuser writes to read-only files");
    QVERIFY(placeLedgerFile(kind));
    // Turns each entry into its name and its content as Base64, so a changed byte or an added side
    // file shows up in the comparison. A folder yields its name alone. QDir sorts by name, which
    // keeps two snapshots comparable.
    const auto snapshot = [this] {
        QStringList entries;
        const QDir dir(m_dataDir->path());
        for (const QFileInfo& entry : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            QFile file(entry.filePath());
            const QByteArray bytes = entry.isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            entries << entry.fileName() + QLatin1Char(' ') + QString::fromLatin1(bytes.toBase64());
        }
        return entries;
    };
    const QStringList before = snapshot();

    bool loopRan = false;
    QCOMPARE(run([&] { loopRan = true; }), 1);
    QVERIFY(!loopRan);
    QVERIFY(!app()->mainWindow());
    QCOMPARE(MessageBox::shownBoxes().size(), 1);
    const MessageBox::Shown box = MessageBox::lastShown();
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.title, QStringLiteral("Database Error"));
    // A row's text holds one of the two markers; replacing the other one changes nothing.
    QCOMPARE(box.text, text.replace(QLatin1String("%1"), ledgerPath()).replace(QLatin1String("%2"), m_dataDir->path()));
    QCOMPARE(snapshot(), before);
    // The queued timer still refers to loopRan, so it has to fire while that variable exists.
    QCoreApplication::processEvents();
}

void TestStartup::releaseNotesOncePerVersion_data()
{
    // lastShown goes into QSettings and storedPreference into the ledger; an empty cell means that
    // the key is not written at all.
    QTest::addColumn<QString>("lastShown");
    QTest::addColumn<QString>("storedPreference");
    QTest::addColumn<bool>("shown");
    QTest::newRow("1.1.4 shown") << QStringLiteral("1.1.4") << QString() << true;
    QTest::newRow("1.1.5 already shown") << QStringLiteral("1.1.5") << QString() << false;
    // The versions are compared by order: 1.2.0 differs from 1.1.5 but is higher, so no notes
    // appear.
    QTest::newRow("newer already shown") << QStringLiteral("1.2.0") << QString() << false;
    QTest::newRow("older preference only") << QString() << QStringLiteral("1.1.4") << true;
    QTest::newRow("preference 1.1.5 only") << QString() << QStringLiteral("1.1.5") << false;
    QTest::newRow("setting wins over preference") << QStringLiteral("1.1.5") << QStringLiteral("1.1.4") << false;
}

void TestStartup::releaseNotesOncePerVersion()
{
    QFETCH(QString, lastShown);
    QFETCH(QString, storedPreference);
    QFETCH(bool, shown);
    if (!lastShown.isEmpty())
        QSettings().setValue(QStringLiteral("whatsNew/lastShownVersion"), lastShown);
    if (!storedPreference.isEmpty())
        setPreference(QStringLiteral("last_whats_new_version"), storedPreference);

    // No count can be -1, so a callback that never ran fails even the rows that expect 0.
    int notes = -1;
    QString keyWhileShown;
    QCOMPARE(run([&] {
                 notes = visibleDialogs<QuorUpdate::WhatsNewDialog>().size();
                 // Read while the dialog is still open, as the version has to be recorded on
                 // showing the notes, not on closing them.
                 keyWhileShown = QSettings().value(QStringLiteral("whatsNew/lastShownVersion")).toString();
             }),
             0);
    QCOMPARE(notes, shown ? 1 : 0);
    // From 1.1.4 the setting moves to 1.1.5. With nothing shown it keeps its value, or takes over
    // the preference if it was missing.
    const QString expectedKey = shown ? QStringLiteral("1.1.5") : (lastShown.isEmpty() ? storedPreference : lastShown);
    QCOMPARE(keyWhileShown, expectedKey);
    QCOMPARE(QSettings().value(QStringLiteral("whatsNew/lastShownVersion")).toString(), expectedKey);
    // The preference is only read: a stored 1.1.4 is still there after the setting has become
    // 1.1.5.
    QCOMPARE(preference(QStringLiteral("last_whats_new_version")), storedPreference);

    // At most once: the next start shows nothing.
    QCOMPARE(run([&] { notes = visibleDialogs<QuorUpdate::WhatsNewDialog>().size(); }), 0);
    QCOMPARE(notes, 0);
}

void TestStartup::updateOfferedOncePerVersion_data()
{
    QTest::addColumn<QString>("dismissed");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("dialog");
    QTest::newRow("1.2.0 against 1.2.0") << QStringLiteral("1.2.0") << QStringLiteral("1.2.0") << false;
    // 1.1.9 is above the running 1.1.5, so it is the dismissed 1.2.0 that holds this offer back.
    QTest::newRow("1.1.9 against 1.2.0") << QStringLiteral("1.2.0") << QStringLiteral("1.1.9") << false;
    QTest::newRow("1.2.1 against 1.2.0") << QStringLiteral("1.2.0") << QStringLiteral("1.2.1") << true;
    QTest::newRow("1.2.0, nothing dismissed") << QString() << QStringLiteral("1.2.0") << true;
}

void TestStartup::updateOfferedOncePerVersion()
{
    QFETCH(QString, dismissed);
    QFETCH(QString, offered);
    QFETCH(bool, dialog);
    if (!dismissed.isEmpty())
        setPreference(QStringLiteral("update_dismissed_version"), dismissed);
    // The feed holds its answer back until the test listens to the check,
    // so the check cannot end unobserved.
    int feedRequests = 0;
    // A responder can only be moved and has no default constructor, hence the optional; it stays
    // empty until a request arrives.
    std::optional<QHttpServerResponder> pending;
    QHttpServer feed;
    // The server has no routes, so a request for whatever path ends up here.
    feed.setMissingHandler([&](const QHttpServerRequest&, QHttpServerResponder&& responder) {
        ++feedRequests;
        pending.emplace(std::move(responder));
    });
    // Port 0 lets the system pick a free port; a result of 0 means that listening failed.
    const quint16 port = feed.listen(QHostAddress::LocalHost, 0);
    QVERIFY(port != 0);
    Application::setUpdateFeedOverride(QUrl(QStringLiteral("http://127.0.0.1:%1/tallimor/stable/").arg(port)));
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("version"), offered},
                                                      {QStringLiteral("notes"), QStringLiteral("Faster registers")}})
                                .toJson();

    // The check runs on its own once start-up is over; the run ends when
    // the check has, closing the offer the way a user would.
    int offers = -1;
    QTimer::singleShot(0, app(), [&] {
        // The main window exists only once run() has started, so the poll is set up from inside
        // the loop. As the window's child it ends with it.
        auto* poll = new QTimer(app()->mainWindow());
        poll->setInterval(20);
        connect(poll, &QTimer::timeout, app(), [&, poll] {
            auto* client = app()->findChild<QuorUpdate::Client*>();
            if (!client || !pending)
                return;
            // Stopped first, so that the signal is connected and the answer written just once.
            poll->stop();
            // Queued, so that slots connected directly to finished() have run before the offers
            // are counted.
            connect(client, &QuorUpdate::Client::finished, app(), [&] {
                const QList<QuorUpdate::UpdateDialog*> shown = visibleDialogs<QuorUpdate::UpdateDialog>();
                offers = shown.size();
                for (QuorUpdate::UpdateDialog* offer : shown)
                    offer->reject();
                app()->mainWindow()->close();
            }, Qt::QueuedConnection);
            QHttpServerResponse(QByteArrayLiteral("application/json"), body).write(std::move(*pending));
        });
        poll->start();
    });
    // Called directly because the run() helper would close the window at once, before the check
    // had ended.
    QCOMPARE(app()->run(), 0);
    QCOMPARE(feedRequests, 1);
    QCOMPARE(offers, dialog ? 1 : 0);
    // With 1.2.0 dismissed, rejecting the offer of 1.2.1 stores 1.2.1, while an offered 1.1.9
    // leaves 1.2.0 in place.
    QCOMPARE(preference(QStringLiteral("update_dismissed_version")), dialog ? offered : dismissed);
}

TALLIMOR_APPLICATION_TEST_MAIN(TestStartup)

#include "tst_startup.moc"
