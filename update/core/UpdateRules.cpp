/*
 * Decides from a unit's identity and the built-in image versions what the update does, and turns
 * update states into status texts. plan compares versions, applies the per-family refusal of old
 * units and the special application versions, and returns an SUpdatePlan. decideState picks one
 * state in priority order, and statusText renders it from the text catalogue with the family name
 * filled in. kFamilyRules must have one row per family, in EFamily order.
 */
#include "UpdateRules.h"

#include "TextCatalogue.h"

#include <QCoreApplication>

namespace {

constexpr int kRebootApplication = 201;  // application 2.01: restart before the WiFi upload
constexpr int kOldBootApplication = 103; // application 1.03: its boot loader is always replaced
constexpr int kDeIcingSince = 119;       // de-icing needs both versions above 1.19

// What the update rules know of a family beyond the family table, in the
// order of EFamily.
struct SFamilyUpdateRules
{
    // Units with a boot loader 1.x or a serial number below
    // LowestUpdatableSerial are never updated.
    bool refusesOldUnits;
    // How the user restarts a unit whose application runs, into its boot loader.
    ECatalogueText restartText;
};

const SFamilyUpdateRules kFamilyRules[] = {
    { true, TC_SwitchOffToUpdate },    // FAM_100
    { false, TC_PressButtonToUpdate }, // FAM_70
};
static_assert(sizeof(kFamilyRules) / sizeof(kFamilyRules[0]) == CFanFamily::Count,
              "every family needs its row of update rules");

const SFamilyUpdateRules& rulesOf(EFamily family)
{
    // Through the family table, which turns a value outside it into a known family.
    return kFamilyRules[int(CFanFamily::info(family).family)];
}

} // namespace

SUpdatePlan CUpdateRules::plan(const SHLP_IdentData& ident, const SImageVersion& boot1, const SImageVersion& boot2,
                               const SImageVersion& application, bool bForceBootloader, bool bForceApplication)
{
    SUpdatePlan plan;
    // When the two boot images differ, planning stops: only bootImagesOutOfSync is set and every
    // update flag stays false.
    if (boot1 != boot2) {
        plan.bootImagesOutOfSync = true;
        return plan;
    }
    const int nUnitBoot = versionNumber(ident.m_BootVersionMajor, ident.m_BootVersionMinor);
    const int nUnitApp = versionNumber(ident.m_AppVersionMajor, ident.m_AppVersionMinor);

    plan.updateBootloader = boot1.number() > nUnitBoot || bForceBootloader;
    plan.bootloaderGen1 = ident.m_BootVersionMajor == 1;

    const EFamily family = CFanFamily::ofIdentity(ident).family;
    // A refusal does not return early, so the update flags below are still filled in alongside
    // updateImpossible. A serial number that is too low picks its own text even when the boot
    // loader is also too old.
    if (rulesOf(family).refusesOldUnits) {
        const bool bTooOld = ident.m_BootVersionMajor <= 1;
        const bool bTooLow = serialNumberTooLow(ident.m_SerialNr, family);
        if (bTooOld || bTooLow) {
            plan.updateImpossible = true;
            plan.refusalText = bTooLow ? TC_RefusedSerialTooLow : TC_RefusedSoftwareTooOld;
        }
    }

    // Equal versions count for the application (and the WiFi firmware with
    // it), while the boot loader needs a strictly newer image.
    if (application.number() >= nUnitApp || bForceApplication)
        plan.updateApplication = plan.updateWifi = true;

    if (nUnitApp == kRebootApplication)
        plan.rebootAfterApplication = true;
    // These two checks come after the version comparison and override it: a unit running
    // application kOldBootApplication gets its boot loader whatever the image versions are.
    if (nUnitApp == kOldBootApplication)
        plan.updateBootloader = true;

    // A nonzero version flag forces all three images, whatever the versions or force options.
    if (ident.m_VersionFlag != 0)
        plan.updateBootloader = plan.updateApplication = plan.updateWifi = true;

    // Both numbers must be strictly greater; a unit exactly at kDeIcingSince in either image is
    // not capable.
    plan.deIcingCapable = nUnitBoot > kDeIcingSince && nUnitApp > kDeIcingSince;
    return plan;
}

bool CUpdateRules::serialNumberTooLow(quint32 nSerial, EFamily family)
{
    // Serial 0 is not counted as too low here, because serialNumberAcceptable rejects it on its
    // own. Families that do not refuse old units never have a too-low serial.
    return rulesOf(family).refusesOldUnits && nSerial >= 1 && nSerial < LowestUpdatableSerial;
}

bool CUpdateRules::serialNumberAcceptable(quint32 nSerial, EFamily family)
{
    return nSerial != 0 && !serialNumberTooLow(nSerial, family);
}

QString CUpdateRules::swapUnknownText(const QString& strFamilyName)
{
    return QCoreApplication::translate("CMainDialogNew",
                                       "The %1 did not confirm the swap of its boot loaders: which one it starts "
                                       "next is not known.\nPlease disconnect the USB cable and switch off your %1.\n"
                                       "Wait until all LEDs are off, then switch it on again and reconnect the cable.\n"
                                       "The update can be retried once the %1 has been found again.")
        .arg(strFamilyName);
}

int CUpdateRules::decideState(int nRunningSystem, bool bImpossible, quint32 nSerialEntry, bool bAnyUpdate,
                              bool bSwapUnknown)
{
    // The first true check wins. With running system 3 and bImpossible set, the result is
    // ST_Impossible, not ST_ApplicationRuns; ST_SerialNeeded is reached only when nothing above
    // applied.
    if (nRunningSystem == 0)
        return ST_NoUnit;
    if (bSwapUnknown)
        return ST_SwapUnknown;
    if (bImpossible)
        return ST_Impossible;
    if (nRunningSystem == 3)
        return ST_ApplicationRuns;
    if (nSerialEntry == 0)
        return ST_SerialNeeded;
    return bAnyUpdate ? ST_Ready : ST_UpToDate;
}

QString CUpdateRules::text(ECatalogueText entry, const QString& strFamilyName)
{
    // Every literal %1 in the entry is replaced, so a text that names the family twice gets the
    // name both times.
    return catalogueString(entry).replace(QLatin1String("%1"), strFamilyName);
}

QString CUpdateRules::statusText(int nState, bool bInstallAndTest, EFamily family, const QString& strFamilyName)
{
    switch (nState) {
    case ST_Ready: return text(bInstallAndTest ? TC_ReadyForInstallAndTest : TC_ReadyForUpdate, strFamilyName);
    case ST_UpToDate: return text(TC_UpToDate, strFamilyName);
    case ST_Updating: return text(TC_UpdatingFirmware, strFamilyName);
    case ST_Completed: return text(TC_UpdateSucceeded, strFamilyName);
    case ST_SerialNeeded: return text(TC_EnterSerialNumber, strFamilyName);
    case ST_SerialWritten: return text(TC_SerialNumberWritten, strFamilyName);
    case ST_ApplicationRuns:
        return text(TC_ApplicationRunning, strFamilyName)
            + text(rulesOf(family).restartText, strFamilyName);
    case ST_Impossible: return text(TC_CannotBeUpdated, strFamilyName);
    case ST_Restart: return text(TC_RebootAndWait, strFamilyName);
    case ST_SwapUnknown: return swapUnknownText(strFamilyName);
    default: return QString();
    }
}

QString CUpdateRules::versionText(int nMajor, int nMinor)
{
    // The minor part is padded to two digits: 1 and 3 give 1.03.
    return QStringLiteral("%1.%2").arg(nMajor).arg(nMinor, 2, 10, QLatin1Char('0'));
}

QString CUpdateRules::bootloaderVersionText(int nMajor, int nMinor, int nRunningSystem, int nVersionFlag)
{
    QString strSystem = QStringLiteral("-");
    // Running systems 1 to 3 become A to C, and any other value becomes a dash. A nonzero flag
    // appends X, so 2, 5, system 2 and flag 1 give 2.05.BX.
    if (nRunningSystem >= 1 && nRunningSystem <= 3)
        strSystem = QChar('A' + nRunningSystem - 1);
    return QStringLiteral("%1.%2.%3%4")
        .arg(nMajor)
        .arg(nMinor, 2, 10, QLatin1Char('0'))
        .arg(strSystem, nVersionFlag != 0 ? QStringLiteral("X") : QString());
}
