#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;
class ShotScene;

// One picture: the file name's first part, how to build the window (as a
// top-level widget the caller owns, ready to show), the size it opens at
// in the program (invalid: its own size) and whether it is drawn over the
// empty ledger of a first start instead of the sample data. With `open`,
// the picture is of the box, dialog or popup that `open` makes the built
// window show, the way a user opens it; it is answered No or Cancel.
struct WindowShot {
    QString name;
    std::function<QWidget*(const ShotScene&)> make;
    QSize size;
    bool emptyLedger = false;
    std::function<void(const ShotScene&, QWidget*)> open = {};
};

// Every window and dialog to draw, in the order they are drawn. To add a
// window, add a row here.
QList<WindowShot> windowShots();
