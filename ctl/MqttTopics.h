#ifndef MQTTTOPICS_H
#define MQTTTOPICS_H

#include <QString>

// The topics of one unit under the prefix (default "zyvent"):
//   <prefix>/<serial>/state          one JSON object a poll, the keys of status --json
//   <prefix>/<serial>/availability   "online" / "offline" (also the last will)
//   <prefix>/<serial>/connection     the supervisor's connection state
//   <prefix>/<serial>/alerts         the unit's alerts (JSON)
//   <prefix>/<serial>/diagnostics    versions and hours counters (JSON)
// and Home Assistant's discovery topic of one value of the unit.
class CMqttTopics
{
public:
    static QString state(const QString& strPrefix, int nSerialNr) { return unit(strPrefix, nSerialNr) + QStringLiteral("/state"); }
    static QString availability(const QString& strPrefix, int nSerialNr)
    {
        return unit(strPrefix, nSerialNr) + QStringLiteral("/availability");
    }
    static QString connection(const QString& strPrefix, int nSerialNr)
    {
        return unit(strPrefix, nSerialNr) + QStringLiteral("/connection");
    }
    // "zyvent_60123_TET": the object id of a value, also its unique id.
    static QString objectId(int nSerialNr, const QString& strColumn)
    {
        return QStringLiteral("zyvent_%1_%2").arg(nSerialNr).arg(strColumn);
    }
    static QString discovery(int nSerialNr, const QString& strColumn)
    {
        return QStringLiteral("homeassistant/sensor/%1/config").arg(objectId(nSerialNr, strColumn));
    }

    // The unit's alerts (CMqttAlertPublisher): which last, and the fault's text.
    static QString alerts(const QString& strPrefix, int nSerialNr)
    {
        return unit(strPrefix, nSerialNr) + QStringLiteral("/alerts");
    }
    // Versions and hours counters, for Home Assistant's diagnostic entities.
    static QString diagnostics(const QString& strPrefix, int nSerialNr)
    {
        return unit(strPrefix, nSerialNr) + QStringLiteral("/diagnostics");
    }
    // Discovery of an entity of another component ("binary_sensor", "sensor").
    static QString discovery(const QString& strComponent, int nSerialNr, const QString& strKey)
    {
        return QStringLiteral("homeassistant/%1/%2/config").arg(strComponent, objectId(nSerialNr, strKey));
    }

    static constexpr const char* Online = "online";
    static constexpr const char* Offline = "offline";

private:
    static QString unit(const QString& strPrefix, int nSerialNr) { return QStringLiteral("%1/%2").arg(strPrefix).arg(nSerialNr); }
};

#endif // MQTTTOPICS_H
