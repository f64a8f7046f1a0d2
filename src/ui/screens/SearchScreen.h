#pragma once

#include "models/Transaction.h"
#include "util/Currency.h"

#include <QHash>
#include <QString>
#include <QWidget>
#include <functional>

class AmountColumns;
class AppState;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QModelIndex;
class QTableView;
class QTimer;
class RegisterModel;

// Finds transactions of every account by text and filters and lets the
// user act on a result with the register's commands.
class SearchScreen : public QWidget
{
    Q_OBJECT

public:
    explicit SearchScreen(AppState* state, QWidget* parent = nullptr);

    // Refills the account and category boxes (back at "All ...") and
    // searches again; the text, the date range and "Cleared only" stay.
    void refresh();
    // Focus to the search field with its text selected, to type over it.
    void focusSearch();

    // How many searches have run, so callers can see the typing debounce.
    int searchCount() const { return m_searchCount; }

public slots:
    void performSearch();
    void onContextMenu(const QPoint& pos);

signals:
    void editTransactionRequested(const QString& transactionId);

private:
    // Answers whether it stored anything.
    using RowAction = std::function<bool(const Transaction&)>;

    void buildFilterRow(class QVBoxLayout* layout);
    void buildResultView(QVBoxLayout* layout);
    void onDoubleClicked(const QModelIndex& index);
    void runRowAction(const QString& id, const RowAction& action);
    bool showDetails(const Transaction& transaction);
    void reloadCurrencies();

    AppState* m_state;
    QLineEdit* m_searchEdit = nullptr;
    QTimer* m_debounce = nullptr;
    QComboBox* m_accountCombo = nullptr;
    QComboBox* m_categoryCombo = nullptr;
    QCheckBox* m_dateRangeCheck = nullptr;
    QDateEdit* m_fromEdit = nullptr;
    QDateEdit* m_toEdit = nullptr;
    QCheckBox* m_clearedOnlyCheck = nullptr;
    QTableView* m_resultView = nullptr;
    AmountColumns* m_amounts = nullptr;
    RegisterModel* m_model = nullptr;
    QHash<QString, Currency> m_currencies;
    int m_searchCount = 0;
};
