#include "ui/DateDisplay.h"

#include <QCoreApplication>
#include <QLocale>

namespace DateDisplay {

QString date(const QDate& date)
{
    //: A QLocale date format: MMM is the short month name, d the day, yyyy the year.
    return QLocale().toString(date, QCoreApplication::translate("DateDisplay", "MMM d, yyyy"));
}

QString dateTime(const QDateTime& when)
{
    //: A QLocale date and time format: MMM short month name, d day, yyyy year, h:mm ap a 12-hour time (HH:mm for 24 hours).
    return QLocale().toString(when.toLocalTime(), QCoreApplication::translate("DateDisplay", "MMM d, yyyy h:mm ap"));
}

QString dayAndTime(const QDateTime& when)
{
    //: A QLocale date and time format without the year: MMM short month name, d day, h:mm ap a 12-hour time (HH:mm for 24 hours).
    return QLocale().toString(when.toLocalTime(), QCoreApplication::translate("DateDisplay", "MMM d, h:mm ap"));
}

}
