/*
 * Assembles the account library's objects for one program: a token store, two API clients, the
 * sign-in and the account calls. Both constructors end in build(), which gives the two API clients
 * the same token and refresh callbacks, so both draw on the one sign-in. Restoring a sign-in is a
 * separate step, taken when initialize() is called.
 */
#include "QuorAccount/Client.h"

#include "KeychainTokenStore.h"
#include "QuorAccount/AccountClient.h"
#include "QuorAccount/ApiClient.h"
#include "QuorAccount/AuthClient.h"
#include "QuorAccount/MemoryTokenStore.h"

#include <QPointer>

namespace QuorAccount {

namespace {
// Shared by the whole process and read in the constructor that takes no store, so a later change
// leaves existing clients as they are.
bool g_secretStoreEnabled = true;
}

Client::Client(const ClientConfig& config, QObject* parent)
    : QObject(parent)
    , m_config(config)
{
    if (g_secretStoreEnabled)
        m_ownedStore = std::make_unique<KeychainTokenStore>(config.appId);
    else
        m_ownedStore = std::make_unique<MemoryTokenStore>();
    build(m_ownedStore.get());
}

Client::Client(const ClientConfig& config, TokenStore* store, QObject* parent)
    : QObject(parent)
    , m_config(config)
{
    // The passed store stays the caller's: m_ownedStore is not set here, and the store must
    // outlive this client.
    build(store);
}

Client::~Client()
{
    // The store is a member: everything that uses it goes first.
    delete m_account;
    delete m_auth;
    delete m_api;
    delete m_accountApi;
}

void Client::setSecretStoreEnabled(bool enabled) { g_secretStoreEnabled = enabled; }

void Client::build(TokenStore* store)
{
    // Created before the sign-in, so destroyed before it: no answer of the
    // account API can reach a sign-in that is gone.
    m_accountApi = new ApiClient(this);
    m_accountApi->setBaseUrl(QUrl(m_config.accountApiUrl));
    m_api = new ApiClient(this);
    m_auth = new AuthClient(m_config, store, m_accountApi, this);
    m_account = new AccountClient(m_config, m_accountApi, this);

    // The callbacks can outlive the sign-in, as the destructor deletes m_auth before both API
    // clients. The guarded pointer then gives an empty token, and a refresh reports false.
    QPointer<AuthClient> auth(m_auth);
    const auto token = [auth] { return auth ? auth->accessToken() : QString(); };
    const auto refresh = [auth](std::function<void(bool)> done) {
        if (auth)
            auth->refreshToken(std::move(done));
        else if (done)
            done(false);
    };
    m_accountApi->setTokenSource(token, refresh);
    m_api->setTokenSource(token, refresh);
}

void Client::initialize()
{
    m_auth->restore();
}

bool Client::isAuthenticated() const
{
    return m_auth->isAuthenticated();
}

}
