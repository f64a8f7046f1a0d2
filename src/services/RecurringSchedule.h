#pragma once

#include "models/RecurringTransaction.h"

#include <QDate>
#include <QString>

// The date rules of recurring items and the ids of posted occurrences.
// Pure functions; RecurringService builds its posting on them.
namespace RecurringSchedule {

// Days in the month (28 to 31); 0 when year and month form no valid date.
int lastDayOfMonth(int year, int month);

// An anchor day of 1 to the month's last day stands; 0, negative days and
// days past the month's end all mean the month's last day.
int resolveSemiDay(int year, int month, int day);

// The first of the two monthly anchor dates strictly after from; the order
// of day1 and day2 does not matter.
QDate nextSemiMonthly(const QDate& from, int day1, int day2);

// The occurrence after date. An interval below 1 counts as 1; month and
// year steps land on the target month's last day when it is shorter.
QDate advanceDate(const QDate& date, Frequency frequency, int interval, int day1, int day2);

// The id of the transaction posted for one occurrence: a name-based UUID
// of the item's id and the date (and the suffix, "dest" for the other leg
// of a transfer), so a second posting of an occurrence collides with the
// first on the primary key instead of creating a duplicate.
QString recurringPostId(const QString& recurringId, const QDate& date, const QString& suffix);

}
