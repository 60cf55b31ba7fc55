/*
 * Publishes one unit's Home Assistant discovery configs, its alerts object and its diagnostics
 * object as retained MQTT messages through CMqttClient. onIdentified only stores versions. onPoll
 * adopts the poll's serial number, then sends discovery, diagnostics and alerts, each only when
 * its bytes differ from the cached copy. onAlert sends the alerts again between polls, and
 * onClientConnected replays every cached payload after a (re)connection. The cached members
 * therefore mirror what was last handed to the client, and finish() stops all sending.
 */
#include "MqttAlertPublisher.h"

#include "DataDictField.h"
#include "MqttAlertDiscovery.h"
#include "MqttClient.h"
#include "MqttTopics.h"
#include "PC/UnitAlerts.h"
#include "PC/UnitPoll.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using D = CMqttAlertDiscovery;

CMqttAlertPublisher::CMqttAlertPublisher(CMqttClient& client, const QString& strPrefix, const CUnitAlerts& rule,
                                         QObject* parent)
    : QObject(parent)
    , m_Client(client)
    , m_strPrefix(strPrefix)
    , m_Rule(rule)
{
    // CMqttClient drops publishes until this signal has arrived, so this slot is where the broker
    // gets its picture back.
    connect(&m_Client, &CMqttClient::signalConnected, this, &CMqttAlertPublisher::onClientConnected);
}

void CMqttAlertPublisher::send(const QString& strTopic, const QByteArray& payload)
{
    m_Client.publish(strTopic, payload, true);
}

QByteArray CMqttAlertPublisher::alertsPayload(const CUnitAlerts& rule)
{
    // Every key starts out false or empty, so an alert that has ended reads false instead of
    // vanishing from the object; active alerts overwrite their keys below.
    QJsonObject object { { QLatin1String(D::FilterChangeDue), false },
                         { QLatin1String(D::UnitFault), false },
                         { QStringLiteral("unit_lost"), false },
                         { QLatin1String(D::FaultText), QString() } };
    QJsonArray list;
    for (const SUnitAlert& alert : rule.active()) {
        // The alert's id is the key: ids matching a default above turn it true, and any other id
        // adds a key of its own.
        object.insert(alert.id(), true);
        // Only a unit fault supplies the fault text; with several fault alerts, the last one in
        // the list wins.
        if (alert.kind == SUnitAlert::AK_UnitFault)
            object.insert(QLatin1String(D::FaultText), alert.strDetail);
        list.append(QJsonObject { { QStringLiteral("id"), alert.id() },
                                  { QStringLiteral("severity"), SUnitAlert::severityId(alert.severity) },
                                  { QStringLiteral("text"), alert.strText },
                                  { QStringLiteral("began"), alert.began.toUTC().toString(Qt::ISODate) } });
    }
    object.insert(QStringLiteral("alerts"), list);
    // The compact bytes also serve as the change check in publishAlerts().
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void CMqttAlertPublisher::onIdentified(int nSerialNr, bool, const QString& strBootloaderVer,
                                       const QString& strApplicationVer, const QString& strWifiVer)
{
    // Stored for whatever serial number it carries; onPoll uses the versions only while that
    // number matches the polled unit.
    m_nIdentSerialNr = nSerialNr;
    m_strBootloaderVer = strBootloaderVer;
    m_strApplicationVer = strApplicationVer;
    m_strWifiVer = strWifiVer;
}

void CMqttAlertPublisher::onPoll(const SUnitPoll& poll)
{
    if (m_bFinished || poll.nSerialNr < 0)
        return;
    // Another unit: the cached payloads are cleared so that everything goes out for the new serial
    // number, even bytes equal to the old unit's.
    if (poll.nSerialNr != m_nSerialNr) {
        m_nSerialNr = poll.nSerialNr;
        m_Discovery.clear();
        m_Alerts.clear();
        m_Diagnostics.clear();
    }
    // Rebuilt on every poll; the list comparison keeps an unchanged family from resending its
    // configs.
    const MqttMessageList discovery = D::messages(m_nSerialNr, poll.familyInfo(), m_strPrefix);
    if (discovery != m_Discovery) {
        m_Discovery = discovery;
        for (const SMqttMessage& message : qAsConst(m_Discovery))
            send(message.strTopic, message.payload);
    }

    QJsonObject diagnostics { { QLatin1String(D::OperatingHours), poll.nOperatingHours } };
    // The filter hours key appears only when the poll actually holds that field.
    if (poll.value(DDF_FilterHours).isValid())
        diagnostics.insert(QLatin1String(D::FilterHours), poll.nFilterHours);
    // Only versions the unit itself reported, and only its own.
    if (m_nIdentSerialNr == m_nSerialNr) {
        diagnostics.insert(QLatin1String(D::ApplicationVersion), m_strApplicationVer);
        diagnostics.insert(QLatin1String(D::BootloaderVersion), m_strBootloaderVer);
        if (poll.familyInfo().hasWifi && !m_strWifiVer.isEmpty())
            diagnostics.insert(QLatin1String(D::WifiVersion), m_strWifiVer);
    }
    const QByteArray payload = QJsonDocument(diagnostics).toJson(QJsonDocument::Compact);
    if (payload != m_Diagnostics) {
        m_Diagnostics = payload;
        send(CMqttTopics::diagnostics(m_strPrefix, m_nSerialNr), m_Diagnostics);
    }
    // Alerts are checked on every poll too, not only on onAlert.
    publishAlerts();
}

void CMqttAlertPublisher::onAlert(const SUnitAlert&)
{
    // Before the first poll there is no serial number, and so no topic to publish on.
    if (!m_bFinished && m_nSerialNr >= 0)
        publishAlerts();
}

void CMqttAlertPublisher::publishAlerts()
{
    const QByteArray payload = alertsPayload(m_Rule);
    if (payload == m_Alerts)
        return;
    m_Alerts = payload;
    send(CMqttTopics::alerts(m_strPrefix, m_nSerialNr), m_Alerts);
}

// A new connection starts from nothing: the broker may have restarted
// without its retained messages.
void CMqttAlertPublisher::onClientConnected()
{
    if (m_bFinished || m_nSerialNr < 0)
        return;
    for (const SMqttMessage& message : qAsConst(m_Discovery))
        send(message.strTopic, message.payload);
    // An empty cache means nothing was built yet for this unit, so there is nothing to replay.
    if (!m_Alerts.isEmpty())
        send(CMqttTopics::alerts(m_strPrefix, m_nSerialNr), m_Alerts);
    if (!m_Diagnostics.isEmpty())
        send(CMqttTopics::diagnostics(m_strPrefix, m_nSerialNr), m_Diagnostics);
}
