#include "services/ImportRules.h"

#include "util/Money.h"

#include <QStringList>
#include <cmath>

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

QString dedupKey(const QDate& date, qint64 amount, const QString& payee)
{
    return date.toString(Qt::ISODate) + u'|' + QString::number(amount) + u'|' + payee;
}

QDate parseDate(const QString& text, const QString& format)
{
    QDate date = QDate::fromString(text, format);
    // Qt reads "yy" as 1900 to 1999; a bank file's 24 is 2024.
    if (date.isValid() && date.year() < 1970 && date.year() >= 1900 && hasTwoDigitYear(format))
        date = date.addYears(100);
    return date;
}

QDate parseDateLenient(const QString& text)
{
    static const QStringList formats = {
        QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyyMMdd"),   QStringLiteral("MM/dd/yyyy"),
        QStringLiteral("M/d/yyyy"),   QStringLiteral("M/dd/yyyy"),  QStringLiteral("MM/d/yyyy"),
        QStringLiteral("dd/MM/yyyy"), QStringLiteral("d/M/yyyy"),   QStringLiteral("d/MM/yyyy"),
        QStringLiteral("dd/M/yyyy"),  QStringLiteral("MM/dd/yy"),   QStringLiteral("M/d/yy"),
        QStringLiteral("yyyy/MM/dd"), QStringLiteral("MMMM d, yyyy"), QStringLiteral("MMM d, yyyy"),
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
    // The same cleaning as Money::parse, to tell a number from anything else.
    QString cleaned = text;
    cleaned.remove(u'$');
    cleaned = cleaned.trimmed();
    if (cleaned.startsWith(u'-'))
        cleaned = cleaned.mid(1).trimmed();
    if (!commasGroupThousands(cleaned))
        return std::nullopt;
    cleaned.remove(u',');
    bool ok = false;
    const double value = cleaned.toDouble(&ok);
    if (!ok || !std::isfinite(value) || !(std::fabs(value * 100.0) < 9.2e18))
        return std::nullopt;
    return Money::parse(text, Currency::USD);
}

QString nonNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

}
