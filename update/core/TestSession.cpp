/*
 * Runs a test file against the unit case by case. reload reads the file and resets the stepper.
 * selectCase copies a row into the inputs through the subclass's applyRow, starts the stepper's
 * countdown and the timer, then sends the values. Each timer tick counts down, and on the last
 * tick recordResults reads the unit's reaction, writes it into that row and saves the file. The
 * file model, the stepper and the timer are shared by these steps. A case can be applied only
 * after a successful reload, because until then the stepper stays in ST_NoFile.
 */
#include "TestSession.h"

#include "UpdateMessenger.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>

CTestSession::CTestSession(const QString& strPath, CUpdateMessenger* pMessenger, DeviceSource device,
                           QObject* parent)
    : QObject(parent)
    , m_File(strPath)
    , m_pMessenger(pMessenger)
    , m_Device(std::move(device))
{
    // The interval is set here, but the timer only starts once selectCase applies a case.
    m_Timer.setInterval(DEFAULT_TICK_MS);
    connect(&m_Timer, &QTimer::timeout, this, &CTestSession::tick);
}

void CTestSession::warn(const CTestFile::SProblem& problem)
{
    qDebug() << "CTestSession:" << problem.text << problem.detail;
    if (!m_pMessenger)
        return;
    QString strText = problem.text;
    if (!problem.detail.isEmpty())
        strText += QLatin1Char('\n') + problem.detail;
    m_pMessenger->show(CUpdateMessenger::MK_Warning, QCoreApplication::applicationName(), strText, false);
}

bool CTestSession::reload()
{
    const QStringList oldNames = m_File.caseNames();
    const int nOld = m_Stepper.currentCase();
    // The selection is kept by name, so it survives reordering: if the old case 2 was "B" and the
    // new file lists "B" first, case 0 is applied again; a vanished name gives -1 and nothing is
    // applied.
    const QString strSelected = nOld >= 0 && nOld < oldNames.size() ? oldNames.at(nOld) : QString();

    // A warning box can run its own event loop in which the session may be deleted, so after each
    // warn the pointer is checked before any member is touched.
    QPointer<CTestSession> self(this);
    CTestFile::SProblem problem;
    if (!m_File.load(&problem)) {
        warn(problem);
        return false;
    }
    const QString strMissing = m_File.firstMissingColumn(requiredColumns());
    if (!strMissing.isNull()) {
        // Loading goes on: the cases can still run with the columns they have.
        warn({ CTestFile::tr("Missing column in test file ('%1').").arg(strMissing), QString() });
        if (!self)
            return false;
    }

    const QStringList names = m_File.caseNames();
    // This resets the countdown to 0, so a countdown of the former file ends without results, and
    // the next tick stops the timer.
    m_Stepper.fileLoaded(names.size());
    emit signalCountdown(m_Stepper.countdown());
    const int nSelected = strSelected.isNull() ? -1 : names.indexOf(strSelected);
    emit signalCasesChanged(names, nSelected);
    if (nSelected >= 0)
        selectCase(nSelected);
    return true;
}

void CTestSession::selectCase(int nCase)
{
    // The ST_NoFile check keeps cases from applying before the first successful reload.
    if (nCase < 0 || nCase >= m_File.caseCount() || m_Stepper.state() == CTestStepper::ST_NoFile)
        return;
    applyRow(nCase);
    emit signalInputsChanged();
    // A negative wait time, meaning none is given in the file, keeps the countdown as it stands.
    m_Stepper.caseApplied(nCase, CTestCaseRules::waitSeconds(m_File, nCase));
    m_Timer.start();
    emit signalCountdown(m_Stepper.countdown());
    sendValues();
}

void CTestSession::tick()
{
    // A box shown while results are saved runs an event loop of its own, in
    // which the timer goes on; the case in hand is finished first.
    if (m_bInTick)
        return;
    // A busy tick returns without stopping the timer, so the countdown pauses rather than ends.
    if (m_Busy && m_Busy())
        return;
    // Once the countdown is 0 (after the last tick, or a case applied with none), the timer stops
    // until the next selectCase.
    if (!m_Stepper.isCounting()) {
        m_Timer.stop();
        return;
    }
    // The flag is set before recording, so a nested tick from a box's event loop returns at once.
    // If the session was deleted meanwhile, the flag is never reset, because nothing of it
    // remains.
    m_bInTick = true;
    QPointer<CTestSession> self(this);
    const CTestStepper::SStep step = m_Stepper.tick();
    emit signalCountdown(m_Stepper.countdown());
    if (step.bRecord)
        recordResults();
    if (!self)
        return;
    m_bInTick = false;
    // The panel is told first, so that its selection matches before the case is applied.
    if (step.nNextCase >= 0) {
        emit signalCurrentCase(step.nNextCase);
        selectCase(step.nNextCase);
    }
}

void CTestSession::recordResults()
{
    QVector<CTestCaseRules::SResult> results;
    const int nCase = m_Stepper.currentCase();
    if (!readResults(results)) {
        qDebug() << "CTestSession::recordResults: no current state from the unit; nothing recorded";
        // Its boot loader does not know the request: a common reason, worth naming.
        const QStringList names = m_File.caseNames();
        emit signalNothingRecorded(
            nCase, tr("Test case '%1': no results recorded. The unit did not report its current state; it "
                      "reports it only while its application runs, not while its boot loader runs.")
                       .arg(nCase >= 0 && nCase < names.size() ? names.at(nCase) : QString()));
        return;
    }
    if (nCase < 0)
        return;
    CTestCaseRules::writeResults(m_File, nCase, results);
    CTestFile::SProblem problem;
    QPointer<CTestSession> self(this);
    const bool bSaved = m_File.save(&problem);
    if (!bSaved) {
        // The results stay in the model; the next save that succeeds writes them.
        warn(problem);
        if (!self)
            return;
    }
    emit signalResultsRecorded(nCase, bSaved);
}
