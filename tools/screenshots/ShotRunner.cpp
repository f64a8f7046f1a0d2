/*
 * Renders windows to PNG files: run picks the table entries and goes through the themes, and draw
 * builds one window, shows it, grabs it and saves the picture. A failed picture is reported on
 * stderr and counted, and the others are still drawn. The scene is held by reference, so it has to
 * outlive the runner.
 */
#include "ShotRunner.h"

#include "PictureCheck.h"
#include "ShotScene.h"

#include "app/AppState.h"
#include "app/ThemeManager.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTextStream>
#include <QWidget>

#include <memory>

ShotRunner::ShotRunner(const ShotScene& scene, const QString& outDir, const QString& language)
    : m_scene(scene)
    , m_out(outDir)
    , m_language(language)
{
    // Creates the output directory itself, along with missing parents.
    m_out.mkpath(QStringLiteral("."));
}

int ShotRunner::run(const QList<WindowShot>& shots, bool emptyLedger, const QString& only)
{
    int failed = 0;
    for (const WindowShot& shot : shots) {
        if (shot.emptyLedger != emptyLedger || (!only.isEmpty() && !shot.name.contains(only)))
            continue;
        // Failures are counted per picture, so a window that cannot be built in either theme adds
        // 2.
        for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
            if (!draw(shot, theme))
                ++failed;
        }
    }
    return failed;
}

bool ShotRunner::draw(const WindowShot& shot, const QString& theme)
{
    // Each picture gets a window built under its theme: some widgets pick
    // their colours when they are made.
    m_scene.state()->themeManager()->applyTheme(theme);
    std::unique_ptr<QWidget> window(shot.make(m_scene));
    const QString file = QStringLiteral("%1-%2-%3.png").arg(shot.name, theme, m_language);
    QTextStream err(stderr);
    if (!window) {
        err << "screenshots: " << shot.name << " could not be built\n";
        return false;
    }
    // Without a valid size in the table, the window keeps its own.
    if (shot.size.isValid())
        window->resize(shot.size);
    window->show();
    // Lets queued loads, layouts and first paints run before the grab.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    const QImage picture = window->grab().toImage();
    window->hide();
    // The window is destroyed and pending events are run before the next call to draw changes the
    // theme.
    window.reset();
    QApplication::processEvents();
    if (PictureCheck::isBlank(picture)) {
        err << "screenshots: " << file << " is blank\n";
        return false;
    }
    if (!picture.save(m_out.filePath(file))) {
        err << "screenshots: could not write " << m_out.filePath(file) << "\n";
        return false;
    }
    QTextStream(stdout) << m_out.filePath(file) << "\n";
    return true;
}
