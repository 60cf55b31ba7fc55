/*
 * Maps secondary-log records of the 70 family onto SecLogs70 rows, in the same way as the 100
 * family but with its own 28 columns. This table has no error-state text and no flag columns apart
 * from Restarted. The callbacks of saveSecLogValues and isStored decline the same records and
 * build the same values through rowValues. The base class does the time stepping, binding,
 * inserting and comparing.
 */
#include "db/SecLogDB70.h"

#include "DataDict.h"
#include "db/SecLogUnits.h"

namespace {
// The fields of the insert, in its column order.
const QVector<int> StoreFields {
    DDF_LogTimestamp, DDF_LogEntryTimeSpan, DDF_Restarted, DDF_TimeComLev0, DDF_TimeComLev1, DDF_TimeComLev2,
    DDF_TimeComLev3, DDF_ErrorCode, DDF_TimeHumInp, DDF_TimeCO2Inp, DDF_TimeHumCO2Inp, DDF_TimeAbsDrying,
    DDF_TimeRelDrying, DDF_TimeCooling, DDF_TimeCO2Ventilation, DDF_TimeServiceMode, DDF_TimeTurboMode,
    DDF_TimeMinAir, DDF_EnergyCooled, DDF_AirExchanged, DDF_WaterRemoved, DDF_ExtractTemp, DDF_SupplyTemp70,
    DDF_ExtractHum, DDF_OutdoorHum, DDF_ExtractCO270, DDF_SupplyCO270, DDF_SerialNumber
};
}

CSecLogDB70::CSecLogDB70(const QString& connectionName, QObject* parent, CDBMessenger* pMessenger,
                         const QString& strDirectory)
    : CSecLogDBBase(CDataDict::TM_SecLogs70, connectionName, parent, pMessenger, strDirectory)
{
}

QVector<int> CSecLogDB70::storeFields() const
{
    // Must hold exactly the keys that rowValues produces, otherwise bindByField refuses every
    // record.
    return StoreFields;
}

bool CSecLogDB70::saveSecLogValues(CLogging_70::EMaxTimeSpan span, QVector<SSecLogEntry_70>& entries, int nSerialNr, QDateTime& time)
{
    const int nSpan = int(span);
    // time moves on one span per record, stored or not, and the caller gets it back in its
    // advanced state.
    return storeRecords(nSpan, entries.size(), time,
                        [&](int nIndex, const QDateTime& recordTime, FieldValues& values) {
                            const SSecLogEntry_70& entry = entries.at(nIndex);
                            // The same test as in isStored, so both methods cover the same rows.
                            if (entry.isNotToBeStored())
                                return false;
                            values = rowValues(entry, nSpan, nSerialNr, recordTime);
                            return true;
                        });
}

bool CSecLogDB70::isStored(CLogging_70::EMaxTimeSpan span, const QVector<SSecLogEntry_70>& entries, int nSerialNr, QDateTime& time)
{
    const int nSpan = int(span);
    // The values built here are identical to those of saveSecLogValues, so a row that was stored
    // compares equal.
    return recordsStored(nSpan, entries.size(), time,
                         [&](int nIndex, const QDateTime& recordTime, FieldValues& values) {
                             const SSecLogEntry_70& entry = entries.at(nIndex);
                             if (entry.isNotToBeStored())
                                 return false;
                             values = rowValues(entry, nSpan, nSerialNr, recordTime);
                             return true;
                         });
}

// Durations in seconds, energy in Wh, air in m³, water in g; air qualities as
// value + 100 like the current values.
CSecLogDBBase::FieldValues CSecLogDB70::rowValues(const SSecLogEntry_70& e, int nSpan, int nSerialNr,
                                                  const QDateTime& time)
{
    // Energy, air and water use the 70-family conversions of CSecLogUnits, which differ from the
    // 100-family ones used in CSecLogDB.
    auto duration = [nSpan](int nCount) { return CSecLogUnits::durationSeconds(nCount, nSpan); };
    // Exactly 28 keys, matching StoreFields one for one. Both air-quality counts are shifted by
    // 100, so a count of 20 is stored as 120.
    return FieldValues {
        { DDF_LogTimestamp, time.toSecsSinceEpoch() },
        { DDF_LogEntryTimeSpan, nSpan },
        { DDF_Restarted, int(e.restarted()) },
        { DDF_TimeComLev0, duration(e.timeComLev0()) },
        { DDF_TimeComLev1, duration(e.timeComLev1()) },
        { DDF_TimeComLev2, duration(e.timeComLev2()) },
        { DDF_TimeComLev3, duration(e.timeComLev3()) },
        { DDF_ErrorCode, e.errorCode() },
        { DDF_TimeHumInp, duration(e.timeHumInp()) },
        { DDF_TimeCO2Inp, duration(e.timeCO2Inp()) },
        { DDF_TimeHumCO2Inp, duration(e.timeHumCO2Inp()) },
        { DDF_TimeAbsDrying, duration(e.timeAbsDrying()) },
        { DDF_TimeRelDrying, duration(e.timeRelDrying()) },
        { DDF_TimeCooling, duration(e.timeCooling()) },
        { DDF_TimeCO2Ventilation, duration(e.timeCO2Ventilation()) },
        { DDF_TimeServiceMode, duration(e.timeServiceMode()) },
        { DDF_TimeTurboMode, duration(e.timeTurboMode()) },
        { DDF_TimeMinAir, duration(e.timeMinAir()) },
        { DDF_EnergyCooled, CSecLogUnits::energy70(e.energyCooled(), nSpan) },
        { DDF_AirExchanged, CSecLogUnits::air70(e.airExchanged(), nSpan) },
        { DDF_WaterRemoved, CSecLogUnits::waterGrams(e.waterRemoved(), nSpan) },
        { DDF_ExtractTemp, e.extractTemp() },
        { DDF_SupplyTemp70, e.supplyTemp70() },
        { DDF_ExtractHum, e.extractHum() },
        { DDF_OutdoorHum, e.outdoorHum() },
        { DDF_ExtractCO270, e.extractCO270() + 100 },
        { DDF_SupplyCO270, e.supplyCO270() + 100 },
        { DDF_SerialNumber, nSerialNr },
    };
}
