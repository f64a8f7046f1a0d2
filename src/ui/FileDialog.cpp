/*
 * Puts one queue of prepared answers in front of Qt's native choosers. Each getter first asks
 * takeAnswer(), which notes the request and takes the oldest queued answer; only when it returns
 * false does the real dialog open. Open and save choosers share the queue, so answers must be
 * queued in the order the choosers will appear.
 */
#include "ui/FileDialog.h"

#include "ui/MessageBox.h"

#include <QFileDialog>
#include <QQueue>

namespace {

struct FileSeam {
    QQueue<QStringList> answers;
    FileDialog::Asked asked;
};

FileSeam& seam()
{
    static FileSeam s;
    return s;
}

// True when a test answered (or test mode stands in for a person); the
// answer is then in `out`.
bool takeAnswer(const QString& caption, const QString& dir, const QString& filter, QStringList& out)
{
    // Noted before any answer is looked for, so lastAsked() also knows of requests that go on to a
    // real dialog.
    seam().asked = {caption, dir, filter};
    if (!seam().answers.isEmpty()) {
        out = seam().answers.dequeue();
        return true;
    }
    if (MessageBox::testMode()) {
        out.clear();
        return true;
    }
    return false;
}

}

QString FileDialog::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    QStringList answer;
    if (takeAnswer(caption, dir, filter, answer))
        return answer.value(0);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList FileDialog::getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                         const QString& filter)
{
    QStringList answer;
    if (takeAnswer(caption, dir, filter, answer)) {
        // Empty names are dropped, so {"a.csv", ""} comes back as one file and {""} as a cancel.
        answer.removeAll(QString());
        return answer;
    }
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString FileDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    QStringList answer;
    if (takeAnswer(caption, dir, filter, answer))
        return answer.value(0);
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

void FileDialog::setNextFileName(const QString& fileName)
{
    // A cancel is queued as an empty list, which still uses up one turn; value(0) later reads it
    // as an empty name.
    seam().answers.enqueue(fileName.isEmpty() ? QStringList() : QStringList{fileName});
}

void FileDialog::setNextFileNames(const QStringList& fileNames)
{
    seam().answers.enqueue(fileNames);
}

void FileDialog::clearAnswers()
{
    seam().answers.clear();
}

FileDialog::Asked FileDialog::lastAsked()
{
    return seam().asked;
}
