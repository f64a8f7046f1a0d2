/*
 * Builds a selectable, plain-text view of one transaction from a private copy of it, looking up
 * the account, category and split line details in the repositories. The constructor finds the
 * currency first and then lays out fields, split lines, times and buttons from top to bottom.
 * Toggling the cleared state changes the copy and refreshes the status label and button in place,
 * with the dialog still open. Edit, Duplicate and a completed delete set a flag and accept the
 * dialog, so the caller must read the flags to tell them apart; Close rejects it.
 */
#include "ui/dialogs/TransactionDetailsDialog.h"

#include "app/AppState.h"
#include "app/Style.h"
#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "data/SplitLineRepository.h"
#include "data/SqlValue.h"
#include "models/Account.h"
#include "models/SplitLine.h"
#include "ui/TransactionActions.h"
#include "util/Money.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kDash = QStringLiteral("\u2014");

// Reconciled is tested first because it outranks cleared: a row with both flags set reads
// "Reconciled". Free functions have no tr(), so the dialog's class name is given as the
// translation context.
QString formatStatus(const Transaction& transaction)
{
    if (transaction.reconciled)
        return QCoreApplication::translate("TransactionDetailsDialog", "Reconciled");
    if (transaction.cleared)
        return QCoreApplication::translate("TransactionDetailsDialog", "Cleared");
    return QCoreApplication::translate("TransactionDetailsDialog", "Uncleared");
}

// An invalid time, such as one that was not recorded, becomes a dash; a valid one is converted to
// the local time zone before it is formatted for the user's locale.
QString formatTimestamp(const QDateTime& time)
{
    if (!time.isValid())
        return kDash;
    return QLocale().toString(time.toLocalTime(), QLocale::LongFormat);
}

QString mutedStyle()
{
    return QStringLiteral("color: %1;").arg(QLatin1String(Style::Color::Muted));
}

// Values come from the user, bank files and other devices: always plain text.
QLabel* makeSelectableLabel(const QString& text)
{
    // Created without a parent: the label gets one when the layout holding it becomes part of the
    // dialog's layout, so a label that is not added to a layout would leak.
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Empty text is replaced by a dash, so a row without a value still shows that the field exists.
QLabel* makeValueLabel(const QString& text, bool muted, bool wordWrap)
{
    QLabel* label = makeSelectableLabel(text.isEmpty() ? kDash : text);
    label->setWordWrap(wordWrap);
    // A wrapping label asks for little width; let it take the row's, so it
    // wraps only where the dialog is too narrow.
    if (wordWrap)
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    if (muted)
        label->setStyleSheet(mutedStyle());
    return label;
}

// Right alignment together with the monospace role keeps the digits of amounts in one column lined
// up.
QLabel* makeAmountCell(const QString& text, QFont::Weight weight)
{
    QLabel* label = makeSelectableLabel(text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Style::Font::applyRoleWeight(label, Style::Font::Monospace, weight);
    return label;
}

QFrame* makeSunkenLine()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}

TransactionDetailsDialog::TransactionDetailsDialog(AppState* state, const Transaction& transaction, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_transaction(transaction)
{
    // Must run before buildLayout(), which formats the amounts with m_currency. If the account is
    // not found, the member's default of USD stays in use.
    if (const std::optional<Account> account = state->accounts()->getById(transaction.accountId))
        m_currency = account->currency;
    setWindowTitle(tr("Transaction Details"));
    buildLayout();
    setMinimumWidth(480);
    setMinimumHeight(420);
}

// The order of the calls matters beyond appearance: addFieldRows() creates m_statusLabel, and
// addButtons() ends by refreshing both that label and the toggle button.
void TransactionDetailsDialog::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    addFieldRows(form);
    layout->addLayout(form);

    if (m_transaction.isSplit)
        addSplitSection(layout);

    layout->addSpacing(12);
    layout->addWidget(makeSunkenLine());
    layout->addSpacing(8);
    addTimes(layout);
    // Height beyond the contents goes above the buttons, not between the rows.
    layout->addStretch();
    layout->addSpacing(12);
    addButtons(layout);
}

// The sign is written by hand in front of the formatted magnitude, so -1250 becomes "- " followed
// by the text for 1250. Zero is not negative and therefore gets no sign and the positive colour.
QLabel* TransactionDetailsDialog::makeAmountLabel() const
{
    const QString magnitude = Money::format(Money::abs(m_transaction.amount), m_currency);
    const bool negative = m_transaction.amount < 0;
    QLabel* label = makeSelectableLabel(negative ? tr("- %1").arg(magnitude) : magnitude);
    const QColor colour = negative ? Style::Color::negative() : Style::Color::positive();
    label->setStyleSheet(QStringLiteral("color: %1; font-weight: 600;").arg(colour.name()));
    return label;
}

void TransactionDetailsDialog::addFieldRows(QFormLayout* form)
{
    const Transaction& t = m_transaction;
    // The object name is set in the same step as the row is added, so a value label can be found
    // by name whatever language the row captions are in.
    const auto addRow = [form](const QString& label, QLabel* value, const char* name) {
        value->setObjectName(QLatin1String(name));
        form->addRow(label, value);
    };
    addRow(tr("Date:"), makeValueLabel(QLocale().toString(t.date, QLocale::LongFormat), false, false), "dateValue");
    addRow(tr("Payee:"), makeValueLabel(t.payee, false, false), "payeeValue");
    addRow(tr("Amount:"), makeAmountLabel(), "amountValue");
    // A split transaction has its categories on its lines, so categoryId is not looked up here and
    // a muted marker stands in its place.
    if (t.isSplit) {
        addRow(tr("Category:"), makeValueLabel(tr("\u2014Split\u2014"), true, false), "categoryValue");
    } else {
        const QString path = t.categoryId.isEmpty() ? QString() : m_state->categories()->categoryPath(t.categoryId);
        addRow(tr("Category:"), makeValueLabel(path, false, false), "categoryValue");
    }
    addRow(tr("Memo:"), makeValueLabel(t.memo, false, true), "memoValue");
    addRow(tr("Check #:"), makeValueLabel(t.checkNumber, false, false), "checkNumberValue");
    // The row appears just for transfers. If the other account cannot be found, its raw id is
    // shown, so the link stays visible.
    if (!t.transferDestAccountId.isEmpty()) {
        const std::optional<Account> other = m_state->accounts()->getById(t.transferDestAccountId);
        addRow(tr("Transfer to:"), makeValueLabel(other ? other->name : t.transferDestAccountId, false, false),
               "transferValue");
    }
    // Kept in a member because refreshStatusLabel() rewrites its text after the cleared state is
    // toggled.
    m_statusLabel = makeValueLabel(formatStatus(t), false, false);
    addRow(tr("Status:"), m_statusLabel, "statusValue");
}

void TransactionDetailsDialog::addSplitSection(QVBoxLayout* layout)
{
    layout->addSpacing(12);
    auto* heading = new QLabel(tr("Split lines"));
    Style::Font::applyRoleWeight(heading, Style::Font::Subhead, QFont::DemiBold);
    layout->addWidget(heading);

    const QList<SplitLine> lines = m_state->splitLines()->getByTransaction(m_transaction.id);
    // The split flag and the stored lines are separate data, so a transaction marked as split may
    // have no lines; a note is shown then, with no grid or total.
    if (lines.isEmpty()) {
        QLabel* none = makeValueLabel(tr("(no split lines on record)"), true, false);
        none->setObjectName(QStringLiteral("noSplitLines"));
        layout->addWidget(none);
        return;
    }

    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("splitGrid"));
    grid->setContentsMargins(16, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(0, 1);
    // Counts grid rows, not split lines, because a memo takes a row of its own under its line. Two
    // lines with a memo on the first use rows 0 to 2, the rule goes in row 3 and the total in row
    // 4.
    int row = 0;
    qint64 sum = 0;
    for (const SplitLine& line : lines) {
        const QString path = line.categoryId.isEmpty() ? QString() : m_state->categories()->categoryPath(line.categoryId);
        grid->addWidget(makeSelectableLabel(path.isEmpty() ? tr("(uncategorized)") : path), row, 0);
        grid->addWidget(makeAmountCell(Money::format(Money::abs(line.amount), m_currency), QFont::Normal), row, 1);
        ++row;
        if (!line.memo.isEmpty()) {
            QLabel* memo = makeSelectableLabel(line.memo);
            memo->setWordWrap(true);
            memo->setStyleSheet(mutedStyle());
            Style::Font::applyRole(memo, Style::Font::Caption);
            memo->setContentsMargins(16, 0, 0, 4);
            grid->addWidget(memo, row++, 0, 1, 2);
        }
        // Adds the signed amounts and clamps at the limits of the type, where plain addition could
        // overflow. The sign is dropped once at the end: -3000 and -2000 add up to -5000 and show
        // as 5000. The total describes the lines and is not read from the transaction.
        sum = Money::saturatingAdd(sum, line.amount);
    }
    grid->addWidget(makeSunkenLine(), row++, 0, 1, 2);
    auto* totalLabel = new QLabel(tr("Total"));
    Style::Font::applyRoleWeight(totalLabel, Style::Font::Body, QFont::DemiBold);
    grid->addWidget(totalLabel, row, 0);
    QLabel* total = makeAmountCell(Money::format(Money::abs(sum), m_currency), QFont::DemiBold);
    total->setObjectName(QStringLiteral("splitTotal"));
    grid->addWidget(total, row, 1);
    // The grid had no parent until now; adding it hands its labels over to the dialog.
    layout->addLayout(grid);
}

void TransactionDetailsDialog::addTimes(QVBoxLayout* layout)
{
    const auto addTime = [layout](const QString& text, const char* name) {
        QLabel* label = makeSelectableLabel(text);
        label->setObjectName(QLatin1String(name));
        label->setStyleSheet(mutedStyle());
        Style::Font::applyRole(label, Style::Font::Caption);
        layout->addWidget(label);
    };
    addTime(tr("Entered: %1").arg(formatTimestamp(m_transaction.createdAt)), "enteredLabel");
    addTime(tr("Last modified: %1").arg(formatTimestamp(m_transaction.updatedAt)), "modifiedLabel");
}

// Buttons with the action or destructive role do not make the box emit accepted or rejected, so
// each button is connected by its own clicked signal.
void TransactionDetailsDialog::addButtons(QVBoxLayout* layout)
{
    auto* buttons = new QDialogButtonBox;
    QPushButton* edit = buttons->addButton(tr("Edit..."), QDialogButtonBox::ActionRole);
    edit->setObjectName(QStringLiteral("editButton"));
    connect(edit, &QPushButton::clicked, this, [this] {
        // The flag is set before accept(), because exec() returns to a caller that then asks
        // editRequested().
        m_editRequested = true;
        accept();
    });
    QPushButton* copy = buttons->addButton(tr("Duplicate..."), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("duplicateButton"));
    connect(copy, &QPushButton::clicked, this, [this] {
        m_duplicateRequested = true;
        accept();
    });
    // A reconciled transaction gets no toggle, which leaves m_toggleButton null. Otherwise the
    // button starts without text and refreshStatusLabel() supplies it below.
    if (!m_transaction.reconciled) {
        m_toggleButton = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
        m_toggleButton->setObjectName(QStringLiteral("toggleClearedButton"));
        connect(m_toggleButton, &QPushButton::clicked, this, &TransactionDetailsDialog::onToggleCleared);
    }
    QPushButton* remove = buttons->addButton(tr("Delete..."), QDialogButtonBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("deleteButton"));
    connect(remove, &QPushButton::clicked, this, &TransactionDetailsDialog::onDelete);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("closeButton"));
    // Makes Enter close the dialog when no other button has the focus, instead of starting an edit
    // or a deletion.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    refreshStatusLabel();
}

void TransactionDetailsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Labels know their final size only once shown; fit to them afterwards.
    QTimer::singleShot(0, this, [this] {
        // Drops the cached size hints, so that adjustSize() measures the labels again.
        if (layout())
            layout()->invalidate();
        adjustSize();
    });
}

void TransactionDetailsDialog::refreshStatusLabel()
{
    if (m_statusLabel)
        m_statusLabel->setText(formatStatus(m_transaction));
    // The button names the action and not the state: a cleared transaction offers "Mark
    // Uncleared". The pointer is null for a reconciled one.
    if (m_toggleButton)
        m_toggleButton->setText(m_transaction.cleared ? tr("Mark Uncleared") : tr("Mark Cleared"));
}

void TransactionDetailsDialog::onToggleCleared()
{
    // The command flips what this dialog shows; on failure nothing moves.
    if (!TransactionActions::toggleCleared(m_state, m_transaction)) {
        TransactionActions::showNotSaved(this);
        return;
    }
    // Repeats on the local copy what was just saved, so the label, the button text and a second
    // toggle start from the new state.
    m_transaction.cleared = !m_transaction.cleared;
    m_transaction.updatedAt = SqlValue::nowUtc();
    m_transaction.syncStatus = SyncStatus::Pending;
    refreshStatusLabel();
}

// When the deletion does not go through, the dialog stays open and wasDeleted() stays false. After
// a deletion it closes, as the transaction it shows is gone.
void TransactionDetailsDialog::onDelete()
{
    if (!TransactionActions::confirmAndDelete(m_state, m_transaction, this))
        return;
    m_deleted = true;
    accept();
}
