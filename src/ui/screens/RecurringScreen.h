#pragma once

#include <QString>
#include <QWidget>

class AppState;
class QLabel;
class QModelIndex;
class QPoint;
class QTableView;
struct RecurringTransaction;
class RecurringModel;

// The recurring items with their due count: confirm all due, enter the
// next seven days, new, edit, confirm, skip, enter early and delete.
// Every action works on an item's id, never on a row number kept across a
// refresh, since auto-posting and syncs reload the list at any time.
class RecurringScreen : public QWidget
{
    Q_OBJECT

public:
    RecurringScreen(AppState* state, QWidget* parent = nullptr);

    void refresh();
    // Marks the list as out of date; it is read again once, on the next
    // turn of the event loop, while the page is visible, so a burst of
    // store changes costs one reload.
    void refreshSoon();

    RecurringModel* model() const { return m_model; }

signals:
    void transactionsChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setupUi();
    QWidget* buildHeader();
    void fitTableWidth();
    void confirmAllDue();
    void enterNextSevenDays();
    void newRecurring();
    void editItem(const QString& id);
    bool stillShows(const RecurringTransaction& listed) const;
    void confirmItem(const RecurringTransaction& listed);
    void skipItem(const RecurringTransaction& listed);
    void enterEarly(const QString& id);
    void deleteItem(const QString& id);
    void showContextMenu(const QPoint& pos);
    void onDoubleClicked(const QModelIndex& index);

    AppState* m_state;
    QTableView* m_table = nullptr;
    RecurringModel* m_model = nullptr;
    QLabel* m_dueLabel = nullptr;
    bool m_refreshDue = false;
    bool m_refreshQueued = false;
};
