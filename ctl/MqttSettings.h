#ifndef MQTTSETTINGS_H
#define MQTTSETTINGS_H

#include <QByteArray>
#include <QString>

// Where and how watch publishes: the broker, the credentials, the topic
// prefix and the pauses between connection attempts. A plain value, copied
// into the network thread.
struct SMqttSettings
{
    QString strHost;
    int nPort = 1883;
    QString strUser;     // empty: no user name and no password
    QByteArray password; // from the password file, never from the command line
    QString strCaFile;   // empty: plain TCP; otherwise TLS with this CA
    QString strPrefix = QStringLiteral("zyvent");
    int nKeepAliveSeconds = 30;
    // After a failed attempt or a lost connection the next attempt waits
    // nRetryFirstMs, then twice as long each time up to nRetryMaxMs.
    int nRetryFirstMs = 1000;
    int nRetryMaxMs = 60000;

    // "host:port" ("[v6 address]:port"), for messages.
    QString brokerText() const
    {
        const QString strHostText = strHost.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(strHost) : strHost;
        return QStringLiteral("%1:%2").arg(strHostText).arg(nPort);
    }
};

#endif // MQTTSETTINGS_H
