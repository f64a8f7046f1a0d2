/*
 * Renders widgets to PNG files, with the directory named in the environment doubling as the on/off
 * switch; grabBoth drives grab once per theme.
 */
#include "support/WindowShots.h"

#include "app/ThemeManager.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace WindowShots {

QString directory()
{
    return qEnvironmentVariable("TALLIMOR_SHOTS_DIR");
}

QString grab(QWidget* widget, const QString& name)
{
    const QString dir = directory();
    if (dir.isEmpty() || !widget)
        return QString();
    QDir().mkpath(dir);
    if (!widget->isVisible())
        widget->show();
    // Lets the show event, layout and any theme change take effect before the picture is taken.
    QApplication::processEvents();
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    return widget->grab().save(path) ? path : QString();
}

QStringList grabBoth(QWidget* widget, const QString& name, ThemeManager* themes)
{
    if (directory().isEmpty() || !themes)
        return {};
    const QString before = themes->currentThemeName();
    QStringList written;
    themes->applyTheme(ThemeManager::Light);
    written << grab(widget, name + QStringLiteral("-light"));
    themes->applyTheme(ThemeManager::Dark);
    written << grab(widget, name + QStringLiteral("-dark"));
    themes->applyTheme(before);
    // grab answers an empty string for a failed save, so only paths really written remain.
    written.removeAll(QString());
    return written;
}

}
