/*
 * Works out account balances in two ways that must agree: from one read of the sums of all
 * accounts, and from the running balance on the last row of each register. One test builds a small
 * ledger with rows that are easy to count twice or by mistake, the other pushes amounts past the
 * range of qint64. Each run makes its own temporary ledger and the repositories that share its
 * database. Amounts are whole hundredths, so 20000 is 200.00.
 */
#include "data/AccountRepository.h"
#include "data/SplitLineRepository.h"
#include "data/TransactionRepository.h"
#include "models/SplitLine.h"
#include "support/LedgerFixtures.h"
#include "support/TempLedger.h"
#include "support/TestMain.h"
#include "util/Money.h"

#include <limits>

using LedgerFixtures::transaction;

namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
// The range is not symmetric: kMin is -kMax - 1, so kMin + kMax is -1 and not 0.
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

// The balance the sidebar shows: the stored starting balance and the sum
// of the live rows.
qint64 sidebarBalance(const QHash<QString, qint64>& sums, const Account& account)
{
    // An account without rows may be missing from the sums; value() then gives 0 and the starting
    // balance is left.
    return Money::saturatingAdd(account.startingBalance, sums.value(account.id));
}

// The balance the register shows on its last row.
qint64 registerBalance(const TransactionRepository& repo, const Account& account)
{
    const QList<RegisterEntry> entries = repo.getRegister(account.id);
    // An empty list has no last entry, so constLast() must not be reached for an account without
    // rows.
    return entries.isEmpty() ? account.startingBalance : entries.constLast().runningBalance;
}

}

class TestAccountBalanceSums : public QObject
{
    Q_OBJECT

private slots:
    void equalsTheRegister();
    void hugeAmountsStopAtTheBounds_data();
    void hugeAmountsStopAtTheBounds();
};

// Transfers, a split, soft-deleted rows, an account without rows and a
// deleted account: one read of all sums agrees with every register.
void TestAccountBalanceSums::equalsTheRegister()
{
    TempLedger temp;
    AccountRepository accounts(temp.database());
    TransactionRepository repo(temp.database());
    SplitLineRepository splits(temp.database());
    QVERIFY(accounts.insert(LedgerFixtures::account(QStringLiteral("chk"), QStringLiteral("Checking"), 150000)));
    QVERIFY(accounts.insert(LedgerFixtures::account(QStringLiteral("sav"), QStringLiteral("Savings"))));
    QVERIFY(accounts.insert(LedgerFixtures::account(QStringLiteral("card"), QStringLiteral("Card"), -42000)));
    QVERIFY(accounts.insert(LedgerFixtures::account(QStringLiteral("idle"), QStringLiteral("Idle"), 777)));
    QVERIFY(accounts.insert(LedgerFixtures::account(QStringLiteral("gone"), QStringLiteral("Gone"), 5000)));

    const QDate day(2025, 3, 1);
    QVERIFY(repo.insert(transaction(QStringLiteral("t1"), QStringLiteral("chk"), day, QStringLiteral("Shop"), -2599)));
    // A transfer of 200.00 from checking to savings, the two linked rows.
    Transaction in = transaction(QStringLiteral("x2"), QStringLiteral("sav"), day, QStringLiteral("Transfer from Checking"), 20000);
    Transaction out = transaction(QStringLiteral("x1"), QStringLiteral("chk"), day, QStringLiteral("Transfer to Savings"), -20000);
    // Each half names the other row and the other account. Both are rows of their own, so each
    // amount counts in just one account.
    in.transferLinkId = out.id;
    out.transferLinkId = in.id;
    in.transferDestAccountId = QStringLiteral("chk");
    out.transferDestAccountId = QStringLiteral("sav");
    QVERIFY(repo.insert(in));
    QVERIFY(repo.insert(out));
    Transaction split = transaction(QStringLiteral("s1"), QStringLiteral("card"), day.addDays(2), QStringLiteral("Market"), -9000);
    // The row carries the full -9000. Its lines of -6000 and -3000 only divide that amount and
    // must not be added to it.
    split.isSplit = true;
    QVERIFY(repo.insert(split));
    SplitLine food;
    food.id = QStringLiteral("l1");
    food.transactionId = split.id;
    food.amount = -6000;
    // The category is inserted before the split lines that refer to it.
    QVERIFY(LedgerFixtures::insertCategory(temp.database()->db(), QStringLiteral("cat"), QStringLiteral("Food")));
    food.categoryId = QStringLiteral("cat");
    food.createdAt = LedgerFixtures::fixedStamp();
    food.updatedAt = food.createdAt;
    // Copies the transaction, category and stamps, so only the id and the amount have to change.
    SplitLine home = food;
    home.id = QStringLiteral("l2");
    home.amount = -3000;
    QVERIFY(splits.insert(food));
    QVERIFY(splits.insert(home));
    QVERIFY(repo.insert(transaction(QStringLiteral("d1"), QStringLiteral("chk"), day, QStringLiteral("Gone row"), -99999)));
    // A deleted row must vanish from both balances; its -99999 would stand out in the checking
    // account.
    QVERIFY(repo.softDelete(QStringLiteral("d1")));
    QVERIFY(repo.insert(transaction(QStringLiteral("g1"), QStringLiteral("gone"), day, QStringLiteral("Old"), 100)));
    QVERIFY(accounts.softDelete(QStringLiteral("gone")));

    const QHash<QString, qint64> sums = repo.liveAmountSums();
    QHash<QString, qint64> balances;
    for (const Account& account : accounts.getAll()) {
        balances.insert(account.id, sidebarBalance(sums, account));
        QCOMPARE(balances.value(account.id), registerBalance(repo, account));
    }
    // Five accounts were inserted and "gone" was deleted, so getAll() has to return four.
    QCOMPARE(balances.size(), 4);
    // This comes to 127401.
    QCOMPARE(balances.value(QStringLiteral("chk")), 150000 - 2599 - 20000);
    QCOMPARE(balances.value(QStringLiteral("sav")), 20000);
    // This comes to -51000; counting the split lines as well would give -60000.
    QCOMPARE(balances.value(QStringLiteral("card")), -42000 - 9000);
    QCOMPARE(balances.value(QStringLiteral("idle")), 777);
}

void TestAccountBalanceSums::hugeAmountsStopAtTheBounds_data()
{
    QTest::addColumn<qint64>("starting");
    QTest::addColumn<QList<qint64>>("amounts");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("above the top") << kMax << QList<qint64>{kMax, 1} << kMax;
    QTest::newRow("below the bottom") << kMin << QList<qint64>{kMin, -1} << kMin;
    // Only the finished sum may be clamped. Exactly, kMax + kMax + kMin is kMax - 1, but clamping
    // after each step would hold the first addition at kMax and then end at -1.
    QTest::newRow("back inside") << kMax << QList<qint64>{kMax, kMin} << kMax - 1;
    QTest::newRow("extremes cancel") << qint64(0) << QList<qint64>{kMin, kMax} << qint64(-1);
    // The exact sum is kMax again, where clamping at each step would end at 0.
    QTest::newRow("largest out and back") << kMax << QList<qint64>{kMax, -kMax} << kMax;
}

void TestAccountBalanceSums::hugeAmountsStopAtTheBounds()
{
    QFETCH(qint64, starting);
    QFETCH(QList<qint64>, amounts);
    QFETCH(qint64, expected);
    TempLedger temp;
    AccountRepository accounts(temp.database());
    TransactionRepository repo(temp.database());
    QVERIFY(accounts.insert(LedgerFixtures::account(QStringLiteral("a"), QStringLiteral("Vault"), starting)));
    int n = 0;
    for (qint64 amount : amounts) {
        // The counter gives each row its own id and its own day, t1 on 1 January and t2 on the
        // 2nd, so the dates follow the order of the list.
        ++n;
        QVERIFY(repo.insert(transaction(QStringLiteral("t%1").arg(n), QStringLiteral("a"), QDate(2025, 1, n),
                                        QStringLiteral("Payee"), amount)));
    }
    // Read back from the ledger, so the starting balance has been through the database even at the
    // extremes.
    const Account vault = *accounts.getById(QStringLiteral("a"));
    QCOMPARE(sidebarBalance(repo.liveAmountSums(), vault), expected);
    // Each running balance is the exact sum so far, clamped, so the last
    // one is the sidebar's.
    QCOMPARE(registerBalance(repo, vault), expected);
}

TALLIMOR_TEST_MAIN(TestAccountBalanceSums)
#include "tst_accountbalancesums.moc"
