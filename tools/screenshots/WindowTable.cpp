/*
 * Builds the table of pictures: each entry joins a name to a function that makes the window from
 * the scene and, for boxes and popups, to a second function that makes that window open something.
 * ShotRunner calls the maker once per theme, shows the window, then either grabs it or runs the
 * second function and grabs what appears. Makers return a plain pointer which the runner owns and
 * deletes after the picture. Widgets inside the windows are mostly reached by object name, so
 * renaming one there changes a picture here without a compile error.
 */
#include "WindowTable.h"

#include "ShotScene.h"

#include "app/AppState.h"
#include "app/Application.h"
#include "data/CategoryRepository.h"
#include "data/RecurringRepository.h"
#include "data/TransactionRepository.h"
#include "ui/MainWindow.h"
#include "ui/dialogs/AccountFormDialog.h"
#include "ui/dialogs/CategoryFormDialog.h"
#include "ui/dialogs/RecurringFormDialog.h"
#include "ui/dialogs/RegisterFilterDialog.h"
#include "ui/dialogs/SplitEditorDialog.h"
#include "ui/dialogs/TransactionDetailsDialog.h"
#include "ui/dialogs/TransactionFormDialog.h"
#include "ui/FileDialog.h"
#include "ui/TransactionActions.h"
#include "ui/screens/ImportProgressDialog.h"
#include "ui/screens/CategoriesScreen.h"
#include "ui/screens/ImportScreen.h"
#include "ui/screens/PayeeScreen.h"
#include "ui/screens/ReconciliationHistoryScreen.h"
#include "ui/screens/ReconciliationScreen.h"
#include "ui/screens/RecurringScreen.h"
#include "ui/screens/RegisterFilter.h"
#include "ui/screens/ReportsScreen.h"
#include "ui/screens/SearchScreen.h"
#include "ui/screens/RegisterScreen.h"
#include "ui/screens/WelcomeScreen.h"
#include "ui/screens/SettingsScreen.h"

#include <QuorAccount/AccountScreen.h>
#include <QuorAccount/ShareMembersDialog.h>
#include <QuorFeedback/FeedbackDialog.h>
#include <QuorUpdate/Artifact.h>
#include <QuorUpdate/UpdateDialog.h>
#include <QuorUpdate/WhatsNewDialog.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTreeView>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// Passed to both update windows, so that they show the same name in every language.
const QString kProductName = QStringLiteral("Quorvine Tallimor");

// The size the main window first opens at.
const QSize kMainWindowSize(1280, 900);

// The main window with one of its pages in front; `page` picks it.
QWidget* mainWindowOn(const ShotScene& scene, const std::function<QWidget*(MainWindow*)>& page)
{
    // The window has to exist before `page` is called, because the page is one of its own parts
    // and not something made for the picture.
    auto* window = new MainWindow(scene.state());
    window->pages()->setCurrentWidget(page(window));
    return window;
}

// Serves the register pictures and also the boxes opened over the register, such as
// delete-account, which need an account selected first.
QWidget* registerIn(const ShotScene& scene, bool twoLines)
{
    auto* window = new MainWindow(scene.state());
    window->selectAccount(scene.firstAccount().id);
    window->registerPage()->setTwoLineMode(twoLines);
    return window;
}

// A secondary window as the main window shows it: made, then refreshed.
template <class Screen>
QWidget* refreshed(const ShotScene& scene)
{
    // Works for a screen that is made from the application state alone and has refresh(). Being a
    // plain function for each screen type, refreshed<PayeeScreen> can stand in the table as a
    // maker without a lambda.
    auto* window = new Screen(scene.state());
    window->refresh();
    return window;
}

QWidget* recurringForm(const ShotScene& scene)
{
    const QList<RecurringTransaction> items = scene.state()->recurringRepo()->getAll();
    // first() must not be called on an empty list. Without recurring items the blank form is
    // drawn, the same one that recurring-form-new shows.
    if (items.isEmpty())
        return new RecurringFormDialog(scene.state());
    return new RecurringFormDialog(scene.state(), items.first());
}

QWidget* reconciliation(const ShotScene& scene)
{
    auto* window = new ReconciliationScreen(scene.state());
    // Starts on the account at once, so the picture shows a reconciliation under way and not a
    // window waiting for a choice.
    window->startReconciliation(scene.firstAccount().id);
    return window;
}

QWidget* reconciliationHistory(const ShotScene& scene)
{
    auto* window = new ReconciliationHistoryScreen(scene.state());
    // The scene gives this same account a past reconciliation; with another account the history
    // could be drawn without a row.
    window->setAccountId(scene.firstAccount().id);
    return window;
}

QWidget* reportsTab(const ShotScene& scene, int tab)
{
    auto* window = new ReportsScreen(scene.state());
    window->refresh();
    // If no tab widget has this name, the window stays on the tab it opened with. The picture is
    // still written under the requested report's name, so a wrong name here shows only in the
    // picture itself.
    if (auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("reportTabs")))
        tabs->setCurrentIndex(tab);
    return window;
}

// A search as a user types it: a payee part, all accounts.
QWidget* searchFor(const ShotScene& scene)
{
    auto* window = new SearchScreen(scene.state());
    window->refresh();
    if (auto* text = window->findChild<QLineEdit*>(QStringLiteral("searchEdit")))
        text->setText(QStringLiteral("Market"));
    // Called outright, so the results do not depend on what setting the text sets off by itself.
    window->performSearch();
    return window;
}

// The import window once it has read the scene's QIF file.
QWidget* importInspected(const ShotScene& scene)
{
    auto* window = new ImportScreen(scene.state());
    window->refresh();
    // The format is chosen before the file, so that the file is read as QIF.
    if (auto* qif = window->findChild<QRadioButton*>(QStringLiteral("qifRadio")))
        qif->setChecked(true);
    // The name has to be handed over before selectFile, which is the step that asks for one;
    // nobody is there to pick a file by hand.
    FileDialog::setNextFileNames({scene.qifPath()});
    window->selectFile();
    return window;
}

// One picture per report, in the order of the window's tabs.
QList<WindowShot> reportShots()
{
    // The position in this list is the tab number: "tax" at index 2 gives reports-tax, drawn from
    // tab 2. A report added in the middle of the window's tabs must go in at the same place here,
    // or the later pictures get each other's names.
    const QStringList reports = {QStringLiteral("category-spending"), QStringLiteral("payee-summary"),
                                 QStringLiteral("tax"),               QStringLiteral("income-expense"),
                                 QStringLiteral("cash-flow"),         QStringLiteral("year-over-year"),
                                 QStringLiteral("account-summary"),   QStringLiteral("transaction-list")};
    QList<WindowShot> shots;
    for (int tab = 0; tab < reports.size(); ++tab) {
        // `tab` is captured by value because the maker runs long after this loop has ended; a
        // reference would be left dangling.
        shots.append({QStringLiteral("reports-") + reports.at(tab),
                      [tab](const ShotScene& s) { return reportsTab(s, tab); }, QSize(800, 600)});
    }
    return shots;
}

// `page` is a row of the settings list. The table uses 0 for general, 1 for register, 2 for data
// and 3 for about, so moving a row means changing those numbers.
QWidget* settingsPage(const ShotScene& scene, int page)
{
    auto* window = new SettingsScreen(scene.state());
    // As the main window opens it: filled from the stored preferences.
    window->refresh();
    if (auto* list = window->findChild<QListWidget*>(QStringLiteral("settingsCategories")))
        list->setCurrentRow(page);
    return window;
}

// Takes the first category without a parent. If there is none, the form gets two empty strings,
// just as category-form-top does.
QWidget* categoryForm(const ShotScene& scene)
{
    const QList<Category> categories = scene.state()->categories()->getAll();
    for (const Category& category : categories) {
        if (category.parentId.isEmpty())
            return new CategoryFormDialog(category.id, category.name);
    }
    return new CategoryFormDialog(QString(), QString());
}

// The texts the main window hands the sharing window, from its catalogue.
QuorAccount::ShareMembersDialog::Strings sharingTexts(const ShotScene& scene)
{
    // Looks texts up in the "MainWindow" context, so each one must match the main window's source
    // text to the letter. For a text without a match translate() returns the English source, and
    // the picture then mixes languages without any error.
    const auto tr = [](const char* text) { return QCoreApplication::translate("MainWindow", text); };
    QuorAccount::ShareMembersDialog::Strings strings;
    strings.title = tr("Share Account");
    // The account is known here, so its name is filled in at once, unlike the %1 in
    // removeConfirmText.
    strings.heading = tr("Sharing: %1").arg(scene.firstAccount().name);
    strings.description = tr("Share this account with members of your Quorvine family group. They'll see the same "
                             "register, balances, and reconciliation history on their devices.");
    strings.sharedWithHeader = tr("Shared with");
    strings.emptyText = tr("Not shared with anyone yet.");
    strings.noGroupText = tr("You are not in a Quorvine family group yet. Create one or join one in your Quorvine "
                             "account to share accounts.");
    strings.shareButton = tr("Share");
    strings.removeButton = tr("Remove access");
    strings.closeButton = tr("Close");
    // Not passed through tr, so it stays the same in every language.
    strings.defaultRole = QStringLiteral("member");
    strings.shareFailedTitle = tr("Share Failed");
    strings.removeFailedTitle = tr("Remove Failed");
    strings.removeConfirmTitle = tr("Remove Share");
    // The %1 is left in the text, since the member it speaks of is not known until one is picked
    // in the window.
    strings.removeConfirmText = tr("Remove %1's access to this account?");
    return strings;
}

// A release made up on the spot, so the update window can be drawn without looking one up. Its
// version must stay above the 1.1.5 that the table passes as the other version, or the window
// would offer a step back.
QuorUpdate::Artifact newerVersion()
{
    QuorUpdate::Artifact artifact;
    artifact.version = QStringLiteral("1.2.0");
    artifact.notes = QStringLiteral("- Faster register scrolling\n- Reports by payee\n- Fixes for QIF import");
    artifact.pageUrl = QUrl(QStringLiteral("https://downloads.quorvine.com/tallimor/stable/1.2.0"));
    return artifact;
}

// Chooses the window's menu entry of that object name.
void choose(QWidget* window, const char* action)
{
    // A missing or disabled entry does nothing here; the runner then finds no box, reports that
    // the shot opened nothing and counts the picture as failed.
    if (auto* entry = window->findChild<QAction*>(QLatin1String(action)))
        entry->trigger();
}

void click(QWidget* window, const char* button)
{
    // click() acts as a user's click would, so a disabled button does nothing. Whatever makes the
    // button usable, such as a selection, has to be done before.
    if (auto* target = window->findChild<QAbstractButton*>(QLatin1String(button)))
        target->click();
}

// A change of amount on a reconciled row of the first account, which asks
// before it is stored; the question is answered No.
void editReconciled(const ShotScene& scene, QWidget* window)
{
    for (const Transaction& row : scene.state()->transactions()->getByAccount(scene.firstAccount().id)) {
        // The first row that fits is enough, as one question makes one picture. If the account has
        // no reconciled row apart from transfers, nothing opens and the picture fails.
        if (row.reconciled && !row.isTransfer()) {
            TransactionActions::storeEdit(
                scene.state(), row.id, [](Transaction& stored) { stored.amount -= 100; }, QString(), std::nullopt,
                window);
            return;
        }
    }
}

void deleteFirstCategory(const ShotScene&, QWidget* window)
{
    auto* tree = window->findChild<QTreeView*>();
    // Without a row to select there is nothing to delete, and index(0, 0) would be invalid.
    if (!tree || !tree->model() || tree->model()->rowCount() == 0)
        return;
    tree->setCurrentIndex(tree->model()->index(0, 0));
    // The slot is looked up by name at run time: a rename still compiles, but the call then fails
    // with only a warning. In the same thread the slot runs directly, so this line returns after
    // its question has been closed.
    QMetaObject::invokeMethod(window, "onDeleteCategory");
}

void mergeAllPayees(const ShotScene&, QWidget* window)
{
    // The selection comes before the click, since the merge works on the selected payees.
    if (auto* list = window->findChild<QListWidget*>(QStringLiteral("payeeList")))
        list->selectAll();
    click(window, "mergeButton");
}

void chooseBackup(const ShotScene& scene, QWidget* window)
{
    // Set before the click that asks for a file. The scene's QIF file serves as the chosen one, so
    // no backup has to be made for this picture.
    FileDialog::setNextFileName(scene.qifPath());
    click(window, "importBackupButton");
}

// Picks another language; the stored choice is put back afterwards, so the
// later pictures show this run's language as the chosen one.
void pickOtherLanguage(const ShotScene&, QWidget* window)
{
    auto* languages = window->findChild<QComboBox*>(QStringLiteral("languageCombo"));
    if (!languages)
        return;
    // Read before the combo box is touched, because choosing an entry changes the stored language
    // and this value is needed to restore it.
    const QString current = Application::currentLanguage(false);
    for (int i = 0; i < languages->count(); ++i) {
        const QString code = languages->itemData(i).toString();
        // Passes over an entry without a code and both languages that currentLanguage reports. If
        // it gives "de" for false and "en" for true, the codes "", "en", "de", "fr" lead to "fr"
        // at index 3.
        if (!code.isEmpty() && code != current && code != Application::currentLanguage(true)) {
            languages->setCurrentIndex(i);
            // One change is enough; going on would set off a further change for each remaining
            // language.
            break;
        }
    }
    Application::setPreferredLanguage(current);
}

void openCalendar(const ShotScene&, QWidget* window)
{
    auto* date = window->findChild<QWidget*>(QStringLiteral("dateField"));
    if (!date)
        return;
    date->setFocus();
    // sendEvent delivers the key before it returns, so the event can live on the stack and the
    // popup is already up when the runner looks for it. A popup does not hold up this function as
    // a modal box would.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    QApplication::sendEvent(date, &press);
}

QWidget* importing(const ShotScene&)
{
    auto* dialog = new ImportProgressDialog(QCoreApplication::translate("ImportScreen", "Importing..."),
                                            QCoreApplication::translate("ImportScreen", "Cancel"), nullptr);
    dialog->setRange(0, 100);
    // A value inside the range shows the import part of the way through, at 40 of 100.
    dialog->setValue(40);
    return dialog;
}

QWidget* returningWelcome(const ShotScene& scene)
{
    return mainWindowOn(scene, [](MainWindow* w) {
        // The mode is set while the page is being picked, before it is brought to the front, so it
        // is in place for the first paint.
        w->welcomePage()->setReturningUserMode(true);
        return w->welcomePage();
    });
}

}

// An entry holds the name, the maker, the size, whether it is drawn over the empty ledger, and the
// function that opens a box. An invalid QSize() leaves the window at its own size. Names become
// file names, so two equal ones would overwrite each other's picture. The runner's filter matches
// any part of a name: "register" draws register, register-two-line, register-filter and
// preferences-register.
QList<WindowShot> windowShots()
{
    return QList<WindowShot>{
        // The main window and its pages.
        {QStringLiteral("main-welcome"),
         [](const ShotScene& s) { return mainWindowOn(s, [](MainWindow* w) { return w->welcomePage(); }); },
         kMainWindowSize, true},
        {QStringLiteral("main-welcome-returning"), returningWelcome, kMainWindowSize, true},
        {QStringLiteral("main-empty"),
         [](const ShotScene& s) { return mainWindowOn(s, [](MainWindow* w) { return w->emptyPage(); }); },
         kMainWindowSize, true},
        {QStringLiteral("register"), [](const ShotScene& s) { return registerIn(s, false); }, kMainWindowSize},
        {QStringLiteral("register-two-line"), [](const ShotScene& s) { return registerIn(s, true); },
         kMainWindowSize},

        // Register dialogs.
        {QStringLiteral("transaction-form"),
         [](const ShotScene& s) { return new TransactionFormDialog(s.state(), s.samplePayment()); }, QSize()},
        {QStringLiteral("transaction-form-new"),
         [](const ShotScene& s) { return new TransactionFormDialog(s.state(), s.firstAccount().id); }, QSize()},
        {QStringLiteral("split-editor"),
         [](const ShotScene& s) {
             // The amount and the split lines come from the same sample payment, so the editor
             // shows parts that belong to the total.
             return new SplitEditorDialog(s.state(), s.samplePayment().amount, s.sampleSplit(), nullptr,
                                          s.firstAccount().currency);
         },
         QSize()},
        {QStringLiteral("transaction-details"),
         [](const ShotScene& s) { return new TransactionDetailsDialog(s.state(), s.samplePayment()); }, QSize()},
        {QStringLiteral("register-filter"),
         [](const ShotScene& s) { return new RegisterFilterDialog(s.state(), RegisterFilter()); }, QSize()},

        // Secondary windows, at the sizes the main window opens them with.
        {QStringLiteral("categories"), refreshed<CategoriesScreen>, QSize(600, 500)},
        {QStringLiteral("payees"), refreshed<PayeeScreen>, QSize(550, 500)},
        {QStringLiteral("recurring"), refreshed<RecurringScreen>, QSize(700, 500)},
        {QStringLiteral("search"), searchFor, QSize(800, 550)},
        {QStringLiteral("import-csv"), refreshed<ImportScreen>, QSize(650, 600)},
        {QStringLiteral("import-qif"), importInspected, QSize(650, 600)},
        {QStringLiteral("reconciliation"), reconciliation, QSize(1100, 720)},
        {QStringLiteral("reconciliation-history"), reconciliationHistory, QSize(750, 500)},
        {QStringLiteral("preferences-general"), [](const ShotScene& s) { return settingsPage(s, 0); },
         QSize(500, 550)},
        {QStringLiteral("preferences-register"), [](const ShotScene& s) { return settingsPage(s, 1); },
         QSize(500, 550)},
        {QStringLiteral("preferences-data"), [](const ShotScene& s) { return settingsPage(s, 2); },
         QSize(500, 550)},
        {QStringLiteral("preferences-about"), [](const ShotScene& s) { return settingsPage(s, 3); },
         QSize(500, 550)},

        // Dialogs of the account and review screens.
        {QStringLiteral("account-form-new"), [](const ShotScene&) { return new AccountFormDialog(); }, QSize()},
        {QStringLiteral("account-form-edit"),
         [](const ShotScene& s) { return new AccountFormDialog(s.firstAccount()); }, QSize()},
        {QStringLiteral("category-form"), categoryForm, QSize()},
        {QStringLiteral("category-form-top"), [](const ShotScene&) { return new CategoryFormDialog(QString(), QString()); },
         QSize()},
        {QStringLiteral("importing"), importing, QSize()},
        {QStringLiteral("calendar-popup"),
         [](const ShotScene& s) { return new TransactionFormDialog(s.state(), s.firstAccount().id); }, QSize(), false,
         openCalendar},

        // Boxes and questions, opened from their windows.
        {QStringLiteral("about"), [](const ShotScene& s) { return registerIn(s, false); }, kMainWindowSize, false,
         [](const ShotScene&, QWidget* w) { choose(w, "aboutAction"); }},
        {QStringLiteral("keyboard-shortcuts"), [](const ShotScene& s) { return registerIn(s, false); },
         kMainWindowSize, false, [](const ShotScene&, QWidget* w) { choose(w, "keyboardShortcutsAction"); }},
        {QStringLiteral("delete-account"), [](const ShotScene& s) { return registerIn(s, false); }, kMainWindowSize,
         false, [](const ShotScene&, QWidget* w) { choose(w, "deleteAccountAction"); }},
        {QStringLiteral("delete-transaction"), [](const ShotScene& s) { return registerIn(s, false); },
         kMainWindowSize, false,
         [](const ShotScene& s, QWidget* w) { TransactionActions::confirmAndDelete(s.state(), s.samplePayment(), w); }},
        {QStringLiteral("reconciled-change"), [](const ShotScene& s) { return registerIn(s, false); },
         kMainWindowSize, false, editReconciled},
        {QStringLiteral("delete-category"), refreshed<CategoriesScreen>, QSize(600, 500), false, deleteFirstCategory},
        {QStringLiteral("merge-payees"), refreshed<PayeeScreen>, QSize(550, 500), false, mergeAllPayees},
        {QStringLiteral("backup-import-mode"), [](const ShotScene& s) { return settingsPage(s, 2); }, QSize(500, 550),
         false, chooseBackup},
        {QStringLiteral("language-changed"), [](const ShotScene& s) { return settingsPage(s, 0); }, QSize(500, 550),
         false, pickOtherLanguage},
        {QStringLiteral("recurring-form"), recurringForm, QSize()},
        {QStringLiteral("recurring-form-new"), [](const ShotScene& s) { return new RecurringFormDialog(s.state()); },
         QSize()},

        // The windows of the maker's libraries.
        {QStringLiteral("quoraccount-account"),
         [](const ShotScene& s) { return new QuorAccount::AccountScreen(s.state()->quorAccount()); }, QSize()},
        {QStringLiteral("quoraccount-account-portal"),
         [](const ShotScene& s) {
             auto* window = new QuorAccount::AccountScreen(s.state()->quorAccount());
             // The tab is chosen before the window is handed over, as the runner shows and grabs
             // it without any further step.
             window->showTab(QuorAccount::AccountScreen::Portal);
             return window;
         },
         QSize()},
        {QStringLiteral("quoraccount-share"),
         [](const ShotScene& s) {
             // The backend still belongs to the scene, which must outlive this window; the runner
             // deletes the window as soon as its picture is taken.
             return new QuorAccount::ShareMembersDialog(s.state()->quorAccount(), s.sharingBackend(),
                                                        s.firstAccount().id, sharingTexts(s));
         },
         QSize()},
        {QStringLiteral("quorupdate-update"),
         [](const ShotScene&) { return new QuorUpdate::UpdateDialog(newerVersion(), QStringLiteral("1.1.5"), kProductName); },
         QSize()},
        {QStringLiteral("quorupdate-release-notes"),
         [](const ShotScene&) { return new QuorUpdate::WhatsNewDialog(Application::updateConfig(), kProductName); },
         QSize()},
        {QStringLiteral("quorfeedback"),
         [](const ShotScene&) { return new QuorFeedback::FeedbackDialog(Application::feedbackConfig()); }, QSize()},
    } + reportShots();
}
