// CUpdateController: the progress of the whole update (steps, share done,
// time left) and the transfer pauses, which wait in the event loop so that
// the window keeps repainting while the unit is given its time.

#include "UpdateController.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace {

// How often a pause moves the progress and its countdown.
constexpr int kPauseTickMs = 100;

QString stepName(CPartitionTable::EPartType type)
{
    switch (type) {
    case CPartitionTable::PT_BOOTLOADER1:
    case CPartitionTable::PT_BOOTLOADER2:
        return QCoreApplication::translate("CMainDialogNew", "Boot loader");
    case CPartitionTable::PT_APPLICATION:
        return QCoreApplication::translate("CMainDialogNew", "Application");
    case CPartitionTable::PT_WIFI:
        return QCoreApplication::translate("CMainDialogNew", "WiFi firmware");
    case CPartitionTable::PT_WIFI_BRIDGE:
        return QCoreApplication::translate("CMainDialogNew", "WiFi bridge firmware");
    default:
        return QString();
    }
}

} // namespace

CUpdateProgress::SStep CUpdateController::stepOf(CPartitionTable::EPartType type, bool bSlow)
{
    CUpdateProgress::SStep step;
    step.partType = type;
    step.name = stepName(type);
    step.slow = bSlow;
    if (const CFlashImage* pImage = builtInImages().findImage(type, unitSystem())) {
        step.blocks = pImage->blocks().size();
        for (const SMemBlock& block : pImage->blocks())
            step.chunks += (block.data.size() + CFanBase::TRANSFER_CHUNK - 1) / CFanBase::TRANSFER_CHUNK;
    }
    return step;
}

// In the order and under the conditions of runSequence.
QVector<CUpdateProgress::SStep> CUpdateController::plannedSteps()
{
    QVector<CUpdateProgress::SStep> steps;
    // The WiFi steps, and the restart that separates them from the
    // application, belong to units with a WiFi module.
    const bool bWifi = CFanFamily::info(m_eFamily).hasWifi;
    if (m_bRebootAfterApplication && bWifi && m_bUpdateWifi && !m_bBootloaderGen1)
        steps << stepOf(CPartitionTable::PT_WIFI_BRIDGE, false);
    if (m_bUpdateApplication && !m_bBootloaderGen1)
        steps << stepOf(CPartitionTable::PT_APPLICATION, false);
    if (m_bUpdateWifi && !m_bBootloaderGen1 && bWifi)
        steps << stepOf(CPartitionTable::PT_WIFI, true);
    if (m_bUpdateBootloader) {
        steps << stepOf(m_nRunningSystem == 2 ? CPartitionTable::PT_BOOTLOADER1 : CPartitionTable::PT_BOOTLOADER2,
                        false);
    }
    return steps;
}

void CUpdateController::beginProgressStep(CPartitionTable::EPartType type, bool bSlow)
{
    // A step run on its own (debug panel) is a whole update of one step.
    if (!m_bSequenceRunning || !m_Progress.beginStep(type, m_Clock.elapsed())) {
        m_Progress.start({ stepOf(type, bSlow) }, m_pDevice->transferPauses(), m_Clock.elapsed());
        m_Progress.beginStep(type, m_Clock.elapsed());
    }
    m_nShownPercent = -1;
    m_nShownSeconds = -1;
    emitProgress();
}

void CUpdateController::endProgressStep()
{
    m_Progress.stepDone(m_Clock.elapsed());
    emitProgress();
}

QString CUpdateController::stepText() const
{
    if (m_Progress.currentStep() < 0)
        return QString();
    return QCoreApplication::translate("CMainDialogNew", "Step %1 of %2: %3")
        .arg(m_Progress.currentStep() + 1)
        .arg(m_Progress.stepCount())
        .arg(m_Progress.stepName());
}

QString CUpdateController::timeLeftText(int nSeconds)
{
    if (nSeconds >= 60) {
        return QCoreApplication::translate("CMainDialogNew", "about %1 min %2 s left")
            .arg(nSeconds / 60)
            .arg(nSeconds % 60);
    }
    return QCoreApplication::translate("CMainDialogNew", "about %1 s left").arg(nSeconds);
}

void CUpdateController::emitProgress()
{
    if (!m_Progress.isActive())
        return;
    const int nPercent = m_Progress.percent();
    const int nSeconds = m_Progress.secondsLeft();
    if (nPercent != m_nShownPercent)
        emit signalProgress(nPercent);
    if (nPercent != m_nShownPercent || nSeconds != m_nShownSeconds)
        emit signalStep(stepText(), nSeconds);
    m_nShownPercent = nPercent;
    m_nShownSeconds = nSeconds;
}

void CUpdateController::onTransferChunk()
{
    m_Progress.chunkDone(m_Clock.elapsed());
    emitProgress();
}

// The pauses the user would otherwise wonder about get a word in the status
// line; the short one after each chunk of the slow pace does not.
void CUpdateController::onTransferPause(int nKind, int nMs)
{
    m_nPauseKind = nKind;
    m_strStatusBeforePause = m_strStatus;
    if (nKind == CFanBase::PAUSE_Settle)
        setStatus(QCoreApplication::translate("CMainDialogNew", "The %1 writes the received block into its memory ...")
                      .arg(familyName()));
    else if (nKind == CFanBase::PAUSE_SlowStart)
        setStatus(QCoreApplication::translate("CMainDialogNew",
                                              "The WiFi module of the %1 is starting: the transfer goes on in %2 s.")
                      .arg(familyName())
                      .arg((nMs + 999) / 1000));
}

// Waits the whole pause, never less, in an event loop: the window repaints
// and the progress moves meanwhile. The update and close buttons are off in
// the updating state, and device searches wait for the device (CDeviceUse),
// so nothing re-enters the transfer.
void CUpdateController::waitPause(int nMs)
{
    QElapsedTimer pause;
    pause.start();
    qint64 nCounted = 0;
    int nShownSeconds = (nMs + 999) / 1000;
    auto count = [&] {
        const qint64 nElapsed = qMin<qint64>(pause.elapsed(), nMs);
        m_Progress.pausePassed(int(nElapsed - nCounted), m_Clock.elapsed());
        nCounted = nElapsed;
        emitProgress();
        const int nSecondsLeft = int((nMs - nElapsed + 999) / 1000);
        if (m_nPauseKind == CFanBase::PAUSE_SlowStart && nSecondsLeft != nShownSeconds && nSecondsLeft > 0) {
            nShownSeconds = nSecondsLeft;
            setStatus(QCoreApplication::translate("CMainDialogNew",
                                                  "The WiFi module of the %1 is starting: the transfer goes on in %2 s.")
                          .arg(familyName())
                          .arg(nSecondsLeft));
        }
    };
    QTimer ticker;
    ticker.setInterval(kPauseTickMs);
    connect(&ticker, &QTimer::timeout, this, count);
    ticker.start();
    for (qint64 nLeft = nMs; nLeft > 0; nLeft = nMs - pause.elapsed()) {
        QEventLoop loop;
        QTimer::singleShot(int(nLeft), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        // -1: the application is quitting and no event loop runs any more;
        // the unit gets its pause all the same.
        if (loop.exec() < 0) {
            const qint64 nRest = nMs - pause.elapsed();
            if (nRest > 0)
                QThread::msleep(quint64(nRest));
            break;
        }
    }
    ticker.stop();
    count();
    if (m_nPauseKind != CFanBase::PAUSE_SlowChunk)
        setStatus(m_strStatusBeforePause);
    m_nPauseKind = -1;
}
