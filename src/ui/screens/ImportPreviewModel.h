#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The read-only preview of a CSV file: every parsed row, cut or padded to
// a fixed column count. A bank file of fifty thousand rows is shown without
// an item per cell.
class ImportPreviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ImportPreviewModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // headers gives the column count.
    void setRows(const QList<QStringList>& rows, const QStringList& headers);
    void clear();

private:
    QList<QStringList> m_rows;
    QStringList m_headers;
};
