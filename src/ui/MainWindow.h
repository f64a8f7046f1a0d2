#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <QuorAccount/AccountScreen.h>

class AccountSidebar;
class AppState;
class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QSplitter;
class QStackedWidget;
class QTimer;
class RegisterScreen;
class StatusBar;
class WelcomeScreen;

// The program's one top-level window and the hub to every other screen:
// the account list beside a stack of pages (welcome, register, empty), the
// menus, the status bar, and the hourly posting of due automatic
// recurring transactions.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(AppState* state, QWidget* parent = nullptr);

    StatusBar* statusBarWidget() const { return m_statusBar; }
    QStackedWidget* pages() const { return m_stack; }
    WelcomeScreen* welcomePage() const { return m_welcomePage; }
    RegisterScreen* registerPage() const { return m_registerPage; }
    QWidget* emptyPage() const { return m_emptyPage; }

public slots:
    void onAccountClicked(QListWidgetItem* item);
    void onAccountsChanged();
    void selectAccount(const QString& accountId);
    void showNewAccountDialog();
    void showEditAccountDialog();
    void showReportsWindow();
    void showRecurringWindow();
    void showSearchWindow();
    void showCategoriesWindow();
    void showSettingsWindow();
    void showReconciliationWindow();
    void showReconciliationHistoryWindow();
    void showImportWindow();
    void showPayeesWindow();
    void showShareAccountDialog();
    // Takes an explicit id so the sidebar can delete a row that isn't the current account;
    // deleteCurrentAccount passes the current id into the same path.
    void deleteAccount(const QString& accountId);
    void deleteCurrentAccount();
    void showQuorvineAccountScreen(QuorAccount::AccountScreen::Tab tab = QuorAccount::AccountScreen::Tab(0));

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setupMenuBar();
    void setupFileMenu();
    void setupEditMenu();
    void setupAccountMenu();
    void setupViewMenu();
    void setupHelpMenu();
    void createRegisterPage();
    void createWelcomePage();
    QWidget* buildEmptyPage();
    void setupStatusBar();
    void startAutoPost();
    void setupAccountList();
    void refreshAccountList();
    void setupSyncConnections();
    void updateAuthUI();
    void updatePendingRecurring();
    void runAutoPost();
    void selectInitialAccount();
    void showNoAccountPage();
    void connectSidebar();
    void followSidebar();
    void leaveGoneAccount();
    bool currentAccountIsLive() const;
    bool requireCurrentAccount();
    void showAbout();
    void showKeyboardShortcuts();
    void loadSampleData();
    void clearSampleData();

    AppState* m_state;
    QListWidget* m_accountList = nullptr;
    QSplitter* m_splitter = nullptr;
    QLabel* m_totalLabel = nullptr;
    AccountSidebar* m_sidebar = nullptr;
    WelcomeScreen* m_welcomePage = nullptr;
    RegisterScreen* m_registerPage = nullptr;
    QWidget* m_emptyPage = nullptr;
    QStackedWidget* m_stack = nullptr;
    QAction* m_signOutAction = nullptr;
    QAction* m_accountAction = nullptr;
    StatusBar* m_statusBar = nullptr;
    QTimer* m_autoPostTimer = nullptr;
    // The sidebar's order as last built with the current account in it:
    // where the window goes when that account is gone.
    QStringList m_shownOrder;
    // Signed in when the sign-in state last settled (signed in or out).
    bool m_signedIn = false;
};
