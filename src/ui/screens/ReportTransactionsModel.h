#pragma once

#include "services/ReportRows.h"

#include <QAbstractTableModel>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// The read-only rows of the reports' transaction list. A full ledger gives
// a hundred thousand rows, so the texts are made when a cell is asked for,
// not one item per cell ahead of time.
class ReportTransactionsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int AmountColumn = 5;

    explicit ReportTransactionsModel(const QStringList& headers, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setRows(QList<TransactionListRow> rows);

private:
    QString text(const TransactionListRow& row, int column) const;

    QStringList m_headers;
    QList<TransactionListRow> m_rows;
    QString m_dateFormat;
};
