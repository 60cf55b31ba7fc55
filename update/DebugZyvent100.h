#ifndef DEBUGZYVENT100_H
#define DEBUGZYVENT100_H

// The test panel of a 100-family unit: simulated sensor values and DIP
// switches (sent as message 16), the absolute humidities of the typed
// values, test cases from the test file, and single flap moves with the
// flaps' statistics. The rules and the exchange with the unit are the
// CTestSession100's; this panel shows its inputs and forwards changes.

#include "DebugWidget.h"
#include "SimulationInputs.h"

class CTestSession100;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

class CDebugZyvent100 : public CDebugWidget
{
    Q_OBJECT

public:
    CDebugZyvent100(CMainDialogNew* pDialog, quint32 nSerialNumber, QWidget* parent = nullptr);

    CTestSession100* session100() const { return m_pSession100; }

public slots:
    // Shows the absolute humidities of the typed temperatures and humidities.
    void slotCalcHum();
    // Sends the inputs as simulated sensor values.
    void slotButtonSetValues();
    // Drives flap iVent (0 extract, 1 second room, 2 supply, 3 bypass) to the
    // checked position; nothing without one.
    void onButonMoveVent_clicked(int iVent);
    // Appends the flaps' statistics to the dialog's text area.
    void on_ButtonGetVentInfo_clicked();

private:
    void buildRows(quint32 nSerialNumber);
    QGroupBox* buildFlapGroup();
    SSimInputs100 readInputs() const;
    void showInputs();
    void inputsEdited() override;

    CTestSession100* m_pSession100 = nullptr;
    bool m_bShowing = false;

    QLineEdit* m_pTOutdoor = nullptr;
    QLineEdit* m_pTExtract = nullptr;
    QLineEdit* m_pTExhaust = nullptr;
    QLineEdit* m_pTSupply = nullptr;
    QLineEdit* m_pRelHumOut = nullptr;
    QLineEdit* m_pRelHumExt = nullptr;
    QLineEdit* m_pCO2 = nullptr;
    QLineEdit* m_pAbsHumOut = nullptr;
    QLineEdit* m_pAbsHumExt = nullptr;
    QLineEdit* m_pAverHumExt = nullptr;
    QLineEdit* m_pAverTempOut = nullptr;
    QLineEdit* m_pComfortLevel = nullptr;
    QCheckBox* m_pHumReduction = nullptr;
    QComboBox* m_pRoomArea = nullptr;
    QComboBox* m_pCooling = nullptr;
    QComboBox* m_pSecondRoomFlow = nullptr;
    QCheckBox* m_pDipCheck = nullptr;
    QButtonGroup* m_pPosition = nullptr;
};

#endif // DEBUGZYVENT100_H
