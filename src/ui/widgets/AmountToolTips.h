#pragma once

#include <QList>
#include <QObject>

class QAbstractItemView;

// Shows the whole amount as the tool tip of an amount cell too narrow for
// it, which only a column the user narrowed is. Other cells keep their own
// tool tips. Made a child of the view.
class AmountToolTips : public QObject
{
    Q_OBJECT

public:
    AmountToolTips(QAbstractItemView* view, const QList<int>& amountColumns);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* m_view;
    // Kept apart: the view may be half torn down when its viewport's last
    // events pass the filter.
    QWidget* m_viewport;
    QList<int> m_columns;
};
