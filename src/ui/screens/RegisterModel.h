#pragma once

#include "models/RegisterEntry.h"
#include "util/Currency.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The register table: nine fixed columns over one account's rows (or the
// search window's rows of many accounts) plus the blank new row, and the
// edit buffer of the row being typed into. Sorting happens here and never
// touches the running balances, which the repository computed in date order.
class RegisterModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        ColDate = 0,
        ColNum = 1,
        ColPayee = 2,
        ColCategory = 3,
        ColMemo = 4,
        ColPayment = 5,
        ColDeposit = 6,
        ColCleared = 7,
        ColBalance = 8,
    };
    static constexpr int ColumnCount = 9;
    static constexpr int EditFieldCount = 8;

    explicit RegisterModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    void setEntries(const QList<RegisterEntry>& entries);
    // Amounts of an account not named here are shown as USD.
    void setAccountCurrencies(const QHash<QString, Currency>& currencies);
    Currency currencyOf(const QString& accountId) const;
    // The texts of the largest payment or deposit and of the highest and the
    // lowest balance: a column as wide as the widest shows every amount whole.
    QStringList widestAmountTexts() const;

    // Only for rows that map to an entry.
    const RegisterEntry& entryAt(int row) const;
    // The view row showing the transaction, -1 when none does.
    int rowOfTransaction(const QString& transactionId) const;

    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    bool newRowAtTop() const;
    bool isNewRow(int row) const;
    int newRowIndex() const;
    bool newRowEnabled() const { return m_newRowEnabled; }
    void setNewRowEnabled(bool enabled);

    QString editField(int column) const;
    void setEditField(int column, const QString& text);
    QString editCategoryId() const { return m_edit.categoryId; }
    // Whether the field (or the category id) now differs from what the last
    // clearEditFields or loadEditFields put there: what the user typed.
    bool editFieldModified(int column) const;
    bool editCategoryIdModified() const { return m_edit.categoryId != m_loaded.categoryId; }
    void setEditCategoryId(const QString& id) { m_edit.categoryId = id; }
    // The payee text the new row's autofill last ran for; empty on a fresh
    // row. Storing the same payee again fills nothing over what was typed.
    QString autofilledPayee() const { return m_autofilledPayee; }
    void setAutofilledPayee(const QString& payee) { m_autofilledPayee = payee; }
    QString sessionDate() const { return m_sessionDate; }
    void setSessionDate(const QString& date) { m_sessionDate = date; }

    void clearEditFields();
    void loadEditFields(const Transaction& transaction, const QString& categoryName);
    Transaction editFieldsAsTransaction(const QString& accountId) const;
    // The transaction loadEditFields last loaded; empty for the new row.
    QString editingTransactionId() const { return m_editingTransactionId; }
    // Whether the buffer differs from what clearEditFields or loadEditFields put there.
    bool editBufferModified() const;

    int editingRow() const { return m_editingRow; }
    void setEditingRow(int row);

    bool twoLineMode() const { return m_twoLineMode; }
    void setTwoLineMode(bool on);

    // Repaints the whole row, e.g. after the edit buffer changed behind the view.
    void notifyRowChanged(int row);

signals:
    void sortChanged(int column, Qt::SortOrder order);

private:
    struct Buffer {
        std::array<QString, EditFieldCount> fields;
        QString categoryId;
        bool operator==(const Buffer& other) const
        {
            return fields == other.fields && categoryId == other.categoryId;
        }
    };

    int entryOffset() const;
    int entryIndexOfRow(int row) const;
    int rowOfEntryIndex(int entryIndex) const;
    bool isIdleNewRow(int row) const;
    QVariant editedRowData(int row, int column, int role) const;
    QVariant entryData(const RegisterEntry& entry, int column, int role) const;
    QString entryText(const RegisterEntry& entry, int column) const;
    void applySort();
    int editingEntryIndex() const;
    void followEditingEntry(int oldEntryIndex, const QList<int>& newIndexOfOld);

    QList<RegisterEntry> m_entries;
    int m_sortColumn = ColDate;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_twoLineMode = false;
    bool m_newRowEnabled = true;
    int m_editingRow = -1;
    Buffer m_edit;
    Buffer m_loaded;
    QString m_sessionDate;
    QString m_autofilledPayee;
    QString m_editingTransactionId;
    QHash<QString, Currency> m_currencies;
};
