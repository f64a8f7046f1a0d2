#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTabWidget;

namespace QuorAccount {

class Client;

// The account window: who is signed in, a way to the account portal, and
// sign-out (which it only asks for, through logoutRequested()).
class AccountScreen : public QWidget {
    Q_OBJECT

public:
    enum Tab { Profile, Portal };

    AccountScreen(Client* client, QWidget* parent = nullptr);

    void showTab(Tab tab);
    // Shows the current user again, fetching the profile when it is unknown.
    void refresh();

signals:
    void logoutRequested();

private:
    void showUser();

    Client* m_client;
    QTabWidget* m_tabs;
    QLabel* m_signedInAs;
    QLabel* m_name;
    QLabel* m_email;
    QPushButton* m_signOut;
};

}
