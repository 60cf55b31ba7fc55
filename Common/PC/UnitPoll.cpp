/*
 * Reads one poll's values as the family's minute row stores them. The family's info decides the
 * name, the minute table and whether the RSSI can be a marker.
 */
#include "PC/UnitPoll.h"

#include "DataDict.h"

QString SUnitPoll::familyName() const
{
    return QLatin1String(familyInfo().name);
}

int SUnitPoll::minuteTableId() const
{
    return familyInfo().minuteTable;
}

bool SUnitPoll::isMarker(int nDataDictField) const
{
    // Only a WiFi family's RSSI equal to RssiNotRead (100) counts as a marker.
    return familyInfo().hasWifi && nDataDictField == DDF_RSSI && iRSSI == RssiNotRead;
}

QVariant SUnitPoll::value(int nDataDictField) const
{
    // A field outside the family's minute table gives an invalid QVariant before any lookup.
    if (!(CDataDict::instance()->tableMask(nDataDictField) & minuteTableId()))
        return QVariant();
    switch (nDataDictField) {
    case DDF_SerialNumber: return nSerialNr;
    case DDF_OperatingHours: return nOperatingHours;
    default: break;
    }
    // The 70 family's minute row stores no other counter field: its values
    // come from its value class alone.
    if (family != FAM_100)
        return familyValue(nDataDictField);
    // For the 100 family, the counter fields come from the poll's own members; all other fields
    // come from the family's value class.
    switch (nDataDictField) {
    case DDF_FilterHours: return nFilterHours;
    case DDF_FanSupplyCharac: return nFanSupplyCharac;
    case DDF_FanExtractCharac: return nFanExtractCharac;
    case DDF_FanCmdsSucceeded: return nFanCmdsSucceeded;
    case DDF_FanCmdsFailed: return nFanCmdsFailed;
    case DDF_RSSI: return iRSSI;
    default: return familyValue(nDataDictField);
    }
}
