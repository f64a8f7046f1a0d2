/*
 * Turns a list of recurring transactions into table cells, and supplies the translated wording for
 * schedules and days of the month. New entries and sort requests both reorder the stored list
 * itself inside a model reset, so a view row is directly an index into that list. Cell text is
 * built on demand from the entry, while sorting compares the underlying values. Both go through
 * one lazily filled cache for account names and currencies, which lasts until the next set of
 * entries arrives.
 */
#include "ui/screens/RecurringModel.h"

#include "app/Style.h"
#include "data/AccountRepository.h"
#include "util/Money.h"

#include <QColor>
#include <QCoreApplication>
#include <algorithm>

namespace {

// The texts are marked for the catalogue where they stand, so lupdate
// finds them under this file's fixed context.
QString recurringText(const char* text)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks below; with a different one
    // the lookup misses and the English text is shown.
    return QCoreApplication::translate("RecurringModel", text);
}

}

// Each English ordinal ending is a text of its own, so a language can
// write the 1st of the month differently from the 21st and the 31st.
QString semiMonthlyDayLabel(int day)
{
    // Values outside the calendar range, such as 0, -1 or 32, all mean the end of the month, so
    // they never get a number.
    if (day < 1 || day > 31)
        return recurringText(QT_TRANSLATE_NOOP("RecurringModel", "last day"));
    const QString number = QString::number(day);
    if (day == 1)
        //: The first day of the month in a semi-monthly schedule; %1 is 1.
        return QCoreApplication::translate("RecurringModel", "%1st", "the first day of the month").arg(number);
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3, so they must skip the switch on the
    // last digit. For example, 12 falls through to "12th", while 22 enters the switch, gives 22 %
    // 10 = 2 and becomes "22nd".
    const int lastTwo = day % 100;
    if (lastTwo < 11 || lastTwo > 13) {
        switch (day % 10) {
        case 1:
            //: A day of the month ending in 1 other than the first: the 21st, the 31st.
            return QCoreApplication::translate("RecurringModel", "%1st", "the 21st or 31st day").arg(number);
        case 2:
            //: A day of the month ending in 2: the 2nd, the 22nd.
            return QCoreApplication::translate("RecurringModel", "%1nd").arg(number);
        case 3:
            //: A day of the month ending in 3: the 3rd, the 23rd.
            return QCoreApplication::translate("RecurringModel", "%1rd").arg(number);
        default: break;
        }
    }
    //: Any other day of the month: the 4th, the 11th, the 15th.
    return QCoreApplication::translate("RecurringModel", "%1th").arg(number);
}

QString frequencyDisplayName(Frequency frequency)
{
    // There is no default case, so a compiler that checks enum switches can point out a newly
    // added frequency here. A value matching no case falls through to the untranslated stored
    // word.
    switch (frequency) {
    case Frequency::Daily: return recurringText(QT_TRANSLATE_NOOP("RecurringModel", "Daily"));
    case Frequency::Weekly: return recurringText(QT_TRANSLATE_NOOP("RecurringModel", "Weekly"));
    case Frequency::Biweekly: return recurringText(QT_TRANSLATE_NOOP("RecurringModel", "Bi-weekly"));
    case Frequency::Monthly: return recurringText(QT_TRANSLATE_NOOP("RecurringModel", "Monthly"));
    case Frequency::SemiMonthly: return recurringText(QT_TRANSLATE_NOOP("RecurringModel", "Semi-monthly"));
    case Frequency::Quarterly: return recurringText(QT_TRANSLATE_NOOP("RecurringModel", "Quarterly"));
    case Frequency::SemiAnnual: return recurringText(QT_TRANSLATE_NOOP("RecurringModel", "Semi-annual"));
    case Frequency::Annual: return recurringText(QT_TRANSLATE_NOOP("RecurringModel", "Annual"));
    }
    return frequencyToString(frequency);
}

QString recurringFrequencyLabel(Frequency frequency, int interval, int day1, int day2)
{
    // Tested before the interval, because this schedule is described by its two days and the
    // interval plays no part in its label. The two-argument arg() fills both places in one pass.
    if (frequency == Frequency::SemiMonthly)
        return recurringText(QT_TRANSLATE_NOOP("RecurringModel", "Semi-monthly (%1 & %2)")).arg(semiMonthlyDayLabel(day1), semiMonthlyDayLabel(day2));
    // An interval of 0 or below reads the same as 1, so the plain name is shown instead of "Every
    // 0 days".
    if (interval <= 1)
        return frequencyDisplayName(frequency);
    switch (frequency) {
    case Frequency::Daily: return recurringText(QT_TRANSLATE_NOOP("RecurringModel", "Every %1 days")).arg(interval);
    case Frequency::Weekly: return recurringText(QT_TRANSLATE_NOOP("RecurringModel", "Every %1 weeks")).arg(interval);
    case Frequency::Monthly: return recurringText(QT_TRANSLATE_NOOP("RecurringModel", "Every %1 months")).arg(interval);
    case Frequency::Annual: return recurringText(QT_TRANSLATE_NOOP("RecurringModel", "Every %1 years")).arg(interval);
    // Frequencies whose names already span several units get a multiplier instead of an "Every"
    // phrase: Quarterly with interval 2 becomes "Quarterly (×2)".
    default: return recurringText(QT_TRANSLATE_NOOP("RecurringModel", "%1 (×%2)")).arg(frequencyDisplayName(frequency)).arg(interval);
    }
}

RecurringModel::RecurringModel(AccountRepository* accounts, QObject* parent)
    : QAbstractTableModel(parent)
    , m_accounts(accounts)
{
}

void RecurringModel::setEntries(const QList<RecurringTransaction>& entries)
{
    beginResetModel();
    m_entries = entries;
    // Must come before the sort: ordering by account looks names up through the cache, and old
    // entries would bring back names from before this reload.
    m_accountCache.clear();
    sortEntries();
    endResetModel();
}

// The row counts in the current sorted order and must be in range. The reference holds only until
// the next setEntries() or sort(), which replace or move the entries.
const RecurringTransaction& RecurringModel::entryAt(int row) const
{
    return m_entries.at(row);
}

int RecurringModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so any valid parent reports zero.
    return parent.isValid() ? 0 : int(m_entries.size());
}

int RecurringModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(ColumnCount);
}

QVariant RecurringModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size() || index.column() >= ColumnCount)
        return {};
    const RecurringTransaction& entry = m_entries.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return displayText(entry, column);
    case Qt::TextAlignmentRole:
        if (column == AmountColumn)
            return QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
        return {};
    case Qt::ForegroundRole:
        // Each colour belongs to one column, so an inactive entry that is due can show a green
        // date beside a gray status. An empty result leaves the colour to the view.
        if (column == AmountColumn && entry.amount < 0)
            return Style::Color::negative();
        if (column == NextDueColumn && entry.isDue())
            return Style::Color::green();
        if (column == StatusColumn && !entry.isActive)
            return QColor(Qt::gray);
        return {};
    default:
        return {};
    }
}

QVariant RecurringModel::displayText(const RecurringTransaction& entry, int column) const
{
    switch (column) {
    case AccountColumn: return accountName(entry.accountId);
    case PayeeColumn: return entry.payee;
    case AmountColumn: return Money::format(entry.amount, accountCurrency(entry.accountId));
    case FrequencyColumn:
        return recurringFrequencyLabel(entry.frequency, entry.intervalCount, entry.semimonthlyDay1,
                                       entry.semimonthlyDay2);
    // An unset date gives an empty cell, since QDate turns an invalid date into an empty string.
    case NextDueColumn: return entry.nextDueDate.toString(QStringLiteral("M/d/yyyy"));
    case AutoColumn: return entry.autoPost ? recurringText(QT_TRANSLATE_NOOP("RecurringModel", "Yes")) : recurringText(QT_TRANSLATE_NOOP("RecurringModel", "No"));
    case StatusColumn: return entry.isActive ? recurringText(QT_TRANSLATE_NOOP("RecurringModel", "Active")) : recurringText(QT_TRANSLATE_NOOP("RecurringModel", "Inactive"));
    default: return {};
    }
}

QVariant RecurringModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case AccountColumn: return recurringText(QT_TRANSLATE_NOOP("RecurringModel", "Account"));
    case PayeeColumn: return recurringText(QT_TRANSLATE_NOOP("RecurringModel", "Payee"));
    case AmountColumn: return recurringText(QT_TRANSLATE_NOOP("RecurringModel", "Amount"));
    case FrequencyColumn: return recurringText(QT_TRANSLATE_NOOP("RecurringModel", "Frequency"));
    case NextDueColumn: return recurringText(QT_TRANSLATE_NOOP("RecurringModel", "Next Due"));
    case AutoColumn: return recurringText(QT_TRANSLATE_NOOP("RecurringModel", "Auto"));
    case StatusColumn: return recurringText(QT_TRANSLATE_NOOP("RecurringModel", "Status"));
    default: return {};
    }
}

void RecurringModel::sort(int column, Qt::SortOrder order)
{
    // Qt passes -1 to ask for no sorting; the current order and the remembered column then stay as
    // they are.
    if (column < 0 || column >= ColumnCount)
        return;
    // Rows move during the sort, so the reset tells views to drop their indexes and selection; a
    // caller wanting to keep a selection has to restore it afterwards.
    beginResetModel();
    m_sortColumn = column;
    m_sortOrder = order;
    sortEntries();
    endResetModel();
}

const RecurringModel::AccountInfo& RecurringModel::accountInfo(const QString& accountId) const
{
    auto cached = m_accountCache.constFind(accountId);
    if (cached != m_accountCache.constEnd())
        return *cached;
    // A failed lookup is cached too, with an empty name and USD, so an unknown id costs one read
    // rather than one per cell.
    AccountInfo info;
    if (!accountId.isEmpty() && m_accounts) {
        // getById reads deleted accounts too, so their items keep a name.
        if (const std::optional<Account> account = m_accounts->getById(accountId)) {
            info.name = account->name;
            info.currency = account->currency;
        }
    }
    // The reference points into the hash and a later insert may move it, so callers must take what
    // they need at once, as accountName() and accountCurrency() do by returning copies.
    return *m_accountCache.insert(accountId, info);
}

QString RecurringModel::accountName(const QString& accountId) const
{
    if (accountId.isEmpty())
        return QString();
    return accountInfo(accountId).name;
}

Currency RecurringModel::accountCurrency(const QString& accountId) const
{
    return accountInfo(accountId).currency;
}

// Has to be a strict ordering for std::stable_sort: equal keys must give false both ways round.
bool RecurringModel::lessThan(const RecurringTransaction& a, const RecurringTransaction& b) const
{
    switch (m_sortColumn) {
    case AccountColumn:
        return accountName(a.accountId).compare(accountName(b.accountId), Qt::CaseInsensitive) < 0;
    case PayeeColumn: return a.payee.compare(b.payee, Qt::CaseInsensitive) < 0;
    case AmountColumn: return a.amount < b.amount;
    // Follows the order of the enum's values, not the translated names, so it is the same in every
    // language; the interval is not considered.
    case FrequencyColumn: return int(a.frequency) < int(b.frequency);
    case NextDueColumn:
        // An unset date sorts before every date.
        if (!a.nextDueDate.isValid() || !b.nextDueDate.isValid())
            return !a.nextDueDate.isValid() && b.nextDueDate.isValid();
        return a.nextDueDate < b.nextDueDate;
    // False sorts before true, so ascending order puts "No" ahead of "Yes", and likewise inactive
    // ahead of active below.
    case AutoColumn: return !a.autoPost && b.autoPost;
    case StatusColumn: return !a.isActive && b.isActive;
    default: return false;
    }
}

// Reorders the entries in place without notifying views, so it must run between beginResetModel()
// and endResetModel().
void RecurringModel::sortEntries()
{
    // Equal keys keep the store's order ascending; descending is the exact
    // reverse, ties included.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [this](const RecurringTransaction& a, const RecurringTransaction& b) { return lessThan(a, b); });
    if (m_sortOrder == Qt::DescendingOrder)
        std::reverse(m_entries.begin(), m_entries.end());
}
