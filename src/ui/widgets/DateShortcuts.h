#pragma once

#include <QDate>
#include <QIcon>
#include <QString>

#include <functional>

class QKeyEvent;
class QPalette;
class QWidget;

// What every date input of the program shares: the one-key shortcuts, the
// reading of typed dates, the calendar popup and the calendar icon.
namespace DateShortcuts {

// Applies the shortcut named by the key's text to the date in place and
// returns true; false when the key is no shortcut. An invalid date becomes
// today first, whatever the key.
bool handleKeyEvent(QKeyEvent* event, QDate& date);

// F4 or Alt+Down: the keys that open the calendar of a date input.
bool isCalendarKey(const QKeyEvent* event);

// Reads a typed date as "M/d/yyyy", "MM/dd/yyyy", "M/d/yy" or "MM/dd/yy",
// the first that gives a valid date winning; two-digit years are 1970 to
// 2069. Unreadable text gives an invalid date.
QDate parseTyped(const QString& text);

// The form every date input shows: "M/d/yyyy".
QString displayFormat();

// Opens a calendar just below the anchor; only a date the user clicks
// reaches the callback. The popup deletes itself when it closes.
void showCalendarPopup(QWidget* anchor, QDate initial, std::function<void(QDate)> onPicked);

// The calendar glyph shown at the right end of date fields.
QIcon calendarFieldIcon(const QPalette& palette);

}
