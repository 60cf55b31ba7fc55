/*
 * Implements the export command: run turns the options into an SRequest, opens the log database,
 * settles the family, and exportTable fills a query model with the rows chosen by serial number,
 * span and time bounds, then hands it to CDBExport to write the CSV file. Most argument errors
 * return EX_Usage before the database is opened; the --family check comes after, because the
 * default family is looked up by serial number in the database. The time bounds become a literal
 * SQL condition in Unix seconds, with the lower bound included and the upper bound excluded.
 */
#include "ExportCommand.h"

#include "CtlContext.h"
#include "CtlExitCode.h"
#include "DataDict.h"
#include "db/DBExport.h"
#include "db/LogTables.h"
#include "db/MinuteLogDB.h"
#include "db/MinuteLogDB70.h"
#include "db/SecLogDB.h"
#include "db/SecLogDB70.h"

#include <QCommandLineParser>
#include <QSqlQueryModel>

namespace {
// Option names shared by addOptions and run; run also compares the pointers themselves to tell
// --from from --to.
const char* const kTable = "table";
const char* const kSerial = "serial";
const char* const kFamily = "family";
const char* const kFrom = "from";
const char* const kTo = "to";

// FAM_70 picks the 70 table; FAM_100, and any value the switch does not return for, falls through
// to the 100 table.
CMinuteLogDBBase* minuteTable(CLogTables& tables, EFamily family)
{
    switch (family) {
    case FAM_70: return tables.minute70();
    case FAM_100: break;
    }
    return tables.minute100();
}

CSecLogDBBase* secLogTable(CLogTables& tables, EFamily family)
{
    switch (family) {
    case FAM_70: return tables.sec70();
    case FAM_100: break;
    }
    return tables.sec100();
}
}

QString CExportCommand::summary() const
{
    return tr("Writes a log table to a CSV file as Zyvent-Connect exports it.");
}

void CExportCommand::addOptions(QCommandLineParser& parser)
{
    parser.addOption(QCommandLineOption(QLatin1String(kTable),
                                        tr("minute, quarter, day or month (default: minute)."),
                                        QStringLiteral("TABLE"), QStringLiteral("minute")));
    parser.addOption(QCommandLineOption(QLatin1String(kSerial), tr("Only the rows of this unit (default: all)."),
                                        QStringLiteral("N")));
    parser.addOption(QCommandLineOption(
        QLatin1String(kFamily), tr("100 or 70 (default: the family of --serial, else 100)."), QStringLiteral("FAMILY")));
    parser.addOption(QCommandLineOption(QLatin1String(kFrom),
                                        tr("Rows from this day (YYYY-MM-DD) or time (ISO 8601) on."),
                                        QStringLiteral("TIME")));
    parser.addOption(QCommandLineOption(QLatin1String(kTo),
                                        tr("Rows up to this day (included) or time (excluded)."),
                                        QStringLiteral("TIME")));
    parser.addPositionalArgument(QStringLiteral("FILE"), tr("The CSV file to write."));
}

// A text of exactly ten characters that parses as a date is taken as a whole local day: its
// midnight, or with bEndOfDay the next day's midnight, so that "--to D" with its excluded upper
// bound still covers all of day D. The size check sends any longer text, such as one with a time,
// to the date-time parse, which yields an invalid value on text it cannot read.
QDateTime CExportCommand::parseTime(const QString& strText, bool bEndOfDay)
{
    const QDate day = QDate::fromString(strText, Qt::ISODate);
    if (day.isValid() && strText.size() == 10)
        return QDateTime(bEndOfDay ? day.addDays(1) : day, QTime(0, 0), Qt::LocalTime);
    return QDateTime::fromString(strText, Qt::ISODate);
}

// The column name comes from the data dictionary. With bounds at epoch seconds 1000 and 2000 the
// result is "<column> >= 1000 AND <column> < 2000"; with one bound it is that condition alone, and
// with neither it is an empty string.
QString CExportCommand::timeFilter(const QDateTime& from, const QDateTime& to)
{
    const QString strColumn = CDataDict::instance()->text(DDF_LogTimestamp, CDataDict::TextColumn);
    QStringList conditions;
    if (from.isValid())
        conditions << QStringLiteral("%1 >= %2").arg(strColumn).arg(from.toSecsSinceEpoch());
    if (to.isValid())
        conditions << QStringLiteral("%1 < %2").arg(strColumn).arg(to.toSecsSinceEpoch());
    return conditions.join(QStringLiteral(" AND "));
}

// Minute rows go through the family's minute table with the time filter alone; the quarter, day
// and month rows share one table per family, so their span filter is always applied and the time
// filter, if any, is joined to it with AND. nRows is set before the file is written, so it holds
// the row count even when writing fails.
bool CExportCommand::exportTable(CLogTables& tables, const SRequest& request, int& nRows, QString& strError)
{
    QSqlQueryModel model;
    QString strFilter = timeFilter(request.from, request.to);
    if (request.nTable == T_Minute) {
        CMinuteLogDBBase* pTable = minuteTable(tables, request.family);
        pTable->setupQueryModel(model, request.nSerialNr, strFilter);
    } else {
        CSecLogDBBase* pTable = secLogTable(tables, request.family);
        const QString strSpan = CSecLogDBBase::timeSpanFilter(request.nTable);
        pTable->setupQueryModel(model, request.nSerialNr,
                                strFilter.isEmpty() ? strSpan : strSpan + QStringLiteral(" AND ") + strFilter);
    }
    // QSqlQueryModel fetches lazily in batches, so without this loop rowCount and the written file
    // would hold only the first batch.
    while (model.canFetchMore())
        model.fetchMore();
    nRows = model.rowCount();
    return CDBExport::exportToFile(model, request.strFile, strError);
}

int CExportCommand::run(const QCommandLineParser& parser, CCtlContext& context)
{
    CCtlOutput& out = context.out();
    SRequest request;
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1)
        return out.fail(EX_Usage, tr("export: name one CSV file to write."));
    request.strFile = files.first();
    // The value is lowercased, so "Day" works; a name's index in tableNames equals its ETable
    // value (quarter 0, day 1, month 2), and minute is -1.
    const QString strTable = parser.value(QLatin1String(kTable)).toLower();
    const QStringList tableNames { QStringLiteral("quarter"), QStringLiteral("day"), QStringLiteral("month") };
    if (strTable == QLatin1String("minute"))
        request.nTable = T_Minute;
    else if (tableNames.contains(strTable))
        request.nTable = tableNames.indexOf(strTable);
    else
        return out.fail(EX_Usage, tr("export: --table takes minute, quarter, day or month."));
    // 0 is accepted and selects rows without a serial number; negative numbers are refused, since
    // -1 means all units.
    if (parser.isSet(QLatin1String(kSerial))) {
        bool bOk = false;
        request.nSerialNr = parser.value(QLatin1String(kSerial)).toInt(&bOk);
        if (!bOk || request.nSerialNr < 0)
            return out.fail(EX_Usage, tr("export: --serial takes a serial number (0 for rows without one)."));
    }
    for (const char* pOption : { kFrom, kTo }) {
        if (!parser.isSet(QLatin1String(pOption)))
            continue;
        const bool bTo = pOption == kTo;
        // Only the --to bound asks for the end of the day, so "--from D --to D" selects exactly
        // day D.
        const QDateTime time = parseTime(parser.value(QLatin1String(pOption)), bTo);
        if (!time.isValid())
            return out.fail(EX_Usage, tr("export: --%1 takes a day (YYYY-MM-DD) or an ISO 8601 time.").arg(QLatin1String(pOption)));
        (bTo ? request.to : request.from) = time;
    }

    std::unique_ptr<CLogTables> pTables = context.openDatabase();
    if (!pTables)
        return out.fail(EX_Failed, CCtlContext::databaseFailedText());
    if (parser.isSet(QLatin1String(kFamily))) {
        const QString strFamily = parser.value(QLatin1String(kFamily));
        if (strFamily != QLatin1String("100") && strFamily != QLatin1String("70"))
            return out.fail(EX_Usage, tr("export: --family takes 100 or 70."));
        request.family = strFamily == QLatin1String("70") ? FAM_70 : FAM_100;
    } else if (request.nSerialNr >= 0) {
        QList<int> list100, list70;
        pTables->serialNumbers(list100, list70);
        if (list70.contains(request.nSerialNr) && !list100.contains(request.nSerialNr))
            request.family = FAM_70;
    }

    // The file is written whole or not at all.
    CCtlContext::startDone();
    int nRows = 0;
    QString strError;
    // A database that cannot be read and a file that cannot be written fail
    // the command alike, with the file's name and the reason.
    if (!exportTable(*pTables, request, nRows, strError))
        return out.fail(EX_Failed, tr("export: %1").arg(strError));
    // %n chooses the singular or plural translation from nRows.
    out.message(tr("%n row(s) written to %1", nullptr, nRows).arg(request.strFile));
    return EX_Ok;
}
