/*
 * Runs TransactionRepository against a temporary SQLite ledger and looks at a write from three
 * sides: the record as the repository reads it back, the raw text in the column, and the
 * transactionsChanged signals it emitted. Each test builds its own Ledger, so rows and signal
 * counts do not carry over between data rows. The spies are created after the setup writes, so
 * their counts cover only the calls under test. The helpers go past the repository with direct
 * SQL, to see stored text or to plant deletion times that the repository would otherwise take from
 * the clock.
 */
#include "data/AccountRepository.h"
#include "data/SqlValue.h"
#include "data/TransactionRepository.h"
#include "support/LedgerFixtures.h"
#include "support/TempLedger.h"
#include "support/TestMain.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>

using LedgerFixtures::transaction;

namespace {

// Shared booking date. Tests that need an earlier or later row derive it with addDays, so the
// expected order can be read off the offsets.
const QDate kDay(2025, 3, 1);

// Keeps the order of the rows, so comparing the result also checks sorting. Callers that have no
// order to check sort the list first.
QStringList ids(const QList<Transaction>& rows)
{
    QStringList result;
    for (const Transaction& t : rows)
        result << t.id;
    return result;
}

// Reads a column past the repository's own conversions. The column is pasted into the SQL because
// a bound value cannot name one, which also lets callers pass an expression over several columns.
// A failed query and an unknown id both give "<no row>".
QString stored(TempLedger& ledger, const QString& column, const QString& id)
{
    QSqlQuery query(ledger.database()->db());
    query.prepare(QStringLiteral("SELECT %1 FROM transactions WHERE id = ?").arg(column));
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    // A NULL gets its own marker, since toString() alone would turn it into the same empty text as
    // an empty column.
    return query.value(0).isNull() ? QStringLiteral("NULL") : query.value(0).toString();
}

// Ids of the live rows whose payee, memo or check number the index finds.
QStringList matching(TempLedger& ledger, const QString& expression)
{
    QStringList result;
    QSqlQuery query(ledger.database()->db());
    // Index entries and table rows belong together by rowid, not by id. There is no condition on
    // deleted_at, so a soft-deleted row is found for as long as the index holds it, which the soft
    // delete cases below count on. The ORDER BY makes the result comparable with a fixed list.
    query.prepare(QStringLiteral("SELECT t.id FROM transactions_fts JOIN transactions t ON t.rowid = "
                                 "transactions_fts.rowid WHERE transactions_fts MATCH ? ORDER BY t.id"));
    query.addBindValue(expression);
    // A query that fails, for example on a malformed MATCH expression, must not look like a search
    // without hits.
    if (!query.exec())
        return {QStringLiteral("<failed>")};
    while (query.next())
        result << query.value(0).toString();
    return result;
}

// Plants a chosen deletion time, which softDelete cannot do because it stamps the current time.
// The row is also set to 'synced', so a later Pending status must come from the repository call
// under test. updated_at is left alone.
void setDeletedAt(TempLedger& ledger, const QString& id, const QString& stamp)
{
    QSqlQuery query(ledger.database()->db());
    query.prepare(QStringLiteral("UPDATE transactions SET deleted_at = ?, sync_status = 'synced' WHERE id = ?"));
    query.addBindValue(stamp);
    query.addBindValue(id);
    // QVERIFY leaves only this helper when it fails: the failure is recorded, but the calling test
    // runs on.
    QVERIFY(query.exec());
}

// A ledger with accounts "a" and "b" and the category "food".
struct Ledger {
    // Has to stay the first member. Members are initialised in declaration order and destroyed in
    // reverse, so the database exists before the repositories take its pointer and is still there
    // when they go.
    TempLedger temp;
    AccountRepository accounts{temp.database()};
    TransactionRepository repo{temp.database()};

    // Adds the rows that the foreign keys of a transaction refer to. An account or category
    // outside this set, such as "zz" in insertRefusals, makes an insert fail.
    Ledger()
    {
        accounts.insert(LedgerFixtures::account(QStringLiteral("a"), QStringLiteral("Checking")));
        accounts.insert(LedgerFixtures::account(QStringLiteral("b"), QStringLiteral("Savings")));
        LedgerFixtures::insertCategory(temp.database()->db(), QStringLiteral("food"), QStringLiteral("Food"));
    }
    QSqlDatabase& db() { return temp.database()->db(); }
};

}

// Qt Test finds the private slots by name through the meta-object. A slot ending in _data fills
// the table for the test whose name it extends, and that test then runs once for each row.
class TestTransactionRepository : public QObject
{
    Q_OBJECT

private slots:
    void insertStoresEveryFieldAndReadsItBack();
    void timestampsAreStoredInUtc_data();
    void timestampsAreStoredInUtc();
    void insertRefusals_data();
    void insertRefusals();
    void updateRewritesOnlyItsColumns();
    void softDelete();
    void softDeleteByAccount();
    void restoreByAccountWithCutoff_data();
    void restoreByAccountWithCutoff();
    void markSyncedAndResync();
    void failedWritesWarnAndStaySilent_data();
    void failedWritesWarnAndStaySilent();
    void listsAndTheirOrder();
    void fullTextIndexFollowsEveryWrite_data();
    void fullTextIndexFollowsEveryWrite();
    void integrityCheckSeesAReplace();
};

void TestTransactionRepository::insertStoresEveryFieldAndReadsItBack()
{
    Ledger ledger;
    QSignalSpy changed(&ledger.repo, &TransactionRepository::transactionsChanged);

    // The text fields get distinct values, so a column that is left out or bound to the wrong
    // field shows up when the row is read back.
    Transaction record = transaction(QStringLiteral("t1"), QStringLiteral("a"), kDay, QStringLiteral("Grocer"), -4599);
    record.memo = QStringLiteral("weekly");
    record.categoryId = QStringLiteral("food");
    record.checkNumber = QStringLiteral("1001");
    record.cleared = true;
    record.reconciled = true;
    // No row "t2" exists yet and the insert still succeeds, so a transfer link is not held to an
    // existing transaction. The two sides of a transfer can therefore be inserted one after the
    // other.
    record.transferLinkId = QStringLiteral("t2");
    record.transferDestAccountId = QStringLiteral("b");
    record.isSplit = true;
    record.recurringId = QStringLiteral("r1");
    record.version = 3;
    record.syncStatus = SyncStatus::Synced;
    record.serverId = QStringLiteral("srv");
    // Replaces the -4599 from above with an amount far below the 32-bit minimum of -2147483648, so
    // a narrowing anywhere between record, column and record would change it.
    record.amount = -9000000000000LL;
    record.deletedAt = LedgerFixtures::fixedStamp();  // never written by insert
    QVERIFY(ledger.repo.insert(record));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("a"));

    const std::optional<Transaction> read = ledger.repo.getById(QStringLiteral("t1"));
    QVERIFY(read);
    QCOMPARE(read->accountId, QStringLiteral("a"));
    QCOMPARE(read->date, kDay);
    QCOMPARE(read->payee, record.payee);
    QCOMPARE(read->memo, record.memo);
    QCOMPARE(read->amount, record.amount);
    QCOMPARE(read->categoryId, record.categoryId);
    QCOMPARE(read->checkNumber, record.checkNumber);
    QVERIFY(read->cleared && read->reconciled && read->isSplit);
    QCOMPARE(read->transferLinkId, record.transferLinkId);
    QCOMPARE(read->transferDestAccountId, record.transferDestAccountId);
    QCOMPARE(read->recurringId, record.recurringId);
    QCOMPARE(read->version, 3);
    QCOMPARE(read->syncStatus, SyncStatus::Synced);
    QCOMPARE(read->serverId, record.serverId);
    // Insert keeps the times it is given rather than stamping the current one. The fixture's stamp
    // is 09:26:53 UTC on 14 March 2025, as the stored text further down shows.
    QCOMPARE(read->createdAt, LedgerFixtures::fixedStamp());
    QCOMPARE(read->updatedAt, LedgerFixtures::fixedStamp());
    QVERIFY(!read->deletedAt);
    QCOMPARE(stored(ledger.temp, QStringLiteral("date"), record.id), QStringLiteral("2025-03-01"));
    QCOMPARE(stored(ledger.temp, QStringLiteral("created_at"), record.id), QStringLiteral("2025-03-14T09:26:53Z"));
    QCOMPARE(stored(ledger.temp, QStringLiteral("deleted_at"), record.id), QStringLiteral("NULL"));

    // No category is stored as NULL, so the foreign key accepts it.
    QVERIFY(ledger.repo.insert(transaction(QStringLiteral("t2"), QStringLiteral("b"), kDay, QStringLiteral("x"), 1)));
    QCOMPARE(stored(ledger.temp, QStringLiteral("category_id"), QStringLiteral("t2")), QStringLiteral("NULL"));
    // The NULL comes back as an empty id, so a record without a category looks the same before and
    // after storing.
    QCOMPARE(ledger.repo.getById(QStringLiteral("t2"))->categoryId, QString());
    // The signal argument is the account of the written record, so the second emission names "b"
    // where the first named "a".
    QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("b"));
    QCOMPARE(LedgerFixtures::fullTextIndexError(ledger.db()), QString());
}

void TestTransactionRepository::timestampsAreStoredInUtc_data()
{
    QTest::addColumn<QDateTime>("createdAt");
    // Every row below is this same instant, written in another form, so they share one expected
    // text.
    const QDateTime utc(QDate(2025, 3, 14), QTime(9, 26, 53), Qt::UTC);
    // The fraction is cut off, not rounded: 09:26:53.640 must be stored as second 53, where
    // rounding would give 54.
    QTest::newRow("utc, milliseconds dropped") << utc.addMSecs(640);
    QTest::newRow("offset from utc") << utc.toOffsetFromUtc(2 * 3600);
    // Ten hours west the clock shows 23:26:53 on 13 March, so text stored without conversion would
    // have the wrong day as well as the wrong hour.
    QTest::newRow("west of utc across midnight") << utc.toOffsetFromUtc(-10 * 3600);
    QTest::newRow("local time") << utc.toLocalTime();
}

void TestTransactionRepository::timestampsAreStoredInUtc()
{
    // Deletion cutoffs and created-time ordering compare the stored texts,
    // which only order like the times when all are in one zone.
    QFETCH(QDateTime, createdAt);
    // For example, 11:26:53 at two hours east is 09:26:53 UTC. Stored as local text it would sort
    // after a cutoff of 10:00:00Z, although it lies before it.
    Ledger ledger;
    Transaction record = transaction(QStringLiteral("t1"), QStringLiteral("a"), kDay, QStringLiteral("P"), 1);
    record.createdAt = createdAt;
    QVERIFY(ledger.repo.insert(record));
    QCOMPARE(stored(ledger.temp, QStringLiteral("created_at"), record.id), QStringLiteral("2025-03-14T09:26:53Z"));
    QCOMPARE(ledger.repo.getById(record.id)->createdAt, LedgerFixtures::fixedStamp());
}

void TestTransactionRepository::insertRefusals_data()
{
    // The fault is a key that insertRefusals turns into one spoiled field. The row title is only
    // for the test log.
    QTest::addColumn<QString>("fault");
    QTest::newRow("existing id") << "duplicate";
    // A soft-deleted row still occupies its id, so inserting the id again is refused instead of
    // reviving or replacing the row.
    QTest::newRow("existing soft-deleted id") << "deleted duplicate";
    // The payee here is a null QString, which is not the same as a payee of empty text.
    QTest::newRow("payee never set") << "payee";
    QTest::newRow("invalid date") << "date";
    QTest::newRow("invalid created time") << "created";
    QTest::newRow("invalid updated time") << "updated";
    QTest::newRow("unknown account") << "account";
    QTest::newRow("unknown category") << "category";
}

void TestTransactionRepository::insertRefusals()
{
    QFETCH(QString, fault);
    Ledger ledger;
    // This row must come through each refused insert unchanged, with payee "P". It also provides
    // the id for the duplicate cases.
    QVERIFY(ledger.repo.insert(transaction(QStringLiteral("t1"), QStringLiteral("a"), kDay, QStringLiteral("P"), 1)));
    if (fault == QLatin1String("deleted duplicate"))
        QVERIFY(ledger.repo.softDelete(QStringLiteral("t1")));
    // Created after the optional deletion, whose own signal would otherwise be counted.
    QSignalSpy changed(&ledger.repo, &TransactionRepository::transactionsChanged);

    // Valid as it stands, so the one field spoiled below is the only reason for a refusal. A new
    // fault key needs its own branch, because an unmatched key ends up in the category case.
    Transaction record = transaction(QStringLiteral("t2"), QStringLiteral("a"), kDay, QStringLiteral("Q"), 2);
    // Matches both "duplicate" and "deleted duplicate". They differ only in whether "t1" was
    // soft-deleted beforehand.
    if (fault.endsWith(QLatin1String("duplicate")))
        record.id = QStringLiteral("t1");
    else if (fault == QLatin1String("payee"))
        record.payee = QString();
    else if (fault == QLatin1String("date"))
        record.date = QDate();
    else if (fault == QLatin1String("created"))
        record.createdAt = QDateTime();
    else if (fault == QLatin1String("updated"))
        record.updatedAt = QDateTime();
    else if (fault == QLatin1String("account"))
        record.accountId = QStringLiteral("zz");
    else
        record.categoryId = QStringLiteral("zz");

    // Has to come before the insert. The test also fails if the warning does not arrive, and the
    // ".+" demands that it carries some error text.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^TransactionRepository::insert failed: \".+\"$")));
    QVERIFY(!ledger.repo.insert(record));
    QCOMPARE(changed.count(), 0);
    // Counts soft-deleted rows too, so the answer is 1 in every case. Together with the payee
    // check it shows that a duplicate neither added a row nor overwrote "P" with "Q".
    QCOMPARE(ledger.temp.scalar(QStringLiteral("SELECT COUNT(*) FROM transactions")).toInt(), 1);
    QCOMPARE(ledger.repo.getById(QStringLiteral("t1"))->payee, QStringLiteral("P"));
    QCOMPARE(LedgerFixtures::fullTextIndexError(ledger.db()), QString());
}

void TestTransactionRepository::updateRewritesOnlyItsColumns()
{
    Ledger ledger;
    QVERIFY(ledger.repo.insert(transaction(QStringLiteral("t1"), QStringLiteral("a"), kDay, QStringLiteral("Old"), 1)));
    // Deleting the row first makes it possible to see that update leaves deleted_at as it was.
    QVERIFY(ledger.repo.softDelete(QStringLiteral("t1")));
    const QString deletedAt = stored(ledger.temp, QStringLiteral("deleted_at"), QStringLiteral("t1"));
    QSignalSpy changed(&ledger.repo, &TransactionRepository::transactionsChanged);

    // Mixes values that update must store with ones it must ignore: the account "b", the created
    // time in 2001, the updated time in 2026, version 5 and the Conflict status.
    Transaction record = transaction(QStringLiteral("t1"), QStringLiteral("b"), kDay.addDays(1), QStringLiteral("New"), -7);
    record.memo = QStringLiteral("m");
    record.categoryId = QStringLiteral("food");
    record.checkNumber = QStringLiteral("12");
    record.cleared = true;
    record.version = 5;
    record.syncStatus = SyncStatus::Conflict;
    record.createdAt = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    record.updatedAt = QDateTime(QDate(2026, 2, 2), QTime(2, 2, 2), Qt::UTC);
    QVERIFY(ledger.repo.update(record));
    QCOMPARE(changed.count(), 1);
    // The signal takes the account from the record passed in, here "b", while the stored row stays
    // in "a".
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("b"));

    const Transaction read = *ledger.repo.getById(QStringLiteral("t1"));
    // The account and the created time are set at insert. Neither update nor, further down,
    // storePulled changes them.
    QCOMPARE(read.accountId, QStringLiteral("a"));
    QCOMPARE(read.createdAt, LedgerFixtures::fixedStamp());
    QCOMPARE(stored(ledger.temp, QStringLiteral("deleted_at"), QStringLiteral("t1")), deletedAt);
    QCOMPARE(read.date, kDay.addDays(1));
    QCOMPARE(read.payee, QStringLiteral("New"));
    QCOMPARE(read.amount, -7);
    QCOMPARE(read.categoryId, QStringLiteral("food"));
    QCOMPARE(read.checkNumber, QStringLiteral("12"));
    QVERIFY(read.cleared);
    // The user's write: one version more than the stored row (the insert's
    // 1 and the deletion's 2), pending, updated now.
    QCOMPARE(read.version, 3);
    QCOMPARE(read.syncStatus, SyncStatus::Pending);
    // The time must be newer than the fixture's stamp and must not be the 2026 value from the
    // record, which leaves the repository's own clock.
    QVERIFY(read.updatedAt > LedgerFixtures::fixedStamp() && read.updatedAt != record.updatedAt);

    // The engine's write of a pulled record stores it as given, deleted
    // time, version and status included.
    record.syncStatus = SyncStatus::Synced;
    record.serverId = QStringLiteral("srv-t1");
    record.deletedAt = QDateTime(QDate(2026, 3, 3), QTime(3, 3, 3), Qt::UTC);
    // Gets the same record that update has just handled, so the differences below come from the
    // method and not from the input: version 5 and the 2026 times are now stored.
    QVERIFY(ledger.repo.storePulled(record));
    const Transaction pulled = *ledger.repo.getById(QStringLiteral("t1"));
    QCOMPARE(pulled.version, 5);
    QCOMPARE(pulled.syncStatus, SyncStatus::Synced);
    QCOMPARE(pulled.serverId, QStringLiteral("srv-t1"));
    QCOMPARE(pulled.updatedAt, record.updatedAt);
    QCOMPARE(pulled.deletedAt, record.deletedAt);
    QCOMPARE(pulled.accountId, QStringLiteral("a"));
    QCOMPARE(pulled.createdAt, LedgerFixtures::fixedStamp());
    QCOMPARE(LedgerFixtures::fullTextIndexError(ledger.db()), QString());

    // Clearing the category must write NULL over the earlier "food". Empty text would name a
    // category that does not exist and break the foreign key.
    record.categoryId.clear();
    QVERIFY(ledger.repo.update(record));
    QCOMPARE(stored(ledger.temp, QStringLiteral("category_id"), QStringLiteral("t1")), QStringLiteral("NULL"));

    // An id that names no row changes nothing and still counts as done.
    record.id = QStringLiteral("ghost");
    QVERIFY(ledger.repo.update(record));
    // Four successful writes, four signals: the first update, storePulled, the cleared category
    // and the "ghost" update, which signals although no row changed.
    QCOMPARE(changed.count(), 4);
    QVERIFY(!ledger.repo.getById(QStringLiteral("ghost")));
}

void TestTransactionRepository::softDelete()
{
    Ledger ledger;
    // The two rows are the sides of one transfer, each linked to the other. "out" starts as Synced
    // so that the change to Pending is visible.
    Transaction out = transaction(QStringLiteral("out"), QStringLiteral("a"), kDay, QStringLiteral("Transfer to Savings"), -100);
    out.transferLinkId = QStringLiteral("in");
    out.syncStatus = SyncStatus::Synced;
    Transaction in = transaction(QStringLiteral("in"), QStringLiteral("b"), kDay, QStringLiteral("Transfer from Checking"), 100);
    in.transferLinkId = QStringLiteral("out");
    QVERIFY(ledger.repo.insert(in));
    QVERIFY(ledger.repo.insert(out));
    QSignalSpy changed(&ledger.repo, &TransactionRepository::transactionsChanged);

    // Unlike update, softDelete reports an unknown id as false and emits nothing.
    QVERIFY(!ledger.repo.softDelete(QStringLiteral("missing")));
    QCOMPARE(changed.count(), 0);

    // Stored times have whole seconds, so a deletion in the same second as this reading is equal
    // to it. That is why the comparisons use >= and not >.
    const QDateTime before = SqlValue::nowUtc();
    QVERIFY(ledger.repo.softDelete(QStringLiteral("out")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("a"));
    const Transaction read = *ledger.repo.getById(QStringLiteral("out"));
    QVERIFY(read.deletedAt && *read.deletedAt >= before);
    // One stamp serves both columns, so the deletion also counts as the row's latest change.
    QCOMPARE(read.updatedAt, *read.deletedAt);
    QCOMPARE(read.syncStatus, SyncStatus::Pending);
    // The linked side stays live. Removing a whole transfer takes one call for each side.
    QVERIFY(!ledger.repo.getById(QStringLiteral("in"))->isDeleted());
    // getByAccount leaves deleted rows out, while getById above still returned the row with its
    // deletion time.
    QCOMPARE(ids(ledger.repo.getByAccount(QStringLiteral("a"))), QStringList());

    // A row already deleted is stamped again.
    setDeletedAt(ledger.temp, QStringLiteral("out"), QStringLiteral("2020-01-01T00:00:00Z"));
    QVERIFY(ledger.repo.softDelete(QStringLiteral("out")));
    QVERIFY(*ledger.repo.getById(QStringLiteral("out"))->deletedAt >= before);
    QCOMPARE(changed.count(), 2);
}

void TestTransactionRepository::softDeleteByAccount()
{
    Ledger ledger;
    for (const QString& id : {QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3")})
        QVERIFY(ledger.repo.insert(transaction(id, QStringLiteral("a"), kDay, id, 1)));
    QVERIFY(ledger.repo.insert(transaction(QStringLiteral("b1"), QStringLiteral("b"), kDay, QStringLiteral("b1"), 1)));
    // "a3" is deleted long before the others. The call on its account must neither count it nor
    // stamp it again.
    setDeletedAt(ledger.temp, QStringLiteral("a3"), QStringLiteral("2020-01-01T00:00:00Z"));
    QSignalSpy changed(&ledger.repo, &TransactionRepository::transactionsChanged);

    // An account without matching rows gives 0 and no signal, so listeners are not told of a
    // change that did not happen.
    QCOMPARE(ledger.repo.softDeleteByAccount(QStringLiteral("nobody")), 0);
    QCOMPARE(changed.count(), 0);

    // Only the live rows "a1" and "a2" count, and they are announced by one signal for the
    // account, not one for each row.
    QCOMPARE(ledger.repo.softDeleteByAccount(QStringLiteral("a")), 2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("a"));
    const QString stamp = stored(ledger.temp, QStringLiteral("deleted_at"), QStringLiteral("a1"));
    QVERIFY(stamp.endsWith(QLatin1Char('Z')));
    // All rows of one call share a stamp. A later restoreByAccount with a cutoff can therefore
    // take them back as a group.
    QCOMPARE(stored(ledger.temp, QStringLiteral("deleted_at"), QStringLiteral("a2")), stamp);
    QCOMPARE(stored(ledger.temp, QStringLiteral("updated_at"), QStringLiteral("a2")), stamp);
    // The earlier deletion keeps its own time and status. That difference is what lets a cutoff
    // tell it from the rows deleted with the account.
    QCOMPARE(stored(ledger.temp, QStringLiteral("deleted_at"), QStringLiteral("a3")), QStringLiteral("2020-01-01T00:00:00Z"));
    QCOMPARE(stored(ledger.temp, QStringLiteral("sync_status"), QStringLiteral("a3")), QStringLiteral("synced"));
    QCOMPARE(ids(ledger.repo.getByAccount(QStringLiteral("b"))), QStringList{"b1"});

    // The rows are already deleted, so a repeated call finds nothing to change and stays silent.
    // softDelete on a single row, by contrast, stamps and signals again.
    QCOMPARE(ledger.repo.softDeleteByAccount(QStringLiteral("a")), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(LedgerFixtures::fullTextIndexError(ledger.db()), QString());
}

void TestTransactionRepository::restoreByAccountWithCutoff_data()
{
    QTest::addColumn<QString>("cutoff");
    // Must be listed in alphabetical order, because the test sorts the live ids before comparing.
    QTest::addColumn<QStringList>("restored");
    // The rows were deleted at 10:00:00 ("early"), 10:00:20 ("together") and
    // 10:00:30 ("account"), the last with the account itself.
    QTest::newRow("account time less ten seconds")
        << "2025-03-14T10:00:20Z" << QStringList{"account", "together"};
    // The cutoff is inclusive: a row comes back if its deleted_at is at or after it. 10:00:20
    // above takes "together" but leaves "early" at 10:00:00, and 10:00:30 takes only "account".
    QTest::newRow("equal time is restored") << "2025-03-14T10:00:30Z" << QStringList{"account"};
    QTest::newRow("later than every deletion") << "2025-03-14T10:00:31Z" << QStringList();
    QTest::newRow("before every deletion") << "2000-01-01T00:00:00Z" << QStringList{"account", "early", "together"};
}

void TestTransactionRepository::restoreByAccountWithCutoff()
{
    QFETCH(QString, cutoff);
    QFETCH(QStringList, restored);
    Ledger ledger;
    const QList<std::pair<QString, QString>> rows{{QStringLiteral("early"), QStringLiteral("2025-03-14T10:00:00Z")},
                                                   {QStringLiteral("together"), QStringLiteral("2025-03-14T10:00:20Z")},
                                                   {QStringLiteral("account"), QStringLiteral("2025-03-14T10:00:30Z")}};
    for (const auto& [id, stamp] : rows) {
        QVERIFY(ledger.repo.insert(transaction(id, QStringLiteral("a"), kDay, id, 1)));
        setDeletedAt(ledger.temp, id, stamp);
    }
    QVERIFY(ledger.repo.insert(transaction(QStringLiteral("other"), QStringLiteral("b"), kDay, QStringLiteral("o"), 1)));
    // Has the same deletion time as "account" but belongs to "b", so only the restriction to the
    // account keeps it deleted.
    setDeletedAt(ledger.temp, QStringLiteral("other"), QStringLiteral("2025-03-14T10:00:30Z"));
    QSignalSpy changed(&ledger.repo, &TransactionRepository::transactionsChanged);

    const QDateTime before = SqlValue::nowUtc();
    QCOMPARE(ledger.repo.restoreByAccount(QStringLiteral("a"), cutoff), restored.size());
    // A restore that matches no row returns 0 and emits nothing. Otherwise one signal covers all
    // restored rows.
    QCOMPARE(changed.count(), restored.isEmpty() ? 0 : 1);
    if (!restored.isEmpty())
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("a"));
    // The rows share their date and created time, so their order in the list settles nothing and
    // is removed by sorting.
    QStringList live = ids(ledger.repo.getByAccount(QStringLiteral("a")));
    live.sort();
    QCOMPARE(live, restored);
    for (const QString& id : restored) {
        const Transaction read = *ledger.repo.getById(id);
        // setDeletedAt left the rows as 'synced', so Pending shows that the restore itself is
        // marked for the next sync.
        QCOMPARE(read.syncStatus, SyncStatus::Pending);
        QVERIFY(read.updatedAt >= before);
    }
    QVERIFY(ledger.repo.getById(QStringLiteral("other"))->isDeleted());
    QCOMPARE(LedgerFixtures::fullTextIndexError(ledger.db()), QString());
}

void TestTransactionRepository::markSyncedAndResync()
{
    Ledger ledger;
    // One live row for each status, plus "d1", which is deleted below to see how the sync methods
    // treat deleted rows.
    const QList<std::pair<QString, SyncStatus>> rows{{QStringLiteral("s1"), SyncStatus::Synced},
                                                      {QStringLiteral("c1"), SyncStatus::Conflict},
                                                      {QStringLiteral("p1"), SyncStatus::Pending},
                                                      {QStringLiteral("d1"), SyncStatus::Pending}};
    for (const auto& [id, status] : rows) {
        Transaction record = transaction(id, QStringLiteral("a"), kDay, id, 1);
        record.syncStatus = status;
        QVERIFY(ledger.repo.insert(record));
    }
    QVERIFY(ledger.repo.softDelete(QStringLiteral("d1")));
    QSignalSpy changed(&ledger.repo, &TransactionRepository::transactionsChanged);

    QCOMPARE(ids(ledger.repo.getPending()).size(), 2);  // p1 and the deleted d1
    const QString updated = stored(ledger.temp, QStringLiteral("updated_at"), QStringLiteral("d1"));
    // Stores the server id and the status but neither touches updated_at nor signals. An id
    // without a row still gives true, as the next call shows.
    QVERIFY(ledger.repo.markSynced(QStringLiteral("d1"), QStringLiteral("srv-d")));
    QVERIFY(ledger.repo.markSynced(QStringLiteral("missing"), QStringLiteral("srv-x")));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(ledger.repo.getById(QStringLiteral("d1"))->serverId, QStringLiteral("srv-d"));
    QCOMPARE(ledger.repo.getById(QStringLiteral("d1"))->syncStatus, SyncStatus::Synced);
    QCOMPARE(stored(ledger.temp, QStringLiteral("updated_at"), QStringLiteral("d1")), updated);

    // Changes "s1" and "c1". "p1" is already pending, and "d1" is Synced by now but deleted, so it
    // is passed over.
    QCOMPARE(ledger.repo.markAllPendingForResync(), 2);
    QCOMPARE(changed.count(), 1);
    // The write is not limited to one account, so the signal names none.
    QCOMPARE(changed.at(0).at(0).toString(), QString());
    QCOMPARE(ledger.repo.getById(QStringLiteral("d1"))->syncStatus, SyncStatus::Synced);
    QCOMPARE(ledger.repo.getById(QStringLiteral("c1"))->updatedAt, LedgerFixtures::fixedStamp());
    // Each live row is pending by now, so a second call has nothing to change and emits no signal.
    QCOMPARE(ledger.repo.markAllPendingForResync(), 0);
    QCOMPARE(changed.count(), 1);
}

void TestTransactionRepository::failedWritesWarnAndStaySilent_data()
{
    // The key doubles as the method name in the expected warning, so it must be spelled exactly
    // like the method.
    QTest::addColumn<QString>("operation");
    QTest::newRow("update") << "update";
    QTest::newRow("softDelete") << "softDelete";
    QTest::newRow("softDeleteByAccount") << "softDeleteByAccount";
    QTest::newRow("restoreByAccount") << "restoreByAccount";
    QTest::newRow("markAllPendingForResync") << "markAllPendingForResync";
}

void TestTransactionRepository::failedWritesWarnAndStaySilent()
{
    QFETCH(QString, operation);
    Ledger ledger;
    Transaction record = transaction(QStringLiteral("t1"), QStringLiteral("a"), kDay, QStringLiteral("P"), 1);
    // markAllPendingForResync passes over rows that are already pending, so this one must be
    // Synced for the call to reach the trigger.
    record.syncStatus = SyncStatus::Synced;
    QVERIFY(ledger.repo.insert(record));
    // restoreByAccount only updates deleted rows. With a live row it would match nothing, and the
    // trigger would not fire.
    if (operation == QLatin1String("restoreByAccount"))
        setDeletedAt(ledger.temp, record.id, QStringLiteral("2025-01-01T00:00:00Z"));
    const QString before = stored(ledger.temp, QStringLiteral("updated_at || deleted_at || sync_status"), record.id);
    // Makes each row update fail inside SQLite while reads keep working. It has to come after the
    // setup, because setDeletedAt is itself an UPDATE. The text 'refused' must then appear in the
    // logged warning.
    QVERIFY(ledger.temp.exec(QStringLiteral("CREATE TRIGGER refuse_update BEFORE UPDATE ON transactions "
                                            "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    QSignalSpy changed(&ledger.repo, &TransactionRepository::transactionsChanged);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(
        QStringLiteral("^TransactionRepository::%1 failed: \".*refused.*\"$").arg(operation)));
    // The methods that return a count report a failure as 0, the same value as for no matching
    // rows, so only the warning tells the two apart.
    bool ok = true;
    if (operation == QLatin1String("update"))
        ok = ledger.repo.update(record);
    else if (operation == QLatin1String("softDelete"))
        ok = ledger.repo.softDelete(record.id);
    else if (operation == QLatin1String("softDeleteByAccount"))
        ok = ledger.repo.softDeleteByAccount(QStringLiteral("a")) != 0;
    else if (operation == QLatin1String("restoreByAccount"))
        ok = ledger.repo.restoreByAccount(QStringLiteral("a"), QStringLiteral("2000-01-01T00:00:00Z")) != 0;
    else
        ok = ledger.repo.markAllPendingForResync() != 0;
    QVERIFY(!ok);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(stored(ledger.temp, QStringLiteral("updated_at || deleted_at || sync_status"), record.id), before);
}

void TestTransactionRepository::listsAndTheirOrder()
{
    Ledger ledger;
    // createdSecond is added to the fixture's created time and settles the order within one date.
    // The rows are stored as Synced to keep them out of getPending.
    const auto add = [&ledger](const QString& id, const QDate& date, int createdSecond, bool reconciled) {
        Transaction record = transaction(id, QStringLiteral("a"), date, id, 1);
        record.createdAt = record.createdAt.addSecs(createdSecond);
        record.reconciled = reconciled;
        record.syncStatus = SyncStatus::Synced;
        QVERIFY(ledger.repo.insert(record));
    };
    add(QStringLiteral("mid-late"), kDay, 5, false);
    add(QStringLiteral("old"), kDay.addDays(-3), 9, false);
    add(QStringLiteral("new"), kDay.addDays(2), 0, true);
    add(QStringLiteral("mid-early"), kDay, 1, false);
    add(QStringLiteral("gone"), kDay, 3, false);
    QVERIFY(ledger.repo.insert(transaction(QStringLiteral("elsewhere"), QStringLiteral("b"), kDay, QStringLiteral("e"), 1)));
    QVERIFY(ledger.repo.softDelete(QStringLiteral("gone")));

    // Latest date first, and within a date the latest created first: "mid-late" at second 5
    // precedes "mid-early" at second 1. "old" was created last, at second 9, yet comes last, so
    // the date outweighs the created time.
    QCOMPARE(ids(ledger.repo.getByAccount(QStringLiteral("a"))),
             (QStringList{"new", "mid-late", "mid-early", "old"}));
    // Runs the other way, oldest first, and leaves out "new" because it is reconciled. The deleted
    // "gone" is missing here too.
    QCOMPARE(ids(ledger.repo.getUnreconciled(QStringLiteral("a"))),
             (QStringList{"old", "mid-early", "mid-late"}));
    // Spans all accounts and includes deleted rows: "gone" turned pending through its deletion,
    // and "elsewhere" kept the status of the fixture.
    QStringList pending = ids(ledger.repo.getPending());
    pending.sort();
    QCOMPARE(pending, (QStringList{"elsewhere", "gone"}));
}

void TestTransactionRepository::fullTextIndexFollowsEveryWrite_data()
{
    QTest::addColumn<QString>("write");
    // Ids expected for the prefix search "salt*". "t1" matches through its payee "Salt Works" and
    // "t3" through its memo "salted nuts", while "t2" with "Pepper" must not appear.
    QTest::addColumn<QStringList>("findsSalt");
    QTest::newRow("insert") << "insert" << QStringList{"t1", "t3"};
    QTest::newRow("update of the payee") << "update payee" << QStringList{"t3"};
    QTest::newRow("update of the cleared flag") << "update cleared" << QStringList{"t1", "t3"};
    // A soft delete leaves the index entry in place, so a search that wants only live rows has to
    // filter on the table.
    QTest::newRow("soft delete") << "softDelete" << QStringList{"t1", "t3"};
    QTest::newRow("soft delete by account") << "softDeleteByAccount" << QStringList{"t1", "t3"};
    QTest::newRow("restore") << "restoreByAccount" << QStringList{"t1", "t3"};
    QTest::newRow("sync marks") << "sync marks" << QStringList{"t1", "t3"};
}

void TestTransactionRepository::fullTextIndexFollowsEveryWrite()
{
    QFETCH(QString, write);
    QFETCH(QStringList, findsSalt);
    Ledger ledger;
    Transaction salt = transaction(QStringLiteral("t1"), QStringLiteral("a"), kDay, QStringLiteral("Salt Works"), 1);
    salt.memo = QStringLiteral("coarse");
    salt.checkNumber = QStringLiteral("1042");
    QVERIFY(ledger.repo.insert(salt));
    QVERIFY(ledger.repo.insert(transaction(QStringLiteral("t2"), QStringLiteral("b"), kDay, QStringLiteral("Pepper"), 1)));
    Transaction memo = transaction(QStringLiteral("t3"), QStringLiteral("b"), kDay, QStringLiteral("Shop"), 1);
    memo.memo = QStringLiteral("salted nuts");
    QVERIFY(ledger.repo.insert(memo));

    // "insert" has no branch, because the three inserts above are already the write under test.
    if (write == QLatin1String("update payee")) {
        salt.payee = QStringLiteral("Sugar Mill");
        QVERIFY(ledger.repo.update(salt));
        QCOMPARE(matching(ledger.temp, QStringLiteral("sugar")), QStringList{"t1"});
    } else if (write == QLatin1String("update cleared")) {
        salt.cleared = true;
        QVERIFY(ledger.repo.update(salt));
        // The cleared flag is not indexed, but the update rewrites the row. Its memo and check
        // number must still be found afterwards, not only its payee.
        QCOMPARE(matching(ledger.temp, QStringLiteral("coarse")), QStringList{"t1"});
        QCOMPARE(matching(ledger.temp, QStringLiteral("1042")), QStringList{"t1"});
    } else if (write == QLatin1String("softDelete")) {
        QVERIFY(ledger.repo.softDelete(QStringLiteral("t1")));
    } else if (write == QLatin1String("softDeleteByAccount")) {
        QCOMPARE(ledger.repo.softDeleteByAccount(QStringLiteral("a")), 1);
    } else if (write == QLatin1String("restoreByAccount")) {
        // A restore needs deleted rows, so the index goes through both writes before it is
        // checked.
        QCOMPARE(ledger.repo.softDeleteByAccount(QStringLiteral("a")), 1);
        QCOMPARE(ledger.repo.restoreByAccount(QStringLiteral("a"), QStringLiteral("2000-01-01T00:00:00Z")), 1);
    } else if (write == QLatin1String("sync marks")) {
        QVERIFY(ledger.repo.markSynced(QStringLiteral("t1"), QStringLiteral("srv")));
        // Only "t1" changes, having just been marked as synced. The other two are still pending
        // from their insert, hence 1.
        QCOMPARE(ledger.repo.markAllPendingForResync(), 1);
    }
    QCOMPARE(LedgerFixtures::fullTextIndexError(ledger.db()), QString());
    QCOMPARE(matching(ledger.temp, QStringLiteral("salt*")), findsSalt);
}

void TestTransactionRepository::integrityCheckSeesAReplace()
{
    // Guards the check itself: a REPLACE deletes the old row without the
    // delete trigger, which the index check must report.
    Ledger ledger;
    QVERIFY(ledger.repo.insert(transaction(QStringLiteral("t1"), QStringLiteral("a"), kDay, QStringLiteral("Salt"), 1)));
    // SQLite runs delete triggers for a REPLACE only when recursive_triggers is on, so the words
    // of the old "Salt" row stay in the index. The 'x' times do no harm because the row is not
    // read through the repository.
    QVERIFY(ledger.temp.exec(QStringLiteral(
        "INSERT OR REPLACE INTO transactions (id, account_id, date, payee, amount, created_at, updated_at) "
        "VALUES ('t1', 'a', '2025-03-01', 'Sugar', 1, 'x', 'x')")));
    QVERIFY(!LedgerFixtures::fullTextIndexError(ledger.db()).isEmpty());
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included at the
// end for the meta-object to be defined.
TALLIMOR_TEST_GUILESS_MAIN(TestTransactionRepository)
#include "tst_transactionrepository.moc"
