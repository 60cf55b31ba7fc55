#ifndef MQTTDISCOVERY_H
#define MQTTDISCOVERY_H

#include "MqttMessage.h"
#include "PC/UnitPoll.h"

#include <QString>

// Home Assistant's MQTT discovery for one unit: a retained config message
// per value the dictionary marks as a curve and the unit's state carries,
// so that Home Assistant creates the unit as a device with one sensor a
// value. Names and units in the language of the dictionary (the box's
// locale); ids and topics the same in every language.
class CMqttDiscovery
{
public:
    // The configs for the unit of the poll (its family decides the values;
    // serial number, family and versions describe the device).
    static MqttMessageList messages(const SUnitPoll& poll, const QString& strPrefix);
    // Home Assistant's device class of a dictionary field; empty if none fits.
    static QString deviceClass(int nDataDictField);
};

#endif // MQTTDISCOVERY_H
