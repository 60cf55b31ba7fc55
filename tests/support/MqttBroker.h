#ifndef MQTTBROKER_H
#define MQTTBROKER_H

// A real MQTT broker for tests: the Debian mosquitto program on a free
// port of 127.0.0.1, with a configuration (and, where asked, a password
// file and a TLS listener) in a temporary folder. Retained messages live
// only in its memory, so a restart forgets them.
//
//   CMqttBroker broker;
//   broker.addUser("zy", "secret");           // otherwise anonymous
//   QVERIFY(broker.start());
//   ... "--mqtt", broker.address() ...
//   broker.stop(); ... QVERIFY(broker.start());   // the same port again

#include "ChildProcess.h"

#include <QString>
#include <QTemporaryDir>

class CMqttBroker
{
public:
    CMqttBroker();
    ~CMqttBroker();

    // Before start(): clients must log in (mosquitto_passwd writes the file).
    bool addUser(const QString& strUser, const QString& strPassword);
    // Before start(): a TLS listener with a new CA and a server certificate
    // for "localhost" and 127.0.0.1 (openssl); caFile() is the CA to trust.
    bool enableTls();
    QString caFile() const { return m_Dir.filePath(QStringLiteral("ca.crt")); }
    // A CA of its own that signed nothing of this broker's, in the folder.
    QString makeUnrelatedCa();

    // Starts it and waits until it accepts connections; the port is chosen
    // on the first start and kept on later ones.
    bool start();
    void stop();
    bool isRunning() const { return m_Process.state() != QProcess::NotRunning; }

    int port() const { return m_nPort; }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_nPort); }
    QString dir() const { return m_Dir.path(); }
    QString log();

private:
    bool run(const QString& strProgram, const QStringList& arguments);
    bool writeConfig();

    QTemporaryDir m_Dir;
    CChildProcess m_Process;
    int m_nPort = 0;
    bool m_bPasswords = false;
    bool m_bTls = false;
    QString m_strLog;
};

#endif // MQTTBROKER_H
