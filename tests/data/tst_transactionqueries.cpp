/*
 * Exercises the read queries of TransactionRepository: the account register and its running
 * balances, sums for all accounts, search, payee lists and the next check number. Each test builds
 * its own Ledger, stores rows through the repositories and compares what the queries return, so no
 * rows pass from one test to another. A test with a _data partner runs once for each row of that
 * table. QFETCH finds the columns by name and type, so both halves must change together.
 * Soft-deleted rows and rows of a second account are mixed in where a query must leave them out.
 */
#include "data/AccountRepository.h"
#include "data/TransactionRepository.h"
#include "util/Money.h"
#include "support/LedgerFixtures.h"
#include "support/TempLedger.h"
#include "support/TestMain.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <limits>

using LedgerFixtures::transaction;

namespace {

// A fixed day keeps the stored dates the same on every run. Tests reach other days with addDays,
// so the day offsets alone decide the expected order.
const QDate kDay(2025, 3, 1);

// Keeps order and duplicates, so one comparison of the lists checks which rows came back, how many
// and in what order. The register's opening row would show up as an empty id.
QStringList entryIds(const QList<RegisterEntry>& entries)
{
    QStringList result;
    for (const RegisterEntry& e : entries)
        result << e.transaction.id;
    return result;
}

// A ledger with accounts "a" and "b"; "o" carries a starting balance.
struct Ledger {
    // Must stay the first member: the two repositories below are initialised from its database,
    // and members are destroyed in reverse order, so the repositories go before the ledger they
    // use.
    TempLedger temp;
    AccountRepository accounts{temp.database()};
    TransactionRepository repo{temp.database()};

    // With the default of 0 the register has no opening row, so a test sees just the rows it
    // stored itself.
    explicit Ledger(qint64 startingBalance = 0)
    {
        accounts.insert(LedgerFixtures::account(QStringLiteral("a"), QStringLiteral("Checking"), startingBalance));
        accounts.insert(LedgerFixtures::account(QStringLiteral("b"), QStringLiteral("Savings")));
    }
    QSqlDatabase& db() { return temp.database()->db(); }

    // QVERIFY returns from the function it stands in, so this helper must return void. A refused
    // insert marks the test as failed but ends only this call, and the calling test runs on.
    void add(const QString& id, const QString& accountId, const QDate& date, const QString& payee, qint64 amount,
             const QString& memo = QString(), const QString& categoryId = QString())
    {
        Transaction record = transaction(id, accountId, date, payee, amount);
        record.memo = memo;
        record.categoryId = categoryId;
        QVERIFY(repo.insert(record));
    }
};

}

// QTest runs the private slots as tests and pairs each one with the slot of the same name plus
// _data. A new test must be declared here as a slot, or it never runs.
class TestTransactionQueries : public QObject
{
    Q_OBJECT

private slots:
    void registerRunningBalances_data();
    void registerRunningBalances();
    void sumBeyondBoundInALaterAccount_data();
    void sumBeyondBoundInALaterAccount();
    void registerOpeningBalanceRow();
    void registerOrdersTiesByInsertion();
    void categoryDisplayNames_data();
    void categoryDisplayNames();
    void searchText_data();
    void searchText();
    void searchFilters_data();
    void searchFilters();
    void searchOrderAndCap();
    void payeesAreDistinctAndCaseSensitive();
    void mostRecentByPayee();
    void nextCheckNumber_data();
    void nextCheckNumber();
    void readsEmitNothing();
};

// A starting balance other than 0 adds an opening row, so balances is then one longer than
// amounts: 1000 with 50 and -20 gives 1000, 1050, 1030.
void TestTransactionQueries::registerRunningBalances_data()
{
    QTest::addColumn<qint64>("startingBalance");
    QTest::addColumn<QList<qint64>>("amounts");      // rows on consecutive days
    QTest::addColumn<QList<qint64>>("balances");     // of every entry, synthetic one included
    QTest::newRow("no balance, no rows") << qint64(0) << QList<qint64>{} << QList<qint64>{};
    QTest::newRow("no balance") << qint64(0) << QList<qint64>{50, -20} << QList<qint64>{50, 30};
    QTest::newRow("balance, no rows") << qint64(500) << QList<qint64>{} << QList<qint64>{500};
    QTest::newRow("balance and rows") << qint64(1000) << QList<qint64>{50, -20} << QList<qint64>{1000, 1050, 1030};
    QTest::newRow("negative balance") << qint64(-300) << QList<qint64>{100} << QList<qint64>{-300, -200};
    // 5000000000 does not fit in 32 bits, signed or unsigned, so a narrower type anywhere between
    // the account row and the balance would change the result.
    QTest::newRow("beyond 32 bits") << qint64(5000000000LL) << QList<qint64>{-1}
                                    << QList<qint64>{5000000000LL, 4999999999LL};
    // Balances stop at the 64-bit bounds instead of wrapping to the other sign.
    const qint64 largest = std::numeric_limits<qint64>::max();
    const qint64 smallest = std::numeric_limits<qint64>::min();
    // The first balance is the bound itself and still exact; the second would be twice that and is
    // held at the bound.
    QTest::newRow("two rows of the largest amount") << qint64(0) << QList<qint64>{largest, largest}
                                                    << QList<qint64>{largest, largest};
    QTest::newRow("two rows of the smallest amount") << qint64(0) << QList<qint64>{smallest, smallest}
                                                     << QList<qint64>{smallest, smallest};
    // Each balance is the exact sum so far, clamped: back below the bound
    // after a row past it, the balance is exact again.
    QTest::newRow("largest balance and a deposit") << largest << QList<qint64>{1, -1}
                                                   << QList<qint64>{largest, largest, largest};
    // This row tells an exact sum from a clamped one carried forward. Largest plus largest is held
    // at the bound when shown, but adding smallest, which is -largest - 1, to the exact sum gives
    // largest - 1. Going on from the clamped value would give -1.
    QTest::newRow("past the top and back") << largest << QList<qint64>{largest, smallest}
                                           << QList<qint64>{largest, largest, largest - 1};
}

void TestTransactionQueries::registerRunningBalances()
{
    QFETCH(qint64, startingBalance);
    QFETCH(QList<qint64>, amounts);
    QFETCH(QList<qint64>, balances);
    Ledger ledger(startingBalance);
    // Inserted newest first, so the order comes from the query, not the insertion.
    for (int i = amounts.size() - 1; i >= 0; --i)
        ledger.add(QStringLiteral("t%1").arg(i), QStringLiteral("a"), kDay.addDays(i), QStringLiteral("P"), amounts[i]);
    // Dated on the first day, so if the deleted row still counted, every balance from there on
    // would be off by 999999.
    ledger.add(QStringLiteral("gone"), QStringLiteral("a"), kDay, QStringLiteral("P"), 999999);
    QVERIFY(ledger.repo.softDelete(QStringLiteral("gone")));
    ledger.add(QStringLiteral("other"), QStringLiteral("b"), kDay, QStringLiteral("P"), 777);

    const QList<RegisterEntry> entries = ledger.repo.getRegister(QStringLiteral("a"));
    // The whole list is compared at once, so a missing or extra entry fails as well as a wrong
    // balance.
    QList<qint64> actual;
    for (const RegisterEntry& e : entries)
        actual << e.runningBalance;
    QCOMPARE(actual, balances);
    // The opening row takes index 0 when there is one, which moves the stored rows up by one: with
    // a balance of 1000, t0 is at entries[1].
    const int synthetic = startingBalance != 0 ? 1 : 0;
    for (int i = 0; i < amounts.size(); ++i)
        QCOMPARE(entries[i + synthetic].transaction.id, QStringLiteral("t%1").arg(i));

    // The sums of all accounts at once end where each register ends.
    const QHash<QString, qint64> sums = ledger.repo.liveAmountSums();
    // The sums leave out the starting balance, so it is added here, with the same clamping. For
    // the row past the top and back, the amounts sum to -1, and largest - 1 is where the register
    // ends too.
    const qint64 total = Money::saturatingAdd(startingBalance, sums.value(QStringLiteral("a")));
    // The list is empty only when there is neither a balance nor a row, and then the total must be
    // 0.
    QCOMPARE(total, balances.isEmpty() ? startingBalance : balances.last());
    QCOMPARE(sums.value(QStringLiteral("b")), qint64(777));
    // An account without live rows has no key at all, rather than a sum of 0. The deleted row in
    // "a" does not bring one about.
    QCOMPARE(sums.contains(QStringLiteral("a")), !amounts.isEmpty());
}

// SQLite may hand out the first account's sum before it adds up the next
// one, so a total beyond 64 bits can fail after some rows came back: every
// account still gets its sum, whichever of them overflows.
void TestTransactionQueries::sumBeyondBoundInALaterAccount_data()
{
    QTest::addColumn<qint64>("amount");
    QTest::newRow("above") << std::numeric_limits<qint64>::max();
    QTest::newRow("below") << std::numeric_limits<qint64>::min();
}

// Two rows of the same extreme amount add up to twice the bound, so the clamped sum equals the
// amount itself. The 250 in the other account must come through exactly.
void TestTransactionQueries::sumBeyondBoundInALaterAccount()
{
    QFETCH(qint64, amount);
    Ledger ledger;
    ledger.add(QStringLiteral("small"), QStringLiteral("a"), kDay, QStringLiteral("P"), 250);
    ledger.add(QStringLiteral("big1"), QStringLiteral("b"), kDay, QStringLiteral("P"), amount);
    ledger.add(QStringLiteral("big2"), QStringLiteral("b"), kDay, QStringLiteral("P"), amount);
    const QHash<QString, qint64> sums = ledger.repo.liveAmountSums();
    QCOMPARE(sums.value(QStringLiteral("a")), qint64(250));
    // value() gives 0 for a key that is absent, so this check shows a lost account as such and not
    // as a wrong sum.
    QVERIFY(sums.contains(QStringLiteral("b")));
    QCOMPARE(sums.value(QStringLiteral("b")), amount);
}

void TestTransactionQueries::registerOpeningBalanceRow()
{
    Ledger ledger(1000);
    // Stored before the earlier row, so the order of the register and the date of the opening row
    // cannot come from insertion.
    ledger.add(QStringLiteral("future"), QStringLiteral("a"), QDate::currentDate().addYears(1), QStringLiteral("F"), 5);
    ledger.add(QStringLiteral("first"), QStringLiteral("a"), kDay, QStringLiteral("P"), 50);

    QList<RegisterEntry> entries = ledger.repo.getRegister(QStringLiteral("a"));
    QCOMPARE(entries.size(), 3);
    // Refers into entries, which is assigned anew further down, so it must not be used after that
    // point.
    const RegisterEntry& opening = entries.first();
    // Empty ids set the synthetic row apart from stored ones. Its account id is empty too,
    // although the register was asked for "a".
    QCOMPARE(opening.transaction.id, QString());
    QCOMPARE(opening.transaction.accountId, QString());
    QCOMPARE(opening.transaction.payee, QStringLiteral("Opening Balance"));
    QCOMPARE(opening.transaction.amount, 1000);
    QVERIFY(opening.transaction.cleared && opening.transaction.reconciled);
    // The opening row takes the date of the earliest live row, here "first", and not that of the
    // row stored first.
    QCOMPARE(opening.transaction.date, kDay);
    QCOMPARE(opening.categoryName, QString());
    QCOMPARE(entries.last().transaction.id, QStringLiteral("future"));
    // Rows dated in the future count as well: 1000 + 50 + 5.
    QCOMPARE(entries.last().runningBalance, 1055);

    // With no live row the synthetic entry is dated today; a deleted account
    // still lends its starting balance, an unknown one gives none.
    QCOMPARE(ledger.repo.softDeleteByAccount(QStringLiteral("a")), 2);
    // The account's rows are deleted by the call above and the account itself here. Both are
    // needed to reach a deleted account without live rows.
    QVERIFY(ledger.accounts.softDelete(QStringLiteral("a")));
    entries = ledger.repo.getRegister(QStringLiteral("a"));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().transaction.date, QDate::currentDate());
    QCOMPARE(entries.first().runningBalance, 1000);
    QVERIFY(ledger.repo.getRegister(QStringLiteral("unknown")).isEmpty());
}

void TestTransactionQueries::registerOrdersTiesByInsertion()
{
    Ledger ledger;
    // Indexes that hand ties out by id, not in the order they were stored:
    // only the rowid in the ORDER BY keeps insertion order.
    QVERIFY(ledger.temp.exec(QStringLiteral("CREATE INDEX ties_by_id ON transactions (account_id, date, created_at, id)")));
    // The index above starts with the account and suits the register; this one starts with the
    // date and suits a search across accounts. Without them, ties could come out in insertion
    // order by chance.
    QVERIFY(ledger.temp.exec(QStringLiteral("CREATE INDEX newest_by_id ON transactions (date, created_at, id)")));
    // Equal date and equal created time: the order of insertion settles it.
    const QStringList inserted{"m", "c", "x", "a", "q"};
    // The ids are in neither rising nor falling order, so a query that settled ties by id in
    // either direction would fail.
    for (const QString& id : inserted)
        ledger.add(id, QStringLiteral("a"), kDay, id, 1);
    // Stored last but dated a day earlier: it must still come first in the register and last in
    // the search, as the date outranks insertion.
    ledger.add(QStringLiteral("z-early"), QStringLiteral("a"), kDay.addDays(-1), QStringLiteral("e"), 1);

    QCOMPARE(entryIds(ledger.repo.getRegister(QStringLiteral("a"))), QStringList{"z-early"} + inserted);
    QStringList newest = inserted;
    // Search lists the newest first, so among ties the row stored last leads.
    std::reverse(newest.begin(), newest.end());
    QCOMPARE(entryIds(ledger.repo.search(QString(), SearchFilters())), newest + QStringList{"z-early"});
}

void TestTransactionQueries::categoryDisplayNames_data()
{
    QTest::addColumn<QString>("categoryId");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no category") << QString() << QString();
    QTest::newRow("top level") << "home" << "Home";
    QTest::newRow("child") << "rent" << "Home > Rent";
    // The grandparent "Home" is left out: the name is built from the category and its direct
    // parent.
    QTest::newRow("three levels show only the parent") << "deposit" << "Rent > Deposit";
    // The parent id is set but names no row, so the part before the separator is empty. This
    // differs from a category without a parent, which shows no separator.
    QTest::newRow("missing parent") << "orphan" << " > Orphan";
    QTest::newRow("soft-deleted category") << "old" << "Old";
    QTest::newRow("soft-deleted parent") << "kept" << "Retired > Kept";
    QTest::newRow("category names no row") << "nothing" << QString();
}

void TestTransactionQueries::categoryDisplayNames()
{
    QFETCH(QString, categoryId);
    QFETCH(QString, expected);
    Ledger ledger;
    QSqlDatabase& db = ledger.db();
    QVERIFY(LedgerFixtures::insertCategory(db, QStringLiteral("home"), QStringLiteral("Home")));
    QVERIFY(LedgerFixtures::insertCategory(db, QStringLiteral("rent"), QStringLiteral("Rent"), QStringLiteral("home")));
    QVERIFY(LedgerFixtures::insertCategory(db, QStringLiteral("deposit"), QStringLiteral("Deposit"), QStringLiteral("rent")));
    QVERIFY(LedgerFixtures::insertCategory(db, QStringLiteral("old"), QStringLiteral("Old"), QString(), true));
    QVERIFY(LedgerFixtures::insertCategory(db, QStringLiteral("retired"), QStringLiteral("Retired"), QString(), true));
    QVERIFY(LedgerFixtures::insertCategory(db, QStringLiteral("kept"), QStringLiteral("Kept"), QStringLiteral("retired")));
    // Rows other writers may leave behind, which the foreign keys would refuse.
    QVERIFY(ledger.temp.exec(QStringLiteral("PRAGMA foreign_keys=OFF")));
    QVERIFY(LedgerFixtures::insertCategory(db, QStringLiteral("orphan"), QStringLiteral("Orphan"), QStringLiteral("gone")));
    // With no such category row, this insert would be refused once the foreign keys are back on,
    // so it has to happen before that.
    if (categoryId == QLatin1String("nothing"))
        ledger.add(QStringLiteral("t1"), QStringLiteral("a"), kDay, QStringLiteral("P"), 1, QString(), categoryId);
    QVERIFY(ledger.temp.exec(QStringLiteral("PRAGMA foreign_keys=ON")));
    if (categoryId != QLatin1String("nothing"))
        ledger.add(QStringLiteral("t1"), QStringLiteral("a"), kDay, QStringLiteral("P"), 1, QString(), categoryId);

    const QList<RegisterEntry> entries = ledger.repo.getRegister(QStringLiteral("a"));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().categoryName, expected);
    // The id is handed back as stored even where it names no category and the display name is
    // empty.
    QCOMPARE(entries.first().transaction.categoryId, categoryId);
    // Search must give the same display name as the register for the same row.
    const QList<RegisterEntry> found = ledger.repo.search(QStringLiteral("P"), SearchFilters());
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().categoryName, expected);
}

void TestTransactionQueries::searchText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");   // newest first
    QTest::newRow("prefix of a payee word") << "din" << QStringList{"diner"};
    // The words may match in different fields: "Joe's Diner" is the payee, while 2024 is in the
    // memo.
    QTest::newRow("punctuation separates") << "Joe's Diner, 2024" << QStringList{"diner"};
    QTest::newRow("case folded") << "JOE" << QStringList{"diner"};
    // "joe" alone would find the diner, but nothing there starts with "pizza".
    QTest::newRow("every word required") << "joe pizza" << QStringList();
    QTest::newRow("memo") << "anniv" << QStringList{"diner"};
    // The stored number is 1042, so check numbers match by prefix too.
    QTest::newRow("check number") << "104" << QStringList{"check"};
    QTest::newRow("accents") << "crème brûlée" << QStringList{"cafe"};
    QTest::newRow("ampersand") << "AT&T" << QStringList{"phone"};
    QTest::newRow("operator word or") << "salt or pepper" << QStringList{"spice"};
    QTest::newRow("operator words in capitals") << "salt OR pepper" << QStringList{"spice"};
    // Each word works as a prefix of the payee "Andes Notary Nearby": and, not, near. Read as
    // operators of the full-text query, they would be a syntax error or change the result.
    QTest::newRow("AND NOT NEAR are plain") << "AND NOT NEAR" << QStringList{"words"};
    QTest::newRow("query syntax characters") << "\"salt\"* ^(pepper) -:+" << QStringList{"spice"};
    QTest::newRow("unbalanced quote") << "joe\"" << QStringList{"diner"};
    // Nothing is left to match on, so the search acts as with empty text and returns every live
    // row instead of none.
    QTest::newRow("no letters or digits") << "--- !!" << QStringList{"words", "spice", "phone", "cafe", "check", "diner"};
    QTest::newRow("empty") << "" << QStringList{"words", "spice", "phone", "cafe", "check", "diner"};
    QTest::newRow("deleted rows are never found") << "gone" << QStringList();
}

void TestTransactionQueries::searchText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    Ledger ledger;
    ledger.add(QStringLiteral("diner"), QStringLiteral("a"), kDay, QStringLiteral("Joe's Diner"), -2024,
               QStringLiteral("anniversary 2024"));
    // Built by hand because Ledger::add has no parameter for the check number.
    Transaction check = transaction(QStringLiteral("check"), QStringLiteral("a"), kDay.addDays(1),
                                    QStringLiteral("Landlord"), -100000);
    check.checkNumber = QStringLiteral("1042");
    QVERIFY(ledger.repo.insert(check));
    ledger.add(QStringLiteral("cafe"), QStringLiteral("b"), kDay.addDays(2), QStringLiteral("Crème Brûlée Café"), -800);
    ledger.add(QStringLiteral("phone"), QStringLiteral("b"), kDay.addDays(3), QStringLiteral("AT&T Wireless"), -6000);
    ledger.add(QStringLiteral("spice"), QStringLiteral("a"), kDay.addDays(4), QStringLiteral("Spice Shop"), -900,
               QStringLiteral("salt or pepper"));
    ledger.add(QStringLiteral("words"), QStringLiteral("a"), kDay.addDays(5), QStringLiteral("Andes Notary Nearby"), -1);
    ledger.add(QStringLiteral("gone"), QStringLiteral("a"), kDay.addDays(6), QStringLiteral("Gone Shop"), -1);
    QVERIFY(ledger.repo.softDelete(QStringLiteral("gone")));

    const QList<RegisterEntry> found = ledger.repo.search(text, SearchFilters());
    QCOMPARE(entryIds(found), expected);
    // Search results can span accounts, so they carry no running balance and the field stays 0.
    for (const RegisterEntry& e : found)
        QCOMPARE(e.runningBalance, 0);
}

void TestTransactionQueries::searchFilters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("accountId");
    QTest::addColumn<QString>("categoryId");
    QTest::addColumn<QDate>("dateFrom");
    QTest::addColumn<QDate>("dateTo");
    QTest::addColumn<int>("cleared");          // -1 unset, 0 false, 1 true
    QTest::addColumn<QStringList>("expected");  // newest first

    // A default QDate is null, which stands for no bound on that side.
    const QDate none;
    QTest::newRow("no filter") << "" << "" << "" << none << none << -1 << QStringList{"b-food", "a-split", "a-food", "a-plain"};
    QTest::newRow("account") << "" << "a" << "" << none << none << -1 << QStringList{"a-split", "a-food", "a-plain"};
    // "a-split" has "food" only on its split line and no category of its own, so the filter does
    // not find it.
    QTest::newRow("category skips split lines") << "" << "" << "food" << none << none << -1 << QStringList{"b-food", "a-food"};
    QTest::newRow("from is inclusive") << "" << "" << "" << kDay.addDays(2) << none << -1 << QStringList{"b-food", "a-split"};
    QTest::newRow("to is inclusive") << "" << "" << "" << none << kDay.addDays(1) << -1 << QStringList{"a-food", "a-plain"};
    QTest::newRow("one day") << "" << "" << "" << kDay.addDays(1) << kDay.addDays(1) << -1 << QStringList{"a-food"};
    // A reversed range matches nothing; the two dates are not swapped.
    QTest::newRow("from after to") << "" << "" << "" << kDay.addDays(3) << kDay << -1 << QStringList();
    QTest::newRow("cleared") << "" << "" << "" << none << none << 1 << QStringList{"a-split", "a-plain"};
    QTest::newRow("uncleared") << "" << "" << "" << none << none << 0 << QStringList{"b-food", "a-food"};
    // All four payees are "Market", so the filters do the work: the account drops "b-food", the
    // category drops "a-plain" and "a-split", and "a-food" is left.
    QTest::newRow("text with every filter") << "market" << "a" << "food" << kDay << kDay.addDays(3) << 0 << QStringList{"a-food"};
    QTest::newRow("text and account") << "market" << "b" << "" << none << none << -1 << QStringList{"b-food"};
}

void TestTransactionQueries::searchFilters()
{
    QFETCH(QString, text);
    QFETCH(QString, accountId);
    QFETCH(QString, categoryId);
    QFETCH(QDate, dateFrom);
    QFETCH(QDate, dateTo);
    QFETCH(int, cleared);
    QFETCH(QStringList, expected);
    Ledger ledger;
    QVERIFY(LedgerFixtures::insertCategory(ledger.db(), QStringLiteral("food"), QStringLiteral("Food")));
    // Days are offsets from kDay. As in Ledger::add, a failed QVERIFY leaves only the lambda.
    const auto add = [&ledger](const QString& id, const QString& account, int day, const QString& category,
                               bool isCleared, bool split) {
        Transaction record = transaction(id, account, kDay.addDays(day), QStringLiteral("Market"), -100);
        record.categoryId = category;
        record.cleared = isCleared;
        record.isSplit = split;
        QVERIFY(ledger.repo.insert(record));
    };
    add(QStringLiteral("a-plain"), QStringLiteral("a"), 0, QString(), true, false);
    add(QStringLiteral("a-food"), QStringLiteral("a"), 1, QStringLiteral("food"), false, false);
    add(QStringLiteral("a-split"), QStringLiteral("a"), 2, QString(), true, true);
    add(QStringLiteral("b-food"), QStringLiteral("b"), 3, QStringLiteral("food"), false, false);
    QSqlQuery line(ledger.db());
    // Written with plain SQL after the rows it refers to. Without this line, a category filter
    // that also looked into split lines would go unnoticed.
    QVERIFY(line.exec(QStringLiteral("INSERT INTO split_lines (id, transaction_id, category_id, amount, created_at, "
                                     "updated_at) VALUES ('s1', 'a-split', 'food', -100, 'x', 'x')")));

    SearchFilters filters;
    filters.accountId = accountId;
    filters.categoryId = categoryId;
    filters.dateFrom = dateFrom;
    filters.dateTo = dateTo;
    // Unset and false differ: unset returns both kinds, false only uncleared rows. So the field is
    // left alone for -1.
    if (cleared >= 0)
        filters.cleared = cleared == 1;
    QCOMPARE(entryIds(ledger.repo.search(text, filters)), expected);
}

void TestTransactionQueries::searchOrderAndCap()
{
    Ledger ledger;
    // One transaction around all 250 inserts spares a commit for each row.
    QVERIFY(ledger.db().transaction());
    for (int i = 0; i < 250; ++i) {
        // Two rows share each day, so i / 2 runs from 0 to 124. The number is padded to three
        // digits, as in "t007".
        Transaction record = transaction(QStringLiteral("t%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("a"),
                                         kDay.addDays(i / 2), QStringLiteral("Coffee"), -i);
        // The second row of each day is created earlier, yet it is the newer by created time below.
        record.createdAt = record.createdAt.addSecs(i % 2 == 0 ? 10 : 5);
        QVERIFY(ledger.repo.insert(record));
    }
    QVERIFY(ledger.db().commit());

    // Without text and with a prefix that every payee matches, the order and the cap must be the
    // same.
    for (const QString& text : {QString(), QStringLiteral("coff")}) {
        const QList<RegisterEntry> found = ledger.repo.search(text, SearchFilters());
        QCOMPARE(found.size(), 200);
        // Day 124 holds t248 (created +10 s) and t249 (created +5 s).
        QCOMPARE(found.at(0).transaction.id, QStringLiteral("t248"));
        QCOMPARE(found.at(1).transaction.id, QStringLiteral("t249"));
        // The newest 200 of 250 rows are t050 to t249. On the oldest day kept, day 25, t050 was
        // created at +10 s and t051 at +5 s, so t051 comes last.
        QCOMPARE(found.last().transaction.id, QStringLiteral("t051"));
        for (int i = 1; i < found.size(); ++i)
            QVERIFY(found.at(i - 1).transaction.date >= found.at(i).transaction.date);
    }
}

void TestTransactionQueries::payeesAreDistinctAndCaseSensitive()
{
    Ledger ledger;
    // Covers a repeat, a pair that differs only in case, an empty payee and a letter outside
    // ASCII. Even positions go to account "b" and odd ones to "a".
    const QStringList payees{"acme", "Zeta", "Acme", "acme", "", "Ärzte", "Bolt"};
    for (int i = 0; i < payees.size(); ++i)
        ledger.add(QStringLiteral("t%1").arg(i), i % 2 ? QStringLiteral("a") : QStringLiteral("b"), kDay, payees[i], 1);
    ledger.add(QStringLiteral("gone"), QStringLiteral("a"), kDay, QStringLiteral("Gone"), 1);
    QVERIFY(ledger.repo.softDelete(QStringLiteral("gone")));

    // Sorted by character code: capitals before small letters, and "Ä" after all of ASCII. The
    // empty payee is left out.
    const QStringList expected{"Acme", "Bolt", "Zeta", "acme", "Ärzte"};
    QCOMPARE(ledger.repo.allDistinctPayees(), expected);
    // The account does not narrow the list: "Acme" and "Bolt" are stored only in "b" and are still
    // returned for "a".
    QCOMPARE(ledger.repo.distinctPayees(QStringLiteral("a")), expected);
    QCOMPARE(ledger.repo.distinctPayees(QStringLiteral("no such account")), expected);
}

void TestTransactionQueries::mostRecentByPayee()
{
    Ledger ledger;
    const auto add = [&ledger](const QString& id, const QString& account, int day, int createdSecond,
                               const QString& payee) {
        Transaction record = transaction(id, account, kDay.addDays(day), payee, -100);
        record.createdAt = record.createdAt.addSecs(createdSecond);
        QVERIFY(ledger.repo.insert(record));
    };
    // Has the latest created time of all but an earlier date, so it would win if created time were
    // compared before the date.
    add(QStringLiteral("old"), QStringLiteral("a"), 0, 50, QStringLiteral("Grocer"));
    add(QStringLiteral("latest"), QStringLiteral("a"), 1, 2, QStringLiteral("Grocer"));
    // Same day as "latest" and stored after it, but created a second earlier: created time must
    // decide here, not insertion.
    add(QStringLiteral("same-day-earlier"), QStringLiteral("a"), 1, 1, QStringLiteral("Grocer"));
    // This row and the next have later dates than "latest", so either would win if deleted rows or
    // other accounts were not left out.
    add(QStringLiteral("deleted"), QStringLiteral("a"), 5, 0, QStringLiteral("Grocer"));
    add(QStringLiteral("elsewhere"), QStringLiteral("b"), 9, 0, QStringLiteral("Grocer"));
    QVERIFY(ledger.repo.softDelete(QStringLiteral("deleted")));

    std::optional<Transaction> found = ledger.repo.mostRecentByPayee(QStringLiteral("Grocer"), QStringLiteral("a"));
    QVERIFY(found);
    QCOMPARE(found->id, QStringLiteral("latest"));
    QCOMPARE(ledger.repo.mostRecentByPayee(QStringLiteral("Grocer"), QStringLiteral("b"))->id, QStringLiteral("elsewhere"));
    // The payee must match exactly: a difference in case, or the trailing space on the next line,
    // finds nothing.
    QVERIFY(!ledger.repo.mostRecentByPayee(QStringLiteral("grocer"), QStringLiteral("a")));
    QVERIFY(!ledger.repo.mostRecentByPayee(QStringLiteral("Grocer "), QStringLiteral("a")));
    QVERIFY(!ledger.repo.mostRecentByPayee(QStringLiteral("Grocer"), QStringLiteral("c")));
}

void TestTransactionQueries::nextCheckNumber_data()
{
    QTest::addColumn<QStringList>("checkNumbers");
    QTest::addColumn<QString>("expected");   // empty: no value
    QTest::newRow("no check numbers") << QStringList{"", ""} << "";
    QTest::newRow("plain successor") << QStringList{"99", "", "100"} << "101";
    // Numbers are compared by value. Compared as text, "99" would rank above "0100" and the result
    // would be 100.
    QTest::newRow("leading zeros dropped") << QStringList{"99", "0100"} << "101";
    // "1001A" ranks by its leading digits, 1001, and so beats 100. As it is not a number as a
    // whole, there is no suggestion, and the query does not fall back to 101.
    QTest::newRow("highest does not parse whole") << QStringList{"99", "100", "1001A"} << "";
    // "abc" ranks as 0, below 5, so it does not get in the way. Alone, as in the next row, it is
    // the highest and gives no value.
    QTest::newRow("text without a number counts as 0") << QStringList{"abc", "5"} << "6";
    QTest::newRow("only text") << QStringList{"abc"} << "";
    QTest::newRow("spaces and sign") << QStringList{" +41 "} << "42";
    QTest::newRow("negative") << QStringList{"-3"} << "-2";
    QTest::newRow("beyond 32 bits") << QStringList{"99999999999"} << "";
    // The highest stored number must fit in 32 bits, but its successor need not: 2147483647 + 1
    // has to be worked out in a wider type.
    QTest::newRow("largest 32-bit value") << QStringList{"2147483647"} << "2147483648";
}

void TestTransactionQueries::nextCheckNumber()
{
    QFETCH(QStringList, checkNumbers);
    QFETCH(QString, expected);
    Ledger ledger;
    for (int i = 0; i < checkNumbers.size(); ++i) {
        Transaction record = transaction(QStringLiteral("t%1").arg(i), QStringLiteral("a"), kDay, QStringLiteral("P"), -1);
        record.checkNumber = checkNumbers[i];
        QVERIFY(ledger.repo.insert(record));
    }
    // Higher numbers in a deleted row and in another account do not count.
    Transaction deleted = transaction(QStringLiteral("deleted"), QStringLiteral("a"), kDay, QStringLiteral("P"), -1);
    // If this row counted, the answer would be 5001, above every expected value that comes from a
    // smaller number.
    deleted.checkNumber = QStringLiteral("5000");
    QVERIFY(ledger.repo.insert(deleted));
    QVERIFY(ledger.repo.softDelete(deleted.id));
    Transaction other = transaction(QStringLiteral("other"), QStringLiteral("b"), kDay, QStringLiteral("P"), -1);
    other.checkNumber = QStringLiteral("6000");
    QVERIFY(ledger.repo.insert(other));

    const std::optional<QString> next = ledger.repo.nextCheckNumber(QStringLiteral("a"));
    QCOMPARE(next.value_or(QString()), expected);
    // The comparison above cannot tell no value from an empty string, as value_or maps both to the
    // same text. This one can.
    QCOMPARE(next.has_value(), !expected.isEmpty());
}

void TestTransactionQueries::readsEmitNothing()
{
    Ledger ledger(100);
    ledger.add(QStringLiteral("t1"), QStringLiteral("a"), kDay, QStringLiteral("P"), 1);
    // Created after the row is stored, so signals from the setup are not counted.
    QSignalSpy changed(&ledger.repo, &TransactionRepository::transactionsChanged);
    ledger.repo.getRegister(QStringLiteral("a"));
    ledger.repo.search(QStringLiteral("p"), SearchFilters());
    ledger.repo.allDistinctPayees();
    ledger.repo.mostRecentByPayee(QStringLiteral("P"), QStringLiteral("a"));
    ledger.repo.nextCheckNumber(QStringLiteral("a"));
    QCOMPARE(changed.count(), 0);
}

// The include that follows brings in the meta-object code for the Q_OBJECT class declared in this
// source, so it has to come after the class.
TALLIMOR_TEST_GUILESS_MAIN(TestTransactionQueries)
#include "tst_transactionqueries.moc"
