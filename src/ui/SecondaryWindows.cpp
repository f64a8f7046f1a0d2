#include "ui/SecondaryWindows.h"

namespace SecondaryWindows {

void showAsWindow(QWidget* window, const QString& title, QSize size, QWidget* parent)
{
    window->setWindowTitle(title);
    if (!window->parentWidget()) {
        // Parented as a separate window: it closes with the main window and
        // does not keep the program running after it.
        window->setParent(parent, Qt::Window);
        window->resize(size);
    }
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    if (window->isHidden())
        window->show();
    window->raise();
    window->activateWindow();
}

}
