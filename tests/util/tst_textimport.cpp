/*
 * Checks how the bytes of an import file are read and turned into text. The decoding tests feed
 * byte strings to decodeBytes, isValidUtf8 and decodeCp1252: a byte order mark decides the
 * encoding, and without one the bytes are UTF-8 if strictly valid and Windows-1252 otherwise. The
 * reading tests call readFile on real files and on a pipe in a temporary directory, checking both
 * the content and the Refusal it reports. The pipe tests rely on mkfifo, sh and head, and move 256
 * MiB of data, so they are the slow ones.
 */
#include "support/TestMain.h"
#include "util/TextImport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestTextImport : public QObject
{
    Q_OBJECT

private slots:
    void decodeBytes_data();
    void decodeBytes();
    void isValidUtf8_data();
    void isValidUtf8();
    void cp1252CoversEveryByte();
    void readFileBounds();
    void pipeBound_data();
    void pipeBound();
};

void TestTextImport::decodeBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    const QString cafe = QStringLiteral("caf\u00E9");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("utf8 mark alone") << QByteArray("\xEF\xBB\xBF") << QString();
    // The literal is split because a hex escape takes in as many hex digits as follow: written in
    // one piece, the c, a and f of "caf" would become part of the last escape.
    QTest::newRow("utf8 mark dropped") << QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9") << cafe;
    // Once the mark has said UTF-8, a bad byte becomes U+FFFD. There is no fallback to
    // Windows-1252, which would have made 0xFF a "ÿ".
    QTest::newRow("utf8 mark, malformed rest")
        << QByteArray("\xEF\xBB\xBF" "a\xFF") << QStringLiteral("a\uFFFD");
    QTest::newRow("utf8 without mark") << QByteArray("caf\xC3\xA9") << cafe;
    QTest::newRow("cp1252 fallback") << QByteArray("caf\xE9") << cafe;
    // The length is given because the data holds zero bytes, and without it QByteArray would stop
    // at the first one. Ten is two bytes of mark plus four units of two.
    QTest::newRow("utf16le") << QByteArray("\xFF\xFE" "c\0a\0f\0\xE9\0", 10) << cafe;
    QTest::newRow("utf16be") << QByteArray("\xFE\xFF" "\0c\0a\0f\0\xE9", 10) << cafe;
    // FF FE 00 00 is also the UTF-32 mark. Here FF FE alone is the mark, so the two zeros become
    // U+0000 and the text has two characters.
    QTest::newRow("utf32le mark reads as utf16le")
        << QByteArray("\xFF\xFE\0\0" "A\0", 6) << QString(QChar(0)) + u'A';
    QTest::newRow("euro") << QByteArray("\x80") << QStringLiteral("\u20AC");
    QTest::newRow("undefined 0x81") << QByteArray("\x81") << QStringLiteral("\u0081");
    // ED A0 80 would be U+D800, which strict UTF-8 forbids. The bytes are therefore read one by
    // one as Windows-1252, giving three characters.
    QTest::newRow("encoded surrogate falls back")
        << QByteArray("\xED\xA0\x80") << QStringLiteral("\u00ED\u00A0\u20AC");
    QTest::newRow("over-long falls back") << QByteArray("\xC0\x80") << QStringLiteral("\u00C0\u20AC");
    QTest::newRow("line ends kept") << QByteArray("a\r\nb\r") << QStringLiteral("a\r\nb\r");

    // Broken UTF-16 never reaches the ledger as anything but U+FFFD.
    const QString clef = QStringLiteral("\U0001D11E");
    QTest::newRow("utf16le pair kept") << QByteArray("\xFF\xFE" "\x34\xD8\x1E\xDD", 6) << clef;
    // Only the unpaired unit D834 is replaced. The b after it must survive, so the decoder may not
    // swallow the unit that failed to complete the pair.
    QTest::newRow("utf16le lone high surrogate")
        << QByteArray("\xFF\xFE" "a\0\x34\xD8" "b\0", 8) << QStringLiteral("a\uFFFDb");
    QTest::newRow("utf16le lone high surrogate at the end")
        << QByteArray("\xFF\xFE" "a\0\x34\xD8", 6) << QStringLiteral("a\uFFFD");
    QTest::newRow("utf16le lone low surrogate")
        << QByteArray("\xFF\xFE" "a\0\x1E\xDD" "b\0", 8) << QStringLiteral("a\uFFFDb");
    QTest::newRow("utf16le reversed pair")
        << QByteArray("\xFF\xFE" "\x1E\xDD\x34\xD8", 6) << QStringLiteral("\uFFFD\uFFFD");
    QTest::newRow("utf16be lone high surrogate")
        << QByteArray("\xFE\xFF" "\0a\xD8\x34\0b", 8) << QStringLiteral("a\uFFFDb");
    QTest::newRow("utf16be reversed pair")
        << QByteArray("\xFE\xFF" "\xDD\x1E\xD8\x34", 6) << QStringLiteral("\uFFFD\uFFFD");
    // Five bytes are the mark, one whole unit and half of another. The leftover byte shows up as
    // U+FFFD instead of vanishing.
    QTest::newRow("utf16be odd last byte") << QByteArray("\xFE\xFF" "\0a\0", 5) << QStringLiteral("a\uFFFD");
    QTest::newRow("utf8 mark, encoded surrogate")
        << QByteArray("\xEF\xBB\xBF" "a\xED\xA0\x80", 7) << QStringLiteral("a\uFFFD\uFFFD\uFFFD");
}

void TestTextImport::decodeBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(TextImport::decodeBytes(bytes), text);
}

void TestTextImport::isValidUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");

    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("ascii") << QByteArray("Date,Payee\n") << true;
    QTest::newRow("two byte") << QByteArray("\xC3\xA9") << true;
    QTest::newRow("three byte") << QByteArray("\xE2\x82\xAC") << true;
    // This is U+10FFFF, the last code point. The next row is one higher, U+110000, so the pair
    // pins the upper limit on the second byte after an F4 lead.
    QTest::newRow("four byte max") << QByteArray("\xF4\x8F\xBF\xBF") << true;
    QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
    QTest::newRow("stray continuation") << QByteArray("\x80") << false;
    QTest::newRow("F8 lead") << QByteArray("\xF8\x88\x80\x80\x80") << false;
    // Would decode to U+007F, which fits in one byte. The next two rows are likewise too long for
    // their values, U+002F and U+FFFF, and have to be caught by the second byte, as E0 and F0 are
    // valid leads.
    QTest::newRow("C1 over-long") << QByteArray("\xC1\xBF") << false;
    QTest::newRow("over-long three byte") << QByteArray("\xE0\x80\xAF") << false;
    QTest::newRow("over-long four byte") << QByteArray("\xF0\x8F\xBF\xBF") << false;
    QTest::newRow("surrogate") << QByteArray("\xED\xBF\xBF") << false;
    QTest::newRow("cut off at end") << QByteArray("ab\xE2\x82") << false;
    QTest::newRow("bad continuation") << QByteArray("\xE2\x28\xA1") << false;
}

void TestTextImport::isValidUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QCOMPARE(TextImport::isValidUtf8(bytes), valid);
}

void TestTextImport::cp1252CoversEveryByte()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = TextImport::decodeCp1252(all);
    // One character per byte, which is what lets the checks below use the byte value as the index
    // into the text.
    QCOMPARE(text.size(), 256);
    for (int b = 0; b < 256; ++b) {
        // Outside 0x80 to 0x9F, Windows-1252 agrees with Latin-1, so the code point equals the
        // byte.
        if (b < 0x80 || b >= 0xA0)
            QCOMPARE(text.at(b).unicode(), char16_t(b));
    }
    // A sample of the defined upper range and all five undefined bytes.
    QCOMPARE(text.at(0x82).unicode(), char16_t(0x201A));
    QCOMPARE(text.at(0x8A).unicode(), char16_t(0x0160));
    QCOMPARE(text.at(0x96).unicode(), char16_t(0x2013));
    QCOMPARE(text.at(0x99).unicode(), char16_t(0x2122));
    QCOMPARE(text.at(0x9F).unicode(), char16_t(0x0178));
    for (int undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        QCOMPARE(text.at(undefined).unicode(), char16_t(undefined));
}


// A file past 256 MiB is refused by its size, unread (this one is sparse);
// one within the bound comes back whole.
void TestTextImport::readFileBounds()
{
    QTemporaryDir dir;
    QFile small(dir.filePath("small.csv"));
    QVERIFY(small.open(QIODevice::WriteOnly));
    small.write("Date,Payee\n");
    small.close();
    // Starts at a value other than None, so the check after the first read proves that readFile
    // sets it on success too.
    TextImport::Refusal refusal = TextImport::Refusal::Unreadable;
    QCOMPARE(TextImport::readFile(small.fileName(), &refusal), std::optional<QByteArray>("Date,Payee\n"));
    QCOMPARE(refusal, TextImport::Refusal::None);
    QCOMPARE(TextImport::readFile(dir.filePath("missing.csv"), &refusal), std::nullopt);
    QCOMPARE(refusal, TextImport::Refusal::Unreadable);

    QFile huge(dir.filePath("huge.qif"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.resize(TextImport::kMaxFileBytes + 1));
    huge.close();
    // Has to come before the call that logs. It also makes the warning mandatory: the test fails
    // if the message never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Import: refused .*huge.qif as larger than 256 MiB$"));
    QCOMPARE(TextImport::readFile(huge.fileName(), &refusal), std::nullopt);
    QCOMPARE(refusal, TextImport::Refusal::TooLarge);
}

void TestTextImport::pipeBound_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("read");
    QTest::newRow("the bound itself") << TextImport::kMaxFileBytes << true;
    QTest::newRow("one byte past the bound") << TextImport::kMaxFileBytes + 1 << false;
}

// A pipe tells no size: it is read up to the bound, and one that goes on
// past it is refused, whatever it holds.
void TestTextImport::pipeBound()
{
    QFETCH(qint64, bytes);
    QFETCH(bool, read);
    QTemporaryDir dir;
    const QString fifo = dir.filePath("statement.csv");
    QCOMPARE(QProcess::execute("mkfifo", {fifo}), 0);
    QProcess writer;
    // The path is passed as an argument and reaches the script as $0, so it needs no escaping. The
    // writer is a process of its own because opening a pipe for writing blocks until someone opens
    // it for reading, which happens in readFile below.
    writer.start("sh", {"-c", QStringLiteral("head -c %1 /dev/zero > \"$0\"").arg(bytes), fifo});
    QVERIFY(writer.waitForStarted());
    if (!read)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Import: refused .*statement.csv as larger than 256 MiB$"));
    TextImport::Refusal refusal = TextImport::Refusal::Unreadable;
    const std::optional<QByteArray> content = TextImport::readFile(fifo, &refusal);
    QCOMPARE(content.has_value(), read);
    QCOMPARE(refusal, read ? TextImport::Refusal::None : TextImport::Refusal::TooLarge);
    // Comparing the size is enough to show that nothing was cut off, since the writer sends
    // nothing but zero bytes.
    if (content)
        QCOMPARE(content->size(), bytes);
    // A refused pipe is left unread: its writer ends on the closed end.
    QVERIFY(writer.waitForFinished(30000));
}

TALLIMOR_TEST_GUILESS_MAIN(TestTextImport)
#include "tst_textimport.moc"
