#pragma once

#include "QuorAccount/TokenStore.h"

namespace QuorAccount {

// The refresh token in the desktop's secret store (through QtKeychain),
// under the application id as service. When no store answers, saving fails
// with a warning and the sign-in lasts until the program quits.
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
