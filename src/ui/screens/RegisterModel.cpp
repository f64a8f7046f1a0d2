/*
 * Serves the register table from two sources: the list of stored entries, and a single edit buffer
 * laid over the row being typed into or over the blank new row. View rows and entry indexes differ
 * by one when the new row is on top, so lookups convert through entryIndexOfRow and
 * rowOfEntryIndex. Sorting moves the entries inside a model reset and then finds the edited
 * transaction's row again. The buffer is kept next to a copy of its starting content, and
 * comparing the two tells whether the user typed anything. RegisterScreen relies on this: it must
 * save typing before setEntries, which clears the buffer, and put it back afterwards.
 */
#include "ui/screens/RegisterModel.h"

#include "app/Style.h"
#include "ui/widgets/DateShortcuts.h"
#include "util/Money.h"

#include <QCollator>
#include <QColor>
#include <QDate>
#include <algorithm>
#include <numeric>

namespace {

// Also the text colour of the memo and cleared columns in stored rows.
const char kPlaceholderColor[] = "#6E8A7E";
const char kTintLight[] = "#E8F5E9";
const char kTintDark[] = "#1A2E28";

bool isAmountColumn(int column)
{
    return column == RegisterModel::ColPayment || column == RegisterModel::ColDeposit
        || column == RegisterModel::ColBalance;
}

int columnAlignment(int column)
{
    if (isAmountColumn(column))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (column == RegisterModel::ColCleared)
        return int(Qt::AlignCenter);
    return int(Qt::AlignLeft | Qt::AlignVCenter);
}

QColor editTint()
{
    return QColor(QLatin1String(Style::Color::isDark() ? kTintDark : kTintLight));
}

// Reconciled wins over cleared, so a transaction with both flags shows R.
QString clearedText(const Transaction& transaction)
{
    if (transaction.reconciled)
        return QStringLiteral("R");
    return transaction.cleared ? QStringLiteral("C") : QString();
}

// Locale-aware ranks of the texts: one sort key per distinct text (a
// register repeats its payees and categories a lot), then one sort of the
// distinct keys. Equal keys share a rank.
QList<qint64> collatedRanks(const QList<QString>& texts)
{
    // For the texts b, a, b the distinct list is b, a and textToDistinct is 0, 1, 0. Sorting gives
    // the order 1, 0, so a gets rank 0 and b rank 1, and the result is 1, 0, 1.
    QHash<QString, int> distinctIndex;
    QList<QString> distinct;
    QList<int> textToDistinct(texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        const auto found = distinctIndex.constFind(texts[i]);
        if (found != distinctIndex.constEnd()) {
            textToDistinct[i] = *found;
            continue;
        }
        textToDistinct[i] = int(distinct.size());
        distinctIndex.insert(texts[i], int(distinct.size()));
        distinct.append(texts[i]);
    }
    const QCollator collator;
    std::vector<QCollatorSortKey> keys;
    keys.reserve(distinct.size());
    for (const QString& text : distinct)
        keys.push_back(collator.sortKey(text));
    std::vector<int> order(distinct.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort need not be stable: texts with equal keys get the same rank below, so their order
    // among themselves never shows.
    std::sort(order.begin(), order.end(), [&keys](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    QList<qint64> rankOfDistinct(distinct.size());
    qint64 rank = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        // The rank rises only where the key differs from its predecessor. Two texts the collator
        // holds equal thus tie, and applySort can order their rows by date.
        if (i > 0 && keys[order[i - 1]].compare(keys[order[i]]) != 0)
            ++rank;
        rankOfDistinct[order[i]] = rank;
    }
    QList<qint64> ranks(texts.size());
    for (int i = 0; i < texts.size(); ++i)
        ranks[i] = rankOfDistinct[textToDistinct[i]];
    return ranks;
}

// Keys for the columns that sort by value. An amount of -500 gives 500 under Payment and -1 under
// Deposit; the -1 puts rows with nothing to compare below every real amount. An amount of 0 gives
// -1 in both columns, although entryText shows it under Deposit.
QList<qint64> numericKeys(const QList<RegisterEntry>& entries, int column)
{
    QList<qint64> keys(entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        const Transaction& t = entries[i].transaction;
        switch (column) {
        case RegisterModel::ColDate: keys[i] = t.date.toJulianDay(); break;
        case RegisterModel::ColPayment: keys[i] = t.amount < 0 ? Money::abs(t.amount) : -1; break;
        case RegisterModel::ColDeposit: keys[i] = t.amount > 0 ? t.amount : -1; break;
        case RegisterModel::ColCleared: keys[i] = t.reconciled ? 2 : (t.cleared ? 1 : 0); break;
        default: keys[i] = entries[i].runningBalance; break;
        }
    }
    return keys;
}

QString sortText(const RegisterEntry& entry, int column)
{
    switch (column) {
    case RegisterModel::ColNum: return entry.transaction.checkNumber;
    case RegisterModel::ColPayee: return entry.transaction.payee;
    case RegisterModel::ColCategory: return entry.categoryName;
    default: return entry.transaction.memo;
    }
}

QList<qint64> sortKeys(const QList<RegisterEntry>& entries, int column)
{
    // Relies on the text columns, ColNum to ColMemo, being consecutive in the enum. A column added
    // between them would be sorted as text, with sortText falling back to the memo.
    if (column >= RegisterModel::ColNum && column <= RegisterModel::ColMemo) {
        QList<QString> texts(entries.size());
        for (int i = 0; i < entries.size(); ++i)
            texts[i] = sortText(entries[i], column);
        return collatedRanks(texts);
    }
    return numericKeys(entries, column);
}

}

RegisterModel::RegisterModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    // Puts the date into the new row at once, so the buffer is usable before any entries arrive.
    clearEditFields();
}

int RegisterModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return int(m_entries.size()) + (m_newRowEnabled ? 1 : 0);
}

int RegisterModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RegisterModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    const int column = index.column();
    // The buffer is shown in the row being edited, or in the new row while no row is edited. While
    // a transaction is edited, the new row shows nothing, because the buffer then holds that
    // transaction's text.
    if (row == m_editingRow || isIdleNewRow(row)) {
        const QVariant edited = editedRowData(row, column, role);
        // An empty string is still a valid QVariant, so a field the user emptied shows as empty
        // instead of falling back to the stored value. Only roles and columns the buffer has no
        // answer for, such as the balance, go on to the entry.
        if (edited.isValid())
            return edited;
    }
    const int entryIndex = entryIndexOfRow(row);
    if (entryIndex < 0)
        return {};
    return entryData(m_entries[entryIndex], column, role);
}

QVariant RegisterModel::editedRowData(int row, int column, int role) const
{
    if (role == Qt::DisplayRole && row == m_editingRow && column == ColCategory && entryAt(row).transaction.isSplit)
        return tr("—Split—");
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && column != ColBalance) {
        const QString text = editField(column);
        if (role == Qt::DisplayRole && text.isEmpty() && isIdleNewRow(row)) {
            // Indexed by column, so the order must match the Column enum. QT_TR_NOOP only marks
            // the texts for translation; the lookup happens in tr below. The date placeholder
            // appears only after that field was emptied, since clearEditFields fills it.
            static const char* const placeholders[EditFieldCount] = {
                QT_TR_NOOP("Date"), QT_TR_NOOP("Chk #"), QT_TR_NOOP("Payee"), QT_TR_NOOP("Category"),
                QT_TR_NOOP("Memo"), QT_TR_NOOP("Payment"), QT_TR_NOOP("Deposit"), QT_TR_NOOP("Clr")};
            return tr(placeholders[column]);
        }
        return text;
    }
    // Typed amounts line up with the amounts above them.
    if (role == Qt::TextAlignmentRole && isNewRow(row))
        return columnAlignment(column);
    // The column bound leaves out the balance, for which editField returns an empty string.
    if (role == Qt::ForegroundRole && isIdleNewRow(row) && column < EditFieldCount && editField(column).isEmpty())
        return QColor(QLatin1String(kPlaceholderColor));
    if (role == Qt::BackgroundRole && !m_twoLineMode)
        return editTint();
    return {};
}

QVariant RegisterModel::entryData(const RegisterEntry& entry, int column, int role) const
{
    const Transaction& t = entry.transaction;
    switch (role) {
    case Qt::DisplayRole:
        if (column == ColCategory && t.isSplit)
            return tr("—Split—");
        return entryText(entry, column);
    case Qt::EditRole:
        if (column == ColBalance)
            return {};
        return entryText(entry, column);
    case Qt::TextAlignmentRole:
        return columnAlignment(column);
    case Qt::ForegroundRole:
        if (column == ColMemo || column == ColCleared)
            return QColor(QLatin1String(kPlaceholderColor));
        if (column == ColBalance && entry.runningBalance < 0)
            return Style::Color::negative();
        // The colour is set whether or not the row is a payment; for a deposit the cell has no
        // text to show it.
        if (column == ColPayment)
            return Style::Color::negative();
        if (column == ColDeposit && t.amount >= 0)
            return Style::Color::positive();
        return {};
    case Qt::FontRole:
        if (isAmountColumn(column))
            return Style::Font::monospace();
        return {};
    default:
        return {};
    }
}

// An amount sits in exactly one of the two amount columns: -1250 shows as 1250 minor units under
// Payment with Deposit empty, and 0 counts as a deposit. loadEditFields splits amounts the same
// way, so a row does not change columns when editing starts.
QString RegisterModel::entryText(const RegisterEntry& entry, int column) const
{
    const Transaction& t = entry.transaction;
    switch (column) {
    case ColDate: return t.date.toString(DateShortcuts::displayFormat());
    case ColNum: return t.checkNumber;
    case ColPayee: return t.payee;
    case ColCategory: return entry.categoryName;
    case ColMemo: return t.memo;
    case ColPayment: return t.amount < 0 ? Money::formatPlain(Money::abs(t.amount), currencyOf(t.accountId)) : QString();
    case ColDeposit: return t.amount >= 0 ? Money::formatPlain(t.amount, currencyOf(t.accountId)) : QString();
    case ColCleared: return clearedText(t);
    case ColBalance: return Money::formatPlain(entry.runningBalance, currencyOf(t.accountId));
    default: return QString();
    }
}

bool RegisterModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // The text goes into the one buffer whatever row the index names; the row only decides which
    // cell is repainted. The stored entry stays as it was until the screen reloads.
    setEditField(index.column(), value.toString());
    emit dataChanged(index, index);
    return true;
}

QVariant RegisterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case ColDate: return tr("Date");
    case ColNum: return tr("Chk #");
    case ColPayee: return m_twoLineMode ? tr("Payee / Memo") : tr("Payee");
    case ColCategory: return tr("Category");
    case ColMemo: return tr("Memo");
    case ColPayment: return tr("Payment");
    case ColDeposit: return tr("Deposit");
    case ColCleared: return tr("Clr");
    case ColBalance: return tr("Balance");
    default: return {};
    }
}

Qt::ItemFlags RegisterModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags readOnly = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const int row = index.row();
    const int column = index.column();
    if (column == ColCleared || column == ColBalance)
        return readOnly;
    // Tested before any entry is looked up, because the new row has no entry for entryAt to
    // return.
    if (isNewRow(row))
        return readOnly | Qt::ItemIsEditable;
    // A stored row becomes editable only once it is the editing row. Otherwise an editor opened in
    // it would show its own text but write into a buffer loaded for something else.
    if (row != m_editingRow || entryIndexOfRow(row) < 0)
        return readOnly;
    const Transaction& t = entryAt(row).transaction;
    // The synthetic opening-balance row stands for the account's starting
    // balance; it is changed in the account form, never in the register.
    if (t.id.isEmpty())
        return readOnly;
    // The date, number, payee and memo of a split transaction can still be edited here.
    if (t.isSplit && (column == ColCategory || column == ColPayment || column == ColDeposit))
        return readOnly;
    return readOnly | Qt::ItemIsEditable;
}

void RegisterModel::sort(int column, Qt::SortOrder order)
{
    // Qt uses -1 for no sorted column; such a call keeps the present order.
    if (column < 0 || column >= ColumnCount)
        return;
    // The order decides where the new row is: it changes inside the reset,
    // so what the view reads before it still matches the rows it shows.
    beginResetModel();
    m_sortColumn = column;
    m_sortOrder = order;
    applySort();
    endResetModel();
    // Sent after the reset has ended, because RegisterScreen answers by asking for the new row
    // numbers and setting the current cell.
    emit sortChanged(column, order);
}

// Sends no signals of its own, so callers must wrap it in a model reset.
void RegisterModel::applySort()
{
    // Keys and days are read out before sorting, so each text is collated once and not at every
    // comparison. Both lists are indexed by the old entry positions.
    const QList<qint64> keys = sortKeys(m_entries, m_sortColumn);
    QList<qint64> days(m_entries.size());
    for (int i = 0; i < m_entries.size(); ++i)
        days[i] = m_entries[i].transaction.date.toJulianDay();
    QList<int> order(m_entries.size());
    std::iota(order.begin(), order.end(), 0);
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    // Only positions are sorted, not the entries. Descending order swaps the operands instead of
    // negating the result, since equal keys must compare false both ways. Ties go newest first in
    // either direction, and rows of the same day keep the order they had.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (keys[a] != keys[b])
            return ascending ? keys[a] < keys[b] : keys[b] < keys[a];
        return days[a] > days[b];
    });

    const int oldEditingEntry = editingEntryIndex();
    QList<RegisterEntry> sorted;
    sorted.reserve(m_entries.size());
    QList<int> newIndexOfOld(m_entries.size());
    for (int i = 0; i < order.size(); ++i) {
        // Each position occurs once in order, so no entry is moved from twice. newIndexOfOld is
        // the inverse: with the order 2, 0, 1 it becomes 1, 2, 0, meaning old entry 0 is now at
        // index 1.
        sorted.append(std::move(m_entries[order[i]]));
        newIndexOfOld[order[i]] = i;
    }
    m_entries = std::move(sorted);
    followEditingEntry(oldEditingEntry, newIndexOfOld);
}

int RegisterModel::editingEntryIndex() const
{
    return m_editingRow >= 0 ? entryIndexOfRow(m_editingRow) : -1;
}

// The edit buffer belongs to a transaction, not to a row number: after the
// rows move, the editing row is wherever that transaction went.
void RegisterModel::followEditingEntry(int oldEntryIndex, const QList<int>& newIndexOfOld)
{
    if (m_editingRow < 0)
        return;
    if (!m_editingTransactionId.isEmpty()) {
        // The lookup needs m_entries already in its new order. It gives -1 when the transaction is
        // no longer listed.
        m_editingRow = rowOfTransaction(m_editingTransactionId);
        return;
    }
    const int entryIndex = oldEntryIndex >= 0 && oldEntryIndex < newIndexOfOld.size() ? newIndexOfOld[oldEntryIndex] : -1;
    m_editingRow = rowOfEntryIndex(entryIndex);
}

void RegisterModel::setEntries(const QList<RegisterEntry>& entries)
{
    beginResetModel();
    m_entries = entries;
    // Set before applySort, so that sorting does not try to follow a row of the old list.
    m_editingRow = -1;
    applySort();
    // Whatever was typed is dropped here, along with the id of the edited transaction. A caller
    // that wants to keep it must read it out first, as RegisterScreen does with takeTyping and
    // putBackTyping.
    clearEditFields();
    endResetModel();
}

void RegisterModel::setAccountCurrencies(const QHash<QString, Currency>& currencies)
{
    // Replaces the whole map, so accounts missing from the new one fall back to USD. Text already
    // in the edit buffer is not reformatted.
    m_currencies = currencies;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

QStringList RegisterModel::widestAmountTexts() const
{
    if (m_entries.isEmpty())
        return {};
    int largest = 0;
    int highest = 0;
    int lowest = 0;
    // Entry 0 is the first candidate for all three, so the scan starts at 1. The lowest balance
    // matters because of its minus sign: -900 can need more room than 900.
    for (int i = 1; i < m_entries.size(); ++i) {
        const RegisterEntry& entry = m_entries.at(i);
        if (Money::abs(entry.transaction.amount) > Money::abs(m_entries.at(largest).transaction.amount))
            largest = i;
        if (entry.runningBalance > m_entries.at(highest).runningBalance)
            highest = i;
        if (entry.runningBalance < m_entries.at(lowest).runningBalance)
            lowest = i;
    }
    const auto plain = [this](const RegisterEntry& entry, qint64 amount) {
        return Money::formatPlain(amount, currencyOf(entry.transaction.accountId));
    };
    const RegisterEntry& big = m_entries.at(largest);
    return {plain(big, Money::abs(big.transaction.amount)), plain(m_entries.at(highest), m_entries.at(highest).runningBalance),
            plain(m_entries.at(lowest), m_entries.at(lowest).runningBalance)};
}

Currency RegisterModel::currencyOf(const QString& accountId) const
{
    return m_currencies.value(accountId, Currency::USD);
}

const RegisterEntry& RegisterModel::entryAt(int row) const
{
    return m_entries[entryIndexOfRow(row)];
}

int RegisterModel::rowOfTransaction(const QString& transactionId) const
{
    // The opening-balance row has an empty id, so without this test a search for no id would land
    // on it.
    if (transactionId.isEmpty())
        return -1;
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].transaction.id == transactionId)
            return rowOfEntryIndex(i);
    }
    return -1;
}

// With the newest dates first the blank row goes on top, where the next transaction would appear;
// in every other order it comes last.
bool RegisterModel::newRowAtTop() const
{
    return m_sortColumn == ColDate && m_sortOrder == Qt::DescendingOrder;
}

bool RegisterModel::isNewRow(int row) const
{
    return m_newRowEnabled && row == newRowIndex();
}

int RegisterModel::newRowIndex() const
{
    if (!m_newRowEnabled)
        return -1;
    return newRowAtTop() ? 0 : int(m_entries.size());
}

void RegisterModel::setNewRowEnabled(bool enabled)
{
    if (enabled == m_newRowEnabled)
        return;
    beginResetModel();
    // Must be read before the flag changes, because the flag shifts the rows. With the new row on
    // top, editing row 3 is entry 2; once the new row is gone, that entry is row 2. If the new row
    // itself was being edited, the result is -1.
    const int editingEntry = editingEntryIndex();
    m_newRowEnabled = enabled;
    if (m_editingRow >= 0)
        m_editingRow = rowOfEntryIndex(editingEntry);
    endResetModel();
}

int RegisterModel::entryOffset() const
{
    return m_newRowEnabled && newRowAtTop() ? 1 : 0;
}

// With three entries and the new row on top, rows 1 to 3 map to entries 0 to 2, while row 0 and
// row 4 give -1. With the new row at the bottom, row and entry numbers are equal.
int RegisterModel::entryIndexOfRow(int row) const
{
    if (row < 0 || isNewRow(row))
        return -1;
    const int entryIndex = row - entryOffset();
    return entryIndex < m_entries.size() ? entryIndex : -1;
}

// The inverse of entryIndexOfRow. It passes -1 through but does not check the upper bound.
int RegisterModel::rowOfEntryIndex(int entryIndex) const
{
    return entryIndex < 0 ? -1 : entryIndex + entryOffset();
}

bool RegisterModel::isIdleNewRow(int row) const
{
    return isNewRow(row) && m_editingRow < 0;
}

QString RegisterModel::editField(int column) const
{
    if (column < 0 || column >= EditFieldCount)
        return QString();
    return m_edit.fields[column];
}

void RegisterModel::setEditField(int column, const QString& text)
{
    if (column >= 0 && column < EditFieldCount)
        m_edit.fields[column] = text;
}

// Leaves m_editingRow alone; a caller that ends an edit resets it separately.
void RegisterModel::clearEditFields()
{
    m_edit = Buffer();
    m_edit.fields[ColDate] =
        m_sessionDate.isEmpty() ? QDate::currentDate().toString(DateShortcuts::displayFormat()) : m_sessionDate;
    // Copied after the date is filled in, so an untouched new row counts as unmodified. Otherwise
    // RegisterScreen would see an edit in progress all the time and keep putting off its reloads.
    m_loaded = m_edit;
    m_editingTransactionId.clear();
    m_autofilledPayee.clear();
}

// Fills the buffer only; the caller also has to call setEditingRow for the text to appear in the
// transaction's row. Amounts are written in the currency of the transaction's own account.
void RegisterModel::loadEditFields(const Transaction& transaction, const QString& categoryName)
{
    const Currency currency = currencyOf(transaction.accountId);
    m_edit = Buffer();
    m_edit.fields[ColDate] = transaction.date.toString(DateShortcuts::displayFormat());
    m_edit.fields[ColNum] = transaction.checkNumber;
    m_edit.fields[ColPayee] = transaction.payee;
    m_edit.fields[ColMemo] = transaction.memo;
    m_edit.fields[ColCategory] = categoryName;
    m_edit.categoryId = transaction.categoryId;
    if (transaction.amount < 0)
        m_edit.fields[ColPayment] = Money::formatPlain(Money::abs(transaction.amount), currency);
    else
        m_edit.fields[ColDeposit] = Money::formatPlain(transaction.amount, currency);
    m_edit.fields[ColCleared] = clearedText(transaction);
    m_loaded = m_edit;
    m_editingTransactionId = transaction.id;
    m_autofilledPayee.clear();
}

// Builds a transaction from the buffer alone. The id, the cleared and reconciled flags and the
// split mark keep their defaults, so for an existing transaction the caller has to supply them.
Transaction RegisterModel::editFieldsAsTransaction(const QString& accountId) const
{
    const Currency currency = currencyOf(accountId);
    const auto readAmount = [currency](const QString& text) {
        return Money::autoDecimalEnabled() ? Money::parseImplied(text, currency) : Money::parse(text, currency);
    };
    Transaction t;
    t.accountId = accountId;
    t.date = QDate::fromString(m_edit.fields[ColDate], DateShortcuts::displayFormat());
    // An empty or unreadable date becomes today.
    if (!t.date.isValid())
        t.date = QDate::currentDate();
    t.payee = m_edit.fields[ColPayee].trimmed();
    t.memo = m_edit.fields[ColMemo];
    t.checkNumber = m_edit.fields[ColNum].trimmed();
    const QString payment = m_edit.fields[ColPayment].trimmed();
    const QString deposit = m_edit.fields[ColDeposit].trimmed();
    // Payment wins when both fields are filled, and is negated because payments are stored as
    // negative amounts. With both empty the amount keeps its default.
    if (!payment.isEmpty())
        t.amount = -readAmount(payment);
    else if (!deposit.isEmpty())
        t.amount = readAmount(deposit);
    // Taken from the stored id, not from the category text, so whoever changes that text must set
    // the id as well.
    t.categoryId = m_edit.categoryId;
    return t;
}

bool RegisterModel::editFieldModified(int column) const
{
    // Compares contents, so typing something and then restoring the old text counts as unmodified.
    return column >= 0 && column < EditFieldCount && m_edit.fields[column] != m_loaded.fields[column];
}

bool RegisterModel::editBufferModified() const
{
    return !(m_edit == m_loaded);
}

void RegisterModel::setEditingRow(int row)
{
    const int previous = m_editingRow;
    // Changed before the signals go out, because views read the data again when they receive them.
    // The old row then shows its stored values and the new one the buffer; a row of -1 is skipped
    // by notifyRowChanged.
    m_editingRow = row;
    notifyRowChanged(previous);
    notifyRowChanged(row);
}

void RegisterModel::setTwoLineMode(bool on)
{
    m_twoLineMode = on;
    // Only the payee heading depends on the mode. The rows are not announced as changed, so the
    // caller repaints them, as RegisterScreen does.
    emit headerDataChanged(Qt::Horizontal, ColPayee, ColPayee);
}

void RegisterModel::notifyRowChanged(int row)
{
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}
