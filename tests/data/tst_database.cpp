#include "data/Database.h"
#include "data/SqlScript.h"
#include "support/TempLedger.h"
#include "support/TestMain.h"

#include <QFile>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// Returns one column of the result as text, one entry per row. A failed query gives a single entry
// holding the error text, so the caller's QCOMPARE fails and prints the reason instead of showing
// an empty list.
QStringList column(QSqlDatabase& db, const QString& sql, int index = 0)
{
    QStringList values;
    QSqlQuery query(db);
    if (!query.exec(sql))
        return {QStringLiteral("query failed: ") + query.lastError().text()};
    // A NULL becomes the word NULL, which keeps it distinct from an empty string in the
    // comparisons.
    while (query.next())
        values << (query.value(index).isNull() ? QStringLiteral("NULL") : query.value(index).toString());
    return values;
}

// One line per column: "name type notnull default pk".
QStringList tableInfo(QSqlDatabase& db, const QString& table)
{
    QStringList lines;
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (query.next()) {
        // Result columns 1 to 5 are name, type, notnull, default and pk. SQLite gives the default
        // as its SQL text, so a string default keeps its quotes: sync_status reads "sync_status
        // TEXT 1 'pending' 0". A column without a default gets "-". Passing all values in one arg
        // call keeps a percent sign inside a value from being taken as a placeholder.
        lines << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(query.value(1).toString(), query.value(2).toString(),
                          query.value(3).toString(),
                          query.value(4).isNull() ? QStringLiteral("-") : query.value(4).toString(),
                          query.value(5).toString());
    }
    return lines;
}

// Brings a fresh file to an older version the way an older program did:
// the scripts up to it applied and recorded, then the given statements
// (the rows or traps of one test), nothing more.
bool buildVersion(const QString& path, int version, const QStringList& extra = {})
{
    // Opened but never migrated, since runMigrations would carry the file past the wanted version.
    // This local object goes away on return, before the test opens the same path with its own
    // Database.
    Database database;
    if (!database.open(path))
        return false;
    QSqlQuery query(database.db());
    // The version table is made by hand because the scripts are run here without the migration
    // runner. Its definition has to match what the tests expect of schema_version, including the
    // default for applied_at.
    query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER PRIMARY KEY, "
                              "name TEXT NOT NULL, applied_at TEXT NOT NULL DEFAULT (datetime('now')))"));
    const QStringList scripts{QStringLiteral(":/sql/sql/migrations/001_initial.sql"),
                              QStringLiteral(":/sql/sql/migrations/002_recon_sync.sql")};
    // Only versions 1 and 2 can be built: mid(0, 1) takes the first script and mid(0, 2) takes
    // both.
    for (const QString& resource : scripts.mid(0, version)) {
        QFile file(resource);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        // Qt's SQLite driver runs one statement per exec, so a script has to be split before it is
        // run.
        for (const QString& statement : SqlScript::splitStatements(QString::fromUtf8(file.readAll()))) {
            if (!query.exec(statement))
                return false;
        }
    }
    // The recorded rows are what make runMigrations start after them. With version 2 both rows go
    // in and the next migration to run is 3.
    if (!query.exec(version == 1 ? QStringLiteral("INSERT INTO schema_version (version, name) VALUES (1, 'initial')")
                                 : QStringLiteral("INSERT INTO schema_version (version, name) VALUES (1, 'initial'), "
                                                  "(2, 'recon_sync')")))
        return false;
    // Run after the versions are recorded, so a trigger placed on schema_version by a test does
    // not see these inserts, only those of the later migrations.
    for (const QString& statement : extra) {
        if (!query.exec(statement))
            return false;
    }
    return true;
}

}

// Qt Test runs each private slot as a test, except that tables_data only supplies the rows for
// tables. The two are paired by name, so they must be renamed together.
class TestDatabase : public QObject
{
    Q_OBJECT

private slots:
    void sqliteFeatures();
    void newDatabase();
    void tables_data();
    void tables();
    void foreignKeys();
    void indexesAndTriggers();
    void fullTextIndexFollowsWrites();
    void notNullAndReferences();
    void reopenRunsNothing();
    void upgradeFromVersion2();
    void failingMigrationKeepsEarlierVersion();
    void failedCommitKeepsEarlierVersion();
    void upgradeFromVersion1DatesReconciliations();
    void openFailure();
    void inMemoryLedgerOpens();
    void beginFailureIsReported();
};

void TestDatabase::sqliteFeatures()
{
    TempLedger ledger;
    QVERIFY(ledger.isValid());
    QSqlQuery query(ledger.database()->db());
    // Creating the virtual table is the probe itself: without the FTS5 module the statement fails.
    QVERIFY2(query.exec(QStringLiteral("CREATE VIRTUAL TABLE probe_fts USING fts5(a)")),
             "This SQLite build lacks FTS5, which the transaction search needs");
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE probe (k TEXT PRIMARY KEY, v TEXT)")));
    QVERIFY2(query.exec(QStringLiteral("INSERT INTO probe (k, v) VALUES ('a', '1') "
                                       "ON CONFLICT(k) DO UPDATE SET v = excluded.v")),
             "This SQLite build lacks the upsert clause, which the preferences need");
    // The key 'a' is already there, so this insert takes the conflict branch and excluded.v is the
    // refused row's '2'. Reading back 2 shows that the update really happened, not merely that the
    // clause was parsed.
    QVERIFY(query.exec(QStringLiteral("INSERT INTO probe (k, v) VALUES ('a', '2') "
                                      "ON CONFLICT(k) DO UPDATE SET v = excluded.v")));
    QCOMPARE(ledger.scalar(QStringLiteral("SELECT v FROM probe WHERE k = 'a'")).toString(), QStringLiteral("2"));
}

void TestDatabase::newDatabase()
{
    QTemporaryDir dir;
    Database database;
    // The spy has to exist before runMigrations, as it records only signals sent while it is
    // attached. Each record holds the version number first and the migration's name second.
    QSignalSpy applied(&database, &Database::migrationApplied);
    QVERIFY(database.open(dir.filePath(QStringLiteral("tallimor.db"))));
    QVERIFY(database.isOpen());
    QVERIFY(database.runMigrations());

    QCOMPARE(applied.count(), 5);
    const QStringList names{"initial", "recon_sync", "recurring_lead_days", "recurring_interval",
                            "recurring_semimonthly"};
    // Record i belongs to version i + 1, so this checks the order as well as the names: the record
    // at index 2 must be version 3, recurring_lead_days.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(applied.at(i).at(0).toInt(), i + 1);
        QCOMPARE(applied.at(i).at(1).toString(), names.at(i));
    }
    QCOMPARE(column(database.db(), QStringLiteral("SELECT name FROM schema_version ORDER BY version")), names);
    // The format is the one SQLite's datetime('now') produces, with a space and no zone. Any other
    // text, an error message from column included, fails to parse and gives an invalid date.
    QVERIFY(QDateTime::fromString(column(database.db(), QStringLiteral("SELECT applied_at FROM schema_version")).first(),
                                  QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid());
    QCOMPARE(column(database.db(), QStringLiteral("PRAGMA journal_mode")), QStringList{"wal"});
    // SQLite keeps this switch per connection and not in the file, so it has to be set for every
    // connection that is opened. Without it the reference checks in the other tests would not be
    // enforced.
    QCOMPARE(column(database.db(), QStringLiteral("PRAGMA foreign_keys")), QStringList{"1"});

    database.close();
    QVERIFY(!database.isOpen());
}

void TestDatabase::tables_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");

    // Six columns shared by the tables whose rows carry a sync status. Entries are parted by "|"
    // and use the line format of tableInfo.
    const QString syncTail = QStringLiteral(
        "version INTEGER 1 1 0|sync_status TEXT 1 'pending' 0|server_id TEXT 0 - 0|"
        "created_at TEXT 1 - 0|updated_at TEXT 1 - 0|deleted_at TEXT 0 - 0");
    const auto cols = [](const QString& text) { return text.split(QLatin1Char('|')); };

    QTest::newRow("accounts") << "accounts" << cols(
        "id TEXT 0 - 1|name TEXT 1 - 0|account_type TEXT 1 'checking' 0|currency TEXT 1 'USD' 0|"
        "institution TEXT 0 - 0|account_number_last4 TEXT 0 - 0|starting_balance INTEGER 1 0 0|"
        "sort_order INTEGER 1 0 0|is_shared INTEGER 1 0 0|" + syncTail);
    QTest::newRow("categories") << "categories" << cols(
        "id TEXT 0 - 1|name TEXT 1 - 0|category_type TEXT 1 'expense' 0|parent_id TEXT 0 - 0|"
        "is_tax_relevant INTEGER 1 0 0|tax_category TEXT 0 - 0|icon TEXT 0 - 0|color TEXT 0 - 0|"
        "is_default INTEGER 1 0 0|account_id TEXT 0 - 0|" + syncTail);
    QTest::newRow("transactions") << "transactions" << cols(
        "id TEXT 0 - 1|account_id TEXT 1 - 0|date TEXT 1 - 0|payee TEXT 1 - 0|memo TEXT 0 - 0|"
        "amount INTEGER 1 - 0|category_id TEXT 0 - 0|check_number TEXT 0 - 0|cleared INTEGER 1 0 0|"
        "reconciled INTEGER 1 0 0|transfer_link_id TEXT 0 - 0|transfer_dest_account_id TEXT 0 - 0|"
        "is_split INTEGER 1 0 0|recurring_id TEXT 0 - 0|" + syncTail);
    QTest::newRow("split_lines") << "split_lines" << cols(
        "id TEXT 0 - 1|transaction_id TEXT 1 - 0|category_id TEXT 1 - 0|amount INTEGER 1 - 0|"
        "memo TEXT 0 - 0|created_at TEXT 1 - 0|updated_at TEXT 1 - 0");
    // The last four columns follow the shared tail because ALTER TABLE ADD COLUMN appends at the
    // end, and the order here is compared too. A NOT NULL column can only be added to an existing
    // table with a non-null default, so each of them has one.
    QTest::newRow("recurring_transactions") << "recurring_transactions" << cols(
        "id TEXT 0 - 1|account_id TEXT 1 - 0|payee TEXT 1 - 0|memo TEXT 0 - 0|amount INTEGER 1 - 0|"
        "category_id TEXT 0 - 0|frequency TEXT 1 'monthly' 0|start_date TEXT 1 - 0|end_date TEXT 0 - 0|"
        "next_due_date TEXT 1 - 0|auto_post INTEGER 1 0 0|is_active INTEGER 1 1 0|"
        "transfer_dest_account_id TEXT 0 - 0|" + syncTail +
        "|lead_days INTEGER 1 0 0|interval_count INTEGER 1 1 0|semimonthly_day_1 INTEGER 1 1 0|"
        "semimonthly_day_2 INTEGER 1 15 0");
    // Does not use the shared tail: here the two timestamps default to the empty text, while in
    // the tail they have no default.
    QTest::newRow("reconciliations") << "reconciliations" << cols(
        "id TEXT 0 - 1|account_id TEXT 1 - 0|statement_date TEXT 1 - 0|statement_balance INTEGER 1 - 0|"
        "reconciled_balance INTEGER 1 - 0|completed_at TEXT 1 - 0|version INTEGER 1 1 0|"
        "sync_status TEXT 1 'pending' 0|server_id TEXT 0 - 0|created_at TEXT 1 '' 0|"
        "updated_at TEXT 1 '' 0|deleted_at TEXT 0 - 0");
    QTest::newRow("transaction_templates") << "transaction_templates" << cols(
        "id TEXT 0 - 1|account_id TEXT 1 - 0|name TEXT 1 - 0|payee TEXT 0 - 0|amount INTEGER 0 - 0|"
        "category_id TEXT 0 - 0|memo TEXT 0 - 0|check_number TEXT 0 - 0|is_payment INTEGER 1 1 0|"
        "created_at TEXT 1 - 0|updated_at TEXT 1 - 0");
    QTest::newRow("sync_queue") << "sync_queue" << cols(
        "id INTEGER 0 - 1|entity_type TEXT 1 - 0|entity_id TEXT 1 - 0|action TEXT 1 - 0|"
        "created_at TEXT 1 - 0|processed INTEGER 1 0 0");
    QTest::newRow("preferences") << "preferences" << cols("key TEXT 0 - 1|value TEXT 0 - 0");
    QTest::newRow("schema_version") << "schema_version" << cols(
        "version INTEGER 0 - 1|name TEXT 1 - 0|applied_at TEXT 1 datetime('now') 0");
}

void TestDatabase::tables()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    TempLedger ledger;
    QVERIFY(ledger.isValid());
    // Compares whole lists, so a missing, extra or reordered column fails as surely as a changed
    // type or default.
    QCOMPARE(tableInfo(ledger.database()->db(), table), columns);
}

void TestDatabase::foreignKeys()
{
    TempLedger ledger;
    QSqlDatabase& db = ledger.database()->db();
    // "table.column -> parent(column)", sorted.
    QStringList keys;
    // The accounts table adds no line to the expected list, so including it proves that it refers
    // to no other table.
    for (const QString& table : {"categories", "transactions", "split_lines", "recurring_transactions",
                                 "reconciliations", "transaction_templates", "accounts"}) {
        QSqlQuery query(db);
        query.exec(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(table));
        // In foreign_key_list, column 3 is the referring column, 2 the parent table and 4 the
        // parent column.
        while (query.next())
            keys << QStringLiteral("%1.%2 -> %3(%4)").arg(table, query.value(3).toString(),
                                                          query.value(2).toString(), query.value(4).toString());
    }
    // Sorting removes any dependence on the order in which SQLite lists the keys. The expected
    // list must therefore be kept in sorted order when a key is added.
    keys.sort();
    const QStringList expected{
        "categories.parent_id -> categories(id)",
        "reconciliations.account_id -> accounts(id)",
        "recurring_transactions.account_id -> accounts(id)",
        "recurring_transactions.category_id -> categories(id)",
        "split_lines.category_id -> categories(id)",
        "split_lines.transaction_id -> transactions(id)",
        "transaction_templates.account_id -> accounts(id)",
        "transaction_templates.category_id -> categories(id)",
        "transactions.account_id -> accounts(id)",
        "transactions.category_id -> categories(id)",
    };
    QCOMPARE(keys, expected);
}

void TestDatabase::indexesAndTriggers()
{
    TempLedger ledger;
    QSqlDatabase& db = ledger.database()->db();
    // The name filter leaves out the indexes SQLite creates by itself for primary keys, whose
    // names begin with sqlite_autoindex.
    QCOMPARE(column(db, QStringLiteral("SELECT name || ' ' || tbl_name FROM sqlite_master WHERE type = 'index' "
                                       "AND name LIKE 'idx_%' ORDER BY name")),
             (QStringList{"idx_split_lines_transaction_id split_lines",
                          "idx_transactions_account_id transactions",
                          "idx_transactions_category_id transactions",
                          "idx_transactions_date transactions",
                          "idx_transactions_sync_status transactions",
                          "idx_transactions_transfer_link_id transactions"}));
    // There is no name filter here, so a new trigger on any table has to be added to this list.
    QCOMPARE(column(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' ORDER BY name")),
             (QStringList{"transactions_ad", "transactions_ai", "transactions_au"}));
    // value(0) gives an empty string when the table is missing, so the next check fails with a
    // message instead of reading past the end of the list.
    const QString fts = column(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'transactions_fts'")).value(0);
    // The content option makes this an external content index: the text stays in transactions and
    // FTS5 keeps only the index. Nothing updates such an index automatically, which is why writes
    // to transactions need triggers.
    QVERIFY2(fts.contains(QLatin1String("fts5")) && fts.contains(QLatin1String("content='transactions'")), qPrintable(fts));
    QCOMPARE(column(db, QStringLiteral("PRAGMA table_info(transactions_fts)"), 1),
             (QStringList{"payee", "memo", "check_number"}));
}

void TestDatabase::fullTextIndexFollowsWrites()
{
    TempLedger ledger;
    QSqlDatabase& db = ledger.database()->db();
    QSqlQuery query(db);
    // The account has to come first, since the transaction below refers to it and foreign keys are
    // enforced.
    QVERIFY(query.exec(QStringLiteral("INSERT INTO accounts (id, name, created_at, updated_at) "
                                      "VALUES ('a1', 'Checking', '2025-01-01T00:00:00Z', '2025-01-01T00:00:00Z')")));
    QVERIFY(query.exec(QStringLiteral(
        "INSERT INTO transactions (id, account_id, date, payee, memo, amount, check_number, created_at, updated_at) "
        "VALUES ('t1', 'a1', '2025-01-02', 'Grocery Mart', 'weekly shop', -4250, '1001', "
        "'2025-01-02T00:00:00Z', '2025-01-02T00:00:00Z')")));

    // Finds ids through the index and joins back by rowid, the link between an index entry and its
    // transaction. The term is bound as a value but still read as an FTS5 expression, so "groc*"
    // is a prefix search.
    const auto matches = [&](const QString& term) {
        QSqlQuery search(db);
        search.prepare(QStringLiteral("SELECT t.id FROM transactions_fts f JOIN transactions t ON t.rowid = f.rowid "
                                      "WHERE transactions_fts MATCH ?"));
        search.addBindValue(term);
        search.exec();
        QStringList ids;
        while (search.next())
            ids << search.value(0).toString();
        return ids;
    };
    // FTS5 takes commands as inserts into a column named after the table itself. This one stores
    // nothing and fails if the index is internally inconsistent.
    const auto integrityOk = [&] {
        QSqlQuery check(db);
        return check.exec(QStringLiteral("INSERT INTO transactions_fts(transactions_fts) VALUES ('integrity-check')"));
    };

    // The three searches cover one indexed column each: payee, memo and check_number. Matching
    // ignores case, so "groc*" finds "Grocery Mart".
    QCOMPARE(matches(QStringLiteral("groc*")), QStringList{"t1"});
    QCOMPARE(matches(QStringLiteral("weekly")), QStringList{"t1"});
    QCOMPARE(matches(QStringLiteral("1001")), QStringList{"t1"});
    QVERIFY(integrityOk());

    // Changes a column that is not indexed. The row must still be found afterwards, whatever the
    // update trigger does to its entry.
    QVERIFY(query.exec(QStringLiteral("UPDATE transactions SET cleared = 1 WHERE id = 't1'")));
    QCOMPARE(matches(QStringLiteral("grocery")), QStringList{"t1"});
    QVERIFY(integrityOk());

    // The old words must leave the index as the new ones enter it. The index holds no copy of the
    // text, so removing "grocery" depends on the trigger handing over the old values.
    QVERIFY(query.exec(QStringLiteral("UPDATE transactions SET payee = 'Corner Bakery' WHERE id = 't1'")));
    QVERIFY(matches(QStringLiteral("grocery")).isEmpty());
    QCOMPARE(matches(QStringLiteral("bakery")), QStringList{"t1"});
    QVERIFY(integrityOk());

    QVERIFY(query.exec(QStringLiteral("DELETE FROM transactions WHERE id = 't1'")));
    QVERIFY(matches(QStringLiteral("bakery")).isEmpty());
    QVERIFY(integrityOk());
}

void TestDatabase::notNullAndReferences()
{
    TempLedger ledger;
    QSqlQuery query(ledger.database()->db());
    // This account must succeed, because the rows below refer to it. The text 'x' is enough for
    // the timestamps, as the schema checks only that they are not NULL.
    QVERIFY(query.exec(QStringLiteral("INSERT INTO accounts (id, name, created_at, updated_at) "
                                      "VALUES ('a1', 'Checking', 'x', 'x')")));
    // NULL into a NOT NULL column is refused even where a default exists.
    QVERIFY(!query.exec(QStringLiteral("INSERT INTO accounts (id, name, account_type, created_at, updated_at) "
                                       "VALUES ('a2', 'Savings', NULL, 'x', 'x')")));
    QVERIFY(!query.exec(QStringLiteral("INSERT INTO transactions (id, account_id, date, payee, amount, created_at, updated_at) "
                                       "VALUES ('t1', 'a1', '2025-01-01', NULL, 1, 'x', 'x')")));
    // Foreign keys: a missing account or category, and an empty category text.
    QVERIFY(!query.exec(QStringLiteral("INSERT INTO transactions (id, account_id, date, payee, amount, created_at, updated_at) "
                                       "VALUES ('t2', 'missing', '2025-01-01', 'p', 1, 'x', 'x')")));
    // SQLite skips the foreign key check only for NULL. An empty string is an ordinary value and
    // would need a category whose id is empty, so "no category" has to be stored as NULL.
    QVERIFY(!query.exec(QStringLiteral("INSERT INTO transactions (id, account_id, date, payee, amount, category_id, created_at, updated_at) "
                                       "VALUES ('t3', 'a1', '2025-01-01', 'p', 1, '', 'x', 'x')")));
    QVERIFY(!query.exec(QStringLiteral("INSERT INTO categories (id, name, parent_id, created_at, updated_at) "
                                       "VALUES ('c1', 'Child', 'nobody', 'x', 'x')")));
    // A reconciliation without its timestamps gets the empty text from the defaults.
    QVERIFY(query.exec(QStringLiteral("INSERT INTO reconciliations (id, account_id, statement_date, statement_balance, "
                                      "reconciled_balance, completed_at) VALUES ('r1', 'a1', '2025-01-31', 1, 1, 'x')")));
    // Joining with || gives NULL as soon as one part is NULL, which would read back as an empty
    // string. The lone "|" therefore proves that both timestamps are empty text and not NULL.
    QCOMPARE(ledger.scalar(QStringLiteral("SELECT created_at || '|' || updated_at FROM reconciliations")).toString(),
             QStringLiteral("|"));
}

void TestDatabase::reopenRunsNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tallimor.db"));
    {
        // The inner block ends the first Database before the second opens the file, so the second
        // has to learn the version from the file itself.
        Database database;
        QVERIFY(database.open(path));
        QVERIFY(database.runMigrations());
    }
    Database database;
    QSignalSpy applied(&database, &Database::migrationApplied);
    QVERIFY(database.open(path));
    QVERIFY(database.runMigrations());
    // No signal and still five rows: a ledger already at version 5 is neither migrated nor
    // recorded again.
    QCOMPARE(applied.count(), 0);
    QCOMPARE(column(database.db(), QStringLiteral("SELECT COUNT(*) FROM schema_version")), QStringList{"5"});
}

void TestDatabase::upgradeFromVersion2()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tallimor.db"));
    // The recurring item is stored before migrations 3 to 5 add their columns, so it shows what
    // those migrations do to rows that already exist.
    QVERIFY(buildVersion(path, 2,
                         {QStringLiteral("INSERT INTO accounts (id, name, created_at, updated_at) VALUES ('a1', 'A', 'x', 'x')"),
                          QStringLiteral("INSERT INTO recurring_transactions (id, account_id, payee, amount, start_date, "
                                         "next_due_date, created_at, updated_at) VALUES ('r1', 'a1', 'Rent', -100000, "
                                         "'2025-01-01', '2025-02-01', 'x', 'x')")}));

    Database database;
    QSignalSpy applied(&database, &Database::migrationApplied);
    QVERIFY(database.open(path));
    QVERIFY(database.runMigrations());
    // Only versions 3, 4 and 5 run, so index 0 holds version 3 and index 2 holds version 5.
    QCOMPARE(applied.count(), 3);
    QCOMPARE(applied.at(0).at(0).toInt(), 3);
    QCOMPARE(applied.at(2).at(0).toInt(), 5);
    // The existing item keeps behaving as before through the new defaults.
    QCOMPARE(column(database.db(), QStringLiteral("SELECT lead_days || ' ' || interval_count || ' ' || semimonthly_day_1 "
                                                  "|| ' ' || semimonthly_day_2 FROM recurring_transactions")),
             QStringList{"0 1 1 15"});
    // The count is 13 columns of the table's own, 6 from the shared sync tail and 4 added by the
    // later migrations.
    QCOMPARE(tableInfo(database.db(), QStringLiteral("recurring_transactions")).size(), 23);
}

void TestDatabase::failingMigrationKeepsEarlierVersion()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tallimor.db"));
    // Migration 3 adds lead_days; a column of that name already there makes it fail.
    QVERIFY(buildVersion(path, 2, {QStringLiteral("ALTER TABLE recurring_transactions ADD COLUMN lead_days INTEGER")}));

    Database database;
    QSignalSpy applied(&database, &Database::migrationApplied);
    QSignalSpy failed(&database, &Database::migrationError);
    QVERIFY(database.open(path));
    // The expected message has to be announced before the call that logs it. Qt Test also fails
    // the test if the message never comes, so this line checks the logging too.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Migration 3 failed:")));
    QVERIFY(!database.runMigrations());
    // Versions 1 and 2 were recorded in the file beforehand, so they are not announced again, and
    // the failed migration must not be announced as applied.
    QCOMPARE(applied.count(), 0);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), 3);
    QVERIFY(failed.at(0).at(1).toString().contains(QLatin1String("duplicate column")));
    // A schema the script does not fit is a damaged ledger, not a locked door.
    QCOMPARE(database.failure(), Database::Failure::NotALedger);
    QCOMPARE(column(database.db(), QStringLiteral("SELECT MAX(version) FROM schema_version")), QStringList{"2"});
    // 4 and 5 were not attempted.
    QVERIFY(!tableInfo(database.db(), QStringLiteral("recurring_transactions")).join(' ').contains("interval_count"));
}

void TestDatabase::failedCommitKeepsEarlierVersion()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tallimor.db"));
    // Recording migration 3 leaves a deferred foreign key dangling, so
    // every statement of it succeeds and only its commit fails.
    QVERIFY(buildVersion(path, 2,
                         {QStringLiteral("CREATE TABLE guard (account_id TEXT REFERENCES accounts(id) "
                                         "DEFERRABLE INITIALLY DEFERRED)"),
                          QStringLiteral("CREATE TRIGGER dangling AFTER INSERT ON schema_version "
                                         "WHEN new.version = 3 BEGIN INSERT INTO guard VALUES ('none'); END")}));

    Database database;
    QSignalSpy applied(&database, &Database::migrationApplied);
    QSignalSpy failed(&database, &Database::migrationError);
    QVERIFY(database.open(path));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Migration 3 failed:.*FOREIGN KEY")));
    QVERIFY(!database.runMigrations());
    // The applied signal must not be sent before the commit has succeeded; sent any earlier, it
    // would be counted here.
    QCOMPARE(applied.count(), 0);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), 3);
    // Differs from the failure of a script that does not fit the schema: here the statements were
    // accepted and only the commit was refused, so the ledger is not reported as damaged.
    QCOMPARE(database.failure(), Database::Failure::Unusable);
    // Rolled back whole: no record, no column, no guard row, no open transaction.
    QCOMPARE(column(database.db(), QStringLiteral("SELECT MAX(version) FROM schema_version")), QStringList{"2"});
    QVERIFY(!tableInfo(database.db(), QStringLiteral("recurring_transactions")).join(' ').contains("lead_days"));
    QCOMPARE(column(database.db(), QStringLiteral("SELECT COUNT(*) FROM guard")), QStringList{"0"});
    // SQLite does not nest transactions, and a commit refused for a deferred key leaves its
    // transaction open. Starting a new one works only if the failed one was rolled back.
    QVERIFY(database.db().transaction());
    QVERIFY(database.db().rollback());
}

// Reconciliations stored before they were synchronised rows carry their
// completion time as created and updated time; the other columns default.
void TestDatabase::upgradeFromVersion1DatesReconciliations()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tallimor.db"));
    // Two rows with different completion times show that each row gets its own time and not one
    // value shared by all.
    QVERIFY(buildVersion(path, 1,
                         {QStringLiteral("INSERT INTO accounts (id, name, created_at, updated_at) VALUES ('a1', 'A', 'x', 'x')"),
                          QStringLiteral("INSERT INTO reconciliations (id, account_id, statement_date, statement_balance, "
                                         "reconciled_balance, completed_at) VALUES "
                                         "('r1', 'a1', '2024-01-31', 100, 100, '2024-02-01T10:00:00Z'), "
                                         "('r2', 'a1', '2024-02-29', 250, 250, '2024-03-02T08:30:00Z')")}));

    Database database;
    QSignalSpy applied(&database, &Database::migrationApplied);
    QVERIFY(database.open(path));
    QVERIFY(database.runMigrations());
    QCOMPARE(applied.count(), 4);
    QCOMPARE(applied.at(0).at(0).toInt(), 2);
    // COALESCE is needed because a NULL deleted_at would turn the whole joined line into NULL. For
    // r1 the completion time 2024-02-01T10:00:00Z appears twice, followed by the defaults 1 and
    // pending.
    QCOMPARE(column(database.db(),
                    QStringLiteral("SELECT id || ' ' || created_at || ' ' || updated_at || ' ' || version || ' ' || "
                                   "sync_status || ' ' || COALESCE(deleted_at, '-') FROM reconciliations ORDER BY id")),
             (QStringList{"r1 2024-02-01T10:00:00Z 2024-02-01T10:00:00Z 1 pending -",
                          "r2 2024-03-02T08:30:00Z 2024-03-02T08:30:00Z 1 pending -"}));
}

void TestDatabase::openFailure()
{
    QTemporaryDir dir;
    Database database;
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Failed to open database:")));
    // SQLite creates a missing file but not missing folders, so a path below missing/dir cannot be
    // opened.
    QVERIFY(!database.open(dir.filePath(QStringLiteral("missing/dir/tallimor.db"))));
    QVERIFY(!database.isOpen());
    QCOMPARE(database.failure(), Database::Failure::Unusable);
}

// The fuzz targets restore into SQLite's in-memory database, which has no
// file or folder to check.
void TestDatabase::inMemoryLedgerOpens()
{
    Database database;
    // An in-memory database lives only as long as its connection, so the migrations have to run on
    // the very connection that open made.
    QVERIFY(database.open(QStringLiteral(":memory:")));
    QVERIFY(database.runMigrations());
    QCOMPARE(database.failure(), Database::Failure::None);
    QCOMPARE(column(database.db(), QStringLiteral("SELECT MAX(version) FROM schema_version")), QStringList{"5"});
}

void TestDatabase::beginFailureIsReported()
{
    QTemporaryDir dir;
    Database database;
    QSignalSpy failed(&database, &Database::migrationError);
    QVERIFY(database.open(dir.filePath(QStringLiteral("tallimor.db"))));
    // A transaction already open on the connection makes the runner's own
    // begin fail; that must not count as an applied migration.
    QSqlQuery query(database.db());
    // SQLite refuses a BEGIN inside an open transaction, which makes the first step of migration 1
    // fail before any of its statements run.
    QVERIFY(query.exec(QStringLiteral("BEGIN")));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Migration 1 failed:")));
    QVERIFY(!database.runMigrations());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), 1);
    // A ROLLBACK succeeds only while a transaction is open, so this also shows that the runner did
    // not end the one it had not started.
    QVERIFY(query.exec(QStringLiteral("ROLLBACK")));
    // A count of 0 shows that no table from migration 1 was committed to the file.
    QCOMPARE(column(database.db(), QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'accounts'")),
             QStringList{"0"});
}

TALLIMOR_TEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
