#ifndef MQTTALERTDISCOVERY_H
#define MQTTALERTDISCOVERY_H

#include "MqttMessage.h"

#include <QCoreApplication>
#include <QString>

struct SFamilyInfo;

// Home Assistant's discovery of a unit's alerts and diagnostics: binary
// sensors of the class "problem" for "filter change due" and "unit fault"
// and a sensor with the fault's text (state on the alerts topic), and
// diagnostic entities for the versions and the hours counters (state on the
// diagnostics topic). Names in the program's language; ids, keys and topics
// the same in every language. The entity ids are fixed
// (binary_sensor.zyvent_60123_filter_change_due), so automations can name them.
class CMqttAlertDiscovery
{
    Q_DECLARE_TR_FUNCTIONS(CMqttAlertDiscovery)

public:
    // Keys of the alerts topic's JSON object.
    static constexpr const char* FilterChangeDue = "filter_change_due";
    static constexpr const char* UnitFault = "unit_fault";
    static constexpr const char* FaultText = "fault_text";
    // Keys of the diagnostics topic's JSON object.
    static constexpr const char* ApplicationVersion = "application_version";
    static constexpr const char* BootloaderVersion = "bootloader_version";
    static constexpr const char* WifiVersion = "wifi_version";
    static constexpr const char* OperatingHours = "operating_hours";
    static constexpr const char* FilterHours = "filter_hours";

    // The configs for one unit of the family: the WiFi version only with a
    // WiFi module, the filter hours only where its minute row counts them
    // (the plus family has neither).
    static MqttMessageList messages(int nSerialNr, const SFamilyInfo& family, const QString& strPrefix);
};

#endif // MQTTALERTDISCOVERY_H
