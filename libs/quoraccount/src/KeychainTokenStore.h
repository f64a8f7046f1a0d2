#pragma once

#include "QuorAccount/TokenStore.h"

namespace QuorAccount {

// The refresh token in the desktop's secret store (through QtKeychain),
// under the application id as service. When no store answers, saving fails
// with a warning and the sign-in lasts until the program quits. Loading and
// clearing wait for the store's answer (a few seconds at most); a clear the
// store refuses is logged, as nothing else can be done about it here.
class KeychainTokenStore : public TokenStore {
public:
    explicit KeychainTokenStore(const QString& service);

    QString load() override;
    void save(const QString& refreshToken) override;
    void clear() override;

private:
    QString m_service;
};

}
