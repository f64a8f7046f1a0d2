#pragma once

#include <QString>

namespace QuorAccount {

// Proof Key for Code Exchange (RFC 7636, method S256).
namespace Pkce {

// A random text of URL-safe characters carrying `bytes` random bytes.
QString randomToken(int bytes);
QString makeVerifier();
// BASE64URL(SHA-256(verifier)) without padding.
QString challengeFor(const QString& verifier);

}

}
