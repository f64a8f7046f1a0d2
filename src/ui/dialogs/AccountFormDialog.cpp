/*
 * Builds the account form, fills it when an existing account is edited, and turns the widgets back
 * into an Account for the opener. Both constructors run setupUi first, because populateFromAccount
 * writes into the widgets it creates. The combos carry the stored text of a type or currency as
 * item data, and account() reads that data rather than the translated label. Account fields that
 * account() does not write come from the m_account copy, so an edit hands them back unchanged.
 */
#include "ui/dialogs/AccountFormDialog.h"

#include "app/Style.h"
#include "ui/AccountTypeDisplayName.h"
#include "ui/widgets/SmartAmountField.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QUuid>
#include <QVBoxLayout>

namespace {

// findData gives -1 for text that is not listed. The current choice then stays, since
// setCurrentIndex(-1) would empty the combo and account() would read an empty text back from it.
void selectByData(QComboBox* box, const QString& data)
{
    const int index = box->findData(data, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
}

}

AccountFormDialog::AccountFormDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("New Account"));
    setupUi();
}

AccountFormDialog::AccountFormDialog(const Account& account, QWidget* parent)
    : QDialog(parent)
    , m_account(account)
    , m_isEdit(true)
{
    setWindowTitle(tr("Edit Account"));
    setupUi();
    populateFromAccount(account);
}

AccountFormDialog::~AccountFormDialog() = default;

void AccountFormDialog::setupUi()
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    m_nameEdit = new QLineEdit;
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_nameEdit->setPlaceholderText(tr("Account name"));
    form->addRow(tr("&Name:"), m_nameEdit);

    m_typeCombo = new QComboBox;
    m_typeCombo->setObjectName(QStringLiteral("typeCombo"));
    for (const AccountType type : {AccountType::Checking, AccountType::Savings, AccountType::CreditCard,
                                   AccountType::Cash, AccountType::Investment, AccountType::Other})
        m_typeCombo->addItem(accountTypeDisplayName(type), accountTypeToString(type));
    form->addRow(tr("&Type:"), m_typeCombo);

    m_currencyCombo = new QComboBox;
    m_currencyCombo->setObjectName(QStringLiteral("currencyCombo"));
    m_currencyCombo->addItem(tr("USD ($)"), QStringLiteral("USD"));
    m_currencyCombo->addItem(tr("EUR (€)"), QStringLiteral("EUR"));
    m_currencyCombo->addItem(tr("GBP (£)"), QStringLiteral("GBP"));
    m_currencyCombo->addItem(tr("CAD ($)"), QStringLiteral("CAD"));
    m_currencyCombo->addItem(tr("AUD ($)"), QStringLiteral("AUD"));
    m_currencyCombo->addItem(tr("JPY (¥)"), QStringLiteral("JPY"));
    form->addRow(tr("&Currency:"), m_currencyCombo);

    m_balanceField = new SmartAmountField;
    m_balanceField->setObjectName(QStringLiteral("startingBalanceField"));
    m_balanceField->setSigned(true);
    form->addRow(tr("Starting &Balance:"), m_balanceField);
    // Called by hand, because the combo took its first entry, USD, before the connection below
    // existed; the field has its currency before it gets a value.
    applyCurrency();
    m_balanceField->setValue(0);
    // The amount follows the currency: symbol, decimals and minor units.
    connect(m_currencyCombo, &QComboBox::currentIndexChanged, this, &AccountFormDialog::applyCurrency);

    // Only startingBalanceDate() reads this field. populateFromAccount leaves it at today, so it
    // says nothing about an edited account.
    m_asOfEdit = new QDateEdit(QDate::currentDate());
    m_asOfEdit->setObjectName(QStringLiteral("asOfDateEdit"));
    Style::configureDateEdit(m_asOfEdit);
    form->addRow(tr("&As of:"), m_asOfEdit);

    m_institutionEdit = new QLineEdit;
    m_institutionEdit->setObjectName(QStringLiteral("institutionEdit"));
    m_institutionEdit->setPlaceholderText(tr("Bank name (optional)"));
    form->addRow(tr("&Institution:"), m_institutionEdit);

    m_accountNumberEdit = new QLineEdit;
    m_accountNumberEdit->setObjectName(QStringLiteral("accountNumberEdit"));
    m_accountNumberEdit->setMaxLength(4);
    m_accountNumberEdit->setPlaceholderText(tr("Last 4 digits (optional)"));
    form->addRow(tr("Account Nu&mber:"), m_accountNumberEdit);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    setMinimumWidth(400);
    m_nameEdit->setFocus();
}

void AccountFormDialog::applyCurrency()
{
    const Currency currency = currencyFromString(m_currencyCombo->currentData().toString());
    m_balanceField->setCurrency(currency);
}

void AccountFormDialog::populateFromAccount(const Account& account)
{
    m_nameEdit->setText(account.name);
    selectByData(m_typeCombo, accountTypeToString(account.type));
    // The currency goes in before the amount: a change of index runs applyCurrency, so the field
    // already has the account's currency when setMinorUnits is called. For USD no signal comes,
    // and none is needed, as setupUi applied it.
    selectByData(m_currencyCombo, currencyToString(account.currency));
    // In the account's own currency: 250075 is 2500.75 dollars or 250075 yen.
    m_balanceField->setMinorUnits(account.startingBalance);
    m_institutionEdit->setText(account.institution);
    m_accountNumberEdit->setText(account.accountNumberLast4);
}

Account AccountFormDialog::account() const
{
    // When editing, id and createdAt stay those of the opened account; in a new form m_account is
    // a default one, and both are filled in here.
    Account result = m_account;
    if (!m_isEdit) {
        result.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        result.createdAt = QDateTime::currentDateTimeUtc();
    }
    // Trimming turns a name of spaces into an empty one, and the form accepts that, so testing for
    // it falls to the opener.
    result.name = m_nameEdit->text().trimmed();
    result.type = accountTypeFromString(m_typeCombo->currentData().toString());
    result.currency = currencyFromString(m_currencyCombo->currentData().toString());
    // Signed, in minor units of the chosen currency: a debt of 120.50 dollars comes back as
    // -12050.
    result.startingBalance = m_balanceField->minorUnits();
    result.institution = m_institutionEdit->text().trimmed();
    result.accountNumberLast4 = m_accountNumberEdit->text().trimmed();
    // Set on every call, even when the user changed nothing: the result does not tell whether the
    // edit made a difference.
    result.updatedAt = QDateTime::currentDateTimeUtc();
    result.syncStatus = SyncStatus::Pending;
    return result;
}

QDate AccountFormDialog::startingBalanceDate() const
{
    return m_asOfEdit->date();
}
