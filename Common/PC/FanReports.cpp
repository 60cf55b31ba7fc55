/*
 * Builds the debug panel's text reports for a 100-family unit from the primary and secondary logs
 * this device object fetches.
 */
#include "PC/Fan.h"

#include "PC/PrimLogReport.h"
#include "PC/SecLogReport.h"
#include "PC/SecLogReportRun.h"

// The debug panel's text reports of the 100 family. They run in the update
// program's GUI thread and block it while the unit sends the log.

QString CFan::getPrimaryLog()
{
    // A failed fetch yields the fixed failure text instead of a report.
    QVector<SPrimLogEntry> entries;
    if (!getPrimLog(entries))
        return CPrimLogReport::failureText();
    return CPrimLogReport::report(entries);
}

QString CFan::getSecondaryLog(CLogging::EMaxTimeSpan span, bool b10Youngest, bool b100Youngest,
                              bool b10Oldest, bool b100Oldest, const QString& strSpanText)
{
    // The generic runner gets the count query and the range fetch as callbacks; the fetch captures
    // span, so every range it reads uses the same time span.
    return runSecLogReport<CSecLogReport, SSecLogEntry>(
        int(span), CSecLogSelection::fromFlags(b10Youngest, b100Youngest, b10Oldest, b100Oldest), strSpanText,
        [this](UINT16* pCapacity, UINT16* pCount, UINT16* pOldest) {
            return getSecLogCnt(pCapacity, pCount, pOldest);
        },
        [this, span](QVector<SSecLogEntry>& entries, UINT16 nCount, UINT16 nStartIndex) {
            return getSecLog(entries, span, nCount, nStartIndex);
        });
}

QString CFan::secondaryLogReport(int nSpan, bool b10Youngest, bool b100Youngest, bool b10Oldest, bool b100Oldest,
                                 const QString& strSpanText)
{
    // Casts the plain int to the family's span enumeration and forwards; no range check happens
    // here.
    return getSecondaryLog(CLogging::EMaxTimeSpan(nSpan), b10Youngest, b100Youngest, b10Oldest, b100Oldest,
                           strSpanText);
}
