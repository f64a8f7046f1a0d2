/*
 * Runs each text through withoutLoneSurrogates, which must put U+FFFD in place of a surrogate
 * without a partner, and checks that isValid agrees with the result.
 */
#include "support/TestMain.h"
#include "util/Utf16.h"

#include <QtTest>

class TestUtf16 : public QObject
{
    Q_OBJECT

private slots:
    void loneSurrogates_data();
    void loneSurrogates();
};

void TestUtf16::loneSurrogates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("valid");
    const QString high(QChar(0xD800));
    const QString low(QChar(0xDC00));
    const QString fffd(QChar(QChar::ReplacementCharacter));
    const QString pair = QString(QChar(0xD83D)) + QChar(0xDE00);
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("plain") << "Café" << "Café";
    QTest::newRow("pair") << "a" + pair + "b" << "a" + pair + "b";
    QTest::newRow("high alone") << "a" + high + "b" << "a" + fffd + "b";
    QTest::newRow("high at the end") << "a" + high << "a" + fffd;
    QTest::newRow("low alone at the start") << low + "a" << fffd + "a";
    QTest::newRow("reversed pair") << low + high << fffd + fffd;
    // The first high is followed by another high, so it is replaced; the second pairs with the
    // low, and D800 DC00 stays.
    QTest::newRow("two highs before a low") << high + high + low << fffd + high + low;
}

void TestUtf16::loneSurrogates()
{
    QFETCH(QString, text);
    QFETCH(QString, valid);
    QCOMPARE(Utf16::withoutLoneSurrogates(text), valid);
    // A row with equal columns holds valid text, so no separate flag column is needed.
    QCOMPARE(Utf16::isValid(text), text == valid);
    QVERIFY(Utf16::isValid(valid));
}

TALLIMOR_TEST_GUILESS_MAIN(TestUtf16)
#include "tst_utf16.moc"
