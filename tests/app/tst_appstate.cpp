/*
 * Runs AppState against a real database in a temporary directory and checks start-up, stored
 * preferences, the current account, imports and synchronisation. DataDir redirects the data
 * directory through the environment, so it has to exist before the state is initialized.
 * SignedInState adds local identity and data services, signs in and waits for the first sync runs
 * to settle, so that a test can count requests from zero. The font, style and money settings
 * belong to the whole process, and init() resets them.
 */
#include "app/AppState.h"
#include "app/Style.h"
#include "app/ThemeManager.h"
#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "data/Database.h"
#include "data/PreferencesRepository.h"
#include "data/RecurringRepository.h"
#include "data/TransactionRepository.h"
#include "services/ImportService.h"
#include "services/RecurringService.h"
#include "support/LedgerFixtures.h"
#include "support/TestDataService.h"
#include "support/TestIdentityService.h"
#include "support/TestMain.h"
#include "sync/SyncEngine.h"
#include "util/Money.h"

#include <QuorAccount/AuthClient.h>
#include <QuorAccount/Client.h>

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QSettings>
#include <QPalette>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>

namespace {

// Points the data directory at a fresh folder for one test and puts the
// previous value back afterwards.
class DataDir
{
public:
    DataDir()
        : m_saved(qgetenv("TALLIMOR_DATA_DIR"))
    {
        // The old value was read in the initializer list, before this line overwrites it.
        qputenv("TALLIMOR_DATA_DIR", m_dir.path().toUtf8());
    }
    // The variable is put back before m_dir, a member, is destroyed and removes the folder.
    ~DataDir() { qputenv("TALLIMOR_DATA_DIR", m_saved); }
    QString path() const { return m_dir.path(); }

    // Stores preferences before the application state first opens the file.
    void storePreferences(const QHash<QString, QString>& values) const
    {
        Database database;
        database.open(m_dir.filePath(QStringLiteral("tallimor.db")));
        // The file is new, so the migrations must create the tables before a preference can be
        // stored.
        database.runMigrations();
        PreferencesRepository preferences(&database);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            preferences.set(it.key(), it.value());
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_saved;
};

// An application state over a fresh data directory, signed in to the test
// identity service and syncing with the test data service on loopback; the
// endpoints point at them for as long as the object lives.
class SignedInState
{
public:
    SignedInState()
    {
        // The order matters: the services must be running before their addresses are known, and
        // the variables must be set before the state is initialized. The first failure skips the
        // later steps and leaves "started" false, which each test checks first.
        bool ok = identity.start();
        data.setIdentityService(&identity);
        ok = ok && data.start();
        qputenv("AUTH_BASE_URL", identity.baseUrl().toString().toUtf8());
        qputenv("ACCOUNT_API_URL", identity.accountApiUrl().toString().toUtf8());
        qputenv("AUTH_CLIENT_ID", TestIdentityService::kClientId);
        qputenv("SYNC_API_URL", data.baseUrl().toString().toUtf8());
        started = ok && state.initialize() && signIn();
    }
    ~SignedInState()
    {
        // The variables are removed rather than restored, so values set before the test are not
        // kept.
        for (const char* name : {"AUTH_BASE_URL", "ACCOUNT_API_URL", "AUTH_CLIENT_ID", "SYNC_API_URL"})
            qunsetenv(name);
    }

    SyncEngine* engine() const { return state.syncEngine(); }

    // Members are destroyed in reverse order: the state goes first, while its folder and both
    // services still exist. For the same reason "dir" stands before "state", so that the
    // redirection is in place when the state is built.
    TestIdentityService identity;
    TestDataService data;
    DataDir dir;
    AppState state;
    bool started = false;

private:
    // Signing in starts one run at once and one after the debounce; both
    // settle before the test goes on.
    bool signIn()
    {
        if (!identity.signIn(state.quorAccount()->auth()))
            return false;
        // The first pull request shows that the run started by signing in has reached the service.
        if (!QTest::qWaitFor([&] { return !data.requestsTo(QStringLiteral("/sync/pull")).isEmpty(); }, 10000))
            return false;
        // Longer than the 2000 ms debounce, so the second run has been triggered before the wait
        // for Idle begins. Waiting for Idle alone could succeed between the two runs.
        QTest::qWait(2500);
        const bool settled = QTest::qWaitFor([&] { return engine()->state() == SyncEngine::Idle; }, 10000);
        // Drops the requests of the sign-in runs, so that the tests count only their own.
        data.clearRequests();
        return settled;
    }
};

// Whether the engine's debounce (its one single-shot timer) is running,
// that is, whether a run has been asked for.
bool runRequested(SyncEngine* engine)
{
    const QList<QTimer*> timers = engine->findChildren<QTimer*>();
    // A repeating timer says nothing about a requested run and is passed over.
    return std::any_of(timers.cbegin(), timers.cend(), [](QTimer* timer) {
        return timer->isSingleShot() && timer->isActive();
    });
}

// The id doubles as the name, which lets a test look for an account in a pushed body by its id.
Account account(const QString& id)
{
    Account a;
    a.id = id;
    a.name = id;
    a.createdAt = QDateTime::currentDateTimeUtc();
    a.updatedAt = a.createdAt;
    return a;
}

}

class TestAppState : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initializeNewDirectory();
    void unusableDataDir();
    void lookAndFeel_data();
    void lookAndFeel();
    void currentAccount();
    void importHoldsSyncAndAutoPost();
    void holdLastsThroughRealImport();
    void burstOfChangesGivesOneSync();
    void pulledWritesAskForNoRun();
};

// QtTest calls this before each test function and each data row. The 10-point font is the base
// that lookAndFeel() computes with; without the reset, a scaled font from one row would be the
// starting point of the next.
void TestAppState::init()
{
    QFont font = QApplication::font();
    font.setPointSize(10);
    QApplication::setFont(font);
    Style::setUserWeekStartDay(Qt::Monday);
    Style::Color::setUserAccent(QColor(QString::fromLatin1(Style::Color::AccentDefault)));
    Money::setAutoDecimalEnabled(false);
}

// The first state lives in an inner scope, so it is gone when the second opens the same folder.
// The second start must find the database already filled.
void TestAppState::initializeNewDirectory()
{
    DataDir dir;
    {
        AppState state;
        // The repositories do not exist before initialize().
        QCOMPARE(state.accounts(), nullptr);
        QSignalSpy ready(&state, &AppState::databaseReady);
        QVERIFY(state.initialize());
        QCOMPARE(ready.count(), 1);
        QVERIFY(QFile::exists(dir.path() + QStringLiteral("/tallimor.db")));
        QVERIFY(state.transactions() && state.preferences() && state.splitLines() && state.recurringRepo()
                && state.reconciliationRepo() && state.recurringService() && state.reportService()
                && state.importService() && state.backupService() && state.sharingService()
                && state.quorAccount() && state.syncEngine() && state.themeManager());
        QCOMPARE(state.categories()->count(), 56);
        QVERIFY(!state.quorAccount()->isAuthenticated());
        // The theme is written back as it is applied.
        QCOMPARE(state.preferences()->get(QStringLiteral("theme"), QString()), QStringLiteral("system"));
    }
    AppState again;
    QVERIFY(again.initialize());
    // The same 56 as on the first start: the default categories are not inserted a second time.
    QCOMPARE(again.categories()->count(), 56);
}

// An ordinary file stands where the path needs a folder, so "file/data" can be neither created nor
// opened. initialize() must then return false, emit no databaseReady and leave the repositories
// and the theme manager unset.
void TestAppState::unusableDataDir()
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray saved = qgetenv("TALLIMOR_DATA_DIR");
    qputenv("TALLIMOR_DATA_DIR", dir.filePath(QStringLiteral("file/data")).toUtf8());

    AppState state;
    QSignalSpy ready(&state, &AppState::databaseReady);
    // Has to be announced before the call that logs it. QtTest also fails the test if the message
    // does not appear.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Failed to open database:")));
    QVERIFY(!state.initialize());
    // The database object itself exists even though opening it failed.
    QVERIFY(state.database());
    QCOMPARE(state.accounts(), nullptr);
    QCOMPARE(state.themeManager(), nullptr);
    QCOMPARE(ready.count(), 0);
    // This test sets the variable itself, without DataDir, so it must restore it too.
    qputenv("TALLIMOR_DATA_DIR", saved);
}

// Each row stores a single preference. lookAndFeel() derives the expected values from the key and
// also checks that the other settings keep their defaults.
void TestAppState::lookAndFeel_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("font scale abc") << "fontScale" << "abc";
    QTest::newRow("font scale 300") << "fontScale" << "300";
    QTest::newRow("font scale 50") << "fontScale" << "50";
    QTest::newRow("week start 0") << "weekStartDay" << "0";
    QTest::newRow("week start 8") << "weekStartDay" << "8";
    QTest::newRow("week start x") << "weekStartDay" << "x";
    QTest::newRow("week start 7") << "weekStartDay" << "7";
    QTest::newRow("accent") << "accentColor" << "#1E88E5";
    QTest::newRow("accent invalid") << "accentColor" << "teal-ish";
    QTest::newRow("dark theme") << "theme" << "dark";
    QTest::newRow("auto decimal") << "amountAutoDecimal" << "1";
}

void TestAppState::lookAndFeel()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    DataDir dir;
    // Stored before the state exists, because initialize() is what reads and applies the
    // preferences.
    dir.storePreferences({{key, value}});
    AppState state;
    QVERIFY(state.initialize());

    // Text that is not a number gives 100 percent, and numbers out of range are clamped: 300
    // becomes 160 and 50 becomes 70.
    const QHash<QString, int> scales{{"abc", 100}, {"300", 160}, {"50", 70}};
    QCOMPARE(Style::Font::userFontScalePercent(), key == "fontScale" ? scales.value(value) : 100);
    // From the 10-point base, 160 percent gives 16 points and 70 percent gives 7.
    QCOMPARE(QApplication::font().pointSize(), 10 * Style::Font::userFontScalePercent() / 100);
    // Day 7 is Qt::Sunday. The values 0, 8 and "x" name no day, so the week keeps starting on
    // Monday.
    QCOMPARE(Style::userWeekStartDay(), key == "weekStartDay" && value == "7" ? Qt::Sunday : Qt::Monday);
    // QColor::name() answers in lower case, so "#1E88E5" comes back as "#1e88e5". The invalid
    // "teal-ish" leaves the default accent.
    QCOMPARE(Style::Color::accent().name(),
             key == "accentColor" && value.startsWith('#') ? value.toLower() : QStringLiteral("#00897b"));
    // The one row with this key stores "dark", so the key alone decides which theme to expect.
    const bool dark = key == "theme";
    QCOMPARE(state.themeManager()->currentThemeName(), dark ? QStringLiteral("dark") : QStringLiteral("system"));
    QCOMPARE(QApplication::palette().color(QPalette::Window).name(), dark ? "#0f1e19" : "#fafbfa");
    QCOMPARE(Money::autoDecimalEnabled(), key == "amountAutoDecimal");
}

void TestAppState::currentAccount()
{
    DataDir dir;
    dir.storePreferences({{"lastViewedAccountId", "deleted-long-ago"}});
    AppState state;
    QVERIFY(state.initialize());
    // Copied as stored: the main window decides whether it still exists.
    QCOMPARE(state.currentAccountId(), QStringLiteral("deleted-long-ago"));

    QSignalSpy changed(&state, &AppState::currentAccountChanged);
    QSignalSpy writes(state.preferences(), &PreferencesRepository::changed);
    // Setting the id it already has must neither emit a signal nor write to the database.
    state.setCurrentAccountId(QStringLiteral("deleted-long-ago"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(writes.count(), 0);

    state.setCurrentAccountId(QStringLiteral("a2"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("a2"));
    QCOMPARE(state.preferences()->get(QStringLiteral("lastViewedAccountId"), QString()), QStringLiteral("a2"));

    state.setCurrentAccountId(QString());
    QCOMPARE(changed.count(), 2);
    // Clearing the selection stores an empty string rather than removing the preference: get()
    // without a default still returns a value.
    QCOMPARE(state.preferences()->get(QStringLiteral("lastViewedAccountId")), std::optional<QString>(QString()));
}

// The import is synchronous, so both holds can be checked from a handler while it runs and again
// as soon as it returns.
void TestAppState::importHoldsSyncAndAutoPost()
{
    DataDir dir;
    AppState state;
    QVERIFY(state.initialize());
    // The account must exist before transactions can be imported into it.
    QVERIFY(state.accounts()->insert(account(QStringLiteral("a1"))));

    QTemporaryDir files;
    const QString csv = files.filePath(QStringLiteral("bank.csv"));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Date,Payee,Amount\n01/02/2025,Grocer,-12.50\n01/03/2025,Salary,1000.00\n");
    file.close();

    // Connected after the application state's own handlers, so these see
    // what they did.
    bool heldDuringImport = false;
    // The flag starts out false, so the test also fails if the signal never arrives.
    connect(state.importService(), &ImportService::importStarted, this, [&] {
        heldDuringImport = state.syncEngine()->isHeld() && state.recurringService()->isHeld();
    });
    // The default mapping is enough for a file with the columns Date, Payee and Amount.
    const ImportResult result = state.importService()->importCsv(csv, QStringLiteral("a1"), CsvMapping());
    QCOMPARE(result.imported, 2);
    QVERIFY(heldDuringImport);
    QVERIFY(!state.syncEngine()->isHeld());
    QVERIFY(!state.recurringService()->isHeld());
}

// Writers held off for a whole real import, with the event loop running in
// it: the auto-post asked for posts nothing, the sync asked for waits and
// then runs once, pushing what the import stored.
void TestAppState::holdLastsThroughRealImport()
{
    SignedInState app;
    QVERIFY(app.started);
    AppState& state = app.state;
    const auto pushes = [&app] { return int(app.data.requestsTo(QStringLiteral("/sync/push")).size()); };

    QVERIFY(state.accounts()->insert(account(QStringLiteral("a1"))));
    RecurringTransaction rent;
    rent.id = QStringLiteral("rent");
    rent.accountId = QStringLiteral("a1");
    rent.payee = QStringLiteral("Rent");
    rent.amount = -120000;
    rent.autoPost = true;
    // Due three days ago, so the auto-post has something to post from the start. The 0 during the
    // import is therefore the effect of the hold, and the 1 at the end shows that the entry was
    // still waiting.
    rent.startDate = QDate::currentDate().addDays(-3);
    rent.nextDueDate = rent.startDate;
    rent.createdAt = QDateTime::currentDateTimeUtc();
    rent.updatedAt = rent.createdAt;
    QVERIFY(state.recurringRepo()->insert(rent));
    // Lets the two inserts above be pushed first, in one run, so that they do not mix with what
    // the import causes.
    QTRY_COMPARE_WITH_TIMEOUT(pushes(), 1, 10000);
    // Idle alone is not enough: a running debounce could still start a run in the middle of the
    // import.
    QTRY_VERIFY_WITH_TIMEOUT(state.syncEngine()->state() == SyncEngine::Idle && !runRequested(app.engine()), 10000);
    app.data.clearRequests();

    // Created only after everything has settled, so it records just the state changes from the
    // import onwards.
    QSignalSpy states(state.syncEngine(), &SyncEngine::stateChanged);
    QTemporaryDir files;
    QByteArray csv = "Date,Payee,Amount\n";
    for (int row = 0; row < 250; ++row)
        csv += "01/02/2025,Grocer " + QByteArray::number(row) + ",-12.50\n";
    QFile file(files.filePath(QStringLiteral("bank.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(csv);
    file.close();

    int progressTurns = 0;
    // Both counters start at -1, so the later comparison with 0 also proves that the handler ran.
    int postedDuringImport = -1;
    int pushesDuringImport = -1;
    connect(state.importService(), &ImportService::importProgress, this, [&](int current, int total) {
        // The last report is left out; only turns in the middle of the import count.
        if (current == total)
            return;
        ++progressTurns;
        // What the hourly auto-post and the automatic sync would do now;
        // the import's own writes ask for a sync all along.
        postedDuringImport = qMax(postedDuringImport, state.recurringService()->processAutoPost());
        state.syncEngine()->syncNow();
        // Turns the event loop, which gives a sync that was wrongly let through the chance to
        // start and be seen.
        QTest::qWait(50);
        // State changes are added to the pushes, so a run that began but has not pushed yet counts
        // as well. qMax() keeps the worst turn.
        pushesDuringImport = qMax(pushesDuringImport, pushes() + int(states.size()));
    });
    const ImportResult result = state.importService()->importCsv(file.fileName(), QStringLiteral("a1"), CsvMapping());
    QCOMPARE(result.imported, 250);
    // This number belongs to a file of 250 rows; changing the row count can change it.
    QCOMPARE(progressTurns, 2);
    QCOMPARE(postedDuringImport, 0);
    QCOMPARE(pushesDuringImport, 0);
    QCOMPARE(state.transactions()->getByAccount(QStringLiteral("a1")).size(), 250);

    // The sync asked for started as the import ended, and nothing asks
    // for another: the import's writes armed no debounce of their own.
    QCOMPARE(states.size(), 1);
    // The event loop has not run since importCsv() returned, so the run must have been started
    // from within the import's end.
    QCOMPARE(state.syncEngine()->state(), SyncEngine::Syncing);
    QVERIFY(!runRequested(app.engine()));
    QTRY_COMPARE_WITH_TIMEOUT(state.syncEngine()->state(), SyncEngine::Idle, 10000);
    QCOMPARE(pushes(), 1);
    // The rows are numbered from 0, so "Grocer 249" is the last one; finding it shows that the
    // push came after the import was complete.
    QVERIFY(QJsonDocument(app.data.requestsTo(QStringLiteral("/sync/push")).first().json())
                .toJson()
                .contains("Grocer 249"));
    // Once the import is over, the auto-post does its work again.
    QCOMPARE(state.recurringService()->processAutoPost(), 1);
}

// Changes made close together share one debounce. Nothing may be pushed while it runs, and
// afterwards one push must carry the whole burst.
void TestAppState::burstOfChangesGivesOneSync()
{
    SignedInState app;
    QVERIFY(app.started);
    TestDataService& data = app.data;
    AppState& state = app.state;
    SyncEngine* engine = app.engine();
    // Signing in leaves this mark in the settings.
    QVERIFY(QSettings().value(QStringLiteral("auth/hasSignedInBefore")).toBool());

    for (const QString& id : {QStringLiteral("b1"), QStringLiteral("b2"), QStringLiteral("b3")})
        QVERIFY(state.accounts()->insert(account(id)));
    // Well inside the 2000 ms debounce, even on a loaded machine.
    QTest::qWait(300);
    QVERIFY2(data.requestsTo(QStringLiteral("/sync/push")).isEmpty(), "the debounce should still be running");
    // Waits for the debounce to run out; the second wait lets the run finish before its body is
    // examined.
    QTRY_COMPARE_WITH_TIMEOUT(data.requestsTo(QStringLiteral("/sync/push")).size(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(engine->state(), SyncEngine::Idle, 10000);
    const QJsonObject body = data.requestsTo(QStringLiteral("/sync/push")).first().json();
    QVERIFY2(QJsonDocument(body).toJson().contains("b3"), "the one run pushes all three accounts");
}

// Covers three causes in turn: rows written by a pull must not ask for a run, a failed run must
// not repeat by itself, and a local edit must still ask for one.
void TestAppState::pulledWritesAskForNoRun()
{
    SignedInState app;
    QVERIFY(app.started);
    TestDataService& data = app.data;
    AppState& state = app.state;
    SyncEngine* engine = app.engine();
    // A debounce left over from signing in would make the later checks meaningless.
    QVERIFY(!runRequested(engine));

    // A pull that writes 1,000 rows is followed by no run of its own.
    const auto stamp = QStringLiteral("2024-01-01T00:00:00Z");
    // The transactions below refer to this account by its client_id.
    data.putRecord(QStringLiteral("account"), {{"client_id", "acc"}, {"name", "Pulled"}, {"version", 1},
                                               {"created_at", stamp}, {"updated_at", stamp}});
    for (int i = 0; i < 1000; ++i) {
        data.putRecord(QStringLiteral("transaction"),
                       {{"client_id", QStringLiteral("t%1").arg(i)}, {"account_id", "acc"}, {"date", "2024-05-01"},
                        {"payee", "Shop"}, {"amount", -100 - i}, {"version", 1}, {"created_at", stamp},
                        {"updated_at", stamp}});
    }
    QSignalSpy completed(engine, &SyncEngine::syncCompleted);
    QSignalSpy failed(engine, &SyncEngine::syncFailed);
    engine->syncNow();
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 30000);
    QCOMPARE(state.transactions()->getByAccount(QStringLiteral("acc")).size(), 1000);
    // Checked as soon as the pull is complete, when a debounce armed by its writes would still be
    // running.
    QVERIFY(!runRequested(engine));
    // A short turn of the event loop brings out a run that was queued rather than started by the
    // timer.
    QTest::qWait(50);
    QCOMPARE(engine->state(), SyncEngine::Idle);
    // A baseline for showing that the next run really contacted the service.
    const qsizetype afterPull = data.requests().size();

    // A record the database refuses ends the run in Error, and no run
    // follows by itself; asking for one tries again at once.
    data.putRecord(QStringLiteral("transaction"), {{"client_id", "orphan"}, {"account_id", "missing"},
                                                   {"date", "2024-05-02"}, {"version", 1},
                                                   {"created_at", stamp}, {"updated_at", stamp}});
    engine->syncNow();
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 30000);
    QCOMPARE(engine->lastError(), QStringLiteral("Pull incomplete: 1 of the pulled records could not be stored"));
    QVERIFY(!runRequested(engine));
    QTest::qWait(50);
    QCOMPARE(engine->state(), SyncEngine::Error);
    const qsizetype afterFailure = data.requests().size();
    QVERIFY(afterFailure > afterPull);
    engine->syncNow();
    // Checked without turning the event loop: syncNow() leaves the Error state at once and does
    // not wait for a debounce.
    QCOMPARE(engine->state(), SyncEngine::Syncing);
    QTRY_VERIFY_WITH_TIMEOUT(data.requests().size() > afterFailure, 10000);
    // The orphan is still at the service, so the retry fails the same way and the count reaches 2.
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 2, 30000);

    // A local edit still asks for one.
    QVERIFY(state.accounts()->insert(account(QStringLiteral("local"))));
    // The insert arms the debounce directly, so no waiting is needed.
    QVERIFY(runRequested(engine));
}

TALLIMOR_TEST_MAIN(TestAppState)
#include "tst_appstate.moc"
