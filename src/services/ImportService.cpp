/*
 * Turns CSV rows into stored transactions itself and hands QIF files to a QifImportRun. Both paths
 * read and parse before start() raises m_importing and opens the database transaction, and both
 * then end in finish(), which commits or rolls back and lowers the flag. In between, countRecord()
 * runs for each record and now and then lets the event loop turn, so slots can run while the
 * transaction is open. inspectQifFiles() stands apart: it only reads, and its source keys are the
 * ones importQifFiles() looks up in its mapping.
 */
#include "services/ImportService.h"

#include "data/AccountRepository.h"
#include "data/SqlValue.h"
#include "data/TransactionRepository.h"
#include "services/ImportCategoryMap.h"
#include "services/ImportDuplicates.h"
#include "services/ImportRules.h"
#include "services/QifImportRun.h"
#include "util/CsvParser.h"
#include "util/Money.h"
#include "util/QifParser.h"
#include "util/TextImport.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>
#include <algorithm>

namespace {

constexpr int kProgressEvery = 100;
constexpr int kEventSliceMs = 5;

void processPendingEvents()
{
    // User input waits in the queue, so a click cannot start another action in the middle of an
    // import, while repaints and timers still run. At one call per 100 records, 1,000 records give
    // ten slices of about 5 ms.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, kEventSliceMs);
}

AccountType mapQifType(QifAccountType type, const QString& accountName)
{
    switch (type) {
    case QifAccountType::Bank:
        // The bank type does not tell savings from checking, so the name decides: "My Savings"
        // contains "saving" and becomes Savings, "Joint" becomes Checking.
        return accountName.contains(QLatin1String("saving"), Qt::CaseInsensitive) ? AccountType::Savings
                                                                                  : AccountType::Checking;
    case QifAccountType::CCard:
        return AccountType::CreditCard;
    case QifAccountType::Invst:
        return AccountType::Investment;
    case QifAccountType::Cash:
        return AccountType::Cash;
    case QifAccountType::OthA:
    case QifAccountType::OthL:
        return AccountType::Other;
    }
    return AccountType::Other;
}

bool hasOverlongField(const QStringList& row)
{
    return std::any_of(row.cbegin(), row.cend(),
                       [](const QString& field) { return field.size() > TextImport::kMaxFieldLength; });
}

QString field(const QStringList& row, int column)
{
    // A column of -1, or one past the end of a short row, gives a null string, so the optional
    // memo and category need no check by the caller.
    return column >= 0 && column < row.size() ? row.at(column) : QString();
}

QString firstOverlongField(const QStringList& row)
{
    for (const QString& text : row) {
        if (text.size() > TextImport::kMaxFieldLength)
            return text;
    }
    return QString();
}

// A skipped row; the first one is named in the result by its place in
// the file and what could not be read of it.
void skipRow(ImportResult& result, qsizetype row, const QString& text)
{
    ++result.skipped;
    if (result.firstUnreadableRecord != 0)
        return;
    // Zero means that no row is recorded yet, so numbers start at 1. A header row counts too,
    // which makes the first data row below it row 2.
    result.firstUnreadableRecord = int(row) + 1;
    result.firstUnreadableText = text;
}

}

ImportService::ImportService(TransactionRepository* transactions, CategoryRepository* categories,
                             SplitLineRepository* splitLines, AccountRepository* accounts, QObject* parent)
    : QObject(parent)
    , m_transactions(transactions)
    , m_categories(categories)
    , m_splitLines(splitLines)
    , m_accounts(accounts)
{
}

bool ImportService::inWholeUnits(const QString& accountId) const
{
    if (!m_accounts || accountId.isEmpty())
        return false;
    const std::optional<Account> account = m_accounts->getById(accountId);
    return account && Money::isZeroDecimal(account->currency);
}

ImportResult ImportService::importCsv(const QString& filePath, const QString& accountId,
                                      const CsvMapping& mapping)
{
    ImportResult refusedResult;
    const std::optional<QByteArray> bytes = TextImport::readFile(filePath, &refusedResult.refusal);
    // Returns before start(), so a refused file sends no signal and opens no transaction.
    if (!bytes)
        return refusedResult;
    const QList<QStringList> rows = CsvParser::parse(TextImport::decodeBytes(*bytes));

    const int firstRow = mapping.hasHeader ? 1 : 0;
    ImportDuplicates duplicates;
    for (const Transaction& stored : m_transactions->getByAccount(accountId))
        duplicates.addHeld(stored.date, stored.amount, stored.payee);
    ImportCategoryMap categories(m_categories);
    const bool wholeUnits = inWholeUnits(accountId);

    const QString oneDigitFormat = ImportRules::oneDigitForm(mapping.dateFormat);
    // An empty file with hasHeader set would give 0 - 1 = -1; the lower bound keeps the announced
    // total at 0.
    const int total = qMax(0, int(rows.size()) - firstRow);
    ImportResult result;
    if (!start(total))
        return finish(result, Outcome::NotBegun, total);

    int counter = 0;
    for (qsizetype r = firstRow; r < rows.size(); ++r) {
        countRecord(counter, total);
        const QStringList& row = rows.at(r);
        // The largest of the three required columns must exist: with columns 0, 1 and 3 a row
        // needs at least four fields. A column left at -1 needs its own test, because the maximum
        // would hide it.
        const int needed = qMax(mapping.dateColumn, qMax(mapping.payeeColumn, mapping.amountColumn));
        if (mapping.dateColumn < 0 || mapping.payeeColumn < 0 || mapping.amountColumn < 0 || needed >= row.size()) {
            skipRow(result, r, row.join(u','));
            continue;
        }
        if (hasOverlongField(row)) {
            skipRow(result, r, firstOverlongField(row));
            continue;
        }
        const QString dateText = row.at(mapping.dateColumn);
        QDate date;
        // The chosen format goes first, then its one-digit form, then the lenient parser. Each
        // step runs only while the date is still invalid, so a looser reading never overrides a
        // date that the mapping's format could read.
        if (!mapping.dateFormat.isEmpty())
            date = ImportRules::parseDate(dateText, mapping.dateFormat);
        if (!date.isValid() && !oneDigitFormat.isEmpty())
            date = ImportRules::parseDate(dateText, oneDigitFormat);
        if (!date.isValid())
            date = ImportRules::parseDateLenient(dateText);
        std::optional<qint64> amount = ImportRules::parseCsvAmount(row.at(mapping.amountColumn));
        // Scaled before the duplicate test, because the amounts held for a whole-unit account are
        // stored that way too.
        if (amount && wholeUnits)
            amount = ImportRules::toWholeUnits(*amount);
        if (!date.isValid() || !amount) {
            skipRow(result, r, date.isValid() ? row.at(mapping.amountColumn) : dateText);
            continue;
        }
        const QString payee = ImportRules::nonNull(row.at(mapping.payeeColumn));
        if (duplicates.isDuplicate(0, date, *amount, payee)) {
            ++result.duplicates;
            continue;
        }

        Transaction txn;
        txn.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        txn.accountId = accountId;
        txn.date = date;
        txn.payee = payee;
        txn.amount = *amount;
        txn.createdAt = SqlValue::nowUtc();
        txn.updatedAt = txn.createdAt;
        txn.memo = field(row, mapping.memoColumn);
        txn.categoryId = categories.idFor(field(row, mapping.categoryColumn));
        // A failed insert costs only this row: the loop goes on and the other rows can still be
        // committed.
        if (!m_transactions->insert(txn)) {
            ++result.dbFailures;
            continue;
        }
        ++result.imported;
        duplicates.addStored();
    }
    return finish(result, Outcome::Completed, total);
}

QifInspection ImportService::inspectQifFiles(const QList<QString>& filePaths)
{
    QifInspection inspection;
    QHash<QString, qsizetype> sourceByName; // folded account name to its place in the sources
    for (const QString& path : filePaths) {
        const std::optional<QByteArray> bytes = TextImport::readFile(path);
        if (!bytes)
            continue;
        // Counted as they are read: the inspection keeps no transaction.
        QHash<QString, int> countByName;
        int withoutAccount = 0;
        const QifParseResult parsed =
            QifParser::parse(QifParser::decodeBytes(*bytes), QifDateHint::Auto, [&](QifTransaction&& txn) {
                ++inspection.transactionCount;
                if (txn.account.isEmpty())
                    ++withoutAccount;
                else
                    ++countByName[txn.account.toLower()];
            });
        // Without an account list the file itself is the source, keyed by its path;
        // QifImportRun::readFile() looks up that same path for records that name no account.
        if (parsed.accounts.isEmpty()) {
            QifSource source;
            source.key = path;
            source.label = tr("%1 (no account header)").arg(path.mid(path.lastIndexOf(u'/') + 1));
            source.fromFile = true;
            source.suggestedType = AccountType::Checking;
            source.transactionCount = withoutAccount;
            inspection.sources.append(source);
        }
        for (const QifAccountInfo& account : parsed.accounts) {
            const QString folded = account.name.toLower();
            const auto known = sourceByName.constFind(folded);
            if (known != sourceByName.constEnd()) {
                // An account met in an earlier file adds to its source: "Checking" with 3 records
                // and "checking" with 4 give one source with 7, under the first spelling.
                inspection.sources[*known].transactionCount += countByName.value(folded);
                continue;
            }
            // The position is kept rather than a pointer, because appending can move the list's
            // elements.
            sourceByName.insert(folded, inspection.sources.size());
            inspection.sources.append({account.name, account.name, false, mapQifType(account.type, account.name),
                                       countByName.value(folded)});
        }
        processPendingEvents();
    }
    return inspection;
}

ImportResult ImportService::importQifFiles(const QList<QString>& filePaths,
                                           const QHash<QString, QString>& accountMapping)
{
    QifImportRun run(m_transactions, m_categories, m_splitLines, accountMapping);
    QSet<QString> wholeUnitAccounts;
    for (const QString& id : accountMapping) {
        if (inWholeUnits(id))
            wholeUnitAccounts.insert(id);
    }
    // Must come before write(), which decides by this set whether to scale a record.
    run.setWholeUnitAccounts(wholeUnitAccounts);
    run.readFiles(filePaths);
    const int total = run.total();
    if (!start(total))
        return finish(run.result(), Outcome::NotBegun, total);
    int counter = 0;
    const bool completed = run.write([&] { countRecord(counter, total); });
    return finish(run.result(), completed ? Outcome::Completed : Outcome::Stopped, total);
}

bool ImportService::start(int total)
{
    // Set before the signal, so a slot that asks isImporting() already gets true. The signal also
    // goes out when the transaction cannot begin; finish() then sends its counterpart.
    m_importing = true;
    emit importStarted(total);
    return beginDbTransaction();
}

// Ends the transaction. An import that could not begin, stopped, or whose
// commit failed leaves nothing behind and says so: no write is counted.
ImportResult ImportService::finish(ImportResult result, Outcome outcome, int total)
{
    if (outcome == Outcome::Completed && !commitDbTransaction())
        outcome = Outcome::Stopped;
    if (outcome == Outcome::Stopped)
        rollbackDbTransaction(); // never one this import did not open
    // Only the counts of writes that were undone go to zero; skipped, duplicate and failure counts
    // stay, so the result still tells what was met.
    if (outcome != Outcome::Completed) {
        result.aborted = true;
        result.imported = 0;
        result.transfersLinked = 0;
        result.retroactiveLinks = 0;
    }
    // The flag is down before importFinished goes out, so a waiting writer can start from its
    // slot. The last progress signal fills the gap left by countRecord(), which for 250 records
    // reports only 100 and 200.
    m_importing = false;
    emit importFinished();
    emit importProgress(total, total);
    return result;
}

void ImportService::countRecord(int& counter, int total)
{
    ++counter;
    if (counter % kProgressEvery != 0)
        return;
    emit importProgress(counter, total);
    processPendingEvents();
}

bool ImportService::beginDbTransaction()
{
    // Begin, commit and rollback all fetch the default connection, so they act on the same
    // transaction.
    QSqlDatabase db = QSqlDatabase::database();
    if (db.transaction())
        return true;
    qWarning() << "ImportService: could not begin the import transaction:" << db.lastError().text();
    return false;
}

bool ImportService::commitDbTransaction()
{
    QSqlDatabase db = QSqlDatabase::database();
    if (db.commit())
        return true;
    qWarning() << "ImportService: commit of the import failed:" << db.lastError().text();
    return false;
}

void ImportService::rollbackDbTransaction()
{
    QSqlDatabase::database().rollback();
}
