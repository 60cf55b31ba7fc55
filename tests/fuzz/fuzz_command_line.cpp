// The command-line reader of both programs on arbitrary argument lists,
// asked for the options in the order each program asks for them. Input: the
// arguments, UTF-8, separated by zero bytes (the first is the program name).
//
// Every argument is either claimed by an option or reported as unused, never
// both: the unused list holds exactly the unclaimed arguments in order.

#include "FuzzCheck.h"
#include "FuzzQt.h"

#include "CommandLine.h"

#include <QStringList>
#include <cstdint>

namespace {

struct SOption
{
    const char* pszName;
    bool bHasValue;
};

// Zyvent-Connect: l with a value, t without, then s with a value.
const SOption kMonitor[] = { { "l", true }, { "t", false }, { "s", true } };
// Update-Zyvent100: d, m, fb, fa, fc, owner, ap without a value; l, ec, sn with one.
const SOption kUpdater[] = { { "d", false }, { "m", false }, { "fb", false }, { "fa", false }, { "fc", false }, { "owner", false }, { "ap", false }, { "l", true }, { "ec", true }, { "sn", true } };

bool isOption(const QString& argument, const QString& name)
{
    const QString lowered = argument.toLower();
    return lowered == QLatin1Char('-') + name || lowered == QLatin1Char('/') + name;
}

template <size_t N>
void readAs(const QStringList& arguments, const SOption (&options)[N])
{
    CCommandLine commandLine(arguments);
    QVector<bool> claimed(arguments.size(), false);
    for (const SOption& option : options) {
        QString name = QString::fromLatin1(option.pszName).toUpper();
        bool bFound = false;
        const QString value = commandLine.option(name, &bFound, option.bHasValue);
        FUZZ_CHECK(name == QString::fromLatin1(option.pszName), "the name comes back lower-cased");
        // What the option claims, worked out here from the rule: every match,
        // or with a value the first match and the argument after it.
        bool bExpectFound = false;
        QString expectedValue;
        for (int i = 1; i < arguments.size(); ++i) {
            if (!isOption(arguments.at(i), name))
                continue;
            bExpectFound = true;
            claimed[i] = true;
            if (option.bHasValue && i + 1 < arguments.size()) {
                expectedValue = arguments.at(i + 1);
                claimed[i + 1] = true;
                break;
            }
        }
        FUZZ_CHECK(bFound == bExpectFound, "an option is found when it is given");
        FUZZ_CHECK(value == expectedValue, "an option's value is the argument after it");
    }
    QString expectedUnused;
    for (int i = 1; i < arguments.size(); ++i)
        if (!claimed.at(i))
            expectedUnused += arguments.at(i) + QLatin1Char(' ');
    FUZZ_CHECK(commandLine.unusedArguments() == expectedUnused, "unused arguments are those no option claimed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzQt::ensureCoreApplication();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QStringList arguments;
    for (const QByteArray& part : bytes.split('\0'))
        arguments << QString::fromUtf8(part);
    readAs(arguments, kMonitor);
    readAs(arguments, kUpdater);
    // Without any argument, not even the program's name.
    readAs(QStringList(), kUpdater);
    return 0;
}
