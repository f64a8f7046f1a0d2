/*
 * Exercises LedgerMaintenance against a ledger built by AppStateFixture: how the restore cutoff is
 * derived, what restoring an account does when no usable deletion time exists, and what a full
 * resync marks and counts. The tests prepare states through raw SQL, call the static function with
 * the repositories bundled by ledgerOf, then read the columns back with SQL. Only the cutoff test
 * needs no database. The others build their own fixture, so no rows carry over between tests or
 * data rows.
 */
#include "support/TestMain.h"

#include "app/AppState.h"
#include "data/AccountRepository.h"
#include "data/Database.h"
#include "services/LedgerMaintenance.h"
#include "support/AppStateFixture.h"
#include "support/LedgerRows.h"

#include <QSignalSpy>

class TestLedgerMaintenance : public QObject
{
    Q_OBJECT

private slots:
    void cutoffIsTenSecondsBefore_data();
    void cutoffIsTenSecondsBefore();
    void accountWithoutDeletionTimeRestoresNoRows_data();
    void accountWithoutDeletionTimeRestoresNoRows();
    void resyncCountsEachTable();

private:
    // The brace list fills Repositories by position, so its order has to follow the order
    // Repositories expects. The pointers come from the state, so the result is usable only while
    // the fixture lives.
    static LedgerMaintenance::Repositories ledgerOf(AppState* state)
    {
        return {state->database(),      state->accounts(),     state->categories(), state->transactions(),
                state->recurringRepo(), state->reconciliationRepo()};
    }
};

void TestLedgerMaintenance::cutoffIsTenSecondsBefore_data()
{
    QTest::addColumn<QDateTime>("deletedAt");
    QTest::addColumn<QString>("cutoff");
    QTest::newRow("within the minute") << LedgerRows::utc("2026-03-05T12:00:30Z") << "2026-03-05T12:00:20Z";
    // Ten seconds before 00:00:05 is 23:59:55 of the previous day, so the date has to change along
    // with the time.
    QTest::newRow("across midnight") << LedgerRows::utc("2026-03-06T00:00:05Z") << "2026-03-05T23:59:55Z";
    // The input reads 13:00:30 at +01:00, the same instant as 12:00:30Z. The expected text shows
    // that the cutoff is converted to UTC before it is formatted.
    QTest::newRow("local time given")
        << LedgerRows::utc("2026-03-05T12:00:30Z").toOffsetFromUtc(3600) << "2026-03-05T12:00:20Z";
}

void TestLedgerMaintenance::cutoffIsTenSecondsBefore()
{
    QFETCH(QDateTime, deletedAt);
    QFETCH(QString, cutoff);
    QCOMPARE(LedgerMaintenance::restoreCutoff(deletedAt), cutoff);
}

void TestLedgerMaintenance::accountWithoutDeletionTimeRestoresNoRows_data()
{
    QTest::addColumn<QVariant>("accountDeletedAt");
    QTest::addColumn<bool>("exists");
    QTest::newRow("live account") << QVariant() << true;
    // The text is present but is no timestamp, so no cutoff can be computed from it.
    QTest::newRow("unreadable deletion time") << QVariant("last Tuesday") << true;
    QTest::newRow("no such account") << QVariant() << false;
}

void TestLedgerMaintenance::accountWithoutDeletionTimeRestoresNoRows()
{
    QFETCH(QVariant, accountDeletedAt);
    QFETCH(bool, exists);
    AppStateFixture fixture;
    QVERIFY(fixture.isValid());
    Database* db = fixture.state()->database();
    const QString id = fixture.addAccount(QStringLiteral("Checking"));
    const QString row = fixture.addTransaction(id, QStringLiteral("2026-03-01"), QStringLiteral("Payee"), -100);
    // The row carries a readable deletion time, so a restore that reached it would clear the
    // column and show up in the comparison below.
    QVERIFY(LedgerRows::exec(db, QStringLiteral("UPDATE transactions SET deleted_at = '2026-03-05T12:00:30Z' "
                                                "WHERE id = ?"), {row}));
    // An invalid QVariant means the account's deleted_at is left untouched, so the account stays
    // live.
    if (accountDeletedAt.isValid())
        QVERIFY(LedgerRows::exec(db, QStringLiteral("UPDATE accounts SET deleted_at = ? WHERE id = ?"),
                                 {accountDeletedAt, id}));

    // The call reports success even for the id "x", which matches no account.
    QVERIFY(LedgerMaintenance::restoreDeletedAccount(ledgerOf(fixture.state()), exists ? id : QStringLiteral("x")));
    QCOMPARE(LedgerRows::value(db, QStringLiteral("SELECT deleted_at FROM transactions WHERE id = ?"), {row})
                 .toString(),
             QString("2026-03-05T12:00:30Z"));
    // The account itself comes back in every case, as a change of the
    // user's: one version more, to be pushed.
    if (exists) {
        QVERIFY(LedgerRows::value(db, QStringLiteral("SELECT deleted_at FROM accounts WHERE id = ?"), {id}).isNull());
        QCOMPARE(LedgerRows::value(db, QStringLiteral("SELECT version FROM accounts WHERE id = ?"), {id}).toInt(), 2);
    }
}

void TestLedgerMaintenance::resyncCountsEachTable()
{
    AppStateFixture fixture;
    QVERIFY(fixture.isValid());
    Database* db = fixture.state()->database();
    const QString a = fixture.addAccount(QStringLiteral("Checking"));
    const QString b = fixture.addAccount(QStringLiteral("Savings"));
    fixture.addTransaction(a, QStringLiteral("2026-03-01"), QStringLiteral("Payee"), -100);
    // Rows have to start as synced, because the counts cover only rows whose status changes.
    for (const char* table : {"accounts", "categories", "transactions"})
        QVERIFY(LedgerRows::exec(db, QStringLiteral("UPDATE %1 SET sync_status = 'synced'").arg(table)));
    // The second account is deleted and must be left out, which is why the account count below is
    // 1 and not 2.
    QVERIFY(LedgerRows::exec(db, QStringLiteral("UPDATE accounts SET deleted_at = '2026-01-01T00:00:00Z' "
                                                "WHERE id = ?"), {b}));
    const int categories = LedgerRows::value(db, QStringLiteral("SELECT COUNT(*) FROM categories")).toInt();
    // Created after the setup, so changes signalled while adding accounts are not counted.
    QSignalSpy accountsChanged(fixture.state()->accounts(), &AccountRepository::accountsChanged);
    // Folds each id and version of the three tables into one string. The inner ORDER BY keeps the
    // sequence stable, so two readings can be compared as text.
    const QString versions = QStringLiteral(
        "SELECT group_concat(id || ':' || version) FROM (SELECT id, version FROM accounts UNION ALL "
        "SELECT id, version FROM categories UNION ALL SELECT id, version FROM transactions ORDER BY id)");
    const QString versionsBefore = LedgerRows::value(db, versions).toString();

    const auto counts = LedgerMaintenance::markAllPendingForResync(ledgerOf(fixture.state()));
    QVERIFY(counts);
    QCOMPARE(counts->accounts, 1);
    QCOMPARE(counts->categories, categories);
    QCOMPARE(counts->transactions, 1);
    QCOMPARE(counts->recurrings, 0);
    QCOMPARE(counts->reconciliations, 0);
    QCOMPARE(accountsChanged.count(), 1);
    QCOMPARE(LedgerRows::value(db, QStringLiteral("SELECT sync_status FROM accounts WHERE id = ?"), {b}).toString(),
             QString("synced"));
    // A full resync sends the rows again as they are: no version changes.
    QCOMPARE(LedgerRows::value(db, versions).toString(), versionsBefore);

    // Nothing left to mark is no failure.
    const auto again = LedgerMaintenance::markAllPendingForResync(ledgerOf(fixture.state()));
    // The result itself tells success from failure; the zero counts inside it are a valid outcome.
    QVERIFY(again);
    QCOMPARE(again->accounts + again->categories + again->transactions, 0);
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it.
TALLIMOR_TEST_MAIN(TestLedgerMaintenance)
#include "tst_ledgermaintenance.moc"
