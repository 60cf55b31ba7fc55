#ifndef DBMESSENGER_H
#define DBMESSENGER_H

#include <QString>

// The one way the log database tells the user about a failure. The windowed
// monitor shows message boxes (CDBMessageBoxMessenger), a program without
// windows prints the texts, tests record them, so that database code runs
// without a display and the would-be box can be checked.
class CDBMessenger
{
public:
    virtual ~CDBMessenger() = default;

    virtual void warning(const QString& strText) = 0;
    virtual void critical(const QString& strText) = 0;

    // The messenger of table objects made without one. The library with the
    // monitor's windows makes message boxes the default of every program it
    // is linked into; elsewhere the texts go to the debug log only. Stateless
    // and never freed.
    static CDBMessenger* processDefault();
    // Called while the program starts (before any table object exists).
    static void setProcessDefault(CDBMessenger* pMessenger);
};

#endif // DBMESSENGER_H
