/*
 * Drives RecurringService against a temporary migrated database and checks which transactions it
 * posts, where the item's due date lands and which signals and warnings come out. Each test builds
 * a Ledger, adds items, runs one of the posting or skipping calls, then reads the stored rows back
 * instead of trusting the return value alone. Posted transactions are found through
 * RecurringSchedule::recurringPostId, which gives the same id for the same item, date and leg.
 * That makes a repeated posting collide on insert. Failure tests also check that a refused posting
 * leaves neither a transaction nor a moved due date behind.
 */
#include "data/AccountRepository.h"
#include "data/RecurringRepository.h"
#include "data/TransactionRepository.h"
#include "services/RecurringSchedule.h"
#include "services/RecurringService.h"
#include "support/LedgerFixtures.h"
#include "support/TempLedger.h"
#include "support/TestMain.h"

#include <limits>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>

namespace {

// Text that is not an ISO date yields an invalid QDate, not an error.
QDate d(const char* iso)
{
    return QDate::fromString(QLatin1String(iso), Qt::ISODate);
}

// Local calendar date. Tests of due items count from it, since catching up depends on the day the
// test runs.
QDate today()
{
    return QDate::currentDate();
}

// A migrated ledger with the three repositories, the service and two
// accounts "checking" and "savings".
struct Ledger {
    // Declaration order matters: the repositories take the database from file while they are
    // constructed, and the service takes pointers to the repositories. Destruction runs the other
    // way round, so the service goes first and the file last.
    TempLedger file;
    AccountRepository accounts { file.database() };
    TransactionRepository transactions { file.database() };
    RecurringRepository recurring { file.database() };
    RecurringService service { &recurring, &transactions, &accounts };

    Ledger()
    {
        addAccount("checking", Currency::USD);
        addAccount("savings", Currency::USD);
    }

    void addAccount(const QString& id, Currency currency)
    {
        Account account = LedgerFixtures::account(id, id);
        account.currency = currency;
        QVERIFY(accounts.insert(account));
    }

    // Builds an item in memory only; a test adjusts it and then stores it with add. The defaults
    // describe a monthly outgoing amount of -120000 from "checking", with no transfer destination
    // set.
    static RecurringTransaction item(const QString& id, const QDate& next, Frequency frequency = Frequency::Monthly)
    {
        RecurringTransaction item;
        item.id = id;
        item.accountId = "checking";
        item.payee = "Rent";
        item.memo = "flat 4";
        item.amount = -120000;
        item.frequency = frequency;
        // An invalid due date still gets a valid start date, 2024-01-01.
        item.startDate = next.isValid() ? next : d("2024-01-01");
        item.nextDueDate = next;
        // Starting as synced makes a save visible: a stored item that turns Pending was written by
        // the service, and one still Synced was left alone.
        item.syncStatus = SyncStatus::Synced;
        // A fixed time in the past, so the updatedAt set by a real save is later than this one.
        item.createdAt = item.updatedAt = QDateTime(d("2024-01-01"), QTime(8, 0), Qt::UTC);
        return item;
    }

    void add(const RecurringTransaction& item)
    {
        QVERIFY(recurring.insert(item));
    }

    // A missing item comes back as a default one, so a test fails on its field comparisons and
    // does not read an empty optional.
    RecurringTransaction stored(const QString& id) const
    {
        return recurring.getById(id).value_or(RecurringTransaction());
    }

    // Counts rows without a filter on deletion, so a posting that was written and then only marked
    // deleted would still be counted.
    int transactionCount() const
    {
        return file.scalar("SELECT COUNT(*) FROM transactions").toInt();
    }

    // A trigger makes the store refuse every save of recurring items, the
    // way a full disk or a locked database would.
    void refuseRecurringSaves() const
    {
        // Only updates are refused, so an item must be added before the trigger or after it by
        // insert, and both work. ABORT undoes the failing statement but keeps the surrounding
        // transaction open, so postings made earlier in it disappear only if the service rolls
        // them back.
        QVERIFY(file.exec("CREATE TRIGGER refuse_recurring BEFORE UPDATE ON recurring_transactions "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
};

// Each call registers one expected message, and Qt Test fails the test if it never arrives. The
// pattern therefore proves that the warning was given as well as keeping it out of the log.
void expectWarnings(const char* pattern, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QLatin1String(pattern)));
}

}

class TestRecurringService : public QObject
{
    Q_OBJECT

private slots:
    void confirmPostsAndAdvances_data();
    void confirmPostsAndAdvances();
    void confirmSameOccurrenceTwiceRefused();
    void confirmUnknownIdRefused();
    void confirmTransferPostsBothLegs();
    void transferRefusedLeavesNothing_data();
    void transferRefusedLeavesNothing();
    void deletedAccountGetsNoPosting_data();
    void deletedAccountGetsNoPosting();
    void failedSaveOfItemUndoesPosting_data();
    void failedSaveOfItemUndoesPosting();
    void brokenDates_data();
    void brokenDates();
    void autoPostCatchUp_data();
    void autoPostCatchUp();
    void autoPostOnlyForAutoItems();
    void confirmAllAndThroughForManualItems();
    void skipAdvancesEvenInactive();
    void skipFailures();
    void runsNestInCallersTransaction();
};

// The end date is inclusive: an item stays active while its next date is on or before it, and is
// switched off once the next date lies beyond.
void TestRecurringService::confirmPostsAndAdvances_data()
{
    QTest::addColumn<QDate>("next");
    QTest::addColumn<QDate>("endDate");
    QTest::addColumn<QDate>("expectedNext");
    QTest::addColumn<bool>("expectedActive");
    // February 2024 has no 31st, so the monthly step from January 31 stops at the 29th.
    QTest::newRow("month end into leap February") << d("2024-01-31") << QDate() << d("2024-02-29") << true;
    // The March 15 occurrence is still posted and the date still moves to April 15. Only then is
    // the item inactive, since April 15 is after March 31.
    QTest::newRow("passes end date") << d("2024-03-15") << d("2024-03-31") << d("2024-04-15") << false;
    QTest::newRow("lands on end date") << d("2024-03-15") << d("2024-04-15") << d("2024-04-15") << true;
}

void TestRecurringService::confirmPostsAndAdvances()
{
    QFETCH(QDate, next);
    QFETCH(QDate, endDate);
    QFETCH(QDate, expectedNext);
    QFETCH(bool, expectedActive);
    Ledger ledger;
    RecurringTransaction item = Ledger::item("r1", next);
    // An invalid date in the data row stands for an item without an end date.
    if (endDate.isValid())
        item.endDate = endDate;
    ledger.add(item);
    // Attached after the item is stored, so the single signal expected below belongs to confirm.
    QSignalSpy pending(&ledger.service, &RecurringService::pendingCountChanged);

    QVERIFY(ledger.service.confirm("r1"));

    // The id is built from the occurrence that was posted, not from the advanced date. The empty
    // last argument selects the ordinary or source leg.
    const QString postedId = RecurringSchedule::recurringPostId("r1", next, QString());
    const std::optional<Transaction> posted = ledger.transactions.getById(postedId);
    QVERIFY(posted);
    QCOMPARE(posted->accountId, QString("checking"));
    QCOMPARE(posted->date, next);
    QCOMPARE(posted->payee, QString("Rent"));
    QCOMPARE(posted->memo, QString("flat 4"));
    QCOMPARE(posted->amount, qint64(-120000));
    QCOMPARE(posted->recurringId, QString("r1"));
    QVERIFY(!posted->cleared && !posted->reconciled && !posted->isSplit);
    QVERIFY(posted->transferLinkId.isEmpty() && posted->transferDestAccountId.isEmpty());
    // The posting and the advanced item are both local changes, so both have to be waiting for
    // sync.
    QCOMPARE(posted->syncStatus, SyncStatus::Pending);
    QCOMPARE(posted->version, 1);
    QCOMPARE(posted->updatedAt, posted->createdAt);
    QCOMPARE(ledger.transactionCount(), 1);

    const RecurringTransaction after = ledger.stored("r1");
    QCOMPARE(after.nextDueDate, expectedNext);
    QCOMPARE(after.isActive, expectedActive);
    QCOMPARE(after.syncStatus, SyncStatus::Pending);
    QVERIFY(after.updatedAt > item.updatedAt);
    QCOMPARE(pending.count(), 1);
    // The signal carries the new count, which must agree with what the service answers when asked
    // directly.
    QCOMPARE(pending.first().first().toInt(), ledger.service.pendingCount());
}

// The guard against double posting is the derived id: the same item and date give the id already
// in the table, so the second insert fails.
void TestRecurringService::confirmSameOccurrenceTwiceRefused()
{
    Ledger ledger;
    ledger.add(Ledger::item("r1", d("2024-05-01")));
    QVERIFY(ledger.service.confirm("r1"));
    // The user sets the date back to the occurrence already posted.
    RecurringTransaction setBack = ledger.stored("r1");
    // The first confirm moved the monthly item to June 1, so this recreates the state before it.
    setBack.nextDueDate = d("2024-05-01");
    QVERIFY(ledger.recurring.update(setBack));

    expectWarnings("^TransactionRepository::insert failed:");
    QVERIFY(!ledger.service.confirm("r1"));
    QCOMPARE(ledger.transactionCount(), 1);
    // The refused insert must also stop the advance; otherwise the date would read June 1 again.
    QCOMPARE(ledger.stored("r1").nextDueDate, d("2024-05-01"));
}

// An unknown id is an ordinary refusal: both calls return false, and no change of the pending
// count is announced.
void TestRecurringService::confirmUnknownIdRefused()
{
    Ledger ledger;
    QSignalSpy pending(&ledger.service, &RecurringService::pendingCountChanged);
    QVERIFY(!ledger.service.confirm("nope"));
    QVERIFY(!ledger.service.skip("nope"));
    QCOMPARE(pending.count(), 0);
}

// A transfer posts two transactions that point at each other. The source keeps the item's amount
// and the destination gets its negation, so -5000 from "checking" arrives as 5000 in "savings",
// with the same date and payee.
void TestRecurringService::confirmTransferPostsBothLegs()
{
    Ledger ledger;
    RecurringTransaction item = Ledger::item("r1", d("2024-03-01"));
    item.payee = "Savings plan";
    item.amount = -5000;
    item.transferDestAccountId = "savings";
    ledger.add(item);
    QSignalSpy changed(&ledger.transactions, &TransactionRepository::transactionsChanged);

    QVERIFY(ledger.service.confirm("r1"));

    const QString sourceId = RecurringSchedule::recurringPostId("r1", d("2024-03-01"), QString());
    // The "dest" argument keeps the second leg's id apart from the source leg's, though item and
    // date are equal.
    const QString destId = RecurringSchedule::recurringPostId("r1", d("2024-03-01"), "dest");
    const std::optional<Transaction> source = ledger.transactions.getById(sourceId);
    const std::optional<Transaction> dest = ledger.transactions.getById(destId);
    QVERIFY(source && dest);
    QCOMPARE(source->accountId, QString("checking"));
    QCOMPARE(source->amount, qint64(-5000));
    QCOMPARE(source->transferLinkId, destId);
    QCOMPARE(source->transferDestAccountId, QString("savings"));
    QCOMPARE(dest->accountId, QString("savings"));
    QCOMPARE(dest->amount, qint64(5000));
    QCOMPARE(dest->transferLinkId, sourceId);
    QCOMPARE(dest->transferDestAccountId, QString("checking"));
    QCOMPARE(dest->date, d("2024-03-01"));
    QCOMPARE(dest->payee, QString("Savings plan"));
    QCOMPARE(dest->recurringId, QString("r1"));
    QCOMPARE(ledger.transactionCount(), 2);
    QCOMPARE(ledger.stored("r1").nextDueDate, d("2024-04-01"));
    // A lower bound, as the number of notifications for the two linked legs is not fixed here.
    QVERIFY(changed.count() >= 2);
}

// Each row names a source, a destination and the warning that tells which check refused the
// transfer. Matching the warning matters, because all rows end in the same unchanged ledger and a
// wrong reason would otherwise pass unnoticed.
void TestRecurringService::transferRefusedLeavesNothing_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("warning");
    QTest::newRow("currencies differ") << "checking" << "euro"
                                       << "^RecurringService: skipping transfer post for.*currencies differ";
    // No account with the id "gone" is ever added, while "closed" in the next row exists but is
    // deleted. Both are reported as a missing destination.
    QTest::newRow("destination missing") << "checking" << "gone"
                                         << "^RecurringService: skipping transfer post for.*destination account missing";
    QTest::newRow("destination deleted") << "checking" << "closed"
                                         << "^RecurringService: skipping transfer post for.*destination account missing";
    // The message speaks of a post, not a transfer post: the source account is checked in the same
    // way as for a plain item.
    QTest::newRow("source deleted") << "closed" << "savings"
                                    << "^RecurringService: skipping post for.*its account is deleted";
    // The destination leg's id is taken, so its insert fails after the
    // source leg went in.
    QTest::newRow("destination leg refused") << "checking" << "savings" << "^TransactionRepository::insert failed:";
    // The smallest qint64 is -9223372036854775808, and its negation is one more than the largest
    // qint64 can hold, so no destination amount exists.
    QTest::newRow("amount has no negation") << "checking" << "savings"
                                            << "^RecurringService: skipping transfer post for.*negated";
}

void TestRecurringService::transferRefusedLeavesNothing()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, warning);
    Ledger ledger;
    ledger.addAccount("euro", Currency::EUR);
    ledger.addAccount("closed", Currency::USD);
    // The row remains in the table as deleted, which is a different case from an id that was never
    // there.
    QVERIFY(ledger.accounts.softDelete("closed"));
    RecurringTransaction item = Ledger::item("r1", d("2024-03-01"));
    item.accountId = source;
    item.transferDestAccountId = destination;
    if (QTest::currentDataTag() == QLatin1String("amount has no negation"))
        item.amount = std::numeric_limits<qint64>::min();
    ledger.add(item);
    if (QTest::currentDataTag() == QLatin1String("destination leg refused")) {
        // Takes the shape of a normal posting and gives it the id the destination leg will need.
        // The source leg's id stays free, so the failure comes at the second insert.
        Transaction squatter = ledger.service.createTransactionFrom(item);
        squatter.id = RecurringSchedule::recurringPostId("r1", d("2024-03-01"), "dest");
        squatter.accountId = "savings";
        QVERIFY(ledger.transactions.insert(squatter));
    }
    // The count is 1 in the row with the occupied id and 0 in the others, so the test compares
    // with it instead of with zero.
    const int before = ledger.transactionCount();
    QSignalSpy pending(&ledger.service, &RecurringService::pendingCountChanged);

    expectWarnings(qPrintable(warning));
    QVERIFY(!ledger.service.confirm("r1"));

    QCOMPARE(ledger.transactionCount(), before);
    // The count alone could hide an exchange of rows; this shows that the source leg in particular
    // is gone.
    QVERIFY(!ledger.transactions.getById(RecurringSchedule::recurringPostId("r1", d("2024-03-01"), QString())));
    const RecurringTransaction after = ledger.stored("r1");
    QCOMPARE(after.nextDueDate, d("2024-03-01"));
    QCOMPARE(after.syncStatus, SyncStatus::Synced);
    // An unchanged timestamp and sync status show that the item was not written at all, so nothing
    // is sent to other devices because of the refusal.
    QCOMPARE(after.updatedAt, item.updatedAt);
    QCOMPARE(pending.count(), 0);
}

void TestRecurringService::deletedAccountGetsNoPosting_data()
{
    QTest::addColumn<QString>("run");
    QTest::newRow("confirm") << "confirm";
    QTest::newRow("confirm all") << "all";
    QTest::newRow("confirm through today") << "through";
    QTest::newRow("automatic posting") << "auto";
}

// The item outlived its account (a sync brought the account's deletion
// first): every way of posting leaves the item where it is.
void TestRecurringService::deletedAccountGetsNoPosting()
{
    QFETCH(QString, run);
    Ledger ledger;
    // Due today and set to post automatically, so the item is within reach of all four runs.
    RecurringTransaction item = Ledger::item("r1", today());
    item.autoPost = true;
    ledger.add(item);
    QVERIFY(ledger.accounts.softDelete("checking"));

    // The warning must arrive in each run, which shows that the item was considered and refused,
    // not merely passed over.
    expectWarnings("^RecurringService: skipping post for.*its account is deleted");
    int posted = 0;
    // confirm returns a bool while the other calls return the number posted, so its result is
    // turned into 0 or 1.
    if (run == QLatin1String("confirm"))
        posted = ledger.service.confirm("r1") ? 1 : 0;
    else if (run == QLatin1String("all"))
        posted = ledger.service.confirmAll();
    else if (run == QLatin1String("through"))
        posted = ledger.service.confirmThrough(today());
    else
        posted = ledger.service.processAutoPost();
    QCOMPARE(posted, 0);
    QCOMPARE(ledger.transactionCount(), 0);
    const RecurringTransaction after = ledger.stored("r1");
    QCOMPARE(after.nextDueDate, today());
    // A deleted account is no reason to set the item aside: it stays active and due.
    QVERIFY(after.isActive);
    QCOMPARE(after.syncStatus, SyncStatus::Synced);
}

void TestRecurringService::failedSaveOfItemUndoesPosting_data()
{
    QTest::addColumn<QString>("destination");
    QTest::newRow("plain item") << QString();
    QTest::newRow("transfer") << "savings";
}

// Posting and advancing succeed or fail together. The transaction insert goes through, the update
// of the item is refused by the trigger, and the posting has to be undone; otherwise the ledger
// would hold it while the item still shows the same occurrence as due.
void TestRecurringService::failedSaveOfItemUndoesPosting()
{
    QFETCH(QString, destination);
    Ledger ledger;
    RecurringTransaction item = Ledger::item("r1", d("2024-03-01"));
    // An empty destination makes a plain item with one leg; "savings" checks that two inserted
    // legs are both undone.
    item.transferDestAccountId = destination;
    if (QTest::currentDataTag() == QLatin1String("amount has no negation"))
        item.amount = std::numeric_limits<qint64>::min();
    ledger.add(item);
    // Has to follow add and precede confirm, so the first update of the item is the one that
    // fails.
    ledger.refuseRecurringSaves();

    expectWarnings("^RecurringRepository::update failed:");
    QVERIFY(!ledger.service.confirm("r1"));
    QCOMPARE(ledger.transactionCount(), 0);
    QCOMPARE(ledger.stored("r1").nextDueDate, d("2024-03-01"));
}

// Dates before 2000 count as broken even though they can be read. confirm and automatic posting
// warn and deactivate such an item, while confirmThrough passes over it without a warning or a
// write.
void TestRecurringService::brokenDates_data()
{
    QTest::addColumn<QString>("storedDate");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("expectedActive");
    QTest::addColumn<QString>("warning");
    // The last day before 2000, so the row sits directly on the limit.
    QTest::newRow("before 2000: confirm") << "1999-12-31" << "confirm" << false
                                          << "^RecurringService::confirm refusing record with broken date:";
    QTest::newRow("before 2000: auto-post") << "1999-12-31" << "autopost" << false
                                            << "^Quarantining recurring.*broken next_due_date";
    QTest::newRow("before 2000: confirm through") << "1999-12-31" << "through" << true << QString();
    // An unreadable date cannot be written back, so the deactivation is not
    // saved; what matters is that nothing is posted.
    QTest::newRow("unreadable: confirm") << "not a date" << "confirm" << true
                                         << "^RecurringService::confirm refusing record with broken date:";
    QTest::newRow("unreadable: auto-post") << "not a date" << "autopost" << true
                                           << "^Quarantining recurring.*broken next_due_date";
    QTest::newRow("unreadable: confirm through") << "not a date" << "through" << true << QString();
}

void TestRecurringService::brokenDates()
{
    QFETCH(QString, storedDate);
    QFETCH(QString, operation);
    QFETCH(bool, expectedActive);
    QFETCH(QString, warning);
    Ledger ledger;
    RecurringTransaction item = Ledger::item("r1", d("2024-01-01"));
    item.autoPost = true;
    ledger.add(item);
    // Written with SQL so that the text reaches the column as it stands, including text that no
    // QDate could produce.
    QVERIFY(ledger.file.exec("UPDATE recurring_transactions SET next_due_date = '" + storedDate + "'"));
    // Read back after the SQL change, so the later comparison uses the date as the repository
    // returns it, also when the text is unreadable.
    const RecurringTransaction before = ledger.stored("r1");

    // An empty warning means that none is expected.
    if (!warning.isEmpty())
        expectWarnings(qPrintable(warning));
    if (operation == "confirm")
        QVERIFY(!ledger.service.confirm("r1"));
    else if (operation == "autopost")
        QCOMPARE(ledger.service.processAutoPost(), 0);
    else
        QCOMPARE(ledger.service.confirmThrough(today()), 0);

    QCOMPARE(ledger.transactionCount(), 0);
    const RecurringTransaction after = ledger.stored("r1");
    QCOMPARE(after.isActive, expectedActive);
    // An item set aside is a write for the user: one version more, pending.
    QCOMPARE(after.version, before.version + (expectedActive ? 0 : 1));
    // Setting an item aside must keep the stored date as it was and not advance past the broken
    // one.
    QCOMPARE(after.nextDueDate, before.nextDueDate);
    QCOMPARE(after.syncStatus, expectedActive ? SyncStatus::Synced : SyncStatus::Pending);
}

// A daily item makes the numbers easy to follow: every day from the due date through today plus
// the lead is posted, both ends included. Ten days behind with lead 3 covers -10 to 3, which is 14
// postings, and the next date is today plus 4.
void TestRecurringService::autoPostCatchUp_data()
{
    QTest::addColumn<int>("daysBehind");
    QTest::addColumn<int>("leadDays");
    QTest::addColumn<int>("expectedPosted");
    QTest::addColumn<int>("expectedNextFromToday");
    QTest::addColumn<bool>("expectedActive");
    QTest::newRow("ten days behind") << 10 << 0 << 11 << 1 << true;
    QTest::newRow("ten behind, lead 3") << 10 << 3 << 14 << 4 << true;
    // The lead is limited to 60 days, so days 0 to 60 are posted, 61 in all.
    QTest::newRow("lead 75 counts as 60") << 0 << 75 << 61 << 61 << true;
    QTest::newRow("negative lead counts as 0") << 0 << -5 << 1 << 1 << true;
    // A negative value puts the due date in the future: -1 means tomorrow, which a lead of 0 does
    // not reach.
    QTest::newRow("not due yet") << -1 << 0 << 0 << 1 << true;
    QTest::newRow("364 due stays active") << 363 << 0 << 364 << 1 << true;
    // Reaching 365 postings in one run deactivates the item, even when that posting was also the
    // last one due. With 364 the item stays active.
    QTest::newRow("365 due hits the cap") << 364 << 0 << 365 << 1 << false;
    // Days -399 to -35 make 365 postings, so the run stops with the next date at -34 and 35
    // occurrences, today's included, left unposted.
    QTest::newRow("400 behind stops at the cap") << 399 << 0 << 365 << -34 << false;
}

void TestRecurringService::autoPostCatchUp()
{
    QFETCH(int, daysBehind);
    QFETCH(int, leadDays);
    QFETCH(int, expectedPosted);
    QFETCH(int, expectedNextFromToday);
    QFETCH(bool, expectedActive);
    Ledger ledger;
    RecurringTransaction item = Ledger::item("r1", today().addDays(-daysBehind), Frequency::Daily);
    item.autoPost = true;
    item.leadDays = leadDays;
    ledger.add(item);
    QSignalSpy changed(&ledger.transactions, &TransactionRepository::transactionsChanged);

    if (!expectedActive)
        expectWarnings("^Quarantining recurring.*hit catchup cap in single tick");
    QCOMPARE(ledger.service.processAutoPost(), expectedPosted);

    QCOMPARE(ledger.transactionCount(), expectedPosted);
    // One notification per posting, so the signal count equals the number of rows.
    QCOMPARE(changed.count(), expectedPosted);
    const RecurringTransaction after = ledger.stored("r1");
    QCOMPARE(after.nextDueDate, today().addDays(expectedNextFromToday));
    QCOMPARE(after.isActive, expectedActive);
    if (expectedPosted > 0) {
        // For a daily item the last posting lies one day before the next due date. Finding it by
        // id shows that the run ended on the right day, not just with the right count.
        const QString last = RecurringSchedule::recurringPostId(
            "r1", today().addDays(expectedNextFromToday - 1), QString());
        QVERIFY(ledger.transactions.getById(last));
    }
}

// All three items are two days overdue, so only the manual mode, the inactive flag or the deletion
// can keep each from being posted.
void TestRecurringService::autoPostOnlyForAutoItems()
{
    Ledger ledger;
    RecurringTransaction manual = Ledger::item("manual", today().addDays(-2), Frequency::Daily);
    RecurringTransaction inactive = Ledger::item("inactive", today().addDays(-2), Frequency::Daily);
    inactive.autoPost = true;
    inactive.isActive = false;
    RecurringTransaction deleted = Ledger::item("deleted", today().addDays(-2), Frequency::Daily);
    deleted.autoPost = true;
    for (const auto& item : { manual, inactive, deleted })
        ledger.add(item);
    // Deleted after being stored, while its automatic and active settings stay as they were.
    QVERIFY(ledger.recurring.softDelete("deleted"));

    QCOMPARE(ledger.service.processAutoPost(), 0);
    QCOMPARE(ledger.transactionCount(), 0);

    // Held while an import's transaction is open: nothing posts until released.
    RecurringTransaction due = Ledger::item("due", today().addDays(-1), Frequency::Daily);
    due.autoPost = true;
    ledger.add(due);
    ledger.service.setHeld(true);
    QCOMPARE(ledger.service.processAutoPost(), 0);
    QCOMPARE(ledger.transactionCount(), 0);
    ledger.service.setHeld(false);
    // Yesterday's and today's occurrences are both posted, so the held run delayed them without
    // losing any.
    QCOMPARE(ledger.service.processAutoPost(), 2);
}

// confirmAll posts one occurrence for an item, while confirmThrough goes on until the item's next
// date lies after the bound.
void TestRecurringService::confirmAllAndThroughForManualItems()
{
    Ledger ledger;
    // Two months back leaves three monthly occurrences open: this date, one month later and today.
    const QDate oldest = today().addMonths(-2);
    ledger.add(Ledger::item("monthly", oldest));
    RecurringTransaction future = Ledger::item("future", today().addDays(10), Frequency::Weekly);
    ledger.add(future);
    // The count is of items, not occurrences: the monthly item counts once despite its three open
    // dates.
    QCOMPARE(ledger.service.pendingCount(), 1);

    // Three occurrences open; one confirmAll posts only the oldest.
    QCOMPARE(ledger.service.confirmAll(), 1);
    QVERIFY(ledger.transactions.getById(RecurringSchedule::recurringPostId("monthly", oldest, QString())));
    QCOMPARE(ledger.stored("monthly").nextDueDate, oldest.addMonths(1));

    QCOMPARE(ledger.service.confirmThrough(today()), 2);
    QCOMPARE(ledger.stored("monthly").nextDueDate, oldest.addMonths(3));
    QCOMPARE(ledger.service.pendingCount(), 0);
    QCOMPARE(ledger.service.confirmThrough(today()), 0);

    // A later bound reaches the future weekly item too.
    QCOMPARE(ledger.service.confirmThrough(today().addDays(24)), 3);
    QCOMPARE(ledger.stored("future").nextDueDate, today().addDays(31));
    // One from confirmAll, two from the first confirmThrough and three from the last.
    QCOMPARE(ledger.transactionCount(), 6);
}

// Skipping moves the date without posting. It works on an inactive item and does not reactivate
// it.
void TestRecurringService::skipAdvancesEvenInactive()
{
    Ledger ledger;
    RecurringTransaction item = Ledger::item("r1", d("2024-01-15"), Frequency::SemiMonthly);
    item.isActive = false;
    ledger.add(item);
    QSignalSpy pending(&ledger.service, &RecurringService::pendingCountChanged);

    QVERIFY(ledger.service.skip("r1"));

    const RecurringTransaction after = ledger.stored("r1");
    // Semi-monthly dates here go from the 15th to the 1st of the following month.
    QCOMPARE(after.nextDueDate, d("2024-02-01"));
    QVERIFY(!after.isActive);
    QCOMPARE(after.syncStatus, SyncStatus::Pending);
    QCOMPARE(ledger.transactionCount(), 0);
    QCOMPARE(pending.count(), 1);
}

// When the advance cannot be saved, skip returns false, and no new pending count is announced for
// a change that did not happen.
void TestRecurringService::skipFailures()
{
    Ledger ledger;
    ledger.add(Ledger::item("r1", d("2024-01-15")));
    ledger.refuseRecurringSaves();
    QSignalSpy pending(&ledger.service, &RecurringService::pendingCountChanged);

    expectWarnings("^RecurringRepository::update failed:");
    QVERIFY(!ledger.service.skip("r1"));
    QCOMPARE(ledger.stored("r1").nextDueDate, d("2024-01-15"));
    QCOMPARE(pending.count(), 0);
}

// A caller may already hold a transaction. SQLite does not accept a second BEGIN inside it, so the
// service's runs have to work within the open one and leave the final commit or rollback to the
// caller.
void TestRecurringService::runsNestInCallersTransaction()
{
    Ledger ledger;
    RecurringTransaction item = Ledger::item("r1", today().addDays(-4), Frequency::Daily);
    item.autoPost = true;
    ledger.add(item);
    // The default connection. The ledger must be using this one for the rollback below to reach
    // the service's writes.
    QSqlDatabase db = QSqlDatabase::database();

    QVERIFY(db.transaction());
    // Days -4 to 0 are due, which makes five postings.
    QCOMPARE(ledger.service.processAutoPost(), 5);
    QVERIFY(db.rollback());
    // Both the postings and the advanced date disappear, so the run had committed nothing by
    // itself.
    QCOMPARE(ledger.transactionCount(), 0);
    QCOMPARE(ledger.stored("r1").nextDueDate, today().addDays(-4));

    QVERIFY(db.transaction());
    // The rollback put the item back four days, so the same five occurrences are open again and
    // their ids are free.
    QCOMPARE(ledger.service.confirmThrough(today()), 5);
    QVERIFY(db.commit());
    QCOMPARE(ledger.transactionCount(), 5);
}

// As the class with Q_OBJECT stands in this .cpp file, its moc output is included at the end.
TALLIMOR_TEST_GUILESS_MAIN(TestRecurringService)
#include "tst_recurringservice.moc"
