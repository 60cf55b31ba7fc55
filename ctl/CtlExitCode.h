#ifndef CTLEXITCODE_H
#define CTLEXITCODE_H

#include <QtGlobal>

// The exit codes of zyventctl, the same for every command, so that scripts
// and service managers can tell the cases apart. Scripts rely on the
// numbers: a new case gets the next free one, none is ever renumbered.
enum ECtlExitCode {
    EX_Ok = 0,
    EX_Failed = 1,
    EX_Usage = 2,
    EX_NoUnit = 3,
    EX_NoAnswer = 4,
    EX_Locked = 5,
    EX_BadFile = 6,
    EX_PortNotOpened = 7,
    EX_Count
};

// What each code means: the one list "zyventctl --help" prints (texts
// translated in the context "CCtlExitCode"); README.md and the manual page
// say the same in their words.
struct SCtlExitCodeInfo
{
    ECtlExitCode eCode;
    const char* pszMeaning;
};

inline constexpr SCtlExitCodeInfo kCtlExitCodes[] = {
    { EX_Ok, QT_TRANSLATE_NOOP("CCtlExitCode", "success") },
    { EX_Failed, QT_TRANSLATE_NOOP("CCtlExitCode", "the work failed (update step, database, unit refused)") },
    { EX_Usage, QT_TRANSLATE_NOOP("CCtlExitCode", "bad arguments") },
    { EX_NoUnit, QT_TRANSLATE_NOOP("CCtlExitCode", "no unit found on the serial ports") },
    { EX_NoAnswer, QT_TRANSLATE_NOOP("CCtlExitCode", "the unit did not answer") },
    { EX_Locked, QT_TRANSLATE_NOOP("CCtlExitCode", "another program holds the unit or its port (named where it can be found)") },
    { EX_BadFile, QT_TRANSLATE_NOOP("CCtlExitCode", "a file could not be read or its content was refused") },
    { EX_PortNotOpened, QT_TRANSLATE_NOOP("CCtlExitCode", "the unit's port was found but would not open") },
};

constexpr bool ctlExitCodesListed()
{
    int nCode = 0;
    for (const SCtlExitCodeInfo& info : kCtlExitCodes)
        if (info.eCode != nCode++)
            return false;
    return nCode == EX_Count;
}
static_assert(ctlExitCodesListed(), "every exit code once, in the order of their numbers");

#endif // CTLEXITCODE_H
