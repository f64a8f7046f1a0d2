/*
 * Builds the program's long-lived objects in dependency order and joins them: database,
 * repositories, services, account client and sync engine. Change signals of three repositories
 * lead to requestSyncForChange, which drops the engine's own writes, remembers those of an import
 * and passes the rest on as sync requests. Imports hold both the sync engine and the recurring
 * service until they end. Automatic sync starts after a login or the startup token refresh and
 * stops at logout.
 */
#include "app/AppState.h"

#include "app/Style.h"
#include "app/ThemeManager.h"
#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "data/Database.h"
#include "data/PreferencesRepository.h"
#include "data/ReconciliationRepository.h"
#include "data/RecurringRepository.h"
#include "data/SplitLineRepository.h"
#include "data/TransactionRepository.h"
#include "services/AccountSharingService.h"
#include "services/BackupService.h"
#include "services/CategoryService.h"
#include "services/ImportService.h"
#include "services/RecurringService.h"
#include "services/ReportService.h"
#include "sync/SyncEngine.h"
#include "util/Money.h"
#include "util/Platform.h"

#include <QuorAccount/AccountClient.h>
#include <QuorAccount/ApiClient.h>
#include <QuorAccount/AuthClient.h>
#include <QuorAccount/Client.h>

#include <QCoreApplication>
#include <QDebug>
#include <QSettings>
#include <QUrl>
#include <utility>

namespace {

// 300000 / 60000 = 5 minutes.
constexpr int kAutoSyncIntervalMs = 300000;

// An empty value counts as unset, so the built-in default applies.
QString environment(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

struct Endpoints {
    QString auth;
    QString account;
    QString sync;
};

// Each address can be replaced on its own through its environment variable.
Endpoints readEndpoints()
{
    return {environment("AUTH_BASE_URL", QStringLiteral("https://auth.quorvine.com")),
            environment("ACCOUNT_API_URL", QStringLiteral("https://api.quorvine.com/account/v1")),
            environment("SYNC_API_URL", QStringLiteral("https://api.quorvine.com/tallimor/v1"))};
}

}

AppState::AppState(QObject* parent)
    : QObject(parent)
{
}

// On false only the database object has been created: the repositories, services and account
// client do not exist and databaseReady is not emitted, so the caller must not go on using this
// object.
bool AppState::initialize()
{
    m_database = new Database(this);
    const QString path = Platform::databasePath();
    qInfo() << "Opening database at:" << path;
    if (!m_database->open(path) || !m_database->runMigrations())
        return false;

    // The order matters. Services take the repositories, the sync engine inside
    // createAccountClient takes them too, and the look is read from the stored preferences.
    createRepositories();
    createServices();
    createAccountClient();
    applyLookAndFeel();
    // Runs before connectSyncRequests, so change signals sent while seeding do not ask for a sync.
    m_categoryService->seedDefaultsIfNeeded();
    // Must come before connectSignIn, which asks at once whether a session exists.
    m_quorAccount->initialize();
    connectSignIn();
    connectSyncRequests();
    holdWritersDuringImports();

    // Set directly and not through setCurrentAccountId: nothing is written back and
    // currentAccountChanged is not emitted. Listeners can read the id once databaseReady arrives.
    // Whether the account still exists is not checked here.
    if (const auto lastViewed = m_preferences->get(QStringLiteral("lastViewedAccountId")))
        m_currentAccountId = *lastViewed;

    emit databaseReady();
    return true;
}

void AppState::createRepositories()
{
    m_accounts = new AccountRepository(m_database, this);
    m_transactions = new TransactionRepository(m_database, this);
    m_categories = new CategoryRepository(m_database, this);
    m_preferences = new PreferencesRepository(m_database, this);
    m_splitLines = new SplitLineRepository(m_database, this);
    m_recurring = new RecurringRepository(m_database, this);
    m_reconciliations = new ReconciliationRepository(m_database, this);
}

void AppState::createServices()
{
    m_categoryService = new CategoryService(m_categories, this);
    m_recurringService = new RecurringService(m_recurring, m_transactions, m_accounts, this);
    m_reportService = new ReportService(m_database, this);
    m_importService = new ImportService(m_transactions, m_categories, m_splitLines, m_accounts, this);
    m_backupService = new BackupService(m_database, this);
}

void AppState::createAccountClient()
{
    const Endpoints endpoints = readEndpoints();
    qInfo() << "Auth:" << endpoints.auth << "Account:" << endpoints.account << "Sync:" << endpoints.sync;

    QuorAccount::ClientConfig config;
    config.authBaseUrl = endpoints.auth;
    config.realm = environment("AUTH_REALM_SLUG", QStringLiteral("quorvine"));
    config.accountApiUrl = endpoints.account;
    // A public client: this identifies the program, it is no secret.
    config.clientId = environment("AUTH_CLIENT_ID", QStringLiteral("7f3c9a1e5b2d4c6e8a0f1b3d5e7c9a2b"));
    config.appId = QStringLiteral("com.quorvine.tallimor");
    config.productName = QStringLiteral("Quorvine Tallimor");
    config.version = QCoreApplication::applicationVersion();
    config.deviceName = QString();
    config.portalUrl = environment("ACCOUNT_PORTAL_URL", QStringLiteral("https://account.quorvine.com"));
    m_quorAccount = new QuorAccount::Client(config, this);
    // The sync engine and the sharing service use this same API client, so both talk to the sync
    // address. The account address goes in through the config instead.
    m_quorAccount->api()->setBaseUrl(QUrl(endpoints.sync));

    m_syncEngine = new SyncEngine(m_quorAccount->api(), m_accounts, m_transactions, m_categories, m_recurring,
                                  m_reconciliations, m_splitLines, m_preferences, this);
    // The engine gets a function and not a value, so it sees the sign-in state of the moment it
    // asks.
    m_syncEngine->setAuthProvider([this] { return m_quorAccount && m_quorAccount->isAuthenticated(); });
    m_sharingService = new AccountSharingService(m_quorAccount->api(), this);
}

void AppState::applyLookAndFeel()
{
    Style::Font::captureSystemDefaultFont();

    bool ok = false;
    // Text that is no number falls back to 100, as a missing entry does: "120" gives 120, "abc"
    // gives 100.
    const int scale = m_preferences->get(QStringLiteral("fontScale"), QStringLiteral("100")).toInt(&ok, 10);
    Style::Font::setUserFontScalePercent(ok ? scale : 100);
    Style::Color::setUserAccent(QColor(m_preferences->get(QStringLiteral("accentColor"),
                                                          QString::fromLatin1(Style::Color::AccentDefault))));
    Money::setAutoDecimalEnabled(m_preferences->getBool(QStringLiteral("amountAutoDecimal"), false));

    m_themeManager = new ThemeManager(m_preferences, this);
    m_themeManager->applyTheme(m_preferences->get(QStringLiteral("theme"), QStringLiteral("system")));

    // Qt counts days from 1 for Monday to 7 for Sunday. A stored "0", "8" or "x" is ignored and
    // the week start is left as it was.
    if (const auto stored = m_preferences->get(QStringLiteral("weekStartDay"))) {
        const int day = stored->toInt(&ok, 10);
        if (ok && day >= 1 && day <= 7)
            Style::setUserWeekStartDay(Qt::DayOfWeek(day));
    }
}

void AppState::connectSignIn()
{
    QuorAccount::AuthClient* auth = m_quorAccount->auth();
    connect(auth, &QuorAccount::AuthClient::loginSucceeded, this, &AppState::onLoginSucceeded);
    connect(auth, &QuorAccount::AuthClient::logoutCompleted, this, [this] { m_syncEngine->stopAutoSync(); });
    // With a session from an earlier start, the first sync waits for the refresh to answer.
    // Without one nothing starts until loginSucceeded.
    if (m_quorAccount->isAuthenticated())
        auth->refreshToken([this](bool ok) { onStartupRefresh(ok); });
}

// Local edits ask for a run; the engine's own writes of pulled records
// emit the same signals and must not, or every pull would be followed by
// another run, and a pull that keeps failing would repeat itself forever.
void AppState::connectSyncRequests()
{
    // Only accounts, transactions and categories are watched; changes in the other repositories do
    // not ask for a sync here.
    connect(m_accounts, &AccountRepository::accountsChanged, this, &AppState::requestSyncForChange);
    connect(m_transactions, &TransactionRepository::transactionsChanged, this, &AppState::requestSyncForChange);
    connect(m_categories, &CategoryRepository::categoriesChanged, this, &AppState::requestSyncForChange);
}

// An import's thousands of writes ask for one sync once it has ended, not
// for a debounce each that would start a second run after the first.
void AppState::requestSyncForChange()
{
    // This works because the signals arrive during the write itself. With a queued connection the
    // flag could be down again by the time the slot runs.
    if (m_syncEngine->isWriting())
        return;
    if (m_importService->isImporting()) {
        // 2000 imported rows may set this flag 2000 times and still lead to one request at most.
        m_syncWantedAfterImport = true;
        return;
    }
    m_syncEngine->requestSync();
}

// The import re-enters the event loop while its database transaction is
// open; neither a sync run nor the hourly auto-post may write into it.
void AppState::holdWritersDuringImports()
{
    connect(m_importService, &ImportService::importStarted, this, [this] {
        m_syncEngine->hold();
        m_recurringService->setHeld(true);
    });
    connect(m_importService, &ImportService::importFinished, this, [this] {
        m_recurringService->setHeld(false);
        // Read before release, which may itself start a run. Afterwards an old run and a new one
        // would look the same.
        const bool wasSyncing = m_syncEngine->state() == SyncEngine::Syncing;
        m_syncEngine->release();
        // A run that the release started reads what the import committed;
        // otherwise the import's changes ask for one.
        const bool freshRun = !wasSyncing && m_syncEngine->state() == SyncEngine::Syncing;
        // If a run was already under way, it may have read its data before the import committed,
        // so another is requested. If the release started one, that is enough. The exchange stands
        // first so that the flag is cleared in both cases and cannot leak into the next import.
        if (std::exchange(m_syncWantedAfterImport, false) && !freshRun)
            m_syncEngine->requestSync();
    });
}

void AppState::onLoginSucceeded()
{
    QSettings().setValue(QStringLiteral("auth/hasSignedInBefore"), true);
    m_quorAccount->account()->registerDevice();
    qInfo() << "loginSucceeded: starting auto-sync + immediate sync";
    // The timer alone would leave the user waiting for its first interval, so one run is requested
    // at once.
    m_syncEngine->startAutoSync(kAutoSyncIntervalMs);
    m_syncEngine->requestSync();
}

void AppState::onStartupRefresh(bool ok)
{
    // The refresh result is only logged; the decision rests on isAuthenticated. A failed refresh
    // that leaves the user signed in therefore still starts syncing. Unlike after a login, the
    // device is not registered here.
    const bool authenticated = m_quorAccount->isAuthenticated();
    qInfo() << "Startup token refresh:" << (ok ? "ok" : "failed") << "\u2014 authenticated=" << authenticated;
    if (!authenticated)
        return;
    qInfo() << "Startup: starting auto-sync + immediate sync";
    m_syncEngine->startAutoSync(kAutoSyncIntervalMs);
    m_syncEngine->requestSync();
}

void AppState::setCurrentAccountId(const QString& id)
{
    // Choosing the current account again neither writes nor signals, which also ends a loop in
    // which a listener sets the same id back.
    if (id == m_currentAccountId)
        return;
    m_currentAccountId = id;
    // Member and preference are both updated before the signal, so listeners find the new id in
    // either place.
    m_preferences->set(QStringLiteral("lastViewedAccountId"), id);
    emit currentAccountChanged(id);
}
