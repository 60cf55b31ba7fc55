#ifndef MINUTELOGWRITER_H
#define MINUTELOGWRITER_H

#include "db/MinuteLogGate.h"

#include <QDateTime>
#include <QString>

class CDBMessenger;
struct SUnitPoll;

// Writes polls into the minute log: the first poll after it is built and then
// one a clock minute (the gate), each into the minute table of its family,
// as the row of its minute. The monitor's minute page and zyventctl's watch
// both write through it, so both give the same rows.
class CMinuteLogWriter
{
public:
    enum EResult {
        MW_NotDue, // the minute already has its row: nothing written
        MW_Written,
        MW_Failed // the row was due but could not be written (the messenger was told)
    };

    explicit CMinuteLogWriter(const QDateTime& started = QDateTime::currentDateTime());

    // The poll's values arriving at now, on the connection strConnection (whose
    // tables exist); pMessenger null: the process default.
    EResult write(const SUnitPoll& poll, const QDateTime& now, const QString& strConnection,
                  CDBMessenger* pMessenger);

private:
    CMinuteLogGate m_Gate;
};

#endif // MINUTELOGWRITER_H
