#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The rules both import paths share.
namespace ImportRules {

// A Qt date format; a two-digit year reads as 1970 to 2069.
QDate parseDate(const QString& text, const QString& format);
// The same format with one-digit month and day fields ("MM" as "M", "dd"
// as "d"), for banks that write 2012-3-2 under a two-digit format. Empty
// when nothing would change, or when two number fields touch (yyyyMMdd),
// where a short field could not be told from its neighbour.
QString oneDigitForm(const QString& format);
// The fixed list of common forms, month first before day first.
QDate parseDateLenient(const QString& text);

// A CSV amount as Money::parse reads it in dollars, or nothing when the
// field is not a number or its commas do not group thousands (a guessed
// amount would be a wrong balance).
std::optional<qint64> parseCsvAmount(const QString& text);

// Bank files write every amount with two decimals; an account kept in whole
// units (yen) stores them divided by 100, halves rounded away from zero.
qint64 toWholeUnits(qint64 hundredths);

// Payee, memo and the like must never be stored as NULL.
QString nonNull(const QString& text);

}
