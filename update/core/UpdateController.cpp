// CUpdateController: device search, identification, decisions and states.
// The update sequence, the de-icing option and the current-value report are
// in UpdateSequence.cpp.

#include "UpdateController.h"

#include "UpdateMessenger.h"

#include "PC/FanFamily.h"
#include "PC/SecLogEntry.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QTimer>

CUpdateController::CUpdateController(const SUpdateOptions& options, const SEnvironment& environment,
                                     CUpdateMessenger* pMessenger, QObject* parent)
    : QObject(parent)
    , m_Options(options)
    , m_Env(environment)
    , m_pMessenger(pMessenger)
    , m_Images(environment.imageSources.isEmpty() ? CFlashImageList::builtInSources() : environment.imageSources)
    , m_pEnumerator(environment.portSource
                        ? new CSerialPortEnumerator(environment.portSource, environment.portPollMs, this)
                        : new CSerialPortEnumerator(this))
    , m_pReportTimer(new QTimer(this))
    , m_bAutoStart(options.autoProgram)
{
    m_Clock.start();
    m_pDevice = CFanFamily::makeUnidentified(nullptr);
    setUpDevice();
    m_pEnumerator->setUnitPortPaths(environment.unitPortPaths);
    qDebug() << "sizeof(SSecLogEntry)" << SSecLogEntry::Size;
    qDebug() << "sizeof(SHLP_ReportSecLog)" << SHLP_ReportSecLog::Size;

    // Before the first identification: the images of the 100 family.
    m_AvailableBootloader = imageVersion(CPartitionTable::PT_BOOTLOADER1);
    m_AvailableApplication = imageVersion(CPartitionTable::PT_APPLICATION);

    m_pReportTimer->setInterval(environment.reportIntervalMs);
    connect(m_pReportTimer, &QTimer::timeout, this, &CUpdateController::reportCurrentValues);
    connect(m_pEnumerator, &CSerialPortEnumerator::deviceDiscovered, this, &CUpdateController::deviceListChanged);
    connect(m_pEnumerator, &CSerialPortEnumerator::deviceRemoved, this, &CUpdateController::deviceListChanged);
    m_strStatus = catalogueText(TC_ConnectDevice);
}

CUpdateController::~CUpdateController()
{
    // Leaves a restart wait that is still on the stack (the program ends).
    cancelWaits();
}

void CUpdateController::start()
{
    if (m_Options.hasSerialNumber())
        setSerialEntry(m_Options.serialNumber);
    m_pEnumerator->setUpNotifications();
    deviceListChanged();
    if (m_Options.hasSerialNumber())
        serialEntryEdited(m_strSerialEntry);
}

QString CUpdateController::familyName() const
{
    return m_pDevice->familyName();
}

QString CUpdateController::catalogueText(ECatalogueText entry) const
{
    return CUpdateRules::text(entry, familyName());
}

quint32 CUpdateController::serialEntryValue() const
{
    return m_strSerialEntry.trimmed().toUInt();
}

void CUpdateController::setDebugOutput(QObject* pOutput)
{
    m_pDebugOutput = pOutput;
    m_pDevice->setDebugOutput(pOutput);
}

// Every device object, whichever family it serves.
void CUpdateController::setUpDevice()
{
    CFanBase* device = m_pDevice.get();
    device->setIdentTimeout(m_Env.identTimeoutMs);
    device->setLinkSilencePolls(m_Env.silencePolls);
    device->setTransferPauses(m_Env.transferPauses);
    device->setDebugOutput(m_pDebugOutput);
    connect(device, &CFanBase::signalTransferChunk, this, &CUpdateController::onTransferChunk);
    connect(device, &CFanBase::signalTransferPause, this, &CUpdateController::onTransferPause);
    // The window repaints and the progress moves while the unit is given its pauses.
    device->setPauseWait([this](int nMs) { waitPause(nMs); });
}

SImageVersion CUpdateController::imageVersion(const CFlashImageList& images, int nPartType) const
{
    SImageVersion version;
    if (const CFlashImage* image = images.findImage(nPartType, unitSystem())) {
        version.main = image->mainVer();
        version.sub = image->subVer();
    }
    return version;
}

CFlashImage::ESystem CUpdateController::unitSystem() const
{
    return CFanFamily::info(m_eFamily).firmware;
}

void CUpdateController::setStatus(const QString& strText)
{
    m_strStatus = strText;
    emit signalStatus(strText);
}

void CUpdateController::setSerialEntry(const QString& strText)
{
    m_strSerialEntry = strText;
    emit signalSerialEntry(strText);
}

void CUpdateController::setDeIcingChecked(bool bChecked)
{
    m_bDeIcingChecked = bChecked;
    emit signalDeIcingChecked(bChecked);
}

void CUpdateController::setVersions(const QString& strBoard, const QString& strApplication,
                                    const QString& strBootloader)
{
    m_strBoard = strBoard;
    m_strApplication = strApplication;
    m_strBootloader = strBootloader;
    emit signalVersions(strBoard, strApplication, strBootloader);
}

void CUpdateController::runPendingSearch()
{
    if (m_bSearchPending)
        QTimer::singleShot(0, this, &CUpdateController::deviceListChanged);
}

void CUpdateController::deviceListChanged()
{
    // Never under an exchange or a search on the stack; during the sequence
    // only while it waits for the unit's restart.
    const bool bAllowed = !m_bDeviceInUse && !m_bSearching && (!m_bSequenceRunning || m_bAwaitingRestart);
    if (!bAllowed) {
        m_bSearchPending = true;
        return;
    }
    m_bSearchPending = false;
    m_bSearching = true;
    searchDevice();
    m_bSearching = false;
    runPendingSearch();
}

void CUpdateController::searchDevice()
{
    qDebug() << "*** on_DeviceListChanged(): start";
    QStringList ignored;
    if (!m_Options.ignoredPort.isEmpty())
        ignored << m_Options.ignoredPort;
    const QString strCandidate = CSerialPortEnumerator::unitPortName(m_pEnumerator->getPorts(), ignored);
    if (strCandidate == m_pDevice->portName()) {
        qDebug() << "*** on_DeviceListChanged(): com port not changed";
        return;
    }
    // The unit's port went away: it was disconnected (and, as the status
    // asked, restarted). What it reports when it comes back decides afresh.
    if (m_bSwapUnknown)
        qDebug() << "CUpdateController: unit left its port after an unconfirmed swap";
    m_bSwapUnknown = false;
    if (m_Options.installAndTest) {
        m_pReportTimer->stop();
        emit signalReportCleared();
    }
    if (!m_pDevice->openPort(strCandidate)) {
        setState(CUpdateRules::ST_NoUnit);
        qDebug() << "*** on_DeviceListChanged(): failed open com port";
        return;
    }
    bool bIdentified = false;
    for (int i = 0; i < 3 && !bIdentified; ++i)
        bIdentified = evaluateDevice();
    qDebug() << "*** on_DeviceListChanged():com partner " << m_nRunningSystem;
    if (m_Options.installAndTest && (m_nRunningSystem == 0 || m_nRunningSystem == 3)) {
        m_pReportTimer->start();
        m_ReportStart = QDateTime::currentDateTime();
        qDebug() << "*** on_DeviceListChanged(): manu timer started";
    }
    qDebug() << "on_DeviceListChanged(): all good";
    decideState();
    if (bIdentified) {
        ++m_nIdentifications;
        if (m_pWaitLoop)
            m_pWaitLoop->quit();
    }
}

bool CUpdateController::evaluateDevice()
{
    m_eFamily = CFanFamily::Unidentified;
    m_nSerialNumber = 0;
    m_bDeIcingCapable = false;

    SHLP_IdentData ident;
    bool bRead;
    {
        CDeviceUse use(*this);
        bRead = m_pDevice->getIdentData(ident);
    }
    if (!bRead) {
        m_nRunningSystem = 0;
        return false;
    }
    // A unit of another family gets its own device object on the same open
    // port; the old one goes only after the new one holds the port.
    if (CFanFamily::adopt(m_pDevice, ident))
        setUpDevice();
    m_eFamily = CFanFamily::of(*m_pDevice).family;
    emit signalUnitIdentified(m_eFamily, ident.m_SerialNr);

    if (m_Options.hasSerialNumber()) {
        // The ec number is written by the update; a different number already
        // in the unit is worth a word first.
        if (m_Options.serialNumber.toUInt() != ident.m_SerialNr && ident.m_SerialNr != 0)
            m_pMessenger->show(CUpdateMessenger::MK_Information, catalogueText(TC_SerialNumberAlreadySetTitle),
                               catalogueText(TC_SerialNumberAlreadySet), true);
    } else {
        setSerialEntry(QString());
        if (ident.m_SerialNr != 0) {
            m_nSerialNumber = ident.m_SerialNr;
            setSerialEntry(QStringLiteral("%1").arg(ident.m_SerialNr));
        }
    }
    setVersions(QStringLiteral("%1").arg(ident.m_BoardVersion),
                CUpdateRules::versionText(ident.m_AppVersionMajor, ident.m_AppVersionMinor),
                CUpdateRules::bootloaderVersionText(ident.m_BootVersionMajor, ident.m_BootVersionMinor,
                                                    ident.m_RunningSystem, ident.m_VersionFlag));

    if (ident.m_RunningSystem > 3) {
        setStatus(QCoreApplication::translate("CMainDialogNew", "- Communication failed (corrupted sender address) - "));
        return false;
    }
    m_nRunningSystem = ident.m_RunningSystem;
    m_UnitBootloader.main = ident.m_BootVersionMajor;
    m_UnitBootloader.sub = ident.m_BootVersionMinor;
    m_UnitApplication.main = ident.m_AppVersionMajor;
    m_UnitApplication.sub = ident.m_AppVersionMinor;
    m_bVersionFlag = ident.m_VersionFlag != 0;
    m_bUpdateBootloader = m_bUpdateWifi = m_bUpdateApplication = false;
    m_bBootloaderGen1 = m_bUpdateImpossible = false;

    const SUpdatePlan plan = CUpdateRules::plan(ident, imageVersion(CPartitionTable::PT_BOOTLOADER1),
                                                imageVersion(CPartitionTable::PT_BOOTLOADER2),
                                                imageVersion(CPartitionTable::PT_APPLICATION),
                                                m_Options.forceBootloader, m_Options.forceApplication);
    if (plan.bootImagesOutOfSync) {
        m_pMessenger->show(CUpdateMessenger::MK_Warning, catalogueText(TC_BootloadersOutOfSyncTitle),
                           catalogueText(TC_BootloadersOutOfSync), true);
        return false;
    }
    m_bUpdateBootloader = plan.updateBootloader;
    m_bBootloaderGen1 = plan.bootloaderGen1;
    if (plan.updateImpossible) {
        m_bUpdateImpossible = true;
        m_pMessenger->show(CUpdateMessenger::MK_Critical, catalogueText(TC_UpdateNotPossibleTitle),
                           catalogueText(plan.refusalText), false);
    }
    m_bUpdateApplication = plan.updateApplication;
    m_bUpdateWifi = plan.updateWifi;
    // Kept while the sequence waits for the restart it asked for: the unit
    // then comes back with its new application. Any other identification
    // (another unit, a new start) decides afresh.
    m_bRebootAfterApplication = (m_bAwaitingRestart && m_bRebootAfterApplication) || plan.rebootAfterApplication;

    if (plan.deIcingCapable) {
        m_bDeIcingCapable = true;
        readDeIcing();
    }
    return true;
}

// The counters are an application message; a boot loader would leave the
// request unanswered and the box unchecked after a wasted second.
void CUpdateController::readDeIcing()
{
    if (m_nRunningSystem != 3) {
        setDeIcingChecked(false);
        return;
    }
    UINT32 nValue = 0;
    bool bRead;
    {
        CDeviceUse use(*this);
        bRead = m_pDevice->readWriteCounterValue(CPersCounter_ReadOnly::CNT_DeIcingMinSwitchOffTemp, &nValue, false);
    }
    setDeIcingChecked(bRead && nValue >= 1 && nValue <= 9);
}

void CUpdateController::decideState()
{
    const bool bAny = m_bUpdateBootloader || m_bUpdateApplication || m_bUpdateWifi;
    // A typed number that may not be written counts as none: the user is
    // asked for another.
    const quint32 nEntry = serialEntryValue();
    const quint32 nUsable = CUpdateRules::serialNumberAcceptable(nEntry, m_eFamily) ? nEntry : 0;
    const int nState = CUpdateRules::decideState(m_nRunningSystem, m_bUpdateImpossible, nUsable, bAny, m_bSwapUnknown);
    setState(nState);
    if (nState == CUpdateRules::ST_Ready && m_bAutoStart) {
        m_bAutoStart = false;
        QMetaObject::invokeMethod(this, &CUpdateController::runUpdate, Qt::QueuedConnection);
    }
}

void CUpdateController::setState(int nState)
{
    m_nState = nState;
    if (nState == CUpdateRules::ST_NoUnit) {
        setVersions(m_strBoard, QString(), QString());
        if (!m_Options.hasSerialNumber())
            setSerialEntry(QString());
        setDeIcingChecked(false);
    }
    emit signalState(nState);
    const QString strText = CUpdateRules::statusText(nState, m_Options.installAndTest, m_eFamily, familyName());
    if (!strText.isNull())
        setStatus(strText);
}

void CUpdateController::serialEntryEdited(const QString& strText)
{
    m_strSerialEntry = strText;
    // Only where a number is asked for: elsewhere the entry cannot be edited,
    // and with no unit there is nothing to update.
    if (m_nState != CUpdateRules::ST_SerialNeeded)
        return;
    // A number too low for the family would be written and then refused,
    // and the unit could never be updated again: refused before, here.
    const quint32 nValue = serialEntryValue();
    const bool bAllowed = CUpdateRules::serialNumberAcceptable(nValue, m_eFamily);
    emit signalUpdateAllowed(bAllowed);
    if (bAllowed)
        setStatus(catalogueText(TC_ReadyForUpdate));
    else if (nValue != 0)
        setStatus(catalogueText(TC_RefusedSerialTooLow));
}

void CUpdateController::cancelWaits()
{
    m_bCancelled = true;
    if (m_pWaitLoop)
        m_pWaitLoop->quit();
}
