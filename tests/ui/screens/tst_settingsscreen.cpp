/*
 * Checks the settings window from its preference boxes to sync, backup and the restoring of
 * deleted accounts, by working its widgets and then reading the ledger, the stored preferences and
 * the recorded message boxes. Tests that need no account call open(); sync tests call
 * openSignedIn(), which starts local identity and data services and waits for the first sync run
 * to end. Questions and file choices are answered in advance through MessageBox, FileDialog and
 * DialogDriver, so an answer has to be in place before the button is pressed. Theme, font scale,
 * locale and language are shared by the whole process and are put back after use.
 */
#include "support/TestMain.h"

#include "app/AppState.h"
#include "app/Application.h"
#include "app/Style.h"
#include "app/ThemeManager.h"
#include "data/AccountRepository.h"
#include "data/Database.h"
#include "data/PreferencesRepository.h"
#include "data/TransactionRepository.h"
#include "services/BackupService.h"
#include "support/AppStateFixture.h"
#include "support/InterfaceLanguage.h"
#include "support/DialogDriver.h"
#include "support/LedgerRows.h"
#include "support/LedgerSeed.h"
#include "support/TestDataService.h"
#include "support/TestIdentityService.h"
#include "support/WindowShots.h"
#include "ui/DateDisplay.h"
#include "sync/SyncEngine.h"
#include "ui/FileDialog.h"
#include "ui/MessageBox.h"
#include "ui/screens/SettingsScreen.h"
#include "ui/widgets/SmartAmountField.h"
#include "util/Money.h"
#include "util/ZipWriter.h"

#include <QuorAccount/AuthClient.h>
#include <QuorAccount/Client.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFontDatabase>
#include <QInputDialog>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimeZone>
#include <memory>
#include <signal.h>
#include <sys/resource.h>

namespace {

// Tables that carry a sync_status column. The names are put into the SQL text itself because a
// table name cannot be bound as a value.
const char* const kSyncedTables[] = {"accounts", "categories", "transactions", "recurring_transactions",
                                     "reconciliations"};

template <typename T>
T* child(const QWidget* parent, const char* name)
{
    // A name that is not found is logged before null is returned, so the test output tells which
    // widget was expected.
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

// Every stored preference as "key=value" lines, to show that nothing was
// written.
QString preferenceRows(Database* database)
{
    QSqlQuery query(database->db());
    // Sorted by key, so two snapshots can be compared as plain text. An empty table gives an empty
    // string.
    query.exec(QStringLiteral("SELECT key, value FROM preferences ORDER BY key"));
    QStringList rows;
    while (query.next())
        rows << query.value(0).toString() + QLatin1Char('=') + query.value(1).toString();
    return rows.join(QLatin1Char('\n'));
}

int count(Database* database, const QString& sql, const QVariantList& values = {})
{
    return LedgerRows::value(database, sql, values).toInt();
}

QString signedOutText()
{
    return QStringLiteral("Not signed in.\nSign in via File › Quorvine Account to enable sync.");
}

// Returns an empty path unless every byte was accepted. The file is closed when the function
// returns, so the caller can open the path at once.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Import Mode questions are cancelled for a moment and noted in
// `asked`; waitOutQuestion() outlasts that moment, so a later test's
// question is never answered by this one.
constexpr int kQuestionWatchMs = 200;

// The flag is written from the watcher, so it has to live as long as the watch does. A test that
// passes a local variable calls waitOutQuestion() before it ends.
void refuseQuestion(bool* asked)
{
    DialogDriver::whenShown<QInputDialog>(
        [asked](QInputDialog* dialog) {
            *asked = true;
            dialog->reject();
        },
        kQuestionWatchMs);
}

void waitOutQuestion()
{
    // 200 ms of watching plus 100 ms of margin.
    QTest::qWait(kQuestionWatchMs + 100);
}

// A null button fails the test, but returns only from this helper; the caller carries on with its
// next line.
void clickButton(QPushButton* button)
{
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

}

class TestSettingsScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void opensOnDefaultsAndWritesNothing_data();
    void opensOnDefaultsAndWritesNothing();
    void damagedValuesShowDefaults_data();
    void damagedValuesShowDefaults();
    void unofferedFontScaleShowsDefault();
    void handlersStoreWhatIsPicked();
    void accentDialogMarksAndStoresPreset_data();
    void accentDialogMarksAndStoresPreset();
    void languageChoiceOnlyStoresAndTells();
    void unofferedLanguageShowsSystemDefault();
    void autoDecimalAppliesToNextAmount();
    void categoryListSwitchesPages();
    void categoryListFollowsTheTheme_data();
    void categoryListFollowsTheTheme();

    void signedOutShowsOnlyTheHint();
    void shownNameFallsBack_data();
    void shownNameFallsBack();
    void fetchedProfileNameReplacesUserId();
    void lastSyncLine_data();
    void lastSyncLine();
    void errorLineOnlyInErrorState();
    void lastSyncLineShowsTheRunJustEnded_data();
    void lastSyncLineShowsTheRunJustEnded();
    void syncNowDuringRunStaysBusyUntilItEnds();
    void buttonsComeBackWhenNoRunStarts_data();
    void buttonsComeBackWhenNoRunStarts();
    void forceFullSyncMarksEverythingAndDropsCursor();
    void forceFullSyncDuringAPullWaitsForItsEnd();
    void forceFullSyncAnsweredNoChangesNothing();
    void forceFullSyncFailureMarksNothing_data();
    void forceFullSyncFailureMarksNothing();

    void suggestedBackupName();
    void exportWritesArchive();
    void exportFailureKeepsOldFile_data();
    void exportFailureKeepsOldFile();
    void unreadableLedgerWritesNoBackup();
    void importOffersModesInOrder();
    void importOfUnreadableArchiveAsksNothing_data();
    void importOfUnreadableArchiveAsksNothing();
    void importWithErrorsNamesTheFirst_data();
    void importWithErrorsNamesTheFirst();
    void importModeDecidesExistingRows_data();
    void importModeDecidesExistingRows();
    void importOfUnreadableFileImportsNothing();
    void importReloadsDeletedAccounts_data();
    void importReloadsDeletedAccounts();
    void restoreBringsBackRowsWithinCutoff();
    void restoringOnlyDeletedAccountHidesSection();
    void failedRestoreRestoresNothing_data();
    void failedRestoreRestoresNothing();

    void pictures();

private:
    // Builds a signed-out state on a fresh ledger. A failure is recorded here but does not stop
    // the calling test.
    void open();
    // Returns false if a service does not start or the first run does not end in Idle. Afterwards
    // the data service's request list is empty, so tests count from zero.
    bool openSignedIn(const QJsonObject& user = {});
    AppState* state() const { return m_fixture->state(); }
    Database* db() const { return state()->database(); }
    QString deleteAccountAt(const QString& name, const QString& when);
    // One recurring item "r1" and one reconciliation "c1" of the account.
    bool addRecurring(const QString& accountId, const QString& deletedAt = QString());
    bool addReconciliation(const QString& accountId, const QString& deletedAt = QString());

    // The data service keeps a pointer to the identity service, and the state talks to both.
    // Declared in this order they are destroyed the other way round, as cleanup() does explicitly.
    std::unique_ptr<TestIdentityService> m_identity;
    std::unique_ptr<TestDataService> m_data;
    std::unique_ptr<AppStateFixture> m_fixture;
    std::unique_ptr<SettingsScreen> m_screen;
};

void TestSettingsScreen::initTestCase()
{
    // QSettings builds its storage location from the organization and application names, so they
    // have to be set before the first test touches the language setting. The version is what the
    // About page is expected to show.
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvine"));
    QCoreApplication::setApplicationName(QStringLiteral("Tallimor"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1.5"));
    // The category icons are drawn with this font; it is registered once for the whole run.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/MaterialIcons-Regular.otf"));
}

void TestSettingsScreen::cleanup()
{
    // Users go before what they use: the screen, then the state, then the services that the state
    // calls.
    m_screen.reset();
    m_fixture.reset();
    m_data.reset();
    m_identity.reset();
    // Left in place, these would point the next signed-out test at services that have already
    // stopped.
    for (const char* name : {"AUTH_BASE_URL", "ACCOUNT_API_URL", "AUTH_CLIENT_ID", "SYNC_API_URL"})
        qunsetenv(name);
    // The language is kept in QSettings and not in the ledger, so a new fixture would not clear
    // it. The settings that follow are process-wide as well.
    QSettings().remove(QStringLiteral("ui/language"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Style::Font::setUserFontScalePercent(100);
    Money::setAutoDecimalEnabled(false);
    MessageBox::clearShown();
    FileDialog::clearAnswers();
}

void TestSettingsScreen::open()
{
    m_fixture = std::make_unique<AppStateFixture>();
    QVERIFY(m_fixture->isValid());
}

// Services on 127.0.0.1, an application state pointed at them and a user
// signed in, once the sync run that signing in starts has ended.
bool TestSettingsScreen::openSignedIn(const QJsonObject& user)
{
    m_identity = std::make_unique<TestIdentityService>();
    m_data = std::make_unique<TestDataService>();
    if (!m_identity->start())
        return false;
    // Connected before the data service starts, so it can tell the signed-in user from its first
    // request on.
    m_data->setIdentityService(m_identity.get());
    if (!m_data->start())
        return false;
    if (!user.isEmpty())
        m_identity->setUser(user);
    // The addresses are only known once the services run, and they have to be in the environment
    // before the fixture builds the application state.
    qputenv("AUTH_BASE_URL", m_identity->baseUrl().toString().toUtf8());
    qputenv("ACCOUNT_API_URL", m_identity->accountApiUrl().toString().toUtf8());
    qputenv("AUTH_CLIENT_ID", TestIdentityService::kClientId);
    qputenv("SYNC_API_URL", m_data->baseUrl().toString().toUtf8());
    m_fixture = std::make_unique<AppStateFixture>();
    if (!m_fixture->isValid() || !m_identity->signIn(state()->quorAccount()->auth()))
        return false;
    SyncEngine* engine = state()->syncEngine();
    // The engine is also Idle before the first run begins, so waiting for Idle alone could pass
    // too early. A pull request seen at the service proves that the run has started.
    if (!QTest::qWaitFor([&]() { return !m_data->requestsTo(QStringLiteral("/sync/pull")).isEmpty(); }, 10000))
        return false;
    if (!QTest::qWaitFor([&]() { return engine->state() == SyncEngine::Idle; }, 10000))
        return false;
    // Drops the requests of the sign-in's own run, so that a later count of pulls covers only what
    // the test causes.
    m_data->clearRequests();
    return engine->state() == SyncEngine::Idle;
}

QString TestSettingsScreen::deleteAccountAt(const QString& name, const QString& when)
{
    // The account is added normally and then dated by SQL, which lets a test choose the exact time
    // of deletion.
    const QString id = m_fixture->addAccount(name);
    LedgerRows::exec(db(), QStringLiteral("UPDATE accounts SET deleted_at = ? WHERE id = ?"), {when, id});
    return id;
}

bool TestSettingsScreen::addRecurring(const QString& accountId, const QString& deletedAt)
{
    // The id is fixed, so a ledger can take one such row. An empty deletion time is stored as
    // NULL, because an empty string would not satisfy "deleted_at IS NULL" and the row would not
    // count as live.
    return LedgerSeed::insert(db(), QStringLiteral("recurring_transactions"),
                              {{"id", "r1"}, {"account_id", accountId}, {"payee", "Rent"}, {"amount", -120000},
                               {"start_date", "2026-01-01"}, {"next_due_date", "2026-04-01"},
                               {"created_at", "2026-01-01T00:00:00Z"}, {"updated_at", "2026-01-01T00:00:00Z"},
                               {"deleted_at", deletedAt.isEmpty() ? QVariant() : QVariant(deletedAt)}});
}

bool TestSettingsScreen::addReconciliation(const QString& accountId, const QString& deletedAt)
{
    // Stored like the recurring item, with a fixed id and NULL for a live row.
    return LedgerSeed::insert(db(), QStringLiteral("reconciliations"),
                              {{"id", "c1"}, {"account_id", accountId}, {"statement_date", "2026-02-28"},
                               {"statement_balance", 0}, {"reconciled_balance", 0},
                               {"completed_at", "2026-03-01T00:00:00Z"},
                               {"deleted_at", deletedAt.isEmpty() ? QVariant() : QVariant(deletedAt)}});
}

void TestSettingsScreen::opensOnDefaultsAndWritesNothing_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("weekStart");
    QTest::newRow("Sunday locale") << QLocale(QLocale::English, QLocale::UnitedStates) << "Sunday";
    QTest::newRow("Monday locale") << QLocale(QLocale::German, QLocale::Germany) << "Monday";
    QTest::newRow("Saturday locale") << QLocale(QLocale::Persian, QLocale::Iran) << "Saturday";
    // This locale begins its week on Friday. The window offers Saturday, Sunday and Monday only,
    // so it falls back to Sunday.
    QTest::newRow("Friday locale") << QLocale(QStringLiteral("dv_MV")) << "Sunday";
}

// Opening and refreshing the window must only read. The first check guards the data rows
// themselves: a row expecting Sunday needs a locale that starts on Sunday or on the unoffered
// Friday, so a change in the locale data is noticed here and not blamed on the window.
void TestSettingsScreen::opensOnDefaultsAndWritesNothing()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, weekStart);
    // The rows stand for a locale's first day; the window offers only three.
    QVERIFY(locale.firstDayOfWeek() == Qt::Sunday || weekStart != "Sunday" || locale.firstDayOfWeek() == Qt::Friday);
    open();
    // Removes whatever a new ledger was given, so each box has to find its default without a
    // stored value.
    QVERIFY(LedgerRows::exec(db(), QStringLiteral("DELETE FROM preferences")));
    QLocale::setDefault(locale);
    // The spies start after the preparation, so anything they count was caused by the window.
    QSignalSpy written(state()->preferences(), &PreferencesRepository::changed);
    QSignalSpy themed(state()->themeManager(), &ThemeManager::themeChanged);

    SettingsScreen screen(state());
    QCOMPARE(child<QComboBox>(&screen, "themeCombo")->currentText(), QString("System Default"));
    QVERIFY(child<QPushButton>(&screen, "accentSwatch")->styleSheet().contains("background-color: #00897b;"));
    QCOMPARE(child<QComboBox>(&screen, "fontScaleCombo")->currentText(), QString("Default"));
    QCOMPARE(child<QComboBox>(&screen, "weekStartCombo")->currentText(), weekStart);
    QCOMPARE(child<QComboBox>(&screen, "languageCombo")->currentText(), QString("System Default"));
    for (const char* box : {"twoLineCheck", "autoDecimalCheck", "newestFirstCheck"})
        QVERIFY2(!child<QCheckBox>(&screen, box)->isChecked(), box);
    QCOMPARE(child<QStackedWidget>(&screen, "settingsPages")->currentIndex(), 0);

    screen.refresh();
    // No row in the table, no change signal and no theme change: setting a box to its default must
    // not be taken for a choice by the user.
    QCOMPARE(preferenceRows(db()), QString());
    QCOMPARE(written.count(), 0);
    QCOMPARE(themed.count(), 0);
    QVERIFY(!QSettings().contains(QStringLiteral("ui/language")));
    QVERIFY(MessageBox::shownBoxes().isEmpty());
}

void TestSettingsScreen::damagedValuesShowDefaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");
    QTest::newRow("theme unknown") << "theme" << "purple" << "themeCombo" << "System Default";
    // Stored theme names are in small letters and compared exactly, so "Dark" counts as unknown.
    QTest::newRow("theme in capitals") << "theme" << "Dark" << "themeCombo" << "System Default";
    QTest::newRow("theme empty") << "theme" << "" << "themeCombo" << "System Default";
    QTest::newRow("week start not a number") << "weekStartDay" << "monday" << "weekStartCombo" << "Sunday";
    // 3 is a proper weekday number, Wednesday, but not one of the days in the box.
    QTest::newRow("week start not offered") << "weekStartDay" << "3" << "weekStartCombo" << "Sunday";
    QTest::newRow("week start empty") << "weekStartDay" << "" << "weekStartCombo" << "Sunday";
    // The counterpart to the damaged rows: a good value, 6 for Saturday, is shown as stored.
    QTest::newRow("week start stored") << "weekStartDay" << "6" << "weekStartCombo" << "Saturday";
}

void TestSettingsScreen::damagedValuesShowDefaults()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, box);
    QFETCH(QString, shown);
    open();
    // The week starts on Monday in this locale. A damaged value must still show Sunday, which
    // tells that case apart from an absent value, where the locale decides.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(LedgerRows::exec(db(), QStringLiteral("INSERT OR REPLACE INTO preferences (key, value) VALUES (?, ?)"),
                             {key, value}));
    const QString before = preferenceRows(db());

    SettingsScreen screen(state());
    QCOMPARE(screen.findChild<QComboBox*>(box)->currentText(), shown);
    // The damaged value stays as it was; showing a default does not repair the row.
    QCOMPARE(preferenceRows(db()), before);
}

void TestSettingsScreen::unofferedFontScaleShowsDefault()
{
    open();
    // 120 is a valid scale for the theme manager but has no entry in the box.
    state()->themeManager()->applyFontScalePercent(120);
    QCOMPARE(state()->themeManager()->currentFontScalePercent(), 120);
    const QString before = preferenceRows(db());

    SettingsScreen screen(state());
    auto* sizes = child<QComboBox>(&screen, "fontScaleCombo");
    // The box falls back to Default while the scale in use remains 120 and nothing is written.
    // Only an actual pick stores a new value.
    QCOMPARE(sizes->currentText(), QString("Default"));
    QCOMPARE(preferenceRows(db()), before);

    sizes->setCurrentIndex(sizes->findText(QStringLiteral("Large")));
    QCOMPARE(state()->preferences()->get(QStringLiteral("fontScale")).value_or(QString()), QString("130"));
    QCOMPARE(state()->themeManager()->currentFontScalePercent(), 130);
    // Puts the process-wide scale back to normal.
    state()->themeManager()->applyFontScalePercent(100);
}

void TestSettingsScreen::handlersStoreWhatIsPicked()
{
    open();
    SettingsScreen screen(state());
    PreferencesRepository* preferences = state()->preferences();

    auto* theme = child<QComboBox>(&screen, "themeCombo");
    theme->setCurrentIndex(theme->findText(QStringLiteral("Dark")));
    QCOMPARE(preferences->get(QStringLiteral("theme")).value_or(QString()), QString("dark"));
    QCOMPARE(state()->themeManager()->currentThemeName(), QString("dark"));

    auto* week = child<QComboBox>(&screen, "weekStartCombo");
    // The day is stored by its Qt number as text: Saturday is 6 and Monday is 1. The style must
    // take the new day over at once, without the window being opened again.
    week->setCurrentIndex(week->findText(QStringLiteral("Saturday")));
    QCOMPARE(preferences->get(QStringLiteral("weekStartDay")).value_or(QString()), QString("6"));
    QCOMPARE(Style::userWeekStartDay(), Qt::Saturday);
    week->setCurrentIndex(week->findText(QStringLiteral("Monday")));
    QCOMPARE(preferences->get(QStringLiteral("weekStartDay")).value_or(QString()), QString("1"));
    QCOMPARE(Style::userWeekStartDay(), Qt::Monday);

    const std::pair<const char*, const char*> boxes[] = {{"twoLineCheck", "registerTwoLine"},
                                                         {"autoDecimalCheck", "amountAutoDecimal"},
                                                         {"newestFirstCheck", "registerNewestFirst"}};
    // The check boxes are clicked with real mouse events, so their page has to be the current one
    // and laid out on a shown window.
    child<QListWidget>(&screen, "settingsCategories")->setCurrentRow(1);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    for (const auto& [name, key] : boxes) {
        auto* box = child<QCheckBox>(&screen, name);
        // Aimed 8 pixels from the left edge, at the indicator. A check box stretched over the page
        // does not react to clicks beyond its label, so its centre could miss.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QCOMPARE(preferences->get(QLatin1String(key)).value_or(QString()), QString("1"));
        box->setFocus();
        // The second change comes from the keyboard and takes the tick away again, which is stored
        // as "0" and not by removing the row.
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(preferences->get(QLatin1String(key)).value_or(QString()), QString("0"));
    }
    // The picked dark theme applies to the whole application, so light is set again.
    state()->themeManager()->applyTheme(QStringLiteral("light"));
}

void TestSettingsScreen::accentDialogMarksAndStoresPreset_data()
{
    QTest::addColumn<QString>("stored");
    // Index of the preset that should carry the thick border, or -1 if none should.
    QTest::addColumn<int>("marked");
    QTest::newRow("nothing stored: the default") << QString() << 0;
    // The comparison ignores case: this colour in capitals still marks preset 2.
    QTest::newRow("stored in capitals") << "#3949AB" << 2;
    QTest::newRow("stored in small letters") << "#d81b60" << 4;
    QTest::newRow("not a colour") << "teal-ish" << -1;
}

void TestSettingsScreen::accentDialogMarksAndStoresPreset()
{
    QFETCH(QString, stored);
    QFETCH(int, marked);
    open();
    // A null string stands for nothing stored; the preference is then left absent and the default
    // colour, preset 0, has to be marked.
    if (!stored.isNull())
        state()->preferences()->set(QStringLiteral("accentColor"), stored);
    SettingsScreen screen(state());
    auto* swatch = child<QPushButton>(&screen, "accentSwatch");
    // Text that names no colour makes an invalid QColor, whose name is #000000, so the swatch
    // turns black and no preset is marked.
    if (marked < 0)
        QVERIFY(swatch->styleSheet().contains("background-color: #000000;"));

    QStringList borders;
    bool ran = false;
    // Runs while the swatch click is still waiting for the dialog. A failed check in here leaves
    // only the lambda, so the results are collected in borders and ran and judged after the click
    // returns.
    DialogDriver::whenShown<QDialog>([&](QDialog* dialog) {
        ran = true;
        QCOMPARE(dialog->windowTitle(), QString("Accent color"));
        for (int i = 0; i < 8; ++i) {
            auto* preset = dialog->findChild<QPushButton*>(QStringLiteral("accentPreset%1").arg(i));
            QVERIFY(preset);
            QCOMPARE(preset->size(), QSize(36, 36));
            QCOMPARE(preset->toolTip(), QColor(Style::Color::accentPresets().at(i)).name());
            borders << preset->styleSheet();
        }
        // Four to a row: the fifth preset starts the second row.
        auto* first = dialog->findChild<QPushButton*>(QStringLiteral("accentPreset0"));
        auto* fourth = dialog->findChild<QPushButton*>(QStringLiteral("accentPreset3"));
        auto* fifth = dialog->findChild<QPushButton*>(QStringLiteral("accentPreset4"));
        QCOMPARE(fourth->y(), first->y());
        QVERIFY(fifth->y() > first->y());
        QCOMPARE(fifth->x(), first->x());
        // One click on a preset both chooses it and closes the dialog. Preset 1 is not the marked
        // one in any data row, so the pick is a real change each time.
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("accentPreset1")), Qt::LeftButton);
    });
    QTest::mouseClick(swatch, Qt::LeftButton);
    // Without this, a dialog that never opened would leave the checks inside the lambda silently
    // unrun.
    QVERIFY(ran);
    QCOMPARE(borders.size(), 8);
    for (int i = 0; i < borders.size(); ++i) {
        const bool thick = borders.at(i).contains("border: 2px solid #12211B;");
        // Exactly the preset at index marked has the 2 pixel border; the others have the thin one.
        // With -1 the loop expects eight thin borders.
        QCOMPARE(thick, i == marked);
        QCOMPARE(borders.at(i).contains("border: 1px solid rgba(0, 0, 0, 0.25);"), i != marked);
        QVERIFY(borders.at(i).contains("border-radius: 18px;"));
    }
    QCOMPARE(state()->preferences()->get(QStringLiteral("accentColor")).value_or(QString()), QString("#1e88e5"));
    QCOMPARE(swatch->styleSheet(), QString("QPushButton { background-color: #1e88e5; border-radius: 14px; "
                                           "border: 1px solid rgba(0, 0, 0, 0.25); }"));
    QCOMPARE(Style::Color::accent(), QColor("#1e88e5"));
    QVERIFY(!QApplication::activeModalWidget());
    // The accent colour is shared by the whole application and goes back to the default.
    state()->themeManager()->applyAccentColor(QColor(Style::Color::AccentDefault));
}

void TestSettingsScreen::languageChoiceOnlyStoresAndTells()
{
    open();
    // A stored "system" has to show as the first entry, the same as no stored value.
    QSettings().setValue(QStringLiteral("ui/language"), QStringLiteral("system"));
    SettingsScreen screen(state());
    auto* language = child<QComboBox>(&screen, "languageCombo");
    QCOMPARE(language->currentText(), QString("System Default"));
    QCOMPARE(language->count(), 6);
    // Languages are listed under their own names, so this one stays in its own script in an
    // English interface.
    QCOMPARE(language->itemText(5), QString("日本語"));

    language->setCurrentIndex(language->findText(QStringLiteral("Deutsch")));
    // Read back from the stored setting, which is what the next start will use.
    QCOMPARE(Application::currentLanguage(false), QString("de"));
    QCOMPARE(MessageBox::lastShown().title, QString("Language Changed"));
    QCOMPARE(MessageBox::lastShown().text,
             QString("The new language will take effect the next time you start Quorvine Tallimor."));

    language->setCurrentIndex(0);
    QCOMPARE(Application::currentLanguage(false), QString("system"));
    // Each of the two picks told the user once, including the one back to the system's language.
    QCOMPARE(MessageBox::shownBoxes().size(), 2);
    // Nothing of the running program is translated anew.
    QCOMPARE(child<QComboBox>(&screen, "themeCombo")->itemText(0), QString("System Default"));
}

void TestSettingsScreen::unofferedLanguageShowsSystemDefault()
{
    open();
    // A language code that the box does not offer.
    QSettings().setValue(QStringLiteral("ui/language"), QStringLiteral("it"));
    SettingsScreen screen(state());
    auto* language = child<QComboBox>(&screen, "languageCombo");
    QCOMPARE(language->currentText(), QString("System Default"));
    // The box shows System Default, yet the stored code remains until the user picks something.
    // Merely opening the window must not replace it.
    QCOMPARE(Application::currentLanguage(false), QString("it"));

    language->setCurrentIndex(language->findText(QStringLiteral("English")));
    QCOMPARE(Application::currentLanguage(false), QString("en"));
    QCOMPARE(MessageBox::lastShown().title, QString("Language Changed"));
}

void TestSettingsScreen::autoDecimalAppliesToNextAmount()
{
    open();
    SettingsScreen screen(state());
    SmartAmountField amount;
    amount.setPrefix(QStringLiteral("$ "));
    amount.setRange(-1e9, 1e9);
    amount.show();
    QVERIFY(QTest::qWaitForWindowExposed(&amount));
    // Selects the old content first so that the typed digits replace it, then returns the amount
    // in minor units.
    const auto type1234 = [&amount]() {
        amount.selectAll();
        QTest::keyClicks(&amount, QStringLiteral("1234"));
        return amount.minorUnits();
    };
    // Without auto decimal the digits are whole units: 1234 means 1,234.00, which is 123400 minor
    // units.
    QCOMPARE(type1234(), qint64(123400));

    // Sent directly to the box, so its page need not be visible. The setting has to reach an
    // amount field that already exists.
    QTest::keyClick(child<QCheckBox>(&screen, "autoDecimalCheck"), Qt::Key_Space);
    QVERIFY(Money::autoDecimalEnabled());
    QCOMPARE(state()->preferences()->get(QStringLiteral("amountAutoDecimal")).value_or(QString()), QString("1"));
    // The same four digits now mean 12.34, or 1234 minor units.
    QCOMPARE(type1234(), qint64(1234));
}

void TestSettingsScreen::categoryListSwitchesPages()
{
    open();
    SettingsScreen screen(state());
    auto* list = child<QListWidget>(&screen, "settingsCategories");
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(2)->text(), QString("Data & Sync"));
    QCOMPARE(list->width(), 180);
    // The list never takes the keyboard focus, so the focus stays free for the controls on the
    // page.
    QCOMPARE(list->focusPolicy(), Qt::NoFocus);
    for (int i = 0; i < list->count(); ++i)
        QVERIFY(!list->item(i)->icon().isNull());
    auto* pages = child<QStackedWidget>(&screen, "settingsPages");
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    // Clicks the last of the four entries, which has to bring up the last page.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
    QCOMPARE(pages->currentIndex(), 3);
    QCOMPARE(child<QLabel>(&screen, "versionLabel")->text(), QString("Version 1.1.5"));
    // The keyboard steps through the pages, round the ends.
    screen.activateWindow();
    // Key handling that belongs to the window needs the window to be active, not only visible.
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    // From the last page, 3, one step forward wraps round to 0. The list must move along with the
    // pages.
    QTest::keyClick(&screen, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(list->currentRow(), 0);
    // Going back from 0 wraps to 3. Qt reports Shift+Tab as the Backtab key, hence the key name
    // together with the Shift modifier.
    QTest::keyClick(&screen, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages->currentIndex(), 3);
    // The chosen page survives closing and opening the window again.
    screen.hide();
    // Refresh is what an opening window runs; it reloads the content but must not jump to the
    // first page.
    screen.refresh();
    screen.show();
    QCOMPARE(pages->currentIndex(), 3);
}

void TestSettingsScreen::categoryListFollowsTheTheme_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("light to dark") << "Light" << "Dark";
    QTest::newRow("dark to light") << "Dark" << "Light";
}

// The page list is drawn in the window's theme after a switch at run time:
// its background and an entry's icon lie on the side of the window colour.
void TestSettingsScreen::categoryListFollowsTheTheme()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    open();
    // Applied before the window is built, so the list first takes its colours from the old theme
    // and then has to change them.
    state()->themeManager()->applyTheme(from.toLower());
    SettingsScreen screen(state());
    screen.resize(900, 600);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    auto* theme = child<QComboBox>(&screen, "themeCombo");
    theme->setCurrentIndex(theme->findText(to));
    // Lets pending palette and style events through before the list is drawn.
    QCoreApplication::processEvents();

    auto* list = child<QListWidget>(&screen, "settingsCategories");
    const int window = QApplication::palette().color(QPalette::Window).lightness();
    const QImage shot = list->grab().toImage();
    // Taken in the middle, four pixels above the lower edge, where there is only background under
    // the four entries.
    const int background = QColor(shot.pixel(list->width() / 2, list->height() - 4)).lightness();
    // Lightness runs from 0 to 255. A difference under 64 allows a slightly different shade but
    // not the colour of the opposite theme.
    QVERIFY2(std::abs(background - window) < 64,
             qPrintable(QStringLiteral("list %1, window %2").arg(background).arg(window)));
    // The second entry is not selected: its icon reads nearer the text
    // colour than the window's.
    const QImage icon = list->item(1)->icon().pixmap(20, 20).toImage();
    // Averages the lightness of the strongly drawn pixels only. Those with an alpha of 200 or
    // less, such as soft edges, would blur the result.
    int sum = 0;
    int inked = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            if (qAlpha(icon.pixel(x, y)) > 200) {
                sum += QColor(icon.pixel(x, y)).lightness();
                ++inked;
            }
    // An empty icon fails here, which also keeps the division below from dividing by zero.
    QVERIFY(inked > 0);
    const int glyph = sum / inked;
    const int text = QApplication::palette().color(QPalette::Text).lightness();
    // A relative test, so it fits both themes. With text at 30 and window at 240, a glyph of 60 is
    // 30 away from the text and 180 from the window, and passes.
    QVERIFY2(std::abs(glyph - text) < std::abs(glyph - window),
             qPrintable(QStringLiteral("icon %1, text %2, window %3").arg(glyph).arg(text).arg(window)));
    state()->themeManager()->applyTheme(QStringLiteral("light"));
}

void TestSettingsScreen::signedOutShowsOnlyTheHint()
{
    open();
    SettingsScreen screen(state());
    screen.refresh();
    auto* signIn = child<QLabel>(&screen, "signInLabel");
    QCOMPARE(signIn->text(), signedOutText());
    // isHidden() is asked because the window itself is not shown: isVisible() would be false for
    // every child and prove nothing.
    QVERIFY(child<QLabel>(&screen, "lastSyncLabel")->isHidden());
    QVERIFY(child<QWidget>(&screen, "syncButtonRow")->isHidden());
    QVERIFY(child<QWidget>(&screen, "deletedAccountsSection")->isHidden());
}

void TestSettingsScreen::shownNameFallsBack_data()
{
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("shown");
    // The name is preferred over the address. Each further row takes something away or puts
    // something awkward in its place.
    QTest::newRow("display name") << "Ada Lovelace" << "ada@example.com" << "Ada Lovelace";
    QTest::newRow("e-mail address") << "" << "ada@example.com" << "ada@example.com";
    // The label is rich text, so markup in a name has to appear as typed characters and not be
    // interpreted.
    QTest::newRow("markup in the name") << "<img src=x>" << "" << "&lt;img src=x&gt;";
    // A name may itself contain placeholder marks. Filled in with one arg() after another, the
    // "%2" in it would be taken for the colour's place.
    QTest::newRow("placeholders in the name") << "Ada %2 %3" << "" << "Ada %2 %3";
}

void TestSettingsScreen::shownNameFallsBack()
{
    QFETCH(QString, displayName);
    QFETCH(QString, email);
    QFETCH(QString, shown);
    QVERIFY(openSignedIn({{"id", "user-ada"}, {"email", email}, {"display_name", displayName}}));
    SettingsScreen screen(state());
    screen.refresh();
    const QString colour = Style::Color::positive().name();
    // The two-argument form of arg() replaces both places in one pass, so the expected text keeps
    // the marks in the name too.
    QCOMPARE(child<QLabel>(&screen, "signInLabel")->text(),
             QString("<b>Signed in as:</b> %1<br><b>Status:</b> <span style=\"color:%2\">Synced</span>")
                 .arg(shown, colour));
    QVERIFY(!child<QLabel>(&screen, "lastSyncLabel")->isHidden());
    QVERIFY(!child<QWidget>(&screen, "syncButtonRow")->isHidden());
    // A known name needs no profile fetch.
    QCOMPARE(m_identity->requests(QStringLiteral("/account/v1/me")), 1);
}

void TestSettingsScreen::fetchedProfileNameReplacesUserId()
{
    // With neither name nor address the user's id is all that can be shown at first.
    QVERIFY(openSignedIn({{"id", "user-ada"}, {"email", ""}, {"display_name", ""}}));
    const int fetchedAtSignIn = m_identity->requests(QStringLiteral("/account/v1/me"));
    SettingsScreen screen(state());
    auto* signIn = child<QLabel>(&screen, "signInLabel");
    // Changed only after signing in, so the new name can reach the label solely through another
    // profile request.
    m_identity->setUser({{"id", "user-ada"}, {"email", ""}, {"display_name", "Ada Lovelace"}});
    screen.refresh();
    // The request is answered later, so right after the refresh the id is still there. The next
    // line waits for the answer to replace it.
    QVERIFY(signIn->text().startsWith("<b>Signed in as:</b> user-ada<br>"));
    QTRY_VERIFY(signIn->text().startsWith("<b>Signed in as:</b> Ada Lovelace<br>"));
    QCOMPARE(m_identity->requests(QStringLiteral("/account/v1/me")), fetchedAtSignIn + 1);
}

void TestSettingsScreen::lastSyncLine_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    const QDateTime when(QDate(2026, 3, 5), QTime(17, 4), QTimeZone::utc());
    // The expected text is worked out in the machine's own time zone, so the rows hold wherever
    // the test runs. Where local time is UTC, the English row reads 5:04 in the afternoon.
    const QDateTime local = when.toLocalTime();
    // A null value means the preference is absent and the next row stores an empty one. Both have
    // to read as never synced.
    QTest::newRow("absent") << "en" << QString() << "Never synced";
    QTest::newRow("empty") << "en" << "" << "Never synced";
    QTest::newRow("a time") << "en" << "2026-03-05T17:04:00Z"
                            << "Last synced: "
            + QLocale(QLocale::English).toString(local, QStringLiteral("MMM d, h:mm ap"));
    QTest::newRow("a time, German") << "de" << "2026-03-05T17:04:00Z"
                                    << "Zuletzt synchronisiert: "
            + QLocale(QLocale::German).toString(local, QStringLiteral("d. MMM HH:mm"));
    QTest::newRow("a time, Japanese") << "ja" << "2026-03-05T17:04:00Z"
                                      << QString::fromUtf8("最終同期: ")
            + QLocale(QLocale::Japanese).toString(local, QString::fromUtf8("M月d日 H:mm"));
    // Text that is not a time is shown as stored.
    QTest::newRow("not a time") << "en" << "yesterday" << "Last synced: yesterday";
}

// The time of the last run is written in the interface language.
void TestSettingsScreen::lastSyncLine()
{
    QFETCH(QString, language);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    // Holds the translation for the rest of the test and is in place before the window is built,
    // since the window's texts are looked up then.
    const InterfaceLanguage interface(language);
    QVERIFY(interface.isLoaded());
    QVERIFY(openSignedIn());
    // The sign-in's own run has written the time of that run.
    state()->preferences()->remove(QStringLiteral("lastSyncTimestamp"));
    if (!stored.isNull())
        state()->preferences()->set(QStringLiteral("lastSyncTimestamp"), stored);
    SettingsScreen screen(state());
    screen.refresh();
    QCOMPARE(child<QLabel>(&screen, "lastSyncLabel")->text(), shown);
}

void TestSettingsScreen::errorLineOnlyInErrorState()
{
    QVERIFY(openSignedIn());
    // Without a stored time the first half of the line is known in advance: "Never synced".
    state()->preferences()->remove(QStringLiteral("lastSyncTimestamp"));
    SyncEngine* engine = state()->syncEngine();
    // Makes the data service answer with status 500, which ends the run in the error state.
    m_data->failRequest(1, 500);
    engine->syncNow();
    QTRY_COMPARE_WITH_TIMEOUT(engine->state(), SyncEngine::Error, 10000);
    QVERIFY(!engine->lastError().isEmpty());

    // Built after the failure, so the window has to ask the engine for its state and cannot depend
    // on having seen the change.
    SettingsScreen screen(state());
    screen.refresh();
    auto* lastSync = child<QLabel>(&screen, "lastSyncLabel");
    QCOMPARE(lastSync->text(), QString("Never synced\nError: %1").arg(engine->lastError()));
    QVERIFY(child<QLabel>(&screen, "signInLabel")
                ->text()
                .contains(QString("<span style=\"color:%1\">Sync error</span>").arg(Style::Color::negative().name())));

    // Back to Idle the line goes, whatever error the engine still holds,
    // with the time of the good run.
    clickButton(child<QPushButton>(&screen, "syncNowButton"));
    QTRY_COMPARE_WITH_TIMEOUT(engine->state(), SyncEngine::Idle, 10000);
    QTRY_VERIFY(child<QPushButton>(&screen, "syncNowButton")->isEnabled());
    // Only the beginning is compared because the rest is the time of the run just made. It also
    // shows that the error line below it is gone or at least no longer replaces the time.
    QVERIFY2(lastSync->text().startsWith(QLatin1String("Last synced: ")), qPrintable(lastSync->text()));
}

void TestSettingsScreen::lastSyncLineShowsTheRunJustEnded_data()
{
    QTest::addColumn<bool>("forced");
    QTest::newRow("Sync Now") << false;
    QTest::newRow("Force Full Sync") << true;
}

// When the buttons come back, the line shows the time the run just stored,
// without the page being opened again.
void TestSettingsScreen::lastSyncLineShowsTheRunJustEnded()
{
    QFETCH(bool, forced);
    QVERIFY(openSignedIn());
    const QString key = QStringLiteral("lastSyncTimestamp");
    const QString old = QStringLiteral("2025-06-01T08:00:00Z");
    // An old, known time, so that the one written by the run can be told from it.
    state()->preferences()->set(key, old);
    SettingsScreen screen(state());
    screen.refresh();
    auto* lastSync = child<QLabel>(&screen, "lastSyncLabel");
    auto* syncNow = child<QPushButton>(&screen, "syncNowButton");
    QCOMPARE(lastSync->text(),
             QString("Last synced: %1").arg(DateDisplay::dayAndTime(QDateTime::fromString(old, Qt::ISODate))));

    if (forced) {
        // The full sync asks first; the answer has to be waiting before the press.
        MessageBox::setNextAnswer(QMessageBox::Yes);
        clickButton(child<QPushButton>(&screen, "forceFullSyncButton"));
    } else {
        clickButton(syncNow);
    }
    // The button is already off when the click returns, so the wait below really waits for the end
    // of a run.
    QVERIFY(!syncNow->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(syncNow->isEnabled(), 10000);
    QCOMPARE(state()->syncEngine()->state(), SyncEngine::Idle);
    const QString stored = state()->preferences()->get(key).value_or(QString());
    // The new time is read from the ledger and then compared with the label, which must have been
    // updated by the end of the run itself.
    QVERIFY(!stored.isEmpty() && stored != old);
    QCOMPARE(lastSync->text(),
             QString("Last synced: %1").arg(DateDisplay::dayAndTime(QDateTime::fromString(stored, Qt::ISODate))));
}

void TestSettingsScreen::syncNowDuringRunStaysBusyUntilItEnds()
{
    QVERIFY(openSignedIn());
    SyncEngine* engine = state()->syncEngine();
    SettingsScreen screen(state());
    screen.refresh();
    auto* syncNow = child<QPushButton>(&screen, "syncNowButton");
    auto* force = child<QPushButton>(&screen, "forceFullSyncButton");

    // Started on the engine and not through the button, so the window did not ask for the run now
    // under way.
    engine->syncNow();
    QCOMPARE(engine->state(), SyncEngine::Syncing);
    // What the button showed when the run it waited for ended.
    bool restoredAtEnd = false;
    // Sampled inside the signal, since the follow-up run can begin before the test gets to look.
    // Once true the flag stays true, so either run's end may set it.
    connect(engine, &SyncEngine::stateChanged, &screen, [&](SyncEngine::SyncState s) {
        if (s != SyncEngine::Syncing && !restoredAtEnd)
            restoredAtEnd = syncNow->isEnabled();
    });
    clickButton(syncNow);
    QVERIFY(!syncNow->isEnabled());
    QCOMPARE(syncNow->text(), QString("Syncing..."));
    // Only the pressed button is held back; the press was for an ordinary run, so the other one
    // stays available.
    QVERIFY(force->isEnabled());

    QTRY_VERIFY_WITH_TIMEOUT(syncNow->isEnabled(), 10000);
    QCOMPARE(syncNow->text(), QString("Sync Now"));
    // The press asked for one more run, which follows at once.
    QTRY_COMPARE_WITH_TIMEOUT(m_data->requestsTo(QStringLiteral("/sync/pull")).size(), 2, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(engine->state(), SyncEngine::Idle, 10000);
    // Looked at once the follow-up has ended too: on a busy machine it can
    // end after the wait above has seen the button come back.
    QTRY_VERIFY_WITH_TIMEOUT(restoredAtEnd, 10000);
    QVERIFY(syncNow->isEnabled());
}

// In neither case does a run begin: there is no user, or the engine is being held.
void TestSettingsScreen::buttonsComeBackWhenNoRunStarts_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("forced");
    QTest::newRow("signed out, Sync Now") << false << false;
    QTest::newRow("signed out, Force Full Sync") << false << true;
    QTest::newRow("engine held, Sync Now") << true << false;
    QTest::newRow("engine held, Force Full Sync") << true << true;
}

void TestSettingsScreen::buttonsComeBackWhenNoRunStarts()
{
    QFETCH(bool, signedIn);
    QFETCH(bool, forced);
    if (signedIn)
        QVERIFY(openSignedIn());
    else
        open();
    SyncEngine* engine = state()->syncEngine();
    SettingsScreen screen(state());
    screen.refresh();
    // Held only after the window is up, so just the button press meets an engine that will not
    // start.
    if (signedIn)
        engine->hold();
    auto* syncNow = child<QPushButton>(&screen, "syncNowButton");
    auto* force = child<QPushButton>(&screen, "forceFullSyncButton");
    if (forced) {
        // The full sync still asks its question even when no run can follow.
        MessageBox::setNextAnswer(QMessageBox::Yes);
        force->click();
    } else {
        syncNow->click();
    }
    // Checked without any waiting. No state change will come to restore the buttons later, so they
    // must be back when the click returns.
    QCOMPARE(engine->state(), SyncEngine::Idle);
    QVERIFY(syncNow->isEnabled());
    QCOMPARE(syncNow->text(), QString("Sync Now"));
    QVERIFY(force->isEnabled());
    if (signedIn) {
        // The press made while the engine was held is not lost: after the release exactly one pull
        // follows. Waiting for its end keeps the run from reaching into cleanup().
        engine->release();
        QTRY_COMPARE_WITH_TIMEOUT(m_data->requestsTo(QStringLiteral("/sync/pull")).size(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(engine->state(), SyncEngine::Idle, 10000);
    }
}

void TestSettingsScreen::forceFullSyncMarksEverythingAndDropsCursor()
{
    QVERIFY(openSignedIn());
    const QString checking = m_fixture->addAccount(QStringLiteral("Checking"));
    m_fixture->addTransaction(checking, QStringLiteral("2026-03-01"), QStringLiteral("Grocer"), -4520);
    QVERIFY(addRecurring(checking));
    QVERIFY(addReconciliation(checking));
    // The rows just added may have set off a run of their own, which must not change sync_status
    // while the test prepares it.
    QTRY_COMPARE_WITH_TIMEOUT(state()->syncEngine()->state(), SyncEngine::Idle, 10000);
    // Everything is marked as synced first, so a pending row found later can only come from the
    // button.
    for (const char* table : kSyncedTables)
        QVERIFY(LedgerRows::exec(db(), QStringLiteral("UPDATE %1 SET sync_status = 'synced'").arg(table)));
    // Added after that pass, so it needs its own mark. It stands for rows that are already deleted
    // and must be left out.
    const QString gone = deleteAccountAt(QStringLiteral("Old Savings"), QStringLiteral("2026-01-01T00:00:00Z"));
    QVERIFY(LedgerRows::exec(db(), QStringLiteral("UPDATE accounts SET sync_status = 'synced' WHERE id = ?"), {gone}));
    state()->preferences()->set(QStringLiteral("syncCursor"), QStringLiteral("cursor-42"));
    state()->preferences()->set(QStringLiteral("lastSyncTimestamp"), QStringLiteral("2026-03-01T10:00:00Z"));
    m_data->clearRequests();

    SettingsScreen screen(state());
    screen.refresh();
    auto* syncNow = child<QPushButton>(&screen, "syncNowButton");
    auto* force = child<QPushButton>(&screen, "forceFullSyncButton");
    MessageBox::setNextAnswer(QMessageBox::Yes);
    clickButton(force);
    QCOMPARE(MessageBox::lastShown().title, QString("Force Full Sync"));
    QVERIFY(!force->isEnabled());
    QVERIFY(!syncNow->isEnabled());
    QCOMPARE(syncNow->text(), QString("Syncing..."));
    // The run starts with every live row pending and no cursor.
    QVERIFY(!state()->preferences()->get(QStringLiteral("syncCursor")));
    QVERIFY(!state()->preferences()->get(QStringLiteral("lastSyncTimestamp")));
    // The seeded rows and the four kinds added above give each table at least one live row to
    // find.
    for (const char* table : kSyncedTables) {
        const QString pending = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE deleted_at IS NULL AND "
                                               "sync_status = 'pending'").arg(table);
        QVERIFY2(count(db(), pending) > 0, table);
    }
    // The deleted account keeps its mark: a full sync takes up live rows only.
    QCOMPARE(count(db(), "SELECT COUNT(*) FROM accounts WHERE id = ? AND sync_status = 'synced'", {gone}), 1);

    QTRY_VERIFY_WITH_TIMEOUT(force->isEnabled() && syncNow->isEnabled(), 10000);
    QCOMPARE(syncNow->text(), QString("Sync Now"));
    const auto pulls = m_data->requestsTo(QStringLiteral("/sync/pull"));
    QVERIFY(!pulls.isEmpty());
    // The first pull has to start from the beginning, sent either without a cursor or with an
    // empty one.
    QVERIFY(!pulls.first().query.hasQueryItem(QStringLiteral("cursor"))
            || pulls.first().query.queryItemValue(QStringLiteral("cursor")).isEmpty());
    // The pending rows make the run send as well as fetch.
    QVERIFY(!m_data->requestsTo(QStringLiteral("/sync/push")).isEmpty());
}

// Pressed while the first run is on its second page of three: the run ends
// without writing its cursor over the reset, and the run that follows
// pulls from the beginning; the buttons stay busy until that one ends.
void TestSettingsScreen::forceFullSyncDuringAPullWaitsForItsEnd()
{
    QVERIFY(openSignedIn());
    SyncEngine* engine = state()->syncEngine();
    // One record to a page, so three accounts keep the first run busy for three pulls and leave
    // time to press the button in the middle.
    m_data->setPageSize(1);
    for (const char* id : {"acc-1", "acc-2", "acc-3"})
        m_data->putRecord("account", {{"client_id", id}, {"name", id}, {"account_type", "checking"},
                                      {"currency", "USD"}, {"version", 1}, {"created_at", "2024-01-01T00:00:00Z"},
                                      {"updated_at", "2024-01-01T00:00:00Z"}});
    SettingsScreen screen(state());
    screen.refresh();
    auto* syncNow = child<QPushButton>(&screen, "syncNowButton");
    auto* force = child<QPushButton>(&screen, "forceFullSyncButton");
    int pulls = 0;
    bool busyInFollowUp = false;
    // The service calls this for each request, which places the press at an exact point of the
    // run. Other paths are not counted.
    m_data->setRequestHook([&](const TestDataService::Request& request) {
        if (request.path() != QLatin1String("/sync/pull"))
            return;
        // The second pull is being answered at this point, so the run is certain to be unfinished
        // when the button is pressed.
        if (++pulls == 2) {
            MessageBox::setNextAnswer(QMessageBox::Yes);
            clickButton(force);
        }
        // The rest comes in whole pages.
        if (pulls == 3)
            m_data->setPageSize(0);
        // The fourth pull opens the follow-up run. Sampled here, because between the two runs the
        // buttons could come back for a moment unnoticed.
        if (pulls == 4)
            busyInFollowUp = !force->isEnabled() && !syncNow->isEnabled();
    });
    // Counts each change to a state other than syncing, so 2 means that the first run and the one
    // after it have ended.
    int runsEnded = 0;
    connect(engine, &SyncEngine::stateChanged, &screen, [&](SyncEngine::SyncState s) {
        runsEnded += s != SyncEngine::Syncing ? 1 : 0;
    });

    engine->syncNow();
    QTRY_COMPARE_WITH_TIMEOUT(runsEnded, 2, 10000);
    QVERIFY(busyInFollowUp);
    QTRY_VERIFY_WITH_TIMEOUT(force->isEnabled() && syncNow->isEnabled(), 10000);
    QCOMPARE(engine->state(), SyncEngine::Idle);

    // The first run went on from the cursor of the sign-in's run, page by
    // page; the one that follows starts over.
    // (The marks of the press ask for a run of their own later, too.)
    const auto requests = m_data->requestsTo(QStringLiteral("/sync/pull"));
    QVERIFY(requests.size() >= 4);
    // The three pages of the first run each carry a cursor; the fourth request has none, which
    // proves that the reset was not overwritten.
    for (int i = 0; i < 3; ++i)
        QVERIFY(requests.at(i).query.hasQueryItem(QStringLiteral("cursor")));
    QVERIFY(!requests.at(3).query.hasQueryItem(QStringLiteral("cursor")));
    // The new run gets all three accounts in one answer, including those the first run had fetched
    // already.
    QCOMPARE(requests.at(3).answerJson().value("accounts").toArray().size(), 3);
    // A cursor is stored again once the full pull has finished, so the next run need not start
    // over.
    QVERIFY(state()->preferences()->get(QStringLiteral("syncCursor")));
}

void TestSettingsScreen::forceFullSyncAnsweredNoChangesNothing()
{
    open();
    // With everything marked as synced, a single pending row would show that the press went ahead
    // despite the answer.
    for (const char* table : kSyncedTables)
        QVERIFY(LedgerRows::exec(db(), QStringLiteral("UPDATE %1 SET sync_status = 'synced'").arg(table)));
    state()->preferences()->set(QStringLiteral("syncCursor"), QStringLiteral("cursor-42"));
    SettingsScreen screen(state());
    MessageBox::setNextAnswer(QMessageBox::No);
    child<QPushButton>(&screen, "forceFullSyncButton")->click();
    QCOMPARE(count(db(), "SELECT COUNT(*) FROM categories WHERE sync_status = 'pending'"), 0);
    QCOMPARE(state()->preferences()->get(QStringLiteral("syncCursor")).value_or(QString()), QString("cursor-42"));
}

void TestSettingsScreen::forceFullSyncFailureMarksNothing_data()
{
    QTest::addColumn<QString>("refusingTable");
    // The three tables lie at the start, in the middle and at the end of the marking. The later
    // the refusal, the more earlier changes have to be undone.
    QTest::newRow("first table") << "accounts";
    QTest::newRow("middle table") << "transactions";
    QTest::newRow("last table") << "reconciliations";
}

void TestSettingsScreen::forceFullSyncFailureMarksNothing()
{
    QFETCH(QString, refusingTable);
    open();
    // A row trigger fires only where a row is updated, so each table that may refuse needs at
    // least one row.
    const QString checking = m_fixture->addAccount(QStringLiteral("Checking"));
    m_fixture->addTransaction(checking, QStringLiteral("2026-03-01"), QStringLiteral("Grocer"), -4520);
    QVERIFY(addReconciliation(checking));
    for (const char* table : kSyncedTables)
        QVERIFY(LedgerRows::exec(db(), QStringLiteral("UPDATE %1 SET sync_status = 'synced'").arg(table)));
    // Makes any update of the chosen table fail. It is created after the marks above, which it
    // would refuse as well.
    QVERIFY(LedgerRows::exec(db(), QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON %1 "
                                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(refusingTable)));
    state()->preferences()->set(QStringLiteral("syncCursor"), QStringLiteral("cursor-42"));

    SettingsScreen screen(state());
    screen.refresh();
    // Besides silencing the warning this requires it: the test fails if the message never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("markAllPendingForResync failed")));
    MessageBox::setNextAnswer(QMessageBox::Yes);
    child<QPushButton>(&screen, "forceFullSyncButton")->click();

    QCOMPARE(MessageBox::lastShown().icon, QMessageBox::Warning);
    QCOMPARE(MessageBox::lastShown().title, QString("Force Full Sync"));
    // Added up over all the tables, so marks left in a table handled before the refusing one would
    // be found too.
    int pending = 0;
    for (const char* table : kSyncedTables)
        pending += count(db(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE sync_status = 'pending'").arg(table));
    QCOMPARE(pending, 0);
    // The cursor survives a failed attempt. Dropping it would cause a full pull without the rows
    // having been marked.
    QCOMPARE(state()->preferences()->get(QStringLiteral("syncCursor")).value_or(QString()), QString("cursor-42"));
    QVERIFY(child<QPushButton>(&screen, "syncNowButton")->isEnabled());
    QVERIFY(child<QPushButton>(&screen, "forceFullSyncButton")->isEnabled());
}

void TestSettingsScreen::suggestedBackupName()
{
    // Month and day are padded to two digits, so the names of several backups sort by date.
    QCOMPARE(SettingsScreen::backupFileName(QDate(2026, 3, 5)), QString("tallimor-backup-2026-03-05.zip"));
    open();
    SettingsScreen screen(state());
    // An empty name stands for a cancelled file dialog. Cancelling must end the export without any
    // message.
    FileDialog::setNextFileName(QString());
    child<QPushButton>(&screen, "exportBackupButton")->click();
    const FileDialog::Asked asked = FileDialog::lastAsked();
    QCOMPARE(asked.caption, QString("Export Backup"));
    // The suggestion is passed as a bare file name in the dialog's directory argument.
    QCOMPARE(asked.dir, SettingsScreen::backupFileName(QDate::currentDate()));
    QCOMPARE(asked.filter, QString("ZIP Files (*.zip)"));
    QVERIFY(MessageBox::shownBoxes().isEmpty());
}

void TestSettingsScreen::exportWritesArchive()
{
    open();
    m_fixture->addAccount(QStringLiteral("Checking"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("backup.zip"));
    SettingsScreen screen(state());
    auto* button = child<QPushButton>(&screen, "exportBackupButton");
    FileDialog::setNextFileName(path);
    clickButton(button);
    QCOMPARE(MessageBox::lastShown().title, QString("Backup Complete"));
    QCOMPARE(MessageBox::lastShown().text, QString("Backup saved to:\n%1").arg(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray archive = file.readAll();
    // ZIP files begin with these two letters.
    QVERIFY(archive.startsWith("PK"));
    // Reading the archive back shows that it is complete. Existing items are skipped, so this
    // check leaves the ledger as it was.
    QVERIFY(state()->backupService()->importBackup(archive, ImportMode::SkipExisting).errors.isEmpty());
    QVERIFY(button->isEnabled());
    QCOMPARE(button->text(), QString("Export Backup"));
}

void TestSettingsScreen::exportFailureKeepsOldFile_data()
{
    QTest::addColumn<bool>("fileSizeLimit");
    QTest::addColumn<bool>("missingDirectory");
    QTest::newRow("directory missing") << false << true;
    QTest::newRow("disk full part way") << true << false;
}

void TestSettingsScreen::exportFailureKeepsOldFile()
{
    QFETCH(bool, fileSizeLimit);
    QFETCH(bool, missingDirectory);
    open();
    QTemporaryDir dir;
    // The missing directory has no old file to protect; in the other row a file stands where the
    // new backup should go.
    const QString path = missingDirectory ? dir.filePath(QStringLiteral("gone/backup.zip"))
                                          : dir.filePath(QStringLiteral("backup.zip"));
    if (!missingDirectory)
        QCOMPARE(writeFile(dir, QStringLiteral("backup.zip"), "last week's backup"), path);
    SettingsScreen screen(state());
    auto* button = child<QPushButton>(&screen, "exportBackupButton");
    FileDialog::setNextFileName(path);

    // A file size limit makes the kernel refuse writes past it, as a full
    // disk does (the signal it would send is ignored).
    rlimit saved {};
    // The limit applies to the whole process, so the old values are kept to be put back.
    getrlimit(RLIMIT_FSIZE, &saved);
    sighandler_t savedHandler = SIG_DFL;
    if (fileSizeLimit) {
        // Going past the limit raises this signal, whose default action ends the process. When it
        // is ignored, the write fails with an error instead.
        savedHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit is lowered, to 256 bytes, because a process may raise that again up
        // to its hard limit.
        small.rlim_cur = 256;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    button->click();
    // Undone before the first check: a failed check returns at once and would leave the tests
    // after it unable to write files.
    if (fileSizeLimit) {
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, savedHandler);
    }

    QCOMPARE(MessageBox::lastShown().icon, QMessageBox::Warning);
    QCOMPARE(MessageBox::lastShown().title, QString("Backup Failed"));
    QCOMPARE(MessageBox::lastShown().text, QString("Could not write to:\n%1").arg(path));
    if (missingDirectory) {
        QVERIFY(!QFile::exists(path));
    } else {
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        // The old backup is intact to the last byte, so a new one may take its place only once it
        // is completely written.
        QCOMPARE(old.readAll(), QByteArray("last week's backup"));
        // The old file is also the only one, so the failed attempt left no partial file beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {"backup.zip"});
    }
    QVERIFY(button->isEnabled());
    QCOMPARE(button->text(), QString("Export Backup"));
}

void TestSettingsScreen::unreadableLedgerWritesNoBackup()
{
    open();
    // With the table under another name the export cannot read it. It must report that and not
    // write a backup with a part missing.
    QVERIFY(LedgerRows::exec(db(), QStringLiteral("ALTER TABLE reconciliations RENAME TO reconciliations_gone")));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("backup.zip"));
    SettingsScreen screen(state());
    FileDialog::setNextFileName(path);
    child<QPushButton>(&screen, "exportBackupButton")->click();
    QCOMPARE(MessageBox::lastShown().title, QString("Backup Failed"));
    QCOMPARE(MessageBox::lastShown().text, QString("Could not read the ledger."));
    // The chosen path is not touched when the ledger cannot be read.
    QVERIFY(!QFile::exists(path));
}

void TestSettingsScreen::importOffersModesInOrder()
{
    open();
    SettingsScreen screen(state());
    QSignalSpy restored(&screen, &SettingsScreen::deletedAccountRestored);
    QTemporaryDir dir;
    // A real archive is needed here, since the question about the mode comes only after the file
    // has been found readable.
    const QString path = writeFile(dir, QStringLiteral("backup.zip"), state()->backupService()->exportBackup().archive);

    QStringList offered;
    DialogDriver::whenShown<QInputDialog>([&](QInputDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), QString("Import Mode"));
        QCOMPARE(dialog->labelText(), QString("How should existing data be handled?"));
        offered = dialog->comboBoxItems();
        // The first mode is preselected, so accepting the question unchanged replaces everything.
        // Other import tests rely on that.
        QCOMPARE(dialog->textValue(), offered.value(0));
        dialog->reject();
    });
    FileDialog::setNextFileName(path);
    child<QPushButton>(&screen, "importBackupButton")->click();
    QCOMPARE(offered, QStringList({"Replace all with backup data", "Keep newer (compare timestamps)",
                                   "Skip existing items"}));
    QCOMPARE(FileDialog::lastAsked().caption, QString("Import Backup"));
    // Turning the question down ends the import quietly: no message and no signal.
    QVERIFY(MessageBox::shownBoxes().isEmpty());
    QCOMPARE(restored.count(), 0);

    // The same holds for leaving the file dialog without a choice.
    FileDialog::setNextFileName(QString());
    child<QPushButton>(&screen, "importBackupButton")->click();
    QVERIFY(MessageBox::shownBoxes().isEmpty());
    QCOMPARE(restored.count(), 0);
}

void TestSettingsScreen::importOfUnreadableArchiveAsksNothing_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QString>("error");
    const QString unreadable = QStringLiteral("Invalid backup: not a readable ZIP archive");
    QTest::newRow("not a ZIP") << QByteArray("These are my notes, not a backup.") << unreadable;

    // A backup of another ledger, cut short as an interrupted copy leaves it.
    AppStateFixture other;
    other.addAccount(QStringLiteral("Elsewhere"));
    const QByteArray whole = other.state()->backupService()->exportBackup().archive;
    // A ZIP keeps its directory of entries at the end, so the first half cannot be opened as an
    // archive.
    QTest::newRow("truncated") << whole.left(whole.size() / 2) << unreadable;

    // A readable ZIP that is not a backup gets an error of its own.
    ZipWriter zip;
    zip.addFile(QStringLiteral("accounts/a1.json"), R"({"id": "a1", "name": "Stray"})");
    QTest::newRow("no manifest") << zip.finish() << QStringLiteral("Invalid backup: missing manifest.json");
}

void TestSettingsScreen::importOfUnreadableArchiveAsksNothing()
{
    QFETCH(QByteArray, archive);
    QFETCH(QString, error);
    open();
    m_fixture->addAccount(QStringLiteral("Checking"));
    // Joins id, name and change time of each account into one text, so a single comparison finds
    // any added, lost or altered row.
    const QString rows = QStringLiteral("SELECT group_concat(id || ' ' || name || ' ' || updated_at, ', ') FROM accounts");
    const QString before = LedgerRows::value(db(), rows).toString();
    SettingsScreen screen(state());
    QSignalSpy restored(&screen, &SettingsScreen::deletedAccountRestored);
    QTemporaryDir dir;
    FileDialog::setNextFileName(writeFile(dir, QStringLiteral("backup.zip"), archive));
    bool asked = false;
    // Watches for the mode question, which must not come: an archive that cannot be used leaves
    // nothing to decide.
    refuseQuestion(&asked);

    auto* button = child<QPushButton>(&screen, "importBackupButton");
    button->click();
    QVERIFY(!asked);
    QCOMPARE(MessageBox::shownBoxes().size(), 1);
    QCOMPARE(MessageBox::lastShown().icon, QMessageBox::Warning);
    QCOMPARE(MessageBox::lastShown().title, QString("Import Failed"));
    QCOMPARE(MessageBox::lastShown().text, error);
    QCOMPARE(LedgerRows::value(db(), rows).toString(), before);
    QCOMPARE(count(db(), QStringLiteral("SELECT COUNT(*) FROM accounts")), 1);
    // The signal tells the rest of the program to reload, so an import that changed nothing must
    // not send it.
    QCOMPARE(restored.count(), 0);
    QVERIFY(button->isEnabled());
    QCOMPARE(button->text(), QString("Import Backup"));
    waitOutQuestion();
}

void TestSettingsScreen::importWithErrorsNamesTheFirst_data()
{
    QTest::addColumn<QStringList>("damaged");
    QTest::addColumn<QString>("message");
    // One good entry is imported in both rows. The second row counts two errors but still names
    // only the first one in the archive.
    QTest::newRow("one damaged entry") << QStringList{"accounts/b1.json"}
                                       << "Imported 1 items, skipped 0.\n\n1 error(s) occurred.\n"
                                          "First error: accounts/b1.json: invalid JSON";
    QTest::newRow("two damaged entries") << QStringList{"accounts/b1.json", "accounts/b2.json"}
                                         << "Imported 1 items, skipped 0.\n\n2 error(s) occurred.\n"
                                            "First error: accounts/b1.json: invalid JSON";
}

void TestSettingsScreen::importWithErrorsNamesTheFirst()
{
    QFETCH(QStringList, damaged);
    QFETCH(QString, message);
    open();
    ZipWriter zip;
    // The one entry with valid content; it must be imported although others in the archive are
    // damaged.
    zip.addFile(QStringLiteral("accounts/a1.json"),
                R"({"id": "a1", "name": "Kept", "created_at": "2024-06-01T12:00:00Z",)"
                R"( "updated_at": "2024-06-01T12:00:00Z"})");
    for (const QString& entry : damaged)
        zip.addFile(entry, "{ cut short");
    // Placed last on purpose of the order: the manifest has to be found wherever it stands among
    // the entries.
    zip.addFile(QStringLiteral("manifest.json"), R"({"version": 1})");
    QTemporaryDir dir;
    FileDialog::setNextFileName(writeFile(dir, QStringLiteral("backup.zip"), zip.finish()));
    SettingsScreen screen(state());
    QSignalSpy restored(&screen, &SettingsScreen::deletedAccountRestored);
    // Accepts the preselected mode.
    DialogDriver::whenShown<QInputDialog>([](QInputDialog* dialog) { dialog->accept(); });

    child<QPushButton>(&screen, "importBackupButton")->click();
    // Damaged entries make the message longer but not a failure: it stays an information box
    // titled as complete.
    QCOMPARE(MessageBox::lastShown().icon, QMessageBox::Information);
    QCOMPARE(MessageBox::lastShown().title, QString("Import Complete"));
    QCOMPARE(MessageBox::lastShown().text, message);
    QCOMPARE(state()->accounts()->getById(QStringLiteral("a1"))->name, QString("Kept"));
    // The signal is sent once for the whole import, although no single account was restored by
    // hand.
    QCOMPARE(restored.count(), 1);
}

void TestSettingsScreen::importModeDecidesExistingRows_data()
{
    // Position of the mode in the list that the question offers.
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("olderLocal");
    QTest::addColumn<QString>("newerLocal");
    QTest::newRow("replace all") << 0 << "Checking" << "Savings";
    // The backup is newer than the local Checking and older than the local Savings, so this mode
    // takes one name from each side.
    QTest::newRow("keep newer") << 1 << "Checking" << "Savings (edited)";
    QTest::newRow("skip existing") << 2 << "Checking (edited)" << "Savings (edited)";
}

void TestSettingsScreen::importModeDecidesExistingRows()
{
    QFETCH(int, choice);
    QFETCH(QString, olderLocal);
    QFETCH(QString, newerLocal);
    open();
    const QString checking = m_fixture->addAccount(QStringLiteral("Checking"));
    const QString savings = m_fixture->addAccount(QStringLiteral("Savings"));
    const BackupExport backup = state()->backupService()->exportBackup();
    QVERIFY(backup.ok());
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("backup.zip"), backup.archive);
    // Renames the account and moves its change time. Checking is sent back to 2001 and Savings
    // ahead to 2999, which puts the backup's times between the two whatever today's date is.
    const QString edit = QStringLiteral("UPDATE accounts SET name = name || ' (edited)', updated_at = ? WHERE id = ?");
    QVERIFY(LedgerRows::exec(db(), edit, {QStringLiteral("2001-01-01T00:00:00Z"), checking}));
    QVERIFY(LedgerRows::exec(db(), edit, {QStringLiteral("2999-01-01T00:00:00Z"), savings}));

    SettingsScreen screen(state());
    DialogDriver::whenShown<QInputDialog>([choice](QInputDialog* dialog) {
        // Picks by position, so the test does not repeat the wording of the modes.
        dialog->setTextValue(dialog->comboBoxItems().value(choice));
        dialog->accept();
    });
    FileDialog::setNextFileName(path);
    child<QPushButton>(&screen, "importBackupButton")->click();
    QCOMPARE(MessageBox::lastShown().title, QString("Import Complete"));
    QCOMPARE(state()->accounts()->getById(checking)->name, olderLocal);
    QCOMPARE(state()->accounts()->getById(savings)->name, newerLocal);
}

void TestSettingsScreen::importOfUnreadableFileImportsNothing()
{
    open();
    SettingsScreen screen(state());
    QSignalSpy restored(&screen, &SettingsScreen::deletedAccountRestored);
    QTemporaryDir dir;
    bool asked = false;
    refuseQuestion(&asked);
    // A path inside the new, empty directory, so the file cannot exist.
    FileDialog::setNextFileName(dir.filePath(QStringLiteral("missing.zip")));
    child<QPushButton>(&screen, "importBackupButton")->click();
    // Reading comes before asking, so a missing file ends the import before the user has to choose
    // a mode.
    QVERIFY(!asked);
    QCOMPARE(MessageBox::lastShown().title, QString("Import Failed"));
    QCOMPARE(MessageBox::lastShown().text, QString("Could not read file."));
    QCOMPARE(restored.count(), 0);
    waitOutQuestion();
}

void TestSettingsScreen::importReloadsDeletedAccounts_data()
{
    QTest::addColumn<bool>("deletedInBackup");
    // In this row the account is live in the ledger and deleted in the backup, so the import has
    // to add it to the list; the row above goes the other way.
    QTest::newRow("the backup brings a deleted account back") << false;
    QTest::newRow("the backup holds a live account deleted") << true;
}

// The list of deleted accounts shows what the ledger holds once the import
// has ended, without the window being opened again.
void TestSettingsScreen::importReloadsDeletedAccounts()
{
    QFETCH(bool, deletedInBackup);
    open();
    const QString id = m_fixture->addAccount(QStringLiteral("Savings"));
    const QString markDeleted = QStringLiteral("UPDATE accounts SET deleted_at = ?, updated_at = ? WHERE id = ?");
    // Used for both deletion and change time, so the two copies of the account do not differ in
    // age.
    const QString when = QStringLiteral("2026-03-05T12:00:30Z");
    if (deletedInBackup)
        QVERIFY(LedgerRows::exec(db(), markDeleted, {when, when, id}));
    const BackupExport backup = state()->backupService()->exportBackup();
    QVERIFY(backup.ok());
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("backup.zip"), backup.archive);
    // Turns the state round after the export. A deletion that the backup holds is lifted here by
    // writing NULL, and a live account is marked deleted.
    QVERIFY(LedgerRows::exec(db(), markDeleted, {deletedInBackup ? QVariant() : QVariant(when), when, id}));

    SettingsScreen screen(state());
    screen.refresh();
    auto* list = child<QListWidget>(&screen, "deletedAccountsList");
    // The list starts with the opposite of what the backup will bring.
    QCOMPARE(list->count(), deletedInBackup ? 0 : 1);
    DialogDriver::whenShown<QInputDialog>([](QInputDialog* dialog) { dialog->accept(); });
    FileDialog::setNextFileName(path);
    child<QPushButton>(&screen, "importBackupButton")->click();
    QCOMPARE(MessageBox::lastShown().title, QString("Import Complete"));
    QCOMPARE(state()->accounts()->getById(id)->isDeleted(), deletedInBackup);
    QCOMPARE(list->count(), deletedInBackup ? 1 : 0);
    // The section has to follow its list: it disappears with the last deleted account and appears
    // with the first.
    QCOMPARE(child<QWidget>(&screen, "deletedAccountsSection")->isHidden(), !deletedInBackup);
    if (deletedInBackup)
        QCOMPARE(list->item(0)->text(), QString("Savings"));
}

// Restoring an account brings back the rows that were deleted along with it, judged by time. Rows
// deleted well before the account were removed on their own and have to stay deleted.
void TestSettingsScreen::restoreBringsBackRowsWithinCutoff()
{
    open();
    const QString id = deleteAccountAt(QStringLiteral("Old Checking"), QStringLiteral("2026-03-05T12:00:30Z"));
    // The account went at 12:00:30. These rows went 1 second, 10 seconds and 10 and a half minutes
    // earlier; the first two have to return and the third must not.
    const QStringList when = {"2026-03-05T12:00:29Z", "2026-03-05T12:00:20Z", "2026-03-05T11:50:00Z"};
    QStringList rows;
    for (const QString& deletedAt : when) {
        rows << m_fixture->addTransaction(id, QStringLiteral("2026-03-01"), QStringLiteral("Payee"), -100);
        QVERIFY(LedgerRows::exec(db(), QStringLiteral("UPDATE transactions SET deleted_at = ?, sync_status = "
                                                      "'synced' WHERE id = ?"), {deletedAt, rows.last()}));
    }
    // Deleted at the same second as the account, so it comes back; the reconciliation below went
    // an hour earlier and stays away.
    QVERIFY(addRecurring(id, "2026-03-05T12:00:30Z"));
    QVERIFY(addReconciliation(id, "2026-03-05T11:00:00Z"));

    SettingsScreen screen(state());
    QSignalSpy restored(&screen, &SettingsScreen::deletedAccountRestored);
    screen.refresh();
    auto* list = child<QListWidget>(&screen, "deletedAccountsList");
    auto* restore = child<QPushButton>(&screen, "restoreSelectedButton");
    QCOMPARE(list->count(), 1);
    // Nothing is selected after a refresh, so there is nothing the button could act on yet.
    QVERIFY(!restore->isEnabled());
    list->setCurrentRow(0);
    QVERIFY(restore->isEnabled());
    restore->click();

    QCOMPARE(restored.count(), 1);
    QVERIFY(!state()->accounts()->getById(id)->deletedAt);
    // Reads the time from the table itself, without a repository that might leave deleted rows
    // out.
    const auto deletedAt = [&](const QString& table, const QString& row) {
        return LedgerRows::value(db(), QStringLiteral("SELECT deleted_at FROM %1 WHERE id = ?").arg(table), {row});
    };
    QVERIFY(deletedAt("transactions", rows.at(0)).isNull());
    QVERIFY(deletedAt("transactions", rows.at(1)).isNull());
    // The old time is unchanged and not merely present, so the row was not touched at all.
    QCOMPARE(deletedAt("transactions", rows.at(2)).toString(), when.at(2));
    QVERIFY(deletedAt("recurring_transactions", "r1").isNull());
    QCOMPARE(deletedAt("reconciliations", "c1").toString(), QString("2026-03-05T11:00:00Z"));
    // The two restored transactions are also marked pending, because their return has to reach the
    // server at the next sync.
    QCOMPARE(count(db(), "SELECT COUNT(*) FROM transactions WHERE sync_status = 'pending' AND deleted_at IS NULL "
                         "AND account_id = ?", {id}), 2);
}

void TestSettingsScreen::restoringOnlyDeletedAccountHidesSection()
{
    open();
    m_fixture->addAccount(QStringLiteral("Checking"));
    deleteAccountAt(QStringLiteral("Vacation Fund"), QStringLiteral("2026-03-05T12:00:30Z"));
    SettingsScreen screen(state());
    QSignalSpy restored(&screen, &SettingsScreen::deletedAccountRestored);
    screen.refresh();
    auto* section = child<QWidget>(&screen, "deletedAccountsSection");
    auto* list = child<QListWidget>(&screen, "deletedAccountsList");
    QVERIFY(!section->isHidden());
    QCOMPARE(list->item(0)->text(), QString("Vacation Fund"));
    list->setCurrentRow(0);
    child<QPushButton>(&screen, "restoreSelectedButton")->click();
    // The list is empty after its only account was restored, so the whole section goes without
    // another refresh.
    QVERIFY(section->isHidden());
    QCOMPARE(list->count(), 0);
    QCOMPARE(restored.count(), 1);
    // Checking and the restored account, now both among the live ones.
    QCOMPARE(state()->accounts()->getAll().size(), 2);
}

void TestSettingsScreen::failedRestoreRestoresNothing_data()
{
    QTest::addColumn<QString>("refusingTable");
    QTest::addColumn<QString>("warning");
    // The account comes after its rows, so a refusal here leaves the most work to undo.
    QTest::newRow("the account, last") << "accounts" << "AccountRepository::restore failed";
    QTest::newRow("its transactions") << "transactions" << "TransactionRepository::restoreByAccount failed";
    QTest::newRow("its recurring items") << "recurring_transactions" << "RecurringRepository::restoreByAccount";
    QTest::newRow("its reconciliations") << "reconciliations" << "ReconciliationRepository::restoreByAccount";
}

void TestSettingsScreen::failedRestoreRestoresNothing()
{
    QFETCH(QString, refusingTable);
    QFETCH(QString, warning);
    open();
    // Shared by the account and all its rows, so each of them would qualify for being restored.
    const QString deletedAt = QStringLiteral("2026-03-05T12:00:30Z");
    const QString id = deleteAccountAt(QStringLiteral("Old Checking"), deletedAt);
    const QString row = m_fixture->addTransaction(id, QStringLiteral("2026-03-01"), QStringLiteral("Payee"), -100);
    QVERIFY(LedgerRows::exec(db(), QStringLiteral("UPDATE transactions SET deleted_at = ? WHERE id = ?"),
                             {deletedAt, row}));
    QVERIFY(addRecurring(id, deletedAt));
    QVERIFY(addReconciliation(id, deletedAt));
    // Created after the deletions above, which are updates themselves and would be refused.
    QVERIFY(LedgerRows::exec(db(), QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON %1 "
                                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(refusingTable)));
    SettingsScreen screen(state());
    QSignalSpy restored(&screen, &SettingsScreen::deletedAccountRestored);
    screen.refresh();
    auto* list = child<QListWidget>(&screen, "deletedAccountsList");
    list->setCurrentRow(0);
    // Escaped because the text is meant literally and not as a pattern. The warning has to appear,
    // and it shows which step failed.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    child<QPushButton>(&screen, "restoreSelectedButton")->click();

    QCOMPARE(MessageBox::lastShown().icon, QMessageBox::Warning);
    QCOMPARE(MessageBox::lastShown().title, QString("Restore Failed"));
    QCOMPARE(MessageBox::lastShown().text, QString("The account could not be restored. Nothing was changed."));
    QCOMPARE(restored.count(), 0);
    QCOMPARE(list->count(), 1);
    // The account is still listed and still selected, so the user can try again directly.
    QCOMPARE(list->currentRow(), 0);
    const std::pair<const char*, QString> rows[] = {
        {"accounts", id}, {"transactions", row}, {"recurring_transactions", "r1"}, {"reconciliations", "c1"}};
    // The account and each of its rows keep their deletion time whichever step failed: the restore
    // is done completely or not at all.
    for (const auto& [table, rowId] : rows) {
        const QVariant stillDeleted = LedgerRows::value(
            db(), QStringLiteral("SELECT deleted_at FROM %1 WHERE id = ?").arg(QLatin1String(table)), {rowId});
        QCOMPARE(stillDeleted.toString(), deletedAt);
    }
}

void TestSettingsScreen::pictures()
{
    QVERIFY(openSignedIn({{"id", "user-ada"}, {"email", "ada@example.com"}, {"display_name", "Ada Lovelace"}}));
    m_fixture->addAccount(QStringLiteral("Everyday Checking"));
    deleteAccountAt(QStringLiteral("Vacation Fund"), QStringLiteral("2026-03-05T12:00:30Z"));
    deleteAccountAt(QStringLiteral("Old Credit Card"), QStringLiteral("2026-02-11T08:15:00Z"));
    // Replaces the time of the sign-in's own run by a fixed one, so the picture does not change
    // with the clock.
    state()->preferences()->set(QStringLiteral("lastSyncTimestamp"), QStringLiteral("2026-03-05T17:04:00Z"));
    SettingsScreen screen(state());
    screen.setWindowTitle(QStringLiteral("Preferences"));
    screen.resize(500, 550);
    screen.refresh();
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    auto* list = child<QListWidget>(&screen, "settingsCategories");
    // One name for each page, in the order of the category list.
    const char* names[] = {"settings-general", "settings-register", "settings-data", "settings-about"};
    for (int page = 0; page < 4; ++page) {
        list->setCurrentRow(page);
        WindowShots::grabBoth(&screen, QLatin1String(names[page]), state()->themeManager());
    }
    list->setCurrentRow(0);
    // Prepared before the swatch is clicked, since the click returns only after the dialog has
    // closed. The dialog is turned down so that no colour is chosen.
    DialogDriver::whenShown<QDialog>([this](QDialog* dialog) {
        WindowShots::grabBoth(dialog, QStringLiteral("settings-accent"), state()->themeManager());
        dialog->reject();
    });
    child<QPushButton>(&screen, "accentSwatch")->click();
    // Looking at the presets and leaving stores no colour.
    QCOMPARE(state()->preferences()->get(QStringLiteral("accentColor")), std::nullopt);

    // Colours of the category list and the separators are taken when the
    // window is built: a program started in the dark theme builds it dark.
    state()->themeManager()->applyTheme(QStringLiteral("dark"));
    SettingsScreen dark(state());
    dark.resize(500, 550);
    dark.refresh();
    dark.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dark));
    auto* darkList = child<QListWidget>(&dark, "settingsCategories");
    for (int page = 0; page < 4; ++page) {
        darkList->setCurrentRow(page);
        // Taken in one theme only, since this window exists to show how it looks when built dark.
        WindowShots::grab(&dark, QLatin1String(names[page]) + QStringLiteral("-built-dark"));
    }
    state()->themeManager()->applyTheme(QStringLiteral("light"));
}

TALLIMOR_TEST_MAIN(TestSettingsScreen)
#include "tst_settingsscreen.moc"
