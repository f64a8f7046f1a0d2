#pragma once

#include "services/ReportRows.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class Database;
class QSqlQuery;

// The eight read-only reports, each aggregated by SQLite straight from the
// tables, and the CSV text of a report table. An empty account id means
// all accounts, an empty category id all categories. A query that fails
// gives an empty list: a broken database shows as empty reports.
class ReportService : public QObject
{
    Q_OBJECT

public:
    // The category name of the rows without a category (and of a category
    // of that name, which the name-grouped reports merge with them).
    static constexpr char kUncategorized[] = "Uncategorized";

    ReportService(Database* database, QObject* parent = nullptr);

    QList<CategorySpendingRow> getCategorySpending(QDate from, QDate to, const QString& accountId);
    QList<PayeeSummaryRow> getPayeeSummary(QDate from, QDate to, const QString& accountId);
    QList<TaxReportRow> getTaxReport(QDate from, QDate to);
    QList<IncomeExpenseRow> getIncomeExpense(QDate from, QDate to, const QString& accountId);
    QList<CashFlowRow> getCashFlow(QDate from, QDate to, const QString& accountId);
    QList<TransactionListRow> getTransactionList(QDate from, QDate to, const QString& accountId,
                                                 const QString& categoryId);
    QList<YearOverYearRow> getYearOverYear(QDate period1Start, QDate period1End, QDate period2Start,
                                           QDate period2End, const QString& accountId);
    QList<AccountSummaryRow> getAccountSummary();

    static QString exportCsv(const QList<QString>& headers, const QList<QList<QString>>& rows);

private:
    // Runs a date-range report: the two dates are bound first, then the
    // account and the category when given, each adding its clause before
    // the tail (grouping and ordering).
    bool runRanged(QSqlQuery& query, const QString& head, QDate from, QDate to, const QString& accountId,
                   const QString& categoryId, const QString& tail);
    QMap<QString, qint64> categorySums(QDate from, QDate to, const QString& accountId, bool* ok);

    Database* m_database;
};
