/*
 * Keeps a test run's countdown state: fileLoaded resets it, caseApplied starts a case's wait, and
 * tick counts it down and says when to record.
 */
#include "TestStepper.h"

void CTestStepper::fileLoaded(int nCaseCount)
{
    m_nCaseCount = nCaseCount < 0 ? 0 : nCaseCount;
    m_nCase = -1;
    m_nCountdown = 0;
    m_eState = ST_NoCase;
}

void CTestStepper::caseApplied(int nCase, int nWaitSeconds)
{
    if (m_eState == ST_NoFile || nCase < 0 || nCase >= m_nCaseCount)
        return;
    m_nCase = nCase;
    if (nWaitSeconds >= 0)
        m_nCountdown = nWaitSeconds;
    m_eState = ST_Counting;
}

CTestStepper::SStep CTestStepper::tick()
{
    SStep step;
    if (m_nCountdown <= 0)
        return step;
    // Example: a countdown of 3 records nothing on the first two ticks; the third reaches 0 and
    // records.
    if (--m_nCountdown > 0)
        return step;
    step.bRecord = true;
    m_eState = ST_ResultsTaken;
    if (m_bAutomatic) {
        // After the last case, automatic mode finishes and nNextCase stays -1.
        if (m_nCase + 1 < m_nCaseCount)
            step.nNextCase = m_nCase + 1;
        else
            m_eState = ST_Finished;
    }
    return step;
}
