/*
 * Holds one polled reading of a unit for either family. value() answers a data-dictionary field
 * only if that field belongs to the family's minute table. The 70 family takes every other field
 * from values70; the other family has named members for some fields and uses values100 for the
 * rest.
 */
#include "UnitPoll.h"

#include "DataDict.h"

QString SUnitPoll::familyName() const
{
    return bFamily70 ? QStringLiteral("Zyvent plus") : QStringLiteral("Zyvent100");
}

int SUnitPoll::minuteTableId() const
{
    return bFamily70 ? CDataDict::TM_ValueLogs70 : CDataDict::TM_ValueLogs;
}

bool SUnitPoll::isMarker(int nDataDictField) const
{
    // Only outside the 70 family: an RSSI field that was never read marks the reading as
    // incomplete.
    return !bFamily70 && nDataDictField == DDF_RSSI && iRSSI == RssiNotRead;
}

QVariant SUnitPoll::value(int nDataDictField) const
{
    // If the field's table mask shares no bit with the family's minute table, the result is a null
    // QVariant.
    if (!(CDataDict::instance()->tableMask(nDataDictField) & minuteTableId()))
        return QVariant();
    switch (nDataDictField) {
    case DDF_SerialNumber: return nSerialNr;
    case DDF_OperatingHours: return nOperatingHours;
    default: break;
    }
    if (bFamily70)
        return values70.value(nDataDictField);
    switch (nDataDictField) {
    case DDF_FilterHours: return nFilterHours;
    case DDF_FanSupplyCharac: return nFanSupplyCharac;
    case DDF_FanExtractCharac: return nFanExtractCharac;
    case DDF_FanCmdsSucceeded: return nFanCmdsSucceeded;
    case DDF_FanCmdsFailed: return nFanCmdsFailed;
    case DDF_RSSI: return iRSSI;
    default: return values100.value(nDataDictField);
    }
}
