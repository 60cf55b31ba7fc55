/*
 * Parses fixed-width local time stamps and turns them into UTC milliseconds, caching QDateTime's
 * answers per day or per hour instead of asking it for every row. toMsecs checks the format and
 * ranges, then calls startDay when the date changes and startHour when the hour changes on a day
 * with more than one offset. Those two fill the cached starts and uniformity flags that toMsecs
 * reads. The last result is kept so that a repeated hour can be placed after the row before it.
 */
#include "LocalIsoTime.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {
// One hour in milliseconds, the distance between the two meanings of a repeated local hour.
const qint64 HourMs = 3600 * qint64(1000);

// The value of nCount decimal digits at pText; -1 if one is no digit.
int digits(const QChar* pText, int nCount)
{
    int nValue = 0;
    for (int i = 0; i < nCount; ++i) {
        const ushort c = pText[i].unicode();
        if (c < '0' || c > '9')
            return -1;
        // For "2016" the loop gives 2, 20, 201, then 2016.
        nValue = nValue * 10 + (c - '0');
    }
    return nValue;
}

// Whether the instant nMsecs reads as date and time on the local clock.
bool showsLocal(qint64 nMsecs, const QDate& date, const QTime& time)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(nMsecs, Qt::LocalTime);
    return local.date() == date && local.time() == time;
}
}

bool CLocalIsoTime::toMsecs(const QString& strText, qint64* pnMsecs)
{
    // Only the exact 19-character form is accepted, so fractions of a second and zone suffixes are
    // rejected.
    if (strText.size() != 19)
        return false;
    const QChar* p = strText.constData();
    if (p[4] != QLatin1Char('-') || p[7] != QLatin1Char('-') || (p[10] != QLatin1Char(' ') && p[10] != QLatin1Char('T'))
        || p[13] != QLatin1Char(':') || p[16] != QLatin1Char(':'))
        return false;
    const int nYear = digits(p, 4);
    const int nMonth = digits(p + 5, 2);
    const int nDay = digits(p + 8, 2);
    const int nHour = digits(p + 11, 2);
    const int nMinute = digits(p + 14, 2);
    const int nSecond = digits(p + 17, 2);
    // Month and day are only checked for being digits here; startDay rejects an impossible date
    // such as month 13 through QDate.
    if (nYear < 0 || nMonth < 0 || nDay < 0 || nHour < 0 || nHour > 23 || nMinute < 0 || nMinute > 59
        || nSecond < 0 || nSecond > 59)
        return false;

    if (nYear != m_nYear || nMonth != m_nMonth || nDay != m_nDay) {
        if (!startDay(nYear, nMonth, nDay)) {
            m_nYear = -1;
            // The cached day is left unchanged by a failed startDay, so this forces the next row
            // to compute its day again.
            return false;
        }
    }
    qint64 nMsecs = 0;
    if (m_bDayUniform) {
        // For 14:07:00 this adds (14*60+7)*60*1000 = 50 820 000 ms to the day's midnight.
        nMsecs = m_nDayStart + ((nHour * 60 + nMinute) * 60 + nSecond) * qint64(1000);
    } else {
        if (nHour != m_nHour)
            startHour(nHour);
        const qint64 nIntoHour = (nMinute * 60 + nSecond) * qint64(1000);
        if (m_bUniform) {
            nMsecs = m_nEarlyStart + nIntoHour;
            // In a repeated hour the earlier meaning is taken unless it would fall before the
            // previous row, in which case the later meaning, one hour on, is used.
            if (m_nLateStart != m_nEarlyStart && m_bHavePrevious && m_nPrevious > nMsecs)
                nMsecs = m_nLateStart + nIntoHour;
        } else {
            // In an hour with no single offset each row is converted on its own, and a time
            // QDateTime cannot represent fails the row.
            const QDateTime time(QDate(nYear, nMonth, nDay), QTime(nHour, nMinute, nSecond), Qt::LocalTime);
            if (!time.isValid())
                return false;
            nMsecs = time.toMSecsSinceEpoch();
        }
    }
    // Kept for the repeated-hour check of the next row.
    m_nPrevious = nMsecs;
    m_bHavePrevious = true;
    *pnMsecs = nMsecs;
    return true;
}

bool CLocalIsoTime::startDay(int nYear, int nMonth, int nDay)
{
    const QDate date(nYear, nMonth, nDay);
    if (!date.isValid())
        return false;
    m_nYear = nYear;
    m_nMonth = nMonth;
    m_nDay = nDay;
    // Forces startHour for the first row of the new day.
    m_nHour = -1;
    // A day that shows 23:59:59 exactly 86 399 s after its midnight has one offset.
    const QTime midnight(0, 0, 0);
    m_nDayStart = QDateTime(date, midnight, Qt::LocalTime).toMSecsSinceEpoch();
    m_bDayUniform = showsLocal(m_nDayStart, date, midnight)
        && showsLocal(m_nDayStart + 86399 * qint64(1000), date, QTime(23, 59, 59));
    return true;
}

void CLocalIsoTime::startHour(int nHour)
{
    const QDate date(m_nYear, m_nMonth, m_nDay);
    m_nHour = nHour;
    const QTime start(nHour, 0, 0);
    const QTime last(nHour, 59, 59);
    // The instant QDateTime chooses for the hour's start; the checks below find out whether the
    // same local hour also appears one hour earlier or later.
    const qint64 nStart = QDateTime(date, start, Qt::LocalTime).toMSecsSinceEpoch();
    m_nEarlyStart = nStart;
    m_nLateStart = nStart;
    // The hour before a switch back to standard time occurs twice, an hour apart.
    if (showsLocal(nStart - HourMs, date, start))
        m_nEarlyStart = nStart - HourMs;
    else if (showsLocal(nStart + HourMs, date, start))
        m_nLateStart = nStart + HourMs;
    // 3599 s from the hour's start to its last second, hh:59:59.
    const qint64 nToLast = 3599 * qint64(1000);
    // Both ends of both meanings must read as the expected local times; otherwise toMsecs falls
    // back to converting each row.
    m_bUniform = showsLocal(m_nEarlyStart, date, start) && showsLocal(m_nEarlyStart + nToLast, date, last)
        && showsLocal(m_nLateStart + nToLast, date, last);
}
