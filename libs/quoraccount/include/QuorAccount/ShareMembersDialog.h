#pragma once

#include "QuorAccount/GroupMember.h"
#include "QuorAccount/ShareMember.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace QuorAccount {

class Client;
class SharingBackend;

// Lists the members an account is shared with, shares it with a member of
// the user's family group and removes a member, all through the backend.
// Emits sharingChanged() after every change that succeeded.
class ShareMembersDialog : public QDialog {
    Q_OBJECT

public:
    struct Strings {
        QString title;
        QString heading;
        QString description;
        QString sharedWithHeader;
        QString sharedWithHint;      // shown under the header when not empty
        QString emptyText;
        QString noGroupText;         // when the user belongs to no family group
        QString addMemberLabel;      // empty: the dialog's own label
        QString shareButton;
        QString removeButton;
        QString closeButton;
        QString defaultRole;
        QString shareFailedTitle;
        QString removeFailedTitle;
        QString removeConfirmTitle;
        QString removeConfirmText;   // %1: the member's name
        // The roles the server names ("member") as the list shows them;
        // a role not in here is shown as the server names it.
        QHash<QString, QString> roleNames;
    };

    ShareMembersDialog(Client* client, SharingBackend* backend, const QString& accountId,
                       const Strings& strings, QWidget* parent = nullptr);

signals:
    void sharingChanged();

private:
    void loadMembers();
    void loadGroup();
    void showMembers(const QList<ShareMember>& members);
    void widenToMembers();
    void showOffers();
    void shareSelected();
    void removeSelected();
    void setBusy(bool busy);
    bool isShared(const GroupMember& candidate) const;
    int selectedRow() const;

    Client* m_client;
    SharingBackend* m_backend;
    QString m_accountId;
    Strings m_strings;
    QList<ShareMember> m_members;
    QList<GroupMember> m_group;
    bool m_groupLoaded = false;
    QString m_groupError;
    bool m_busy = false;

    QListWidget* m_memberList;
    QLabel* m_emptyLabel;
    QLabel* m_noGroupLabel;
    QLabel* m_addLabel;
    QComboBox* m_offers;
    QPushButton* m_shareButton;
    QPushButton* m_removeButton;
};

}
