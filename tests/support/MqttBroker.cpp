/*
 * Runs a mosquitto broker for tests on a free loopback port, with its configuration, password file
 * and certificates kept in a temporary folder. addUser and enableTls run helper programs through
 * run() and set the flags that writeConfig reads, so they must come before start(). start writes
 * the configuration, launches the broker as a checked child, and waits until the port accepts a
 * connection. stop ends the broker and keeps its merged output in the log.
 */
#include "MqttBroker.h"

#include <QDeadlineTimer>
#include <QFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const char* const kBroker = "/usr/sbin/mosquitto";

sockaddr_in loopback(int nPort)
{
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(nPort));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A port of 127.0.0.1 nobody listens on now (the kernel's choice).
int freePort()
{
    const int nSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    socklen_t nLength = sizeof(address);
    int nPort = 0;
    // nPort stays 0 when bind or getsockname fails.
    if (::bind(nSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0
        && ::getsockname(nSocket, reinterpret_cast<sockaddr*>(&address), &nLength) == 0)
        nPort = ntohs(address.sin_port);
    ::close(nSocket);
    return nPort;
}

bool accepts(int nPort)
{
    const int nSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(nPort);
    // A successful connect means something is listening; the connection is closed at once.
    const bool bConnected = ::connect(nSocket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(nSocket);
    return bConnected;
}

} // namespace

CMqttBroker::CMqttBroker()
{
    // Merged channels put the broker's stdout log and its errors into one stream, which log()
    // reads.
    m_Process.setProcessChannelMode(QProcess::MergedChannels);
}

CMqttBroker::~CMqttBroker()
{
    stop();
}

bool CMqttBroker::run(const QString& strProgram, const QStringList& arguments)
{
    // A separate process for each helper call; startChecked makes sure it is our child before any
    // wait.
    CChildProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!process.startChecked(strProgram, arguments)) {
        qWarning("CMqttBroker: %s", qPrintable(process.startFailure()));
        return false;
    }
    // Success needs a normal exit with code 0 within 30 s; otherwise the helper's merged output
    // goes into the warning.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("CMqttBroker: %s failed: %s", qPrintable(strProgram), process.readAll().constData());
        return false;
    }
    return true;
}

bool CMqttBroker::addUser(const QString& strUser, const QString& strPassword)
{
    const QString strFile = m_Dir.filePath(QStringLiteral("passwords"));
    QStringList arguments { QStringLiteral("-b") };
    // -c creates the file, and only for the first user; later users are added to the existing
    // file.
    if (!QFile::exists(strFile))
        arguments << QStringLiteral("-c");
    arguments << strFile << strUser << strPassword;
    // A failed call sets m_bPasswords to false even after earlier users were added, and the broker
    // then allows anonymous clients.
    m_bPasswords = run(QStringLiteral("mosquitto_passwd"), arguments);
    return m_bPasswords;
}

bool CMqttBroker::enableTls()
{
    const QString strDir = m_Dir.path() + QLatin1Char('/');
    const QString strExtensions = strDir + QStringLiteral("server.ext");
    QFile ext(strExtensions);
    if (!ext.open(QIODevice::WriteOnly))
        return false;
    ext.write("subjectAltName=DNS:localhost,IP:127.0.0.1\n");
    ext.close();
    // Three steps in order: a self-signed CA, a key and request for localhost, then that request
    // signed by the CA with the extensions; && stops at the first failure and leaves m_bTls false.
    m_bTls = run(QStringLiteral("openssl"), { "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Zyvent test CA", "-keyout", strDir + "ca.key", "-out", strDir + "ca.crt" })
        && run(QStringLiteral("openssl"), { "req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost", "-keyout", strDir + "server.key", "-out", strDir + "server.csr" })
        && run(QStringLiteral("openssl"), { "x509", "-req", "-in", strDir + "server.csr", "-CA", strDir + "ca.crt", "-CAkey", strDir + "ca.key", "-CAcreateserial", "-days", "2", "-extfile", strExtensions, "-out", strDir + "server.crt" });
    return m_bTls;
}

QString CMqttBroker::makeUnrelatedCa()
{
    const QString strDir = m_Dir.path() + QLatin1Char('/');
    // A self-signed CA that did not sign the server certificate; an empty string is returned when
    // openssl fails.
    if (!run(QStringLiteral("openssl"), { "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Unrelated CA", "-keyout", strDir + "other.key", "-out", strDir + "other.crt" }))
        return QString();
    return strDir + QStringLiteral("other.crt");
}

bool CMqttBroker::writeConfig()
{
    QFile file(m_Dir.filePath(QStringLiteral("mosquitto.conf")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray config = "listener " + QByteArray::number(m_nPort) + " 127.0.0.1\n"
                                                                    "persistence false\n"
                                                                    "log_dest stdout\n"
                                                                    "log_type all\n";
    // As root the broker would switch to the user "mosquitto", who may not
    // read this folder: it stays the user the test runs as.
    if (const passwd* pEntry = ::getpwuid(::geteuid()))
        config += "user " + QByteArray(pEntry->pw_name) + "\n";
    // Anonymous access is allowed only when no addUser call succeeded last.
    if (m_bPasswords)
        config += "allow_anonymous false\npassword_file " + QFile::encodeName(m_Dir.filePath("passwords")) + "\n";
    else
        config += "allow_anonymous true\n";
    // These are the files enableTls produced.
    if (m_bTls)
        config += "cafile " + QFile::encodeName(caFile()) + "\ncertfile "
            + QFile::encodeName(m_Dir.filePath("server.crt")) + "\nkeyfile "
            + QFile::encodeName(m_Dir.filePath("server.key")) + "\n";
    return file.write(config) == config.size();
}

bool CMqttBroker::start()
{
    if (isRunning())
        return true;
    // The port is chosen once and then kept, so a start after stop() uses the same port.
    if (m_nPort == 0)
        m_nPort = freePort();
    if (!m_Dir.isValid() || !writeConfig())
        return false;
    if (!m_Process.startChecked(QString::fromLatin1(kBroker), { QStringLiteral("-c"), m_Dir.filePath("mosquitto.conf") })) {
        qWarning("CMqttBroker: %s", qPrintable(m_Process.startFailure()));
        return false;
    }
    // Ready once a connection is accepted (a freed port may take a moment).
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && isRunning()) {
        if (accepts(m_nPort))
            return true;
        // Pauses up to 50 ms between connection tries.
        m_Process.waitForFinished(50);
    }
    qWarning("CMqttBroker: not ready on port %d: %s", m_nPort, qPrintable(log()));
    return false;
}

void CMqttBroker::stop()
{
    if (!isRunning())
        return;
    // SIGTERM with 5 s grace, then SIGKILL; the log is read afterwards so that its last lines are
    // kept.
    m_Process.end(5000);
    log();
}

QString CMqttBroker::log()
{
    // Appends instead of replacing, since readAll drains the channel; this way repeated calls keep
    // the whole log.
    m_strLog += QString::fromUtf8(m_Process.readAll());
    return m_strLog;
}
