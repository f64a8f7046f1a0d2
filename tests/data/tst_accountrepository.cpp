/*
 * Runs the account repository against a SQLite ledger, one fresh TempLedger per test run, so no
 * test sees rows left by another. A typical test puts rows in place, attaches a spy to
 * accountsChanged, calls the repository and then compares the return value, the signal count and
 * the stored row. Where the spy is attached matters, because writes made before it are not
 * counted. Raw SQL on the same connection is used where the repository would hide the point: to
 * read stored texts, to plant odd ones, and to add triggers that make a write or a commit fail.
 */
#include "data/AccountRepository.h"
#include "data/SqlValue.h"
#include "support/LedgerFixtures.h"
#include "support/TempLedger.h"
#include "support/TestMain.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>

#include <time.h>

using LedgerFixtures::account;

namespace {

// Runs a stretch of a test under another local time zone (a POSIX rule, so
// no zone database is needed) and puts the old one back afterwards.
class LocalZone
{
public:
    // An empty zone turns the whole object into a no-op, so a data row can ask for no change by
    // leaving its zone empty. The old value, and whether there was one, are both read here before
    // TZ is overwritten.
    explicit LocalZone(const QByteArray& zone)
        : m_saved(qgetenv("TZ"))
        , m_hadZone(qEnvironmentVariableIsSet("TZ"))
        , m_active(!zone.isEmpty())
    {
        if (!m_active)
            return;
        qputenv("TZ", zone);
        // The C library may go on using the zone rules it has already loaded until tzset makes it
        // read TZ again.
        tzset();
    }
    // Runs on an early return as well, so a failing QVERIFY or QCOMPARE, which leaves the test
    // function at once, does not pass the changed zone on to later rows.
    ~LocalZone()
    {
        if (!m_active)
            return;
        // TZ unset and TZ set to an empty text are different settings, so a variable that was not
        // there is removed and not written back as empty.
        if (m_hadZone)
            qputenv("TZ", m_saved);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_saved;
    // Needed beside m_saved because qgetenv gives an empty array for an unset variable as well as
    // for an empty one.
    bool m_hadZone;
    // Fixed at construction, so the constructor and the destructor agree on whether TZ was
    // touched.
    bool m_active;
};

// The names of accounts or of their labels, in list order.
template <typename Record>
QStringList names(const QList<Record>& records)
{
    // Needs only a name member that fits a QString, so it takes Account and
    // AccountRepository::Label alike.
    QStringList result;
    for (const Record& r : records)
        result << r.name;
    return result;
}

// Reads one column as raw text, past the repository's own conversion, so a test can check the
// exact stored form. The column name is pasted into the statement because SQL cannot bind
// identifiers, so it has to be a plain column name written in the test; the id is bound.
QString storedText(TempLedger& ledger, const QString& column, const QString& id)
{
    QSqlQuery query(ledger.database()->db());
    query.prepare(QStringLiteral("SELECT %1 FROM accounts WHERE id = ?").arg(column));
    query.addBindValue(id);
    // A failed query and a missing row share one marker and SQL NULL gets another, so a failed
    // comparison shows which was met and NULL is not mistaken for an empty text.
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    return query.value(0).isNull() ? QStringLiteral("NULL") : query.value(0).toString();
}

// Makes every UPDATE of the accounts table fail, so write failures can be seen.
void refuseUpdates(TempLedger& ledger)
{
    // The trigger fires per matched row, so an UPDATE that matches nothing still succeeds and a
    // test has to insert its row first. ABORT undoes the statement, and the text 'refused' comes
    // back in the database error that the expected warning is matched against. Inserts are not
    // affected.
    QVERIFY(ledger.exec(QStringLiteral("CREATE TRIGGER refuse_update BEFORE UPDATE ON accounts "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
}

}

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table, and its
// namesake then runs once per row. The class has no data members, so the tests share nothing
// through it.
class TestAccountRepository : public QObject
{
    Q_OBJECT

private slots:
    void insertStoresEveryFieldAndReadsItBack();
    void insertRefusals_data();
    void insertRefusals();
    void readsStoredForms_data();
    void readsStoredForms();
    void getAllOrdersBySortOrderThenBytewiseName();
    void softDeleteAndRestore();
    void softDeleteAndRestoreOfUnknownIdSucceed();
    void updateKeepsCreatedAndDeletedTime();
    void failedWritesWarnAndStaySilent_data();
    void failedWritesWarnAndStaySilent();
    void updateSortOrder();
    void updateSortOrderRollsBackOnFailedStatement();
    void updateSortOrderRollsBackOnFailedCommit();
    void updateSortOrderJoinsCallersTransaction_data();
    void updateSortOrderJoinsCallersTransaction();
    void markSyncedEmitsNothing();
    void markAllPendingForResyncCounts();
};

// Gives the fields distinctive values, so a column that is dropped or swapped on the way in or out
// shows up. Some columns are checked as stored text before getById is tried, since two wrong
// conversions that cancel each other out would pass the second check alone.
void TestAccountRepository::insertStoresEveryFieldAndReadsItBack()
{
    TempLedger ledger;
    AccountRepository repo(ledger.database());
    QSignalSpy changed(&repo, &AccountRepository::accountsChanged);

    // The balance lies far outside the 32-bit range of about plus or minus 2.1 billion, so
    // narrowing it anywhere on the way to the column and back would change it.
    Account record = account(QStringLiteral("a1"), QStringLiteral("Visa"), -9000000000000LL);
    record.type = AccountType::CreditCard;
    record.currency = Currency::JPY;
    record.institution = QStringLiteral("Bank");
    record.accountNumberLast4 = QStringLiteral("4321");
    record.sortOrder = 7;
    record.isShared = true;
    record.version = 4;
    record.syncStatus = SyncStatus::Conflict;
    record.serverId = QStringLiteral("srv-1");
    record.createdAt = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC);
    // The 999 milliseconds show that fractions are cut and not rounded: 08:09:10.999 is stored as
    // 08:09:10Z, where rounding would give 08:09:11Z.
    record.updatedAt = QDateTime(QDate(2024, 6, 7), QTime(8, 9, 10, 999), Qt::UTC);
    record.deletedAt = record.updatedAt;  // never written by insert
    QVERIFY(repo.insert(record));
    QCOMPARE(changed.count(), 1);

    QCOMPARE(storedText(ledger, QStringLiteral("account_type"), record.id), QStringLiteral("credit_card"));
    QCOMPARE(storedText(ledger, QStringLiteral("currency"), record.id), QStringLiteral("JPY"));
    QCOMPARE(storedText(ledger, QStringLiteral("created_at"), record.id), QStringLiteral("2024-01-02T03:04:05Z"));
    QCOMPARE(storedText(ledger, QStringLiteral("updated_at"), record.id), QStringLiteral("2024-06-07T08:09:10Z"));
    QCOMPARE(storedText(ledger, QStringLiteral("deleted_at"), record.id), QStringLiteral("NULL"));

    const std::optional<Account> read = repo.getById(record.id);
    QVERIFY(read);
    QCOMPARE(read->name, record.name);
    QCOMPARE(read->type, AccountType::CreditCard);
    QCOMPARE(read->currency, Currency::JPY);
    QCOMPARE(read->institution, record.institution);
    QCOMPARE(read->accountNumberLast4, record.accountNumberLast4);
    QCOMPARE(read->startingBalance, record.startingBalance);
    QCOMPARE(read->sortOrder, 7);
    QCOMPARE(read->isShared, true);
    QCOMPARE(read->version, 4);
    QCOMPARE(read->syncStatus, SyncStatus::Conflict);
    QCOMPARE(read->serverId, record.serverId);
    QCOMPARE(read->createdAt, record.createdAt);
    // Compared with the whole second, because record.updatedAt still holds the milliseconds that
    // the stored text has dropped.
    QCOMPARE(read->updatedAt, QDateTime(QDate(2024, 6, 7), QTime(8, 9, 10), Qt::UTC));
    QVERIFY(!read->deletedAt);
    QCOMPARE(repo.getAll().size(), 1);
    // An unknown id gives an empty optional, not a default account.
    QVERIFY(!repo.getById(QStringLiteral("missing")));
}

// The fault column is a key that the test turns into one change of a valid record. The test's last
// branch takes whatever key is left, so a new key needs a branch of its own or it will run as the
// updated-time case.
void TestAccountRepository::insertRefusals_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("duplicate id") << "duplicate";
    QTest::newRow("name never set") << "name";
    QTest::newRow("invalid created time") << "created";
    QTest::newRow("invalid updated time") << "updated";
}

// A refused insert has to show in three ways, by a false result, by a warning and by the absence
// of a signal, and it must leave the row already present untouched.
void TestAccountRepository::insertRefusals()
{
    QFETCH(QString, fault);
    TempLedger ledger;
    AccountRepository repo(ledger.database());
    // Gives the duplicate case an id to clash with. It is inserted before the spy is attached, so
    // its own signal is not counted.
    QVERIFY(repo.insert(account(QStringLiteral("a1"), QStringLiteral("First"))));
    QSignalSpy changed(&repo, &AccountRepository::accountsChanged);

    // Starts out valid, so the one field spoiled below is the only ground for the refusal.
    Account record = account(QStringLiteral("a2"), QStringLiteral("Second"));
    if (fault == QLatin1String("duplicate"))
        record.id = QStringLiteral("a1");
    else if (fault == QLatin1String("name"))
        record.name = QString();
    else if (fault == QLatin1String("created"))
        record.createdAt = QDateTime();
    else
        record.updatedAt = QDateTime();

    // The expectation has to be set before the call. Qt Test fails the test if the message never
    // arrives, and the .+ between the quotes demands that some error text is given.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^AccountRepository::insert failed: \".+\"$")));
    QVERIFY(!repo.insert(record));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(ledger.scalar(QStringLiteral("SELECT COUNT(*) FROM accounts")).toInt(), 1);
    // In the duplicate case this shows that the clashing insert did not replace the old row with
    // Second.
    QCOMPARE(repo.getById(QStringLiteral("a1"))->name, QStringLiteral("First"));
}

// Each row holds the texts to plant in the table and what the repository must make of them. An
// invalid expected time means that the stamp cannot be read, and an empty zone leaves the
// machine's own zone in force.
void TestAccountRepository::readsStoredForms_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("createdAt");
    QTest::addColumn<int>("expectedType");
    QTest::addColumn<int>("expectedCurrency");
    QTest::addColumn<int>("expectedStatus");
    QTest::addColumn<QDateTime>("expectedCreated");
    QTest::addColumn<QByteArray>("localZone");

    // The one moment that several rows below write in different forms.
    const QDateTime utc(QDate(2025, 3, 14), QTime(9, 26, 53), Qt::UTC);
    QTest::newRow("stored forms") << "savings" << "EUR" << "synced" << "2025-03-14T09:26:53Z"
                                  << int(AccountType::Savings) << int(Currency::EUR) << int(SyncStatus::Synced)
                                  << utc << QByteArray();
    // Matching is by exact text, case included: Savings is not savings and becomes Other, eur is
    // not EUR and becomes USD, and an unknown status becomes Pending.
    QTest::newRow("unlisted texts fall back") << "Savings" << "eur" << "weird" << "2025-03-14T09:26:53Z"
                                              << int(AccountType::Other) << int(Currency::USD)
                                              << int(SyncStatus::Pending) << utc << QByteArray();
    // A blank in place of the T and no zone is the form SQLite's own datetime function gives. On a
    // machine that runs on UTC this row cannot tell a UTC reading from a local one; the last row,
    // which sets a zone of its own, can.
    QTest::newRow("sqlite stamp is utc") << "cash" << "GBP" << "conflict" << "2025-03-14 09:26:53"
                                         << int(AccountType::Cash) << int(Currency::GBP)
                                         << int(SyncStatus::Conflict) << utc << QByteArray();
    // 11:26:53 at two hours ahead of UTC is 09:26:53 UTC, so the offset has to be applied and not
    // dropped. The test compares in UTC and so checks the moment, not the form it is kept in.
    QTest::newRow("offset kept") << "cash" << "GBP" << "synced" << "2025-03-14T11:26:53+02:00"
                                 << int(AccountType::Cash) << int(Currency::GBP) << int(SyncStatus::Synced)
                                 << utc << QByteArray();
    // A stamp that cannot be parsed yields an invalid time, while the rest of the account is still
    // read.
    QTest::newRow("unreadable stamp") << "other" << "CAD" << "pending" << "yesterday" << int(AccountType::Other)
                                      << int(Currency::CAD) << int(SyncStatus::Pending) << QDateTime()
                                      << QByteArray();
    // The stamp names a wall-clock time that a local spring-forward gap
    // skips; read as UTC it is a time like any other.
    QTest::newRow("sqlite stamp in a local clock gap")
        << "cash" << "GBP" << "synced" << "2025-03-09 02:30:00" << int(AccountType::Cash) << int(Currency::GBP)
        << int(SyncStatus::Synced) << QDateTime(QDate(2025, 3, 9), QTime(2, 30), Qt::UTC)
        << QByteArray("EST5EDT,M3.2.0,M11.1.0");
}

// Plants the row with plain SQL, since insert writes the repository's own forms and would not
// produce the odd ones, and then reads it through getById.
void TestAccountRepository::readsStoredForms()
{
    QFETCH(QString, type);
    QFETCH(QString, currency);
    QFETCH(QString, status);
    QFETCH(QString, createdAt);
    QFETCH(QByteArray, localZone);
    // Stays alive to the end of the scope, so reading and comparing both happen in the chosen
    // zone. In the gap row, M3.2.0 means the second Sunday of March, 9 March 2025, when the clock
    // jumps from 02:00 to 03:00 and 02:30 does not exist locally.
    const LocalZone zone(localZone);
    TempLedger ledger;
    QSqlQuery query(ledger.database()->db());
    // The empty updated_at is a second unreadable stamp and must come back as an invalid time.
    // deleted_at is left out, so the account must read as not deleted.
    query.prepare(QStringLiteral("INSERT INTO accounts (id, name, account_type, currency, sync_status, created_at, "
                                 "updated_at) VALUES ('a1', 'Raw', ?, ?, ?, ?, '')"));
    query.addBindValue(type);
    query.addBindValue(currency);
    query.addBindValue(status);
    query.addBindValue(createdAt);
    QVERIFY(query.exec());

    AccountRepository repo(ledger.database());
    const std::optional<Account> read = repo.getById(QStringLiteral("a1"));
    QVERIFY(read);
    QTEST(int(read->type), "expectedType");
    QTEST(int(read->currency), "expectedCurrency");
    QTEST(int(read->syncStatus), "expectedStatus");
    QFETCH(QDateTime, expectedCreated);
    // Validity is compared first, since the unreadable row has no moment to compare.
    QCOMPARE(read->createdAt.isValid(), expectedCreated.isValid());
    if (expectedCreated.isValid())
        QCOMPARE(read->createdAt.toUTC(), expectedCreated);
    QVERIFY(!read->updatedAt.isValid());
    QVERIFY(!read->deletedAt);
}

// The ids and the insertion order run opposite to the expected result, so neither could produce it
// by chance. Alpha has sort order 1 and comes last despite its name. The other two tie on the
// default place, and Zed precedes apple because the byte of Z (90) is below that of a (97).
void TestAccountRepository::getAllOrdersBySortOrderThenBytewiseName()
{
    TempLedger ledger;
    AccountRepository repo(ledger.database());
    Account later = account(QStringLiteral("1"), QStringLiteral("Alpha"));
    later.sortOrder = 1;
    Account lower = account(QStringLiteral("2"), QStringLiteral("apple"));
    Account upper = account(QStringLiteral("3"), QStringLiteral("Zed"));
    upper.currency = Currency::JPY;
    Account gone = account(QStringLiteral("4"), QStringLiteral("Gone"));
    for (const Account& a : {later, lower, upper, gone})
        QVERIFY(repo.insert(a));
    // From here on the account must be absent from getAll and getAllLabels and appear in
    // getDeleted.
    QVERIFY(repo.softDelete(gone.id));

    QCOMPARE(names(repo.getAll()), (QStringList{"Zed", "apple", "Alpha"}));
    const QList<AccountRepository::Label> labels = repo.getAllLabels();
    QCOMPARE(names(labels), (QStringList{"Zed", "apple", "Alpha"}));
    // One account differs in currency, which shows that a label's id and currency come from the
    // same row as its name.
    QCOMPARE(labels[0].id, upper.id);
    QCOMPARE(labels[0].currency, Currency::JPY);
    QCOMPARE(labels[2].id, later.id);
    QCOMPARE(labels[2].currency, Currency::USD);
    QCOMPARE(names(repo.getDeleted()), QStringList{"Gone"});
}

// Follows one account through deletion and back. Both steps keep the row, make it pending and emit
// one signal.
void TestAccountRepository::softDeleteAndRestore()
{
    TempLedger ledger;
    AccountRepository repo(ledger.database());
    Account record = account(QStringLiteral("a1"), QStringLiteral("Checking"));
    // Starts as synced, so the Pending found later must come from the deletion.
    record.syncStatus = SyncStatus::Synced;
    QVERIFY(repo.insert(record));
    QSignalSpy changed(&repo, &AccountRepository::accountsChanged);

    // A lower bound for the stamps written from here on. The comparisons use >= because the
    // deletion can fall in the same second.
    const QDateTime before = SqlValue::nowUtc();
    QVERIFY(repo.softDelete(record.id));
    QCOMPARE(changed.count(), 1);
    QVERIFY(repo.getAll().isEmpty());
    std::optional<Account> read = repo.getById(record.id);
    QVERIFY(read && read->deletedAt);
    QVERIFY(*read->deletedAt >= before);
    // Both columns must carry the same time, which two separate clock readings could not promise.
    QCOMPARE(read->updatedAt, *read->deletedAt);
    QCOMPARE(read->syncStatus, SyncStatus::Pending);
    // The deleted account is still listed as pending, so the deletion itself can be sent.
    QCOMPARE(repo.getPending().size(), 1);
    QCOMPARE(repo.getDeleted().size(), 1);
    QVERIFY(storedText(ledger, QStringLiteral("deleted_at"), record.id).endsWith(QLatin1Char('Z')));

    // The deletion left the row pending. Without this step the status check after restore would
    // pass even if restore did not touch the status. Plain SQL emits no signal, so the next count
    // is 2 and not 3.
    QVERIFY(ledger.exec(QStringLiteral("UPDATE accounts SET sync_status = 'synced'")));
    QVERIFY(repo.restore(record.id));
    QCOMPARE(changed.count(), 2);
    read = repo.getById(record.id);
    QVERIFY(read && !read->deletedAt);
    QCOMPARE(read->syncStatus, SyncStatus::Pending);
    QCOMPARE(read->createdAt, record.createdAt);
    QVERIFY(read->updatedAt >= before);
    QCOMPARE(names(repo.getAll()), QStringList{"Checking"});
    QVERIFY(repo.getDeleted().isEmpty());
}

// Matching no row is not an error for these two calls. They return true and still emit a signal,
// so a caller cannot learn from the result whether the id exists.
void TestAccountRepository::softDeleteAndRestoreOfUnknownIdSucceed()
{
    TempLedger ledger;
    AccountRepository repo(ledger.database());
    QSignalSpy changed(&repo, &AccountRepository::accountsChanged);
    QVERIFY(repo.softDelete(QStringLiteral("nope")));
    QVERIFY(repo.restore(QStringLiteral("nope")));
    QCOMPARE(changed.count(), 2);
}

// Contrasts two ways of overwriting a row. The record carries a version, status, server id and
// times that update must ignore, and the same record then goes to storePulled, which must take
// them, apart from the creation time.
void TestAccountRepository::updateKeepsCreatedAndDeletedTime()
{
    TempLedger ledger;
    AccountRepository repo(ledger.database());
    QVERIFY(repo.insert(account(QStringLiteral("a1"), QStringLiteral("Old"))));
    QVERIFY(repo.softDelete(QStringLiteral("a1")));
    // Read back from the row, since softDelete picks the time itself.
    const QDateTime deletedAt = *repo.getById(QStringLiteral("a1"))->deletedAt;
    QSignalSpy changed(&repo, &AccountRepository::accountsChanged);

    Account record = account(QStringLiteral("a1"), QStringLiteral("New"), 1234);
    record.type = AccountType::Investment;
    record.currency = Currency::AUD;
    record.sortOrder = 3;
    record.version = 9;
    record.syncStatus = SyncStatus::Synced;
    record.serverId = QStringLiteral("s");
    // These times differ from the stored ones, so it would show if update took one of them. The
    // cleared deletedAt in particular must not bring the account back to life.
    record.createdAt = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    record.updatedAt = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    record.deletedAt.reset();
    QVERIFY(repo.update(record));
    QCOMPARE(changed.count(), 1);

    const Account read = *repo.getById(QStringLiteral("a1"));
    QCOMPARE(read.name, QStringLiteral("New"));
    QCOMPARE(read.type, AccountType::Investment);
    QCOMPARE(read.currency, Currency::AUD);
    QCOMPARE(read.startingBalance, 1234);
    QCOMPARE(read.sortOrder, 3);
    // A write for the user: one version more than the stored row (the
    // insert's 1 and the deletion's 2), pending, updated now; the record's
    // own version, status, server id and times are not taken.
    QCOMPARE(read.version, 3);
    QCOMPARE(read.syncStatus, SyncStatus::Pending);
    // The exact time of the update is not known here, so it is bounded: later than the fixture's
    // stamp and not the record's 2026 value.
    QVERIFY(read.updatedAt > LedgerFixtures::fixedStamp() && read.updatedAt != record.updatedAt);
    QVERIFY(read.serverId.isEmpty());
    QCOMPARE(read.createdAt, LedgerFixtures::fixedStamp());
    QCOMPARE(read.deletedAt, std::optional<QDateTime>(deletedAt));

    // The sync engine's write stores the record as given, deletion included.
    QVERIFY(repo.storePulled(record));
    const Account pulled = *repo.getById(QStringLiteral("a1"));
    QCOMPARE(pulled.version, 9);
    QCOMPARE(pulled.syncStatus, SyncStatus::Synced);
    QCOMPARE(pulled.serverId, QStringLiteral("s"));
    QCOMPARE(pulled.updatedAt, record.updatedAt);
    QVERIFY(!pulled.deletedAt);
    // Creation time is the exception to storing the record as given: it stays that of the insert
    // and does not become the record's year 2000.
    QCOMPARE(pulled.createdAt, LedgerFixtures::fixedStamp());

    // An id that matches no row is a successful update of nothing.
    QVERIFY(repo.update(account(QStringLiteral("ghost"), QStringLiteral("Ghost"))));
    // One signal each for update, storePulled and the update of the unknown id.
    QCOMPARE(changed.count(), 3);
    QVERIFY(!repo.getById(QStringLiteral("ghost")));
}

// The texts double as method names: the test picks the call by them and builds the expected
// warning from them, so they must match the names in the warnings exactly.
void TestAccountRepository::failedWritesWarnAndStaySilent_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("update") << "update";
    QTest::newRow("softDelete") << "softDelete";
    QTest::newRow("restore") << "restore";
    QTest::newRow("markAllPendingForResync") << "markAllPendingForResync";
}

// Runs a write against a table that refuses updates. The inserted row matters, because the trigger
// acts only on rows that an UPDATE matches.
void TestAccountRepository::failedWritesWarnAndStaySilent()
{
    QFETCH(QString, operation);
    TempLedger ledger;
    AccountRepository repo(ledger.database());
    Account record = account(QStringLiteral("a1"), QStringLiteral("Checking"));
    record.syncStatus = SyncStatus::Synced;
    QVERIFY(repo.insert(record));
    refuseUpdates(ledger);
    QSignalSpy changed(&repo, &AccountRepository::accountsChanged);

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^AccountRepository::%1 failed: \".*refused.*\"$").arg(operation)));
    // Starts as true, so a false has to come from the call. markAllPendingForResync returns a
    // count: the row is synced, so a working call would return 1, and 0 stands for the failure.
    bool ok = true;
    if (operation == QLatin1String("update"))
        ok = repo.update(record);
    else if (operation == QLatin1String("softDelete"))
        ok = repo.softDelete(record.id);
    else if (operation == QLatin1String("restore"))
        ok = repo.restore(record.id);
    else
        ok = repo.markAllPendingForResync() != 0;
    QVERIFY(!ok);
    QCOMPARE(changed.count(), 0);
    // A write that went through would have made the status Pending.
    QCOMPARE(repo.getById(record.id)->syncStatus, SyncStatus::Synced);
}

// Covers which rows a reordering writes and how often it signals. Both accounts start as synced,
// so a write shows in the status as well as in the version.
void TestAccountRepository::updateSortOrder()
{
    TempLedger ledger;
    AccountRepository repo(ledger.database());
    Account first = account(QStringLiteral("a"), QStringLiteral("First"));
    first.syncStatus = SyncStatus::Synced;
    Account second = account(QStringLiteral("b"), QStringLiteral("Second"));
    second.syncStatus = SyncStatus::Synced;
    QVERIFY(repo.insert(first));
    QVERIFY(repo.insert(second));
    QSignalSpy changed(&repo, &AccountRepository::accountsChanged);

    // b is given the place it already has, the unknown id is passed over without failing the call,
    // and a moves from 0 to 1. One signal covers the whole list.
    QVERIFY(repo.updateSortOrder({{QStringLiteral("b"), 0}, {QStringLiteral("missing"), 5}, {QStringLiteral("a"), 1}}));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(names(repo.getAll()), (QStringList{"Second", "First"}));
    // A new place is a change of the user's to send; a row left where it
    // was is not written.
    const Account read = *repo.getById(QStringLiteral("a"));
    QCOMPARE(read.syncStatus, SyncStatus::Pending);
    // Version 1 from the insert plus one for the move.
    QCOMPARE(read.version, 2);
    QVERIFY(read.updatedAt > first.updatedAt);
    QVERIFY(repo.updateSortOrder({{QStringLiteral("a"), 1}}));
    QCOMPARE(repo.getById(QStringLiteral("a"))->version, 2);
    QCOMPARE(changed.count(), 2);

    // An empty list is a success too and still emits its signal.
    QVERIFY(repo.updateSortOrder({}));
    QCOMPARE(changed.count(), 3);
}

// A reordering is all or nothing: when one statement fails, the places already written must go
// back.
void TestAccountRepository::updateSortOrderRollsBackOnFailedStatement()
{
    TempLedger ledger;
    AccountRepository repo(ledger.database());
    QVERIFY(repo.insert(account(QStringLiteral("a"), QStringLiteral("First"))));
    QVERIFY(repo.insert(account(QStringLiteral("b"), QStringLiteral("Second"))));
    // Only the value 99 is refused, so with the list worked through in order, a is moved to 4
    // before b fails. With b first there would be nothing to undo and the check on a would prove
    // little.
    QVERIFY(ledger.exec(QStringLiteral("CREATE TRIGGER refuse_99 BEFORE UPDATE OF sort_order ON accounts "
                                       "WHEN new.sort_order = 99 BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    QSignalSpy changed(&repo, &AccountRepository::accountsChanged);

    QVERIFY(!repo.updateSortOrder({{QStringLiteral("a"), 4}, {QStringLiteral("b"), 99}}));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(repo.getById(QStringLiteral("a"))->sortOrder, 0);
    // The connection is left without an open transaction.
    QVERIFY(ledger.database()->db().transaction());
    // SQLite refuses to begin a transaction inside an open one, so the begin just before is the
    // proof; this only closes it again.
    QVERIFY(ledger.database()->db().rollback());
}

// Covers the later failure, where the statements succeed and the commit itself is refused. SQLite
// leaves the transaction open in that case, so it has to be rolled back explicitly for the old
// order to return and the connection to be usable.
void TestAccountRepository::updateSortOrderRollsBackOnFailedCommit()
{
    TempLedger ledger;
    AccountRepository repo(ledger.database());
    QVERIFY(repo.insert(account(QStringLiteral("a"), QStringLiteral("First"))));
    // A deferred foreign key is checked only at commit, so the commit fails.
    QVERIFY(ledger.exec(QStringLiteral("CREATE TABLE guard (account_id TEXT REFERENCES accounts(id) "
                                       "DEFERRABLE INITIALLY DEFERRED)")));
    // A change of sort_order adds a row that points at an account which does not exist. The insert
    // passes because its check is deferred, and the violation is still there at commit. This
    // depends on foreign key checks being on for the connection.
    QVERIFY(ledger.exec(QStringLiteral("CREATE TRIGGER dangling AFTER UPDATE OF sort_order ON accounts "
                                       "BEGIN INSERT INTO guard VALUES ('no such account'); END")));
    QSignalSpy changed(&repo, &AccountRepository::accountsChanged);

    QVERIFY(!repo.updateSortOrder({{QStringLiteral("a"), 4}}));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(repo.getById(QStringLiteral("a"))->sortOrder, 0);
    // The trigger's row was written in the same transaction and has to vanish with it.
    QCOMPARE(ledger.scalar(QStringLiteral("SELECT COUNT(*) FROM guard")).toInt(), 0);
    QVERIFY(ledger.database()->db().transaction());
    QVERIFY(ledger.database()->db().rollback());
}

// The value says how the caller ends its transaction, and the test derives the expected places
// from it.
void TestAccountRepository::updateSortOrderJoinsCallersTransaction_data()
{
    QTest::addColumn<bool>("commit");
    QTest::newRow("caller commits") << true;
    QTest::newRow("caller rolls back") << false;
}

// Inside a transaction the caller holds, the reordering is part of it: it
// succeeds, and the caller's commit or rollback decides what stays.
void TestAccountRepository::updateSortOrderJoinsCallersTransaction()
{
    QFETCH(bool, commit);
    TempLedger ledger;
    AccountRepository repo(ledger.database());
    QVERIFY(repo.insert(account(QStringLiteral("a"), QStringLiteral("First"))));
    QVERIFY(repo.insert(account(QStringLiteral("b"), QStringLiteral("Second"))));
    QSignalSpy changed(&repo, &AccountRepository::accountsChanged);
    // The repository was given the same database object, so its writes fall inside the transaction
    // begun on this connection.
    QSqlDatabase& db = ledger.database()->db();

    QVERIFY(db.transaction());
    QVERIFY(repo.updateSortOrder({{QStringLiteral("a"), 2}, {QStringLiteral("b"), 1}}));
    // The signal comes while the transaction is still open, before it is known whether the new
    // order will stay.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(names(repo.getAll()), (QStringList{"Second", "First"}));
    QVERIFY(commit ? db.commit() : db.rollback());

    // After a rollback both rows are back at the 0 they were inserted with, which could not happen
    // if the repository had committed on its own.
    QCOMPARE(repo.getById(QStringLiteral("a"))->sortOrder, commit ? 2 : 0);
    QCOMPARE(repo.getById(QStringLiteral("b"))->sortOrder, commit ? 1 : 0);
}

// Marking a row as synced stores the status and the server id but is not announced, and an id that
// matches no row is still a success.
void TestAccountRepository::markSyncedEmitsNothing()
{
    TempLedger ledger;
    AccountRepository repo(ledger.database());
    QVERIFY(repo.insert(account(QStringLiteral("a1"), QStringLiteral("Checking"))));
    QSignalSpy changed(&repo, &AccountRepository::accountsChanged);

    QVERIFY(repo.markSynced(QStringLiteral("a1"), QStringLiteral("srv-9")));
    QVERIFY(repo.markSynced(QStringLiteral("missing"), QStringLiteral("srv-0")));
    QCOMPARE(changed.count(), 0);
    const Account read = *repo.getById(QStringLiteral("a1"));
    QCOMPARE(read.syncStatus, SyncStatus::Synced);
    QCOMPARE(read.serverId, QStringLiteral("srv-9"));
    // Being synced is not a change of the account, so the time of the last change stays.
    QCOMPARE(read.updatedAt, LedgerFixtures::fixedStamp());
    QVERIFY(repo.getPending().isEmpty());
}

// The count covers synced and conflicting rows that are not deleted. Of the four rows that gives
// s1 and s2, so 2; p1 is pending already and d1 is deleted.
void TestAccountRepository::markAllPendingForResyncCounts()
{
    TempLedger ledger;
    AccountRepository repo(ledger.database());
    const QList<std::pair<QString, SyncStatus>> rows{{QStringLiteral("s1"), SyncStatus::Synced},
                                                      {QStringLiteral("s2"), SyncStatus::Conflict},
                                                      {QStringLiteral("p1"), SyncStatus::Pending},
                                                      {QStringLiteral("d1"), SyncStatus::Synced}};
    for (const auto& [id, status] : rows) {
        Account record = account(id, id);
        record.syncStatus = status;
        QVERIFY(repo.insert(record));
    }
    // softDelete leaves d1 pending, so markSynced has to follow. Only then is it the deletion, and
    // not the status, that keeps d1 out of the count.
    QVERIFY(repo.softDelete(QStringLiteral("d1")));
    QVERIFY(repo.markSynced(QStringLiteral("d1"), QStringLiteral("srv")));
    QSignalSpy changed(&repo, &AccountRepository::accountsChanged);

    QCOMPARE(repo.markAllPendingForResync(), 2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(repo.getById(QStringLiteral("d1"))->syncStatus, SyncStatus::Synced);
    QCOMPARE(repo.getById(QStringLiteral("s1"))->updatedAt, LedgerFixtures::fixedStamp());
    // Nothing is left to change, so the second call returns 0 and, unlike an empty reordering,
    // emits no signal.
    QCOMPARE(repo.markAllPendingForResync(), 0);
    QCOMPARE(changed.count(), 1);
}

// The moc output is included after this line because the Q_OBJECT class is declared in this source
// file and not in a header.
TALLIMOR_TEST_GUILESS_MAIN(TestAccountRepository)
#include "tst_accountrepository.moc"
