/*
 * Serves parsed CSV rows to a table view straight from the stored string lists. setRows() replaces
 * rows and headers together, and the other methods only read them.
 */
#include "ui/screens/ImportPreviewModel.h"

ImportPreviewModel::ImportPreviewModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int ImportPreviewModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so a valid parent gets zero.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ImportPreviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant ImportPreviewModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole
        || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QStringList& row = m_rows.at(index.row());
    // With four headers, a two-cell row gives empty text in columns 2 and 3.
    return index.column() < row.size() ? row.at(index.column()) : QString();
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void ImportPreviewModel::setRows(const QList<QStringList>& rows, const QStringList& headers)
{
    // One reset covers both lists, so a view never pairs new rows with the old column count.
    beginResetModel();
    m_rows = rows;
    m_headers = headers;
    endResetModel();
}

void ImportPreviewModel::clear()
{
    setRows({}, {});
}
