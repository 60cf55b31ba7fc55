/*
 * Opens the unit's serial port, identifies the unit and, when its boot loader rather than its
 * application runs, asks it to start the application and identifies it again after a pause. open()
 * is the only entry point. Each failure returns its own exit code and leaves a text in
 * m_strFailure. identify() reads the identity and hands the device object to the family code, so
 * after EX_Ok m_pDevice is the family's object and m_nSerialNr is set.
 */
#include "UnitConnection.h"

#include "CtlContext.h"
#include "CtlExitCode.h"
#include "HLProtocolRecords.h"
#include "PC/FanBase.h"
#include "PC/FanFamily.h"
#include "SerialPortBinding.h"

#include <QElapsedTimer>
#include <QThread>

namespace {
// Identity byte 7: the firmware part that runs; 3 is the application.
constexpr int kApplicationRunning = 3;
}

CUnitConnection::CUnitConnection(CCtlContext& context)
    : m_Context(context)
{
}

CUnitConnection::~CUnitConnection() = default;

bool CUnitConnection::identify(int& nRunningSystem)
{
    SHLP_IdentData ident;
    // False when the unit gives no identity; each caller maps that to its own failure text, and
    // m_nSerialNr keeps its previous value (-1 before any success).
    if (!m_pDevice->getIdentData(ident))
        return false;
    // The new object, if one is needed, works on the port already open.
    CFanFamily::adopt(m_pDevice, ident);
    m_nSerialNr = int(ident.m_SerialNr);
    nRunningSystem = ident.m_RunningSystem;
    return true;
}

int CUnitConnection::open(int nStartPauseMs)
{
    m_strPort = m_Context.findUnitPort();
    // An empty name means no unit port was found; nothing is opened and m_pDevice stays empty.
    if (m_strPort.isEmpty()) {
        m_strFailure = CCtlContext::noUnitText();
        return EX_NoUnit;
    }
    m_pDevice = CFanFamily::makeUnidentified(std::make_shared<CSerialPortBinding>());
    if (!m_pDevice->openPort(m_strPort)) {
        const QString strHolder = m_pDevice->portBinding()->portHolder();
        // A non-empty holder separates a port locked by another program (EX_Locked) from one that
        // just failed to open.
        if (!strHolder.isEmpty()) {
            m_strFailure = tr("The port %1 is in use by another program: %2.").arg(m_strPort, strHolder);
            return EX_Locked;
        }
        m_strFailure = CCtlContext::portNotOpenedText(m_strPort);
        return EX_PortNotOpened;
    }
    int nRunning = 0;
    if (!identify(nRunning)) {
        m_strFailure = CCtlContext::noAnswerText(m_strPort);
        return EX_NoAnswer;
    }
    // The application already answers: no start request and no wait.
    if (nRunning == kApplicationRunning)
        return EX_Ok;
    m_pDevice->startApplication(0);
    QElapsedTimer elapsed;
    elapsed.start();
    // Waits up to nStartPauseMs (8000 by default) in 50 ms steps, ending early on a stop request,
    // in which case the second identification follows at once.
    while (elapsed.elapsed() < nStartPauseMs && !m_Context.stopRequested())
        QThread::msleep(50);
    if (!identify(nRunning)) {
        m_strFailure = tr("The unit on %1 did not answer after starting its application.").arg(m_strPort);
        return EX_NoAnswer;
    }
    // A second answer from the boot loader means the start request had no effect.
    if (nRunning != kApplicationRunning) {
        m_strFailure = tr("The unit on %1 runs its boot loader; its application did not start.").arg(m_strPort);
        return EX_Failed;
    }
    return EX_Ok;
}
