#pragma once

#include "sync/SyncRun.h"
#include "sync/SyncWire.h"

#include <QJsonObject>
#include <QObject>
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
    // A run from the beginning: the stored cursor goes and a run starts.
    // During a run, both wait for its end, so the run does not write its
    // next cursor over the reset; the next run is the full one.
    void requestFullResync();
    // True from a request during a run until the full run has started.
    bool isFullResyncWaiting() const { return m_fullResyncWaiting; }

    // While held (an import's database transaction is open), syncNow only
    // notes that a run is wanted and the answers of a run in flight wait;
    // both go ahead when the last hold is released.
    void hold();
    void release();
    bool isHeld() const { return m_holds > 0; }

    // True while the engine itself writes to the ledger (pulled records,
    // push confirmations). The change signals of those writes are the
    // service's changes arriving, not local edits to send: they must not
    // ask for another run.
    bool isWriting() const { return m_writing; }

    SyncState state() const { return m_state; }
    QString lastError() const { return m_lastError; }
    // The state as the screens show it, in the interface language.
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
    // What a pulled record writes, decided before anything is written.
    struct WritePlan {
        bool insert = false;
        bool undelete = false;
        bool update = false;
        bool softDelete = false;
        bool splitLines = false;

        bool writesRow() const { return insert || update; }
        // The row is one statement, whatever it changes.
        int statements() const { return int(writesRow()) + (splitLines ? 2 : 0); }
    };
    using Answer = std::function<void(bool, int, const QJsonObject&)>;
    using Records = QList<std::pair<SyncWire::Kind, QJsonObject>>;
    struct GroupResult {
        Records refused;
        bool protectedSeen = false;
        bool committed = true;
    };

    void setState(SyncState state);

    // A run and the answers to its requests.
    Answer answerHandler(void (SyncEngine::*handler)(bool, int, const QJsonObject&));
    void deliver(const SyncRun::Deferred& answer);
    bool answerStillWanted(int generation);
    void abandonRun();
    void finishRun();
    void failRun(const QString& error);
    // At the end of a run: drops the cursor when a full run was asked for
    // meanwhile; true when the next run must follow even after a failure.
    bool applyWaitingResync();

    // Push.
    void pushChanges();
    void pushNextBatch();
    void onPushComplete(bool ok, int status, const QJsonObject& body);
    void markBatch(const QJsonObject& body);
    bool markResult(const SyncWire::PushResult& result, bool ledgerQuiet);
    bool sentUnchanged(SyncWire::Kind kind, const QString& id) const;
    std::optional<QJsonObject> currentChange(SyncWire::Kind kind, const QString& id) const;
    template <typename Record>
    QJsonObject changeOf(SyncWire::Kind kind, const Record& row) const;

    // Pull: one path for every kind, the kind table deciding the rest.
    void pullChanges(const QString& cursor);
    void onPullComplete(bool ok, int status, const QJsonObject& body);
    void runIntegrityCheck(const QJsonObject& integrity);
    bool applyPage(const QJsonObject& page);
    GroupResult applyGroup(const Records& records, const char* savepointName);
    Outcome applyRecord(SyncWire::Kind kind, const QJsonObject& record);
    template <typename Repo>
    Outcome applyPulled(SyncWire::Kind kind, Repo* repo, const QJsonObject& record);
    template <typename Record>
    static WritePlan planWrite(SyncWire::Kind kind, const Record& pulled, const std::optional<Record>& local);
    template <typename Repo, typename Record>
    static bool writePulled(Repo* repo, Record pulled, const std::optional<Record>& local, const WritePlan& plan);
    bool replaceSplitLines(const Transaction& pulled, const QJsonObject& record);
    // A local row edited since this run collected it (or never collected),
    // or whose change the service refused, is not overwritten by a pull:
    // the edit goes out with the next push.
    bool isUnpushedEdit(SyncWire::Kind kind, int pulledVersion, int localVersion, SyncStatus localStatus,
                        const QString& id) const;

    template <typename Visit>
    decltype(auto) withRepository(SyncWire::Kind kind, Visit&& visit) const;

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
    bool m_followUp = false;
    bool m_fullResyncWaiting = false;
    std::function<bool()> m_authProvider;
    int m_holds = 0;
    bool m_wantedWhileHeld = false;
    bool m_writing = false;
    // Counts the runs, so that each has its own number.
    int m_generation = 0;
    SyncRun m_run;
};
