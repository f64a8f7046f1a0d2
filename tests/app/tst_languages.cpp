/*
 * Starts the real application once for each language and checks what the user would see:
 * catalogues, Qt's own buttons, menus, the preferences window, Alt keys, dates and amounts.
 * startIn stores the language before it makes the application, so a case must call it before it
 * builds a window or reads a translated text. The clash helpers turn menus and windows into lists
 * of texts and return readable lines, where an empty list means success. Cases that need data
 * build it in an AppStateFixture and show the screens on its state.
 */
#include "app/Application.h"
#include "app/AppState.h"
#include "data/ReconciliationRepository.h"
#include "support/AppStateFixture.h"
#include "support/TestMain.h"
#include "data/RecurringRepository.h"
#include "ui/MainWindow.h"
#include "ui/dialogs/AccountFormDialog.h"
#include "ui/dialogs/CategoryFormDialog.h"
#include "ui/dialogs/RecurringFormDialog.h"
#include "ui/dialogs/RegisterFilterDialog.h"
#include "ui/dialogs/TransactionFormDialog.h"
#include "ui/AccountSidebar.h"
#include "ui/screens/CategoriesScreen.h"
#include "ui/screens/ImportScreen.h"
#include "ui/screens/RecurringScreen.h"
#include "ui/screens/RegisterFilter.h"
#include "ui/screens/RegisterScreen.h"
#include "ui/screens/ReportsScreen.h"
#include "ui/screens/SearchScreen.h"
#include "ui/screens/ReconciliationHistoryScreen.h"
#include "ui/screens/SettingsScreen.h"
#include "ui/widgets/SmartAmountField.h"
#include "ui/widgets/StatusBar.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QListWidget>
#include <QTableWidget>
#include <QSettings>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QTranslator>
#include <QUuid>

#include <memory>

namespace {

// The program reads its language once, when the application object is
// made; each case stores one and then starts the application as main does.
std::unique_ptr<Application> startIn(const QString& language)
{
    // sync() writes the value out before the application object is made, so the start below finds
    // this case's language and not that of the case before.
    QSettings settings(QStringLiteral("Quorvine"), QStringLiteral("Tallimor"));
    settings.setValue(QStringLiteral("ui/language"), language);
    settings.sync();
    // Qt keeps referring to argc and argv for as long as the application object lives. That object
    // outlives this call, so they are static and not locals.
    static int argc = 1;
    static char name[] = "tst_languages";
    static char* argv[] = {name, nullptr};
    return std::make_unique<Application>(argc, argv);
}

// Whether the program's catalogue for this language has been translated
// yet; until then only what needs no catalogue is checked.
bool catalogueFilled(const Application& app)
{
    // A translator gives an empty string for a text it does not hold, so the title of the File
    // menu serves as a probe. No translator at all counts as not filled. English gives false too,
    // as its catalogue holds only plural forms; callers therefore test for English first.
    return app.appTranslator() && !app.appTranslator()->translate("MainWindow", "&File").isEmpty();
}

// The Alt keys that more than one of the texts use, each with its texts.
QStringList clashes(const QString& where, const QStringList& texts)
{
    // Keyed by the shortcut that Qt derives from the ampersand: "&Copy" and "&Cut" both land under
    // ALT+C, and for a menu "Edit" the result is "Edit ALT+C: &Cut / &Copy". Texts without an Alt
    // key have an empty sequence and are left out.
    QMultiMap<QString, QString> byKey;
    for (const QString& text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            byKey.insert(key.toString().toUpper(), text);
    }
    QStringList found;
    // uniqueKeys names a shared key once, so three texts on one key make one line and not three.
    for (const QString& key : byKey.uniqueKeys()) {
        if (byKey.count(key) > 1)
            found << QStringLiteral("%1 %2: %3").arg(where, key, QStringList(byKey.values(key)).join(QStringLiteral(" / ")));
    }
    return found;
}

// The entries of a menu and, each on its own, of its submenus.
QStringList menuClashes(QMenu* menu)
{
    // Only the texts of one level are compared with each other, since an entry's key counts while
    // its own menu is open. The same letter may therefore appear again in a submenu.
    QStringList texts;
    QStringList found;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        texts << action->text();
        if (action->menu())
            found << menuClashes(action->menu());
    }
    // A context menu often has no title, so its object name stands in to tell the reader where the
    // clash is.
    return found << clashes(menu->title().isEmpty() ? menu->objectName() : menu->title(), texts);
}

// What a window shows with an Alt key: buttons, group boxes, tabs and the
// labels that lead to a field.
QStringList windowClashes(QWidget* window)
{
    QStringList texts;
    // Asks whether the widget would show if the window did, so widgets on a hidden page do not
    // count. Without this, two pages that are never on screen together would be reported as
    // clashing.
    const auto shown = [window](QWidget* widget) { return widget->isVisibleTo(window); };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // A label's Alt key works only through its buddy, the field that gets the focus.
        if (label->buddy() && shown(label))
            texts << label->text();
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (shown(button))
            texts << button->text();
    }
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        if (shown(box))
            texts << box->title();
    }
    for (QTabBar* tabs : window->findChildren<QTabBar*>()) {
        // A hidden tab bar fails the test in the loop condition and adds no texts.
        for (int i = 0; shown(tabs) && i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    }
    return clashes(window->windowTitle().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                  : window->windowTitle(),
                   texts);
}

// Right-clicks each row of the table and gives the clashes of every menu
// that opens.
QStringList rowMenuClashes(QAbstractItemView* table)
{
    QStringList found;
    // Counts over all rows, since some rows may rightly open no menu.
    int opened = 0;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        // Looks for the menu from the event loop its exec() runs; gone with
        // the row, so a row that opens no menu leaves nothing waiting.
        QTimer watch;
        // With an interval of 0 the timer fires on each turn of the event loop. It has to run
        // before the right-click is sent, because a menu's exec() does not return until the menu
        // is closed.
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                // Stopped first, so the same menu is not examined twice.
                watch.stop();
                found << menuClashes(menu);
                ++opened;
                // Closing the menu ends its exec(), which lets sendEvent return and the loop go on
                // to the next row.
                menu->close();
            }
        });
        watch.start();
        // The second column where there is one; a table with a single column gives min(1, 0) = 0.
        const int column = std::min(1, table->model()->columnCount() - 1);
        const QPoint pos = table->visualRect(table->model()->index(row, column)).center();
        // The event carries the point twice: in viewport coordinates, from which a view finds the
        // row, and in screen coordinates, where a menu opens. It goes to the viewport because that
        // is the widget under the mouse.
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, table->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(table->viewport(), &event);
    }
    // An empty table or a menu that never opened would otherwise yield no clashes and pass
    // unnoticed. The message goes into the same list, so it fails the case like a clash.
    if (opened == 0)
        found << QStringLiteral("no row menu opened in %1").arg(table->window()->metaObject()->className());
    return found;
}

void addLanguageRows()
{
    // Runs while no application object exists, so it relies on a static function alone. The column
    // name must match the one the cases fetch.
    QTest::addColumn<QString>("language");
    for (const QString& code : Application::supportedLanguages())
        QTest::newRow(qPrintable(code)) << code;
}

}

// No application object outside the cases: each case makes its own.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot's _data partner first and then the slot once for each row. The last
    // slot has no partner and runs once.
    void translatorsLoad_data();
    void translatorsLoad();
    void qtTextsFollowTheLanguage_data();
    void qtTextsFollowTheLanguage();
    void mainWindow_data();
    void mainWindow();
    void preferencesWindow_data();
    void preferencesWindow();
    void mnemonicsDoNotClash_data();
    void mnemonicsDoNotClash();
    void datesFollowTheLanguage_data();
    void datesFollowTheLanguage();
    void systemKeepsTheDesktopLocale();
};

void TestLanguages::translatorsLoad_data()
{
    addLanguageRows();
}

void TestLanguages::translatorsLoad()
{
    QFETCH(QString, language);
    const auto app = startIn(language);
    QCOMPARE(Application::currentLanguage(true), language);
    // Every language has a compiled-in catalogue; English holds only plural forms.
    QVERIFY(app->appTranslator());
    // Only the language part is compared, so a catalogue marked "de_DE" would match "de" as well.
    QCOMPARE(app->appTranslator()->language().left(2), language);
    // Qt's source texts are English already, so only the other languages need a translator for
    // them.
    QCOMPARE(app->qtTranslator() != nullptr, language != QLatin1String("en"));
}

void TestLanguages::qtTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    // The expected words are written out here. If Qt's catalogue did not load, every row but
    // English would get the source text "Cancel" and fail.
    QTest::newRow("en") << "en" << "Cancel";
    QTest::newRow("es") << "es" << "Cancelar";
    QTest::newRow("de") << "de" << "Abbrechen";
    QTest::newRow("fr") << "fr" << "Annuler";
    QTest::newRow("ja") << "ja" << QStringLiteral("キャンセル");
}

// Qt's own buttons (the Cancel of every dialog) speak the same language.
void TestLanguages::qtTextsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    const auto app = startIn(language);
    // Goes through the translators installed in the application, so it fails for one that was
    // loaded but not installed.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

void TestLanguages::mainWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("oneAccount");
    QTest::addColumn<QString>("twoAccounts");
    // English shows the source texts, with plural forms of its own.
    QTest::newRow("en") << "en" << "&File" << "1 account" << "2 accounts";
    QTest::newRow("es") << "es" << "&Archivo" << "1 cuenta" << "2 cuentas";
    QTest::newRow("de") << "de" << "&Datei" << "1 Konto" << "2 Konten";
    QTest::newRow("fr") << "fr" << "&Fichier" << "1 compte" << "2 comptes";
    QTest::newRow("ja") << "ja" << QStringLiteral("ファイル(&F)") << QStringLiteral("口座数: 1") << QStringLiteral("口座数: 2");
}

void TestLanguages::mainWindow()
{
    QFETCH(QString, language);
    QFETCH(QString, fileMenu);
    QFETCH(QString, oneAccount);
    QFETCH(QString, twoAccounts);
    const auto app = startIn(language);
    if (language != QLatin1String("en") && !catalogueFilled(*app))
        QSKIP("catalogues not filled yet");
    {
        // Declared after app, so the window and the fixture are destroyed before the application
        // object, which widgets must not outlive.
        AppStateFixture fixture;
        QVERIFY(fixture.isValid());
        fixture.addAccount(QStringLiteral("Checking"));
        MainWindow window(fixture.state());
        window.show();

        const QList<QAction*> menus = window.menuBar()->actions();
        QVERIFY(!menus.isEmpty());
        QCOMPARE(menus.first()->text(), fileMenu);

        if (oneAccount.isEmpty())
            return;
        QLabel* count = window.statusBarWidget()->accountCountLabel();
        // Needs no waiting, since the account was there before the window was made. It checks the
        // singular form, and the second account below checks the plural.
        QCOMPARE(count->text(), oneAccount);
        // The sidebar gathers account changes into one rebuild.
        fixture.addAccount(QStringLiteral("Savings"));
        // Runs the event loop until the label changes or the time is up; a plain comparison could
        // still read the old count.
        QTRY_COMPARE(count->text(), twoAccounts);
    }
}

void TestLanguages::preferencesWindow_data()
{
    addLanguageRows();
}

void TestLanguages::preferencesWindow()
{
    QFETCH(QString, language);
    const auto app = startIn(language);
    {
        AppStateFixture fixture;
        QVERIFY(fixture.isValid());
        SettingsScreen window(fixture.state());
        window.show();
        // The widths measured further down are of use only once the window has been laid out and
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The language names are each in their own language, whatever the
        // interface's, and the stored one is the one shown.
        auto* languages = window.findChild<QComboBox*>(QStringLiteral("languageCombo"));
        QVERIFY(languages);
        QStringList names;
        // Starts at 1, so the first entry is not held to the list of names. The order of the
        // others matters too.
        for (int i = 1; i < languages->count(); ++i)
            names << languages->itemText(i);
        QCOMPARE(names, QStringList({QStringLiteral("English"), QStringLiteral("Español"), QStringLiteral("Deutsch"),
                                     QStringLiteral("Français"), QStringLiteral("日本語")}));
        QCOMPARE(languages->currentData().toString(), language);

        if (language != QLatin1String("en") && !catalogueFilled(*app))
            QSKIP("catalogues not filled yet");
        auto* pages = window.findChild<QListWidget*>(QStringLiteral("settingsCategories"));
        QVERIFY(pages);
        const char* const sources[] = {"General", "Register", "Data & Sync", "About"};
        // Comes before the loop because it keeps sources[i] within the array; a page added to the
        // window must be added to the array as well.
        QCOMPARE(pages->count(), int(std::size(sources)));
        for (int i = 0; i < pages->count(); ++i) {
            // Asks the catalogue directly, so a missing entry shows as an empty string and not as
            // the source text.
            const QString translated = app->appTranslator()->translate("SettingsScreen", sources[i]);
            // English shows the source texts; every other language has its own.
            QCOMPARE(pages->item(i)->text(), translated.isEmpty() ? QString::fromLatin1(sources[i]) : translated);
            // Keeps the fallback above honest: in any language but English, an untranslated page
            // name fails here even though the window and the fallback agree.
            QCOMPARE(translated.isEmpty(), language == QLatin1String("en"));
            // The list is as wide as its longest entry needs.
            QVERIFY2(pages->sizeHintForIndex(pages->model()->index(i, 0)).width() <= pages->viewport()->width(),
                     qPrintable(pages->item(i)->text()));
        }
    }
}

void TestLanguages::mnemonicsDoNotClash_data()
{
    addLanguageRows();
}

// No two entries of one menu or one window share an Alt key, in any language.
void TestLanguages::mnemonicsDoNotClash()
{
    QFETCH(QString, language);
    const auto app = startIn(language);
    AppStateFixture fixture;
    QVERIFY(fixture.isValid());
    const QString checking = fixture.addAccount(QStringLiteral("Checking"));
    // One cleared and one uncleared row: the menus offer both toggles.
    fixture.addTransaction(checking, QStringLiteral("2026-03-01"), QStringLiteral("Grocer"), -1250, {}, true);
    fixture.addTransaction(checking, QStringLiteral("2026-03-02"), QStringLiteral("Grocer"), -900);
    // Gives the recurring screen a row to right-click. The date is counted from today, so the
    // entry is not yet due on whatever day the test runs.
    RecurringTransaction recurring;
    recurring.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    recurring.accountId = checking;
    recurring.payee = QStringLiteral("Rent");
    recurring.amount = -150000;
    recurring.startDate = QDate::currentDate().addDays(5);
    recurring.nextDueDate = recurring.startDate;
    recurring.createdAt = QDateTime::currentDateTimeUtc();
    recurring.updatedAt = recurring.createdAt;
    QVERIFY(fixture.state()->recurringRepo()->insert(recurring));
    // Gathers the findings of all windows and is checked once at the end, so one run lists every
    // clash and does not stop at the first.
    QStringList found;

    MainWindow main(fixture.state());
    main.show();
    QStringList titles;
    for (QAction* menu : main.menuBar()->actions()) {
        titles << menu->text();
        if (menu->menu())
            found << menuClashes(menu->menu());
    }
    // The titles form a group of their own, because their keys all work at the same time from the
    // main window.
    found << clashes(QStringLiteral("menu bar"), titles);
    found << rowMenuClashes(main.findChild<AccountSidebar*>()->list());

    RegisterScreen registerPage(fixture.state());
    // The register needs an account before it has rows to right-click.
    registerPage.setAccountId(checking);
    registerPage.resize(1000, 600);
    registerPage.show();
    found << rowMenuClashes(registerPage.findChild<QTableView*>());

    SearchScreen search(fixture.state());
    search.show();
    QTest::keyClicks(search.findChild<QLineEdit*>(QStringLiteral("searchEdit")), QStringLiteral("Grocer"));
    auto* results = search.findChild<QTableView*>();
    // The right-clicks must wait until both stored transactions are listed; with no rows yet,
    // rowMenuClashes would report that no menu opened.
    QTRY_COMPARE(results->model()->rowCount(), 2);
    found << rowMenuClashes(results) << windowClashes(&search);

    RecurringScreen recurringWindow(fixture.state());
    recurringWindow.show();
    recurringWindow.refresh();
    found << rowMenuClashes(recurringWindow.findChild<QTableView*>()) << windowClashes(&recurringWindow);

    CategoriesScreen categories(fixture.state());
    categories.show();
    categories.refresh();
    // rowMenuClashes asks the model for rows without a parent, so in this tree it visits the
    // top-level categories only.
    found << rowMenuClashes(categories.findChild<QTreeView*>()) << windowClashes(&categories);

    AccountFormDialog accountForm;
    CategoryFormDialog categoryForm{QString(), QString()};
    TransactionFormDialog transactionForm(fixture.state(), checking);
    RecurringFormDialog recurringForm(fixture.state());
    RegisterFilterDialog filter(fixture.state(), RegisterFilter{});
    ImportScreen import(fixture.state());
    ReportsScreen reports(fixture.state());
    const QList<QWidget*> windows{&accountForm, &categoryForm, &transactionForm, &recurringForm,
                                  &filter, &import, &reports};
    for (QWidget* window : windows) {
        // show() returns at once, where exec() would hold the test until the dialog was closed.
        // The windows stay open together, but each is compared only with itself.
        window->show();
        found << windowClashes(window);
    }

    SettingsScreen settings(fixture.state());
    settings.show();
    auto* pages = settings.findChild<QListWidget*>(QStringLiteral("settingsCategories"));
    for (int i = 0; i < pages->count(); ++i) {
        // Only the widgets of the current page count as shown, so each page has to be selected in
        // turn. Whatever is visible beside the pages is compared anew with each one.
        pages->setCurrentRow(i);
        found << windowClashes(&settings);
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestLanguages::datesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("statementDate");
    QTest::addColumn<QString>("completed");
    QTest::newRow("en") << "en" << "Dec 15, 2026" << "Dec 16, 2026 2:05 pm";
    QTest::newRow("es") << "es" << "15 dic 2026" << "16 dic 2026 14:05";
    QTest::newRow("de") << "de" << QString::fromUtf8("15. Dez. 2026") << QString::fromUtf8("16. Dez. 2026 14:05");
    QTest::newRow("fr") << "fr" << QString::fromUtf8("15 déc. 2026") << QString::fromUtf8("16 déc. 2026 14:05");
    QTest::newRow("ja") << "ja" << QString::fromUtf8("2026年12月15日") << QString::fromUtf8("2026年12月16日 14:05");
}

// Dates written with month names follow the interface language, while
// an amount field reads and shows its point as the register does.
void TestLanguages::datesFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, statementDate);
    QFETCH(QString, completed);
    const auto app = startIn(language);
    // A default-constructed QLocale is the application's default locale, so this checks that the
    // start has set it.
    QCOMPARE(QLocale().name().left(2), language);
    {
        AppStateFixture fixture;
        QVERIFY(fixture.isValid());
        const QString account = fixture.addAccount(QStringLiteral("Checking"));
        Reconciliation r;
        r.id = QStringLiteral("rec-1");
        r.accountId = account;
        r.statementDate = QDate(2026, 12, 15);
        r.statementBalance = 1234;
        r.reconciledBalance = 1234;
        // Given in local time, so 14:05 is the expected text in any time zone. A UTC value shown
        // as local time could fall on another hour or even another day.
        r.completedAt = QDateTime(QDate(2026, 12, 16), QTime(14, 5), Qt::LocalTime);
        r.createdAt = r.completedAt;
        r.updatedAt = r.completedAt;
        QVERIFY(fixture.state()->reconciliationRepo()->insert(r));
        ReconciliationHistoryScreen history(fixture.state());
        history.setAccountId(account);
        auto* table = history.findChild<QTableWidget*>(QStringLiteral("historyTable"));
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), statementDate);
        QCOMPARE(table->item(0, 3)->text(), completed);

        SmartAmountField amount;
        amount.setRange(-99999999.99, 99999999.99);
        amount.show();
        auto* typed = amount.findChild<QLineEdit*>();
        QVERIFY(typed);
        // With the old text selected, the typed digits replace it and are not inserted into it.
        typed->selectAll();
        QTest::keyClicks(typed, QStringLiteral("12.34"));
        // Makes the field take over the typed text now, without waiting for Enter or a change of
        // focus.
        amount.interpretText();
        // Typed "12.34" must be 1234 minor units in every language, also in German, where the
        // locale's decimal sign is a comma.
        QCOMPARE(amount.minorUnits(), qint64(1234));
        QCOMPARE(amount.cleanText(), QStringLiteral("12.34"));
        // The way back: 123456 shows as "1234.56", with a point and without a thousands separator.
        amount.setMinorUnits(123456);
        QCOMPARE(amount.cleanText(), QStringLiteral("1234.56"));
    }
}

// "system" leaves the desktop's locale in place, whatever an earlier
// language set.
void TestLanguages::systemKeepsTheDesktopLocale()
{
    // reset() destroys the German application before the next one is made, as Qt allows only one
    // at a time. What remains is any default locale it set, which the second start must not keep.
    startIn(QStringLiteral("de")).reset();
    const auto app = startIn(QStringLiteral("system"));
    QCOMPARE(QLocale(), QLocale::system());
}

int main(int argc, char** argv)
{
    // Comes before the cases, which write settings as soon as they start.
    TestEnvironment::isolate();
    // A platform chosen from outside is kept. The variable must be set before the first
    // application object, since that is when Qt loads its platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestLanguages tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_languages.moc"
