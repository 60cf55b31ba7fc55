#ifndef DEBUGREPORTS_H
#define DEBUGREPORTS_H

// The texts of the debug panel's single device operations: each runs one
// operation on the device object and returns what the panel appends to the
// dialog's text area. A null string means "append nothing" (the panel's
// way of showing some failures); other failures have a text of their own.
// The formatting functions work on values already read, for tests and for
// programs that read the unit otherwise.

#include "Firmware/PartitionTable.h"
#include "LLTypes.h"
#include "PC/Vents.h"

#include <QString>

class CFanBase;

class CDebugReports
{
public:
    // ---- running time (message 14); null on failure ----
    static QString runningTime(CFanBase& device);
    static QString runningTimeText(UINT16 nMs, UINT8 nSeconds, UINT8 nMinutes, UINT8 nHours, UINT16 nDays);

    // ---- the 74 persistent counters (message 13); null on failure ----
    static QString counters(CFanBase& device);
    // The counters the device object read last, one line each.
    static QString countersText(const CFanBase& device);

    // ---- the boot loader's partition table (command 11) ----
    static QString partitionTable(CFanBase& device);
    static QString partitionTableText(const CPartitionTable::SPartition (&table)[CPartitionTable::ENTRY_COUNT]);
    static QString partitionTableFailedText() { return QStringLiteral("Get Partition Table failed!\n"); }

    // ---- secondary-log bookkeeping (messages 24, 23) ----
    static QString secLogCounts(CFanBase& device);
    static QString secLogCountsText(const UINT16 (&capacity)[3], const UINT16 (&count)[3], const UINT16 (&oldest)[3]);
    static QString checkSecLog(CFanBase& device, int nSpan);
    static QString checkSecLogText(quint8 nResult);
    static QString commandFailedText() { return QStringLiteral("Comand failed\n"); }

    // ---- the log reports of the device object's family ----
    static QString primaryLog(CFanBase& device);
    // The flags are the panel's radio buttons "10 Youngest", "100 Youngest",
    // "10 Oldest" and "100 Oldest"; none set: every entry.
    static QString secondaryLog(CFanBase& device, int nSpan, bool b10Youngest, bool b100Youngest, bool b10Oldest,
                                bool b100Oldest, const QString& strSpanText);

    // ---- WiFi module (message 26, 100 family); empty for the 70 family and on failure ----
    static QString wifiDataDebug(CFanBase& device);

    // ---- flap statistics (message 25, 100 family), four lines ----
    static QString flapStatisticsText(const CVents::SVentInfo (&info)[CVents::V_Count]);
};

#endif // DEBUGREPORTS_H
