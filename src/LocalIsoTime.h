#ifndef LOCALISOTIME_H
#define LOCALISOTIME_H

#include <QString>

// Turns the diagram data source's local time stamps ("2016-03-05 14:07:00")
// into milliseconds since the epoch (UTC), the x value of a Qwt date axis.
// QDateTime does the same, but its local-time conversion per row costs more
// than reading the row; within one local hour the offset to UTC is the same,
// so only the first row of each hour asks QDateTime. Hours in which the
// offset changes (daylight-saving switches, odd historic zones) are converted
// row by row. The result always equals
// QDateTime::fromString(text, Qt::ISODate) in local time.
class CLocalIsoTime
{
public:
    // False for anything that is not "yyyy-MM-dd hh:mm:ss" with a valid date and time.
    bool toMsecs(const QString& strText, qint64* pnMsecs);

private:
    bool hourStart(int nYear, int nMonth, int nDay, int nHour, qint64* pnMsecs);

    // The hour last converted: its fields, and its start in UTC milliseconds
    // (m_bUniform false: the hour has no single offset).
    int m_nYear = -1;
    int m_nMonth = -1;
    int m_nDay = -1;
    int m_nHour = -1;
    bool m_bUniform = false;
    qint64 m_nHourStart = 0;
};

#endif // LOCALISOTIME_H
