/*
 * Feeds sets of columns and an available width to ColumnFit::fit and compares the widths it
 * returns. fit_data() builds the cases from a few shared columns, and fit() runs once for each
 * row, so a new case needs just a new row. Together the rows fix the order in which columns shrink
 * and which widths are left alone.
 */
#include "support/TestMain.h"
#include "ui/widgets/ColumnFit.h"

using ColumnFit::Column;

Q_DECLARE_METATYPE(Column)

namespace {

Column column(int width, int minimum, bool givesWay, bool userSet = false, bool hidden = false, int comfortable = 0)
{
    Column c;
    c.comfortable = comfortable;
    c.width = width;
    c.minimum = minimum;
    c.givesWay = givesWay;
    c.userSet = userSet;
    c.hidden = hidden;
    return c;
}

}

class TestColumnFit : public QObject
{
    Q_OBJECT

private slots:
    void fit_data();
    void fit();
};

void TestColumnFit::fit_data()
{
    QTest::addColumn<QList<Column>>("columns");
    QTest::addColumn<int>("available");
    QTest::addColumn<QList<int>>("widths");
    const Column date = column(130, 80, false);
    const Column payee = column(250, 60, true);
    const Column memo = column(180, 60, true);
    const Column amount = column(100, 115, false);
    QTest::newRow("room for all: defaults, amount at its minimum")
        << QList<Column>{date, payee, memo, amount} << 1000 << QList<int>{130, 250, 180, 115};
    // Date and amount keep 245 of the 520, leaving 275 for wishes of 250 and 180. The 155 missing
    // is half of the 310 the two can give, so payee loses 95 of 190 and memo 60 of 120.
    QTest::newRow("the free-text columns give way in proportion")
        << QList<Column>{date, payee, memo, amount} << 520 << QList<int>{130, 155, 120, 115};
    // The minimums add up to 315, so the result may be wider than the 300 available.
    QTest::newRow("then the others, down to their minimums")
        << QList<Column>{date, payee, memo, amount} << 300 << QList<int>{80, 60, 60, 115};
    QTest::newRow("a user's width stays, a hidden column counts for nothing")
        << QList<Column>{date, column(400, 60, true, true), memo, column(100, 115, false, false, true)} << 650
        << QList<int>{130, 400, 120, 115};
    const Column roomyPayee = column(250, 60, true, false, false, 125);
    const Column roomyMemo = column(180, 60, true, false, false, 90);
    // Free text stops at 125 and 90, then date gives the last 10.
    QTest::newRow("free text waits at its comfortable width for the others")
        << QList<Column>{date, roomyPayee, roomyMemo, amount} << 450 << QList<int>{120, 125, 90, 115};
    QTest::newRow("and then goes on down to its minimum")
        << QList<Column>{date, roomyPayee, roomyMemo, amount} << 300 << QList<int>{80, 60, 60, 115};
    QTest::newRow("a user's narrow amount stays narrow")
        << QList<Column>{date, payee, column(60, 115, false, true)} << 2000 << QList<int>{130, 250, 60};
}

void TestColumnFit::fit()
{
    QFETCH(QList<Column>, columns);
    QFETCH(int, available);
    QFETCH(QList<int>, widths);
    QCOMPARE(ColumnFit::fit(columns, available), widths);
}

TALLIMOR_TEST_MAIN(TestColumnFit)
#include "tst_columnfit.moc"
