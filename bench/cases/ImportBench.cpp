/*
 * Prepares ledgers and bank files for the import measurements and runs the imports. prepareCsv and
 * prepareQif each copy the shared ledger to the base path, add empty accounts and write files made
 * from the ledger's own rows. importCsv and importQif then need a session on a ledger with those
 * accounts, which they address by index through accountId. Both prepare functions write the same
 * base path but add one and two accounts, so the base fits whichever ran last.
 */
#include "cases/ImportBench.h"

#include "cases/BankFiles.h"
#include "cases/LedgerSession.h"
#include "cases/WorkLedger.h"
#include "data/SqlValue.h"
#include "lib/BenchLedger.h"
#include "services/ImportService.h"

#include <algorithm>
#include <cstdio>

namespace {

const QString kChecking = QStringLiteral("Checking");
const QString kSavings = QStringLiteral("Savings");

// Each transfer once from each side, on dates spread over the ledger's
// years, with amounts that make every pair its own.
void addTransfers(QList<BankRecord>& checking, QList<BankRecord>& savings)
{
    // checking must not be empty and must be in date order, since its first and last records give
    // the date range.
    const QDate first = checking.first().date;
    const qint64 span = std::max<qint64>(1, first.daysTo(checking.last().date));
    for (int pair = 0; pair < ImportBench::kQifTransfers; ++pair) {
        BankRecord out;
        // With a span of 3650 days, pair 0 falls on the first day, pair 2500 on day 1825 and pair
        // 4999 on day 3649. span is 64 bits wide, so the product is too.
        out.date = first.addDays(span * pair / ImportBench::kQifTransfers);
        out.payee = QStringLiteral("Transfer to %1").arg(kSavings);
        // Pair 0 moves 100.00, pair 1 100.07, and so on, which keeps pairs on the same day apart.
        out.amount = -(10000 + qint64(pair) * 7);
        out.transferAccount = kSavings;
        // The copy keeps the date, so both sides of a pair differ only in payee, sign and account.
        BankRecord in = out;
        in.payee = QStringLiteral("Transfer from %1").arg(kChecking);
        in.amount = -out.amount;
        in.transferAccount = kChecking;
        checking.append(out);
        savings.append(in);
    }
    const auto byDate = [](const BankRecord& a, const BankRecord& b) { return a.date < b.date; };
    // The transfers were appended behind the regular records; sorting puts them in date order, and
    // a stable sort keeps the ledger's order within a day.
    std::stable_sort(checking.begin(), checking.end(), byDate);
    std::stable_sort(savings.begin(), savings.end(), byDate);
}

}

namespace ImportBench {

QString accountId(int index)
{
    return BenchLedger::id("import-account", index);
}

bool makeBase(const BenchContext& context, const QString& basePath, int accounts)
{
    if (!WorkLedger::copy(context.ledgerPath, basePath))
        return false;
    LedgerSession session;
    if (!session.open(basePath))
        return false;
    for (int index = 0; index < accounts; ++index) {
        Account account;
        // The id follows from the index alone, so the imports find the account without a lookup.
        account.id = accountId(index);
        account.name = QStringLiteral("Imported %1").arg(index + 1);
        account.type = AccountType::Checking;
        account.sortOrder = 100 + index;
        account.createdAt = SqlValue::nowUtc();
        account.updatedAt = account.createdAt;
        if (!session.accounts().insert(account))
            return false;
    }
    return true;
}

QString basePath(const BenchContext& context)
{
    return WorkLedger::path(context, QStringLiteral("base.db"));
}

QString csvPath(const BenchContext& context, int rows)
{
    return WorkLedger::path(context, QStringLiteral("import_%1.csv").arg(rows));
}

bool prepareCsv(const BenchContext& context, const QList<int>& sizes)
{
    if (!makeBase(context, basePath(context), 1))
        return false;
    const QList<BankRecord> records = BankFiles::ledgerRecords(context.ledgerPath, 0, kCsvRows);
    if (records.size() < kCsvRows)
        return false;
    for (int rows : sizes) {
        // Each file starts at the first record, so a smaller file is the beginning of a larger
        // one. A size above kCsvRows would still give only kCsvRows rows.
        if (!BankFiles::writeCsv(csvPath(context, rows), records.mid(0, rows)))
            return false;
    }
    return true;
}

int importCsv(LedgerSession& session, const QString& csvPath)
{
    CsvMapping mapping;
    // Columns count from zero in the order writeCsv puts them: Date 0, Description 1, Amount 2,
    // Memo 3, Category 4. The first three are left to the mapping's defaults.
    mapping.memoColumn = 3;
    mapping.categoryColumn = 4;
    ImportService service(&session.transactions(), &session.categories(), &session.splitLines(),
                          &session.accounts());
    const ImportResult result = service.importCsv(csvPath, accountId(0), mapping);
    // -1 cannot be a row count, so an aborted import also fails importedAll.
    return result.aborted ? -1 : result.imported;
}

bool importedAll(const BenchContext& context, int imported, int expected)
{
    if (imported == expected)
        return true;
    std::fprintf(stderr, "bench: %s: imported %d rows instead of %d\n", qPrintable(context.caseName), imported,
                 expected);
    return false;
}

QList<QString> qifFiles(const BenchContext& context)
{
    return {WorkLedger::path(context, QStringLiteral("checking.qif")),
            WorkLedger::path(context, QStringLiteral("savings.qif"))};
}

bool prepareQif(const BenchContext& context)
{
    if (!makeBase(context, basePath(context), 2))
        return false;
    // 25,000 less 5,000 leaves 20,000 regular records a file, so 40,000 are drawn from the ledger.
    const int regular = kQifRecordsPerFile - kQifTransfers;
    const QList<BankRecord> records = BankFiles::ledgerRecords(context.ledgerPath, 0, 2 * regular);
    if (records.size() < 2 * regular)
        return false;
    QList<BankRecord> checking;
    QList<BankRecord> savings;
    // Dealing the records out in turn lets both files cover the same years and keeps each in date
    // order, as addTransfers needs.
    for (int index = 0; index < records.size(); ++index)
        (index % 2 == 0 ? checking : savings).append(records[index]);
    addTransfers(checking, savings);
    const QList<QString> files = qifFiles(context);
    return BankFiles::writeQif(files[0], kChecking, checking) && BankFiles::writeQif(files[1], kSavings, savings);
}

ImportResult importQif(LedgerSession& session, const BenchContext& context)
{
    ImportService service(&session.transactions(), &session.categories(), &session.splitLines(),
                          &session.accounts());
    const QList<QString> files = qifFiles(context);
    const QifInspection inspection = service.inspectQifFiles(files);
    QHash<QString, QString> mapping;
    for (const QifSource& source : inspection.sources)
        mapping.insert(source.key, accountId(source.key == kChecking ? 0 : 1));
    return service.importQifFiles(files, mapping);
}

}
