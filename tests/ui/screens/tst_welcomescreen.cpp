/*
 * Runs the welcome page through QtTest, reaching its widgets by object name and checking texts,
 * visibility, button styling, signals, scrolling and colours in the first-start and returning-user
 * modes. One fixture is built before the tests and supplies the application state to every page,
 * while each test creates its own pages on the stack. Theme and accent live outside the page, so
 * the tests that change them set them back as their last step. The final test takes pictures of
 * both modes in both themes.
 */
#include "app/AppState.h"
#include "app/Style.h"
#include "app/ThemeManager.h"
#include "support/AppStateFixture.h"
#include "support/TestMain.h"
#include "support/WindowShots.h"
#include "ui/screens/WelcomeScreen.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

// Everything the mode switch may change, to compare two states of the page.
struct PageState {
    QStringList texts;
    QList<bool> visible;
    // Filled from buttons only, as is minimumHeights, while the other lists mix labels and
    // buttons.
    QList<bool> flat;
    QList<int> minimumHeights;
    QStringList styleSheets;

    // Lists compare by position, so two states are equal only if the page keeps the same child
    // widgets in the same order. Snapshots of two different pages are not what this is meant for.
    bool operator==(const PageState& other) const
    {
        return texts == other.texts && visible == other.visible && flat == other.flat
            && minimumHeights == other.minimumHeights && styleSheets == other.styleSheets;
    }
};

// Labels are recorded first, then buttons, then the card. The order must stay fixed, because the
// values carry no widget names.
PageState stateOf(WelcomeScreen& page)
{
    PageState state;
    for (QLabel* label : page.findChildren<QLabel*>()) {
        state.texts << label->text();
        // isVisibleTo asks whether the label would show if the page were shown, so the snapshot
        // does not depend on the page's own visibility.
        state.visible << label->isVisibleTo(&page);
        state.styleSheets << label->styleSheet();
    }
    for (QPushButton* button : page.findChildren<QPushButton*>()) {
        state.texts << button->text();
        state.visible << button->isVisibleTo(&page);
        state.flat << button->isFlat();
        state.minimumHeights << button->minimumHeight();
        state.styleSheets << button->styleSheet();
    }
    // The card is neither a label nor a button, so the loops above miss its own visibility.
    state.visible << page.findChild<QWidget*>(QStringLiteral("HowItWorksCard"))->isVisibleTo(&page);
    return state;
}

// The object name stays the same in both modes while the text changes, so the lookup cannot go by
// text. Renaming the button makes this return null, which the callers dereference.
QPushButton* primary(WelcomeScreen& page)
{
    return page.findChild<QPushButton*>(QStringLiteral("welcomePrimaryButton"));
}

QPushButton* signIn(WelcomeScreen& page)
{
    return page.findChild<QPushButton*>(QStringLiteral("welcomeSignInButton"));
}

}

class TestWelcomeScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstStartPage();
    void modeRoundTripRestoresFirstStart();
    void returningUserButtons();
    void narrowWindowScrollsOnlyVertically();
    void yellowAccentGivesDarkButtonText();
    void cardTextFollowsARuntimeThemeSwitch_data();
    void cardTextFollowsARuntimeThemeSwitch();
    void pictures();

private:
    // Created in initTestCase and kept for the whole run, so a theme applied in one test is still
    // active in the next unless it is reset.
    std::unique_ptr<AppStateFixture> m_fixture;
};

void TestWelcomeScreen::initTestCase()
{
    m_fixture = std::make_unique<AppStateFixture>();
    // A failure here makes QtTest skip the remaining test functions.
    QVERIFY(m_fixture->isValid());
}

void TestWelcomeScreen::firstStartPage()
{
    WelcomeScreen page(m_fixture->state());
    page.resize(900, 800);
    // isVisible is true only when all ancestors are shown as well, so the visibility checks below
    // mean something only after this call.
    page.show();
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("welcomeTitle"))->text(),
             QStringLiteral("Welcome to\nQuorvine Tallimor"));
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("welcomeSubtitle"))->text(),
             QStringLiteral("A digital tallimor register."));
    QVERIFY(!page.findChild<QLabel*>(QStringLiteral("signBackInNote"))->isVisible());
    QVERIFY(page.findChild<QWidget*>(QStringLiteral("HowItWorksCard"))->isVisible());
    QCOMPARE(primary(page)->text(), QStringLiteral("Create Your First Account"));
    QVERIFY(!primary(page)->isFlat());
    QCOMPARE(primary(page)->minimumHeight(), 40);
    QCOMPARE(primary(page)->styleSheet(), Style::primaryButtonStylesheet());
    QCOMPARE(signIn(page)->text(), QStringLiteral("Already have an account? Sign In"));
    QVERIFY(signIn(page)->isFlat());

    // A spy counts only emissions after its construction, so both must exist before the clicks.
    QSignalSpy create(&page, &WelcomeScreen::createAccountRequested);
    QSignalSpy login(&page, &WelcomeScreen::signInRequested);
    QTest::mouseClick(primary(page), Qt::LeftButton);
    QTest::mouseClick(signIn(page), Qt::LeftButton);
    QCOMPARE(create.count(), 1);
    QCOMPARE(login.count(), 1);
}

void TestWelcomeScreen::modeRoundTripRestoresFirstStart()
{
    WelcomeScreen page(m_fixture->state());
    page.show();
    const PageState first = stateOf(page);
    // The second round catches anything that the first return to first-start mode leaves behind.
    for (int round = 0; round < 2; ++round) {
        page.setReturningUserMode(true);
        // Without this check, a mode switch that did nothing would pass the round trip.
        QVERIFY(!(stateOf(page) == first));
        QCOMPARE(page.findChild<QLabel*>(QStringLiteral("welcomeTitle"))->text(), QStringLiteral("Welcome back"));
        QVERIFY(page.findChild<QLabel*>(QStringLiteral("signBackInNote"))->isVisible());
        QVERIFY(!page.findChild<QWidget*>(QStringLiteral("HowItWorksCard"))->isVisible());
        page.setReturningUserMode(false);
        QVERIFY(stateOf(page) == first);
    }
    // Twice the same mode is the same page as once.
    page.setReturningUserMode(false);
    QVERIFY(stateOf(page) == first);
}

void TestWelcomeScreen::returningUserButtons()
{
    WelcomeScreen page(m_fixture->state());
    // The mode is set before the page is first shown, unlike in the round-trip test, which
    // switches a visible page.
    page.setReturningUserMode(true);
    page.show();
    QCOMPARE(primary(page)->text(), QStringLiteral("Create a different account"));
    QVERIFY(primary(page)->isFlat());
    // Zero is the QWidget default. The 40 pixel minimum belongs to whichever button is the
    // prominent one, here the sign-in button.
    QCOMPARE(primary(page)->minimumHeight(), 0);
    QCOMPARE(signIn(page)->text(), QStringLiteral("Sign In"));
    QVERIFY(!signIn(page)->isFlat());
    QCOMPARE(signIn(page)->minimumHeight(), 40);
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("welcomeSubtitle"))->text(),
             QStringLiteral("Sign in to keep your data synced across devices."));

    QSignalSpy create(&page, &WelcomeScreen::createAccountRequested);
    QSignalSpy login(&page, &WelcomeScreen::signInRequested);
    QTest::mouseClick(signIn(page), Qt::LeftButton);
    QCOMPARE(login.count(), 1);
    // Checked between the two clicks, so a button wired to the wrong signal is noticed.
    QCOMPARE(create.count(), 0);
    QTest::mouseClick(primary(page), Qt::LeftButton);
    QCOMPARE(create.count(), 1);
}

void TestWelcomeScreen::narrowWindowScrollsOnlyVertically()
{
    WelcomeScreen page(m_fixture->state());
    page.resize(300, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* scroll = page.findChild<QScrollArea*>(QStringLiteral("welcomeScroll"));
    // A maximum above zero means that the content is taller than the viewport.
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    QCOMPARE(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(page.findChild<QWidget*>(QStringLiteral("welcomeColumn"))->width() <= 560);

    // At 300 pixels the column limit is hardly tested; at 1400 the column would exceed 560 if it
    // simply filled the window.
    page.resize(1400, 900);
    QCoreApplication::processEvents();
    QVERIFY(page.findChild<QWidget*>(QStringLiteral("welcomeColumn"))->width() <= 560);
}

void TestWelcomeScreen::yellowAccentGivesDarkButtonText()
{
    const QColor before = Style::Color::accent();
    // Set before the page is built, so that the button's stylesheet is made with this accent.
    Style::Color::setUserAccent(QColor(QStringLiteral("#FDD835")));
    WelcomeScreen page(m_fixture->state());
    QVERIFY(primary(page)->styleSheet().contains(QLatin1String("color: #12211b")));
    Style::Color::setUserAccent(before);
}

void TestWelcomeScreen::cardTextFollowsARuntimeThemeSwitch_data()
{
    // Plain int columns need no meta-type registration for the enum; the test casts the values
    // back.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("light to dark") << int(ThemeManager::Light) << int(ThemeManager::Dark);
    QTest::newRow("dark to light") << int(ThemeManager::Dark) << int(ThemeManager::Light);
}

void TestWelcomeScreen::cardTextFollowsARuntimeThemeSwitch()
{
    QFETCH(int, from);
    QFETCH(int, to);
    ThemeManager* themes = m_fixture->state()->themeManager();
    themes->applyTheme(ThemeManager::Theme(from));
    WelcomeScreen page(m_fixture->state());
    page.resize(900, 760);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The page already exists and is exposed, so its labels have to follow the change rather than
    // pick up the theme at construction.
    themes->applyTheme(ThemeManager::Theme(to));
    QCoreApplication::processEvents();
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    auto* card = page.findChild<QWidget*>(QStringLiteral("HowItWorksCard"));
    const QList<QLabel*> labels = card->findChildren<QLabel*>();
    // Also keeps the loop from passing over an empty list.
    QCOMPARE(labels.size(), 7);
    for (QLabel* label : labels) {
        // A text such as "1." has size 2 and ends with a dot, so it is skipped; a full sentence is
        // longer than 3 and gets checked.
        if (label->text().endsWith(QLatin1Char('.')) && label->text().size() <= 3)
            continue;   // the step numbers keep the accent colour
        QCOMPARE(label->palette().color(label->foregroundRole()), text);
        // What is drawn, not only what the palette says: the darkest or
        // lightest pixel of the text is the theme's text colour.
        const QImage image = label->grab().toImage();
        bool found = false;
        for (int y = 0; y < image.height() && !found; ++y)
            for (int x = 0; x < image.width() && !found; ++x)
                found = QColor(image.pixel(x, y)) == text;
        QVERIFY2(found, qPrintable(label->text()));
    }
    themes->applyTheme(ThemeManager::System);
}

void TestWelcomeScreen::pictures()
{
    ThemeManager* themes = m_fixture->state()->themeManager();
    // Two themes times two modes give four pictures, from welcome-first-light to
    // welcome-returning-dark.
    for (const auto& [theme, name] : {std::pair{ThemeManager::Light, "light"}, std::pair{ThemeManager::Dark, "dark"}}) {
        themes->applyTheme(theme);
        // Built in the theme, as a user starting the program in it sees it.
        WelcomeScreen first(m_fixture->state());
        first.resize(900, 760);
        WindowShots::grab(&first, QStringLiteral("welcome-first-%1").arg(QLatin1String(name)));
        WelcomeScreen returning(m_fixture->state());
        returning.setReturningUserMode(true);
        returning.resize(900, 760);
        WindowShots::grab(&returning, QStringLiteral("welcome-returning-%1").arg(QLatin1String(name)));
    }
    themes->applyTheme(ThemeManager::System);
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// here too.
TALLIMOR_TEST_MAIN(TestWelcomeScreen)
#include "tst_welcomescreen.moc"
