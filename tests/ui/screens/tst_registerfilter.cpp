/*
 * Checks the register filter in three respects: its JSON text form, its count of active conditions
 * and its decision on a single transaction. Most tests come as a pair, where a _data() slot fills
 * a table and the slot of the same name runs once per row and fetches the columns by name. Column
 * names and types must agree between addColumn and QFETCH, because they are matched only at run
 * time. Two small builders supply the filters and transactions for the tables.
 */
#include "support/TestMain.h"

#include "models/Transaction.h"
#include "ui/screens/RegisterFilter.h"

namespace {

// cleared = false is a set value and not the absence of one, so this filter asks for uncleared
// rows and activeCount() gives 3 for it: status, date range, category.
RegisterFilter full()
{
    RegisterFilter filter;
    filter.cleared = false;
    filter.dateFrom = QDate(2024, 1, 1);
    filter.dateTo = QDate(2024, 3, 31);
    filter.categoryId = QStringLiteral("cat-groceries");
    return filter;
}

// Varies only the fields the matching cases turn on. A null categoryId stands for a transaction
// without one category of its own, such as a split.
Transaction transaction(QDate date, bool cleared, const QString& categoryId, bool reconciled = false)
{
    Transaction t;
    t.id = QStringLiteral("t1");
    t.date = date;
    t.cleared = cleared;
    t.reconciled = reconciled;
    t.categoryId = categoryId;
    return t;
}

}

// The test tables carry their values in QVariant, so both types must be declared to the meta-type
// system before addColumn and QFETCH use them. The macro has to stand at global scope, outside the
// unnamed namespace above.
Q_DECLARE_METATYPE(RegisterFilter)
Q_DECLARE_METATYPE(Transaction)

// Failures print the filter as its stored text.
char* toString(const RegisterFilter& filter)
{
    // QCOMPARE releases the text with delete[], so this must hand over an allocated buffer, as
    // QTest::toString does, and not a pointer into a temporary QString.
    return QTest::toString(filter.toJson());
}

class TestRegisterFilter : public QObject
{
    Q_OBJECT

private slots:
    void emptyFilter()
    {
        const RegisterFilter filter;
        QCOMPARE(filter.activeCount(), 0);
        QVERIFY(!filter.isActive());
        // An unset condition writes no key at all, so the result is an empty object and not one
        // full of nulls.
        QCOMPARE(filter.toJson(), QString("{}"));
        QVERIFY(filter.matches(transaction(QDate(2024, 2, 2), false, QString())));
        QVERIFY(filter.matches(transaction(QDate(1999, 2, 2), true, QStringLiteral("any"), true)));
    }

    void toJson_data()
    {
        QTest::addColumn<RegisterFilter>("filter");
        QTest::addColumn<QString>("json");

        // The comparison is on exact text, so it fixes the compact form, the alphabetical key
        // order, the ISO dates and a cleared value of false being written out.
        QTest::newRow("full") << full()
                              << R"({"categoryId":"cat-groceries","cleared":false,"dateFrom":"2024-01-01","dateTo":"2024-03-31"})";
        RegisterFilter cleared;
        cleared.cleared = true;
        QTest::newRow("cleared only") << cleared << R"({"cleared":true})";
        RegisterFilter upTo;
        upTo.dateTo = QDate(2024, 12, 31);
        QTest::newRow("upper bound only") << upTo << R"({"dateTo":"2024-12-31"})";
    }

    void toJson()
    {
        QFETCH(RegisterFilter, filter);
        QFETCH(QString, json);
        QCOMPARE(filter.toJson(), json);
        // And back.
        QCOMPARE(RegisterFilter::fromJson(json), filter);
    }

    void fromJson_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<RegisterFilter>("expected");

        // Text that holds no JSON object gives the empty filter, and so does an object whose sole
        // member has a wrong type or value. Nothing is converted: the string "true" doesn't set
        // cleared, and the number 20240101 isn't read as a date.
        const RegisterFilter empty;
        QTest::newRow("empty text") << "" << empty;
        QTest::newRow("empty object") << "{}" << empty;
        QTest::newRow("not JSON") << "cleared=true" << empty;
        QTest::newRow("an array") << R"([{"cleared":true}])" << empty;
        QTest::newRow("a bare value") << "true" << empty;
        QTest::newRow("cleared as a string") << R"({"cleared":"true"})" << empty;
        QTest::newRow("month 13") << R"({"dateFrom":"2024-13-01"})" << empty;
        QTest::newRow("date as a number") << R"({"dateTo":20240101})" << empty;
        QTest::newRow("empty categoryId") << R"({"categoryId":""})" << empty;
        QTest::newRow("categoryId as a number") << R"({"categoryId":12})" << empty;

        // Members are judged one by one. The date "soon" is dropped and the key extra is ignored,
        // while dateTo and cleared still load.
        RegisterFilter partial;
        partial.cleared = false;
        partial.dateTo = QDate(2024, 3, 31);
        QTest::newRow("unknown keys and a bad member beside good ones")
            << R"({"dateTo":"2024-03-31","cleared":false,"dateFrom":"soon","extra":1})" << partial;
        QTest::newRow("full with spaces")
            << R"({ "dateFrom": "2024-01-01", "dateTo": "2024-03-31", "categoryId": "cat-groceries", "cleared": false })"
            << full();
    }

    void fromJson()
    {
        QFETCH(QString, json);
        QFETCH(RegisterFilter, expected);
        QCOMPARE(RegisterFilter::fromJson(json), expected);
    }

    void activeCount_data()
    {
        QTest::addColumn<RegisterFilter>("filter");
        QTest::addColumn<int>("count");

        // Two date bounds count as one condition, so dates plus category give 2, and the status in
        // full() raises that to 3.
        RegisterFilter datesAndCategory = full();
        datesAndCategory.cleared.reset();
        QTest::newRow("both dates and a category") << datesAndCategory << 2;
        QTest::newRow("and a status") << full() << 3;
        RegisterFilter fromOnly;
        fromOnly.dateFrom = QDate(2024, 1, 1);
        QTest::newRow("one bound") << fromOnly << 1;
        RegisterFilter uncleared;
        uncleared.cleared = false;
        QTest::newRow("uncleared counts") << uncleared << 1;
    }

    void activeCount()
    {
        QFETCH(RegisterFilter, filter);
        QFETCH(int, count);
        QCOMPARE(filter.activeCount(), count);
        // Holds for each row because the table has no count of zero; emptyFilter() covers that
        // side.
        QVERIFY(filter.isActive());
    }

    void matches_data()
    {
        QTest::addColumn<RegisterFilter>("filter");
        QTest::addColumn<Transaction>("transaction");
        QTest::addColumn<bool>("matches");

        // Both bounds are inclusive: January 1 and March 31 match, one day further out on either
        // side doesn't.
        RegisterFilter range;
        range.dateFrom = QDate(2024, 1, 1);
        range.dateTo = QDate(2024, 3, 31);
        QTest::newRow("on the first day") << range << transaction(QDate(2024, 1, 1), false, {}) << true;
        QTest::newRow("on the last day") << range << transaction(QDate(2024, 3, 31), false, {}) << true;
        QTest::newRow("the day before") << range << transaction(QDate(2023, 12, 31), false, {}) << false;
        QTest::newRow("the day after") << range << transaction(QDate(2024, 4, 1), false, {}) << false;

        // Reversed bounds aren't swapped. February 1 lies before dateFrom, March 31, so it fails.
        RegisterFilter reversed;
        reversed.dateFrom = QDate(2024, 3, 31);
        reversed.dateTo = QDate(2024, 1, 1);
        QTest::newRow("reversed range matches nothing") << reversed << transaction(QDate(2024, 2, 1), false, {})
                                                        << false;

        // Only the cleared flag decides. A transaction that is reconciled with cleared left false
        // doesn't pass.
        RegisterFilter cleared;
        cleared.cleared = true;
        QTest::newRow("cleared") << cleared << transaction(QDate(2024, 2, 1), true, {}) << true;
        QTest::newRow("reconciled but not cleared") << cleared << transaction(QDate(2024, 2, 1), false, {}, true)
                                                    << false;
        RegisterFilter uncleared;
        uncleared.cleared = false;
        QTest::newRow("uncleared") << uncleared << transaction(QDate(2024, 2, 1), false, {}) << true;
        QTest::newRow("cleared is not uncleared") << uncleared << transaction(QDate(2024, 2, 1), true, {}) << false;

        // The id is compared as a whole and by case, so a longer id that starts with cat-food
        // fails, as does the null id of a split.
        RegisterFilter parent;
        parent.categoryId = QStringLiteral("cat-food");
        QTest::newRow("the category itself") << parent << transaction(QDate(2024, 2, 1), false, "cat-food") << true;
        QTest::newRow("a subcategory") << parent << transaction(QDate(2024, 2, 1), false, "cat-food-dining") << false;
        QTest::newRow("a split") << parent << transaction(QDate(2024, 2, 1), false, QString()) << false;
        QTest::newRow("id compared exactly") << parent << transaction(QDate(2024, 2, 1), false, "CAT-FOOD") << false;

        // Conditions combine with AND: the second row has the right date and category and still
        // fails on its status alone.
        QTest::newRow("all conditions") << full() << transaction(QDate(2024, 2, 1), false, "cat-groceries") << true;
        QTest::newRow("all but the status") << full() << transaction(QDate(2024, 2, 1), true, "cat-groceries")
                                            << false;
    }

    void matches()
    {
        QFETCH(RegisterFilter, filter);
        QFETCH(Transaction, transaction);
        QFETCH(bool, matches);
        QCOMPARE(filter.matches(transaction), matches);
    }
};

// The class has Q_OBJECT inside a .cpp file, so its generated .moc must be included after the
// class definition.
TALLIMOR_TEST_GUILESS_MAIN(TestRegisterFilter)
#include "tst_registerfilter.moc"
