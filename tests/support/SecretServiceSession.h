#pragma once

#include <QString>
#include <QStringList>

// A real desktop secret store for one test process: a D-Bus session bus of
// its own, in the process's temporary runtime directory, with
// gnome-keyring's Secret Service on it and its login keyring unlocked by a
// known password. Nothing of the user's own session is touched.
//
// The bus lives as long as the test process and no longer: a watcher ends
// both daemons once the process is gone. (Stopping the bus earlier would
// take the process down with it, as the secret library's bus connection
// ends its program when the bus disappears.)
class SecretServiceSession
{
public:
    // Starts the bus and the keyring and points this process at them;
    // call before anything uses D-Bus. False, with the reason, when either
    // cannot be started within a few seconds.
    static bool start(QString* whyNot);

    // The object paths of the stored items whose "server" attribute (the
    // service a secret belongs to) is `service`, asked synchronously.
    static QStringList items(const QString& service);

    // Makes the bus refuse this process's calls of the given Secret
    // Service methods ("org.freedesktop.Secret.Item.Delete"), the way a
    // confined program is refused; an empty list allows everything again.
    static bool refuse(const QStringList& methods);
};
