/*
 * Checks how SplitLineRepository stores, lists, deletes and refuses the split lines of a
 * transaction. Each test seeds a fresh temporary database with the rows that lines refer to, then
 * works through the repository. Lines are listed in the order they were inserted, so replacing a
 * set means deleting by transaction and inserting the new lines in the wanted order.
 */
#include "data/SplitLineRepository.h"
#include "support/LedgerFixtures.h"
#include "support/LedgerRows.h"
#include "support/TempLedger.h"
#include "support/TestMain.h"

#include <QRegularExpression>

using LedgerRows::utc;

namespace {

// The memo is derived from the id, so "c" gets "memo c" and a line read back can be matched to its
// source. The two timestamps differ, which would reveal swapped columns.
SplitLine line(const QString& id, const QString& transactionId, const QString& categoryId, qint64 amount)
{
    SplitLine l;
    l.id = id;
    l.transactionId = transactionId;
    l.categoryId = categoryId;
    l.amount = amount;
    l.memo = QStringLiteral("memo ") + id;
    l.createdAt = utc("2025-03-14T09:26:53Z");
    l.updatedAt = utc("2025-03-14T09:30:00Z");
    return l;
}

// An account, two split transactions and two categories.
bool seed(Database* db)
{
    // The account goes first because the transactions refer to it. The chain stops at the first
    // failure, and callers check the single result.
    return LedgerRows::addAccount(db, QStringLiteral("acc"))
        && LedgerRows::addTransaction(db, QStringLiteral("t1"), QStringLiteral("acc"))
        && LedgerRows::addTransaction(db, QStringLiteral("t2"), QStringLiteral("acc"))
        && LedgerFixtures::insertCategory(db->db(), QStringLiteral("food"), QStringLiteral("Food"))
        && LedgerFixtures::insertCategory(db->db(), QStringLiteral("home"), QStringLiteral("Home"));
}

// Keeps the order of the query, since the tests compare it with the insertion order.
QStringList ids(const QList<SplitLine>& lines)
{
    QStringList result;
    for (const SplitLine& l : lines)
        result << l.id;
    return result;
}

}

class TestSplitLineRepository : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void insertionOrderAndFields();
    void replaceLines();
    void refusedLines_data();
    void refusedLines();
};

void TestSplitLineRepository::init()
{
    // Applies to each data row too, so a refused insert may log only the one warning that
    // refusedLines registers.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TestSplitLineRepository::insertionOrderAndFields()
{
    TempLedger ledger;
    QVERIFY(seed(ledger.database()));
    SplitLineRepository repo(ledger.database());

    // Ids that sort differently from the insertion order, interleaved with
    // another transaction's lines.
    QVERIFY(repo.insert(line(QStringLiteral("c"), QStringLiteral("t1"), QStringLiteral("food"), -600)));
    QVERIFY(repo.insert(line(QStringLiteral("x"), QStringLiteral("t2"), QStringLiteral("food"), -1000)));
    QVERIFY(repo.insert(line(QStringLiteral("a"), QStringLiteral("t1"), QStringLiteral("home"), -300)));
    QVERIFY(repo.insert(line(QStringLiteral("b"), QStringLiteral("t1"), QStringLiteral("food"), -100)));

    // Sorting by id would give a, b, c, and sorting by amount from the lowest would give c, a, b
    // just as insertion does; it is the ids that show the difference. The line of t2 was stored in
    // between and must not appear.
    const QList<SplitLine> lines = repo.getByTransaction(QStringLiteral("t1"));
    QCOMPARE(ids(lines), (QStringList{"c", "a", "b"}));
    const SplitLine& first = lines.first();
    QCOMPARE(first.transactionId, QStringLiteral("t1"));
    QCOMPARE(first.categoryId, QStringLiteral("food"));
    QCOMPARE(first.amount, qint64(-600));
    QCOMPARE(first.memo, QStringLiteral("memo c"));
    QCOMPARE(first.createdAt, utc("2025-03-14T09:26:53Z"));
    QCOMPARE(first.updatedAt, utc("2025-03-14T09:30:00Z"));
    QVERIFY(repo.getByTransaction(QStringLiteral("none")).isEmpty());
}

// Follows the way a set of lines is replaced: delete all lines of one transaction, then insert the
// new ones. Lines of other transactions stay.
void TestSplitLineRepository::replaceLines()
{
    TempLedger ledger;
    QVERIFY(seed(ledger.database()));
    SplitLineRepository repo(ledger.database());
    QVERIFY(repo.insert(line(QStringLiteral("a"), QStringLiteral("t1"), QStringLiteral("food"), -600)));
    QVERIFY(repo.insert(line(QStringLiteral("b"), QStringLiteral("t1"), QStringLiteral("home"), -400)));
    QVERIFY(repo.insert(line(QStringLiteral("x"), QStringLiteral("t2"), QStringLiteral("food"), -1000)));

    QVERIFY(repo.deleteByTransaction(QStringLiteral("t1")));
    QVERIFY(repo.getByTransaction(QStringLiteral("t1")).isEmpty());
    QCOMPARE(ids(repo.getByTransaction(QStringLiteral("t2"))), QStringList{"x"});
    // The transaction row is the caller's to change.
    QCOMPARE(ledger.scalar(QStringLiteral("SELECT is_split FROM transactions WHERE id = 't1'")).toInt(), 1);
    // Deleting when no lines are left still succeeds, so a caller needn't check first.
    QVERIFY(repo.deleteByTransaction(QStringLiteral("t1")));

    // The same ids can come back in the new set.
    QVERIFY(repo.insert(line(QStringLiteral("b"), QStringLiteral("t1"), QStringLiteral("food"), -700)));
    QVERIFY(repo.insert(line(QStringLiteral("a"), QStringLiteral("t1"), QStringLiteral("home"), -300)));
    QCOMPARE(ids(repo.getByTransaction(QStringLiteral("t1"))), (QStringList{"b", "a"}));
}

// Each row breaks one rule of the table: a category or transaction that does not exist, an id
// already taken, or a missing timestamp. An empty category is refused as well, so a split line
// can't be left uncategorised.
void TestSplitLineRepository::refusedLines_data()
{
    QTest::addColumn<SplitLine>("refused");

    SplitLine unsetCreated = line(QStringLiteral("n1"), QStringLiteral("t1"), QStringLiteral("food"), -1);
    unsetCreated.createdAt = QDateTime();
    SplitLine unsetUpdated = line(QStringLiteral("n2"), QStringLiteral("t1"), QStringLiteral("food"), -1);
    unsetUpdated.updatedAt = QDateTime();

    QTest::newRow("empty category") << line(QStringLiteral("n0"), QStringLiteral("t1"), QString(), -1);
    QTest::newRow("unknown category") << line(QStringLiteral("n0"), QStringLiteral("t1"), QStringLiteral("gone"), -1);
    QTest::newRow("unknown transaction")
        << line(QStringLiteral("n0"), QStringLiteral("t9"), QStringLiteral("food"), -1);
    // Clashes with the line "a" that refusedLines stores first. The category and amount differ
    // from that line, so an overwrite would be visible.
    QTest::newRow("id in use") << line(QStringLiteral("a"), QStringLiteral("t1"), QStringLiteral("home"), -1);
    QTest::newRow("unset created time") << unsetCreated;
    QTest::newRow("unset updated time") << unsetUpdated;
}

void TestSplitLineRepository::refusedLines()
{
    QFETCH(SplitLine, refused);

    TempLedger ledger;
    QVERIFY(seed(ledger.database()));
    SplitLineRepository repo(ledger.database());
    QVERIFY(repo.insert(line(QStringLiteral("a"), QStringLiteral("t1"), QStringLiteral("food"), -600)));

    // The pattern accepts any error text that is not empty, because the reason differs from row to
    // row.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^SplitLineRepository::insert failed: \".+\"$")));
    QVERIFY(!repo.insert(refused));
    // The lines of the same save before and after it are unaffected.
    QVERIFY(repo.insert(line(QStringLiteral("b"), QStringLiteral("t1"), QStringLiteral("home"), -400)));
    // The refused line left no trace, and the first amount is still -600 and not -1, so the clash
    // of ids did not replace the stored line.
    QCOMPARE(ids(repo.getByTransaction(QStringLiteral("t1"))), (QStringList{"a", "b"}));
    QCOMPARE(repo.getByTransaction(QStringLiteral("t1")).first().amount, qint64(-600));
}

TALLIMOR_TEST_GUILESS_MAIN(TestSplitLineRepository)
#include "tst_splitlinerepository.moc"
