/*
 * Gives the test process a private D-Bus session with an unlocked keyring. start() writes the bus
 * configuration, launches a detached shell script that runs both daemons, waits for the bus
 * address and puts it in the environment, then polls until the login collection is unlocked.
 * items() and refuse() use the same session connection, so start() has to succeed first. The
 * configuration path is shared state: start() sets it, and refuse() rewrites that file and has the
 * bus reload it.
 */
#include "support/SecretServiceSession.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <functional>

namespace {

const QString kService = QStringLiteral("org.freedesktop.secrets");
const QString kServicePath = QStringLiteral("/org/freedesktop/secrets");
const QString kServiceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString kLogin = QStringLiteral("/org/freedesktop/secrets/collection/login");
// The throwaway keyring's password, nothing more: the keyring lives in the
// test's temporary data directory and goes with it.
const char kPassword[] = "tallimor-test-keyring";
constexpr int kStartWaitMs = 5000;

QString g_config; // the bus's configuration file, rewritten by refuse()

// Session bus, no service files (nothing starts on demand), everyone may
// talk to everyone but for the refused methods: only this process and its
// two daemons use it.
bool writeConfig(const QString& socket, const QStringList& refused)
{
    QString denials;
    for (const QString& method : refused) {
        // The last dot parts interface and method: "org.freedesktop.Secret.Item.Delete" becomes
        // the interface "org.freedesktop.Secret.Item" and the member "Delete".
        const int dot = int(method.lastIndexOf(QLatin1Char('.')));
        denials += QStringLiteral("    <deny send_destination=\"%1\" send_interface=\"%2\" send_member=\"%3\"/>\n")
                       .arg(kService, method.left(dot), method.mid(dot + 1));
    }
    // The denials come after the general allow rules because in a D-Bus policy the last matching
    // rule decides. Placed before them they would have no effect.
    const QString text = QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
%2  </policy>
</busconfig>
)")
                             .arg(socket, denials);
    // A short write counts as failure too, so the bus is not pointed at a configuration known to
    // be cut off.
    QFile file(g_config);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// Derived from the configuration path, so that refuse() writes the same listen address as start()
// did.
QString socketPath()
{
    return QFileInfo(g_config).path() + QStringLiteral("/bus");
}

// Runs detached, so it outlives the test process: starts the bus and the
// keyring, then waits for the test process to end and ends both.
const char kWatcher[] = R"(
dbus-daemon --config-file="$2" --nofork --print-address=1 >"$3.part" 2>/dev/null &
bus=$!
for i in $(seq 50); do [ -s "$3.part" ] && break; sleep 0.1; done
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$3.part")
export DBUS_SESSION_BUS_ADDRESS
mv "$3.part" "$3"
printf '%s' "$5" | gnome-keyring-daemon --foreground --unlock --components=secrets --control-directory="$4" \
    >/dev/null 2>&1 &
keyring=$!
while kill -0 "$1" 2>/dev/null; do sleep 0.2; done
kill "$keyring" "$bus" 2>/dev/null
)";

// Polls every 50 ms and tests the condition before the deadline, so a condition that already holds
// succeeds without a sleep. The thread sleeps without running an event loop, so the condition must
// not depend on queued events.
bool waitFor(const std::function<bool()>& done, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

// Blocks for up to 3 seconds. A failure comes back as a message whose type is not ReplyMessage,
// which callers can check.
QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                  const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, path, interface, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, 3000);
}

bool loginUnlocked()
{
    const QDBusMessage reply = call(kLogin, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                    {QStringLiteral("org.freedesktop.Secret.Collection"), QStringLiteral("Locked")});
    // Properties.Get wraps its result in a variant, hence the two steps to reach the bool. An
    // error reply counts as still locked, so the polling in start() simply goes on.
    return reply.type() == QDBusMessage::ReplyMessage
        && !qvariant_cast<QDBusVariant>(reply.arguments().value(0)).variant().toBool();
}

}

bool SecretServiceSession::start(QString* whyNot)
{
    // Looked up beforehand because the watcher discards the daemons' error output; a missing
    // program would otherwise show up only as a timeout.
    for (const char* program : {"dbus-daemon", "gnome-keyring-daemon", "sh"}) {
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty()) {
            *whyNot = QStringLiteral("%1 is not installed").arg(QLatin1String(program));
            return false;
        }
    }
    // The runtime directory is the test process's own (see TestMain).
    const QString root = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/secret-service");
    QDir().mkpath(root + QStringLiteral("/keyring"));
    // Has to be set before writeConfig() and socketPath(), which both read it.
    g_config = root + QStringLiteral("/bus.conf");
    const QString addressFile = root + QStringLiteral("/address");
    if (!writeConfig(socketPath(), {})) {
        *whyNot = QStringLiteral("cannot write %1").arg(g_config);
        return false;
    }

    // With "sh -c", the argument after the script becomes $0. The process id is therefore $1, the
    // configuration $2, the address file $3, the control directory $4 and the password $5.
    const QStringList arguments{QStringLiteral("-c"),
                                QString::fromLatin1(kWatcher),
                                QStringLiteral("watcher"),
                                QString::number(QCoreApplication::applicationPid()),
                                g_config,
                                addressFile,
                                root + QStringLiteral("/keyring"),
                                QLatin1String(kPassword)};
    if (!QProcess::startDetached(QStringLiteral("sh"), arguments)) {
        *whyNot = QStringLiteral("cannot start the bus watcher");
        return false;
    }
    // The script writes the address to a ".part" file and renames it afterwards, so once this name
    // exists nothing more is written to it.
    if (!waitFor([&] { return QFile::exists(addressFile); }, kStartWaitMs)) {
        *whyNot = QStringLiteral("the D-Bus session did not start");
        return false;
    }
    QFile address(addressFile);
    address.open(QIODevice::ReadOnly);
    // Must precede the first use of sessionBus(), because Qt connects once with the address it
    // finds then and keeps that connection.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.readLine().trimmed());
    // Nothing may pick another keyring than the Secret Service.
    qunsetenv("XDG_CURRENT_DESKTOP");
    qunsetenv("KDE_FULL_SESSION");
    qunsetenv("DESKTOP_SESSION");

    if (!QDBusConnection::sessionBus().isConnected()) {
        *whyNot = QStringLiteral("cannot connect to the private D-Bus session");
        return false;
    }
    // Qt can send a string map as a D-Bus argument only once its type is registered; the search in
    // items() passes one.
    qDBusRegisterMetaType<QMap<QString, QString>>();
    // The name has to be on the bus before the collection is asked about, and && keeps that order.
    // Owning the name is not enough, as the keyring may still be unlocking.
    const bool up = waitFor(
        [] {
            return QDBusConnection::sessionBus().interface()->isServiceRegistered(kService).value()
                && loginUnlocked();
        },
        kStartWaitMs);
    if (!up) {
        *whyNot = QStringLiteral("gnome-keyring did not start or did not unlock its keyring");
        return false;
    }
    return true;
}

QStringList SecretServiceSession::items(const QString& service)
{
    const QMap<QString, QString> attributes{{QStringLiteral("server"), service}};
    const QDBusMessage reply =
        call(kServicePath, kServiceInterface, QStringLiteral("SearchItems"), {QVariant::fromValue(attributes)});
    QStringList paths;
    // SearchItems answers with two lists, unlocked and locked items; both are joined here.
    for (const QVariant& list : reply.arguments()) {
        for (const QDBusObjectPath& path : qdbus_cast<QList<QDBusObjectPath>>(list))
            paths << path.path();
    }
    return paths;
}

bool SecretServiceSession::refuse(const QStringList& methods)
{
    // The file must be complete before the reload below, which makes the bus read it again. The
    // list replaces earlier refusals rather than adding to them.
    if (!writeConfig(socketPath(), methods))
        return false;
    // The bus applies a reloaded policy to the connections it already has.
    const QDBusMessage reload = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReloadConfig"));
    return QDBusConnection::sessionBus().call(reload, QDBus::Block, 3000).type() == QDBusMessage::ReplyMessage;
}
