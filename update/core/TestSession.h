#ifndef TESTSESSION_H
#define TESTSESSION_H

// A test run of a family test panel without its window: the test file, the
// selected test case, its countdown and the exchange with the unit. Applying
// a case copies its row into the family's inputs and sends them as simulated
// sensor values; when the countdown ends, the unit's current state is read,
// its reaction written into the row's result cells and the file saved; in
// automatic mode the next case follows. The panel shows the inputs, the case
// list and the countdown and forwards the user's changes; a program without
// windows can run a test file the same way.
//
// Everything runs in the thread that owns the session (the GUI thread), and
// the device is always asked for anew: the update dialog replaces it when a
// unit of the other family appears.

#include "TestCaseRules.h"
#include "TestFile.h"
#include "TestStepper.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

class CFanBase;
class CUpdateMessenger;

class CTestSession : public QObject
{
    Q_OBJECT

public:
    using DeviceSource = std::function<CFanBase*()>;
    using BusyCheck = std::function<bool()>;

    // One tick of the countdown per second.
    static constexpr int DEFAULT_TICK_MS = 1000;

    // pMessenger shows the problems with the test file (not owned, may be
    // null: they go to the debug log only); device gives the unit's current
    // device object.
    CTestSession(const QString& strPath, CUpdateMessenger* pMessenger, DeviceSource device,
                 QObject* parent = nullptr);

    // While it returns true (an update writes the unit's flash) ticks wait.
    void setBusyCheck(BusyCheck busy) { m_Busy = std::move(busy); }
    void setTickInterval(int nMs) { m_Timer.setInterval(nMs); }
    bool isTicking() const { return m_Timer.isActive(); }

    const CTestFile& file() const { return m_File; }
    const CTestStepper& stepper() const { return m_Stepper; }
    int currentCase() const { return m_Stepper.currentCase(); }
    int countdown() const { return m_Stepper.countdown(); }
    // The file's required columns for this family, in the order they are checked.
    virtual const QStringList& requiredColumns() const = 0;

public slots:
    // Reads the test file again. On success the case list is replaced and the
    // case of the same name as the selected one is selected and applied again.
    // False when the file could not be read: everything stays as it was.
    bool reload();
    // Applies case nCase (ignored outside the file): inputs, countdown, values sent.
    void selectCase(int nCase);
    // One second of the countdown.
    void tick();
    void setAutomatic(bool bAutomatic) { m_Stepper.setAutomatic(bAutomatic); }
    // Sends the inputs as they are now; false when the unit did not take them.
    virtual bool sendValues() = 0;

signals:
    // The case list changed; nCurrent is the selected case or -1.
    void signalCasesChanged(const QStringList& names, int nCurrent);
    // The session selected a case by itself (automatic mode).
    void signalCurrentCase(int nCase);
    void signalCountdown(int nSeconds);
    // The inputs were changed from a test case.
    void signalInputsChanged();
    // The results of case nCase are in the file (bSaved: and on disk).
    void signalResultsRecorded(int nCase, bool bSaved);
    // The unit did not report its current state: nothing was recorded for
    // case nCase; strText says so to the user.
    void signalNothingRecorded(int nCase, const QString& strText);

protected:
    // Copies row nRow into the inputs.
    virtual void applyRow(int nRow) = 0;
    // Reads the unit's reaction; false when the unit did not answer.
    virtual bool readResults(QVector<CTestCaseRules::SResult>& results) = 0;
    CFanBase* device() const { return m_Device ? m_Device() : nullptr; }

private:
    void recordResults();
    void warn(const CTestFile::SProblem& problem);

    CTestFile m_File;
    CTestStepper m_Stepper;
    CUpdateMessenger* m_pMessenger;
    DeviceSource m_Device;
    BusyCheck m_Busy;
    QTimer m_Timer;
    bool m_bInTick = false;
};

#endif // TESTSESSION_H
