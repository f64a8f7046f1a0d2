/*
 * Checks how SqlScript::splitStatements cuts a script into single statements, using a table of
 * scripts and expected lists. The rows show that it works line by line: a statement ends at a line
 * ending in a semicolon, unless a BEGIN block is open.
 */
#include "data/SqlScript.h"
#include "support/TestMain.h"

class TestSqlScript : public QObject
{
    Q_OBJECT

private slots:
    void split_data();
    void split();
};

// Expected statements have no closing semicolon and no surrounding whitespace, but keep their
// inner line breaks and indentation.
void TestSqlScript::split_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("two statements")
        << "CREATE TABLE a (x);\nCREATE TABLE b (y);\n"
        << QStringList{"CREATE TABLE a (x)", "CREATE TABLE b (y)"};
    QTest::newRow("comment lines dropped")
        << "-- header\n   -- indented comment\nSELECT 1;\n"
        << QStringList{"SELECT 1"};
    QTest::newRow("final statement without semicolon")
        << "SELECT 1;\nSELECT 2\n"
        << QStringList{"SELECT 1", "SELECT 2"};
    QTest::newRow("comment only") << "-- nothing here\n\n   \n-- at all" << QStringList{};
    // Empty statements are dropped, so callers never receive an empty string from stray
    // semicolons.
    QTest::newRow("lone semicolons") << ";\n  ;\n" << QStringList{};
    QTest::newRow("multi-line statement")
        << "CREATE TABLE t (\n    a INTEGER,\n    b TEXT\n);\n"
        << QStringList{"CREATE TABLE t (\n    a INTEGER,\n    b TEXT\n)"};
    // The semicolons inside the body do not split it. The END line closes the block and ends the
    // statement, so SELECT 1 comes out separately.
    QTest::newRow("trigger keeps its body")
        << "CREATE TRIGGER t AFTER INSERT ON x BEGIN\n    INSERT INTO y VALUES (1);\n    DELETE FROM z;\nEND;\nSELECT 1;\n"
        << QStringList{"CREATE TRIGGER t AFTER INSERT ON x BEGIN\n    INSERT INTO y VALUES (1);\n    DELETE FROM z;\nEND",
                       "SELECT 1"};
    // A comment after code is part of the line, so the line no longer ends
    // with ";" and the statement runs on into the next one.
    QTest::newRow("trailing comment joins statements")
        << "SELECT 1; -- one\nSELECT 2;\n"
        << QStringList{"SELECT 1; -- one\nSELECT 2"};
    // Any line mentioning BEGIN opens a block until a line starting with END.
    QTest::newRow("word containing begin")
        << "INSERT INTO t VALUES ('BEGINNER');\nSELECT 2;\nEND;\n"
        << QStringList{"INSERT INTO t VALUES ('BEGINNER');\nSELECT 2;\nEND"};
    // The carriage return must not hide the semicolon at the end of a line, or both statements
    // would be joined.
    QTest::newRow("crlf lines")
        << "SELECT 1;\r\nSELECT 2;\r\n"
        << QStringList{"SELECT 1", "SELECT 2"};
}

void TestSqlScript::split()
{
    QFETCH(QString, script);
    QFETCH(QStringList, expected);
    QCOMPARE(SqlScript::splitStatements(script), expected);
}

TALLIMOR_TEST_GUILESS_MAIN(TestSqlScript)
#include "tst_sqlscript.moc"
