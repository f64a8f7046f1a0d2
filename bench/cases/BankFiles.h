#pragma once

#include <QDate>
#include <QList>
#include <QString>

// One record of a bank's export file.
struct BankRecord {
    QDate date;
    QString payee;
    qint64 amount = 0; // cents
    QString memo;
    QString category;        // a category name, or empty
    QString transferAccount; // QIF only: the other account of a transfer
};

// The bank files the import cases read, made from the live rows of a
// generated ledger so that payees, memos and categories are as varied as
// the ledger's own.
namespace BankFiles {

// The first count live, unsplit, unlinked rows in date order, skipping
// any whose date, amount and payee repeat an earlier one (the import
// would take such a row for a duplicate); from the given row on.
QList<BankRecord> ledgerRecords(const QString& ledgerPath, int from, int count);

// "Date,Description,Amount,Memo,Category" with a header row, dates as
// MM/dd/yyyy.
bool writeCsv(const QString& path, const QList<BankRecord>& records);

// One "!Account" block of a bank account and its "!Type:Bank" records.
bool writeQif(const QString& path, const QString& accountName, const QList<BankRecord>& records);

}
