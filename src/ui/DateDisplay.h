#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Dates and times written with month names, in the default locale (the
// interface language's) and in the order that language writes them. The
// numeric dates the program reads back are not written here.
namespace DateDisplay {

// "Dec 15, 2026"
QString date(const QDate& date);
// "Dec 16, 2026 2:05 pm", in local time
QString dateTime(const QDateTime& when);
// "Dec 16, 2:05 pm", in local time
QString dayAndTime(const QDateTime& when);

}
