#pragma once

class QCalendarWidget;
class QWidget;

// Drives the date fields' calendar popup the way a user does.
namespace CalendarPopup {

// The popup opened under the anchor, or null when none is open.
QCalendarWidget* openedUnder(QWidget* anchor);

// Clicks the day of the shown month in the calendar's grid; false when the
// day is not in the shown month.
bool clickDay(QCalendarWidget* calendar, int day);

}
