/*
 * Checks that SqlSavepoint keeps writes once released and undoes them when it leaves scope
 * unreleased, both alone and inside a transaction. Rows added to the preferences table serve as
 * evidence. Counts are taken as differences from a starting value, so the tests do not depend on
 * the table being empty at first.
 */
#include "data/SqlSavepoint.h"
#include "support/TempLedger.h"
#include "support/TestMain.h"

class TestSqlSavepoint : public QObject
{
    Q_OBJECT

private slots:
    void releaseKeepsScopeExitUndoes_data();
    void releaseKeepsScopeExitUndoes();
    void innerRollbackKeepsOuterWrites();
};

namespace {

bool addPreference(const TempLedger& ledger, const QString& key)
{
    return ledger.exec("INSERT INTO preferences (key, value) VALUES ('" + key + "', 'x')");
}

int preferenceCount(const TempLedger& ledger)
{
    return ledger.scalar("SELECT COUNT(*) FROM preferences").toInt();
}

}

// The expected number of new rows depends on release alone; an enclosing transaction must not
// change it.
void TestSqlSavepoint::releaseKeepsScopeExitUndoes_data()
{
    QTest::addColumn<bool>("insideTransaction");
    QTest::addColumn<bool>("release");
    QTest::addColumn<int>("expected");
    QTest::newRow("alone, released") << false << true << 1;
    QTest::newRow("alone, dropped") << false << false << 0;
    QTest::newRow("nested, released") << true << true << 1;
    QTest::newRow("nested, dropped") << true << false << 0;
}

void TestSqlSavepoint::releaseKeepsScopeExitUndoes()
{
    QFETCH(bool, insideTransaction);
    QFETCH(bool, release);
    QFETCH(int, expected);
    TempLedger ledger;
    QSqlDatabase& db = ledger.database()->db();
    const int before = preferenceCount(ledger);
    if (insideTransaction)
        QVERIFY(db.transaction());
    {
        SqlSavepoint savepoint(db, "test_point");
        QVERIFY(savepoint.isActive());
        QVERIFY(addPreference(ledger, "k1"));
        if (release)
            QVERIFY(savepoint.release());
    }
    // Committing after a dropped savepoint shows that only the savepoint's writes were undone and
    // that the outer transaction was still open.
    if (insideTransaction)
        QVERIFY(db.commit());
    QCOMPARE(preferenceCount(ledger) - before, expected);
    // Alone, the savepoint was the whole transaction: closing it, either
    // way, leaves none open (BEGIN is refused inside one).
    QVERIFY(db.transaction());
    QVERIFY(db.rollback());
}

// Rolling back the inner savepoint removes "inner" only, and the outer one can still be released
// afterwards.
void TestSqlSavepoint::innerRollbackKeepsOuterWrites()
{
    TempLedger ledger;
    QSqlDatabase& db = ledger.database()->db();
    const int before = preferenceCount(ledger);
    SqlSavepoint outer(db, "outer_point");
    QVERIFY(addPreference(ledger, "outer"));
    {
        // Same name on purpose: each refers to the innermost one.
        SqlSavepoint inner(db, "outer_point");
        QVERIFY(addPreference(ledger, "inner"));
        // The destructor of inner runs right after this. It must not roll back again, because the
        // shared name would then refer to outer and take its row along.
        inner.rollback();
    }
    QVERIFY(outer.release());
    QCOMPARE(preferenceCount(ledger) - before, 1);
    QCOMPARE(ledger.scalar("SELECT key FROM preferences WHERE key IN ('outer', 'inner')").toString(),
             QString("outer"));
}

TALLIMOR_TEST_GUILESS_MAIN(TestSqlSavepoint)
#include "tst_sqlsavepoint.moc"
