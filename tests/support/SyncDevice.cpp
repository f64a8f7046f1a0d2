/*
 * Wires a ledger database, its repositories, an API client and a sync engine together, and turns
 * the engine's signals into a blocking sync() call. open() builds the whole set and close() takes
 * it down, while the ledger file and the run counters carry over to the next open(). sync() and
 * waitForRunEnd() need an open device, as they use the engine directly.
 */
#include "support/SyncDevice.h"

#include "support/TestDataService.h"

#include <QEventLoop>
#include <QTimer>

SyncDevice::SyncDevice(TestDataService* service, const QString& ledgerPath)
    : m_service(service)
    , m_ledgerPath(ledgerPath.isEmpty() ? m_dir.filePath(QStringLiteral("tallimor.db")) : ledgerPath)
{
}

SyncDevice::~SyncDevice()
{
    close();
}

bool SyncDevice::open()
{
    // Reopening starts from nothing: the old objects go before a new Database is made.
    close();
    database = std::make_unique<Database>();
    if (!m_dir.isValid() || !database->open(m_ledgerPath) || !database->runMigrations())
        return false;
    // Parent of the repositories, the client and the engine, so that resetting this one pointer
    // deletes them all.
    m_owner = std::make_unique<QObject>();
    QObject* owner = m_owner.get();
    accounts = new AccountRepository(database.get(), owner);
    transactions = new TransactionRepository(database.get(), owner);
    categories = new CategoryRepository(database.get(), owner);
    recurring = new RecurringRepository(database.get(), owner);
    reconciliations = new ReconciliationRepository(database.get(), owner);
    splitLines = new SplitLineRepository(database.get(), owner);
    preferences = new PreferencesRepository(database.get(), owner);
    api = new QuorAccount::ApiClient(owner);
    api->setBaseUrl(m_service->baseUrl());
    TestDataService* service = m_service;
    api->setTokenSource([service] { return service->token(); });
    engine = new SyncEngine(api, accounts, transactions, categories, recurring, reconciliations, splitLines,
                            preferences, owner);
    engine->setAuthProvider([this] { return signedIn; });
    QObject::connect(engine, &SyncEngine::syncCompleted, owner, [this] { ++m_completed; });
    QObject::connect(engine, &SyncEngine::syncFailed, owner, [this] { ++m_failed; });
    return true;
}

void SyncDevice::close()
{
    // The repositories were given the database pointer, so they go first and the database last.
    // The raw pointers are cleared because their objects are gone.
    m_owner.reset();
    accounts = nullptr;
    transactions = nullptr;
    categories = nullptr;
    recurring = nullptr;
    reconciliations = nullptr;
    splitLines = nullptr;
    preferences = nullptr;
    api = nullptr;
    engine = nullptr;
    database.reset();
}

bool SyncDevice::sync()
{
    const int failedBefore = m_failed;
    const int endedBefore = runsEnded();
    engine->syncNow();
    // A run can end inside syncNow(). Waiting then would look for a further end and run into the
    // time limit, so the counter is compared first.
    if (runsEnded() == endedBefore && !waitForRunEnd())
        return false;
    return m_failed == failedBefore;
}

bool SyncDevice::waitForRunEnd()
{
    const int endedBefore = runsEnded();
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto ended = [&] {
        if (runsEnded() > endedBefore)
            loop.quit();
    };
    // Queued, so the check runs inside loop.exec(), after the directly connected counters from
    // open() have been raised.
    QObject::connect(engine, &SyncEngine::syncCompleted, &loop, ended, Qt::QueuedConnection);
    QObject::connect(engine, &SyncEngine::syncFailed, &loop, ended, Qt::QueuedConnection);
    limit.start(runTimeoutMs);
    loop.exec();
    return runsEnded() > endedBefore;
}
