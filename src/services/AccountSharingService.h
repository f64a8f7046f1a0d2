#pragma once

#include <QuorAccount/SharingBackend.h>

#include <QList>
#include <QString>
#include <functional>

namespace QuorAccount {
class ApiClient;
}

// The sharing dialog's backend: lists, adds and removes the members an
// account is shared with, through the data service's sharing requests.
class AccountSharingService : public QuorAccount::SharingBackend
{
    Q_OBJECT

public:
    AccountSharingService(QuorAccount::ApiClient* api, QObject* parent = nullptr);

    void listMembers(const QString& accountId, std::function<void(QList<QuorAccount::ShareMember>)> done) override;
    void shareWith(const QString& accountId, const QString& identifier, const QString& role,
                   std::function<void(bool, QString)> done) override;
    void removeShare(const QString& accountId, const QString& userId, std::function<void(bool)> done) override;

private:
    QuorAccount::ApiClient* m_api;
};
