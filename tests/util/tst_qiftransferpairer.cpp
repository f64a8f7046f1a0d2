/*
 * Pins down how transfer legs find their counterparts, within one list and among existing
 * candidates, and how a transfer hint is written into a memo and read back. Table-driven tests
 * come in two slots: one ending in _data fills columns and rows, and QtTest then runs the slot of
 * the same name once per row, fetching the columns by name. A partner is given as a list position,
 * with -1 for none, so the order of legs or candidates is part of what is tested.
 */
#include "support/TestMain.h"
#include "util/QifTransferPairer.h"

#include <QtTest>

namespace {

// Sets just the fields the tests vary. The shared default date lets two legs match unless a row
// passes another one; partnerIndex keeps the value the record starts with.
QifPairCandidate leg(const QString& account, const QString& transfer, qint64 amount,
                     const QString& accountId, const QDate& date = QDate(2024, 5, 1))
{
    QifPairCandidate c;
    c.txn.account = account;
    c.txn.transferAccount = transfer;
    c.txn.amount = amount;
    c.txn.date = date;
    c.accountId = accountId;
    return c;
}

// The work list of the import service extends the candidate record.
struct Extended : QifPairCandidate {
    // Lets pairExtendedRecords see that pairing leaves data outside the base record alone.
    QString id;
};

}

class TestQifTransferPairer : public QObject
{
    Q_OBJECT

private slots:
    void parseTransferHint_data();
    void parseTransferHint();
    void hintRoundTrip();
    void selfTransfer();
    void pair_data();
    void pair();
    void pairExtendedRecords();
    void retroactivePartner_data();
    void retroactivePartner();
    void indexForgetsLinkedCandidates();
};

void TestQifTransferPairer::parseTransferHint_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<bool>("isHint");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("remainder");

    QTest::newRow("exactly a hint") << "[\u2192 Savings]" << true << "Savings" << "";
    QTest::newRow("with memo") << "[\u2192 Savings] rent" << true << "Savings" << "rent";
    QTest::newRow("no blank after") << "[\u2192 Savings]rent" << true << "Savings" << "rent";
    // One blank after the bracket is a separator and is dropped; a second one belongs to the memo.
    QTest::newRow("two blanks keep one") << "[\u2192 Savings]  rent" << true << "Savings" << " rent";
    // Inside the bracket, too, just the one blank after the arrow is syntax. Further blanks stay
    // in the name.
    QTest::newRow("name untrimmed") << "[\u2192  Savings ]" << true << " Savings " << "";
    // The name stops at the first ], so everything after it is remainder, even if it holds another
    // bracket.
    QTest::newRow("name ends at first bracket") << "[\u2192 A]B] x" << true << "A" << "B] x";
    // From here on the rows expect no hint; their account and remainder are fillers that the test
    // does not compare.
    QTest::newRow("not first") << "rent [\u2192 Savings]" << false << "" << "";
    QTest::newRow("no closing bracket") << "[\u2192 Savings" << false << "" << "";
    QTest::newRow("empty name") << "[\u2192 ] rent" << false << "" << "";
    QTest::newRow("no blank after arrow") << "[\u2192Savings]" << false << "" << "";
    QTest::newRow("plain bracket") << "[Savings]" << false << "" << "";
    QTest::newRow("empty") << "" << false << "" << "";
}

void TestQifTransferPairer::parseTransferHint()
{
    QFETCH(QString, memo);
    QFETCH(bool, isHint);
    QFETCH(QString, account);
    QFETCH(QString, remainder);
    const auto hint = QifTransferPairer::parseTransferHint(memo);
    QCOMPARE(hint.has_value(), isHint);
    // An empty optional must not be dereferenced. If a hint was expected and none came, the check
    // above has already failed the row.
    if (hint) {
        QCOMPARE(hint->account, account);
        QCOMPARE(hint->remainder, remainder);
    }
}

void TestQifTransferPairer::hintRoundTrip()
{
    // Each name can expose a shortcut in the formatting: %1 would be filled in by a later
    // QString::arg call, trimming would lose the outer blanks, and É lies outside ASCII.
    for (const QString& name : {QStringLiteral("Savings"), QStringLiteral("Visa %1 card"),
                                QStringLiteral(" spaced "), QStringLiteral("Épargne")}) {
        const QString hint = QifTransferPairer::formatTransferHint(name);
        QCOMPARE(hint, QStringLiteral("[\u2192 ") + name + u']');
        QCOMPARE(QifTransferPairer::parseTransferHint(hint)->account, name);
    }
}

void TestQifTransferPairer::selfTransfer()
{
    QVERIFY(QifTransferPairer::isSelfTransfer(leg("Checking", "CHECKING", 1, "a").txn));
    QVERIFY(!QifTransferPairer::isSelfTransfer(leg("Checking", "Savings", 1, "a").txn));
    // Two empty names are equal as strings but name no account, so they do not count as a self
    // transfer.
    QVERIFY(!QifTransferPairer::isSelfTransfer(leg("", "", 1, "a").txn));
}

using Legs = QList<QifPairCandidate>;
using Partners = QList<int>;

// Legs pair when each names the other's account, the amounts cancel, the dates are equal and the
// ledger ids are set and differ. Partners{1, 0} says that legs 0 and 1 point at each other.
void TestQifTransferPairer::pair_data()
{
    QTest::addColumn<Legs>("legs");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<Partners>("partners");

    QTest::newRow("mirrored legs in two accounts")
        << Legs{leg("A", "B", -5000, "acc-a"), leg("B", "A", 5000, "acc-b")} << 1 << Partners{1, 0};
    QTest::newRow("names compared without case")
        << Legs{leg("Checking", "savings", -1, "a"), leg("SAVINGS", "checking", 1, "b")}
        << 1 << Partners{1, 0};
    QTest::newRow("same ledger account")
        << Legs{leg("A", "B", -5000, "acc"), leg("B", "A", 5000, "acc")} << 0 << Partners{-1, -1};
    QTest::newRow("no account header")
        << Legs{leg("", "B", -5000, "a"), leg("B", "A", 5000, "b")} << 0 << Partners{-1, -1};
    // The empty id differs from "a", so a plain inequality test would pair these legs. An empty id
    // has to be ruled out separately.
    QTest::newRow("unmapped source")
        << Legs{leg("A", "B", -5000, "a"), leg("B", "A", 5000, "")} << 0 << Partners{-1, -1};
    // A and a are one name, so without the self transfer rule these two would mirror each other:
    // -5 against 5, in ledger accounts a and b.
    QTest::newRow("self transfers")
        << Legs{leg("A", "a", -5, "a"), leg("A", "A", 5, "b")} << 0 << Partners{-1, -1};
    QTest::newRow("amounts not opposite")
        << Legs{leg("A", "B", -5000, "a"), leg("B", "A", -5000, "b")} << 0 << Partners{-1, -1};
    QTest::newRow("date one day off")
        << Legs{leg("A", "B", -5, "a"), leg("B", "A", 5, "b", QDate(2024, 5, 2))} << 0
        << Partners{-1, -1};
    // Guards against a lookup key made by joining names with a bar: leg 0 reversed and leg 1 as it
    // stands would both read B|C|A.
    QTest::newRow("names are not run together")
        << Legs{leg("A", "B|C", -5, "a"), leg("B", "C|A", 5, "b")} << 0 << Partners{-1, -1};
    // Zero is its own opposite, so the amount rule holds.
    QTest::newRow("zero amounts match")
        << Legs{leg("A", "B", 0, "a"), leg("B", "A", 0, "b")} << 1 << Partners{1, 0};
    // Legs 1 and 2 are identical and both fit leg 0. A leg joins one pair at most, so the later
    // one is left at -1.
    QTest::newRow("first match wins, third stays free")
        << Legs{leg("A", "B", -5, "a"), leg("B", "A", 5, "b"), leg("B", "A", 5, "b")} << 1
        << Partners{1, 0, -1};
    // List order decides, not the ledger id: c at index 1 wins over b at index 2.
    QTest::newRow("earliest across ledger accounts")
        << Legs{leg("A", "B", -5, "a"), leg("B", "A", 5, "c"), leg("B", "A", 5, "b")} << 1
        << Partners{1, 0, -1};
    // Leg 2 would also fit leg 0, but leg 1 already has it, so leg 2 pairs with leg 3.
    QTest::newRow("greedy in list order")
        << Legs{leg("B", "A", 5, "b"), leg("A", "B", -5, "a"), leg("A", "B", -5, "a2"),
                leg("B", "A", 5, "b")}
        << 2 << Partners{1, 0, 3, 2};
    // Leg 1 mirrors leg 0 but shares its ledger account, so the search has to go on to leg 2
    // instead of stopping at the first match by name and amount.
    QTest::newRow("earlier leg in the same account is skipped")
        << Legs{leg("A", "B", -5, "a"), leg("B", "A", 5, "a"), leg("B", "A", 5, "b")} << 1
        << Partners{2, -1, 0};
}

void TestQifTransferPairer::pair()
{
    QFETCH(Legs, legs);
    QFETCH(int, pairs);
    QFETCH(Partners, partners);
    // The call also writes partnerIndex into the list it is given, which is why the indexes are
    // collected from that same list afterwards.
    QCOMPARE(QifTransferPairer::pair(legs), pairs);
    Partners got;
    for (const QifPairCandidate& c : legs)
        got.append(c.partnerIndex);
    QCOMPARE(got, partners);
}

void TestQifTransferPairer::pairExtendedRecords()
{
    QList<Extended> work(2);
    // Assigning through a base reference fills the candidate part and leaves id as it is.
    static_cast<QifPairCandidate&>(work[0]) = leg("A", "B", -5, "a");
    static_cast<QifPairCandidate&>(work[1]) = leg("B", "A", 5, "b");
    work[0].id = QStringLiteral("x");
    QCOMPARE(QifTransferPairer::pair(work), 1);
    QCOMPARE(work.at(0).partnerIndex, 1);
    QCOMPARE(work.at(1).partnerIndex, 0);
    QCOMPARE(work.at(0).id, QStringLiteral("x"));
}

using Candidates = QList<ExistingLegCandidate>;

// The amount is that of the new leg, so a match has the opposite sign. The index is a position in
// the candidate list of retroactivePartner; rows and list have to change together.
void TestQifTransferPairer::retroactivePartner_data()
{
    QTest::addColumn<QString>("accountName");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<int>("index");

    // Candidate t0 has the same name and amount and misses by one day, so index 1 also shows that
    // the date is compared.
    QTest::newRow("exact") << "Checking" << QDate(2024, 5, 1) << qint64(-5000) << 1;
    QTest::newRow("name without case") << "CHECKING" << QDate(2024, 5, 1) << qint64(-5000) << 1;
    QTest::newRow("one day off") << "Checking" << QDate(2024, 5, 2) << qint64(-5000) << -1;
    QTest::newRow("same sign") << "Checking" << QDate(2024, 5, 1) << qint64(5000) << -1;
    QTest::newRow("other name") << "Visa" << QDate(2024, 5, 1) << qint64(-5000) << -1;
    QTest::newRow("empty name") << "" << QDate(2024, 5, 1) << qint64(-5000) << -1;
    // t2 and t3 both hold -100 on that day. The lower position wins, although t3 matches the
    // spelling exactly.
    QTest::newRow("first of equals") << "Visa" << QDate(2024, 6, 1) << qint64(100) << 2;
}

void TestQifTransferPairer::retroactivePartner()
{
    QFETCH(QString, accountName);
    QFETCH(QDate, date);
    QFETCH(qint64, amount);
    QFETCH(int, index);
    const Candidates candidates = {
        {"t0", "acc", "Checking", QDate(2024, 4, 30), 5000},
        {"t1", "acc", "Checking", QDate(2024, 5, 1), 5000},
        {"t2", "acc", "visa", QDate(2024, 6, 1), -100},
        {"t3", "acc", "Visa", QDate(2024, 6, 1), -100},
    };
    QCOMPARE(QifTransferPairer::findRetroactivePartner(accountName, date, amount, candidates), index);
    // The prebuilt index must give the same position as the search over the plain list, including
    // the choice among equals.
    const CandidateIndex hashed = QifTransferPairer::indexCandidates(candidates);
    QCOMPARE(QifTransferPairer::findRetroactivePartner(accountName, date, amount, hashed), index);
}

void TestQifTransferPairer::indexForgetsLinkedCandidates()
{
    // The names differ in case alone, so both candidates answer to "visa".
    const Candidates candidates = {
        {"t0", "acc", "Visa", QDate(2024, 6, 1), -100},
        {"t1", "acc", "VISA", QDate(2024, 6, 1), -100},
    };
    CandidateIndex index = QifTransferPairer::indexCandidates(candidates);
    const QDate date(2024, 6, 1);
    QCOMPARE(QifTransferPairer::findRetroactivePartner("visa", date, 100, index), 0);
    // Removal does not renumber the rest: t1 is still found as 1 afterwards.
    QifTransferPairer::removeCandidate(index, candidates.at(0), 0);
    QCOMPARE(QifTransferPairer::findRetroactivePartner("visa", date, 100, index), 1);
    QifTransferPairer::removeCandidate(index, candidates.at(1), 1);
    QCOMPARE(QifTransferPairer::findRetroactivePartner("visa", date, 100, index), -1);
}

// The Q_OBJECT class is defined in this source file, so its moc output is included below, after
// the definition.
TALLIMOR_TEST_GUILESS_MAIN(TestQifTransferPairer)
#include "tst_qiftransferpairer.moc"
