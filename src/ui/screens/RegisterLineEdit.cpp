/*
 * Catches Return and Enter while the completion popup is visible, copies the highlighted entry
 * into the line and closes the popup; other events go to QLineEdit.
 */
#include "ui/screens/RegisterLineEdit.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>

bool RegisterLineEdit::event(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QLineEdit::event(event);
    auto* key = static_cast<QKeyEvent*>(event);
    QCompleter* completion = completer();
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || !completion
        || !completion->popup() || !completion->popup()->isVisible())
        return QLineEdit::event(event);
    const QModelIndex current = completion->popup()->currentIndex();
    // Without a highlighted entry the typed text stays, and the key still just closes the popup.
    if (current.isValid())
        setText(current.data(Qt::DisplayRole).toString());
    completion->popup()->hide();
    key->accept();
    return true;
}
