// The main window's account commands: the sidebar's wiring, and creating,
// editing and deleting accounts.

#include "ui/MainWindow.h"

#include "app/AppState.h"
#include "data/AccountRepository.h"
#include "ui/AccountDeletion.h"
#include "ui/AccountSidebar.h"
#include "ui/MessageBox.h"
#include "ui/TransactionActions.h"
#include "ui/dialogs/AccountFormDialog.h"
#include "ui/dialogs/NewAccountStore.h"
#include "ui/screens/RegisterScreen.h"
#include "ui/widgets/StatusBar.h"

#include <QDebug>
#include <QPointer>
#include <QStackedWidget>

namespace {

// A box whose text holds an account name shows it as typed, never as markup.
QAbstractButton* askPlain(QMessageBox& box)
{
    // Qt's default text format guesses at rich text, so a name with tags in it could be rendered
    // as formatting; the format has to be set before the box runs.
    box.setTextFormat(Qt::PlainText);
    return MessageBox::exec(box);
}

// The account that followed `gone` in `order` and still exists, else the
// nearest one before it, else none. An account the order never showed is
// taken as standing before the first row.
QString accountInPlaceOf(const QString& gone, const QStringList& order, const QStringList& live)
{
    const qsizetype at = order.indexOf(gone);
    for (qsizetype i = at + 1; i < order.size(); ++i) {
        if (live.contains(order.at(i)))
            return order.at(i);
    }
    for (qsizetype i = at - 1; i >= 0; --i) {
        if (live.contains(order.at(i)))
            return order.at(i);
    }
    return live.value(0);
}

}

void MainWindow::connectSidebar()
{
    connect(m_sidebar, &AccountSidebar::accountActivated, this, &MainWindow::selectAccount);
    connect(m_sidebar, &AccountSidebar::rebuilt, this, [this](int count) {
        if (m_statusBar)
            m_statusBar->setAccountCount(count);
    });
    connect(m_sidebar, &AccountSidebar::rebuilt, this, &MainWindow::followSidebar);
    connect(m_sidebar, &AccountSidebar::newAccountRequested, this, &MainWindow::showNewAccountDialog);
    // Each entry of a row's menu works on that row's account, made current first.
    const auto onRow = [this](void (MainWindow::*command)()) {
        return [this, command](const QString& id) {
            selectAccount(id);
            (this->*command)();
        };
    };
    connect(m_sidebar, &AccountSidebar::editRequested, this, onRow(&MainWindow::showEditAccountDialog));
    connect(m_sidebar, &AccountSidebar::reconcileRequested, this, onRow(&MainWindow::showReconciliationWindow));
    connect(m_sidebar, &AccountSidebar::reconciliationHistoryRequested, this,
            onRow(&MainWindow::showReconciliationHistoryWindow));
    connect(m_sidebar, &AccountSidebar::payeesRequested, this, onRow(&MainWindow::showPayeesWindow));
    connect(m_sidebar, &AccountSidebar::shareRequested, this, onRow(&MainWindow::showShareAccountDialog));
    // Deleting from the menu leaves the current account as it is.
    connect(m_sidebar, &AccountSidebar::deleteRequested, this, &MainWindow::deleteAccount);
}

void MainWindow::showNewAccountDialog()
{
    // exec runs a nested event loop in which this window, the form's parent, can be destroyed and
    // take the form along; the guarded pointer then turns null and nothing more is touched.
    QPointer<AccountFormDialog> form = new AccountFormDialog(this);
    const bool accepted = form->exec() == QDialog::Accepted;
    if (!form)
        return;
    // The values are copied out before the form is deleted.
    const Account entered = form->account();
    const QDate asOf = form->startingBalanceDate();
    delete form;
    if (!accepted)
        return;
    const NewAccountStore::Result result = NewAccountStore::store(m_state, entered, asOf, tr("Opening Balance"));
    // Failed is the one outcome reported here; another result that isn't stored ends quietly, with
    // the selection unchanged.
    if (result.outcome == NewAccountStore::Outcome::Failed) {
        QMessageBox box(QMessageBox::Warning, tr("New Account"),
                        tr("The account \"%1\" could not be created. Nothing was stored.").arg(entered.name),
                        QMessageBox::Ok, this);
        askPlain(box);
        return;
    }
    if (result.stored())
        selectAccount(result.accountId);
}

void MainWindow::showEditAccountDialog()
{
    if (!requireCurrentAccount())
        return;
    // Read afresh from the repository, so the form starts from the stored values; an id without a
    // row ends the command silently.
    const std::optional<Account> account = m_state->accounts()->getById(m_state->currentAccountId());
    if (!account)
        return;
    QPointer<AccountFormDialog> form = new AccountFormDialog(*account, this);
    const bool accepted = form->exec() == QDialog::Accepted;
    if (!form)
        return;
    const Account edited = form->account();
    delete form;
    if (!accepted)
        return;
    // The message names the account as it was before the edit, since the new name was not
    // accepted.
    if (!m_state->accounts()->update(edited)) {
        QMessageBox box(QMessageBox::Warning, tr("Edit Account"),
                        tr("The changes to \"%1\" could not be saved.").arg(account->name), QMessageBox::Ok, this);
        askPlain(box);
        return;
    }
    m_registerPage->refresh();
}

void MainWindow::deleteCurrentAccount()
{
    if (requireCurrentAccount())
        deleteAccount(m_state->currentAccountId());
}

void MainWindow::deleteAccount(const QString& accountId)
{
    const std::optional<Account> account = m_state->accounts()->getById(accountId);
    if (!account || account->isDeleted())
        return;
    QMessageBox ask(QMessageBox::Warning, tr("Delete Account"),
                    tr("Delete \"%1\"?\n\nAll transactions, recurring entries, and reconciliation history for this "
                       "account will be removed. You can restore it from Preferences → Data & Sync.")
                        .arg(account->name),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.setDefaultButton(QMessageBox::No);
    QAbstractButton* answer = askPlain(ask);
    if (!answer || ask.standardButton(answer) != QMessageBox::Yes)
        return;

    const AccountDeletion::Result result = AccountDeletion::remove(m_state, accountId);
    if (!result.deleted) {
        QMessageBox box(QMessageBox::Warning, tr("Delete Account"),
                        tr("\"%1\" could not be deleted. Nothing was changed.").arg(account->name), QMessageBox::Ok,
                        this);
        askPlain(box);
        return;
    }
    qInfo() << "Cascade delete account" << accountId << "→ transactions:" << result.transactions
            << "recurrings:" << result.recurring << "reconciliations:" << result.reconciliations;
    refreshAccountList();
}

// Every change to the accounts ends in a sidebar build: the one place to
// notice that the current account went (deleted here, by a sync, by a
// backup, by clearing the sample data) and to move to its neighbour.
void MainWindow::followSidebar()
{
    const QString current = m_state->currentAccountId();
    const QStringList shown = m_sidebar->accountIds();
    if (current.isEmpty() && !shown.isEmpty()) {
        // Accounts that arrive while none is open (sample data, an import,
        // a sync) open the first of them, as at start-up.
        m_shownOrder = shown;
        selectAccount(shown.constFirst());
    } else if (current.isEmpty() || shown.contains(current)) {
        m_shownOrder = shown;
    } else if (m_stack->currentWidget() == m_registerPage) {
        // A row being typed into the gone account is not thrown away: the
        // page stays until the user saves (refused), gives up or leaves it.
        m_registerPage->whenIdle([this] { leaveGoneAccount(); });
    } else {
        leaveGoneAccount();
    }
}

bool MainWindow::currentAccountIsLive() const
{
    const QString current = m_state->currentAccountId();
    return !current.isEmpty() && !TransactionActions::isAccountGone(m_state, current);
}

void MainWindow::leaveGoneAccount()
{
    const QString gone = m_state->currentAccountId();
    if (gone.isEmpty() || currentAccountIsLive())
        return;
    const QStringList live = m_sidebar->accountIds();
    const QString next = accountInPlaceOf(gone, m_shownOrder, live);
    m_shownOrder = live;
    if (next.isEmpty()) {
        m_state->setCurrentAccountId(QString());
        showNoAccountPage();
    } else if (m_stack->currentWidget() == m_registerPage) {
        selectAccount(next);
    } else {
        // The welcome page stays for a user who signed out; signing in
        // opens the account that took the gone one's place.
        m_state->setCurrentAccountId(next);
        m_sidebar->highlight(next);
    }
}
