#pragma once

#include "util/QifParser.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <type_traits>

// A memo hint "[→ Name]" parsed back: the counterpart account as the bank
// file wrote it and the memo text after the hint.
struct TransferHint {
    QString account;
    QString remainder;
};

// A stored transaction that waits for its transfer partner.
struct ExistingLegCandidate {
    QString transactionId;
    QString accountId;
    QString counterpartName;
    QDate date;
    qint64 amount = 0;
};

// One parsed QIF transaction on its way into the ledger.
struct QifPairCandidate {
    QifTransaction txn;
    QString accountId;     // ledger account; empty when the source is not mapped
    int partnerIndex = -1; // list index of its paired leg
};

// Waiting legs by date, amount and counterpart name (case-folded), each
// bucket in list order, so a look-up costs the same however many legs wait.
struct CandidateIndex {
    QHash<QString, QList<int>> buckets;
};

// Joins the two legs of QIF transfers: within one import (pair) and with a
// leg a former import stored with a hint (findRetroactivePartner).
namespace QifTransferPairer {

QString formatTransferHint(const QString& accountName);
std::optional<TransferHint> parseTransferHint(const QString& memo);
bool isSelfTransfer(const QifTransaction& txn);

// Index of the first candidate of that date, the opposite amount and a hint
// naming accountName (any letter case), or -1.
int findRetroactivePartner(const QString& accountName, const QDate& date, qint64 amount,
                           const QList<ExistingLegCandidate>& candidates);

// The same answer through an index of the candidates.
CandidateIndex indexCandidates(const QList<ExistingLegCandidate>& candidates);
int findRetroactivePartner(const QString& accountName, const QDate& date, qint64 amount,
                           const CandidateIndex& index);
// Takes a linked candidate out of the index, so it is never found again.
void removeCandidate(CandidateIndex& index, const ExistingLegCandidate& candidate, int position);

// The pass behind pair(), over pointers to the list's elements.
int pairLegs(const QList<QifPairCandidate*>& legs);

// Pairs mirrored legs in one greedy pass in list order, setting both
// partnerIndex fields; returns the number of pairs made.
template <typename Leg>
int pair(QList<Leg>& list)
{
    static_assert(std::is_base_of_v<QifPairCandidate, Leg>, "pair() needs QifPairCandidate records");
    QList<QifPairCandidate*> legs;
    legs.reserve(list.size());
    for (Leg& leg : list)
        legs.append(&leg);
    return pairLegs(legs);
}

}
