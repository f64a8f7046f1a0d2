/*
 * Reads labels and combo box items out of a dialog as plain strings that tests can compare, and
 * closes dialogs by button, key or window close.
 */
#include "support/FormInspection.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace FormInspection {

QStringList rowLabels(QDialog* dialog)
{
    QStringList labels;
    auto* form = dialog->findChild<QFormLayout*>();
    if (!form)
        return labels;
    for (int row = 0; row < form->rowCount(); ++row) {
        QLayoutItem* item = form->itemAt(row, QFormLayout::LabelRole);
        auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
        // A row without a label still adds an entry, so list positions match row numbers.
        labels << (label ? label->text() : QString());
    }
    return labels;
}

QStringList comboItems(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i) + QLatin1Char('/') + box->itemData(i).toString();
    return items;
}

void dismiss(QDialog* dialog, Dismissal way)
{
    switch (way) {
    case Dismissal::Cancel:
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        break;
    case Dismissal::Escape:
        // The key goes to the focused widget, as when typed, so that widget may handle it before
        // the dialog does.
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
        break;
    case Dismissal::Close:
        dialog->close();
        break;
    }
}

}
