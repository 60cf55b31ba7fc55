/*
 * Formats diagnostic reports of a unit for the debug text: most query methods ask the CFanBase for
 * data and, on success, hand it to a matching Text function that only formats, so formatting can
 * run without a unit; failures give an empty string or a fixed failure text.
 */
#include "DebugReports.h"

#include "PC/FanBase.h"

#include <QDebug>

namespace {

// Number of counter lines printed, whatever the number of values the unit returned.
constexpr int kCounterCount = 74;

const char* const kSpanNames[3] = { "15 Min : ", "1  Day : ", "30 Days: " };

} // namespace

QString CDebugReports::runningTimeText(UINT16 nMs, UINT8 nSeconds, UINT8 nMinutes, UINT8 nHours, UINT16 nDays)
{
    return QStringLiteral("\n") + QStringLiteral("Millisecond: \t%1\n").arg(nMs)
        + QStringLiteral("Second:      \t%1\n").arg(nSeconds) + QStringLiteral("Minute:      \t%1\n").arg(nMinutes)
        + QStringLiteral("Hour:        \t%1\n").arg(nHours) + QStringLiteral("Day:         \t%1\n").arg(nDays);
}

QString CDebugReports::runningTime(CFanBase& device)
{
    UINT16 nMs = 0, nDays = 0;
    UINT8 nSeconds = 0, nMinutes = 0, nHours = 0;
    // A failed timer read yields an empty string rather than a failure text, so nothing is
    // appended.
    if (!device.getTimer(&nMs, &nSeconds, &nMinutes, &nHours, &nDays))
        return QString();
    return runningTimeText(nMs, nSeconds, nMinutes, nHours, nDays);
}

QString CDebugReports::countersText(const CFanBase& device)
{
    QString strText;
    const QVector<UINT32>& values = device.counters();
    // QVector::value returns 0 for an index past the end, so a shorter counter list prints zeros
    // for the missing entries instead of reading out of range.
    for (int i = 0; i < kCounterCount; ++i)
        strText += QStringLiteral("Counter %1: %2, %3\n").arg(i, 3).arg(values.value(i)).arg(device.counterName(i));
    return strText;
}

QString CDebugReports::counters(CFanBase& device)
{
    // countersText reads the values getCounters stored in the device, so it has to follow a
    // successful call.
    if (!device.getCounters())
        return QString();
    return countersText(device);
}

QString CDebugReports::partitionTableText(const CPartitionTable::SPartition (&table)[CPartitionTable::ENTRY_COUNT])
{
    QString strText = QStringLiteral("Partition Table:\n")
        + QStringLiteral("Type, MainVer, SubVer,  Start , Size , CRC16OK, CRC16KO, CRC16_MIROK, CRC16_MIRKO\n");
    for (const CPartitionTable::SPartition& entry : table) {
        qDebug() << "m_Start: " << entry.m_Start;
        const int nFlags = entry.m_CrcFlags;
        // The widths pad each number to line up under the header columns; a width is a minimum, so
        // larger numbers widen their column.
        strText += QStringLiteral("%1, %2, %3, %4, %5, ")
                       .arg(entry.m_PartType, 4)
                       .arg(entry.m_MainVer, 7)
                       .arg(entry.m_SubVer, 6)
                       .arg(entry.m_Start, 7)
                       .arg(entry.m_Size, 5);
        // Each flag column prints the masked bit's value, 0 or the flag's own value, not 0 or 1.
        strText += QStringLiteral("%1, %2, %3, %4 \n")
                       .arg(nFlags & CPartitionTable::CF_CRC16OK, 7)
                       .arg(nFlags & CPartitionTable::CF_CRC16KO, 7)
                       .arg(nFlags & CPartitionTable::CF_CRC16_MIROK, 11)
                       .arg(nFlags & CPartitionTable::CF_CRC16_MIRKO, 11);
    }
    return strText;
}

QString CDebugReports::partitionTable(CFanBase& device)
{
    CPartitionTable::SPartition table[CPartitionTable::ENTRY_COUNT];
    if (!device.getPartitionTable(table))
        return partitionTableFailedText();
    return partitionTableText(table);
}

QString CDebugReports::secLogCountsText(const UINT16 (&capacity)[3], const UINT16 (&count)[3],
                                        const UINT16 (&oldest)[3])
{
    QString strText;
    // Rows follow kSpanNames, so index 0, 1 and 2 of each array mean the 15-minute, 1-day and
    // 30-day spans.
    for (int nSpan = 0; nSpan < 3; ++nSpan) {
        strText += QLatin1String(kSpanNames[nSpan])
            + QStringLiteral("Log size: %1, Number of logs used : %2, index of oldest log: %3\n")
                  .arg(capacity[nSpan])
                  .arg(count[nSpan])
                  .arg(oldest[nSpan]);
    }
    return strText;
}

QString CDebugReports::secLogCounts(CFanBase& device)
{
    UINT16 capacity[3] = {}, count[3] = {}, oldest[3] = {};
    if (!device.getSecLogCnt(capacity, count, oldest))
        return commandFailedText();
    return secLogCountsText(capacity, count, oldest);
}

QString CDebugReports::checkSecLogText(quint8 nResult)
{
    // Zero means the check passed; any other result is printed as a number.
    if (nResult == 0)
        return QStringLiteral("The secondary log is OK!\n");
    return QStringLiteral("The secondary log has error %1!\n").arg(nResult);
}

QString CDebugReports::checkSecLog(CFanBase& device, int nSpan)
{
    quint8 nResult = 0;
    // nSpan must be a valid EMaxTimeSpan value; it is converted without a check.
    if (!device.checkSecLog(CLogging::EMaxTimeSpan(nSpan), nResult))
        return commandFailedText();
    return checkSecLogText(nResult);
}

QString CDebugReports::primaryLog(CFanBase& device)
{
    return device.getPrimaryLog();
}

QString CDebugReports::secondaryLog(CFanBase& device, int nSpan, bool b10Youngest, bool b100Youngest,
                                    bool b10Oldest, bool b100Oldest, const QString& strSpanText)
{
    return device.secondaryLogReport(nSpan, b10Youngest, b100Youngest, b10Oldest, b100Oldest, strSpanText);
}

QString CDebugReports::wifiDataDebug(CFanBase& device)
{
    qint8 nSignal = 0;
    quint8 a = 0, b = 0;
    // A failed read gives an empty string.
    if (!device.getWifiDataDebug(nSignal, a, b))
        return QStringLiteral("");
    return QStringLiteral("\n") + QStringLiteral("Beta R78: \t%1\n").arg(a)
        + QStringLiteral("Beta CC3200:      \t%1\n").arg(b);
}

QString CDebugReports::flapStatisticsText(const CVents::SVentInfo (&info)[CVents::V_Count])
{
    static const char* const prefixes[CVents::V_Count] = { "Extract Vent: ", "Bath    Vent: ", "Supply  Vent: ",
                                                           "Bypass  Vent: " };
    QString strText;
    for (int i = 0; i < CVents::V_Count; ++i) {
        const CVents::SVentInfo& v = info[i];
        // Run times arrive in quarters and are multiplied by 0.25, printed with three decimals in
        // a width of 7: 10 quarters print as "  2.500".
        strText += QLatin1String(prefixes[i])
            + QStringLiteral("RunTimeOpen: %1, RunTimeClose %2, NoStops: %3, SpeedSumOpen: %4, SpeedSumClose: %5, "
                             "ShakeLoose Cycles: %6MaxIMean: %7\n")
                  .arg(v.runTimeOpenQuarters() * 0.25, 7, 'f', 3)
                  .arg(v.runTimeCloseQuarters() * 0.25, 7, 'f', 3)
                  .arg(v.stops(), 3)
                  .arg(v.speedSumOpen(), 3)
                  .arg(v.speedSumClose(), 3)
                  .arg(v.shakeLooseCycles(), 3)
                  .arg(v.maxIMean(), 3);
    }
    return strText;
}
