/*
 * Implements the fetch-logs command: run turns --span into span numbers 0 to 2 and --as-of into a
 * fixed clock, takes the single-instance lock, opens the unit and then the log database, and
 * passes everything to fetch. fetch runs one CSecLogRetrieval for each span in order and stops
 * after the first span that neither completes nor finds no records. The collected results are
 * printed either as text lines or as one JSON array, and exitCode turns them into the process's
 * exit code. Each step of opening fails with its own exit code before any record is read.
 */
#include "FetchLogsCommand.h"

#include "CtlContext.h"
#include "CtlExitCode.h"
#include "SingleInstanceLock.h"
#include "UnitConnection.h"
#include "db/DBBase.h"
#include "db/LogTables.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QJsonObject>

namespace {

const char* const kSpan = "span";
const char* const kFull = "full";
const char* const kAsOf = "as-of";
// The index is the span number (0 quarter, 1 day, 2 month); spanName, spanLabel and the loop in
// run all depend on this order and on there being three.
const char* const kSpanNames[] = { "quarter", "day", "month" };

// Stable names for the JSON "result" field; a value outside the switch gives an empty string.
QString resultText(CSecLogRetrieval::EResult result)
{
    switch (result) {
    case CSecLogRetrieval::RR_Done: return QStringLiteral("done");
    case CSecLogRetrieval::RR_NoRecords: return QStringLiteral("no-records");
    case CSecLogRetrieval::RR_CountsFailed: return QStringLiteral("counts-failed");
    case CSecLogRetrieval::RR_BadCounts: return QStringLiteral("bad-counts");
    case CSecLogRetrieval::RR_ReadFailed: return QStringLiteral("read-failed");
    case CSecLogRetrieval::RR_StoreFailed: return QStringLiteral("store-failed");
    case CSecLogRetrieval::RR_Stopped: return QStringLiteral("stopped");
    }
    return QString();
}

} // namespace

QString CFetchLogsCommand::summary() const
{
    return tr("Reads the unit's stored logs into the log database, only what is new unless --full.");
}

// Outside 0 to 2 the name is empty, so such a number never matches an option value in run.
QString CFetchLogsCommand::spanName(int nSpan)
{
    return nSpan >= 0 && nSpan < 3 ? QLatin1String(kSpanNames[nSpan]) : QString();
}

QString CFetchLogsCommand::spanLabel(int nSpan)
{
    switch (nSpan) {
    case 0: return tr("quarter-hour log");
    case 1: return tr("day log");
    case 2: return tr("month log");
    default: return QString();
    }
}

void CFetchLogsCommand::addOptions(QCommandLineParser& parser)
{
    parser.addOption(QCommandLineOption(QLatin1String(kSpan),
                                        tr("Which log: quarter, day, month or all (default: all)."),
                                        QStringLiteral("SPAN"), QStringLiteral("all")));
    parser.addOption(QCommandLineOption(QLatin1String(kFull),
                                        tr("Read every record, not only those newer than the stored ones.")));
    parser.addOption(QCommandLineOption(
        QLatin1String(kAsOf),
        tr("Date the records as if they were read at TIME (ISO 8601, UTC unless a zone is given, or Unix "
           "seconds), e.g. for a unit whose log was saved earlier; default: now."),
        QStringLiteral("TIME")));
}

// Each span gets a fresh retrieval with the same setup: the UIThread connection, the context's
// messenger, the given clock, a stop check that asks the context, and a progress callback that
// draws under the span's label. The label is captured by value because the local variable ends
// with each pass of the loop.
QList<CFetchLogsCommand::SSpanResult> CFetchLogsCommand::fetch(CCtlContext& context, CFanBase* pDevice,
                                                               int nSerialNr, const QList<int>& spans, bool bFull,
                                                               const std::function<qint64()>& nowSecs)
{
    QList<SSpanResult> results;
    for (int nSpan : spans) {
        CSecLogRetrieval::SSetup setup;
        setup.strConnection = CDBBase::UIThread;
        setup.pMessenger = &context.dbMessenger();
        setup.nowSecs = nowSecs;
        setup.stopRequested = [&context] { return context.stopRequested(); };
        const QString strLabel = spanLabel(nSpan);
        setup.progress = [&context, strLabel](int nPercent) { context.out().progress(strLabel, nPercent); };
        CSecLogRetrieval retrieval(pDevice, nSerialNr, setup);
        SSpanResult result;
        result.nSpan = nSpan;
        result.result = retrieval.run(nSpan, bFull ? CSecLogRetrieval::RM_Full : CSecLogRetrieval::RM_Incremental);
        // Only a completed span gets a final 100%, so its bar ends full; progressDone then closes
        // the line in every case, so the next span's output starts fresh.
        if (result.result == CSecLogRetrieval::RR_Done)
            context.out().progress(strLabel, 100);
        context.out().progressDone();
        result.report = retrieval.report();
        results.append(result);
        // RR_NoRecords counts as success and the next span still runs; any other result ends the
        // loop, so for spans {0, 1, 2} with a failed day read the results hold only the quarter
        // and day entries.
        if (result.result != CSecLogRetrieval::RR_Done && result.result != CSecLogRetrieval::RR_NoRecords)
            break;
    }
    return results;
}

// The first result that is not a success decides: no counts or a failed read mean the unit did not
// answer (EX_NoAnswer, 4), while bad counts, a failed store and a stop give EX_Failed (1). Because
// fetch stops at the first failure, this is always the last entry.
int CFetchLogsCommand::exitCode(const QList<SSpanResult>& results)
{
    for (const SSpanResult& result : results) {
        switch (result.result) {
        case CSecLogRetrieval::RR_Done:
        case CSecLogRetrieval::RR_NoRecords:
            break;
        case CSecLogRetrieval::RR_CountsFailed:
        case CSecLogRetrieval::RR_ReadFailed:
            return EX_NoAnswer;
        default:
            return EX_Failed;
        }
    }
    return EX_Ok;
}

// Each failure case adds its own line and continues with the next result; only RR_Done falls
// through to the summary line, for example "day log: 120 of 500 records read, 118 rows written",
// where 500 is the count the unit reports as used.
QStringList CFetchLogsCommand::lines(const QList<SSpanResult>& results)
{
    QStringList list;
    for (const SSpanResult& r : results) {
        const QString strLabel = spanLabel(r.nSpan);
        switch (r.result) {
        case CSecLogRetrieval::RR_NoRecords:
            list << tr("%1: the unit holds no records").arg(strLabel);
            continue;
        case CSecLogRetrieval::RR_CountsFailed:
            list << tr("%1: the unit did not report its record counts").arg(strLabel);
            continue;
        case CSecLogRetrieval::RR_BadCounts:
            list << tr("%1: the unit reports counts its log cannot hold; nothing read").arg(strLabel);
            continue;
        case CSecLogRetrieval::RR_ReadFailed:
            list << tr("%1: reading failed after %2 records read, %3 rows written; the next fetch-logs goes on "
                       "from there")
                        .arg(strLabel)
                        .arg(r.report.nRecordsRead)
                        .arg(r.report.nRowsWritten);
            continue;
        case CSecLogRetrieval::RR_StoreFailed:
            list << tr("%1: a row could not be written; %2 rows written before it")
                        .arg(strLabel)
                        .arg(r.report.nRowsWritten);
            continue;
        case CSecLogRetrieval::RR_Stopped:
            list << tr("%1: stopped after %2 records read, %3 rows written")
                        .arg(strLabel)
                        .arg(r.report.nRecordsRead)
                        .arg(r.report.nRowsWritten);
            continue;
        case CSecLogRetrieval::RR_Done:
            break;
        }
        QString strLine = tr("%1: %2 of %3 records read, %4 rows written")
                              .arg(strLabel)
                              .arg(r.report.nRecordsRead)
                              .arg(r.report.nUsed)
                              .arg(r.report.nRowsWritten);
        // An incremental read says so; a full read names its reason only when the retrieval gave
        // one.
        if (r.report.bIncremental)
            strLine += tr(" (new records only)");
        else if (!r.report.strFullReason.isEmpty())
            strLine += tr(" (all read: %1)").arg(r.report.strFullReason);
        list << strLine;
    }
    return list;
}

// Every entry carries the same fields; "fullReadReason" is added only when a reason was given.
QJsonArray CFetchLogsCommand::json(const QList<SSpanResult>& results)
{
    QJsonArray array;
    for (const SSpanResult& r : results) {
        QJsonObject object { { QStringLiteral("span"), spanName(r.nSpan) },
                             { QStringLiteral("result"), resultText(r.result) },
                             { QStringLiteral("capacity"), r.report.nCapacity },
                             { QStringLiteral("used"), r.report.nUsed },
                             { QStringLiteral("recordsRead"), r.report.nRecordsRead },
                             { QStringLiteral("rowsWritten"), r.report.nRowsWritten },
                             { QStringLiteral("incremental"), r.report.bIncremental } };
        if (!r.report.strFullReason.isEmpty())
            object.insert(QStringLiteral("fullReadReason"), r.report.strFullReason);
        array.append(object);
    }
    return array;
}

int CFetchLogsCommand::run(const QCommandLineParser& parser, CCtlContext& context)
{
    CCtlOutput& out = context.out();
    QList<int> spans;
    // "all" selects 0, 1 and 2 in order and one name selects one span; any other value selects
    // none, which is refused just below.
    const QString strSpan = parser.value(QLatin1String(kSpan)).toLower();
    for (int nSpan = 0; nSpan < 3; ++nSpan) {
        if (strSpan == QLatin1String("all") || strSpan == spanName(nSpan))
            spans << nSpan;
    }
    if (spans.isEmpty())
        return out.fail(EX_Usage, tr("fetch-logs: --span takes quarter, day, month or all."));
    std::function<qint64()> nowSecs;
    if (parser.isSet(QLatin1String(kAsOf))) {
        const QString strTime = parser.value(QLatin1String(kAsOf));
        bool bNumber = false;
        // A whole number is taken as Unix seconds; anything else must be ISO 8601, and a time
        // without a zone is reread as UTC. setTimeSpec keeps the clock fields, so a given time of
        // 12:00 means 12:00 UTC. Zero and negative values are refused in both forms, for example
        // "0" or a time before 1970.
        qint64 nSec = strTime.toLongLong(&bNumber);
        if (!bNumber) {
            QDateTime time = QDateTime::fromString(strTime, Qt::ISODate);
            if (time.isValid() && time.timeSpec() == Qt::LocalTime)
                time.setTimeSpec(Qt::UTC);
            if (!time.isValid())
                return out.fail(EX_Usage, tr("fetch-logs: --as-of takes an ISO 8601 time or Unix seconds."));
            nSec = time.toSecsSinceEpoch();
        }
        if (nSec <= 0)
            return out.fail(EX_Usage, tr("fetch-logs: --as-of takes an ISO 8601 time or Unix seconds."));
        // Every record of this run is dated with the same fixed second.
        nowSecs = [nSec] { return nSec; };
    }

    CSingleInstanceLock lock;
    // The lock is taken before the port is touched, so a busy unit gives EX_Locked without any
    // serial traffic.
    if (!lock.acquire())
        return out.fail(EX_Locked, CCtlContext::unitBusyText());
    CUnitConnection unit(context);
    // open returns an exit code itself, such as EX_NoUnit or EX_PortNotOpened, which is passed
    // through with the connection's own text.
    const int nOpened = unit.open();
    if (nOpened != EX_Ok)
        return out.fail(nOpened, unit.failureText());
    std::unique_ptr<CLogTables> pTables = context.openDatabase();
    if (!pTables)
        return out.fail(EX_Failed, CCtlContext::databaseFailedText());

    // From here a signal stops between pages; what was stored is said.
    CCtlContext::startDone();
    const QList<SSpanResult> results = fetch(context, unit.device(), unit.serialNumber(), spans, parser.isSet(QLatin1String(kFull)), nowSecs);
    // The JSON array is printed once, after all spans; progress is not drawn in JSON mode because
    // CCtlOutput ignores it there.
    if (out.json())
        out.json(json(results));
    else
        for (const QString& strLine : lines(results))
            out.line(strLine);
    return exitCode(results);
}
