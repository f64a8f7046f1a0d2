#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every file chooser the program opens goes through here, so tests can
// give the answer before the dialog would appear. A queued answer is
// returned without showing anything; in test mode (see MessageBox) an
// unanswered chooser returns nothing, as if the user cancelled.
class FileDialog
{
public:
    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir = QString(),
                                   const QString& filter = QString());
    static QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir = QString(),
                                        const QString& filter = QString());
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir = QString(),
                                   const QString& filter = QString());

    // Test seam: the next chooser answers with this (an empty text is a cancel).
    static void setNextFileName(const QString& fileName);
    static void setNextFileNames(const QStringList& fileNames);
    static void clearAnswers();

    struct Asked {
        QString caption;
        QString dir;
        QString filter;
    };
    // The last chooser asked for, answered or not.
    static Asked lastAsked();
};
