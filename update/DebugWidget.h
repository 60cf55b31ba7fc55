#ifndef DEBUGWIDGET_H
#define DEBUGWIDGET_H

// The service panel of the update dialog in debug mode (-d): one button per
// single device operation, whose text goes into the dialog's text area, the
// secondary-log reports with their span and selection, the dialog's upload
// steps, and the test-case controls that the family panels (CDebugZyvent100,
// CDebugDravik70) put to use with their CTestSession. The operations
// themselves live in CDebugReports and the sessions; this widget shows their
// results and forwards clicks.
//
// The dialog replaces the panel at every identification, also at the one the
// panel's own "Get Ident" starts; it deletes the old panel later, once the
// button's handler has returned.

#include "PC/FanFamily.h"

#include <QStringList>
#include <QWidget>

class CFanBase;
class CMainDialogNew;
class CTestSession;
class CUpdateMessenger;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLCDNumber;
class QLineEdit;
class QPushButton;

class CDebugWidget : public QWidget
{
    Q_OBJECT

public:
    CDebugWidget(CMainDialogNew* pDialog, QWidget* parent = nullptr);
    ~CDebugWidget() override;

    // The family panel for an identified unit (the dialog's test panel in debug mode).
    static QWidget* makePanel(CMainDialogNew* pDialog, EFamily family, quint32 nSerialNumber);

    // The family panel's test run; null in a bare CDebugWidget.
    CTestSession* session() const { return m_pSession; }
    // The test case selected in the test-case box (its file row), or -1.
    int testCaseRow() const;

public slots:
    virtual void slotButtonSetSensorValues();
    virtual void ReloadTestFile();
    virtual void comboTestCase_curIndexChanged(int nIndex);
    // One second of the test case's countdown (the session's timer calls the same).
    virtual void slotTimerTimeOutAll();

public:
    // Applies the test case of box item nIndex.
    virtual void applyTestCase(int nIndex);

public slots:
    void slotCheckSecLog();
    void slotEraseSecLog();
    void slotRepSecLog();
    void slotCalcAveSenVal();
    void slotGetSecLogCnt();
    void slotButtonRepCnt();
    void slotButtonSwap();
    void slotButtonIdent();
    void slotButtonClearLog();
    void slotButtonRepTime();
    void slotButtonRepPrimLog();
    void slotButtonDumpMem();
    void slotButtonGetPT();
    void slotButtonWifiDataDebug();

protected:
    // The area below the common rows, for the family's controls.
    QWidget* familyArea() const { return m_pFamilyArea; }
    CMainDialogNew* dialog() const { return m_pDialog; }
    // The dialog's current device object (it changes with the unit's family).
    CFanBase* device() const;
    CUpdateMessenger* messenger() const;
    QString testFilePath() const { return m_strTestFilePath; }
    // Takes over a family's test run (owned from now on) and wires it to the
    // test-case box, the counter display and the automatic-test-mode box.
    void setSession(CTestSession* pSession);
    // Appends one report to the dialog's text area; a null text appends nothing.
    void report(const QString& strText);

    // Room between groups of controls; it gives way when the window is narrow.
    static void addRoom(QHBoxLayout* pRow, int nPixels);
    // A named box of a DIP-switch input's items.
    static QComboBox* itemBox(const QStringList& items, const QString& strName);
    // A labelled edit of the family's inputs, nWidth pixels wide (0: wide
    // enough for an absolute humidity); typing in it calls inputsEdited().
    QLineEdit* addEdit(QHBoxLayout* pRow, const QString& strLabel, const QString& strName, int nWidth = 60);
    // The user changed one of the family's inputs.
    virtual void inputsEdited() { }

private:
    void buildCommonArea();
    QPushButton* addButton(QHBoxLayout* pRow, const char* pszText, const QString& strName);
    void fillTestCaseBox(const QStringList& names, int nCurrent);
    void showCurrentCase(int nCase);

    CMainDialogNew* m_pDialog;
    QWidget* m_pCommonArea = nullptr;
    QWidget* m_pFamilyArea = nullptr;
    QLineEdit* m_pDumpAddress = nullptr;
    QCheckBox* m_pAutomatic = nullptr;
    QComboBox* m_pSpan = nullptr;
    QComboBox* m_pTestCase = nullptr;
    QButtonGroup* m_pReportSelection = nullptr;
    QLCDNumber* m_pCounter = nullptr;
    QString m_strTestFilePath;
    CTestSession* m_pSession = nullptr;
};

#endif // DEBUGWIDGET_H
