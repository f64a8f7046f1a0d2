#pragma once

#include "lib/BenchContext.h"
#include "lib/LedgerShape.h"
#include "lib/Measure.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>

class SyncDevice;
class TestDataService;

// What the sync cases share: ledgers whose every row waits to be pushed,
// and a sync engine on such a ledger against the test data service on
// loopback, in this process.
namespace SyncBench {

// The default shape, scaled to that many stored transactions.
LedgerShape shapeOf(int transactions, int accounts);

// Marks every row of the ledger at path for pushing, as a full resync does.
bool markAllPending(const QString& path);

// The rows waiting to be pushed in the ledger at path.
int pendingRows(const QString& path);

// Marks every row of the ledger at path as synced, as after a finished
// sync: a run on it pushes nothing.
bool markAllSynced(const QString& path);

// One record as the test data service stores it.
struct ServiceRecord {
    QString entityType;
    QJsonObject record;
};

// The pending rows of the ledger at path as records of the service under
// new ids, so that they are new to any generated ledger. Opens the ledger
// on the default connection: no other ledger may be open meanwhile.
QList<ServiceRecord> renamedRecords(const QString& path);

}

// A full push of one ledger: every run syncs a fresh copy of it with a
// fresh, empty service. The service answers the pull that follows the
// push with an error, so the run ends where the push does: the pull would
// otherwise bring back the pushed records (at most 10,000 of them, the same
// for every ledger), which the pull cases measure.
class SyncPush
{
public:
    SyncPush(QString base, QString work);
    ~SyncPush();

    bool setUp();
    Measure measure();

private:
    int batches() const;
    void reset();
    bool run();

    QString m_base;
    QString m_work;
    int m_pending = 0;
    bool m_completed = false;
    std::unique_ptr<TestDataService> m_service;
    std::unique_ptr<SyncDevice> m_device;
};

// Pulling a service's records into a ledger: the service is filled once
// with the rows of a generated source ledger; every run pulls into a new,
// empty ledger, or into a fresh copy of a base ledger when one is given.
// Generated ledgers share their ids, so for a pull of records new to a
// generated base the service gets the source's rows under renamed ids
// (renameIds) instead of by a push.
class SyncPull
{
public:
    SyncPull(QString source, QString work, QString base = QString(), bool renameIds = false);
    ~SyncPull();

    bool setUp();
    Measure measure();

private:
    void reset();
    bool run();

    bool fillByPush();
    bool fillRenamed();

    QString m_source;
    QString m_work;
    QString m_base;
    bool m_renameIds = false;
    int m_records = 0;
    bool m_completed = false;
    std::unique_ptr<TestDataService> m_service;
    std::unique_ptr<SyncDevice> m_device;
};

// The floor of a full push: the change pages that our push of the ledger
// sent, taken once beforehand, posted one after the other by a bare HTTP
// client to a fresh, empty test data service.
class ClientPush
{
public:
    explicit ClientPush(QString ledger, QString work);
    ~ClientPush();

    bool setUp();
    Measure measure();

private:
    void reset();
    bool run();

    QString m_ledger;
    QString m_work;
    QList<QByteArray> m_bodies;
    int m_changes = 0;
    bool m_completed = false;
    std::unique_ptr<TestDataService> m_service;
};
