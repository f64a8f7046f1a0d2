/*
 * Checks what loading and clearing sample data does to a ledger, and how category names resolve to
 * ids. Each database test starts from its own TempLedger, puts rows in with the LedgerSeed
 * helpers, runs the service and then reads the tables back with SQL, so no test depends on
 * another. Expected values are literal counts and strings, so a change to the sample set has to be
 * matched here. The clearing tests load first and then add rows around the sample ones, to fix
 * where the border between sample and user data runs.
 */
#include "services/SampleDataService.h"
#include "support/LedgerSeed.h"
#include "support/TempLedger.h"
#include "support/TestMain.h"

#include <QRegularExpression>
#include <QSqlQuery>

using namespace LedgerSeed;

namespace {

// A few categories of the default tree, one of them deleted, and a second
// "Gas/Fuel" under another parent.
void seedCategories(Database* db)
{
    category(db, "c-salary", "Salary / Wages", {{"category_type", "income"}});
    category(db, "c-housing", "Housing");
    category(db, "c-rent", "Rent/Mortgage Payment", {{"parent_id", "c-housing"}});
    category(db, "c-transport", "Transportation");
    category(db, "c-gas", "Gas/Fuel", {{"parent_id", "c-transport"}});
    category(db, "c-other", "Other");
    // Same name as c-gas but a different id, so a lookup result shows which parent was matched.
    category(db, "c-other-gas", "Gas/Fuel", {{"parent_id", "c-other"}});
    category(db, "c-groceries", "Groceries");
    category(db, "c-dining", "Dining & Restaurants", {{"deleted_at", "2024-01-01T00:00:00Z"}});
}

// Reads only the first column of each row, which is why queries that check several values join
// them into one string with ||. In SQL a NULL operand makes the whole joined string NULL, hence
// the COALESCE calls in those queries. A query that fails yields an empty list.
QStringList column(Database* db, const QString& sql)
{
    QStringList values;
    QSqlQuery query(db->db());
    query.exec(sql);
    while (query.next())
        values << (query.value(0).isNull() ? QString("NULL") : query.value(0).toString());
    return values;
}

}

class TestSampleDataService : public QObject
{
    Q_OBJECT

private slots:
    void sampleIdForm()
    {
        const QString id = SampleDataService::sampleId("txn");
        QVERIFY2(QRegularExpression("^sample-txn-[0-9a-f]{8}$").match(id).hasMatch(), qPrintable(id));
        // A second call with the same kind must differ, so the eight hex digits cannot be derived
        // from the kind alone.
        QVERIFY(SampleDataService::sampleId("txn") != id);
    }

    // Qt Test calls this before categoryLookup and then runs that slot once for each row added
    // here. An empty expected id means that no category is found.
    void categoryLookup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("expected");
        QTest::newRow("under its parent") << "Gas/Fuel" << "Transportation" << "c-gas";
        QTest::newRow("under the other parent") << "Gas/Fuel" << "Other" << "c-other-gas";
        QTest::newRow("by name alone") << "Groceries" << "" << "c-groceries";
        // "Food" is not among the seeded categories, so the parent cannot decide and the name
        // alone finds c-groceries.
        QTest::newRow("unknown parent falls back to the name") << "Groceries" << "Food" << "c-groceries";
        QTest::newRow("deleted") << "Dining & Restaurants" << "" << "";
        QTest::newRow("unknown") << "Auto" << "Insurance" << "";
    }
    void categoryLookup()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QString, expected);
        TempLedger ledger;
        seedCategories(ledger.database());
        SampleDataService service(ledger.database());
        // The map is built after the categories are in the ledger and before the lookup is made.
        service.buildCategoryMap();
        QCOMPARE(service.categoryId(name, parent), expected);
    }

    void load()
    {
        TempLedger ledger;
        seedCategories(ledger.database());
        // A user account without transactions: it counts in the accounts total, but drops out of
        // the per-account query, whose inner join needs at least one transaction.
        account(ledger.database(), "mine", "My account");
        SampleDataService service(ledger.database());
        QVERIFY(!service.hasSampleData());
        service.loadSampleData();
        QVERIFY(service.hasSampleData());

        // Three sample accounts plus "mine".
        QCOMPARE(ledger.scalar("SELECT COUNT(*) FROM accounts").toInt(), 4);
        // The total agrees with the per-account counts checked further down: checking 16 + 10 + 7
        // = 33, savings 0 + 3 + 1 = 4 and visa 0 + 7 + 5 = 12, together 49.
        QCOMPARE(ledger.scalar("SELECT COUNT(*) FROM transactions WHERE id GLOB 'sample-txn-*'").toInt(), 49);
        QCOMPARE(ledger.scalar("SELECT COUNT(*) FROM recurring_transactions WHERE id GLOB 'sample-rec-*'").toInt(), 3);
        // Counts the sample rows that break the rule, so 0 means that no sample row has another
        // sync status or version. The GLOB keeps "mine" out of the check.
        for (const QString& table : {"accounts", "transactions", "recurring_transactions"}) {
            QCOMPARE(ledger.scalar("SELECT COUNT(*) FROM " + table
                                   + " WHERE id GLOB 'sample-*' AND NOT (sync_status = 'pending' AND version = 1)")
                         .toInt(),
                     0);
        }

        // Balance, then reconciled / cleared / uncleared counts, per account.
        QCOMPARE(column(ledger.database(),
                        "SELECT a.id || ' ' || (a.starting_balance + SUM(t.amount)) || ' ' || SUM(t.reconciled) || ' ' "
                        "|| SUM(t.cleared AND NOT t.reconciled) || ' ' || SUM(NOT t.cleared) FROM accounts a "
                        "JOIN transactions t ON t.account_id = a.id GROUP BY a.id ORDER BY a.sort_order"),
                 (QStringList{"sample-acct-checking 1125960 16 10 7", "sample-acct-savings 1101695 0 3 1",
                              "sample-acct-visa -3839 0 7 5"}));

        // The sample dates are relative to the day of loading, so the expected range is computed
        // from today: the oldest row lies 60 days back and the newest is dated today.
        const QDate today = QDate::currentDate();
        QCOMPARE(ledger.scalar("SELECT MIN(date) FROM transactions").toString(), today.addDays(-60).toString(Qt::ISODate));
        QCOMPARE(ledger.scalar("SELECT MAX(date) FROM transactions").toString(), today.toString(Qt::ISODate));

        // Categories by parent and name; a missing or deleted one leaves none.
        QCOMPARE(column(ledger.database(),
                        "SELECT DISTINCT payee || ' ' || COALESCE(category_id, 'NULL') FROM transactions WHERE payee IN "
                        "('Hilltop Gas', 'Greenleaf Market', 'Clearview Insurance', 'Maplewood Diner', "
                        "'Pinecrest Apartments') ORDER BY payee"),
                 (QStringList{"Clearview Insurance NULL", "Greenleaf Market c-groceries", "Hilltop Gas c-gas",
                              "Maplewood Diner NULL", "Pinecrest Apartments c-rent"}));
        QCOMPARE(ledger.scalar("SELECT COUNT(*) FROM transactions WHERE memo IS NULL").toInt(), 0);
        QCOMPARE(column(ledger.database(), "SELECT check_number FROM transactions WHERE check_number IS NOT NULL "
                                           "ORDER BY check_number"),
                 (QStringList{"1041", "1042", "1043"}));

        // Each transfer leg links the other and names its account.
        QCOMPARE(column(ledger.database(),
                        "SELECT t.account_id || '>' || t.transfer_dest_account_id || ' ' || t.amount FROM transactions t "
                        "JOIN transactions o ON o.id = t.transfer_link_id AND o.transfer_link_id = t.id "
                        "AND o.account_id = t.transfer_dest_account_id ORDER BY t.date, t.account_id"),
                 (QStringList{"sample-acct-checking>sample-acct-savings -50000",
                              "sample-acct-savings>sample-acct-checking 50000",
                              "sample-acct-checking>sample-acct-savings -50000",
                              "sample-acct-savings>sample-acct-checking 50000"}));
        // The join above returns only legs that point at each other, four in all. Four linked rows
        // in total therefore means that no leg is left with a one-sided or dangling link.
        QCOMPARE(ledger.scalar("SELECT COUNT(*) FROM transactions WHERE transfer_link_id IS NOT NULL").toInt(), 4);

        // The difference of two julianday values is a real number of days, which is why the
        // expected text has "61.0" and not "61". Ordering by rowid compares the rows in the order
        // they were stored.
        QCOMPARE(column(ledger.database(),
                        "SELECT payee || ' ' || frequency || ' ' || COALESCE(category_id, 'NULL') || ' ' || "
                        "(julianday(next_due_date) - julianday(start_date)) || ' ' || interval_count || ' ' || "
                        "COALESCE(transfer_dest_account_id, 'none') FROM recurring_transactions ORDER BY rowid"),
                 (QStringList{"Pinecrest Apartments monthly c-rent 61.0 1 none",
                              "Brightpath Inc biweekly c-salary 68.0 1 none",
                              "Transfer to Savings monthly NULL 61.0 1 none"}));
    }

    // Clearing must take the sample accounts with everything that hangs on them, including rows
    // with ordinary ids, and leave the user's own accounts, transactions and queue entries as well
    // as the categories.
    void clearLeavesCategoriesAndUserRows()
    {
        TempLedger ledger;
        Database* db = ledger.database();
        seedCategories(db);
        account(db, "mine", "My account");
        transaction(db, "my-txn", "mine", "2024-01-01", -100, {{"category_id", "c-groceries"}});
        // SQLite's LIKE ignores ASCII case by default while GLOB does not. This id would be caught
        // by a case-insensitive prefix match, so it must survive the clear.
        account(db, "SAMPLE-upper", "Capital letters are the user's own");
        SampleDataService service(db);
        service.loadSampleData();

        // Rows the user added to sample accounts, whatever their ids.
        const QString recurringId = ledger.scalar("SELECT id FROM recurring_transactions LIMIT 1").toString();
        // This id lacks the sample prefix, so the row can only be recognised through its account
        // or its recurring_id.
        transaction(db, "posted-occurrence", "sample-acct-checking", "2024-02-01", -5, {{"recurring_id", recurringId}});
        transaction(db, "user-split", "sample-acct-visa", "2024-02-02", -10, {{"is_split", 1}});
        // Two steps away from the sample account: the line belongs to a user transaction, which in
        // turn belongs to the visa account.
        splitLine(db, "user-split-line", "user-split", "c-groceries", -10);
        insert(db, "reconciliations",
               {{"id", "user-recon"}, {"account_id", "sample-acct-checking"}, {"statement_date", "2024-02-03"},
                {"statement_balance", 0}, {"reconciled_balance", 0}, {"completed_at", "2024-02-03T00:00:00Z"}});
        // A soft-deleted sample account is still a row in the table, and clearing has to remove it
        // and its transactions too.
        QVERIFY(ledger.exec("UPDATE accounts SET deleted_at = '2024-03-01T00:00:00Z' WHERE id = 'sample-acct-visa'"));
        // Two queue entries that differ only in the account they name; the one for the sample
        // account must go and the one for "mine" must stay.
        insert(db, "sync_queue", {{"entity_type", "account"}, {"entity_id", "sample-acct-visa"}, {"action", "insert"},
                                  {"created_at", "2024-01-01T00:00:00Z"}});
        insert(db, "sync_queue", {{"entity_type", "account"}, {"entity_id", "mine"}, {"action", "insert"},
                                  {"created_at", "2024-01-01T00:00:00Z"}});
        const QStringList categories = column(db, "SELECT * FROM categories ORDER BY id");

        service.clearSampleData();
        QVERIFY(!service.hasSampleData());
        // Text sorts by byte value here, so the capital S comes before the lowercase m.
        QCOMPARE(column(db, "SELECT id FROM accounts ORDER BY id"), (QStringList{"SAMPLE-upper", "mine"}));
        QCOMPARE(column(db, "SELECT id FROM transactions"), QStringList{"my-txn"});
        QCOMPARE(column(db, "SELECT COUNT(*) FROM split_lines"), QStringList{"0"});
        QCOMPARE(column(db, "SELECT COUNT(*) FROM recurring_transactions"), QStringList{"0"});
        QCOMPARE(column(db, "SELECT COUNT(*) FROM reconciliations"), QStringList{"0"});
        QCOMPARE(column(db, "SELECT entity_id FROM sync_queue"), QStringList{"mine"});
        QCOMPARE(column(db, "SELECT * FROM categories ORDER BY id"), categories);
    }

    // A failed clear must leave the ledger as it was, not half emptied. No categories are seeded,
    // and loading still yields the same number of transactions.
    void clearIsAllOrNothing()
    {
        TempLedger ledger;
        Database* db = ledger.database();
        SampleDataService service(db);
        service.loadSampleData();
        // A row of a table this program never writes still holds on to a
        // sample account, so the account cannot go.
        insert(db, "transaction_templates",
               {{"id", "template"}, {"account_id", "sample-acct-savings"}, {"name", "T"},
                {"created_at", "2024-01-01T00:00:00Z"}, {"updated_at", "2024-01-01T00:00:00Z"}});

        // Has to be registered before the call that logs the warning. Qt Test also fails the test
        // if the message never arrives, so this line proves that the foreign key stopped the
        // clear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^SampleDataService::clearSampleData failed: \".*FOREIGN KEY"));
        service.clearSampleData();
        QVERIFY(service.hasSampleData());
        // The full counts from loading: 3 accounts here because no user account was added. Lower
        // numbers would mean that deletions made before the failure were kept.
        QCOMPARE(ledger.scalar("SELECT COUNT(*) FROM accounts").toInt(), 3);
        QCOMPARE(ledger.scalar("SELECT COUNT(*) FROM transactions").toInt(), 49);
        QCOMPARE(ledger.scalar("SELECT COUNT(*) FROM recurring_transactions").toInt(), 3);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// below, after the class.
TALLIMOR_TEST_GUILESS_MAIN(TestSampleDataService)
#include "tst_sampledataservice.moc"
