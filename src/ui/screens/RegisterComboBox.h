#pragma once

#include <QComboBox>

// The editable category box of the register; a class of its own so the
// register's code can tell its category editor from other combo boxes.
class RegisterComboBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;
};
