#ifndef STATUSCOMMAND_H
#define STATUSCOMMAND_H

#include "CtlCommand.h"
#include "PC/UnitPoll.h"

#include "MainObjectConfig.h"

#include <QCoreApplication>

// zyventctl status: identifies the unit and reads one current state through
// the monitor's supervisor (the same identification, family switch, start of
// the application and counters), then prints every value with its
// dictionary name and unit.
class CStatusCommand : public CCtlCommand
{
    Q_DECLARE_TR_FUNCTIONS(CStatusCommand)

public:
    QString name() const override { return QStringLiteral("status"); }
    QString summary() const override;
    int commonOptions() const override { return CO_Port | CO_Json; }
    int run(const QCommandLineParser& parser, CCtlContext& context) override;

    // The work: one poll of the unit on strPort. Returns the exit code; the
    // poll is filled on success, strFailure otherwise.
    static int readOnce(CCtlContext& context, const SMainObjectConfig& config, SUnitPoll& poll,
                        QString& strFailure);
    // The supervisor's times for one reading: the program's limits, polls
    // repeated every 2 s instead of 11 s.
    static SMainObjectConfig config();
};

#endif // STATUSCOMMAND_H
