#include "ui/SecondaryWindows.h"

#include <QGuiApplication>
#include <QScreen>

namespace SecondaryWindows {

namespace {

// The room the window system's frame takes around `window`; before the
// window is framed, that of the window `near` is in, framed the same way.
QSize frameOf(const QWidget* window, const QWidget* near)
{
    const QSize own = window->frameGeometry().size() - window->size();
    if (own.width() > 0 || own.height() > 0 || !near)
        return own.expandedTo(QSize(0, 0));
    const QWidget* top = near->window();
    return (top->frameGeometry().size() - top->size()).expandedTo(QSize(0, 0));
}

}

void resizeOnScreen(QWidget* window, QSize size, const QWidget* near)
{
    QScreen* screen = near ? near->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window->resize(size);
        return;
    }
    window->setScreen(screen);
    const QRect available = screen->availableGeometry();
    const QSize room = available.size() - frameOf(window, near);
    window->resize(size.boundedTo(room));
    if (size.width() > room.width() || size.height() > room.height()
        || !available.contains(window->frameGeometry()))
        window->move(available.topLeft());
}

void showAsWindow(QWidget* window, const QString& title, QSize size, QWidget* parent)
{
    window->setWindowTitle(title);
    const bool first = !window->parentWidget();
    if (first) {
        // Parented as a separate window: it closes with the main window and
        // does not keep the program running after it.
        window->setParent(parent, Qt::Window);
        resizeOnScreen(window, size, parent);
    }
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    if (window->isHidden())
        window->show();
    // Shown, the window has its frame: it may now reach past the edges.
    if (first && !window->screen()->availableGeometry().contains(window->frameGeometry()))
        resizeOnScreen(window, window->size(), parent);
    window->raise();
    window->activateWindow();
}

}
