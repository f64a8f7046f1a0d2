#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

class AppState;

// How the main window shows its other screens: each kind of screen is one
// top-level window for the program's lifetime, made on first use and shown
// again (refreshed by the caller) on every later use; a reconciliation gets
// a new window each time, which deletes itself when closed.
namespace SecondaryWindows {

// Gives the top-level `window` `size`, cut to the available geometry of the
// screen `near` is on (the primary screen without it); a window that did
// not fit is put inside that geometry. Every window and dialog that sets its
// own size goes through here, so none opens beyond the screen's edges.
void resizeOnScreen(QWidget* window, QSize size, const QWidget* near);

// Shows `window` as a top-level window of `parent`. The first time the
// window gets its parent (so it goes with the main window) and `size` on
// the parent's screen (see resizeOnScreen);
// later calls keep the size and place the user left it at. A minimised
// window is restored; every call raises and activates it.
void showAsWindow(QWidget* window, const QString& title, QSize size, QWidget* parent);

// The one window of kind Screen: constructed with the state and no parent
// on first use, with `connectOnce(window)` right after; then, on every use,
// `prepare(window)` (by default its refresh()) and showAsWindow. The
// pointer is guarded, so a window destroyed with its main window is made
// anew for the next main window.
template <class Screen>
Screen* showSingle(AppState* state, const QString& title, QSize size, QWidget* parent,
                   const std::function<void(Screen*)>& connectOnce = {},
                   const std::function<void(Screen*)>& prepare = [](Screen* window) { window->refresh(); })
{
    static QPointer<Screen> window;
    if (!window) {
        window = new Screen(state);
        if (connectOnce)
            connectOnce(window.data());
    }
    if (prepare)
        prepare(window.data());
    showAsWindow(window.data(), title, size, parent);
    return window.data();
}

// A new reconciliation window of kind Screen for the account: deleted on
// close; `onCompleted` runs when the reconciliation is completed, then the
// window closes; Cancel closes it.
template <class Screen, class OnCompleted>
Screen* openReconciliation(AppState* state, const QString& accountId, const QString& title, QWidget* parent,
                           OnCompleted onCompleted)
{
    auto* window = new Screen(state);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &Screen::reconciliationCompleted, window, [window, onCompleted]() {
        onCompleted();
        window->close();
    });
    QObject::connect(window, &Screen::cancelled, window, &QWidget::close);
    window->startReconciliation(accountId);
    showAsWindow(window, title, QSize(1100, 720), parent);
    return window;
}

}
