/*
 * Collects one transaction, new or existing, with either a single category or a set of split
 * lines. The constructors build the widgets, list the categories and then fill in values;
 * prefill() can lay a seed over a new form. Amounts are edited as magnitudes, and the Payment and
 * Deposit buttons carry the sign. m_splitMode decides which half of the form counts, and
 * syncSplitState() must run after it changes so that the widgets follow. Once the dialog is
 * accepted, transaction() and splitLines() turn the form into data; nothing is stored here.
 */
#include "ui/dialogs/TransactionFormDialog.h"

#include "app/AppState.h"
#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "data/SplitLineRepository.h"
#include "data/SqlValue.h"
#include "data/TransactionRepository.h"
#include "models/Account.h"
#include "models/Category.h"
#include "ui/SecondaryWindows.h"
#include "ui/widgets/CategoryItems.h"
#include "ui/widgets/ComboCompletion.h"
#include "ui/widgets/DateField.h"
#include "ui/widgets/SmartAmountField.h"
#include "ui/widgets/SplitLinesWidget.h"
#include "util/Money.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStringListModel>
#include <QUuid>
#include <QVBoxLayout>

namespace {

constexpr int kSplitMinimumWidth = 640;
constexpr int kSplitMinimumHeight = 540;

}

// Shared by all forms of the running program: transaction() records its date here, and the next
// new form starts on it. It is invalid until then, which makes the form fall back to today.
QDate TransactionFormDialog::s_sessionDate;

// Categories are listed after setupUi() because it creates the combo they go into.
TransactionFormDialog::TransactionFormDialog(AppState* state, const QString& accountId, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_accountId(accountId)
{
    setWindowTitle(tr("New Transaction"));
    setupUi();
    populateCategories();
    m_date->setDate(s_sessionDate.isValid() ? s_sessionDate : QDate::currentDate());
    m_payment->setChecked(true);
}

// m_held keeps the whole original, so that fields the form does not edit, such as the id and the
// creation time, come back unchanged from transaction().
TransactionFormDialog::TransactionFormDialog(AppState* state, const Transaction& transaction, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_accountId(transaction.accountId)
    , m_held(transaction)
    , m_isEdit(true)
{
    setWindowTitle(tr("Edit Transaction"));
    setupUi();
    populateCategories();
    populateFromTransaction(transaction);
}

void TransactionFormDialog::setupUi()
{
    setObjectName(QStringLiteral("TransactionFormDialog"));
    // Looked up before the widgets are built, since the amount field and the split lines are both
    // given this currency.
    if (const std::optional<Account> account = m_state->accounts()->getById(m_accountId))
        m_currency = account->currency;

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);

    form->addRow(tr("Type:"), buildTypeRow());

    m_date = new DateField(this);
    m_date->setObjectName(QStringLiteral("dateField"));
    form->addRow(tr("Date:"), m_date);

    m_payee = new QLineEdit(this);
    m_payee->setObjectName(QStringLiteral("payeeEdit"));
    m_payee->setPlaceholderText(tr("Start typing to search payees..."));
    setupPayeeCompleter();
    form->addRow(tr("Payee:"), m_payee);

    m_amount = new SmartAmountField(this);
    m_amount->setObjectName(QStringLiteral("amountField"));
    m_amount->setCurrency(m_currency);
    form->addRow(tr("Amount:"), m_amount);

    form->addRow(tr("Category:"), buildCategoryRow());

    m_splitLines = new SplitLinesWidget(m_state, this);
    m_splitLines->setObjectName(QStringLiteral("splitLines"));
    m_splitLines->setCurrency(m_currency);
    m_splitLines->hide();
    // In split mode the amount is the sum of the lines and follows each change. The test on
    // m_splitMode protects an amount typed in single-category mode from signals of the hidden
    // widget.
    connect(m_splitLines, &SplitLinesWidget::changed, this, [this] {
        if (m_splitMode)
            m_amount->setMinorUnits(m_splitLines->allocatedMagnitude());
    });
    form->addRow(m_splitLines);

    m_memo = new QLineEdit(this);
    m_memo->setObjectName(QStringLiteral("memoEdit"));
    m_memo->setPlaceholderText(tr("Optional"));
    form->addRow(tr("Memo:"), m_memo);

    m_checkNumber = new QLineEdit(this);
    m_checkNumber->setObjectName(QStringLiteral("checkNumberEdit"));
    m_checkNumber->setPlaceholderText(tr("Optional"));
    form->addRow(tr("Check #:"), m_checkNumber);

    m_cleared = new QCheckBox(tr("Cleared"), this);
    m_cleared->setObjectName(QStringLiteral("clearedCheck"));
    form->addRow(QString(), m_cleared);

    layout->addLayout(form);
    layout->addSpacing(12);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    // Dispatches to the accept() override, as the method is virtual.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    setMinimumWidth(480);
    m_payee->setFocus();
    // Puts the fresh form into single-category mode. The combo is still empty here, so its current
    // index is -1 and its text is left alone.
    syncSplitState();
}

// Radio buttons with the same parent exclude each other, so checking one unchecks the other and
// the rest of the class need only ask m_payment for the sign.
QWidget* TransactionFormDialog::buildTypeRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_payment = new QRadioButton(tr("Payment"), row);
    m_payment->setObjectName(QStringLiteral("paymentRadio"));
    m_payment->setChecked(true);
    m_deposit = new QRadioButton(tr("Deposit"), row);
    m_deposit->setObjectName(QStringLiteral("depositRadio"));
    layout->addWidget(m_payment);
    layout->addWidget(m_deposit);
    layout->addStretch();
    return row;
}

// Creates both split buttons; syncSplitState() shows the one that fits the current mode.
QWidget* TransactionFormDialog::buildCategoryRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_category = new QComboBox(row);
    m_category->setObjectName(QStringLiteral("categoryCombo"));
    ComboCompletion::makeSearchable(m_category);
    m_splitButton = new QPushButton(tr("Split..."), row);
    m_splitButton->setObjectName(QStringLiteral("splitButton"));
    m_splitButton->setToolTip(tr("Split this transaction across multiple categories with their own amounts and memos."));
    connect(m_splitButton, &QPushButton::clicked, this, &TransactionFormDialog::onEnterSplit);
    m_clearSplitButton = new QPushButton(tr("Use single category"), row);
    m_clearSplitButton->setObjectName(QStringLiteral("clearSplitButton"));
    m_clearSplitButton->setToolTip(tr("Drop the split and return to a single-category transaction."));
    connect(m_clearSplitButton, &QPushButton::clicked, this, &TransactionFormDialog::onClearSplit);
    layout->addWidget(m_category, 1);
    layout->addWidget(m_splitButton);
    layout->addWidget(m_clearSplitButton);
    return row;
}

void TransactionFormDialog::setupPayeeCompleter()
{
    QStringList payees = m_state->transactions()->distinctPayees(m_accountId);
    // Holds what is already on offer, so a transfer entry that is also a past payee keeps its
    // place among the payees, and two accounts with the same name give one entry.
    QSet<QString> present(payees.cbegin(), payees.cend());
    QStringList transfers;
    const QList<Account> accounts = m_state->accounts()->getAll();
    for (const Account& account : accounts) {
        if (account.id == m_accountId)
            continue;
        const QString entry = QStringLiteral("[Transfer] %1").arg(account.name);
        if (present.contains(entry))
            continue;
        present.insert(entry);
        // Each one goes in front of the ones before: reverse account order.
        transfers.prepend(entry);
    }
    // Transfers come before the past payees. With other accounts B and C in that order, the list
    // starts with C, then B, then the payees.
    payees = transfers + payees;

    m_payeeCompleter = new QCompleter(new QStringListModel(payees, this), this);
    m_payeeCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    m_payeeCompleter->setFilterMode(Qt::MatchContains);
    m_payeeCompleter->setCompletionMode(QCompleter::PopupCompletion);
    m_payeeCompleter->setMaxVisibleItems(10);
    m_payee->setCompleter(m_payeeCompleter);
    // Fires when a suggestion is picked and not while the user types, so typing a payee by hand
    // does not overwrite other fields.
    connect(m_payeeCompleter, QOverload<const QString&>::of(&QCompleter::activated), this,
            &TransactionFormDialog::onPayeeSelected);
}

void TransactionFormDialog::populateCategories()
{
    m_category->clear();
    // The first entry carries an empty id, which is how "no category" is stored in the
    // transaction.
    m_category->addItem(tr("(none)"), QString());
    const QList<CategoryItems::Item> items = CategoryItems::items(m_state->categories()->getAll());
    for (const CategoryItems::Item& item : items)
        m_category->addItem(item.text, item.id);
    m_category->setCurrentIndex(0);
}

// An id that is not in the combo leaves the selection as it was, so callers that must show such a
// category call ensureListed() first.
void TransactionFormDialog::selectCategory(const QString& id)
{
    const int index = m_category->findData(id);
    if (index >= 0)
        m_category->setCurrentIndex(index);
}

void TransactionFormDialog::setAmountMagnitude(qint64 amount)
{
    m_amount->setMinorUnits(Money::abs(amount));
}

// Enters split mode just when lines are found; a transaction marked as split without stored lines
// opens with a single category. The mode is set before setLines(), so that a changed signal
// already updates the amount. The caller must run syncSplitState() afterwards.
void TransactionFormDialog::loadStoredSplitLines(const QString& transactionId, qint64 amount)
{
    const QList<SplitLine> lines = m_state->splitLines()->getByTransaction(transactionId);
    if (lines.isEmpty())
        return;
    m_splitMode = true;
    m_splitLines->setLines(lines, amount < 0 ? -1 : 1);
}

// The amount set here holds for a single category; if split lines are loaded, syncSplitState()
// replaces it with their sum. A zero amount selects Deposit.
void TransactionFormDialog::populateFromTransaction(const Transaction& transaction)
{
    m_date->setDate(transaction.date);
    m_payee->setText(transaction.payee);
    m_memo->setText(transaction.memo);
    m_checkNumber->setText(transaction.checkNumber);
    setAmountMagnitude(transaction.amount);
    // A reconciled row must stay cleared: unclearing it here would move it
    // out of a finished reconciliation, and nothing else could put it back.
    m_cleared->setChecked(transaction.cleared || transaction.reconciled);
    m_cleared->setEnabled(!transaction.reconciled);
    (transaction.amount < 0 ? m_payment : m_deposit)->setChecked(true);
    if (!transaction.categoryId.isEmpty()) {
        CategoryItems::ensureListed(m_category, m_state->categories(), transaction.categoryId);
        selectCategory(transaction.categoryId);
    }
    if (transaction.isSplit)
        loadStoredSplitLines(transaction.id, transaction.amount);
    syncSplitState();
}

// Copies the seed fields that have a value and leaves the form's defaults in place for the others,
// so an amount of 0 changes neither the amount nor the type. The cleared state is not taken over.
// The seed's id serves to load its split lines; a new form still gets an id of its own in
// transaction().
void TransactionFormDialog::prefill(const Transaction& seed)
{
    if (seed.date.isValid())
        m_date->setDate(seed.date);
    if (!seed.payee.isEmpty())
        m_payee->setText(seed.payee);
    if (!seed.checkNumber.isEmpty())
        m_checkNumber->setText(seed.checkNumber);
    if (!seed.memo.isEmpty())
        m_memo->setText(seed.memo);
    if (seed.amount != 0) {
        setAmountMagnitude(seed.amount);
        (seed.amount < 0 ? m_payment : m_deposit)->setChecked(true);
    }
    if (!seed.categoryId.isEmpty()) {
        CategoryItems::ensureListed(m_category, m_state->categories(), seed.categoryId);
        selectCategory(seed.categoryId);
    }
    if (seed.isSplit && !seed.id.isEmpty())
        loadStoredSplitLines(seed.id, seed.amount);
    syncSplitState();
}

// Fills amount, type, memo and category from the latest transaction with this payee, leaving date
// and check number alone. The memo is replaced even by an empty one, while an empty category keeps
// the current choice. A payee without a match, such as a transfer entry not used before, changes
// nothing.
void TransactionFormDialog::onPayeeSelected(const QString& text)
{
    const std::optional<Transaction> recent = m_state->transactions()->mostRecentByPayee(text, m_accountId);
    if (!recent)
        return;
    setAmountMagnitude(recent->amount);
    (recent->amount < 0 ? m_payment : m_deposit)->setChecked(true);
    m_memo->setText(recent->memo);
    if (!recent->categoryId.isEmpty())
        selectCategory(recent->categoryId);
}

// Brings the widgets in line with m_splitMode and can be called repeatedly. The split marker
// replaces the combo's text but not its current index, which is how the earlier category can be
// shown again when the split is dropped.
void TransactionFormDialog::syncSplitState()
{
    m_category->setEnabled(!m_splitMode);
    if (m_splitMode)
        m_category->setEditText(tr("\u2014Split\u2014"));
    else if (m_category->currentIndex() >= 0)
        m_category->setEditText(m_category->itemText(m_category->currentIndex()));
    m_splitButton->setVisible(!m_splitMode);
    m_clearSplitButton->setVisible(m_splitMode);
    m_splitLines->setVisible(m_splitMode);
    m_amount->setEnabled(!m_splitMode);
    if (m_splitMode) {
        // Sets the sum directly, so the amount is right even if no changed signal came after the
        // mode was switched.
        m_amount->setMinorUnits(m_splitLines->allocatedMagnitude());
        // Grows the window where it is too small and does not shrink it: 480 by 600 becomes 640 by
        // 600. Leaving split mode keeps the larger size.
        if (width() < kSplitMinimumWidth || height() < kSplitMinimumHeight)
            SecondaryWindows::resizeOnScreen(
                this, QSize(qMax(width(), kSplitMinimumWidth), qMax(height(), kSplitMinimumHeight)), this);
    }
}

void TransactionFormDialog::onEnterSplit()
{
    m_splitMode = true;
    // Read before setLines(), whose changed signal may overwrite the field now that split mode is
    // on.
    const qint64 amount = m_amount->minorUnits();
    QList<SplitLine> lines;
    // The amount entered so far becomes the first line, so 2500 gives one line of 2500 and the sum
    // is unchanged. With no amount the editor starts from an empty list.
    if (amount > 0) {
        SplitLine line;
        // Has to be resolved before syncSplitState() puts the split marker into the combo. Text
        // that names no category gives a line without one.
        line.categoryId = CategoryItems::resolve(m_category, m_state->categories()->getAll()).value_or(QString());
        line.amount = amount;
        lines.append(line);
    }
    m_splitLines->setLines(lines);
    syncSplitState();
}

// The lines stay in the hidden widget but are no longer read, and entering split mode again
// replaces them. The amount field keeps the last sum and becomes editable.
void TransactionFormDialog::onClearSplit()
{
    m_splitMode = false;
    syncSplitState();
}

// Lines adding up to 4200 give -4200 for a payment and 4200 for a deposit.
qint64 TransactionFormDialog::splitTotalSigned() const
{
    const qint64 magnitude = m_splitLines->allocatedMagnitude();
    return m_payment->isChecked() ? -magnitude : magnitude;
}

QList<SplitLine> TransactionFormDialog::splitLines() const
{
    if (!m_splitMode)
        return {};
    // Uses the same sign as splitTotalSigned(), so the lines agree with the amount in
    // transaction().
    return m_splitLines->lines(m_payment->isChecked() ? -1 : 1);
}

// Returns the text to complain about, or an empty string if there is none. In split mode the combo
// holds the marker and not a category, so the lines are checked instead.
QString TransactionFormDialog::unknownCategoryText() const
{
    if (m_splitMode)
        return m_splitLines->unknownCategoryText();
    if (CategoryItems::resolve(m_category, m_state->categories()->getAll()))
        return QString();
    return m_category->currentText();
}

void TransactionFormDialog::accept()
{
    const QString unknown = unknownCategoryText();
    if (!unknown.isEmpty()) {
        CategoryItems::warnUnknown(this, unknown);
        return;
    }
    QDialog::accept();
}

// Each call on a new form creates another id and creation time, so a caller that needs the id
// elsewhere, as for the split lines, should keep one result. Despite being const, it also updates
// the shared session date.
Transaction TransactionFormDialog::transaction() const
{
    Transaction t = m_held;
    const QDateTime now = SqlValue::nowUtc();
    if (!m_isEdit) {
        t.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        t.accountId = m_accountId;
        t.createdAt = now;
    }
    t.date = m_date->date();
    t.payee = m_payee->text().trimmed();
    if (m_splitMode) {
        t.amount = splitTotalSigned();
    } else {
        const qint64 magnitude = m_amount->minorUnits();
        t.amount = m_payment->isChecked() ? -magnitude : magnitude;
    }
    t.isSplit = m_splitMode;
    // Cleared first, because an edited transaction may bring a category from m_held that must not
    // remain once it is split.
    t.categoryId.clear();
    if (!m_splitMode)
        t.categoryId = CategoryItems::resolve(m_category, m_state->categories()->getAll()).value_or(QString());
    t.memo = m_memo->text().trimmed();
    t.checkNumber = m_checkNumber->text().trimmed();
    t.cleared = m_cleared->isChecked();
    t.updatedAt = now;
    // Marks the result as not yet synchronized, for new and edited transactions alike.
    t.syncStatus = SyncStatus::Pending;
    // Edits count too: after saving one dated last week, the next new form opens on that date.
    s_sessionDate = t.date;
    return t;
}
