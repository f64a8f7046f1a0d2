#pragma once

#include "QuorAccount/ClientConfig.h"
#include "QuorAccount/GroupMember.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace QuorAccount {

class ApiClient;

// The account API, relative to the configured account API URL:
//   GET  /me            the signed-in user: {"id", "email", "display_name",
//                       "username", "avatar_url", "created_at"}
//   POST /devices       registers this computer: {"device_id", "name",
//                       "platform", "app_id", "product", "app_version"}
//   GET  /family-group  the user's family group: {"members": [{"user_id",
//                       "email", "display_name", "role"}]}; 404 when the
//                       user belongs to none
class AccountClient : public QObject {
    Q_OBJECT

public:
    AccountClient(const ClientConfig& config, ApiClient* accountApi, QObject* parent);

    // Tells the account service this computer signed in; nothing is read back.
    void registerDevice();
    // The members of the user's family group, none when the user belongs
    // to none; when it could not be read, no members and the reason (the
    // service's own words when it gave some), else an empty error.
    void fetchFamilyGroup(std::function<void(QList<GroupMember> members, QString error)> done);

private:
    QString deviceId() const;

    ClientConfig m_config;
    ApiClient* m_api;
};

}
