#include "ui/widgets/DateField.h"

#include "ui/widgets/DateShortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QPointer>

DateField::DateField(QWidget* parent)
    : QLineEdit(parent)
    , m_date(QDate::currentDate())
{
    updateDisplay();
    m_calendarAction = addAction(DateShortcuts::calendarFieldIcon(palette()), QLineEdit::TrailingPosition);
    m_calendarAction->setObjectName(QStringLiteral("openCalendarAction"));
    m_calendarAction->setToolTip(tr("Open calendar (F4)"));
    connect(m_calendarAction, &QAction::triggered, this, &DateField::openCalendarPopup);
}

QDate DateField::date() const
{
    const QDate typed = DateShortcuts::parseTyped(text());
    return typed.isValid() ? typed : m_date;
}

void DateField::setDate(QDate date)
{
    if (date == m_date)
        return;
    m_date = date;
    updateDisplay();
    emit dateChanged(m_date);
}

void DateField::openCalendarPopup()
{
    QPointer<DateField> self(this);
    DateShortcuts::showCalendarPopup(this, date(), [self](QDate picked) {
        if (self)
            self->setDate(picked);
    });
}

void DateField::keyPressEvent(QKeyEvent* event)
{
    if (DateShortcuts::isCalendarKey(event)) {
        openCalendarPopup();
        event->accept();
        return;
    }
    // Shortcuts work on the held date, not on half-typed text: "-" in the
    // middle of typing a date moves the last good date back a day.
    QDate shifted = m_date;
    if (DateShortcuts::handleKeyEvent(event, shifted)) {
        setDate(shifted);
        selectAll();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DateField::focusOutEvent(QFocusEvent* event)
{
    commitTypedText();
    QLineEdit::focusOutEvent(event);
}

void DateField::updateDisplay()
{
    setText(m_date.isValid() ? m_date.toString(DateShortcuts::displayFormat()) : QString());
}

void DateField::commitTypedText()
{
    const QDate typed = date();
    if (typed != m_date) {
        m_date = typed;
        emit dateChanged(m_date);
    }
    // Always the canonical form, so unreadable text falls back to the held date.
    updateDisplay();
}
