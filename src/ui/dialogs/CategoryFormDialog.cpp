/*
 * Builds the form for categories and subcategories and reads it back as a Category. The parent
 * cannot be changed here: its name is only a label, while its id is kept in m_parentId and goes
 * straight into the result. The tax check box governs the tax code through updateTaxCodeEnabled,
 * and category() applies the same rule again when it reads the fields. An edit runs setupUi, then
 * populateFromCategory, which needs the widgets made there.
 */
#include "ui/dialogs/CategoryFormDialog.h"

#include "ui/CategoryTypeDisplayName.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QUuid>
#include <QVBoxLayout>

CategoryFormDialog::CategoryFormDialog(const QString& parentId, const QString& parentName, QWidget* parent)
    : QDialog(parent)
    , m_parentId(parentId)
{
    // The title goes by the id, the parent row in setupUi by the name: an id with an empty name
    // gives "New Subcategory" without a parent row.
    setWindowTitle(parentId.isEmpty() ? tr("New Category") : tr("New Subcategory"));
    setupUi(parentName);
}

CategoryFormDialog::CategoryFormDialog(const Category& category, const QString& parentName, QWidget* parent)
    : QDialog(parent)
    , m_category(category)
    , m_parentId(category.parentId)
    , m_isEdit(true)
{
    setWindowTitle(tr("Edit Category"));
    setupUi(parentName);
    populateFromCategory(category);
}

void CategoryFormDialog::setupUi(const QString& parentName)
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    if (!parentName.isEmpty()) {
        // A name from the data: shown as typed, never as markup.
        m_parentLabel = new QLabel(parentName);
        m_parentLabel->setObjectName(QStringLiteral("parentLabel"));
        m_parentLabel->setTextFormat(Qt::PlainText);
        m_parentLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(tr("&Parent:"), m_parentLabel);
    }

    m_nameEdit = new QLineEdit;
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_nameEdit->setPlaceholderText(tr("Category name"));
    form->addRow(tr("&Name:"), m_nameEdit);

    m_typeCombo = new QComboBox;
    m_typeCombo->setObjectName(QStringLiteral("typeCombo"));
    for (const CategoryType type : {CategoryType::Expense, CategoryType::Income})
        m_typeCombo->addItem(categoryTypeDisplayName(type), categoryTypeToString(type));
    form->addRow(tr("&Type:"), m_typeCombo);

    m_taxCheck = new QCheckBox(tr("Tax-relevant"));
    m_taxCheck->setObjectName(QStringLiteral("taxRelevantCheck"));
    m_taxCheck->setToolTip(tr("Mark this category for inclusion in tax-time reports."));
    form->addRow(QString(), m_taxCheck);

    m_taxCodeEdit = new QLineEdit;
    m_taxCodeEdit->setObjectName(QStringLiteral("taxCodeEdit"));
    m_taxCodeEdit->setPlaceholderText(tr("e.g. charitable_contributions, mortgage_interest"));
    m_taxCodeLabel = new QLabel(tr("Tax &Code:"));
    m_taxCodeLabel->setObjectName(QStringLiteral("taxCodeLabel"));
    // The label is a widget of its own so that it can be greyed with the field. addRow sets no
    // buddy for a ready-made label, so without this line the label's shortcut would not reach the
    // field.
    m_taxCodeLabel->setBuddy(m_taxCodeEdit);
    form->addRow(m_taxCodeLabel, m_taxCodeEdit);

    connect(m_taxCheck, &QCheckBox::toggled, this, &CategoryFormDialog::updateTaxCodeEnabled);
    // toggled fires only on a change and the box starts unticked, so without this call the field
    // would stay enabled until the first click.
    updateTaxCodeEnabled(m_taxCheck->isChecked());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    setMinimumWidth(420);
    m_nameEdit->setFocus();
}

void CategoryFormDialog::populateFromCategory(const Category& category)
{
    m_nameEdit->setText(category.name);

    const QString typeText = categoryTypeToString(category.type);
    // A transfer category keeps its type: it gets an entry of its own that
    // new forms do not offer, so accepting the form cannot turn it into an
    // expense.
    if (category.type == CategoryType::Transfer)
        m_typeCombo->addItem(categoryTypeDisplayName(category.type), typeText);
    const int typeIndex = m_typeCombo->findData(typeText, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (typeIndex >= 0)
        m_typeCombo->setCurrentIndex(typeIndex);

    // With a category that is not tax-relevant the box is already unticked, so no toggled signal
    // comes and the code set next is not cleared. A later tick and untick does clear it.
    m_taxCheck->setChecked(category.isTaxRelevant);
    // Shown even when the category is not tax-relevant, in the disabled field.
    m_taxCodeEdit->setText(category.taxCategory);
    m_taxCodeLabel->setEnabled(category.isTaxRelevant);
    m_taxCodeEdit->setEnabled(category.isTaxRelevant);
}

// Unticking throws the typed code away: ticking again gives an empty, enabled field.
void CategoryFormDialog::updateTaxCodeEnabled(bool taxRelevant)
{
    m_taxCodeLabel->setEnabled(taxRelevant);
    m_taxCodeEdit->setEnabled(taxRelevant);
    if (!taxRelevant)
        m_taxCodeEdit->clear();
}

// For a new category each call makes another id, so the opener must call it once and keep the
// result. An edit keeps the id and createdAt of the category it was opened with.
Category CategoryFormDialog::category() const
{
    Category result = m_category;
    if (!m_isEdit) {
        result.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        result.createdAt = QDateTime::currentDateTimeUtc();
    }
    result.name = m_nameEdit->text().trimmed();
    result.type = categoryTypeFromString(m_typeCombo->currentData().toString());
    result.parentId = m_parentId;
    result.isTaxRelevant = m_taxCheck->isChecked();
    // A code left visible in the disabled field is not returned: an unticked box gives an empty
    // tax code, whatever the field shows.
    result.taxCategory = result.isTaxRelevant ? m_taxCodeEdit->text().trimmed() : QString();
    result.updatedAt = QDateTime::currentDateTimeUtc();
    result.syncStatus = SyncStatus::Pending;
    return result;
}
