#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class ThemeManager;

// Pictures of windows for a person to look at: when TALLIMOR_SHOTS_DIR is
// set, writes <name>-light.png and <name>-dark.png of the widget there
// (rendered offscreen with QWidget::grab). Without it nothing is written,
// so tests can always call it.
namespace WindowShots {

QString directory();

// Grabs the widget in the light and the dark theme (the theme manager is
// put back to the theme it had) and returns the files written.
QStringList grabBoth(QWidget* widget, const QString& name, ThemeManager* themes);

// Grabs the widget as it looks now into <name>.png.
QString grab(QWidget* widget, const QString& name);

}
