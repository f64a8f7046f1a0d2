#pragma once

#include <QCompleter>

// A completer whose Tab and Backtab, while its popup is open, take the
// highlighted entry and go on to the next or previous field of the
// register, as a typist expects from the register's Tab walk.
class TabCompleter : public QCompleter
{
    Q_OBJECT

public:
    using QCompleter::QCompleter;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeText(const QString& text);
    void moveOn(bool backwards);
};
