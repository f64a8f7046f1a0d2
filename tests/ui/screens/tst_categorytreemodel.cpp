/*
 * Checks how CategoryTreeModel turns a flat list of categories into a tree, what its three columns
 * show and how rows are looked up by id. Most cases build categories by hand, load them with
 * setCategories and compare the tree flattened to paths; two take categories from the database of
 * an AppStateFixture instead. Where QAbstractItemModelTester is used, it is attached before the
 * first load, so it watches the model change and not just the finished tree. The translation cases
 * also read the database directly, to tell the word shown from the word stored.
 */
#include "app/AppState.h"
#include "data/CategoryRepository.h"
#include "support/AppStateFixture.h"
#include "support/InterfaceLanguage.h"
#include "support/TestMain.h"
#include "ui/screens/CategoryTreeModel.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QFont>
#include <QSqlQuery>
#include <functional>

namespace {

// Leaves the tax fields and timestamps as Category sets them, so a test that depends on those
// fills them in itself. An empty parentId stands for a top-level category.
Category category(const QString& id, const QString& name, const QString& parentId = QString(),
                  CategoryType type = CategoryType::Expense)
{
    Category c;
    c.id = id;
    c.name = name;
    c.parentId = parentId;
    c.type = type;
    return c;
}

// Every node reachable from the root, depth first: "name" or "parent/name".
QStringList paths(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex(),
                  const QString& prefix = QString())
{
    // Walks column 0 alone, since the children are looked up below that column. A child's prefix
    // is its parent's path plus a slash, so "Transportation/Gas/Fuel" shows three levels. The
    // recursion ends only if the model has no loop, which is why the ring cases below matter.
    QStringList result;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        const QString path = prefix + index.data().toString();
        result << path;
        result << paths(model, index, path + QLatin1Char('/'));
    }
    return result;
}

}

class TestCategoryTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void seededTreeUnderTheTester()
    {
        AppStateFixture fixture;
        QVERIFY(fixture.isValid());
        const QList<Category> seeded = fixture.state()->categories()->getAll();
        // Guards the comparisons that follow: with an empty or tiny seed, comparing sizes would
        // prove little.
        QVERIFY(seeded.size() > 40);

        CategoryTreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setCategories(seeded);
        // The tester reports a broken model rule as a test failure but cannot return from this
        // function, so the test stops here itself.
        QVERIFY(!QTest::currentTestFailed());

        // Every category is in the tree exactly once, subcategories under their parents.
        const QStringList all = paths(model);
        // Equal sizes rule out both lost and repeated categories; the three paths then pin the
        // nesting, with Gas appearing under two different parents.
        QCOMPARE(all.size(), seeded.size());
        QVERIFY(all.contains("Utilities/Gas"));
        QVERIFY(all.contains("Transportation/Gas/Fuel"));
        QVERIFY(all.contains("Business Expenses/Home Office"));

        // A second load replaces the tree whole.
        model.setCategories(seeded.mid(0, 5));
        QVERIFY(!QTest::currentTestFailed());
        // Had the second load added to the first, the count would exceed five.
        QVERIFY(paths(model).size() <= 5);
    }

    void emptyList()
    {
        CategoryTreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Loads one category first, so that the empty list has something to remove; an empty model
        // given an empty list would pass without clearing anything.
        model.setCategories({category("a", "A")});
        model.setCategories({});
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 3);
        QVERIFY(!model.index(0, 0).isValid());
        QVERIFY(!model.indexForId("a").isValid());
        // An invalid index gives a Category with an empty id, so callers can test the id instead
        // of checking the index first.
        QVERIFY(model.categoryAt(QModelIndex()).id.isEmpty());
    }

    void placement_data()
    {
        QTest::addColumn<QList<Category>>("categories");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("child under its parent")
            << QList<Category>{category("p", "Parent"), category("c", "Child", "p")}
            << QStringList{"Parent", "Parent/Child"};
        QTest::newRow("orphaned child is top-level")
            << QList<Category>{category("c", "Child", "gone"), category("p", "Parent")}
            << QStringList{"Child", "Parent"};
        // A category that is its own parent is placed at the top; hung below itself it could not
        // be reached from the root.
        QTest::newRow("own id as parent")
            << QList<Category>{category("s", "Self", "s")} << QStringList{"Self"};
        // A and B form the loop and both move to the top. C only points at a member of the loop,
        // so it keeps its place under A.
        QTest::newRow("two naming each other, one child below")
            << QList<Category>{category("a", "A", "b"), category("b", "B", "a"), category("c", "C", "a")}
            << QStringList{"A", "A/C", "B"};
        // X names Z, Z names Y and Y names X, so no member has a parent outside the ring and all
        // three become top-level.
        QTest::newRow("three in a ring")
            << QList<Category>{category("x", "X", "z"), category("y", "Y", "x"), category("z", "Z", "y")}
            << QStringList{"X", "Y", "Z"};
        QTest::newRow("repeated id keeps the later")
            << QList<Category>{category("d", "Old"), category("d", "New")} << QStringList{"New"};
    }

    void placement()
    {
        QFETCH(QList<Category>, categories);
        QFETCH(QStringList, expected);
        CategoryTreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setCategories(categories);
        // Children are stored in id order; the window's proxy sorts by name.
        QCOMPARE(paths(model), expected);
    }

    void cellData()
    {
        Category salary = category("i", "Salary", QString(), CategoryType::Income);
        Category taxes = category("t", "Taxes");
        taxes.isTaxRelevant = true;
        taxes.taxCategory = "salt";
        Category stale = category("s", "Stale code");
        stale.taxCategory = "old_code"; // not tax-relevant: no code shown
        Category moved = category("m", "Moved", QString(), CategoryType::Transfer);
        Category child = category("k", "Child", "t");

        CategoryTreeModel model;
        model.setCategories({salary, taxes, stale, moved, child});
        // Rows are found by id because storage order differs from the order given: the top level
        // is i, m, s, t, so Salary is row 0 and Taxes row 3. All four are top-level, which is why
        // index() is called without a parent below.
        const QModelIndex incomeRow = model.indexForId("i");
        const QModelIndex parentRow = model.indexForId("t");

        QCOMPARE(model.index(incomeRow.row(), 1).data().toString(), QString("Income"));
        QCOMPARE(model.index(incomeRow.row(), 1).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 136, 0));
        QCOMPARE(model.index(parentRow.row(), 1).data().toString(), QString("Expense"));
        // An invalid value leaves the text colour to the view; green is set for income, not for
        // expense.
        QVERIFY(!model.index(parentRow.row(), 1).data(Qt::ForegroundRole).isValid());
        QCOMPARE(model.index(model.indexForId("m").row(), 1).data().toString(), QString("Transfer"));

        QCOMPARE(model.index(parentRow.row(), 2).data().toString(), QString("salt"));
        QCOMPARE(model.index(model.indexForId("s").row(), 2).data().toString(), QString());

        // Taxes holds the child k and is bold in column 0; Salary has no child and sets no font.
        // The type cell beside Taxes sets none either, so the bold stays with the name.
        QVERIFY(parentRow.data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(!incomeRow.data(Qt::FontRole).isValid());
        QVERIFY(!model.index(parentRow.row(), 1).data(Qt::FontRole).isValid());

        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("Category"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("Type"));
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QString("Tax Code"));
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    }

    void translatedTypes_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // The type travels as an int and is cast back in the test. The stored word repeats for
        // each language on purpose: it must not follow the translation.
        const auto income = int(CategoryType::Income);
        const auto expense = int(CategoryType::Expense);
        const auto transfer = int(CategoryType::Transfer);
        QTest::newRow("en income") << "en" << income << "income" << "Income";
        QTest::newRow("es income") << "es" << income << "income" << "Ingreso";
        QTest::newRow("es expense") << "es" << expense << "expense" << "Gasto";
        QTest::newRow("es transfer") << "es" << transfer << "transfer" << "Transferencia";
        QTest::newRow("de income") << "de" << income << "income" << "Einnahme";
        QTest::newRow("de expense") << "de" << expense << "expense" << "Ausgabe";
        QTest::newRow("de transfer") << "de" << transfer << "transfer" << "Umbuchung";
        QTest::newRow("fr income") << "fr" << income << "income" << "Revenu";
        QTest::newRow("fr expense") << "fr" << expense << "expense" << QString::fromUtf8("Dépense");
        QTest::newRow("fr transfer") << "fr" << transfer << "transfer" << "Virement";
        QTest::newRow("ja income") << "ja" << income << "income" << QString::fromUtf8("収入");
        QTest::newRow("ja expense") << "ja" << expense << "expense" << QString::fromUtf8("支出");
        QTest::newRow("ja transfer") << "ja" << transfer << "transfer" << QString::fromUtf8("振替");
    }

    // The type column speaks the interface language; the stored type is
    // the word the program reads back.
    void translatedTypes()
    {
        QFETCH(QString, language);
        QFETCH(int, type);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // Has to outlive the model's reads, so it is a named local; as a temporary it would be
        // gone before the first label is asked for.
        const InterfaceLanguage interface(language);
        QVERIFY(interface.isLoaded());
        AppStateFixture fixture;
        QVERIFY(fixture.isValid());
        Category typed = category("typed", "Typed", QString(), CategoryType(type));
        // The helper leaves both timestamps unset, so they are filled before the row is written.
        typed.createdAt = typed.updatedAt = QDateTime::currentDateTimeUtc();
        QVERIFY(fixture.state()->categories()->insert(typed));

        CategoryTreeModel model;
        model.setCategories(fixture.state()->categories()->getAll());
        const QModelIndex row = model.indexForId("typed");
        QVERIFY(row.isValid());
        // Passing row.parent() keeps the lookup right at whatever level the category sits among
        // the seeded ones.
        QCOMPARE(model.index(row.row(), 1, row.parent()).data().toString(), shown);
        // Without a connection argument QSqlQuery uses the default one, so the fixture's database
        // has to be that connection. Reading the column directly shows the stored word before any
        // conversion to CategoryType.
        QSqlQuery query;
        QVERIFY(query.exec("SELECT category_type FROM categories WHERE id = 'typed'"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), stored);
    }

    void indexForIdFindsEveryLevel()
    {
        CategoryTreeModel model;
        // B is given before A, and the children after both, so finding them cannot depend on input
        // order. Below A, a1 is row 0 and a2 row 1.
        model.setCategories({category("b", "B"), category("a", "A"), category("a1", "A1", "a"),
                             category("a2", "A2", "a")});
        const QModelIndex child = model.indexForId("a2");
        QVERIFY(child.isValid());
        QCOMPARE(child.column(), 0);
        QCOMPARE(child.row(), 1);
        QCOMPARE(model.categoryAt(child).name, QString("A2"));
        QCOMPARE(model.parent(child), model.indexForId("a"));
        // Asking the parent for the same row must give an equal index back; views rely on this
        // round trip.
        QCOMPARE(model.index(child.row(), 0, model.parent(child)), child);
        // The empty id must not match the invisible root or a category without a parent.
        QVERIFY(!model.indexForId("").isValid());
        QVERIFY(!model.indexForId("missing").isValid());
    }
};

TALLIMOR_TEST_MAIN(TestCategoryTreeModel)
#include "tst_categorytreemodel.moc"
