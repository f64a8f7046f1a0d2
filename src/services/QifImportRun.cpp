/*
 * Carries QIF records from file text to stored transactions in two passes over the same texts.
 * readFiles() builds m_work, one item with a ready id per record, and joins transfer legs by
 * work-list index; write() parses again and hands record k to writeElement(), which relies on item
 * k being the same record. m_stored tells a later record whether its earlier partner was written.
 * The per-account caches hold what was there before the import, for the duplicate test and for
 * links to waiting legs. Once a write step returns false, links may be half made, so the import
 * cannot go on.
 */
#include "services/QifImportRun.h"

#include "data/SplitLineRepository.h"
#include "data/SqlValue.h"
#include "services/ImportRules.h"
#include "util/Money.h"
#include "util/TextImport.h"

#include <QCoreApplication>
#include <QUuid>

namespace {

// For split lines only: a transaction's id comes from its work item, so that a partner can link to
// it before it is written.
QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString idText(const QifImportRun::WorkItem& element)
{
    return element.id.toString(QUuid::WithoutBraces);
}

QString prependTransferHint(const QString& memo, const QString& accountName)
{
    // A later import parses this hint out of the memo again in ensureAccountCache(). Both texts go
    // into one arg() call, so a "%2" inside an account name is not taken for a placeholder.
    const QString hint = QifTransferPairer::formatTransferHint(accountName);
    return memo.isEmpty() ? hint : QStringLiteral("%1 %2").arg(hint, memo);
}

// The first usable text wins; number "Buy" with security "Fund A" gives "Buy: Fund A". The result
// is part of the duplicate key as well as the stored payee, so a change to this order could keep
// records imported before from being recognised.
QString choosePayee(const QifTransaction& txn)
{
    if (!txn.payee.isEmpty())
        return txn.payee;
    if (!txn.number.isEmpty() && !txn.security.isEmpty())
        return QStringLiteral("%1: %2").arg(txn.number, txn.security);
    if (!txn.security.isEmpty())
        return txn.security;
    if (!txn.number.isEmpty())
        return txn.number;
    if (!txn.transferAccount.isEmpty())
        return txn.transferAccount;
    return QCoreApplication::translate("ImportService", "Imported transaction");
}

}

QifImportRun::QifImportRun(TransactionRepository* transactions, CategoryRepository* categories,
                           SplitLineRepository* splitLines, const QHash<QString, QString>& accountMapping)
    : m_transactions(transactions)
    , m_splitLines(splitLines)
    , m_categories(categories)
{
    for (auto it = accountMapping.constBegin(); it != accountMapping.constEnd(); ++it)
        m_mapping.insert(it.key().toLower(), it.value());
}

QString QifImportRun::resolveAccountId(const QString& key) const
{
    if (key.isEmpty())
        return QString();
    return m_mapping.value(key.toLower());
}

void QifImportRun::readFiles(const QList<QString>& filePaths)
{
    QSet<QString> queuedNames;
    for (int fileIndex = 0; fileIndex < filePaths.size(); ++fileIndex)
        readFile(fileIndex, filePaths.at(fileIndex), queuedNames);
    // Pairing waits for the last file, since the two legs of a transfer can come from different
    // ones.
    pairLegs();
    m_stored = QList<bool>(m_work.size(), false);
}

// The file's bytes are gone once decoded; its text stays for the writes.
void QifImportRun::readFile(int fileIndex, const QString& path, QSet<QString>& queuedNames)
{
    QString text;
    {
        const std::optional<QByteArray> bytes = TextImport::readFile(path);
        if (!bytes) {
            m_result.filesWithNothing.append(path);
            return;
        }
        text = QifParser::decodeBytes(*bytes);
    }
    const qsizetype workBefore = m_work.size();
    const QifParseResult parsed = QifParser::parse(text, QifDateHint::Auto, [&](QifTransaction&& txn) {
        WorkItem item;
        item.id = QUuid::createUuid();
        item.accountId = resolveAccountId(txn.account.isEmpty() ? path : txn.account);
        item.file = fileIndex;
        if (!txn.transferAccount.isEmpty()) {
            item.leg = int(m_legs.size());
            m_legs.append({std::move(txn), item.accountId, -1});
        }
        m_work.append(std::move(item));
    });
    m_texts.append(std::move(text));
    if (m_work.size() == workBefore)
        m_result.filesWithNothing.append(path);
    if (parsed.firstSkippedRecord > 0 && m_result.firstUnreadableRecord == 0) {
        // m_recordsRead does not include this file yet: after a first file of 40 records, record 3
        // of the second is reported as 43.
        m_result.firstUnreadableRecord = m_recordsRead + parsed.firstSkippedRecord;
        m_result.firstUnreadableText = parsed.firstSkippedText;
    }
    m_recordsRead += parsed.recordsRead;
    m_result.skipped += parsed.skippedRecords;
    m_result.metadataSkipped += parsed.metadataRecords;
    for (const QifCategory& category : parsed.categories) {
        if (!category.name.isEmpty() && !queuedNames.contains(category.name)) {
            queuedNames.insert(category.name);
            m_listCategories.append(category);
        }
    }
}

// Only records that name a transfer account can pair, and the pairing
// looks at the legs in list order, so pairing them alone pairs the same.
// Pairs are counted when both legs are stored, not here.
void QifImportRun::pairLegs()
{
    QList<QifPairCandidate*> legs;
    legs.reserve(m_legs.size());
    // Translates leg positions to work-list positions. With transfer legs at records 2 and 5, leg
    // 0 maps to 2 and leg 1 to 5, so a partner index of 1 on leg 0 becomes 5 on record 2.
    QList<int> workIndex(m_legs.size(), -1);
    for (int k = 0; k < int(m_work.size()); ++k) {
        if (m_work.at(k).leg >= 0)
            workIndex[m_work.at(k).leg] = k;
    }
    for (QifPairCandidate& leg : m_legs)
        legs.append(&leg);
    QifTransferPairer::pairLegs(legs);
    for (int leg = 0; leg < int(m_legs.size()); ++leg) {
        const int partner = m_legs.at(leg).partnerIndex;
        if (partner >= 0)
            m_work[workIndex.at(leg)].partnerIndex = workIndex.at(partner);
    }
}

QifImportRun::AccountCache& QifImportRun::ensureAccountCache(const QString& accountId)
{
    const auto found = m_caches.find(accountId);
    if (found != m_caches.end())
        return found->second;
    // An account's cache is built before this import's first insert into it, so the rows read here
    // are none of its own. The std::map keeps the reference valid when linkOrHint() adds the
    // counterpart's cache while writeElement() still holds this one.
    AccountCache& cache = m_caches[accountId];
    // Newest first: among equal waiting legs, the one created last wins.
    for (const Transaction& stored : m_transactions->getByAccount(accountId)) {
        cache.duplicates.addHeld(stored.date, stored.amount, stored.payee);
        if (!stored.transferLinkId.isEmpty())
            continue;
        if (const auto hint = QifTransferPairer::parseTransferHint(stored.memo)) {
            cache.candidates.append({stored.id, stored.accountId, hint->account, stored.date, stored.amount});
            cache.transactionsById.insert(stored.id, stored);
        }
    }
    // Matches come back as positions in candidates, so that list must not be shortened afterwards;
    // completeRetroLink() leaves it whole and takes a used leg out of the index.
    cache.index = QifTransferPairer::indexCandidates(cache.candidates);
    return cache;
}

bool QifImportRun::write(const std::function<void()>& tick)
{
    // Listed categories come first, because the list says income or expense and a record's
    // category name alone does not.
    for (const QifCategory& listed : std::as_const(m_listCategories)) {
        if (!m_categories.contains(listed.name))
            m_categories.idFor(listed.name, listed.isIncome ? CategoryType::Income : CategoryType::Expense);
    }
    // The same texts parse to the same records in the same order.
    int k = 0;
    // The callback returns nothing and so cannot stop the parser: after a failed record the rest
    // of the text is still parsed but passed over, and no further text is begun.
    bool writing = true;
    for (const QString& text : std::as_const(m_texts)) {
        QifParser::parse(text, QifDateHint::Auto, [&](QifTransaction&& source) {
            if (!writing || k >= int(m_work.size()))
                return;
            tick();
            writing = writeElement(k, source);
            ++k;
        });
        if (!writing)
            return false;
    }
    return true;
}

bool QifImportRun::writeElement(int k, const QifTransaction& read)
{
    const WorkItem& element = m_work.at(k);
    if (element.accountId.isEmpty()) {
        ++m_result.unmapped;
        return true;
    }
    // Amounts in whole units before the duplicate key, the insert and the
    // split lines. Lines rounded one by one can drift from their rounded
    // sum (two halves); the last line takes the drift, so the lines add up
    // as they did in the file.
    QifTransaction scaled;
    const bool wholeUnits = m_wholeUnitAccounts.contains(element.accountId);
    if (wholeUnits) {
        scaled = read;
        scaled.amount = ImportRules::toWholeUnits(read.amount);
        qint64 fileSum = 0;
        qint64 roundedSum = 0;
        for (QifSplit& split : scaled.splits) {
            fileSum = Money::saturatingAdd(fileSum, split.amount);
            split.amount = ImportRules::toWholeUnits(split.amount);
            roundedSum = Money::saturatingAdd(roundedSum, split.amount);
        }
        // If two lines of 150 each round to 2, roundedSum is 4 while the file's 300 makes 3; the
        // last line becomes 2 - (4 - 3) = 1, and the lines add up to 3.
        if (!scaled.splits.isEmpty()) {
            qint64& last = scaled.splits.last().amount;
            last = Money::saturatingSubtract(
                last, Money::saturatingSubtract(roundedSum, ImportRules::toWholeUnits(fileSum)));
        }
    }
    const QifTransaction& source = wholeUnits ? scaled : read;
    AccountCache& cache = ensureAccountCache(element.accountId);
    const QString payee = choosePayee(source);
    const int partner = element.partnerIndex;
    const bool partnerStored = partner >= 0 && partner < k && m_stored.at(partner);

    // A duplicate is not stored, so a first leg that already points to its id must lose that link.
    if (cache.duplicates.isDuplicate(element.file, source.date, source.amount, payee)) {
        ++m_result.duplicates;
        return !partnerStored || unlinkStoredLeg(partner);
    }

    Transaction txn;
    txn.id = idText(element);
    txn.accountId = element.accountId;
    txn.date = source.date;
    txn.payee = payee;
    txn.amount = source.amount;
    txn.memo = source.memo;
    txn.checkNumber = source.number;
    txn.cleared = source.cleared;
    txn.reconciled = source.reconciled;
    txn.categoryId = m_categories.idFor(source.category);
    txn.isSplit = !source.splits.isEmpty();
    txn.createdAt = SqlValue::nowUtc();
    txn.updatedAt = txn.createdAt;

    std::optional<RetroLink> retro;
    // With a pair at records 2 and 5, record 2 links to the id of 5 in advance, and 5 links back
    // when it is written. If record 2 was not stored, 5 has no partner in this import and goes
    // through linkOrHint() instead.
    if (partner > k || partnerStored) {
        // A first leg links ahead; should its partner not be stored, the
        // link is taken back (unlinkStoredLeg).
        txn.transferLinkId = idText(m_work.at(partner));
        txn.transferDestAccountId = m_work.at(partner).accountId;
    } else {
        retro = linkOrHint(source, element.accountId, txn);
    }

    if (!m_transactions->insert(txn)) {
        qWarning() << "QIF import: insert failed for" << source.date.toString(Qt::ISODate) << source.payee
                   << "amount" << source.amount << "account" << element.accountId;
        ++m_result.dbFailures;
        return !partnerStored || unlinkStoredLeg(partner);
    }
    // Marked only after the insert, since the second leg decides by this whether to link. The pair
    // counts once, at its second leg.
    m_stored[k] = true;
    if (partnerStored)
        ++m_result.transfersLinked;
    // The earlier leg is updated only now that the new row exists, so it does not point to a
    // missing one.
    if (retro && !completeRetroLink(*retro))
        return false;

    writeSplits(source, txn);
    ++m_result.imported;
    cache.duplicates.addStored();
    return true;
}

std::optional<QifImportRun::RetroLink> QifImportRun::linkOrHint(const QifTransaction& source,
                                                                const QString& accountId, Transaction& txn)
{
    // Nothing is written to the database here: txn gets its link or hint in place, and the earlier
    // leg is changed in a copy that completeRetroLink() writes after txn is stored.
    if (source.transferAccount.isEmpty() || QifTransferPairer::isSelfTransfer(source))
        return std::nullopt;
    // The counterpart is known only when a source of that name is mapped
    // in this same import.
    const QString counterpartId = resolveAccountId(source.transferAccount);
    if (!counterpartId.isEmpty() && counterpartId != accountId) {
        AccountCache& counterpart = ensureAccountCache(counterpartId);
        const int position = QifTransferPairer::findRetroactivePartner(source.account, source.date,
                                                                       source.amount, counterpart.index);
        if (position >= 0) {
            RetroLink link;
            link.counterpartId = counterpartId;
            link.position = position;
            link.stored = counterpart.transactionsById.value(counterpart.candidates.at(position).transactionId);
            // The parse cannot come back empty, because the cache keeps only rows whose memo held
            // a hint. Dropping the hint ends the leg's waiting; the rest of the memo stays.
            link.stored.memo = QifTransferPairer::parseTransferHint(link.stored.memo)->remainder;
            link.stored.transferLinkId = txn.id;
            link.stored.transferDestAccountId = txn.accountId;
            txn.transferLinkId = link.stored.id;
            txn.transferDestAccountId = link.stored.accountId;
            return link;
        }
    }
    // No match now: the hint lets a later import of the other account find this leg.
    txn.memo = prependTransferHint(txn.memo, source.transferAccount);
    return std::nullopt;
}

bool QifImportRun::completeRetroLink(const RetroLink& link)
{
    if (!m_transactions->update(link.stored)) {
        qWarning() << "QIF import aborted:" << "failed to update retroactive partner";
        return false;
    }
    // The cache changes only after the update took. Taking the leg out of the index keeps a second
    // record with the same date and amount from linking to it as well.
    AccountCache& counterpart = m_caches[link.counterpartId];
    QifTransferPairer::removeCandidate(counterpart.index, counterpart.candidates.at(link.position),
                                       link.position);
    counterpart.transactionsById.remove(link.stored.id);
    ++m_result.transfersLinked;
    ++m_result.retroactiveLinks;
    return true;
}

// The partner of a stored first leg was not stored: the leg falls back to
// a waiting leg of an earlier import, or else to its hint.
bool QifImportRun::unlinkStoredLeg(int k)
{
    // Read back inside the import's transaction, rather than every first
    // leg kept in memory for the few whose partner is not stored.
    const std::optional<Transaction> stored = m_transactions->getById(idText(m_work.at(k)));
    if (!stored) {
        qWarning() << "QIF import aborted:" << "failed to read transfer leg";
        return false;
    }
    Transaction txn = *stored;
    // Cleared first, because linkOrHint() sets new links only when it finds a waiting leg and
    // otherwise adds at most the hint.
    txn.transferLinkId.clear();
    txn.transferDestAccountId.clear();
    // A paired leg is a transfer leg, so its whole record was kept.
    const WorkItem& item = m_work.at(k);
    const std::optional<RetroLink> retro = linkOrHint(m_legs.at(item.leg).txn, item.accountId, txn);
    if (!m_transactions->update(txn)) {
        qWarning() << "QIF import aborted:" << "failed to update transfer leg";
        return false;
    }
    return !retro || completeRetroLink(*retro);
}

void QifImportRun::writeSplits(const QifTransaction& source, const Transaction& txn)
{
    for (const QifSplit& split : source.splits) {
        SplitLine line;
        line.id = newId();
        line.transactionId = txn.id;
        line.categoryId = m_categories.idFor(split.category);
        line.amount = split.amount;
        line.memo = split.transferAccount.isEmpty() ? split.memo
                                                    : prependTransferHint(split.memo, split.transferAccount);
        line.createdAt = txn.createdAt;
        line.updatedAt = txn.createdAt;
        // Split lines need a category; a transfer or empty split has none.
        if (line.categoryId.isEmpty() || !m_splitLines->insert(line)) {
            // A dropped line does not stop the import: the transaction stays with its full amount,
            // and the log and splitLinesDropped tell of the loss.
            qWarning() << "QIF import: split line dropped for" << txn.date.toString(Qt::ISODate) << txn.payee
                       << "amount" << line.amount << "memo" << line.memo;
            ++m_result.splitLinesDropped;
        }
    }
}
