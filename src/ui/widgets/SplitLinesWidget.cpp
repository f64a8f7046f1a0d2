/*
 * Builds a split's lines as table rows and reads them back as new SplitLine values. Each row pairs
 * a category box and an amount field, set as cell widgets, with a plain table item for the memo;
 * addRow makes all three, and populateRow and setLines build on it. The widgets themselves hold
 * the data, so lines(), allocatedMagnitude() and unknownCategoryText() walk the table anew at each
 * call. Amount edits, memo edits and row changes all end in the one signal changed(). The sign
 * passed to setLines and later to lines() must agree for mixed amounts to come back as they went
 * in.
 */
#include "ui/widgets/SplitLinesWidget.h"

#include "app/AppState.h"
#include "data/CategoryRepository.h"
#include "data/SqlValue.h"
#include "models/Category.h"
#include "ui/widgets/CategoryItems.h"
#include "ui/widgets/ComboCompletion.h"
#include "ui/widgets/SmartAmountField.h"
#include "util/Money.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kCategoryColumn = 0;
constexpr int kAmountColumn = 1;
constexpr int kAmountColumnWidth = 120;
constexpr int kMemoColumn = 2;

}

SplitLinesWidget::SplitLinesWidget(AppState* state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // The boxes of later rows are filled from this list too, while lines() and
    // unknownCategoryText() ask the repository again and so judge by the categories of that
    // moment.
    m_choices.append({QString(), tr("(none)")});
    const QList<Category> categories = m_state->categories()->getAll();
    for (const Category& category : categories)
        m_choices.append({category.id, category.name});

    m_table = new QTableWidget(0, 3, this);
    m_table->setObjectName(QStringLiteral("splitTable"));
    m_table->setHorizontalHeaderLabels({tr("Category"), tr("Amount"), tr("Memo")});
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionResizeMode(kCategoryColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(kAmountColumn, QHeaderView::Fixed);
    header->setSectionResizeMode(kMemoColumn, QHeaderView::Stretch);
    // Needs m_table to exist already, and sizes the column for the default currency until
    // setCurrency() is called.
    fitAmountColumn();
    m_table->verticalHeader()->hide();
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setMinimumHeight(180);
    // This covers memo edits only: categories and amounts sit in cell widgets, which are not table
    // items. Amounts report through the connection in makeAmountField().
    connect(m_table, &QTableWidget::itemChanged, this, &SplitLinesWidget::changed);
    layout->addWidget(m_table, 1);

    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(tr("+ Add Line"), this);
    add->setObjectName(QStringLiteral("addLineButton"));
    connect(add, &QPushButton::clicked, this, &SplitLinesWidget::addRow);
    auto* remove = new QPushButton(tr("- Remove"), this);
    remove->setObjectName(QStringLiteral("removeLineButton"));
    connect(remove, &QPushButton::clicked, this, &SplitLinesWidget::removeSelectedRow);
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    layout->addLayout(buttons);
}

// As wide as a field showing the largest amount either way, with the
// currency's prefix: no amount is cut, whatever the font.
void SplitLinesWidget::fitAmountColumn()
{
    // A throwaway field, never shown, measures the width: a spin box's size hint covers both ends
    // of its range, so the signed range brings in the minus as well.
    SmartAmountField widest;
    widest.setCurrency(m_currency);
    widest.setSigned(true);
    // The grid line beside the cell takes a pixel of it.
    m_table->setColumnWidth(kAmountColumn, std::max(kAmountColumnWidth, widest.sizeHint().width() + 1));
}

void SplitLinesWidget::setCurrency(Currency currency)
{
    // Stored first, because fitAmountColumn() and makeAmountField() both read it.
    m_currency = currency;
    fitAmountColumn();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (SmartAmountField* field = amountFieldAt(row))
            field->setCurrency(currency);
    }
}

QComboBox* SplitLinesWidget::makeCategoryBox()
{
    // Created without a parent; the table takes ownership when addRow() sets it as a cell widget.
    // Each item carries the category id as its data, which populateRow() searches.
    auto* box = new QComboBox;
    for (const auto& [id, name] : std::as_const(m_choices))
        box->addItem(name, id);
    ComboCompletion::makeSearchable(box);
    return box;
}

SmartAmountField* SplitLinesWidget::makeAmountField()
{
    auto* field = new SmartAmountField;
    field->setCurrency(m_currency);
    connect(field, &SmartAmountField::valueChanged, this, &SplitLinesWidget::changed);
    return field;
}

// Appends at the end and emits changed() once all three cells are in place, so a listener can
// safely read the new row.
void SplitLinesWidget::addRow()
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    m_table->setCellWidget(row, kCategoryColumn, makeCategoryBox());
    m_table->setCellWidget(row, kAmountColumn, makeAmountField());
    {
        // Placing the empty memo cell is part of adding the row, not an edit.
        const QSignalBlocker quiet(m_table);
        m_table->setItem(row, kMemoColumn, new QTableWidgetItem);
    }
    emit changed();
}

void SplitLinesWidget::removeSelectedRow()
{
    // Without a current cell the row is -1, and nothing is removed or signalled.
    const int row = m_table->currentRow();
    if (row < 0)
        return;
    m_table->removeRow(row);
    emit changed();
}

void SplitLinesWidget::populateRow(int row, const SplitLine& line, int sign)
{
    // addRow() takes no index, so `row` must equal the row count before this call; any other value
    // would fill a different row.
    addRow();
    QComboBox* box = categoryBoxAt(row);
    // A category deleted since stays the line's own until the user picks another.
    CategoryItems::ensureListed(box, m_state->categories(), line.categoryId);
    // If the id is not found, the box stays on its first item, "(none)".
    const int index = box->findData(line.categoryId);
    if (index >= 0)
        box->setCurrentIndex(index);
    // For a payment (sign -1), stored amounts of -5000 and 1200 show as 5000 and -1200, which sum
    // to 3800; lines(-1) negates them again and gives back -5000 and 1200.
    const qint64 shown = sign == 0 ? Money::abs(line.amount) : (sign < 0 ? -line.amount : line.amount);
    SmartAmountField* field = amountFieldAt(row);
    // Only a stored line that goes the other way takes a negative amount:
    // shown as a magnitude, it would be saved as going the transaction's way.
    if (shown < 0)
        field->setSigned(true);
    field->setMinorUnits(shown);
    m_table->item(row, kMemoColumn)->setText(line.memo);
}

void SplitLinesWidget::setLines(const QList<SplitLine>& lines, int sign)
{
    // Zero amounts count for neither direction, so they do not make a list mixed.
    const bool bothWays = std::any_of(lines.cbegin(), lines.cend(), [](const SplitLine& l) { return l.amount < 0; })
        && std::any_of(lines.cbegin(), lines.cend(), [](const SplitLine& l) { return l.amount > 0; });
    m_table->setRowCount(0);
    if (lines.isEmpty()) {
        addRow();
        addRow();
    } else {
        for (const SplitLine& line : lines)
            populateRow(m_table->rowCount(), line, bothWays ? sign : 0);
    }
    // Filling the rows has already sent changed() for half-built tables; this last one reaches
    // listeners when every row is complete.
    emit changed();
}

qint64 SplitLinesWidget::allocatedMagnitude() const
{
    qint64 sum = 0;
    // Each row is expected to come from addRow(), since the amount field is used without a null
    // check. An extreme total stops at the limit of qint64 instead of wrapping.
    for (int row = 0; row < m_table->rowCount(); ++row)
        sum = Money::saturatingAdd(sum, amountFieldAt(row)->minorUnits());
    return sum;
}

QList<SplitLine> SplitLinesWidget::lines(int sign) const
{
    QList<SplitLine> result;
    // One timestamp and one category list serve all the lines of this call.
    const QDateTime now = SqlValue::nowUtc();
    const QList<Category> live = m_state->categories()->getAll();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        // A row without an amount is dropped, even if a category or memo was entered.
        const qint64 amount = amountFieldAt(row)->minorUnits();
        if (amount == 0)
            continue;
        SplitLine line;
        line.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // Text that names no category gives an empty id here, so a caller that must not lose it
        // asks unknownCategoryText() first.
        line.categoryId = CategoryItems::resolve(categoryBoxAt(row), live).value_or(QString());
        line.amount = sign < 0 ? -amount : amount;
        const QTableWidgetItem* memo = m_table->item(row, kMemoColumn);
        line.memo = memo ? memo->text() : QString();
        line.createdAt = now;
        line.updatedAt = now;
        result.append(line);
    }
    return result;
}

QString SplitLinesWidget::unknownCategoryText() const
{
    const QList<Category> live = m_state->categories()->getAll();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QComboBox* box = categoryBoxAt(row);
        // Zero rows are passed over because lines() leaves them out too.
        if (amountFieldAt(row)->minorUnits() != 0 && !CategoryItems::resolve(box, live))
            return box->currentText();
    }
    return QString();
}

QComboBox* SplitLinesWidget::categoryBoxAt(int row) const
{
    return qobject_cast<QComboBox*>(m_table->cellWidget(row, kCategoryColumn));
}

SmartAmountField* SplitLinesWidget::amountFieldAt(int row) const
{
    return qobject_cast<SmartAmountField*>(m_table->cellWidget(row, kAmountColumn));
}
