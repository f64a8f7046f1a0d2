#pragma once

#include "WindowTable.h"

#include <QDir>
#include <QString>
#include <QStringList>

class QImage;
class QWidget;

class ShotScene;

// Draws the windows of the table in the light and the dark theme and
// writes <window>-<theme>-<language>.png into the output directory.
class ShotRunner
{
public:
    ShotRunner(const ShotScene& scene, const QString& outDir, const QString& language);

    // Draws every window of the table that is drawn over an empty ledger
    // (or, with emptyLedger false, over the sample data) and whose name
    // contains `only` (all when empty); returns how many pictures failed
    // (blank, or not written).
    int run(const QList<WindowShot>& shots, bool emptyLedger, const QString& only = QString());

private:
    bool draw(const WindowShot& shot, const QString& theme);
    // The picture and cut texts of what `open` shows over the window, which
    // is then closed unanswered.
    QWidget* opened(const WindowShot& shot, QWidget* window, QImage& picture, QStringList& cut);
    bool save(const QImage& picture, const QStringList& cut, const QString& file);

    const ShotScene& m_scene;
    QDir m_out;
    QString m_language;
};
