/*
 * Filters the viewport's tool tip events and, for a cell in one of the given columns, compares the
 * width CellWidth asks for with the width the cell has.
 */
#include "ui/widgets/AmountToolTips.h"

#include "ui/widgets/CellWidth.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

AmountToolTips::AmountToolTips(QAbstractItemView* view, const QList<int>& amountColumns)
    : QObject(view)
    , m_view(view)
    , m_viewport(view->viewport())
    , m_columns(amountColumns)
{
    view->viewport()->installEventFilter(this);
}

bool AmountToolTips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || watched != m_viewport)
        return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = m_view->indexAt(help->pos());
    // Returning false passes the event on to the view, which can then show the cell's own tool
    // tip.
    if (!index.isValid() || !m_columns.contains(index.column()))
        return false;
    const QString text = index.data(Qt::DisplayRole).toString();
    const QVariant font = index.data(Qt::FontRole);
    const QRect cell = m_view->visualRect(index);
    // A text needing 90 pixels gets a tip in a cell of 80, but not in one of exactly 90.
    if (text.isEmpty()
        || CellWidth::forTexts(m_view, font.isValid() ? font.value<QFont>() : m_view->font(), {text}) <= cell.width())
        return false;
    QToolTip::showText(help->globalPos(), text, m_view->viewport(), cell);
    return true;
}
