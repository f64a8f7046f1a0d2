#include "cases/ImportBench.h"

#include "cases/BankFiles.h"
#include "cases/LedgerSession.h"
#include "cases/WorkLedger.h"
#include "data/SqlValue.h"
#include "lib/BenchLedger.h"
#include "services/ImportService.h"

#include <cstdio>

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
        if (!BankFiles::writeCsv(csvPath(context, rows), records.mid(0, rows)))
            return false;
    }
    return true;
}

int importCsv(LedgerSession& session, const QString& csvPath)
{
    CsvMapping mapping;
    mapping.memoColumn = 3;
    mapping.categoryColumn = 4;
    ImportService service(&session.transactions(), &session.categories(), &session.splitLines());
    const ImportResult result = service.importCsv(csvPath, accountId(0), mapping);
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

}
