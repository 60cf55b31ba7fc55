#ifndef MQTTCLIENT_H
#define MQTTCLIENT_H

#include "MqttSettings.h"

#include <QObject>
#include <QString>

class CMqttLink;
class QThread;

// The MQTT connection as the watcher's thread sees it: calls return at
// once, the work happens in a network thread of its own (see CMqttLink),
// and its reports arrive as queued signals. Reconnects by itself with
// back-off until stop().
class CMqttClient : public QObject
{
    Q_OBJECT

public:
    explicit CMqttClient(const SMqttSettings& settings, QObject* parent = nullptr);
    ~CMqttClient() override;

    const SMqttSettings& settings() const { return m_Settings; }

    void start();
    // QoS 1; dropped while not connected, and after a (re)connection until
    // signalConnected has reached this thread (publish again there).
    void publish(const QString& strTopic, const QByteArray& payload, bool bRetain = true);
    // Retained, QoS 1; a connected client reconnects to hand it over.
    void setWill(const QString& strTopic, const QByteArray& payload);
    // Sends what was published before, disconnects cleanly and ends the
    // network thread. False when the thread did not end within nTimeoutMs
    // (a connection attempt still blocks it): it is then left to the end of
    // the process.
    bool stop(int nTimeoutMs);

    bool isConnected() const { return m_bConnected; }

signals:
    void signalConnected();
    void signalConnectFailed(const QString& strReason);
    void signalConnectionLost(const QString& strReason);

private:
    SMqttSettings m_Settings;
    QThread* m_pThread = nullptr;
    CMqttLink* m_pLink = nullptr;
    bool m_bConnected = false;
};

#endif // MQTTCLIENT_H
