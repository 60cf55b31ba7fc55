/*
 * Dispatches the zyventctl command line. The constructor registers one command object per
 * subcommand; run() drops --locale options standing before the command, answers help and version
 * itself, finds the command by name, builds a QCommandLineParser from the common options the
 * command asks for plus its own, and stores the parsed common values in the context before the
 * command runs. usage() and each command's help both end with the exit code table.
 * localeArgument() is a plain scan, usable before the parser and translations are set up.
 */
#include "CtlApplication.h"

#include "CtlCommand.h"
#include "CtlContext.h"
#include "CtlExitCode.h"
#include "ExportCommand.h"
#include "FetchLogsCommand.h"
#include "ImportCommand.h"
#include "PortsCommand.h"
#include "StatusCommand.h"
#include "UpdateCommand.h"
#include "WatchCommand.h"
#include "ZyventVersion.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// One name shared by localeArgument(), the stripping in run() and the parser option, so all three
// accept the same spelling.
const char* const kLocaleOption = "locale";

QString exitCodeText()
{
    QString strText = CCtlApplication::tr("Exit codes:") + QLatin1Char('\n');
    // One row per entry of kCtlExitCodes; the meanings are translated in the "CCtlExitCode"
    // context, not in this class's.
    for (const SCtlExitCodeInfo& info : kCtlExitCodes)
        strText += QStringLiteral("  %1  %2\n")
                       .arg(int(info.eCode))
                       .arg(QCoreApplication::translate("CCtlExitCode", info.pszMeaning));
    return strText;
}

} // namespace

CCtlApplication::CCtlApplication()
{
    // The order here is the order of the command list in usage().
    m_Commands.push_back(std::make_unique<CPortsCommand>());
    m_Commands.push_back(std::make_unique<CStatusCommand>());
    m_Commands.push_back(std::make_unique<CWatchCommand>());
    m_Commands.push_back(std::make_unique<CFetchLogsCommand>());
    m_Commands.push_back(std::make_unique<CExportCommand>());
    m_Commands.push_back(std::make_unique<CImportCommand>());
    m_Commands.push_back(std::make_unique<CUpdateCommand>());
}

CCtlApplication::~CCtlApplication() = default;

CCtlCommand* CCtlApplication::command(const QString& strName) const
{
    // Linear search by exact name; null for an unknown name, which run() reports as a usage error.
    for (const auto& pCommand : m_Commands) {
        if (pCommand->name() == strName)
            return pCommand.get();
    }
    return nullptr;
}

QString CCtlApplication::usage() const
{
    QString strText = tr("Usage: zyventctl COMMAND [options] [arguments]\n"
                         "Zyvent units without windows: values, minute log, stored logs, CSV files, firmware.\n\n"
                         "Commands:\n");
    for (const auto& pCommand : m_Commands)
        strText += QStringLiteral("  %1 %2\n").arg(pCommand->name(), -11).arg(pCommand->summary());
    strText += tr("\nCommon options (where a command takes them; \"zyventctl COMMAND --help\" lists them):\n"
                  "  -p, --port PATH   treat PATH (e.g. a simulated unit's link) as the unit's USB port;\n"
                  "                    otherwise the unit is the last serial port with its USB IDs\n"
                  "  --json            machine-readable output\n"
                  "  --db FILE         the log database (default: Log2.sql of Zyvent-Connect)\n"
                  "  --locale NAME     texts in that language (de or en; default: the system's)\n"
                  "  -h, --help        help\n"
                  "  --version         the program's name and version\n\n");
    strText += exitCodeText();
    return strText;
}

QString CCtlApplication::localeArgument(const QStringList& arguments)
{
    const QString strOption = QStringLiteral("--") + QLatin1String(kLocaleOption);
    // Starts at 1 to skip the program path, and looks past the command too, returning the first
    // match. A trailing "--locale" without a value is passed over. Example: {"zyventctl",
    // "status", "--locale=de"} gives "de".
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == strOption && i + 1 < arguments.size())
            return arguments.at(i + 1);
        if (arguments.at(i).startsWith(strOption + QLatin1Char('=')))
            return arguments.at(i).mid(strOption.size() + 1);
    }
    return QString();
}

int CCtlApplication::run(const QStringList& arguments, CCtlContext& context)
{
    CCtlOutput& out = context.out();
    // --locale may also stand before the command (main has read it already).
    QStringList rest = arguments;
    const QString strLocale = QStringLiteral("--") + QLatin1String(kLocaleOption);
    // Only options right after the program name are removed, repeatedly. The separate form takes
    // the option and its value (qMin keeps the erase in range when the value is missing); the "="
    // form takes one item. Example: {"zyventctl", "--locale", "de", "ports"} becomes {"zyventctl",
    // "ports"}.
    while (rest.size() > 1 && (rest.at(1) == strLocale || rest.at(1).startsWith(strLocale + QLatin1Char('='))))
        rest.erase(rest.begin() + 1, rest.begin() + (rest.at(1) == strLocale ? qMin(3, rest.size()) : 2));
    // Only the program name is left: the usage text goes out as a message and the result is a
    // usage error.
    if (rest.size() < 2) {
        out.message(usage());
        return EX_Usage;
    }
    const QString strName = rest.at(1);
    // Asked-for help is normal output with success, unlike the missing command above.
    if (strName == QLatin1String("-h") || strName == QLatin1String("--help") || strName == QLatin1String("help")) {
        out.line(usage().trimmed());
        return EX_Ok;
    }
    if (strName == QLatin1String("--version")) {
        out.line(QStringLiteral("zyventctl " ZYVENT_VERSION));
        return EX_Ok;
    }
    CCtlCommand* pCommand = command(strName);
    if (!pCommand)
        return out.fail(EX_Usage, tr("unknown command '%1' (zyventctl --help lists the commands)").arg(strName));

    // A new parser per run. --locale is always added so it is also accepted after the command; the
    // common options appear only where the command's bits ask for them.
    QCommandLineParser parser;
    parser.setApplicationDescription(pCommand->summary());
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") }, tr("Shows this help."));
    parser.addOption(help);
    const int nCommon = pCommand->commonOptions();
    const QCommandLineOption port({ QStringLiteral("p"), QStringLiteral("port") },
                                  tr("Treat PATH (e.g. a simulated unit's link) as the unit's USB port."),
                                  QStringLiteral("PATH"));
    const QCommandLineOption json(QStringLiteral("json"), tr("Machine-readable output (JSON)."));
    const QCommandLineOption database(QStringLiteral("db"),
                                      tr("The log database (default: Log2.sql of Zyvent-Connect)."),
                                      QStringLiteral("FILE"));
    const QCommandLineOption locale(QLatin1String(kLocaleOption), tr("Texts in that language (de or en)."),
                                    QStringLiteral("NAME"));
    if (nCommon & CCtlCommand::CO_Port)
        parser.addOption(port);
    if (nCommon & CCtlCommand::CO_Json)
        parser.addOption(json);
    if (nCommon & CCtlCommand::CO_Database)
        parser.addOption(database);
    parser.addOption(locale);
    pCommand->addOptions(parser);

    // The parser skips its first argument as the program, so the command name takes that slot,
    // worded as the program name its help should show.
    QStringList commandArguments = rest.mid(1);
    commandArguments[0] = QStringLiteral("zyventctl ") + strName;
    // Unknown options or missing values end as a usage error prefixed by the command's name.
    if (!parser.parse(commandArguments))
        return out.fail(EX_Usage, QStringLiteral("%1: %2").arg(strName, parser.errorText()));
    if (parser.isSet(help)) {
        QString strHelp = parser.helpText();
        // Qt names the program by its path; the command belongs to the name.
        const int nOptions = strHelp.indexOf(QStringLiteral(" [options]"));
        // When " [options]" is not found, the help text is printed unchanged.
        if (nOptions > 0)
            strHelp.replace(0, nOptions, QStringLiteral("Usage: zyventctl ") + strName);
        out.line(strHelp + QLatin1Char('\n') + exitCodeText().trimmed());
        return EX_Ok;
    }
    // Options the command did not ask for leave the context's fields untouched; a requested but
    // absent option stores an empty string.
    if (nCommon & CCtlCommand::CO_Port)
        context.portPath = parser.value(port);
    if (nCommon & CCtlCommand::CO_Json)
        out.setJson(parser.isSet(json));
    if (nCommon & CCtlCommand::CO_Database)
        context.databaseFile = parser.value(database);
    return pCommand->run(parser, context);
}
