/*
 * Turns unit polls into minute-log rows, at most one per minute admitted by the gate. The gate
 * gives the start of the minute, and that start, not the poll's arrival time, becomes the row's
 * time stamp. The poll's family chooses the table class, which is built for this one call on the
 * given connection.
 */
#include "db/MinuteLogWriter.h"

#include "PC/UnitPoll.h"
#include "db/MinuteLogDB.h"
#include "db/MinuteLogDB70.h"

CMinuteLogWriter::CMinuteLogWriter(const QDateTime& started)
    : m_Gate(started)
{
}

CMinuteLogWriter::EResult CMinuteLogWriter::write(const SUnitPoll& poll, const QDateTime& now,
                                                  const QString& strConnection, CDBMessenger* pMessenger)
{
    QDateTime minuteStart;
    // When the gate refuses the minute, no table is opened and nothing is written.
    if (!m_Gate.admit(now, minuteStart))
        return MW_NotDue;
    // Each family's table keeps the fields of the poll that its row carries.
    bool bWritten = false;
    switch (poll.family) {
    case FAM_100: {
        CMinuteLogDB table(strConnection, nullptr, pMessenger);
        bWritten = table.logValues(poll.values100, poll.nOperatingHours, poll.nFilterHours, poll.nSerialNr,
                                   poll.nFanSupplyCharac, poll.nFanExtractCharac, poll.nFanCmdsSucceeded,
                                   poll.nFanCmdsFailed, minuteStart, poll.iRSSI);
        break;
    }
    case FAM_70: {
        CMinuteLogDB70 table(strConnection, nullptr, pMessenger);
        bWritten = table.logValues(poll.values70, poll.nOperatingHours, poll.nSerialNr, poll.nFanCmdsSucceeded,
                                   poll.nFanCmdsFailed, minuteStart);
        break;
    }
    }
    // A family that matches neither case leaves bWritten false, so it reports MW_Failed rather
    // than MW_NotDue.
    return bWritten ? MW_Written : MW_Failed;
}
