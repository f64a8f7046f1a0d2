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
    // Appends a row filled from the line; `row` is the index it gets.
    void populateRow(int row, const SplitLine& line);
    // Replaces all rows; an empty list shows two blank rows.
    void setLines(const QList<SplitLine>& lines);

    // The sum of the rows' amounts in minor units.
    qint64 allocatedMagnitude() const;
    // The rows with an amount, negative when sign < 0, with new ids at
    // every call; memos as typed.
    QList<SplitLine> lines(int sign) const;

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
