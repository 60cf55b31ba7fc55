#ifndef DEBUGDRAVIK70_H
#define DEBUGDRAVIK70_H

// The test panel of a 70-family unit: simulated sensor values and DIP
// switches (sent as message 16), the absolute humidities of the typed
// values, and test cases from the test file. The family has no flaps to
// move. The rules and the exchange with the unit are the CTestSession70's;
// this panel shows its inputs and forwards changes.

#include "DebugWidget.h"
#include "SimulationInputs.h"

class CTestSession70;
class QComboBox;
class QLineEdit;

class CDebugDravik70 : public CDebugWidget
{
    Q_OBJECT

public:
    explicit CDebugDravik70(CMainDialogNew* pDialog, QWidget* parent = nullptr);

    CTestSession70* session70() const { return m_pSession70; }

public slots:
    // Sends the inputs as simulated sensor values.
    void slotButtonSetSensorValues() override;
    // Shows the absolute humidities of the typed temperatures and humidities.
    void slotCalcHum();

private:
    void buildRows();
    SSimInputs70 readInputs() const;
    void showInputs();
    void inputsEdited() override;

    CTestSession70* m_pSession70 = nullptr;
    bool m_bShowing = false;

    QLineEdit* m_pTExtract = nullptr;
    QLineEdit* m_pTSupply = nullptr;
    QLineEdit* m_pRelHumExt = nullptr;
    QLineEdit* m_pRelHumSup = nullptr;
    QLineEdit* m_pCO2Ext = nullptr;
    QLineEdit* m_pCO2Sup = nullptr;
    QLineEdit* m_pAbsHumExt = nullptr;
    QLineEdit* m_pAbsHumSup = nullptr;
    QLineEdit* m_pAverHumExt = nullptr;
    QLineEdit* m_pAverTempSup = nullptr;
    QLineEdit* m_pComfortLevel = nullptr;
    QComboBox* m_pRoomArea = nullptr;
    QComboBox* m_pCooling = nullptr;
};

#endif // DEBUGDRAVIK70_H
