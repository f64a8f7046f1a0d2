// The one part of sign-in that needs the desktop: handing the address to
// its browser. Kept here so that quor_account_core links no GUI module.
#include "QuorAccount/AuthClient.h"

#include <QDesktopServices>

namespace QuorAccount {

void AuthClient::showLogin(QWidget* parent)
{
    Q_UNUSED(parent);
    login([this](const QUrl& url) {
        if (!QDesktopServices::openUrl(url))
            failLogin(tr("The web browser could not be opened."));
    });
}

}
