#pragma once

#include "QuorAccount/TokenStore.h"

namespace QuorAccount {

// A token store that forgets everything when it is destroyed: used where
// no desktop secret store may be asked (tests), and shared between two
// clients to stand for a restart.
class MemoryTokenStore : public TokenStore {
public:
    QString load() override { return m_token; }
    void save(const QString& refreshToken) override { m_token = refreshToken; }
    void clear() override { m_token.clear(); }

private:
    QString m_token;
};

}
