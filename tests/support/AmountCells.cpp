/*
 * Walks the given columns of a table view and compares the width that each cell's delegate asks
 * for with the width of its section. The first problem found ends the walk and comes back as text.
 */
#include "support/AmountCells.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTableView>

namespace AmountCells {

QString cut(const QTableView* view, const QList<int>& columns)
{
    const QHeaderView* header = view->horizontalHeader();
    const QAbstractItemModel* model = view->model();
    for (int column : columns) {
        const int width = header->sectionSize(column);
        // The right edge counts as inside: a column at 200 that is 120 wide ends at 320, which
        // passes in a viewport of 320 and is reported in one of 319.
        if (header->sectionViewportPosition(column) + width > view->viewport()->width())
            return QStringLiteral("column %1 reaches past the viewport (%2 + %3 > %4)")
                .arg(column)
                .arg(header->sectionViewportPosition(column))
                .arg(width)
                .arg(view->viewport()->width());
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, column);
            QStyleOptionViewItem option;
            option.initFrom(view);
            // initFrom() does not fill the view item's font, so it is set here for the delegate to
            // measure in the view's font.
            option.font = view->font();
            option.fontMetrics = view->fontMetrics();
            option.features = QStyleOptionViewItem::HasDisplay;
            const int needed = view->itemDelegateForIndex(index)->sizeHint(option, index).width();
            if (needed > width)
                return QStringLiteral("\"%1\" needs %2 in column %3 of %4")
                    .arg(index.data().toString())
                    .arg(needed)
                    .arg(column)
                    .arg(width);
        }
    }
    // Also reached when the list of columns is empty, or when the model has no rows and the
    // columns fit.
    return {};
}

}
