#pragma once

#include "lib/BenchContext.h"
#include "services/ImportRecords.h"

#include <QString>

class LedgerSession;

// What the import cases share: the ledger they import into (the shared
// ten-year ledger with new, empty accounts) and the CSV files and mapping.
namespace ImportBench {

constexpr int kCsvRows = 50000;

QString accountId(int index);

// basePath: a copy of the shared ledger with that many empty checking
// accounts added.
bool makeBase(const BenchContext& context, const QString& basePath, int accounts);

QString basePath(const BenchContext& context);
QString csvPath(const BenchContext& context, int rows);

// The base with one empty account and the CSV files of those sizes, all
// cut from the same 50,000 records.
bool prepareCsv(const BenchContext& context, const QList<int>& sizes);

// The import as the program runs it, into account 0; the result's imported
// count, or -1 when the import was aborted.
int importCsv(LedgerSession& session, const QString& csvPath);

// Whether a run imported as many rows as expected; says so on stderr when not.
bool importedAll(const BenchContext& context, int imported, int expected);

// The QIF import: two files of 25,000 records, a checking and a savings
// account with 5,000 transfers between them, into accounts 0 and 1.
constexpr int kQifRecordsPerFile = 25000;
constexpr int kQifTransfers = 5000;
QList<QString> qifFiles(const BenchContext& context);
// The base with two empty accounts and the two files.
bool prepareQif(const BenchContext& context);
// As the import dialog does it: inspect, map each source to its account, import.
ImportResult importQif(LedgerSession& session, const BenchContext& context);

}
