/*
 * Serves a list of transaction rows to a table view, building the text of a cell when the view
 * asks for it. setRows() swaps in a whole new list, and data() passes display requests on to
 * text(), which picks the field by column number.
 */
#include "ui/screens/ReportTransactionsModel.h"

#include "util/Money.h"

namespace {
constexpr int kAmountColumn = ReportTransactionsModel::AmountColumn;
}

// The date pattern is looked up once here, since text() would otherwise fetch it for each date
// cell drawn.
ReportTransactionsModel::ReportTransactionsModel(const QStringList& headers, QObject* parent)
    : QAbstractTableModel(parent)
    , m_headers(headers)
    , m_dateFormat(QLocale().dateFormat(QLocale::ShortFormat))
{
}

int ReportTransactionsModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children, hence zero.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ReportTransactionsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant ReportTransactionsModel::data(const QModelIndex& index, int role) const
{
    // Turns down stale or foreign indexes, so the at() calls below stay within m_rows.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::DisplayRole)
        return text(m_rows.at(index.row()), index.column());
    if (role == Qt::TextAlignmentRole && index.column() == kAmountColumn)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

QVariant ReportTransactionsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void ReportTransactionsModel::setRows(QList<TransactionListRow> rows)
{
    // The reset pair tells attached views to drop their cached indexes and selection and to read
    // the row count anew; the list must change between the two calls.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

QString ReportTransactionsModel::text(const TransactionListRow& row, int column) const
{
    // The case numbers must follow the order of the headers given to the constructor. A header
    // beyond the amount column would get empty cells.
    switch (column) {
    case 0:
        return QLocale().toString(row.date, m_dateFormat);
    case 1:
        return row.accountName;
    case 2:
        return row.payee;
    case 3:
        return row.categoryName;
    case 4:
        return row.memo;
    case kAmountColumn:
        return Money::format(row.amount, row.currency);
    default:
        return {};
    }
}
