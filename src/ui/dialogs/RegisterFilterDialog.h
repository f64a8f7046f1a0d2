#pragma once

#include "ui/screens/RegisterFilter.h"

#include <QDialog>

class AppState;
class DateField;
class QCheckBox;
class QComboBox;
class QRadioButton;

// The modal "Filters" dialog: edits one register filter. The caller reads
// filter() only when the dialog was accepted.
class RegisterFilterDialog : public QDialog
{
    Q_OBJECT

public:
    RegisterFilterDialog(AppState* state, const RegisterFilter& filter, QWidget* parent = nullptr);

    RegisterFilter filter() const;

private:
    void setupUi();
    void populateCategories();
    void applyToUi(const RegisterFilter& filter);

    AppState* m_state;
    RegisterFilter m_initial;
    QRadioButton* m_all = nullptr;
    QRadioButton* m_cleared = nullptr;
    QRadioButton* m_uncleared = nullptr;
    QCheckBox* m_dateRange = nullptr;
    DateField* m_dateFrom = nullptr;
    DateField* m_dateTo = nullptr;
    QComboBox* m_category = nullptr;
};
