/*
 * Reads the Markdown notes of one version from the resources and shows them with a Close button.
 * The constructor does not report missing notes, so callers ask notesFor() first.
 */
#include "QuorUpdate/WhatsNewDialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace QuorUpdate {

QString WhatsNewDialog::notesFor(const Config& config)
{
    QFile file(QStringLiteral(":/quorupdate/notes/%1/%2.md").arg(config.productKey, config.currentVersion));
    // An empty key or version is turned away before the file is opened.
    if (config.productKey.isEmpty() || config.currentVersion.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

WhatsNewDialog::WhatsNewDialog(const Config& config, const QString& productName, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("What's New in %1 %2").arg(productName, config.currentVersion));
    resize(520, 420);
    auto* layout = new QVBoxLayout(this);
    auto* notes = new QTextBrowser(this);
    notes->setObjectName(QStringLiteral("notes"));
    // Web links go to the browser; otherwise the text view would try to load them itself.
    notes->setOpenExternalLinks(true);
    notes->setMarkdown(notesFor(config));
    layout->addWidget(notes);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the button box emits rejected() and not accepted().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

}
