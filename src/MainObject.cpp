#include "MainObject.h"

#include "HLProtocolRecords.h"
#include "PC/FanBase.h"
#include "PC/FanFamily.h"
#include "SerialPortBinding.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QThread>

std::atomic<bool> wifiDataPolled { false };

namespace {

// Identity byte 7: the firmware part that runs; 3 is the application.
constexpr int kApplicationRunning = 3;

// Persistent counters behind the derived fields of the current values.
constexpr int kCntOperatingHours = 1;
constexpr int kCntFilterHours = 2;
constexpr int kCntDeicing = 39;
constexpr int kCntFanSupplyCharac = 41;
constexpr int kCntFanExtractCharac = 42;
constexpr int kCntFanCmdsSucceeded = 43;
constexpr int kCntFanCmdsFailed = 44;

QString versionText(int nMajor, int nMinor)
{
    return QStringLiteral("%1.%2").arg(nMajor).arg(nMinor, 2, 10, QLatin1Char('0'));
}

} // namespace

CMainObject::CMainObject(bool bFlag, QObject* parent)
    : CMainObject(bFlag, SMainObjectConfig(), parent)
{
}

CMainObject::CMainObject(bool bFlag, const SMainObjectConfig& config, QObject* parent)
    : QObject(parent)
    , m_pTimer(new QTimer(this))
    , m_bFlag(bFlag)
    , m_Config(config)
{
    // The one port binding of the program: every later device object works on it.
    m_pFan = CFanFamily::makeUnidentified(std::make_shared<CSerialPortBinding>());
    setUpDeviceObject();

    qRegisterMetaType<CMainObject::EConnectionState>("CMainObject::EConnectionState");
    qRegisterMetaType<SUnitPoll>("SUnitPoll");
    CFanValues::registerMetaType();
    CFanValues70::registerMetaType();
    qRegisterMetaType<CLogging_70::EMaxTimeSpan>("CLogging_70::EMaxTimeSpan");
    qRegisterMetaType<CLogging::EMaxTimeSpan>("CLogging::EMaxTimeSpan");
    qRegisterMetaType<QList<quint32>>("QList<quint32>");
    qRegisterMetaType<quint8*>("quint8*");
    qRegisterMetaType<quint8>("quint8");

    connect(m_pTimer, &QTimer::timeout, this, &CMainObject::on_Timer);
}

CMainObject::~CMainObject() = default;

void CMainObject::setConnectionState(EConnectionState state)
{
    m_eConnectionState = state;
    emit signalConnectionState(state, m_nSerialNr, isFamily70());
}

void CMainObject::changeConnectionState(EConnectionState state)
{
    if (state != m_eConnectionState)
        setConnectionState(state);
}

bool CMainObject::isFamily70() const
{
    return m_pFan->familyType() == FAM_70;
}

// The same set-up for every device object, whichever family it serves; the
// connections go with the object it replaces.
void CMainObject::setUpDeviceObject()
{
    CFanBase* pFan = m_pFan.get();
    pFan->setLinkSilencePolls(m_Config.nLinkSilencePolls);
    pFan->setIdentTimeout(m_Config.nIdentTimeoutMs);
    connect(pFan, &CFanBase::signalUserInfo, this, &CMainObject::signalUserInfo);
    // Only a family with a WiFi module emits these.
    connect(pFan, &CFanBase::signalUpdateWlanTabAndOKMsg, this, &CMainObject::signalUpdateWlanTabAndOKMsg);
    connect(pFan, &CFanBase::signalEnableButtons, this, &CMainObject::signalEnableButtons);
    connect(pFan, &CFanBase::signalNOKMsg, this, &CMainObject::signalNOKMsg);
    connect(pFan, &CFanBase::signalDelNOKMsg, this, &CMainObject::signalDelNOKMsg);
    connect(pFan, &CFanBase::signalDelOKMsg, this, &CMainObject::signalDelOKMsg);
    connect(pFan, &CFanBase::signalWifiStatus, this, &CMainObject::signalWifiStatus);
}

// Reads the identity and makes the device object match the unit's family.
bool CMainObject::identify(SHLP_IdentData& ident)
{
    if (!m_pFan->getIdentData(ident))
        return false;
    if (CFanFamily::adopt(m_pFan, ident)) {
        setUpDeviceObject();
        m_nPollCounter = 0; // the new object has not read the counters yet
    }
    m_nSerialNr = int(ident.m_SerialNr);
    m_strHWVer = QStringLiteral("%1").arg(ident.m_BoardVersion);
    // The boot loader's version, whether the port's first identification or
    // a later one in the timer succeeded: the detailed page's field keeps
    // one meaning however the unit was met.
    m_strBootlVer = versionText(ident.m_BootVersionMajor, ident.m_BootVersionMinor);
    m_strAppVer = versionText(ident.m_AppVersionMajor, ident.m_AppVersionMinor);
    emit signalIdentified(m_nSerialNr, isFamily70(), m_strBootlVer, m_strAppVer,
                          CFanFamily::of(*m_pFan).hasWifi
                              ? versionText(ident.m_WifiVersionMajor, ident.m_WifiVersionMinor)
                              : QString());
    return true;
}

void CMainObject::onComPortChanged(QString strPortName)
{
    // A port given up for another (or for none) is not tried again.
    if (strPortName != m_strRetryPort)
        m_strRetryPort.clear();
    if (strPortName == m_pFan->portName())
        return;
    m_strRetryPort.clear();
    // A port that is gone is no unit to poll: the window shows "not
    // connected" instead of a communication error that never ends.
    changeConnectionState(CS_NotConnected);
    m_pTimer->stop();
    m_nSerialNr = -1;
    m_nPollCounter = 0;
    if (strPortName.isEmpty()) {
        m_pFan->closePort();
        if (CFanFamily::adopt(m_pFan, CFanFamily::Unidentified))
            setUpDeviceObject();
        return;
    }

    if (!m_pFan->openPort(strPortName)) {
        // Another program may hold it (a terminal, the watch service of
        // another user): it is tried again at every tick, so the unit is
        // taken over once the port is free.
        emit signalPortUnavailable(strPortName, m_pFan->portBinding()->portHolder());
        m_strRetryPort = strPortName;
        m_pTimer->start(m_Config.nPollPeriodMs);
        return;
    }
    SHLP_IdentData ident;
    if (!identify(ident)) {
        changeConnectionState(CS_CommunicationError);
    } else {
        m_nAppVersionMajor = ident.m_AppVersionMajor;
        m_nAppVersionMinor = ident.m_AppVersionMinor;
        if (ident.m_RunningSystem == kApplicationRunning) {
            changeConnectionState(CS_Ok);
            on_Timer();
        } else {
            changeConnectionState(CS_CommunicationError);
            m_pFan->startApplication(0);
            pauseForStart();
        }
    }
    m_pTimer->start(m_Config.nPollPeriodMs);
}

// The unit restarts into its application; queued requests wait meanwhile.
// The pause ends early when the thread is asked to end.
void CMainObject::pauseForStart()
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < m_Config.nStartPauseMs && !stopRequested())
        QThread::msleep(quint32(qMin<qint64>(50, m_Config.nStartPauseMs - elapsed.elapsed())));
}

bool CMainObject::stopRequested() const
{
    return QThread::currentThread()->isInterruptionRequested();
}

void CMainObject::on_Timer()
{
    if (!m_strRetryPort.isEmpty()) {
        onComPortChanged(m_strRetryPort);
        return;
    }
    if (m_nSerialNr == -1) {
        SHLP_IdentData ident;
        if (!identify(ident)) {
            changeConnectionState(CS_CommunicationError);
            return;
        }
    }
    if (!pollCurrentValues())
        changeConnectionState(CS_CommunicationError);
}

// One poll: current state, the counters on every sixth poll, then the values.
bool CMainObject::pollCurrentValues()
{
    SUnitPoll poll;
    if (!m_pFan->readCurrentValues(poll))
        return false;
    const SFamilyInfo& family = poll.familyInfo();
    qDebug() << family.name;
    if (m_nPollCounter == 0 && !m_pFan->getCounters())
        return false;
    changeConnectionState(CS_Ok);
    m_nPollCounter = m_nPollCounter + 1 <= 5 ? m_nPollCounter + 1 : 0;

    const auto counter = [this](int nId) { return m_pFan->counterValue(nId); };
    poll.nSerialNr = m_nSerialNr;
    poll.strHWVer = m_strHWVer;
    poll.strBootloaderVersion = m_strBootlVer;
    poll.strApplicationVersion = m_strAppVer;
    poll.bDeicing = counter(kCntDeicing) != 0 && quint32(counter(kCntDeicing)) <= 9;
    poll.nFanSupplyCharac = (counter(kCntFanSupplyCharac) & 0x3F) - 1;
    poll.nFanExtractCharac = (counter(kCntFanExtractCharac) & 0x3F) - 1;
    poll.nFanCmdsSucceeded = quint32(counter(kCntFanCmdsSucceeded));
    poll.nFanCmdsFailed = quint32(counter(kCntFanCmdsFailed));
    poll.nOperatingHours = counter(kCntOperatingHours);
    poll.nFilterHours = counter(kCntFilterHours);
    // From application version 2 on; a family without a WiFi module has no
    // signal value to read (its value stays 0).
    if (m_nAppVersionMajor > 1) {
        if (family.hasWifi)
            poll.iRSSI = wifiSignal();
        wifiDataPolled = true;
    }
    emit signalPoll(poll);
    emitFamilySignal(poll);
    return true;
}

// The per-family signals of the values, for the windows that connect them.
void CMainObject::emitFamilySignal(const SUnitPoll& p)
{
    switch (p.family) {
    case FAM_100:
        emit signalCurrentValues(p.values100, p.nSerialNr, p.strHWVer, p.strBootloaderVersion, p.nOperatingHours,
                                 p.nFilterHours, p.bDeicing, p.nFanSupplyCharac, p.nFanExtractCharac,
                                 p.nFanCmdsSucceeded, p.nFanCmdsFailed, p.iRSSI);
        break;
    case FAM_70:
        emit signalCurrentValues70(p.values70, p.nSerialNr, p.strHWVer, p.strBootloaderVersion, p.nOperatingHours,
                                   p.nFilterHours, p.bDeicing, p.nFanSupplyCharac, p.nFanExtractCharac,
                                   p.nFanCmdsSucceeded, p.nFanCmdsFailed);
        break;
    }
}

// The module's signal value (dBm, signed); 100 when it cannot be read.
int CMainObject::wifiSignal()
{
    qint8 signal = 'x';
    return m_pFan->getWifiData(signal) ? int(signal) : SUnitPoll::RssiNotRead;
}

void CMainObject::retrievePersCounter()
{
    QStringList lstNames;
    QList<quint32> lstValues;
    if (m_pFan->getCounters()) {
        const int nCount = qMin(PersCounterCount, m_pFan->counters().size());
        for (int i = 0; i < nCount; ++i) {
            lstNames << m_pFan->counterName(i);
            lstValues << m_pFan->counters().at(i);
        }
    }
    emit signalPersCountersUpdated(lstNames, lstValues);
}

void CMainObject::setNetworkCredentials(QString strName, QString strPass, QString strKey, QString strEmail1,
                                        QString strEmail2, QString strZyventName, quint8 uCredType,
                                        quint8* uOthers)
{
    // False at once for a family without a WiFi module.
    const bool bSent = m_pFan->setNetworkCredentials(strName, strPass, strKey, strEmail1, strEmail2, strZyventName,
                                                     uCredType, uOthers);
    emit signalNetworkCredentialsSent(bSent);
}
