#pragma once

#include <QStringList>

class QComboBox;
class QDialog;

// Reading and dismissing the forms of dialogs in window tests.
namespace FormInspection {

// The label texts of the dialog's form rows, top to bottom ("" for a row
// without label).
QStringList rowLabels(QDialog* dialog);

// "text/data" for each item of the box, in order.
QStringList comboItems(QComboBox* box);

// The three ways a person leaves a form without accepting it.
enum class Dismissal { Cancel, Escape, Close };
void dismiss(QDialog* dialog, Dismissal way);

}
