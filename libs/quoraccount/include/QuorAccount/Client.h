#pragma once

#include "QuorAccount/ClientConfig.h"

#include <QObject>

#include <memory>

namespace QuorAccount {

class AccountClient;
class ApiClient;
class AuthClient;
class TokenStore;

// The entry to the account library: sign-in, the account API and the
// authenticated API client for the data service (whose base URL the
// program sets). Owns all three.
class Client : public QObject {
    Q_OBJECT

public:
    // Keeps the refresh token in the desktop's secret store.
    explicit Client(const ClientConfig& config, QObject* parent = nullptr);
    // Keeps it in the given store instead (not owned).
    Client(const ClientConfig& config, TokenStore* store, QObject* parent);
    ~Client() override;

    // Off: clients made afterwards with the first constructor keep the
    // sign-in in memory only and never ask the desktop's secret store.
    static void setSecretStoreEnabled(bool enabled);

    // Restores a stored sign-in; isAuthenticated() is right afterwards.
    void initialize();
    bool isAuthenticated() const;

    AuthClient* auth() const { return m_auth; }
    AccountClient* account() const { return m_account; }
    ApiClient* api() const { return m_api; }
    const ClientConfig& config() const { return m_config; }

private:
    void build(TokenStore* store);

    ClientConfig m_config;
    std::unique_ptr<TokenStore> m_ownedStore;
    ApiClient* m_accountApi = nullptr;
    ApiClient* m_api = nullptr;
    AuthClient* m_auth = nullptr;
    AccountClient* m_account = nullptr;
};

}
