#ifndef MQTTALERTPUBLISHER_H
#define MQTTALERTPUBLISHER_H

#include "MqttMessage.h"
#include "WatchSink.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class CMqttClient;
class CUnitAlerts;
struct SUnitAlert;

// The unit's alerts and diagnostics on the broker, beside CMqttPublisher's
// values: the discovery of CMqttAlertDiscovery, the alerts topic (which
// alerts last, the fault's text) and the diagnostics topic (versions, hours
// counters). Retained; each topic is published when its content changes and
// again on every new connection, so the broker holds the whole picture after
// its own restart. Nothing is published before the unit's first poll.
//
// Added to the watcher after CWatchAlerts, whose rule it reads; its
// onAlert() takes the alerts that begin or end between polls.
class CMqttAlertPublisher : public QObject, public CWatchSink
{
    Q_OBJECT

public:
    CMqttAlertPublisher(CMqttClient& client, const QString& strPrefix, const CUnitAlerts& rule,
                        QObject* parent = nullptr);

    void onPoll(const SUnitPoll& poll) override;
    void onConnectionState(int, int, bool) override { }
    void onAlert(const SUnitAlert& alert);
    void onIdentified(int nSerialNr, bool bFamily70, const QString& strBootloaderVer,
                      const QString& strApplicationVer, const QString& strWifiVer);
    // Nothing is published after it.
    void finish() { m_bFinished = true; }

    // The alerts topic's payload for the lasting alerts.
    static QByteArray alertsPayload(const CUnitAlerts& rule);

private:
    void onClientConnected();
    void publishAlerts();
    void send(const QString& strTopic, const QByteArray& payload);

    CMqttClient& m_Client;
    QString m_strPrefix;
    const CUnitAlerts& m_Rule;
    bool m_bFinished = false;
    int m_nSerialNr = -1;
    // The versions of the last identification, for the unit that follows.
    int m_nIdentSerialNr = -1;
    QString m_strBootloaderVer, m_strApplicationVer, m_strWifiVer;
    // What the broker holds, for every new connection.
    MqttMessageList m_Discovery;
    QByteArray m_Alerts;
    QByteArray m_Diagnostics;
};

#endif // MQTTALERTPUBLISHER_H
