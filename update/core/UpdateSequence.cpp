// CUpdateController: the update sequence with its upload steps, the check of
// what was written, the de-icing option and the current-value report.

#include "UpdateController.h"

#include "CurrentValueReport.h"
#include "UpdateMessenger.h"

#include "PC/CurrentValues.h"
#include "PC/FanValues.h"
#include "PC/FanValues70.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>

namespace {

constexpr int kRunningBoot1 = 1;
constexpr int kRunningBoot2 = 2;

bool isBootloaderRunning(int nRunningSystem)
{
    return nRunningSystem == kRunningBoot1 || nRunningSystem == kRunningBoot2;
}

} // namespace

void CUpdateController::runUpdate()
{
    if (m_bSequenceRunning)
        return;
    if (m_bSwapUnknown) {
        refuseUpdate();
        return;
    }
    m_bSequenceRunning = true;
    m_bCancelled = false;
    m_Written.clear();
    m_strFailure.clear();
    m_Progress.start(plannedSteps(), m_pDevice->transferPauses(), m_Clock.elapsed());
    const bool bDone = runSequence();
    m_bSequenceRunning = false;
    m_bAwaitingRestart = false;
    // Auto-program ends the program only after a sequence that succeeded:
    // a failed step leaves the window for the user to retry, unless no retry
    // is possible before the user has restarted the unit.
    if (bDone && m_Options.autoProgram)
        emit signalFinished(100);
    else if (m_bSwapUnknown && m_Options.autoProgram)
        refuseUpdate();
    runPendingSearch();
}

// After a swap without a readable answer another upload and swap could
// bring the old boot loader back: the unit must restart first.
bool CUpdateController::refuseUpdate()
{
    const QString strAdvice = CUpdateRules::swapUnknownText(familyName());
    qDebug() << "CUpdateController: update refused, the outcome of the last swap is not known";
    m_strFailure = strAdvice;
    setState(CUpdateRules::ST_SwapUnknown);
    if (m_Options.autoProgram) {
        m_pMessenger->show(CUpdateMessenger::MK_Critical, catalogueText(TC_UpdateNotPossibleTitle), strAdvice, false);
        emit signalFinished(ExitRestartNeeded);
    }
    return false;
}

// The number about to be written, checked before anything is sent: once
// written, a number from 1 to 49999 keeps a 100-family unit from every update.
bool CUpdateController::serialNumberRefused()
{
    if (!CUpdateRules::serialNumberTooLow(serialEntryValue(), m_eFamily))
        return false;
    m_pMessenger->show(CUpdateMessenger::MK_Critical, catalogueText(TC_UpdateNotPossibleTitle),
                       catalogueText(TC_RefusedSerialTooLow), false);
    // The ec number cannot be changed in the window; a typed one can.
    if (m_Options.hasSerialNumber())
        m_bUpdateImpossible = true;
    fail(catalogueText(TC_RefusedSerialTooLow));
    decideState();
    setStatus(catalogueText(TC_UpdateNotPossibleTitle));
    return true;
}

bool CUpdateController::runSequence()
{
    setState(CUpdateRules::ST_Updating);

    if (m_nSerialNumber == 0 || m_Options.hasSerialNumber()) {
        if (serialNumberRefused())
            return false;
        setStatus(catalogueText(TC_UpdatingSerialNumber));
        if (!writeSerialNumber())
            return failSequence();
        m_nSerialNumber = serialEntryValue();
    }
    if (CUpdateRules::serialNumberTooLow(m_nSerialNumber, m_eFamily)) {
        m_bUpdateImpossible = true;
        m_pMessenger->show(CUpdateMessenger::MK_Critical, catalogueText(TC_UpdateNotPossibleTitle),
                           catalogueText(TC_RefusedSerialTooLow), false);
    }
    if (m_bUpdateImpossible) {
        setStatus(catalogueText(TC_UpdateNotPossibleTitle));
        decideState();
        return false;
    }

    // The WiFi steps, and the restart that separates them from the
    // application, belong to units with a WiFi module.
    const bool bWifi = CFanFamily::info(m_eFamily).hasWifi;
    if (m_bRebootAfterApplication && bWifi && m_bUpdateWifi && !m_bBootloaderGen1) {
        setStatus(catalogueText(TC_UploadingWifiStatus));
        if (!uploadWifiBridge(false))
            return failSequence();
    }
    if (m_bUpdateApplication && !m_bBootloaderGen1) {
        setStatus(catalogueText(TC_UploadingApplicationStatus));
        if (!uploadApplication(false))
            return failSequence();
    }
    if (m_bRebootAfterApplication && bWifi && !waitForRestart())
        return false;
    if (m_bUpdateWifi && !m_bBootloaderGen1 && bWifi) {
        setStatus(catalogueText(TC_UploadingWifiStatus));
        if (!uploadWifi(false))
            return failSequence();
    }
    if (m_bUpdateBootloader) {
        if (!uploadBootloader(false))
            return failSequence();
        m_bUpdateBootloader = false;
        if (m_bBootloaderGen1) {
            // Only the boot loader of the first generation is replaced now; the
            // application follows after the restart, in the next sequence.
            if (!verifyWrittenPartitions())
                return failSequence();
            m_pMessenger->show(CUpdateMessenger::MK_Information, catalogueText(TC_RebootTitle),
                               catalogueText(TC_RebootToContinue), false);
            setState(CUpdateRules::ST_Ready);
            return true;
        }
    }
    if (!verifyWrittenPartitions())
        return failSequence();
    if (m_Options.installAndTest) {
        bool bStarted;
        {
            CDeviceUse use(*this);
            bStarted = m_pDevice->startApplication(1);
        }
        if (!bStarted) {
            fail(QCoreApplication::translate("CMainDialogNew", "The application of the %1 could not be started.")
                     .arg(familyName()));
            return failSequence();
        }
    }
    setState(CUpdateRules::ST_Completed);
    m_bRebootAfterApplication = false;
    return true;
}

void CUpdateController::fail(const QString& strText)
{
    qDebug() << "CUpdateController: update step failed:" << strText;
    m_strFailure = strText;
}

// What is still due decides the state (usually "ready", so the user can
// retry); the status line keeps what went wrong and what to do about it.
void CUpdateController::showFailure()
{
    decideState();
    if (!m_strFailure.isEmpty())
        setStatus(m_strFailure);
}

bool CUpdateController::failSequence()
{
    showFailure();
    return false;
}

// Application 2.01 cannot take the WiFi firmware before it has run once: the
// user restarts the unit into its boot loader, and the sequence goes on when
// the device search has identified it again. The wait sleeps in an event
// loop that the identification (or the closing window) ends.
bool CUpdateController::waitForRestart()
{
    m_nSerialNumber = 0;
    m_bAwaitingRestart = true;
    const int nIdentifiedBefore = m_nIdentifications;
    setState(CUpdateRules::ST_Restart);
    runPendingSearch();
    // Unlike after a first-generation boot loader, nothing is to be pressed
    // here: the update goes on as soon as the unit is back.
    m_pMessenger->show(CUpdateMessenger::MK_Information, catalogueText(TC_RebootTitle),
                       QCoreApplication::translate("CMainDialogNew",
                                                   "The device needs to restart in order to continue the update "
                                                   "process.\nPlease press and hold the button until all LEDs are on "
                                                   "and \noff again.\nDo not remove the USB cable.\nDo not close this "
                                                   "Update-%1 application.\nThe update continues by itself as soon as "
                                                   "the %1 is on again.")
                           .arg(familyName()),
                       false);
    while (m_nIdentifications == nIdentifiedBefore && !m_bCancelled) {
        QEventLoop loop;
        m_pWaitLoop = &loop;
        // -1: the application is quitting and no event loop runs any more.
        if (loop.exec() < 0)
            m_bCancelled = true;
        m_pWaitLoop = nullptr;
    }
    m_bAwaitingRestart = false;
    if (m_bCancelled) {
        qDebug() << "CUpdateController: restart wait ended by the user";
        return false;
    }
    if (!isBootloaderRunning(m_nRunningSystem)) {
        // Back in its application (or gone): the state tells the user what to do.
        decideState();
        return false;
    }
    setState(CUpdateRules::ST_Updating);
    return true;
}

bool CUpdateController::writeSerialNumber()
{
    bool bWritten;
    {
        CDeviceUse use(*this);
        bWritten = m_pDevice->setSerialNumber(serialEntryValue());
    }
    if (!bWritten) {
        fail(catalogueText(TC_UnableToSetSerialNumber));
        return false;
    }
    setState(CUpdateRules::ST_SerialWritten);
    return true;
}

const CFlashImageList& CUpdateController::builtInImages()
{
    if (m_Env.imageSources.isEmpty())
        return m_Images;
    if (!m_pBuiltIn)
        m_pBuiltIn = std::make_unique<CFlashImageList>();
    return *m_pBuiltIn;
}

void CUpdateController::noteWritten(CPartitionTable::EPartType type)
{
    // The bridge firmware lives in the WiFi module's partition.
    m_Written[type == CPartitionTable::PT_WIFI_BRIDGE ? CPartitionTable::PT_WIFI : type] = imageVersion(builtInImages(), type);
}

bool CUpdateController::uploadStep(CPartitionTable::EPartType type, bool bSlowMode, bool bShowCompleted)
{
    setState(CUpdateRules::ST_Updating);
    setStatus(catalogueText(TC_UpdatingDevice));
    beginProgressStep(type, bSlowMode);
    m_strFailure.clear();
    bool bUploaded;
    {
        CDeviceUse use(*this);
        bUploaded = m_pDevice->uploadImage(unitSystem(), type, nullptr, bSlowMode);
    }
    if (!bUploaded) {
        fail(catalogueText(TC_UpdateFailed));
        if (bShowCompleted)
            showFailure();
        return false;
    }
    endProgressStep();
    noteWritten(type);
    if (bShowCompleted)
        setState(CUpdateRules::ST_Completed);
    return true;
}

bool CUpdateController::uploadApplication(bool bShowCompleted)
{
    if (!uploadStep(CPartitionTable::PT_APPLICATION, false, bShowCompleted))
        return false;
    m_bUpdateApplication = false;
    return true;
}

bool CUpdateController::uploadWifi(bool bShowCompleted)
{
    // The WiFi module needs the slow pace.
    if (!uploadStep(CPartitionTable::PT_WIFI, true, bShowCompleted))
        return false;
    m_bUpdateWifi = false;
    return true;
}

bool CUpdateController::uploadWifiBridge(bool bShowCompleted)
{
    if (!uploadStep(CPartitionTable::PT_WIFI_BRIDGE, false, bShowCompleted))
        return false;
    m_bUpdateWifi = false;
    return true;
}

// The boot loader that does not run is replaced, then the two swap roles.
bool CUpdateController::uploadBootloader(bool bShowCompleted)
{
    setState(CUpdateRules::ST_Updating);
    setStatus(catalogueText(TC_UploadingBootloaderStatus));
    m_strFailure.clear();
    auto failed = [&](ECatalogueText entry) {
        fail(catalogueText(entry));
        if (bShowCompleted)
            showFailure();
        return false;
    };
    CPartitionTable::EPartType type;
    if (m_nRunningSystem == kRunningBoot1)
        type = CPartitionTable::PT_BOOTLOADER2;
    else if (m_nRunningSystem == kRunningBoot2)
        type = CPartitionTable::PT_BOOTLOADER1;
    else
        return failed(TC_UpdateFailedUnexpectedSoftware);
    beginProgressStep(type, false);
    CFanBase::ESwapOutcome swap;
    {
        CDeviceUse use(*this);
        if (!m_pDevice->uploadImage(unitSystem(), type, nullptr, false))
            return failed(TC_UpdateFailed);
        swap = m_pDevice->swapBootloadersOutcome();
    }
    if (swap == CFanBase::SWAP_Unknown) {
        // The unit may run the new boot loader next, or the old one: a second
        // upload into "the one that does not run" could overwrite the new one.
        m_bSwapUnknown = true;
        fail(CUpdateRules::swapUnknownText(familyName()));
        if (bShowCompleted)
            showFailure();
        return false;
    }
    if (swap != CFanBase::SWAP_Done) {
        // Refused (the unit keeps its boot loader): the new one does not run next.
        if (swap == CFanBase::SWAP_Refused)
            qDebug() << "CUpdateController: the unit refused to swap its boot loaders";
        return failed(TC_UpdateFailedSwap);
    }
    endProgressStep();
    noteWritten(type);
    m_bUpdateBootloader = false;
    if (bShowCompleted)
        setState(CUpdateRules::ST_Completed);
    return true;
}

bool CUpdateController::verifyWrittenPartitions()
{
    if (m_Written.isEmpty())
        return true;
    CPartitionTable::SPartition table[CPartitionTable::ENTRY_COUNT];
    bool bRead;
    {
        CDeviceUse use(*this);
        bRead = m_pDevice->getPartitionTable(table);
    }
    if (!bRead) {
        fail(QCoreApplication::translate("CMainDialogNew",
                                         "The %1 did not report its partitions after the update.\n"
                                         "Please switch off your %1.\nThen switch it on again and retry the update.")
                 .arg(familyName()));
        return false;
    }
    constexpr quint8 kBad = CPartitionTable::CF_CRC16KO | CPartitionTable::CF_CRC16_MIRKO;
    for (auto it = m_Written.cbegin(); it != m_Written.cend(); ++it) {
        const CPartitionTable::SPartition* pEntry = nullptr;
        for (const CPartitionTable::SPartition& entry : table) {
            if (entry.m_PartType == it.key()) {
                pEntry = &entry;
                break;
            }
        }
        const bool bCrcOk = pEntry && (pEntry->m_CrcFlags & CPartitionTable::CF_CRC16OK) && !(pEntry->m_CrcFlags & kBad);
        const bool bVersionOk = pEntry && pEntry->m_MainVer == it->main && pEntry->m_SubVer == it->sub;
        if (bCrcOk && bVersionOk)
            continue;
        qDebug() << "CUpdateController::verifyWrittenPartitions: partition" << it.key() << "flags"
                 << (pEntry ? pEntry->m_CrcFlags : 0) << "version" << (pEntry ? pEntry->m_MainVer : 0)
                 << (pEntry ? pEntry->m_SubVer : 0);
        // What failed the check is due again, so that the user can retry.
        if (it.key() == CPartitionTable::PT_APPLICATION)
            m_bUpdateApplication = true;
        else if (it.key() == CPartitionTable::PT_WIFI)
            m_bUpdateWifi = true;
        else
            m_bUpdateBootloader = true;
        if (!bCrcOk) {
            fail(QCoreApplication::translate("CMainDialogNew",
                                             "After the update the %1 reports partition %2 as damaged (bad CRC).\n"
                                             "Please switch off your %1.\nThen switch it on again and retry the update.")
                     .arg(familyName())
                     .arg(it.key()));
        } else {
            fail(QCoreApplication::translate("CMainDialogNew",
                                             "After the update the %1 reports version %2 in partition %3 instead of %4.\n"
                                             "Please switch off your %1.\nThen switch it on again and retry the update.")
                     .arg(familyName(), CUpdateRules::versionText(pEntry->m_MainVer, pEntry->m_SubVer))
                     .arg(it.key())
                     .arg(CUpdateRules::versionText(it->main, it->sub)));
        }
        return false;
    }
    return true;
}

void CUpdateController::switchDeIcing(bool bChecked)
{
    m_bDeIcingChecked = bChecked;
    auto revert = [&] { setDeIcingChecked(!bChecked); };
    if (!m_bDeIcingCapable) {
        m_pMessenger->show(CUpdateMessenger::MK_Information, catalogueText(TC_FirmwareUpdateRequiredTitle),
                           catalogueText(TC_FirmwareUpdateRequiredForDeIcing), true);
        revert();
        return;
    }
    if (isBootloaderRunning(m_nRunningSystem)) {
        m_pMessenger->show(CUpdateMessenger::MK_Information, catalogueText(TC_RestartRequiredTitle),
                           catalogueText(TC_RestartForDeIcing), true);
        revert();
        return;
    }
    if (!m_pMessenger->show(CUpdateMessenger::MK_Question, catalogueText(TC_PleaseNoteTitle),
                            catalogueText(TC_DeIcingPermissionNote), true)) {
        revert();
        return;
    }
    // On: switch off below 1 degC, exhaust at least 19; off: the factory values.
    UINT32 nSwitchOff = bChecked ? 1 : 22;
    UINT32 nExhaust = bChecked ? 19 : 11;
    bool bWritten;
    {
        CDeviceUse use(*this);
        bWritten = m_pDevice->readWriteCounterValue(CPersCounter_ReadOnly::CNT_DeIcingMinSwitchOffTemp, &nSwitchOff, true)
            && m_pDevice->readWriteCounterValue(CPersCounter_ReadOnly::CNT_DeIcingMinExhaustTemp, &nExhaust, true);
    }
    if (!bWritten)
        revert();
    runPendingSearch();
}

void CUpdateController::reportCurrentValues()
{
    // Never between the packets of another exchange, nor while a device
    // search (or one of its boxes) is on the stack.
    if (m_bDeviceInUse || m_bSearching || m_bSequenceRunning)
        return;
    const qint64 nElapsed = qMax<qint64>(0, m_ReportStart.secsTo(QDateTime::currentDateTime()));
    QString strReport;
    {
        CDeviceUse use(*this);
        SCurrentValues values;
        strReport = m_pDevice->readCurrentValues(values) ? CCurrentValueReport::text(nElapsed, values)
                                                         : CCurrentValueReport::failedText(nElapsed);
    }
    if (!strReport.isEmpty())
        emit signalReport(strReport);
    runPendingSearch();
}
