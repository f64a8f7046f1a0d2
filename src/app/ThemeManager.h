/*
 * Declares the object through which the look changes at run time: an apply call updates the
 * interface, saves the choice and then emits its signal.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

class PreferencesRepository;
class QPalette;

// Applies and stores the choices that change the whole interface at once:
// colour theme, font scale and accent colour.
class ThemeManager : public QObject
{
    Q_OBJECT

public:
    enum Theme { System = 0, Light = 1, Dark = 2 };
    Q_ENUM(Theme)

    ThemeManager(PreferencesRepository* preferences, QObject* parent = nullptr);

    static QString themeName(Theme theme);
    static Theme themeFromName(const QString& name);

    QString currentThemeName() const;
    int currentFontScalePercent() const;

    void applyTheme(Theme theme);
    void applyTheme(const QString& name);
    void applyFontScalePercent(int percent);
    void applyAccentColor(const QColor& color);

    static QPalette lightPalette();
    static QPalette darkPalette();

signals:
    void themeChanged(ThemeManager::Theme theme);
    void fontScaleChanged(int percent);
    void accentChanged(const QColor& color);

private:
    void applyPalette(const QPalette& palette);

    // Not owned. It is used without a null check and must outlive this object.
    PreferencesRepository* m_preferences;
    // The user's choice, which stays System whichever palette that leads to.
    Theme m_theme = System;
};
