#include "services/DefaultCategories.h"
#include "support/TestMain.h"

#include <QMap>
#include <QSet>

class TestCategoryService : public QObject
{
    Q_OBJECT

private slots:
    void defaultTreeShape();
    void defaultIds_data();
    void defaultIds();
};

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
    QSet<QString> topLevelSoFar;
    QSet<QString> ids;
    for (const auto& row : rows) {
        const QString name = QString::fromUtf8(row.englishName);
        ++byType[QString::fromUtf8(row.typeText)];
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
        ids.insert(DefaultCategories::categoryId(QString::fromUtf8(row.typeText), parent, name));
    }
    QCOMPARE(byType.value("expense"), 48);
    QCOMPARE(byType.value("income"), 8);
    QCOMPARE(byType.size(), 2);
    QCOMPARE(taxRelevant, QStringList({ "Charitable Donations", "Medical Expenses", "Business Expenses",
                                        "Home Office", "Education Expenses", "State & Local Taxes",
                                        "Mortgage Interest", "Property Tax", "Interest Income",
                                        "Dividend Income", "Rental Income", "Freelance / Consulting" }));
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

TALLIMOR_TEST_GUILESS_MAIN(TestCategoryService)
#include "tst_categoryservice.moc"
