#pragma once

#include "util/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

class AppState;
class QAbstractItemView;
class QComboBox;
class QDateEdit;
class QLabel;
class QTabWidget;
class QTableView;
class QTableWidget;
class ReportTransactionsModel;

// The eight reports of the ledger over one period and one account (or all),
// each in a read-only table, and their export as CSV files.
class ReportsScreen : public QWidget
{
    Q_OBJECT

public:
    explicit ReportsScreen(AppState* state, QWidget* parent = nullptr);

    // Refills the account filter ("All Accounts" again) and runs the reports.
    void refresh();

    // The day the period presets count from; an invalid date means the
    // real today. For tests that need a given day of the year.
    void setToday(const QDate& today) { m_today = today; }
    // How often the reports have run, so callers can see that a storm of
    // changes runs them once.
    int runCount() const { return m_runCount; }

public slots:
    void onDatePresetChanged(int index);
    void onFilterChanged();
    void runReport();
    void exportCurrentTab();

private:
    void setupCategorySpendingTab();
    void setupPayeeSummaryTab();
    void setupTaxReportTab();
    void setupIncomeExpenseTab();
    void setupCashFlowTab();
    void setupYearOverYearTab();
    void setupAccountSummaryTab();
    void setupTransactionListTab();
    void populateAccountFilter();
    void applyDatePreset(int index);
    void applyComparePreset(int index);
    void updateCompareLabel();
    QDate today() const;

    void fillReports(const QString& accountId, Currency accountCurrency, Currency allCurrency);
    void onDataChanged();
    void runDueRefresh();
    QAbstractItemView* currentTable() const;
    bool writeCsv(const QString& path, const QString& text);

    AppState* appState;
    QTabWidget* tabs = nullptr;
    QComboBox* accountFilter = nullptr;
    QComboBox* presetCombo = nullptr;
    QLabel* rangeLabel = nullptr;
    QDateEdit* fromDateEdit = nullptr;
    QDateEdit* toDateEdit = nullptr;
    QComboBox* compareCombo = nullptr;
    QLabel* compareLabel = nullptr;
    QWidget* customCompareBox = nullptr;
    QDateEdit* p1FromEdit = nullptr;
    QDateEdit* p1ToEdit = nullptr;
    QDateEdit* p2FromEdit = nullptr;
    QDateEdit* p2ToEdit = nullptr;
    QTableWidget* categorySpendingTable = nullptr;
    QTableWidget* payeeSummaryTable = nullptr;
    QTableWidget* taxReportTable = nullptr;
    QTableWidget* incomeExpenseTable = nullptr;
    QTableWidget* cashFlowTable = nullptr;
    QTableWidget* yearOverYearTable = nullptr;
    QTableWidget* accountSummaryTable = nullptr;
    QTableView* transactionListTable = nullptr;
    ReportTransactionsModel* transactionListModel = nullptr;
    bool updating = false;

    QDate m_today;
    int m_runCount = 0;
    bool m_refreshDue = false;
};
