#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Every box the program shows goes through here, so tests can answer a box
// before it appears instead of a person clicking it. With a queued answer
// the box is not shown at all; in test mode a box without a queued answer
// is not shown either and gives its default button, so nothing waits.
class MessageBox
{
public:
    using Button = QMessageBox::StandardButton;
    using Buttons = QMessageBox::StandardButtons;

    struct Shown {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
    };

    static Button question(QWidget* parent, const QString& title, const QString& text,
                           Buttons buttons = Buttons(QMessageBox::Yes | QMessageBox::No),
                           Button defaultButton = QMessageBox::NoButton);
    static Button information(QWidget* parent, const QString& title, const QString& text,
                              Buttons buttons = QMessageBox::Ok, Button defaultButton = QMessageBox::NoButton);
    static Button warning(QWidget* parent, const QString& title, const QString& text,
                          Buttons buttons = QMessageBox::Ok, Button defaultButton = QMessageBox::NoButton);
    static Button critical(QWidget* parent, const QString& title, const QString& text,
                           Buttons buttons = QMessageBox::Ok, Button defaultButton = QMessageBox::NoButton);
    static void about(QWidget* parent, const QString& title, const QString& text);

    // Runs a box built by the caller (custom buttons, rich text). Returns the
    // button pressed: the queued answer's button, else the one clicked.
    static QAbstractButton* exec(QMessageBox& box);

    // Test seam: the next box returns this answer without being shown.
    // Answers queue up, one per box.
    static void setNextAnswer(Button answer);
    // For boxes with custom buttons: the next box answers with the button
    // whose text (mnemonic "&" ignored) equals this.
    static void setNextAnswerText(const QString& buttonText);
    // Test mode: an unanswered box gives its default button (or the first
    // one) instead of waiting for a person.
    static void setTestMode(bool on);
    static bool testMode();

    // What the boxes showed (or would have shown), oldest first.
    static QList<Shown> shownBoxes();
    static Shown lastShown();
    static void clearShown();

private:
    static Button run(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
                      Buttons buttons, Button defaultButton);
};
