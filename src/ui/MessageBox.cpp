/*
 * Runs the program's message boxes and lets tests answer them. The four standard kinds go through
 * run, which builds a box and hands it to exec; callers with their own box call exec directly.
 * exec records the box, then takes the first source that applies: a queued answer, the fallback
 * button in test mode, or a real modal run. The queue, the record and the mode sit in one static
 * object without locking, so they are shared by the whole process and last until changed or
 * cleared.
 */
#include "ui/MessageBox.h"

#include <QAbstractButton>
#include <QList>
#include <QPushButton>
#include <QQueue>
#include <QVariant>

namespace {

// Either a standard button or a button text; a non-empty text takes precedence.
struct Answer {
    MessageBox::Button button = QMessageBox::NoButton;
    QString text;
};

struct BoxSeam {
    QQueue<Answer> answers;
    QList<MessageBox::Shown> shown;
    bool testMode = false;
};

BoxSeam& seam()
{
    static BoxSeam s;
    return s;
}

QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

QAbstractButton* buttonForAnswer(QMessageBox& box, const Answer& answer)
{
    // A standard button the box doesn't have comes back as null, which run turns into NoButton.
    if (answer.text.isEmpty())
        return box.button(answer.button);
    const auto buttons = box.buttons();
    for (QAbstractButton* button : buttons) {
        // Both sides lose their mnemonic marks, so "&Keep" and "Keep" match; case still counts.
        if (withoutMnemonic(button->text()) == withoutMnemonic(answer.text))
            return button;
    }
    return nullptr;
}

QAbstractButton* fallbackButton(QMessageBox& box)
{
    if (box.defaultButton())
        return box.defaultButton();
    const auto buttons = box.buttons();
    return buttons.isEmpty() ? nullptr : buttons.first();
}

}

MessageBox::Button MessageBox::question(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
                                        Button defaultButton)
{
    return run(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

MessageBox::Button MessageBox::information(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
                                           Button defaultButton)
{
    return run(QMessageBox::Information, parent, title, text, buttons, defaultButton);
}

MessageBox::Button MessageBox::warning(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
                                       Button defaultButton)
{
    return run(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

MessageBox::Button MessageBox::critical(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
                                        Button defaultButton)
{
    return run(QMessageBox::Critical, parent, title, text, buttons, defaultButton);
}

void MessageBox::about(QWidget* parent, const QString& title, const QString& text)
{
    // There is no button to return, but a queued answer is still used up, so the answers after it
    // stay matched to their boxes.
    if (!seam().answers.isEmpty() || seam().testMode) {
        seam().shown.append({QMessageBox::Information, title, text});
        if (!seam().answers.isEmpty())
            seam().answers.dequeue();
        return;
    }
    seam().shown.append({QMessageBox::Information, title, text});
    QMessageBox::about(parent, title, text);
}

MessageBox::Button MessageBox::run(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
                                   Buttons buttons, Button defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    QAbstractButton* pressed = exec(box);
    return pressed ? box.standardButton(pressed) : QMessageBox::NoButton;
}

QAbstractButton* MessageBox::exec(QMessageBox& box)
{
    // Recorded before any branch, so tests also find the boxes that never appeared.
    seam().shown.append({box.icon(), box.windowTitle(), box.text()});
    if (!seam().answers.isEmpty())
        return buttonForAnswer(box, seam().answers.dequeue());
    if (seam().testMode)
        return fallbackButton(box);
    box.exec();
    // Can be null, for example when Escape is pressed and the box has no escape button.
    return box.clickedButton();
}

void MessageBox::setNextAnswer(Button answer)
{
    seam().answers.enqueue({answer, QString()});
}

void MessageBox::setNextAnswerText(const QString& buttonText)
{
    seam().answers.enqueue({QMessageBox::NoButton, buttonText});
}

void MessageBox::setTestMode(bool on)
{
    seam().testMode = on;
}

bool MessageBox::testMode()
{
    return seam().testMode;
}

QList<MessageBox::Shown> MessageBox::shownBoxes()
{
    return seam().shown;
}

MessageBox::Shown MessageBox::lastShown()
{
    return seam().shown.isEmpty() ? Shown() : seam().shown.last();
}

void MessageBox::clearShown()
{
    // Drops unused answers too, so they can't leak into the next test; test mode is left as it
    // was.
    seam().shown.clear();
    seam().answers.clear();
}
