#pragma once

#include <QString>

namespace QuorAccount {

// Where the account services are and who is asking. Sign-in discovers its
// provider at authBaseUrl + "/realms/" + realm + "/.well-known/openid-configuration".
struct ClientConfig {
    QString authBaseUrl;
    QString realm;
    QString accountApiUrl;
    QString clientId;     // public client: there is no client secret
    QString appId;        // reverse-domain id; also names the secret-store entry
    QString productName;
    QString version;
    QString deviceName;   // name this computer registers under; empty = its host name
    QString portalUrl;
};

}
