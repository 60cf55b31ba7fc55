/*
 * Passes each poll to a CMinuteLogWriter, counts the rows written and remembers whether the last
 * due write failed; polls that are not yet due leave both values unchanged.
 */
#include "MinuteLogSink.h"

#include "PC/UnitPoll.h"

CMinuteLogSink::CMinuteLogSink(const QString& strConnection, CDBMessenger* pMessenger, const QDateTime& started)
    : m_strConnection(strConnection)
    , m_pMessenger(pMessenger)
    , m_Writer(started)
{
}

void CMinuteLogSink::onPoll(const SUnitPoll& poll)
{
    const CMinuteLogWriter::EResult result = m_Writer.write(poll, poll.time, m_strConnection, m_pMessenger);
    if (result == CMinuteLogWriter::MW_NotDue)
        return;
    m_bLastFailed = result == CMinuteLogWriter::MW_Failed;
    if (!m_bLastFailed)
        ++m_nRows;
}
