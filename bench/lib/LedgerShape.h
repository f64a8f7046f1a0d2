#pragma once

#include <QDate>

// The size and mix of a generated ledger. The defaults are the shared
// ledger of a bench run: ten years of a household with many accounts.
struct LedgerShape {
    int accounts = 50;
    int transactions = 100000;       // every stored row, soft-deleted ones included
    int largeAccountRows = 20000;    // rows of BenchLedger::kLargeAccount
    int payees = 3000;
    int years = 10;
    QDate lastDate = QDate(2025, 6, 30);
    int transferPermille = 20;       // rows that are one side of a linked transfer pair
    int splitPermille = 30;          // of the other rows: split transactions with split lines
    int deletedPermille = 10;        // of the other rows: soft-deleted
    quint64 seed = 20250630;
};
