#ifndef UPDATERIG_H
#define UPDATERIG_H

// The update dialog against a simulated unit: the simulator runs on its own
// thread behind a symbolic link in a temporary folder, and the dialog sees
// that link as the unit's USB port (as "-p PATH" does), so plugging and
// unplugging take the same road as on USB. Time limits are short, the
// boot loader gets no pauses, and the boxes are recorded instead of shown.
//
//   CUpdateRig rig(CUpdateRig::unit(false, 1, "2.10", "2.10", 60000));
//   QVERIFY(rig.start());
//   CMainDialogNew* dialog = rig.openDialog(options);   // identifies at once
//   QCOMPARE(rig.controller()->state(), 1);

#include "MainDialogNew.h"
#include "UnitSimThread.h"
#include "UpdateMessenger.h"

#include <QList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// Every box the update would have shown; questions get `answer`. onShow runs
// while the box "is open" (the moment a user would act, e.g. restart the unit).
class CRecordingUpdateMessenger : public CUpdateMessenger
{
public:
    struct SBox
    {
        EKind kind;
        QString title;
        QString text;
        bool ofWindow;
    };

    bool show(EKind kind, const QString& strTitle, const QString& strText, bool bOfWindow) override;
    QStringList titles() const;

    QList<SBox> boxes;
    bool answer = true;
    std::function<void(const SBox&)> onShow;
};

class CUpdateRig
{
public:
    // A unit: family, running system (1, 2 boot loader, 3 application),
    // versions as "M.m", serial number, version flag.
    static SSimConfig unit(bool bFamily70, int nRunningSystem, const QString& strBoot, const QString& strApp,
                           quint32 nSerial, bool bVersionFlag = false);
    // The test's environment: no system ports, the link as the unit's port.
    CUpdateController::SEnvironment environment() const;

    explicit CUpdateRig(const SSimConfig& config);
    ~CUpdateRig();

    bool start();
    CUnitSimulator& sim() { return m_Unit->simulator(); }
    QString linkPath() const { return m_strLink; }

    // A dialog on the unit (identified when this returns). Image sources
    // other than the built-in ones change only the versions it decides by.
    CMainDialogNew* openDialog(const SUpdateOptions& options,
                               const QVector<CFlashImageList::SSource>& imageSources = {});
    CMainDialogNew* dialog() const { return m_pDialog.get(); }
    CUpdateController* controller() const { return m_pDialog->controller(); }
    CRecordingUpdateMessenger& messenger() { return m_Messenger; }

    // The pauses the boot loader is given in dialogs opened from now on (default: none).
    void setTransferPauses(const CFanBase::STransferPauses& pauses) { m_Pauses = pauses; }

    // Processes events until the controller shows nState; false after nTimeoutMs.
    bool waitForState(int nState, int nTimeoutMs = 10000);

private:
    QTemporaryDir m_Dir;
    QString m_strLink;
    std::unique_ptr<CUnitSimThread> m_Unit;
    CRecordingUpdateMessenger m_Messenger;
    std::unique_ptr<CMainDialogNew> m_pDialog;
    CFanBase::STransferPauses m_Pauses { 0, 0, 0 };
};

#endif // UPDATERIG_H
