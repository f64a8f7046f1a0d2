#include "sync/SyncEngine.h"

#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "data/PreferencesRepository.h"
#include "data/ReconciliationRepository.h"
#include "data/RecurringRepository.h"
#include "data/SqlSavepoint.h"
#include "data/SplitLineRepository.h"
#include "data/TransactionRepository.h"

#include <QuorAccount/ApiClient.h>

#include <QDebug>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QUuid>

#include <utility>

using SyncWire::Kind;

namespace {

const QString PREF_SYNC_CURSOR = QStringLiteral("syncCursor");
constexpr int kDebounceMs = 2000;
constexpr int kMaxPagesPerRun = 50;

QHash<QString, QString> readServerIds(const QString& table)
{
    // The table name comes from the engine's own kind table, never from an answer.
    QHash<QString, QString> ids;
    QSqlQuery query(QSqlDatabase::database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT server_id, id FROM %1 WHERE server_id IS NOT NULL AND server_id <> '' "
                                   "ORDER BY rowid DESC").arg(table)))
        return ids;
    // Newest rows first, so where two rows share a server id the oldest wins,
    // as a plain look-up in table order would have it.
    while (query.next())
        ids.insert(query.value(0).toString(), query.value(1).toString());
    return ids;
}

QString rowKey(Kind kind, const QString& id)
{
    return QString::number(static_cast<int>(kind)) + QLatin1Char(':') + id;
}

QJsonObject changeFor(const Account& row)
{
    return SyncWire::change(Kind::Account, row.id, row.version, row.isDeleted(), SyncWire::payload(row));
}

QJsonObject changeFor(const Category& row)
{
    return SyncWire::change(Kind::Category, row.id, row.version, row.isDeleted(), SyncWire::payload(row));
}

QJsonObject changeFor(const RecurringTransaction& row)
{
    return SyncWire::change(Kind::Recurring, row.id, row.version, row.isDeleted(), SyncWire::payload(row));
}

QJsonObject changeFor(const Transaction& row, SplitLineRepository* splitLines)
{
    const QList<SplitLine> lines = row.isSplit ? splitLines->getByTransaction(row.id) : QList<SplitLine>();
    return SyncWire::change(Kind::Transaction, row.id, row.version, row.isDeleted(), SyncWire::payload(row, lines));
}

QJsonObject changeFor(const Reconciliation& row)
{
    return SyncWire::change(Kind::Reconciliation, row.id, row.version, row.isDeleted(), SyncWire::payload(row));
}

// The local row a pulled record stands for: by client id, else by server
// id (then the record takes the local id). A record matching nothing keeps
// its client id, or gets a new one when it has none.
template <typename Repo, typename ServerIdLookup>
auto findLocal(Repo* repo, const ServerIdLookup& byServerId, const QJsonObject& record, QString& id)
{
    id = SyncWire::readText(record.value(QLatin1String("client_id")));
    decltype(repo->getById(id)) local;
    if (!id.isEmpty())
        local = repo->getById(id);
    const QString serverId = SyncWire::readText(record.value(QLatin1String("id")));
    if (!local && !serverId.isEmpty()) {
        const QString localId = byServerId(serverId);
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

enum class Written { Nothing, Wrote, Failed };

// The version rule: the service wins ties. A server deletion never creates
// a row; where the kind applies deletions, it soft-deletes a live one.
template <bool AppliesDeletion, typename Repo, typename Record>
Written writeRecord(Repo* repo, const Record& pulled, const std::optional<Record>& local)
{
    if (local) {
        if (pulled.version < local->version)
            return Written::Nothing;
        bool ok = repo->update(pulled);
        if constexpr (AppliesDeletion) {
            if (ok && pulled.deletedAt && !local->deletedAt)
                ok = repo->softDelete(pulled.id);
        }
        return ok ? Written::Wrote : Written::Failed;
    }
    if (pulled.deletedAt)
        return Written::Nothing;
    return repo->insert(pulled) ? Written::Wrote : Written::Failed;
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

void SyncEngine::syncNow()
{
    if (m_authProvider && !m_authProvider()) {
        m_followUp = false;
        m_wantedWhileHeld = false;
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
    if (m_deferred) {
        const Deferred answer = *m_deferred;
        m_deferred.reset();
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
    case Idle: return QStringLiteral("Synced");
    case Syncing: return QStringLiteral("Syncing...");
    case Error: return QStringLiteral("Sync error");
    case Offline: return QStringLiteral("Offline");
    }
    return QStringLiteral("Unknown");
}

void SyncEngine::setState(SyncState state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void SyncEngine::abandonRun()
{
    ++m_generation;
    m_deferred.reset();
    m_pushQueue = QJsonArray();
    m_queueOffset = 0;
    m_sent.clear();
    m_batch.clear();
    m_refused.clear();
}

std::function<void(bool, int, const QJsonObject&)> SyncEngine::answerHandler(
    void (SyncEngine::*handler)(bool, int, const QJsonObject&))
{
    const QPointer<SyncEngine> self(this);
    const int generation = m_generation;
    return [self, generation, handler](bool ok, int status, const QJsonObject& body) {
        if (!self)
            return;
        self->deliver({generation, [self, handler, ok, status, body] {
                           if (self)
                               (self.data()->*handler)(ok, status, body);
                       }});
    };
}

void SyncEngine::deliver(const Deferred& answer)
{
    if (answer.generation != m_generation) {
        qDebug() << "SyncEngine: dropping the answer of an earlier run";
        return;
    }
    if (m_holds > 0) {
        m_deferred = answer;
        return;
    }
    if (answerStillWanted(answer.generation))
        answer.handle();
}

bool SyncEngine::answerStillWanted(int generation)
{
    if (generation != m_generation)
        return false;
    if (m_authProvider && !m_authProvider()) {
        // Signed out while the request was out: nothing of it is applied.
        m_followUp = false;
        abandonRun();
        setState(Idle);
        return false;
    }
    return true;
}

void SyncEngine::collect(Kind kind, const QString& id, const QJsonObject& change)
{
    m_pushQueue.append(change);
    m_sent.insert(rowKey(kind, id), change);
}

void SyncEngine::pushChanges()
{
    for (const Account& row : m_accounts->getPending())
        collect(Kind::Account, row.id, changeFor(row));
    for (const Category& row : m_categories->getPending())
        collect(Kind::Category, row.id, changeFor(row));
    for (const RecurringTransaction& row : m_recurring->getPending())
        collect(Kind::Recurring, row.id, changeFor(row));
    for (const Transaction& row : m_transactions->getPending())
        collect(Kind::Transaction, row.id, changeFor(row, m_splitLines));
    for (const Reconciliation& row : m_reconciliations->getPending())
        collect(Kind::Reconciliation, row.id, changeFor(row));

    if (m_pushQueue.isEmpty()) {
        m_pageCount = 0;
        pullChanges(m_preferences->get(PREF_SYNC_CURSOR, QString()));
        return;
    }
    qInfo() << "Pushing" << m_pushQueue.size() << "changes (in batches of" << kPushBatchSize << ")";
    pushNextBatch();
}

void SyncEngine::pushNextBatch()
{
    if (m_queueOffset >= m_pushQueue.size()) {
        m_pushQueue = QJsonArray();
        m_queueOffset = 0;
        m_batch.clear();
        m_pageCount = 0;
        pullChanges(m_preferences->get(PREF_SYNC_CURSOR, QString()));
        return;
    }
    const qsizetype size = std::min<qsizetype>(kPushBatchSize, m_pushQueue.size() - m_queueOffset);
    QJsonArray batch;
    m_batch.clear();
    for (qsizetype i = 0; i < size; ++i) {
        const QJsonObject change = m_pushQueue.at(m_queueOffset + i).toObject();
        batch.append(change);
        const auto kind = SyncWire::kindFromEntityType(change.value(QLatin1String("entity_type")).toString());
        m_batch.insert(rowKey(*kind, change.value(QLatin1String("entity_id")).toString()));
    }
    m_queueOffset += size;
    qInfo() << "Push batch:" << size << "changes," << (m_pushQueue.size() - m_queueOffset) << "remaining";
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
    switch (kind) {
    case Kind::Account:
        if (const auto row = m_accounts->getById(id))
            return changeFor(*row);
        break;
    case Kind::Category:
        if (const auto row = m_categories->getById(id))
            return changeFor(*row);
        break;
    case Kind::Recurring:
        if (const auto row = m_recurring->getById(id))
            return changeFor(*row);
        break;
    case Kind::Transaction:
        if (const auto row = m_transactions->getById(id))
            return changeFor(*row, m_splitLines);
        break;
    case Kind::Reconciliation:
        if (const auto row = m_reconciliations->getById(id))
            return changeFor(*row);
        break;
    }
    return std::nullopt;
}

bool SyncEngine::sentUnchanged(Kind kind, const QString& id) const
{
    // Timestamps have whole seconds only, so the whole change is compared:
    // any edit since the row was collected shows as a difference.
    const auto sent = m_sent.constFind(rowKey(kind, id));
    if (sent == m_sent.cend())
        return false;
    const std::optional<QJsonObject> current = currentChange(kind, id);
    return current && *current == *sent;
}

bool SyncEngine::markSynced(Kind kind, const QString& id, const QString& serverId)
{
    switch (kind) {
    case Kind::Account: return m_accounts->markSynced(id, serverId);
    case Kind::Category: return m_categories->markSynced(id, serverId);
    case Kind::Recurring: return m_recurring->markSynced(id, serverId);
    case Kind::Transaction: return m_transactions->markSynced(id, serverId);
    case Kind::Reconciliation: return m_reconciliations->markSynced(id, serverId);
    }
    return false;
}

void SyncEngine::markBatch(const QJsonObject& body)
{
    int successes = 0;
    int failures = 0;
    SqlSavepoint marks(QSqlDatabase::database(), "sync_marks");
    for (const SyncWire::PushResult& result : SyncWire::readPushResults(body)) {
        if (!result.ok()) {
            qWarning() << "Push result not ok — leaving record pending:" << result.entityType << result.entityId
                       << "status=" << result.status << "message=" << result.message;
            ++failures;
            continue;
        }
        ++successes;
        const auto kind = SyncWire::kindFromEntityType(result.entityType);
        if (!kind)
            continue;
        if (!m_batch.contains(rowKey(*kind, result.entityId))) {
            qWarning() << "Push result for a record that was not in the batch — ignored:" << result.entityType
                       << result.entityId;
            continue;
        }
        // A row edited while its push was out stays pending for the next run.
        if (sentUnchanged(*kind, result.entityId))
            markSynced(*kind, result.entityId, result.serverId);
    }
    marks.release();
    if (failures > 0)
        qWarning() << "Push batch:" << successes << "ok," << failures
                   << "errors — failed records remain pending for next sync";
}

void SyncEngine::pullChanges(const QString& cursor)
{
    if (m_pageCount == 0) {
        m_refused.clear();
        m_cursorHeld = false;
        m_protectedSeen = false;
        m_latestCursor.clear();
    }
    m_api->get(QStringLiteral("/sync/pull"), answerHandler(&SyncEngine::onPullComplete), SyncWire::pullQuery(cursor));
}

void SyncEngine::onPullComplete(bool ok, int status, const QJsonObject& body)
{
    if (!ok) {
        failRun(QStringLiteral("Pull failed (HTTP %1)").arg(status));
        return;
    }
    bool pageHeld = false;
    applyPage(body, pageHeld);
    if (pageHeld)
        m_cursorHeld = true;

    // Once a page left records behind, the stored cursor stays before it,
    // so those records come again next time.
    const QString cursor = SyncWire::pageCursor(body);
    if (!cursor.isEmpty()) {
        m_latestCursor = cursor;
        if (!m_cursorHeld)
            m_preferences->set(PREF_SYNC_CURSOR, cursor);
    }
    if (body.contains(QLatin1String("integrity")))
        runIntegrityCheck(body.value(QLatin1String("integrity")).toObject());

    const bool hasMore = SyncWire::pageHasMore(body);
    ++m_pageCount;
    // Without a cursor the next request would start over from the beginning.
    if (hasMore && !cursor.isEmpty() && m_pageCount < kMaxPagesPerRun) {
        pullChanges(cursor);
        return;
    }
    finishRun();
}

void SyncEngine::applyPage(const QJsonObject& page, bool& pageHeld)
{
    const qsizetype refusedBefore = m_refused.size();
    resetServerIdIndex();
    SqlSavepoint pageSavepoint(QSqlDatabase::database(), "sync_page");
    const bool inSavepoint = pageSavepoint.isActive();
    for (Kind kind : SyncWire::kinds()) {
        for (const QJsonValue& element : SyncWire::pageRecords(page, kind)) {
            const QJsonObject record = element.toObject();
            SqlSavepoint recordSavepoint(QSqlDatabase::database(), "sync_record");
            const Outcome outcome = applyRecord(kind, record);
            if (outcome == Outcome::Refused) {
                recordSavepoint.rollback();
                m_refused.append({kind, record});
                pageHeld = true;
                continue;
            }
            recordSavepoint.release();
            keepStagedServerId();
            if (outcome == Outcome::Protected) {
                m_protectedSeen = true;
                pageHeld = true;
            }
        }
    }
    resetServerIdIndex();
    if (inSavepoint && !pageSavepoint.release()) {
        // The commit undid the whole page: every record of it gets the
        // retry, and counts when it fails again.
        pageHeld = true;
        m_refused.resize(refusedBefore);
        for (Kind kind : SyncWire::kinds()) {
            for (const QJsonValue& element : SyncWire::pageRecords(page, kind))
                m_refused.append({kind, element.toObject()});
        }
    }
}

SyncEngine::Outcome SyncEngine::applyRecord(Kind kind, const QJsonObject& record)
{
    const QString clientId = SyncWire::readText(record.value(QLatin1String("client_id")));
    if (!clientId.isEmpty() && !SyncWire::isAcceptableClientId(clientId)) {
        qWarning() << "Skipping pulled" << qUtf8Printable(SyncWire::entityType(kind)) << "record with an unusable client id:"
                   << clientId.left(80);
        return Outcome::Applied;
    }
    switch (kind) {
    case Kind::Account: return applyAccount(record);
    case Kind::Category: return applyCategory(record);
    case Kind::Recurring: return applyRecurring(record);
    case Kind::Transaction: return applyTransaction(record);
    case Kind::Reconciliation: return applyReconciliation(record);
    }
    return Outcome::Applied;
}

bool SyncEngine::isUnpushedEdit(Kind kind, int pulledVersion, int localVersion, SyncStatus localStatus,
                                const QString& id) const
{
    // A pulled record that would lose the version rule writes nothing anyway.
    return pulledVersion >= localVersion && localStatus == SyncStatus::Pending && !sentUnchanged(kind, id);
}

SyncEngine::Outcome SyncEngine::applyAccount(const QJsonObject& record)
{
    QString id;
    const std::optional<Account> local = findLocal(m_accounts, [this](const QString& serverId) { return localIdForServerId(Kind::Account, serverId); }, record, id);
    stageServerId(Kind::Account, record, id);
    Account pulled = SyncWire::readAccount(record);
    pulled.id = id;
    if (local && isUnpushedEdit(Kind::Account, pulled.version, local->version, local->syncStatus, local->id))
        return Outcome::Protected;
    return writeRecord<true>(m_accounts, pulled, local) == Written::Failed ? Outcome::Refused : Outcome::Applied;
}

SyncEngine::Outcome SyncEngine::applyCategory(const QJsonObject& record)
{
    QString id;
    const std::optional<Category> local = findLocal(m_categories, [this](const QString& serverId) { return localIdForServerId(Kind::Category, serverId); }, record, id);
    stageServerId(Kind::Category, record, id);
    Category pulled = SyncWire::readCategory(record);
    pulled.id = id;
    if (local && isUnpushedEdit(Kind::Category, pulled.version, local->version, local->syncStatus, local->id))
        return Outcome::Protected;
    return writeRecord<true>(m_categories, pulled, local) == Written::Failed ? Outcome::Refused : Outcome::Applied;
}

SyncEngine::Outcome SyncEngine::applyRecurring(const QJsonObject& record)
{
    QString id;
    const std::optional<RecurringTransaction> local = findLocal(m_recurring, [this](const QString& serverId) { return localIdForServerId(Kind::Recurring, serverId); }, record, id);
    stageServerId(Kind::Recurring, record, id);
    RecurringTransaction pulled = SyncWire::readRecurring(record, local);
    pulled.id = id;
    if (SyncWire::isBrokenDate(pulled.nextDueDate)) {
        qWarning() << "applyRecurring: skipping server record with broken nextDueDate:" << pulled.id << pulled.payee
                   << pulled.nextDueDate;
        return Outcome::Applied;
    }
    if (local && isUnpushedEdit(Kind::Recurring, pulled.version, local->version, local->syncStatus, local->id))
        return Outcome::Protected;
    return writeRecord<true>(m_recurring, pulled, local) == Written::Failed ? Outcome::Refused : Outcome::Applied;
}

SyncEngine::Outcome SyncEngine::applyTransaction(const QJsonObject& record)
{
    QString id;
    const std::optional<Transaction> local = findLocal(m_transactions, [this](const QString& serverId) { return localIdForServerId(Kind::Transaction, serverId); }, record, id);
    stageServerId(Kind::Transaction, record, id);
    Transaction pulled = SyncWire::readTransaction(record);
    pulled.id = id;
    if (SyncWire::isBrokenDate(pulled.date)) {
        qWarning() << "applyTransaction: skipping server record with broken date:" << pulled.id << pulled.payee
                   << pulled.date;
        return Outcome::Applied;
    }
    if (local && isUnpushedEdit(Kind::Transaction, pulled.version, local->version, local->syncStatus, local->id))
        return Outcome::Protected;
    const Written written = writeRecord<true>(m_transactions, pulled, local);
    if (written == Written::Failed)
        return Outcome::Refused;
    if (written == Written::Nothing || !(pulled.isSplit || (local && local->isSplit)))
        return Outcome::Applied;
    bool ok = m_splitLines->deleteByTransaction(pulled.id);
    for (const SplitLine& line : SyncWire::readSplitLines(record, pulled))
        ok = ok && m_splitLines->insert(line);
    return ok ? Outcome::Applied : Outcome::Refused;
}

SyncEngine::Outcome SyncEngine::applyReconciliation(const QJsonObject& record)
{
    QString id;
    const std::optional<Reconciliation> local = findLocal(m_reconciliations, [this](const QString& serverId) { return localIdForServerId(Kind::Reconciliation, serverId); }, record, id);
    stageServerId(Kind::Reconciliation, record, id);
    Reconciliation pulled = SyncWire::readReconciliation(record);
    pulled.id = id;
    if (SyncWire::isBrokenDate(pulled.statementDate)) {
        qWarning() << "applyReconciliation: skipping server record with broken statementDate:" << pulled.id
                   << pulled.statementDate;
        return Outcome::Applied;
    }
    if (local && isUnpushedEdit(Kind::Reconciliation, pulled.version, local->version, local->syncStatus, local->id))
        return Outcome::Protected;
    return writeRecord<false>(m_reconciliations, pulled, local) == Written::Failed ? Outcome::Refused
                                                                                   : Outcome::Applied;
}

void SyncEngine::runIntegrityCheck(const QJsonObject& integrity)
{
    const int serverCount = SyncWire::readInt(integrity.value(QLatin1String("category_count")));
    const int localCount = m_categories->count();
    if (serverCount > 0 && serverCount != localCount)
        qWarning() << "Category count mismatch: local=" << localCount << "server=" << serverCount
                   << "(informational only — use Force Full Sync if data appears wrong)";
}

void SyncEngine::finishRun()
{
    // Records refused on their page (a child before its parent, say) get one
    // more try now that every page of the run is in.
    int stillRefused = 0;
    if (!m_refused.isEmpty()) {
        const auto refused = m_refused;
        m_refused.clear();
        resetServerIdIndex();
        SqlSavepoint retry(QSqlDatabase::database(), "sync_retry");
        const bool inSavepoint = retry.isActive();
        for (const auto& [kind, record] : refused) {
            SqlSavepoint recordSavepoint(QSqlDatabase::database(), "sync_record");
            const Outcome outcome = applyRecord(kind, record);
            if (outcome == Outcome::Refused) {
                recordSavepoint.rollback();
                ++stillRefused;
                continue;
            }
            recordSavepoint.release();
            keepStagedServerId();
            if (outcome == Outcome::Protected)
                m_protectedSeen = true;
        }
        resetServerIdIndex();
        if (inSavepoint && !retry.release()) {
            stillRefused = int(refused.size());
        }
    }
    if (stillRefused == 0 && m_cursorHeld && !m_protectedSeen && !m_latestCursor.isEmpty())
        m_preferences->set(PREF_SYNC_CURSOR, m_latestCursor);
    if (stillRefused > 0) {
        failRun(QStringLiteral("Pull incomplete: %1 of the pulled records could not be stored").arg(stillRefused));
        return;
    }

    m_sent.clear();
    setState(Idle);
    emit syncCompleted();
    emit dataChanged();
    if (m_followUp) {
        m_followUp = false;
        QTimer::singleShot(0, this, &SyncEngine::syncNow);
    }
}

void SyncEngine::failRun(const QString& error)
{
    m_lastError = error;
    abandonRun();
    setState(Error);
    emit syncFailed(m_lastError);
}

QString SyncEngine::localIdForServerId(Kind kind, const QString& serverId)
{
    const int key = static_cast<int>(kind);
    auto found = m_serverIdIndex.find(key);
    if (found == m_serverIdIndex.end())
        found = m_serverIdIndex.insert(key, readServerIds(SyncWire::tableName(kind)));
    return found->value(serverId);
}

void SyncEngine::stageServerId(Kind kind, const QJsonObject& record, const QString& id)
{
    m_stagedServerId = {static_cast<int>(kind), SyncWire::readText(record.value(QLatin1String("id"))), id};
}

// The record's savepoint was released: its row, if it wrote one, carries
// this server id from now on.
void SyncEngine::keepStagedServerId()
{
    const StagedServerId staged = std::exchange(m_stagedServerId, StagedServerId());
    if (staged.kind < 0 || staged.serverId.isEmpty())
        return;
    const auto index = m_serverIdIndex.find(staged.kind);
    if (index != m_serverIdIndex.end() && !index->contains(staged.serverId))
        index->insert(staged.serverId, staged.id);
}

void SyncEngine::resetServerIdIndex()
{
    m_serverIdIndex.clear();
    m_stagedServerId = StagedServerId();
}
