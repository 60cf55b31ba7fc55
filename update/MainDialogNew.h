#ifndef MAINDIALOGNEW_H
#define MAINDIALOGNEW_H

// The one window of Update-Zyvent100. It shows what its CUpdateController
// finds and does (the state, the status line, the unit's versions, the
// progress) and forwards the user's clicks and typing to it; the decisions
// and the update sequence live in the controller.

#include "UpdateController.h"
#include "UpdateOptions.h"
#include "ZyventVersion.h"

#include <QDialog>
#include <functional>
#include <memory>

class CMessageBoxMessenger;
class CUpdateMessenger;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTextEdit;
class QVBoxLayout;

class CMainDialogNew : public QDialog
{
    Q_OBJECT

public:
    // The program's version, shown in the title (with the trailing blank it
    // has always had there).
    static constexpr const char* ProgramVersion = ZYVENT_VERSION " ";

    // How the dialog meets the world: the controller's environment (ports,
    // images, time limits) and the boxes (null: modal message boxes).
    struct SSetup
    {
        CUpdateController::SEnvironment environment;
        CUpdateMessenger* pMessenger = nullptr; // not owned
    };

    // Makes the family test panel for an identified unit; the dialog owns it.
    // In debug mode the dialog makes the family panels of CDebugWidget.
    using TestPanelFactory = std::function<QWidget*(CMainDialogNew* pDialog, EFamily family, quint32 nSerial)>;

    // The options in the order of the command line's m, fb, fa, fc, owner, ap,
    // ec, sn and d, then the test-values file.
    CMainDialogNew(bool bInstallAndTest, bool bForceBootloader, bool bForceApplication, bool bForceC, bool bOwner,
                   bool bAutoProgram, QString strSerialNumber, QString strIgnoredPort, bool bDebug,
                   QString strTestValuesPath, QWidget* parent = nullptr);
    CMainDialogNew(const SUpdateOptions& options, const SSetup& setup, QWidget* parent = nullptr);
    ~CMainDialogNew() override;

    CUpdateController* controller() const { return m_pController; }
    QString testValuesPath() const { return m_pController->options().testValuesPath; }
    // Panels made from now on come from this factory (debug mode).
    void setTestPanelFactory(TestPanelFactory factory) { m_TestPanelFactory = std::move(factory); }
    // The family test panel of the identified unit, or null.
    QWidget* testPanel() const { return m_pTestPanel; }
    // Where the dialog and its panels show their boxes.
    CUpdateMessenger* messenger() const { return m_pMessenger; }

    // Appends a paragraph to the text area; the debug and test panels write here.
    void appendDebugText(const QString& strText, bool bRepaint);

public slots:
    void on_ButtonClose_clicked();
    void on_ButtonBurn_clicked();
    void on_DeviceListChanged();
    void on_TextEditedIdentData();
    bool on_ButtonAppl_clicked();
    bool on_ButtonCC3200_clicked();
    bool on_ButtonCC3200bridge_clicked();
    bool on_ButtonBootLdr_clicked();
    void reject() override;
    void onTimerCurrentInfo();
    void on_ButtonDeIce_clicked(bool bChecked);

signals:
    // Auto-program mode: the update succeeded; the program ends with nExitCode
    // once control is back in its event loop.
    void signalQuit(int nExitCode);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWidgets();
    void connectController();
    void showState(int nState);
    void showStatus(const QString& strText);
    void showStep(const QString& strStep, int nSecondsLeft);
    void showVersions(const QString& strBoard, const QString& strApplication, const QString& strBootloader);
    void replaceTestPanel(EFamily family, quint32 nSerial);
    bool mayClose();

    std::unique_ptr<CMessageBoxMessenger> m_pBoxes;
    CUpdateMessenger* m_pMessenger = nullptr;
    CUpdateController* m_pController = nullptr;
    TestPanelFactory m_TestPanelFactory;

    QLabel* m_pTitle = nullptr;
    QLabel* m_pStatus = nullptr;
    QTextEdit* m_pTextArea = nullptr;
    QScrollArea* m_pTestPanelScroll = nullptr;
    QWidget* m_pTestPanelArea = nullptr;
    QVBoxLayout* m_pTestPanelLayout = nullptr;
    QWidget* m_pTestPanel = nullptr;
    QLineEdit* m_pSerial = nullptr;
    QLineEdit* m_pBoard = nullptr;
    QLineEdit* m_pApplication = nullptr;
    QLineEdit* m_pBootloader = nullptr;
    QGroupBox* m_pDeIceGroup = nullptr;
    QCheckBox* m_pDeIce = nullptr;
    QLineEdit* m_pAvailableApplication = nullptr;
    QLineEdit* m_pAvailableBootloader = nullptr;
    QLabel* m_pStep = nullptr;
    QProgressBar* m_pProgress = nullptr;
    QLabel* m_pWarning = nullptr;
    QPushButton* m_pBurn = nullptr;
    QPushButton* m_pClose = nullptr;
};

#endif // MAINDIALOGNEW_H
