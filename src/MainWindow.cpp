/*
 * Builds and runs the main window: the constructor creates the tab pages, connects the supervisor
 * and the port enumerator, and lets switchDevice fill the overview, detailed and graphics pages
 * for the current family. Port changes found by the enumerator go out as signalComPortChanged.
 * Connection states and value sets come back from the supervisor and drive the indicators, the
 * serial-number chooser and the pages. When the unit's family changes, switchDevice swaps the
 * family-specific page objects, points the log pages at that family's tables, and removes or
 * restores the service and WiFi tabs. The tab pages are kept in m_pTabPages by page, so a removed
 * tab can be put back later.
 */
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "DataDict.h"
#include "DetailedInfoTab.h"
#include "DetailedInfoTab70.h"
#include "GraphicsTab.h"
#include "MainWindowPromptBoxes.h"
#include "MinuteLogTab.h"
#include "MyGraphicsView.h"
#include "OverviewScene.h"
#include "OverviewScene70.h"
#include "SecLogTab.h"
#include "ServiceTab.h"
#include "WLANTab.h"
#include "WaitCursor.h"
#include "WindowPlacement.h"
#include "db/LogTables.h"
#include "db/MinuteLogDB.h"
#include "db/MinuteLogDB70.h"
#include "db/SecLogDB.h"
#include "db/SecLogDB70.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QVBoxLayout>

// Set at the end of the constructor and cleared in the destructor only while it still points at
// that window.
CMainWindow* g_pMainWindow = nullptr;

namespace {
const char* const kGeometryKey = "MainWindowGeometry";
}

using EPage = CMainWindowPages::EPage;

// Members start in the header's declaration order. The enumerator watches the setup's port source
// at its poll interval when one is given, and otherwise uses its own default.
CMainWindow::CMainWindow(CMainObject& mainObject, CLogTables& tables, const SMainWindowSetup& setup,
                         QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::CMainWindow)
    , m_pView(new CMyGraphicsView)
    , m_mainObject(mainObject)
    , m_tables(tables)
    , m_pEnumerator(setup.portSource ? new CSerialPortEnumerator(setup.portSource, setup.nPortPollMs, this)
                                     : new CSerialPortEnumerator(this))
    , m_Setup(setup)
    , m_Pages(setup.bServicePage)
{
    // Only the window prompt gets a fallback here, so every later message and question can call
    // through m_Setup.pPrompt without a null check.
    if (!m_Setup.pPrompt)
        m_Setup.pPrompt = CMainWindowPromptBoxes::instance();
    // The enumerator gets the setup's fixed unit port paths before its first scan in
    // onDeviceListChanged below.
    m_pEnumerator->setUnitPortPaths(setup.unitPortPaths);

    ui->setupUi(this);
    // Taken out of the layout, then deleted: the window has no status bar.
    QStatusBar* pStatusBar = ui->statusBar;
    setStatusBar(nullptr);
    delete pStatusBar;
    // Cleared so that the ui struct holds no pointer to the deleted bar.
    ui->statusBar = nullptr;
    // Stays hidden until onSecLogRetrievalProcess reports a running retrieval.
    ui->progressSecLog->hide();
    // The tool row must fit a 1024 px screen in German with every indicator:
    // its gaps are narrower than the form's, its groups still set apart.
    ui->layoutToolArea->setSpacing(ToolRowSpacing);
    // Where room is short the captions give way; the chooser keeps the
    // whole serial number of each unit it lists.
    // (A set minimum width would stand for its whole width in the layout.)
    ui->m_pComboSerialNr->setSizePolicy(QSizePolicy::Fixed, ui->m_pComboSerialNr->sizePolicy().verticalPolicy());
    ui->m_pComboSerialNr->setMinimumWidth(0);
    // The indicators stand no taller than the chooser beside them.
    const int nIndicatorHeight = ui->m_pComboSerialNr->sizeHint().height() - 4;
    ui->labelConnectionStateIndicator->setMaximumHeight(nIndicatorHeight);
    ui->labelErrorStateIndicator->setMaximumHeight(nIndicatorHeight);
    m_pView->setFrameShape(QFrame::NoFrame);

    // Tab pages first (empty), so that switchDevice can fill the family's pages.
    newTabPage(m_pView, CMainWindowPages::PG_Overview, 0);
    // Left empty here; setDetailedInfoTab and switchDevice add the family's page object to this
    // layout.
    newTabPage(nullptr, CMainWindowPages::PG_DetailedInfo);
    newTabPage(nullptr, CMainWindowPages::PG_Graphics);

    // Sets the initial indicators and loads the chooser from the tables. No scene exists yet, so
    // nothing is marked old, and without CS_Ok switchDevice is not called from there.
    onConnectionStateChanged(CMainObject::CS_NotConnected, -1, false);
    // m_b70 starts false, so the family-change branch, which uses the log tabs not built yet, is
    // skipped. Only the missing scene, detailed tab and graphics tab are created.
    switchDevice(false);

    m_pMinuteLogTab = new CMinuteLogTab(m_tables.minute100(), this);
    // The span argument 0, 1 or 2 is the same number that secLogTab maps back to these three tabs.
    m_pQuarterHourTab = new CSecLogTab(m_tables.sec100(), 0, this);
    m_pDayTab = new CSecLogTab(m_tables.sec100(), 1, this);
    m_pMonthTab = new CSecLogTab(m_tables.sec100(), 2, this);
    newTabPage(m_pMinuteLogTab, CMainWindowPages::PG_MinuteLog);
    newTabPage(m_pQuarterHourTab, CMainWindowPages::PG_QuarterHour);
    newTabPage(m_pDayTab, CMainWindowPages::PG_Day);
    newTabPage(m_pMonthTab, CMainWindowPages::PG_Month);
    // The service page exists only when the setup asks for it; m_pServiceTab stays null otherwise
    // and every later use checks for that.
    if (m_Pages.hasServicePage()) {
        m_pServiceTab = new CServiceTab;
        newTabPage(m_pServiceTab, CMainWindowPages::PG_Service);
    }
    SWLANTabSeams wlanSeams;
    wlanSeams.pPrompt = m_Setup.pPagePrompt;
    m_pWLANTab = new CWLANTab(nullptr, wlanSeams);
    newTabPage(m_pWLANTab, CMainWindowPages::PG_WLAN);
    // Adds the tabs in the 100 family's order. appendTab takes each title from its page object, so
    // all page objects must exist by this point.
    for (EPage page : m_Pages.order(false))
        appendTab(page);

    if (m_pServiceTab)
        m_pServiceTab->setVisible(!m_b70);
    m_pWLANTab->setVisible(!m_b70);
    ui->tabWidget->setCurrentIndex(0);

    // Called after the service and WiFi tabs exist, because it also connects them to the
    // supervisor.
    connectSupervisor();
    g_pMainWindow = this;
    connect(m_pEnumerator, &CSerialPortEnumerator::deviceDiscovered, this, &CMainWindow::onDeviceListChanged);
    connect(m_pEnumerator, &CSerialPortEnumerator::deviceRemoved, this, &CMainWindow::onDeviceListChanged);
    m_pEnumerator->setUpNotifications();
    // A first scan picks up a unit that is already attached at start.
    onDeviceListChanged();
    updateEnableStateToolbarControls();
}

// The global is cleared only if it still points here, so it never dangles after this window is
// gone.
CMainWindow::~CMainWindow()
{
    if (g_pMainWindow == this)
        g_pMainWindow = nullptr;
    // The widget tree is torn down after this body: a tab widget losing its
    // pages or a chooser losing its items must not call back into it.
    disconnect(ui->tabWidget, nullptr, this, nullptr);
    disconnect(ui->m_pComboSerialNr, nullptr, this, nullptr);
    // The enumerator is a child of the window and is destroyed after this body; without the
    // disconnect, a removal signal could reach the half-destroyed window.
    disconnect(m_pEnumerator, nullptr, this, nullptr);
    // The view goes with the widget tree; the scene must not outlive it.
    m_pView->setScene(nullptr);
    // The scene is deleted only after the view no longer refers to it; ui goes last.
    delete m_pScene;
    delete ui;
}

// Collects the available area of every screen with the primary first, so areas.first() is the
// primary's. A missing or unreadable stored geometry falls back to a first placement inside the
// primary area, sized from the minimum size hint. A restored geometry is moved only when
// CWindowPlacement returns a different, reachable rectangle.
void CMainWindow::placeOnScreen()
{
    QScreen* pPrimary = QGuiApplication::primaryScreen();
    if (!pPrimary)
        return;
    QVector<QRect> areas { pPrimary->availableGeometry() };
    for (QScreen* pScreen : QGuiApplication::screens()) {
        if (pScreen != pPrimary)
            areas << pScreen->availableGeometry();
    }
    const QSize minimum = minimumSizeHint();
    const QByteArray remembered = QSettings().value(QLatin1String(kGeometryKey)).toByteArray();
    // Empty means nothing was stored, as at the first start.
    if (remembered.isEmpty() || !restoreGeometry(remembered)) {
        setGeometry(CWindowPlacement::firstPlacement(areas.first(), minimum));
        return;
    }
    const QRect placed = CWindowPlacement::reachablePlacement(geometry(), areas, minimum);
    if (placed != geometry())
        setGeometry(placed);
}

void CMainWindow::rememberPlacement() const
{
    // Written under the same key that placeOnScreen reads back.
    QSettings().setValue(QLatin1String(kGeometryKey), saveGeometry());
}

void CMainWindow::connectSupervisor()
{
    // Registered by name so that queued connections from the worker thread can carry arguments of
    // these types.
    qRegisterMetaType<QList<quint32>>("QList<quint32>");
    qRegisterMetaType<quint8*>("quint8*");
    qRegisterMetaType<quint8>("quint8");

    // A new choice reloads the pages without rereading the serial numbers. qOverload picks the
    // overload without arguments, since reloadViews is overloaded.
    connect(ui->m_pComboSerialNr, &CComboSerialNrFilter::serialNrChanged, this,
            qOverload<>(&CMainWindow::reloadViews));
    connect(&m_mainObject, &CMainObject::signalConnectionState, this, &CMainWindow::onConnectionStateChanged);
    // Binds the overload that takes the RSSI value; the other overload forwards to it with RSSI 0.
    connect(&m_mainObject, &CMainObject::signalCurrentValues, this,
            qOverload<CFanValues, int, QString, QString, int, int, bool, int, int, uint, uint, int>(
                &CMainWindow::onCurrentValues));
    connect(&m_mainObject, &CMainObject::signalCurrentValues70, this, &CMainWindow::onCurrentValues70);
    connect(&m_mainObject, &CMainObject::signalSecLogRetrievalProcess, this, &CMainWindow::onSecLogRetrievalProcess);
    connect(&m_mainObject, &CMainObject::signalPortUnavailable, this, &CMainWindow::onPortUnavailable);
    // The supervisor's slot is private: reached through the meta-object system.
    connect(this, SIGNAL(signalComPortChanged(QString)), &m_mainObject, SLOT(onComPortChanged(QString)));
    if (m_pServiceTab)
        m_pServiceTab->connectSupervisor(&m_mainObject);
    m_pWLANTab->connectSupervisor(&m_mainObject);
}

// Creates a plain widget with a vertical layout and records it under its page. It does not add it
// to the tab widget; appendTab does that. A negative nMargin keeps the layout's default margins.
QWidget* CMainWindow::newTabPage(QWidget* pPageObject, EPage page, int nMargin)
{
    auto* pTabPage = new QWidget;
    pTabPage->setObjectName(QStringLiteral("page"));
    auto* pLayout = new QVBoxLayout(pTabPage);
    if (nMargin >= 0)
        pLayout->setContentsMargins(nMargin, nMargin, nMargin, nMargin);
    if (pPageObject)
        pLayout->addWidget(pPageObject);
    m_pTabPages[page] = pTabPage;
    return pTabPage;
}

void CMainWindow::appendTab(EPage page)
{
    // The title comes from the page object, so it is empty when that object does not exist.
    ui->tabWidget->addTab(m_pTabPages[page], titleOf(page));
}

// The overview's page object is the scene. PG_None, and pages whose object was never built or is
// currently deleted, give null.
CTabBase* CMainWindow::tabOf(EPage page) const
{
    switch (page) {
    case CMainWindowPages::PG_Overview:
        return m_pScene;
    case CMainWindowPages::PG_DetailedInfo:
        return m_pDetailedInfoTab;
    case CMainWindowPages::PG_Graphics:
        return m_pGraphicsTab;
    case CMainWindowPages::PG_MinuteLog:
        return m_pMinuteLogTab;
    case CMainWindowPages::PG_QuarterHour:
        return m_pQuarterHourTab;
    case CMainWindowPages::PG_Day:
        return m_pDayTab;
    case CMainWindowPages::PG_Month:
        return m_pMonthTab;
    case CMainWindowPages::PG_Service:
        return m_pServiceTab;
    case CMainWindowPages::PG_WLAN:
        return m_pWLANTab;
    case CMainWindowPages::PG_None:
        break;
    }
    return nullptr;
}

QString CMainWindow::titleOf(EPage page) const
{
    CTabBase* pTab = tabOf(page);
    return pTab ? pTab->title() : QString();
}

QStringList CMainWindow::titlesOf(const QVector<EPage>& pages) const
{
    QStringList titles;
    for (EPage page : pages)
        titles << titleOf(page);
    return titles;
}

// 0 is the quarter hour, 1 the day and 2 the month, as given at construction; any other span gives
// null.
CSecLogTab* CMainWindow::secLogTab(int nSpan) const
{
    switch (nSpan) {
    case 0:
        return m_pQuarterHourTab;
    case 1:
        return m_pDayTab;
    case 2:
        return m_pMonthTab;
    default:
        return nullptr;
    }
}

int CMainWindow::currentSerialNr(bool* pb70) const
{
    return ui->m_pComboSerialNr->currentSerialNr(pb70);
}

CMainWindowPages::EPage CMainWindow::currentPage() const
{
    // The index is translated through the family's page order, because the 70 family's tab widget
    // lacks the service and WiFi tabs and its indexes differ.
    return m_Pages.pageAt(ui->tabWidget->currentIndex(), m_b70);
}

CTabBase* CMainWindow::currentTab() const
{
    return tabOf(currentPage());
}

bool CMainWindow::showPage(EPage page)
{
    const int nIndex = m_Pages.indexOf(page, m_b70);
    // Rejects pages the family does not have (-1) and indexes beyond the tabs actually present.
    if (nIndex < 0 || nIndex >= ui->tabWidget->count())
        return false;
    ui->tabWidget->setCurrentIndex(nIndex);
    return true;
}

void CMainWindow::onDeviceListChanged()
{
    // The port is compared case-insensitively, so a change only in letter case neither
    // re-announces nor reconnects.
    const QString strCandidate = CSerialPortEnumerator::unitPortName(m_pEnumerator->getPorts());
    if (strCandidate.compare(m_strComPort, Qt::CaseInsensitive) == 0)
        return;
    qDebug() << "CMainWindow::onDeviceListChanged: unit port" << strCandidate;
    m_strComPort = strCandidate;
    // The next value set selects its unit in the chooser and then clears this flag.
    m_bSelectSerialPending = true;
    emit signalComPortChanged(strCandidate);
}

// Port and holder are joined with a newline into one key. An empty holder stays silent, and so
// does the same pair reported again. CS_Ok clears the key, so a later failure is told once more.
void CMainWindow::onPortUnavailable(const QString& strPortName, const QString& strHolder)
{
    const QString strFailure = strPortName + QLatin1Char('\n') + strHolder;
    if (strHolder.isEmpty() || strFailure == m_strPortFailure)
        return;
    m_strPortFailure = strFailure;
    message(m_Setup.pPrompt, true,
            tr("The port %1 of the Zyvent unit is in use by another program: %2.\n"
               "%3 connects as soon as the port is free.")
                .arg(strPortName, strHolder, QCoreApplication::applicationName()));
}

void CMainWindow::onConnectionStateChanged(CMainObject::EConnectionState eState, int iSerialNr, bool bDravik70)
{
    if (eState == CMainObject::CS_Ok)
        m_strPortFailure.clear();
    // The 70 family has no service or WiFi page, so both are hidden for it in every state.
    if (m_pServiceTab)
        m_pServiceTab->setVisible(!bDravik70);
    if (m_pWLANTab)
        m_pWLANTab->setVisible(!bDravik70);
    // Enabled in every state; only CS_Ok below disables it again.
    ui->m_pComboSerialNr->setEnabled(true);

    m_Status.setConnectionState(eState);
    const CMainWindowStatus::SIndicator connection = m_Status.connectionIndicator();
    ui->labelConnectionStateIndicator->setState(connection.eState, connection.strText);
    // The status decides whether this state change clears the unit indicator back to neutral.
    if (m_Status.unitIndicatorReset())
        showUnitIndicator(CMainWindowStatus::neutralUnitIndicator());
    // The unit went away or stopped answering: what the overview shows is
    // history from now on, until the next value set.
    if (eState != CMainObject::CS_Ok && m_pScene)
        m_pScene->markValuesOld();
    // Without a unit, the chooser is reloaded from the tables so that it lists every stored unit.
    if (eState == CMainObject::CS_NotConnected)
        refreshSerialNumbers();

    if (eState == CMainObject::CS_Ok) {
        switchDevice(bDravik70);
        CComboSerialNrFilter* pCombo = ui->m_pComboSerialNr;
        // A unit missing from the chooser is first added as present, then selected again.
        if (!pCombo->selectDevice(iSerialNr, bDravik70)) {
            pCombo->setDeviceState(iSerialNr, true, bDravik70);
            pCombo->selectDevice(iSerialNr, bDravik70);
        }
        // While a unit is connected, the pages show that unit.
        pCombo->setEnabled(false);
    }
    updateEnableStateToolbarControls();
}

void CMainWindow::refreshSerialNumbers()
{
    QList<int> list100;
    QList<int> list70;
    m_tables.serialNumbers(list100, list70);
    ui->m_pComboSerialNr->setSerialNumbers(list100, list70);
}

void CMainWindow::showUnitIndicator(const CMainWindowStatus::SIndicator& indicator)
{
    ui->labelErrorStateIndicator->setState(indicator.eState, indicator.strText);
}

// The label names the family. The indicator combines the error code with the data dictionary's
// description of the error field.
void CMainWindow::showUnitStatus(bool b70, int nErrorStateCode, int nErrorField)
{
    ui->labelErrorState->setText(CMainWindowStatus::unitLabel(b70));
    showUnitIndicator(CMainWindowStatus::unitIndicator(
        nErrorStateCode, CDataDict::instance()->text(nErrorField, CDataDict::TextDescription)));
}

// Marks the unit present as a 100-family unit and consumes a pending selection once. The status is
// shown before the checksum check, so the indicator follows even a damaged set.
void CMainWindow::onCurrentValues(CFanValues currentValues, int nSerialNr, QString strHWVer, QString strBootlVer,
                                  int nOperatingHours, int nFilterHours, bool bDeicing, int nFanSupplyCharac,
                                  int nFanExtractCharac, uint nFanCmdsSucceeded, uint nFanCmdsFailed, int iRSSI)
{
    qDebug() << "CMainWindow::onCurrentValues (100)";
    ui->m_pComboSerialNr->setDeviceState(nSerialNr, true, false);
    if (m_bSelectSerialPending) {
        ui->m_pComboSerialNr->selectDevice(nSerialNr, false);
        m_bSelectSerialPending = false;
    }
    showUnitStatus(false, currentValues.errorStateCode(), CFanValues::errorField(currentValues.errorStateCode()));
    // A copy damaged on its way is dropped; the pages keep the last good one.
    if (!currentValues.hasValidChecksum()) {
        qDebug() << "CMainWindow::onCurrentValues: checksum mismatch, values dropped";
        return;
    }

    // qobject_cast also fails on null, so this creates the page when none exists or when the
    // current one belongs to the 70 family; the static_cast below relies on that.
    if (!qobject_cast<CDetailedInfoTab*>(m_pDetailedInfoTab))
        setDetailedInfoTab(new CDetailedInfoTab);
    static_cast<CDetailedInfoTab*>(m_pDetailedInfoTab)
        ->setCurrentValues(currentValues, nSerialNr, strHWVer, strBootlVer, nOperatingHours, nFilterHours, bDeicing);
    // The 100 scene is built with the page prompt from the setup, as in switchDevice.
    if (!qobject_cast<COverviewScene*>(m_pScene))
        setScene(new COverviewScene(this, m_Setup.pPagePrompt));
    m_pScene->setCurrentValues(currentValues, nSerialNr, iRSSI);
    m_pMinuteLogTab->setCurrentValues(currentValues, nSerialNr, strHWVer, strBootlVer, nOperatingHours, nFilterHours,
                                      nFanSupplyCharac, nFanExtractCharac, nFanCmdsSucceeded, nFanCmdsFailed, iRSSI);
}

void CMainWindow::onCurrentValues(CFanValues currentValues, int nSerialNr, QString strHWVer, QString strBootlVer,
                                  int nOperatingHours, int nFilterHours, bool bDeicing, int nFanSupplyCharac,
                                  int nFanExtractCharac, uint nFanCmdsSucceeded, uint nFanCmdsFailed)
{
    // Value sets without RSSI are passed on with an RSSI of 0.
    onCurrentValues(currentValues, nSerialNr, strHWVer, strBootlVer, nOperatingHours, nFilterHours, bDeicing,
                    nFanSupplyCharac, nFanExtractCharac, nFanCmdsSucceeded, nFanCmdsFailed, 0);
}

// Follows the same path as the 100 family, but with no checksum check, an error field taken from
// the set itself and an RSSI of 0.
void CMainWindow::onCurrentValues70(CFanValues70 currentValues70, int nSerialNr, QString strHWVer,
                                    QString strBootlVer, int nOperatingHours, int nFilterHours, bool bDeicing,
                                    int nFanSupplyCharac, int nFanExtractCharac, uint nFanCmdsSucceeded,
                                    uint nFanCmdsFailed)
{
    ui->m_pComboSerialNr->setDeviceState(nSerialNr, true, true);
    if (m_bSelectSerialPending) {
        ui->m_pComboSerialNr->selectDevice(nSerialNr, true);
        m_bSelectSerialPending = false;
    }
    showUnitStatus(true, currentValues70.errorStateCode(), currentValues70.errorField());

    if (!qobject_cast<CDetailedInfoTab70*>(m_pDetailedInfoTab))
        setDetailedInfoTab(new CDetailedInfoTab70);
    static_cast<CDetailedInfoTab70*>(m_pDetailedInfoTab)
        ->setCurrentValues(currentValues70, nSerialNr, strHWVer, strBootlVer, nOperatingHours, nFilterHours,
                           bDeicing);
    if (!qobject_cast<COverviewScene70*>(m_pScene))
        setScene(new COverviewScene70(this));
    m_pScene->setCurrentValues(currentValues70, nSerialNr, 0);
    m_pMinuteLogTab->setCurrentValues70(currentValues70, nSerialNr, strHWVer, strBootlVer, nOperatingHours,
                                        nFilterHours, nFanSupplyCharac, nFanExtractCharac, nFanCmdsSucceeded,
                                        nFanCmdsFailed);
}

// The view drops the old scene before it is deleted. A null scene leaves the view empty. Otherwise
// the view is fitted and the family's own slots are connected.
void CMainWindow::setScene(COverviewSceneBase* pScene)
{
    m_pView->setScene(pScene);
    delete m_pScene;
    m_pScene = pScene;
    if (!pScene)
        return;
    m_pView->fitScene();
    // Each family's scene has its own slots of these names.
    if (auto* pScene100 = qobject_cast<COverviewScene*>(pScene)) {
        connect(this, &CMainWindow::signalComPortChanged, pScene100, &COverviewScene::onComPortChanged);
        connect(m_pView, &CMyGraphicsView::sizeChanged, pScene100, &COverviewScene::onSizeChanged);
    } else if (auto* pScene70 = qobject_cast<COverviewScene70*>(pScene)) {
        connect(this, &CMainWindow::signalComPortChanged, pScene70, &COverviewScene70::onComPortChanged);
        connect(m_pView, &CMyGraphicsView::sizeChanged, pScene70, &COverviewSceneBase::onSizeChanged);
    }
    // In the constructor the overview tab is not yet in the tab widget, so the index is -1;
    // appendTab then reads the title from the scene.
    const int nIndex = ui->tabWidget->indexOf(m_pTabPages[CMainWindowPages::PG_Overview]);
    if (nIndex >= 0)
        ui->tabWidget->setTabText(nIndex, pScene->title());
}

void CMainWindow::setDetailedInfoTab(CDetailedInfoTabBase* pTab)
{
    // The old page object is deleted. A null pTab leaves the page empty until switchDevice refills
    // it.
    delete m_pDetailedInfoTab;
    m_pDetailedInfoTab = pTab;
    if (pTab)
        m_pTabPages[CMainWindowPages::PG_DetailedInfo]->layout()->addWidget(pTab);
}

// On a family change, drops the family-specific page objects, points every log page at that
// family's tables and restores or removes the service and WiFi tabs. It then builds whatever
// object is missing, even when the family is unchanged. m_b70 changes last, so currentPage keeps
// using the old family's order until the end.
void CMainWindow::switchDevice(bool bDravik70)
{
    if (bDravik70 != m_b70) {
        setDetailedInfoTab(nullptr);
        setScene(nullptr);
        delete m_pGraphicsTab;
        m_pGraphicsTab = nullptr;
        if (!bDravik70) {
            m_pMinuteLogTab->setDB(m_tables.minute100());
            for (CSecLogTab* pTab : { m_pQuarterHourTab, m_pDayTab, m_pMonthTab })
                pTab->setDB(m_tables.sec100());
            // Appended at the end in service-then-WiFi order. A page never created, such as the
            // service page when the setup does not ask for it, has a null entry and is skipped.
            for (EPage page : { CMainWindowPages::PG_Service, CMainWindowPages::PG_WLAN }) {
                if (!m_pTabPages[page])
                    continue;
                appendTab(page);
                // A 70-family state may have hidden them while they were out.
                if (QWidget* pPage = dynamic_cast<QWidget*>(tabOf(page)))
                    pPage->setVisible(true);
            }
        } else {
            m_pMinuteLogTab->setDB(m_tables.minute70());
            for (CSecLogTab* pTab : { m_pQuarterHourTab, m_pDayTab, m_pMonthTab })
                pTab->setDB(m_tables.sec70());
            for (EPage page : { CMainWindowPages::PG_WLAN, CMainWindowPages::PG_Service }) {
                // removeTab keeps the page widget, and m_pTabPages still holds it for the way
                // back.
                const int nIndex = ui->tabWidget->indexOf(m_pTabPages[page]);
                if (nIndex >= 0)
                    ui->tabWidget->removeTab(nIndex);
            }
        }
    }

    if (!m_pScene)
        setScene(bDravik70 ? static_cast<COverviewSceneBase*>(new COverviewScene70(this))
                           : new COverviewScene(this, m_Setup.pPagePrompt));
    if (!m_pDetailedInfoTab)
        setDetailedInfoTab(bDravik70 ? static_cast<CDetailedInfoTabBase*>(new CDetailedInfoTab70)
                                     : new CDetailedInfoTab);
    if (!m_pGraphicsTab) {
        m_pGraphicsTab = new CGraphicsTab(bDravik70, this);
        m_pGraphicsTab->setExportDialogs(m_Setup.pExportDialogs);
        m_pTabPages[CMainWindowPages::PG_Graphics]->layout()->addWidget(m_pGraphicsTab);
    }
    // While connected, showUnitStatus sets this label from each value set instead.
    if (!m_Status.isConnected())
        ui->labelErrorState->setText(CMainWindowStatus::unitLabel(bDravik70));
    m_b70 = bDravik70;
}

void CMainWindow::reloadViews()
{
    reloadViews(false);
}

// A wait cursor is shown for the whole reload. The family is taken from the chooser's current
// unit, so switchDevice can swap the pages before each log page is reloaded and scrolled to the
// bottom.
void CMainWindow::reloadViews(bool bReloadSerialNrs)
{
    CWaitCursor waitCursor;
    if (bReloadSerialNrs)
        refreshSerialNumbers();
    bool b70 = false;
    currentSerialNr(&b70);
    switchDevice(b70);
    m_pGraphicsTab->reload();
    m_pMinuteLogTab->reload();
    m_pMinuteLogTab->scrollToBottom();
    for (CSecLogTab* pTab : { m_pDayTab, m_pQuarterHourTab, m_pMonthTab }) {
        pTab->reload();
        pTab->scrollToBottom();
    }
}

// Both buttons follow m_Status, which tracks the connection and any running retrieval.
void CMainWindow::updateEnableStateToolbarControls()
{
    ui->buttonRetrieveSecLog->setEnabled(m_Status.retrieveEnabled());
    ui->buttonExport->setEnabled(m_Status.exportEnabled());
}
