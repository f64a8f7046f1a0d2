#include "ShotRunner.h"

#include "CutTextCheck.h"
#include "PictureCheck.h"
#include "ShotScene.h"

#include "app/AppState.h"
#include "app/ThemeManager.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QImage>
#include <QPixmap>
#include <QTextStream>
#include <QWidget>

#include <memory>

namespace {

// Lets queued loads, layouts and first paints run before a grab.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

}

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
    if (!window) {
        QTextStream(stderr) << "screenshots: " << shot.name << " could not be built\n";
        return false;
    }
    if (shot.size.isValid())
        window->resize(shot.size);
    window->show();
    settle();
    QImage picture;
    QStringList cut;
    if (shot.open) {
        if (!opened(shot, window.get(), picture, cut)) {
            QTextStream(stderr) << "screenshots: " << shot.name << " opened nothing\n";
            return false;
        }
    } else {
        picture = window->grab().toImage();
        cut = CutTextCheck::cutTexts(window.get());
    }
    window->hide();
    window.reset();
    QApplication::processEvents();
    return save(picture, cut, file);
}

QWidget* ShotRunner::opened(const WindowShot& shot, QWidget* window, QImage& picture, QStringList& cut)
{
    QWidget* shown = nullptr;
    const auto take = [&] {
        QWidget* top = QApplication::activePopupWidget();
        if (!top)
            top = QApplication::activeModalWidget();
        if (!top || top == window)
            return;
        // Only the first is drawn; any box after it is closed unanswered too.
        if (!shown) {
            shown = top;
            settle();
            picture = top->grab().toImage();
            cut = CutTextCheck::cutTexts(top);
        }
        if (auto* dialog = qobject_cast<QDialog*>(top))
            dialog->done(QDialog::Rejected);
        else
            top->close();
    };
    // A modal box runs its own event loop inside `open`; the watch looks
    // for it from there. A popup is still open when `open` returns.
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, take);
    watch.start();
    // Boxes are shown for real here, where the watch answers them.
    MessageBox::setTestMode(false);
    shot.open(m_scene, window);
    MessageBox::setTestMode(true);
    watch.stop();
    if (!shown)
        take();
    QApplication::processEvents();
    return shown;
}

bool ShotRunner::save(const QImage& picture, const QStringList& cut, const QString& file)
{
    QTextStream err(stderr);
    if (PictureCheck::isBlank(picture)) {
        err << "screenshots: " << file << " is blank\n";
        return false;
    }
    if (!picture.save(m_out.filePath(file))) {
        err << "screenshots: could not write " << m_out.filePath(file) << "\n";
        return false;
    }
    QTextStream(stdout) << m_out.filePath(file) << "\n";
    for (const QString& text : cut)
        err << "screenshots: " << file << ": " << text << "\n";
    return cut.isEmpty();
}
