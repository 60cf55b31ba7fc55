/*
 * Maps secondary-log records of the 100 family onto SecLogs rows. StoreFields fixes the columns
 * and their insert order. saveSecLogValues and isStored both give the base class a callback that
 * either turns the record at an index, dated at the time the base supplies, into a field-keyed
 * value set through rowValues, or declines a record marked not to be stored. The base walks the
 * records, advances the time and inserts or compares the rows.
 */
#include "db/SecLogDB.h"

#include "DataDict.h"
#include "PC/FanValues.h"
#include "db/SecLogUnits.h"

#include <QDebug>

namespace {
// The fields of the insert, in its column order.
const QVector<int> StoreFields {
    DDF_LogTimestamp, DDF_LogEntryTimeSpan, DDF_Restarted, DDF_TimeComLev0, DDF_TimeComLev1, DDF_TimeComLev2,
    DDF_TimeComLev3, DDF_ErrorCode, DDF_ErrorState, DDF_TimeSupCond, DDF_TimeHumInp, DDF_FilterSupplyFull,
    DDF_TimeAbsDrying, DDF_TimeRelDrying, DDF_FilterExtractFull, DDF_TimeCooling, DDF_TimeCO2Ventilation,
    DDF_HumRedModeSet, DDF_TimeSleepMode, DDF_TimeTurboMode, DDF_HumRedModeClr, DDF_TimeAutoAlt, DDF_TimeDefExh,
    DDF_TimeMinAir, DDF_EnergyExtracted, DDF_EnergyRecovered, DDF_EnergyCooled, DDF_AirExchanged,
    DDF_WaterRemoved, DDF_Pressure, DDF_ExtractTemp, DDF_ExtractHum, DDF_CO2, DDF_SupplyTemp, DDF_OutdoorTemp,
    DDF_OutdoorHum, DDF_ExhaustTemp, DDF_SerialNumber, DDF_NoCO2Sensor
};

// The error state as the minute rows write it: its dictionary abbreviation;
// a code without a field gives an empty text, not NULL.
QString errorStateText(int nCode)
{
    // errorField maps the state code to a dictionary field, and the row takes that field's
    // abbreviation as its text.
    const QString strText = CDataDict::instance()->text(CFanValues::errorField(nCode), CDataDict::TextAbbreviation);
    // A null text would bind as NULL. Turning it into an empty string keeps the stored value the
    // same as the one that recordsStored later compares with IS.
    return strText.isNull() ? QStringLiteral("") : strText;
}
}

CSecLogDB::CSecLogDB(const QString& connectionName, QObject* parent, CDBMessenger* pMessenger,
                     const QString& strDirectory)
    : CSecLogDBBase(CDataDict::TM_SecLogs, connectionName, parent, pMessenger, strDirectory)
{
}

QVector<int> CSecLogDB::storeFields() const
{
    // This list and the keys produced by rowValues must be the same 39 fields. bindByField refuses
    // any record whose keys differ in count or in name.
    return StoreFields;
}

bool CSecLogDB::saveSecLogValues(CLogging::EMaxTimeSpan span, QVector<SSecLogEntry>& entries, int nSerialNr, QDateTime& time)
{
    const int nSpan = int(span);
    // time is both input and output. After n records it has moved on n spans, counting declined
    // records as well, so the caller can continue from it.
    return storeRecords(nSpan, entries.size(), time,
                        [&](int nIndex, const QDateTime& recordTime, FieldValues& values) {
                            const SSecLogEntry& entry = entries.at(nIndex);
                            // Declined here and in isStored on the same test, so both methods see
                            // the same set of rows.
                            if (entry.isNotToBeStored())
                                return false;
                            qDebug() << "NoCO2Sensor: " << entry.noCO2Sensor();
                            // recordTime is the time the base has reached for this index, not the
                            // time that was passed in.
                            values = rowValues(entry, nSpan, nSerialNr, recordTime);
                            return true;
                        });
}

bool CSecLogDB::isStored(CLogging::EMaxTimeSpan span, const QVector<SSecLogEntry>& entries, int nSerialNr, QDateTime& time)
{
    const int nSpan = int(span);
    // This callback builds the same values as saveSecLogValues, apart from the debug line. The
    // comparison therefore checks exactly what the insert would write.
    return recordsStored(nSpan, entries.size(), time,
                         [&](int nIndex, const QDateTime& recordTime, FieldValues& values) {
                             const SSecLogEntry& entry = entries.at(nIndex);
                             if (entry.isNotToBeStored())
                                 return false;
                             values = rowValues(entry, nSpan, nSerialNr, recordTime);
                             return true;
                         });
}

// Durations in seconds, energies in Wh, air in m³, water in g, CO2 in ppm,
// pressure in hPa; flags as 0 or 1.
CSecLogDBBase::FieldValues CSecLogDB::rowValues(const SSecLogEntry& e, int nSpan, int nSerialNr,
                                                const QDateTime& time)
{
    // Each duration count is converted using the record's span through CSecLogUnits, so the same
    // count gives different values for different spans.
    auto duration = [nSpan](int nCount) { return CSecLogUnits::durationSeconds(nCount, nSpan); };
    auto energy = [nSpan](int nCount) { return CSecLogUnits::energy100(nCount, nSpan); };
    // The keys appear in the same order as StoreFields. Flags become int 0 or 1, and the time
    // becomes epoch seconds. The CO2 count is multiplied by 16, so a count of 25 is stored as 400.
    return FieldValues {
        { DDF_LogTimestamp, time.toSecsSinceEpoch() },
        { DDF_LogEntryTimeSpan, nSpan },
        { DDF_Restarted, int(e.restarted()) },
        { DDF_TimeComLev0, duration(e.timeComLev0()) },
        { DDF_TimeComLev1, duration(e.timeComLev1()) },
        { DDF_TimeComLev2, duration(e.timeComLev2()) },
        { DDF_TimeComLev3, duration(e.timeComLev3()) },
        { DDF_ErrorCode, e.errorCode() },
        { DDF_ErrorState, errorStateText(e.errorStateCode()) },
        { DDF_TimeSupCond, duration(e.timeSupCond()) },
        { DDF_TimeHumInp, duration(e.timeHumInp()) },
        { DDF_FilterSupplyFull, int(e.filterSupplyFull()) },
        { DDF_TimeAbsDrying, duration(e.timeAbsDrying()) },
        { DDF_TimeRelDrying, duration(e.timeRelDrying()) },
        { DDF_FilterExtractFull, int(e.filterExtractFull()) },
        { DDF_TimeCooling, duration(e.timeCooling()) },
        { DDF_TimeCO2Ventilation, duration(e.timeCO2Ventilation()) },
        { DDF_HumRedModeSet, int(e.humRedModeSet()) },
        { DDF_TimeSleepMode, duration(e.timeSleepMode()) },
        { DDF_TimeTurboMode, duration(e.timeTurboMode()) },
        { DDF_HumRedModeClr, int(e.humRedModeClr()) },
        { DDF_TimeAutoAlt, duration(e.timeAutoAlt()) },
        { DDF_TimeDefExh, duration(e.timeDefExh()) },
        { DDF_TimeMinAir, duration(e.timeMinAir()) },
        { DDF_EnergyExtracted, energy(e.energyExtracted()) },
        { DDF_EnergyRecovered, energy(e.energyRecovered()) },
        { DDF_EnergyCooled, energy(e.energyCooled()) },
        { DDF_AirExchanged, CSecLogUnits::air100(e.airExchanged(), nSpan) },
        { DDF_WaterRemoved, CSecLogUnits::waterGrams(e.waterRemoved(), nSpan) },
        { DDF_Pressure, e.pressure() },
        { DDF_ExtractTemp, e.extractTemp() },
        { DDF_ExtractHum, e.extractHum() },
        { DDF_CO2, e.co2() * 16 },
        { DDF_SupplyTemp, e.supplyTemp() },
        { DDF_OutdoorTemp, e.outdoorTemp() },
        { DDF_OutdoorHum, e.outdoorHum() },
        { DDF_ExhaustTemp, e.exhaustTemp() },
        { DDF_SerialNumber, nSerialNr },
        { DDF_NoCO2Sensor, int(e.noCO2Sensor()) },
    };
}
