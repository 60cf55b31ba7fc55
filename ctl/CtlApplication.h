#ifndef CTLAPPLICATION_H
#define CTLAPPLICATION_H

#include <QCoreApplication>
#include <QStringList>
#include <memory>
#include <vector>

class CCtlCommand;
class CCtlContext;

// The command line of zyventctl: "zyventctl COMMAND [options] [arguments]",
// GNU-style options read by QCommandLineParser, one CCtlCommand per command.
class CCtlApplication
{
    Q_DECLARE_TR_FUNCTIONS(CCtlApplication)

public:
    CCtlApplication();
    ~CCtlApplication();

    // arguments as QCoreApplication::arguments() gives them (the program first).
    int run(const QStringList& arguments, CCtlContext& context);

    // The text of "zyventctl --help": commands, common options, exit codes.
    QString usage() const;
    CCtlCommand* command(const QString& strName) const;

    // The locale named by --locale (or --locale=NAME) anywhere in the
    // arguments, read before the translations are loaded; empty if none.
    static QString localeArgument(const QStringList& arguments);

private:
    std::vector<std::unique_ptr<CCtlCommand>> m_Commands;
};

#endif // CTLAPPLICATION_H
