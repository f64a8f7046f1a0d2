#pragma once

#include "util/Currency.h"

#include <QString>
#include <QtGlobal>
#include <optional>

// Amounts are signed 64-bit counts of minor units (cents; whole yen for JPY).
// Negative is money out of the account.
namespace Money {

bool isZeroDecimal(Currency currency);

// "-$1,234.56": sign, symbol, grouped whole units and (but for JPY) two decimals.
QString format(qint64 amount, Currency currency);
// The same number without the symbol, for editable cells and fields.
QString formatPlain(qint64 amount, Currency currency);

// Reads user or file text: an optional symbol, thousands commas, one
// leading sign and decimal digits with at most one point. Anything else
// (an exponent, "0x10", "inf"), and text whose value does not fit in 64
// bits of minor units, gives 0.
qint64 parse(const QString& text, Currency currency);
// Auto-decimal reading: every digit typed counts, the last two are cents.
qint64 parseImplied(const QString& text, Currency currency);

// Checked readings for what a person types: no value for text that holds no
// amount (empty, letters, a fraction of yen, more than 64 bits of minor
// units), so a typo is not taken for a zero. A typed "0" is a value.
std::optional<qint64> tryParse(const QString& text, Currency currency);
// The same for auto-decimal text: no value without a digit, with a letter,
// or past 64 bits.
std::optional<qint64> tryParseImplied(const QString& text, Currency currency);

// Magnitude; the most negative value saturates to the largest positive one.
qint64 abs(qint64 amount);

// Sums and differences that stop at the 64-bit bounds instead of wrapping
// (a wrapped balance would show a fortune as a debt).
qint64 saturatingAdd(qint64 a, qint64 b);
qint64 saturatingSubtract(qint64 a, qint64 b);
// A sum kept exactly in 128 bits, brought back to the 64-bit bounds: a
// running total that went past a bound and came back is exact again.
qint64 clampExact(__int128 exact);

bool autoDecimalEnabled();
void setAutoDecimalEnabled(bool enabled);

}
