#include "data/SqlStatement.h"
#include "support/TempLedger.h"
#include "support/TestMain.h"

#include <QSqlQuery>
#include <memory>

// runCounting keeps its statements prepared on the connection between
// runs; these tests hold it to writing where, and what, it is told.
class TestSqlStatement : public QObject
{
    Q_OBJECT

private slots:
    void keptStatementFollowsAReopenedLedger();
    void keptStatementSurvivesASchemaChange();
    void failedRunLeavesTheTransactionUsable();
};

namespace {

const QString kInsert = QStringLiteral("INSERT INTO preferences (key, value) VALUES (?, ?)");

int insertPreference(TempLedger& ledger, const QString& key)
{
    return SqlStatement::runCounting(ledger.database()->db(), kInsert, {key, QStringLiteral("x")}, "test insert");
}

}

void TestSqlStatement::keptStatementFollowsAReopenedLedger()
{
    auto first = std::make_unique<TempLedger>();
    QVERIFY(first->isValid());
    QCOMPARE(insertPreference(*first, QStringLiteral("one")), 1);
    first.reset();

    // The same text on a new ledger writes into that one, not the old.
    TempLedger second;
    QVERIFY(second.isValid());
    QCOMPARE(insertPreference(second, QStringLiteral("two")), 1);
    QCOMPARE(second.scalar("SELECT COUNT(*) FROM preferences WHERE key IN ('one', 'two')").toInt(), 1);
    QCOMPARE(second.scalar("SELECT key FROM preferences WHERE key IN ('one', 'two')").toString(),
             QStringLiteral("two"));
}

void TestSqlStatement::keptStatementSurvivesASchemaChange()
{
    TempLedger ledger;
    QVERIFY(ledger.isValid());
    QVERIFY(ledger.exec("CREATE TABLE notes (key TEXT PRIMARY KEY, value TEXT)"));
    const QString insert = QStringLiteral("INSERT INTO notes (key, value) VALUES (?, ?)");
    QSqlDatabase& db = ledger.database()->db();
    QCOMPARE(SqlStatement::runCounting(db, insert, {"a", "1"}, "test insert"), 1);
    // Rebuilt with the columns in another order, as a migration may do.
    QVERIFY(ledger.exec("DROP TABLE notes"));
    QVERIFY(ledger.exec("CREATE TABLE notes (value TEXT, key TEXT PRIMARY KEY)"));
    QCOMPARE(SqlStatement::runCounting(db, insert, {"b", "2"}, "test insert"), 1);
    QCOMPARE(ledger.scalar("SELECT value FROM notes WHERE key = 'b'").toString(), QStringLiteral("2"));
    QCOMPARE(ledger.scalar("SELECT COUNT(*) FROM notes").toInt(), 1);
}

void TestSqlStatement::failedRunLeavesTheTransactionUsable()
{
    TempLedger ledger;
    QVERIFY(ledger.isValid());
    QSqlDatabase& db = ledger.database()->db();
    QVERIFY(db.transaction());
    QCOMPARE(insertPreference(ledger, QStringLiteral("k")), 1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("test insert"));
    QCOMPARE(insertPreference(ledger, QStringLiteral("k")), -1);
    // The failed statement holds nothing open: the same text runs again,
    // and the transaction commits what did go in.
    QCOMPARE(insertPreference(ledger, QStringLiteral("l")), 1);
    QVERIFY(db.commit());
    QCOMPARE(ledger.scalar("SELECT COUNT(*) FROM preferences WHERE key IN ('k', 'l')").toInt(), 2);
}

TALLIMOR_TEST_MAIN(TestSqlStatement)
#include "tst_sqlstatement.moc"
