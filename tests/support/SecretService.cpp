/*
 * Sets up a private D-Bus session bus and, optionally, a GNOME Keyring secret service on it, with
 * every file in one temporary folder; each failing step leaves its reason in m_strFailure.
 * startBus writes a configuration from kBusConfig, runs dbus-daemon and reads the address it
 * prints, then points this process at that bus. startKeyring needs that address, so it runs only
 * after startBus succeeds. It starts the keyring with its home and runtime folders inside the
 * temporary one, feeds the login password on standard input, and polls the bus until the secrets
 * name appears. The destructor ends every started program.
 */
#include "SecretService.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace {

// Limit in ms for each program to come up.
const int kStartMs = 20000;
// The bus name the secret service registers when it is ready.
const char* const kSecretsName = "org.freedesktop.secrets";
// Written to the keyring's standard input to create and unlock the login keyring.
const char* const kLoginPassword = "zyvent-test";

// A session bus that activates no services: the keyring runs only when the
// test starts it.
const char* const kBusConfig = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

} // namespace

CSecretService::~CSecretService()
{
    m_Programs.endAll();
}

bool CSecretService::start(bool bKeyring)
{
    // Without a valid folder nothing could be written.
    if (!m_Dir.isValid()) {
        m_strFailure = QStringLiteral("no temporary folder");
        return false;
    }
    // The keyring is started only after the bus is up.
    return startBus() && (!bKeyring || startKeyring());
}

bool CSecretService::startBus()
{
    const QString strProgram = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (strProgram.isEmpty()) {
        m_strFailure = QStringLiteral("dbus-daemon is not installed (scripts/install-deps)");
        return false;
    }
    const QString strSocket = m_Dir.filePath(QStringLiteral("bus"));
    const QString strConfig = m_Dir.filePath(QStringLiteral("bus.conf"));
    QFile config(strConfig);
    // A failed write (-1) also fails; %1 becomes the socket path.
    if (!config.open(QIODevice::WriteOnly)
        || config.write(QString::fromLatin1(kBusConfig).arg(strSocket).toUtf8()) < 0) {
        m_strFailure = QStringLiteral("cannot write the bus configuration");
        return false;
    }
    // Closing flushes the file before the daemon reads it.
    config.close();
    CChildProcess* p = m_Programs.start(strProgram,
                                        { QStringLiteral("--config-file=") + strConfig, QStringLiteral("--nofork"),
                                          QStringLiteral("--print-address=1") },
                                        QProcessEnvironment::systemEnvironment(), m_Dir.path());
    // --print-address=1 writes the address and a newline to standard output, so a newline from
    // offset 0 means the whole address has arrived.
    if (!m_Programs.waitForOutput(p, QStringLiteral("\n"), 0, kStartMs)) {
        m_strFailure = QStringLiteral("dbus-daemon: ") + m_Programs.errors(p);
        return false;
    }
    // trimmed drops that newline.
    m_strAddress = m_Programs.output(p).trimmed();
    // Everything in this process that talks to the session bus (QtKeychain,
    // libsecret) now finds this one; the desktop's guesses are cleared so
    // that the secret-service backend is taken.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_strAddress.toUtf8());
    qunsetenv("XDG_CURRENT_DESKTOP");
    qunsetenv("DESKTOP_SESSION");
    qunsetenv("KDE_FULL_SESSION");
    qunsetenv("KDE_SESSION_VERSION");
    return true;
}

bool CSecretService::startKeyring()
{
    const QString strProgram = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (strProgram.isEmpty()) {
        m_strFailure = QStringLiteral("gnome-keyring-daemon is not installed (scripts/install-deps)");
        return false;
    }
    QDir(m_Dir.path()).mkpath(QStringLiteral("home"));
    QDir(m_Dir.path()).mkpath(QStringLiteral("runtime"));
    // Owner-only access, as the XDG base directory rules require for a runtime folder.
    QFile::setPermissions(m_Dir.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_strAddress);
    env.insert(QStringLiteral("HOME"), m_Dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_Dir.filePath(QStringLiteral("home/data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_Dir.filePath(QStringLiteral("runtime")));
    // Removed so that nothing from the user's own keyring session reaches the daemon.
    env.remove(QStringLiteral("GNOME_KEYRING_CONTROL"));
    // In the foreground, so that the test ends it; --unlock reads the login
    // keyring's password from standard input and makes the keyring (an empty
    // password makes none).
    CChildProcess* p = m_Programs.start(strProgram,
                                        { QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                                          QStringLiteral("--components=secrets") },
                                        env, m_Dir.path());
    if (!p->waitForStarted(kStartMs)) {
        m_strFailure = QStringLiteral("gnome-keyring-daemon did not start");
        return false;
    }
    p->write(kLoginPassword);
    // Closing the channel ends the input, so the daemon stops reading the password.
    p->closeWriteChannel();

    // A named connection of its own to the private bus, separate from the default session
    // connection.
    QDBusConnection bus = QDBusConnection::connectToBus(m_strAddress, QStringLiteral("CSecretService"));
    QDeadlineTimer deadline(kStartMs);
    bool bUp = false;
    // Stops when the name is registered, at the deadline, or when the daemon has exited.
    while (!(bUp = bus.isConnected() && bus.interface()->isServiceRegistered(QLatin1String(kSecretsName)))
           && !deadline.hasExpired() && p->state() == QProcess::Running)
        QTest::qWait(50);
    // Dropping the named connection lets a later start use the same name again.
    QDBusConnection::disconnectFromBus(QStringLiteral("CSecretService"));
    if (!bUp)
        m_strFailure = QStringLiteral("gnome-keyring-daemon: ") + m_Programs.errors(p);
    return bUp;
}
