/*
 * Declares the hub that owns the program's long-lived objects and hands out plain pointers to
 * them. A caller creates it, calls initialize() and goes on only if that returned true; the
 * accessors are of use from then on. The private methods are the steps of initialize() and the
 * handlers its connections lead to. The objects are children of this one and are destroyed with
 * it, so whatever uses the pointers has to go first.
 */
#pragma once

#include <QObject>
#include <QString>

// Forward declarations are enough for pointers; code that calls into one of these classes includes
// its header itself.
class AccountRepository;
class AccountSharingService;
class BackupService;
class CategoryRepository;
class CategoryService;
class Database;
class ImportService;
class PreferencesRepository;
class ReconciliationRepository;
class RecurringRepository;
class RecurringService;
class ReportService;
class SplitLineRepository;
class SyncEngine;
class ThemeManager;
class TransactionRepository;

namespace QuorAccount {
class Client;
}

// The one object through which every screen reaches the database, the
// repositories, the services, the account client, the sync engine and the
// theme; it also holds the account currently shown.
class AppState : public QObject
{
    Q_OBJECT

public:
    explicit AppState(QObject* parent = nullptr);

    // Opens and migrates the database, builds everything else and applies
    // the stored look and feel. False only when the database cannot be
    // opened or migrated; nothing else exists then.
    bool initialize();

    // This and the pointer accessors below return null until initialize() has created the object.
    // Ownership stays here: callers must not delete what they get.
    Database* database() const { return m_database; }
    AccountRepository* accounts() const { return m_accounts; }
    TransactionRepository* transactions() const { return m_transactions; }
    CategoryRepository* categories() const { return m_categories; }
    PreferencesRepository* preferences() const { return m_preferences; }
    SplitLineRepository* splitLines() const { return m_splitLines; }
    RecurringRepository* recurringRepo() const { return m_recurring; }
    ReconciliationRepository* reconciliationRepo() const { return m_reconciliations; }
    RecurringService* recurringService() const { return m_recurringService; }
    ReportService* reportService() const { return m_reportService; }
    ImportService* importService() const { return m_importService; }
    BackupService* backupService() const { return m_backupService; }
    AccountSharingService* sharingService() const { return m_sharingService; }
    QuorAccount::Client* quorAccount() const { return m_quorAccount; }
    SyncEngine* syncEngine() const { return m_syncEngine; }
    ThemeManager* themeManager() const { return m_themeManager; }
    // Empty when no account has been stored or chosen yet.
    QString currentAccountId() const { return m_currentAccountId; }

    // Also stores the id, so that the next start opens with the same account.
    void setCurrentAccountId(const QString& id);

signals:
    void currentAccountChanged(const QString& accountId);
    // Emitted inside initialize(), just before it returns true, so a receiver has to be connected
    // before that call.
    void databaseReady();

private:
    void createRepositories();
    void createServices();
    void createAccountClient();
    void applyLookAndFeel();
    void connectSignIn();
    void connectSyncRequests();
    void holdWritersDuringImports();
    void requestSyncForChange();
    void onLoginSucceeded();
    void onStartupRefresh(bool ok);

    Database* m_database = nullptr;
    AccountRepository* m_accounts = nullptr;
    TransactionRepository* m_transactions = nullptr;
    CategoryRepository* m_categories = nullptr;
    PreferencesRepository* m_preferences = nullptr;
    SplitLineRepository* m_splitLines = nullptr;
    RecurringRepository* m_recurring = nullptr;
    ReconciliationRepository* m_reconciliations = nullptr;
    // Has no accessor; this class uses it to seed the default categories.
    CategoryService* m_categoryService = nullptr;
    RecurringService* m_recurringService = nullptr;
    ReportService* m_reportService = nullptr;
    ImportService* m_importService = nullptr;
    BackupService* m_backupService = nullptr;
    AccountSharingService* m_sharingService = nullptr;
    QuorAccount::Client* m_quorAccount = nullptr;
    SyncEngine* m_syncEngine = nullptr;
    ThemeManager* m_themeManager = nullptr;
    QString m_currentAccountId;
    // Set when a local change arrives during an import, and cleared when the import finishes.
    bool m_syncWantedAfterImport = false;
};
