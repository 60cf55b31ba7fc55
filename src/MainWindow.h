#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "MainObject.h"
#include "MainWindowPages.h"
#include "MainWindowStatus.h"
#include "SelectedUnit.h"
#include "SerialPortEnumerator.h"

#include <QMainWindow>
#include <QStringList>

class CDBMessenger;
class CDetailedInfoTabBase;
class CExportFileDialogs;
class CGraphicsTab;
class CLogTables;
class CMainWindowPrompt;
class CMinuteLogTab;
class CMyGraphicsView;
class COverviewSceneBase;
class CPagePrompt;
class CSecLogTab;
class CSerialNrQuestion;
class CServiceTab;
class CTabBase;
class CWLANTab;

namespace Ui {
class CMainWindow;
}

// What the window is built with besides the supervisor and the tables: the
// service page (program option "s"), the unit's fixed port paths (option
// "p") and the boxes of the window, its pages and the database layer. Null
// boxes are the real ones.
struct SMainWindowSetup
{
    bool bServicePage = false;
    QStringList unitPortPaths;
    // The serial ports to watch (empty: the system's) and how often.
    CSerialPortEnumerator::PortSource portSource;
    int nPortPollMs = CSerialPortEnumerator::DEFAULT_POLL_MS;
    CMainWindowPrompt* pPrompt = nullptr;
    CPagePrompt* pPagePrompt = nullptr;
    CExportFileDialogs* pExportDialogs = nullptr;
    CDBMessenger* pDBMessenger = nullptr;           // the import's messages
    CSerialNrQuestion* pSerialNrQuestion = nullptr; // null: the serial-number dialog
};

// The one top-level window of Zyvent-Connect, in the UI thread: it follows
// the unit's port and tells the supervisor (in the worker thread, through
// queued connections), shows the connection and the unit's state, hands each
// polled value set to the overview, the detailed page and the minute log,
// keeps the serial-number chooser and the family of the pages in step with
// the unit, and runs the toolbar commands (retrieve, export, import, delete,
// about). The rules of what it shows live in CMainWindowPages and
// CMainWindowStatus.
class CMainWindow : public QMainWindow, public CSelectedUnit
{
    Q_OBJECT

public:
    // The supervisor and the tables are not owned and outlive the window.
    CMainWindow(CMainObject& mainObject, CLogTables& tables, const SMainWindowSetup& setup = SMainWindowSetup(),
                QWidget* parent = nullptr);
    ~CMainWindow() override;

    // Pixels between the widgets of the tool row.
    static constexpr int ToolRowSpacing = 6;

    // The unit chosen in the serial-number chooser; -1 when it is empty.
    int currentSerialNr(bool* pb70 = nullptr) const override;

    // The page object of the current tab; null for none.
    CTabBase* currentTab() const;
    CMainWindowPages::EPage currentPage() const;
    // Makes a page of the current family current; false when it has none.
    bool showPage(CMainWindowPages::EPage page);
    bool isFamily70() const { return m_b70; }

    COverviewSceneBase* overviewScene() const { return m_pScene; }
    CDetailedInfoTabBase* detailedInfoTab() const { return m_pDetailedInfoTab; }
    CGraphicsTab* graphicsTab() const { return m_pGraphicsTab; }
    CMinuteLogTab* minuteLogTab() const { return m_pMinuteLogTab; }
    CSecLogTab* secLogTab(int nSpan) const;
    CServiceTab* serviceTab() const { return m_pServiceTab; }
    CWLANTab* wlanTab() const { return m_pWLANTab; }

    // Size and place from the last run (settings key "MainWindowGeometry"),
    // brought back onto a screen where that place is on none; at the first
    // start a size inside the primary screen that shows the overview well.
    void placeOnScreen();
    // Remembers the size and place for the next start.
    void rememberPlacement() const;

    // The text of "only available for the tab pages ..." naming three to five titles.
    static QString onlyAvailableText(const QStringList& titles);

signals:
    // The port of the attached unit changed (empty: no unit).
    void signalComPortChanged(const QString& strPortName);

public slots:
    void reloadViews(bool bReloadSerialNrs);
    void reloadViews();

private slots:
    void onDeviceListChanged();
    void onConnectionStateChanged(CMainObject::EConnectionState eState, int iSerialNr, bool bDravik70);
    void onCurrentValues(CFanValues currentValues, int nSerialNr, QString strHWVer, QString strBootlVer,
                         int nOperatingHours, int nFilterHours, bool bDeicing, int nFanSupplyCharac,
                         int nFanExtractCharac, uint nFanCmdsSucceeded, uint nFanCmdsFailed, int iRSSI);
    void onCurrentValues(CFanValues currentValues, int nSerialNr, QString strHWVer, QString strBootlVer,
                         int nOperatingHours, int nFilterHours, bool bDeicing, int nFanSupplyCharac,
                         int nFanExtractCharac, uint nFanCmdsSucceeded, uint nFanCmdsFailed);
    void onCurrentValues70(CFanValues70 currentValues70, int nSerialNr, QString strHWVer, QString strBootlVer,
                           int nOperatingHours, int nFilterHours, bool bDeicing, int nFanSupplyCharac,
                           int nFanExtractCharac, uint nFanCmdsSucceeded, uint nFanCmdsFailed);
    void onExport();
    void onImport();
    void onAbout();
    void onRetrieveSecLog();
    void onDelete();
    void updateEnableStateToolbarControls();
    void onSecLogRetrievalProcess(int nPercentage, CLogging::EMaxTimeSpan secLogType);
    // Says once per port and holder that another program holds the unit's
    // port (the supervisor keeps trying).
    void onPortUnavailable(const QString& strPortName, const QString& strHolder);
    void switchDevice(bool bDravik70);

private:
    void connectSupervisor();
    // The tab page (a plain widget with a layout) that holds a page object.
    QWidget* newTabPage(QWidget* pPageObject, CMainWindowPages::EPage page, int nMargin = -1);
    void appendTab(CMainWindowPages::EPage page);
    CTabBase* tabOf(CMainWindowPages::EPage page) const;
    QString titleOf(CMainWindowPages::EPage page) const;
    QStringList titlesOf(const QVector<CMainWindowPages::EPage>& pages) const;
    void refreshSerialNumbers();
    void showUnitIndicator(const CMainWindowStatus::SIndicator& indicator);
    void showUnitStatus(bool b70, int nErrorStateCode, int nErrorField);
    void setScene(COverviewSceneBase* pScene);
    void setDetailedInfoTab(CDetailedInfoTabBase* pTab);
    void message(CMainWindowPrompt* pPrompt, bool bWarning, const QString& strText, bool bOfWindow = true);
    void importFile(const QString& strFileName);

    Ui::CMainWindow* ui;
    CMyGraphicsView* m_pView;
    QString m_strComPort;
    bool m_bSelectSerialPending = false;
    QString m_strPortFailure; // port and holder last told
    CMainObject& m_mainObject;
    CLogTables& m_tables;
    CSerialPortEnumerator* m_pEnumerator;
    COverviewSceneBase* m_pScene = nullptr;
    CDetailedInfoTabBase* m_pDetailedInfoTab = nullptr;
    CMinuteLogTab* m_pMinuteLogTab = nullptr;
    CSecLogTab* m_pQuarterHourTab = nullptr;
    CSecLogTab* m_pDayTab = nullptr;
    CSecLogTab* m_pMonthTab = nullptr;
    CGraphicsTab* m_pGraphicsTab = nullptr;
    CServiceTab* m_pServiceTab = nullptr;
    CWLANTab* m_pWLANTab = nullptr;
    bool m_b70 = false;

    SMainWindowSetup m_Setup;
    CMainWindowPages m_Pages;
    CMainWindowStatus m_Status;
    // The tab pages by CMainWindowPages::EPage; the service and WiFi pages
    // stay here while the 70 family has them out of the tab widget.
    QWidget* m_pTabPages[CMainWindowPages::PG_WLAN + 1] = {};
};

// The one main window, for code that has no other way to it; set while it exists.
extern CMainWindow* g_pMainWindow;

#endif // MAINWINDOW_H
