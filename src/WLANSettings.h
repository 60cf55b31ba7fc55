#ifndef WLANSETTINGS_H
#define WLANSETTINGS_H

#include "WLANEntryCheck.h"

class QSettings;

// The WiFi entries in the program's settings, at top level: texts as strings,
// the IP address as four numbers. The two passwords are not kept here (they
// go to the desktop's secret store); earlier versions kept them scrambled as
// byte arrays, and takeOldPasswords reads those once.
class CWLANSettings
{
public:
    // Everything but the passwords (they are left empty).
    static SWLANEntries load(const QSettings& settings);
    // Everything but the passwords; drops passwords of the old form.
    static void save(QSettings& settings, const SWLANEntries& entries, const IPBytes& ip);

    // Passwords of the old scrambled form (strWLANPassword, strKey), removed
    // from the settings as they are read; false when there were none.
    static bool takeOldPasswords(QSettings& settings, QString* pstrWLANPassword, QString* pstrKey);
};

#endif // WLANSETTINGS_H
