#pragma once

#include "models/Transaction.h"
#include "util/Currency.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

class AmountColumns;
class AppState;
struct Account;
class DateField;
class QGridLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class SmartAmountField;

// Checks one account against a bank statement: the user enters the
// statement's date and closing balance and ticks the transactions on it;
// at a difference of exactly zero, Finish marks the ticked ones cleared
// and reconciled and stores the reconciliation, all in one database
// transaction. Transactions can be added, edited and deleted meanwhile;
// ticks are kept by transaction id across every reload.
class ReconciliationScreen : public QWidget
{
    Q_OBJECT

public:
    explicit ReconciliationScreen(AppState* state, QWidget* parent = nullptr);

    void startReconciliation(const QString& accountId);

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void updateDifference();
    void finish();
    void addTransaction();
    void editSelectedTransaction();
    void deleteSelectedTransaction();

signals:
    void reconciliationCompleted();
    void cancelled();

private:
    enum class FinishResult { Done, Changed, AccountGone, Failed };

    void setupUi();
    QWidget* buildSummaryPanel();
    QLabel* addSummaryRow(QGridLayout* grid, int row, const QString& caption, bool muted);
    QWidget* buildTransactionPanel();
    void setupShortcuts();
    std::optional<qint64> storedPreviousBalance(const Account& account, QDate* lastReconciled) const;
    // Reads the previous balance and the unreconciled rows again, keeping
    // ticks and the current row by id; gives the latest reconciled date.
    void loadTransactions(QDate* lastReconciled = nullptr);
    void fillRow(int row, Currency currency);
    void onItemChanged(QTableWidgetItem* item);
    void toggleCurrentMark();
    Currency accountCurrency() const;
    qint64 statementBalance() const;
    FinishResult storeReconciliation();

    AppState* m_state;
    QString m_accountId;
    qint64 m_previousBalance = 0;
    QList<Transaction> m_transactions;
    QList<bool> m_marks;

    DateField* m_statementDate = nullptr;
    SmartAmountField* m_statementBalance = nullptr;
    QLabel* m_previousLabel = nullptr;
    QLabel* m_depositsLabel = nullptr;
    QLabel* m_withdrawalsLabel = nullptr;
    QLabel* m_clearedLabel = nullptr;
    QLabel* m_statementLabel = nullptr;
    QLabel* m_differenceLabel = nullptr;
    QPushButton* m_finish = nullptr;
    QTableWidget* m_table = nullptr;
    AmountColumns* m_amounts = nullptr;
};
