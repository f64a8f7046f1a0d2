#pragma once

#include <QLineEdit>

// A cell editor line. Return or Enter while its completion popup is open
// only takes the highlighted entry: the register's own Enter (save, next
// field) needs a second press, and no payee autofill runs.
class RegisterLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent* event) override;
};
