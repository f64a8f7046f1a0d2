#pragma once

#include <QString>

#include <functional>

namespace QuorUpdate {

// How a check started by the user reports while it runs. Empty callbacks
// are skipped.
struct StatusHandler {
    std::function<void(const QString& text)> progress;
    std::function<void()> finished;
    std::function<void(const QString& text, int milliseconds)> message;
};

}
