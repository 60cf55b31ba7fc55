#ifndef LOCALISOTIME_H
#define LOCALISOTIME_H

#include <QString>

// Turns the diagram data source's local time stamps ("2016-03-05 14:07:00")
// into milliseconds since the epoch (UTC), the x value of a Qwt date axis.
// QDateTime does the same, but its local-time conversion costs more than
// reading a row. Most days have one offset to UTC: QDateTime is asked once
// for such a day. On a day with a switch each hour is asked once, and hours
// in which the offset changes inside the hour (odd historic zones) are
// converted row by row.
//
// Rows come in time order. When daylight saving ends, the local hour before
// the switch occurs twice; such a time stamp takes its earlier meaning unless
// the row before was already later, so the repeated hour is drawn once after
// the other instead of on top of it with a hole before it.
class CLocalIsoTime
{
public:
    // False for anything that is not "yyyy-MM-dd hh:mm:ss" with a valid date and time.
    bool toMsecs(const QString& strText, qint64* pnMsecs);

private:
    bool startDay(int nYear, int nMonth, int nDay);
    void startHour(int nHour);

    // The day last converted, and its start in UTC milliseconds when it has
    // a single offset (m_bDayUniform).
    int m_nYear = -1;
    int m_nMonth = -1;
    int m_nDay = -1;
    bool m_bDayUniform = false;
    qint64 m_nDayStart = 0;
    // On other days the hour last converted, and its start in UTC
    // milliseconds in its earlier and its later meaning (the same unless it
    // occurs twice). m_bUniform false: no single offset inside the hour.
    int m_nHour = -1;
    bool m_bUniform = false;
    qint64 m_nEarlyStart = 0;
    qint64 m_nLateStart = 0;
    // The row before.
    bool m_bHavePrevious = false;
    qint64 m_nPrevious = 0;
};

#endif // LOCALISOTIME_H
