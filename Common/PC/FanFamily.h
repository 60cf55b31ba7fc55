#ifndef FANFAMILY_H
#define FANFAMILY_H

#include "Firmware/FlashImage.h"

#include <memory>

class CFanBase;
class CPortBinding;
struct SHLP_IdentData;

// The unit families. The value is the device object's familyType() and the
// index of the family table.
enum EFamily {
    FAM_100 = 0, // "Zyvent100"
    FAM_70 = 1   // "Zyvent plus"
};

// One row per family: what the programs need to know of a family besides its
// own record and value classes. Code that differs per family asks the row (or
// a virtual of the device object), never a flag of its own.
struct SFamilyInfo
{
    EFamily family;
    const char* name;              // fills the placeholders of the user texts
    CFlashImage::ESystem firmware; // which built-in images apply
    int minuteTable;               // CDataDict table bit of its minute values
    int secLogTable;               // CDataDict table bit of its secondary logs
    bool hasWifi;                  // a WiFi module: signal value, credentials, WLAN page
    bool hasFlaps;                 // flaps to report and move
    bool hasServicePage;           // the monitor's service page applies
    // A new device object of the family on the binding (null: its own serial port).
    std::unique_ptr<CFanBase> (*make)(std::shared_ptr<CPortBinding> binding);
};

// The family table and the one place that decides which family a unit is.
class CFanFamily
{
public:
    static constexpr int Count = 2;
    // The family whose device object a port gets before its unit is
    // identified: every family answers the identification alike.
    static constexpr EFamily Unidentified = FAM_100;

    // A value outside the table (a device object reporting nonsense) gives
    // the row of Unidentified rather than a read beyond the table.
    static const SFamilyInfo& info(EFamily family);
    // The row of the device object's family.
    static const SFamilyInfo& of(const CFanBase& device);
    // The row of the family the identity reports (word 13 bit 0; the other
    // bits of that word are the WiFi module's version and say nothing about it).
    static const SFamilyInfo& ofIdentity(const SHLP_IdentData& ident);

    // A device object for a port whose unit is not yet identified.
    static std::unique_ptr<CFanBase> makeUnidentified(std::shared_ptr<CPortBinding> binding);
    // Makes device an object of the family the identity reports, on the same
    // port binding (made before the old object goes, so an open port stays
    // open). True when the object was replaced: the caller sets up the new
    // one (silence polls, debug output, connections) as it did the old one.
    static bool adopt(std::unique_ptr<CFanBase>& device, const SHLP_IdentData& ident);
    // The same for a family chosen by the program.
    static bool adopt(std::unique_ptr<CFanBase>& device, EFamily family);
};

#endif // FANFAMILY_H
