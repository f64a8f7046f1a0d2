/*
 * Drives ImportService with CSV and QIF files written to a temporary folder, then checks the
 * returned ImportResult against the rows, links and categories left in a migrated ledger. Each
 * test builds its own Fixture, so no rows, files or service state pass from one test to the next.
 * The usual path is to create accounts, write the bank files, run importCsv or importQifFiles with
 * a mapping to account ids, and read the ledger back. Failures are staged in the database itself,
 * with temporary triggers, a deferred foreign key or an outer transaction, so the service runs its
 * real code on them.
 */
#include "data/AccountRepository.h"
#include "data/CategoryRepository.h"
#include "data/SplitLineRepository.h"
#include "data/SqlValue.h"
#include "data/TransactionRepository.h"
#include "services/ImportService.h"
#include "support/LedgerFixtures.h"
#include "support/TempLedger.h"
#include "support/TestMain.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>
#include <algorithm>

// Lets a CsvMapping travel inside a QVariant, which is how QTest::addColumn and QFETCH pass table
// values.
Q_DECLARE_METATYPE(CsvMapping)

namespace {

// A migrated ledger with the repositories and the service over it, and a
// folder for the bank files of one test.
struct Fixture {
    // The ledger must stay the first member. The repositories take its database in their
    // initializers, which run in declaration order, and destruction in reverse order lets the
    // ledger outlive them.
    TempLedger ledger;
    AccountRepository accounts{ledger.database()};
    TransactionRepository transactions{ledger.database()};
    CategoryRepository categories{ledger.database()};
    SplitLineRepository splitLines{ledger.database()};
    // The service is handed pointers to the four repositories, so it is declared after them and
    // destroyed before them.
    ImportService service{&transactions, &categories, &splitLines, &accounts};
    QTemporaryDir files;

    // Stores an account under a fresh id and returns the id, which is what the import mappings
    // take as target. Two accounts may therefore be made in one test without a clash of keys.
    QString account(const QString& name)
    {
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        accounts.insert(LedgerFixtures::account(id, name));
        return id;
    }

    // Writes the bytes exactly as given, with no text mode, so CRLF, UTF-16 and single cp1252
    // bytes reach the importer unchanged. The local QFile closes on return, which flushes the data
    // before the path is used. Writing the same name again replaces the file.
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = files.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

    // The rows come newest date first; tests that compare whole lists rely on this.
    QList<Transaction> stored(const QString& accountId) const { return transactions.getByAccount(accountId); }

    // Asks the ledger in plain SQL, so a check does not depend on the repository methods that the
    // import itself uses.
    int count(const QString& sql) const { return ledger.scalar(sql).toInt(); }

    // No stored row may link to an id that is not stored, and every link
    // must be returned by its partner.
    bool linksAreWhole() const
    {
        // Counts the offenders: rows with a link whose partner is absent, does not point back, or
        // sits in another account than the one the row names. COALESCE makes a NULL link count as
        // no link. A ledger without links passes too, so the tests check transfersLinked beside
        // it.
        return count("SELECT COUNT(*) FROM transactions t WHERE COALESCE(t.transfer_link_id, '') != '' AND NOT "
                     "EXISTS (SELECT 1 FROM transactions o WHERE o.id = t.transfer_link_id AND o.transfer_link_id "
                     "= t.id AND o.account_id = t.transfer_dest_account_id)")
            == 0;
    }
};

// Encodes text as a UTF-16 file with a byte order mark. Each code unit goes low byte first, so
// U+00E9 becomes the bytes E9 00.
QByteArray utf16le(const QString& text)
{
    QByteArray bytes("\xFF\xFE");
    // Iterating by QChar walks code units, not characters, so a surrogate pair would come out as
    // its two units in order.
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// Gives the single element, or a default Transaction when the list is empty or longer. A wrong row
// count then shows up as a failed comparison with the expected value instead of a crash on an
// empty list.
Transaction only(const QList<Transaction>& list)
{
    return list.size() == 1 ? list.first() : Transaction();
}

// The paying leg of one transfer: 50.00 leaves Checking, and the brackets in the L line mark
// Savings as an account, not a category. It alone carries a memo, so tests can see the memo
// survive when a hint is put before it and taken off again.
const QByteArray kQifA = "!Account\nNChecking\nTBank\n^\n!Type:Bank\n"
                         "D5/1/2024\nT-50.00\nPMove to savings\nMrent fund\nL[Savings]\n^\n";
// The receiving leg: same day, opposite amount, and an L line that points back to Checking. Its
// payee differs from the other leg's, so pairing cannot depend on equal payees.
const QByteArray kQifB = "!Account\nNSavings\nTBank\n^\n!Type:Bank\n"
                         "D5/1/2024\nT50.00\nPMove from checking\nL[Checking]\n^\n";

}

// Qt Test runs each private slot as a test. A slot whose name ends in _data runs first and fills
// the table for the slot of the same name, which is then called once per row, so the two names
// must stay in step.
class TestImportService : public QObject
{
    Q_OBJECT

private slots:
    void csvRows_data();
    void csvRows();
    void csvDuplicatesAndCategories();
    void identicalRecordsAreCounted_data();
    void identicalRecordsAreCounted();
    void overlappingQifFilesStoreSharedRecordsOnce();
    void identicalTransfersWithoutPayee();
    void overlongFieldSkipsRecord_data();
    void overlongFieldSkipsRecord();
    void oversizedFileIsRefusedUnread();
    void csvProgressSignals_data();
    void csvProgressSignals();
    void csvUnreadableFile();
    void failedTransactionLeavesNothing_data();
    void failedTransactionLeavesNothing();
    void refusedCategoryIsNotUsed();
    void csvRowRefusedByDatabaseIsCounted();

    void inspectQifFiles();
    void firstUnreadableRecordAcrossQifFiles();
    void qifPairsAcrossFiles();
    void qifRetroactiveLink();
    void qifPartnerNotStoredFallsBack_data();
    void qifPartnerNotStoredFallsBack();
    void qifHintsAndSelfTransfers();
    void qifCounterpartInSameAccount();
    void qifPayeesCategoriesAndDuplicates();
    void qifSplits();
    void yenAccountsGetWholeYen_data();
    void yenAccountsGetWholeYen();
    void qifSplitsPastTheBoundIntoYen();
    void qifIntoYenAccount();
    void qifAbortRollsBack();
};

void TestImportService::csvRows_data()
{
    // The values streamed into a row must follow the order and the exact types of these columns.
    // That is why amounts are written as qint64(...); a plain int would not match the column.
    // String literals are taken as UTF-8 text for a QString column.
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<CsvMapping>("mapping");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<QDate>("date");    // of the one imported row; invalid = none imported
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<QString>("payee");
    QTest::addColumn<QString>("memo");

    // The defaults read date, payee and amount from the first three columns, expect a header line
    // and try a month-first date format.
    const CsvMapping plain;
    CsvMapping noFormat;
    // With no format given, the importer has to find the date form by itself.
    noFormat.dateFormat.clear();
    CsvMapping twoDigit;
    twoDigit.dateFormat = QStringLiteral("MM/dd/yy");
    CsvMapping extras;
    // Columns count from 0, so the memo in "D,P,A,M" is column 3.
    extras.memoColumn = 3;
    // Lies beyond the four fields of the row that uses this mapping. Such a row must still be
    // imported, just without a category.
    extras.categoryColumn = 7;
    CsvMapping noHeader;
    noHeader.hasHeader = false;

    const QByteArray header = "Date,Payee,Amount\n";
    // Commas that group thousands are dropped and the amount is kept in cents: 1,234.50 becomes
    // 123450. The quotes keep the comma from splitting the field.
    QTest::newRow("grouped amount") << header + "01/02/2024,Shop,\"1,234.50\"\n" << plain << 0
                                    << QDate(2024, 1, 2) << qint64(123450) << "Shop" << "";
    QTest::newRow("dollar sign and minus") << header + "01/02/2024,Shop,-$4.05\n" << plain << 0
                                           << QDate(2024, 1, 2) << qint64(-405) << "Shop" << "";
    // A form with two possible meanings is not guessed at: the row counts as skipped, neither
    // +12.50 nor -12.50 is stored.
    QTest::newRow("parentheses skipped") << header + "01/02/2024,Shop,(12.50)\n" << plain << 1
                                         << QDate() << qint64(0) << "" << "";
    // The bytes are the euro sign in UTF-8. The literal is split after them because a hex escape
    // takes in every hex digit that follows, and would swallow the 12.
    QTest::newRow("euro sign skipped") << header + "01/02/2024,Shop,\xE2\x82\xAC" "12.50\n" << plain << 1
                                       << QDate() << qint64(0) << "" << "";
    // If this comma were dropped as a grouping mark, 12.50 would be stored as 1250.00. A comma
    // that does not sit in front of three digits therefore refuses the row.
    QTest::newRow("decimal comma skipped") << header + "01/02/2024,Shop,\"12,50\"\n" << plain << 1
                                           << QDate() << qint64(0) << "" << "";
    QTest::newRow("comma after the point skipped") << header + "01/02/2024,Shop,\"1.234,56\"\n" << plain << 1
                                                   << QDate() << qint64(0) << "" << "";
    // Number forms of C, not of a bank statement: never a guessed amount.
    for (const char* typo : {"1e5", "1E5", "0x10", "inf", "nan", "-1e2"})
        QTest::addRow("%s skipped", typo) << header + "01/02/2024,Shop," + typo + "\n" << plain << 1 << QDate()
                                          << qint64(0) << "" << "";
    QTest::newRow("plus sign") << header + "01/02/2024,Shop,+12.50\n" << plain << 0 << QDate(2024, 1, 2)
                               << qint64(1250) << "Shop" << "";
    QTest::newRow("dollar sign and blank") << header + "01/02/2024,Shop,$ 7\n" << plain << 0 << QDate(2024, 1, 2)
                                           << qint64(700) << "Shop" << "";
    // Several groups and a sign together: -1,234,567.89 is -123456789 cents.
    QTest::newRow("grouped millions") << header + "01/02/2024,Shop,\"-1,234,567.89\"\n" << plain << 0
                                      << QDate(2024, 1, 2) << qint64(-123456789) << "Shop" << "";
    QTest::newRow("empty amount skipped") << header + "01/02/2024,Shop,\n" << plain << 1 << QDate()
                                          << qint64(0) << "" << "";
    // There is no month 13, so the default format fails and a later, day-first form reads 13
    // April.
    QTest::newRow("day first by lenient list") << header + "13/04/2024,Shop,1\n" << plain << 0
                                               << QDate(2024, 4, 13) << qint64(100) << "Shop" << "";
    // Fits both month-first and day-first. The mapped format is tried first, so this is 4 March
    // and not 3 April.
    QTest::newRow("month first") << header + "03/04/2024,Shop,1\n" << plain << 0 << QDate(2024, 3, 4)
                                 << qint64(100) << "Shop" << "";
    QTest::newRow("iso with default format") << header + "2024-03-04,Shop,1\n" << plain << 0
                                             << QDate(2024, 3, 4) << qint64(100) << "Shop" << "";
    QTest::newRow("iso with empty format") << header + "2024-03-04,Shop,1\n" << noFormat << 0
                                           << QDate(2024, 3, 4) << qint64(100) << "Shop" << "";
    // Qt reads a yy year as 19yy by default, so 24 has to be moved to 2024, while 85 in the next
    // row stays 1985.
    QTest::newRow("mapped two-digit year") << header + "03/04/24,Shop,1\n" << twoDigit << 0
                                           << QDate(2024, 3, 4) << qint64(100) << "Shop" << "";
    QTest::newRow("mapped two-digit year 85") << header + "03/04/85,Shop,1\n" << twoDigit << 0
                                              << QDate(1985, 3, 4) << qint64(100) << "Shop" << "";
    QTest::newRow("lenient two-digit year") << header + "3/4/24,Shop,1\n" << plain << 0
                                            << QDate(2024, 3, 4) << qint64(100) << "Shop" << "";
    // 1900 had no 29 February but 2000 did. Reading the date as 1900 first and moving the century
    // afterwards would lose this row, so the century must be settled before the day is checked.
    QTest::newRow("mapped two-digit year, leap day 2000") << header + "02/29/00,Shop,1\n" << twoDigit << 0
                                                          << QDate(2000, 2, 29) << qint64(100) << "Shop" << "";
    QTest::newRow("lenient two-digit year, leap day 2000") << header + "2/29/00,Shop,1\n" << plain << 0
                                                           << QDate(2000, 2, 29) << qint64(100) << "Shop" << "";
    QTest::newRow("month name") << header + "\"March 4, 2024\",Shop,1\n" << plain << 0
                                << QDate(2024, 3, 4) << qint64(100) << "Shop" << "";
    // The year leads but the separators are slashes and the month has one digit, so neither the
    // ISO form nor a two-digit pattern fits it.
    QTest::newRow("year first with slashes, one digit, auto-detect") << header + "2012/3/22,Shop,1\n" << noFormat << 0
                                                                    << QDate(2012, 3, 22) << qint64(100) << "Shop" << "";
    QTest::newRow("year first with slashes, one digit, after the format")
        << header + "2012/3/2,Shop,1\n" << plain << 0 << QDate(2012, 3, 2) << qint64(100) << "Shop" << "";
    // Each format of the window's box reads its one-digit month and day.
    const QList<std::pair<const char*, const char*>> oneDigit = {
        {"MM/dd/yyyy", "3/2/2012"}, {"M/d/yyyy", "3/2/2012"},   {"M/dd/yyyy", "3/2/2012"},
        {"dd/MM/yyyy", "2/3/2012"}, {"yyyy-MM-dd", "2012-3-2"}, {"MM/dd/yy", "3/2/12"},
        {"MMMM d, yyyy", "March 2, 2012"},
    };
    // Every text in the list stands for 2 March 2012. A format that swapped day and month would
    // give 3 February and fail.
    for (const auto& [format, text] : oneDigit) {
        CsvMapping chosen;
        chosen.dateFormat = QLatin1String(format);
        // The date is quoted because the form with a month name holds a comma, which would
        // otherwise start a new field.
        QTest::addRow("one-digit month and day for %s", format)
            << header + '"' + text + "\",Shop,1\n" << chosen << 0 << QDate(2012, 3, 2) << qint64(100) << "Shop" << "";
    }
    QTest::newRow("unreadable date") << header + "someday,Shop,1\n" << plain << 1 << QDate() << qint64(0)
                                     << "" << "";
    // The amount column is missing altogether, which must count as a skipped row and not be read
    // past the end of the fields.
    QTest::newRow("row too short") << header + "01/02/2024,Shop\n" << plain << 1 << QDate() << qint64(0)
                                   << "" << "";
    QTest::newRow("empty payee stored as empty text") << header + "01/02/2024,,7\n" << plain << 0
                                                      << QDate(2024, 1, 2) << qint64(700) << "" << "";
    QTest::newRow("memo and category columns past the row")
        << QByteArray("D,P,A,M\n01/02/2024,Shop,1,note\n") << extras << 0 << QDate(2024, 1, 2) << qint64(100) << "Shop"
        << "note";
    // The only line is data. Were the header setting ignored, this line would be dropped and
    // nothing imported.
    QTest::newRow("no header") << QByteArray("01/02/2024,Shop,1\n") << noHeader << 0 << QDate(2024, 1, 2)
                               << qint64(100) << "Shop" << "";
    QTest::newRow("utf16 with mark, crlf")
        << utf16le(QStringLiteral("Date,Payee,Amount\r\n01/02/2024,Caf\u00E9,1\r\n"))
        << plain << 0 << QDate(2024, 1, 2) << qint64(100) << "Caf\u00E9" << "";
    // A lone E9 byte before a comma is not valid UTF-8, so the text has to be read as cp1252 for
    // the accent to come out right.
    QTest::newRow("cp1252 payee") << header + "01/02/2024,Caf\xE9,1\n" << plain << 0 << QDate(2024, 1, 2)
                                  << qint64(100) << "Caf\u00E9" << "";
}

void TestImportService::csvRows()
{
    QFETCH(QByteArray, csv);
    QFETCH(CsvMapping, mapping);
    QFETCH(int, skipped);
    QFETCH(QDate, date);
    QFETCH(qint64, amount);
    QFETCH(QString, payee);
    QFETCH(QString, memo);

    // The table gives one data row per file, so a valid expected date means exactly one import and
    // an invalid one means none.
    Fixture f;
    const QString acc = f.account("Checking");
    const ImportResult r = f.service.importCsv(f.file("bank.csv", csv), acc, mapping);
    QCOMPARE(r.skipped, skipped);
    QCOMPARE(r.imported, date.isValid() ? 1 : 0);
    // A skipped row is an ordinary result; aborted is kept for an import that failed as a whole.
    QVERIFY(!r.aborted);
    if (!date.isValid()) {
        QVERIFY(f.stored(acc).isEmpty());
        return;
    }
    const Transaction t = only(f.stored(acc));
    QCOMPARE(t.date, date);
    QCOMPARE(t.amount, amount);
    QCOMPARE(t.payee, payee);
    QCOMPARE(t.memo, memo);
    // No case can yield a category: the mappings either name no category column or one past the
    // end of the row.
    QVERIFY(t.categoryId.isEmpty());
    // A UUID without braces has 32 hex digits and 4 hyphens.
    QCOMPARE(t.id.size(), 36);
    // New rows must be marked as waiting for sync.
    QCOMPARE(t.syncStatus, SyncStatus::Pending);
}

void TestImportService::csvDuplicatesAndCategories()
{
    Fixture f;
    const QString acc = f.account("Checking");
    QVERIFY(LedgerFixtures::insertCategory(f.ledger.database()->db(), "cat-food", "Food"));
    // Matches the first CSV row in date, payee and amount (-900.00 is -90000 cents), so that row
    // is the one duplicate.
    QVERIFY(f.transactions.insert(LedgerFixtures::transaction("t-existing", acc, QDate(2024, 1, 5), "Rent", -90000)));

    CsvMapping mapping;
    mapping.categoryColumn = 3;
    // Five rows meet one stored row. One is a duplicate and four are new, which makes five rows in
    // the account. The two equal Shop rows both come in because the account held none of them
    // before this import.
    const QString path = f.file("bank.csv",
                                "Date,Payee,Amount,Category\n"
                                "01/05/2024,Rent,-900.00,Housing\n" // already in the account
                                "01/06/2024,Shop,-5,Food\n"
                                "01/06/2024,Shop,-5,Food\n"         // a second purchase, also new
                                "01/06/2024,SHOP,-5,food\n"         // other case: new
                                "01/07/2024,Cafe,-3,food\n");
    const ImportResult r = f.service.importCsv(path, acc, mapping);
    QCOMPARE(r.imported, 4);
    QCOMPARE(r.duplicates, 1);
    QCOMPARE(f.stored(acc).size(), 5);
    // Category names are matched with their case: the two rows marked Food use the existing
    // category.
    QCOMPARE(f.count("SELECT COUNT(*) FROM transactions WHERE category_id = 'cat-food'"), 2);
    // The lower-case name matches nothing, so it is created once, as an expense, and shared by the
    // SHOP and Cafe rows.
    QCOMPARE(f.count("SELECT COUNT(*) FROM categories WHERE name = 'food' AND category_type = 'expense'"), 1);
    QCOMPARE(f.count("SELECT COUNT(*) FROM transactions t JOIN categories c ON c.id = t.category_id "
                     "WHERE c.name = 'food'"),
             2);
    // Housing appears only on the duplicate row. Categories are created for rows that are stored,
    // not for every name in the file.
    QCOMPARE(f.count("SELECT COUNT(*) FROM categories WHERE name = 'Housing'"), 0);

    // A second run finds every row known.
    const ImportResult again = f.service.importCsv(path, acc, mapping);
    QCOMPARE(again.imported, 0);
    QCOMPARE(again.duplicates, 5);
}

void TestImportService::identicalRecordsAreCounted_data()
{
    QTest::addColumn<bool>("qif");
    QTest::addColumn<int>("held");   // identical rows in the account before
    QTest::addColumn<int>("inFile"); // identical records in the statement
    for (const bool qif : {false, true}) {
        const char* path = qif ? "qif" : "csv";
        QTest::addRow("%s, two coffees into an empty account", path) << qif << 0 << 2;
        QTest::addRow("%s, three after two are stored", path) << qif << 2 << 3;
        QTest::addRow("%s, one after two are stored", path) << qif << 2 << 1;
    }
}

// Two real purchases of the same amount on the same day at the same place
// are two rows; only rows the account already holds are duplicates.
void TestImportService::identicalRecordsAreCounted()
{
    QFETCH(bool, qif);
    QFETCH(int, held);
    QFETCH(int, inFile);
    Fixture f;
    const QString acc = f.account("Checking");
    // These rows have the same date, payee and amount as the Coffee records below; only the ids
    // differ.
    for (int i = 0; i < held; ++i)
        QVERIFY(f.transactions.insert(
            LedgerFixtures::transaction(QStringLiteral("held-%1").arg(i), acc, QDate(2024, 3, 4), "Coffee", -500)));
    QByteArray bytes = qif ? "!Type:Bank\n" : "Date,Payee,Amount\n";
    // One record the account never holds in advance. It shows that the count of held rows is kept
    // per record and that one import is expected in each case.
    bytes += qif ? "D3/3/2024\nT-2.00\nPBakery\n^\n" : "03/03/2024,Bakery,-2.00\n";
    for (int i = 0; i < inFile; ++i)
        bytes += qif ? "D3/4/2024\nT-5.00\nPCoffee\n^\n" : "03/04/2024,Coffee,-5.00\n";
    const QString path = f.file(qif ? "statement.qif" : "statement.csv", bytes);
    // This QIF file has no account header, so its source is known by the file path, and the
    // mapping uses the path as key.
    const auto import = [&] {
        return qif ? f.service.importQifFiles({path}, {{path, acc}}) : f.service.importCsv(path, acc, CsvMapping());
    };

    // Each held row uses up one equal record of the file. With 2 held and 3 in the file, 1 coffee
    // is new and 2 are duplicates; with 2 held and 1 in the file, none is new.
    const int expected = qMax(0, inFile - held);
    ImportResult r = import();
    // The 1 is the Bakery record.
    QCOMPARE(r.imported, 1 + expected);
    QCOMPARE(r.duplicates, inFile - expected);
    // Import never removes rows, so the larger of the two counts remains: 2 held and 1 in the file
    // leave 2.
    QCOMPARE(f.count("SELECT COUNT(*) FROM transactions WHERE payee = 'Coffee'"), qMax(held, inFile));

    // The same statement again brings nothing new.
    r = import();
    QCOMPARE(r.imported, 0);
    // Now the Bakery record is held as well, so it joins the coffees among the duplicates.
    QCOMPARE(r.duplicates, 1 + inFile);
    QCOMPARE(f.count("SELECT COUNT(*) FROM transactions WHERE payee = 'Coffee'"), qMax(held, inFile));
}

// Two statements of one account that overlap, imported together: what
// the first stored counts as held for the second.
void TestImportService::overlappingQifFilesStoreSharedRecordsOnce()
{
    Fixture f;
    const QString acc = f.account("Checking");
    const QByteArray coffee = "D3/4/2024\nT-5.00\nPCoffee\n^\n";
    const QString march = f.file("march.qif", "!Account\nNChecking\n^\n!Type:Bank\n" + coffee + coffee
                                                  + "D3/9/2024\nT-7.00\nPLunch\n^\n");
    const QString april = f.file("april.qif", "!Account\nNChecking\n^\n!Type:Bank\n" + coffee
                                                  + "D3/9/2024\nT-7.00\nPLunch\n^\nD4/1/2024\nT-9.00\nPBooks\n^\n");
    // Both files name the same account, so one mapping entry covers them. Of six records, two
    // coffees, one lunch and the books are stored; the coffee and the lunch in april.qif are the
    // two duplicates.
    const ImportResult r = f.service.importQifFiles({march, april}, {{"Checking", acc}});
    QCOMPARE(r.imported, 4);
    QCOMPARE(r.duplicates, 2);
    QCOMPARE(f.count("SELECT COUNT(*) FROM transactions WHERE payee = 'Coffee'"), 2);
    QCOMPARE(f.count("SELECT COUNT(*) FROM transactions WHERE payee = 'Lunch'"), 1);
}

// Two transfers of the same amount on the same day without a payee share
// one duplicate key; both legs of both come in and pair up.
void TestImportService::identicalTransfersWithoutPayee()
{
    Fixture f;
    const QString checking = f.account("Checking");
    const QString savings = f.account("Savings");
    const QByteArray out = "D6/1/2024\nT-20.00\nL[Savings]\n^\n";
    const QByteArray in = "D6/1/2024\nT20.00\nL[Checking]\n^\n";
    const QList<QString> files{f.file("c.qif", "!Account\nNChecking\n^\n!Type:Bank\n" + out + out),
                               f.file("s.qif", "!Account\nNSavings\n^\n!Type:Bank\n" + in + in)};
    const QHash<QString, QString> mapping{{"Checking", checking}, {"Savings", savings}};
    ImportResult r = f.service.importQifFiles(files, mapping);
    QCOMPARE(r.imported, 4);
    QCOMPARE(r.duplicates, 0);
    // Counts pairs, not legs: four stored rows make two links.
    QCOMPARE(r.transfersLinked, 2);
    QCOMPARE(f.stored(checking).size(), 2);
    QCOMPARE(f.stored(savings).size(), 2);
    QVERIFY(f.linksAreWhole());

    // The second run must recognise both legs of both transfers, although each pair of records
    // looks the same, and must leave the existing links alone.
    r = f.service.importQifFiles(files, mapping);
    QCOMPARE(r.imported, 0);
    QCOMPARE(r.duplicates, 4);
    QVERIFY(f.linksAreWhole());
}

void TestImportService::overlongFieldSkipsRecord_data()
{
    QTest::addColumn<bool>("qif");
    QTest::addColumn<int>("length"); // of the payee
    QTest::addColumn<int>("skipped");
    // The limit itself is still accepted: a payee of 65536 characters is stored in full, not cut.
    QTest::newRow("csv, longest field kept") << false << 65536 << 0;
    QTest::newRow("csv, 70,000-character payee") << false << 70000 << 1;
    QTest::newRow("qif, longest field kept") << true << 65536 << 0;
    QTest::newRow("qif, 70,000-character payee") << true << 70000 << 1;
}

void TestImportService::overlongFieldSkipsRecord()
{
    QFETCH(bool, qif);
    QFETCH(int, length);
    QFETCH(int, skipped);
    Fixture f;
    const QString acc = f.account("Checking");
    const QByteArray payee(length, 'x');
    // The long record comes first and a normal one follows, so the test also shows that reading
    // goes on correctly after a refused field.
    const QByteArray bytes = qif ? "!Type:Bank\nD1/2/2024\nT-1.00\nP" + payee + "\n^\nD1/3/2024\nT-2.00\nPShop\n^\n"
                                 : "Date,Payee,Amount\n01/02/2024," + payee + ",-1.00\n01/03/2024,Shop,-2.00\n";
    const QString path = f.file(qif ? "long.qif" : "long.csv", bytes);
    const ImportResult r =
        qif ? f.service.importQifFiles({path}, {{path, acc}}) : f.service.importCsv(path, acc, CsvMapping());
    QCOMPARE(r.skipped, skipped);
    QCOMPARE(r.imported, 2 - skipped);
    QCOMPARE(f.count("SELECT COUNT(*) FROM transactions WHERE payee = 'Shop'"), 1);
    // When the long record is skipped, the longest payee left is "Shop" with 4 characters.
    // Otherwise the whole long payee must have been kept.
    QCOMPARE(f.count("SELECT MAX(LENGTH(payee)) FROM transactions"), skipped ? 4 : length);
}

// A sparse file of 257 MiB: refused by its size, as an unreadable one is,
// with a line in the log; nothing is read, imported or inspected.
void TestImportService::oversizedFileIsRefusedUnread()
{
    Fixture f;
    const QString acc = f.account("Checking");
    const QString path = f.files.filePath("huge.csv");
    QFile huge(path);
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.write("Date,Payee,Amount\n01/02/2024,Shop,-1.00\n") > 0);
    // Extends the file without writing data, so on file systems with sparse files the test needs
    // little disk space or time.
    QVERIFY(huge.resize(qint64(257) * 1024 * 1024));
    huge.close();
    QSignalSpy started(&f.service, &ImportService::importStarted);
    // The middle part allows for the temporary folder in front of the file name.
    const QRegularExpression refused(QStringLiteral("^Import: refused .*huge.csv as larger than 256 MiB$"));

    // Each call covers one expected warning and fails the test if the warning does not come, so it
    // is set again before each of the three calls below.
    QTest::ignoreMessage(QtWarningMsg, refused);
    const ImportResult csv = f.service.importCsv(path, acc, CsvMapping());
    QCOMPARE(csv.imported + csv.duplicates + csv.skipped, 0);
    // The size is checked before the import announces itself, so listeners never see a start
    // without a finish.
    QCOMPARE(started.count(), 0);

    QTest::ignoreMessage(QtWarningMsg, refused);
    QVERIFY(f.service.inspectQifFiles({path}).sources.isEmpty());
    QTest::ignoreMessage(QtWarningMsg, refused);
    const ImportResult qif = f.service.importQifFiles({path}, {{path, acc}});
    QCOMPARE(qif.imported + qif.skipped, 0);
    QVERIFY(f.stored(acc).isEmpty());
}

void TestImportService::csvProgressSignals_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("progress");
    QTest::newRow("header only") << 0 << QList<int>{0};
    // Progress comes after every 100 rows and once at the end: 250 rows give 100, 200, 250. A file
    // with only a header still sends one final 0.
    QTest::newRow("250 rows") << 250 << QList<int>{100, 200, 250};
}

void TestImportService::csvProgressSignals()
{
    QFETCH(int, rows);
    QFETCH(QList<int>, progress);
    Fixture f;
    const QString acc = f.account("Checking");
    QByteArray csv = "Date,Payee,Amount\n";
    for (int i = 0; i < rows; ++i)
        csv += "01/02/2024,Payee " + QByteArray::number(i) + ",1\n";

    QSignalSpy started(&f.service, &ImportService::importStarted);
    QSignalSpy finished(&f.service, &ImportService::importFinished);
    QList<int> seen;
    QList<bool> importingDuringProgress;
    // The slot runs inside importCsv, so isImporting() is read at the moment of each signal and
    // not after the call has returned.
    connect(&f.service, &ImportService::importProgress, this, [&](int current, int total) {
        QCOMPARE(total, rows);
        seen.append(current);
        importingDuringProgress.append(f.service.isImporting());
    });
    QVERIFY(!f.service.isImporting());
    const ImportResult r = f.service.importCsv(f.file("bank.csv", csv), acc, CsvMapping());
    QCOMPARE(r.imported, rows);
    QCOMPARE(started.count(), 1);
    // The start signal already carries the number of data rows, without the header.
    QCOMPARE(started.first().first().toInt(), rows);
    QCOMPARE(seen, progress);
    // Open during the cadence turns, closed by the final signal.
    for (int i = 0; i + 1 < importingDuringProgress.size(); ++i)
        QVERIFY(importingDuringProgress.at(i));
    // The state is cleared before the last progress signal, so a listener that reacts to it may
    // find the service free again. With only a header this is the single value seen.
    QVERIFY(!importingDuringProgress.last());
    QCOMPARE(finished.count(), 1);
    QVERIFY(!f.service.isImporting());
}

void TestImportService::csvUnreadableFile()
{
    Fixture f;
    QSignalSpy started(&f.service, &ImportService::importStarted);
    QSignalSpy progress(&f.service, &ImportService::importProgress);
    // The folder exists but the file was never written. The result stays at zero and no signal is
    // sent, so a caller cannot tell this from an empty result by waiting for progress.
    const ImportResult r = f.service.importCsv(f.files.filePath("missing.csv"), f.account("A"), CsvMapping());
    QCOMPARE(r.imported + r.duplicates + r.skipped, 0);
    QVERIFY(!r.aborted);
    QCOMPARE(started.count(), 0);
    QCOMPARE(progress.count(), 0);
}

void TestImportService::failedTransactionLeavesNothing_data()
{
    QTest::addColumn<bool>("qif");
    QTest::addColumn<bool>("failBegin");
    QTest::newRow("csv, commit fails") << false << false;
    QTest::newRow("csv, begin fails") << false << true;
    QTest::newRow("qif, commit fails") << true << false;
    QTest::newRow("qif, begin fails") << true << true;
}

void TestImportService::failedTransactionLeavesNothing()
{
    QFETCH(bool, qif);
    QFETCH(bool, failBegin);
    Fixture f;
    const QString acc = f.account("Checking");
    // The outer transaction has to be open on the connection the import uses: SQLite refuses a
    // second BEGIN within one connection.
    QSqlDatabase db = QSqlDatabase::database();
    if (failBegin) {
        // Someone else's transaction is open: the import must not begin,
        // write into it, or roll it back.
        QVERIFY(db.transaction());
        // A write that belongs to the outer transaction. It must still be there after the import
        // has given up.
        f.account("Outer");
    } else {
        // Every insert leaves a deferred foreign-key violation behind, so
        // the rows go in and the commit fails.
        QVERIFY(f.ledger.exec("CREATE TEMP TABLE guard_parent (id TEXT PRIMARY KEY)"));
        QVERIFY(f.ledger.exec("CREATE TEMP TABLE guard_child (parent TEXT REFERENCES guard_parent(id) "
                              "DEFERRABLE INITIALLY DEFERRED)"));
        // A temporary trigger may watch a table of the main schema. It adds a child whose parent
        // does not exist, which a deferred key reports only at COMMIT.
        QVERIFY(f.ledger.exec("CREATE TEMP TRIGGER guard AFTER INSERT ON main.transactions "
                              "BEGIN INSERT INTO guard_child VALUES ('missing'); END"));
    }
    const QString target = acc;
    ImportResult r;
    if (qif) {
        // Both legs go into the same account from one file, so rows are written for both sources
        // before the commit is tried.
        const QString path = f.file("a.qif", kQifA + kQifB);
        r = f.service.importQifFiles({path}, {{"Checking", target}, {"Savings", acc}});
    } else {
        // The header names play no part: columns are found by number, and the first line is just
        // passed over.
        r = f.service.importCsv(f.file("bank.csv", "D,P,A\n01/02/2024,Shop,1\n"), target, CsvMapping());
    }
    QVERIFY(r.aborted);
    // Rows had gone in before the commit failed, so the counters must be put back to zero and not
    // report what was rolled back.
    QCOMPARE(r.imported, 0);
    QCOMPARE(r.transfersLinked, 0);
    QCOMPARE(r.retroactiveLinks, 0);
    QVERIFY(!f.service.isImporting());
    if (failBegin) {
        // Succeeds only if the import left the outer transaction open; had it committed or rolled
        // back, there would be nothing left to commit.
        QVERIFY(db.commit());
        QCOMPARE(f.count("SELECT COUNT(*) FROM accounts WHERE name = 'Outer'"), 1);
    }
    QCOMPARE(f.count("SELECT COUNT(*) FROM transactions"), 0);
    // The full-text index has to be rolled back together with the table; an empty string means it
    // shows no error.
    QCOMPARE(LedgerFixtures::fullTextIndexError(f.ledger.database()->db()), QString());
}

// A row the database refuses is neither imported nor quietly dropped:
// the result accounts for every row of the file.
void TestImportService::csvRowRefusedByDatabaseIsCounted()
{
    Fixture f;
    const QString acc = f.account("Checking");
    // RAISE(ABORT) undoes only the statement that failed and leaves the transaction open, so the
    // rows before and after it can still be committed.
    QVERIFY(f.ledger.exec("CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.transactions "
                          "WHEN NEW.payee = 'Refused' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const QString path = f.file("bank.csv", "D,P,A\n01/02/2024,Shop,1\n01/03/2024,Refused,2\n01/04/2024,Cafe,3\n");
    const ImportResult r = f.service.importCsv(path, acc, CsvMapping());
    QVERIFY(!r.aborted);
    QCOMPARE(r.imported, 2);
    QCOMPARE(r.dbFailures, 1);
    // 2 imported and 1 refused account for all 3 rows.
    QCOMPARE(r.imported + r.dbFailures + r.duplicates + r.skipped, 3);
    QCOMPARE(f.stored(acc).size(), 2);
}

void TestImportService::refusedCategoryIsNotUsed()
{
    Fixture f;
    const QString acc = f.account("Checking");
    // Stops every new category while transactions still go in.
    QVERIFY(f.ledger.exec("CREATE TEMP TRIGGER refuse_categories BEFORE INSERT ON categories "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    CsvMapping mapping;
    mapping.categoryColumn = 3;
    // The same refused name appears twice. Neither row may keep the id of a category that was
    // never stored.
    const ImportResult r = f.service.importCsv(
        f.file("bank.csv", "D,P,A,C\n01/02/2024,Shop,1,Fuel\n01/03/2024,Shop,1,Fuel\n"), acc, mapping);
    QCOMPARE(r.imported, 2);
    for (const Transaction& t : f.stored(acc))
        QVERIFY(t.categoryId.isEmpty());
    QCOMPARE(f.count("SELECT COUNT(*) FROM categories"), 0);
}

void TestImportService::inspectQifFiles()
{
    Fixture f;
    // Covers three things at once: an account record without an N line, which must not become a
    // source, a name given again later in the other file, and one account type per section.
    const QString a = f.file("a.qif",
                             "!Account\nNMy Savings\n^\n!Type:Bank\nD1/1/2024\nT1\n^\n"
                             "!Account\nVisa\n^\n!Account\nNVisa\n^\n!Type:CCard\nD1/2/2024\nT-1\n^\n"
                             "!Account\nNPurse\n^\n!Type:Cash\nD1/3/2024\nT-1\n^\n");
    const QString b = f.file("b.qif",
                             "!Account\nNVISA\n^\n!Type:CCard\nD1/4/2024\nT-1\n^\n"
                             "!Account\nNBroker\n^\n!Type:Invst\nD1/5/2024\nT-1\n^\n"
                             "!Account\nNHouse\n^\n!Type:Oth A\nD1/6/2024\nT1\n^\n");
    const QString plain = f.file("plain.qif", "!Type:Bank\nD1/7/2024\nT1\n^\nD1/8/2024\nT2\n^\n");
    QSignalSpy progress(&f.service, &ImportService::importProgress);
    // The missing file stands between readable ones and must not stop the inspection of those
    // after it.
    const QifInspection found =
        f.service.inspectQifFiles({a, f.files.filePath("missing.qif"), b, plain});
    // Three records in a.qif, three in b.qif and two in plain.qif.
    QCOMPARE(found.transactionCount, 8);
    QCOMPARE(progress.count(), 0);
    QStringList keys;
    QList<AccountType> types;
    QList<int> counts;
    for (const QifSource& s : found.sources) {
        keys << s.key;
        types << s.suggestedType;
        counts << s.transactionCount;
    }
    QCOMPARE(counts, (QList<int>{1, 2, 1, 1, 1, 2})); // Visa's second in the other file
    // Sources keep the order and the spelling of their first appearance: VISA in b.qif joins Visa
    // from a.qif. A file without an account header is keyed by its full path.
    QCOMPARE(keys, (QStringList{"My Savings", "Visa", "Purse", "Broker", "House", plain}));
    // My Savings and plain.qif both hold !Type:Bank records but suggest Savings and Checking, so
    // the QIF type alone does not decide.
    QCOMPARE(types, (QList<AccountType>{AccountType::Savings, AccountType::CreditCard, AccountType::Cash,
                                        AccountType::Investment, AccountType::Other, AccountType::Checking}));
    // The label shows only the file name, while the key keeps the whole path so that files of the
    // same name in different folders stay apart.
    QCOMPARE(found.sources.last().label, QStringLiteral("plain.qif (no account header)"));
    QVERIFY(found.sources.last().fromFile);
    QVERIFY(!found.sources.first().fromFile);
    QCOMPARE(found.sources.first().label, QStringLiteral("My Savings"));
}

// Numbered from the first record of the first file; an unreadable file
// and one without a readable transaction are named.
void TestImportService::firstUnreadableRecordAcrossQifFiles()
{
    Fixture f;
    const QString acc = f.account("Checking");
    // The category entry at the top is not a transaction and takes no number, so this file holds
    // records 1 and 2.
    const QString first = f.file("first.qif", "!Type:Cat\nNFood\n^\n!Type:Bank\nD1/1/2024\nT1\n^\nD1/2/2024\nT2\n^\n");
    // Holds records 3 to 5: a good one, one with an amount that cannot be read and one without an
    // amount. Record 4 is thus the first unreadable one.
    const QString second = f.file("second.qif", "!Type:Bank\nD1/3/2024\nT3\n^\nD1/4/2024\nT12;50\n^\nD1/5/2024\n^\n");
    const QString nothing = f.file("nothing.qif", "!Type:Bank\nD1/6/2024\n^\n");
    const QString missing = f.files.filePath("missing.qif");
    const ImportResult r =
        f.service.importQifFiles({first, missing, second, nothing}, {{first, acc}, {second, acc}, {nothing, acc}});
    QCOMPARE(r.imported, 3);
    // Records 4 and 5 and the single record of nothing.qif.
    QCOMPARE(r.skipped, 3);
    QCOMPARE(r.firstUnreadableRecord, 4);
    QCOMPARE(r.firstUnreadableText, QStringLiteral("12;50"));
    // Listed in the order the files were given. second.qif is not named because its first record
    // was readable.
    QCOMPARE(r.filesWithNothing, (QStringList{missing, nothing}));
}

void TestImportService::qifPairsAcrossFiles()
{
    Fixture f;
    const QString checking = f.account("Checking");
    const QString savings = f.account("Savings");
    // The mapping keys differ in case from the names in the files; account names are matched
    // without regard to case.
    const ImportResult r = f.service.importQifFiles({f.file("a.qif", kQifA), f.file("b.qif", kQifB)},
                                                    {{"checking", checking}, {"SAVINGS", savings}});
    QCOMPARE(r.imported, 2);
    QCOMPARE(r.transfersLinked, 1);
    QCOMPARE(r.retroactiveLinks, 0);
    const Transaction a = only(f.stored(checking));
    const Transaction b = only(f.stored(savings));
    QCOMPARE(a.transferLinkId, b.id);
    QCOMPARE(a.transferDestAccountId, savings);
    QCOMPARE(b.transferLinkId, a.id);
    QCOMPARE(b.transferDestAccountId, checking);
    // Both legs arrived together, so the memo never gets the arrow hint that marks a leg still
    // waiting for its partner.
    QCOMPARE(a.memo, QStringLiteral("rent fund"));
    QVERIFY(b.memo.isEmpty());
    QCOMPARE(a.amount, qint64(-5000));
}

void TestImportService::qifRetroactiveLink()
{
    Fixture f;
    const QString checking = f.account("Checking");
    const QString savings = f.account("Savings");
    // Only the paying leg is imported. With no partner in sight it is stored unlinked, and the
    // hint in its memo names the account it waits for.
    ImportResult r = f.service.importQifFiles({f.file("a.qif", kQifA)}, {{"Checking", checking}});
    QCOMPARE(r.imported, 1);
    QCOMPARE(r.transfersLinked, 0);
    Transaction waiting = only(f.stored(checking));
    QCOMPARE(waiting.memo, QStringLiteral("[\u2192 Savings] rent fund"));
    QVERIFY(waiting.transferLinkId.isEmpty());
    // Marks the waiting row as synced, so that finding it Pending later proves the linking itself
    // asked for a new sync.
    QVERIFY(f.ledger.exec("UPDATE transactions SET sync_status = 'synced'"));

    // B's file alone, no source named Checking: B gets a hint, both wait.
    const QString bPath = f.file("b.qif", kQifB);
    // Using another account here keeps Savings empty, so the same file can come in again below
    // without being a duplicate.
    QString otherSavings = f.account("Savings 2");
    r = f.service.importQifFiles({bPath}, {{"Savings", otherSavings}});
    QCOMPARE(r.transfersLinked, 0);
    QCOMPARE(only(f.stored(otherSavings)).memo, QStringLiteral("[\u2192 Checking]"));

    // With a source named Checking mapped to the waiting leg's account.
    const QString checkingSource = f.file("c.qif", "!Account\nNChecking\n^\n!Type:Bank\nD6/1/2024\nT1\n^\n");
    r = f.service.importQifFiles({bPath, checkingSource}, {{"Savings", savings}, {"Checking", checking}});
    // The receiving leg and the one record of c.qif.
    QCOMPARE(r.imported, 2);
    // A link to a row stored earlier counts in both totals.
    QCOMPARE(r.transfersLinked, 1);
    QCOMPARE(r.retroactiveLinks, 1);
    const Transaction b = only(f.stored(savings));
    // Fetched by id because Checking now holds two rows: the waiting leg and the record from
    // c.qif.
    const Transaction a = *f.transactions.getById(waiting.id);
    QCOMPARE(a.memo, QStringLiteral("rent fund"));
    QCOMPARE(a.transferLinkId, b.id);
    QCOMPARE(a.transferDestAccountId, savings);
    // Setting the link and taking the hint off the memo together raise the version by one step.
    QCOMPARE(a.version, waiting.version + 1);
    QCOMPARE(a.syncStatus, SyncStatus::Pending);
    QCOMPARE(b.transferLinkId, a.id);
    QCOMPARE(b.transferDestAccountId, checking);
    QVERIFY(b.memo.isEmpty());
    QVERIFY(f.linksAreWhole());
}

void TestImportService::qifPartnerNotStoredFallsBack_data()
{
    QTest::addColumn<bool>("stored");     // the checking leg is already in the ledger
    QTest::addColumn<bool>("checkingFirst");
    QTest::addColumn<int>("retroactive");
    // Each case runs in both file orders, because the leg that is read first must be treated
    // rightly before it is known what becomes of its partner.
    QTest::newRow("duplicate partner, file order A B") << true << true << 1;
    QTest::newRow("duplicate partner, file order B A") << true << false << 1;
    QTest::newRow("refused partner, file order A B") << false << true << 0;
    QTest::newRow("refused partner, file order B A") << false << false << 0;
}

void TestImportService::qifPartnerNotStoredFallsBack()
{
    QFETCH(bool, stored);
    QFETCH(bool, checkingFirst);
    QFETCH(int, retroactive);
    Fixture f;
    const QString checking = f.account("Checking");
    const QString savings = f.account("Savings");
    const QString a = f.file("a.qif", kQifA);
    const QString b = f.file("b.qif", kQifB);
    if (stored)
        QCOMPARE(f.service.importQifFiles({a}, {{"Checking", checking}}).imported, 1);
    // A refused leg: its source maps to an account that does not exist.
    const QString checkingTarget = stored ? checking : QStringLiteral("no-such-account");
    const QList<QString> paths = checkingFirst ? QList<QString>{a, b} : QList<QString>{b, a};
    const ImportResult r =
        f.service.importQifFiles(paths, {{"Checking", checkingTarget}, {"Savings", savings}});
    QCOMPARE(r.imported, 1);
    QCOMPARE(r.duplicates, stored ? 1 : 0);
    QCOMPARE(r.dbFailures, stored ? 0 : 1);
    // A partner left out as a duplicate is still in the ledger, so the new leg links to the stored
    // row. A refused partner is nowhere, so there is nothing to link to.
    QCOMPARE(r.transfersLinked, retroactive);
    QCOMPARE(r.retroactiveLinks, retroactive);
    QVERIFY(f.linksAreWhole());
    const Transaction leg = only(f.stored(savings));
    if (stored) {
        QCOMPARE(leg.transferLinkId, only(f.stored(checking)).id);
        QVERIFY(leg.memo.isEmpty());
    } else {
        // The new leg must not point to the id of a row that was never stored; it falls back to
        // the waiting hint.
        QVERIFY(leg.transferLinkId.isEmpty());
        QCOMPARE(leg.memo, QStringLiteral("[\u2192 Checking]"));
    }
}

void TestImportService::qifHintsAndSelfTransfers()
{
    Fixture f;
    const QString checking = f.account("Checking");
    // The first record names its own account in another case. That is no transfer to wait for, so
    // it gets neither link nor hint.
    const QString self = f.file("s.qif",
                                "!Account\nNChecking\n^\n!Type:Bank\n"
                                "D1/1/2024\nT-1\nPSelf\nL[checking]\n^\n"
                                "D1/2/2024\nT-2\nPTo savings\nL[Savings]\n^\n");
    const QString savingsFile = f.file("b.qif", "!Account\nNSavings\n^\n!Type:Bank\n"
                                                "D1/2/2024\nT2\nPFrom checking\nL[Checking]\n^\n"
                                                "D1/3/2024\nT9\nPPay\n^\n");
    // Savings is skipped, so its rows are unmapped; Checking's legs wait.
    ImportResult r = f.service.importQifFiles({self, savingsFile}, {{"Checking", checking}, {"Savings", ""}});
    QCOMPARE(r.imported, 2);
    QCOMPARE(r.unmapped, 2);
    QCOMPARE(r.transfersLinked, 0);
    QStringList memos;
    for (const Transaction& t : f.stored(checking))
        memos << t.memo;
    // Newest first: the 2 January transfer carries the hint, the self transfer of 1 January has an
    // empty memo.
    QCOMPARE(memos, (QStringList{"[\u2192 Savings]", ""}));
}

void TestImportService::qifCounterpartInSameAccount()
{
    // Counterpart mapped to the same account: a hint, no link.
    Fixture g;
    ImportResult r;
    const QString one = g.account("One");
    r = g.service.importQifFiles({g.file("a.qif", kQifA), g.file("b.qif", kQifB)},
                                 {{"Checking", one}, {"Savings", one}});
    // The legs have opposite amounts, so neither is taken for a duplicate of the other within the
    // shared account.
    QCOMPARE(r.imported, 2);
    QCOMPARE(r.transfersLinked, 0);
    for (const Transaction& t : g.stored(one)) {
        QVERIFY(t.transferLinkId.isEmpty());
        QVERIFY(t.memo.startsWith(QStringLiteral("[\u2192 ")));
    }
}

void TestImportService::qifPayeesCategoriesAndDuplicates()
{
    Fixture f;
    const QString broker = f.account("Broker");
    QVERIFY(LedgerFixtures::insertCategory(f.ledger.database()->db(), "cat-fees", "Fees"));
    // The records cover each way to a payee: action and security give "Buy: ACME", one of them
    // alone is used as it is, and with neither a fixed text is stored. The memorized entry at the
    // end is a template and only counts in metadataSkipped.
    const QString first = f.file("a.qif",
                                 "!Type:Cat\nNDividends\nI\n^\nNfees\nE\n^\n"
                                 "!Account\nNBroker\n^\n!Type:Invst\n"
                                 "D1/1/2024\nNBuy\nYACME\nT-100\nQ10\n^\n"
                                 "D1/2/2024\nYACME\nT5\nLDividends\n^\n"
                                 "D1/3/2024\nNDiv\nT6\nLFees\n^\n"
                                 "D1/4/2024\nT7\nLGadgets:Phone\n^\n"
                                 "!Type:Memorized\nPRent\nT-9\n^\n");
    // Writes the account name in lower case to check that it joins the source of the first file.
    // Its second record has no date and is skipped.
    const QString second = f.file("b.qif", "!Account\nNbroker\n^\n!Type:Invst\nD1/5/2024\nT8\n^\nPno date\n^\n");
    const QHash<QString, QString> mapping{{"BROKER", broker}};
    ImportResult r = f.service.importQifFiles({first, second}, mapping);
    QCOMPARE(r.imported, 5);
    QCOMPARE(r.skipped, 1);
    QCOMPARE(r.metadataSkipped, 1);
    QStringList payees;
    // The list comes newest first; prepending turns it back into date order, which here is also
    // file order.
    for (const Transaction& t : f.stored(broker))
        payees.prepend(t.payee);
    QCOMPARE(payees, (QStringList{"Buy: ACME", "ACME", "Div", "Imported transaction", "Imported transaction"}));
    QCOMPARE(f.count("SELECT COUNT(*) FROM categories WHERE name = 'Dividends' AND category_type = 'income'"), 1);
    // Taken from the category list of the file although no transaction uses it. It stands beside
    // the existing Fees because case matters.
    QCOMPARE(f.count("SELECT COUNT(*) FROM categories WHERE name = 'fees'"), 1);
    // The name with its colon is kept whole. Its type is expense although the amount is positive:
    // the sign does not decide.
    QCOMPARE(f.count("SELECT COUNT(*) FROM categories WHERE name = 'Gadgets:Phone' AND category_type = 'expense'"),
             1);
    QCOMPARE(f.count("SELECT COUNT(*) FROM transactions WHERE category_id = 'cat-fees'"), 1);
    // Fees, Dividends, fees and Gadgets:Phone; the second run must add none.
    QCOMPARE(f.count("SELECT COUNT(*) FROM categories"), 4);

    r = f.service.importQifFiles({first, second}, mapping);
    QCOMPARE(r.imported, 0);
    QCOMPARE(r.duplicates, 5);
    QCOMPARE(f.count("SELECT COUNT(*) FROM categories"), 4);
}

void TestImportService::qifSplits()
{
    Fixture f;
    const QString card = f.account("Card");
    // Of the three split lines only Food is kept. The one that names an account and the one with
    // an empty category are dropped and counted.
    const ImportResult r = f.service.importQifFiles(
        {f.file("s.qif", "!Account\nNCard\n^\n!Type:CCard\nD2/1/2024\nT-30.00\nPMarket\n"
                         "SFood\nEBread\n$-10.00\nS[Cash]\nEcash back\n$-15.00\nS\n$-5.00\n^\n")},
        {{"Card", card}});
    QCOMPARE(r.imported, 1);
    QCOMPARE(r.splitLinesDropped, 2);
    const Transaction t = only(f.stored(card));
    QVERIFY(t.isSplit);
    // The transaction keeps its full -30.00 even though the one line left adds up to just -10.00.
    QCOMPARE(t.amount, qint64(-3000));
    const QList<SplitLine> lines = f.splitLines.getByTransaction(t.id);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().amount, qint64(-1000));
    QCOMPARE(lines.first().memo, QStringLiteral("Bread"));
    QCOMPARE(lines.first().createdAt, t.createdAt);
}

void TestImportService::yenAccountsGetWholeYen_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<qint64>("yen");
    QTest::newRow("whole number") << "500" << qint64(500);
    QTest::newRow("two decimals") << "500.00" << qint64(500);
    QTest::newRow("half up") << "0.50" << qint64(1);
    QTest::newRow("just under half") << "1.49" << qint64(1);
    QTest::newRow("negative half away from zero") << "-2.50" << qint64(-3);
    // The quotes are part of the CSV text, so that the grouping comma does not split the amount.
    QTest::newRow("grouped") << "\"-12,345\"" << qint64(-12345);
}

// Yen are kept in whole units; a bank file's 500 is 500 yen, not 5 yen
// nor 50,000.
void TestImportService::yenAccountsGetWholeYen()
{
    QFETCH(QString, amount);
    QFETCH(qint64, yen);
    Fixture f;
    // The fixture makes accounts in the default currency, so the change to yen is stored before
    // the import looks the account up.
    const QString id = f.account("Tokyo");
    Account account = *f.accounts.getById(id);
    account.currency = Currency::JPY;
    QVERIFY(f.accounts.update(account));
    const QString dollars = f.account("Dollars");
    const QByteArray csv = "Date,Payee,Amount\n01/02/2024,Ramen," + amount.toUtf8() + "\n";
    QCOMPARE(f.service.importCsv(f.file("a.csv", csv), id, CsvMapping()).imported, 1);
    QCOMPARE(only(f.stored(id)).amount, yen);
    // The same file again is a duplicate of the stored whole-yen row.
    QCOMPARE(f.service.importCsv(f.file("a.csv", csv), id, CsvMapping()).duplicates, 1);
    // Dollar accounts keep cents.
    f.service.importCsv(f.file("b.csv", "Date,Payee,Amount\n01/02/2024,Ramen,500\n"), dollars, CsvMapping());
    // The same text, 500, is stored as 50000 cents here and as 500 in the yen account.
    QCOMPARE(only(f.stored(dollars)).amount, qint64(50000));
}

void TestImportService::qifIntoYenAccount()
{
    Fixture f;
    const QString id = f.account("Tokyo");
    Account account = *f.accounts.getById(id);
    account.currency = Currency::JPY;
    QVERIFY(f.accounts.update(account));
    const QString path = f.file("y.qif", "!Account\nNTokyo\n^\n!Type:Bank\nD2/1/2024\nT-3,000.00\nPMarket\n"
                                         "SFood\n$-1,000.50\nSHousehold\n$-1,999.50\n^\n");
    const ImportResult r = f.service.importQifFiles({path}, {{"Tokyo", id}});
    QCOMPARE(r.imported, 1);
    const Transaction t = only(f.stored(id));
    // The total is rounded on its own, -3,000.00 to -3000, and the lines are then made to fit it.
    QCOMPARE(t.amount, qint64(-3000));
    QList<qint64> amounts;
    for (const SplitLine& line : f.splitLines.getByTransaction(t.id))
        amounts << line.amount;
    // Sorted by value, so the check does not depend on the order in which the lines are read back.
    std::sort(amounts.begin(), amounts.end());
    // Rounded one by one the halves would give -1,001 and -2,000: the last
    // line takes the yen of drift so the lines still make -3,000.
    QCOMPARE(amounts, (QList<qint64>{-1999, -1001}));
    // The comparison with stored rows has to use the amount in yen; compared in hundredths, the
    // record would look new.
    QCOMPARE(f.service.importQifFiles({path}, {{"Tokyo", id}}).duplicates, 1);
}

// Split lines whose sum in the file passes the largest amount: adding
// them up to spread the rounding must stop at the bound, not wrap.
void TestImportService::qifSplitsPastTheBoundIntoYen()
{
    Fixture f;
    const QString id = f.account("Tokyo");
    Account account = *f.accounts.getById(id);
    account.currency = Currency::JPY;
    QVERIFY(f.accounts.update(account));
    // Each line is 5,000,000,000,000,000,000 in hundredths, which still fits a qint64 with its
    // limit of about 9.22 times 10 to the 18th. The sum of two lines does not.
    const QString path = f.file("big.qif", "!Account\nNTokyo\n^\n!Type:Bank\nD2/1/2024\nT-1.00\nPMarket\n"
                                           "SFood\n$-50,000,000,000,000,000.00\n"
                                           "SHousehold\n$-50,000,000,000,000,000.00\n^\n");
    QCOMPARE(f.service.importQifFiles({path}, {{"Tokyo", id}}).imported, 1);
    const Transaction t = only(f.stored(id));
    // Starts at 0, so the check below also fails if no split line was stored.
    qint64 lowest = 0;
    for (const SplitLine& line : f.splitLines.getByTransaction(t.id))
        lowest = std::min(lowest, line.amount);
    // Each line is whole yen of its own amount or less: nothing wrapped
    // round to the other sign.
    QVERIFY(lowest < 0);
    QVERIFY(lowest >= -500000000000000000LL);
}

void TestImportService::qifAbortRollsBack()
{
    Fixture f;
    const QString checking = f.account("Checking");
    const QString savings = f.account("Savings");
    // Leaves a waiting leg in Checking, which the second import can link only by updating that
    // row.
    QCOMPARE(f.service.importQifFiles({f.file("a.qif", kQifA)}, {{"Checking", checking}}).imported, 1);
    // Inserts still work, so the import gets as far as the link and fails on the update of the
    // stored leg.
    QVERIFY(f.ledger.exec("CREATE TEMP TRIGGER refuse_updates BEFORE UPDATE ON transactions "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // An ordinary record with a new category, in the same import. Both must disappear with the
    // rollback although nothing was wrong with them.
    const QString other = f.file("o.qif", "!Account\nNOther\n^\n!Type:Bank\nD1/1/2024\nT1\nLNew category\n^\n");
    const ImportResult r = f.service.importQifFiles(
        {other, f.file("b.qif", kQifB), f.file("c.qif", "!Account\nNChecking\n^\n")},
        {{"Savings", savings}, {"Checking", checking}, {"Other", savings}});
    // A link that cannot be written ends the whole import, unlike a single refused row, because
    // otherwise one leg would point to a partner that does not point back.
    QVERIFY(r.aborted);
    QCOMPARE(r.imported, 0);
    QCOMPARE(r.transfersLinked, 0);
    QCOMPARE(r.retroactiveLinks, 0);
    QVERIFY(f.stored(savings).isEmpty());
    QCOMPARE(f.count("SELECT COUNT(*) FROM categories"), 0);
    // The row from the first import stays as it was, still waiting.
    QVERIFY(only(f.stored(checking)).transferLinkId.isEmpty());
    QVERIFY(!f.service.isImporting());
}

// The moc file is included after this because a class with Q_OBJECT that is defined in a .cpp file
// needs its generated code in the same translation unit.
TALLIMOR_TEST_GUILESS_MAIN(TestImportService)
#include "tst_importservice.moc"
