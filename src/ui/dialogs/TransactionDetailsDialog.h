#pragma once

#include "models/Transaction.h"
#include "util/Currency.h"

#include <QDialog>

class AppState;
class QFormLayout;
class QLabel;
class QPushButton;
class QShowEvent;
class QVBoxLayout;

// The read-only view of one transaction: its fields, status, split lines
// and entry times. Marking cleared and deleting happen here; for Edit and
// Duplicate the dialog closes and the caller, after exec(), runs the
// command on the same transaction (unless wasDeleted()).
class TransactionDetailsDialog : public QDialog
{
    Q_OBJECT

public:
    TransactionDetailsDialog(AppState* state, const Transaction& transaction, QWidget* parent = nullptr);

    bool editRequested() const { return m_editRequested; }
    bool duplicateRequested() const { return m_duplicateRequested; }
    bool wasDeleted() const { return m_deleted; }

    void onToggleCleared();
    void onDelete();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void addFieldRows(QFormLayout* form);
    void addSplitSection(QVBoxLayout* layout);
    void addTimes(QVBoxLayout* layout);
    void addButtons(QVBoxLayout* layout);
    QLabel* makeAmountLabel() const;
    void refreshStatusLabel();

    AppState* m_state;
    Transaction m_transaction;
    Currency m_currency = Currency::USD;
    bool m_editRequested = false;
    bool m_duplicateRequested = false;
    bool m_deleted = false;
    QLabel* m_statusLabel = nullptr;
    QPushButton* m_toggleButton = nullptr;
};
