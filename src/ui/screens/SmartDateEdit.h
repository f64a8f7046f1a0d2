#pragma once

#include "ui/screens/RegisterLineEdit.h"

#include <QDate>

class QAction;

// The Date cell's editor: holds one date shown as "M/d/yyyy", takes typed
// dates, the one-key date shortcuts and a calendar. Unlike the form's
// date field it commits nothing on focus out and signals nothing; the
// delegate reads date() when it stores the cell.
class SmartDateEdit : public RegisterLineEdit
{
    Q_OBJECT

public:
    explicit SmartDateEdit(QWidget* parent = nullptr);

    // The typed text when it reads as a date, else the held date.
    QDate date() const;
    // Shows the date with the whole text selected, ready to be typed over.
    void setDate(QDate date);
    void openCalendarPopup();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QDate m_date;
    QAction* m_calendarAction = nullptr;
};
