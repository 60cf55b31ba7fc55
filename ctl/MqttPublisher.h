#ifndef MQTTPUBLISHER_H
#define MQTTPUBLISHER_H

#include "MqttMessage.h"
#include "WatchSink.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class CMqttClient;

// The watcher's values on an MQTT broker (topics in CMqttTopics): the state
// of every poll, the connection state, the availability with the last will,
// and Home Assistant's discovery (CMqttDiscovery). All retained, and all
// published again whenever the client (re)connects, so the broker holds the
// current picture after its own restart too.
//
// A unit's topics carry its serial number, so nothing is published before
// the first unit is identified. When another unit is identified, the one
// before is marked "offline" and the will moves to the new one (the client
// reconnects for that). The last identified unit stays the one reported on
// while the port is empty.
class CMqttPublisher : public QObject, public CWatchSink
{
    Q_OBJECT

public:
    CMqttPublisher(CMqttClient& client, const QString& strPrefix, QObject* parent = nullptr);

    void onPoll(const SUnitPoll& poll) override;
    void onConnectionState(int nState, int nSerialNr, bool bFamily70) override;

    // The clean end: the unit "offline"; nothing is published after it.
    void finish();

    int serialNr() const { return m_nSerialNr; }
    // The payload of the connection topic: "not_connected",
    // "waiting_for_response", "communication_error" or "ok".
    static QByteArray connectionText(int nState);

private:
    void onClientConnected();
    void switchUnit(int nSerialNr);
    void send(const SMqttMessage& message);

    CMqttClient& m_Client;
    QString m_strPrefix;
    int m_nSerialNr = -1;
    bool m_bFinished = false;
    // The current picture of the unit, for every new connection.
    MqttMessageList m_Discovery;
    QByteArray m_Connection;
    QByteArray m_State;
};

#endif // MQTTPUBLISHER_H
