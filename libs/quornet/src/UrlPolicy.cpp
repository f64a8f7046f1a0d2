#include "QuorNet/UrlPolicy.h"

#include <QHostAddress>

namespace QuorNet {

bool isLoopbackHost(const QUrl& url)
{
    // Addresses only: a name such as "localhost" is looked up, and a lookup
    // may lead off this computer.
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

bool isSecureOrLoopback(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && isLoopbackHost(url);
}

}
