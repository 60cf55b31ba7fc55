#ifndef EXPORTCOMMAND_H
#define EXPORTCOMMAND_H

#include "CtlCommand.h"
#include "PC/FanFamily.h"

#include <QCoreApplication>
#include <QDateTime>

class CLogTables;

// zyventctl export: one log table as the monitor's log pages export it
// (the page's columns, headers and renderings; ";"-separated ISO 8859-1),
// for one unit or all, optionally between two times.
class CExportCommand : public CCtlCommand
{
    Q_DECLARE_TR_FUNCTIONS(CExportCommand)

public:
    enum ETable {
        T_Minute = -1,
        T_Quarter = 0,
        T_Day = 1,
        T_Month = 2
    };

    struct SRequest
    {
        int nTable = T_Minute;
        EFamily family = FAM_100;
        int nSerialNr = -1; // -1: all units
        QDateTime from;     // invalid: no lower bound
        QDateTime to;       // invalid: no upper bound (excluded)
        QString strFile;
    };

    QString name() const override { return QStringLiteral("export"); }
    QString summary() const override;
    int commonOptions() const override { return CO_Database; }
    void addOptions(QCommandLineParser& parser) override;
    int run(const QCommandLineParser& parser, CCtlContext& context) override;

    // The work: the file is written whole or not at all. nRows receives the
    // rows written; strError why it failed.
    static bool exportTable(CLogTables& tables, const SRequest& request, int& nRows, QString& strError);
    // The SQL condition of the time bounds (literal Unix seconds), or empty.
    static QString timeFilter(const QDateTime& from, const QDateTime& to);
    // "2026-02-03" (a whole local day: from its start, or to its end) or an
    // ISO 8601 date and time (local unless a zone is given).
    static QDateTime parseTime(const QString& strText, bool bEndOfDay);
};

#endif // EXPORTCOMMAND_H
