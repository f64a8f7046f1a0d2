#pragma once

#include "sync/SyncWire.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>

class QTimer;
class AccountRepository;
class TransactionRepository;
class CategoryRepository;
class RecurringRepository;
class ReconciliationRepository;
class SplitLineRepository;
class PreferencesRepository;

namespace QuorAccount {
class ApiClient;
}

// Keeps the ledger and the data service in step for a signed-in user. A run
// pushes every pending row in batches, then pulls the service's changes page
// by page from the stored cursor and merges them. One request is in flight
// at a time; each answer sends the next request.
class SyncEngine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SyncState state READ state NOTIFY stateChanged)

public:
    enum SyncState {
        Idle = 0,
        Syncing = 1,
        Error = 2,
        Offline = 3,
    };
    Q_ENUM(SyncState)

    static constexpr int kPushBatchSize = 500;

    SyncEngine(QuorAccount::ApiClient* api, AccountRepository* accounts, TransactionRepository* transactions,
               CategoryRepository* categories, RecurringRepository* recurring,
               ReconciliationRepository* reconciliations, SplitLineRepository* splitLines,
               PreferencesRepository* preferences, QObject* parent = nullptr);
    ~SyncEngine() override;

    void setAuthProvider(std::function<bool()> provider);
    void requestSync();
    void startAutoSync(int intervalMs);
    void stopAutoSync();
    void syncNow();

    // While held (an import's database transaction is open), syncNow only
    // notes that a run is wanted and the answers of a run in flight wait;
    // both go ahead when the last hold is released.
    void hold();
    void release();
    bool isHeld() const { return m_holds > 0; }

    SyncState state() const { return m_state; }
    QString lastError() const { return m_lastError; }
    static QString stateDisplayName(SyncState state);

signals:
    void stateChanged(SyncEngine::SyncState state);
    void syncCompleted();
    void syncFailed(const QString& error);
    void dataChanged();

private:
    enum class Outcome {
        Applied,   // written, or rightly left alone
        Protected, // a local edit not yet pushed; the record waits
        Refused,   // the database refused it
    };
    struct Deferred {
        int generation = 0;
        std::function<void()> handle;
    };

    void setState(SyncState state);
    void pushChanges();
    void pushNextBatch();
    void onPushComplete(bool ok, int status, const QJsonObject& body);
    void pullChanges(const QString& cursor);
    void onPullComplete(bool ok, int status, const QJsonObject& body);
    void runIntegrityCheck(const QJsonObject& integrity);

    void collect(SyncWire::Kind kind, const QString& id, const QJsonObject& change);
    std::function<void(bool, int, const QJsonObject&)> answerHandler(
        void (SyncEngine::*handler)(bool, int, const QJsonObject&));
    void deliver(const Deferred& answer);
    bool answerStillWanted(int generation);
    void abandonRun();
    void markBatch(const QJsonObject& body);
    bool sentUnchanged(SyncWire::Kind kind, const QString& id) const;
    // A local row edited since this run collected it (or never collected)
    // is not overwritten by a pull: the edit goes out with the next push.
    bool isUnpushedEdit(SyncWire::Kind kind, int pulledVersion, int localVersion, SyncStatus localStatus,
                        const QString& id) const;
    std::optional<QJsonObject> currentChange(SyncWire::Kind kind, const QString& id) const;
    bool markSynced(SyncWire::Kind kind, const QString& id, const QString& serverId);
    void applyPage(const QJsonObject& page, bool& pageHeld);
    Outcome applyRecord(SyncWire::Kind kind, const QJsonObject& record);
    Outcome applyAccount(const QJsonObject& record);
    Outcome applyCategory(const QJsonObject& record);
    Outcome applyRecurring(const QJsonObject& record);
    Outcome applyTransaction(const QJsonObject& record);
    Outcome applyReconciliation(const QJsonObject& record);
    void finishRun();
    void failRun(const QString& error);

    QuorAccount::ApiClient* m_api;
    AccountRepository* m_accounts;
    TransactionRepository* m_transactions;
    CategoryRepository* m_categories;
    RecurringRepository* m_recurring;
    ReconciliationRepository* m_reconciliations;
    SplitLineRepository* m_splitLines;
    PreferencesRepository* m_preferences;
    QTimer* m_autoSyncTimer;
    QTimer* m_debounceTimer;
    SyncState m_state = Idle;
    QString m_lastError;
    int m_pageCount = 0;
    bool m_followUp = false;
    std::function<bool()> m_authProvider;
    QJsonArray m_pushQueue;

    // Each run has its own number; answers of an earlier one are dropped.
    int m_generation = 0;
    int m_holds = 0;
    bool m_wantedWhileHeld = false;
    std::optional<Deferred> m_deferred;
    qsizetype m_queueOffset = 0;
    // The change sent for each row of this run, by kind and id, and the
    // rows of the batch in flight.
    QHash<QString, QJsonObject> m_sent;
    QSet<QString> m_batch;
    // Pull bookkeeping of this run.
    QList<std::pair<SyncWire::Kind, QJsonObject>> m_refused;
    // Local ids by server id, per kind, read once per page instead of one
    // table scan per pulled record; a record's own pair joins once its
    // savepoint is released.
    QString localIdForServerId(SyncWire::Kind kind, const QString& serverId);
    void resetServerIdIndex();
    void stageServerId(SyncWire::Kind kind, const QJsonObject& record, const QString& id);
    void keepStagedServerId();
    QHash<int, QHash<QString, QString>> m_serverIdIndex;
    struct StagedServerId {
        int kind = -1;
        QString serverId;
        QString id;
    } m_stagedServerId;
    bool m_cursorHeld = false;
    bool m_protectedSeen = false;
    QString m_latestCursor;
};
