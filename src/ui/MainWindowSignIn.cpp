// The main window's side of the online account: the sign-in state in the
// menus, the status bar and the pages, the sync results, the account window
// and the sharing dialog.

#include "ui/MainWindow.h"

#include "app/AppState.h"
#include "data/AccountRepository.h"
#include "services/AccountSharingService.h"
#include "sync/SyncEngine.h"
#include "ui/AccountSidebar.h"
#include "ui/MessageBox.h"
#include "ui/SecondaryWindows.h"
#include "ui/screens/RegisterScreen.h"
#include "ui/screens/WelcomeScreen.h"
#include "ui/widgets/StatusBar.h"

#include <QuorAccount/AccountScreen.h>
#include <QuorAccount/AuthClient.h>
#include <QuorAccount/Client.h>
#include <QuorAccount/ShareMembersDialog.h>

#include <QAction>
#include <QPointer>
#include <QSettings>
#include <QStackedWidget>

#include <utility>

namespace {

// Milliseconds a status bar message stays up; failures carry an error text to read and stay
// longest, 5 seconds.
constexpr int kSignedInMs = 3000;
constexpr int kSyncCompleteMs = 2000;
constexpr int kFailureMs = 5000;

}

void MainWindow::setupSyncConnections()
{
    QuorAccount::AuthClient* auth = m_state->quorAccount()->auth();
    connect(auth, &QuorAccount::AuthClient::stateChanged, this, [this] { updateAuthUI(); });
    connect(auth, &QuorAccount::AuthClient::loginSucceeded, this,
            [this] { m_statusBar->showMessage(tr("Signed in successfully"), kSignedInMs); });
    connect(auth, &QuorAccount::AuthClient::loginFailed, this, [this](const QString& message) {
        m_statusBar->showMessage(tr("Sign-in failed: %1").arg(message), kFailureMs);
    });

    SyncEngine* sync = m_state->syncEngine();
    connect(sync, &SyncEngine::stateChanged, this,
            [this](SyncEngine::SyncState state) { m_statusBar->setSyncStatus(SyncEngine::stateDisplayName(state)); });
    connect(sync, &SyncEngine::syncCompleted, this,
            [this] { m_statusBar->showMessage(tr("Sync complete"), kSyncCompleteMs); });
    connect(sync, &SyncEngine::syncFailed, this, [this](const QString& error) {
        m_statusBar->showMessage(tr("Sync failed: %1").arg(error), kFailureMs);
    });
    // The sidebar follows the rows' own change signals, once per run.
    connect(sync, &SyncEngine::dataChanged, this, [this] { m_registerPage->refresh(); });
    updateAuthUI();
}

// Idempotent: the account library may report several state changes for
// one sign-in.
void MainWindow::updateAuthUI()
{
    const bool signedIn = m_state->quorAccount()->isAuthenticated();
    m_signOutAction->setVisible(signedIn);
    m_accountAction->setStatusTip(signedIn ? tr("Manage your account") : tr("Sign in or sign up"));
    m_statusBar->setSyncStatus(signedIn ? SyncEngine::stateDisplayName(m_state->syncEngine()->state())
                                        : tr("Not signed in"));
    // On the way in the library reports its steps (discovery, the browser)
    // as states that are not signed in yet; nothing has settled then.
    if (!signedIn && m_state->quorAccount()->auth()->state() != QuorAccount::AuthState::SignedOut)
        return;
    const bool wasSignedIn = std::exchange(m_signedIn, signedIn);
    if (!signedIn) {
        const bool returning = QSettings().value(QStringLiteral("auth/hasSignedInBefore"), false).toBool();
        m_welcomePage->setReturningUserMode(returning);
        // A sign-in that fails or is cancelled ends signed out as it began:
        // only leaving a sign-in leaves the page the user is on.
        if (wasSignedIn)
            m_stack->setCurrentWidget(m_welcomePage);
        return;
    }
    m_welcomePage->setReturningUserMode(false);
    if (m_stack->currentWidget() != m_welcomePage)
        return;
    const QString current = m_state->currentAccountId();
    if (current.isEmpty())
        m_stack->setCurrentWidget(m_emptyPage);
    else
        selectAccount(current);
}

void MainWindow::showShareAccountDialog()
{
    if (!requireCurrentAccount())
        return;
    const std::optional<Account> account = m_state->accounts()->getById(m_state->currentAccountId());
    if (!account)
        return;
    QuorAccount::Client* client = m_state->quorAccount();
    if (!client->isAuthenticated()) {
        MessageBox::information(this, tr("Sign In Required"), tr("Sharing requires a Quorvine account."),
                                QMessageBox::Cancel);
        return;
    }
    QuorAccount::ShareMembersDialog::Strings strings;
    strings.title = tr("Share Account");
    strings.heading = tr("Sharing: %1").arg(account->name);
    strings.description = tr("Share this account with members of your Quorvine family group. They'll see the same "
                             "register, balances, and reconciliation history on their devices.");
    strings.sharedWithHeader = tr("Shared with");
    strings.emptyText = tr("Not shared with anyone yet.");
    strings.noGroupText = tr("You are not in a Quorvine family group yet. Create one or join one in your Quorvine "
                             "account to share accounts.");
    strings.shareButton = tr("Share");
    strings.removeButton = tr("Remove access");
    strings.closeButton = tr("Close");
    // The role goes to the server as its own word and is shown translated.
    strings.defaultRole = QStringLiteral("member");
    strings.roleNames.insert(strings.defaultRole, tr("member"));
    strings.shareFailedTitle = tr("Share Failed");
    strings.removeFailedTitle = tr("Remove Failed");
    strings.removeConfirmTitle = tr("Remove Share");
    strings.removeConfirmText = tr("Remove %1's access to this account?");

    QPointer<QuorAccount::ShareMembersDialog> dialog =
        new QuorAccount::ShareMembersDialog(client, m_state->sharingService(), account->id, strings, this);
    dialog->setObjectName(QStringLiteral("shareMembersDialog"));
    connect(dialog, &QuorAccount::ShareMembersDialog::sharingChanged, m_state->syncEngine(), &SyncEngine::requestSync);
    dialog->exec();
    delete dialog;
}

void MainWindow::showQuorvineAccountScreen(QuorAccount::AccountScreen::Tab tab)
{
    QuorAccount::Client* client = m_state->quorAccount();
    // Signed out, the entry's status tip offers sign-in, and so does the entry.
    if (!client->isAuthenticated()) {
        client->auth()->showLogin(this);
        return;
    }
    // One account window for the program's lifetime; the guard lets a new
    // main window (in tests) make its own.
    static QPointer<QuorAccount::AccountScreen> accountWindow;
    // Built parentless, then given this window as parent by showAsWindow. When that window is
    // destroyed the account window goes too, the pointer turns null, and the next call builds a
    // new one.
    if (!accountWindow) {
        accountWindow = new QuorAccount::AccountScreen(client, nullptr);
        accountWindow->setObjectName(QStringLiteral("quorvineAccountWindow"));
        accountWindow->setWindowTitle(tr("Quorvine Account"));
        // Connected inside the creation branch, so reopening the window doesn't add a second
        // connection and one request causes one logout.
        connect(accountWindow, &QuorAccount::AccountScreen::logoutRequested, client->auth(),
                &QuorAccount::AuthClient::logout);
    }
    // Runs on every opening, so a window kept from earlier moves to the requested tab and
    // refreshes before it is raised.
    accountWindow->showTab(tab);
    accountWindow->refresh();
    SecondaryWindows::showAsWindow(accountWindow, tr("Quorvine Account"), QSize(600, 550), this);
}
