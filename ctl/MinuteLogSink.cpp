#include "MinuteLogSink.h"

#include "UnitPoll.h"
#include "db/MinuteLogDB.h"
#include "db/MinuteLogDB70.h"

CMinuteLogSink::CMinuteLogSink(const QString& strConnection, CDBMessenger* pMessenger, const QDateTime& started)
    : m_strConnection(strConnection)
    , m_pMessenger(pMessenger)
    , m_Gate(started)
{
}

void CMinuteLogSink::onPoll(const SUnitPoll& poll)
{
    QDateTime minuteStart;
    if (!m_Gate.admit(poll.time, minuteStart))
        return;
    bool bWritten;
    if (poll.bFamily70) {
        CMinuteLogDB70 table(m_strConnection, nullptr, m_pMessenger);
        bWritten = table.logValues(poll.values70, poll.nOperatingHours, poll.nSerialNr, poll.nFanCmdsSucceeded,
                                   poll.nFanCmdsFailed, minuteStart);
    } else {
        CMinuteLogDB table(m_strConnection, nullptr, m_pMessenger);
        bWritten = table.logValues(poll.values100, poll.nOperatingHours, poll.nFilterHours, poll.nSerialNr,
                                   poll.nFanSupplyCharac, poll.nFanExtractCharac, poll.nFanCmdsSucceeded,
                                   poll.nFanCmdsFailed, minuteStart, poll.iRSSI);
    }
    m_bLastFailed = !bWritten;
    if (bWritten)
        ++m_nRows;
}
