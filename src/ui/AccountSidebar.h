#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "models/Account.h"

class AppState;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QShortcut;
class QTimer;

// The account list on the left of the main window: one row per account with
// its type glyph, name, balance and subtitle, a total beneath, Alt+1..Alt+0
// for the first ten rows, reordering by drag and a context menu whose
// entries are asked of the window through signals.
//
// The list is rebuilt from the database, never patched: rebuild() does it at
// once, scheduleRebuild() once on the next event-loop turn however often it
// is called, so a storm of change signals costs a handful of rebuilds. No
// rebuild reads the database while an import holds its transaction open,
// and the changes a sync run writes page by page are shown by one rebuild
// when the run ends.
class AccountSidebar : public QWidget
{
    Q_OBJECT

public:
    // The shortcuts are children of shortcutHost (the main window), so they
    // work wherever the focus is in that window.
    AccountSidebar(AppState* state, QWidget* shortcutHost, QWidget* parent = nullptr);

    QListWidget* list() const { return m_list; }
    QLabel* totalLabel() const { return m_total; }
    // The accounts of the rows, from the top, as last built.
    QStringList accountIds() const;

    void rebuild();
    void scheduleRebuild();
    // The first row of the account becomes the list's current row; without
    // one the selection stays as it is.
    void highlight(const QString& accountId);
    // Every row widget spans the list's visible width.
    void fitRowWidths();

    static QString totalText(const QList<std::pair<Currency, qint64>>& balances);

signals:
    void accountActivated(const QString& accountId);
    void rebuilt(int accountCount);
    void newAccountRequested();
    void editRequested(const QString& accountId);
    void reconcileRequested(const QString& accountId);
    void reconciliationHistoryRequested(const QString& accountId);
    void payeesRequested(const QString& accountId);
    void shareRequested(const QString& accountId);
    void deleteRequested(const QString& accountId);

private:
    void onItemClicked(QListWidgetItem* item);
    void showContextMenu(const QPoint& pos);
    void storeOrder();
    void runDueRebuild();
    void rebuildShortcuts();
    QWidget* buildRow(const Account& account, qint64 balance);

    AppState* m_state;
    QWidget* m_shortcutHost;
    QListWidget* m_list;
    QLabel* m_total;
    QTimer* m_rebuildTimer;
    QList<QShortcut*> m_shortcuts;
    bool m_due = false;
    bool m_dueAfterSyncRun = false;
};
