#ifndef CTLCOMMAND_H
#define CTLCOMMAND_H

#include <QString>

class CCtlContext;
class QCommandLineParser;

// One subcommand of zyventctl: its options and its work. The options every
// command shares (-p, --json, --db, --locale, --help) are added by the
// application as the command asks for them.
class CCtlCommand
{
public:
    enum ECommonOption {
        CO_Port = 1,
        CO_Json = 2,
        CO_Database = 4
    };

    virtual ~CCtlCommand() = default;

    virtual QString name() const = 0;
    // One line for the command list and the command's help.
    virtual QString summary() const = 0;
    // ECommonOption bits.
    virtual int commonOptions() const = 0;
    // The command's own options and positional arguments.
    virtual void addOptions(QCommandLineParser&) { }
    // Runs the parsed command; returns the exit code (ECtlExitCode).
    virtual int run(const QCommandLineParser& parser, CCtlContext& context) = 0;
};

#endif // CTLCOMMAND_H
