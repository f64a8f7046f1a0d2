#pragma once

#include "models/SplitLine.h"
#include "models/Transaction.h"
#include "util/Currency.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>

class AppState;
class DateField;
class QCheckBox;
class QComboBox;
class QCompleter;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SmartAmountField;
class SplitLinesWidget;

// The modal form for entering a new transaction in an account or editing
// one: payment or deposit, date, payee with completion, amount, category or
// split lines, memo, check number and cleared flag. It checks and stores
// nothing; the caller takes transaction() and splitLines() after OK, and
// may run exec() again on the same form after refusing an entry.
class TransactionFormDialog : public QDialog
{
    Q_OBJECT

public:
    TransactionFormDialog(AppState* state, const QString& accountId, QWidget* parent = nullptr);
    TransactionFormDialog(AppState* state, const Transaction& transaction, QWidget* parent = nullptr);

    // Copies the seed's non-empty fields into a new-transaction form; never
    // its cleared flag.
    void prefill(const Transaction& seed);

    // The record built from the form: a new id and created time at every
    // call for a new transaction. Also remembers its date as the date of
    // the next new form.
    Transaction transaction() const;
    // In split mode the non-zero lines, signed like the transaction, with
    // new ids; otherwise empty.
    QList<SplitLine> splitLines() const;

    // The date of the last transaction any form produced in this run.
    static QDate s_sessionDate;

public slots:
    // Refuses a category text that names no category, keeping the form
    // open with everything typed.
    void accept() override;

private slots:
    void onEnterSplit();
    void onClearSplit();
    void onPayeeSelected(const QString& text);

private:
    void setupUi();
    QWidget* buildTypeRow();
    QWidget* buildCategoryRow();
    void setupPayeeCompleter();
    void populateCategories();
    void selectCategory(const QString& id);
    void populateFromTransaction(const Transaction& transaction);
    void loadStoredSplitLines(const QString& transactionId, qint64 amount);
    void setAmountMagnitude(qint64 amount);
    void syncSplitState();
    qint64 splitTotalSigned() const;
    // The category text that names no category, or empty.
    QString unknownCategoryText() const;

    AppState* m_state;
    QString m_accountId;
    Currency m_currency = Currency::USD;
    Transaction m_held;
    bool m_isEdit = false;
    bool m_splitMode = false;

    QRadioButton* m_payment = nullptr;
    QRadioButton* m_deposit = nullptr;
    DateField* m_date = nullptr;
    QLineEdit* m_payee = nullptr;
    QCompleter* m_payeeCompleter = nullptr;
    SmartAmountField* m_amount = nullptr;
    QComboBox* m_category = nullptr;
    QPushButton* m_splitButton = nullptr;
    QPushButton* m_clearSplitButton = nullptr;
    SplitLinesWidget* m_splitLines = nullptr;
    QLineEdit* m_memo = nullptr;
    QLineEdit* m_checkNumber = nullptr;
    QCheckBox* m_cleared = nullptr;
};
