/*
 * Builds the main window and joins its parts: the menus, the account sidebar, the status bar and a
 * stack of register, welcome and empty page. Choosing an account goes through selectAccount, which
 * sets the current account in the shared AppState and then brings register, stack and sidebar in
 * line with it. Changes come back as signals from repositories, services and secondary windows,
 * and mostly end in a register refresh, a sidebar rebuild or both. The constructor's order
 * matters: the splitter takes the finished page stack, and the first automatic posting may already
 * use the status bar and the sidebar.
 */
#include "ui/MainWindow.h"

#include "app/AppState.h"
#include "app/Application.h"
#include "app/Style.h"
#include "app/ThemeManager.h"
#include "data/AccountRepository.h"
#include "data/Database.h"
#include "data/PreferencesRepository.h"
#include "data/RecurringRepository.h"
#include "data/TransactionRepository.h"
#include "services/RecurringService.h"
#include "services/SampleDataService.h"
#include "sync/SyncEngine.h"
#include "ui/AccountSidebar.h"
#include "ui/MessageBox.h"
#include "ui/SecondaryWindows.h"
#include "ui/screens/CategoriesScreen.h"
#include "ui/screens/ImportScreen.h"
#include "ui/screens/PayeeScreen.h"
#include "ui/screens/ReconciliationHistoryScreen.h"
#include "ui/screens/ReconciliationScreen.h"
#include "ui/screens/RecurringScreen.h"
#include "ui/screens/RegisterScreen.h"
#include "ui/screens/ReportsScreen.h"
#include "ui/screens/SearchScreen.h"
#include "ui/screens/SettingsScreen.h"
#include "ui/screens/WelcomeScreen.h"
#include "ui/widgets/StatusBar.h"
#include "util/Money.h"

#include <QuorAccount/AuthClient.h>
#include <QuorAccount/Client.h>
#include <QuorFeedback/Feedback.h>
#include <QuorUpdate/UpdateWindows.h>

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Both keys are read while the window is built and written in closeEvent; under a renamed key the
// saved layout is no longer found and the defaults apply.
const char kGeometryKey[] = "mainwindow/geometry";
const char kSplitterKey[] = "mainwindow/splitter";
// One hour in milliseconds: 60 × 60 × 1000.
constexpr int kAutoPostIntervalMs = 3600000;
constexpr int kBriefMs = 3000;
// Also the display time of the auto-post notice, which is no error but deserves longer than a
// brief confirmation.
constexpr int kErrorMs = 5000;

// The preferences that change how the register lays out its rows.
bool refreshesRegister(const QString& key)
{
    // Built on the first call and kept for later ones; a key has to match in full, letter case
    // included.
    static const QStringList keys{QStringLiteral("registerTwoLine"), QStringLiteral("registerNewestFirst"),
                                  QStringLiteral("registerShowBalance"), QStringLiteral("weekStartDay"),
                                  QStringLiteral("theme")};
    return keys.contains(key);
}

QString nativeKeys(const char* sequence)
{
    // The result is placed in the HTML of showKeyboardShortcuts, where a key such as the less-than
    // sign would be read as markup if it were not escaped.
    return QKeySequence(QLatin1String(sequence)).toString(QKeySequence::NativeText).toHtmlEscaped();
}

// Adapts the status bar to the three callbacks the update windows report through. The lambdas hold
// the bare pointer, so the bar has to exist when this is called and to outlive every use of the
// handler.
QuorUpdate::StatusHandler statusHandler(StatusBar* bar)
{
    QuorUpdate::StatusHandler handler;
    handler.progress = [bar](const QString& text) { bar->showProgress(text); };
    handler.finished = [bar]() { bar->hideProgress(); };
    handler.message = [bar](const QString& text, int milliseconds) { bar->showBrief(text, milliseconds); };
    return handler;
}

}

MainWindow::MainWindow(AppState* state, QWidget* parent)
    : QMainWindow(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(tr("Quorvine Tallimor"));
    const QByteArray geometry = QSettings().value(QLatin1String(kGeometryKey)).toByteArray();
    // restoreGeometry returns false for bytes it cannot read, so a damaged value leads to the same
    // 1280 by 900 as a first start.
    if (geometry.isEmpty() || !restoreGeometry(geometry))
        resize(1280, 900);

    // The menus are built while the register page and the status bar do not exist yet. Their
    // actions may therefore reach these only through the window's members at the time they are
    // triggered, never through a pointer taken now.
    setupMenuBar();
    createRegisterPage();
    createWelcomePage();
    m_emptyPage = buildEmptyPage();
    // Created without a parent: the splitter in setupAccountList takes it over, and the pages
    // belong to the stack once added.
    m_stack = new QStackedWidget;
    m_stack->setObjectName(QStringLiteral("pageStack"));
    m_stack->addWidget(m_welcomePage);
    m_stack->addWidget(m_registerPage);
    m_stack->addWidget(m_emptyPage);
    // Has to follow the stack, which it puts beside the sidebar, and to precede everything below
    // that uses m_sidebar without checking it.
    setupAccountList();
    setupStatusBar();
    connect(m_state->accounts(), &AccountRepository::accountsChanged, this, &MainWindow::onAccountsChanged);
    setupSyncConnections();
    // Fills the rows before an account is selected, because highlight can only mark a row that is
    // already in the list.
    refreshAccountList();
    // Comes before selectInitialAccount, so the register is given its account after the items due
    // at start have been posted.
    startAutoPost();
    selectInitialAccount();
    // Serves a start without accounts: when the first sync brings some in, the first of them opens
    // by itself. With an account already current the user's choice is left alone, and if there is
    // still none the page is chosen again by sign-in state.
    connect(m_state->syncEngine(), &SyncEngine::syncCompleted, this, [this] {
        if (m_state->currentAccountId().isEmpty())
            selectInitialAccount();
    });
}

void MainWindow::createRegisterPage()
{
    m_registerPage = new RegisterScreen(m_state);
    m_registerPage->setObjectName(QStringLiteral("registerPage"));
    connect(m_registerPage, &RegisterScreen::reconcileRequested, this, [this] { showReconciliationWindow(); });
    connect(m_registerPage, &RegisterScreen::errorMessage, this,
            [this](const QString& text) { m_statusBar->showBrief(text, kErrorMs); });
    // The key is tested first so that preferences without effect on the rows do not reload the
    // register.
    connect(m_state->preferences(), &PreferencesRepository::changed, this, [this](const QString& key) {
        if (refreshesRegister(key))
            m_registerPage->refresh();
    });
    // Every writer announces its account: another window, a posting, a sync.
    connect(m_state->transactions(), &TransactionRepository::transactionsChanged, this,
            [this](const QString& accountId) {
                // Done for any account, since each one has a balance in the sidebar and a share in
                // the total. Scheduling rather than rebuilding makes a burst of these signals cost
                // one rebuild on the next event-loop turn.
                m_sidebar->scheduleRebuild();
                // An empty id names no particular account and so counts as possibly the shown one.
                // With account A open, a signal for B leaves the register alone, while A or an
                // empty id reaches it.
                if (accountId.isEmpty() || accountId == m_registerPage->accountId())
                    m_registerPage->refreshWhenIdle();
            });
}

void MainWindow::createWelcomePage()
{
    m_welcomePage = new WelcomeScreen(m_state);
    m_welcomePage->setObjectName(QStringLiteral("welcomePage"));
    connect(m_welcomePage, &WelcomeScreen::createAccountRequested, this, &MainWindow::showNewAccountDialog);
    connect(m_welcomePage, &WelcomeScreen::signInRequested, this,
            [this] { m_state->quorAccount()->auth()->showLogin(this); });
}

void MainWindow::setupStatusBar()
{
    m_statusBar = new StatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("statusBar"));
    setStatusBar(m_statusBar);
    // Called once by hand, because the connections below react only to later changes of theme or
    // accent.
    m_statusBar->updateColors();
    ThemeManager* themes = m_state->themeManager();
    // The sidebar's style sheet is a text made from the theme's colours, so it has to be generated
    // and set again; the rows themselves can stay.
    connect(themes, &ThemeManager::themeChanged, this, [this] {
        m_statusBar->updateColors();
        if (m_accountList)
            m_accountList->setStyleSheet(Style::sidebarStylesheet());
    });
    connect(themes, &ThemeManager::accentChanged, this, [this] {
        m_statusBar->updateColors();
        // The accent colour is written into each row icon's own style sheet when the row is built,
        // so new icons need new rows.
        m_sidebar->scheduleRebuild();
    });
}

// Posts what is due now, then every hour, and keeps the due count shown.
void MainWindow::startAutoPost()
{
    // Called directly because the timer fires for the first time only after a full hour.
    runAutoPost();
    m_autoPostTimer = new QTimer(this);
    m_autoPostTimer->setObjectName(QStringLiteral("autoPostTimer"));
    m_autoPostTimer->setInterval(kAutoPostIntervalMs);
    connect(m_autoPostTimer, &QTimer::timeout, this, &MainWindow::runAutoPost);
    m_autoPostTimer->start();

    // The constructor's sidebar rebuild took place before the connections below were made, so the
    // first count has to be fetched here.
    updatePendingRecurring();
    connect(m_state->recurringService(), &RecurringService::pendingCountChanged, this,
            &MainWindow::updatePendingRecurring);
    connect(m_state->recurringRepo(), &RecurringRepository::recurringChanged, this,
            &MainWindow::updatePendingRecurring);
    // A deleted account takes its due items out of the count; the sidebar's
    // rebuild comes once after a storm of account changes.
    connect(m_sidebar, &AccountSidebar::rebuilt, this, &MainWindow::updatePendingRecurring);
}

// The order of the calls is the order of the menus in the bar.
void MainWindow::setupMenuBar()
{
    setupFileMenu();
    setupEditMenu();
    setupAccountMenu();
    setupViewMenu();
    setupHelpMenu();
}

void MainWindow::setupFileMenu()
{
    QMenu* menu = menuBar()->addMenu(tr("&File"));
    menu->setObjectName(QStringLiteral("fileMenu"));
    // A lambda, because m_registerPage is still to be created when the menu is built; the member
    // is read when the action is triggered.
    QAction* newTransaction = menu->addAction(tr("&New Transaction"), this, [this] { m_registerPage->insertNewRow(); });
    newTransaction->setObjectName(QStringLiteral("newTransactionAction"));
    newTransaction->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    QAction* newAccount = menu->addAction(tr("New &Account"), this, &MainWindow::showNewAccountDialog);
    newAccount->setObjectName(QStringLiteral("newAccountAction"));
    newAccount->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+N")));
    menu->addSeparator();
    menu->addAction(tr("&Import..."), this, &MainWindow::showImportWindow)
        ->setObjectName(QStringLiteral("importAction"));
    menu->addSeparator();
    m_accountAction = menu->addAction(tr("Quorvine A&ccount..."), this, [this] { showQuorvineAccountScreen(); });
    m_accountAction->setObjectName(QStringLiteral("quorvineAccountAction"));
    m_accountAction->setStatusTip(tr("Sign in or sign up"));
    menu->addSeparator();
    m_signOutAction = menu->addAction(tr("Sign &Out"), this, [this] { m_state->quorAccount()->auth()->logout(); });
    m_signOutAction->setObjectName(QStringLiteral("signOutAction"));
    menu->addSeparator();
    // Quitting closes the window instead of ending the program directly, so closeEvent runs and
    // the layout is saved on this way out too.
    QAction* quit = menu->addAction(tr("&Quit"), this, &QWidget::close);
    quit->setObjectName(QStringLiteral("quitAction"));
    quit->setShortcut(QKeySequence::Quit);
    // On macOS the role moves the entry into the application menu; the Preferences and About
    // entries get theirs for the same reason.
    quit->setMenuRole(QAction::QuitRole);
}

void MainWindow::setupEditMenu()
{
    QMenu* menu = menuBar()->addMenu(tr("&Edit"));
    menu->setObjectName(QStringLiteral("editMenu"));
    QAction* find = menu->addAction(tr("&Find..."), this, &MainWindow::showSearchWindow);
    find->setObjectName(QStringLiteral("findAction"));
    // The standard key gives the platform's own find shortcut.
    find->setShortcut(QKeySequence::Find);
    menu->addSeparator();
    QAction* preferences = menu->addAction(tr("&Preferences..."), this, &MainWindow::showSettingsWindow);
    preferences->setObjectName(QStringLiteral("preferencesAction"));
    preferences->setMenuRole(QAction::PreferencesRole);
}

void MainWindow::setupAccountMenu()
{
    QMenu* menu = menuBar()->addMenu(tr("&Account"));
    menu->setObjectName(QStringLiteral("accountMenu"));
    menu->addAction(tr("&Edit..."), this, &MainWindow::showEditAccountDialog)
        ->setObjectName(QStringLiteral("editAccountAction"));
    // Acts on the current account, whereas the sidebar's context menu sends the id of the row it
    // was opened on.
    QAction* reconcile = menu->addAction(tr("&Reconcile..."), this, &MainWindow::showReconciliationWindow);
    reconcile->setObjectName(QStringLiteral("reconcileAction"));
    reconcile->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    menu->addAction(tr("Reconciliation &History..."), this, &MainWindow::showReconciliationHistoryWindow)
        ->setObjectName(QStringLiteral("reconciliationHistoryAction"));
    menu->addAction(tr("Rename &Payees..."), this, &MainWindow::showPayeesWindow)
        ->setObjectName(QStringLiteral("payeesAction"));
    menu->addSeparator();
    menu->addAction(tr("&Share..."), this, &MainWindow::showShareAccountDialog)
        ->setObjectName(QStringLiteral("shareAction"));
    menu->addSeparator();
    menu->addAction(tr("&Delete"), this, &MainWindow::deleteCurrentAccount)
        ->setObjectName(QStringLiteral("deleteAccountAction"));
}

void MainWindow::setupViewMenu()
{
    QMenu* menu = menuBar()->addMenu(tr("&View"));
    menu->setObjectName(QStringLiteral("viewMenu"));
    QAction* reports = menu->addAction(tr("&Reports"), this, &MainWindow::showReportsWindow);
    reports->setObjectName(QStringLiteral("reportsAction"));
    // The Ctrl digits of this menu leave the Alt digits free, which the sidebar gives to its first
    // ten rows.
    reports->setShortcut(QKeySequence(QStringLiteral("Ctrl+2")));
    QAction* recurring = menu->addAction(tr("Re&curring Transactions"), this, &MainWindow::showRecurringWindow);
    recurring->setObjectName(QStringLiteral("recurringAction"));
    recurring->setShortcut(QKeySequence(QStringLiteral("Ctrl+3")));
    QAction* categories = menu->addAction(tr("C&ategories"), this, &MainWindow::showCategoriesWindow);
    categories->setObjectName(QStringLiteral("categoriesAction"));
    categories->setShortcut(QKeySequence(QStringLiteral("Ctrl+4")));
}

void MainWindow::setupHelpMenu()
{
    QMenu* menu = menuBar()->addMenu(tr("&Help"));
    menu->setObjectName(QStringLiteral("helpMenu"));
    QAction* about = menu->addAction(tr("&About Quorvine Tallimor"), this, &MainWindow::showAbout);
    about->setObjectName(QStringLiteral("aboutAction"));
    about->setMenuRole(QAction::AboutRole);
    // The handler is made inside the lambda, on each use: at the time the menu is built
    // m_statusBar does not point to a bar yet, and a handler made here would keep that pointer.
    // The update check below follows the same rule.
    menu->addAction(tr("What's &New..."), this, [this] {
            QuorUpdate::showWhatsNewManual(Application::updateConfig(), QStringLiteral("Quorvine Tallimor"), this,
                                           statusHandler(m_statusBar));
        })->setObjectName(QStringLiteral("whatsNewAction"));
    menu->addAction(tr("Check for &Updates..."), this, [this] {
            QuorUpdate::runManualCheck(Application::updateConfig(), QStringLiteral("Quorvine Tallimor"), this,
                                       statusHandler(m_statusBar));
        })->setObjectName(QStringLiteral("checkUpdatesAction"));
    menu->addAction(tr("Send &Feedback..."), this, [this] {
            QuorFeedback::openFeedback(Application::feedbackConfig(), this);
        })->setObjectName(QStringLiteral("feedbackAction"));
    menu->addSeparator();
    menu->addAction(tr("&Keyboard Shortcuts"), this, &MainWindow::showKeyboardShortcuts)
        ->setObjectName(QStringLiteral("keyboardShortcutsAction"));
    // Read once: the developer entries exist for this window's lifetime or not at all.
    if (qEnvironmentVariableIsEmpty("TALLIMOR_DEV"))
        return;
    // Reached when the variable holds any text at all, "0" included; unset and empty both count as
    // off.
    menu->addSeparator();
    menu->addAction(tr("Load &Sample Data"), this, &MainWindow::loadSampleData)
        ->setObjectName(QStringLiteral("loadSampleDataAction"));
    menu->addAction(tr("&Clear Sample Data"), this, &MainWindow::clearSampleData)
        ->setObjectName(QStringLiteral("clearSampleDataAction"));
}

// The page for a signed-in user without accounts; showNoAccountPage picks between it and the
// welcome page. It is returned without a parent, and the constructor hands it to the stack.
QWidget* MainWindow::buildEmptyPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("emptyPage"));
    auto* layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignCenter);
    layout->setSpacing(12);

    // The code point lies in Unicode's private use area, so it shows as an icon only in the
    // Material Icons font set below. The sidebar uses the same glyph for accounts of type Other.
    auto* glyph = new QLabel(QString(QChar(0xE850)), page);
    QFont iconFont(QStringLiteral("Material Icons"));
    iconFont.setPixelSize(96);
    glyph->setFont(iconFont);
    glyph->setAlignment(Qt::AlignCenter);
    glyph->setStyleSheet(QStringLiteral("color: %1;").arg(Style::Color::accentLight().name()));
    layout->addWidget(glyph);
    layout->addSpacing(8);

    auto* title = new QLabel(tr("Welcome to Quorvine Tallimor"), page);
    title->setAlignment(Qt::AlignCenter);
    Style::Font::applyRole(title, Style::Font::Headline);
    layout->addWidget(title);

    auto* subtitle = new QLabel(tr("Create your first account to get started."), page);
    subtitle->setAlignment(Qt::AlignCenter);
    Style::Font::applyRole(subtitle, Style::Font::Subhead);
    subtitle->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(Style::Color::Muted)));
    layout->addWidget(subtitle);
    layout->addSpacing(16);

    // The equal stretches on both sides keep the button centred at its own size instead of letting
    // it fill the row.
    auto* buttonRow = new QHBoxLayout;
    auto* create = new QPushButton(tr("Create Account"), page);
    create->setObjectName(QStringLiteral("emptyPageCreateButton"));
    Style::applyPrimaryButton(create);
    create->setMinimumSize(180, 40);
    create->setCursor(Qt::PointingHandCursor);
    connect(create, &QPushButton::clicked, this, &MainWindow::showNewAccountDialog);
    buttonRow->addStretch(1);
    buttonRow->addWidget(create);
    buttonRow->addStretch(1);
    layout->addLayout(buttonRow);
    layout->addSpacing(12);

    auto* hintRow = new QHBoxLayout;
    auto* hint = new QLabel(tr("You can also import transactions from a CSV file via File › Import."), page);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    // Together with the word wrap this breaks a long translation into lines instead of widening
    // the page.
    hint->setMaximumWidth(480);
    hint->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(Style::Color::Muted)));
    Style::Font::applyRole(hint, Style::Font::Caption);
    hintRow->addStretch(1);
    hintRow->addWidget(hint);
    hintRow->addStretch(1);
    layout->addLayout(hintRow);
    return page;
}

// The account sidebar beside the page stack on a splitter.
void MainWindow::setupAccountList()
{
    // The window is passed as host of the Alt+digit shortcuts, not as parent; the sidebar gets its
    // parent when it is added to the splitter.
    m_sidebar = new AccountSidebar(m_state, this);
    // Both pointers are borrowed: the list and the total label are children of the sidebar and
    // live as long as it does.
    m_accountList = m_sidebar->list();
    m_totalLabel = m_sidebar->totalLabel();
    connectSidebar();

    m_splitter = new QSplitter(Qt::Horizontal);
    m_splitter->setObjectName(QStringLiteral("mainSplitter"));
    // Dragging the handle changes the list's visible width, and the rows carry that width in their
    // size hints, so they have to be fitted again.
    connect(m_splitter, &QSplitter::splitterMoved, m_sidebar, &AccountSidebar::fitRowWidths);
    m_splitter->addWidget(m_sidebar);
    m_splitter->addWidget(m_stack);
    // Width gained by enlarging the window goes to the pages; the sidebar keeps its own, within
    // its limits of 260 to 500.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setCollapsible(0, false);
    m_splitter->setCollapsible(1, false);
    m_splitter->setChildrenCollapsible(false);
    const QSettings settings;
    // Without a stored state the sidebar starts at 280 and the pages at 1000, together the 1280 of
    // the default window width.
    if (settings.contains(QLatin1String(kSplitterKey)))
        m_splitter->restoreState(settings.value(QLatin1String(kSplitterKey)).toByteArray());
    else
        m_splitter->setSizes({280, 1000});
    setCentralWidget(m_splitter);
}

// Rebuilds without waiting for the next event-loop turn, except during an import: then the sidebar
// only notes the rebuild as due and does it when the import has finished. A rebuild already
// scheduled is covered by this one.
void MainWindow::refreshAccountList()
{
    m_sidebar->rebuild();
}

void MainWindow::onAccountClicked(QListWidgetItem* item)
{
    const QString id = item ? item->data(Qt::UserRole).toString() : QString();
    if (!id.isEmpty())
        selectAccount(id);
}

void MainWindow::onAccountsChanged()
{
    // Must not rebuild directly: a drag in the sidebar stores the new order from inside the drop,
    // and the signal that follows would delete rows the view is still moving.
    m_sidebar->scheduleRebuild();
}

// Makes an account the current one everywhere. The id is not checked here, so callers pass that of
// a live account.
void MainWindow::selectAccount(const QString& accountId)
{
    // Set before the rest because a sidebar rebuild takes the row to highlight from here.
    m_state->setCurrentAccountId(accountId);
    // The register gets its account before it is brought to the front, so it does not appear with
    // the rows of the previous one.
    m_registerPage->setAccountId(accountId);
    m_stack->setCurrentWidget(m_registerPage);
    // Sets the list's current row only. The sidebar reports an activation on a click or a
    // shortcut, not on this, so the call does not come back here.
    m_sidebar->highlight(accountId);
}

// The windows below are opened through SecondaryWindows as each of them
// joins the program; until then their menu entries open nothing.
void MainWindow::showReportsWindow()
{
    SecondaryWindows::showSingle<ReportsScreen>(m_state, tr("Reports"), QSize(800, 600), this);
}

void MainWindow::showRecurringWindow()
{
    // The window follows the recurring items itself while it is shown,
    // reading them once per burst of changes (a catch-up posts hundreds).
    SecondaryWindows::showSingle<RecurringScreen>(
        m_state, tr("Recurring Transactions"), QSize(700, 500), this, [this](RecurringScreen* window) {
            // Both are refreshed at once, as postings made in that window change the rows of the
            // register and the balances of the sidebar.
            connect(window, &RecurringScreen::transactionsChanged, this, [this] {
                m_registerPage->refresh();
                refreshAccountList();
            });
        });
}

void MainWindow::showSearchWindow()
{
    SearchScreen* search = SecondaryWindows::showSingle<SearchScreen>(
        m_state, tr("Search Transactions"), QSize(800, 550), this, [this](SearchScreen* window) {
            // The search window edits the row itself; the request is only news.
            connect(window, &SearchScreen::editTransactionRequested, this, [](const QString&) {});
        });
    // Stands after the call that shows the window, so each Find puts the cursor in the search
    // field.
    search->focusSearch();
}

void MainWindow::showCategoriesWindow()
{
    SecondaryWindows::showSingle<CategoriesScreen>(m_state, tr("Categories"), QSize(600, 500), this);
}

void MainWindow::showSettingsWindow()
{
    SecondaryWindows::showSingle<SettingsScreen>(m_state, tr("Preferences"), QSize(500, 550), this,
                                                 [this](SettingsScreen* settings) {
                                                     // A backup import writes with statements of
                                                     // its own and announces only this.
                                                     connect(settings, &SettingsScreen::deletedAccountRestored, this,
                                                             [this] {
                                                                 refreshAccountList();
                                                                 m_registerPage->refresh();
                                                             });
                                                 });
}

void MainWindow::showImportWindow()
{
    SecondaryWindows::showSingle<ImportScreen>(m_state, tr("Import Transactions"), QSize(650, 600), this,
                                               [this](ImportScreen* import) {
                                                   // If the service still counts as importing at this
                                                   // point, the sidebar keeps its rebuild as due until
                                                   // importFinished, so no separate check is needed
                                                   // here.
                                                   connect(import, &ImportScreen::importCompleted, this, [this] {
                                                       m_registerPage->refresh();
                                                       refreshAccountList();
                                                   });
                                               });
}

void MainWindow::showPayeesWindow()
{
    SecondaryWindows::showSingle<PayeeScreen>(m_state, tr("Payee Management"), QSize(550, 500), this,
                                              [this](PayeeScreen* payees) {
                                                  // The sidebar rows show no payee, so the register
                                                  // alone is refreshed. With the register as receiver
                                                  // the connection also ends when that page is
                                                  // destroyed.
                                                  connect(payees, &PayeeScreen::payeesChanged, m_registerPage,
                                                          &RegisterScreen::refresh);
                                              });
}

void MainWindow::showReconciliationWindow()
{
    // The guard tells the user itself why nothing opens, so a caller only has to return.
    if (!requireCurrentAccount())
        return;
    // Copied now, because the current account may change while the reconciliation window is open.
    const QString accountId = m_state->currentAccountId();
    // The look-up can come back empty even after the guard as far as its type goes; the title then
    // ends after the dash.
    const std::optional<Account> account = m_state->accounts()->getById(accountId);
    SecondaryWindows::openReconciliation<ReconciliationScreen>(
        m_state, accountId, tr("Reconcile — %1").arg(account ? account->name : QString()), this, [this] {
            m_registerPage->refresh();
            refreshAccountList();
        });
}

void MainWindow::showReconciliationHistoryWindow()
{
    if (!requireCurrentAccount())
        return;
    // The lambda below takes this copy by value, so the window gets the account that was current
    // when it was asked for.
    const QString accountId = m_state->currentAccountId();
    SecondaryWindows::showSingle<ReconciliationHistoryScreen>(
        m_state, tr("Reconciliation History"), QSize(750, 500), this, {},
        [accountId](ReconciliationHistoryScreen* window) { window->setAccountId(accountId); });
}

// An account deleted while it was current (by a sync, say, while a row was
// being typed into it) is no account to act on.
bool MainWindow::requireCurrentAccount()
{
    // Asks whether the account is live rather than whether an id is set, since the id may outlast
    // its account.
    if (currentAccountIsLive())
        return true;
    m_statusBar->showMessage(tr("Select an account first"), kBriefMs);
    return false;
}

void MainWindow::updatePendingRecurring()
{
    // The count is read anew on each call and not taken from a signal, so signals of different
    // kinds can share this slot and repeated calls do no harm.
    m_statusBar->setPendingRecurring(m_state->recurringService()->pendingCount());
}

// Runs once at start and then on each tick of the hourly timer.
void MainWindow::runAutoPost()
{
    // The number of items posted; with none the method ends without a message, so the hourly runs
    // go unnoticed while nothing is due.
    const int posted = m_state->recurringService()->processAutoPost();
    if (posted <= 0)
        return;
    // The count selects the plural form of the translation and replaces %n: 3 gives "Auto-posted 3
    // recurring transaction(s)" where no translation is installed.
    m_statusBar->showMessage(tr("Auto-posted %n recurring transaction(s)", nullptr, posted), kErrorMs);
    // The register is not refreshed here, because it hears of a posting through
    // transactionsChanged.
    refreshAccountList();
}

// Opens the stored current account if it is still live, otherwise the first account, otherwise a
// page without one. With a deleted account stored and A and B live, A opens, which is also the top
// row since the sidebar lists the same query in the same order.
void MainWindow::selectInitialAccount()
{
    const QString current = m_state->currentAccountId();
    const QList<Account> accounts = m_state->accounts()->getAll();
    // The look-up also finds deleted accounts, whose register must not come back.
    const std::optional<Account> stored = current.isEmpty() ? std::nullopt : m_state->accounts()->getById(current);
    if (stored && !stored->isDeleted())
        selectAccount(current);
    else if (!accounts.isEmpty())
        selectAccount(accounts.constFirst().id);
    else
        showNoAccountPage();
}

void MainWindow::showNoAccountPage()
{
    // A signed-in user is only offered to create an account; anyone else gets the welcome page,
    // which offers signing in as well.
    if (m_state->quorAccount()->isAuthenticated())
        m_stack->setCurrentWidget(m_emptyPage);
    else
        m_stack->setCurrentWidget(m_welcomePage);
}

void MainWindow::showAbout()
{
    // The text is HTML, so the version is escaped before it is put in.
    const QString text =
        tr("<h3>Quorvine Tallimor</h3>"
           "<p>Version %1</p>"
           "<p>A digital tallimor register for tracking household finances.</p>"
           "<p>Made by Quorvine.</p>"
           "<p><a href=\"https://www.quorvine.com/tallimor\">www.quorvine.com/tallimor</a></p>"
           "<p><small>This application uses the Qt framework under the GNU Lesser General Public License "
           "version 3. See <a href=\"https://www.qt.io\">www.qt.io</a>; the Qt source code is available at "
           "<a href=\"https://download.qt.io\">download.qt.io</a>.</small></p>")
            .arg(QCoreApplication::applicationVersion().toHtmlEscaped());
    MessageBox::about(this, tr("About Quorvine Tallimor"), text);
}

// The keys are written out again here: Ctrl+N, Ctrl+Shift+N, Ctrl+R and Ctrl+2 to Ctrl+4 repeat
// the menus' shortcuts, and the Alt keys those of the sidebar. A shortcut changed there has to be
// changed here too. The first arg call fills %1 to %8, after which %9 is the lowest marker left
// and takes Ctrl+3, and so on up to Alt+0 for %13.
void MainWindow::showKeyboardShortcuts()
{
    // One text for the translators; the keys are filled in afterwards in
    // the desktop's own notation, %1 to %8 first so that %10 to %13 are
    // read as two-digit markers.
    const QString text =
        tr("<h3>Register</h3><table cellspacing=\"6\">"
           "<tr><td><b>%1</b></td><td>Save transaction</td></tr>"
           "<tr><td><b>%2</b></td><td>Insert new transaction</td></tr>"
           "<tr><td><b>%3</b></td><td>Delete current transaction</td></tr>"
           "<tr><td><b>Tab / Shift+Tab</b></td><td>Next / previous field</td></tr>"
           "<tr><td><b>' (apostrophe)</b></td><td>Copy value from field above</td></tr></table>"
           "<h3>Date Field</h3><table cellspacing=\"6\">"
           "<tr><td><b>t</b></td><td>Today</td></tr>"
           "<tr><td><b>+ / -</b></td><td>Next / previous day</td></tr>"
           "<tr><td><b>m / h</b></td><td>First / last day of month</td></tr>"
           "<tr><td><b>y / r</b></td><td>First / last day of year</td></tr>"
           "<tr><td><b>w / k</b></td><td>First / last day of week</td></tr></table>"
           "<h3>General</h3><table cellspacing=\"6\">"
           "<tr><td><b>%4</b></td><td>New transaction</td></tr>"
           "<tr><td><b>%5</b></td><td>New account</td></tr>"
           "<tr><td><b>%6</b></td><td>Reconcile account</td></tr>"
           "<tr><td><b>%7</b></td><td>Search transactions</td></tr>"
           "<tr><td><b>%8</b></td><td>Reports</td></tr>"
           "<tr><td><b>%9</b></td><td>Recurring transactions</td></tr>"
           "<tr><td><b>%10</b></td><td>Categories</td></tr></table>"
           "<h3>Accounts</h3><table cellspacing=\"6\">"
           "<tr><td><b>%11 &ndash; %12</b></td><td>Switch to account 1&ndash;9</td></tr>"
           "<tr><td><b>%13</b></td><td>Switch to account 10</td></tr></table>")
            .arg(nativeKeys("Ctrl+Return"), nativeKeys("Ctrl+I"), nativeKeys("Ctrl+D"), nativeKeys("Ctrl+N"),
                 nativeKeys("Ctrl+Shift+N"), nativeKeys("Ctrl+R"), nativeKeys("Ctrl+F"), nativeKeys("Ctrl+2"))
            .arg(nativeKeys("Ctrl+3"), nativeKeys("Ctrl+4"), nativeKeys("Alt+1"), nativeKeys("Alt+9"),
                 nativeKeys("Alt+0"));
    MessageBox::information(this, tr("Keyboard Shortcuts"), text);
}

void MainWindow::loadSampleData()
{
    SampleDataService samples(m_state->database());
    // Checked first so that a second click does not add the samples again.
    if (samples.hasSampleData()) {
        MessageBox::information(this, tr("Sample Data"), tr("Sample data is already loaded."));
        return;
    }
    samples.loadSampleData();
    // Asked for directly instead of relying on a signal from the service, so the sample accounts
    // are listed when the message appears.
    refreshAccountList();
    m_statusBar->showMessage(tr("Sample data loaded"), kBriefMs);
}

void MainWindow::clearSampleData()
{
    SampleDataService samples(m_state->database());
    // With nothing to clear the database is left untouched and the user is told so.
    if (!samples.hasSampleData()) {
        MessageBox::information(this, tr("Sample Data"), tr("No sample data to clear."));
        return;
    }
    samples.clearSampleData();
    // Takes the cleared accounts out of the list and the total; the rebuild also brings the
    // pending count up to date through its rebuilt signal.
    refreshAccountList();
    m_statusBar->showMessage(tr("Sample data cleared"), kBriefMs);
}

// Saves the layout that the constructor and setupAccountList restore at the next start. It is
// written before the event goes on to the base class, while window and splitter still have their
// sizes.
void MainWindow::closeEvent(QCloseEvent* event)
{
    QSettings settings;
    settings.setValue(QLatin1String(kGeometryKey), saveGeometry());
    if (m_splitter)
        settings.setValue(QLatin1String(kSplitterKey), m_splitter->saveState());
    QMainWindow::closeEvent(event);
}
