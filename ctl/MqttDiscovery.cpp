/*
 * Builds Home Assistant discovery config messages for the polled values of one unit, and maps
 * dictionary fields to device classes. messages() builds one device object and one availability
 * list that every config shares. It then walks CValueListing::items(poll), keeps only the fields
 * the dictionary marks as curves, and gives each a retained config on CMqttTopics::discovery that
 * reads its value from the unit's state topic. deviceClass() adds a class where one fits.
 */
#include "MqttDiscovery.h"

#include "DataDict.h"
#include "MqttTopics.h"
#include "ValueListing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Only the listed fields get a class; any other field yields an empty string, and messages() then
// leaves out device_class.
QString CMqttDiscovery::deviceClass(int nDataDictField)
{
    switch (nDataDictField) {
    case DDF_ExtractTemp:
    case DDF_SupplyTemp70:
    case DDF_OutdoorTemp:
    case DDF_SupplyTemp:
    case DDF_SupplyTempVirt:
    case DDF_ExhaustTemp:
        return QStringLiteral("temperature");
    case DDF_ExtractHum:
    case DDF_OutdoorHum:
        return QStringLiteral("humidity");
    case DDF_CO2:
        return QStringLiteral("carbon_dioxide");
    case DDF_Pressure:
        return QStringLiteral("pressure");
    default:
        // The air quality of the plus family is an index ("VOC"), not a
        // concentration: Home Assistant's class would demand µg/m³.
        return QString();
    }
}

MqttMessageList CMqttDiscovery::messages(const SUnitPoll& poll, const QString& strPrefix)
{
    const CDataDict* pDict = CDataDict::instance();
    const int nSerialNr = poll.nSerialNr;
    const QString strSerial = QString::number(nSerialNr);
    // Every config carries this same object, so Home Assistant groups all sensors under one
    // device; for serial 60123 the identifier is zyvent_60123 and the name is the family name
    // followed by 60123.
    const QJsonObject device {
        { QStringLiteral("identifiers"), QJsonArray { QStringLiteral("zyvent_%1").arg(nSerialNr) } },
        { QStringLiteral("name"), QStringLiteral("%1 %2").arg(poll.familyName(), strSerial) },
        { QStringLiteral("model"), poll.familyName() },
        { QStringLiteral("serial_number"), strSerial },
        { QStringLiteral("sw_version"), poll.strApplicationVersion },
        { QStringLiteral("hw_version"), poll.strHWVer },
    };
    // Both must hold: the watcher runs (its will says "offline" when it
    // dies) and the unit answers it.
    const QJsonArray availability {
        QJsonObject { { QStringLiteral("topic"), CMqttTopics::availability(strPrefix, nSerialNr) } },
        QJsonObject { { QStringLiteral("topic"), CMqttTopics::connection(strPrefix, nSerialNr) },
                      { QStringLiteral("value_template"),
                        QStringLiteral("{{ 'online' if value == 'ok' else 'offline' }}") } },
    };
    MqttMessageList list;
    for (const CValueListing::SItem& item : CValueListing::items(poll)) {
        // Fields that are not curves get no sensor at all.
        if (!pDict->isCurve(item.nField))
            continue;
        // Built from serial number and column only, so the id does not change with the language.
        const QString strId = CMqttTopics::objectId(nSerialNr, item.strColumn);
        // The name falls back to the abbreviation when the description is empty.
        QJsonObject config {
            { QStringLiteral("name"), item.strDescription.isEmpty() ? item.strAbbreviation : item.strDescription },
            { QStringLiteral("unique_id"), strId },
            { QStringLiteral("state_topic"), CMqttTopics::state(strPrefix, nSerialNr) },
            // A state without the value (not read) leaves the sensor unknown.
            { QStringLiteral("value_template"),
              QStringLiteral("{{ value_json.%1 if value_json.%1 is defined else None }}").arg(item.strColumn) },
            { QStringLiteral("state_class"), QStringLiteral("measurement") },
            { QStringLiteral("availability"), availability },
            { QStringLiteral("availability_mode"), QStringLiteral("all") },
            { QStringLiteral("device"), device },
            { QStringLiteral("origin"), QJsonObject { { QStringLiteral("name"), QStringLiteral("zyventctl") } } },
        };
        // Unitless values get no unit_of_measurement key.
        if (!item.strUnit.isEmpty())
            config.insert(QStringLiteral("unit_of_measurement"), item.strUnit);
        const QString strClass = deviceClass(item.nField);
        if (!strClass.isEmpty())
            config.insert(QStringLiteral("device_class"), strClass);
        // The third field is passed as true; the publisher sends every message with retain set.
        list.append(SMqttMessage { CMqttTopics::discovery(nSerialNr, item.strColumn),
                                   QJsonDocument(config).toJson(QJsonDocument::Compact), true });
    }
    return list;
}
