/*
 * Turns a list of program arguments into lookups for options, help and version switches, and
 * remembers which positions an option has claimed. All three constructors end in the list
 * constructor, which sizes the used flags to the argument count, so every index valid in
 * m_arguments is also valid in m_used. option() both matches and marks, and unusedArguments()
 * reads those marks afterwards. It therefore reports correctly only after all of the program's
 * option() calls have run. Position 0, the program name, is skipped by every scan and never
 * marked.
 */
#include "CommandLine.h"

#include <QCoreApplication>

CCommandLine::CCommandLine()
    : CCommandLine(QCoreApplication::arguments())
{
}

CCommandLine::CCommandLine(const QStringList& arguments)
    : m_arguments(arguments)
    , m_used(arguments.size(), false)
{
}

namespace {

// Reads argc entries, program name included, and decodes each with the local 8-bit encoding.
QStringList argumentList(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

CCommandLine::CCommandLine(int argc, char* argv[])
    : CCommandLine(argumentList(argc, argv))
{
}

QString CCommandLine::option(QString& name, bool* found, bool bHasValue)
{
    name = name.toLower();
    const QString dashed = QLatin1Char('-') + name;
    const QString slashed = QLatin1Char('/') + name;
    bool bFound = false;
    QString value;
    // The match ignores case: the argument is lowered here and the name was lowered above.
    // Example: for "prog -L Data", option("l", &f, true) matches at 1, marks 1 and 2 and returns
    // "Data" in its given case, because the value is read from the list before lowering.
    for (int i = 1; i < m_arguments.size(); ++i) {
        const QString argument = m_arguments.at(i).toLower();
        if (argument != dashed && argument != slashed)
            continue;
        m_used[i] = true;
        bFound = true;
        // With bHasValue an option standing last falls through here: it is marked and found, the
        // scan runs off the end, and the value stays empty.
        if (bHasValue && i + 1 < m_arguments.size()) {
            value = m_arguments.at(i + 1);
            m_used[i + 1] = true;
            break;
        }
    }
    if (found)
        *found = bFound;
    return value;
}

// Works on a copy, so the caller's constant name is not lowered.
QString CCommandLine::option(const QString& name, bool* found, bool bHasValue)
{
    QString lowered = name;
    return option(lowered, found, bHasValue);
}

QString CCommandLine::unusedArguments() const
{
    QString unused;
    for (int i = 1; i < m_arguments.size(); ++i) {
        if (!m_used.at(i))
            unused += m_arguments.at(i) + QLatin1Char(' ');
    }
    return unused;
}

bool CCommandLine::helpRequested() const
{
    for (int i = 1; i < m_arguments.size(); ++i) {
        const QString argument = m_arguments.at(i).toLower();
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help")
            || argument == QLatin1String("-?") || argument == QLatin1String("/?"))
            return true;
    }
    return false;
}

bool CCommandLine::versionRequested() const
{
    for (int i = 1; i < m_arguments.size(); ++i) {
        if (m_arguments.at(i).toLower() == QLatin1String("--version"))
            return true;
    }
    return false;
}
