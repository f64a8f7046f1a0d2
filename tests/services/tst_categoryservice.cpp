/*
 * Checks the built-in category tree twice: as plain table data, and as the rows that
 * CategoryService writes from it into a ledger. The table tests fix the counts, the order of
 * parents and children and two literal ids. The seeding tests build a ledger, a repository on its
 * database and a service on that repository, seed, and then find the stored rows through ids
 * recomputed from the table. Since ids come from type, parent and English name, seeding again or
 * in another language must lead to the same ids.
 */
#include "data/CategoryRepository.h"
#include "services/CategoryService.h"
#include "services/DefaultCategories.h"
#include "support/TempLedger.h"
#include "support/TestMain.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

class TestCategoryService : public QObject
{
    Q_OBJECT

private slots:
    void defaultTreeShape();
    // Qt Test runs the slot ending in _data first and then calls defaultIds once for each row
    // added there.
    void defaultIds_data();
    void defaultIds();
    void seedsEmptyLedger();
    void seedsOnlyWithoutLiveCategories_data();
    void seedsOnlyWithoutLiveCategories();
    void reseedOverSoftDeletedTree();
    void translatedNamesKeepEnglishIds();
};

namespace {

// Answers for one language without a compiled catalogue.
class FakeGermanTranslator : public QTranslator
{
public:
    // The null string returned for other contexts and texts tells Qt that there is no translation
    // here, so tr falls back to the English source text.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "CategoryService") != 0)
            return {};
        if (qstrcmp(sourceText, "Groceries") == 0)
            return QStringLiteral("Lebensmittel");
        if (qstrcmp(sourceText, "Maintenance") == 0)
            return QStringLiteral("Instandhaltung");
        return {};
    }
    // The base class reports itself empty until a catalogue is loaded, and installTranslator
    // returns false for an empty translator, which would fail the QVERIFY around it.
    bool isEmpty() const override { return false; }
};

// A top-level row has a null parentName, which becomes an empty QString here. The type and both
// names go in untranslated, so the result does not depend on the language.
QString idOf(const DefaultCategories::Row& row)
{
    return DefaultCategories::categoryId(QString::fromUtf8(row.typeText),
                                         row.parentName ? QString::fromUtf8(row.parentName) : QString(),
                                         QString::fromUtf8(row.englishName));
}

// Enough to find the parent of any default row, because defaultTreeShape makes sure that parents
// are themselves top-level rows.
QString idOfTopLevel(const char* typeText, const char* name)
{
    return DefaultCategories::categoryId(QString::fromUtf8(typeText), QString(), QString::fromUtf8(name));
}

}

static QString parentOf(const DefaultCategories::Row& row)
{
    return row.parentName ? QString::fromUtf8(row.parentName) : QString();
}

void TestCategoryService::defaultTreeShape()
{
    const auto& rows = DefaultCategories::rows();
    QCOMPARE(int(rows.size()), 56);

    QMap<QString, int> byType;
    QStringList taxRelevant;
    QMap<QString, int> childCounts;
    // Filled while walking the table, so a child listed ahead of its parent fails even if the
    // parent follows later. A child of a child fails too, since only top-level names go in.
    QSet<QString> topLevelSoFar;
    QSet<QString> ids;
    for (const auto& row : rows) {
        const QString name = QString::fromUtf8(row.englishName);
        ++byType[QString::fromUtf8(row.typeText)];
        // The tax flag and the tax category must agree: a flagged row names a category, an
        // unflagged one has none.
        QCOMPARE(row.isTaxRelevant, !QString::fromUtf8(row.taxCategory).isEmpty());
        if (row.isTaxRelevant)
            taxRelevant << name;
        const QString parent = parentOf(row);
        if (parent.isEmpty()) {
            topLevelSoFar.insert(name);
        } else {
            QVERIFY2(topLevelSoFar.contains(parent), qPrintable(name + " comes before its parent"));
            ++childCounts[parent];
        }
        // Equal ids collapse in the set, so its final size reveals a collision.
        ids.insert(DefaultCategories::categoryId(QString::fromUtf8(row.typeText), parent, name));
    }
    QCOMPARE(byType.value("expense"), 48);
    QCOMPARE(byType.value("income"), 8);
    QCOMPARE(byType.size(), 2);
    // The list comparison also fixes the order in which the tax rows stand in the table.
    QCOMPARE(taxRelevant, QStringList({ "Charitable Donations", "Medical Expenses", "Business Expenses",
                                        "Home Office", "Education Expenses", "State & Local Taxes",
                                        "Mortgage Interest", "Property Tax", "Interest Income",
                                        "Dividend Income", "Rental Income", "Freelance / Consulting" }));
    // These counts add up to 27 children, which leaves 29 of the 56 rows at the top level.
    const QMap<QString, int> expectedChildren = { { "Business Expenses", 1 }, { "Housing", 3 },
                                                  { "Utilities", 5 }, { "Transportation", 5 },
                                                  { "Entertainment", 3 }, { "Shopping", 3 },
                                                  { "Insurance", 4 }, { "Fees & Charges", 3 } };
    QCOMPARE(childCounts, expectedChildren);
    // The two "Maintenance" rows differ by parent, so all 56 ids are distinct.
    QCOMPARE(ids.size(), 56);
}

void TestCategoryService::defaultIds_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("id");
    // An empty parent keeps its place in the key, hence the two colons in a row. The ids are
    // written out because the other tests recompute them with categoryId and would not notice a
    // change in how it derives them.
    QTest::newRow("top level") << "expense" << "" << "Groceries" << "expense::Groceries"
                               << "f80ec558-0a5d-59fd-bb97-1216bc91c991";
    QTest::newRow("child") << "expense" << "Housing" << "Maintenance" << "expense:Housing:Maintenance"
                           << "daf59c16-ae84-5a09-be11-bd9dcd047413";
}

void TestCategoryService::defaultIds()
{
    QFETCH(QString, type);
    QFETCH(QString, parent);
    QFETCH(QString, name);
    QFETCH(QString, key);
    QFETCH(QString, id);
    QCOMPARE(DefaultCategories::seedKey(type, parent, name), key);
    QCOMPARE(DefaultCategories::categoryId(type, parent, name), id);
}

void TestCategoryService::seedsEmptyLedger()
{
    TempLedger ledger;
    QVERIFY(ledger.isValid());
    CategoryRepository repository(ledger.database());
    CategoryService service(&repository);

    service.seedDefaultsIfNeeded();

    QCOMPARE(repository.count(), 56);
    QCOMPARE(ledger.scalar("SELECT COUNT(*) FROM categories WHERE category_type = 'income'").toInt(), 8);
    QCOMPARE(ledger.scalar("SELECT COUNT(*) FROM categories WHERE is_tax_relevant = 1").toInt(), 12);
    QVERIFY(repository.getById("f80ec558-0a5d-59fd-bb97-1216bc91c991"));
    QVERIFY(repository.getById("daf59c16-ae84-5a09-be11-bd9dcd047413"));

    for (const auto& row : DefaultCategories::rows()) {
        const std::optional<Category> stored = repository.getById(idOf(row));
        // A failed check returns from the test, so the lines below can dereference stored.
        QVERIFY2(stored, row.englishName);
        QCOMPARE(stored->name, QString::fromUtf8(row.englishName));
        QCOMPARE(categoryTypeToString(stored->type), QString::fromUtf8(row.typeText));
        // The parent id is built with the child's own type, so a child filed under a parent of the
        // other type would not match.
        const QString parentId = row.parentName ? idOfTopLevel(row.typeText, row.parentName) : QString();
        QCOMPARE(stored->parentId, parentId);
        QCOMPARE(stored->isTaxRelevant, row.isTaxRelevant);
        QCOMPARE(stored->taxCategory, QString::fromUtf8(row.taxCategory));
        QVERIFY(stored->isDefault);
        QCOMPARE(stored->syncStatus, SyncStatus::Pending);
        QCOMPARE(stored->version, 1);
        QVERIFY(stored->createdAt.isValid());
        QCOMPARE(stored->updatedAt, stored->createdAt);
        QVERIFY(stored->icon.isEmpty() && stored->color.isEmpty() && stored->accountId.isEmpty());
    }
}

void TestCategoryService::seedsOnlyWithoutLiveCategories_data()
{
    QTest::addColumn<bool>("userCategoryDeleted");
    QTest::addColumn<int>("expectedCount");
    QTest::newRow("a user's own category") << false << 1;
    // Count leaves soft-deleted rows out: the table then holds 57 rows, of which the 56 defaults
    // are live.
    QTest::newRow("only a soft-deleted one") << true << 56;
}

void TestCategoryService::seedsOnlyWithoutLiveCategories()
{
    QFETCH(bool, userCategoryDeleted);
    QFETCH(int, expectedCount);
    TempLedger ledger;
    CategoryRepository repository(ledger.database());
    CategoryService service(&repository);
    Category own;
    own.id = "own-category";
    own.name = "Hobbies";
    own.createdAt = own.updatedAt = QDateTime::currentDateTimeUtc();
    QVERIFY(repository.insert(own));
    if (userCategoryDeleted)
        QVERIFY(repository.softDelete(own.id));

    service.seedDefaultsIfNeeded();

    QCOMPARE(repository.count(), expectedCount);
}

void TestCategoryService::reseedOverSoftDeletedTree()
{
    TempLedger ledger;
    CategoryRepository repository(ledger.database());
    CategoryService service(&repository);
    service.seedDefaults();
    // Everything deleted by the user, and "Home Office" gone for good, so
    // it alone can come back, under the parent that stays deleted.
    QVERIFY(ledger.exec("UPDATE categories SET deleted_at = '2025-01-01T00:00:00Z'"));
    const QString homeOffice = DefaultCategories::categoryId("expense", "Business Expenses", "Home Office");
    QVERIFY(ledger.exec("DELETE FROM categories WHERE id = '" + homeOffice + "'"));

    // One call covers one message, and an expected message that does not come fails the test. So
    // the 55 rows still in the table, 56 less "Home Office", must each be refused with a warning.
    for (int i = 0; i < 55; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CategoryRepository::insert failed:"));
    service.seedDefaultsIfNeeded();

    // The deleted rows were neither doubled nor revived: 56 rows are stored, but just one is live.
    QCOMPARE(ledger.scalar("SELECT COUNT(*) FROM categories").toInt(), 56);
    QCOMPARE(repository.count(), 1);
    const std::optional<Category> restored = repository.getById(homeOffice);
    QVERIFY(restored && !restored->isDeleted());
    QCOMPARE(restored->parentId, idOfTopLevel("expense", "Business Expenses"));
}

void TestCategoryService::translatedNamesKeepEnglishIds()
{
    FakeGermanTranslator german;
    QVERIFY(QCoreApplication::installTranslator(&german));
    TempLedger ledger;
    CategoryRepository repository(ledger.database());
    CategoryService service(&repository);
    service.seedDefaultsIfNeeded();
    // The translator is needed during seeding alone; the names checked below are read back from
    // the ledger.
    QCoreApplication::removeTranslator(&german);

    QSet<QString> expectedIds;
    for (const auto& row : DefaultCategories::rows())
        expectedIds.insert(idOf(row));
    QSet<QString> storedIds;
    for (const Category& category : repository.getAll())
        storedIds.insert(category.id);
    QCOMPARE(storedIds, expectedIds);

    QCOMPARE(repository.getById("f80ec558-0a5d-59fd-bb97-1216bc91c991")->name, QString("Lebensmittel"));
    const QString transportMaintenance = DefaultCategories::categoryId("expense", "Transportation", "Maintenance");
    QCOMPARE(repository.getById(transportMaintenance)->name, QString("Instandhaltung"));
    // The translator has no entry for "Housing", so the English text was stored.
    QCOMPARE(repository.getById(idOfTopLevel("expense", "Housing"))->name, QString("Housing"));
}

// The moc include has to follow in this file because the Q_OBJECT class is declared in a .cpp and
// not in a header.
TALLIMOR_TEST_GUILESS_MAIN(TestCategoryService)
#include "tst_categoryservice.moc"
