#include "ui/widgets/ColumnFit.h"

#include <algorithm>

namespace ColumnFit {

namespace {

// Takes up to `excess` pixels from the columns `takes` admits, each giving
// in proportion to its room above its minimum; returns what was taken.
template <class Admit>
int shrink(const QList<Column>& columns, QList<int>& widths, int excess, Admit takes)
{
    qint64 room = 0;
    for (int i = 0; i < columns.size(); ++i) {
        if (takes(columns.at(i)))
            room += std::max(0, widths.at(i) - columns.at(i).minimum);
    }
    if (room <= 0 || excess <= 0)
        return 0;
    const int wanted = int(std::min<qint64>(excess, room));
    int taken = 0;
    for (int i = 0; i < columns.size(); ++i) {
        if (!takes(columns.at(i)))
            continue;
        const int own = std::max(0, widths.at(i) - columns.at(i).minimum);
        const int share = int(qint64(wanted) * own / room);
        widths[i] -= share;
        taken += share;
    }
    // The rounding left less than a pixel per column: one more from each
    // column that still has room, until it is taken.
    for (int i = 0; i < columns.size() && taken < wanted; ++i) {
        if (takes(columns.at(i)) && widths.at(i) > columns.at(i).minimum) {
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
    excess -= shrink(columns, widths, excess, [&](const Column& c) { return free(c) && c.givesWay; });
    shrink(columns, widths, excess, [&](const Column& c) { return free(c) && !c.givesWay; });
    return widths;
}

}
