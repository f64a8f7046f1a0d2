#include "sync/SyncEngine.h"

#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "data/PreferencesRepository.h"
#include "data/ReconciliationRepository.h"
#include "data/RecurringRepository.h"
#include "data/SqlSavepoint.h"
#include "data/SqlValue.h"
#include "data/SplitLineRepository.h"
#include "data/TransactionRepository.h"

#include <QuorAccount/ApiClient.h>

#include <QDebug>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSqlDatabase>
#include <QTimer>
#include <QUuid>

#include <type_traits>
#include <utility>

using SyncWire::Kind;

namespace {

const QString PREF_SYNC_CURSOR = QStringLiteral("syncCursor");
// When the ledger last went through a whole run; a failed run leaves the
// time of the last good one.
const QString PREF_LAST_SYNC = QStringLiteral("lastSyncTimestamp");
constexpr int kDebounceMs = 2000;
constexpr int kMaxPagesPerRun = 50;

QString rowKey(Kind kind, const QString& id)
{
    return QString::number(static_cast<int>(kind)) + QLatin1Char(':') + id;
}

// The record type a repository stores.
template <typename Repo>
using RecordOf = typename decltype(std::declval<Repo*>()->getById(QString()))::value_type;

Account readPulled(const QJsonObject& record, const std::optional<Account>&)
{
    return SyncWire::readAccount(record);
}

Category readPulled(const QJsonObject& record, const std::optional<Category>&)
{
    return SyncWire::readCategory(record);
}

RecurringTransaction readPulled(const QJsonObject& record, const std::optional<RecurringTransaction>& local)
{
    return SyncWire::readRecurring(record, local);
}

Transaction readPulled(const QJsonObject& record, const std::optional<Transaction>&)
{
    return SyncWire::readTransaction(record);
}

Reconciliation readPulled(const QJsonObject& record, const std::optional<Reconciliation>&)
{
    return SyncWire::readReconciliation(record);
}

// The local row a pulled record stands for: by client id, else by server
// id (then the record takes the local id). A record matching nothing keeps
// its client id, or gets a new one when it has none.
template <typename Repo>
std::optional<RecordOf<Repo>> findLocal(Repo* repo, ServerIdIndex& serverIds, Kind kind, const QJsonObject& record,
                                        QString& id)
{
    id = SyncWire::readText(record.value(QLatin1String("client_id")));
    std::optional<RecordOf<Repo>> local;
    if (!id.isEmpty())
        local = repo->getById(id);
    const QString serverId = SyncWire::readText(record.value(QLatin1String("id")));
    if (!local && !serverId.isEmpty()) {
        const QString localId = serverIds.localId(kind, serverId);
        if (!localId.isEmpty()) {
            local = repo->getById(localId);
            if (local)
                id = localId;
        }
    }
    if (id.isEmpty())
        id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return local;
}

}

SyncEngine::SyncEngine(QuorAccount::ApiClient* api, AccountRepository* accounts, TransactionRepository* transactions,
                       CategoryRepository* categories, RecurringRepository* recurring,
                       ReconciliationRepository* reconciliations, SplitLineRepository* splitLines,
                       PreferencesRepository* preferences, QObject* parent)
    : QObject(parent)
    , m_api(api)
    , m_accounts(accounts)
    , m_transactions(transactions)
    , m_categories(categories)
    , m_recurring(recurring)
    , m_reconciliations(reconciliations)
    , m_splitLines(splitLines)
    , m_preferences(preferences)
    , m_autoSyncTimer(new QTimer(this))
    , m_debounceTimer(new QTimer(this))
{
    m_debounceTimer->setSingleShot(true);
    m_debounceTimer->setInterval(kDebounceMs);
    connect(m_autoSyncTimer, &QTimer::timeout, this, &SyncEngine::syncNow);
    connect(m_debounceTimer, &QTimer::timeout, this, &SyncEngine::syncNow);
    if (m_api)
        connect(m_api, &QuorAccount::ApiClient::authenticationRequired, this, [this] { setState(Error); });
}

SyncEngine::~SyncEngine() = default;

void SyncEngine::setAuthProvider(std::function<bool()> provider)
{
    m_authProvider = std::move(provider);
}

void SyncEngine::requestSync()
{
    m_debounceTimer->start();
}

void SyncEngine::startAutoSync(int intervalMs)
{
    m_autoSyncTimer->start(intervalMs);
    syncNow();
}

void SyncEngine::stopAutoSync()
{
    m_autoSyncTimer->stop();
}

void SyncEngine::requestFullResync()
{
    if (m_state == Syncing) {
        m_fullResyncWaiting = true;
        m_followUp = true;
        return;
    }
    m_preferences->remove(PREF_SYNC_CURSOR);
    syncNow();
}

bool SyncEngine::applyWaitingResync()
{
    if (!m_fullResyncWaiting || m_state != Syncing)
        return false;
    m_preferences->remove(PREF_SYNC_CURSOR);
    m_followUp = true;
    return true;
}

void SyncEngine::syncNow()
{
    if (m_authProvider && !m_authProvider()) {
        m_followUp = false;
        m_wantedWhileHeld = false;
        m_fullResyncWaiting = false;
        abandonRun();
        setState(Idle);
        return;
    }
    // During a run, a request is a follow-up even while held: it waits for
    // that run to succeed.
    if (m_state == Syncing) {
        m_followUp = true;
        return;
    }
    if (m_holds > 0) {
        m_wantedWhileHeld = true;
        return;
    }
    m_followUp = false;
    m_fullResyncWaiting = false;
    abandonRun();
    setState(Syncing);
    pushChanges();
}

void SyncEngine::hold()
{
    ++m_holds;
}

void SyncEngine::release()
{
    if (m_holds == 0 || --m_holds > 0)
        return;
    if (m_run.deferred) {
        const SyncRun::Deferred answer = *std::exchange(m_run.deferred, std::nullopt);
        deliver(answer);
    }
    if (m_wantedWhileHeld) {
        m_wantedWhileHeld = false;
        syncNow();
    }
}

QString SyncEngine::stateDisplayName(SyncState state)
{
    switch (state) {
    case Idle: return tr("Synced");
    case Syncing: return tr("Syncing...");
    case Error: return tr("Sync error");
    case Offline: return tr("Offline");
    }
    return tr("Unknown");
}

void SyncEngine::setState(SyncState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

template <typename Visit>
decltype(auto) SyncEngine::withRepository(Kind kind, Visit&& visit) const
{
    switch (kind) {
    case Kind::Account: return visit(m_accounts);
    case Kind::Category: return visit(m_categories);
    case Kind::Recurring: return visit(m_recurring);
    case Kind::Transaction: return visit(m_transactions);
    case Kind::Reconciliation: break;
    }
    return visit(m_reconciliations);
}

// ---- Runs and answers ----

void SyncEngine::abandonRun()
{
    m_run = SyncRun();
    m_run.generation = ++m_generation;
}

SyncEngine::Answer SyncEngine::answerHandler(void (SyncEngine::*handler)(bool, int, const QJsonObject&))
{
    const QPointer<SyncEngine> self(this);
    const int generation = m_run.generation;
    return [self, generation, handler](bool ok, int status, const QJsonObject& body) {
        if (!self)
            return;
        self->deliver({generation, [self, handler, ok, status, body] {
                           if (self)
                               (self.data()->*handler)(ok, status, body);
                       }});
    };
}

void SyncEngine::deliver(const SyncRun::Deferred& answer)
{
    if (answer.generation != m_run.generation) {
        qDebug() << "SyncEngine: dropping the answer of an earlier run";
        return;
    }
    if (m_holds > 0) {
        m_run.deferred = answer;
        return;
    }
    if (answerStillWanted(answer.generation))
        answer.handle();
}

bool SyncEngine::answerStillWanted(int generation)
{
    if (generation != m_run.generation)
        return false;
    if (m_authProvider && !m_authProvider()) {
        // Signed out while the request was out: nothing of it is applied.
        m_followUp = false;
        m_fullResyncWaiting = false;
        abandonRun();
        setState(Idle);
        return false;
    }
    return true;
}

void SyncEngine::finishRun()
{
    // Records refused on their page (a child before its parent, say) get one
    // more try now that every page of the run is in.
    int stillRefused = 0;
    if (!m_run.refusedRecords.isEmpty()) {
        const Records refused = std::exchange(m_run.refusedRecords, {});
        const GroupResult retry = applyGroup(refused, "sync_retry");
        stillRefused = int(retry.committed ? retry.refused.size() : refused.size());
        m_run.protectedSeen = m_run.protectedSeen || retry.protectedSeen;
    }
    if (stillRefused == 0 && m_run.cursorHeld && !m_run.protectedSeen && !m_run.latestCursor.isEmpty()
        && !m_fullResyncWaiting)
        m_preferences->set(PREF_SYNC_CURSOR, m_run.latestCursor);
    if (stillRefused > 0) {
        failRun(QStringLiteral("Pull incomplete: %1 of the pulled records could not be stored").arg(stillRefused));
        return;
    }
    // A change the service refused stays pending; the run says why instead
    // of showing "Synced" over an edit that did not go out.
    if (!m_run.refusedPushes.isEmpty()) {
        failRun(m_run.refusal);
        return;
    }

    applyWaitingResync();
    abandonRun();
    // Stored before the state turns idle: what shows the time reads it then.
    m_preferences->set(PREF_LAST_SYNC, SqlValue::nowText());
    setState(Idle);
    // The views refresh what they show before the window reacts to the end
    // of the run (an account selected then is loaded once, not again).
    emit dataChanged();
    emit syncCompleted();
    if (m_followUp) {
        m_followUp = false;
        QTimer::singleShot(0, this, &SyncEngine::syncNow);
    }
}

void SyncEngine::failRun(const QString& error)
{
    m_lastError = error;
    // A full run asked for during this one still follows.
    const bool resync = applyWaitingResync();
    abandonRun();
    setState(Error);
    emit syncFailed(m_lastError);
    if (resync) {
        m_followUp = false;
        QTimer::singleShot(0, this, &SyncEngine::syncNow);
    }
}

// ---- Push ----

template <typename Record>
QJsonObject SyncEngine::changeOf(Kind kind, const Record& row) const
{
    if constexpr (std::is_same_v<Record, Transaction>) {
        const QList<SplitLine> lines = row.isSplit ? m_splitLines->getByTransaction(row.id) : QList<SplitLine>();
        return SyncWire::change(kind, row.id, row.version, row.isDeleted(), SyncWire::payload(row, lines));
    } else {
        return SyncWire::change(kind, row.id, row.version, row.isDeleted(), SyncWire::payload(row));
    }
}

void SyncEngine::pushChanges()
{
    for (const Kind kind : SyncWire::kinds()) {
        withRepository(kind, [&](auto* repo) {
            for (const auto& row : repo->getPending()) {
                const QJsonObject change = changeOf(kind, row);
                m_run.queue.append(change);
                m_run.sent.insert(rowKey(kind, row.id), change);
            }
        });
    }
    m_run.writesAtLastMark = LedgerWrites::now();

    if (m_run.queue.isEmpty()) {
        m_run.pageCount = 0;
        pullChanges(m_preferences->get(PREF_SYNC_CURSOR, QString()));
        return;
    }
    qInfo() << "Pushing" << m_run.queue.size() << "changes (in batches of" << kPushBatchSize << ")";
    pushNextBatch();
}

void SyncEngine::pushNextBatch()
{
    if (m_run.queueOffset >= m_run.queue.size()) {
        m_run.queue = QJsonArray();
        m_run.queueOffset = 0;
        m_run.batch.clear();
        m_run.pageCount = 0;
        pullChanges(m_preferences->get(PREF_SYNC_CURSOR, QString()));
        return;
    }
    const qsizetype size = std::min<qsizetype>(kPushBatchSize, m_run.queue.size() - m_run.queueOffset);
    QJsonArray batch;
    m_run.batch.clear();
    for (qsizetype i = 0; i < size; ++i) {
        const QJsonObject change = m_run.queue.at(m_run.queueOffset + i).toObject();
        batch.append(change);
        const auto kind = SyncWire::kindFromEntityType(change.value(QLatin1String("entity_type")).toString());
        m_run.batch.insert(rowKey(*kind, change.value(QLatin1String("entity_id")).toString()));
    }
    m_run.queueOffset += size;
    qInfo() << "Push batch:" << size << "changes," << (m_run.queue.size() - m_run.queueOffset) << "remaining";
    m_api->post(QStringLiteral("/sync/push"), SyncWire::pushBody(batch), answerHandler(&SyncEngine::onPushComplete));
}

void SyncEngine::onPushComplete(bool ok, int status, const QJsonObject& body)
{
    if (!ok) {
        failRun(QStringLiteral("Push failed (HTTP %1)").arg(status));
        return;
    }
    markBatch(body);
    pushNextBatch();
}

std::optional<QJsonObject> SyncEngine::currentChange(Kind kind, const QString& id) const
{
    return withRepository(kind, [&](auto* repo) -> std::optional<QJsonObject> {
        if (const auto row = repo->getById(id))
            return changeOf(kind, *row);
        return std::nullopt;
    });
}

bool SyncEngine::sentUnchanged(Kind kind, const QString& id) const
{
    // Timestamps have whole seconds only, so the whole change is compared:
    // any edit since the row was collected shows as a difference.
    const auto sent = m_run.sent.constFind(rowKey(kind, id));
    if (sent == m_run.sent.cend())
        return false;
    const std::optional<QJsonObject> current = currentChange(kind, id);
    return current && *current == *sent;
}

void SyncEngine::markBatch(const QJsonObject& body)
{
    const QScopedValueRollback<bool> writing(m_writing, true);
    // Nothing written since the collection (or since our own marks): the
    // rows are as they were sent, and need not be read again to tell.
    m_run.ledgerQuiet = m_run.ledgerQuiet && LedgerWrites::now().unchangedSince(m_run.writesAtLastMark);
    int successes = 0;
    int failures = 0;
    SqlSavepoint marks(QSqlDatabase::database(), "sync_marks");
    for (const SyncWire::PushResult& result : SyncWire::readPushResults(body)) {
        if (markResult(result, m_run.ledgerQuiet))
            ++successes;
        else
            ++failures;
    }
    marks.release();
    m_run.writesAtLastMark = LedgerWrites::now();
    if (failures > 0)
        qWarning() << "Push batch:" << successes << "ok," << failures
                   << "errors — failed records remain pending for next sync";
}

// Returns false for a result that is not "ok".
bool SyncEngine::markResult(const SyncWire::PushResult& result, bool ledgerQuiet)
{
    const auto kind = SyncWire::kindFromEntityType(result.entityType);
    const bool inBatch = kind && m_run.batch.contains(rowKey(*kind, result.entityId));
    if (!result.ok()) {
        qWarning() << "Push result not ok — leaving record pending:" << result.entityType << result.entityId
                   << "status=" << result.status << "message=" << result.message;
        // A conflict is settled by the version rule in the pull; any other
        // refusal keeps the edit here until the service takes it.
        if (inBatch && result.status != QLatin1String("conflict")) {
            m_run.refusedPushes.insert(rowKey(*kind, result.entityId));
            if (m_run.refusal.isEmpty())
                m_run.refusal = result.message.isEmpty()
                    ? QStringLiteral("The service refused a change (status \"%1\")").arg(result.status)
                    : result.message;
        }
        return false;
    }
    if (!kind)
        return true;
    if (!inBatch) {
        qWarning() << "Push result for a record that was not in the batch — ignored:" << result.entityType
                   << result.entityId;
        return true;
    }
    // A row edited while its push was out stays pending for the next run.
    if (ledgerQuiet || sentUnchanged(*kind, result.entityId))
        withRepository(*kind, [&](auto* repo) { return repo->markSynced(result.entityId, result.serverId); });
    return true;
}

// ---- Pull ----

void SyncEngine::pullChanges(const QString& cursor)
{
    m_api->get(QStringLiteral("/sync/pull"), answerHandler(&SyncEngine::onPullComplete), SyncWire::pullQuery(cursor));
}

void SyncEngine::onPullComplete(bool ok, int status, const QJsonObject& body)
{
    if (!ok) {
        failRun(QStringLiteral("Pull failed (HTTP %1)").arg(status));
        return;
    }
    // Once a page left records behind, the stored cursor stays before it,
    // so those records come again next time.
    if (!applyPage(body))
        m_run.cursorHeld = true;
    const QString cursor = SyncWire::pageCursor(body);
    if (!cursor.isEmpty()) {
        m_run.latestCursor = cursor;
        if (!m_run.cursorHeld && !m_fullResyncWaiting)
            m_preferences->set(PREF_SYNC_CURSOR, cursor);
    }
    if (body.contains(QLatin1String("integrity")))
        runIntegrityCheck(body.value(QLatin1String("integrity")).toObject());

    const bool hasMore = SyncWire::pageHasMore(body);
    ++m_run.pageCount;
    // Without a cursor the next request would start over from the beginning.
    if (hasMore && !cursor.isEmpty() && m_run.pageCount < kMaxPagesPerRun) {
        pullChanges(cursor);
        return;
    }
    finishRun();
}

void SyncEngine::runIntegrityCheck(const QJsonObject& integrity)
{
    const int serverCount = SyncWire::readInt(integrity.value(QLatin1String("category_count")));
    const int localCount = m_categories->count();
    if (serverCount > 0 && serverCount != localCount)
        qWarning() << "Category count mismatch: local=" << localCount << "server=" << serverCount
                   << "(informational only — use Force Full Sync if data appears wrong)";
}

// Returns false when the page left something behind: a record the
// database refused, or one that waits for a local edit to go out.
bool SyncEngine::applyPage(const QJsonObject& page)
{
    Records records;
    for (const Kind kind : SyncWire::kinds()) {
        for (const QJsonValue& element : SyncWire::pageRecords(page, kind))
            records.append({kind, element.toObject()});
    }
    const GroupResult result = applyGroup(records, "sync_page");
    m_run.protectedSeen = m_run.protectedSeen || result.protectedSeen;
    // A page whose commit failed kept nothing: all of it gets the retry,
    // and counts when it fails again.
    m_run.refusedRecords += result.committed ? result.refused : records;
    return result.committed && result.refused.isEmpty() && !result.protectedSeen;
}

SyncEngine::GroupResult SyncEngine::applyGroup(const Records& records, const char* savepointName)
{
    const QScopedValueRollback<bool> writing(m_writing, true);
    GroupResult result;
    m_run.serverIds.beginGroup();
    SqlSavepoint group(QSqlDatabase::database(), savepointName);
    for (const auto& [kind, record] : records) {
        const Outcome outcome = applyRecord(kind, record);
        if (outcome == Outcome::Refused) {
            m_run.serverIds.dropStaged();
            result.refused.append({kind, record});
            continue;
        }
        m_run.serverIds.keepStaged();
        if (outcome == Outcome::Protected)
            result.protectedSeen = true;
    }
    if (group.isActive() && !group.release()) {
        m_run.serverIds.undoGroup();
        result.committed = false;
    }
    return result;
}

SyncEngine::Outcome SyncEngine::applyRecord(Kind kind, const QJsonObject& record)
{
    const QString clientId = SyncWire::readText(record.value(QLatin1String("client_id")));
    if (!clientId.isEmpty() && !SyncWire::isAcceptableClientId(clientId)) {
        qWarning() << "Skipping pulled" << qUtf8Printable(SyncWire::entityType(kind))
                   << "record with an unusable client id:" << clientId.left(80);
        return Outcome::Applied;
    }
    return withRepository(kind, [&](auto* repo) { return applyPulled(kind, repo, record); });
}

template <typename Repo>
SyncEngine::Outcome SyncEngine::applyPulled(Kind kind, Repo* repo, const QJsonObject& record)
{
    QString id;
    const auto local = findLocal(repo, m_run.serverIds, kind, record, id);
    auto pulled = readPulled(record, local);
    pulled.id = id;
    if (SyncWire::skipForBrokenDate(kind, record, pulled.id))
        return Outcome::Applied;
    if (local && isUnpushedEdit(kind, pulled.version, local->version, local->syncStatus, local->id))
        return Outcome::Protected;
    const WritePlan plan = planWrite(kind, pulled, local);
    if (!plan.writesRow())
        return Outcome::Applied;
    // One statement is all or nothing by itself (a repository's insert,
    // update and soft delete are one statement each); a record that takes
    // several gets a savepoint of its own, so a refusal half way leaves none
    // of it. Savepoints are not free: each one flushes the full-text index.
    std::optional<SqlSavepoint> savepoint;
    if (plan.statements() > 1)
        savepoint.emplace(QSqlDatabase::database(), "sync_record");
    if (!writePulled(repo, pulled, local, plan))
        return Outcome::Refused;
    if constexpr (std::is_same_v<decltype(pulled), Transaction>) {
        if (plan.splitLines && !replaceSplitLines(pulled, record))
            return Outcome::Refused;
    }
    if (savepoint && !savepoint->release())
        return Outcome::Refused;
    m_run.serverIds.stage(kind, pulled.serverId, pulled.id, local ? local->serverId : QString());
    return Outcome::Applied;
}

// The version rule: the service wins ties. A server deletion never creates
// a row; where the kind applies deletions, it deletes a live one. A live
// copy newer than a row deleted here was restored on another device, and
// the row comes back. A transaction written where either side is split
// gets the pulled split lines in place of its own.
template <typename Record>
SyncEngine::WritePlan SyncEngine::planWrite(Kind kind, const Record& pulled, const std::optional<Record>& local)
{
    WritePlan plan;
    if (!local) {
        plan.insert = !pulled.deletedAt;
    } else if (pulled.version >= local->version) {
        plan.update = true;
        plan.undelete = local->deletedAt && !pulled.deletedAt && pulled.version > local->version;
        plan.softDelete = SyncWire::appliesDeletion(kind) && pulled.deletedAt && !local->deletedAt;
    }
    if constexpr (std::is_same_v<Record, Transaction>)
        plan.splitLines = plan.writesRow() && (pulled.isSplit || (local && local->isSplit));
    return plan;
}

// Pulled rows are stored as the service sent them (its version, synced),
// never through the user's writes, which would raise the version and send
// the row back as a change of this device's.
template <typename Repo, typename Record>
bool SyncEngine::writePulled(Repo* repo, Record pulled, const std::optional<Record>& local, const WritePlan& plan)
{
    if (plan.insert)
        return repo->insert(pulled);
    if (!plan.update)
        return true;
    if (plan.softDelete) {
        // The service's own deleted time when it sent a readable one.
        if (!pulled.deletedAt->isValid())
            pulled.deletedAt = SqlValue::nowUtc();
    } else if (!plan.undelete) {
        // A deletion here stays until a newer live copy comes; a deletion
        // the kind does not apply leaves the row live.
        pulled.deletedAt = local->deletedAt;
    }
    return repo->storePulled(pulled);
}

bool SyncEngine::replaceSplitLines(const Transaction& pulled, const QJsonObject& record)
{
    bool ok = m_splitLines->deleteByTransaction(pulled.id);
    for (const SplitLine& line : SyncWire::readSplitLines(record, pulled))
        ok = ok && m_splitLines->insert(line);
    return ok;
}

bool SyncEngine::isUnpushedEdit(Kind kind, int pulledVersion, int localVersion, SyncStatus localStatus,
                                const QString& id) const
{
    // A pulled record that would lose the version rule writes nothing anyway.
    if (pulledVersion < localVersion || localStatus != SyncStatus::Pending)
        return false;
    return m_run.refusedPushes.contains(rowKey(kind, id)) || !sentUnchanged(kind, id);
}
