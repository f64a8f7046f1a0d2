#include "support/CalendarPopup.h"

#include <QCalendarWidget>
#include <QTableView>
#include <QTest>

namespace CalendarPopup {

QCalendarWidget* openedUnder(QWidget* anchor)
{
    return anchor->findChild<QCalendarWidget*>(QStringLiteral("dateCalendarPopup"));
}

bool clickDay(QCalendarWidget* calendar, int day)
{
    auto* view = calendar ? calendar->findChild<QTableView*>() : nullptr;
    if (!view)
        return false;
    const QAbstractItemModel* model = view->model();
    // Row and column 0 are headers. The grid also shows greyed days of the
    // months before and after; the shown month runs from its first "1" to
    // the next one.
    bool inMonth = false;
    for (int row = 1; row < model->rowCount(); ++row) {
        for (int col = 1; col < model->columnCount(); ++col) {
            const QModelIndex index = model->index(row, col);
            const int shown = model->data(index).toInt();
            if (shown == 1)
                inMonth = !inMonth;
            if (inMonth && shown == day) {
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
                return true;
            }
        }
    }
    return false;
}

}
