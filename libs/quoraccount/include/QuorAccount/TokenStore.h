#pragma once

#include <QString>

namespace QuorAccount {

// Keeps the refresh token between runs. The access token never comes here:
// it lives in memory only.
class TokenStore {
public:
    virtual ~TokenStore() = default;
    // The stored refresh token, or an empty text when there is none or the
    // store did not answer.
    virtual QString load() = 0;
    virtual void save(const QString& refreshToken) = 0;
    virtual void clear() = 0;
};

}
