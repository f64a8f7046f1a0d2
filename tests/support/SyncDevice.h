#pragma once

#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "data/Database.h"
#include "data/PreferencesRepository.h"
#include "data/ReconciliationRepository.h"
#include "data/RecurringRepository.h"
#include "data/SplitLineRepository.h"
#include "data/TransactionRepository.h"
#include "sync/SyncEngine.h"

#include <QuorAccount/ApiClient.h>

#include <QTemporaryDir>
#include <memory>

class TestDataService;

// One device of the sync tests: a ledger file of its own with the seven
// repositories, an API client on the test data service and a sync engine.
// The ledger lives on Qt's default connection, so only one device is open
// at a time; close() and open() switch between devices, keeping the file.
// The file is in a temporary directory of the device's own unless a path is
// given (the benchmarks sync ledgers they generated).
class SyncDevice
{
public:
    explicit SyncDevice(TestDataService* service, const QString& ledgerPath = QString());
    ~SyncDevice();

    bool open();
    void close();

    // Starts a run and waits for its end; true when it completed, false
    // when it failed (or did not end within the time limit).
    bool sync();
    // Waits for the end of a run already under way.
    bool waitForRunEnd();
    int runsEnded() const { return m_completed + m_failed; }
    int runsCompleted() const { return m_completed; }
    int runsFailed() const { return m_failed; }

    bool signedIn = true;
    // How long sync() and waitForRunEnd() wait before they give up.
    int runTimeoutMs = 60000;
    std::unique_ptr<Database> database;
    AccountRepository* accounts = nullptr;
    TransactionRepository* transactions = nullptr;
    CategoryRepository* categories = nullptr;
    RecurringRepository* recurring = nullptr;
    ReconciliationRepository* reconciliations = nullptr;
    SplitLineRepository* splitLines = nullptr;
    PreferencesRepository* preferences = nullptr;
    QuorAccount::ApiClient* api = nullptr;
    SyncEngine* engine = nullptr;

private:
    TestDataService* m_service;
    QTemporaryDir m_dir;
    QString m_ledgerPath;
    std::unique_ptr<QObject> m_owner;
    int m_completed = 0;
    int m_failed = 0;
};
