/*
 * Lets the user edit a copy of a register filter. The constructor builds the widgets, lists the
 * categories and shows the given filter through applyToUi(); filter() reads the widgets back into
 * a new value. Both directions use the same conventions: an unset status means all, invalid dates
 * mean no range, and an empty category id means all categories. Nothing is written back to the
 * caller's filter, so cancelling needs no undo.
 */
#include "ui/dialogs/RegisterFilterDialog.h"

#include "app/AppState.h"
#include "app/Style.h"
#include "data/CategoryRepository.h"
#include "ui/widgets/CategoryItems.h"
#include "ui/widgets/DateField.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

RegisterFilterDialog::RegisterFilterDialog(AppState* state, const RegisterFilter& filter, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_initial(filter)
{
    // applyToUi() searches the category combo for the filter's id, so the combo has to be filled
    // first.
    setupUi();
    populateCategories();
    applyToUi(m_initial);
}

void RegisterFilterDialog::setupUi()
{
    setWindowTitle(tr("Filters"));
    setMinimumWidth(Style::Dim::DialogMinWidth);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);

    m_all = new QRadioButton(tr("All"), this);
    m_all->setObjectName(QStringLiteral("statusAll"));
    m_cleared = new QRadioButton(tr("Cleared"), this);
    m_cleared->setObjectName(QStringLiteral("statusCleared"));
    m_uncleared = new QRadioButton(tr("Uncleared"), this);
    m_uncleared->setObjectName(QStringLiteral("statusUncleared"));
    auto* status = new QButtonGroup(this);
    status->addButton(m_all);
    status->addButton(m_cleared);
    status->addButton(m_uncleared);
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(m_all);
    statusRow->addWidget(m_cleared);
    statusRow->addWidget(m_uncleared);
    statusRow->addStretch();
    form->addRow(tr("Status:"), statusRow);

    m_dateRange = new QCheckBox(tr("Limit to a date range"), this);
    m_dateRange->setObjectName(QStringLiteral("dateRangeCheck"));
    form->addRow(QString(), m_dateRange);

    m_dateFrom = new DateField(this);
    m_dateFrom->setObjectName(QStringLiteral("dateFromField"));
    m_dateTo = new DateField(this);
    m_dateTo->setObjectName(QStringLiteral("dateToField"));
    // Matches the unchecked box. applyToUi() sends no toggled() signal when it leaves the box
    // unchecked, so the fields would otherwise stay enabled for a filter without dates.
    m_dateFrom->setEnabled(false);
    m_dateTo->setEnabled(false);
    auto* datesRow = new QHBoxLayout;
    datesRow->addWidget(m_dateFrom, 1);
    datesRow->addWidget(new QLabel(tr("to"), this));
    datesRow->addWidget(m_dateTo, 1);
    form->addRow(tr("Dates:"), datesRow);
    connect(m_dateRange, &QCheckBox::toggled, m_dateFrom, &QWidget::setEnabled);
    connect(m_dateRange, &QCheckBox::toggled, m_dateTo, &QWidget::setEnabled);

    m_category = new QComboBox(this);
    m_category->setObjectName(QStringLiteral("categoryCombo"));
    form->addRow(tr("Category:"), m_category);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("filterButtons"));
    QPushButton* done = buttons->button(QDialogButtonBox::Ok);
    done->setText(tr("Done"));
    done->setObjectName(QStringLiteral("doneButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    // The reset role neither accepts nor rejects, so the dialog stays open after a click.
    QPushButton* clearAll = buttons->addButton(tr("Clear All"), QDialogButtonBox::ResetRole);
    clearAll->setObjectName(QStringLiteral("clearAllButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Clearing only shows the empty filter; the user still decides with Done or Cancel.
    connect(clearAll, &QPushButton::clicked, this, [this]() { applyToUi(RegisterFilter()); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(Style::Spacing::Md);
    layout->addWidget(buttons);
}

void RegisterFilterDialog::populateCategories()
{
    m_category->clear();
    // Must stay at index 0: applyToUi() falls back to that index and starts its search behind it.
    // The empty id is what filter() returns for no category limit.
    m_category->addItem(tr("All Categories"), QString());
    const QList<CategoryItems::Item> items = CategoryItems::items(m_state->categories()->getAll());
    for (const CategoryItems::Item& item : items)
        m_category->addItem(item.text, item.id);
}

void RegisterFilterDialog::applyToUi(const RegisterFilter& filter)
{
    if (!filter.cleared.has_value())
        m_all->setChecked(true);
    else if (*filter.cleared)
        m_cleared->setChecked(true);
    else
        m_uncleared->setChecked(true);

    // One valid bound is enough to switch the range on, and the missing one is filled in. With
    // only a start date the end shows today, and Done then returns both bounds. Without either,
    // the fields still hold the last month, ready for when the box is checked.
    m_dateRange->setChecked(filter.dateFrom.isValid() || filter.dateTo.isValid());
    const QDate today = QDate::currentDate();
    // addMonths keeps the day where it exists and otherwise takes the month's last day.
    m_dateFrom->setDate(filter.dateFrom.isValid() ? filter.dateFrom : today.addMonths(-1));
    m_dateTo->setDate(filter.dateTo.isValid() ? filter.dateTo : today);

    int current = 0;
    if (!filter.categoryId.isEmpty()) {
        for (int i = 1; i < m_category->count(); ++i) {
            // Ids are compared without regard to case, so the same id written in capitals still
            // finds its category. An id not in the list leaves index 0, which shows all
            // categories.
            if (m_category->itemData(i).toString().compare(filter.categoryId, Qt::CaseInsensitive) == 0) {
                current = i;
                break;
            }
        }
    }
    m_category->setCurrentIndex(current);
}

// Builds a fresh filter and sets only what is limited. With "All" selected the status stays unset,
// which differs from false, the value for uncleared rows. With the box unchecked the dates shown
// in the disabled fields are left out.
RegisterFilter RegisterFilterDialog::filter() const
{
    RegisterFilter result;
    if (m_cleared->isChecked())
        result.cleared = true;
    else if (m_uncleared->isChecked())
        result.cleared = false;
    if (m_dateRange->isChecked()) {
        result.dateFrom = m_dateFrom->date();
        result.dateTo = m_dateTo->date();
    }
    result.categoryId = m_category->currentData().toString();
    return result;
}
