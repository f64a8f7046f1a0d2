/*
 * Makes a combo box searchable by typing, through a completer that shares the box's model and so
 * follows its items.
 */
#include "ui/widgets/ComboCompletion.h"

#include <QComboBox>
#include <QCompleter>

namespace ComboCompletion {

void makeSearchable(QComboBox* box)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    auto* completer = new QCompleter(box->model(), box);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    box->setCompleter(completer);
    QObject::connect(completer, QOverload<const QString&>::of(&QCompleter::activated), box,
                     [box](const QString& text) {
                         // Case matters here because items may differ in case alone; without an
                         // exact match the selection stays.
                         const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
                         if (index >= 0)
                             box->setCurrentIndex(index);
                     });
}

}
