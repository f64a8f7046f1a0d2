#pragma once

#include <QList>

// Fits a table's columns into the width its viewport shows. The columns
// that give way shrink first, down to a comfortable width; then the others
// down to their minimums; then those that give way down to theirs. Each
// shrinks in proportion to its room above the floor of that round. A
// column the user sized keeps its width; when even the minimums do not
// fit, the columns stop at their minimums.
namespace ColumnFit {

struct Column {
    int width = 0;         // the default width, or the one the user set
    int minimum = 0;       // below this the column's longest text is cut
    bool givesWay = false; // shrinks before the others
    int comfortable = 0;   // where one that gives way waits for the others
    bool userSet = false;  // the user's own width: never changed
    bool hidden = false;
};

// The widths to apply, one per column; a hidden column keeps its width.
QList<int> fit(const QList<Column>& columns, int available);

}
