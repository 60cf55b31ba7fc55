/*
 * Builds the 70 family's debug text reports. The primary log is read whole and formatted by
 * CPrimLogReport_70. The secondary log report is left to runSecLogReport, which gets callbacks for
 * the log counts and for reading entries of one span.
 */
#include "PC/Fan_70_PC.h"

#include "PC/PrimLogReport_70.h"
#include "PC/SecLogReport_70.h"
#include "PC/SecLogReportRun.h"

// The debug panel's text reports of the 70 family. They run in the update
// program's GUI thread and block it while the unit sends the log.

QString CFan_70_PC::getPrimaryLog()
{
    QVector<SPrimLogEntry_70> entries;
    // A failed read gives only the failure text, even when some pages arrived before the failure.
    if (!getPrimLog(entries))
        return CPrimLogReport_70::failureText();
    return CPrimLogReport_70::report(entries);
}

QString CFan_70_PC::getSecondaryLog(CLogging_70::EMaxTimeSpan span, bool b10Youngest, bool b100Youngest,
                                    bool b10Oldest, bool b100Oldest, const QString& strSpanText)
{
    return runSecLogReport<CSecLogReport_70, SSecLogEntry_70>(
        int(span), CSecLogSelection::fromFlags(b10Youngest, b100Youngest, b10Oldest, b100Oldest), strSpanText,
        [this](UINT16* pCapacity, UINT16* pCount, UINT16* pOldest) {
            return getSecLogCnt(pCapacity, pCount, pOldest);
        },
        [this, span](QVector<SSecLogEntry_70>& entries, UINT16 nCount, UINT16 nStartIndex) {
            return getSecLog(entries, span, nCount, nStartIndex);
        });
}

QString CFan_70_PC::secondaryLogReport(int nSpan, bool b10Youngest, bool b100Youngest, bool b10Oldest,
                                       bool b100Oldest, const QString& strSpanText)
{
    // Turns CFanBase's int span into the family's enum, so callers through the base class reach
    // getSecondaryLog.
    return getSecondaryLog(CLogging_70::EMaxTimeSpan(nSpan), b10Youngest, b100Youngest, b10Oldest, b100Oldest,
                           strSpanText);
}
