/*
 * Builds the update-dialog test rig: a simulator configuration from version strings, an
 * environment whose only unit port is a link in the rig's temporary folder, a dialog wired to the
 * recording messenger, and a polling wait on the controller's state. The messenger keeps every
 * box, runs the test's hook while the box is "open", and gives the preset answer only to
 * questions.
 */
#include "UpdateRig.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

namespace {

// Splits "M.m" at the dot, and a missing or non-numeric part becomes 0: "2.10" gives 2 and 10,
// while "3" gives 3 and 0.
void setVersion(const QString& strVersion, int& nMajor, int& nMinor)
{
    const QStringList parts = strVersion.split(QLatin1Char('.'));
    nMajor = parts.value(0).toInt();
    nMinor = parts.value(1).toInt();
}

// QSerialPort locks a port by the file name of its path: every rig gets a link name of its own.
QString uniqueLinkName()
{
    // The process id keeps names apart between test processes, and the counter keeps them apart
    // between rigs in one process.
    static int s_nCount = 0;
    return QStringLiteral("zyvent-unit-%1-%2").arg(QCoreApplication::applicationPid()).arg(++s_nCount);
}

} // namespace

bool CRecordingUpdateMessenger::show(EKind kind, const QString& strTitle, const QString& strText, bool bOfWindow)
{
    const SBox box { kind, strTitle, strText, bOfWindow };
    boxes.append(box);
    if (onShow)
        onShow(box);
    return kind == MK_Question ? answer : true;
}

QStringList CRecordingUpdateMessenger::titles() const
{
    QStringList list;
    for (const SBox& box : boxes)
        list << box.title;
    return list;
}

SSimConfig CUpdateRig::unit(bool bFamily70, int nRunningSystem, const QString& strBoot, const QString& strApp,
                            quint32 nSerial, bool bVersionFlag)
{
    SSimConfig config;
    config.clockSpeed = 0.0;
    config.restartDelayMs = 100;
    config.identity.family70 = bFamily70;
    config.identity.runningSystem = nRunningSystem;
    config.identity.serialNr = nSerial;
    config.identity.versionFlag = bVersionFlag ? 1 : 0;
    setVersion(strBoot, config.identity.bootMajor, config.identity.bootMinor);
    setVersion(strApp, config.identity.appMajor, config.identity.appMinor);
    return config;
}

CUpdateController::SEnvironment CUpdateRig::environment() const
{
    CUpdateController::SEnvironment env;
    // No system ports are reported, so the link in unitPortPaths is the only port handed over.
    env.portSource = [] { return QList<SSerialPortInfo>(); };
    env.portPollMs = 50;
    env.unitPortPaths = QStringList { m_strLink };
    env.identTimeoutMs = 1500;
    env.silencePolls = 300;
    env.transferPauses = m_Pauses;
    env.reportIntervalMs = 100;
    return env;
}

CUpdateRig::CUpdateRig(const SSimConfig& config)
{
    m_strLink = m_Dir.filePath(uniqueLinkName());
    SSimConfig withLink = config;
    withLink.linkPath = m_strLink;
    m_Unit = std::make_unique<CUnitSimThread>(withLink);
}

CUpdateRig::~CUpdateRig()
{
    // The order is explicit: the dialog, which talks over the link, goes before the simulator
    // thread behind it.
    m_pDialog.reset();
    m_Unit.reset();
}

bool CUpdateRig::start()
{
    // Short-circuits, so if the temporary folder that holds the link could not be made, the
    // simulator is never started.
    return m_Dir.isValid() && m_Unit->startUnit();
}

CMainDialogNew* CUpdateRig::openDialog(const SUpdateOptions& options,
                                       const QVector<CFlashImageList::SSource>& imageSources)
{
    CMainDialogNew::SSetup setup;
    setup.environment = environment();
    setup.environment.imageSources = imageSources;
    setup.pMessenger = &m_Messenger;
    m_pDialog = std::make_unique<CMainDialogNew>(options, setup);
    return m_pDialog.get();
}

bool CUpdateRig::waitForState(int nState, int nTimeoutMs)
{
    QDeadlineTimer deadline(nTimeoutMs);
    // Needs a dialog from openDialog(), since controller() goes through it. Each round processes
    // events for up to 20 ms and then waits 5 ms, so the deadline is checked about every 25 ms.
    while (controller()->state() != nState) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return true;
}
