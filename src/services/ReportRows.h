#pragma once

#include "util/Currency.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

// The rows of the eight reports. Amounts are minor units as stored: money
// out is negative, and sums keep the sign.

struct CategorySpendingRow {
    QString category;
    qint64 total = 0;
};

struct PayeeSummaryRow {
    QString payee;
    qint64 total = 0;
    int count = 0;
};

struct TaxReportRow {
    QString category;
    QString taxCategory;
    qint64 total = 0;
};

struct IncomeExpenseRow {
    QString month;
    qint64 income = 0;
    qint64 expenses = 0;
    qint64 net = 0;
};

struct CashFlowRow {
    QString month;
    qint64 inflows = 0;
    qint64 outflows = 0;
    qint64 net = 0;
};

struct TransactionListRow {
    QDate date;
    QString accountName;
    QString payee;
    QString categoryName;
    QString memo;
    qint64 amount = 0;
    Currency currency = Currency::USD; // of the row's account
};

struct YearOverYearRow {
    QString category;
    qint64 period1 = 0;
    qint64 period2 = 0;
    qint64 difference = 0;
};

struct AccountSummaryRow {
    QString name;
    QString accountType;
    qint64 clearedBalance = 0;
    qint64 unclearedAmount = 0;
    qint64 balance = 0;
    Currency currency = Currency::USD;
};
