#pragma once

#include "models/SplitLine.h"
#include "util/Currency.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class AppState;
class QComboBox;
class QTableWidget;
class SmartAmountField;

// The editable table of a split's lines: category, amount and memo per row.
// Amounts are magnitudes; lines() applies the sign when they are read out.
// Stores nothing.
class SplitLinesWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SplitLinesWidget(AppState* state, QWidget* parent = nullptr);

    // The currency of the amount fields, for the rows there are and the
    // rows to come (dollars until told otherwise).
    void setCurrency(Currency currency);

    void addRow();
    void removeSelectedRow();
    // Appends a row filled from the line; `row` is the index it gets. The
    // amount is shown as a magnitude, or with a non-zero `sign` (the
    // transaction's direction, as for lines()) relative to it: a line that
    // goes the other way is then shown, and kept, as a negative amount.
    void populateRow(int row, const SplitLine& line, int sign = 0);
    void fitAmountColumn();
    // Replaces all rows; an empty list shows two blank rows. Lines all of one
    // sign show as magnitudes; lines of both signs (a paycheck from a bank
    // file with its deductions) show relative to `sign`, the direction of the
    // transaction (negative for a payment), so that they keep their sum.
    void setLines(const QList<SplitLine>& lines, int sign = 1);

    // The sum of the rows' amounts in minor units, in the transaction's
    // direction (a row going the other way counts against it).
    qint64 allocatedMagnitude() const;
    // The rows with an amount, negative when sign < 0, with new ids at
    // every call; memos as typed.
    QList<SplitLine> lines(int sign) const;

    // The category text of the first row with an amount that names no
    // category, or empty when every such row names one.
    QString unknownCategoryText() const;

    QTableWidget* table() const { return m_table; }

signals:
    // A row was added, removed or refilled, or an amount or memo changed.
    // A category choice alone does not count.
    void changed();

private:
    QComboBox* makeCategoryBox();
    SmartAmountField* makeAmountField();
    QComboBox* categoryBoxAt(int row) const;
    SmartAmountField* amountFieldAt(int row) const;

    AppState* m_state;
    QTableWidget* m_table = nullptr;
    // Read once: (category id, plain name), "(none)" first.
    QList<QPair<QString, QString>> m_choices;
    Currency m_currency = Currency::USD;
};
