/*
 * Handles Tab and Backtab while the completion popup is visible and leaves other events to
 * QCompleter. The highlighted text is put into the edited widget and announced through activated()
 * before the popup is hidden and the move is made, because the delegate reads the editor when it
 * commits. The move goes either to a memo field in the same container or, through the view's
 * delegate, to a neighbouring cell.
 */
#include "ui/screens/TabCompleter.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

QWidget* ancestorNamed(QWidget* widget, const QString& name)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->objectName() == name)
            return w;
    }
    return nullptr;
}

QAbstractItemView* enclosingView(QWidget* widget)
{
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            return view;
    }
    return nullptr;
}

// A combo box's completer works on the box's line edit; the cell editor is the box.
QComboBox* owningComboBox(QWidget* widget)
{
    if (auto* box = qobject_cast<QComboBox*>(widget))
        return box;
    return widget ? qobject_cast<QComboBox*>(widget->parentWidget()) : nullptr;
}

}

bool TabCompleter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !popup() || !popup()->isVisible())
        return QCompleter::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        return QCompleter::eventFilter(watched, event);

    // Shift+Tab can arrive as Backtab or as Tab with the Shift modifier; both count as backwards.
    const bool backwards = key->key() == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier);
    const QString text = popup()->currentIndex().data(Qt::DisplayRole).toString();
    // With no entry highlighted the index is invalid and the text empty; what was typed then
    // stays, and only the move happens.
    if (!text.isEmpty()) {
        takeText(text);
        emit activated(text);
    }
    popup()->hide();
    moveOn(backwards);
    return true;
}

void TabCompleter::takeText(const QString& text)
{
    if (QComboBox* box = owningComboBox(widget())) {
        // This match compares the whole text but ignores case, so "food" selects an item "Food";
        // text without an item is shown as typed text.
        const int item = box->findText(text, Qt::MatchFixedString);
        if (item >= 0)
            box->setCurrentIndex(item);
        else
            box->setEditText(text);
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(widget()))
        line->setText(text);
}

void TabCompleter::moveOn(bool backwards)
{
    if (QWidget* container = ancestorNamed(widget(), QStringLiteral("PayeeMemoEditor"))) {
        if (auto* memo = container->findChild<QWidget*>(QStringLiteral("memoEdit"), Qt::FindDirectChildrenOnly))
            memo->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return;
    }
    QAbstractItemView* view = enclosingView(widget());
    if (!view)
        return;
    QWidget* editor = widget();
    // A view knows its editor as the direct child of its viewport, so climb from the completer's
    // widget, which may be a line edit inside a combo box.
    while (editor && editor->parentWidget() && editor->parentWidget() != view->viewport())
        editor = editor->parentWidget();
    if (!editor)
        return;
    QAbstractItemDelegate* delegate = view->itemDelegateForIndex(view->currentIndex());
    if (!delegate)
        return;
    // Commit before closing, while the editor still exists to be read.
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, backwards ? QAbstractItemDelegate::EditPreviousItem
                                                 : QAbstractItemDelegate::EditNextItem);
}
