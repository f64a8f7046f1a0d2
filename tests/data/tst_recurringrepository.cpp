/*
 * Checks RecurringRepository against a fresh TempLedger in each test: what a write stores, which
 * rows each query lists and in what order, and when recurringChanged is emitted. Rows start from
 * one helper that fills the required fields, and each test changes just what it is about. States
 * that insert does not write, such as a deletion time, are set with raw SQL before the call under
 * test. Triggers that abort updates stand in for database errors, and they are created after the
 * setup that still needs to update rows.
 */
#include "data/RecurringRepository.h"
#include "support/LedgerFixtures.h"
#include "support/LedgerRows.h"
#include "support/TempLedger.h"
#include "support/TestMain.h"

#include <QRegularExpression>
#include <QSignalSpy>

using LedgerRows::utc;

namespace {

// Leaves the frequency, active flag, lead days, end date and sync status at their defaults. The
// fixed creation time, 2025-03-14T09:26:53Z, is what later tests compare with to show that a call
// did not touch it.
RecurringTransaction item(const QString& id, const QString& payee, const QDate& nextDue,
                          const QString& accountId = QStringLiteral("acc"))
{
    RecurringTransaction r;
    r.id = id;
    r.accountId = accountId;
    r.payee = payee;
    r.amount = -120000;
    r.startDate = QDate(2024, 1, 1);
    r.nextDueDate = nextDue;
    r.createdAt = utc("2025-03-14T09:26:53Z");
    r.updatedAt = r.createdAt;
    return r;
}

// Sorted, so a comparison checks which rows are present and says nothing about their order.
// getAllOrder collects its ids by hand for that reason.
QStringList ids(const QList<RecurringTransaction>& items)
{
    QStringList result;
    for (const RecurringTransaction& r : items)
        result << r.id;
    result.sort();
    return result;
}

// Reads the stored text, not the parsed time. A live row holds NULL, which comes back as an empty
// string.
QString deletedAt(Database* db, const char* id)
{
    return LedgerRows::value(db, QStringLiteral("SELECT deleted_at FROM recurring_transactions WHERE id = ?"),
                             {QString::fromLatin1(id)})
        .toString();
}

}

class TestRecurringRepository : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTrip();
    void getAllOrder();
    void dueForPosting();
    // Slots ending in _data supply the rows for the test of the same name; init runs again before
    // each row.
    void brokenDateWarning_data();
    void brokenDateWarning();
    void updateKeepsAccountAndCreation();
    void softDelete();
    void softDeleteByAccount();
    void restoreByAccount_data();
    void restoreByAccount();
    void syncMarks();
    void failedWrites();

private:
    // dueForPosting needs dates relative to the current day, because the repository selects due
    // items by that day and fixed dates would drift from one side of it to the other.
    QDate today() const { return QDate::currentDate(); }
};

void TestRecurringRepository::init()
{
    // Turns any warning that was not announced with ignoreMessage into a failure, so the tests
    // that announce none also check that their calls log nothing.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TestRecurringRepository::roundTrip()
{
    TempLedger ledger;
    Database* db = ledger.database();
    QVERIFY(LedgerRows::addAccount(db, QStringLiteral("acc")));
    // The category row is set up before the item that refers to it. The transfer destination used
    // below, savings, gets no account row in this test, and the insert is still expected to
    // succeed.
    QVERIFY(LedgerFixtures::insertCategory(db->db(), QStringLiteral("rent"), QStringLiteral("Rent")));
    RecurringRepository repo(db);
    QSignalSpy spy(&repo, &RecurringRepository::recurringChanged);

    RecurringTransaction r = item(QStringLiteral("r1"), QStringLiteral("Landlord"), QDate(2025, 4, 1));
    r.memo = QStringLiteral("April");
    r.categoryId = QStringLiteral("rent");
    r.frequency = Frequency::SemiMonthly;
    r.intervalCount = 2;
    // Zero is a value to be kept, not a sign that the day is unset, so it must read back as 0.
    r.semimonthlyDay1 = 0;
    r.semimonthlyDay2 = 20;
    r.endDate = QDate(2026, 12, 31);
    // autoPost and isActive get opposite values, so mixing up the two flags would show.
    r.autoPost = true;
    r.leadDays = 5;
    r.isActive = false;
    r.transferDestAccountId = QStringLiteral("savings");
    // insert keeps the version, sync status and server id it is given, unlike update, which works
    // out the version and status itself.
    r.version = 3;
    r.syncStatus = SyncStatus::Synced;
    r.serverId = QStringLiteral("srv-1");
    r.updatedAt = utc("2025-03-15T00:00:00Z");
    r.deletedAt = utc("2025-03-16T00:00:00Z");   // never written by insert
    QVERIFY(repo.insert(r));
    QCOMPARE(spy.count(), 1);

    const RecurringTransaction read = *repo.getById(QStringLiteral("r1"));
    QCOMPARE(read.accountId, r.accountId);
    QCOMPARE(read.payee, r.payee);
    QCOMPARE(read.memo, r.memo);
    QCOMPARE(read.amount, r.amount);
    QCOMPARE(read.categoryId, r.categoryId);
    QCOMPARE(read.frequency, Frequency::SemiMonthly);
    QCOMPARE(read.intervalCount, 2);
    QCOMPARE(read.semimonthlyDay1, 0);
    QCOMPARE(read.semimonthlyDay2, 20);
    QCOMPARE(read.startDate, r.startDate);
    QCOMPARE(read.endDate, r.endDate);
    QCOMPARE(read.nextDueDate, r.nextDueDate);
    QVERIFY(read.autoPost);
    QCOMPARE(read.leadDays, 5);
    QVERIFY(!read.isActive);
    QCOMPARE(read.transferDestAccountId, r.transferDestAccountId);
    QCOMPARE(read.version, 3);
    QCOMPARE(read.syncStatus, SyncStatus::Synced);
    QCOMPARE(read.serverId, r.serverId);
    QCOMPARE(read.createdAt, r.createdAt);
    QCOMPARE(read.updatedAt, r.updatedAt);
    QVERIFY(!read.deletedAt);
    // The query has no WHERE clause, which works because r1 is still the only row; it has to run
    // before r2 is inserted.
    QCOMPARE(LedgerRows::value(db, QStringLiteral("SELECT next_due_date FROM recurring_transactions")).toString(),
             QStringLiteral("2025-04-01"));

    // No end date and no category are stored as NULL and read back unset.
    RecurringTransaction open = item(QStringLiteral("r2"), QStringLiteral("Gym"), QDate(2025, 4, 1));
    QVERIFY(repo.insert(open));
    QVERIFY(LedgerRows::value(db, QStringLiteral("SELECT end_date FROM recurring_transactions WHERE id = 'r2'"))
                .isNull());
    QVERIFY(LedgerRows::value(db, QStringLiteral("SELECT category_id FROM recurring_transactions WHERE id = 'r2'"))
                .isNull());
    const RecurringTransaction readOpen = *repo.getById(QStringLiteral("r2"));
    QVERIFY(!readOpen.endDate);
    QVERIFY(readOpen.categoryId.isEmpty());
    QCOMPARE(readOpen.frequency, Frequency::Monthly);
    // r1 is inactive and is still counted.
    QCOMPARE(repo.count(), 2);
}

void TestRecurringRepository::getAllOrder()
{
    TempLedger ledger;
    QVERIFY(LedgerRows::addAccount(ledger.database(), QStringLiteral("acc")));
    RecurringRepository repo(ledger.database());

    // The name Aardvark and a due date one year back would put this item first by payee or by
    // date. It is expected last, so the active flag is the first sort key.
    RecurringTransaction inactive = item(QStringLiteral("inactive"), QStringLiteral("Aardvark"), today().addYears(-1));
    inactive.isActive = false;
    QVERIFY(repo.insert(inactive));
    // Aaron comes before Alpha by name but is due a year later, so the due date outranks the
    // payee.
    QVERIFY(repo.insert(item(QStringLiteral("next-year"), QStringLiteral("Aaron"), today().addYears(1))));
    // beta and alpha are due on the same day and are inserted in reverse, so the expected order
    // cannot come from insertion.
    QVERIFY(repo.insert(item(QStringLiteral("beta"), QStringLiteral("beta"), today())));
    QVERIFY(repo.insert(item(QStringLiteral("alpha"), QStringLiteral("Alpha"), today())));
    QVERIFY(repo.insert(item(QStringLiteral("gone"), QStringLiteral("Gone"), today())));
    QVERIFY(repo.softDelete(QStringLiteral("gone")));

    QStringList order;
    for (const RecurringTransaction& r : repo.getAll())
        order << r.id;
    QCOMPARE(order, (QStringList{"alpha", "beta", "next-year", "inactive"}));
    // Five rows were inserted; the count leaves out the deleted one and keeps the inactive one.
    QCOMPARE(repo.count(), 4);
}

void TestRecurringRepository::dueForPosting()
{
    TempLedger ledger;
    QVERIFY(LedgerRows::addAccount(ledger.database(), QStringLiteral("acc")));
    RecurringRepository repo(ledger.database());

    // An item due today is already listed, so the limit is inclusive.
    QVERIFY(repo.insert(item(QStringLiteral("today"), QStringLiteral("A"), today())));
    QVERIFY(repo.insert(item(QStringLiteral("last-year"), QStringLiteral("B"), today().addYears(-1))));
    RecurringTransaction inactive = item(QStringLiteral("inactive"), QStringLiteral("C"), today().addDays(-3));
    inactive.isActive = false;
    QVERIFY(repo.insert(inactive));
    // Due three days ago, like the inactive item above, so its deletion is the one thing that
    // keeps it off the list.
    QVERIFY(repo.insert(item(QStringLiteral("deleted"), QStringLiteral("D"), today().addDays(-3))));
    QVERIFY(repo.softDelete(QStringLiteral("deleted")));
    RecurringTransaction ahead = item(QStringLiteral("tomorrow-lead"), QStringLiteral("E"), today().addDays(1));
    // Five lead days would reach past tomorrow's due date, and autoPost is on. The item must still
    // be absent, which shows that the query compares the due date itself and does not apply the
    // lead.
    ahead.leadDays = 5;
    ahead.autoPost = true;
    QVERIFY(repo.insert(ahead));
    // Ended items are still listed: the end date plays no part here.
    RecurringTransaction ended = item(QStringLiteral("ended"), QStringLiteral("F"), today().addDays(-1));
    ended.endDate = today().addDays(-10);
    QVERIFY(repo.insert(ended));

    QCOMPARE(ids(repo.getDueForPosting()), (QStringList{"ended", "last-year", "today"}));
}

void TestRecurringRepository::brokenDateWarning_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QDate>("nextDue");
    QTest::addColumn<QString>("warning");   // empty: none
    QTest::addColumn<bool>("stored");

    // The text follows QDebug output: a space after each streamed piece, strings in quotes, and
    // quotes inside a string escaped, which is why the payee contains some. %1 takes the printed
    // date.
    const QString tail = QStringLiteral(" saving recurring with broken nextDueDate: id= \"r1\" payee= \"Rent \\\"A\\\"\" "
                                        "nextDueDate= %1 startDate= QDate(\"2024-01-01\") frequency= 3");
    // Three dates for each of the two operations make six rows, with the operation in the row name
    // so that a failure tells which call it was.
    for (const char* operation : {"insert", "update"}) {
        const QString prefix = QStringLiteral("RecurringRepository:: ") + QLatin1String(operation);
        // The day before the limit: the write is warned about but still goes through.
        QTest::addRow("%s 1999-12-31", operation)
            << operation << QDate(1999, 12, 31) << prefix + tail.arg(QStringLiteral("QDate(\"1999-12-31\")")) << true;
        // The first date accepted without a warning, so the limit lies exactly between these two
        // rows.
        QTest::addRow("%s 2000-01-01", operation) << operation << QDate(2000, 1, 1) << QString() << true;
        // An invalid date is both warned about and refused.
        QTest::addRow("%s invalid", operation)
            << operation << QDate() << prefix + tail.arg(QStringLiteral("QDate(Invalid)")) << false;
    }
}

void TestRecurringRepository::brokenDateWarning()
{
    QFETCH(QString, operation);
    QFETCH(QDate, nextDue);
    QFETCH(QString, warning);
    QFETCH(bool, stored);

    TempLedger ledger;
    QVERIFY(LedgerRows::addAccount(ledger.database(), QStringLiteral("acc")));
    RecurringRepository repo(ledger.database());
    const bool isInsert = operation == QLatin1String("insert");
    // An update needs a row to work on. It is inserted with a good date, so it logs nothing, and
    // before the spy exists, so its signal is not counted.
    if (!isInsert)
        QVERIFY(repo.insert(item(QStringLiteral("r1"), QStringLiteral("Rent \"A\""), QDate(2025, 1, 1))));
    QSignalSpy spy(&repo, &RecurringRepository::recurringChanged);

    const RecurringTransaction r = item(QStringLiteral("r1"), QStringLiteral("Rent \"A\""), nextDue);
    // The plain string overload compares the whole message, so any change in the wording or
    // spacing of the warning fails here.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
    // A refused write logs twice: the date warning, then the failure. The NOT NULL text shows that
    // the invalid date reached the database as NULL and was rejected by the column, not by a check
    // in the repository.
    if (!stored)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^RecurringRepository::%1 failed: \".*NOT NULL.*\"$")
                                                    .arg(operation)));
    QCOMPARE(isInsert ? repo.insert(r) : repo.update(r), stored);
    QCOMPARE(spy.count(), stored ? 1 : 0);
    const std::optional<RecurringTransaction> read = repo.getById(QStringLiteral("r1"));
    // After a refused insert there is no row, while after a refused update the row from the setup
    // is still there.
    QCOMPARE(read.has_value(), isInsert ? stored : true);
    if (stored)
        QCOMPARE(read->nextDueDate, nextDue);
}

void TestRecurringRepository::updateKeepsAccountAndCreation()
{
    TempLedger ledger;
    QVERIFY(LedgerRows::addAccount(ledger.database(), QStringLiteral("acc")));
    QVERIFY(LedgerRows::addAccount(ledger.database(), QStringLiteral("other")));
    RecurringRepository repo(ledger.database());
    QVERIFY(repo.insert(item(QStringLiteral("r1"), QStringLiteral("Rent"), QDate(2025, 4, 1))));
    QSignalSpy spy(&repo, &RecurringRepository::recurringChanged);

    // The other account does exist, so a foreign key could not be what keeps the item in acc;
    // update itself leaves the account out. ReconciliationRepository::update differs here and does
    // move a record.
    RecurringTransaction changed = item(QStringLiteral("r1"), QStringLiteral("New rent"), QDate(2025, 5, 1),
                                        QStringLiteral("other"));
    changed.createdAt = utc("2030-01-01T00:00:00Z");
    changed.updatedAt = utc("2025-04-02T12:00:00Z");
    changed.endDate = QDate(2025, 12, 1);
    QVERIFY(repo.update(changed));
    const RecurringTransaction read = *repo.getById(QStringLiteral("r1"));
    QCOMPARE(read.accountId, QStringLiteral("acc"));
    QCOMPARE(read.createdAt, utc("2025-03-14T09:26:53Z"));
    QCOMPARE(read.payee, QStringLiteral("New rent"));
    QCOMPARE(read.nextDueDate, QDate(2025, 5, 1));
    QCOMPARE(read.endDate, std::optional<QDate>(QDate(2025, 12, 1)));
    // The user's edit: one version more than stored, pending, updated now.
    QCOMPARE(read.version, 2);
    QCOMPARE(read.syncStatus, SyncStatus::Pending);
    QVERIFY(read.updatedAt > changed.updatedAt);

    // A pulled record is stored as given, its account excepted.
    changed.version = 8;
    changed.syncStatus = SyncStatus::Synced;
    changed.serverId = QStringLiteral("srv");
    QVERIFY(repo.storePulled(changed));
    const RecurringTransaction pulled = *repo.getById(QStringLiteral("r1"));
    QCOMPARE(pulled.accountId, QStringLiteral("acc"));
    QCOMPARE(pulled.version, 8);
    QCOMPARE(pulled.syncStatus, SyncStatus::Synced);
    QCOMPARE(pulled.serverId, QStringLiteral("srv"));
    QCOMPARE(pulled.updatedAt, changed.updatedAt);

    // An item that is no row: success and the signal.
    QVERIFY(repo.update(item(QStringLiteral("ghost"), QStringLiteral("Ghost"), QDate(2025, 5, 1))));
    // One signal each for the update, the pulled record and the update without a row.
    QCOMPARE(spy.count(), 3);
}

void TestRecurringRepository::softDelete()
{
    TempLedger ledger;
    QVERIFY(LedgerRows::addAccount(ledger.database(), QStringLiteral("acc")));
    RecurringRepository repo(ledger.database());
    RecurringTransaction r = item(QStringLiteral("r1"), QStringLiteral("Rent"), QDate(2025, 4, 1));
    // Inserted as synced, so that the pending status found later must come from the deletion.
    r.syncStatus = SyncStatus::Synced;
    QVERIFY(repo.insert(r));
    QSignalSpy spy(&repo, &RecurringRepository::recurringChanged);

    // Deleting an unknown id succeeds and emits the signal, whereas softDeleteByAccount stays
    // quiet when it changes no row.
    QVERIFY(repo.softDelete(QStringLiteral("ghost")));
    QCOMPARE(spy.count(), 1);
    QVERIFY(repo.softDelete(QStringLiteral("r1")));
    QCOMPARE(spy.count(), 2);
    const RecurringTransaction read = *repo.getById(QStringLiteral("r1"));
    QVERIFY(read.isDeleted());
    // Both times come from one moment, so a deletion also counts as the latest change.
    QCOMPARE(*read.deletedAt, read.updatedAt);
    QCOMPARE(read.syncStatus, SyncStatus::Pending);
    QVERIFY(deletedAt(ledger.database(), "r1").endsWith(QLatin1Char('Z')));
    QVERIFY(repo.getAll().isEmpty());
    // The deleted row is hidden from getAll but stays in getPending, so the deletion itself is
    // still listed as unsynced work.
    QCOMPARE(repo.getPending().size(), 1);
}

void TestRecurringRepository::softDeleteByAccount()
{
    TempLedger ledger;
    Database* db = ledger.database();
    QVERIFY(LedgerRows::addAccount(db, QStringLiteral("acc")));
    QVERIFY(LedgerRows::addAccount(db, QStringLiteral("other")));
    RecurringRepository repo(db);
    for (const char* id : {"early", "live-1", "live-2"})
        QVERIFY(repo.insert(item(QString::fromLatin1(id), QStringLiteral("P"), QDate(2025, 4, 1))));
    QVERIFY(repo.insert(item(QStringLiteral("elsewhere"), QStringLiteral("P"), QDate(2025, 4, 1),
                             QStringLiteral("other"))));
    // Gives this row an older deletion that the account-wide delete must not overwrite.
    // restoreByAccount picks rows by deletion time, so a new stamp would make it return with the
    // account.
    QVERIFY(ledger.exec(QStringLiteral("UPDATE recurring_transactions SET deleted_at = '2025-01-01T00:00:00Z', "
                                       "sync_status = 'synced' WHERE id = 'early'")));
    QSignalSpy spy(&repo, &RecurringRepository::recurringChanged);

    QCOMPARE(repo.softDeleteByAccount(QStringLiteral("acc")), 2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(deletedAt(db, "early"), QStringLiteral("2025-01-01T00:00:00Z"));
    QCOMPARE(deletedAt(db, "live-1"), deletedAt(db, "live-2"));
    // Needed beside the equality check above, since two live rows would both read as empty strings
    // and compare equal.
    QVERIFY(!deletedAt(db, "live-1").isEmpty());
    QVERIFY(deletedAt(db, "elsewhere").isEmpty());

    // No live row is left in the account, so the repeat changes nothing and sends no signal.
    QCOMPARE(repo.softDeleteByAccount(QStringLiteral("acc")), 0);
    QCOMPARE(spy.count(), 1);
}

void TestRecurringRepository::restoreByAccount_data()
{
    QTest::addColumn<QString>("since");
    QTest::addColumn<QStringList>("restored");

    // The threshold equals the deletion time of with-account, which must be restored, so the
    // comparison includes the limit. with-account-2 was deleted five seconds later and also
    // qualifies.
    QTest::newRow("exactly at a deletion") << "2025-02-01T00:00:00Z" << QStringList{"with-account", "with-account-2"};
    QTest::newRow("ten seconds before") << "2025-01-31T23:59:50Z" << QStringList{"with-account", "with-account-2"};
    // The threshold precedes 2025-01-01, so on-its-own returns as well. The expected ids are
    // written in sorted order because the test sorts what it finds.
    QTest::newRow("before every deletion") << "2024-12-31T00:00:00Z"
                                           << QStringList{"on-its-own", "with-account", "with-account-2"};
    QTest::newRow("after every deletion") << "2025-03-01T00:00:00Z" << QStringList{};
}

void TestRecurringRepository::restoreByAccount()
{
    QFETCH(QString, since);
    QFETCH(QStringList, restored);

    TempLedger ledger;
    Database* db = ledger.database();
    QVERIFY(LedgerRows::addAccount(db, QStringLiteral("acc")));
    QVERIFY(LedgerRows::addAccount(db, QStringLiteral("other")));
    RecurringRepository repo(db);
    // A null deletion time marks a row that is never deleted. elsewhere has the same deletion time
    // as with-account but belongs to the other account, so no threshold may bring it back.
    const struct {
        const char* id;
        const char* account;
        const char* deletedAt;
    } rows[] = {
        {"on-its-own", "acc", "2025-01-01T00:00:00Z"},   {"with-account", "acc", "2025-02-01T00:00:00Z"},
        {"with-account-2", "acc", "2025-02-01T00:00:05Z"}, {"live", "acc", nullptr},
        {"elsewhere", "other", "2025-02-01T00:00:00Z"},
    };
    for (const auto& row : rows) {
        RecurringTransaction r = item(QString::fromLatin1(row.id), QStringLiteral("P"), QDate(2025, 4, 1),
                                      QString::fromLatin1(row.account));
        r.syncStatus = SyncStatus::Synced;
        QVERIFY(repo.insert(r));
        if (row.deletedAt)
            QVERIFY(LedgerRows::exec(db, QStringLiteral("UPDATE recurring_transactions SET deleted_at = ? WHERE id = ?"),
                                     {QString::fromLatin1(row.deletedAt), r.id}));
    }
    QSignalSpy spy(&repo, &RecurringRepository::recurringChanged);

    // One second of slack, in case the stored time has lost its fraction: 12:00:00.700 kept as
    // 12:00:00 would otherwise seem to lie before the call.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    // The return value is the number of restored rows, and the signal is sent once for the batch
    // or not at all when that number is 0.
    QCOMPARE(repo.restoreByAccount(QStringLiteral("acc"), since), restored.size());
    QCOMPARE(spy.count(), restored.isEmpty() ? 0 : 1);
    QStringList live;
    for (const RecurringTransaction& r : repo.getAll()) {
        // This row was live from the start and keeps its Synced status, so the checks on restored
        // rows do not apply to it.
        if (r.id == QLatin1String("live"))
            continue;
        live << r.id;
        QCOMPARE(r.syncStatus, SyncStatus::Pending);
        QVERIFY(r.updatedAt >= before);
    }
    live.sort();
    QCOMPARE(live, restored);
}

void TestRecurringRepository::syncMarks()
{
    TempLedger ledger;
    QVERIFY(LedgerRows::addAccount(ledger.database(), QStringLiteral("acc")));
    RecurringRepository repo(ledger.database());
    const struct {
        const char* id;
        SyncStatus status;
    } rows[] = {{"synced", SyncStatus::Synced}, {"conflict", SyncStatus::Conflict}, {"pending", SyncStatus::Pending},
                {"deleted", SyncStatus::Synced}};
    for (const auto& row : rows) {
        RecurringTransaction r = item(QString::fromLatin1(row.id), QStringLiteral("P"), QDate(2025, 4, 1));
        r.syncStatus = row.status;
        QVERIFY(repo.insert(r));
    }
    QVERIFY(ledger.exec(QStringLiteral("UPDATE recurring_transactions SET deleted_at = '2025-01-01T00:00:00Z' "
                                       "WHERE id = 'deleted'")));
    QSignalSpy spy(&repo, &RecurringRepository::recurringChanged);

    // The synced and the conflict row both become pending. The pending row is not counted again
    // and the deleted one is skipped, hence 2, and then 0 on the repeat.
    QCOMPARE(repo.markAllPendingForResync(), 2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(repo.markAllPendingForResync(), 0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(repo.getById(QStringLiteral("deleted"))->syncStatus, SyncStatus::Synced);
    // Marking for resync is no edit, so the updated time stays as inserted.
    QCOMPARE(repo.getById(QStringLiteral("synced"))->updatedAt, utc("2025-03-14T09:26:53Z"));

    QVERIFY(repo.markSynced(QStringLiteral("pending"), QStringLiteral("srv-7")));
    QCOMPARE(spy.count(), 1);
    const RecurringTransaction marked = *repo.getById(QStringLiteral("pending"));
    QCOMPARE(marked.syncStatus, SyncStatus::Synced);
    QCOMPARE(marked.serverId, QStringLiteral("srv-7"));
    QCOMPARE(marked.updatedAt, utc("2025-03-14T09:26:53Z"));
    // pending has just been marked synced and deleted was never marked, which leaves the two rows
    // changed by the resync.
    QCOMPARE(ids(repo.getPending()), (QStringList{"conflict", "synced"}));
}

void TestRecurringRepository::failedWrites()
{
    TempLedger ledger;
    QVERIFY(LedgerRows::addAccount(ledger.database(), QStringLiteral("acc")));
    RecurringRepository repo(ledger.database());
    // Two rows give each write something to match: the restore needs a deleted row, the others a
    // live one. SQLite triggers fire per affected row, so a statement matching none would not
    // fail.
    for (const char* id : {"live", "deleted"}) {
        RecurringTransaction r = item(QString::fromLatin1(id), QStringLiteral("Rent"), QDate(2025, 4, 1));
        r.syncStatus = SyncStatus::Synced;
        QVERIFY(repo.insert(r));
    }
    QVERIFY(ledger.exec(QStringLiteral("UPDATE recurring_transactions SET deleted_at = '2025-01-01T00:00:00Z' "
                                       "WHERE id = 'deleted'")));
    // Created last, as it would also abort the raw UPDATE above.
    QVERIFY(ledger.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON recurring_transactions "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    QSignalSpy spy(&repo, &RecurringRepository::recurringChanged);

    // markSynced fails silently; the other writes log.
    QVERIFY(!repo.markSynced(QStringLiteral("live"), QStringLiteral("srv")));
    for (const char* operation : {"softDelete", "softDeleteByAccount", "restoreByAccount", "markAllPendingForResync"}) {
        const QString message =
            QStringLiteral("RecurringRepository::%1 failed: \"refused Unable to fetch row\"").arg(QLatin1String(operation));
        // The expected text holds the trigger's own message, so the logged error must be the one
        // reported by the database.
        QTest::ignoreMessage(QtWarningMsg, message.toUtf8().constData());
    }
    QVERIFY(!repo.softDelete(QStringLiteral("live")));
    // A failed batch call returns 0, the same as one that found no rows; the logged warning is
    // what tells them apart.
    QCOMPARE(repo.softDeleteByAccount(QStringLiteral("acc")), 0);
    // The threshold lies before the deletion of 2025-01-01, so the deleted row is selected and the
    // trigger fires.
    QCOMPARE(repo.restoreByAccount(QStringLiteral("acc"), QStringLiteral("2000-01-01T00:00:00Z")), 0);
    QCOMPARE(repo.markAllPendingForResync(), 0);
    QCOMPARE(spy.count(), 0);
    // The aborted statements changed nothing: live is still listed and deleted has not come back.
    QCOMPARE(ids(repo.getAll()), QStringList{"live"});
}

TALLIMOR_TEST_GUILESS_MAIN(TestRecurringRepository)
#include "tst_recurringrepository.moc"
