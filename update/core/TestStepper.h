#ifndef TESTSTEPPER_H
#define TESTSTEPPER_H

// The countdown of a test run, as a small state machine driven by one tick
// per second (the test panel's timer, or a test that calls tick()):
//
//   no file --load--> no case --apply case--> counting --last tick--> results taken
//                                   ^                                    |
//                                   +---- automatic, a next case --------+
//                                               (no next case: finished)
//
// Applying a case starts its wait time; a case without a wait time keeps the
// countdown as it stands, and a countdown at 0 takes no results. Applying
// another case, by hand or automatically, replaces the running countdown.

class CTestStepper
{
public:
    enum EState {
        ST_NoFile,
        ST_NoCase,
        ST_Counting,
        ST_ResultsTaken,
        ST_Finished
    };

    // What a tick asks for: take the results of the current case, then
    // (automatic mode) apply nNextCase.
    struct SStep
    {
        bool bRecord = false;
        int nNextCase = -1;
    };

    EState state() const { return m_eState; }
    int countdown() const { return m_nCountdown; }
    int currentCase() const { return m_nCase; }
    int caseCount() const { return m_nCaseCount; }
    bool isAutomatic() const { return m_bAutomatic; }
    // True while ticks change something.
    bool isCounting() const { return m_nCountdown > 0; }

    void setAutomatic(bool bAutomatic) { m_bAutomatic = bAutomatic; }
    // A file with nCaseCount cases was read; no case is selected, and a
    // countdown of the former file ends without results.
    void fileLoaded(int nCaseCount);
    // Case nCase was applied; nWaitSeconds < 0: the file gives no wait time.
    void caseApplied(int nCase, int nWaitSeconds);
    SStep tick();

private:
    EState m_eState = ST_NoFile;
    int m_nCaseCount = 0;
    int m_nCase = -1;
    int m_nCountdown = 0;
    bool m_bAutomatic = false;
};

#endif // TESTSTEPPER_H
