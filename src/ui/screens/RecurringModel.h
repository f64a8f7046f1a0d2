#pragma once

#include "models/RecurringTransaction.h"
#include "util/Currency.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>

class AccountRepository;

// "1st", "2nd", "15th" in the interface language's way of naming a day
// of the month; a day outside 1..31 is the month's "last day".
QString semiMonthlyDayLabel(int day);
// A frequency as the screens name it ("Monthly"); the stored word
// ("monthly") is what the program reads back.
QString frequencyDisplayName(Frequency frequency);
// How the recurring list names a schedule: "Monthly", "Every 2 months",
// "Bi-weekly (×2)", "Semi-monthly (1st & 15th)".
QString recurringFrequencyLabel(Frequency frequency, int interval, int day1, int day2);

// The recurring items as a sortable seven-column table. Account names and
// currencies are read once per account id between two setEntries() calls,
// not once per painted cell.
class RecurringModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        AccountColumn = 0,
        PayeeColumn = 1,
        AmountColumn = 2,
        FrequencyColumn = 3,
        NextDueColumn = 4,
        AutoColumn = 5,
        StatusColumn = 6,
        ColumnCount = 7,
    };

    explicit RecurringModel(AccountRepository* accounts, QObject* parent = nullptr);

    void setEntries(const QList<RecurringTransaction>& entries);
    const RecurringTransaction& entryAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    QString accountName(const QString& accountId) const;
    // The account's currency; USD when it cannot be read.
    Currency accountCurrency(const QString& accountId) const;

    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

private:
    struct AccountInfo {
        QString name;
        Currency currency = Currency::USD;
    };

    const AccountInfo& accountInfo(const QString& accountId) const;
    bool lessThan(const RecurringTransaction& a, const RecurringTransaction& b) const;
    void sortEntries();
    QVariant displayText(const RecurringTransaction& entry, int column) const;

    AccountRepository* m_accounts;
    QList<RecurringTransaction> m_entries;
    mutable QHash<QString, AccountInfo> m_accountCache;
    int m_sortColumn = NextDueColumn;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
