/*
 * Drives a sync engine through whole runs and compares three things afterwards: the requests that
 * went out, the rows in the local ledger and the records held by the HTTP test service. A test
 * usually seeds rows with insert() on the device or putRecord() on the service, calls sync(), and
 * then reads both sides back. Tests about several devices open a second ledger on the same service
 * and close one before opening the other. The request log grows until clearRequests(), so counts
 * and positions in it refer to everything since the last clearing. Seeded rows marked Synced are
 * not pushed, which lets a test look at the pull alone.
 */
#include "data/SqlValue.h"
#include "services/LedgerMaintenance.h"
#include "support/InterfaceLanguage.h"
#include "support/LedgerFixtures.h"
#include "support/SyncDevice.h"
#include "support/TestDataService.h"
#include "support/TestMain.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>

// The engine end to end: real ledgers in temporary files, the real API
// client, and the test data service over HTTP on 127.0.0.1.
namespace {

// Fixed, so that expected values do not depend on the day the tests run. The transaction,
// recurring and reconciliation builders below all date their records by it.
const QDate kDay(2024, 5, 1);

// A row as if entered on this device: the next run pushes it unless the caller sets syncStatus to
// Synced before inserting it. It starts at version 1 and in USD, while serverAccount() gives EUR,
// so a pulled copy can be told from the local one by more than its name.
Account account(const QString& id, const QString& name = QStringLiteral("Checking"))
{
    return LedgerFixtures::account(id, name);
}

// The account must be in the ledger before the row is inserted, because the database refuses a
// transaction whose account is missing. The date is kDay for all rows built here; a test that
// needs another date serves the record from the service instead.
Transaction transaction(const QString& id, const QString& accountId, const QString& payee, qint64 amount = -1000)
{
    return LedgerFixtures::transaction(id, accountId, kDay, payee, amount);
}

// An empty parentId makes a top-level category. The sync status keeps its default, which counts as
// pending: a category inserted as built goes out with the next push.
Category category(const QString& id, const QString& name, const QString& parentId = QString())
{
    Category record;
    record.id = id;
    record.name = name;
    record.parentId = parentId;
    record.createdAt = LedgerFixtures::fixedStamp();
    record.updatedAt = LedgerFixtures::fixedStamp();
    return record;
}

// Like the other local records it is pending as built, so tests that insert it expect it among the
// pushed changes.
RecurringTransaction recurringItem(const QString& id, const QString& accountId)
{
    RecurringTransaction record;
    record.id = id;
    record.accountId = accountId;
    record.payee = QStringLiteral("Rent");
    record.amount = -90000;
    record.startDate = kDay;
    // One month after the start: 1 May 2024 gives 1 June 2024.
    record.nextDueDate = kDay.addMonths(1);
    record.createdAt = LedgerFixtures::fixedStamp();
    record.updatedAt = LedgerFixtures::fixedStamp();
    return record;
}

// A finished reconciliation, with its completion time set. The balance of 5000 differs from the
// 777 that pullDeletions() serves, which is how that test sees the pulled copy replace this one.
Reconciliation reconciliation(const QString& id, const QString& accountId)
{
    Reconciliation record;
    record.id = id;
    record.accountId = accountId;
    record.statementDate = kDay;
    record.statementBalance = 5000;
    record.completedAt = LedgerFixtures::fixedStamp();
    record.createdAt = LedgerFixtures::fixedStamp();
    record.updatedAt = LedgerFixtures::fixedStamp();
    return record;
}

// What a caller does before saving a local change.
template <typename Record>
Record touched(Record record)
{
    // Works on the copy passed in and returns it. Nothing is stored until the caller hands the
    // result to update().
    record.syncStatus = SyncStatus::Pending;
    record.updatedAt = SqlValue::nowUtc();
    return record;
}

// The record as the service would send it in a pull. Without "deleted_at" it counts as live, and
// without "id" the service supplies a server id. Tests about matching insert their own "id" and
// pass an empty client id, so that the server id is all the engine has to go by.
QJsonObject serverAccount(const QString& clientId, const QString& name, int version = 1)
{
    return {{"client_id", clientId}, {"name", name}, {"account_type", "savings"}, {"currency", "EUR"},
            {"version", version}, {"created_at", "2024-01-01T00:00:00Z"}, {"updated_at", "2024-01-02T00:00:00Z"}};
}

// The date is plain text, not a QDate, so that unreadable and out-of-range dates can be served
// too. Callers add what they need on top, such as "deleted_at", "split_lines" or another version.
QJsonObject serverTransaction(const QString& clientId, const QString& accountId, const QString& date,
                              const QString& payee = QStringLiteral("Server payee"))
{
    return {{"client_id", clientId}, {"account_id", accountId}, {"date", date}, {"payee", payee},
            {"amount", -2500}, {"version", 1}, {"created_at", "2024-01-01T00:00:00Z"},
            {"updated_at", "2024-01-02T00:00:00Z"}};
}

// The two ways a data service can treat the versions clients send.
const char* serviceMode(bool countsVersions)
{
    // Used to build the names of data rows, so a failure report says under which of the two
    // behaviours it happened.
    return countsVersions ? "service counts versions" : "service keeps the versions sent";
}

// Reads the row of the entity type on the device and hands it to read.
template <typename Read>
auto withKind(SyncDevice& device, const QString& entityType, const QString& id, Read read)
{
    // The row must exist, deleted or not: the optional is dereferenced without a check. read is
    // called with a different record type in each branch, so it has to be a generic callable, and
    // its result type must be the same for all of them because the function has a single deduced
    // return type.
    if (entityType == QLatin1String("account"))
        return read(*device.accounts->getById(id));
    if (entityType == QLatin1String("category"))
        return read(*device.categories->getById(id));
    if (entityType == QLatin1String("recurring"))
        return read(*device.recurring->getById(id));
    if (entityType == QLatin1String("transaction"))
        return read(*device.transactions->getById(id));
    // Whatever is not one of the four names above is looked up as a reconciliation, so a new
    // entity type needs a branch of its own before this line.
    return read(*device.reconciliations->getById(id));
}

// Flattens the pushes into one list, in the order sent and, within a push, in the order of its
// "changes". This lets a test check an order that runs across batch borders.
QStringList entityTypesOf(const QList<TestDataService::Request>& pushes)
{
    QStringList types;
    for (const TestDataService::Request& push : pushes) {
        for (const QJsonValue& change : push.json().value("changes").toArray())
            types << change.toObject().value("entity_type").toString();
    }
    return types;
}

}

// Qt Test runs the private slots in the order they are declared, with init() before and cleanup()
// after each test, and again for each data row. A slot ending in _data only supplies rows to the
// slot of the same name. Tests therefore share no ledger and no service state, and can be moved or
// removed one by one.
class TestSyncEngine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pushesInBatchesByKindThenPulls();
    void twoLedgersExchangeChanges();
    void versionRule_data();
    void versionRule();
    void conflictOnBothSides();
    void pullDeletions();
    void pagingAndCursor_data();
    void pagingAndCursor();
    void pageLimitAndEmptyCursor();
    void failedRequests_data();
    void failedRequests();
    void failedPullResumesFromStoredCursor();
    void malformedAnswersLoseNothing();
    void resultsForRowsNotSentAreIgnored();
    void brokenDatesAreSkipped_data();
    void brokenDatesAreSkipped();
    void childrenBeforeParentsAreRetried();
    void refusedRecordsHoldTheCursor_data();
    void refusedRecordsHoldTheCursor();
    void recordRefusedHalfWayLeavesNothing();
    void brokenDatesSkipEveryDatedKind();
    void clientIdsFromTheServiceAreChecked();
    void editDuringPushStaysPending_data();
    void editDuringPushStaysPending();
    void refusedPushKeepsTheEdit();
    void restoredRowsComeBackOnOtherDevices_data();
    void restoredRowsComeBackOnOtherDevices();
    void localChangesReachEveryDevice_data();
    void localChangesReachEveryDevice();
    void transferLegsEditedOnTwoDevicesStayEqual_data();
    void transferLegsEditedOnTwoDevicesStayEqual();
    void everyKindComesBackUndeleted_data();
    void everyKindComesBackUndeleted();
    void newerLiveCopyUndeletes_data();
    void newerLiveCopyUndeletes();
    void pulledTextIsValidUnicode();
    void serverIdsFoundAcrossPagesOfOneRun();
    void answersOfAnEarlierRunAreDropped();
    void holdDefersRuns();
    void debounceAndFollowUp();
    void fullResyncDuringARunFollowsItsEnd_data();
    void fullResyncDuringARunFollowsItsEnd();
    void signInStateAndAuthentication();
    void stateNamesInTheInterfaceLanguage_data();
    void stateNamesInTheInterfaceLanguage();
    void integrityMismatchIsLogged();

private:
    // Requests to one path since the last clearRequests(), or since init() when the log was not
    // cleared.
    int count(const char* path) const { return int(m_service->requestsTo(QLatin1String(path)).size()); }

    // Created by init() and deleted by cleanup(). The device is built on this pointer, so the
    // service has to outlive it.
    TestDataService* m_service = nullptr;
    std::unique_ptr<SyncDevice> m_device;
};

// A failing QVERIFY here returns at once, and Qt Test then skips the test function, so tests can
// use both members without checking them.
void TestSyncEngine::init()
{
    m_service = new TestDataService(this);
    QVERIFY(m_service->start());
    m_device = std::make_unique<SyncDevice>(m_service);
    QVERIFY(m_device->open());
}

// The device goes first because it was built on the service's pointer. The service has the test
// object as its parent, but without the delete here one server per test would stay alive until the
// program ends. Both steps do nothing on a null pointer, so this also works after an init() that
// stopped early.
void TestSyncEngine::cleanup()
{
    m_device.reset();
    delete m_service;
    m_service = nullptr;
}

// Checks batch size, order of kinds and paging with one large first run. The rows add up to 1
// account, 3 categories, 2 recurring items, 1193 transactions and 1 reconciliation, 1200 in all,
// which makes pushes of 500, 500 and 200. The service then serves the same 1200 back at 200 per
// page, hence six pulls.
void TestSyncEngine::pushesInBatchesByKindThenPulls()
{
    SyncDevice& d = *m_device;
    // Inserted out of kind order; the push still goes accounts first.
    QVERIFY(d.accounts->insert(account("a1")));
    QVERIFY(d.reconciliations->insert(reconciliation("rec1", "a1")));
    // One database transaction around the loop: otherwise SQLite would commit 1193 times, once per
    // insert.
    QVERIFY(d.database->db().transaction());
    // The numbers are padded to four digits, t0000 to t1192, so the ids have the same length. A
    // different row count here changes the batch sizes and the page count expected below.
    for (int i = 0; i < 1193; ++i)
        QVERIFY(d.transactions->insert(transaction(QStringLiteral("t%1").arg(i, 4, 10, QLatin1Char('0')), "a1", "Shop")));
    QVERIFY(d.database->db().commit());
    QVERIFY(d.recurring->insert(recurringItem("r1", "a1")));
    QVERIFY(d.recurring->insert(recurringItem("r2", "a1")));
    QVERIFY(d.categories->insert(category("c1", "Food")));
    QVERIFY(d.categories->insert(category("c2", "Fuel")));
    QVERIFY(d.categories->insert(category("c3", "Gifts")));

    QVERIFY(d.sync());
    const QList<TestDataService::Request>& requests = m_service->requests();
    QCOMPARE(requests.size(), 3 + 6); // three pushes, then six pages of the echoes
    for (int i = 0; i < 3; ++i)
        QCOMPARE(requests[i].path(), QStringLiteral("/sync/push"));
    // A batch is filled without regard to kind: the first holds the account, the categories, the
    // recurring items and the first 494 transactions (1 + 3 + 2 + 494 = 500).
    QCOMPARE(requests[0].json().value("changes").toArray().size(), 500);
    QCOMPARE(requests[1].json().value("changes").toArray().size(), 500);
    QCOMPARE(requests[2].json().value("changes").toArray().size(), 200);
    QCOMPARE(requests[3].path(), QStringLiteral("/sync/pull"));
    // With no cursor stored yet, the parameter is left out altogether rather than sent empty. The
    // following pages carry the cursor of the page before.
    QCOMPARE(requests[3].rawQuery, QByteArray("limit=200"));
    QVERIFY(requests[4].rawQuery.startsWith("cursor="));
    QVERIFY(requests[4].rawQuery.endsWith("&limit=200"));

    const QStringList types = entityTypesOf(m_service->requestsTo("/sync/push"));
    QCOMPARE(types.size(), 1200);
    QStringList expected;
    // The reconciliation was the second row inserted and still has to come last. Comparing the
    // whole list also shows that no row was sent twice or left out.
    expected << "account" << QStringList(3, "category") << QStringList(2, "recurring")
             << QStringList(1193, "transaction") << "reconciliation";
    QCOMPARE(types, expected);

    QVERIFY(d.accounts->getPending().isEmpty());
    QVERIFY(d.categories->getPending().isEmpty());
    QVERIFY(d.recurring->getPending().isEmpty());
    QVERIFY(d.transactions->getPending().isEmpty());
    QVERIFY(d.reconciliations->getPending().isEmpty());
    // The service hands out its own ids. The run has to write them back to the local rows, one
    // kind as well as another.
    const QString serverId = m_service->record("account", "a1").value("id").toString();
    QCOMPARE(d.accounts->getById("a1")->serverId, serverId);
    QCOMPARE(d.recurring->getById("r2")->serverId, m_service->record("recurring", "r2").value("id").toString());

    // Nothing pending: no push at all. A later change carries the server id.
    m_service->clearRequests();
    QVERIFY(d.sync());
    QCOMPARE(count("/sync/push"), 0);
    QCOMPARE(count("/sync/pull"), 1);
    // The account was confirmed by the first run, so it has to become pending again before there
    // is anything to push.
    QVERIFY(d.accounts->update(touched(*d.accounts->getById("a1"))));
    QVERIFY(d.sync());
    const QJsonObject change = m_service->requestsTo("/sync/push").at(0).json().value("changes").toArray().at(0).toObject();
    QCOMPARE(change.value("payload").toObject().value("server_id").toString(), serverId);
}

// Device A fills the service, B pulls, changes and pushes, and A pulls the result. It covers an
// edit, a deletion and new rows in both directions, and ends by checking that A does not send back
// what it has just received.
void TestSyncEngine::twoLedgersExchangeChanges()
{
    SyncDevice& a = *m_device;
    QVERIFY(a.accounts->insert(account("acc-a")));
    QVERIFY(a.categories->insert(category("cat-food", "Food")));
    QVERIFY(a.categories->insert(category("cat-fuel", "Fuel", "cat-food")));
    // The amount is the sum of the two lines below: -2000 and -1000 make -3000.
    Transaction split = transaction("t-split", "acc-a", "Grocer", -3000);
    split.isSplit = true;
    QVERIFY(a.transactions->insert(split));
    SplitLine line1{"l1", "t-split", "cat-food", -2000, "bread", split.createdAt, split.updatedAt};
    SplitLine line2{"l2", "t-split", "cat-fuel", -1000, "diesel", split.createdAt, split.updatedAt};
    QVERIFY(a.splitLines->insert(line1));
    QVERIFY(a.splitLines->insert(line2));
    QVERIFY(a.transactions->insert(transaction("t-gone", "acc-a", "Mistake")));
    QVERIFY(a.sync());
    // Closing keeps the ledger's contents: when A is opened again further down, it goes on with
    // the rows stored here.
    a.close();

    SyncDevice b(m_service);
    QVERIFY(b.open());
    QVERIFY(b.sync());
    QCOMPARE(b.accounts->getById("acc-a")->name, QStringLiteral("Checking"));
    QCOMPARE(b.categories->getById("cat-fuel")->parentId, QStringLiteral("cat-food"));
    const QList<SplitLine> pulledLines = b.splitLines->getByTransaction("t-split");
    QCOMPARE(pulledLines.size(), 2);
    QCOMPARE(pulledLines[0].amount + pulledLines[1].amount, -3000);
    QVERIFY(b.transactions->getById("t-gone"));
    // Pulled rows are stored as synced. Were they pending, B would push A's own rows back on its
    // next run.
    QVERIFY(b.transactions->getPending().isEmpty());

    // B edits the split transaction, deletes one, adds an account and a category.
    Transaction edited = *b.transactions->getById("t-split");
    edited.payee = QStringLiteral("Grocer & Co");
    // Split lines are not an entity type of their own but travel inside their transaction's
    // record. The transaction therefore has to be updated as well for the new line to reach the
    // service.
    QVERIFY(b.transactions->update(edited));
    QVERIFY(b.splitLines->deleteByTransaction("t-split"));
    QVERIFY(b.splitLines->insert({"l3", "t-split", "cat-food", -3000, "all food", edited.createdAt, edited.updatedAt}));
    QVERIFY(b.transactions->softDelete("t-gone"));
    QVERIFY(b.accounts->insert(account("acc-b", "Savings")));
    QVERIFY(b.categories->insert(category("cat-gift", "Gifts")));
    QVERIFY(b.sync());
    b.close();

    QVERIFY(a.open());
    QVERIFY(a.sync());
    QCOMPARE(a.accounts->getById("acc-b")->name, QStringLiteral("Savings"));
    QVERIFY(a.categories->getById("cat-gift"));
    QCOMPARE(a.transactions->getById("t-split")->payee, QStringLiteral("Grocer & Co"));
    // The insert gave version 1 and B's single update raised it to 2, which A takes over with the
    // row.
    QCOMPARE(a.transactions->getById("t-split")->version, 2);
    const QList<SplitLine> lines = a.splitLines->getByTransaction("t-split");
    // The pulled lines replace the local set instead of being merged into it. If l1 and l2 had
    // stayed beside l3, the lines would add up to -6000.
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].memo, QStringLiteral("all food"));
    QCOMPARE(lines[0].amount, -3000);
    // The applied server deletion is stored as the service has it, with its
    // deleted time and version, synced: it does not go back out.
    const Transaction gone = *a.transactions->getById("t-gone");
    const QJsonObject served = m_service->record("transaction", "t-gone");
    QVERIFY(gone.isDeleted());
    // Compared as text in the form used on the wire, since that is how the service holds the time.
    QCOMPARE(SyncWire::writeTimestamp(*gone.deletedAt), served.value("deleted_at").toString());
    QCOMPARE(gone.version, served.value("version").toInt());
    QCOMPARE(gone.syncStatus, SyncStatus::Synced);
    QVERIFY(a.transactions->getPending().isEmpty());
    m_service->clearRequests();
    // A pulled deletion left pending would show up here as a push.
    QVERIFY(a.sync());
    QCOMPARE(count("/sync/push"), 0);
}

void TestSyncEngine::versionRule_data()
{
    QTest::addColumn<int>("localVersion");
    QTest::addColumn<int>("pulledVersion");
    QTest::addColumn<bool>("applied");
    QTest::newRow("tie goes to the service") << 3 << 3 << true;
    QTest::newRow("newer on the service") << 2 << 3 << true;
    QTest::newRow("newer here") << 4 << 3 << false;
}

// Local and served versions of one account meet in a pull. Marking the local row Synced keeps it
// out of the push, so the outcome depends on nothing but the two version numbers.
void TestSyncEngine::versionRule()
{
    QFETCH(int, localVersion);
    QFETCH(int, pulledVersion);
    QFETCH(bool, applied);
    Account local = account("a1", "Local name");
    local.version = localVersion;
    local.syncStatus = SyncStatus::Synced;
    QVERIFY(m_device->accounts->insert(local));
    m_service->putRecord("account", serverAccount("a1", "Server name", pulledVersion));

    QVERIFY(m_device->sync());
    const Account after = *m_device->accounts->getById("a1");
    QCOMPARE(after.name, applied ? QStringLiteral("Server name") : QStringLiteral("Local name"));
    QCOMPARE(after.version, applied ? pulledVersion : localVersion);
    // The currency shows that a winning copy replaces the other fields too, and that a losing one
    // leaves them all alone.
    QCOMPARE(after.currency, applied ? Currency::EUR : Currency::USD);
}

// A conflict does not fail the run: sync() succeeds in all cases here, unlike after a refusal with
// an error text, as in refusedPushKeepsTheEdit(). What becomes of the local row is settled by
// comparing versions in the pull that follows.
void TestSyncEngine::conflictOnBothSides()
{
    SyncDevice& d = *m_device;
    // The service holds a newer version from another device: it refuses our
    // older edit, and the pull of the same run brings its copy over ours.
    QVERIFY(d.accounts->insert(account("a1", "Ours")));
    QVERIFY(d.sync());
    // Stored behind this device's back, so the edit made below is based on a copy that is already
    // out of date.
    m_service->putRecord("account", serverAccount("a1", "Other device", 3));
    Account edit = *d.accounts->getById("a1");
    edit.name = QStringLiteral("Our edit");
    QVERIFY(d.accounts->update(edit));
    QVERIFY(d.sync());
    QCOMPARE(m_service->requestsTo("/sync/push").last().answerJson().value("results").toArray().at(0)
                 .toObject().value("status").toString(), QStringLiteral("conflict"));
    Account after = *d.accounts->getById("a1");
    QCOMPARE(after.name, QStringLiteral("Other device"));
    QCOMPARE(after.version, 3);
    QCOMPARE(after.syncStatus, SyncStatus::Synced);

    // Our version is the newer one: the refused change stays pending, the
    // older copy from the service does not replace it, and the next run
    // gets it through.
    m_service->putRecord("account", serverAccount("a2", "Service copy", 3));
    Account mine = account("a2", "Mine");
    // Version 5 against the service's 3, so by the version rule the local row has to survive the
    // pull.
    mine.version = 5;
    QVERIFY(d.accounts->insert(mine));
    // Makes the service answer with a conflict although the pushed version is higher. That
    // separates the two questions: whether the push was accepted, and which copy is newer.
    m_service->setConflictIds({"a2"});
    QVERIFY(d.sync());
    after = *d.accounts->getById("a2");
    QCOMPARE(after.name, QStringLiteral("Mine"));
    // Still pending, because neither the conflict answer nor the older pulled copy counts as a
    // confirmation. A row marked synced here would never reach the service.
    QCOMPARE(after.syncStatus, SyncStatus::Pending);
    m_service->setConflictIds({});
    QVERIFY(d.sync());
    QCOMPARE(d.accounts->getById("a2")->syncStatus, SyncStatus::Synced);
    QCOMPARE(m_service->record("account", "a2").value("name").toString(), QStringLiteral("Mine"));
    QCOMPARE(m_service->record("account", "a2").value("version").toInt(), 5);
}

// Four deleted records come from the service and meet four local situations. One that is unknown
// here is not stored at all, a live transaction takes the new fields and the deletion, one already
// deleted still takes the new fields, and a reconciliation takes the new fields but stays live.
void TestSyncEngine::pullDeletions()
{
    SyncDevice& d = *m_device;
    // All local rows are marked synced, so that the run has nothing to push and the service's
    // records stay exactly as they are set up below.
    Account home = account("a1");
    home.syncStatus = SyncStatus::Synced;
    QVERIFY(d.accounts->insert(home));
    Transaction live = transaction("t-live", "a1", "Live");
    live.syncStatus = SyncStatus::Synced;
    QVERIFY(d.transactions->insert(live));
    Transaction gone = transaction("t-gone", "a1", "Gone");
    gone.syncStatus = SyncStatus::Synced;
    QVERIFY(d.transactions->insert(gone));
    QVERIFY(d.transactions->softDelete("t-gone"));
    // The deletion has just made the row pending again. Confirming it by hand puts it in the state
    // it would have after a finished sync.
    QVERIFY(d.transactions->markSynced("t-gone", "srv-gone"));
    Reconciliation rec = reconciliation("rec1", "a1");
    rec.syncStatus = SyncStatus::Synced;
    QVERIFY(d.reconciliations->insert(rec));

    // Takes the record by value, so the builder's result is extended without touching anything
    // shared.
    const auto deleted = [](QJsonObject record) {
        record.insert("deleted_at", "2024-06-01T00:00:00Z");
        return record;
    };
    m_service->putRecord("transaction", deleted(serverTransaction("t-new", "a1", "2024-05-02")));
    m_service->putRecord("transaction", deleted(serverTransaction("t-live", "a1", "2024-05-03", "Renamed")));
    // Deleted here at version 2 (the insert's 1 and the deletion).
    QJsonObject goneRecord = deleted(serverTransaction("t-gone", "a1", "2024-05-04", "Renamed too"));
    // At version 1 the served copy would be older than the local row and be left out. Equal
    // versions go to the service, so 2 is enough for "Renamed too" to arrive.
    goneRecord.insert("version", 2);
    m_service->putRecord("transaction", goneRecord);
    QJsonObject recRecord{{"client_id", "rec1"}, {"account_id", "a1"}, {"statement_date", "2024-05-31"},
                          {"statement_balance", 777}, {"completed_at", "2024-06-01T00:00:00Z"}, {"version", 2},
                          {"created_at", "2024-01-01T00:00:00Z"}, {"updated_at", "2024-06-01T00:00:00Z"}};
    m_service->putRecord("reconciliation", deleted(recRecord));
    QVERIFY(d.sync());

    QVERIFY(!d.transactions->getById("t-new"));
    const Transaction liveAfter = *d.transactions->getById("t-live");
    QCOMPARE(liveAfter.payee, QStringLiteral("Renamed"));
    QVERIFY(liveAfter.isDeleted());
    // The stored time has to be the same moment in UTC, not midnight of the local time zone.
    QCOMPARE(*liveAfter.deletedAt, QDateTime(QDate(2024, 6, 1), QTime(0, 0), Qt::UTC));
    QCOMPARE(liveAfter.syncStatus, SyncStatus::Synced);
    const Transaction goneAfter = *d.transactions->getById("t-gone");
    QCOMPARE(goneAfter.payee, QStringLiteral("Renamed too"));
    QCOMPARE(goneAfter.syncStatus, SyncStatus::Synced);
    const Reconciliation recAfter = *d.reconciliations->getById("rec1");
    QCOMPARE(recAfter.statementBalance, 777);
    // The balance of 777 shows that the record was applied. The deletion mark alone was left out.
    QVERIFY(!recAfter.isDeleted());
}

void TestSyncEngine::pagingAndCursor_data()
{
    QTest::addColumn<QString>("cursorSuffix");
    QTest::newRow("plain cursors") << QString();
    // These characters change their meaning in an unescaped query: "+" can be read as a space, "&"
    // ends the value and "%41" decodes to "A". A cursor with them survives only if it is
    // percent-encoded.
    QTest::newRow("cursors with URL characters") << "~+/=%41&";
}

// Seven accounts at two per page make four pulls: 2, 2, 2 and 1. The cursor is opaque to the
// client, so each request has to repeat the one from the previous answer exactly.
void TestSyncEngine::pagingAndCursor()
{
    QFETCH(QString, cursorSuffix);
    m_service->setCursorSuffix(cursorSuffix);
    for (int i = 0; i < 7; ++i)
        m_service->putRecord("account", serverAccount(QStringLiteral("a%1").arg(i), QStringLiteral("Account %1").arg(i)));
    m_service->setPageSize(2);
    QVERIFY(m_device->sync());

    const QList<TestDataService::Request> pulls = m_service->requestsTo("/sync/pull");
    QCOMPARE(pulls.size(), 4);
    QCOMPARE(m_device->accounts->getAll().size(), 7);
    for (int i = 1; i < pulls.size(); ++i) {
        const QString previous = pulls[i - 1].answerJson().value("cursor").toString();
        // Checked on the raw query, before any decoding, as a decoded comparison could hide an
        // encoding mistake.
        QCOMPARE(pulls[i].rawQuery, "cursor=" + QUrl::toPercentEncoding(previous) + "&limit=200");
    }
    const QString last = pulls.last().answerJson().value("cursor").toString();
    // The cursor left in the preferences is that of the last page, and it is what the next run
    // starts from.
    QCOMPARE(m_device->preferences->get("syncCursor", QString()), last);

    // The next run starts where this one ended and finds only the new change.
    m_service->putRecord("account", serverAccount("a7", "Later"));
    m_service->clearRequests();
    QVERIFY(m_device->sync());
    // One request in total: nothing is pending, so there is no push, and a single page holds the
    // one new account.
    QCOMPARE(m_service->requests().size(), 1);
    QCOMPARE(m_service->requests().at(0).query.queryItemValue("cursor", QUrl::FullyDecoded), last);
    QCOMPARE(m_service->requests().at(0).answerJson().value("accounts").toArray().size(), 1);
}

// Guards against a service that never stops saying there is more. A run ends after 50 pages and
// still counts as completed, and the cursor it reached is stored so that the next run goes on from
// there.
void TestSyncEngine::pageLimitAndEmptyCursor()
{
    m_service->putRecord("account", serverAccount("a1", "One"));
    m_service->setHasMoreForever(true);
    QSignalSpy completed(m_device->engine, &SyncEngine::syncCompleted);
    QVERIFY(m_device->sync());
    QCOMPARE(count("/sync/pull"), 50);
    QCOMPARE(completed.size(), 1);
    QCOMPARE(m_device->engine->state(), SyncEngine::Idle);
    const QString stored = m_device->preferences->get("syncCursor", QString());
    QCOMPARE(stored, m_service->requests().last().answerJson().value("cursor").toString());

    m_service->clearRequests();
    m_service->setHasMoreForever(false);
    QVERIFY(m_device->sync());
    QCOMPARE(m_service->requests().at(0).query.queryItemValue("cursor"), stored);

    // "has_more" with an empty cursor ends the paging instead of starting over.
    m_service->clearRequests();
    // The answer gives no position to go on from. The stored cursor has to survive it, since
    // replacing it with the empty one would make the next run read the whole feed again.
    m_service->setEmptyCursorWithMore(true);
    QVERIFY(m_device->sync());
    QCOMPARE(count("/sync/pull"), 1);
    QCOMPARE(m_device->preferences->get("syncCursor", QString()), stored);
}

void TestSyncEngine::failedRequests_data()
{
    // The position of the failing request within the run: 1 is the push and 2 the pull. The last
    // column follows from it, because a row confirmed by an answered push stays confirmed when the
    // pull after it fails.
    QTest::addColumn<int>("failing");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("pushedRowSynced");
    QTest::newRow("push 500") << 1 << 500 << "Push failed (HTTP 500)" << false;
    QTest::newRow("push 401") << 1 << 401 << "Push failed (HTTP 401)" << false;
    QTest::newRow("pull 500") << 2 << 500 << "Pull failed (HTTP 500)" << true;
    QTest::newRow("pull 401") << 2 << 401 << "Pull failed (HTTP 401)" << true;
}

// A status of 401 is handled like a 500 here: the run fails with the phase and the HTTP code in
// the text.
void TestSyncEngine::failedRequests()
{
    QFETCH(int, failing);
    QFETCH(int, status);
    QFETCH(QString, error);
    QFETCH(bool, pushedRowSynced);
    QVERIFY(m_device->accounts->insert(account("a1")));
    // The failure hits one request and is then used up, which is why the second run below succeeds
    // without resetting anything.
    m_service->failRequest(failing, status);
    QSignalSpy failed(m_device->engine, &SyncEngine::syncFailed);
    QSignalSpy states(m_device->engine, &SyncEngine::stateChanged);

    QVERIFY(!m_device->sync());
    QCOMPARE(m_device->engine->state(), SyncEngine::Error);
    QCOMPARE(m_device->engine->lastError(), error);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), error);
    // Error has to be the last state reported, so a listener that follows the signal alone ends up
    // where state() is.
    QCOMPARE(states.last().at(0).value<SyncEngine::SyncState>(), SyncEngine::Error);
    QCOMPARE(m_service->requests().size(), failing); // nothing after the failed request
    QCOMPARE(m_device->accounts->getById("a1")->syncStatus, pushedRowSynced ? SyncStatus::Synced : SyncStatus::Pending);

    // The next run goes through; a success keeps the last error text.
    QVERIFY(m_device->sync());
    QCOMPARE(m_device->engine->state(), SyncEngine::Idle);
    QCOMPARE(m_device->accounts->getById("a1")->syncStatus, SyncStatus::Synced);
    QCOMPARE(m_device->engine->lastError(), error);
}

// The cursor is stored page by page, not at the end of the run. With one record per page and the
// second request failing, the first account and its cursor are kept, and the next run fetches the
// two that remain.
void TestSyncEngine::failedPullResumesFromStoredCursor()
{
    for (int i = 0; i < 3; ++i)
        m_service->putRecord("account", serverAccount(QStringLiteral("a%1").arg(i), "Paged"));
    m_service->setPageSize(1);
    // Nothing is pending locally, so the run has no push and request 2 is the second page.
    m_service->failRequest(2, 503);
    QVERIFY(!m_device->sync());
    QCOMPARE(m_device->engine->lastError(), QStringLiteral("Pull failed (HTTP 503)"));
    QCOMPARE(m_device->accounts->getAll().size(), 1);
    const QString stored = m_device->preferences->get("syncCursor", QString());
    QCOMPARE(stored, m_service->requests().at(0).answerJson().value("cursor").toString());

    m_service->clearRequests();
    QVERIFY(m_device->sync());
    // Resuming from the stored cursor shows that the first page is not fetched again.
    QCOMPARE(m_service->requests().at(0).query.queryItemValue("cursor"), stored);
    QCOMPARE(m_device->accounts->getAll().size(), 3);
}

// An HTTP status of 200 alone does not make an answer good. A push or pull whose body cannot be
// read ends the run like an HTTP error, and its message still names the code 200.
void TestSyncEngine::malformedAnswersLoseNothing()
{
    SyncDevice& d = *m_device;
    // A push answered 200 with a page that is no JSON failed: nothing is
    // confirmed, nothing pulled, and the run does not end "Synced".
    QVERIFY(d.accounts->insert(account("a1")));
    // The count starts at this call, so 1 is the next request, whatever the log holds already.
    m_service->answerNotJson(1);
    QVERIFY(!d.sync());
    QCOMPARE(d.engine->state(), SyncEngine::Error);
    QCOMPARE(d.engine->lastError(), QStringLiteral("Push failed (HTTP 200)"));
    QCOMPARE(m_service->requests().size(), 1);
    QCOMPARE(d.accounts->getById("a1")->syncStatus, SyncStatus::Pending);

    // A push answer without results confirms nothing either; the service
    // kept the row, so the pull of the same run brings its copy back.
    m_service->setOmitPushResults(true);
    m_service->setPageSize(1);
    // The push is the first request from here and the pull the second. Failing the pull keeps the
    // service's copy from reaching the ledger, so the status checked next shows the effect of the
    // push answer alone.
    m_service->failRequest(2, 500);
    QVERIFY(!d.sync());
    QCOMPARE(d.accounts->getById("a1")->syncStatus, SyncStatus::Pending);
    m_service->setOmitPushResults(false);
    m_service->setPageSize(0);
    // The row was still pending, so it is sent again. The service knows its client id and the run
    // ends with one confirmed row, carrying the service's id.
    QVERIFY(d.sync());
    QCOMPARE(d.accounts->getById("a1")->syncStatus, SyncStatus::Synced);
    QCOMPARE(d.accounts->getById("a1")->serverId, m_service->record("account", "a1").value("id").toString());

    // A pull page that is no JSON fails the run and moves no cursor; the
    // records come with the next good run.
    const QString cursor = d.preferences->get("syncCursor", QString());
    m_service->putRecord("account", serverAccount("a2", "Remote"));
    m_service->answerNotJson(1);
    QVERIFY(!d.sync());
    QCOMPARE(d.engine->lastError(), QStringLiteral("Pull failed (HTTP 200)"));
    QVERIFY(!d.accounts->getById("a2"));
    // Had the cursor moved past the unreadable page, a2 would be missing on this device for good.
    QCOMPARE(d.preferences->get("syncCursor", QString()), cursor);
    QVERIFY(d.sync());
    QCOMPARE(d.engine->state(), SyncEngine::Idle);
    QCOMPARE(d.accounts->getById("a2")->name, QStringLiteral("Remote"));
}

// A push answer may list rows that the batch did not contain. Results are matched against what was
// sent, by type and id together, so the surplus ones must not change a row.
void TestSyncEngine::resultsForRowsNotSentAreIgnored()
{
    SyncDevice& d = *m_device;
    Account synced = account("a-synced");
    synced.syncStatus = SyncStatus::Synced;
    synced.serverId = QStringLiteral("srv-original");
    QVERIFY(d.accounts->insert(synced));
    QVERIFY(d.accounts->insert(account("a-new")));
    // Three ways of not matching: a row that exists here but was not sent, a row that does not
    // exist, and an unknown type carrying the id of a row that was sent. The last would overwrite
    // the server id of a-new if the type were ignored.
    m_service->setExtraPushResults({
        QJsonObject{{"status", "ok"}, {"entity_type", "account"}, {"entity_id", "a-synced"}, {"server_id", "srv-bogus"}},
        QJsonObject{{"status", "ok"}, {"entity_type", "transaction"}, {"entity_id", "nowhere"}, {"server_id", "x"}},
        QJsonObject{{"status", "ok"}, {"entity_type", "planet"}, {"entity_id", "a-new"}, {"server_id", "x"}},
    });
    QVERIFY(d.sync());
    QCOMPARE(d.accounts->getById("a-synced")->serverId, QStringLiteral("srv-original"));
    QCOMPARE(d.accounts->getById("a-synced")->syncStatus, SyncStatus::Synced);
    QCOMPARE(d.accounts->getById("a-new")->serverId, m_service->record("account", "a-new").value("id").toString());
}

// An invalid QDate in the second column stands for a record that must not be stored.
void TestSyncEngine::brokenDatesAreSkipped_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QDate>("stored");
    // The earliest accepted date is 2000-01-01. This row and the one for that day test the two
    // sides of the border.
    QTest::newRow("1999-12-31") << "1999-12-31" << QDate();
    QTest::newRow("unreadable") << "03/05/2024" << QDate();
    QTest::newRow("2000-01-01") << "2000-01-01" << QDate(2000, 1, 1);
    // The calendar day is taken as written. Converted to a time zone ahead of UTC, 23:30 on 5
    // March would become 6 March.
    QTest::newRow("date-time") << "2024-03-05T23:30:00Z" << QDate(2024, 3, 5);
}

// A record with an unusable date is dropped with a warning, and the run still succeeds. That
// differs from a record the database refuses, which makes the run fail, as in
// refusedRecordsHoldTheCursor().
void TestSyncEngine::brokenDatesAreSkipped()
{
    QFETCH(QString, date);
    QFETCH(QDate, stored);
    m_service->putRecord("account", serverAccount("a1", "Home"));
    m_service->putRecord("transaction", serverTransaction("t1", "a1", date));
    // ignoreMessage() does more than silence the warning: Qt Test fails the test if the message
    // does not appear. It therefore has to be set only for the rows that are skipped.
    if (!stored.isValid())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^applyTransaction: skipping server record with broken date: \"t1\""));
    QVERIFY(m_device->sync());
    const std::optional<Transaction> row = m_device->transactions->getById("t1");
    QCOMPARE(row.has_value(), stored.isValid());
    if (row)
        QCOMPARE(row->date, stored);
    QVERIFY(m_device->accounts->getById("a1"));
}

void TestSyncEngine::childrenBeforeParentsAreRetried()
{
    // Everything pushed by one device, served children first one per page.
    SyncDevice& d = *m_device;
    // The rows form a chain: the transaction needs the account and the child category, and that
    // one needs its parent. All of them are stored in a workable order here, and the disorder
    // comes from the service later.
    QVERIFY(d.accounts->insert(account("a1")));
    QVERIFY(d.categories->insert(category("c-parent", "Car")));
    QVERIFY(d.categories->insert(category("c-child", "Fuel", "c-parent")));
    Transaction t = transaction("t1", "a1", "Station");
    t.categoryId = QStringLiteral("c-child");
    QVERIFY(d.transactions->insert(t));
    QVERIFY(d.recurring->insert(recurringItem("r1", "a1")));
    QVERIFY(d.reconciliations->insert(reconciliation("rec1", "a1")));
    QVERIFY(d.sync());
    d.close();

    m_service->setChildrenFirst(true);
    m_service->setPageSize(1);
    m_service->clearRequests();
    // A new, empty ledger, so none of the parents is there when the children arrive. With one
    // record per page the parent comes on a later page than the child, and refused records have to
    // be kept across pages and tried again.
    SyncDevice fresh(m_service);
    QVERIFY(fresh.open());
    QVERIFY(fresh.sync());
    QCOMPARE(fresh.transactions->getById("t1")->categoryId, QStringLiteral("c-child"));
    QVERIFY(fresh.recurring->getById("r1"));
    QVERIFY(fresh.reconciliations->getById("rec1"));
    QVERIFY(fresh.categories->getById("c-child"));
    // Nothing is left over after the retries, so the cursor may advance to the end of the feed.
    QCOMPARE(fresh.preferences->get("syncCursor", QString()),
             m_service->requests().last().answerJson().value("cursor").toString());
}

// A page size of 0 leaves both records on one page, and 1 gives each a page of its own.
void TestSyncEngine::refusedRecordsHoldTheCursor_data()
{
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<bool>("refusedAtCommit");
    QTest::newRow("later page") << 1 << false;
    QTest::newRow("same page") << 0 << false;
    // The database refuses the page only when it is committed.
    QTest::newRow("same page, refused at commit") << 0 << true;
}

// A record that cannot be stored must not be passed over silently. The run applies what it can,
// ends in Error with the number left behind, and leaves the cursor alone so that the record is
// served again.
void TestSyncEngine::refusedRecordsHoldTheCursor()
{
    QFETCH(int, pageSize);
    QFETCH(bool, refusedAtCommit);
    // A transaction whose account the service does not have yet; the rest
    // of the feed is applied, the run says what was left behind.
    m_service->putRecord("transaction", serverTransaction("t-orphan", "a-missing", "2024-05-01"));
    m_service->putRecord("account", serverAccount("a2", "Other"));
    m_service->setPageSize(pageSize);
    if (refusedAtCommit) {
        // Set inside the page's transaction (the account comes first), so
        // the orphan is let in and the commit of the page fails.
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = QObject::connect(m_device->accounts, &AccountRepository::accountsChanged, m_device->accounts,
                                 [this, once] {
                                     QSqlQuery(m_device->database->db()).exec("PRAGMA defer_foreign_keys = ON");
                                     // The connection exists only after the lambda has been made,
                                     // so it is handed in through the shared pointer.
                                     // Disconnecting after the first signal keeps later pages and
                                     // the second run under the normal checks.
                                     QObject::disconnect(*once);
                                 });
    }
    QSignalSpy failed(m_device->engine, &SyncEngine::syncFailed);
    QVERIFY(!m_device->sync());
    const QString error = QStringLiteral("Pull incomplete: 1 of the pulled records could not be stored");
    QCOMPARE(m_device->engine->lastError(), error);
    QCOMPARE(failed.at(0).at(0).toString(), error);
    QCOMPARE(m_device->engine->state(), SyncEngine::Error);
    // In the commit case a2 was part of the transaction that failed. Finding it here shows that
    // one bad record does not take the good ones of its page with it.
    QVERIFY(m_device->accounts->getById("a2"));
    QVERIFY(!m_device->transactions->getById("t-orphan"));
    // The default of "none" tells a cursor that was never stored from one stored as an empty
    // string.
    QCOMPARE(m_device->preferences->get("syncCursor", QStringLiteral("none")), QStringLiteral("none"));

    // Once the parent exists, the same feed is read again and all of it lands.
    m_service->putRecord("account", serverAccount("a-missing", "Late parent"));
    m_service->clearRequests();
    QVERIFY(m_device->sync());
    // The request has no cursor value, so the service starts from the beginning and offers the
    // orphan once more.
    QVERIFY(m_service->requests().at(0).query.queryItemValue("cursor").isEmpty());
    QCOMPARE(m_device->transactions->getById("t-orphan")->accountId, QStringLiteral("a-missing"));
    QVERIFY(!m_device->preferences->get("syncCursor", QString()).isEmpty());
}

// A pulled record is stored whole or not at all, even when it is spread over two tables. The rest
// of the same page is kept: t-plain, put on the service after the refused record, has to arrive.
void TestSyncEngine::recordRefusedHalfWayLeavesNothing()
{
    // The transaction itself could be stored, its split line (a category
    // the ledger does not have) cannot: neither is kept.
    m_service->putRecord("account", serverAccount("a1", "Home"));
    QJsonObject split = serverTransaction("t-split", "a1", "2024-05-01");
    split.insert("is_split", 1);
    // The line's amount equals that of the transaction, so the missing category is what keeps it
    // from being stored.
    split.insert("split_lines", QJsonArray{QJsonObject{{"category_id", "cat-missing"}, {"amount", -2500}, {"memo", "x"}}});
    m_service->putRecord("transaction", split);
    m_service->putRecord("transaction", serverTransaction("t-plain", "a1", "2024-05-02"));
    QVERIFY(!m_device->sync());
    // The count is 1, not 2: a transaction and its lines are one pulled record.
    QCOMPARE(m_device->engine->lastError(), QStringLiteral("Pull incomplete: 1 of the pulled records could not be stored"));
    QVERIFY(!m_device->transactions->getById("t-split"));
    QVERIFY(m_device->splitLines->getByTransaction("t-split").isEmpty());
    QVERIFY(m_device->transactions->getById("t-plain"));
}

// The same rule as in brokenDatesAreSkipped() for each kind with a required date: the next due
// date, the date and the statement date. The account has no such field and comes through.
void TestSyncEngine::brokenDatesSkipEveryDatedKind()
{
    SyncDevice& d = *m_device;
    QVERIFY(d.accounts->insert(account("a1")));
    QVERIFY(d.recurring->insert(recurringItem("r1", "a1")));
    QVERIFY(d.transactions->insert(transaction("t1", "a1", "Shop")));
    QVERIFY(d.reconciliations->insert(reconciliation("rec1", "a1")));
    QVERIFY(d.sync());
    d.close();

    // Switched on after the first device has synced, so the rows were pushed with good dates and
    // only the answers to the new device are spoilt.
    m_service->setBrokenDates(true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^applyRecurring: skipping server record with broken nextDueDate: \"r1\""));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^applyTransaction: skipping server record with broken date: \"t1\""));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^applyReconciliation: skipping server record with broken statementDate: \"rec1\""));
    SyncDevice fresh(m_service);
    QVERIFY(fresh.open());
    // The run succeeds. A broken date would be just as broken next time, so holding the cursor for
    // it would block the feed for good.
    QVERIFY(fresh.sync());
    QVERIFY(fresh.accounts->getById("a1"));
    QVERIFY(!fresh.recurring->getById("r1"));
    QVERIFY(!fresh.transactions->getById("t1"));
    QVERIFY(!fresh.reconciliations->getById("rec1"));
    // Skipped records do not hold the cursor.
    QCOMPARE(fresh.preferences->get("syncCursor", QString()),
             m_service->requests().last().answerJson().value("cursor").toString());
}

// A client id from the service becomes a local key, so it is checked before use. A record with an
// unusable id is skipped with a warning. One with an empty id is matched by server id, or stored
// under a new local id if the server id is unknown too.
void TestSyncEngine::clientIdsFromTheServiceAreChecked()
{
    SyncDevice& d = *m_device;
    Account known = account("loc-1", "Known");
    known.serverId = QStringLiteral("srv-known");
    known.syncStatus = SyncStatus::Synced;
    QVERIFY(d.accounts->insert(known));

    // The id has 65 characters. The UUIDs made locally have 36, and ids of that length are
    // accepted.
    m_service->putRecord("account", serverAccount(QString(65, QLatin1Char('a')), "Too long"));
    m_service->putRecord("account", serverAccount("x'); DROP TABLE accounts;--", "Hostile"));
    m_service->putRecord("account", serverAccount("..", "Climbing"));
    m_service->putRecord("account", serverAccount(".", "Dot"));
    // Version 2 is above the local 1, so once the record has been matched to loc-1 by its server
    // id, its name replaces "Known".
    QJsonObject byServerId = serverAccount(QString(), "Matched by server id", 2);
    byServerId.insert("id", "srv-known");
    m_service->putRecord("account", byServerId);
    QJsonObject anonymous = serverAccount(QString(), "No client id");
    anonymous.insert("id", "srv-anon");
    m_service->putRecord("account", anonymous);
    // One expected warning for each of the four unusable ids above. An extra one would not be
    // caught here, but a missing one fails the test.
    for (int i = 0; i < 4; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Skipping pulled account record with an unusable client id"));

    QVERIFY(d.sync());
    const QList<Account> all = d.accounts->getAll();
    // Two accounts: loc-1, updated in place, and the one that got a new id.
    QCOMPARE(all.size(), 2);
    QCOMPARE(d.accounts->getById("loc-1")->name, QStringLiteral("Matched by server id"));
    const auto added = std::find_if(all.cbegin(), all.cend(), [](const Account& a) { return a.id != "loc-1"; });
    QCOMPARE(added->serverId, QStringLiteral("srv-anon"));
    // A UUID without braces: 32 hexadecimal digits and 4 hyphens.
    QCOMPARE(added->id.size(), 36);
    QVERIFY(!QUuid::fromString(added->id).isNull());
    // Refused ids are skipped for good: the cursor moves past them.
    QCOMPARE(d.preferences->get("syncCursor", QString()),
             m_service->requests().last().answerJson().value("cursor").toString());
}

void TestSyncEngine::editDuringPushStaysPending_data()
{
    QTest::addColumn<int>("writer");
    QTest::newRow("through the repository") << 0;
    // As the payee window writes: its own statement, no repository signal.
    QTest::newRow("by a statement of its own") << 1;
    // Another program on the same file: nothing of it shows in this
    // connection's own count of changes.
    QTest::newRow("by another connection") << 2;
}

// The answer to a push confirms the content that was sent, not whatever the row holds by the time
// it arrives. The row is therefore changed in three ways between request and answer, and the
// change has to survive the run and go out with the next.
void TestSyncEngine::editDuringPushStaysPending()
{
    QFETCH(int, writer);
    SyncDevice& d = *m_device;
    QVERIFY(d.accounts->insert(account("a1", "First")));
    // Returns while the request is still on its way. The answer is handled once the event loop
    // runs, in waitForRunEnd() below, so the edits made until then fall between the two.
    d.engine->syncNow();
    // The push is out; the user edits the row before its answer arrives.
    const char* edit = "UPDATE accounts SET name = 'Second', sync_status = 'pending' WHERE id = 'a1'";
    if (writer == 0) {
        Account changed = touched(*d.accounts->getById("a1"));
        changed.name = QStringLiteral("Second");
        QVERIFY(d.accounts->update(changed));
    } else if (writer == 1) {
        // The statement changes the name and the status but leaves version and updated_at as they
        // were. A check based on those two alone would take the row for the one that was sent.
        QSqlQuery query(d.database->db());
        QVERIFY(query.exec(edit));
    } else {
        const QString name = QStringLiteral("other-program");
        {
            // The inner block ends the life of both the connection object and the query before
            // removeDatabase() is called. Qt warns of a connection still in use if one of them is
            // left.
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            // The same file as the device's ledger, opened as a second, independent connection.
            other.setDatabaseName(d.database->db().databaseName());
            QVERIFY(other.open());
            QSqlQuery query(other);
            QVERIFY(query.exec(edit));
            other.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    QVERIFY(d.waitForRunEnd());
    QCOMPARE(d.engine->state(), SyncEngine::Idle);
    // The service holds the content from before the edit, so the echo in the pull carries "First"
    // at the version the local row had when it was sent. By the version rule alone, that tie would
    // go to the service.
    QCOMPARE(m_service->record("account", "a1").value("name").toString(), QStringLiteral("First"));
    // Neither the push answer nor the echo in the pull took the edit away.
    Account after = *d.accounts->getById("a1");
    QCOMPARE(after.name, QStringLiteral("Second"));
    QCOMPARE(after.syncStatus, SyncStatus::Pending);

    // Since the row stayed pending, an ordinary run is enough to bring the edit out.
    QVERIFY(d.sync());
    QCOMPARE(m_service->record("account", "a1").value("name").toString(), QStringLiteral("Second"));
    after = *d.accounts->getById("a1");
    QCOMPARE(after.name, QStringLiteral("Second"));
    QCOMPARE(after.syncStatus, SyncStatus::Synced);
    QCOMPARE(after.serverId, m_service->record("account", "a1").value("id").toString());
}

// A refusal with an error text is unlike a conflict: the run ends in Error and shows the service's
// own words. The local edit stays pending, and the service's copy must not replace it in the pull
// of the same run.
void TestSyncEngine::refusedPushKeepsTheEdit()
{
    // Both devices hold the account; B's edit reaches the service first.
    SyncDevice& a = *m_device;
    QVERIFY(a.accounts->insert(account("shared", "Start")));
    QVERIFY(a.sync());
    a.close();
    SyncDevice b(m_service);
    QVERIFY(b.open());
    QVERIFY(b.sync());
    Account fromB = touched(*b.accounts->getById("shared"));
    fromB.name = QStringLiteral("B's name");
    QVERIFY(b.accounts->update(fromB));
    QVERIFY(b.sync());
    b.close();
    m_service->putRecord("account", serverAccount("later", "On a later page"));

    // The service refuses A's edit of the same row by a rule of its own.
    QVERIFY(a.open());
    // Taken before the edit as the value to compare with: the failed run must not move the cursor.
    const QString cursorBefore = a.preferences->get("syncCursor", QString());
    Account fromA = touched(*a.accounts->getById("shared"));
    fromA.name = QStringLiteral("A's name");
    QVERIFY(a.accounts->update(fromA));
    m_service->setRefusedIds({"shared"}, "Account names must be unique");
    // One record per page puts B's copy of the account and the account "later" on different pages,
    // so that holding back one can be told from holding back both.
    m_service->setPageSize(1);
    // Two warnings are expected per refused run, one for the result and one that sums up the
    // batch. They are used up by the first run and have to be set again for the second.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Push result not ok"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Push batch: 0 ok, 1 errors"));
    QVERIFY(!a.sync());
    QCOMPARE(a.engine->state(), SyncEngine::Error);
    QCOMPARE(a.engine->lastError(), QStringLiteral("Account names must be unique"));
    Account after = *a.accounts->getById("shared");
    QCOMPARE(after.name, QStringLiteral("A's name"));
    QCOMPARE(after.syncStatus, SyncStatus::Pending);
    // The page with the service's copy is pulled again next time; later
    // pages were applied all the same.
    QCOMPARE(a.preferences->get("syncCursor", QString()), cursorBefore);
    QCOMPARE(a.accounts->getById("later")->name, QStringLiteral("On a later page"));

    // Refused again, the run says so again; nothing is lost meanwhile.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Push result not ok"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Push batch: 0 ok, 1 errors"));
    QVERIFY(!a.sync());
    QCOMPARE(a.accounts->getById("shared")->name, QStringLiteral("A's name"));

    // Once the service takes it, both devices agree on the last edit.
    m_service->setRefusedIds({});
    QVERIFY(a.sync());
    QCOMPARE(a.accounts->getById("shared")->syncStatus, SyncStatus::Synced);
    // With nothing held back any more, the cursor may be stored again.
    QVERIFY(!a.preferences->get("syncCursor", QString()).isEmpty());
    a.close();
    QCOMPARE(m_service->record("account", "shared").value("name").toString(), QStringLiteral("A's name"));
    QVERIFY(b.open());
    QVERIFY(b.sync());
    QCOMPARE(b.accounts->getById("shared")->name, QStringLiteral("A's name"));
    QCOMPARE(b.accounts->getById("shared")->syncStatus, SyncStatus::Synced);
}

void TestSyncEngine::restoredRowsComeBackOnOtherDevices_data()
{
    QTest::addColumn<bool>("countsVersions");
    for (const bool counts : {false, true})
        QTest::addRow("%s", serviceMode(counts)) << counts;
}

// A deletes a row, B pulls the deletion, A restores the row, and it has to be live on both and on
// the service. This depends on the restored copy counting as newer than the deletion, whether the
// service keeps the versions it is sent or counts its own.
void TestSyncEngine::restoredRowsComeBackOnOtherDevices()
{
    QFETCH(bool, countsVersions);
    m_service->setCountsVersions(countsVersions);
    SyncDevice& a = *m_device;
    QVERIFY(a.accounts->insert(account("acc")));
    QVERIFY(a.transactions->insert(transaction("t1", "acc", "Landlord", -120000)));
    QVERIFY(a.transactions->insert(transaction("t2", "acc", "Grocer", -4500)));
    QVERIFY(a.sync());
    a.close();
    SyncDevice b(m_service);
    QVERIFY(b.open());
    QVERIFY(b.sync());
    QCOMPARE(b.transactions->getByAccount("acc").size(), 2);
    b.close();

    // A deletes t1; B pulls the deletion.
    QVERIFY(a.open());
    QVERIFY(a.transactions->softDelete("t1"));
    QVERIFY(a.sync());
    a.close();
    QVERIFY(b.open());
    QVERIFY(b.sync());
    QVERIFY(b.transactions->getById("t1")->isDeleted());
    b.close();

    // A restores the account's rows and syncs twice, then B syncs twice.
    QVERIFY(a.open());
    const QDateTime deletedAt = *a.transactions->getById("t1")->deletedAt;
    // The rows to restore are picked by account and time of deletion, the latter in the database's
    // text form. The result is 1 because t2 was never deleted.
    QCOMPARE(a.transactions->restoreByAccount("acc", SqlValue::timestamp(deletedAt).toString()), 1);
    QVERIFY(a.sync());
    // A second run would bring in an echo of the old deletion if there were one. The same holds
    // for the second sync() on B.
    QVERIFY(a.sync());
    a.close();
    QVERIFY(b.open());
    QVERIFY(b.sync());
    QVERIFY(b.sync());
    const Transaction onB = *b.transactions->getById("t1");
    QVERIFY(!onB.isDeleted());
    QCOMPARE(onB.payee, QStringLiteral("Landlord"));
    QCOMPARE(onB.amount, -120000);
    // Compared with the service instead of a fixed number, since the two service modes need not
    // arrive at the same version.
    QCOMPARE(onB.version, m_service->record("transaction", "t1").value("version").toInt());
    QCOMPARE(onB.syncStatus, SyncStatus::Synced);
    QCOMPARE(b.transactions->getByAccount("acc").size(), 2);
    b.close();

    // Live on the service and on A too: no echo of the old deletion undid it.
    QVERIFY(!m_service->record("transaction", "t1").contains("deleted_at"));
    QVERIFY(a.open());
    QVERIFY(a.sync());
    QVERIFY(!a.transactions->getById("t1")->isDeleted());
    QCOMPARE(a.transactions->getByAccount("acc").size(), 2);
}

// Two service modes times two kinds of change give four rows.
void TestSyncEngine::localChangesReachEveryDevice_data()
{
    QTest::addColumn<bool>("countsVersions");
    QTest::addColumn<bool>("deletion");
    for (const bool counts : {false, true}) {
        const char* mode = serviceMode(counts);
        QTest::addRow("deletion, %s", mode) << counts << true;
        QTest::addRow("edit, %s", mode) << counts << false;
    }
}

// The plain case beside the restore above: one device changes a row the others hold at the same
// version. The change has to win on B, and afterwards A, B and the service have to agree on
// content and version.
void TestSyncEngine::localChangesReachEveryDevice()
{
    QFETCH(bool, countsVersions);
    QFETCH(bool, deletion);
    m_service->setCountsVersions(countsVersions);
    SyncDevice& a = *m_device;
    QVERIFY(a.accounts->insert(account("acc")));
    QVERIFY(a.transactions->insert(transaction("t1", "acc", "Landlord", -120000)));
    QVERIFY(a.sync());
    a.close();
    SyncDevice b(m_service);
    QVERIFY(b.open());
    QVERIFY(b.sync());
    b.close();

    // Each device has the row at the same version; A changes it.
    QVERIFY(a.open());
    if (deletion) {
        QVERIFY(a.transactions->softDelete("t1"));
    } else {
        Transaction edited = *a.transactions->getById("t1");
        edited.payee = QStringLiteral("New landlord");
        QVERIFY(a.transactions->update(edited));
    }
    QVERIFY(a.sync());
    a.close();
    QVERIFY(b.open());
    QVERIFY(b.sync());
    // The second run checks that the state is stable and that nothing from the first turns it
    // back.
    QVERIFY(b.sync());
    const Transaction onB = *b.transactions->getById("t1");
    QCOMPARE(onB.isDeleted(), deletion);
    QCOMPARE(onB.payee, deletion ? QStringLiteral("Landlord") : QStringLiteral("New landlord"));
    QCOMPARE(onB.syncStatus, SyncStatus::Synced);
    b.close();

    const QJsonObject served = m_service->record("transaction", "t1");
    QCOMPARE(served.contains("deleted_at"), deletion);
    QCOMPARE(served.value("payee").toString(), onB.payee);
    QCOMPARE(served.value("version").toInt(), onB.version);
    QVERIFY(a.open());
    QVERIFY(a.sync());
    const Transaction onA = *a.transactions->getById("t1");
    QCOMPARE(onA.isDeleted(), deletion);
    QCOMPARE(onA.payee, onB.payee);
    // When the service counts versions itself, A can reach the same number only by taking it over
    // from the service.
    QCOMPARE(onA.version, onB.version);
    QCOMPARE(onA.syncStatus, SyncStatus::Synced);
}

namespace {

// An edit of one leg as the register stores it: the row, and when its amount
// moved, the other leg with the negated amount, each written for the user.
bool editLeg(SyncDevice& device, const QString& id, qint64 amount, const QString& memo)
{
    Transaction row = *device.transactions->getById(id);
    // Compared before the new amount is written into the row; afterwards the two would always be
    // equal.
    const bool moved = row.amount != amount;
    row.amount = amount;
    row.memo = memo;
    if (!device.transactions->update(row))
        return false;
    // A change of the memo concerns one leg, so the other is neither written nor marked for the
    // next push.
    if (!moved)
        return true;
    // Found through the link stored in the first leg, so the id passed in has to belong to a
    // linked transfer.
    Transaction other = *device.transactions->getById(row.transferLinkId);
    other.amount = -amount;
    return device.transactions->update(other);
}

}

void TestSyncEngine::transferLegsEditedOnTwoDevicesStayEqual_data()
{
    QTest::addColumn<bool>("countsVersions");
    QTest::addColumn<qint64>("amountOnB");
    QTest::addColumn<qint64>("expected");
    for (const bool counts : {false, true}) {
        const char* mode = serviceMode(counts);
        // A syncs first and B last, and B's move stands: B sets the Savings leg to 25000, which
        // makes the Checking leg -25000. A's -36000 is given up on both legs.
        QTest::addRow("both move the amount, %s", mode) << counts << qint64(25000) << qint64(-25000);
        QTest::addRow("B changes only the memo, %s", mode) << counts << qint64(30000) << qint64(-36000);
    }
}

// A moves the Checking leg of a transfer while B edits the Savings leg;
// A syncs first, then B, then A again. Both devices and the service end
// with the two legs equal and opposite.
void TestSyncEngine::transferLegsEditedOnTwoDevicesStayEqual()
{
    QFETCH(bool, countsVersions);
    QFETCH(qint64, amountOnB);
    QFETCH(qint64, expected);
    m_service->setCountsVersions(countsVersions);
    SyncDevice& a = *m_device;
    QVERIFY(a.accounts->insert(account("checking")));
    QVERIFY(a.accounts->insert(account("savings", QStringLiteral("Savings"))));
    Transaction out = transaction("t1", "checking", "Transfer to Savings", -30000);
    Transaction in = transaction("t2", "savings", "Transfer from Checking", 30000);
    // Each leg names the other and the other's account. editLeg() depends on the first of these
    // links to find its counterpart.
    out.transferLinkId = in.id;
    out.transferDestAccountId = in.accountId;
    in.transferLinkId = out.id;
    in.transferDestAccountId = out.accountId;
    QVERIFY(a.transactions->insert(out));
    QVERIFY(a.transactions->insert(in));
    QVERIFY(a.sync());
    a.close();
    SyncDevice b(m_service);
    QVERIFY(b.open());
    QVERIFY(b.sync());
    // Saved on B but not synced: the edit waits in B's ledger until A has pushed its own.
    QVERIFY(editLeg(b, "t2", amountOnB, QStringLiteral("B's memo")));
    b.close();

    QVERIFY(a.open());
    QVERIFY(editLeg(a, "t1", -36000, QString()));
    QVERIFY(a.sync());
    a.close();
    QVERIFY(b.open());
    QVERIFY(b.sync());
    QVERIFY(b.sync());
    const auto legsOf = [](SyncDevice& device) {
        return std::pair(device.transactions->getById("t1")->amount, device.transactions->getById("t2")->amount);
    };
    const std::pair onB = legsOf(b);
    b.close();
    QVERIFY(a.open());
    QVERIFY(a.sync());
    const std::pair onA = legsOf(a);

    // Read as 64-bit integers, so that the pair has the same type as those taken from the ledgers.
    const std::pair served(qint64(m_service->record("transaction", "t1").value("amount").toInteger()),
                           qint64(m_service->record("transaction", "t2").value("amount").toInteger()));
    const std::pair wanted(expected, -expected);
    // Known fault, not mended yet: B's memo edit pushes the whole Savings
    // leg with its old amount over A's, and every device keeps legs that
    // differ by A's change.
    if (QByteArray(QTest::currentDataTag()).startsWith("B changes only the memo"))
        QEXPECT_FAIL("", "a whole-row write of one leg undoes the other device's move of both legs", Abort);
    QCOMPARE(served, wanted);
    QCOMPARE(onA, wanted);
    QCOMPARE(onB, wanted);
    QCOMPARE(a.transactions->getById("t2")->memo, QStringLiteral("B's memo"));
}

// Two service modes times five kinds give ten rows. The type's name goes through to withKind(),
// which picks the repository by it.
void TestSyncEngine::everyKindComesBackUndeleted_data()
{
    QTest::addColumn<bool>("countsVersions");
    QTest::addColumn<QString>("entityType");
    for (const bool counts : {false, true}) {
        const char* mode = serviceMode(counts);
        for (const char* type : {"account", "category", "recurring", "transaction", "reconciliation"})
            QTest::addRow("%s, %s", type, mode) << counts << QString::fromLatin1(type);
    }
}

// Device B deletes the account with everything in it and a category, and
// syncs; device A pulls the deletions, and a newer live copy of the row
// comes to the service: from A's restore of the account where A has the
// row deleted, else from another client. B's next run brings the row back.
void TestSyncEngine::everyKindComesBackUndeleted()
{
    QFETCH(bool, countsVersions);
    QFETCH(QString, entityType);
    m_service->setCountsVersions(countsVersions);
    SyncDevice& a = *m_device;
    QVERIFY(a.accounts->insert(account("acc")));
    QVERIFY(a.categories->insert(category("cat", "Food")));
    QVERIFY(a.recurring->insert(recurringItem("rec", "acc")));
    QVERIFY(a.transactions->insert(transaction("t1", "acc", "Landlord")));
    QVERIFY(a.reconciliations->insert(reconciliation("rcn", "acc")));
    QVERIFY(a.sync());
    a.close();
    SyncDevice b(m_service);
    QVERIFY(b.open());
    QVERIFY(b.sync());
    // Deletes the account's contents kind by kind before the account itself. The counts of 1 make
    // sure that each kind really had a row to lose, without which the test would prove nothing.
    QVERIFY(b.transactions->softDeleteByAccount("acc") == 1 && b.recurring->softDeleteByAccount("acc") == 1
            && b.reconciliations->softDeleteByAccount("acc") == 1);
    QVERIFY(b.accounts->softDelete("acc"));
    QVERIFY(b.categories->softDelete("cat"));
    QVERIFY(b.sync());
    b.close();

    QVERIFY(a.open());
    QVERIFY(a.sync());
    QVERIFY(a.accounts->getById("acc")->isDeleted());
    // Borrows A's database and repositories, so it is used while A is still open.
    const LedgerMaintenance::Repositories ledgerA{a.database.get(), a.accounts, a.categories, a.transactions,
                                                  a.recurring, a.reconciliations};
    // Brings back the account with its transaction and recurring item, the rows that A's pull has
    // deleted. The following sync() carries them to the service.
    QVERIFY(LedgerMaintenance::restoreDeletedAccount(ledgerA, "acc"));
    QVERIFY(a.sync());
    a.close();
    // A category has no restore of its own, and a reconciliation is not
    // deleted by a pull: another client restores those.
    const QStringList restoredElsewhere{"category", "reconciliation"};
    const QString clientId = entityType == "account"    ? QStringLiteral("acc")
        : entityType == "category"                      ? QStringLiteral("cat")
        : entityType == "recurring"                     ? QStringLiteral("rec")
        : entityType == "transaction"                   ? QStringLiteral("t1")
                                                        : QStringLiteral("rcn");
    if (restoredElsewhere.contains(entityType)) {
        QJsonObject live = m_service->record(entityType, clientId);
        QVERIFY(live.contains("deleted_at"));
        live.remove("deleted_at");
        // The version has to go up. A live copy at the version of the deletion leaves the row
        // deleted, as newerLiveCopyUndeletes() shows.
        live.insert("version", live.value("version").toInt() + 1);
        m_service->putRecord(entityType, live);
    }
    // By now the service must have a live copy whichever way it came about. If not, the checks on
    // B below would say nothing about undeleting.
    QVERIFY(!m_service->record(entityType, clientId).contains("deleted_at"));

    QVERIFY(b.open());
    QVERIFY(b.sync());
    const bool deletedOnB = withKind(b, entityType, clientId, [](const auto& row) { return row.isDeleted(); });
    const int versionOnB = withKind(b, entityType, clientId, [](const auto& row) { return row.version; });
    QVERIFY(!deletedOnB);
    QCOMPARE(versionOnB, m_service->record(entityType, clientId).value("version").toInt());
    // The restored rows arrive as synced. A pending one would go back to the service as if B had
    // changed it.
    QVERIFY(b.accounts->getPending().isEmpty() && b.categories->getPending().isEmpty()
            && b.recurring->getPending().isEmpty() && b.transactions->getPending().isEmpty()
            && b.reconciliations->getPending().isEmpty());
}

void TestSyncEngine::newerLiveCopyUndeletes_data()
{
    QTest::addColumn<QString>("entityType");
    QTest::addColumn<int>("pulledVersion");
    QTest::addColumn<bool>("live");
    // The local row is deleted at version 3, so the three rows serve a copy above, at and below
    // it. Two kinds with three cases each give six rows.
    for (const char* type : {"account", "transaction"}) {
        QTest::addRow("%s, newer copy", type) << type << 4 << true;
        QTest::addRow("%s, same version", type) << type << 3 << false;
        QTest::addRow("%s, older copy", type) << type << 2 << false;
    }
}

// Undeleting needs a version that is strictly higher, while the other fields follow the usual rule
// that a tie goes to the service. At version 3 the row therefore takes the served name or payee
// and stays deleted.
void TestSyncEngine::newerLiveCopyUndeletes()
{
    QFETCH(QString, entityType);
    QFETCH(int, pulledVersion);
    QFETCH(bool, live);
    SyncDevice& d = *m_device;
    Account home = account("acc");
    home.syncStatus = SyncStatus::Synced;
    Transaction row = transaction("t1", "acc", "Local");
    row.version = 3;
    row.syncStatus = SyncStatus::Synced;
    QVERIFY(d.accounts->insert(home));
    QVERIFY(d.transactions->insert(row));
    const bool ofAccount = entityType == QLatin1String("account");
    // Deleted at version 3 and synced.
    if (ofAccount) {
        // Set directly and not through softDelete(), which would leave the row pending and put it
        // into the push. The account was inserted live first, and this overwrites it.
        Account deleted = home;
        deleted.version = 3;
        deleted.serverId = QStringLiteral("srv-acc");
        deleted.deletedAt = LedgerFixtures::fixedStamp();
        QVERIFY(d.accounts->storePulled(deleted));
        m_service->putRecord("account", serverAccount("acc", "Server name", pulledVersion));
    } else {
        row.serverId = QStringLiteral("srv-t1");
        row.deletedAt = LedgerFixtures::fixedStamp();
        QVERIFY(d.transactions->storePulled(row));
        QJsonObject copy = serverTransaction("t1", "acc", "2024-05-01", "Server payee");
        copy.insert("version", pulledVersion);
        m_service->putRecord("transaction", copy);
    }
    QVERIFY(d.sync());
    if (ofAccount) {
        const Account after = *d.accounts->getById("acc");
        QCOMPARE(after.isDeleted(), !live);
        // Copies at versions 3 and 4 bring the service's name. The one at version 2 is older and
        // changes nothing.
        QCOMPARE(after.name, pulledVersion >= 3 ? QStringLiteral("Server name") : QStringLiteral("Checking"));
    } else {
        const Transaction after = *d.transactions->getById("t1");
        QCOMPARE(after.isDeleted(), !live);
        QCOMPARE(after.payee, pulledVersion >= 3 ? QStringLiteral("Server payee") : QStringLiteral("Local"));
    }
}

// A lone surrogate is no valid Unicode text, so it has to be replaced before it is stored.
// Complete pairs must come through unchanged.
void TestSyncEngine::pulledTextIsValidUnicode()
{
    // The service's JSON can carry "\ud800" escapes: half a surrogate pair.
    const QChar high(0xD800);
    const QChar low(0xDC00);
    const QString replacement(QChar::ReplacementCharacter);
    // The two units form one character, U+1F600, which a replacement working unit by unit would
    // destroy.
    const QString pair = QString(QChar(0xD83D)) + QChar(0xDE00);
    // Low before high is the wrong order, so these are two lone halves and not a pair. Two
    // replacement characters are expected for them.
    m_service->putRecord("account", serverAccount("acc", "Savings" + QString(low) + high));
    QJsonObject row = serverTransaction("t1", "acc", "2024-05-02", "Caf" + QString(high) + "e " + pair);
    row.insert("memo", QString(low));
    m_service->putRecord("transaction", row);

    QVERIFY(m_device->sync());
    QCOMPARE(m_device->accounts->getById("acc")->name, "Savings" + replacement + replacement);
    const Transaction pulled = *m_device->transactions->getById("t1");
    QCOMPARE(pulled.payee, "Caf" + replacement + "e " + pair);
    QCOMPARE(pulled.memo, replacement);
}

// A server id learned on one page has to be known on the next ones of the same run. Otherwise the
// second record would be taken for a new account and stored under another local id.
void TestSyncEngine::serverIdsFoundAcrossPagesOfOneRun()
{
    // The service knows one row under two records: its own, and a later
    // change that names it by server id only. One page per record.
    const QString serverId = m_service->putRecord("account", serverAccount("acc-x", "First"));
    // The empty client id leaves the server id as the only link to acc-x. Version 2 makes the
    // change newer than the record before it.
    QJsonObject byServerId = serverAccount(QString(), "Second", 2);
    byServerId.insert("id", serverId);
    m_service->putRecord("account", byServerId);
    Account known = account("loc-1", "Known");
    known.serverId = QStringLiteral("srv-known");
    known.syncStatus = SyncStatus::Synced;
    QVERIFY(m_device->accounts->insert(known));
    QJsonObject knownCopy = serverAccount(QString(), "Known, renamed", 2);
    knownCopy.insert("id", "srv-known");
    m_service->putRecord("account", knownCopy);
    m_service->setPageSize(1);

    QVERIFY(m_device->sync());
    QCOMPARE(m_service->requestsTo("/sync/pull").size(), 3);
    // Three records but two accounts: acc-x was created and then renamed, and loc-1 was found by
    // the server id it already had.
    QCOMPARE(m_device->accounts->getAll().size(), 2);
    QCOMPARE(m_device->accounts->getById("acc-x")->name, QStringLiteral("Second"));
    QCOMPARE(m_device->accounts->getById("loc-1")->name, QStringLiteral("Known, renamed"));
}

// A run can be given up while its request is still out. The late answer must then neither confirm
// rows nor start the pull, and it must not get mixed up with a newer run.
void TestSyncEngine::answersOfAnEarlierRunAreDropped()
{
    SyncDevice& d = *m_device;
    QVERIFY(d.accounts->insert(account("a1")));

    // Signed out while the push is out: its answer confirms nothing.
    d.engine->syncNow();
    d.signedIn = false;
    // Asking for a run while signed out ends the one in progress and leaves the state at Idle. No
    // end of a run is reported for it.
    d.engine->syncNow();
    QCOMPARE(d.engine->state(), SyncEngine::Idle);
    // The first push still reaches the service, as it had already been sent. The row stays pending
    // here because its answer is dropped.
    QTRY_COMPARE(m_service->requests().size(), 1);
    d.signedIn = true;
    QVERIFY(d.sync());
    // Two pushes but one pull: the abandoned run sent its push and went no further, and the new
    // one sent both. The same counts appear again in the second half.
    QCOMPARE(count("/sync/push"), 2);
    QCOMPARE(count("/sync/pull"), 1);
    // The abandoned run is not counted as ended, so this is the new one.
    QCOMPARE(d.runsEnded(), 1);

    // A new run started while an older one waits: only the new one goes on.
    m_service->clearRequests();
    QVERIFY(d.accounts->insert(account("a2")));
    d.engine->syncNow();
    // Stands in for the API client asking for a sign-in while the push is out. This too gives up
    // the current run, though with the state Error.
    emit d.api->authenticationRequired();
    QCOMPARE(d.engine->state(), SyncEngine::Error);
    QVERIFY(d.sync());
    QCOMPARE(count("/sync/push"), 2);
    QCOMPARE(count("/sync/pull"), 1);
    QCOMPARE(d.runsEnded(), 2);
    QCOMPARE(d.accounts->getById("a2")->syncStatus, SyncStatus::Synced);
}

// hold() stops the engine from starting runs and from handling answers, and release() makes up for
// both. The three parts hold it before a run, during one, and during one that fails with another
// run asked for.
void TestSyncEngine::holdDefersRuns()
{
    SyncDevice& d = *m_device;
    d.engine->hold();
    d.engine->syncNow();
    // Gives a wrongly started request the chance to go out, so that the empty log below means
    // something.
    QCoreApplication::processEvents();
    QCOMPARE(d.engine->state(), SyncEngine::Idle);
    QVERIFY(m_service->requests().isEmpty());
    d.engine->release();
    // The run asked for during the hold starts inside release() itself, without a turn of the
    // event loop.
    QCOMPARE(d.engine->state(), SyncEngine::Syncing);
    QVERIFY(d.waitForRunEnd());

    // Held while a request is out: its answer waits for the release.
    QVERIFY(d.accounts->insert(account("a1")));
    m_service->clearRequests();
    d.engine->syncNow();
    d.engine->hold();
    QTRY_COMPARE(m_service->requests().size(), 1);
    // Time for the answer to arrive. The request has been served, so it is the hold that keeps the
    // row pending and the pull from being sent.
    QTest::qWait(100);
    QCOMPARE(m_service->requests().size(), 1);
    QCOMPARE(d.accounts->getById("a1")->syncStatus, SyncStatus::Pending);
    d.engine->release();
    QVERIFY(d.waitForRunEnd());
    QCOMPARE(d.accounts->getById("a1")->syncStatus, SyncStatus::Synced);
    QCOMPARE(count("/sync/pull"), 1);

    // A run asked for while held during a run that then fails is a
    // follow-up like any other: it does not start by itself.
    m_service->clearRequests();
    m_service->failRequest(1, 500);
    d.engine->syncNow();
    d.engine->hold();
    // Asked for during both a run and a hold. It is remembered as a follow-up, not as a new run to
    // start at the release.
    d.engine->syncNow();
    QTRY_COMPARE(m_service->requests().size(), 1);
    QTest::qWait(100); // the failed answer arrives and waits for the release
    QCOMPARE(d.runsFailed(), 0);
    d.engine->release();
    QTRY_COMPARE(d.runsFailed(), 1);
    QTest::qWait(100);
    // The failed push or pull would be followed by a second request if the remembered run had
    // started. One request means that it was dropped.
    QCOMPARE(m_service->requests().size(), 1);
    QCOMPARE(d.engine->state(), SyncEngine::Error);
}

// requestSync() waits for calls to settle, while syncNow() starts at once or, during a run, asks
// for one more run after it. However many calls come in, they are not queued one by one.
void TestSyncEngine::debounceAndFollowUp()
{
    SyncDevice& d = *m_device;
    // A burst of requests gives one run, after the debounce.
    for (int i = 0; i < 5; ++i) {
        d.engine->requestSync();
        QTest::qWait(50);
    }
    // Five calls with 50 ms after each: 250 ms after the first, the engine still has not started.
    QCOMPARE(d.engine->state(), SyncEngine::Idle);
    QVERIFY(d.waitForRunEnd());
    QCOMPARE(count("/sync/pull"), 1);

    // A run asked for during a run follows a successful one at once...
    m_service->clearRequests();
    d.engine->syncNow();
    d.engine->syncNow();
    QVERIFY(d.waitForRunEnd());
    QVERIFY(d.waitForRunEnd());
    // One run from the burst and two from the pair of calls make three. The request log was
    // cleared in between, so the pulls below count the pair alone.
    QCOMPARE(d.runsCompleted(), 3);
    QCOMPARE(count("/sync/pull"), 2);

    // ...but not a failed one.
    m_service->clearRequests();
    m_service->failRequest(1, 500);
    d.engine->syncNow();
    d.engine->syncNow();
    QVERIFY(d.waitForRunEnd());
    QCOMPARE(d.runsFailed(), 1);
    // A follow-up to the failed run would show up in the log within this time.
    QTest::qWait(200);
    QCOMPARE(m_service->requests().size(), 1);
    QCOMPARE(d.runsEnded(), 4);
}

void TestSyncEngine::fullResyncDuringARunFollowsItsEnd_data()
{
    QTest::addColumn<bool>("runFails");
    QTest::newRow("the run completes") << false;
    QTest::newRow("the run fails") << true;
}

// Asked for while the second of three pages is out: the cursor that run
// reaches is not kept, and the next run starts from the beginning, whether
// the first one completed or not.
void TestSyncEngine::fullResyncDuringARunFollowsItsEnd()
{
    QFETCH(bool, runFails);
    SyncDevice& d = *m_device;
    // Three accounts at one per page make three pulls for a run that reads everything.
    m_service->setPageSize(1);
    for (const char* id : {"a1", "a2", "a3"})
        m_service->putRecord("account", serverAccount(id, id));
    int pulls = 0;
    m_service->setRequestHook([&](const TestDataService::Request& request) {
        // Pushes are filtered out before the counter is raised, so pulls counts the pages alone
        // and the rest of the hook runs once, at the second.
        if (request.path() != QLatin1String("/sync/pull") || ++pulls != 2)
            return;
        d.engine->requestFullResync();
        QVERIFY(d.engine->isFullResyncWaiting());
        // Called while the second pull is being served, so "the next request" is the third. Both
        // variants therefore send three pulls in the first run, one of them ending in a failure.
        if (runFails)
            m_service->failRequest(1, 500);
    });
    // sync() returns with the result of the first run. The full one follows by itself, even after
    // a failure, where an ordinary follow-up would be dropped.
    QCOMPARE(d.sync(), !runFails);
    QVERIFY(d.waitForRunEnd());
    QCOMPARE(d.runsCompleted(), runFails ? 1 : 2);
    QVERIFY(!d.engine->isFullResyncWaiting());

    const auto requests = m_service->requestsTo("/sync/pull");
    // Three pulls from each run. Position 3 is the first of the second run and has no cursor,
    // which shows that it began at the start of the feed.
    QCOMPARE(requests.size(), 6);
    QVERIFY(requests.at(1).query.hasQueryItem("cursor"));
    QVERIFY(!requests.at(3).query.hasQueryItem("cursor"));
    QCOMPARE(d.preferences->get("syncCursor", QString()), requests.last().answerJson().value("cursor").toString());
}

// Signed out, syncNow() does nothing at all: no request and no change of state, so a listener sees
// no false start.
void TestSyncEngine::signInStateAndAuthentication()
{
    SyncDevice& d = *m_device;
    QSignalSpy states(d.engine, &SyncEngine::stateChanged);
    d.signedIn = false;
    d.engine->syncNow();
    QCOMPARE(d.engine->state(), SyncEngine::Idle);
    QVERIFY(states.isEmpty());
    QCoreApplication::processEvents();
    QVERIFY(m_service->requests().isEmpty());

    // The API client asking for a sign-in turns the state to Error only.
    d.signedIn = true;
    QSignalSpy failed(d.engine, &SyncEngine::syncFailed);
    emit d.api->authenticationRequired();
    QCOMPARE(d.engine->state(), SyncEngine::Error);
    QCOMPARE(states.size(), 1);
    QVERIFY(failed.isEmpty());
    // The sign-in request is shown by the state alone. There is no failure signal and no error
    // text, because no run has failed.
    QVERIFY(d.engine->lastError().isEmpty());
    QVERIFY(d.sync());
    QCOMPARE(d.engine->state(), SyncEngine::Idle);

    // Automatic sync runs at once when started.
    m_service->clearRequests();
    // The interval of 300000 ms is five minutes, far longer than the test, so the run seen here is
    // the immediate one and not one from the timer.
    d.engine->startAutoSync(300000);
    QCOMPARE(d.engine->state(), SyncEngine::Syncing);
    QVERIFY(d.waitForRunEnd());
    d.engine->stopAutoSync();

    QCOMPARE(SyncEngine::stateDisplayName(SyncEngine::Idle), QStringLiteral("Synced"));
    QCOMPARE(SyncEngine::stateDisplayName(SyncEngine::Syncing), QStringLiteral("Syncing..."));
    QCOMPARE(SyncEngine::stateDisplayName(SyncEngine::Error), QStringLiteral("Sync error"));
    QCOMPARE(SyncEngine::stateDisplayName(SyncEngine::Offline), QStringLiteral("Offline"));
    // A value outside the enumeration has to give a text as well, not an empty string.
    QCOMPARE(SyncEngine::stateDisplayName(SyncEngine::SyncState(7)), QStringLiteral("Unknown"));
}

void TestSyncEngine::stateNamesInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names"); // Idle, Syncing, Error, Offline, an unknown state
    QTest::newRow("es") << "es"
                        << QStringList({"Sincronizado", "Sincronizando...", QString::fromUtf8("Error de sincronización"),
                                        QString::fromUtf8("Sin conexión"), "Desconocido"});
    QTest::newRow("de") << "de"
                        << QStringList({"Synchronisiert", "Wird synchronisiert...", "Synchronisierungsfehler", "Offline",
                                        "Unbekannt"});
    QTest::newRow("fr") << "fr"
                        << QStringList({QString::fromUtf8("Synchronisé"), "Synchronisation...",
                                        "Erreur de synchronisation", "Hors ligne", "Inconnu"});
    QTest::newRow("ja") << "ja"
                        << QStringList({QString::fromUtf8("同期済み"), QString::fromUtf8("同期中..."),
                                        QString::fromUtf8("同期エラー"), QString::fromUtf8("オフライン"),
                                        QString::fromUtf8("不明")});
}

void TestSyncEngine::stateNamesInTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    // A named object, so that the language stays in place until the comparison is done.
    const InterfaceLanguage interface(language);
    // Without this check a translation that could not be loaded would show up below as a wrong
    // name, not as what it is.
    QVERIFY(interface.isLoaded());
    QCOMPARE(QStringList({SyncEngine::stateDisplayName(SyncEngine::Idle),
                          SyncEngine::stateDisplayName(SyncEngine::Syncing),
                          SyncEngine::stateDisplayName(SyncEngine::Error),
                          SyncEngine::stateDisplayName(SyncEngine::Offline),
                          SyncEngine::stateDisplayName(SyncEngine::SyncState(7))}),
             names);
}

// After the pull the engine compares its counts with those the service reports. A difference is
// logged as a warning, and the run succeeds all the same.
void TestSyncEngine::integrityMismatchIsLogged()
{
    Category localOnly = category("c-local", "Local only");
    // Marked synced although the service has never seen it. It is not pushed, so the difference
    // lasts until the counts are compared: 1 local category and 2 pulled ones make 3 here against
    // 2 there.
    localOnly.syncStatus = SyncStatus::Synced;
    QVERIFY(m_device->categories->insert(localOnly));
    for (const char* id : {"c1", "c2"}) {
        m_service->putRecord("category", {{"client_id", id}, {"name", id}, {"version", 1},
                                          {"created_at", "2024-01-01T00:00:00Z"}, {"updated_at", "2024-01-01T00:00:00Z"}});
    }
    m_service->setReportIntegrity(true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Category count mismatch: local= 3 server= 2"));
    QVERIFY(m_device->sync());
}

// A core application is enough, since nothing here shows a widget. The .moc file is included at
// the end because the class with Q_OBJECT is declared in this source file and not in a header.
TALLIMOR_TEST_GUILESS_MAIN(TestSyncEngine)
#include "tst_syncengine.moc"
