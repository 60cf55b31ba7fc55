#include "LocalIsoTime.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {
// The value of nCount decimal digits at pText; -1 if one is no digit.
int digits(const QChar* pText, int nCount)
{
    int nValue = 0;
    for (int i = 0; i < nCount; ++i) {
        const ushort c = pText[i].unicode();
        if (c < '0' || c > '9')
            return -1;
        nValue = nValue * 10 + (c - '0');
    }
    return nValue;
}
}

bool CLocalIsoTime::toMsecs(const QString& strText, qint64* pnMsecs)
{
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
    if (nYear < 0 || nMonth < 0 || nDay < 0 || nHour < 0 || nHour > 23 || nMinute < 0 || nMinute > 59
        || nSecond < 0 || nSecond > 59)
        return false;

    if (nYear != m_nYear || nMonth != m_nMonth || nDay != m_nDay || nHour != m_nHour) {
        if (!hourStart(nYear, nMonth, nDay, nHour, &m_nHourStart)) {
            m_nYear = -1;
            return false;
        }
        m_nYear = nYear;
        m_nMonth = nMonth;
        m_nDay = nDay;
        m_nHour = nHour;
    }
    if (m_bUniform) {
        *pnMsecs = m_nHourStart + (nMinute * 60 + nSecond) * qint64(1000);
        return true;
    }
    const QDateTime time(QDate(nYear, nMonth, nDay), QTime(nHour, nMinute, nSecond), Qt::LocalTime);
    if (!time.isValid())
        return false;
    *pnMsecs = time.toMSecsSinceEpoch();
    return true;
}

bool CLocalIsoTime::hourStart(int nYear, int nMonth, int nDay, int nHour, qint64* pnMsecs)
{
    const QDate date(nYear, nMonth, nDay);
    if (!date.isValid())
        return false;
    const QDateTime start(date, QTime(nHour, 0, 0), Qt::LocalTime);
    const QDateTime last(date, QTime(nHour, 59, 59), Qt::LocalTime);
    m_bUniform = start.isValid() && last.isValid()
        && last.toMSecsSinceEpoch() - start.toMSecsSinceEpoch() == 3599 * qint64(1000)
        && start.time() == QTime(nHour, 0, 0) && last.time() == QTime(nHour, 59, 59);
    *pnMsecs = start.toMSecsSinceEpoch();
    return true;
}
