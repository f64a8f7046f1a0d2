/*
 * Times full pushes and pulls of the sync engine against a test data service in this process, and
 * a bare HTTP client as the floor of a push. In each class setUp prepares the counts or records,
 * and measure pairs the timed run with an untimed reset. That reset checks the run before through
 * m_completed and the service's counts, then builds a new starting point. A failed check ends the
 * program, so no timing of a broken run is reported. All device handling goes through openDevice
 * and dropDevice, which track the one open ledger in g_openDevice.
 */
#include "cases/SyncBench.h"

#include "cases/LedgerSession.h"
#include "cases/WorkLedger.h"
#include "data/ReconciliationRepository.h"
#include "support/SyncDevice.h"
#include "support/TestDataService.h"
#include "lib/Timing.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSqlQuery>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kPushBatch = SyncEngine::kPushBatchSize;
constexpr int kPullPage = SyncWire::kPullLimit;
constexpr int kRunTimeoutMs = 30 * 60 * 1000;

const QStringList kEntityTypes = {QStringLiteral("account"), QStringLiteral("category"), QStringLiteral("recurring"),
                                  QStringLiteral("transaction"), QStringLiteral("reconciliation")};

// Every ledger lives on Qt's default connection, so one device is open at
// a time: opening one closes the one open before.
SyncDevice* g_openDevice = nullptr;

void closeOpenDevice()
{
    // The pointer stays set after the close, since the owner still holds the device; dropDevice or
    // the next openDevice changes it.
    if (g_openDevice)
        g_openDevice->close();
}

void openDevice(std::unique_ptr<SyncDevice>& device, TestDataService* service, const QString& path)
{
    // The device before must be closed before the new one is made, as both would use the same
    // connection.
    closeOpenDevice();
    device = std::make_unique<SyncDevice>(service, path);
    // A full push of the large ledger takes tens of seconds on its own.
    device->runTimeoutMs = kRunTimeoutMs;
    if (!device->open()) {
        std::fprintf(stderr, "bench: cannot open %s\n", qPrintable(path));
        std::exit(1);
    }
    // This pointer owns nothing. It is set once the open has succeeded, and the caller's
    // unique_ptr keeps the device alive.
    g_openDevice = device.get();
}

void dropDevice(std::unique_ptr<SyncDevice>& device)
{
    // The pointer is cleared only when it names this device, so dropping an older, already closed
    // device leaves the open one registered. An empty device is fine too.
    if (g_openDevice == device.get())
        g_openDevice = nullptr;
    device.reset();
}

std::unique_ptr<TestDataService> startService()
{
    auto service = std::make_unique<TestDataService>();
    // The push and pull cases look only at counts, so bodies are not kept; ClientPush::setUp turns
    // this on for the pages it collects.
    service->setKeepBodies(false);
    if (!service->start()) {
        std::fprintf(stderr, "bench: the test data service does not start\n");
        std::exit(1);
    }
    return service;
}

int storedRecords(const TestDataService& service)
{
    int records = 0;
    for (const QString& type : kEntityTypes)
        records += service.recordCount(type);
    return records;
}

int pendingOf(SyncDevice& device)
{
    // Counts through the repositories of the open device. SyncBench::pendingRows opens a session
    // of its own instead and so cannot be used while a device is open.
    return int(device.accounts->getPending().size() + device.categories->getPending().size()
               + device.recurring->getPending().size() + device.transactions->getPending().size()
               + device.reconciliations->getPending().size());
}

// A payload under new ids: every id it holds or refers to gets the prefix,
// and the server id is left to the service.
QJsonObject renamed(QJsonObject payload, const QString& prefix)
{
    // The payload is taken by value, so the caller's object stays as it was. An account_id "a1"
    // becomes "pulled-a1", as does the client_id of that account, so references still match. An
    // empty or absent id is left alone and still means none.
    payload.remove(QStringLiteral("server_id"));
    for (const char* key : {"client_id", "account_id", "category_id", "parent_id", "transfer_link_id",
                            "transfer_dest_account_id", "recurring_id"}) {
        const QString value = payload.value(QLatin1String(key)).toString();
        if (!value.isEmpty())
            payload.insert(QLatin1String(key), prefix + value);
    }
    if (payload.contains(QLatin1String("split_lines"))) {
        QJsonArray lines;
        // Split lines carry ids of their own, so each goes through the same renaming.
        for (const QJsonValue& line : payload.value(QLatin1String("split_lines")).toArray())
            lines.append(renamed(line.toObject(), prefix));
        payload.insert(QStringLiteral("split_lines"), lines);
    }
    return payload;
}

template <typename Record, typename Write>
void appendRenamed(QList<SyncBench::ServiceRecord>& out, const QString& entityType, const QList<Record>& rows,
                   Write write)
{
    for (const Record& row : rows) {
        // The write argument turns a row into its payload. The version is put in afterwards from
        // the row itself, so it is there whatever the payload holds.
        QJsonObject record = renamed(write(row), QStringLiteral("pulled-"));
        record.insert(QStringLiteral("version"), row.version);
        out.append({entityType, record});
    }
}

QList<SyncBench::ServiceRecord> renamedOf(SyncDevice& d)
{
    QList<SyncBench::ServiceRecord> out;
    // The generic lambda lets the row's type pick the matching SyncWire::payload. Transactions
    // need their own lambda below, because split lines are stored apart and are read only for rows
    // marked as split.
    const auto plain = [](const auto& row) { return SyncWire::payload(row); };
    appendRenamed(out, QStringLiteral("account"), d.accounts->getPending(), plain);
    appendRenamed(out, QStringLiteral("category"), d.categories->getPending(), plain);
    appendRenamed(out, QStringLiteral("recurring"), d.recurring->getPending(), plain);
    appendRenamed(out, QStringLiteral("transaction"), d.transactions->getPending(), [&d](const Transaction& row) {
        return SyncWire::payload(row, row.isSplit ? d.splitLines->getByTransaction(row.id) : QList<SplitLine>());
    });
    appendRenamed(out, QStringLiteral("reconciliation"), d.reconciliations->getPending(), plain);
    return out;
}

void removeLedger(const QString& path)
{
    // The journal files go too, or SQLite could apply an old journal to a new ledger of the same
    // name. Removing a file that is not there does no harm.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(path + suffix);
}

}

namespace SyncBench {

LedgerShape shapeOf(int transactions, int accounts)
{
    LedgerShape shape;
    shape.transactions = transactions;
    shape.accounts = accounts;
    // The large account gets a fifth of the rows: 100,000 transactions give it 20,000.
    shape.largeAccountRows = transactions / 5;
    return shape;
}

bool markAllPending(const QString& path)
{
    LedgerSession session;
    if (!session.open(path))
        return false;
    ReconciliationRepository reconciliations(&session.database());
    // Rows of the data service's own (server ids) stay; the push sends them all.
    return session.accounts().markAllPendingForResync() >= 0 && session.categories().markAllPendingForResync() >= 0
        && session.recurring().markAllPendingForResync() >= 0 && session.transactions().markAllPendingForResync() >= 0
        && reconciliations.markAllPendingForResync() >= 0;
}

int pendingRows(const QString& path)
{
    LedgerSession session;
    if (!session.open(path))
        return -1;
    QSqlQuery query(session.database().db());
    int rows = 0;
    for (const char* table : {"accounts", "categories", "recurring_transactions", "transactions", "reconciliations"}) {
        // The table names come from the fixed list above, as SQL cannot bind a table name. Any
        // failure gives -1, so a caller that tests for more than zero turns down both an
        // unreadable ledger and one with nothing to push.
        if (!query.exec(QStringLiteral("SELECT count(*) FROM %1 WHERE sync_status = 'pending'").arg(QLatin1String(table)))
            || !query.next())
            return -1;
        rows += query.value(0).toInt();
    }
    return rows;
}

bool markAllSynced(const QString& path)
{
    LedgerSession session;
    if (!session.open(path))
        return false;
    QSqlQuery query(session.database().db());
    for (const char* table : {"accounts", "categories", "recurring_transactions", "transactions", "reconciliations"}) {
        if (!query.exec(QStringLiteral("UPDATE %1 SET sync_status = 'synced'").arg(QLatin1String(table))))
            return false;
    }
    return true;
}

QList<ServiceRecord> renamedRecords(const QString& path)
{
    // The device wants a service; this one is never called.
    const std::unique_ptr<TestDataService> service = startService();
    std::unique_ptr<SyncDevice> device;
    openDevice(device, service.get(), path);
    // The list holds its own records, so it outlives the device dropped next.
    QList<ServiceRecord> records = renamedOf(*device);
    dropDevice(device);
    return records;
}

}

SyncPush::SyncPush(QString base, QString work)
    : m_base(std::move(base))
    , m_work(std::move(work))
{
}

SyncPush::~SyncPush()
{
    // Dropping it here also clears g_openDevice, which would otherwise point to a destroyed
    // device. It also ends the device before the service it was given.
    dropDevice(m_device);
}

bool SyncPush::setUp()
{
    // pendingRows opens the base on the default connection, so no device may still be using it.
    closeOpenDevice();
    m_pending = SyncBench::pendingRows(m_base);
    return m_pending > 0;
}

Measure SyncPush::measure()
{
    // Both lambdas hold this object's address, so it must outlive the measure. The run's result is
    // kept for the next reset to check.
    Measure measure = Measure::ofCall([this] { m_completed = run(); });
    measure.beforeEach = [this] { reset(); };
    return measure;
}

int SyncPush::batches() const
{
    // Rounds up, so a last partial batch counts: with 500 rows to a batch, 1,001 rows would make
    // 3.
    return (m_pending + kPushBatch - 1) / kPushBatch;
}

// Checks the run before, untimed: it must have ended at the pull, after
// every batch, with every row marked and stored.
void SyncPush::reset()
{
    if (m_device) {
        const int leftPending = pendingOf(*m_device);
        // A sync that completed counts as a failure here. The pull is refused on purpose, so sync
        // must return false with exactly this message; any other error means the push itself broke
        // off.
        if (m_completed || m_device->engine->lastError() != QLatin1String("Pull failed (HTTP 503)")
            || int(m_service->requestsTo(QStringLiteral("/sync/push")).size()) != batches() || leftPending != 0
            || storedRecords(*m_service) != m_pending) {
            std::fprintf(stderr, "bench: the push of %s did not go through (%s; %d rows still pending)\n",
                         qPrintable(m_base), qPrintable(m_device->engine->lastError()), leftPending);
            std::exit(1);
        }
    }
    // The device goes before the service it points to, and before its ledger file is replaced.
    dropDevice(m_device);
    m_service.reset();
    if (!WorkLedger::copy(m_base, m_work))
        std::exit(1);
    m_service = startService();
    // Requests are counted from the service's start: with 3 batches the fourth request, the first
    // pull, gets the 503. The service must therefore be new for each run.
    m_service->failRequest(batches() + 1, 503);
    openDevice(m_device, m_service.get(), m_work);
}

bool SyncPush::run()
{
    return m_device->sync();
}

SyncPull::SyncPull(QString source, QString work, QString base, bool renameIds)
    : m_source(std::move(source))
    , m_work(std::move(work))
    , m_base(std::move(base))
    , m_renameIds(renameIds)
{
}

SyncPull::~SyncPull()
{
    dropDevice(m_device);
}

bool SyncPull::setUp()
{
    m_service = startService();
    if (!(m_renameIds ? fillRenamed() : fillByPush()))
        return false;
    // This count is what every later run has to pull. The service stays for all runs, unlike in
    // SyncPush, and only its request log is cleared between them.
    m_records = storedRecords(*m_service);
    dropDevice(m_device);
    return m_records > 0;
}

bool SyncPull::fillByPush()
{
    // The push works on a copy beside the work ledger, so the source file keeps its pending rows.
    // The sync has to succeed as a whole, including the pull after the push.
    const QString pushed = m_work + QStringLiteral(".source");
    if (!WorkLedger::copy(m_source, pushed))
        return false;
    openDevice(m_device, m_service.get(), pushed);
    return m_device->sync();
}

bool SyncPull::fillRenamed()
{
    const QString source = m_work + QStringLiteral(".source");
    if (!WorkLedger::copy(m_source, source))
        return false;
    // The device is opened only to read the pending rows; no sync runs. The records are put
    // straight into the service, so a source without pending rows leaves it empty and setUp fails.
    openDevice(m_device, m_service.get(), source);
    for (const SyncBench::ServiceRecord& record : renamedOf(*m_device))
        m_service->putRecord(record.entityType, record.record);
    return true;
}

Measure SyncPull::measure()
{
    Measure measure = Measure::ofCall([this] { m_completed = run(); });
    measure.beforeEach = [this] { reset(); };
    return measure;
}

// Checks the run before, untimed: it must have completed, one page of
// records after another.
void SyncPull::reset()
{
    if (m_device) {
        const int pages = int(m_service->requestsTo(QStringLiteral("/sync/pull")).size());
        // The expected pages are the records divided by the page size, rounded up. A different
        // number means that the run did not fetch the records page by page as intended.
        if (!m_completed || pages != (m_records + kPullPage - 1) / kPullPage) {
            std::fprintf(stderr, "bench: the pull of %d records failed or took %d pages\n", m_records, pages);
            std::exit(1);
        }
    }
    dropDevice(m_device);
    // Without this the next check would also count the pages of earlier runs.
    m_service->clearRequests();
    // With no base the device opens a path where no file is left and so starts from an empty
    // ledger. With a base the copy takes its place.
    removeLedger(m_work);
    if (!m_base.isEmpty() && !WorkLedger::copy(m_base, m_work))
        std::exit(1);
    openDevice(m_device, m_service.get(), m_work);
}

bool SyncPull::run()
{
    return m_device->sync();
}

ClientPush::ClientPush(QString ledger, QString work)
    : m_ledger(std::move(ledger))
    , m_work(std::move(work))
{
}

ClientPush::~ClientPush() = default;

// Takes the pages that our own push of the ledger sends, once.
bool ClientPush::setUp()
{
    closeOpenDevice();
    auto service = startService();
    service->setKeepBodies(true);
    const int pending = SyncBench::pendingRows(m_ledger);
    const int batches = (pending + kPushBatch - 1) / kPushBatch;
    // As in SyncPush, the request after the last batch is refused, so that only the push pages are
    // sent and collected.
    service->failRequest(batches + 1, 503);
    if (pending <= 0 || !WorkLedger::copy(m_ledger, m_work))
        return false;
    std::unique_ptr<SyncDevice> device;
    openDevice(device, service.get(), m_work);
    // The result is not used, since the refused pull makes this sync fail by design. The page and
    // record counts below decide instead.
    device->sync();
    dropDevice(device);
    for (const TestDataService::Request& request : service->requestsTo(QStringLiteral("/sync/push")))
        m_bodies.append(request.body);
    m_changes = storedRecords(*service);
    return m_bodies.size() == batches && m_changes == pending;
}

Measure ClientPush::measure()
{
    Measure measure = Measure::ofCall([this] { m_completed = run(); });
    measure.beforeEach = [this] { reset(); };
    return measure;
}

// Checks the run before, untimed: every page was taken and every change stored.
void ClientPush::reset()
{
    // There is no service before the first run, so nothing is checked then.
    if (m_service && (!m_completed || storedRecords(*m_service) != m_changes)) {
        std::fprintf(stderr, "bench: the client's push of %s did not go through\n", qPrintable(m_ledger));
        std::exit(1);
    }
    m_service.reset();
    m_service = startService();
}

bool ClientPush::run()
{
    // The manager is made inside the run, so setting up the connection is part of the measured
    // time.
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(m_service->baseUrl().toString() + QStringLiteral("/sync/push")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // Each run has a new service, so its address and token are read afresh.
    request.setRawHeader("Authorization", "Bearer " + m_service->token().toUtf8());
    bool ok = true;
    for (const QByteArray& body : std::as_const(m_bodies)) {
        QNetworkReply* reply = network.post(request, body);
        QEventLoop loop;
        // The reply finishes from the event loop, so connecting after the post misses nothing.
        // Waiting here keeps the pages strictly one after another.
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        Timing::keep(reply->readAll().size());
        // One failed page makes the whole run fail, though the remaining pages are still sent.
        ok = ok && reply->error() == QNetworkReply::NoError;
        delete reply;
    }
    return ok;
}
