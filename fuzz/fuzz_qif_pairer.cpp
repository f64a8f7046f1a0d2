// Transfer pairing on parsed QIF files. The indexed pairing and the
// indexed retroactive search must give exactly the answers of the plain
// scans that describe them.
#include "util/QifParser.h"
#include "util/QifTransferPairer.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

// A leg can pair only while it has no partner, names both accounts, has a ledger account and does
// not transfer to itself.
bool eligible(const QifPairCandidate& c)
{
    return c.partnerIndex < 0 && !c.txn.transferAccount.isEmpty() && !c.txn.account.isEmpty()
        && !c.accountId.isEmpty() && !QifTransferPairer::isSelfTransfer(c.txn);
}

// The smallest qint64 has no positive counterpart and negating it would overflow, so it is ruled
// out first. 500 and -500 match, and so do 0 and 0.
bool opposite(qint64 a, qint64 b)
{
    return a != std::numeric_limits<qint64>::min() && b == -a;
}

// The plain scan that pair() is held to: in list order, each free leg takes the first later leg
// that fits.
int referencePair(QList<QifPairCandidate>& list)
{
    int count = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!eligible(list[i]))
            continue;
        // Starting after i is enough because the conditions are symmetric: an earlier leg that
        // fits would already have taken this one.
        for (qsizetype j = i + 1; j < list.size(); ++j) {
            const QifPairCandidate& a = list[i];
            const QifPairCandidate& b = list[j];
            if (eligible(b) && b.accountId != a.accountId && b.txn.date == a.txn.date
                && opposite(a.txn.amount, b.txn.amount)
                && a.txn.account.compare(b.txn.transferAccount, Qt::CaseInsensitive) == 0
                && a.txn.transferAccount.compare(b.txn.account, Qt::CaseInsensitive) == 0) {
                // Setting both sides makes eligible() refuse the two legs from here on.
                list[i].partnerIndex = int(j);
                list[j].partnerIndex = int(i);
                ++count;
                break;
            }
        }
    }
    return count;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte spreads the source accounts over a few ledger accounts.
    const int spread = 1 + data[0] % 4;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QifParseResult parsed = QifParser::parse(QifParser::decodeBytes(bytes), QifDateHint::Auto);

    QList<QifPairCandidate> legs;
    QList<ExistingLegCandidate> waiting;
    for (const QifTransaction& txn : parsed.transactions) {
        QifPairCandidate leg;
        leg.txn = txn;
        // Slot 0 leaves the account id empty, so ineligible legs occur too. A first byte of 5
        // gives spread 2 and the slots empty, acc1 and acc2.
        const int slot = int(qHash(txn.account.toLower()) % uint(spread + 1));
        leg.accountId = slot == 0 ? QString() : QStringLiteral("acc%1").arg(slot);
        legs.append(leg);
        if (const auto hint = QifTransferPairer::parseTransferHint(txn.memo))
            waiting.append({QString::number(waiting.size()), leg.accountId, hint->account, txn.date, txn.amount});
    }

    // Copied before pair() writes partners into legs, so both pairings start from the same state.
    QList<QifPairCandidate> expected = legs;
    const int expectedPairs = referencePair(expected);
    if (QifTransferPairer::pair(legs) != expectedPairs)
        abort();
    for (qsizetype i = 0; i < legs.size(); ++i) {
        const int partner = legs.at(i).partnerIndex;
        if (partner != expected.at(i).partnerIndex)
            abort();
        if (partner >= 0 && (partner >= legs.size() || legs.at(partner).partnerIndex != i))
            abort();
    }

    // The index and the remaining list start with the same candidates and must lose the same one
    // after each hit.
    CandidateIndex index = QifTransferPairer::indexCandidates(waiting);
    QList<ExistingLegCandidate> remaining = waiting;
    for (const QifTransaction& txn : parsed.transactions) {
        const int linear = QifTransferPairer::findRetroactivePartner(txn.account, txn.date, txn.amount, remaining);
        const int hashed = QifTransferPairer::findRetroactivePartner(txn.account, txn.date, txn.amount, index);
        // The list search gives a position in the shrinking list, the index one in waiting; the
        // id, set to the position in waiting, translates. With candidate 0 removed, candidate 2
        // sits at position 1 and still gives 2.
        const int expectedIndex = linear < 0 ? -1 : remaining.at(linear).transactionId.toInt();
        if (hashed != expectedIndex)
            abort();
        if (hashed >= 0) {
            QifTransferPairer::removeCandidate(index, waiting.at(hashed), hashed);
            remaining.removeAt(linear);
        }
    }
    return 0;
}
