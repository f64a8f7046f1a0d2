/*
 * Checks ReconciliationRepository against a fresh TempLedger in each test, writing rows through
 * the repository and reading them back through it and with raw SQL. The helpers build a complete
 * record, reduce result lists to ids, read single columns and stamp deletion times directly. A spy
 * on reconciliationsChanged counts which calls announce a change, so where it is created decides
 * which writes are counted. An account row has to exist before a record that names it is inserted,
 * because an unknown account makes the insert fail.
 */
#include "data/ReconciliationRepository.h"
#include "support/LedgerRows.h"
#include "support/TempLedger.h"
#include "support/TestMain.h"

#include <QRegularExpression>
#include <QSignalSpy>

using LedgerRows::utc;

namespace {

// Gives a record that insert accepts as it stands. All three times are 2025-03-14T09:26:53Z, and
// later tests compare with that literal to show that a call left a stored time alone. The sync
// status stays at its default, which latestAndByAccount counts as pending.
Reconciliation reconciliation(const QString& id, const QDate& statementDate,
                              const QString& accountId = QStringLiteral("acc"))
{
    Reconciliation r;
    r.id = id;
    r.accountId = accountId;
    r.statementDate = statementDate;
    r.statementBalance = 152034;
    r.reconciledBalance = 152034;
    r.completedAt = utc("2025-03-14T09:26:53Z");
    r.createdAt = r.completedAt;
    r.updatedAt = r.completedAt;
    return r;
}

QStringList ids(const QList<Reconciliation>& rows)
{
    QStringList result;
    for (const Reconciliation& r : rows)
        result << r.id;
    return result;
}

// The column name is put into the statement text because a placeholder can bind a value but not an
// identifier; the id is bound. NULL comes back as an empty string, so a test that must tell the
// two apart queries the value itself.
QString column(Database* db, const char* column, const char* id)
{
    return LedgerRows::value(db, QStringLiteral("SELECT %1 FROM reconciliations WHERE id = ?").arg(QLatin1String(column)),
                             {QString::fromLatin1(id)})
        .toString();
}

// Sets deleted_at alone, leaving sync_status and updated_at as they were. Tests need it to place a
// deletion at a chosen time, since insert ignores the field and softDeleteByAccount stamps a time
// of its own.
bool stampDeleted(Database* db, const char* id, const char* deletedAt)
{
    return LedgerRows::exec(db, QStringLiteral("UPDATE reconciliations SET deleted_at = ? WHERE id = ?"),
                            {QString::fromLatin1(deletedAt), QString::fromLatin1(id)});
}

}

class TestReconciliationRepository : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTrip();
    // Qt Test pairs this slot with insertTimeDefaults by the _data suffix and runs that test once
    // per row.
    void insertTimeDefaults_data();
    void insertTimeDefaults();
    void insertRefusesUnsetCompletion();
    void latestAndByAccount();
    void update();
    void perAccountDeleteAndRestore();
    void syncMarks();
};

// Runs before each test function and each data row. Qt Test drops the failing patterns when a test
// function ends, so they are set again here. An expected warning must be announced with
// ignoreMessage before the call that logs it, and the test also fails if that warning never comes.
void TestReconciliationRepository::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TestReconciliationRepository::roundTrip()
{
    TempLedger ledger;
    QVERIFY(LedgerRows::addAccount(ledger.database(), QStringLiteral("acc")));
    ReconciliationRepository repo(ledger.database());
    QSignalSpy spy(&repo, &ReconciliationRepository::reconciliationsChanged);

    Reconciliation r = reconciliation(QStringLiteral("r1"), QDate(2025, 2, 28));
    // The magnitude is 2^53 + 1. Passing through a double would turn it into -9007199254740992, so
    // equality shows that the balance stays an integer all the way. The other balance differs, so
    // swapped columns would show too.
    r.statementBalance = -9007199254740993LL;   // beyond a double's exact range
    r.reconciledBalance = 42;
    r.version = 5;
    r.syncStatus = SyncStatus::Conflict;
    r.serverId = QStringLiteral("srv-3");
    r.deletedAt = utc("2025-03-20T00:00:00Z");   // insert never writes it
    QVERIFY(repo.insert(r));
    QCOMPARE(spy.count(), 1);

    const Reconciliation read = *repo.getById(QStringLiteral("r1"));
    QCOMPARE(read.accountId, r.accountId);
    QCOMPARE(read.statementDate, r.statementDate);
    QCOMPARE(read.statementBalance, r.statementBalance);
    QCOMPARE(read.reconciledBalance, r.reconciledBalance);
    QCOMPARE(read.completedAt, r.completedAt);
    QCOMPARE(read.version, 5);
    QCOMPARE(read.syncStatus, SyncStatus::Conflict);
    QCOMPARE(read.serverId, r.serverId);
    QCOMPARE(read.createdAt, r.createdAt);
    QCOMPARE(read.updatedAt, r.updatedAt);
    QVERIFY(!read.deletedAt);
    // Raw reads pin the stored text. Reading back through the repository would also pass with
    // another format, as long as writing and parsing agreed.
    QCOMPARE(column(ledger.database(), "statement_date", "r1"), QStringLiteral("2025-02-28"));
    QCOMPARE(column(ledger.database(), "completed_at", "r1"), QStringLiteral("2025-03-14T09:26:53Z"));
    QVERIFY(!repo.getById(QStringLiteral("nope")));
}

void TestReconciliationRepository::insertTimeDefaults_data()
{
    QTest::addColumn<QDateTime>("createdAt");
    QTest::addColumn<QDateTime>("updatedAt");

    const QDateTime set = utc("2024-05-01T10:00:00Z");
    // A default QDateTime is invalid, which stands for unset. In the last row the times differ by
    // 60 seconds, so a swap of the two columns would be noticed.
    QTest::newRow("both unset") << QDateTime() << QDateTime();
    QTest::newRow("created unset") << QDateTime() << set;
    QTest::newRow("updated unset") << set << QDateTime();
    QTest::newRow("both set") << set << set.addSecs(60);
}

void TestReconciliationRepository::insertTimeDefaults()
{
    QFETCH(QDateTime, createdAt);
    QFETCH(QDateTime, updatedAt);

    TempLedger ledger;
    QVERIFY(LedgerRows::addAccount(ledger.database(), QStringLiteral("acc")));
    ReconciliationRepository repo(ledger.database());
    Reconciliation r = reconciliation(QStringLiteral("r1"), QDate(2025, 2, 28));
    r.createdAt = createdAt;
    r.updatedAt = updatedAt;

    // The second of slack on either side allows for times being stored in whole seconds: an insert
    // at 10:00:00.700 is stored as 10:00:00, which is earlier than an exact reading taken just
    // before it.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    QVERIFY(repo.insert(r));
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);

    const Reconciliation read = *repo.getById(QStringLiteral("r1"));
    const QRegularExpression utcForm(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"));
    QVERIFY(utcForm.match(column(ledger.database(), "created_at", "r1")).hasMatch());
    QVERIFY(utcForm.match(column(ledger.database(), "updated_at", "r1")).hasMatch());
    // Each time is judged by itself: a given one must come back unchanged, an unset one must fall
    // in the window around the insert. One being set does not affect the other.
    for (const auto& [given, stored] : {std::pair(createdAt, read.createdAt), std::pair(updatedAt, read.updatedAt)}) {
        if (given.isValid())
            QCOMPARE(stored, given);
        else
            QVERIFY2(stored >= before && stored <= after, qPrintable(stored.toString(Qt::ISODate)));
    }
}

// Three records are refused, each for a single reason: no completion time, no statement date, or
// an account that has no row.
void TestReconciliationRepository::insertRefusesUnsetCompletion()
{
    TempLedger ledger;
    QVERIFY(LedgerRows::addAccount(ledger.database(), QStringLiteral("acc")));
    ReconciliationRepository repo(ledger.database());
    QSignalSpy spy(&repo, &ReconciliationRepository::reconciliationsChanged);

    Reconciliation noCompletion = reconciliation(QStringLiteral("r1"), QDate(2025, 2, 28));
    noCompletion.completedAt = QDateTime();
    Reconciliation noDate = reconciliation(QStringLiteral("r2"), QDate());
    Reconciliation noAccount = reconciliation(QStringLiteral("r3"), QDate(2025, 2, 28), QStringLiteral("ghost"));
    for (const Reconciliation& refused : {noCompletion, noDate, noAccount}) {
        // One announcement covers one message, so it is repeated for each record and comes before
        // the insert. The pattern also demands a non-empty error text.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^ReconciliationRepository::insert failed: \".+\"$")));
        QVERIFY(!repo.insert(refused));
    }
    QCOMPARE(spy.count(), 0);
    QCOMPARE(ledger.scalar(QStringLiteral("SELECT COUNT(*) FROM reconciliations")).toInt(), 0);
}

void TestReconciliationRepository::latestAndByAccount()
{
    TempLedger ledger;
    Database* db = ledger.database();
    QVERIFY(LedgerRows::addAccount(db, QStringLiteral("acc")));
    QVERIFY(LedgerRows::addAccount(db, QStringLiteral("other")));
    ReconciliationRepository repo(db);
    QVERIFY(!repo.getLatest(QStringLiteral("acc")));

    // The March statement was finished first; the January one later.
    Reconciliation march = reconciliation(QStringLiteral("march"), QDate(2025, 3, 31));
    march.completedAt = utc("2025-04-02T08:00:00Z");
    Reconciliation january = reconciliation(QStringLiteral("january"), QDate(2025, 1, 31));
    january.completedAt = utc("2025-06-01T08:00:00Z");
    QVERIFY(repo.insert(january));
    QVERIFY(repo.insert(march));
    QVERIFY(repo.insert(reconciliation(QStringLiteral("february"), QDate(2025, 2, 28))));
    QVERIFY(repo.insert(reconciliation(QStringLiteral("april"), QDate(2025, 4, 30))));
    QVERIFY(repo.insert(reconciliation(QStringLiteral("other-may"), QDate(2025, 5, 31), QStringLiteral("other"))));
    // April has the latest statement date in this account. Deleting it shows that getLatest and
    // getByAccount pass over deleted rows, while getById still finds them.
    QVERIFY(stampDeleted(db, "april", "2025-05-01T00:00:00Z"));

    QCOMPARE(repo.getLatest(QStringLiteral("acc"))->id, QStringLiteral("march"));
    QCOMPARE(ids(repo.getByAccount(QStringLiteral("acc"))), (QStringList{"march", "february", "january"}));
    QVERIFY(repo.getById(QStringLiteral("april"))->isDeleted());
    // The five are january, march, february, april and other-may: pending rows are gathered across
    // accounts and include the deleted one.
    QCOMPARE(repo.getPending().size(), 5);
    QVERIFY(repo.getByAccount(QStringLiteral("nobody")).isEmpty());
}

void TestReconciliationRepository::update()
{
    TempLedger ledger;
    QVERIFY(LedgerRows::addAccount(ledger.database(), QStringLiteral("acc")));
    QVERIFY(LedgerRows::addAccount(ledger.database(), QStringLiteral("other")));
    ReconciliationRepository repo(ledger.database());
    QVERIFY(repo.insert(reconciliation(QStringLiteral("r1"), QDate(2025, 2, 28))));
    QSignalSpy spy(&repo, &ReconciliationRepository::reconciliationsChanged);

    Reconciliation moved = reconciliation(QStringLiteral("r1"), QDate(2025, 3, 31), QStringLiteral("other"));
    moved.statementBalance = 100;
    moved.reconciledBalance = 99;
    moved.completedAt = utc("2025-04-01T12:00:00Z");
    // These bookkeeping values are offered to update, which must ignore the creation time, the
    // Synced status and the server id. storePulled later takes the status and server id from the
    // same record.
    moved.createdAt = utc("2030-01-01T00:00:00Z");
    moved.updatedAt = utc("2025-04-01T12:00:05Z");
    moved.version = 2;
    moved.syncStatus = SyncStatus::Synced;
    moved.serverId = QStringLiteral("srv");
    QVERIFY(repo.update(moved));
    QCOMPARE(spy.count(), 1);

    const Reconciliation read = *repo.getById(QStringLiteral("r1"));
    QCOMPARE(read.accountId, QStringLiteral("other"));
    QCOMPARE(read.statementDate, moved.statementDate);
    QCOMPARE(read.statementBalance, qint64(100));
    QCOMPARE(read.reconciledBalance, qint64(99));
    QCOMPARE(read.completedAt, moved.completedAt);
    // The user's write: one version more than stored, pending, updated now.
    QCOMPARE(read.version, 2);
    QCOMPARE(read.syncStatus, SyncStatus::Pending);
    QVERIFY(read.serverId.isEmpty());
    QVERIFY(read.updatedAt > moved.updatedAt);
    QCOMPARE(read.createdAt, utc("2025-03-14T09:26:53Z"));

    // The engine's write of a pulled record stores it as given.
    moved.version = 6;
    QVERIFY(repo.storePulled(moved));
    const Reconciliation pulled = *repo.getById(QStringLiteral("r1"));
    QCOMPARE(pulled.version, 6);
    QCOMPARE(pulled.syncStatus, SyncStatus::Synced);
    QCOMPARE(pulled.serverId, QStringLiteral("srv"));
    QCOMPARE(pulled.updatedAt, moved.updatedAt);
    QCOMPARE(spy.count(), 2);

    // An UPDATE that matches no row is not an SQL error, so an unknown id still reports success
    // and emits the signal.
    QVERIFY(repo.update(reconciliation(QStringLiteral("ghost"), QDate(2025, 3, 31))));
    QCOMPARE(spy.count(), 3);

    // No fallback for a pulled record: an unset updated time is refused.
    moved.updatedAt = QDateTime();
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^ReconciliationRepository::storePulled failed: \".+\"$")));
    QVERIFY(!repo.storePulled(moved));
    QCOMPARE(spy.count(), 3);
}

void TestReconciliationRepository::perAccountDeleteAndRestore()
{
    TempLedger ledger;
    Database* db = ledger.database();
    QVERIFY(LedgerRows::addAccount(db, QStringLiteral("acc")));
    QVERIFY(LedgerRows::addAccount(db, QStringLiteral("other")));
    ReconciliationRepository repo(db);
    for (const char* id : {"earlier", "jan", "feb"}) {
        Reconciliation r = reconciliation(QString::fromLatin1(id), QDate(2025, 1, 31));
        // Starting from Synced makes the later Pending status evidence of the delete and the
        // restore.
        r.syncStatus = SyncStatus::Synced;
        QVERIFY(repo.insert(r));
    }
    QVERIFY(repo.insert(reconciliation(QStringLiteral("elsewhere"), QDate(2025, 1, 31), QStringLiteral("other"))));
    QVERIFY(stampDeleted(db, "earlier", "2024-06-01T00:00:00Z"));
    QSignalSpy spy(&repo, &ReconciliationRepository::reconciliationsChanged);

    // The per-account calls return the number of rows changed. Zero rows emit nothing, and two
    // rows emit one signal for the whole batch.
    QCOMPARE(repo.softDeleteByAccount(QStringLiteral("nobody")), 0);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(repo.softDeleteByAccount(QStringLiteral("acc")), 2);
    QCOMPARE(spy.count(), 1);
    const Reconciliation jan = *repo.getById(QStringLiteral("jan"));
    QVERIFY(jan.isDeleted());
    QCOMPARE(jan.syncStatus, SyncStatus::Pending);
    // One shared deletion time lets a single threshold bring back the whole batch.
    QCOMPARE(column(db, "deleted_at", "jan"), column(db, "deleted_at", "feb"));
    QCOMPARE(column(db, "deleted_at", "earlier"), QStringLiteral("2024-06-01T00:00:00Z"));
    QVERIFY(repo.getByAccount(QStringLiteral("acc")).isEmpty());
    QCOMPARE(repo.getByAccount(QStringLiteral("other")).size(), 1);

    // As the preferences window restores an account: its deletion time less
    // ten seconds, so rows deleted on their own before stay deleted.
    const QString since = jan.deletedAt->addSecs(-10).toString(Qt::ISODate);
    // A threshold one second after the deletion matches no row, so nothing is restored and no
    // signal is sent.
    QCOMPARE(repo.restoreByAccount(QStringLiteral("acc"), jan.deletedAt->addSecs(1).toString(Qt::ISODate)), 0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(repo.restoreByAccount(QStringLiteral("acc"), since), 2);
    QCOMPARE(spy.count(), 2);
    // Only the size is compared, because both rows have the same statement date and their order is
    // not fixed here.
    QCOMPARE(ids(repo.getByAccount(QStringLiteral("acc"))).size(), 2);
    QVERIFY(repo.getById(QStringLiteral("earlier"))->isDeleted());
    QCOMPARE(repo.getById(QStringLiteral("feb"))->syncStatus, SyncStatus::Pending);
    QVERIFY(LedgerRows::value(db, QStringLiteral("SELECT deleted_at FROM reconciliations WHERE id = 'feb'")).isNull());
}

void TestReconciliationRepository::syncMarks()
{
    TempLedger ledger;
    Database* db = ledger.database();
    QVERIFY(LedgerRows::addAccount(db, QStringLiteral("acc")));
    ReconciliationRepository repo(db);
    const struct {
        const char* id;
        SyncStatus status;
    } rows[] = {{"synced-1", SyncStatus::Synced}, {"synced-2", SyncStatus::Synced},
                {"pending", SyncStatus::Pending}, {"deleted", SyncStatus::Synced}};
    for (const auto& row : rows) {
        Reconciliation r = reconciliation(QString::fromLatin1(row.id), QDate(2025, 1, 31));
        r.syncStatus = row.status;
        QVERIFY(repo.insert(r));
    }
    QVERIFY(stampDeleted(db, "deleted", "2025-02-01T00:00:00Z"));
    QSignalSpy spy(&repo, &ReconciliationRepository::reconciliationsChanged);

    // The two live synced rows change; the pending row needs no change and the deleted one is left
    // out. A second call therefore finds nothing and stays quiet.
    QCOMPARE(repo.markAllPendingForResync(), 2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(repo.markAllPendingForResync(), 0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(repo.getById(QStringLiteral("deleted"))->syncStatus, SyncStatus::Synced);
    QCOMPARE(column(db, "updated_at", "synced-1"), QStringLiteral("2025-03-14T09:26:53Z"));

    // markSynced emits no signal, keeps updated_at, and reports success even for an id without a
    // row.
    QVERIFY(repo.markSynced(QStringLiteral("pending"), QStringLiteral("srv-5")));
    QVERIFY(repo.markSynced(QStringLiteral("ghost"), QStringLiteral("srv-6")));
    QCOMPARE(spy.count(), 1);
    const Reconciliation marked = *repo.getById(QStringLiteral("pending"));
    QCOMPARE(marked.syncStatus, SyncStatus::Synced);
    QCOMPARE(marked.serverId, QStringLiteral("srv-5"));
    QCOMPARE(marked.updatedAt, utc("2025-03-14T09:26:53Z"));

    // From here on every UPDATE that reaches a row aborts, so the trigger has to come after the
    // updates that should succeed. softDeleteByAccount then logs and returns 0, while markSynced
    // returns false without a warning, which init would otherwise turn into a failure.
    QVERIFY(ledger.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON reconciliations "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    QTest::ignoreMessage(QtWarningMsg, "ReconciliationRepository::softDeleteByAccount failed: "
                                       "\"refused Unable to fetch row\"");
    QCOMPARE(repo.softDeleteByAccount(QStringLiteral("acc")), 0);
    QVERIFY(!repo.markSynced(QStringLiteral("pending"), QStringLiteral("srv-7")));
    QCOMPARE(spy.count(), 1);
}

// The moc output is included after this because the Q_OBJECT class is declared in a source file,
// not a header.
TALLIMOR_TEST_GUILESS_MAIN(TestReconciliationRepository)
#include "tst_reconciliationrepository.moc"
