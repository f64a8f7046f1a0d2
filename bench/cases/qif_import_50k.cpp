// Two QIF files of 25,000 records each, a checking and a savings account
// with 5,000 transfers between them, inspected and then imported into two
// new, empty accounts of the ten-year ledger, against the shell storing
// the same 50,000 rows (the ones our run stored, transfer links included)
// in one transaction.
#include "cases/BankFiles.h"
#include "cases/ImportBench.h"
#include "cases/LedgerSession.h"
#include "cases/WorkLedger.h"
#include "lib/BenchRegistry.h"
#include "lib/ShellSql.h"
#include "lib/TimedCase.h"
#include "lib/Timing.h"
#include "services/ImportService.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRecordsPerFile = 25000;
constexpr int kTransfers = 5000;
const QString kChecking = QStringLiteral("Checking");
const QString kSavings = QStringLiteral("Savings");

QString path(const BenchContext& context, const char* name)
{
    return WorkLedger::path(context, QLatin1String(name));
}

QList<QString> qifFiles(const BenchContext& context)
{
    return {path(context, "checking.qif"), path(context, "savings.qif")};
}

// Each transfer once from each side, on dates spread over the ledger's
// years, with amounts that make every pair its own.
void addTransfers(QList<BankRecord>& checking, QList<BankRecord>& savings)
{
    const QDate first = checking.first().date;
    const qint64 span = std::max<qint64>(1, first.daysTo(checking.last().date));
    for (int pair = 0; pair < kTransfers; ++pair) {
        BankRecord out;
        out.date = first.addDays(span * pair / kTransfers);
        out.payee = QStringLiteral("Transfer to %1").arg(kSavings);
        out.amount = -(10000 + qint64(pair) * 7);
        out.transferAccount = kSavings;
        BankRecord in = out;
        in.payee = QStringLiteral("Transfer from %1").arg(kChecking);
        in.amount = -out.amount;
        in.transferAccount = kChecking;
        checking.append(out);
        savings.append(in);
    }
    const auto byDate = [](const BankRecord& a, const BankRecord& b) { return a.date < b.date; };
    std::stable_sort(checking.begin(), checking.end(), byDate);
    std::stable_sort(savings.begin(), savings.end(), byDate);
}

class QifImport50k : public TimedCase
{
public:
    bool prepare(const BenchContext& context) override
    {
        if (!ImportBench::makeBase(context, ImportBench::basePath(context), 2))
            return false;
        const int regular = kRecordsPerFile - kTransfers;
        const QList<BankRecord> records = BankFiles::ledgerRecords(context.ledgerPath, 0, 2 * regular);
        if (records.size() < 2 * regular)
            return false;
        QList<BankRecord> checking;
        QList<BankRecord> savings;
        for (int index = 0; index < records.size(); ++index)
            (index % 2 == 0 ? checking : savings).append(records[index]);
        addTransfers(checking, savings);
        const QList<QString> files = qifFiles(context);
        if (!BankFiles::writeQif(files[0], kChecking, checking) || !BankFiles::writeQif(files[1], kSavings, savings))
            return false;

        LedgerSession session;
        WorkLedger::reopenCopy(session, ImportBench::basePath(context), path(context, "ours.db"));
        const ImportResult result = import(session, context);
        session.close();
        if (result.imported != 2 * kRecordsPerFile || result.transfersLinked != kTransfers) {
            std::fprintf(stderr, "bench: %s: imported %d rows and %d transfers instead of %d and %d\n",
                         qPrintable(context.caseName), result.imported, result.transfersLinked, 2 * kRecordsPerFile,
                         kTransfers);
            return false;
        }
        return ShellSql::dumpInserts(context, path(context, "ours.db"), QStringLiteral("transactions"),
                                     QStringLiteral("account_id IN (%1, %2)")
                                         .arg(ShellSql::literal(ImportBench::accountId(0)),
                                              ShellSql::literal(ImportBench::accountId(1))),
                                     path(context, "inserts.sql"))
            && WorkLedger::copy(ImportBench::basePath(context), path(context, "floor.db"));
    }

protected:
    bool setUp(const BenchContext&) override { return true; }

    Measure ours(const BenchContext& context) override
    {
        Measure measure = Measure::ofCall([this, context] { Timing::keep(import(m_session, context).imported); });
        measure.beforeEach = [this, context] {
            WorkLedger::reopenCopy(m_session, ImportBench::basePath(context), path(context, "ours.db"));
        };
        return measure;
    }

    Measure floor(const BenchContext& context) override
    {
        return ShellSql::transactionOf(path(context, "floor.db"), ImportBench::basePath(context),
                                       path(context, "inserts.sql"));
    }

private:
    // As the import dialog does it: inspect, map each source to its account, import.
    static ImportResult import(LedgerSession& session, const BenchContext& context)
    {
        ImportService service(&session.transactions(), &session.categories(), &session.splitLines());
        const QList<QString> files = qifFiles(context);
        const QifInspection inspection = service.inspectQifFiles(files);
        QHash<QString, QString> mapping;
        for (const QifSource& source : inspection.sources)
            mapping.insert(source.key, ImportBench::accountId(source.key == kChecking ? 0 : 1));
        return service.importQifFiles(files, mapping);
    }

    LedgerSession m_session;
};

}

TALLIMOR_BENCH_CASE(QifImport50k, "qif_import_50k")
