/*
 * Builds the MQTT discovery messages for one unit's alert and diagnostic entities in Home
 * Assistant: one compact JSON configuration per entity, sent to that entity's discovery topic.
 * Each entity joins the device of the value sensors through the shared identifier, and with
 * availability mode "all" it counts as available only while both the watcher and the unit
 * connection report online. Alert entities read the alerts topic; diagnostic entities read one key
 * of the diagnostics JSON.
 */
#include "MqttAlertDiscovery.h"

#include "DataDict.h"
#include "DataDictField.h"
#include "MqttTopics.h"
#include "PC/FanFamily.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// pszKey is used in the object id, the discovery topic and the value templates; bDiagnostic
// chooses the diagnostics topic and category.
struct SEntity
{
    const char* pszComponent;
    const char* pszKey;
    QString strName;
    bool bDiagnostic;
};

} // namespace

MqttMessageList CMqttAlertDiscovery::messages(int nSerialNr, const SFamilyInfo& family, const QString& strPrefix)
{
    // Home Assistant joins these to the device of the value sensors by its identifier.
    const QJsonObject device { { QStringLiteral("identifiers"), QJsonArray { QStringLiteral("zyvent_%1").arg(nSerialNr) } } };
    // As the value sensors: the watcher runs and the unit answers.
    const QJsonArray availability {
        QJsonObject { { QStringLiteral("topic"), CMqttTopics::availability(strPrefix, nSerialNr) } },
        QJsonObject { { QStringLiteral("topic"), CMqttTopics::connection(strPrefix, nSerialNr) },
                      { QStringLiteral("value_template"),
                        QStringLiteral("{{ 'online' if value == 'ok' else 'offline' }}") } },
    };
    QList<SEntity> entities {
        { "binary_sensor", FilterChangeDue, tr("Filter change due"), false },
        { "binary_sensor", UnitFault, tr("Unit fault"), false },
        { "sensor", FaultText, tr("Fault"), false },
        { "sensor", ApplicationVersion, tr("Application version"), true },
        { "sensor", BootloaderVersion, tr("Boot loader version"), true },
        { "sensor", OperatingHours, tr("Operating hours"), true },
    };
    // Inserted at index 5, so the WiFi version follows the boot loader version and comes before
    // the operating hours.
    if (family.hasWifi)
        entities.insert(5, { "sensor", WifiVersion, tr("WiFi version"), true });
    // Filter hours are offered only when the data dictionary marks that field as present in this
    // family's minute table.
    if (CDataDict::instance()->tableMask(DDF_FilterHours) & family.minuteTable)
        entities.append({ "sensor", FilterHours, tr("Filter hours"), true });

    MqttMessageList list;
    for (const SEntity& entity : qAsConst(entities)) {
        const QString strKey = QLatin1String(entity.pszKey);
        const QString strComponent = QLatin1String(entity.pszComponent);
        const QString strId = CMqttTopics::objectId(nSerialNr, strKey);
        QJsonObject config {
            { QStringLiteral("name"), entity.strName },
            { QStringLiteral("unique_id"), strId },
            { QStringLiteral("object_id"), strId },
            { QStringLiteral("availability"), availability },
            { QStringLiteral("availability_mode"), QStringLiteral("all") },
            { QStringLiteral("device"), device },
            { QStringLiteral("origin"), QJsonObject { { QStringLiteral("name"), QStringLiteral("zyventctl") } } },
        };
        // Diagnostic entities take their key from the diagnostics JSON; alert entities read the
        // alerts topic, and their template is set below by component.
        if (entity.bDiagnostic) {
            config.insert(QStringLiteral("entity_category"), QStringLiteral("diagnostic"));
            config.insert(QStringLiteral("state_topic"), CMqttTopics::diagnostics(strPrefix, nSerialNr));
            config.insert(QStringLiteral("value_template"), QStringLiteral("{{ value_json.%1 }}").arg(strKey));
        } else {
            config.insert(QStringLiteral("state_topic"), CMqttTopics::alerts(strPrefix, nSerialNr));
        }
        // Binary sensors are problem sensors: "ON" while the alert key is truthy in the alerts
        // JSON, otherwise "OFF".
        if (strComponent == QLatin1String("binary_sensor")) {
            config.insert(QStringLiteral("device_class"), QStringLiteral("problem"));
            config.insert(QStringLiteral("value_template"),
                          QStringLiteral("{{ 'ON' if value_json.%1 else 'OFF' }}").arg(strKey));
        } else if (strKey == QLatin1String(FaultText)) {
            config.insert(QStringLiteral("value_template"), QStringLiteral("{{ value_json.%1 }}").arg(strKey));
            config.insert(QStringLiteral("icon"), QStringLiteral("mdi:alert-circle-outline"));
        } else if (strKey == QLatin1String(OperatingHours) || strKey == QLatin1String(FilterHours)) {
            config.insert(QStringLiteral("device_class"), QStringLiteral("duration"));
            config.insert(QStringLiteral("unit_of_measurement"), QStringLiteral("h"));
            config.insert(QStringLiteral("state_class"), QStringLiteral("total_increasing"));
        }
        list.append(SMqttMessage { CMqttTopics::discovery(strComponent, nSerialNr, strKey),
                                   QJsonDocument(config).toJson(QJsonDocument::Compact), true });
    }
    return list;
}
