/*
 * Exports ledgers to ZIP archives, imports them into other ledgers or the same one, and compares
 * rows, counts and error texts. Test archives come from the export itself, from a small writer for
 * well-formed ones, or from a raw builder that can misstate sizes and checksums. Rows are compared
 * as text dumps, with the sync columns left out where an import is meant to rewrite them. Each
 * test makes its own temporary ledger, so none depends on another's rows. The import outcome is
 * checked as one line of twelve counts, imported before skipped, in the order of the six tables.
 */
#include "services/BackupService.h"
#include "support/LedgerSeed.h"
#include "support/RawZip.h"
#include "support/TempLedger.h"
#include "support/TestMain.h"
#include "util/ZipReader.h"
#include "util/ZipWriter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace LedgerSeed;

namespace {

using Entries = QList<QPair<QString, QByteArray>>;

// Eleven rows over the six tables: a synced account, a soft-deleted one, a
// category tree, a plain, a split and a deleted transaction, a recurring
// item and a reconciliation.
void seedLedger(Database* db)
{
    // Starts as synced, with a server id and version 4, so that an import can be seen to reset the
    // first two and keep the third.
    account(db, "sample-acct-visa", "Visa", {{"sync_status", "synced"}, {"server_id", "srv-1"}, {"version", 4}});
    account(db, "gone", "Gone", {{"deleted_at", "2024-05-01T00:00:00Z"}});
    category(db, "parent", "Housing");
    // Names its parent, which is therefore inserted first.
    category(db, "child", "Rent", {{"parent_id", "parent"}});
    transaction(db, "t-plain", "sample-acct-visa", "2024-05-02", -8745, {{"cleared", 1}, {"payee", "Grocer"}});
    transaction(db, "t-split", "sample-acct-visa", "2024-05-03", -10000,
                {{"is_split", 1}, {"category_id", "child"}, {"memo", "two parts"}});
    // The two parts add up to the split transaction: -6000 and -4000 make -10000.
    splitLine(db, "s1", "t-split", "child", -6000);
    splitLine(db, "s2", "t-split", "parent", -4000);
    transaction(db, "t-gone", "gone", "2024-05-04", -1, {{"deleted_at", "2024-05-05T00:00:00Z"}});
    // semimonthly_day_2 is left out on purpose: exportLayout reads it back as 15, the value the
    // database fills in.
    insert(db, "recurring_transactions",
           {{"id", "r1"}, {"account_id", "sample-acct-visa"}, {"payee", "Rent"}, {"amount", -145000},
            {"start_date", "2024-01-01"}, {"next_due_date", "2024-07-01"}, {"created_at", "2024-06-01T12:00:00Z"},
            {"updated_at", "2024-06-01T12:00:00Z"}});
    insert(db, "reconciliations",
           {{"id", "rc1"}, {"account_id", "sample-acct-visa"}, {"statement_date", "2024-05-31"},
            {"statement_balance", -8745}, {"reconciled_balance", -8745}, {"completed_at", "2024-06-01T12:00:00Z"},
            {"created_at", "2024-06-01T12:00:00Z"}, {"updated_at", "2024-06-01T12:00:00Z"}});
}

Entries readAll(const QByteArray& archive)
{
    Entries entries;
    ZipReader zip(archive);
    // Keeps the archive's order, which exportLayout and climbingEntryNames check through names().
    for (qint64 i = 0; i < zip.count(); ++i) {
        QByteArray data;
        // The limit is 1 GiB per entry, far more than an entry in these exports needs.
        zip.read(i, qint64(1) << 30, &data);
        entries.append({zip.name(i), data});
    }
    return entries;
}

QStringList names(const Entries& entries)
{
    QStringList out;
    for (const auto& entry : entries)
        out << entry.first;
    return out;
}

// Text that is no JSON object gives an empty object, so a damaged entry shows up as missing values
// in the comparison.
QJsonObject object(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

// An invalid QVariant becomes JSON null; childCategoryBeforeParent uses this for a category
// without a parent. The text is indented, as toJson() does by default.
QByteArray json(const QVariantMap& map)
{
    return QJsonDocument(QJsonObject::fromVariantMap(map)).toJson();
}

QByteArray manifest(const QByteArray& text = json({{"version", 1}}))
{
    return text;
}

// A ZIP of the given entries, a version 1 manifest last unless told otherwise.
QByteArray archive(const Entries& entries, bool withManifest = true)
{
    // The entries are added in the given order. To test another manifest, pass it among them and
    // set withManifest to false, or there would be two entries of that name.
    ZipWriter zip;
    for (const auto& entry : entries)
        zip.addFile(entry.first, entry.second);
    if (withManifest)
        zip.addFile("manifest.json", manifest());
    return zip.finish();
}

QByteArray accountRow(const QString& id, const QVariantMap& extra = {})
{
    QVariantMap row{{"id", id}, {"name", "Name " + id}, {"created_at", "2024-06-01T12:00:00Z"},
                    {"updated_at", "2024-06-01T12:00:00Z"}};
    // insert() replaces a key that is already there, so extra can override the defaults as well as
    // add columns.
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        row.insert(it.key(), it.value());
    return json(row);
}

// Every row of a table ordered by id, one line each; the sync columns
// can be left out to compare a restored copy with its source.
QStringList dump(Database* db, const QString& table, bool withSync = true)
{
    static const QStringList syncColumns{"version", "sync_status", "server_id"};
    QStringList rows;
    QSqlQuery query(db->db());
    // The table name goes into the SQL as it is, so it must be a plain name from the tests.
    // Sorting by id makes two ledgers comparable whatever order their rows were written in.
    query.exec("SELECT * FROM " + table + " ORDER BY id");
    while (query.next()) {
        QStringList cells;
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i) {
            if (!withSync && syncColumns.contains(record.fieldName(i)))
                continue;
            // NULL is spelled out so that it differs from an empty text. A row reads like
            // "id=gone|name=Gone|", continued for the other columns; the tests that filter for
            // "id=t-local|" rely on id being the first column.
            cells << record.fieldName(i) + '=' + (record.isNull(i) ? QString("NULL") : record.value(i).toString());
        }
        rows << cells.join('|');
    }
    return rows;
}

// Parents stand before the tables that refer to them. counts() lists its numbers in the same
// order.
const QStringList kTables{"accounts", "categories", "transactions", "split_lines", "recurring_transactions",
                          "reconciliations"};

QStringList dumpAll(Database* db, bool withSync)
{
    QStringList out;
    // The table's name precedes its rows, so a row that landed in the wrong table changes the
    // result.
    for (const QString& table : kTables)
        out << table << dump(db, table, withSync);
    return out;
}

QString counts(const BackupResult& r)
{
    // The imported rows of the six tables, then the skipped ones: the seeded ledger restored into
    // an empty one gives "2 2 3 2 1 1 / 0 0 0 0 0 0". Each arg() fills the lowest marker left, and
    // as only numbers are put in, none of them adds a marker.
    return QStringLiteral("%1 %2 %3 %4 %5 %6 / %7 %8 %9 %10 %11 %12")
        .arg(r.accountsImported)
        .arg(r.categoriesImported)
        .arg(r.transactionsImported)
        .arg(r.splitLinesImported)
        .arg(r.recurringImported)
        .arg(r.reconciliationsImported)
        .arg(r.accountsSkipped)
        .arg(r.categoriesSkipped)
        .arg(r.transactionsSkipped)
        .arg(r.splitLinesSkipped)
        .arg(r.recurringSkipped)
        .arg(r.reconciliationsSkipped);
}

// Takes a plain function pointer, so a lambda passed here cannot capture anything. The source
// ledger is gone on return; the archive is a byte array of its own and stays usable.
QByteArray exportOf(void (*seed)(Database*))
{
    TempLedger source;
    seed(source.database());
    return BackupService(source.database()).exportBackup().archive;
}

}

class TestBackupService : public QObject
{
    Q_OBJECT

private slots:
    void exportLayout()
    {
        TempLedger ledger;
        seedLedger(ledger.database());
        BackupService service(ledger.database());
        const Entries entries = readAll(service.exportBackup().archive);

        // Tables come in the order of kTables, and rows within a table in the order seedLedger
        // wrote them: "parent" stands before "child". The folder for recurring_transactions is
        // just "recurring". The manifest closes the archive.
        QCOMPARE(names(entries),
                 (QStringList{"accounts/sample-acct-visa.json", "accounts/gone.json", "categories/parent.json",
                              "categories/child.json", "transactions/t-plain.json", "transactions/t-split.json",
                              "transactions/t-gone.json", "split_lines/s1.json", "split_lines/s2.json",
                              "recurring/r1.json", "reconciliations/rc1.json", "manifest.json"}));

        const QByteArray manifestText = entries.last().second;
        const QJsonObject manifest = object(manifestText);
        // keys() returns the names sorted, so the expected list is alphabetical and not in table
        // order.
        QCOMPARE(manifest.keys(), (QStringList{"accountCount", "categoryCount", "exportedAt", "reconciliationCount",
                                               "recurringCount", "splitLineCount", "transactionCount", "version"}));
        QCOMPARE(manifest.value("version").toInt(), 1);
        // Whole seconds with a Z at the end, without fraction or offset.
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$")
                    .match(manifest.value("exportedAt").toString())
                    .hasMatch());
        // In the order of the keys below. Deleted rows count too: 2 accounts and 3 transactions
        // include one deleted row each.
        const QList<int> expectedCounts{2, 2, 3, 2, 1, 1};
        const QStringList keys{"accountCount",   "categoryCount",  "transactionCount",
                               "splitLineCount", "recurringCount", "reconciliationCount"};
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(manifest.value(keys.at(i)).toInt(), expectedCounts.at(i));
        // Checked as text because the layout matters here: four blanks of indent and sorted keys,
        // which put accountCount first and version last.
        QVERIFY(manifestText.startsWith("{\n    \"accountCount\": 2,\n"));
        QVERIFY(manifestText.endsWith("    \"version\": 1\n}\n"));

        // Every column, integers as integers, NULL as null.
        const QByteArray plain = entries.at(4).second;
        QVERIFY(plain.contains("    \"amount\": -8745,\n"));
        QVERIFY(plain.contains("    \"category_id\": null,\n"));
        QVERIFY(plain.contains("    \"cleared\": 1,\n"));
        // Read from the schema instead of a fixed list, so a column added later fails this test
        // unless the export writes it too.
        QStringList columns;
        const QSqlRecord record = ledger.database()->db().record("transactions");
        for (int i = 0; i < record.count(); ++i)
            columns << record.fieldName(i);
        // Sorted to match keys(), which is alphabetical, while the record follows the table.
        columns.sort();
        QCOMPARE(object(plain).keys(), columns);
        // Entry 1 is the deleted account: the mark travels with it, so a restore does not bring it
        // back to life.
        QCOMPARE(object(entries.at(1).second).value("deleted_at").toString(), QString("2024-05-01T00:00:00Z"));
        QCOMPARE(object(entries.at(9).second).value("semimonthly_day_2").toInt(), 15);

        // An unchanged ledger exports the same texts (the manifest differs
        // at most in its time).
        Entries again = readAll(service.exportBackup().archive);
        QCOMPARE(names(again), names(entries));
        // The bound leaves out the last entry, the manifest, whose time may differ: of 12 entries,
        // 0 to 10 are compared.
        for (int i = 0; i + 1 < entries.size(); ++i)
            QCOMPARE(again.at(i).second, entries.at(i).second);
    }

    void exportEmpty()
    {
        TempLedger ledger;
        const BackupExport backup = BackupService(ledger.database()).exportBackup();
        QVERIFY(backup.ok());
        const Entries entries = readAll(backup.archive);
        // The manifest is written even when there is no row to go with it.
        QCOMPARE(names(entries), QStringList{"manifest.json"});
        QCOMPARE(object(entries.first().second).value("transactionCount").toInt(), 0);
    }

    void exportFailsWhole_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("error");
        // accounts has been read by the time this table fails, so the row shows that finished work
        // is thrown away too.
        QTest::newRow("second table missing") << "DROP TABLE categories" << "^BackupService export query failed: .*"
                                              << "^Could not read the table categories: .*no such table";
        QTest::newRow("last table missing") << "DROP TABLE reconciliations" << "^BackupService export query failed: .*"
                                            << "^Could not read the table reconciliations: .*no such table";
        // A text primary key admits NULL: two such rows want the same entry.
        QTest::newRow("entry cannot be added")
            << "INSERT INTO accounts (id, name, created_at, updated_at) VALUES (NULL, 'x', 'c', 'u'), (NULL, 'y', 'c', 'u')"
            << "^ZipWriter: cannot add .*accounts/\\.json"
            << "^Could not add accounts/\\.json to the archive$";
    }
    void exportFailsWhole()
    {
        QFETCH(QString, damage);
        QFETCH(QString, warning);
        QFETCH(QString, error);
        TempLedger ledger;
        // A real row, so that the export has something to write before it fails.
        account(ledger.database(), "a1", "One");
        QVERIFY(ledger.exec(damage));
        // Has to be announced before the export runs. It also demands the warning: the test fails
        // if it never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        const BackupExport backup = BackupService(ledger.database()).exportBackup();
        QVERIFY(!backup.ok());
        QVERIFY2(QRegularExpression(error).match(backup.error).hasMatch(), qPrintable(backup.error));
        // A partial archive must not be handed out, as it could be mistaken for a full backup.
        QVERIFY(backup.archive.isEmpty());
    }

    void roundTripIntoEmptyDatabase()
    {
        QStringList source;
        QByteArray backup;
        {
            TempLedger ledger;
            seedLedger(ledger.database());
            // Taken as text while the ledger exists, since both it and its database are gone when
            // the block ends. The sync columns stay out because the import rewrites them; some are
            // checked on their own below.
            source = dumpAll(ledger.database(), false);
            backup = BackupService(ledger.database()).exportBackup().archive;
        }
        TempLedger target;
        // An empty text means that the check found nothing to object to.
        QCOMPARE(BackupService(target.database()).checkBackup(backup), QString());
        const BackupResult result = BackupService(target.database()).importBackup(backup, ImportMode::SkipExisting);
        QCOMPARE(result.errors, QStringList());
        QCOMPARE(counts(result), QString("2 2 3 2 1 1 / 0 0 0 0 0 0"));
        // 2 + 2 + 3 + 2 + 1 + 1, the sum of the left half above.
        QCOMPARE(result.totalImported(), 11);
        QCOMPARE(dumpAll(target.database(), false), source);
        // Pending and without server ids, each row keeps the archive's version.
        QCOMPARE(target.scalar("SELECT COUNT(*) FROM accounts WHERE sync_status = 'pending' AND server_id IS NULL")
                     .toInt(),
                 2);
        QCOMPARE(target.scalar("SELECT version FROM accounts WHERE id = 'sample-acct-visa'").toInt(), 4);
        // The full-text index has to follow the import as well: the payee must be found, and once
        // only.
        QCOMPARE(target.scalar("SELECT COUNT(*) FROM transactions_fts WHERE transactions_fts MATCH 'Grocer'").toInt(),
                 1);
    }

    void roundTripModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expectedCounts");
        QTest::addColumn<QString>("accountName");
        QTest::addColumn<QString>("payee");
        // Locally the account was renamed later than the backup, the
        // transaction's payee changed earlier than it.
        QTest::newRow("skip existing") << int(ImportMode::SkipExisting) << "0 0 0 0 0 0 / 2 2 3 2 1 1" << "Changed"
                                       << "Local";
        // The archive wins for all 11 rows, even over the account renamed later.
        QTest::newRow("replace") << int(ImportMode::Replace) << "2 2 3 2 1 1 / 0 0 0 0 0 0" << "Visa" << "Grocer";
        // Only t-plain is older here than in the archive, so one transaction is imported. The
        // renamed account is newer, and the others have equal times, which do not count as newer.
        QTest::newRow("keep newer") << int(ImportMode::KeepNewer) << "0 0 1 0 0 0 / 2 2 2 2 1 1" << "Changed"
                                    << "Grocer";
    }
    void roundTripModes()
    {
        QFETCH(int, mode);
        QFETCH(QString, expectedCounts);
        QFETCH(QString, accountName);
        QFETCH(QString, payee);

        TempLedger ledger;
        seedLedger(ledger.database());
        BackupService service(ledger.database());
        const QByteArray backup = service.exportBackup().archive;
        // The year 2030 lies after the archived time whatever the seed wrote, and 2000 in the next
        // statement lies before it.
        QVERIFY(ledger.exec("UPDATE accounts SET name = 'Changed', updated_at = '2030-01-01T00:00:00Z' "
                            "WHERE id = 'sample-acct-visa'"));
        QVERIFY(ledger.exec("UPDATE transactions SET payee = 'Local', updated_at = '2000-01-01T00:00:00Z' "
                            "WHERE id = 't-plain'"));
        // Made after the export, so the archive does not know it. An import must leave such a row
        // alone, in Replace mode too.
        transaction(ledger.database(), "t-local", "gone", "2024-05-06", 5, {{"payee", "Mine"}});
        // The closing bar keeps the filter to this exact id, and the dump includes the sync
        // columns, so even a changed version would show.
        const QStringList untouched = dump(ledger.database(), "transactions").filter("id=t-local|");

        const BackupResult result = service.importBackup(backup, ImportMode(mode));
        QCOMPARE(result.errors, QStringList());
        QCOMPARE(counts(result), expectedCounts);
        QCOMPARE(ledger.scalar("SELECT name FROM accounts WHERE id = 'sample-acct-visa'").toString(), accountName);
        QCOMPARE(ledger.scalar("SELECT payee FROM transactions WHERE id = 't-plain'").toString(), payee);
        QCOMPARE(dump(ledger.database(), "transactions").filter("id=t-local|"), untouched);
        // No mode may revive the deleted account: it is either left as it is or written again with
        // its mark.
        QCOMPARE(ledger.scalar("SELECT deleted_at FROM accounts WHERE id = 'gone'").toString(),
                 QString("2024-05-01T00:00:00Z"));
        if (ImportMode(mode) == ImportMode::Replace) {
            for (const QString& table : {"accounts", "categories", "transactions", "recurring_transactions",
                                         "reconciliations"}) {
                // Counts the rows that break the rule, so 0 means that what Replace leaves in
                // these tables is pending and has no server id.
                QCOMPARE(ledger.scalar("SELECT COUNT(*) FROM " + table
                                       + " WHERE NOT (sync_status = 'pending' AND server_id IS NULL)")
                             .toInt(),
                         0);
            }
            // The version is taken from the archive, not counted up and not reset.
            QCOMPARE(ledger.scalar("SELECT version FROM accounts WHERE id = 'sample-acct-visa'").toInt(), 4);
        }
        // Rewritten rows keep the full-text index in step with the table:
        // rank 1 compares the index with the rows, which the plain check
        // does not (a row replaced by INSERT OR REPLACE passes that one).
        QVERIFY(ledger.exec("INSERT INTO transactions_fts(transactions_fts, rank) VALUES('integrity-check', 1)"));
        // Searches for the payee that should have won in this mode; exactly one row may answer to
        // it.
        QCOMPARE(ledger.scalar("SELECT COUNT(*) FROM transactions_fts WHERE transactions_fts MATCH '" + payee + "'")
                     .toInt(),
                 1);
    }

    void keepNewer_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariant>("incoming");
        QTest::addColumn<bool>("replaced");
        const QString noon = "2024-06-01T12:00:00Z";
        QTest::newRow("one day later") << noon << QVariant("2024-06-02T12:00:00Z") << true;
        // Equal is not newer, so the stored row stays.
        QTest::newRow("equal") << noon << QVariant(noon) << false;
        QTest::newRow("one second earlier") << noon << QVariant("2024-06-01T11:59:59Z") << false;
        // An invalid value means that the key is left out of the row altogether. A row without a
        // time replaces the stored one.
        QTest::newRow("missing") << noon << QVariant() << true;
        // Wins the comparison, but an empty text is no time: the row is refused.
        QTest::newRow("empty") << noon << QVariant("") << false;
        // Without a zone the time is read as UTC, so 13:00 is later than 12:00Z. Compared as text
        // it would lose, because the blank after the date sorts before the T.
        QTest::newRow("sqlite form, an hour later") << noon << QVariant("2024-06-01 13:00:00") << true;
        QTest::newRow("sqlite form, same instant") << noon << QVariant("2024-06-01 12:00:00") << false;
        // The other way round: as text the T would win over the blank, but 11:00 is earlier than
        // 12:00, so the stored row stays.
        QTest::newRow("stored sqlite form, archive earlier")
            << "2024-06-01 12:00:00" << QVariant("2024-06-01T11:00:00Z") << false;
        QTest::newRow("stored sqlite form, archive later")
            << "2024-06-01 12:00:00" << QVariant("2024-06-01T12:00:01Z") << true;
        // 14:00 at +02:00 is 12:00 UTC, the same instant, though the text looks later.
        QTest::newRow("offset, same instant") << noon << QVariant("2024-06-01T14:00:00+02:00") << false;
    }
    void keepNewer()
    {
        QFETCH(QString, stored);
        QFETCH(QVariant, incoming);
        QFETCH(bool, replaced);

        TempLedger ledger;
        // Only the name and the time matter: the name at the end tells which of the two rows won.
        account(ledger.database(), "a1", "Stored", {{"updated_at", stored}});
        QVariantMap row{{"id", "a1"}, {"name", "Archived"}, {"created_at", "2024-01-01T00:00:00Z"}};
        if (incoming.isValid())
            row.insert("updated_at", incoming);
        const BackupResult result = BackupService(ledger.database())
                                        .importBackup(archive({{"accounts/a1.json", json(row)}}), ImportMode::KeepNewer);
        // The one row counts on exactly one side, imported or skipped.
        QCOMPARE(result.accountsImported, replaced ? 1 : 0);
        QCOMPARE(result.accountsSkipped, replaced ? 0 : 1);
        QCOMPARE(ledger.scalar("SELECT name FROM accounts WHERE id = 'a1'").toString(),
                 QString(replaced ? "Archived" : "Stored"));
    }

    void earlyFailures_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("error");

        const QByteArray account = accountRow("a1");
        const QString unreadable = "Invalid backup: not a readable ZIP archive";
        QTest::newRow("no zip at all") << QByteArray("these bytes are no archive") << unreadable;
        QTest::newRow("no bytes") << QByteArray() << unreadable;
        // Cut short the way an interrupted copy or download leaves it: the
        // entries are there, the directory at the end is not.
        const QByteArray whole = archive({{"accounts/a1.json", account}, {"accounts/a2.json", accountRow("a2")}});
        QTest::newRow("truncated to half") << whole.left(whole.size() / 2) << unreadable;
        // These four bytes open a directory record. The last one is found and cut 10 bytes in, so
        // the directory begins but does not end.
        QTest::newRow("truncated in the directory") << whole.left(whole.lastIndexOf("PK\x01\x02") + 10) << unreadable;
        // The end record takes at least 22 bytes, so taking 10 away leaves its start in place but
        // makes it incomplete.
        QTest::newRow("truncated in the end record") << whole.chopped(10) << unreadable;
        QTest::newRow("last byte missing") << whole.chopped(1) << unreadable;
        QTest::newRow("no manifest") << archive({{"accounts/a1.json", account}}, false)
                                     << "Invalid backup: missing manifest.json";
        // An entry that is there but empty is treated like a missing one.
        QTest::newRow("empty manifest") << archive({{"accounts/a1.json", account}, {"manifest.json", ""}}, false)
                                        << "Invalid backup: missing manifest.json";
        // Entry names are compared with their case, on any file system.
        QTest::newRow("manifest in other case")
            << archive({{"accounts/a1.json", account}, {"Manifest.json", manifest()}}, false)
            << "Invalid backup: missing manifest.json";
        QTest::newRow("version 2") << archive({{"accounts/a1.json", account}, {"manifest.json", json({{"version", 2}})}},
                                             false)
                                   << "Unsupported backup version: 2";
        // Text that does not parse yields no version, which is reported as 0.
        QTest::newRow("manifest not json")
            << archive({{"accounts/a1.json", account}, {"manifest.json", "version 1"}}, false)
            << "Unsupported backup version: 0";
        // The version must be a number; the text "1" is not converted and so reads as 0 too.
        QTest::newRow("version as text")
            << archive({{"manifest.json", json({{"version", "1"}})}}, false) << "Unsupported backup version: 0";

        // The end record points the directory past the end of the data.
        QByteArray damaged = archive({{"accounts/a1.json", account}});
        // Searched from the back, because the end record is the last thing in the archive.
        const int end = damaged.lastIndexOf(QByteArray("PK\x05\x06", 4));
        // Bytes 16 to 19 of the end record hold the directory's offset, lowest byte first. With
        // 0xF0 as the lowest and 0x7F as the highest byte, it points about 2 GB into an archive of
        // a few hundred bytes.
        damaged[end + 16] = char(0xF0);
        damaged[end + 19] = char(0x7F);
        QTest::newRow("damaged directory") << damaged << "Failed to open ZIP archive";

        // Blanks deflate to very little, so the archive stays small while the entry inflates to 65
        // MiB, just over the limit.
        const RawZip::Entry bigManifest = RawZip::deflated("manifest.json", QByteArray(65 * 1024 * 1024, ' '));
        QTest::newRow("manifest over 64 MiB") << RawZip::build({bigManifest}) << "manifest.json: entry too large";

        // 33 entries of 63 MiB each: about 2 MB of archive, over 2 GiB inflated.
        const RawZip::Entry blob = RawZip::deflated("", QByteArray(63 * 1024 * 1024, ' '));
        QList<RawZip::Entry> bomb{RawZip::deflated("manifest.json", manifest())};
        // Each entry stays below the limit of 64 MiB, so only the total can stop the import. 32
        // entries make 2016 MiB and still fit under 2048; the 33rd brings 2079, and as counting
        // starts at 0 it is named t32.
        for (int i = 0; i < 33; ++i) {
            // Copies the deflated data, so 63 MiB are compressed once and not 33 times.
            RawZip::Entry entry = blob;
            entry.name = "transactions/t" + QByteArray::number(i) + ".json";
            bomb << entry;
        }
        QTest::newRow("entries over 2 GiB together") << RawZip::build(bomb) << "transactions/t32.json: backup too large";
    }
    void earlyFailures()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, error);
        TempLedger ledger;
        // The check gives the same reason without touching the ledger.
        QCOMPARE(BackupService(ledger.database()).checkBackup(data), error);
        // Replace is used because it would overwrite the most if the import went on.
        const BackupResult result = BackupService(ledger.database()).importBackup(data, ImportMode::Replace);
        // Exactly one error: the import gives up on the archive as a whole instead of trying its
        // entries.
        QCOMPARE(result.errors, QStringList{error});
        QCOMPARE(counts(result), QString("0 0 0 0 0 0 / 0 0 0 0 0 0"));
        // Several of the archives hold valid account rows, so an empty table shows that none was
        // written before the failure.
        QCOMPARE(ledger.scalar("SELECT COUNT(*) FROM accounts").toInt(), 0);
    }

    void entryErrors()
    {
        TempLedger ledger;
        account(ledger.database(), "existing", "Existing");
        // Valid but for the category, which does not exist: it passes the checks on its values,
        // and the foreign key then refuses it.
        const QByteArray transactionBase = json({{"id", "t-orphan"}, {"account_id", "existing"}, {"date", "2024-01-01"},
                                                 {"payee", "P"}, {"amount", 1}, {"category_id", "no-such-category"},
                                                 {"created_at", "2024-01-01T00:00:00Z"},
                                                 {"updated_at", "2024-01-01T00:00:00Z"}});
        QJsonObject fractional = object(transactionBase);
        fractional.insert("id", "t-frac");
        // Clears the missing category, so the fractional amount is the only thing wrong with this
        // row.
        fractional.insert("category_id", QJsonValue::Null);
        fractional.insert("amount", 12.5);
        // Its keys look like pieces of SQL. They name no column, so they must be ignored and never
        // become part of a statement, while the rest of the row is imported.
        QJsonObject sqlKeys = object(accountRow("a-keys"));
        sqlKeys.insert("payee='x', amount", 1);
        sqlKeys.insert("id; DROP TABLE accounts", "x");
        sqlKeys.insert("name\" = 'hacked' --", "x");

        // The order matters: positions are used below, and the errors are compared in sequence.
        QList<RawZip::Entry> raw;
        for (const auto& entry : Entries{
                 {"accounts/array.json", "[1, 2]"},
                 {"accounts/empty.json", "{}"},
                 {"accounts/broken.json", "{\"id\": "},
                 {"Accounts/other-case.json", accountRow("other-case")},
                 {"accounts/not-json.txt", accountRow("not-json")},
                 {"elsewhere/a.json", accountRow("elsewhere")},
                 {"accounts/no-id.json", json({{"name", "No id"}})},
                 {"accounts/extra.json", accountRow("a-extra", {{"nickname", "not a column"}})},
                 {"accounts/keys.json", QJsonDocument(sqlKeys).toJson()},
                 {"accounts/bomb.json", {}},
                 {"transactions/orphan.json", transactionBase},
                 {"transactions/frac.json", QJsonDocument(fractional).toJson()},
                 {"manifest.json", manifest()},
             }) {
            raw << RawZip::deflated(entry.first.toUtf8(), entry.second);
        }
        // Inflates to 65 MiB; and one that states 40 bytes but holds 1 MiB.
        raw[9] = RawZip::deflated("accounts/bomb.json", QByteArray(65 * 1024 * 1024, '{'));
        // Well under the limit for one entry, so the refusal comes from holding more than the
        // stated 40 bytes, not from the size itself.
        RawZip::Entry liar = RawZip::deflated("accounts/liar.json", QByteArray(1024 * 1024, ' ') + accountRow("liar"));
        liar.statedSize = 40;
        // Position 10 is right behind bomb.json. The next two go to 11 and 12, each after the one
        // before, so all three come ahead of the transactions.
        raw.insert(10, liar);
        // Damaged data: its checksum does not match.
        RawZip::Entry damaged = RawZip::deflated("accounts/damaged.json", accountRow("damaged"));
        // Flipping one bit is enough for the checksum to fail. The entry is then reported as
        // invalid JSON, like one that does not parse.
        damaged.crc ^= 1;
        raw.insert(11, damaged);
        // Entries stored without compression are read as well.
        raw.insert(12, RawZip::stored("accounts/stored.json", accountRow("a-stored")));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^BackupService::importBackup failed: \".*FOREIGN KEY"));
        const BackupResult result =
            BackupService(ledger.database()).importBackup(RawZip::build(raw), ImportMode::Replace);
        // Both transaction errors come last, and frac ahead of orphan although orphan stands first
        // in the archive: a wrong value is found before the database sees the row, a rejection
        // afterwards. Nothing is listed for the folder in other case, the .txt entry, the unknown
        // folder or the row without an id.
        QCOMPARE(result.errors,
                 (QStringList{"accounts/array.json: invalid JSON", "accounts/empty.json: invalid JSON",
                              "accounts/broken.json: invalid JSON", "accounts/bomb.json: entry too large",
                              "accounts/liar.json: entry too large", "accounts/damaged.json: invalid JSON",
                              "transactions/frac.json: invalid value for column amount",
                              "transactions/orphan.json: rejected by database"}));
        // Imported are a-extra, a-keys and a-stored. The two transactions count as skipped besides
        // their errors, while the six unreadable account entries have only their errors.
        QCOMPARE(counts(result), QString("3 0 0 0 0 0 / 1 0 2 0 0 0"));
        // The three imported accounts and the one that was there before. Errors in some entries do
        // not undo the good ones.
        QCOMPARE(dump(ledger.database(), "accounts", false).size(), 4);
        // Keeps its own name, so neither the "payee" nor the "hacked" key had any effect.
        QCOMPARE(ledger.scalar("SELECT name FROM accounts WHERE id = 'a-keys'").toString(), QString("Name a-keys"));
        QCOMPARE(ledger.scalar("SELECT COUNT(*) FROM transactions").toInt(), 0);
    }

    void valuesByColumnKind_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QVariant>("stored"); // invalid: the row is refused

        const QVariant refused;
        // A valid variant that holds a null, meaning that the row is accepted and stores NULL. The
        // invalid variant above means that the row is refused; isValid() tells the two apart.
        const QVariant null(QMetaType(QMetaType::QString));
        // The typed parameters turn each literal into the exact column type, which the stream
        // operator of a test row insists on.
        const auto row = [](const char* name, const char* folder, const char* column, const QJsonValue& value,
                            const QVariant& stored) { QTest::newRow(name) << folder << column << value << stored; };
        row("amount as decimal text", "transactions", "amount", "12.75", refused);
        row("amount as word", "transactions", "amount", "abc", refused);
        // Even digits are refused as text: the kind of the JSON value counts, not whether it could
        // be converted.
        row("amount as digit text", "transactions", "amount", "1", refused);
        row("amount with fraction", "transactions", "amount", 12.75, refused);
        row("amount as flag", "transactions", "amount", true, refused);
        // A signed 64-bit integer ends near 9.22e18, so this whole number does not fit.
        row("amount beyond 64 bits", "transactions", "amount", 1e19, refused);
        row("amount null", "transactions", "amount", QJsonValue::Null, refused);
        row("amount", "transactions", "amount", -1275, qint64(-1275));
        row("balance as text", "reconciliations", "statement_balance", "12.75", refused);
        row("flag as word", "transactions", "cleared", "yes", refused);
        // A flag is 0, 1, true or false, and no other number.
        row("flag 2", "transactions", "cleared", 2, refused);
        row("flag as digit text", "transactions", "cleared", "1", refused);
        // The JSON value true is stored as the integer 1, and false below as 0.
        row("flag true", "transactions", "cleared", true, 1);
        row("flag false", "transactions", "cleared", false, 0);
        row("flag 1", "transactions", "cleared", 1, 1);
        row("account flag as word", "accounts", "is_shared", "yes", refused);
        row("item flag 0", "recurring", "is_active", 0, 0);
        row("date as words", "transactions", "date", "not a date", refused);
        // Has the right shape but is no day in the calendar. The accepted date further down is a
        // 29 February, which 2024 has as a leap year.
        row("date past month end", "transactions", "date", "2024-02-30", refused);
        row("date unpadded", "transactions", "date", "2024-2-1", refused);
        // A date column takes the day alone, even if the time that follows is valid.
        row("date as time", "transactions", "date", "2024-02-01T00:00:00Z", refused);
        row("date as number", "transactions", "date", 20240201, refused);
        row("date", "transactions", "date", "2024-02-29", "2024-02-29");
        row("due date as words", "recurring", "next_due_date", "not a date", refused);
        // Null is fine in this column, while amount and payee refuse it.
        row("end date null", "recurring", "end_date", QJsonValue::Null, null);
        row("statement date as words", "reconciliations", "statement_date", "soon", refused);
        row("time as words", "transactions", "created_at", "yesterday", refused);
        row("time in month 13", "transactions", "created_at", "2024-13-01T00:00:00Z", refused);
        row("time at 25 o'clock", "transactions", "updated_at", "2024-01-01T25:00:00Z", refused);
        row("time as number", "transactions", "created_at", 1700000000, refused);
        // Accepted and stored as written, not rewritten with T and Z. The next row keeps its
        // offset in the same way.
        row("time in SQLite's form", "transactions", "created_at", "2024-06-01 12:00:00", "2024-06-01 12:00:00");
        row("time with offset", "transactions", "updated_at", "2024-06-01T14:00:00+02:00", "2024-06-01T14:00:00+02:00");
        row("deleted time", "transactions", "deleted_at", "2024-06-01T12:00:00Z", "2024-06-01T12:00:00Z");
        row("deleted time as words", "accounts", "deleted_at", "gone", refused);
        row("completed time as words", "reconciliations", "completed_at", "soon", refused);
        row("text as number", "transactions", "payee", 5, refused);
        row("text as flag", "transactions", "payee", true, refused);
        row("text null where required", "transactions", "payee", QJsonValue::Null, refused);
        row("text as object", "transactions", "memo", QJsonObject{{"a", 1}}, refused);
        row("text null where allowed", "transactions", "memo", QJsonValue::Null, null);
        row("id as number", "transactions", "account_id", 7, refused);
        row("name as number", "accounts", "name", 7, refused);
        // JSON's escapes can name half of a surrogate pair; the ledger gets
        // valid text, with U+FFFD for each half left alone.
        const QChar high(0xD800);
        // Each half is no character alone. "Caf", a high half and "e" must come out as "Caf",
        // U+FFFD and "e", with the letters around it kept.
        const QChar low(0xDC00);
        const QChar replacement(QChar::ReplacementCharacter);
        row("lone high surrogate", "transactions", "payee", "Caf" + QString(high) + "e",
            "Caf" + QString(replacement) + "e");
        row("lone low surrogate at the end", "accounts", "name", "Savings" + QString(low),
            "Savings" + QString(replacement));
        // Both halves are present but in the wrong order, so they form no pair and are replaced
        // one by one, giving two replacement characters.
        row("reversed pair", "transactions", "memo", QString(low) + high, QString(replacement) + replacement);
        // In the right order the halves form one character, U+1F600, which must pass through
        // unchanged.
        const QString pair = QString(QChar(0xD83D)) + QChar(0xDE00);
        row("pair", "recurring", "payee", "Rent " + pair, "Rent " + pair);
    }
    void valuesByColumnKind()
    {
        QFETCH(QString, folder);
        QFETCH(QString, column);
        QFETCH(QJsonValue, value);
        QFETCH(QVariant, stored);

        const QJsonObject stamps{{"created_at", "2024-01-01T00:00:00Z"}, {"updated_at", "2024-01-01T00:00:00Z"}};
        // Adds the two times, so that each row below lists only what is particular to its table.
        const auto with = [&stamps](QJsonObject row) {
            for (auto it = stamps.begin(); it != stamps.end(); ++it)
                row.insert(it.key(), it.value());
            return row;
        };
        // For each folder the table it maps to and a row that is valid as it stands. With one
        // column changed per case, a refusal can only come from that column.
        const QHash<QString, QPair<QString, QJsonObject>> rows{
            {"accounts", {"accounts", with({{"id", "x"}, {"name", "Savings"}})}},
            {"transactions",
             {"transactions",
              with({{"id", "x"}, {"account_id", "a1"}, {"date", "2024-01-01"}, {"payee", "Cafe"}, {"amount", -500}})}},
            {"recurring",
             {"recurring_transactions", with({{"id", "x"}, {"account_id", "a1"}, {"payee", "Rent"}, {"amount", -500},
                                              {"start_date", "2024-01-01"}, {"next_due_date", "2024-02-01"}})}},
            {"reconciliations",
             {"reconciliations", with({{"id", "x"}, {"account_id", "a1"}, {"statement_date", "2024-01-31"},
                                       {"statement_balance", 100}, {"reconciled_balance", 100},
                                       {"completed_at", "2024-02-01T00:00:00Z"}})}},
        };
        const QString table = rows.value(folder).first;
        QJsonObject row = rows.value(folder).second;
        // Overrides the valid value or, for columns such as cleared, adds one the row did not
        // have.
        row.insert(column, value);
        const QString path = folder + "/x.json";

        TempLedger ledger;
        // The rows of the other tables refer to this account; without it the database would refuse
        // them for the wrong reason.
        account(ledger.database(), "a1", "Checking");
        const BackupResult result = BackupService(ledger.database())
                                        .importBackup(archive({{path, QJsonDocument(row).toJson()}}), ImportMode::Replace);
        if (stored.isValid()) {
            QCOMPARE(result.errors, QStringList());
            QCOMPARE(result.totalImported(), 1);
            const QVariant actual = ledger.scalar("SELECT " + column + " FROM " + table + " WHERE id = 'x'");
            // Compared apart from the text, because NULL and an empty text both give an empty
            // string in the next check.
            QCOMPARE(actual.isNull(), stored.isNull());
            // Compared as text, so an int in the test data matches the 64-bit integer from the
            // database.
            QCOMPARE(actual.toString(), stored.toString());
        } else {
            // The only error, and it names both entry and column. The refused row also counts as
            // skipped.
            QCOMPARE(result.errors, QStringList{path + ": invalid value for column " + column});
            QCOMPARE(result.totalImported(), 0);
            QCOMPARE(result.totalSkipped(), 1);
            QCOMPARE(ledger.scalar("SELECT COUNT(*) FROM " + table + " WHERE id = 'x'").toInt(), 0);
        }
    }

    void childCategoryBeforeParent()
    {
        // An invalid parent becomes JSON null, which makes the category a root.
        const auto row = [](const QString& id, const QVariant& parent) {
            return json({{"id", id}, {"name", id}, {"parent_id", parent}, {"created_at", "2024-01-01T00:00:00Z"},
                         {"updated_at", "2024-01-01T00:00:00Z"}});
        };
        // Three levels in reverse, a transaction and a split line on the
        // youngest, and a category whose parent is nowhere.
        const QByteArray backup = archive({
            {"accounts/a1.json", accountRow("a1")},
            {"categories/grandchild.json", row("grandchild", "child")},
            {"categories/child.json", row("child", "root")},
            {"categories/lost.json", row("lost", "nowhere")},
            {"categories/root.json", row("root", QVariant())},
            {"transactions/t1.json", json({{"id", "t1"}, {"account_id", "a1"}, {"date", "2024-01-01"}, {"payee", "P"},
                                          {"amount", -5}, {"category_id", "grandchild"}, {"is_split", 1},
                                          {"created_at", "2024-01-01T00:00:00Z"},
                                          {"updated_at", "2024-01-01T00:00:00Z"}})},
            {"split_lines/s1.json", json({{"id", "s1"}, {"transaction_id", "t1"}, {"category_id", "grandchild"},
                                         {"amount", -5}, {"created_at", "2024-01-01T00:00:00Z"},
                                         {"updated_at", "2024-01-01T00:00:00Z"}})},
        });
        TempLedger ledger;
        // Only one warning is announced, for the lost category. The others may not cause one just
        // because they come before their parents.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^BackupService::importBackup failed:"));
        const BackupResult result = BackupService(ledger.database()).importBackup(backup, ImportMode::Replace);
        QCOMPARE(result.errors, QStringList{"categories/lost.json: rejected by database"});
        // The three levels are imported although the archive holds them youngest first, and so are
        // the transaction and split line that hang on the youngest. The category without a parent
        // is the one skipped.
        QCOMPARE(counts(result), QString("1 3 1 1 0 0 / 0 1 0 0 0 0"));
        // The link must survive: importing the row early with an empty parent would give the same
        // counts.
        QCOMPARE(ledger.scalar("SELECT parent_id FROM categories WHERE id = 'grandchild'").toString(), QString("child"));
    }

    void climbingEntryNames()
    {
        // Ids that would climb out of the folder are written encoded and
        // come back unchanged.
        const QStringList ids{"../../evil", ".", "..", "a/b\\c", "50% off", "plain-id_1.x"};
        const QByteArray backup = exportOf([](Database* db) {
            // The list is repeated because exportOf takes a plain function, so this lambda cannot
            // capture ids. Both lists must stay the same.
            for (const QString& id : {"../../evil", ".", "..", "a/b\\c", "50% off", "plain-id_1.x"})
                account(db, id, "Account " + id);
        });
        // Slash, backslash, percent sign and blank are encoded. Dots are encoded only when they
        // are the whole id: in "../../evil" they stay, since with the slashes gone it is a single
        // name that leads nowhere.
        QCOMPARE(names(readAll(backup)),
                 (QStringList{"accounts/..%2F..%2Fevil.json", "accounts/%2E.json", "accounts/%2E%2E.json",
                              "accounts/a%2Fb%5Cc.json", "accounts/50%25%20off.json", "accounts/plain-id_1.x.json",
                              "manifest.json"}));
        TempLedger target;
        BackupService service(target.database());
        // All of them count as imported, so no encoded name was turned away.
        QCOMPARE(service.importBackup(backup, ImportMode::Replace).accountsImported, ids.size());
        QStringList restored;
        // The first field of a line is "id=" and the id; mid(3) drops those three characters. None
        // of the ids contains the bar that separates the fields.
        for (const QString& line : dump(target.database(), "accounts"))
            restored << line.section('|', 0, 0).mid(3);
        QStringList sortedIds = ids;
        // The dump is sorted by id and not by the order of creation, so the expected list is
        // sorted too.
        sortedIds.sort();
        QCOMPARE(restored, sortedIds);

        // An archive from elsewhere may name its entries anything; the row
        // is taken from its JSON, and nothing is written outside the database.
        const BackupResult result =
            service.importBackup(archive({{"accounts/../../../climbed.json", accountRow("climbed")}}), ImportMode::Replace);
        QCOMPARE(result.accountsImported, 1);
        // Looks where the name would lead if it were taken as a path from the working directory.
        QVERIFY(!QFile::exists("../../../climbed.json"));
        QCOMPARE(target.scalar("SELECT COUNT(*) FROM accounts WHERE id = 'climbed'").toInt(), 1);
    }

    void largeBackupRestoresWhole()
    {
        // More entries than a ZIP without ZIP64 records can hold. Split
        // lines are the cheapest rows to write, which keeps this quick.
        constexpr int rows = 70001;
        // Without ZIP64 the number of entries is held in 16 bits, 65535 at most. Here there are
        // 70005: the split lines, an account, a category, a transaction and the manifest.
        const QByteArray backup = exportOf([](Database* db) {
            account(db, "a1", "One");
            category(db, "c1", "Groceries");
            transaction(db, "t1", "a1", "2024-01-01", -1, {{"is_split", 1}});
            // One transaction around all inserts; otherwise SQLite would commit each row on its
            // own, which takes far longer.
            db->db().transaction();
            QSqlQuery insert(db->db());
            // Prepared once and run with new values, so the statement is not parsed 70001 times.
            insert.prepare("INSERT INTO split_lines (id, transaction_id, category_id, amount, created_at, updated_at) "
                           "VALUES (?, 't1', 'c1', ?, '2024-01-01T00:00:00Z', '2024-01-01T00:00:00Z')");
            for (int i = 0; i < rows; ++i) {
                insert.bindValue(0, QString::number(i));
                // Each line has its own amount, so the sum at the end can reveal a row that was
                // lost, doubled or mixed up, which a count alone might miss.
                insert.bindValue(1, -i);
                insert.exec();
            }
            db->db().commit();
        });
        TempLedger target;
        const BackupResult result = BackupService(target.database()).importBackup(backup, ImportMode::SkipExisting);
        QCOMPARE(result.errors, QStringList());
        QCOMPARE(counts(result), QString("1 1 1 %1 0 0 / 0 0 0 0 0 0").arg(rows));
        QCOMPARE(target.scalar("SELECT COUNT(*) FROM split_lines").toInt(), rows);
        // The amounts run from 0 to -70000, which makes -70000 * 70001 / 2 = -2450035000. That is
        // beyond 32 bits, hence the 64-bit arithmetic on both sides.
        QCOMPARE(target.scalar("SELECT SUM(amount) FROM split_lines").toLongLong(), -qint64(rows - 1) * rows / 2);
    }
};

TALLIMOR_TEST_GUILESS_MAIN(TestBackupService)
#include "tst_backupservice.moc"
