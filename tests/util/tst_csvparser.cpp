/*
 * Runs one CSV text per table row through CsvParser::parse and compares the complete list of rows
 * it returns, so a lost or extra row fails as well as a wrong field.
 */
#include "support/TestMain.h"
#include "util/CsvParser.h"

#include <QtTest>

using Rows = QList<QStringList>;

class TestCsvParser : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
};

void TestCsvParser::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rows>("rows");

    QTest::newRow("empty") << QString() << Rows{};
    QTest::newRow("last line without break")
        << QStringLiteral("a,b\nc,d") << Rows{{"a", "b"}, {"c", "d"}};
    QTest::newRow("crlf like lf")
        << QStringLiteral("a,b\r\nc,d\r\n") << Rows{{"a", "b"}, {"c", "d"}};
    QTest::newRow("blank lines dropped")
        << QStringLiteral("a\n\n   \n\r\nb\n") << Rows{{"a"}, {"b"}};
    // The comma alone makes this a row, although both fields are empty; a blank line gives none.
    QTest::newRow("single comma is two empty fields")
        << QStringLiteral(",\n") << Rows{{"", ""}};
    QTest::newRow("fields trimmed")
        << QStringLiteral("  a , b\t\n") << Rows{{"a", "b"}};
    QTest::newRow("quoted comma")
        << QStringLiteral("\"Smith, J\",12\n") << Rows{{"Smith, J", "12"}};
    QTest::newRow("doubled quotes")
        << QStringLiteral("\"say \"\"hi\"\"\",x\n") << Rows{{"say \"hi\"", "x"}};
    QTest::newRow("line break in quotes continues the row")
        << QStringLiteral("\"a\r\nb\",c\nd\n") << Rows{{"a\r\nb", "c"}, {"d"}};
    // Quotes may open in mid-field: x, quoted a,b, y and quoted c join into one field.
    QTest::newRow("quoted stretches join")
        << QStringLiteral("x\"a,b\"y\"c\"\n") << Rows{{"xa,byc"}};
    // Trimming comes after unquoting, so even a quoted line break is lost at the end of a field.
    QTest::newRow("quoted blanks trimmed")
        << QStringLiteral("\"  a  \",\"b\n\"\n") << Rows{{"a", "b"}};
    QTest::newRow("unterminated quote takes the rest")
        << QStringLiteral("a,\"b\nc,d\n") << Rows{{"a", "b\nc,d"}};
    // Blanks closed by a line break vanish, but here no break follows them and a row with one
    // empty field remains.
    QTest::newRow("trailing blanks after last break")
        << QStringLiteral("a\n  ") << Rows{{"a"}, {""}};
    QTest::newRow("ragged rows kept")
        << QStringLiteral("a,b,c\nd\ne,f\n") << Rows{{"a", "b", "c"}, {"d"}, {"e", "f"}};
    QTest::newRow("only a quote") << QStringLiteral("\"") << Rows{};
    // Quotes around nothing do not save a row: it is dropped like a blank line.
    QTest::newRow("empty quoted field row")
        << QStringLiteral("\"\"\n") << Rows{};
}

void TestCsvParser::parse()
{
    QFETCH(QString, text);
    QFETCH(Rows, rows);
    QCOMPARE(CsvParser::parse(text), rows);
}

TALLIMOR_TEST_GUILESS_MAIN(TestCsvParser)
#include "tst_csvparser.moc"
