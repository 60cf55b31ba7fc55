#ifndef WLANSETTINGS_H
#define WLANSETTINGS_H

#include "WLANEntryCheck.h"

class QSettings;

// The WiFi entries in the program's settings, at top level: texts as strings,
// the two passwords scrambled as byte arrays, the IP address as four numbers.
class CWLANSettings
{
public:
    static SWLANEntries load(const QSettings& settings);
    static void save(QSettings& settings, const SWLANEntries& entries, const IPBytes& ip);
};

#endif // WLANSETTINGS_H
