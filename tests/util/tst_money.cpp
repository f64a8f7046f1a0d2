/*
 * Pins down how Money turns amounts in minor units into text and back, in table-driven tests where
 * each _data() function feeds the function of the same name. Text is read in two ways, with a
 * written decimal point or with an implied one, and each way has a checked form that returns an
 * optional and a plain form that gives 0 for what it cannot read. Several rows sit at the limits
 * of 64 bits, where a detour through double or a careless negation would give wrong amounts. The
 * remaining tests cover the currency tables, the shared auto-decimal flag and sums that stop at
 * the limits.
 */
#include "support/TestMain.h"
#include "util/Money.h"

#include <limits>

// Lets the test tables carry a Currency. It has to come before the first addColumn<Currency> or
// QFETCH that uses the type.
Q_DECLARE_METATYPE(Currency)

class TestMoney : public QObject
{
    Q_OBJECT

private slots:
    void format_data();
    void format();
    void formatPlain_data();
    void formatPlain();
    void parse_data();
    void parse();
    void parseImplied_data();
    void parseImplied();
    void tryParse_data();
    void tryParse();
    void currencies_data();
    void currencies();
    void absAndFlag();
    void saturatingSums_data();
    void saturatingSums();
};

// The sign goes before the symbol, and it must survive when the whole part is zero: -5 cents is
// "-$0.05", though the whole part alone would print as 0.
void TestMoney::format_data()
{
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<Currency>("currency");
    QTest::addColumn<QString>("expected");

    QTest::newRow("usd") << qint64(123456) << Currency::USD << QStringLiteral("$1,234.56");
    QTest::newRow("usd negative") << qint64(-123456) << Currency::USD << QStringLiteral("-$1,234.56");
    QTest::newRow("cents") << qint64(5) << Currency::USD << QStringLiteral("$0.05");
    QTest::newRow("negative cents keep sign") << qint64(-5) << Currency::USD << QStringLiteral("-$0.05");
    QTest::newRow("zero has no sign") << qint64(0) << Currency::USD << QStringLiteral("$0.00");
    QTest::newRow("eur zero") << qint64(0) << Currency::EUR << QStringLiteral("\u20AC0.00");
    QTest::newRow("gbp millions") << qint64(123456789) << Currency::GBP << QStringLiteral("\u00A31,234,567.89");
    QTest::newRow("jpy negative") << qint64(-1234) << Currency::JPY << QStringLiteral("-\u00A51,234");
    QTest::newRow("cad dollar") << qint64(100) << Currency::CAD << QStringLiteral("$1.00");
    QTest::newRow("aud dollar") << qint64(100) << Currency::AUD << QStringLiteral("$1.00");
    // A value outside the enum's names is written like dollars, with "$" and two decimals.
    QTest::newRow("unlisted value") << qint64(100) << static_cast<Currency>(42) << QStringLiteral("$1.00");
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << Currency::USD
                             << QStringLiteral("$92,233,720,368,547,758.07");
    // The magnitude of this amount is one more than the largest qint64, so simply negating it
    // would overflow. The text therefore ends in .08 where the largest amount ends in .07.
    QTest::newRow("most negative") << std::numeric_limits<qint64>::min() << Currency::USD
                                   << QStringLiteral("-$92,233,720,368,547,758.08");
    QTest::newRow("most negative jpy") << std::numeric_limits<qint64>::min() << Currency::JPY
                                       << QStringLiteral("-\u00A59,223,372,036,854,775,808");
}

void TestMoney::format()
{
    QFETCH(qint64, amount);
    QFETCH(Currency, currency);
    QFETCH(QString, expected);
    QCOMPARE(Money::format(amount, currency), expected);
}

// Same grouping, sign and decimals as format(), but without the symbol. Yen again get no decimals,
// so 1234 is "1,234" and not "12.34".
void TestMoney::formatPlain_data()
{
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<Currency>("currency");
    QTest::addColumn<QString>("expected");

    QTest::newRow("usd negative") << qint64(-123456) << Currency::USD << QStringLiteral("-1,234.56");
    QTest::newRow("jpy") << qint64(1234) << Currency::JPY << QStringLiteral("1,234");
    QTest::newRow("jpy million") << qint64(1000000) << Currency::JPY << QStringLiteral("1,000,000");
    QTest::newRow("zero") << qint64(0) << Currency::EUR << QStringLiteral("0.00");
}

void TestMoney::formatPlain()
{
    QFETCH(qint64, amount);
    QFETCH(Currency, currency);
    QFETCH(QString, expected);
    QCOMPARE(Money::formatPlain(amount, currency), expected);
}

void TestMoney::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Currency>("currency");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("symbol and groups") << QStringLiteral("$1,234.56") << Currency::USD << qint64(123456);
    QTest::newRow("minus before symbol") << QStringLiteral("-$1,234.56") << Currency::USD << qint64(-123456);
    QTest::newRow("minus after symbol") << QStringLiteral("$-1,234.56") << Currency::USD << qint64(-123456);
    QTest::newRow("blanks") << QStringLiteral("  12.5  ") << Currency::USD << qint64(1250);
    // 12.345 is 1234.5 cents and goes up to 1235.
    QTest::newRow("three decimals round") << QStringLiteral("12.345") << Currency::USD << qint64(1235);
    // 0.125 is exact in binary, so this is a true half of 12.5 cents. It gives 13, where rounding
    // halves to the even number would give 12.
    QTest::newRow("half away from zero") << QStringLiteral("0.125") << Currency::USD << qint64(13);
    // The nearest double to 1.005 lies slightly below it, so the cents come to just under 100.5
    // and round down to 100. The row records this as the expected result.
    QTest::newRow("binary below half") << QStringLiteral("1.005") << Currency::USD << qint64(100);
    QTest::newRow("empty") << QString() << Currency::USD << qint64(0);
    QTest::newRow("lone symbol") << QStringLiteral("$") << Currency::USD << qint64(0);
    QTest::newRow("letters") << QStringLiteral("abc") << Currency::USD << qint64(0);
    // The accounting form for a negative amount is not understood here, so it reads as 0 and not
    // as -500. A minus counts only in front of the number.
    QTest::newRow("parentheses") << QStringLiteral("(5.00)") << Currency::USD << qint64(0);
    QTest::newRow("trailing minus") << QStringLiteral("5-") << Currency::USD << qint64(0);
    QTest::newRow("double minus") << QStringLiteral("--5") << Currency::USD << qint64(0);
    QTest::newRow("plus") << QStringLiteral("+12.50") << Currency::USD << qint64(1250);
    QTest::newRow("minus and plus") << QStringLiteral("-+5") << Currency::USD << qint64(0);
    // A blank may stand between the symbol and the number, but not within the number, as the
    // "inner blank" row shows.
    QTest::newRow("symbol and blank") << QStringLiteral("$ 7") << Currency::USD << qint64(700);
    QTest::newRow("minus, symbol and blank") << QStringLiteral("-$ 7") << Currency::USD << qint64(-700);
    QTest::newRow("point only") << QStringLiteral(".") << Currency::USD << qint64(0);
    QTest::newRow("two points") << QStringLiteral("1.2.3") << Currency::USD << qint64(0);
    QTest::newRow("inner blank") << QStringLiteral("1 000") << Currency::USD << qint64(0);
    // These are Arabic digits for 12. Unicode counts them as digits, but an amount must be written
    // with 0 to 9.
    QTest::newRow("other digits") << QStringLiteral("١٢") << Currency::USD << qint64(0);
    // A symbol is accepted just for its own currency, so a euro sign in a dollar amount makes the
    // text unreadable and does not get skipped. Canadian and Australian dollars share "$" with
    // USD.
    QTest::newRow("other symbol") << QStringLiteral("\u20AC5") << Currency::USD << qint64(0);
    QTest::newRow("own symbol") << QStringLiteral("\u20AC5") << Currency::EUR << qint64(500);
    QTest::newRow("dollar in cad") << QStringLiteral("$5") << Currency::CAD << qint64(500);
    QTest::newRow("dollar in aud") << QStringLiteral("$5") << Currency::AUD << qint64(500);
    QTest::newRow("yen") << QStringLiteral("\u00A51,234") << Currency::JPY << qint64(1234);
    // A fraction of a yen is refused, not rounded to 12 or 13, while extra decimals in dollars are
    // rounded.
    QTest::newRow("yen fraction") << QStringLiteral("12.5") << Currency::JPY << qint64(0);
    QTest::newRow("currency code") << QStringLiteral("USD 5") << Currency::USD << qint64(0);
    // Values that cannot be held as 64-bit minor units read as 0, not garbage.
    QTest::newRow("nan") << QStringLiteral("nan") << Currency::USD << qint64(0);
    QTest::newRow("infinity") << QStringLiteral("inf") << Currency::USD << qint64(0);
    QTest::newRow("negative infinity") << QStringLiteral("-inf") << Currency::USD << qint64(0);
    // In cents this is 9223372036854775808, one more than a qint64 can hold.
    QTest::newRow("too large") << QStringLiteral("92233720368547758.08") << Currency::USD << qint64(0);
    QTest::newRow("huge exponent") << QStringLiteral("1e300") << Currency::USD << qint64(0);
    QTest::newRow("too large negative") << QStringLiteral("-1e20") << Currency::USD << qint64(0);
    // Were the second minus read as part of the number, this would be the smallest qint64, and the
    // first minus would negate a value that has no positive counterpart.
    QTest::newRow("yen most negative negated") << QStringLiteral("--9223372036854775808") << Currency::JPY << qint64(0);
    // A double cannot hold this number and would round it up to the next power of two, so whole
    // yen have to be read as integers to come out exact.
    QTest::newRow("yen largest") << QStringLiteral("9223372036854775807") << Currency::JPY
                                 << std::numeric_limits<qint64>::max();
    QTest::newRow("yen past largest") << QStringLiteral("9223372036854775808") << Currency::JPY << qint64(0);
}

void TestMoney::parse()
{
    QFETCH(QString, text);
    QFETCH(Currency, currency);
    QFETCH(qint64, expected);
    QCOMPARE(Money::parse(text, currency), expected);
    // The checked reading agrees wherever it gives a value.
    QCOMPARE(Money::tryParse(text, currency).value_or(0), expected);
}

// Here the digits alone make the amount, read as minor units, and punctuation is skipped: "-12.34"
// and "-1234" both give -1234. The currency does not scale the result, so 1234 is 1234 yen or 1234
// cents.
void TestMoney::parseImplied_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Currency>("currency");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("digits") << QStringLiteral("1234") << Currency::USD << qint64(1234);
    QTest::newRow("point ignored") << QStringLiteral("-12.34") << Currency::USD << qint64(-1234);
    QTest::newRow("symbol and groups") << QStringLiteral("$1,234.56") << Currency::USD << qint64(123456);
    // The parentheses are skipped like other punctuation and do not make the amount negative,
    // while parse() gives 0 for such a text.
    QTest::newRow("parentheses ignored") << QStringLiteral("(12.34)") << Currency::USD << qint64(1234);
    // A minus counts only before the first digit. This one comes after the 1, so the digits join
    // to 12.
    QTest::newRow("inner minus ignored") << QStringLiteral("1-2") << Currency::USD << qint64(12);
    QTest::newRow("leading zeros") << QStringLiteral("0005") << Currency::USD << qint64(5);
    QTest::newRow("lone minus") << QStringLiteral("-") << Currency::USD << qint64(0);
    QTest::newRow("letters") << QStringLiteral("abc") << Currency::USD << qint64(0);
    QTest::newRow("blank then minus") << QStringLiteral("  -5") << Currency::USD << qint64(-5);
    QTest::newRow("jpy") << QStringLiteral("1234") << Currency::JPY << qint64(1234);
    QTest::newRow("largest") << QStringLiteral("9223372036854775807") << Currency::USD
                             << std::numeric_limits<qint64>::max();
    QTest::newRow("one past largest") << QStringLiteral("9223372036854775808") << Currency::USD << qint64(0);
    // The text has twenty digits, more than the nineteen of the largest qint64, so the length of a
    // text must not be used to decide that it is too large.
    QTest::newRow("zeros do not count") << QStringLiteral("00000000000000000001") << Currency::USD << qint64(1);
    QTest::newRow("very long") << QString(40, QLatin1Char('9')) << Currency::USD << qint64(0);
}

void TestMoney::parseImplied()
{
    QFETCH(QString, text);
    QFETCH(Currency, currency);
    QFETCH(qint64, expected);
    QCOMPARE(Money::parseImplied(text, currency), expected);
    QCOMPARE(Money::tryParseImplied(text, currency).value_or(0), expected);
}

// What the checked readings refuse: every text below that gives no value
// reads as 0 through parse, which a typed zero must stay apart from.
void TestMoney::tryParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Currency>("currency");
    QTest::addColumn<bool>("implied");
    // Tells whether a value is expected at all. Rows with false still carry a 0 to fill the last
    // column, but that 0 is not compared.
    QTest::addColumn<bool>("readable");
    QTest::addColumn<qint64>("expected");

    // The pair that matters most is this row and "empty": both read as 0 through parse(), and only
    // the checked form tells a typed zero from a text without an amount.
    QTest::newRow("zero") << QStringLiteral("0") << Currency::USD << false << true << qint64(0);
    QTest::newRow("zero with decimals") << QStringLiteral("0.00") << Currency::USD << false << true << qint64(0);
    QTest::newRow("amount") << QStringLiteral("12.34") << Currency::USD << false << true << qint64(1234);
    QTest::newRow("yen whole") << QStringLiteral("1,250") << Currency::JPY << false << true << qint64(1250);
    QTest::newRow("empty") << QString() << Currency::USD << false << false << qint64(0);
    QTest::newRow("blanks") << QStringLiteral("   ") << Currency::USD << false << false << qint64(0);
    QTest::newRow("letters") << QStringLiteral("abc") << Currency::USD << false << false << qint64(0);
    QTest::newRow("lone symbol") << QStringLiteral("$") << Currency::USD << false << false << qint64(0);
    QTest::newRow("yen fraction") << QStringLiteral("12.50") << Currency::JPY << false << false << qint64(0);
    QTest::newRow("too large") << QStringLiteral("92233720368547758.08") << Currency::USD << false << false
                               << qint64(0);
    QTest::newRow("yen past largest") << QStringLiteral("9223372036854775808") << Currency::JPY << false << false
                                      << qint64(0);
    QTest::newRow("yen most negative negated") << QStringLiteral("--9223372036854775808") << Currency::JPY << false
                                               << false << qint64(0);
    // Only decimal digits are an amount: C's number forms are typos here.
    for (const char* typo : {"1e5", "1E5", "1e-2", "0x10", "0X1F", "inf", "-inf", "nan", "infinity"}) {
        QTest::addRow("%s", typo) << QString::fromLatin1(typo) << Currency::USD << false << false << qint64(0);
        // A letter makes the whole text unreadable even with the implied point, though punctuation
        // is skipped. So "1e5" gives no value here and not 15, the digits that would be left.
        QTest::addRow("implied %s", typo) << QString::fromLatin1(typo) << Currency::USD << true << false << qint64(0);
    }
    QTest::newRow("yen exponent") << QStringLiteral("1e3") << Currency::JPY << false << false << qint64(0);
    QTest::newRow("plus") << QStringLiteral("+12.50") << Currency::USD << false << true << qint64(1250);
    QTest::newRow("grouped") << QStringLiteral("1,234.56") << Currency::USD << false << true << qint64(123456);
    QTest::newRow("symbol") << QStringLiteral("$ 7") << Currency::USD << false << true << qint64(700);
    // The euro sign is skipped and the digits of 12.34 are taken as 1234 cents.
    QTest::newRow("implied euro") << QStringLiteral("€12.34") << Currency::EUR << true << true << qint64(1234);
    QTest::newRow("implied zeros") << QStringLiteral("000") << Currency::USD << true << true << qint64(0);
    QTest::newRow("implied digits") << QStringLiteral("1234") << Currency::USD << true << true << qint64(1234);
    QTest::newRow("implied letters") << QStringLiteral("abc") << Currency::USD << true << false << qint64(0);
    // A sign without a digit is no amount, while "000" in the row above is a zero that was really
    // typed.
    QTest::newRow("implied lone minus") << QStringLiteral("-") << Currency::USD << true << false << qint64(0);
    QTest::newRow("implied too long") << QString(40, QLatin1Char('9')) << Currency::USD << true << false << qint64(0);
}

void TestMoney::tryParse()
{
    QFETCH(QString, text);
    QFETCH(Currency, currency);
    QFETCH(bool, implied);
    QFETCH(bool, readable);
    QFETCH(qint64, expected);
    const std::optional<qint64> value =
        implied ? Money::tryParseImplied(text, currency) : Money::tryParse(text, currency);
    // Checked before the value is taken out, because reading an empty optional is undefined.
    QCOMPARE(value.has_value(), readable);
    if (readable)
        QCOMPARE(*value, expected);
}

void TestMoney::currencies_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Currency>("currency");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("zeroDecimal");

    QTest::newRow("USD") << QStringLiteral("USD") << Currency::USD << QStringLiteral("$") << false;
    QTest::newRow("EUR") << QStringLiteral("EUR") << Currency::EUR << QStringLiteral("\u20AC") << false;
    QTest::newRow("GBP") << QStringLiteral("GBP") << Currency::GBP << QStringLiteral("\u00A3") << false;
    QTest::newRow("CAD") << QStringLiteral("CAD") << Currency::CAD << QStringLiteral("$") << false;
    QTest::newRow("AUD") << QStringLiteral("AUD") << Currency::AUD << QStringLiteral("$") << false;
    QTest::newRow("JPY") << QStringLiteral("JPY") << Currency::JPY << QStringLiteral("\u00A5") << true;
}

// Takes each currency from code to enum and back, so a new currency has to be added to both
// directions, to the symbols and, if it has no decimals, to isZeroDecimal().
void TestMoney::currencies()
{
    QFETCH(QString, code);
    QFETCH(Currency, currency);
    QFETCH(QString, symbol);
    QFETCH(bool, zeroDecimal);
    QCOMPARE(currencyFromString(code), currency);
    QCOMPARE(currencyToString(currency), code);
    QCOMPARE(currencySymbol(currency), symbol);
    // One character, so the row also fails if a symbol in the table was garbled into several by a
    // wrong source encoding.
    QCOMPARE(symbol.size(), 1);
    QCOMPARE(Money::isZeroDecimal(currency), zeroDecimal);

    // Lower case and unlisted codes fall back on USD.
    QCOMPARE(currencyFromString(code.toLower()), Currency::USD);
    QCOMPARE(currencyFromString(QStringLiteral("CHF")), Currency::USD);
    // The numbers 6 and -1 are cast into the enum to stand for values without a name, from above
    // and from below. Both must give the dollar's answer.
    QCOMPARE(currencyToString(static_cast<Currency>(6)), QStringLiteral("USD"));
    QCOMPARE(currencySymbol(static_cast<Currency>(-1)), QStringLiteral("$"));
}

void TestMoney::absAndFlag()
{
    QCOMPARE(Money::abs(-5), qint64(5));
    QCOMPARE(Money::abs(5), qint64(5));
    // The exact result would be 9223372036854775808, which does not fit, so it stops at the
    // largest qint64, one less.
    QCOMPARE(Money::abs(std::numeric_limits<qint64>::min()), std::numeric_limits<qint64>::max());

    // Expects the flag to be off at the start, so a test that runs earlier in this program must
    // not leave it on. This one turns it off again for the same reason.
    QVERIFY(!Money::autoDecimalEnabled());
    Money::setAutoDecimalEnabled(true);
    QVERIFY(Money::autoDecimalEnabled());
    Money::setAutoDecimalEnabled(false);
    QVERIFY(!Money::autoDecimalEnabled());
}

// Each row gives one pair with both its sum and its difference, since a pair that is harmless for
// one can overflow the other. A result out of range stops at the limit on its own side instead of
// wrapping round to the other sign.
void TestMoney::saturatingSums_data()
{
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<qint64>("sum");
    QTest::addColumn<qint64>("difference");
    const qint64 largest = std::numeric_limits<qint64>::max();
    const qint64 smallest = std::numeric_limits<qint64>::min();
    // Well within the range, so the exact results are expected: 5 + -7 is -2 and 5 - -7 is 12.
    QTest::newRow("small") << qint64(5) << qint64(-7) << qint64(-2) << qint64(12);
    // The sum stops at the top, but the difference is an ordinary 0.
    QTest::newRow("largest twice") << largest << largest << largest << qint64(0);
    QTest::newRow("smallest twice") << smallest << smallest << smallest << qint64(0);
    // The smallest value is one further from zero than the largest, so the sum is exactly -1. The
    // difference would be about twice the largest value and stops there.
    QTest::newRow("largest and smallest") << largest << smallest << qint64(-1) << largest;
    QTest::newRow("smallest and largest") << smallest << largest << qint64(-1) << smallest;
    // The nearest cases to the limit: one step further is held back, while one step the other way
    // is still exact.
    QTest::newRow("one past the top") << largest << qint64(1) << largest << largest - 1;
    QTest::newRow("one past the bottom") << smallest << qint64(-1) << smallest << smallest + 1;
}

void TestMoney::saturatingSums()
{
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(qint64, sum);
    QFETCH(qint64, difference);
    QCOMPARE(Money::saturatingAdd(a, b), sum);
    QCOMPARE(Money::saturatingSubtract(a, b), difference);
}

TALLIMOR_TEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
