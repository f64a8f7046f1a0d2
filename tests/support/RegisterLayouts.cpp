/*
 * Fills the test's data table with every pairing of one or two lines with font size 100 or 130.
 */
#include "support/RegisterLayouts.h"

#include <QTest>

namespace RegisterLayouts {

void addModeAndFontRows()
{
    QTest::addColumn<bool>("twoLine");
    QTest::addColumn<int>("percent");
    QTest::newRow("one line, Default") << false << 100;
    QTest::newRow("two lines, Default") << true << 100;
    QTest::newRow("one line, Large") << false << 130;
    QTest::newRow("two lines, Large") << true << 130;
}

}
