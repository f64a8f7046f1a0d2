#include "services/ImportRules.h"

#include "util/Money.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace {

// True when the format has a year field of exactly two letters outside
// quoted literals.
bool hasTwoDigitYear(const QString& format)
{
    bool quoted = false;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            ++i;
            continue;
        }
        if (quoted || c != u'y') {
            ++i;
            continue;
        }
        qsizetype run = 0;
        while (i < format.size() && format.at(i) == u'y') {
            ++run;
            ++i;
        }
        if (run == 2)
            return true;
    }
    return false;
}

// The runs of one repeated character that make up a format ("yyyy", "/",
// "MM"), in order; f answers false to stop.
template <typename F>
void forEachRun(const QString& format, F f)
{
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        i += run;
        if (!f(c, run))
            return;
    }
}

// A date format with one two-digit year field, as a pattern that finds
// that year in a text, and the same format with a four-digit year.
struct WideYearFormat {
    QRegularExpression pattern; // group 1 is the two-digit year
    QString format;
    bool usable = false;
};

// Only formats of plain date fields and unquoted literals are widened;
// others (time fields, quotes, odd runs) stay unusable.
WideYearFormat widenYear(const QString& format)
{
    static const QString numberFields[] = {QStringLiteral("[0-9]{1,2}"), QStringLiteral("[0-9]{2}")};
    WideYearFormat wide;
    QString pattern;
    int years = 0;
    bool plain = true;
    forEachRun(format, [&](QChar c, qsizetype run) {
        const QString field(run, c);
        if (c == u'\'') {
            plain = false;
        } else if (!(c.isLetter() && c.unicode() < 0x80)) {
            pattern += QRegularExpression::escape(field);
            wide.format += field;
        } else if (c == u'y' && (run == 2 || run == 4)) {
            pattern += run == 2 ? QStringLiteral("([0-9]{2})") : QStringLiteral("[-+]?[0-9]{4}");
            wide.format += QStringLiteral("yyyy");
            years += run == 2 ? 1 : 0;
        } else if ((c == u'd' || c == u'M') && run <= 4) {
            pattern += run <= 2 ? numberFields[run - 1] : QStringLiteral(".+?"); // names
            wide.format += field;
        } else {
            plain = false;
        }
        return plain;
    });
    if (!plain)
        return wide;
    wide.pattern.setPattern(QRegularExpression::anchoredPattern(pattern));
    wide.usable = years == 1 && wide.pattern.isValid();
    return wide;
}

// Reads "yy" as 1970 to 2069 by widening the year in text and format
// before Qt sees them: Qt reads it as 19xx first, so 02/29/00 would fail
// as 1900's 29 February. Invalid when the text does not fit the pattern.
QDate parseWidenedYear(const QString& text, const QString& format)
{
    static thread_local QHash<QString, WideYearFormat> formats;
    auto it = formats.constFind(format);
    if (it == formats.constEnd()) {
        if (formats.size() >= 64)
            formats.clear();
        it = formats.insert(format, widenYear(format));
    }
    if (!it->usable)
        return QDate();
    const QRegularExpressionMatch match = it->pattern.match(text);
    if (!match.hasMatch())
        return QDate();
    const int year = match.captured(1).toInt();
    const QString widened = text.left(match.capturedStart(1))
        + QString::number(year >= 70 ? 1900 + year : 2000 + year) + text.mid(match.capturedEnd(1));
    return QDate::fromString(widened, it->format);
}

// Commas must group thousands before the point: read as grouping marks,
// the decimal comma of "12,50" or "1.234,56" would give a wrong amount.
bool commasGroupThousands(const QString& number)
{
    if (!number.contains(u','))
        return true;
    const qsizetype point = number.indexOf(u'.');
    if (point >= 0 && number.indexOf(u',', point) >= 0)
        return false;
    const QStringList groups = number.left(point < 0 ? number.size() : point).split(u',');
    if (groups.first().isEmpty() || groups.first().size() > 3)
        return false;
    for (qsizetype i = 1; i < groups.size(); ++i) {
        if (groups.at(i).size() != 3)
            return false;
    }
    return true;
}

}

namespace ImportRules {

QDate parseDate(const QString& text, const QString& format)
{
    if (!hasTwoDigitYear(format))
        return QDate::fromString(text, format);
    const QDate widened = parseWidenedYear(text, format);
    if (widened.isValid())
        return widened;
    QDate date = QDate::fromString(text, format);
    // Qt reads "yy" as 1900 to 1999; a bank file's 24 is 2024.
    if (date.isValid() && date.year() < 1970 && date.year() >= 1900 && hasTwoDigitYear(format))
        date = date.addYears(100);
    return date;
}

QString oneDigitForm(const QString& format)
{
    QString shortened;
    bool changed = false;
    bool usable = true;
    bool afterNumber = false;
    forEachRun(format, [&](QChar c, qsizetype run) {
        const bool number = c == u'y' || ((c == u'M' || c == u'd') && run <= 2);
        usable = c != u'\'' && !(number && afterNumber);
        afterNumber = number;
        const bool shorten = (c == u'M' || c == u'd') && run == 2;
        shortened += QString(shorten ? 1 : run, c);
        changed = changed || shorten;
        return usable;
    });
    return usable && changed ? shortened : QString();
}

QDate parseDateLenient(const QString& text)
{
    static const QStringList formats = {
        QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyyMMdd"),   QStringLiteral("MM/dd/yyyy"),
        QStringLiteral("M/d/yyyy"),   QStringLiteral("M/dd/yyyy"),  QStringLiteral("MM/d/yyyy"),
        QStringLiteral("dd/MM/yyyy"), QStringLiteral("d/M/yyyy"),   QStringLiteral("d/MM/yyyy"),
        QStringLiteral("dd/M/yyyy"),  QStringLiteral("MM/dd/yy"),   QStringLiteral("M/d/yy"),
        QStringLiteral("yyyy/MM/dd"), QStringLiteral("yyyy/M/d"),   QStringLiteral("MMMM d, yyyy"),
        QStringLiteral("MMM d, yyyy"),
    };
    for (const QString& format : formats) {
        const QDate date = parseDate(text, format);
        if (date.isValid())
            return date;
    }
    return QDate();
}

std::optional<qint64> parseCsvAmount(const QString& text)
{
    // Money::tryParse takes the commas off wherever they stand; a bank
    // file's commas must group thousands, or the amount is a guess.
    QString number = text;
    number.remove(u'$');
    number = number.trimmed();
    if (number.startsWith(u'-') || number.startsWith(u'+'))
        number = number.mid(1).trimmed();
    if (!commasGroupThousands(number))
        return std::nullopt;
    return Money::tryParse(text, Currency::USD);
}

QString nonNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

qint64 toWholeUnits(qint64 hundredths)
{
    qint64 whole = hundredths / 100;
    const qint64 rest = hundredths % 100;
    if (rest >= 50)
        ++whole;
    else if (rest <= -50)
        --whole;
    return whole;
}

}
