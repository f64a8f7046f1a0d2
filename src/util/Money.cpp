/*
 * Converts amounts, held as whole minor units in a qint64, to text and back, and does arithmetic
 * on them that stops at the type's limits instead of wrapping. Formatting works on an unsigned
 * magnitude and puts the minus in front last. Text is read in one of two ways, with a written
 * decimal point or with every digit counted; the try forms return nothing for unreadable text,
 * where the plain forms return zero. The auto-decimal flag is only kept here: callers look at it
 * and pick the reading themselves.
 */
#include "util/Money.h"

#include <QLocale>
#include <QtNumeric>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool g_autoDecimal = false;

QString grouped(quint64 value)
{
    // Fixed to English so the grouping is a comma whatever the interface language; tryParse()
    // strips commas and expects a point, so it can read this text back.
    static const QLocale english(QLocale::English, QLocale::AnyScript, QLocale::AnyTerritory);
    return english.toString(static_cast<qulonglong>(value));
}

// Magnitude as unsigned, so the most negative amount has one too.
quint64 magnitude(qint64 amount)
{
    // Unsigned subtraction wraps by definition: -1234 gives 1234 and the lowest amount gives 2^63,
    // where a signed negation would overflow.
    return amount < 0 ? quint64(0) - static_cast<quint64>(amount) : static_cast<quint64>(amount);
}

QString plainNumber(qint64 amount, Currency currency)
{
    const quint64 mag = magnitude(amount);
    if (Money::isZeroDecimal(currency))
        return grouped(mag);
    // The remainder is padded to two digits: 1205 becomes "12.05", not "12.5".
    return grouped(mag / 100) + QLatin1Char('.')
        + QStringLiteral("%1").arg(mag % 100, 2, 10, QLatin1Char('0'));
}

// Applies a noted leading minus; a value that cannot be negated gives none.
std::optional<qint64> applySign(qint64 value, bool negative)
{
    if (!negative)
        return value;
    if (value == std::numeric_limits<qint64>::min())
        return std::nullopt;
    return -value;
}

// Decimal digits with at most one point: what a person writes for an
// amount. toDouble also reads exponents, "inf" and "nan", which here are
// typos, not amounts.
bool isDecimalNumber(const QString& text)
{
    bool anyDigit = false;
    bool point = false;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('.') && !point)
            point = true;
        else if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            anyDigit = true;
        else
            return false;
    }
    // A lone point or an empty text has no digit and is refused; "12." and ".5" pass.
    return anyDigit;
}

}

namespace Money {

bool isZeroDecimal(Currency currency)
{
    return currency == Currency::JPY;
}

QString format(qint64 amount, Currency currency)
{
    const QString number = currencySymbol(currency) + plainNumber(amount, currency);
    return amount < 0 ? QLatin1Char('-') + number : number;
}

QString formatPlain(qint64 amount, Currency currency)
{
    const QString number = plainNumber(amount, currency);
    return amount < 0 ? QLatin1Char('-') + number : number;
}

qint64 parse(const QString& text, Currency currency)
{
    // Unreadable text and a written zero look the same here; tryParse() tells them apart.
    return tryParse(text, currency).value_or(0);
}

qint64 parseImplied(const QString& text, Currency currency)
{
    return tryParseImplied(text, currency).value_or(0);
}

std::optional<qint64> tryParse(const QString& text, Currency currency)
{
    QString cleaned = text;
    // Removed before the sign is looked for, so the minus may stand on either side of the symbol.
    cleaned.remove(currencySymbol(currency));
    cleaned.remove(QLatin1Char(','));
    cleaned = cleaned.trimmed();
    if (cleaned.isEmpty())
        return std::nullopt;

    const bool negative = cleaned.startsWith(QLatin1Char('-'));
    // Only one sign is taken off; a second one fails the digit check below.
    if (negative || cleaned.startsWith(QLatin1Char('+')))
        cleaned = cleaned.mid(1).trimmed();
    if (!isDecimalNumber(cleaned))
        return std::nullopt;

    bool ok = false;
    if (isZeroDecimal(currency)) {
        // Whole units only: a decimal point or a number too large for qint64 makes the conversion
        // fail.
        const qint64 units = cleaned.toLongLong(&ok, 10);
        return ok ? applySign(units, negative) : std::nullopt;
    }

    const double value = cleaned.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // Rounding matters because binary fractions fall short: 19.99 * 100 is slightly under 1999,
    // and a plain cast would give 1998.
    const double minor = std::round(value * 100.0);
    // 2^63 is exactly representable; anything at or past it does not fit.
    if (!(minor < 9223372036854775808.0) || !(minor >= -9223372036854775808.0))
        return std::nullopt;
    return applySign(static_cast<qint64>(minor), negative);
}

// The currency is not needed, as the digits already are minor units: "1234" gives 1234, meaning
// 12.34 dollars or 1234 yen. Separators are skipped, so "12.5" gives 125.
std::optional<qint64> tryParseImplied(const QString& text, Currency)
{
    // Every digit counts, so "1e5" would read as 0.15: a letter makes the
    // text no amount.
    if (std::any_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.isLetter(); }))
        return std::nullopt;
    // The minus counts only as the first character after blanks, so a currency prefix has to be
    // stripped beforehand, as SmartAmountField does.
    const bool negative = text.trimmed().startsWith(QLatin1Char('-'));
    quint64 value = 0;
    bool anyDigit = false;
    for (const QChar ch : text) {
        if (!ch.isDigit())
            continue;
        const int digit = ch.digitValue();
        if (digit < 0)
            continue;
        anyDigit = true;
        // Tested before multiplying, so the value never passes the qint64 maximum:
        // 922337203685477580 may still take a final 7, but not an 8.
        if (value > (quint64(std::numeric_limits<qint64>::max()) - quint64(digit)) / 10)
            return std::nullopt;
        value = value * 10 + quint64(digit);
    }
    if (!anyDigit)
        return std::nullopt;
    // The loop kept the value within qint64, so neither the cast nor the negation can overflow.
    const qint64 signedValue = static_cast<qint64>(value);
    return negative ? -signedValue : signedValue;
}

qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (!qAddOverflow(a, b, &sum))
        return sum;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which
    // limit was passed.
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

qint64 saturatingSubtract(qint64 a, qint64 b)
{
    qint64 difference = 0;
    if (!qSubOverflow(a, b, &difference))
        return difference;
    // A difference overflows only when the signs differ: taking away a negative b passes the top,
    // a positive one the bottom.
    return b < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

qint64 clampExact(__int128 exact)
{
    if (exact > std::numeric_limits<qint64>::max())
        return std::numeric_limits<qint64>::max();
    if (exact < std::numeric_limits<qint64>::min())
        return std::numeric_limits<qint64>::min();
    return qint64(exact);
}

qint64 abs(qint64 amount)
{
    // The lowest value has no positive counterpart in qint64; the maximum, one less, stands in so
    // that the result is never negative.
    if (amount == std::numeric_limits<qint64>::min())
        return std::numeric_limits<qint64>::max();
    return amount < 0 ? -amount : amount;
}

bool autoDecimalEnabled()
{
    return g_autoDecimal;
}

void setAutoDecimalEnabled(bool enabled)
{
    g_autoDecimal = enabled;
}

}
