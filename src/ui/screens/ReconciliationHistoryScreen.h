#pragma once

#include <QString>
#include <QWidget>

class AppState;
class QLabel;
class QTableWidget;

// The finished reconciliations of one account, newest statement first, or
// a short explanation when there are none. It only reads, and reads again
// on every setAccountId() or refresh(); it does not follow changes itself.
class ReconciliationHistoryScreen : public QWidget
{
    Q_OBJECT

public:
    explicit ReconciliationHistoryScreen(AppState* state, QWidget* parent = nullptr);

    void setAccountId(const QString& accountId);
    void refresh();

private:
    void setupUi();

    AppState* m_state;
    QString m_accountId;
    QLabel* m_title = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_emptyState = nullptr;
};
