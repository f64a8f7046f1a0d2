/*
 * Builds the offer window from top to bottom: a headline, the notes if the feed sent some, and the
 * buttons. The buttons end in accept() or reject(); showing the dialog, deleting it and
 * remembering the answer are left to the caller.
 */
#include "QuorUpdate/UpdateDialog.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace QuorUpdate {

UpdateDialog::UpdateDialog(const Artifact& artifact, const QString& currentVersion, const QString& productName,
                           QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Update Available"));
    auto* layout = new QVBoxLayout(this);
    // One arg() call fills all three places in a single pass, so a "%3" inside the version text
    // would stay as it is.
    auto* headline = new QLabel(tr("%1 %2 is available. You have version %3.")
                                    .arg(productName, artifact.version, currentVersion),
                                this);
    headline->setObjectName(QStringLiteral("headline"));
    // By default QLabel guesses the format and could render markup that came with the feed.
    headline->setTextFormat(Qt::PlainText);
    headline->setWordWrap(true);
    layout->addWidget(headline);

    if (!artifact.notes.isEmpty()) {
        auto* notes = new QTextBrowser(this);
        notes->setObjectName(QStringLiteral("notes"));
        notes->setPlainText(artifact.notes);
        layout->addWidget(notes);
    }

    auto* buttons = new QDialogButtonBox(this);
    // Without a usable page the user can only choose Later.
    if (artifact.pageUrl.isValid()) {
        QPushButton* download = buttons->addButton(tr("Download"), QDialogButtonBox::AcceptRole);
        download->setObjectName(QStringLiteral("downloadButton"));
        download->setDefault(true);
        // Copied for the lambda, since the artifact belongs to the caller and may be gone by the
        // time of the click.
        const QUrl page = artifact.pageUrl;
        connect(download, &QPushButton::clicked, this, [page] { QDesktopServices::openUrl(page); });
    }
    buttons->addButton(tr("Later"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

}
