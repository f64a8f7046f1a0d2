/*
 * Makes the random verifier and the SHA-256 challenge of a PKCE sign-in, both as unpadded URL-safe
 * Base64.
 */
#include "Pkce.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>

namespace QuorAccount {
namespace Pkce {

namespace {
constexpr auto kUrlSafe = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
}

QString randomToken(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    // Every byte must be filled, as the array starts uninitialized; bounded(256) gives 0 to 255.
    for (char& byte : raw)
        byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(raw.toBase64(kUrlSafe));
}

QString makeVerifier()
{
    // 48 bytes give 64 characters, inside the 43..128 the RFC allows.
    return randomToken(48);
}

QString challengeFor(const QString& verifier)
{
    // A verifier from makeVerifier() is plain ASCII, so toLatin1() loses nothing; the 32 digest
    // bytes become 43 characters.
    const QByteArray digest = QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toBase64(kUrlSafe));
}

}
}
