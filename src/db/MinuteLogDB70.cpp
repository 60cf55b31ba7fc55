/*
 * Writes one minute row for a 70-family unit. The time stamp, operating hours and serial number go
 * in as fixed columns, and writeRow in the base class adds every other field of this table for
 * which the value set holds a value.
 */
#include "db/MinuteLogDB70.h"

#include "DataDict.h"
#include "PC/FanValues70.h"

CMinuteLogDB70::CMinuteLogDB70(const QString& connectionName, QObject* parent, CDBMessenger* pMessenger,
                               const QString& strDirectory)
    : CMinuteLogDBBase(CDataDict::TM_ValueLogs70, connectionName, parent, pMessenger, strDirectory)
{
}

bool CMinuteLogDB70::logValues(const CFanValues70& values, int nOperatingHours, int nSerialNr, quint32, quint32,
                               QDateTime time)
{
    const CDataDict* pDict = CDataDict::instance();
    QStringList columns;
    for (int nField : { DDF_LogTimestamp, DDF_OperatingHours, DDF_SerialNumber })
        columns << pDict->text(nField, CDataDict::TextColumn);
    // The order must match the column list above, since writeRow pairs columns and values by
    // position. The time is stored as whole seconds since the epoch.
    const QVariantList fixedValues { time.toSecsSinceEpoch(), nOperatingHours, nSerialNr };
    // The fields already listed are skipped by writeRow, so the lambda is only asked about the
    // remaining fields. The false keeps the statement out of the debug log.
    return writeRow(
        columns, fixedValues, [&values](int nField) { return values.value(nField); }, false);
}
