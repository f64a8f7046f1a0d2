/*
 * Shows who is signed in on one tab and points to the account portal on another. showUser copies
 * the auth client's present state into the labels, and both the constructor and refresh go through
 * it. refresh can also fetch the user's details and draws again when they arrive. A click on the
 * sign-out button only emits a signal; ending the session is left to whoever listens.
 */
#include "QuorAccount/AccountScreen.h"

#include "QuorAccount/AuthClient.h"
#include "QuorAccount/Client.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace QuorAccount {

AccountScreen::AccountScreen(Client* client, QWidget* parent)
    : QWidget(parent)
    , m_client(client)
    , m_tabs(new QTabWidget(this))
    , m_signedInAs(new QLabel(tr("Signed in as"), this))
    , m_name(new QLabel(this))
    , m_email(new QLabel(this))
    , m_signOut(new QPushButton(tr("Sign Out"), this))
{
    m_name->setObjectName(QStringLiteral("accountName"));
    m_email->setObjectName(QStringLiteral("accountEmail"));
    m_signOut->setObjectName(QStringLiteral("signOutButton"));
    connect(m_signOut, &QPushButton::clicked, this, &AccountScreen::logoutRequested);

    auto* profile = new QWidget(m_tabs);
    auto* profileLayout = new QVBoxLayout(profile);
    profileLayout->addWidget(m_signedInAs);
    profileLayout->addWidget(m_name);
    profileLayout->addWidget(m_email);
    profileLayout->addStretch();
    profileLayout->addWidget(m_signOut, 0, Qt::AlignLeft);
    m_tabs->addTab(profile, tr("Profile"));

    auto* portal = new QWidget(m_tabs);
    auto* portalLayout = new QVBoxLayout(portal);
    auto* portalText = new QLabel(tr("Your profile, password, devices and family group are managed on the account portal."), portal);
    portalText->setWordWrap(true);
    portalLayout->addWidget(portalText);
    const QUrl portalUrl(client->config().portalUrl);
    const QString scheme = portalUrl.scheme().toLower();
    // Only web addresses become a link, because a click hands the address to the desktop. An empty
    // setting gives an invalid QUrl, and the tab then holds the text alone.
    if (portalUrl.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"))) {
        auto* link = new QLabel(portal);
        link->setObjectName(QStringLiteral("portalLink"));
        link->setTextFormat(Qt::RichText);
        link->setOpenExternalLinks(true);
        // Both values go in through one arg call, so an escape such as %1F in the address is not
        // taken for a placeholder.
        link->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                          .arg(portalUrl.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                               tr("Open the account portal")));
        portalLayout->addWidget(link);
    }
    portalLayout->addStretch();
    m_tabs->addTab(portal, tr("Account Portal"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    showUser();
}

void AccountScreen::showTab(Tab tab)
{
    // The enum value is used as the tab index, so it must follow the order of the addTab calls: 0
    // for the profile, 1 for the portal.
    m_tabs->setCurrentIndex(static_cast<int>(tab));
}

void AccountScreen::showUser()
{
    AuthClient* auth = m_client->auth();
    const User user = auth->currentUser();
    const bool signedIn = auth->isAuthenticated();
    QString name = user.displayName.isEmpty() ? user.username : user.displayName;
    if (name.isEmpty())
        name = user.email.isEmpty() ? auth->userId() : user.email;
    // Signed out, the name line says so on its own.
    m_signedInAs->setVisible(signedIn);
    m_name->setText(signedIn ? name : tr("Not signed in."));
    m_email->setText(signedIn ? user.email : QString());
    m_signOut->setVisible(signedIn);
}

void AccountScreen::refresh()
{
    showUser();
    AuthClient* auth = m_client->auth();
    if (!auth->isAuthenticated())
        return;
    const User user = auth->currentUser();
    // A username alone does not stop the fetch.
    if (!user.displayName.isEmpty() || !user.email.isEmpty())
        return;
    // The answer may come after the widget is gone. Its argument is ignored: showUser reads
    // currentUser again, so new details show only once the auth client has stored them.
    QPointer<AccountScreen> self(this);
    auth->fetchCurrentUser([self](const User&) {
        if (self)
            self->showUser();
    });
}

}
