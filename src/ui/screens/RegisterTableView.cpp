/*
 * Bends the keyboard, mouse and editor handling of a table view to a form-like walk over its
 * cells. Tab reaches the view by three routes: as a key press in event(), as a focus move in
 * focusNextPrevChild(), and as an end-edit hint in closeEditor(). The first moves the cursor
 * itself through keyPressEvent() and moveCursor(); the other two hand the step to m_screen. While
 * the focus is in the payee and memo editor, the first two leave Tab to the default handling or to
 * the screen.
 */
#include "ui/screens/RegisterTableView.h"

#include "ui/screens/RegisterFieldWalker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace {

// Both numbers are model columns and must move with the column layout: 7 is the last entry of
// TAB_ORDER, and 8 lies just past it.
constexpr int kClearedColumn = 7;
constexpr int kBalanceColumn = 8;

}

RegisterTableView::RegisterTableView(QWidget* parent)
    : QTableView(parent)
{
}

bool RegisterTableView::isEditing() const
{
    return state() == QAbstractItemView::EditingState;
}

// Climbs from the focused widget through its parents until it meets the table. The closing
// isAncestorOf() test turns down an editor of the same name that sits in another table.
bool RegisterTableView::focusInPayeeMemoEditor() const
{
    for (QWidget* w = QApplication::focusWidget(); w && w != this; w = w->parentWidget()) {
        if (w->objectName() == QLatin1String("PayeeMemoEditor"))
            return isAncestorOf(w);
    }
    return false;
}

bool RegisterTableView::event(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QTableView::event(event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        return QTableView::event(event);
    if (focusInPayeeMemoEditor())
        return QTableView::event(event);

    // Shift+Tab may arrive as Backtab or as Tab with Shift held, and both go left. The arrow is
    // sent without modifiers, so a held Shift cannot extend the selection.
    const bool forward = key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ShiftModifier);
    QKeyEvent arrow(QEvent::KeyPress, forward ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier, QString());
    keyPressEvent(&arrow);
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.flags().testFlag(Qt::ItemIsEditable))
        edit(current);
    return true;
}

void RegisterTableView::keyPressEvent(QKeyEvent* event)
{
    const bool toggleKey = event->key() == Qt::Key_Space || event->key() == Qt::Key_C;
    // Shift is left out, so Shift+C toggles like C, while Ctrl+C and the like go on to the base
    // class.
    const Qt::KeyboardModifiers blocking = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (toggleKey && !(event->modifiers() & blocking) && m_screen && currentIndex().isValid()
        && currentIndex().column() == kClearedColumn) {
        m_screen->toggleClearedAt(currentIndex().row());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void RegisterTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void RegisterTableView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

bool RegisterTableView::focusNextPrevChild(bool next)
{
    if (!m_screen)
        return QTableView::focusNextPrevChild(next);
    if (focusInPayeeMemoEditor())
        return m_screen->focusNextPrevChild(next);
    if (next)
        m_screen->tabToNextField();
    else
        m_screen->tabToPreviousField();
    // True tells Qt the Tab is dealt with; otherwise the focus would go on to another widget.
    return true;
}

// The standard move to the next item would run while the closing editor is
// still on screen; the page's field walk runs after this event instead,
// from the cell the editor was in.
void RegisterTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Hints other than next and previous need no hop, so the base class finishes them at once.
    if (hint != QAbstractItemDelegate::EditNextItem && hint != QAbstractItemDelegate::EditPreviousItem) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    // A persistent index, not a row number: a reload that runs before the
    // hop (a sync finishing, say) may put another transaction in that row.
    const QPersistentModelIndex cell = currentIndex();
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    const bool forward = hint == QAbstractItemDelegate::EditNextItem;
    // With the view as context object the call is dropped if the view is destroyed first. The cell
    // turns invalid when its row is removed or the model is reset, and then no hop happens.
    QTimer::singleShot(0, this, [this, cell, forward] {
        if (!m_screen || !cell.isValid())
            return;
        setCurrentIndex(cell);
        if (forward)
            m_screen->tabToNextField();
        else
            m_screen->tabToPreviousField();
    });
}

// Right from column 7 lands on 8 and is sent back to 7, so the cursor stays put; End is turned
// back the same way. Mouse clicks do not pass through here.
QModelIndex RegisterTableView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex moved = QTableView::moveCursor(cursorAction, modifiers);
    if (moved.isValid() && moved.column() == kBalanceColumn)
        return moved.siblingAtColumn(kClearedColumn);
    return moved;
}

bool RegisterTableView::viewportEvent(QEvent* event)
{
    // The base class handles the resize first, so receivers of the signal find the view already
    // laid out for its new size.
    const bool handled = QTableView::viewportEvent(event);
    if (event->type() == QEvent::Resize)
        emit viewportResized();
    return handled;
}

void RegisterTableView::keyboardSearch(const QString&) {}
