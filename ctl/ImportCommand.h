#ifndef IMPORTCOMMAND_H
#define IMPORTCOMMAND_H

#include "CtlCommand.h"

#include <QCoreApplication>

// zyventctl import: a CSV file exported by Zyvent-Connect (or zyventctl
// export) back into the log database, all rows or none, as the monitor
// imports it. A file without serial numbers needs --serial.
class CImportCommand : public CCtlCommand
{
    Q_DECLARE_TR_FUNCTIONS(CImportCommand)

public:
    QString name() const override { return QStringLiteral("import"); }
    QString summary() const override;
    int commonOptions() const override { return CO_Database; }
    void addOptions(QCommandLineParser& parser) override;
    int run(const QCommandLineParser& parser, CCtlContext& context) override;
};

#endif // IMPORTCOMMAND_H
