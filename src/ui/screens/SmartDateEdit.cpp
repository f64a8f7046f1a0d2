/*
 * Keeps a held date and the shown text side by side: shortcut keys, calendar picks and setDate()
 * write both, while plain typing changes the text alone. date() reads the text first and falls
 * back to the held date, so unreadable text yields the last date set.
 */
#include "ui/screens/SmartDateEdit.h"

#include "ui/widgets/DateShortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QPointer>

SmartDateEdit::SmartDateEdit(QWidget* parent)
    : RegisterLineEdit(parent)
{
    setDate(QDate::currentDate());
    m_calendarAction = addAction(DateShortcuts::calendarFieldIcon(palette()), QLineEdit::TrailingPosition);
    m_calendarAction->setObjectName(QStringLiteral("openCalendarAction"));
    m_calendarAction->setToolTip(tr("Open calendar (F4)"));
    connect(m_calendarAction, &QAction::triggered, this, &SmartDateEdit::openCalendarPopup);
}

QDate SmartDateEdit::date() const
{
    const QDate typed = DateShortcuts::parseTyped(text());
    return typed.isValid() ? typed : m_date;
}

void SmartDateEdit::setDate(QDate date)
{
    m_date = date;
    setText(date.toString(DateShortcuts::displayFormat()));
    selectAll();
}

void SmartDateEdit::openCalendarPopup()
{
    // The pick arrives after this function has returned; the guarded pointer is null once the
    // editor is destroyed, so nothing is then called.
    QPointer<SmartDateEdit> self(this);
    DateShortcuts::showCalendarPopup(this, date(), [self](QDate picked) {
        if (self)
            self->setDate(picked);
    });
}

void SmartDateEdit::keyPressEvent(QKeyEvent* event)
{
    if (DateShortcuts::isCalendarKey(event)) {
        openCalendarPopup();
        event->accept();
        return;
    }
    // The shortcuts act on the held date; typed text counts only when the
    // cell is stored.
    QDate shifted = m_date;
    // With 3/15/2024 held and "4/1" typed, "+" shows 3/16/2024 and the typed text is gone.
    if (DateShortcuts::handleKeyEvent(event, shifted)) {
        setDate(shifted);
        event->accept();
        return;
    }
    RegisterLineEdit::keyPressEvent(event);
}
