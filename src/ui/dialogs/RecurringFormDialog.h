#pragma once

#include "models/RecurringTransaction.h"

#include <QDialog>

class AppState;
class DateField;
class QCheckBox;
class QComboBox;
class QCompleter;
class QFormLayout;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class SmartAmountField;

// The modal form for a recurring item: a new one, an existing one, or a
// register row being memorized. It writes nothing; the caller stores
// recurring() after the dialog was accepted.
class RecurringFormDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RecurringFormDialog(AppState* state, QWidget* parent = nullptr);
    RecurringFormDialog(AppState* state, const RecurringTransaction& item, QWidget* parent = nullptr);

    // A form for a new item filled from a register row's seed. The caller
    // owns the returned dialog.
    static RecurringFormDialog* createFromSeed(AppState* state, const RecurringTransaction& seed,
                                              QWidget* parent = nullptr);

    RecurringTransaction recurring() const;

public slots:
    // Refuses a category text that names no category, keeping the form
    // open with everything typed.
    void accept() override;

private:
    enum class Mode { New, Edit, Seed };

    RecurringFormDialog(AppState* state, const RecurringTransaction& item, Mode mode, QWidget* parent);

    void setupUi();
    QWidget* buildTypeRow();
    QWidget* buildEndDateRow();
    void populateAccounts();
    void populateCategories();
    void populateDays(QComboBox* combo);
    void populateFromRecurring(const RecurringTransaction& item);
    void onAccountChanged();
    void updateIntervalSuffix();
    void updateSemiMonthlyVisibility();

    AppState* m_state;
    RecurringTransaction m_original;
    bool m_editMode = false;
    bool isCreateFromSeed = false;

    QComboBox* m_account = nullptr;
    QRadioButton* m_payment = nullptr;
    QRadioButton* m_deposit = nullptr;
    QLineEdit* m_payee = nullptr;
    QCompleter* m_payeeCompleter = nullptr;
    SmartAmountField* m_amount = nullptr;
    QComboBox* m_category = nullptr;
    QLineEdit* m_memo = nullptr;
    QComboBox* m_frequency = nullptr;
    QSpinBox* m_interval = nullptr;
    QComboBox* m_day1 = nullptr;
    QComboBox* m_day2 = nullptr;
    QFormLayout* m_form = nullptr;
    DateField* m_startDate = nullptr;
    DateField* m_endDate = nullptr;
    QCheckBox* m_hasEndDate = nullptr;
    QCheckBox* m_autoPost = nullptr;
    QSpinBox* m_leadDays = nullptr;
    QCheckBox* m_active = nullptr;
};
