#include "util/QifTransferPairer.h"

#include <algorithm>
#include <limits>

namespace {

const QString kHintPrefix = QStringLiteral("[\u2192 ");

// a + b == 0 without overflow.
bool isOpposite(qint64 a, qint64 b)
{
    return a != std::numeric_limits<qint64>::min() && b == -a;
}

QString candidateKey(const QDate& date, qint64 amount, const QString& name)
{
    return QString::number(date.toJulianDay()) + u'|' + QString::number(amount) + u'|'
        + name.toCaseFolded();
}

bool canPair(const QifPairCandidate& leg)
{
    return leg.partnerIndex < 0 && !leg.txn.transferAccount.isEmpty() && !leg.txn.account.isEmpty()
        && !leg.accountId.isEmpty() && !QifTransferPairer::isSelfTransfer(leg.txn);
}

// Two account names in one key; the first carries its length, so names
// that hold the separator cannot run into each other.
QString namesKey(const QString& first, const QString& second)
{
    const QString folded = first.toCaseFolded();
    return QString::number(folded.size()) + u'|' + folded + u'|' + second.toCaseFolded();
}

// Key of a leg as it is filed, and the key its mirror is filed under.
QString legKey(const QifTransaction& txn)
{
    return QString::number(txn.date.toJulianDay()) + u'|' + QString::number(txn.amount) + u'|'
        + namesKey(txn.account, txn.transferAccount);
}

QString mirrorKey(const QifTransaction& txn)
{
    return QString::number(txn.date.toJulianDay()) + u'|' + QString::number(-txn.amount) + u'|'
        + namesKey(txn.transferAccount, txn.account);
}

}

namespace QifTransferPairer {

QString formatTransferHint(const QString& accountName)
{
    return QStringLiteral("[\u2192 %1]").arg(accountName);
}

std::optional<TransferHint> parseTransferHint(const QString& memo)
{
    if (!memo.startsWith(kHintPrefix))
        return std::nullopt;
    const qsizetype close = memo.indexOf(u']', kHintPrefix.size());
    if (close < 0)
        return std::nullopt;
    TransferHint hint;
    hint.account = memo.mid(kHintPrefix.size(), close - kHintPrefix.size());
    if (hint.account.isEmpty())
        return std::nullopt;
    qsizetype rest = close + 1;
    if (rest < memo.size() && memo.at(rest) == u' ')
        ++rest;
    hint.remainder = memo.mid(rest);
    return hint;
}

bool isSelfTransfer(const QifTransaction& txn)
{
    return !txn.transferAccount.isEmpty() && !txn.account.isEmpty()
        && txn.transferAccount.compare(txn.account, Qt::CaseInsensitive) == 0;
}

int findRetroactivePartner(const QString& accountName, const QDate& date, qint64 amount,
                           const QList<ExistingLegCandidate>& candidates)
{
    if (accountName.isEmpty())
        return -1;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const ExistingLegCandidate& c = candidates.at(i);
        if (c.date == date && isOpposite(amount, c.amount)
            && c.counterpartName.compare(accountName, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

CandidateIndex indexCandidates(const QList<ExistingLegCandidate>& candidates)
{
    CandidateIndex index;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const ExistingLegCandidate& c = candidates.at(i);
        index.buckets[candidateKey(c.date, c.amount, c.counterpartName)].append(int(i));
    }
    return index;
}

int findRetroactivePartner(const QString& accountName, const QDate& date, qint64 amount,
                           const CandidateIndex& index)
{
    if (accountName.isEmpty() || amount == std::numeric_limits<qint64>::min())
        return -1;
    const auto it = index.buckets.constFind(candidateKey(date, -amount, accountName));
    if (it == index.buckets.constEnd() || it->isEmpty())
        return -1;
    return it->first();
}

void removeCandidate(CandidateIndex& index, const ExistingLegCandidate& candidate, int position)
{
    const QString key = candidateKey(candidate.date, candidate.amount, candidate.counterpartName);
    const auto it = index.buckets.find(key);
    if (it == index.buckets.end())
        return;
    it->removeOne(position);
    if (it->isEmpty())
        index.buckets.erase(it);
}

int pairLegs(const QList<QifPairCandidate*>& legs)
{
    // Free legs filed by date, amount and both names; within a key, one
    // queue per ledger account, in list order. A queue's head moves past
    // legs that lie behind the current one or are paired already, so each
    // leg is passed over at most once per queue. A key holds one or two
    // accounts as a rule, so its queues are a short list, not a hash of
    // their own (thousands of small hashes would cost megabytes).
    struct Queue {
        QString accountId;
        QList<int> positions;
        qsizetype head = 0;
    };
    QHash<QString, QList<Queue>> filed;
    const auto eligible = [](const QifPairCandidate& leg) {
        return canPair(leg) && leg.txn.amount != std::numeric_limits<qint64>::min();
    };
    for (qsizetype j = 0; j < legs.size(); ++j) {
        const QifPairCandidate& leg = *legs.at(j);
        if (!eligible(leg))
            continue;
        QList<Queue>& queues = filed[legKey(leg.txn)];
        auto queue = std::find_if(queues.begin(), queues.end(),
                                  [&leg](const Queue& q) { return q.accountId == leg.accountId; });
        if (queue == queues.end())
            queue = queues.insert(queues.end(), Queue{leg.accountId, {}, 0});
        queue->positions.append(int(j));
    }

    int pairs = 0;
    for (qsizetype i = 0; i < legs.size(); ++i) {
        QifPairCandidate& leg = *legs.at(i);
        if (!eligible(leg))
            continue;
        const auto bucket = filed.find(mirrorKey(leg.txn));
        if (bucket == filed.end())
            continue;
        int best = -1;
        for (Queue& q : *bucket) {
            if (q.accountId == leg.accountId)
                continue;
            while (q.head < q.positions.size()
                   && (q.positions.at(q.head) <= i || legs.at(q.positions.at(q.head))->partnerIndex >= 0))
                ++q.head;
            if (q.head < q.positions.size() && (best < 0 || q.positions.at(q.head) < best))
                best = q.positions.at(q.head);
        }
        if (best < 0)
            continue;
        leg.partnerIndex = best;
        legs.at(best)->partnerIndex = int(i);
        ++pairs;
    }
    return pairs;
}

}
