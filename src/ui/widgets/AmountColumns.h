#pragma once

#include "ui/widgets/ColumnFit.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

class QTableView;

// Keeps the amount columns of a table at least as wide as the widest amount
// each shows, so none is cut inside its digits. Where the viewport is short
// of room, the columns of text the user can size give way first (see
// ColumnFit); an amount in the stretched last column keeps its room too. A
// column the user sized keeps its width; an amount it cuts shows whole in
// its tool tip (AmountToolTips). Made a child of the view.
class AmountColumns : public QObject
{
    Q_OBJECT

public:
    AmountColumns(QTableView* view, const QList<int>& amountColumns);

    // Measures the amounts the rows show now and fits the columns to them:
    // called after the rows change.
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    ColumnFit::Column fitted(int column, bool stretched) const;
    int widestIn(int column) const;
    int lastStretched() const;
    void setStretchFloor(int column, int width);
    void onSectionResized(int logicalIndex, int oldSize, int newSize);

    QTableView* m_view;
    // Kept apart: the view may be half torn down when its viewport's last
    // events pass the filter.
    QWidget* m_viewport;
    QList<int> m_columns;
    QHash<int, int> m_needed;
    // The widths the window gave its columns, which the fit starts from.
    QHash<int, int> m_natural;
    QSet<int> m_userSized;
    int m_stretchFloor = -1;
    bool m_applying = false;
};
