/*
 * Computes the next date of a recurring item from its frequency, interval and anchor days, and
 * derives a repeatable id for each posting. advanceDate() is the entry for dates and hands
 * twice-monthly items to nextSemiMonthly(), where the interval plays no part. Nothing is stored
 * between calls.
 */
#include "services/RecurringSchedule.h"

#include <QUuid>

#include <limits>

namespace RecurringSchedule {

namespace {

// Part of every posted id. With another value, an occurrence already posted would get a new id and
// could be posted twice.
const QUuid& postNamespace()
{
    static const QUuid ns(QStringLiteral("{a1b9f7f3-2f2a-4c6b-9e1a-8b7c6d5a3f2e}"));
    return ns;
}

// Intervals come from synced rows too, so a product must not overflow int.
int monthSteps(int interval, int monthsPerStep)
{
    // An interval of 1,000,000,000 with 6 months per step makes 6,000,000,000, which is cut to
    // 2,147,483,647.
    const qint64 months = qint64(interval) * monthsPerStep;
    return int(qMin<qint64>(months, std::numeric_limits<int>::max()));
}

}

int lastDayOfMonth(int year, int month)
{
    const QDate first(year, month, 1);
    return first.isValid() ? first.daysInMonth() : 0;
}

int resolveSemiDay(int year, int month, int day)
{
    const int last = lastDayOfMonth(year, month);
    return (day >= 1 && day <= last) ? day : last;
}

QDate nextSemiMonthly(const QDate& from, int day1, int day2)
{
    if (!from.isValid())
        return from.addMonths(1);
    QDate month(from.year(), from.month(), 1);
    for (int i = 0; i < 2; ++i, month = month.addMonths(1)) {
        QDate first(month.year(), month.month(), resolveSemiDay(month.year(), month.month(), day1));
        QDate second(month.year(), month.month(), resolveSemiDay(month.year(), month.month(), day2));
        // Ordered after resolving, since 0 means the last day. With days 0 and 15, 15 January
        // leads to 31 January, and 31 January to 15 February in the second round.
        if (second < first)
            std::swap(first, second);
        if (first > from)
            return first;
        if (second > from)
            return second;
    }
    return from.addMonths(1);
}

QDate advanceDate(const QDate& date, Frequency frequency, int interval, int day1, int day2)
{
    const int n = interval < 1 ? 1 : interval;
    switch (frequency) {
    case Frequency::Daily: return date.addDays(n);
    case Frequency::Weekly: return date.addDays(qint64(n) * 7);
    case Frequency::Biweekly: return date.addDays(qint64(n) * 14);
    case Frequency::SemiMonthly: return nextSemiMonthly(date, day1, day2);
    case Frequency::Quarterly: return date.addMonths(monthSteps(n, 3));
    case Frequency::SemiAnnual: return date.addMonths(monthSteps(n, 6));
    case Frequency::Annual: return date.addYears(n);
    // Shares the return below with any value outside the enum.
    case Frequency::Monthly: break;
    }
    return date.addMonths(n);
}

QString recurringPostId(const QString& recurringId, const QDate& date, const QString& suffix)
{
    // Gives names such as "abc:2025-01-31:dest"; the layout must stay fixed for ids to repeat.
    QString name = recurringId + QLatin1Char(':') + date.toString(Qt::ISODate);
    if (!suffix.isEmpty())
        name += QLatin1Char(':') + suffix;
    return QUuid::createUuidV5(postNamespace(), name.toUtf8()).toString(QUuid::WithoutBraces);
}

}
