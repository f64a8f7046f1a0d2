#pragma once

#include "ui/dialogs/TransactionFormDialog.h"
#include "ui/widgets/DateField.h"
#include "ui/widgets/SmartAmountField.h"
#include "ui/widgets/SplitLinesWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

// The inputs of a transaction form, found by object name, for tests that
// fill one in as a person would.
namespace TransactionFormParts {

inline QLineEdit* payee(QWidget* form) { return form->findChild<QLineEdit*>(QStringLiteral("payeeEdit")); }
inline QLineEdit* memo(QWidget* form) { return form->findChild<QLineEdit*>(QStringLiteral("memoEdit")); }
inline QLineEdit* checkNumber(QWidget* form)
{
    return form->findChild<QLineEdit*>(QStringLiteral("checkNumberEdit"));
}
inline DateField* date(QWidget* form) { return form->findChild<DateField*>(QStringLiteral("dateField")); }
inline SmartAmountField* amount(QWidget* form)
{
    return form->findChild<SmartAmountField*>(QStringLiteral("amountField"));
}
inline QComboBox* category(QWidget* form) { return form->findChild<QComboBox*>(QStringLiteral("categoryCombo")); }
inline QRadioButton* payment(QWidget* form) { return form->findChild<QRadioButton*>(QStringLiteral("paymentRadio")); }
inline QRadioButton* deposit(QWidget* form) { return form->findChild<QRadioButton*>(QStringLiteral("depositRadio")); }
inline QCheckBox* cleared(QWidget* form) { return form->findChild<QCheckBox*>(QStringLiteral("clearedCheck")); }
inline QPushButton* splitButton(QWidget* form)
{
    return form->findChild<QPushButton*>(QStringLiteral("splitButton"));
}
inline QPushButton* clearSplitButton(QWidget* form)
{
    return form->findChild<QPushButton*>(QStringLiteral("clearSplitButton"));
}
inline SplitLinesWidget* splitLines(QWidget* form)
{
    return form->findChild<SplitLinesWidget*>(QStringLiteral("splitLines"));
}

// The row's cell widgets of a split table.
inline QComboBox* lineCategory(SplitLinesWidget* lines, int row)
{
    return qobject_cast<QComboBox*>(lines->table()->cellWidget(row, 0));
}
inline SmartAmountField* lineAmount(SplitLinesWidget* lines, int row)
{
    return qobject_cast<SmartAmountField*>(lines->table()->cellWidget(row, 1));
}

// Selects the item of exactly this text, as choosing it from the list does.
inline void chooseCategory(QComboBox* box, const QString& text)
{
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Payee, magnitude in minor units, and payment (true) or deposit.
inline void fill(QWidget* form, const QString& payeeText, qint64 magnitude, bool isPayment = true)
{
    payee(form)->setText(payeeText);
    amount(form)->setMinorUnits(magnitude);
    (isPayment ? payment(form) : deposit(form))->setChecked(true);
}

}
