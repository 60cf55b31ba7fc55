/*
 * Parses "dd.MM.yyyy HH:mm" by fixed positions and checks the date and the clock ranges. Only the
 * start of each hour goes through the costly local-time conversion; it is cached under a key of
 * Julian day and hour. Later minutes of the same hour add nMinute * 60 to the cached value, so one
 * parser object should serve all the rows of a file.
 */
#ifndef IMPORTTIMESTAMPPARSER_H
#define IMPORTTIMESTAMPPARSER_H

#include <QDate>
#include <QDateTime>
#include <QTime>

// Local "dd.MM.yyyy HH:mm" to Unix time. Converting a local time is costly,
// and a file holds up to 60 rows per hour: the start of the last hour is kept.
class CImportTimestampParser
{
public:
    template <typename Text>
    bool parse(const Text& text, qint64& nUnixTime)
    {
        // E.g. "05.03.2016 14:07": separators at 2, 5, 10 and 13, digits everywhere else.
        if (text.size() != 16)
            return false;
        int nDay, nMonth, nYear, nHour, nMinute;
        if (!digits(text, 0, 2, nDay) || text.at(2).unicode() != '.' || !digits(text, 3, 2, nMonth)
            || text.at(5).unicode() != '.' || !digits(text, 6, 4, nYear) || text.at(10).unicode() != ' '
            || !digits(text, 11, 2, nHour) || text.at(13).unicode() != ':' || !digits(text, 14, 2, nMinute))
            return false;
        const QDate date(nYear, nMonth, nDay);
        if (!date.isValid() || nHour > 23 || nMinute > 59)
            return false;
        // Julian day times 24 plus the hour gives each hour its own key.
        const qint64 nKey = date.toJulianDay() * 24 + nHour;
        if (!m_bCached || nKey != m_nKey) {
            const QDateTime hour(date, QTime(nHour, 0), Qt::LocalTime);
            // When Qt finds the local hour invalid, the text is refused and the cache stays as it
            // was.
            if (!hour.isValid())
                return false;
            m_nHourStart = hour.toSecsSinceEpoch();
            m_nKey = nKey;
            m_bCached = true;
        }
        // E.g. 14:07 gives the start of 14:00 plus 420 seconds.
        nUnixTime = m_nHourStart + nMinute * 60;
        return true;
    }

private:
    template <typename Text>
    static bool digits(const Text& text, int nPos, int nCount, int& nValue)
    {
        // No sign or blank is taken: each position must be a digit.
        nValue = 0;
        for (int i = nPos; i < nPos + nCount; ++i) {
            const ushort c = text.at(i).unicode();
            if (c < '0' || c > '9')
                return false;
            nValue = nValue * 10 + (c - '0');
        }
        return true;
    }

    bool m_bCached = false;
    qint64 m_nKey = 0;
    qint64 m_nHourStart = 0;
};

#endif // IMPORTTIMESTAMPPARSER_H
