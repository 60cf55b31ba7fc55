#ifndef MINUTELOGSINK_H
#define MINUTELOGSINK_H

#include "WatchSink.h"

#include "db/MinuteLogWriter.h"

#include <QString>

class CDBMessenger;

// Writes the monitor's minute rows: the first poll after the start and then
// one poll a clock minute, through the monitor's minute-log writer, so that
// "ValueLogs" and "ValueLogs70" hold the same rows as if the windowed monitor
// had run.
class CMinuteLogSink : public CWatchSink
{
public:
    // The tables must exist (CLogTables::open) on the connection.
    CMinuteLogSink(const QString& strConnection, CDBMessenger* pMessenger,
                   const QDateTime& started = QDateTime::currentDateTime());

    void onPoll(const SUnitPoll& poll) override;
    void onConnectionState(int, int, bool) override { }

    int rowsWritten() const { return m_nRows; }
    bool lastWriteFailed() const { return m_bLastFailed; }

private:
    QString m_strConnection;
    CDBMessenger* m_pMessenger;
    CMinuteLogWriter m_Writer;
    int m_nRows = 0;
    bool m_bLastFailed = false;
};

#endif // MINUTELOGSINK_H
