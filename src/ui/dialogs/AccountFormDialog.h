#pragma once

#include "models/Account.h"

#include <QDate>
#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class SmartAmountField;

// The form for a new account ("New Account") or an existing one ("Edit
// Account"). It checks nothing and writes nothing: the opener reads
// account() (and, for a new account, startingBalanceDate()) after an
// accepted exec() and decides what to store.
class AccountFormDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AccountFormDialog(QWidget* parent = nullptr);
    AccountFormDialog(const Account& account, QWidget* parent = nullptr);
    ~AccountFormDialog() override;

    // A new form makes a fresh id on every call: call it once and keep it.
    Account account() const;
    QDate startingBalanceDate() const;

private:
    void setupUi();
    void populateFromAccount(const Account& account);
    void applyCurrency();

    QLineEdit* m_nameEdit = nullptr;
    QComboBox* m_typeCombo = nullptr;
    QComboBox* m_currencyCombo = nullptr;
    SmartAmountField* m_balanceField = nullptr;
    QDateEdit* m_asOfEdit = nullptr;
    QLineEdit* m_institutionEdit = nullptr;
    QLineEdit* m_accountNumberEdit = nullptr;
    Account m_account;
    bool m_isEdit = false;
};
