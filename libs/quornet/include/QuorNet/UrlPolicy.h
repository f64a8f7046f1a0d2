#pragma once

#include <QUrl>

namespace QuorNet {

// True for https addresses, and for plain http only when the host is a
// loopback address (127.0.0.0/8 or ::1; not the name "localhost"): nothing
// that carries a token or a user's text may leave this computer unencrypted.
bool isSecureOrLoopback(const QUrl& url);

// True when the host of the URL is a loopback address.
bool isLoopbackHost(const QUrl& url);

}
