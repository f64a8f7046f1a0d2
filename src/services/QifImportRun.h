#pragma once

#include "data/TransactionRepository.h"
#include "models/Transaction.h"
#include "services/ImportCategoryMap.h"
#include "services/ImportDuplicates.h"
#include "services/ImportRecords.h"
#include "util/QifParser.h"
#include "util/QifTransferPairer.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>
#include <functional>
#include <map>
#include <optional>

class SplitLineRepository;

// One QIF import: the work list of parsed transactions and the writes that
// bring them into the ledger, inside the caller's open database
// transaction. Legs paired within the import are linked only when both are
// stored; a leg whose partner is not stored looks for a waiting leg of an
// earlier import and otherwise gets a transfer hint.
//
// The decoded texts are read twice: once for the work list, which keeps
// whole records only of the transfer legs (pairing needs those), and once
// more while writing, record by record. So an import holds its files' text
// and a few dozen bytes per record, not every record at once.
class QifImportRun
{
public:
    // A record in the work list; its whole text comes back while writing.
    struct WorkItem {
        QUuid id;            // as text only once written: 16 bytes instead of a string each
        QString accountId;   // ledger account; empty when the source is not mapped
        int partnerIndex = -1; // work-list index of its paired leg
        int leg = -1;        // index in the transfer legs, or -1
        int file = 0;        // position of its file in the import, for the duplicate count
    };

    QifImportRun(TransactionRepository* transactions, CategoryRepository* categories,
                 SplitLineRepository* splitLines, const QHash<QString, QString>& accountMapping);

    // Targets kept in whole units (yen): their amounts are stored divided
    // by 100, split lines too.
    void setWholeUnitAccounts(const QSet<QString>& accountIds) { m_wholeUnitAccounts = accountIds; }

    // Reads, parses and pairs the files; nothing is written yet.
    void readFiles(const QList<QString>& filePaths);
    int total() const { return int(m_work.size()); }

    // Writes everything; tick runs before each record. False when the
    // import had to stop (the caller rolls back).
    bool write(const std::function<void()>& tick);

    ImportResult result() const { return m_result; }

private:
    struct AccountCache {
        ImportDuplicates duplicates;
        QList<ExistingLegCandidate> candidates;
        CandidateIndex index;
        QHash<QString, Transaction> transactionsById;
    };
    // A stored leg of an earlier import to link once the new leg is stored.
    struct RetroLink {
        Transaction stored;
        QString counterpartId;
        int position = -1;
    };

    void readFile(int fileIndex, const QString& path, QSet<QString>& queuedNames);
    void pairLegs();
    QString resolveAccountId(const QString& key) const;
    AccountCache& ensureAccountCache(const QString& accountId);
    bool writeElement(int k, const QifTransaction& source);
    std::optional<RetroLink> linkOrHint(const QifTransaction& source, const QString& accountId, Transaction& txn);
    bool completeRetroLink(const RetroLink& link);
    bool unlinkStoredLeg(int k);
    void writeSplits(const QifTransaction& source, const Transaction& txn);

    TransactionRepository* m_transactions;
    SplitLineRepository* m_splitLines;
    QHash<QString, QString> m_mapping; // lower-cased keys
    QSet<QString> m_wholeUnitAccounts;
    ImportCategoryMap m_categories;
    QList<QifCategory> m_listCategories;
    QList<QString> m_texts; // of the files read, in import order
    QList<WorkItem> m_work;
    QList<QifPairCandidate> m_legs; // the records that name a transfer account
    std::map<QString, AccountCache> m_caches; // stable references
    QList<bool> m_stored;
    int m_recordsRead = 0; // of the files read so far, to number a record across them
    ImportResult m_result;
};
