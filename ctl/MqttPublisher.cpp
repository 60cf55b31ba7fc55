/*
 * Turns the watcher's polls and connection states into retained messages sent through CMqttClient.
 * It keeps the last of each (the discovery list, the connection text and the state JSON), so
 * onClientConnected can replay the whole picture on each new connection. Each incoming path first
 * follows the current serial number through switchUnit. switchUnit marks the previous unit
 * offline, clears the cached picture, moves the will and announces the new unit online. After
 * finish, nothing more is sent.
 */
#include "MqttPublisher.h"

#include "MainObject.h"
#include "MqttClient.h"
#include "MqttDiscovery.h"
#include "MqttTopics.h"
#include "ValueListing.h"

#include <QJsonDocument>
#include <QJsonObject>

CMqttPublisher::CMqttPublisher(CMqttClient& client, const QString& strPrefix, QObject* parent)
    : QObject(parent)
    , m_Client(client)
    , m_strPrefix(strPrefix)
{
    connect(&m_Client, &CMqttClient::signalConnected, this, &CMqttPublisher::onClientConnected);
}

// Unknown states are sent as their number, e.g. 7 becomes "7".
QByteArray CMqttPublisher::connectionText(int nState)
{
    switch (nState) {
    case CMainObject::CS_NotConnected: return QByteArrayLiteral("not_connected");
    case CMainObject::CS_WaitingForResponse: return QByteArrayLiteral("waiting_for_response");
    case CMainObject::CS_CommunicationError: return QByteArrayLiteral("communication_error");
    case CMainObject::CS_Ok: return QByteArrayLiteral("ok");
    default: return QByteArray::number(nState);
    }
}

void CMqttPublisher::send(const SMqttMessage& message)
{
    m_Client.publish(message.strTopic, message.payload, message.bRetain);
}

void CMqttPublisher::onConnectionState(int nState, int nSerialNr, bool)
{
    if (m_bFinished)
        return;
    // A serial of -1 means no identification; it keeps the last unit. Before any unit is known,
    // such a state is dropped.
    if (nSerialNr >= 0 && nSerialNr != m_nSerialNr)
        switchUnit(nSerialNr);
    if (m_nSerialNr < 0)
        return;
    m_Connection = connectionText(nState);
    send({ CMqttTopics::connection(m_strPrefix, m_nSerialNr), m_Connection, true });
}

void CMqttPublisher::onPoll(const SUnitPoll& poll)
{
    if (m_bFinished || poll.nSerialNr < 0)
        return;
    if (poll.nSerialNr != m_nSerialNr)
        switchUnit(poll.nSerialNr);
    // Versions change with a firmware update: the device is described anew.
    const MqttMessageList discovery = CMqttDiscovery::messages(poll, m_strPrefix);
    // Lists are compared message by message (topic, payload, retain), so a steady unit's discovery
    // goes out once per unit or connection.
    if (discovery != m_Discovery) {
        m_Discovery = discovery;
        for (const SMqttMessage& message : qAsConst(m_Discovery))
            send(message);
    }
    // A value the unit could not read is no reading: its sensor gets nothing.
    QJsonObject state = CValueListing::json(poll);
    // erase returns the next iterator, which keeps the loop valid. For example,
    // {"TET":21.5,"X":null} becomes {"TET":21.5}.
    for (auto it = state.begin(); it != state.end();)
        it = it.value().isNull() ? state.erase(it) : it + 1;
    m_State = QJsonDocument(state).toJson(QJsonDocument::Compact);
    send({ CMqttTopics::state(m_strPrefix, m_nSerialNr), m_State, true });
}

void CMqttPublisher::switchUnit(int nSerialNr)
{
    // Sent before m_nSerialNr changes, so "offline" lands on the previous unit's topic.
    if (m_nSerialNr >= 0)
        send({ CMqttTopics::availability(m_strPrefix, m_nSerialNr), CMqttTopics::Offline, true });
    m_nSerialNr = nSerialNr;
    m_Discovery.clear();
    m_Connection.clear();
    m_State.clear();
    const QString strAvailability = CMqttTopics::availability(m_strPrefix, m_nSerialNr);
    // The will is moved before "online" is sent for the new unit.
    m_Client.setWill(strAvailability, CMqttTopics::Offline);
    send({ strAvailability, CMqttTopics::Online, true });
}

// A new connection starts from nothing: the broker may have restarted
// without its retained messages, and the will is new.
void CMqttPublisher::onClientConnected()
{
    if (m_bFinished || m_nSerialNr < 0)
        return;
    for (const SMqttMessage& message : qAsConst(m_Discovery))
        send(message);
    send({ CMqttTopics::availability(m_strPrefix, m_nSerialNr), CMqttTopics::Online, true });
    if (!m_Connection.isEmpty())
        send({ CMqttTopics::connection(m_strPrefix, m_nSerialNr), m_Connection, true });
    if (!m_State.isEmpty())
        send({ CMqttTopics::state(m_strPrefix, m_nSerialNr), m_State, true });
}

// Sends "offline" only once; later calls do nothing.
void CMqttPublisher::finish()
{
    if (m_bFinished)
        return;
    if (m_nSerialNr >= 0)
        send({ CMqttTopics::availability(m_strPrefix, m_nSerialNr), CMqttTopics::Offline, true });
    m_bFinished = true;
}
