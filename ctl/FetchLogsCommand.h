#ifndef FETCHLOGSCOMMAND_H
#define FETCHLOGSCOMMAND_H

#include "CtlCommand.h"

#include "SecLogRetrieval.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QList>
#include <QStringList>
#include <functional>

class CFanBase;

// zyventctl fetch-logs: the unit's secondary logs into the monitor's
// database, by default only what is new since the last read (see
// CSecLogRetrieval), with a progress bar on a terminal.
class CFetchLogsCommand : public CCtlCommand
{
    Q_DECLARE_TR_FUNCTIONS(CFetchLogsCommand)

public:
    struct SSpanResult
    {
        int nSpan = 0;
        CSecLogRetrieval::EResult result = CSecLogRetrieval::RR_Done;
        CSecLogRetrieval::SReport report;
    };

    QString name() const override { return QStringLiteral("fetch-logs"); }
    QString summary() const override;
    int commonOptions() const override { return CO_Port | CO_Json | CO_Database; }
    void addOptions(QCommandLineParser& parser) override;
    int run(const QCommandLineParser& parser, CCtlContext& context) override;

    // The work, on an identified unit and an open database ("UIThread"):
    // the spans in order; stops at the first that fails. nowSecs dates the
    // records (empty: the system clock).
    static QList<SSpanResult> fetch(CCtlContext& context, CFanBase* pDevice, int nSerialNr, const QList<int>& spans,
                                    bool bFull, const std::function<qint64()>& nowSecs);
    static int exitCode(const QList<SSpanResult>& results);

    static QString spanName(int nSpan);
    static QString spanLabel(int nSpan);
    static QStringList lines(const QList<SSpanResult>& results);
    static QJsonArray json(const QList<SSpanResult>& results);
};

#endif // FETCHLOGSCOMMAND_H
