/*
 * Ignores each attempt to close it until finish() sets the flag, which must happen before close(),
 * since closeEvent() tests it. The 0 to 0 range shows a busy bar.
 */
#include "ui/screens/ImportProgressDialog.h"

#include <QCloseEvent>

ImportProgressDialog::ImportProgressDialog(const QString& labelText, const QString& cancelButtonText,
                                           QWidget* parent)
    : QProgressDialog(labelText, cancelButtonText, 0, 0, parent)
{
}

void ImportProgressDialog::finish()
{
    m_finished = true;
    close();
}

void ImportProgressDialog::reject()
{
    if (m_finished)
        QProgressDialog::reject();
}

void ImportProgressDialog::closeEvent(QCloseEvent* event)
{
    if (!m_finished) {
        event->ignore();
        return;
    }
    QProgressDialog::closeEvent(event);
}
