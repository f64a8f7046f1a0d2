#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>
#include <functional>

// Drives a modal dialog that the code under test opens with exec(): the
// action runs once a visible top-level widget of type T appears (checked
// every few milliseconds from the event loop the dialog runs), so a test
// can fill it in and accept or reject it. Gives up after the timeout.
namespace DialogDriver {

template <typename T>
void whenShown(std::function<void(T*)> action, int timeoutMs = 5000)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(timer, &QTimer::timeout, [timer, action, deadline]() {
        const auto widgets = QApplication::topLevelWidgets();
        for (QWidget* widget : widgets) {
            if (auto* dialog = qobject_cast<T*>(widget); dialog && dialog->isVisible()) {
                timer->stop();
                timer->deleteLater();
                action(dialog);
                return;
            }
        }
        if (deadline.hasExpired()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

}
