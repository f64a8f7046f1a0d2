#pragma once

#include "models/SplitLine.h"
#include "util/Currency.h"

#include <QDialog>
#include <QList>

class AppState;
class QLabel;
class SplitLinesWidget;

// Edits the split lines of a saved transaction against its fixed total and
// shows how much is still unallocated. Lines that do not add up are
// returned as they are; OK is refused only for a category text that names
// no category.
class SplitEditorDialog : public QDialog
{
    Q_OBJECT

public:
    // `total` is the transaction's signed amount, `lines` its stored lines,
    // `currency` the currency of its account.
    SplitEditorDialog(AppState* state, qint64 total, const QList<SplitLine>& lines, QWidget* parent = nullptr,
                      Currency currency = Currency::USD);

    // The lines of the rows with an amount, signed like the total, new ids.
    QList<SplitLine> splitLines() const;

public slots:
    void updateRemaining();
    void accept() override;

private:
    AppState* m_state;
    qint64 m_total;
    Currency m_currency;
    SplitLinesWidget* m_lines = nullptr;
    QLabel* m_remaining = nullptr;
};
