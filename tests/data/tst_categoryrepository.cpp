/*
 * Checks the category repository against a fresh SQLite ledger per test run: what is stored and
 * read back, when categoriesChanged is emitted and which writes are refused. Records come from one
 * helper with fixed times and are then altered where a test needs it. An unexpected warning counts
 * as a failure, so a test that provokes one must announce it beforehand. Parent links are enforced
 * as foreign keys, so a parent has to be inserted before its child unless the checks are switched
 * off.
 */
#include "data/CategoryRepository.h"
#include "support/LedgerFixtures.h"
#include "support/LedgerRows.h"
#include "support/TempLedger.h"
#include "support/TestMain.h"

#include <QRegularExpression>
#include <QSignalSpy>

using LedgerRows::utc;

namespace {

// Builds a plain record that insert accepts. The times are set because an unset creation time is
// refused, and they are fixed so that tests can compare them exactly. Without a parentId the
// category is top level; the fields not set here keep Category's own defaults.
Category category(const QString& id, const QString& name, const QString& parentId = {})
{
    Category c;
    c.id = id;
    c.name = name;
    c.parentId = parentId;
    c.createdAt = utc("2025-03-14T09:26:53Z");
    c.updatedAt = c.createdAt;
    return c;
}

// The names of categories or of their labels, in list order.
template <typename Record>
QStringList names(const QList<Record>& records)
{
    QStringList result;
    for (const Record& r : records)
        result << r.name;
    return result;
}

}

// The tests share no data members. Qt Test runs init before each test function and, where there is
// a table, before each of its rows.
class TestCategoryRepository : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTrip();
    void emptyReferencesStoreNull();
    void getAllOrderAndDeleted();
    void getByName_data();
    void getByName();
    void categoryPath_data();
    void categoryPath();
    void count();
    void writesSignal();
    void refusedWrites_data();
    void refusedWrites();
    void softDelete();
    void syncMarks();
    void failedBulkWriteLogs();
};

// Has to be done here and not once at the start, because Qt Test drops the pattern when a test
// function ends. Warnings announced with ignoreMessage are exempt.
void TestCategoryRepository::init()
{
    // A warning no test expects is a fault (markSynced, reads stay silent).
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

// Writes a category with distinctive values and reads it back, then checks the stored text and the
// reading of forms that the repository itself does not write.
void TestCategoryRepository::roundTrip()
{
    TempLedger ledger;
    QVERIFY(ledger.isValid());
    CategoryRepository repo(ledger.database());
    // Inserted first because c1 names it as parent, and an unknown parent is refused.
    QVERIFY(repo.insert(category(QStringLiteral("top"), QStringLiteral("Utilities"))));

    Category c = category(QStringLiteral("c1"), QStringLiteral("Electric"), QStringLiteral("top"));
    c.type = CategoryType::Income;
    c.isTaxRelevant = true;
    c.taxCategory = QStringLiteral("Schedule C");
    c.icon = QStringLiteral("bolt");
    c.color = QStringLiteral("#FFAA00");
    c.isDefault = true;
    c.accountId = QStringLiteral("acc-1");
    c.version = 4;
    c.syncStatus = SyncStatus::Conflict;
    c.serverId = QStringLiteral("srv-9");
    c.updatedAt = utc("2025-03-15T10:00:00Z");
    c.deletedAt = utc("2025-03-16T10:00:00Z");  // insert never writes it
    QVERIFY(repo.insert(c));

    const std::optional<Category> read = repo.getById(QStringLiteral("c1"));
    QVERIFY(read);
    QCOMPARE(read->name, c.name);
    QCOMPARE(read->type, CategoryType::Income);
    QCOMPARE(read->parentId, QStringLiteral("top"));
    QVERIFY(read->isTaxRelevant);
    QCOMPARE(read->taxCategory, c.taxCategory);
    QCOMPARE(read->icon, c.icon);
    QCOMPARE(read->color, c.color);
    QVERIFY(read->isDefault);
    QCOMPARE(read->accountId, c.accountId);
    QCOMPARE(read->version, 4);
    QCOMPARE(read->syncStatus, SyncStatus::Conflict);
    QCOMPARE(read->serverId, c.serverId);
    QCOMPARE(read->createdAt, c.createdAt);
    QCOMPARE(read->updatedAt, c.updatedAt);
    QVERIFY(!read->deletedAt);
    // Looks at the column itself, since getById would hide a wrong stored form that it converts
    // back.
    QCOMPARE(LedgerRows::value(ledger.database(), QStringLiteral("SELECT created_at FROM categories WHERE id = 'c1'"))
                 .toString(),
             QStringLiteral("2025-03-14T09:26:53Z"));

    // Other writers leave SQLite's zone-less form; it is UTC. An unknown
    // type text falls back on expense.
    QVERIFY(ledger.exec(QStringLiteral("UPDATE categories SET updated_at = '2025-03-14 09:26:53', "
                                       "category_type = 'bogus' WHERE id = 'c1'")));
    // The unknown type does not spoil the read: the row still comes back, with Expense in place of
    // its earlier Income.
    const std::optional<Category> again = repo.getById(QStringLiteral("c1"));
    QCOMPARE(again->updatedAt, utc("2025-03-14T09:26:53Z"));
    QCOMPARE(again->type, CategoryType::Expense);
    QVERIFY(!repo.getById(QStringLiteral("nope")));
}

// An empty reference must become SQL NULL. A foreign key does not check NULL, but an empty text
// would be looked up as the id of a parent and refused.
void TestCategoryRepository::emptyReferencesStoreNull()
{
    TempLedger ledger;
    CategoryRepository repo(ledger.database());
    QVERIFY(repo.insert(category(QStringLiteral("c1"), QStringLiteral("Food"))));
    // The table holds a single row at this point, so the query needs no WHERE.
    QVERIFY(LedgerRows::value(ledger.database(), QStringLiteral("SELECT parent_id FROM categories")).isNull());
    QVERIFY(LedgerRows::value(ledger.database(), QStringLiteral("SELECT account_id FROM categories")).isNull());
    QVERIFY(!repo.getById(QStringLiteral("c1"))->hasParent());

    // An update back to top level clears the reference the same way.
    QVERIFY(repo.insert(category(QStringLiteral("c2"), QStringLiteral("Dining"), QStringLiteral("c1"))));
    // Taken from the store and not built anew, so the parent is the only field the test changes.
    Category c2 = *repo.getById(QStringLiteral("c2"));
    c2.parentId.clear();
    QVERIFY(repo.update(c2));
    QVERIFY(LedgerRows::value(ledger.database(), QStringLiteral("SELECT parent_id FROM categories WHERE id = 'c2'"))
                .isNull());
}

// Names sort by byte value: B (66), Z (90), a (97). Insertion order would not give this result,
// nor would the lower-case ids, which sort as apple, banana, zebra.
void TestCategoryRepository::getAllOrderAndDeleted()
{
    TempLedger ledger;
    CategoryRepository repo(ledger.database());
    for (const char* name : {"apple", "Zebra", "Banana", "Gone"})
        QVERIFY(repo.insert(category(QString::fromLatin1(name).toLower(), QString::fromLatin1(name))));
    QVERIFY(repo.softDelete(QStringLiteral("gone")));

    QCOMPARE(names(repo.getAll()), (QStringList{"Banana", "Zebra", "apple"}));
    const QList<CategoryRepository::Label> labels = repo.getAllLabels();
    QCOMPARE(names(labels), (QStringList{"Banana", "Zebra", "apple"}));
    QCOMPARE(labels[0].id, QStringLiteral("banana"));
    // getById still finds a deleted category, unlike the two lists.
    const std::optional<Category> gone = repo.getById(QStringLiteral("gone"));
    QVERIFY(gone && gone->isDeleted());
}

// An empty expectedId means that nothing may be found. The lookup takes the name whole and
// exactly: case and a trailing blank count, and a path is not split into its parts.
void TestCategoryRepository::getByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expectedId");

    QTest::newRow("exact") << "Groceries" << "g1";
    QTest::newRow("case differs") << "groceries" << "";
    QTest::newRow("trailing blank") << "Groceries " << "";
    QTest::newRow("path text") << "Utilities > Electric" << "";
    QTest::newRow("own name of a child") << "Electric" << "e1";
    QTest::newRow("only deleted") << "Old" << "";
    QTest::newRow("duplicate: first stored") << "Dup" << "z-dup";
}

// Builds the same small set for each row, with a child, a deleted category and two that share a
// name, and then looks up one name.
void TestCategoryRepository::getByName()
{
    QFETCH(QString, name);
    QFETCH(QString, expectedId);

    TempLedger ledger;
    CategoryRepository repo(ledger.database());
    QVERIFY(repo.insert(category(QStringLiteral("g1"), QStringLiteral("Groceries"))));
    QVERIFY(repo.insert(category(QStringLiteral("u1"), QStringLiteral("Utilities"))));
    QVERIFY(repo.insert(category(QStringLiteral("e1"), QStringLiteral("Electric"), QStringLiteral("u1"))));
    QVERIFY(repo.insert(category(QStringLiteral("o1"), QStringLiteral("Old"))));
    QVERIFY(repo.softDelete(QStringLiteral("o1")));
    // Stored first but sorting after its twin by id.
    QVERIFY(repo.insert(category(QStringLiteral("z-dup"), QStringLiteral("Dup"))));
    // By id a-dup would come first, so finding z-dup shows that the row stored earlier wins.
    QVERIFY(repo.insert(category(QStringLiteral("a-dup"), QStringLiteral("Dup"))));

    const std::optional<Category> found = repo.getByName(name);
    // A missing result becomes a null QString, which compares equal to the empty text in the
    // table.
    QCOMPARE(found ? found->id : QString(), expectedId);
}

// Paths run from the top level down. Broken chains are not errors: an unknown id gives an empty
// path, and a missing parent makes the path start at the highest category that could be found.
void TestCategoryRepository::categoryPath_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("path");

    QTest::newRow("empty id") << "" << "";
    QTest::newRow("unknown id") << "nope" << "";
    QTest::newRow("top level") << "home" << "Home";
    QTest::newRow("two levels") << "util" << "Home > Utilities";
    QTest::newRow("three levels") << "electric" << "Home > Utilities > Electric";
    QTest::newRow("soft-deleted parent") << "snacks" << "Food > Snacks";
    QTest::newRow("missing parent") << "orphan" << "Orphan";
    QTest::newRow("missing grandparent") << "orphan-child" << "Orphan > Child";
    // Going up from loop-a meets Loop A, Loop B, Loop A and so on until 16 names are collected.
    // The 16th is a Loop B and stands first in the path, so eight pairs of B and A are expected.
    QStringList loop;
    for (int i = 0; i < 8; ++i)
        loop << QStringLiteral("Loop B") << QStringLiteral("Loop A");
    QTest::newRow("parents in a loop: 16 names") << "loop-a" << loop.join(QStringLiteral(" > "));
}

// Builds one set of categories with sound, deleted, missing and circular parents, and asks for a
// single path in it per row.
void TestCategoryRepository::categoryPath()
{
    QFETCH(QString, id);
    QFETCH(QString, path);

    TempLedger ledger;
    QSqlDatabase& db = ledger.database()->db();
    CategoryRepository repo(ledger.database());
    // Writes with the fixture on the given connection and not through the repository. An empty
    // parent stands for top level.
    const auto add = [&db](const char* id, const char* name, const char* parent) {
        return LedgerFixtures::insertCategory(db, QString::fromLatin1(id), QString::fromLatin1(name),
                                              QString::fromLatin1(parent));
    };
    QVERIFY(add("home", "Home", ""));
    QVERIFY(add("util", "Utilities", "home"));
    QVERIFY(add("electric", "Electric", "util"));
    QVERIFY(add("food", "Food", ""));
    QVERIFY(add("snacks", "Snacks", "food"));
    QVERIFY(repo.softDelete(QStringLiteral("food")));
    // A parent that is gone for good: only a writer without foreign keys
    // (an older file, a restore) can leave such a row.
    QVERIFY(ledger.exec(QStringLiteral("PRAGMA foreign_keys = OFF")));
    QVERIFY(add("orphan", "Orphan", "ghost"));
    QVERIFY(add("orphan-child", "Child", "orphan"));
    // loop-a names a parent that is added only by the next call, which an active foreign key would
    // refuse.
    QVERIFY(add("loop-a", "Loop A", "loop-b"));
    QVERIFY(add("loop-b", "Loop B", "loop-a"));
    QVERIFY(ledger.exec(QStringLiteral("PRAGMA foreign_keys = ON")));

    QCOMPARE(repo.categoryPath(id), path);
}

// Only live categories count: two deletions bring the number from 2 back to 0, although a soft
// delete keeps the rows.
void TestCategoryRepository::count()
{
    TempLedger ledger;
    CategoryRepository repo(ledger.database());
    QCOMPARE(repo.count(), 0);
    QVERIFY(repo.insert(category(QStringLiteral("a"), QStringLiteral("A"))));
    QVERIFY(repo.insert(category(QStringLiteral("b"), QStringLiteral("B"))));
    QCOMPARE(repo.count(), 2);
    QVERIFY(repo.softDelete(QStringLiteral("a")));
    QVERIFY(repo.softDelete(QStringLiteral("b")));
    QCOMPARE(repo.count(), 0);
}

// Follows one record through insert, update and storePulled, with one signal per write. The same
// altered record goes through both overwriting calls, which shows what each takes from it.
void TestCategoryRepository::writesSignal()
{
    TempLedger ledger;
    CategoryRepository repo(ledger.database());
    QSignalSpy spy(&repo, &CategoryRepository::categoriesChanged);

    Category c = category(QStringLiteral("c1"), QStringLiteral("Food"));
    QVERIFY(repo.insert(c));
    QCOMPARE(spy.count(), 1);

    c.name = QStringLiteral("Groceries");
    // update must ignore this and the next three values. storePulled takes them, apart from the
    // creation time, which stays that of the insert.
    c.createdAt = utc("2030-01-01T00:00:00Z");
    c.updatedAt = utc("2025-04-01T08:00:00Z");
    c.version = 7;
    c.syncStatus = SyncStatus::Synced;
    QVERIFY(repo.update(c));
    QCOMPARE(spy.count(), 2);
    // The user's edit: one version more than stored, pending, updated now.
    Category read = *repo.getById(QStringLiteral("c1"));
    QCOMPARE(read.name, QStringLiteral("Groceries"));
    // The insert stored version 1 and the edit adds one; the record's 7 is not used.
    QCOMPARE(read.version, 2);
    QCOMPARE(read.syncStatus, SyncStatus::Pending);
    QVERIFY(read.updatedAt > c.updatedAt);
    QCOMPARE(read.createdAt, utc("2025-03-14T09:26:53Z"));

    // A pulled record is stored as given.
    QVERIFY(repo.storePulled(c));
    QCOMPARE(spy.count(), 3);
    read = *repo.getById(QStringLiteral("c1"));
    QCOMPARE(read.version, 7);
    QCOMPARE(read.syncStatus, SyncStatus::Synced);
    QCOMPARE(read.updatedAt, c.updatedAt);
    QCOMPARE(read.createdAt, utc("2025-03-14T09:26:53Z"));

    // No row with that id: success, nothing stored, still announced.
    QVERIFY(repo.update(category(QStringLiteral("ghost"), QStringLiteral("Ghost"))));
    QVERIFY(repo.softDelete(QStringLiteral("ghost")));
    // The three signals so far plus one for each of the two calls on the unknown id.
    QCOMPARE(spy.count(), 5);
    // Still one row, so update does not fall back on inserting.
    QCOMPARE(ledger.scalar(QStringLiteral("SELECT COUNT(*) FROM categories")).toInt(), 1);
}

// Each row pairs a method with a record that it must refuse. The records for storePulled and
// update carry the id c1, which the test has stored, because an update of an unknown id succeeds
// without writing.
void TestCategoryRepository::refusedWrites_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<Category>("record");

    Category duplicate = category(QStringLiteral("c1"), QStringLiteral("Again"));
    Category noParent = category(QStringLiteral("c2"), QStringLiteral("Child"), QStringLiteral("ghost"));
    Category noCreated = category(QStringLiteral("c3"), QStringLiteral("Undated"));
    noCreated.createdAt = QDateTime();
    Category noUpdated = category(QStringLiteral("c1"), QStringLiteral("Renamed"));
    noUpdated.updatedAt = QDateTime();
    Category badParent = category(QStringLiteral("c1"), QStringLiteral("Renamed"), QStringLiteral("ghost"));

    QTest::newRow("insert duplicate id") << "insert" << duplicate;
    QTest::newRow("insert unknown parent") << "insert" << noParent;
    QTest::newRow("insert unset created time") << "insert" << noCreated;
    QTest::newRow("pulled with unset updated time") << "storePulled" << noUpdated;
    QTest::newRow("update unknown parent") << "update" << badParent;
}

// A refusal must return false, warn under the method's own name, emit nothing and leave the table
// as it was.
void TestCategoryRepository::refusedWrites()
{
    QFETCH(QString, operation);
    QFETCH(Category, record);

    TempLedger ledger;
    CategoryRepository repo(ledger.database());
    QVERIFY(repo.insert(category(QStringLiteral("c1"), QStringLiteral("Food"))));
    QSignalSpy spy(&repo, &CategoryRepository::categoriesChanged);

    // Without this, init would turn the warning into a failure. The test also fails if the warning
    // does not come.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^CategoryRepository::%1 failed: \".+\"$").arg(operation)));
    // A text that is not named here runs as update, so a new operation needs a branch of its own.
    const bool stored = operation == QLatin1String("insert") ? repo.insert(record)
        : operation == QLatin1String("storePulled")          ? repo.storePulled(record)
                                                             : repo.update(record);
    QVERIFY(!stored);
    QCOMPARE(spy.count(), 0);
    // Still Food, and alone: the stored row was not renamed and no second one was added.
    QCOMPARE(names(repo.getAll()), QStringList{"Food"});
}

// Checks the marks that a deletion leaves on its own row, and that it does not spread to the
// children.
void TestCategoryRepository::softDelete()
{
    TempLedger ledger;
    CategoryRepository repo(ledger.database());
    Category parent = category(QStringLiteral("p"), QStringLiteral("Parent"));
    parent.syncStatus = SyncStatus::Synced;
    QVERIFY(repo.insert(parent));
    QVERIFY(repo.insert(category(QStringLiteral("k"), QStringLiteral("Kid"), QStringLiteral("p"))));

    // The second of slack on either side allows for a stored time cut to whole seconds. A deletion
    // at 10:00:00.700 kept as 10:00:00 would lie before an exact bound taken at 10:00:00.600.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    QVERIFY(repo.softDelete(QStringLiteral("p")));
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);

    const Category deleted = *repo.getById(QStringLiteral("p"));
    QVERIFY(deleted.deletedAt);
    QCOMPARE(deleted.syncStatus, SyncStatus::Pending);
    QCOMPARE(*deleted.deletedAt, deleted.updatedAt);
    QVERIFY(deleted.updatedAt >= before && deleted.updatedAt <= after);
    QCOMPARE(deleted.createdAt, parent.createdAt);
    QVERIFY(LedgerRows::value(ledger.database(), QStringLiteral("SELECT deleted_at FROM categories WHERE id = 'p'"))
                .toString()
                .endsWith(QLatin1Char('Z')));

    // The child stays live and keeps its parent.
    const Category kid = *repo.getById(QStringLiteral("k"));
    QVERIFY(!kid.isDeleted());
    QCOMPARE(kid.parentId, QStringLiteral("p"));
}

// Covers the bulk return to pending and the marking of a single row as synced, and how both bear
// on getPending.
void TestCategoryRepository::syncMarks()
{
    TempLedger ledger;
    CategoryRepository repo(ledger.database());
    // Every status is present on a live row, and the deleted row is there to be left out of the
    // resync.
    const struct {
        const char* id;
        SyncStatus status;
        bool deleted;
    } rows[] = {
        {"synced-1", SyncStatus::Synced, false},   {"synced-2", SyncStatus::Synced, false},
        {"conflict", SyncStatus::Conflict, false}, {"pending", SyncStatus::Pending, false},
        {"deleted-synced", SyncStatus::Synced, true},
    };
    for (const auto& row : rows) {
        Category c = category(QString::fromLatin1(row.id), QString::fromLatin1(row.id));
        c.syncStatus = row.status;
        QVERIFY(repo.insert(c));
    }
    // Deleted with plain SQL because softDelete would make the row pending, and then its status
    // alone would keep it out of the count.
    QVERIFY(ledger.exec(QStringLiteral("UPDATE categories SET deleted_at = '2025-01-01T00:00:00Z' "
                                       "WHERE id = 'deleted-synced'")));
    QCOMPARE(repo.getPending().size(), 1);

    QSignalSpy spy(&repo, &CategoryRepository::categoriesChanged);
    // synced-1, synced-2 and conflict change; the pending row needs no change and the deleted one
    // is left alone. The repeat finds nothing, returns 0 and emits no signal.
    QCOMPARE(repo.markAllPendingForResync(), 3);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(repo.markAllPendingForResync(), 0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(repo.getById(QStringLiteral("deleted-synced"))->syncStatus, SyncStatus::Synced);
    QCOMPARE(repo.getById(QStringLiteral("synced-1"))->updatedAt, utc("2025-03-14T09:26:53Z"));

    QVERIFY(repo.markSynced(QStringLiteral("pending"), QStringLiteral("srv-1")));
    QVERIFY(repo.markSynced(QStringLiteral("ghost"), QStringLiteral("srv-2")));
    QCOMPARE(spy.count(), 1);
    const Category marked = *repo.getById(QStringLiteral("pending"));
    QCOMPARE(marked.syncStatus, SyncStatus::Synced);
    QCOMPARE(marked.serverId, QStringLiteral("srv-1"));
    // Marking as synced is not an edit, so neither the version nor the change time moves.
    QCOMPARE(marked.version, 1);
    QCOMPARE(marked.updatedAt, utc("2025-03-14T09:26:53Z"));
    // A deleted row is pending again and still pushed.
    QVERIFY(repo.softDelete(QStringLiteral("pending")));
    // Three rows from the resync and the one just deleted; deleted-synced is still not pending.
    QCOMPARE(repo.getPending().size(), 4);
}

// With updates refused, the three writes report failure differently: the bulk call by a count of 0
// and a warning, softDelete by false and a warning, and markSynced by false alone.
void TestCategoryRepository::failedBulkWriteLogs()
{
    TempLedger ledger;
    CategoryRepository repo(ledger.database());
    Category c = category(QStringLiteral("c1"), QStringLiteral("Food"));
    c.syncStatus = SyncStatus::Synced;
    QVERIFY(repo.insert(c));
    QVERIFY(ledger.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON categories "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    QSignalSpy spy(&repo, &CategoryRepository::categoriesChanged);

    // A plain string has to match the whole message. The quoted part is the text of a QSqlError,
    // which puts the database's message before the driver's.
    QTest::ignoreMessage(QtWarningMsg, "CategoryRepository::markAllPendingForResync failed: \"refused Unable to fetch row\"");
    QCOMPARE(repo.markAllPendingForResync(), 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^CategoryRepository::softDelete failed: ")));
    QVERIFY(!repo.softDelete(QStringLiteral("c1")));
    // No message is announced for this call, so a warning from it would fail the test through
    // init.
    QVERIFY(!repo.markSynced(QStringLiteral("c1"), QStringLiteral("srv")));
    QCOMPARE(spy.count(), 0);
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here as well.
TALLIMOR_TEST_GUILESS_MAIN(TestCategoryRepository)
#include "tst_categoryrepository.moc"
