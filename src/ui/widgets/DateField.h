#pragma once

#include <QDate>
#include <QLineEdit>

class QAction;

// A line edit holding one date, shown as "M/d/yyyy". Typed text is read
// when the field loses the focus (or when asked for its date); the shortcut
// keys and the calendar act on the held date.
class DateField : public QLineEdit
{
    Q_OBJECT

public:
    explicit DateField(QWidget* parent = nullptr);

    // The typed text when it reads as a date, else the held date.
    QDate date() const;
    // An equal date changes nothing, not even the text being typed.
    void setDate(QDate date);

    void openCalendarPopup();

signals:
    void dateChanged(QDate date);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void updateDisplay();
    void commitTypedText();

    QDate m_date;
    QAction* m_calendarAction = nullptr;
};
