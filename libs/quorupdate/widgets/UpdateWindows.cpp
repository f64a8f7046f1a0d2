/*
 * Runs the update check and opens the windows for an offered version and for release notes,
 * without blocking the caller. runManualCheck wires a Client to the caller's handler, collects the
 * outcome from its signals and reports once at the end. The two notes functions look for notes
 * first and differ only in how they tell that there are none.
 */
#include "QuorUpdate/UpdateWindows.h"

#include "QuorUpdate/Client.h"
#include "QuorUpdate/UpdateDialog.h"
#include "QuorUpdate/WhatsNewDialog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace QuorUpdate {

namespace {

// The dialog must come from new, since closing it deletes it.
void showNonBlocking(QDialog* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

// The notes window of this parent that is still open, brought forward, so
// asking again shows the one window instead of another copy.
bool raiseOpenNotes(QWidget* parent)
{
    // Without a parent there is nowhere to search, so each call then opens another window.
    const auto open = parent ? parent->findChildren<WhatsNewDialog*>(Qt::FindDirectChildrenOnly)
                             : QList<WhatsNewDialog*>{};
    for (WhatsNewDialog* notes : open) {
        // A closed window stays a child until its deferred deletion runs, so hidden ones are
        // passed over.
        if (notes->isVisible()) {
            notes->raise();
            notes->activateWindow();
            return true;
        }
    }
    return false;
}

void showNotes(const Config& config, const QString& productName, QWidget* parent)
{
    if (!raiseOpenNotes(parent))
        showNonBlocking(new WhatsNewDialog(config, productName, parent));
}

}

void runManualCheck(const Config& config, const QString& productName, QWidget* parent,
                    const StatusHandler& handler)
{
    if (handler.progress)
        handler.progress(QCoreApplication::translate("QuorUpdate::UpdateDialog", "Checking for updates..."));
    // The client lives with the parent window, or on its own until it ends.
    auto* client = new Client(config, parent);
    QPointer<QWidget> window(parent);
    // The lambdas hold their own copies of what they capture. Sharing these two values lets the
    // last one see what the earlier ones wrote.
    auto offered = std::make_shared<bool>(false);
    auto failure = std::make_shared<QString>();
    // Capturing by value copies the config, name and handler behind the references, so the
    // caller's objects may be gone when the answer comes. If the parent is destroyed first, the
    // client goes with it and no callback runs.
    QObject::connect(client, &Client::updateAvailable, client, [=](const Artifact& artifact) {
        *offered = true;
        showNonBlocking(new UpdateDialog(artifact, config.currentVersion, productName, window));
    });
    QObject::connect(client, &Client::checkFailed, client, [=](const QString& message) { *failure = message; });
    QObject::connect(client, &Client::finished, client, [=] {
        if (handler.finished)
            handler.finished();
        // A failure takes precedence over the up-to-date message, and an offer needs neither
        // because its window is already showing.
        if (handler.message && !failure->isEmpty())
            handler.message(QCoreApplication::translate("QuorUpdate::UpdateDialog", "Could not check for updates: %1").arg(*failure), 5000);
        else if (handler.message && !*offered)
            handler.message(QCoreApplication::translate("QuorUpdate::UpdateDialog", "%1 is up to date.").arg(productName), 4000);
        // Deferred, because this runs inside a signal of the client itself.
        client->deleteLater();
    });
    // Started last, so no signal can come before its connection.
    client->checkForUpdate();
}

void showWhatsNew(const Config& config, const QString& productName, QWidget* parent)
{
    if (WhatsNewDialog::notesFor(config).isEmpty()) {
        qWarning("QuorUpdate: no release notes for version %s", qPrintable(config.currentVersion));
        return;
    }
    showNotes(config, productName, parent);
}

void showWhatsNewManual(const Config& config, const QString& productName, QWidget* parent,
                        const StatusHandler& handler)
{
    if (WhatsNewDialog::notesFor(config).isEmpty()) {
        // Without a message callback the call ends silently, with no window.
        if (handler.message)
            handler.message(QCoreApplication::translate("QuorUpdate::WhatsNewDialog", "No release notes are available for %1 %2.")
                                .arg(productName, config.currentVersion),
                            4000);
        return;
    }
    showNotes(config, productName, parent);
}

}
