/*
 * Builds one form for three uses: a new recurring item, an edit of a stored one, and a new item
 * prefilled from a seed. The public constructors and createFromSeed end in one shared constructor,
 * which builds the widgets, fills the account and category lists and then loads the item, in that
 * order. Choosing an account loads its payees and currency; choosing a frequency switches between
 * the interval and the two month days. accept() keeps the form open on an unresolved category, and
 * recurring() merges the fields into a copy of m_original.
 */
#include "ui/dialogs/RecurringFormDialog.h"

#include "app/AppState.h"
#include "app/Style.h"
#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "data/TransactionRepository.h"
#include "ui/widgets/CategoryItems.h"
#include "ui/widgets/DateField.h"
#include "ui/widgets/SmartAmountField.h"
#include "ui/screens/RecurringModel.h"
#include "util/Money.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringListModel>
#include <QUuid>
#include <QVBoxLayout>

namespace {

// Dates before this cannot be a real schedule; they come from broken rows.
const QDate EarliestDate(2000, 1, 1);

// A null QDate is invalid and so counts as broken too. The limit itself passes: 2000-01-01 is
// accepted, 1999-12-31 is not.
bool isBroken(const QDate& date)
{
    return !date.isValid() || date < EarliestDate;
}

// Data that is not listed leaves the current choice as it is, so callers that must not lose a
// value add its entry first, as populateFromRecurring does for the account.
void selectByData(QComboBox* combo, const QVariant& data)
{
    const int index = combo->findData(data);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

// Matches anywhere in the text and in any case: "gas" finds "City Gas". The popup mode is needed
// for that, because QCompleter ignores the contains filter when it completes inline. The caller
// still has to give it a model.
QCompleter* containsCompleter(QObject* parent)
{
    auto* completer = new QCompleter(parent);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    return completer;
}

}

RecurringFormDialog::RecurringFormDialog(AppState* state, QWidget* parent)
    : RecurringFormDialog(state, RecurringTransaction(), Mode::New, parent)
{
}

RecurringFormDialog::RecurringFormDialog(AppState* state, const RecurringTransaction& item, QWidget* parent)
    : RecurringFormDialog(state, item, Mode::Edit, parent)
{
}

// The public constructor with the same arguments means an edit. This one opens in Seed mode, so
// the fields are prefilled but recurring() gives the item an id and creation time of its own, and
// the account can be chosen.
RecurringFormDialog* RecurringFormDialog::createFromSeed(AppState* state, const RecurringTransaction& seed,
                                                         QWidget* parent)
{
    return new RecurringFormDialog(state, seed, Mode::Seed, parent);
}

RecurringFormDialog::RecurringFormDialog(AppState* state, const RecurringTransaction& item, Mode mode,
                                         QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_original(item)
    , m_editMode(mode == Mode::Edit)
    , isCreateFromSeed(mode == Mode::Seed)
{
    // setupUi must come first: it connects the account combo, and adding the first account in
    // populateAccounts already changes the index and runs onAccountChanged, which uses the payee
    // completer and the amount field. The lists must be full before populateFromRecurring selects
    // from them.
    setupUi();
    populateAccounts();
    populateCategories();
    if (mode == Mode::New) {
        setWindowTitle(tr("New Recurring Transaction"));
        m_startDate->setDate(QDate::currentDate());
        m_payment->setChecked(true);
    } else {
        setWindowTitle(m_editMode ? tr("Edit Recurring Transaction") : tr("Memorize Transaction"));
        populateFromRecurring(m_original);
    }
    // The store never moves an item to another account, so editing does
    // not offer a choice it would drop.
    m_account->setEnabled(!m_editMode);
    m_payee->setFocus();
}

void RecurringFormDialog::setupUi()
{
    setMinimumWidth(Style::Dim::DialogMinWidth);
    auto* layout = new QVBoxLayout(this);
    m_form = new QFormLayout;
    m_form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);

    m_account = new QComboBox(this);
    m_account->setObjectName(QStringLiteral("accountCombo"));
    m_form->addRow(tr("Account:"), m_account);
    m_form->addRow(tr("Type:"), buildTypeRow());

    m_payee = new QLineEdit(this);
    m_payee->setObjectName(QStringLiteral("payeeEdit"));
    m_payee->setPlaceholderText(tr("Start typing to search payees..."));
    m_payeeCompleter = containsCompleter(this);
    // Empty until onAccountChanged fills it with the payees of the selected account. That method
    // casts the completer's model back to QStringListModel without a check, so the two places must
    // agree on the type.
    m_payeeCompleter->setModel(new QStringListModel(m_payeeCompleter));
    m_payeeCompleter->setMaxVisibleItems(10);
    m_payee->setCompleter(m_payeeCompleter);
    m_form->addRow(tr("Payee:"), m_payee);

    m_amount = new SmartAmountField(this);
    m_amount->setObjectName(QStringLiteral("amountField"));
    m_amount->setCurrency(Currency::USD);
    m_form->addRow(tr("Amount:"), m_amount);

    m_category = new QComboBox(this);
    m_category->setObjectName(QStringLiteral("categoryCombo"));
    // The user may type to search, but NoInsert keeps typed text from becoming an entry. Text that
    // matches no category is therefore possible here, and accept() deals with it.
    m_category->setEditable(true);
    m_category->setInsertPolicy(QComboBox::NoInsert);
    QCompleter* categoryCompleter = containsCompleter(m_category);
    categoryCompleter->setModel(m_category->model());
    m_category->setCompleter(categoryCompleter);
    m_form->addRow(tr("Category:"), m_category);

    m_memo = new QLineEdit(this);
    m_memo->setObjectName(QStringLiteral("memoEdit"));
    m_memo->setPlaceholderText(tr("Optional"));
    m_form->addRow(tr("Memo:"), m_memo);

    m_frequency = new QComboBox(this);
    m_frequency->setObjectName(QStringLiteral("frequencyCombo"));
    for (const Frequency frequency : {Frequency::Daily, Frequency::Weekly, Frequency::Biweekly, Frequency::Monthly,
                                      Frequency::SemiMonthly, Frequency::Quarterly, Frequency::SemiAnnual,
                                      Frequency::Annual})
        m_frequency->addItem(frequencyDisplayName(frequency), frequencyToString(frequency));
    // Chosen before the frequency combo is connected, so no signal reports it; the two update
    // calls at the end of setupUi bring the suffix and the visible rows in line with it.
    selectByData(m_frequency, frequencyToString(Frequency::Monthly));
    m_form->addRow(tr("Frequency:"), m_frequency);

    m_interval = new QSpinBox(this);
    m_interval->setObjectName(QStringLiteral("intervalSpin"));
    m_interval->setRange(1, 99);
    m_interval->setValue(1);
    m_form->addRow(tr("Repeat every:"), m_interval);

    m_day1 = new QComboBox(this);
    m_day1->setObjectName(QStringLiteral("firstDayCombo"));
    populateDays(m_day1);
    selectByData(m_day1, 1);
    m_form->addRow(tr("First day:"), m_day1);
    m_day2 = new QComboBox(this);
    m_day2->setObjectName(QStringLiteral("secondDayCombo"));
    populateDays(m_day2);
    selectByData(m_day2, 15);
    m_form->addRow(tr("Second day:"), m_day2);

    m_startDate = new DateField(this);
    m_startDate->setObjectName(QStringLiteral("startDateField"));
    m_form->addRow(tr("Start Date:"), m_startDate);
    m_form->addRow(tr("End Date:"), buildEndDateRow());

    m_autoPost = new QCheckBox(tr("Auto-post when due"), this);
    m_autoPost->setObjectName(QStringLiteral("autoPostCheck"));
    m_form->addRow(QString(), m_autoPost);
    m_leadDays = new QSpinBox(this);
    m_leadDays->setObjectName(QStringLiteral("leadDaysSpin"));
    m_leadDays->setRange(0, 60);
    m_leadDays->setSuffix(tr(" days"));
    // Matches the auto-post box, which starts unticked; from then on its toggled signal keeps the
    // two together.
    m_leadDays->setEnabled(false);
    connect(m_autoPost, &QCheckBox::toggled, m_leadDays, &QWidget::setEnabled);
    m_form->addRow(tr("Enter in advance:"), m_leadDays);

    m_active = new QCheckBox(tr("Active"), this);
    m_active->setObjectName(QStringLiteral("activeCheck"));
    m_active->setChecked(true);
    m_form->addRow(QString(), m_active);

    layout->addLayout(m_form);
    layout->addSpacing(Style::Spacing::Md);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("formButtons"));
    // QDialog::accept is virtual, so this connection runs the accept() of this class and the
    // category check cannot be passed by with the OK button.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(m_account, &QComboBox::currentIndexChanged, this, &RecurringFormDialog::onAccountChanged);
    connect(m_frequency, &QComboBox::currentIndexChanged, this, [this]() {
        updateIntervalSuffix();
        updateSemiMonthlyVisibility();
    });
    connect(m_interval, &QSpinBox::valueChanged, this, &RecurringFormDialog::updateIntervalSuffix);
    updateIntervalSuffix();
    updateSemiMonthlyVisibility();
}

QWidget* RecurringFormDialog::buildTypeRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_payment = new QRadioButton(tr("Payment"), row);
    m_payment->setObjectName(QStringLiteral("paymentRadio"));
    m_payment->setChecked(true);
    m_deposit = new QRadioButton(tr("Deposit"), row);
    m_deposit->setObjectName(QStringLiteral("depositRadio"));
    // The group is exclusive, so ticking one button unticks the other. That lets recurring() look
    // at m_payment alone to find the sign of the amount.
    auto* group = new QButtonGroup(row);
    group->addButton(m_payment);
    group->addButton(m_deposit);
    layout->addWidget(m_payment);
    layout->addWidget(m_deposit);
    layout->addStretch();
    return row;
}

QWidget* RecurringFormDialog::buildEndDateRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_hasEndDate = new QCheckBox(tr("Has end date"), row);
    m_hasEndDate->setObjectName(QStringLiteral("hasEndDateCheck"));
    m_endDate = new DateField(row);
    m_endDate->setObjectName(QStringLiteral("endDateField"));
    m_endDate->setEnabled(false);
    // The date field keeps its date while disabled; recurring() goes by the check box and returns
    // no end date when it is unticked.
    connect(m_hasEndDate, &QCheckBox::toggled, m_endDate, &QWidget::setEnabled);
    layout->addWidget(m_hasEndDate);
    layout->addWidget(m_endDate, 1);
    return row;
}

void RecurringFormDialog::populateAccounts()
{
    const QList<Account> accounts = m_state->accounts()->getAll();
    for (const Account& account : accounts)
        m_account->addItem(account.name, account.id);
}

void RecurringFormDialog::populateCategories()
{
    // The empty id stands for no category. As the first entry it is also what a new form starts
    // with.
    m_category->addItem(tr("(none)"), QString());
    const QList<CategoryItems::Item> items = CategoryItems::items(m_state->categories()->getAll());
    for (const CategoryItems::Item& item : items)
        m_category->addItem(item.text, item.id);
}

void RecurringFormDialog::populateDays(QComboBox* combo)
{
    for (int day = 1; day <= 31; ++day)
        combo->addItem(QString::number(day), day);
    // Stored as 0, which no real day uses, so "Last day" stays distinct from day 31.
    combo->addItem(tr("Last day"), 0);
}

void RecurringFormDialog::onAccountChanged()
{
    const QString accountId = m_account->currentData().toString();
    // An empty combo has no current data and gives an empty id here; payees and currency then stay
    // as they are.
    if (accountId.isEmpty())
        return;
    auto* model = static_cast<QStringListModel*>(m_payeeCompleter->model());
    model->setStringList(m_state->transactions()->distinctPayees(accountId));

    // The amount is typed in the selected account's currency.
    const std::optional<Account> account = m_state->accounts()->getById(accountId);
    // An account that cannot be read falls back to USD, the currency setupUi gave the field.
    const Currency currency = account ? account->currency : Currency::USD;
    if (currency != m_amount->currency())
        m_amount->setCurrency(currency);
}

// The word follows the number: 1 gives "1 month", 3 gives "3 months". Biweekly, semi-monthly and
// semi-annual have no single unit word in the switch and end with an empty suffix, which also
// removes the one left by the previous frequency.
void RecurringFormDialog::updateIntervalSuffix()
{
    const Frequency frequency = frequencyFromString(m_frequency->currentData().toString());
    const bool one = m_interval->value() == 1;
    QString word;
    switch (frequency) {
    case Frequency::Daily: word = one ? tr("day") : tr("days"); break;
    case Frequency::Weekly: word = one ? tr("week") : tr("weeks"); break;
    case Frequency::Monthly: word = one ? tr("month") : tr("months"); break;
    case Frequency::Quarterly: word = one ? tr("quarter") : tr("quarters"); break;
    case Frequency::Annual: word = one ? tr("year") : tr("years"); break;
    default: break;
    }
    m_interval->setSuffix(word.isEmpty() ? QString() : QLatin1Char(' ') + word);
}

// A semi-monthly schedule is described by two days of the month instead of an interval. Hiding a
// row does not reset it: recurring() still reads the interval and both days, whichever are on
// screen.
void RecurringFormDialog::updateSemiMonthlyVisibility()
{
    const bool semiMonthly = m_frequency->currentData().toString() == frequencyToString(Frequency::SemiMonthly);
    m_form->setRowVisible(m_interval, !semiMonthly);
    m_form->setRowVisible(m_day1, semiMonthly);
    m_form->setRowVisible(m_day2, semiMonthly);
}

void RecurringFormDialog::populateFromRecurring(const RecurringTransaction& item)
{
    // An item whose account is no longer listed (deleted, or not yet
    // pulled) keeps that account: the combo would otherwise fall back to
    // the first account and an unrelated edit would move the item there.
    if (!item.accountId.isEmpty() && m_account->findData(item.accountId) < 0) {
        // The id itself serves as the label when the account cannot be read at all. What matters
        // is the item data, since recurring() takes the account id from there.
        const std::optional<Account> account = m_state->accounts()->getById(item.accountId);
        m_account->addItem(account ? account->name : item.accountId, item.accountId);
    }
    selectByData(m_account, item.accountId);
    onAccountChanged();   // currency of the item's account before the amount
    (item.amount < 0 ? m_payment : m_deposit)->setChecked(true);
    // The sign went into the radio buttons, so the field gets only the size: -4599 ticks Payment
    // and shows 45.99 in dollars. An amount of 0 ticks Deposit. recurring() puts the two together
    // again.
    m_amount->setMinorUnits(Money::abs(item.amount));
    m_payee->setText(item.payee);
    m_memo->setText(item.memo);
    if (!item.categoryId.isEmpty()) {
        // Must run before the selection: for an id the combo lacks, selectByData would leave it on
        // "(none)".
        CategoryItems::ensureListed(m_category, m_state->categories(), item.categoryId);
        selectByData(m_category, item.categoryId);
    }

    selectByData(m_frequency, frequencyToString(item.frequency));
    // The spin box clamps to its range of 1 to 99, so a stored count of 0 shows, and is returned,
    // as 1. The lead days below are held to 0 to 60 in the same way.
    m_interval->setValue(item.intervalCount);
    selectByData(m_day1, item.semimonthlyDay1);
    selectByData(m_day2, item.semimonthlyDay2);
    updateSemiMonthlyVisibility();

    m_startDate->setDate(item.startDate);
    if (item.endDate) {
        m_hasEndDate->setChecked(true);
        m_endDate->setDate(*item.endDate);
    }
    m_autoPost->setChecked(item.autoPost);
    m_leadDays->setValue(item.leadDays);
    m_leadDays->setEnabled(item.autoPost);
    m_active->setChecked(item.isActive);
}

void RecurringFormDialog::accept()
{
    // Without a match the user gets a warning and the form stays open with everything typed; only
    // a resolved category lets the dialog close as accepted.
    if (!CategoryItems::resolve(m_category, m_state->categories()->getAll())) {
        CategoryItems::warnUnknown(this, m_category->currentText());
        return;
    }
    QDialog::accept();
}

// Works on a copy of m_original, so item fields that are not set here survive an edit, and in Seed
// mode come from the seed. Outside an edit every call makes a new id: call it once and keep the
// result.
RecurringTransaction RecurringFormDialog::recurring() const
{
    RecurringTransaction item = m_original;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (!m_editMode) {
        item.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        item.createdAt = now;
    }
    item.accountId = m_account->currentData().toString();
    item.payee = m_payee->text().trimmed();
    item.memo = m_memo->text().trimmed();
    const qint64 magnitude = m_amount->minorUnits();
    // Payments are stored negative and deposits positive: 45.99 dollars typed as a payment becomes
    // -4599.
    item.amount = m_payment->isChecked() ? -magnitude : magnitude;
    // After accept() the category did resolve. For a caller that reads the form without it,
    // unresolved text counts as no category.
    item.categoryId = CategoryItems::resolve(m_category, m_state->categories()->getAll()).value_or(QString());
    item.frequency = frequencyFromString(m_frequency->currentData().toString());
    item.intervalCount = m_interval->value();
    item.semimonthlyDay1 = m_day1->currentData().toInt();
    item.semimonthlyDay2 = m_day2->currentData().toInt();

    const QDate typedStart = m_startDate->date();
    qInfo().noquote() << "RecurringFormDialog::recurring() — m_editMode=" << m_editMode
                      << "isCreateFromSeed=" << isCreateFromSeed << "widget.date=" << typedStart
                      << "m_original.startDate=" << m_original.startDate
                      << "m_original.nextDueDate=" << m_original.nextDueDate;

    item.endDate = m_hasEndDate->isChecked() ? std::optional<QDate>(m_endDate->date()) : std::nullopt;

    // A changed start date restarts the schedule there; otherwise an edited
    // item stays where its confirms and skips brought it.
    if (!m_editMode || typedStart != m_original.startDate) {
        // Say an item started on 2024-01-15 and is next due on 2024-06-15. Changing only its memo
        // keeps both dates; moving the start to 2024-02-01 sets both to 2024-02-01. A new or
        // seeded item is first due on its start date.
        item.startDate = typedStart;
        item.nextDueDate = typedStart;
    }
    // The start date is repaired before the due date, because the due date falls back to it. If
    // both are broken, both become today; if only the due date is, the schedule resumes at the
    // start date.
    if (isBroken(item.startDate)) {
        qWarning().noquote() << "RecurringFormDialog: rejecting invalid startDate" << item.startDate
                             << "— falling back to today";
        item.startDate = QDate::currentDate();
    }
    if (isBroken(item.nextDueDate)) {
        qWarning().noquote() << "RecurringFormDialog: rejecting invalid nextDueDate" << item.nextDueDate
                             << "— falling back to startDate" << item.startDate;
        item.nextDueDate = item.startDate;
    }

    item.autoPost = m_autoPost->isChecked();
    // Lead days count only with auto-post: a number left in the disabled spin box is returned as
    // 0.
    item.leadDays = item.autoPost ? m_leadDays->value() : 0;
    item.isActive = m_active->isChecked();
    item.syncStatus = SyncStatus::Pending;
    item.updatedAt = now;
    return item;
}
