#ifndef UPDATERULES_H
#define UPDATERULES_H

// What an update of an identified unit needs, and what the updater tells the
// user about it: the decision rules over the unit's identity and the
// versions of the built-in images, the choice of the visible state, and the
// texts of the states. Plain functions without I/O, shared by the update
// dialog and programs without windows.

#include "HLProtocolRecords.h"
#include "PC/FanFamily.h"
#include "TextCatalogue.h"

#include <QString>
#include <QtGlobal>

// A firmware version as main.sub; compared as main * 100 + sub.
struct SImageVersion
{
    quint8 main = 0;
    quint8 sub = 0;

    int number() const { return main * 100 + sub; }
    bool operator==(const SImageVersion& other) const { return main == other.main && sub == other.sub; }
    bool operator!=(const SImageVersion& other) const { return !(*this == other); }
};

// The decisions about one identified unit.
struct SUpdatePlan
{
    bool updateBootloader = false;
    bool updateApplication = false;
    bool updateWifi = false;
    bool bootloaderGen1 = false; // boot loader major version 1: only it is replaced first
    bool updateImpossible = false;
    ECatalogueText refusalText = TC_NoText; // why: software too old or serial number too low
    bool rebootAfterApplication = false;    // application 2.01: restart between application and WiFi
    bool deIcingCapable = false;            // boot loader and application above 1.19
    bool bootImagesOutOfSync = false;       // the two boot loader images differ: nothing is decided

    bool anyUpdate() const { return updateBootloader || updateApplication || updateWifi; }
};

class CUpdateRules
{
public:
    // The states the update shows (the dialog's setState).
    enum EState {
        ST_NoUnit = 0,
        ST_Ready = 1,
        ST_UpToDate = 2,
        ST_Updating = 3,
        ST_Completed = 4,
        ST_SerialNeeded = 5,
        ST_SerialWritten = 6,
        ST_ApplicationRuns = 7,
        ST_Impossible = 8,
        ST_Restart = 9,
        // The boot loaders may or may not have swapped (the unit's answer was
        // lost): nothing more may be written until the unit has been
        // restarted and identified again.
        ST_SwapUnknown = 10
    };
    static constexpr int StateCount = 11;

    // Serial numbers below this are too low for an update of a 100-family unit.
    static constexpr quint32 LowestUpdatableSerial = 50000;

    static int versionNumber(int nMajor, int nMinor) { return nMajor * 100 + nMinor; }

    // The rules for a unit's identity against the images: boot loader 1 and 2
    // images and the application image of the unit's family.
    static SUpdatePlan plan(const SHLP_IdentData& ident, const SImageVersion& boot1, const SImageVersion& boot2,
                            const SImageVersion& application, bool bForceBootloader, bool bForceApplication);

    // A 100-family unit with a serial number from 1 to 49999 may not be updated.
    static bool serialNumberTooLow(quint32 nSerial, EFamily family);

    // The state after an identification or a failed step: nRunningSystem 0 no
    // unit, 1 and 2 a boot loader, 3 the application; nSerialEntry the serial
    // number the user sees (0: none); bSwapUnknown: a swap of this unit's
    // boot loaders went unanswered and the unit has not restarted since.
    static int decideState(int nRunningSystem, bool bImpossible, quint32 nSerialEntry, bool bAnyUpdate,
                           bool bSwapUnknown = false);

    // A serial number the user may have written into the unit: not 0, and
    // not too low for an update of its family.
    static bool serialNumberAcceptable(quint32 nSerial, EFamily family);

    // What the user does after a swap without a readable answer.
    static QString swapUnknownText(const QString& strFamilyName);

    // The status line of a state; a null string for ST_NoUnit, which keeps the line.
    static QString statusText(int nState, bool bInstallAndTest, EFamily family, const QString& strFamilyName);

    // A catalogue text with every "%1" replaced by the family name.
    static QString text(ECatalogueText entry, const QString& strFamilyName);

    // "2.05"; the boot loader as "2.25.A" plus "X" with the version flag
    // (A, B: boot loader 1, 2 runs; C: the application; "-" otherwise).
    static QString versionText(int nMajor, int nMinor);
    static QString bootloaderVersionText(int nMajor, int nMinor, int nRunningSystem, int nVersionFlag);
};

#endif // UPDATERULES_H
