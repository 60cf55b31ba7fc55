#ifndef MQTTSUBSCRIBER_H
#define MQTTSUBSCRIBER_H

// What a broker delivers to a subscriber, seen through the Debian client
// mosquitto_sub: every message of the topic filters with its retained flag.
//
//   CMqttSubscriber sub(broker.port(), { "zyvent/#", "homeassistant/#" });
//   QVERIFY(sub.start());
//   QVERIFY(sub.waitFor("zyvent/60123/state"));
//   QJsonObject state = sub.lastJson("zyvent/60123/state");

#include <QJsonObject>
#include <QList>
#include "ChildProcess.h"

#include <QStringList>
#include <functional>

class CMqttSubscriber
{
public:
    struct SMessage
    {
        QString strTopic;
        bool bRetained = false;
        QByteArray payload;
    };

    // With strCaFile: over TLS to "localhost", trusting that CA.
    CMqttSubscriber(int nPort, const QStringList& topics, const QString& strUser = QString(),
                    const QString& strPassword = QString(), const QString& strCaFile = QString());
    ~CMqttSubscriber();

    bool start();
    void stop();

    // Everything received so far, oldest first.
    QList<SMessage> messages();
    QList<SMessage> messages(const QString& strTopic);
    // The payload of the last message of the topic; empty if none came.
    QByteArray last(const QString& strTopic);
    QJsonObject lastJson(const QString& strTopic);
    // Waits until a message of the topic (with that payload, if given) has come.
    bool waitFor(const QString& strTopic, const QByteArray& payload = QByteArray(), int nTimeoutMs = 15000);
    // Waits until nCount messages of the topic have come.
    bool waitForCount(const QString& strTopic, int nCount, int nTimeoutMs = 15000);
    QString errors();

private:
    void read();
    // Reads and processes events until done() holds; false after nTimeoutMs.
    bool waitUntil(const std::function<bool()>& done, int nTimeoutMs);

    int m_nPort;
    QStringList m_Topics;
    QString m_strUser;
    QString m_strPassword;
    QString m_strCaFile;
    CChildProcess m_Process;
    QByteArray m_Pending;
    QList<SMessage> m_Messages;
};

#endif // MQTTSUBSCRIBER_H
