#ifndef UPDATECONTROLLER_H
#define UPDATECONTROLLER_H

// The updater without its windows: it watches the serial ports for a unit,
// identifies it, decides with CUpdateRules what is due, shows its progress as
// one of the states 0 to 9 with a status line, and runs the update sequence
// through the unit's boot loader. The update dialog owns one and only shows
// what it signals; a program without windows can drive it the same way.
//
// Everything runs in the thread that owns it (the GUI thread). The uploads
// process pending events between data packets and the restart wait runs an
// event loop, so port notifications arrive in the middle of an update: a
// device search that would touch the port while the device is in use is
// postponed until the device is free again.

#include "UpdateOptions.h"
#include "UpdateProgress.h"
#include "UpdateRules.h"

#include "Firmware/FlashImageList.h"
#include "Firmware/PartitionTable.h"
#include "LLProtocol.h"
#include "PC/FanBase.h"
#include "SerialPortEnumerator.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>
#include <memory>

class CUpdateMessenger;
class QEventLoop;
class QObject;
class QTimer;

class CUpdateController : public QObject
{
    Q_OBJECT

public:
    // Where the controller finds units and images, and its time limits. The
    // defaults are the program's; tests shorten the times and feed ports.
    struct SEnvironment
    {
        CSerialPortEnumerator::PortSource portSource; // empty: the system's serial ports
        int portPollMs = CSerialPortEnumerator::DEFAULT_POLL_MS;
        QStringList unitPortPaths;                      // "-p PATH": reported as the unit's port
        QVector<CFlashImageList::SSource> imageSources; // versions for the decisions; empty: built in
        int identTimeoutMs = CFanBase::DEFAULT_IDENT_TIMEOUT_MS;
        UINT16 silencePolls = CLLProtocol::DEFAULT_SILENCE_POLLS;
        CFanBase::STransferPauses transferPauses;
        int reportIntervalMs = 10000; // current-value report of install-and-test mode
    };

    // pMessenger shows the boxes; not owned, must outlive the controller.
    // Auto-program's exit code when the unit must be restarted by hand
    // before anything more can be done (the advice is in the status line).
    static constexpr int ExitRestartNeeded = 2;

    CUpdateController(const SUpdateOptions& options, const SEnvironment& environment,
                      CUpdateMessenger* pMessenger, QObject* parent = nullptr);
    ~CUpdateController() override;

    // Starts watching the ports and runs the first device search. The ec
    // serial number is in the serial entry before, so that a unit without a
    // number can be updated (and auto-programmed) at once.
    void start();

    // ---- what the windows show ----
    int state() const { return m_nState; }
    QString statusText() const { return m_strStatus; }
    QString serialEntry() const { return m_strSerialEntry; }
    quint32 serialEntryValue() const;
    bool deIcingChecked() const { return m_bDeIcingChecked; }
    QString boardVersionText() const { return m_strBoard; }
    QString applicationVersionText() const { return m_strApplication; }
    QString bootloaderVersionText() const { return m_strBootloader; }
    // The images offered, for the 100 family ("Available Software").
    SImageVersion availableApplication() const { return m_AvailableApplication; }
    SImageVersion availableBootloader() const { return m_AvailableBootloader; }
    const SUpdateOptions& options() const { return m_Options; }

    // ---- what the last identification found ----
    int runningSystem() const { return m_nRunningSystem; }
    quint32 serialNumber() const { return m_nSerialNumber; }
    // The family of the identified unit (before any: the one of an unidentified port).
    EFamily family() const { return m_eFamily; }
    bool isFamily70() const { return m_eFamily == FAM_70; }
    bool updateBootloaderDue() const { return m_bUpdateBootloader; }
    bool updateApplicationDue() const { return m_bUpdateApplication; }
    bool updateWifiDue() const { return m_bUpdateWifi; }
    bool isBootloaderGen1() const { return m_bBootloaderGen1; }
    bool isUpdateImpossible() const { return m_bUpdateImpossible; }
    bool isRebootAfterApplication() const { return m_bRebootAfterApplication; }
    bool isDeIcingCapable() const { return m_bDeIcingCapable; }
    // A swap of the boot loaders went unanswered and the unit has not been
    // found again since: no update may run (a second swap would undo the
    // first one).
    bool isSwapOutcomeUnknown() const { return m_bSwapUnknown; }
    // The versions the unit reported (0.0 before an identification) and its
    // version flag, which asks for every image.
    SImageVersion unitBootloaderVersion() const { return m_UnitBootloader; }
    SImageVersion unitApplicationVersion() const { return m_UnitApplication; }
    bool hasVersionFlag() const { return m_bVersionFlag; }
    QString familyName() const;

    // The device object (replaced when a unit of the other family appears).
    CFanBase* device() const { return m_pDevice.get(); }
    CSerialPortEnumerator* enumerator() const { return m_pEnumerator; }

    // The window's display (a QTextEdit) for the unit's debug messages (debug mode).
    void setDebugOutput(QObject* pOutput);

    // True while the update sequence runs (or a single step of the debug
    // panel talks to the unit) and the window may not close: it may close
    // only while the sequence waits for the unit's restart.
    bool isUpdating() const { return (m_bSequenceRunning && !m_bAwaitingRestart) || m_bDeviceInUse; }
    bool isWaitingForRestart() const { return m_bAwaitingRestart; }
    // Auto-program mode before the update has started by itself.
    bool isAutoStartPending() const { return m_bAutoStart; }

public slots:
    // The device search: finds the unit's port, opens it and identifies the unit.
    void deviceListChanged();
    // The update sequence (the update button; auto-program invokes it queued).
    void runUpdate();
    // The serial number the user typed.
    void serialEntryEdited(const QString& strText);
    // The de-icing option; bChecked is what the check box shows now.
    void switchDeIcing(bool bChecked);
    // One current-value report (install-and-test mode).
    void reportCurrentValues();
    // The window closes: a restart wait ends, the sequence ends without success.
    void cancelWaits();

public:
    // Identification, decisions, states.
    bool evaluateDevice();
    void decideState();
    void setState(int nState);
    bool writeSerialNumber();

    // The upload steps. bShowCompleted: state 4 on success (a step run on its
    // own); the sequence shows state 4 only when everything succeeded.
    bool uploadApplication(bool bShowCompleted = true);
    bool uploadWifi(bool bShowCompleted = true);
    bool uploadWifiBridge(bool bShowCompleted = true);
    bool uploadBootloader(bool bShowCompleted = true);

    // At the end of a sequence: every partition it wrote reports the image's
    // version and a good CRC in the boot loader's table (the unit checks each
    // partition after writing it). A partition that fails is due again.
    bool verifyWrittenPartitions();

    // The step that runs, as the user sees it ("Step 2 of 3: WiFi firmware"); empty when none.
    QString stepText() const;
    // " - about 1 min 20 s left" style text of the expected time left.
    static QString timeLeftText(int nSeconds);
    // The progress of the update that runs or ran last.
    const CUpdateProgress& progress() const { return m_Progress; }

    // The text a failed step left for the status line; empty after success.
    QString failureText() const { return m_strFailure; }

signals:
    void signalState(int nState);
    void signalStatus(const QString& strText);
    void signalVersions(const QString& strBoard, const QString& strApplication, const QString& strBootloader);
    void signalSerialEntry(const QString& strText);
    // The serial number typed in state 5 makes the update possible (or not).
    void signalUpdateAllowed(bool bAllowed);
    void signalDeIcingChecked(bool bChecked);
    // The whole update, 0 to 100, weighted by the time each step is expected
    // to take; with the step that runs ("Step 2 of 3: WiFi firmware") and
    // the expected seconds left.
    void signalProgress(int nPercent);
    void signalStep(const QString& strStep, int nSecondsLeft);
    void signalReport(const QString& strText);
    void signalReportCleared();
    // A unit was identified (the family test panel is made for it).
    void signalUnitIdentified(EFamily family, quint32 nSerialNumber);
    // Auto-program mode: the update succeeded (100), or it cannot go on
    // without the user (ExitRestartNeeded); the program is to end with nExitCode.
    void signalFinished(int nExitCode);

private:
    // Marks an exchange with the unit on the stack: device searches wait.
    class CDeviceUse
    {
    public:
        explicit CDeviceUse(CUpdateController& controller)
            : m_Controller(controller)
            , m_bOuter(!controller.m_bDeviceInUse)
        {
            controller.m_bDeviceInUse = true;
        }
        ~CDeviceUse()
        {
            if (m_bOuter)
                m_Controller.m_bDeviceInUse = false;
        }
        CDeviceUse(const CDeviceUse&) = delete;
        CDeviceUse& operator=(const CDeviceUse&) = delete;

    private:
        CUpdateController& m_Controller;
        bool m_bOuter;
    };

    void searchDevice();

    // The steps the sequence will run for what is due now.
    QVector<CUpdateProgress::SStep> plannedSteps();
    CUpdateProgress::SStep stepOf(CPartitionTable::EPartType type, bool bSlow);
    void beginProgressStep(CPartitionTable::EPartType type, bool bSlow);
    // The step's image is written (and swapped in): the step counts whole.
    void endProgressStep();
    void onTransferChunk();
    void onTransferPause(int nKind, int nMs);
    void waitPause(int nMs);
    void emitProgress();

    bool runSequence();
    bool refuseUpdate();
    bool serialNumberRefused();
    bool failSequence();
    void showFailure();
    void noteWritten(CPartitionTable::EPartType type);
    const CFlashImageList& builtInImages();
    bool waitForRestart();
    bool uploadStep(CPartitionTable::EPartType type, bool bSlowMode, bool bShowCompleted);
    void fail(const QString& strText);
    void setStatus(const QString& strText);
    void setSerialEntry(const QString& strText);
    void setDeIcingChecked(bool bChecked);
    void setVersions(const QString& strBoard, const QString& strApplication, const QString& strBootloader);
    void setUpDevice();
    void readDeIcing();
    void runPendingSearch();
    // The version of the family's nPartType image, in the images decided by
    // or in the given ones; 0.0 when there is none.
    SImageVersion imageVersion(int nPartType) const { return imageVersion(m_Images, nPartType); }
    SImageVersion imageVersion(const CFlashImageList& images, int nPartType) const;
    CFlashImage::ESystem unitSystem() const;
    QString catalogueText(ECatalogueText entry) const;

    SUpdateOptions m_Options;
    SEnvironment m_Env;
    CUpdateMessenger* m_pMessenger;
    CFlashImageList m_Images;
    std::unique_ptr<CFlashImageList> m_pBuiltIn; // what uploadImage sends, loaded on first use
    std::unique_ptr<CFanBase> m_pDevice;
    CSerialPortEnumerator* m_pEnumerator;
    QTimer* m_pReportTimer;
    QDateTime m_ReportStart;
    QObject* m_pDebugOutput = nullptr;

    bool m_bAutoStart; // cleared when the update was started by itself
    EFamily m_eFamily = CFanFamily::Unidentified;
    quint32 m_nSerialNumber = 0;
    int m_nRunningSystem = 0;
    bool m_bUpdateBootloader = false;
    bool m_bUpdateApplication = false;
    bool m_bUpdateWifi = false;
    bool m_bBootloaderGen1 = false;
    bool m_bUpdateImpossible = false;
    bool m_bRebootAfterApplication = false;
    bool m_bDeIcingCapable = false;
    bool m_bSwapUnknown = false; // until the unit's port has gone and come back
    SImageVersion m_UnitBootloader, m_UnitApplication;
    bool m_bVersionFlag = false;

    int m_nState = CUpdateRules::ST_NoUnit;
    QString m_strStatus;
    QString m_strSerialEntry;
    bool m_bDeIcingChecked = false;
    QString m_strBoard, m_strApplication, m_strBootloader;
    SImageVersion m_AvailableApplication, m_AvailableBootloader;

    bool m_bDeviceInUse = false; // an exchange with the unit is on the stack
    bool m_bSearching = false;
    bool m_bSearchPending = false;
    bool m_bSequenceRunning = false;
    bool m_bAwaitingRestart = false; // the sequence waits for the unit: searches may run
    bool m_bCancelled = false;
    int m_nIdentifications = 0; // successful identifications so far
    QEventLoop* m_pWaitLoop = nullptr;
    QString m_strFailure;
    CUpdateProgress m_Progress;
    QElapsedTimer m_Clock; // the progress's time
    int m_nShownPercent = -1;
    int m_nShownSeconds = -1;
    int m_nPauseKind = -1; // the pause that runs; -1: none
    QString m_strStatusBeforePause;
    // Partition type -> the image version written into it by this sequence.
    QMap<int, SImageVersion> m_Written;
};

#endif // UPDATECONTROLLER_H
