/*
 * Checks the QIF reader through its static functions: parseDate and parseAmount on single strings,
 * then parse on whole texts. The single-string tests are tables of input and expected value, where
 * an unreadable text must come back as an empty optional. The whole-file tests build small QIF
 * texts in memory and inspect the QifParseResult: transactions, accounts, categories, the date
 * hint in force and the counts of skipped and metadata records. No state is shared between tests,
 * so they can run alone or in another order.
 */
#include "support/TestMain.h"
#include "util/QifParser.h"

#include <QtTest>
#include <limits>

// Lets Qt's meta-type system carry the enum, which addColumn and QFETCH use to store and fetch
// table cells. It has to stand outside any namespace and ahead of the first
// addColumn<QifDateHint>.
Q_DECLARE_METATYPE(QifDateHint)

class TestQifParser : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the private slots by itself. A slot ending in _data is no test of its own: it
    // fills the table for the slot of the same name without the ending, so a rename must change
    // both or QFETCH finds no columns.
    void parseDate_data();
    void parseDate();
    void parseAmount_data();
    void parseAmount();
    void dateHintDetectedFromFile_data();
    void dateHintDetectedFromFile();
    void transactionFields();
    void clearedCodes_data();
    void clearedCodes();
    void splits();
    void accountBlocksAndSections();
    void autoSwitchAccountList();
    void ignoredListsAndCategories();
    void unreadableRecordsAreCounted();
    void textThatIsNotQif();
};

void TestQifParser::parseDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QifDateHint>("hint");
    QTest::addColumn<QDate>("date"); // invalid = no date

    const auto M = QifDateHint::MonthFirst;
    const auto D = QifDateHint::DayFirst;
    const auto A = QifDateHint::Auto;
    // The apostrophe is just another separator here and does not fix the century: '99 gives 1999,
    // while '05 in the next row gives 2005.
    QTest::newRow("apostrophe year") << "12/31'99" << M << QDate(1999, 12, 31);
    QTest::newRow("blanks and apostrophe") << "1/ 5'05" << M << QDate(2005, 1, 5);
    // A four-digit first piece is taken as the year and the rest as month and day, so both hints
    // must give 7 March.
    QTest::newRow("iso, day first hint") << "2024-03-07" << D << QDate(2024, 3, 7);
    QTest::newRow("iso, month first hint") << "2024-03-07" << M << QDate(2024, 3, 7);
    QTest::newRow("dots day first") << "07.03.2024" << D << QDate(2024, 3, 7);
    QTest::newRow("dots month first") << "07.03.2024" << M << QDate(2024, 7, 3);
    // An explicit hint is binding: month 13 means no date, not a silent swap to 13 January. Only
    // Auto, in the next row, may turn the order round.
    QTest::newRow("month 13 month first") << "13/01/2024" << M << QDate();
    QTest::newRow("auto reads day first above 12") << "13/01/2024" << A << QDate(2024, 1, 13);
    QTest::newRow("auto reads month first otherwise") << "03/04/2024" << A << QDate(2024, 3, 4);
    // The two rows pin the edge of the century window: 70 is the first two-digit year read as
    // 19xx, 69 the last read as 20xx.
    QTest::newRow("two-digit 70 is 1970") << "1/1/70" << M << QDate(1970, 1, 1);
    QTest::newRow("two-digit 69 is 2069") << "1/1/69" << M << QDate(2069, 1, 1);
    QTest::newRow("extra pieces ignored") << "1/2/2024/9" << M << QDate(2024, 1, 2);
    // Empty pieces go before the pieces are assigned: 1, "", 2, "", 2024 shrinks to 1, 2, 2024.
    // Otherwise the day would be read from an empty string.
    QTest::newRow("empty pieces dropped") << "1//2//2024" << M << QDate(2024, 1, 2);
    QTest::newRow("two pieces") << "1/2" << M << QDate();
    QTest::newRow("not a number") << "Jan/2/2024" << M << QDate();
    QTest::newRow("february 30") << "2/30/2024" << M << QDate();
    QTest::newRow("empty") << "   " << M << QDate();
    // The first piece does not fit in 32 bits. It has to fail as a number rather than wrap round
    // to something that might pass for a month.
    QTest::newRow("huge numbers") << "99999999999/1/1" << M << QDate();
}

void TestQifParser::parseDate()
{
    QFETCH(QString, text);
    QFETCH(QifDateHint, hint);
    QFETCH(QDate, date);
    const auto parsed = QifParser::parseDate(text, hint);
    // An invalid QDate in the table stands for "no date", so this line compares both outcomes. The
    // check below it keeps an empty optional from being dereferenced.
    QCOMPARE(parsed.has_value(), date.isValid());
    if (parsed)
        QCOMPARE(*parsed, date);
}

void TestQifParser::parseAmount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    // Has no meaning where readable is false. Those rows still give a 0, since a row needs a value
    // for every column.
    QTest::addColumn<qint64>("cents");

    QTest::newRow("plain") << "-12.34" << true << qint64(-1234);
    QTest::newRow("comma grouping") << "1,234.56" << true << qint64(123456);
    // With both marks present the last one is the decimal mark and the other groups thousands, so
    // this row and the one before give the same 123456 cents.
    QTest::newRow("dot grouping") << "1.234,56" << true << qint64(123456);
    QTest::newRow("parentheses") << "(1,234.56)" << true << qint64(-123456);
    QTest::newRow("minus and dollar") << "-$1,234.56" << true << qint64(-123456);
    // Parentheses and minus each negate, so together they cancel out and -5.00 in parentheses is
    // plus 500 cents.
    QTest::newRow("minus inside parentheses") << "(-5.00)" << true << qint64(500);
    QTest::newRow("euro sign and blanks") << "\u20AC 1 234,50" << true << qint64(123450);
    QTest::newRow("plus sign") << "+7" << true << qint64(700);
    QTest::newRow("decimal comma") << "12,50" << true << qint64(1250);
    // A single mark followed by exactly three digits is ambiguous and counts as grouping: 1,234 is
    // 1234 units, or 123400 cents. With two digits after it, as in 12,50 above, it is a decimal
    // mark.
    QTest::newRow("single comma of three is grouping") << "1,234" << true << qint64(123400);
    QTest::newRow("single dot of three is grouping") << "1.234" << true << qint64(123400);
    // The three-digit rule holds even after a lone zero: the digits join to 0123, which is 123
    // units or 12300 cents.
    QTest::newRow("zero point one two three") << "0.123" << true << qint64(12300);
    // With no digit in front there is nothing to group, so the mark is decimal: 12.3 cents,
    // rounded to 12.
    QTest::newRow("leading mark is decimal") << ".123" << true << qint64(12);
    QTest::newRow("millions") << "1,234,567" << true << qint64(123456700);
    // Marks that repeat can only be grouping, and groups after the first need three digits. The 23
    // breaks that, so the text is refused instead of being read as 123456.
    QTest::newRow("group of two") << "1,23,456" << false << qint64(0);
    QTest::newRow("trailing minus") << "5-" << false << qint64(0);
    QTest::newRow("dots grouping badly") << "1.2.3" << false << qint64(0);
    QTest::newRow("lone dot") << "." << false << qint64(0);
    QTest::newRow("sign only") << "-" << false << qint64(0);
    QTest::newRow("currency only") << "$" << false << qint64(0);
    QTest::newRow("two signs") << "--5" << false << qint64(0);
    QTest::newRow("letters") << "12a" << false << qint64(0);
    QTest::newRow("exponent") << "1e5" << false << qint64(0);
    QTest::newRow("empty parentheses") << "()" << false << qint64(0);
    QTest::newRow("too large for 64 bits") << "999999999999999999999" << false << qint64(0);
    // The bound is the real one of 64 bits, and amounts near it stay exact.
    QTest::newRow("past 9.0e18 cents") << "92233720368547744" << true << qint64(9223372036854774400LL);
    // 9223372036854775807 cents, the highest qint64. A double has 53 bits of precision and could
    // not hold this exactly, so a reader going through floating point would fail here.
    QTest::newRow("largest") << "92,233,720,368,547,758.07" << true << std::numeric_limits<qint64>::max();
    QTest::newRow("largest, negative") << "-92233720368547758.07" << true << -std::numeric_limits<qint64>::max();
    QTest::newRow("one cent past largest") << "92233720368547758.08" << false << qint64(0);
    // Four decimals, so the mark is a decimal one (three after a single
    // mark would group thousands) and the rounding meets the bound.
    QTest::newRow("rounds past largest") << "92233720368547758.0750" << false << qint64(0);
    // The fraction comes to 7.49 cents, which rounds to 7 and stays on the bound. The row above
    // has 7.50, which rounds to 8 and no longer fits.
    QTest::newRow("rounds down to largest") << "92233720368547758.0749" << true << std::numeric_limits<qint64>::max();
    // The fourth decimal is there on purpose: 1.005 would have three digits after a single mark
    // and read as 1005 units. Here 100.5 cents becomes 101, and in the next row 100.49 becomes 100
    // before the sign applies.
    QTest::newRow("third decimal rounds up") << "1.0050" << true << qint64(101);
    QTest::newRow("third decimal rounds down") << "-1.0049" << true << qint64(-100);
}

void TestQifParser::parseAmount()
{
    QFETCH(QString, text);
    QFETCH(bool, readable);
    QFETCH(qint64, cents);
    const auto parsed = QifParser::parseAmount(text);
    QCOMPARE(parsed.has_value(), readable);
    if (parsed)
        QCOMPARE(*parsed, cents);
}

void TestQifParser::dateHintDetectedFromFile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QifDateHint>("detected");
    QTest::addColumn<QDate>("firstDate");

    QTest::newRow("all twelve or less")
        << "!Type:Bank\nD03/04/2024\nT1\n^\nD12/11/2024\nT1\n^\n"
        << QifDateHint::MonthFirst << QDate(2024, 3, 4);
    // The 25 stands in the second record, yet the first date must already come out as 3 April. The
    // order therefore has to be settled from the whole file before a date is converted.
    QTest::newRow("one 25 makes the file day first")
        << "!Type:Bank\nD03/04/2024\nT1\n^\nD25/11/2024\nT1\n^\n"
        << QifDateHint::DayFirst << QDate(2024, 4, 3);
    // The 25 here is the last piece of a year-first date, which says nothing about the order in
    // 03/04/2024. Counting it would wrongly flip the file to day first.
    QTest::newRow("four-digit year first does not decide")
        << "!Type:Bank\nD2024-12-25\nT1\n^\nD03/04/2024\nT1\n^\n"
        << QifDateHint::MonthFirst << QDate(2024, 12, 25);
}

void TestQifParser::dateHintDetectedFromFile()
{
    QFETCH(QString, text);
    QFETCH(QifDateHint, detected);
    QFETCH(QDate, firstDate);
    const QifParseResult result = QifParser::parse(text, QifDateHint::Auto);
    QCOMPARE(result.dateHint, detected);
    QCOMPARE(result.transactions.first().date, firstDate);
    // An explicit hint is kept and used as given.
    QCOMPARE(QifParser::parse(text, QifDateHint::MonthFirst).dateHint, QifDateHint::MonthFirst);
}

void TestQifParser::transactionFields()
{
    // One text mixes the three line ends, CRLF, lone CR and lone LF, and opens with two byte order
    // marks. If a mark were left in place, the first line would not start with "!" and the header
    // would be missed.
    const QString text = QStringLiteral(
        "\uFEFF\uFEFF!Type:Bank\r\n"
        "D1/15/2024\r\nT-1,234.56\r\nPCorner Shop\r\nMWeekly\r\nN1042\r\n"
        "LFood:Groceries/Home\r\nA12 High St\r\nQ99\r\n^\r\n"
        "D1/16/2024\rU10\rT20\rL[Savings Account]/Class\r^\r"
        "D1/17/2024\nT5\nL[]\nYACME\n^\n");
    const QifParseResult r = QifParser::parse(text, QifDateHint::Auto);
    // The size is checked before at() is used: a failing QCOMPARE returns from the test function,
    // so a short list is reported instead of tripping an assertion in at().
    QCOMPARE(r.transactions.size(), 3);
    const QifTransaction& a = r.transactions.at(0);
    QCOMPARE(a.date, QDate(2024, 1, 15));
    QCOMPARE(a.amount, qint64(-123456));
    QCOMPARE(a.payee, QStringLiteral("Corner Shop"));
    QCOMPARE(a.memo, QStringLiteral("Weekly"));
    QCOMPARE(a.number, QStringLiteral("1042"));
    // An L line can carry a class after a slash. Only the part before it is kept, so
    // Food:Groceries/Home loses /Home here and [Savings Account]/Class loses /Class below.
    QCOMPARE(a.category, QStringLiteral("Food:Groceries"));
    QVERIFY(a.transferAccount.isEmpty());
    QVERIFY(a.account.isEmpty());
    const QifTransaction& b = r.transactions.at(1);
    QCOMPARE(b.amount, qint64(2000)); // the later of U and T wins
    QCOMPARE(b.transferAccount, QStringLiteral("Savings Account"));
    QVERIFY(b.category.isEmpty());
    const QifTransaction& c = r.transactions.at(2);
    // Empty brackets name no account. They must not end up as a category called "[]" either.
    QVERIFY(c.transferAccount.isEmpty());
    QVERIFY(c.category.isEmpty());
    QCOMPARE(c.security, QStringLiteral("ACME"));
    QVERIFY(r.accounts.isEmpty());
    QCOMPARE(r.skippedRecords, 0);
}

void TestQifParser::clearedCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<bool>("reconciled");

    QTest::newRow("X") << "X" << true << false;
    QTest::newRow("*") << "*" << true << false;
    QTest::newRow("c") << "c" << true << false;
    QTest::newRow("R") << "R" << true << true;
    QTest::newRow("r with more") << "reconciled" << true << true;
    QTest::newRow("other") << "!" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestQifParser::clearedCodes()
{
    QFETCH(QString, code);
    QFETCH(bool, cleared);
    QFETCH(bool, reconciled);
    // The text has no "!Type" header, so this also shows that records ahead of any header are read
    // as transactions. For the empty code the line is a bare "C".
    const QifParseResult r =
        QifParser::parse(QStringLiteral("D1/1/2024\nT1\nC%1\n^\n").arg(code), QifDateHint::Auto);
    QCOMPARE(r.transactions.size(), 1);
    QCOMPARE(r.transactions.first().cleared, cleared);
    QCOMPARE(r.transactions.first().reconciled, reconciled);
}

void TestQifParser::splits()
{
    // The $ before the first S sets the transaction amount; each S opens a
    // split; the last record has no closing "^".
    const QString text = QStringLiteral(
        "!Type:CCard\nD2/1/2024\n$-30.00\nPMarket\n"
        "SFood\nEBread\n$-10.00\n"
        "S[Cash]\n$-15.00\n"
        "S\nE\n$bad\n");
    const QifParseResult r = QifParser::parse(text, QifDateHint::Auto);
    QCOMPARE(r.transactions.size(), 1);
    const QifTransaction& t = r.transactions.first();
    QCOMPARE(t.amount, qint64(-3000));
    QCOMPARE(t.splits.size(), 3);
    QCOMPARE(t.splits.at(0).category, QStringLiteral("Food"));
    QCOMPARE(t.splits.at(0).memo, QStringLiteral("Bread"));
    QCOMPARE(t.splits.at(0).amount, qint64(-1000));
    QCOMPARE(t.splits.at(1).transferAccount, QStringLiteral("Cash"));
    QVERIFY(t.splits.at(1).category.isEmpty());
    QCOMPARE(t.splits.at(1).amount, qint64(-1500));
    QVERIFY(t.splits.at(2).category.isEmpty());
    // The amount "bad" is unreadable, which leaves the split at 0 but does not drop it or spoil
    // the transaction, whose own amount was set before the first S.
    QCOMPARE(t.splits.at(2).amount, qint64(0));
}

void TestQifParser::accountBlocksAndSections()
{
    const QString text = QStringLiteral(
        "D1/1/2024\nT1\n^\n"                       // before any account block
        "!Account\nNChecking\nTBank\n^\n"
        "!Type:Bank\nD1/2/2024\nT2\n^\n"
        "!account\nNCredit Visa\nTCCard\n^\n"
        "!type:CCard\nD1/3/2024\nT-3\n^\n"
        "!Account\nNCHECKING\n^\n"
        "!Type:Bank\nD1/4/2024\nT4\n^\n"
        "!Type:Oth L\nD1/5/2024\nT5\n^\n"          // still in CHECKING, seen already
        "!Account\nNLoan\n"                        // no "^": the header finishes it
        "!Type:Oth L\nD1/6/2024\nT6\n^\n");
    const QifParseResult r = QifParser::parse(text, QifDateHint::Auto);
    QCOMPARE(r.transactions.size(), 6);
    // The account in force changes only with an account block, not with a "!Type" header. The
    // spelling is the one in the latest block, hence CHECKING for the fourth and fifth.
    const QStringList expectedAccounts = {QString(), "Checking", "Credit Visa", "CHECKING",
                                          "CHECKING", "Loan"};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(r.transactions.at(i).account, expectedAccounts.at(i));
    // Four blocks make three accounts, because names are matched without regard to case and
    // CHECKING is the known Checking.
    QCOMPARE(r.accounts.size(), 3);
    QCOMPARE(r.accounts.at(0).name, QStringLiteral("Checking"));
    // The type stays Bank although an "Oth L" section later runs under CHECKING: a later header
    // does not retype a known account.
    QCOMPARE(r.accounts.at(0).type, QifAccountType::Bank);
    QCOMPARE(r.accounts.at(1).name, QStringLiteral("Credit Visa"));
    QCOMPARE(r.accounts.at(1).type, QifAccountType::CCard);
    QCOMPARE(r.accounts.at(2).name, QStringLiteral("Loan"));
    // The Loan block has no T line, so the type can only come from the "!Type:Oth L" header after
    // it.
    QCOMPARE(r.accounts.at(2).type, QifAccountType::OthL);
    QCOMPARE(r.skippedRecords, 0);
    QCOMPARE(r.metadataRecords, 0);
}

void TestQifParser::autoSwitchAccountList()
{
    // An account list between the AutoSwitch options: its last entry stays
    // in force until the next block names another account.
    const QString text = QStringLiteral(
        "!Option:AutoSwitch\n"
        "!Account\nNHouse\nTOth A\n^\nNWallet\nTCash\n^\n"
        "!Clear:AutoSwitch\n"
        "!Type:Cash\nD1/1/2024\nT-1\n^\n"
        "!Account\nNBrokerage\nTInvst\n^\n"
        "!Type:Invst\nD1/2/2024\nNBuy\nYACME\nT-100\nQ10\nI10\n^\n");
    const QifParseResult r = QifParser::parse(text, QifDateHint::Auto);
    QCOMPARE(r.transactions.size(), 2);
    QCOMPARE(r.transactions.at(0).account, QStringLiteral("Wallet"));
    // House is listed but no transaction section runs under it, and it is not among the two
    // accounts reported. Wallet comes first.
    QCOMPARE(r.accounts.size(), 2);
    QCOMPARE(r.accounts.at(0).type, QifAccountType::Cash);
    QCOMPARE(r.accounts.at(1).name, QStringLiteral("Brokerage"));
    QCOMPARE(r.accounts.at(1).type, QifAccountType::Invst);
    QCOMPARE(r.transactions.at(1).number, QStringLiteral("Buy"));
    QCOMPARE(r.transactions.at(1).security, QStringLiteral("ACME"));
    QCOMPARE(r.metadataRecords, 0);
}

void TestQifParser::ignoredListsAndCategories()
{
    const QString text = QStringLiteral(
        "!Type:Memorized\nKE\nPRent\nT-900\n^\nPGym\nT-30\n^\nPPay\nT2000\n^\n"
        "!Type:Cat\nNSalary\nDMonthly pay\nI\n^\nNFood:Dining\nE\n^\nDno name\n^\n"
        "!Type:Class\nNHome\n^\n"
        "!Option:Whatever\nD1/1/2024\nT1\n^\nX\n^\n"
        "!Type:Tag\nNTrip\n^\n"
        "!Type:Security\nNACME\nSACM\n^\n"
        "!Type:Prices\n\"ACM\",10.5,\"1/1/24\"\n^\n"
        "!Type:Bank\nD1/1/2024\nT1\n^\n");
    const QifParseResult r = QifParser::parse(text, QifDateHint::Auto);
    // The terms follow the text: three memorized records, one class, two under the unknown option,
    // then one each for tag, security and prices, nine in all. The category section adds nothing,
    // not even for its entry without a name.
    QCOMPARE(r.metadataRecords, 3 + 1 + 2 + 1 + 1 + 1);
    // The record under "!Option:Whatever" looks like a full transaction but must not become one;
    // only the one in the Bank section counts.
    QCOMPARE(r.transactions.size(), 1);
    QCOMPARE(r.categories.size(), 2);
    QCOMPARE(r.categories.at(0).name, QStringLiteral("Salary"));
    QCOMPARE(r.categories.at(0).description, QStringLiteral("Monthly pay"));
    QVERIFY(r.categories.at(0).isIncome);
    QCOMPARE(r.categories.at(1).name, QStringLiteral("Food:Dining"));
    QVERIFY(!r.categories.at(1).isIncome);
}

void TestQifParser::unreadableRecordsAreCounted()
{
    const QString text = QStringLiteral(
        "!Type:Bank\n"
        "PNo date\nT5\n^\n"                 // no date
        "D1/1/2024\nPNo amount\n^\n"        // no amount
        "Dbad\nTbad\n^\n"                   // neither readable
        "D1/2/2024\nT7\nDbad\nTworse\n^\n"  // bad lines leave good values
        "Q5\n^\n"                           // no field this reader keeps
        "^\n^\n");
    const QifParseResult r = QifParser::parse(text, QifDateHint::Auto);
    // The three are the records missing a date, an amount or both. The Q5 record and the bare "^"
    // lines hold nothing this reader wants, so they are not reported as losses.
    QCOMPARE(r.skippedRecords, 3);
    QCOMPARE(r.transactions.size(), 1);
    QCOMPARE(r.transactions.first().amount, qint64(700));
    QCOMPARE(r.transactions.first().date, QDate(2024, 1, 2));
}

void TestQifParser::textThatIsNotQif()
{
    const QString csv = QStringLiteral("Date,Payee,Amount\n01/02/2024,Shop,-5\n");
    QifParseResult r = QifParser::parse(csv, QifDateHint::Auto);
    // "Date,..." is a D line that does not parse: one skipped stretch.
    QCOMPARE(r.transactions.size(), 0);
    QCOMPARE(r.skippedRecords, 1);
    // Neither line starts with a letter that opens a transaction field, so no record begins and
    // nothing is counted, unlike the CSV text above.
    r = QifParser::parse(QStringLiteral("hello\nworld\n"), QifDateHint::Auto);
    QCOMPARE(r.skippedRecords, 0);
    QCOMPARE(r.transactions.size(), 0);
    r = QifParser::parse(QString(), QifDateHint::DayFirst);
    QCOMPARE(r.dateHint, QifDateHint::DayFirst);
    QVERIFY(r.transactions.isEmpty());
}

// The .moc include below has to follow the class, because the generated code needs its full
// definition, and Q_OBJECT in a .cpp file does not link without it.
TALLIMOR_TEST_GUILESS_MAIN(TestQifParser)
#include "tst_qifparser.moc"
