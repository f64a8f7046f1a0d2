/*
 * Turns a choice of theme, font scale or accent colour into the application's palette and font,
 * saves it as a preference and announces it by signal. Two colour tables go through build, which
 * adds the highlight that Style supplies. applyTheme is the centre: applyFontScalePercent and
 * applyAccentColor change Style first, then call it with the theme in force, so palette and font
 * are set in one place, applyPalette. The first ThemeManager has to be constructed while the
 * application still has the platform's palette.
 */
#include "app/ThemeManager.h"

#include "app/IndicatorOutlineStyle.h"
#include "app/Style.h"
#include "data/PreferencesRepository.h"

#include <QApplication>
#include <QPalette>

namespace {

// Qt 6.4 has no public colour-scheme hint; the palette the platform gave
// the application before we replaced it tells a dark desktop from a light one.
bool platformIsDark()
{
    // Settled on the first call and kept, so palettes set later cannot change the answer.
    // Lightness runs from 0 to 255: a window colour of #0F1E19 has about (30 + 15) / 2 = 22 and
    // counts as dark.
    static const bool dark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    return dark;
}

// The two tables fill this by position and the fields share one type, so a swapped pair would
// still compile and merely show wrong colours.
struct PaletteColors {
    const char* window;
    const char* windowText;
    const char* base;
    const char* alternateBase;
    const char* text;
    const char* button;
    const char* buttonText;
    const char* highlightedText;
    const char* toolTipBase;
    const char* toolTipText;
    const char* placeholderText;
    const char* mid;
    const char* light;
    const char* dark;
    const char* disabledText;
};

const PaletteColors kLight{"#FAFBFA", "#1B2D26", "#FFFFFF", "#F2F7F4", "#1B2D26", "#E0EBE5", "#1B2D26",
                           "#FFFFFF", "#FFFFFF", "#1B2D26", "#6E8A7E", "#D8E0DB", "#FFFFFF", "#9BB0A3",
                           "#A0B5A8"};
// The disabled text is dimmer than the text yet keeps 4.5 : 1 on every dark
// background, the buttons' included.
const PaletteColors kDark{"#0F1E19", "#D8E8DF", "#152420", "#1A2E28", "#D8E8DF", "#1E3530", "#D8E8DF",
                          "#0F1E19", "#1E3530", "#D8E8DF", "#8FAF9F", "#2A4038", "#2A4038", "#0A1510",
                          "#85A494"};

QPalette build(const PaletteColors& c, const QColor& highlight)
{
    const auto color = [](const char* text) { return QColor(QString::fromLatin1(text)); };
    QPalette palette;
    palette.setColor(QPalette::Window, color(c.window));
    palette.setColor(QPalette::WindowText, color(c.windowText));
    palette.setColor(QPalette::Base, color(c.base));
    palette.setColor(QPalette::AlternateBase, color(c.alternateBase));
    palette.setColor(QPalette::Text, color(c.text));
    palette.setColor(QPalette::Button, color(c.button));
    palette.setColor(QPalette::ButtonText, color(c.buttonText));
    palette.setColor(QPalette::Highlight, highlight);
    // Links in rich-text labels: Qt's default blue cannot be read on the
    // dark window colour.
    palette.setColor(QPalette::Link, highlight);
    palette.setColor(QPalette::LinkVisited, highlight);
    palette.setColor(QPalette::HighlightedText, color(c.highlightedText));
    palette.setColor(QPalette::ToolTipBase, color(c.toolTipBase));
    palette.setColor(QPalette::ToolTipText, color(c.toolTipText));
    palette.setColor(QPalette::PlaceholderText, color(c.placeholderText));
    palette.setColor(QPalette::Mid, color(c.mid));
    palette.setColor(QPalette::Light, color(c.light));
    palette.setColor(QPalette::Dark, color(c.dark));
    // setColor without a group writes all colour groups, so these overrides for disabled widgets
    // must come after the plain calls.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, color(c.disabledText));
    palette.setColor(QPalette::Disabled, QPalette::Text, color(c.disabledText));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, color(c.disabledText));
    return palette;
}

}

ThemeManager::ThemeManager(PreferencesRepository* preferences, QObject* parent)
    : QObject(parent)
    , m_preferences(preferences)
{
    // Called for its effect alone: it fixes the platform's answer before applyPalette can replace
    // the palette.
    platformIsDark();
}

QString ThemeManager::themeName(Theme theme)
{
    switch (theme) {
    case Light: return QStringLiteral("light");
    case Dark: return QStringLiteral("dark");
    case System: break;
    }
    return QStringLiteral("system");
}

// The match is case-sensitive, and text that is neither name gives System: "Dark" or an empty
// string does, "dark" does not.
ThemeManager::Theme ThemeManager::themeFromName(const QString& name)
{
    if (name == QLatin1String("light"))
        return Light;
    if (name == QLatin1String("dark"))
        return Dark;
    return System;
}

QString ThemeManager::currentThemeName() const
{
    return themeName(m_theme);
}

int ThemeManager::currentFontScalePercent() const
{
    return Style::Font::userFontScalePercent();
}

QPalette ThemeManager::lightPalette()
{
    return build(kLight, Style::Color::accent());
}

QPalette ThemeManager::darkPalette()
{
    return build(kDark, Style::Color::accentLight());
}

// Does not return early for an unchanged theme: the font scale and accent changes rely on it to
// set palette and font afresh.
void ThemeManager::applyTheme(Theme theme)
{
    m_theme = theme;
    switch (theme) {
    case System:
        applyPalette(platformIsDark() ? darkPalette() : lightPalette());
        break;
    case Light:
        applyPalette(lightPalette());
        break;
    case Dark:
        applyPalette(darkPalette());
        break;
    }
    // System is stored as "system", not as the light or dark palette it led to.
    m_preferences->set(QStringLiteral("theme"), themeName(theme));
    emit themeChanged(theme);
}

void ThemeManager::applyTheme(const QString& name)
{
    applyTheme(themeFromName(name));
}

void ThemeManager::applyFontScalePercent(int percent)
{
    Style::Font::setUserFontScalePercent(percent);
    // Read back, as Style may keep another value than the one asked for; the value in force is
    // what gets stored and announced.
    const int clamped = Style::Font::userFontScalePercent();
    m_preferences->set(QStringLiteral("fontScale"), QString::number(clamped));
    applyTheme(m_theme);
    Style::Font::rebindAll();
    emit fontScaleChanged(clamped);
}

void ThemeManager::applyAccentColor(const QColor& color)
{
    if (!color.isValid())
        return;
    Style::Color::setUserAccent(color);
    m_preferences->set(QStringLiteral("accentColor"), color.name());
    // The highlight and link colours derive from the accent, so the palette is rebuilt once Style
    // knows the new one.
    applyTheme(m_theme);
    Style::rebindAccent();
    emit accentChanged(color);
}

void ThemeManager::applyPalette(const QPalette& palette)
{
    IndicatorOutlineStyle::install();
    QApplication::setPalette(palette);
    QApplication::setFont(Style::Font::body());
}
