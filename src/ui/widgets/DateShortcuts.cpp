/*
 * Turns key presses and typed text into dates and offers a calendar for picking one. A field tries
 * isCalendarKey() first, then passes a copy of its held date to handleKeyEvent(), and leaves the
 * key to ordinary editing when both decline. The calendar call returns at once; its result comes
 * later through the callback.
 */
#include "ui/widgets/DateShortcuts.h"

#include "app/Style.h"
#include "services/ImportRules.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace {

// The week of "w" and "k" is always Sunday to Saturday, whatever day the
// user's calendars start on: it is the week of a paper check register.
QDate sundayOnOrBefore(const QDate& date)
{
    // dayOfWeek() runs from Monday 1 to Sunday 7, and % 7 turns Sunday into 0: Wednesday goes back
    // 3 days, Sunday stays.
    return date.addDays(-(date.dayOfWeek() % 7));
}

QDate saturdayOnOrAfter(const QDate& date)
{
    // By the same numbering Wednesday goes forward 6 - 3 = 3 days, Sunday 6 and Saturday none.
    return date.addDays(6 - date.dayOfWeek() % 7);
}

QDate applyShortcut(QChar key, const QDate& date, bool* matched)
{
    *matched = true;
    switch (key.unicode()) {
    case 't': return QDate::currentDate();
    case '+':
    case '=': return date.addDays(1);
    case '-': return date.addDays(-1);
    case 'm': return QDate(date.year(), date.month(), 1);
    // The month's length depends on the year: February ends on the 29th in 2024, on the 28th in
    // 2023.
    case 'h': return QDate(date.year(), date.month(), date.daysInMonth());
    case 'y': return QDate(date.year(), 1, 1);
    case 'r': return QDate(date.year(), 12, 31);
    case 'w': return sundayOnOrBefore(date);
    case 'k': return saturdayOnOrAfter(date);
    default: break;
    }
    *matched = false;
    return date;
}

}

namespace DateShortcuts {

bool isCalendarKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_F4
           || (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier));
}

bool handleKeyEvent(QKeyEvent* event, QDate& date)
{
    // Happens before the key is examined, so an invalid date becomes today even when the result is
    // false.
    if (!date.isValid())
        date = QDate::currentDate();
    // Capital letters work too; keys that produce no text, such as the arrows, fail the length
    // check.
    const QString text = event->text().toLower();
    if (text.size() != 1)
        return false;
    bool matched = false;
    const QDate result = applyShortcut(text.at(0), date, &matched);
    if (matched)
        date = result;
    return matched;
}

QDate parseTyped(const QString& text)
{
    static const QString formats[] = {
        QStringLiteral("M/d/yyyy"),
        QStringLiteral("MM/dd/yyyy"),
        QStringLiteral("M/d/yy"),
        QStringLiteral("MM/dd/yy"),
    };
    // The first format giving a valid date wins; if none does, the invalid result tells the fields
    // to use their held date.
    for (const QString& format : formats) {
        const QDate date = ImportRules::parseDate(text, format);
        if (date.isValid())
            return date;
    }
    return QDate();
}

QString displayFormat()
{
    return QStringLiteral("M/d/yyyy");
}

void showCalendarPopup(QWidget* anchor, QDate initial, std::function<void(QDate)> onPicked)
{
    auto* calendar = new QCalendarWidget(anchor);
    calendar->setObjectName(QStringLiteral("dateCalendarPopup"));
    calendar->setWindowFlags(Qt::Popup);
    calendar->setFirstDayOfWeek(Style::userWeekStartDay());
    calendar->setLocale(QLocale());
    calendar->setGridVisible(true);
    // Closing deletes the calendar; as a child of the anchor it also goes when the anchor is
    // destroyed.
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    calendar->setSelectedDate(initial.isValid() ? initial : QDate::currentDate());

    // Keyboard moves and a popup closed from outside only browse; a click
    // on a day is the one choice that counts.
    QObject::connect(calendar, &QCalendarWidget::clicked, anchor, [calendar, onPicked](QDate date) {
        if (onPicked)
            onPicked(date);
        calendar->close();
    });

    calendar->move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    calendar->show();
    calendar->setFocus();
}

QIcon calendarFieldIcon(const QPalette& palette)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Material Icons"));
    font.setPixelSize(16);
    painter.setFont(font);
    painter.setPen(palette.color(QPalette::PlaceholderText));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(QChar(0xE935)));
    // Painting must end before the pixmap is copied into the icon.
    painter.end();
    return QIcon(pixmap);
}

}
