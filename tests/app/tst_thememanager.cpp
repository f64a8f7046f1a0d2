/*
 * Checks that a theme, font scale or accent given to ThemeManager reaches the application's
 * palette and font, the shared Style state, the stored preferences and the manager's signals.
 * Palette, font and Style belong to the whole process, so init() restores the font, scale and
 * accent and opens a new ledger for each row. It does not choose a theme, so tests whose colours
 * depend on one apply it first. Colours are checked by exact value, by contrast ratio or, for the
 * indicators, by the pixels that are drawn.
 */
#include "app/Style.h"
#include "app/ThemeManager.h"
#include "data/PreferencesRepository.h"
#include "support/TempLedger.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSignalSpy>
#include <cmath>

namespace {

// The relative luminance and contrast ratio of the web accessibility
// guidelines: 4.5 : 1 is what body text needs to be read.
double luminance(const QColor& color)
{
    // Turns an sRGB channel from 0 to 1 into linear light: 0.5 becomes (0.555 / 1.055) to the
    // power 2.4, about 0.214. Very dark values use the straight part of the curve.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

// The order of the arguments does not matter, as the lighter colour is always put on top. Equal
// colours give 1, black and white give 1.05 / 0.05 = 21, and the added 0.05 keeps the divisor
// above zero.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}

class TestThemeManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void names_data();
    void names();
    void palettes_data();
    void palettes();
    void applyThemeStoresAndAnnounces();
    void fontScale_data();
    void fontScale();
    void accent();
    void invalidAccentDoesNothing();
    void uncheckedIndicatorsShowOnDark_data();
    void uncheckedIndicatorsShowOnDark();
    void darkThemeContrast_data();
    void darkThemeContrast();
    void lightThemeGreensStay();

private:
    // Declared before m_preferences because members are destroyed in reverse order: the repository
    // has to go before the database it works on.
    std::unique_ptr<TempLedger> m_ledger;
    std::unique_ptr<PreferencesRepository> m_preferences;
};

void TestThemeManager::init()
{
    // The same order by hand: the old repository is dropped before the ledger beneath it is
    // replaced.
    m_preferences.reset();
    m_ledger = std::make_unique<TempLedger>();
    QVERIFY(m_ledger->isValid());
    m_preferences = std::make_unique<PreferencesRepository>(m_ledger->database());
    QFont font = QApplication::font();
    // A fixed base of 10 points lets the tests work out the expected sizes. It has to be set
    // before the default font is captured, and the capture comes before the scale.
    font.setPointSize(10);
    QApplication::setFont(font);
    Style::Font::captureSystemDefaultFont();
    Style::Font::setUserFontScalePercent(100);
    Style::Color::setUserAccent(QColor(QString::fromLatin1(Style::Color::AccentDefault)));
}

void TestThemeManager::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("canonical");
    QTest::newRow("light") << "light" << int(ThemeManager::Light) << "light";
    QTest::newRow("dark") << "dark" << int(ThemeManager::Dark) << "dark";
    QTest::newRow("system") << "system" << int(ThemeManager::System) << "system";
    // Names are matched with their case, so "Dark" is not "dark" and falls back to System, just as
    // an empty name does.
    QTest::newRow("capital Dark") << "Dark" << int(ThemeManager::System) << "system";
    QTest::newRow("empty") << "" << int(ThemeManager::System) << "system";
}

void TestThemeManager::names()
{
    QFETCH(QString, name);
    QFETCH(int, theme);
    QFETCH(QString, canonical);
    QCOMPARE(int(ThemeManager::themeFromName(name)), theme);
    QCOMPARE(ThemeManager::themeName(ThemeManager::Theme(theme)), canonical);
    // A number that stands for no known theme still gets a usable name.
    QCOMPARE(ThemeManager::themeName(ThemeManager::Theme(7)), QStringLiteral("system"));
}

void TestThemeManager::palettes_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QStringList>("colors");   // Window Text Base Button Mid Dark disabled-Text HighlightedText
    QTest::newRow("light") << "light" << QStringList{"#fafbfa", "#1b2d26", "#ffffff", "#e0ebe5", "#d8e0db",
                                                     "#9bb0a3", "#a0b5a8", "#ffffff"};
    QTest::newRow("dark") << "dark" << QStringList{"#0f1e19", "#d8e8df", "#152420", "#1e3530", "#2a4038",
                                                   "#0a1510", "#85a494", "#0f1e19"};
}

void TestThemeManager::palettes()
{
    QFETCH(QString, theme);
    QFETCH(QStringList, colors);
    ThemeManager manager(m_preferences.get());
    manager.applyTheme(theme);
    const QPalette p = QApplication::palette();
    const QStringList actual{p.color(QPalette::Window).name(), p.color(QPalette::Text).name(),
                             p.color(QPalette::Base).name(), p.color(QPalette::Button).name(),
                             p.color(QPalette::Mid).name(), p.color(QPalette::Dark).name(),
                             p.color(QPalette::Disabled, QPalette::Text).name(),
                             p.color(QPalette::HighlightedText).name()};
    QCOMPARE(actual, colors);
    const QColor accent = Style::Color::accent();
    // The dark theme does not use the accent as it is but a brighter shade of it, so the expected
    // value depends on the row.
    QCOMPARE(p.color(QPalette::Highlight), theme == QLatin1String("dark") ? accent.lighter(135) : accent);
    QCOMPARE(Style::Color::isDark(), theme == QLatin1String("dark"));
    QCOMPARE(QApplication::font().pointSize(), Style::Font::SizeBody());
}

void TestThemeManager::applyThemeStoresAndAnnounces()
{
    ThemeManager manager(m_preferences.get());
    // Both spies are attached after the manager is built, so they count only what applyTheme()
    // causes: one announcement and one write.
    QSignalSpy themes(&manager, &ThemeManager::themeChanged);
    QSignalSpy writes(m_preferences.get(), &PreferencesRepository::changed);
    manager.applyTheme(ThemeManager::Dark);
    QCOMPARE(manager.currentThemeName(), QStringLiteral("dark"));
    QCOMPARE(m_preferences->get(QStringLiteral("theme"), QString()), QStringLiteral("dark"));
    QCOMPARE(themes.count(), 1);
    QCOMPARE(writes.count(), 1);
    // The offscreen desktop has a light palette, so System means light.
    manager.applyTheme(QStringLiteral("Dark"));
    // The text overload does not know "Dark" with a capital, so it ends at System and replaces the
    // dark theme set above.
    QCOMPARE(manager.currentThemeName(), QStringLiteral("system"));
    QVERIFY(!Style::Color::isDark());
}

void TestThemeManager::fontScale_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("stored");
    QTest::newRow("in range") << 120 << 120;
    // Out-of-range values are clamped, not refused: 200 is stored as 160 and 10 as 70.
    QTest::newRow("too large") << 200 << 160;
    QTest::newRow("too small") << 10 << 70;
}

void TestThemeManager::fontScale()
{
    QFETCH(int, percent);
    QFETCH(int, stored);
    ThemeManager manager(m_preferences.get());
    manager.applyTheme(ThemeManager::Light);
    QLabel marked;
    // The role is applied once, before the scale changes; the label has to be resized later
    // without a second call.
    Style::Font::applyRole(&marked, Style::Font::Title);

    // One list takes both signals, because two separate spies would not show which came first.
    QStringList order;
    connect(&manager, &ThemeManager::themeChanged, this, [&] { order << QStringLiteral("theme"); });
    connect(&manager, &ThemeManager::fontScaleChanged, this, [&](int value) {
        order << QStringLiteral("scale %1").arg(value);
    });
    manager.applyFontScalePercent(percent);

    QCOMPARE(order, (QStringList{"theme", QStringLiteral("scale %1").arg(stored)}));
    QCOMPARE(manager.currentFontScalePercent(), stored);
    QCOMPARE(m_preferences->get(QStringLiteral("fontScale"), QString()), QString::number(stored));
    // Changing the scale announces the theme again but must leave the stored theme as it was.
    QCOMPARE(m_preferences->get(QStringLiteral("theme"), QString()), QStringLiteral("light"));
    // A title is 4 points larger than the body, and the 4 is not scaled: 120 percent gives 10 *
    // 120 / 100 + 4 = 16, and 70 percent gives 11.
    QCOMPARE(marked.font().pointSize(), 10 * stored / 100 + 4);
    QCOMPARE(QApplication::font().pointSize(), 10 * stored / 100);
}

void TestThemeManager::accent()
{
    ThemeManager manager(m_preferences.get());
    // In the light theme the highlight is the accent itself; in the dark one it would be a lighter
    // shade and the comparison below would fail.
    manager.applyTheme(ThemeManager::Light);
    QPushButton button;
    // Styled before the accent changes, so the new colour can only reach its style sheet if the
    // manager restyles existing buttons.
    Style::applyPrimaryButton(&button);
    QSignalSpy accents(&manager, &ThemeManager::accentChanged);
    const QColor pink(QStringLiteral("#D81B60"));
    manager.applyAccentColor(pink);
    QCOMPARE(accents.count(), 1);
    // The colour is stored in the lower-case form, although it was given in capitals.
    QCOMPARE(m_preferences->get(QStringLiteral("accentColor"), QString()), QStringLiteral("#d81b60"));
    QCOMPARE(QApplication::palette().color(QPalette::Highlight), pink);
    QVERIFY(button.styleSheet().contains(QLatin1String("#d81b60")));
}

void TestThemeManager::invalidAccentDoesNothing()
{
    ThemeManager manager(m_preferences.get());
    QSignalSpy accents(&manager, &ThemeManager::accentChanged);
    QSignalSpy themes(&manager, &ThemeManager::themeChanged);
    QSignalSpy writes(m_preferences.get(), &PreferencesRepository::changed);
    // A default-constructed QColor is invalid. It must be ignored entirely: no signal, no write,
    // and the accent from init() still in force.
    manager.applyAccentColor(QColor());
    QCOMPARE(accents.count(), 0);
    QCOMPARE(themes.count(), 0);
    QCOMPARE(writes.count(), 0);
    QCOMPARE(Style::Color::accent().name(), QStringLiteral("#00897b"));
}

void TestThemeManager::uncheckedIndicatorsShowOnDark_data()
{
    QTest::addColumn<bool>("radio");
    QTest::newRow("check box") << false;
    QTest::newRow("radio button") << true;
}

// An unticked box must stand out from the dialog behind it: some pixel of
// its indicator differs clearly in lightness from the window colour.
void TestThemeManager::uncheckedIndicatorsShowOnDark()
{
    QFETCH(bool, radio);
    ThemeManager manager(m_preferences.get());
    manager.applyTheme(ThemeManager::Dark);
    std::unique_ptr<QAbstractButton> button;
    if (radio)
        button = std::make_unique<QRadioButton>(QStringLiteral("Cleared"));
    else
        button = std::make_unique<QCheckBox>(QStringLiteral("Cleared"));
    // The button is never shown or laid out, so it needs a size before grab() can draw it.
    button->resize(button->sizeHint());
    const QImage image = button->grab().toImage();
    QStyleOptionButton option;
    option.initFrom(button.get());
    // The style is asked where the indicator lies, so the label's bright text is not measured by
    // mistake.
    const QRect indicator = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button.get());
    const int window = QApplication::palette().color(QPalette::Window).lightness();
    int strongest = 0;
    for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
        for (int x = indicator.left(); x <= indicator.right(); ++x) {
            if (image.valid(x, y))
                strongest = qMax(strongest, qAbs(image.pixelColor(x, y).lightness() - window));
        }
    }
    // Lightness runs from 0 to 255 and the dark window colour #0f1e19 has about 22, so some
    // indicator pixel needs at least about 83. A failure prints the strongest difference found.
    QVERIFY2(strongest > 60, qPrintable(QString::number(strongest)));
    // The palette outlives this test and init() does not reset the theme, so the light one is put
    // back here.
    manager.applyTheme(ThemeManager::Light);
}

void TestThemeManager::darkThemeContrast_data()
{
    QTest::addColumn<QString>("foreground");
    QTest::addColumn<int>("background");
    // Five foregrounds on four backgrounds make 20 rows. The role travels as an int and is cast
    // back in the test.
    const std::pair<const char*, QPalette::ColorRole> backgrounds[] = {
        {"window", QPalette::Window}, {"base", QPalette::Base},
        {"alternate row", QPalette::AlternateBase}, {"button", QPalette::Button}};
    for (const char* foreground : {"disabled text", "disabled window text", "disabled button text", "green",
                                   "balanced green"}) {
        for (const auto& [name, role] : backgrounds)
            QTest::addRow("%s on %s", foreground, name) << QString::fromLatin1(foreground) << int(role);
    }
}

void TestThemeManager::darkThemeContrast()
{
    QFETCH(QString, foreground);
    QFETCH(int, background);
    ThemeManager manager(m_preferences.get());
    manager.applyTheme(ThemeManager::Dark);
    const QPalette p = QApplication::palette();
    // The keys must match the foreground names of the data function: an unknown name would give an
    // invalid colour from value(), not an error.
    const QHash<QString, QColor> colours{
        {QStringLiteral("disabled text"), p.color(QPalette::Disabled, QPalette::Text)},
        {QStringLiteral("disabled window text"), p.color(QPalette::Disabled, QPalette::WindowText)},
        {QStringLiteral("disabled button text"), p.color(QPalette::Disabled, QPalette::ButtonText)},
        {QStringLiteral("green"), Style::Color::green()},
        {QStringLiteral("balanced green"), Style::Color::balancedGreen()}};
    const double ratio = contrast(colours.value(foreground), p.color(QPalette::ColorRole(background)));
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 : 1").arg(ratio, 0, 'f', 2)));
    // Disabled text still reads as disabled: dimmer than the enabled text.
    if (foreground.startsWith(QLatin1String("disabled")))
        QVERIFY(luminance(colours.value(foreground)) < luminance(p.color(QPalette::Text)));
}

void TestThemeManager::lightThemeGreensStay()
{
    ThemeManager manager(m_preferences.get());
    manager.applyTheme(ThemeManager::Light);
    QCOMPARE(Style::Color::green(), QColor(0, 136, 0));
    // Qt::darkGreen is (0, 128, 0), so the two greens are close but not equal.
    QCOMPARE(Style::Color::balancedGreen(), QColor(Qt::darkGreen));
}

TALLIMOR_TEST_MAIN(TestThemeManager)
#include "tst_thememanager.moc"
