#pragma once

#include <QList>
#include <QString>

class QTableView;

namespace AmountCells {

// What is wrong with the amount cells of `columns`: a cell narrower than
// its delegate needs for the whole amount, or a column reaching past the
// viewport; empty when every amount shows whole.
QString cut(const QTableView* view, const QList<int>& columns);

}
