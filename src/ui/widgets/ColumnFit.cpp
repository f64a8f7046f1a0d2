#include "ui/widgets/ColumnFit.h"

#include <algorithm>

namespace ColumnFit {

namespace {

// Takes up to `excess` pixels from the columns `floorOf` gives a floor
// (a negative floor leaves the column out), each giving in proportion to
// its room above its floor; returns what was taken.
template <class Floor>
int shrink(const QList<Column>& columns, QList<int>& widths, int excess, Floor floorOf)
{
    const auto roomOf = [&](int i) {
        const int floor = floorOf(columns.at(i));
        return floor < 0 ? 0 : std::max(0, widths.at(i) - floor);
    };
    qint64 room = 0;
    for (int i = 0; i < columns.size(); ++i)
        room += roomOf(i);
    if (room <= 0 || excess <= 0)
        return 0;
    const int wanted = int(std::min<qint64>(excess, room));
    QList<int> rooms;
    int taken = 0;
    for (int i = 0; i < columns.size(); ++i) {
        rooms << roomOf(i);
        const int share = int(qint64(wanted) * rooms.at(i) / room);
        widths[i] -= share;
        rooms[i] -= share;
        taken += share;
    }
    // The rounding left less than a pixel per column: one more from each
    // column that still has room, until it is taken.
    for (int i = 0; i < columns.size() && taken < wanted; ++i) {
        if (rooms.at(i) > 0) {
            --widths[i];
            ++taken;
        }
    }
    return taken;
}

}

QList<int> fit(const QList<Column>& columns, int available)
{
    QList<int> widths;
    int total = 0;
    for (const Column& column : columns) {
        const int width = column.userSet ? column.width : std::max(column.width, column.minimum);
        widths << width;
        if (!column.hidden)
            total += width;
    }
    int excess = total - available;
    const auto free = [](const Column& c) { return !c.hidden && !c.userSet; };
    excess -= shrink(columns, widths, excess, [&](const Column& c) {
        return free(c) && c.givesWay ? std::max(c.comfortable, c.minimum) : -1;
    });
    excess -= shrink(columns, widths, excess, [&](const Column& c) { return free(c) && !c.givesWay ? c.minimum : -1; });
    shrink(columns, widths, excess, [&](const Column& c) { return free(c) && c.givesWay ? c.minimum : -1; });
    return widths;
}

}
