#ifndef BOXLOG_H
#define BOXLOG_H

#include <QString>

// Message boxes as text when nobody is there to click them: unattended runs
// of the programs (tests, scripts, screenshots) and tools without windows.
// Each box becomes one line on standard error, "[kind] title: text", so that
// a caller can wait for it. Safe to call from any thread.
class CBoxLog
{
public:
    static void write(const QString& strKind, const QString& strTitle, const QString& strText);
    // The switch of such a run: the environment variable is set and not "0".
    static bool requested(const char* pszVariable);
};

#endif // BOXLOG_H
