/*
 * Drives the main window through Qt Test, on either an idle supervisor whose signals the test
 * emits itself or a rig that runs the real worker thread against a simulated unit behind a link
 * path. Each test gets a fresh temporary directory and log tables from init and openTables.
 * makeWindow then builds the window on recording prompts, which keep every message, question and
 * file dialog and answer them from preset fields. Tests click toolbar buttons found by object name
 * and check the recorded prompts, tab texts, indicators and table contents read by direct SQL.
 * cleanup tears down window and tables first, then the rig and the idle supervisor, and fails if
 * any recorder still holds warnings.
 */
#include "ComboSerialNrFilter.h"
#include "CurrentValueRecords.h"
#include "DataDict.h"
#include "DeleteDlg.h"
#include "DetailedInfoTab.h"
#include "DetailedInfoTab70.h"
#include "DiagramFixture.h"
#include "FelDelimTextModel.h"
#include "GraphicsTab.h"
#include "MainWindow.h"
#include "MinuteLogTab.h"
#include "OverviewScene.h"
#include "OverviewScene70.h"
#include "RecordingDBMessenger.h"
#include "RecordingPagePrompt.h"
#include "RecordingWindowPrompt.h"
#include "SecLogTab.h"
#include "ServiceTab.h"
#include "SupervisorRig.h"
#include "TriStateIndicator.h"
#include "WLANTab.h"
#include "db/LogTables.h"
#include "db/MinuteLogDB.h"

#include <QLabel>
#include <QProgressBar>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using P = CMainWindowPages;
using F = SPrimLogEntry;
using F70 = SPrimLogEntry_70;

namespace {

// Upper bound for the waits that depend on the worker thread and the simulated unit, such as
// connecting or finishing a retrieval; plain QTRY calls keep the Qt default timeout.
constexpr int kLongWaitMs = 30000;
// The delete and value-set expectations spell this serial number out as text ("4711:3", "4711:1"),
// so changing it means changing those strings too.
const int kUnit100 = 4711;
// Spelled out as "815:5" and "815:1" in the expectations, like kUnit100.
const int kUnit70 = 815;

// One text box per line: what the overview shows.
QStringList overviewTexts(const COverviewSceneBase* pScene)
{
    QStringList texts;
    // A null scene stops the loop at once and gives an empty list, so two null scenes compare
    // equal.
    for (int i = 0; pScene && i < pScene->labelCount(); ++i)
        texts << pScene->label(i)->text();
    return texts;
}

// An unreadable file yields a marker instead of an empty array, so it never equals an existing
// empty export; two unreadable files still compare equal.
QByteArray fileContent(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// The main window on its supervisor: a supervisor without thread whose
// signals the test emits (state, value sets), or the real worker thread on a
// simulated unit. What it shows at start, the family switch, the toolbar
// commands with their boxes, retrieval, CSV export and import and deletion.
// Boxes are recorded and answered by the test.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the private slots in declaration order, with init before and cleanup after every
    // data row of every test.
    void initTestCase();
    void init();
    void cleanup();
    // Each _data slot feeds its rows to the slot of the same name, which reads them with QFETCH.
    void startWithoutUnit_data();
    void startWithoutUnit();
    void family70SwitchesPages();
    void portHeldByAnotherProgramIsSaidOnce();
    void valueSets();
    void commandOnAnotherPage_data();
    void commandOnAnotherPage();
    void retrieveServiceCounters_data();
    void retrieveServiceCounters();
    void retrieval_data();
    void retrieval();
    void exportAndImportGiveTheSameRows();
    void failedWriteWarns_data();
    void failedWriteWarns();
    void deleteData_data();
    void deleteData();

private:
    // Must run before insertRows or the SQL helpers, because those all use the tables' minute
    // database.
    void openTables(const QString& strDirectory);
    // Opens tables in the test directory only when the test has not opened any itself, so tests
    // that seed rows open them first.
    CMainWindow* makeWindow(CMainObject& supervisor, bool bServicePage = false, const QStringList& paths = {});
    void closeWindow();
    // Calls QVERIFY, so a failure only returns from this helper; the caller has to check
    // QTest::currentTestFailed() before going on.
    void connectWindow(const SSimConfig& unit, bool bShortPolls = true);
    template <typename T>
    T* child(const char* pszName) const
    {
        // Looks up by object name anywhere under the window; it gives null when there is no such
        // child, and m_pWindow must exist.
        return m_pWindow->findChild<T*>(QLatin1String(pszName));
    }
    void click(const char* pszButton);
    void retrieve(CMainWindowPages::EPage page);
    QStringList tabTexts() const;
    // The name must belong to an existing CTriStateIndicator child, because the result is
    // dereferenced without a check.
    QString indicator(const char* pszName) const { return child<CTriStateIndicator>(pszName)->text(); }
    bool indicatorIs(const char* pszName, CTriStateIndicator::EState state) const
    {
        // The state is read back from the style sheet by searching it for the state's colour, so
        // the check can only tell apart states whose colours differ.
        return child<CTriStateIndicator>(pszName)->styleSheet().contains(CTriStateIndicator::stateColor(state));
    }
    // A negative nSpan leaves the LTS column out of the INSERT; any other value is stored as LTS.
    void insertRows(const QString& strTable, int nSerialNr, int nCount, int nSpan = -1);
    // "serial number:count" of each unit in the table, ascending.
    QStringList unitRows(const QString& strTable);
    // All columns of every row, joined by '|' and sorted by time, so whole tables compare as text.
    QStringList tableRows(const QString& strTable);

    // Lives for the whole run; initTestCase makes it the config home, so settings never touch the
    // user's own.
    QTemporaryDir m_ConfigDir;
    // Recreated in init and dropped last in cleanup, after the database connections are gone.
    std::unique_ptr<QTemporaryDir> m_pDir;
    // Collects database warnings and criticals; cleanup fails the test if any were recorded.
    CRecordingDBMessenger m_DB;
    CRecordingWindowPrompt m_Prompt;
    CRecordingPagePrompt m_PagePrompt;
    // Must outlive the window, which is built on it; closeWindow resets the window first.
    std::unique_ptr<CLogTables> m_pTables;
    // Built fresh in init; tests drive it only by emitting its signals.
    std::unique_ptr<CMainObject> m_pIdle;
    // Set only by connectWindow; cleanup stops it and checks its messenger.
    std::unique_ptr<CSupervisorRig> m_pRig;
    std::unique_ptr<CMainWindow> m_pWindow;
};

void tst_MainWindow::initTestCase()
{
    // QSettings derives its storage place from these names, so they are set before any settings
    // are read or written.
    QCoreApplication::setApplicationName(QStringLiteral("Zyvent-Connect"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle"));
    // Settings ("FileImportDir", the WiFi page's) of this run only.
    qputenv("XDG_CONFIG_HOME", m_ConfigDir.path().toLocal8Bit());
}

void tst_MainWindow::init()
{
    // A new directory per test row, so database files and exports never carry over.
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    // The diagram page opens the database at the per-user place.
    qputenv("XDG_DATA_HOME", m_pDir->filePath(QStringLiteral("data")).toLocal8Bit());
    // Assigning default-constructed recorders clears the counts, answers and presets left by the
    // previous row.
    m_Prompt = CRecordingWindowPrompt();
    m_PagePrompt.clear();
    m_DB = CRecordingDBMessenger();
    m_pIdle.reset(new CMainObject(false));
}

void tst_MainWindow::cleanup()
{
    // The window goes first because it was built on the tables and on the supervisor, which are
    // released after it.
    closeWindow();
    if (m_pRig) {
        // The rig must stop cleanly, and its own messenger must be empty; any warnings are printed
        // on failure.
        QVERIFY(m_pRig->stop());
        QVERIFY2(m_pRig->messenger().isEmpty(), qPrintable(m_pRig->messenger().m_Warnings.join('\n')));
        m_pRig.reset();
    }
    m_pIdle.reset();
    // Checked only after everything is gone, so warnings raised during teardown count as well.
    QVERIFY2(m_DB.isEmpty(), qPrintable(m_DB.m_Warnings.join('\n') + m_DB.m_Criticals.join('\n')));
    m_pDir.reset();
}

void tst_MainWindow::openTables(const QString& strDirectory)
{
    // Opened on the UIThread connection in the given directory, so the SQL helpers and the window
    // share one database.
    m_pTables.reset(new CLogTables(CDBBase::UIThread, &m_DB, strDirectory));
    QCOMPARE(m_pTables->open(), CLogTables::OR_Ok);
}

CMainWindow* tst_MainWindow::makeWindow(CMainObject& supervisor, bool bServicePage, const QStringList& paths)
{
    // connectWindow opens the tables in the rig's directory before it gets here, so this branch
    // serves only the idle-supervisor tests.
    if (!m_pTables)
        openTables(m_pDir->path());
    SMainWindowSetup setup;
    setup.bServicePage = bServicePage;
    setup.unitPortPaths = paths;
    // No port of this machine takes part.
    setup.portSource = [] { return QList<SSerialPortInfo>(); };
    setup.nPortPollMs = 100;
    // m_Prompt serves as window prompt, export dialogs and serial-number question at once, so its
    // recorded lists mix all three.
    setup.pPrompt = &m_Prompt;
    setup.pPagePrompt = &m_PagePrompt;
    setup.pExportDialogs = &m_Prompt;
    setup.pDBMessenger = &m_DB;
    setup.pSerialNrQuestion = &m_Prompt;
    m_pWindow.reset(new CMainWindow(supervisor, *m_pTables, setup));
    // Rows inserted by the test before this call are what the chooser and the pages load.
    m_pWindow->reloadViews(true);
    // A fixed size, so layout-dependent widgets behave the same on every machine.
    m_pWindow->resize(1400, 800);
    m_pWindow->show();
    return m_pWindow.get();
}

void tst_MainWindow::closeWindow()
{
    m_pWindow.reset();
    m_pTables.reset();
    // Both UI connections are removed, so the next openTables, possibly in another directory,
    // starts with new connections rather than reusing the old database.
    CDBBase::removeConnection(CDBBase::UIThread);
    CDBBase::removeConnection(CDBBase::UIThread2);
}

// A window on the real worker thread with a simulated unit behind a link,
// connected and with its first value set shown.
void tst_MainWindow::connectWindow(const SSimConfig& unit, bool bShortPolls)
{
    m_pRig.reset(new CSupervisorRig);
    SSimConfig config = unit;
    // The link lies in the test directory and is removed with it.
    config.linkPath = m_pDir->filePath(QStringLiteral("unit"));
    SMainObjectConfig supervisor = m_pRig->shortPeriods();
    if (!bShortPolls)
        supervisor.nPollPeriodMs = 600000; // nothing but the first poll meets the commands under test
    QVERIFY(m_pRig->start(config, supervisor));
    // Opened in the rig's database directory, so the window and the worker thread write and read
    // the same tables.
    openTables(m_pRig->databaseDirectory());
    // The link path is given as the unit's port path, so the window treats the simulated link as
    // the unit's port.
    makeWindow(*m_pRig->mainObject(), false, { config.linkPath });
    QTRY_COMPARE_WITH_TIMEOUT(indicator("labelConnectionStateIndicator"), QStringLiteral("ok"), kLongWaitMs);
    // The probe records each value set the supervisor sends out; a non-empty list means the first
    // poll has been answered.
    QTRY_VERIFY_WITH_TIMEOUT(!m_pRig->probe().m_Values.isEmpty(), kLongWaitMs);
}

void tst_MainWindow::click(const char* pszButton)
{
    QToolButton* pButton = child<QToolButton>(pszButton);
    // Prints the button name when no such button exists, instead of crashing in mouseClick.
    QVERIFY2(pButton, pszButton);
    QTest::mouseClick(pButton, Qt::LeftButton);
}

void tst_MainWindow::retrieve(CMainWindowPages::EPage page)
{
    QVERIFY(m_pWindow->showPage(page));
    // A progress value of -1 counts as a finished retrieval. Counting the earlier ones first makes
    // each call wait for its own end: after one span nEnded is 1, so the next call waits for 2.
    const int nEnded = m_pRig->probe().m_Progress.count(-1);
    click("buttonRetrieveSecLog");
    QTRY_COMPARE_WITH_TIMEOUT(m_pRig->probe().m_Progress.count(-1), nEnded + 1, kLongWaitMs);
    // The button comes back only after the window has handled the end, so the next retrieve may
    // click it again.
    QTRY_VERIFY(child<QToolButton>("buttonRetrieveSecLog")->isEnabled());
}

QStringList tst_MainWindow::tabTexts() const
{
    QStringList texts;
    const QTabWidget* pTabs = child<QTabWidget>("tabWidget");
    for (int i = 0; i < pTabs->count(); ++i)
        texts << pTabs->tabText(i);
    return texts;
}

void tst_MainWindow::insertRows(const QString& strTable, int nSerialNr, int nCount, int nSpan)
{
    QSqlQuery query(m_pTables->minute100()->database());
    for (int i = 0; i < nCount; ++i) {
        // Rows of one unit lie 60 seconds apart after a fixed base time. The 7-seconds-per-serial
        // offset keeps neighbouring serial numbers from sharing a timestamp: 4711 and 4712 start 7
        // seconds apart.
        const qint64 nTime = 1767225600 + 60 * i + 7 * nSerialNr;
        const QString strStatement = nSpan < 0 ? QStringLiteral("INSERT INTO %1 (LogTimestamp, SNR) VALUES (%2, %3)").arg(strTable).arg(nTime).arg(nSerialNr)
                                               : QStringLiteral("INSERT INTO %1 (LogTimestamp, SNR, LTS) VALUES (%2, %3, %4)")
                                                     .arg(strTable)
                                                     .arg(nTime)
                                                     .arg(nSerialNr)
                                                     .arg(nSpan);
        // The failing statement is printed, with the table name in it.
        QVERIFY2(query.exec(strStatement), qPrintable(strStatement));
    }
}

QStringList tst_MainWindow::unitRows(const QString& strTable)
{
    QSqlQuery query(m_pTables->minute100()->database());
    QStringList units;
    // A failed query, such as a missing table, gives a one-element marker list, so it can never
    // equal an empty expectation.
    if (!query.exec(QStringLiteral("SELECT SNR, COUNT(*) FROM %1 GROUP BY SNR ORDER BY SNR").arg(strTable)))
        return { QStringLiteral("<no table>") };
    while (query.next())
        units << QStringLiteral("%1:%2").arg(query.value(0).toInt()).arg(query.value(1).toInt());
    return units;
}

QStringList tst_MainWindow::tableRows(const QString& strTable)
{
    QSqlQuery query(m_pTables->minute100()->database());
    QStringList rows;
    // SecLogs tables get LTS as a second sort key, so rows with equal timestamps still come out in
    // a fixed order.
    const QString strOrder = strTable.startsWith(QLatin1String("SecLogs")) ? QStringLiteral("LogTimestamp, LTS")
                                                                           : QStringLiteral("LogTimestamp");
    if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(strTable, strOrder)))
        return rows;
    while (query.next()) {
        QStringList columns;
        for (int i = 0; i < query.record().count(); ++i)
            columns << query.value(i).toString();
        rows << columns.join(QLatin1Char('|'));
    }
    return rows;
}

void tst_MainWindow::startWithoutUnit_data()
{
    QTest::addColumn<bool>("servicePage");
    QTest::addColumn<bool>("rows70");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("unitLabel");
    // The seven pages every configuration shows; later rows add the service and WiFi pages after
    // them.
    const QStringList shared { "Overview", "Detailed information", "Diagrams", "Minute Values", "1/4 Hour Values",
                               "Day Values", "Month Values" };
    // The expected unit label follows the family of the first unit in the chooser.
    QTest::newRow("without service page") << false << false << shared + QStringList { "WiFi Setup" } << "Zyvent100:";
    QTest::newRow("with service page") << true << false << shared + QStringList { "Service Info", "WiFi Setup" }
                                       << "Zyvent100:";
    // The chooser lists the 70 family first; the pages follow its choice.
    QTest::newRow("a 70-family unit in the database") << true << true << shared << "Zyvent plus:";
}

void tst_MainWindow::startWithoutUnit()
{
    QFETCH(bool, servicePage);
    QFETCH(bool, rows70);
    QFETCH(QStringList, tabs);
    QFETCH(QString, unitLabel);
    openTables(m_pDir->path());
    // The three tables get different units, 4711, 4712 and optionally 815, so the chooser is seen
    // to collect serial numbers across them.
    insertRows(QStringLiteral("ValueLogs"), kUnit100, 3);
    insertRows(QStringLiteral("SecLogs"), kUnit100 + 1, 2, 1);
    if (rows70)
        insertRows(QStringLiteral("SecLogs70"), kUnit70, 2, 1);
    // An idle supervisor that is never connected, so everything shown comes from the database.
    makeWindow(*m_pIdle, servicePage);

    // The window registers itself in the global pointer when it is built.
    QCOMPARE(g_pMainWindow, m_pWindow.get());
    QCOMPARE(m_pWindow->windowTitle(), QStringLiteral("Zyvent-Connect"));
    QVERIFY(!m_pWindow->findChild<QStatusBar*>());
    QCOMPARE(tabTexts(), tabs);
    QCOMPARE(m_pWindow->currentPage(), P::PG_Overview);
    QCOMPARE(indicator("labelConnectionStateIndicator"), QStringLiteral("not connected"));
    QVERIFY(indicatorIs("labelConnectionStateIndicator", CTriStateIndicator::ST_NEUTRAL));
    QCOMPARE(indicator("labelErrorStateIndicator"), QStringLiteral("-"));
    QVERIFY(indicatorIs("labelErrorStateIndicator", CTriStateIndicator::ST_NEUTRAL));
    QCOMPARE(child<QLabel>("labelErrorState")->text(), unitLabel);
    // Retrieval needs a connected unit, while export, import and delete work on stored rows and
    // stay enabled.
    QVERIFY(!child<QToolButton>("buttonRetrieveSecLog")->isEnabled());
    QVERIFY(child<QToolButton>("buttonExport")->isEnabled());
    QVERIFY(child<QToolButton>("m_pBtnImport")->isEnabled());
    QVERIFY(child<QToolButton>("m_pBtnDelete")->isEnabled());
    QVERIFY(!child<QProgressBar>("progressSecLog")->isVisible());

    // The chooser holds the units of the database, the 70 family first.
    CComboSerialNrFilter* pCombo = child<CComboSerialNrFilter>("m_pComboSerialNr");
    QVERIFY(pCombo->isEnabled());
    QList<int> units;
    for (int i = 0; i < pCombo->count(); ++i)
        units << pCombo->serialNrAt(i);
    QCOMPARE(units, rows70 ? (QList<int> { kUnit70, kUnit100, kUnit100 + 1 }) : (QList<int> { kUnit100, kUnit100 + 1 }));
    // Preset to the opposite of the expected family, so the comparison proves that currentSerialNr
    // writes the flag.
    bool b70 = !rows70;
    // The window's current unit is the chooser's first entry.
    QCOMPARE(m_pWindow->currentSerialNr(&b70), units.first());
    QCOMPARE(b70, rows70);

    click("buttonAbout");
    // The about box goes through the recording prompt and is only counted.
    QCOMPARE(m_Prompt.m_nAbouts, 1);
}

// A 70-family unit takes the pages to its family; a 100-family unit chosen
// later brings the service and WiFi pages back.
// The supervisor cannot open the unit's port and names who holds it: one
// warning (not one a retry), again for another holder or after a connection.
void tst_MainWindow::portHeldByAnotherProgramIsSaidOnce()
{
    openTables(m_pDir->path());
    makeWindow(*m_pIdle);
    const QString strHolder = QStringLiteral("the service zyvent-watch@ttyACM0.service (zyventctl watch)");
    // Three identical reports give one warning, not one per report.
    for (int i = 0; i < 3; ++i)
        emit m_pIdle->signalPortUnavailable(QStringLiteral("/dev/ttyACM0"), strHolder);
    QCOMPARE(m_Prompt.m_Messages.size(), 1);
    QCOMPARE(m_Prompt.m_Messages.first().eIcon, CMainWindowPrompt::MI_Warning);
    // The text names both the port and the holder given in the signal.
    QVERIFY2(m_Prompt.m_Messages.first().strText.contains(
                 "The port /dev/ttyACM0 of the Zyvent unit is in use by another program: " + strHolder),
             qPrintable(m_Prompt.m_Messages.first().strText));
    // Not opened for another reason: nothing to name.
    emit m_pIdle->signalPortUnavailable(QStringLiteral("/dev/ttyACM0"), QString());
    QCOMPARE(m_Prompt.m_Messages.size(), 1);
    // A connection in between clears the memory of the last warning, so the same holder is warned
    // about again.
    emit m_pIdle->signalConnectionState(CMainObject::CS_Ok, kUnit100, false);
    emit m_pIdle->signalPortUnavailable(QStringLiteral("/dev/ttyACM0"), strHolder);
    QCOMPARE(m_Prompt.m_Messages.size(), 2);
}

void tst_MainWindow::family70SwitchesPages()
{
    openTables(m_pDir->path());
    insertRows(QStringLiteral("ValueLogs"), kUnit100, 3);
    makeWindow(*m_pIdle, true);
    CComboSerialNrFilter* pCombo = child<CComboSerialNrFilter>("m_pComboSerialNr");

    // Connected with the family flag set: the page set shrinks to the seven shared pages, and the
    // overview and detail pages are replaced by their 70-family kinds.
    emit m_pIdle->signalConnectionState(CMainObject::CS_Ok, kUnit70, true);
    QCOMPARE(tabTexts().size(), 7);
    QVERIFY(m_pWindow->isFamily70());
    QVERIFY(qobject_cast<CDetailedInfoTab70*>(m_pWindow->detailedInfoTab()));
    QVERIFY(qobject_cast<COverviewScene70*>(m_pWindow->overviewScene()));
    QVERIFY(m_pWindow->graphicsTab());
    // The chooser is locked while a 70-family unit is connected and its serial number is the
    // current one.
    QVERIFY(!pCombo->isEnabled());
    bool b70 = false;
    QCOMPARE(m_pWindow->currentSerialNr(&b70), kUnit70);
    QVERIFY(b70);
    QVERIFY(child<QToolButton>("buttonRetrieveSecLog")->isEnabled());

    const CFanValues70 values = CPrimLogBuilder70().temp(F70::F_ExtractTemp, 21.5).set(F70::F_ExtractHum, 44).values();
    emit m_pIdle->signalCurrentValues70(values, kUnit70, "4", "1.07", 1200, 0, false, 0, 0, 10, 0);
    QCOMPARE(child<QLabel>("labelErrorState")->text(), QStringLiteral("Zyvent plus:"));
    // The indicator takes its text from the data dictionary entry for the error field the values
    // point to.
    QCOMPARE(indicator("labelErrorStateIndicator"),
             CDataDict::instance()->text(values.errorField(), CDataDict::TextDescription));
    // The value set was logged to the 70-family table, one row for unit 815.
    QCOMPARE(unitRows(QStringLiteral("ValueLogs70")), QStringList { QStringLiteral("815:1") });

    // Unplugged: the device object is a 100-family one again, the chooser is free.
    emit m_pIdle->signalConnectionState(CMainObject::CS_CommunicationError, kUnit70, false);
    QVERIFY(pCombo->isEnabled());
    QCOMPARE(indicator("labelConnectionStateIndicator"), QStringLiteral("communication error"));
    QVERIFY(indicatorIs("labelConnectionStateIndicator", CTriStateIndicator::ST_FAULT));
    QCOMPARE(indicator("labelErrorStateIndicator"), QStringLiteral("-"));
    // The tab count stays at seven until a 100-family unit is chosen in the chooser.
    QCOMPARE(tabTexts().size(), 7);

    // The entry is found by the text the chooser builds for a 100-family serial number.
    pCombo->setCurrentIndex(pCombo->findText(CComboSerialNrFilter::itemText(kUnit100, false)));
    QCOMPARE(m_pWindow->currentSerialNr(), kUnit100);
    QVERIFY(!m_pWindow->isFamily70());
    // The pages after the shared seven are the service and WiFi pages again, in that order.
    QCOMPARE(tabTexts().mid(7), (QStringList { "Service Info", "WiFi Setup" }));
    QVERIFY(!m_pWindow->serviceTab()->isHidden());
    QVERIFY(!m_pWindow->wlanTab()->isHidden());
    QVERIFY(qobject_cast<COverviewScene*>(m_pWindow->overviewScene()));
    QVERIFY(qobject_cast<CDetailedInfoTab*>(m_pWindow->detailedInfoTab()));
    QCOMPARE(child<QLabel>("labelErrorState")->text(), QStringLiteral("Zyvent100:"));
    QVERIFY(m_pWindow->showPage(P::PG_WLAN));
    // The WiFi page can be shown and is then the current tab.
    QCOMPARE(m_pWindow->currentTab(), static_cast<CTabBase*>(m_pWindow->wlanTab()));
}

// Each set reaches the unit status; only one with a sound checksum reaches
// the pages and the minute log.
void tst_MainWindow::valueSets()
{
    makeWindow(*m_pIdle);
    emit m_pIdle->signalConnectionState(CMainObject::CS_Ok, kUnit100, false);

    // A set with a sound checksum; each builder call fills one field.
    const CFanValues good = CPrimLogBuilder().temp(F::F_OutdoorTemp, -3.5).temp(F::F_ExtractTemp, 21.375).set(F::F_ExtractHum, 47).co2(896).flow(40, 40).values();
    emit m_pIdle->signalCurrentValues(good, kUnit100, "4", "1.07", 1200, 300, false, 1, 2, 10, 0, -60);
    QCOMPARE(indicator("labelErrorStateIndicator"),
             CDataDict::instance()->text(CFanValues::errorField(0), CDataDict::TextDescription));
    QVERIFY(indicatorIs("labelErrorStateIndicator", CTriStateIndicator::ST_GOOD));
    // A separate reference scene fed the same set gives the expected label texts, so no text is
    // written out in the test.
    COverviewScene reference(nullptr, &m_PagePrompt);
    reference.setCurrentValues(good, kUnit100, -60);
    QCOMPARE(overviewTexts(m_pWindow->overviewScene()), overviewTexts(&reference));
    // One logged minute row for the good set.
    QCOMPARE(unitRows(QStringLiteral("ValueLogs")), QStringList { QStringLiteral("4711:1") });
    QCOMPARE(m_pWindow->currentSerialNr(), kUnit100);

    CFanValues damaged = CPrimLogBuilder().temp(F::F_OutdoorTemp, 30.0).set(F::F_ErrorState, 3).values();
    // The stored checksum raised by one no longer matches the contents.
    damaged.setChecksum(damaged.checksum() + 1);
    emit m_pIdle->signalCurrentValues(damaged, kUnit100, "4", "1.07", 1200, 300, false, 1, 2, 10, 0, -60);
    // The damaged set still updates the error indicator, here with error state 3.
    QCOMPARE(indicator("labelErrorStateIndicator"),
             CDataDict::instance()->text(CFanValues::errorField(3), CDataDict::TextDescription));
    QVERIFY(indicatorIs("labelErrorStateIndicator", CTriStateIndicator::ST_FAULT));
    // The overview keeps the good set's texts, and the damaged set is not logged.
    QCOMPARE(overviewTexts(m_pWindow->overviewScene()), overviewTexts(&reference));
    QVERIFY(!m_pWindow->overviewScene()->showsOldValues());

    // The unit stops answering: its values stay, marked as old, until the
    // next set; its port gone, the connection reads "not connected".
    for (CMainObject::EConnectionState eState : { CMainObject::CS_CommunicationError, CMainObject::CS_NotConnected }) {
        emit m_pIdle->signalConnectionState(eState, kUnit100, false);
        QVERIFY(m_pWindow->overviewScene()->showsOldValues());
        QCOMPARE(overviewTexts(m_pWindow->overviewScene()), overviewTexts(&reference));
        // Reconnecting and a new good set clear the old-values mark in each pass.
        emit m_pIdle->signalConnectionState(CMainObject::CS_Ok, kUnit100, false);
        emit m_pIdle->signalCurrentValues(good, kUnit100, "4", "1.07", 1200, 300, false, 1, 2, 10, 0, -60);
        QVERIFY(!m_pWindow->overviewScene()->showsOldValues());
    }
    // A fault the family has no text for still says which one.
    const CFanValues70 unnamed = CPrimLogBuilder70().set(F70::F_ErrorState, 2).values();
    emit m_pIdle->signalCurrentValues70(unnamed, kUnit70, "4", "1.07", 1200, 0, false, 0, 0, 10, 0);
    // The number comes from the error field of the 70-family set.
    QCOMPARE(indicator("labelErrorStateIndicator"), QStringLiteral("error code 2"));
    QVERIFY(indicatorIs("labelErrorStateIndicator", CTriStateIndicator::ST_FAULT));
}

void tst_MainWindow::commandOnAnotherPage_data()
{
    QTest::addColumn<bool>("servicePage");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("retrieve on the diagram page")
        << false << int(P::PG_Graphics) << "buttonRetrieveSecLog"
        << "This function is only available for the tab pages 1/4 Hour Values, Day Values and Month Values. ";
    QTest::newRow("retrieve on the minute page, with service page")
        << true << int(P::PG_MinuteLog) << "buttonRetrieveSecLog"
        << "This function is only available for the tab pages 1/4 Hour Values, Day Values, Month Values and "
           "Service Info. ";
    QTest::newRow("export on the overview")
        << false << int(P::PG_Overview) << "buttonExport"
        << "This function is only available for the tab pages Minute Values, 1/4 Hour Values, Day Values and "
           "Month Values. ";
    QTest::newRow("export on the WiFi page, with service page")
        << true << int(P::PG_WLAN) << "buttonExport"
        << "This function is only available for the tab pages Minute Values, 1/4 Hour Values, Day Values, "
           "Month Values and Service Info. ";
}

void tst_MainWindow::commandOnAnotherPage()
{
    QFETCH(bool, servicePage);
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(QString, text);
    makeWindow(*m_pIdle, servicePage);
    emit m_pIdle->signalConnectionState(CMainObject::CS_Ok, kUnit100, false);
    // The data column holds an int, so it is cast back to the page enum.
    QVERIFY(m_pWindow->showPage(P::EPage(page)));
    click(qPrintable(button));
    QCOMPARE(m_Prompt.messageTexts(), QStringList { text });
    QCOMPARE(m_Prompt.m_Messages.first().eIcon, CMainWindowPrompt::MI_Information);
    QCOMPARE(m_Prompt.m_Messages.first().strTitle, QStringLiteral("Zyvent-Connect"));
    // The message is shown over the window; a failed write, by contrast, is not.
    QVERIFY(m_Prompt.m_Messages.first().bOfWindow);
    QVERIFY(m_Prompt.m_Questions.isEmpty());
    // Only the message: no question is asked and no save dialog opens.
    QVERIFY(m_Prompt.m_SaveDialogs.isEmpty());
}

void tst_MainWindow::retrieveServiceCounters_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void tst_MainWindow::retrieveServiceCounters()
{
    QFETCH(bool, yes);
    makeWindow(*m_pIdle, true);
    emit m_pIdle->signalConnectionState(CMainObject::CS_Ok, kUnit100, false);
    QVERIFY(m_pWindow->showPage(P::PG_Service));
    // On the service page the button asks and then requests the counters instead of starting a log
    // retrieval.
    QSignalSpy requests(m_pWindow->serviceTab(), &CServiceTab::updateCounters);
    QSignalSpy retrievals(m_pIdle.get(), &CMainObject::signalSecLogRetrievalProcess);
    // The answer the recording prompt gives to the question.
    m_Prompt.m_bYes = yes;
    click("buttonRetrieveSecLog");
    QCOMPARE(m_Prompt.m_Questions,
             QStringList { QStringLiteral("Zyvent-Connect|Retrieve data of 'Service Info' from the Zyvent device?") });
    // The question defaults to yes.
    QCOMPARE(m_Prompt.m_QuestionDefaults, QList<bool> { true });
    QCOMPARE(requests.count(), yes ? 1 : 0);
    // No log retrieval signal in either case.
    QCOMPARE(retrievals.count(), 0);
}

void tst_MainWindow::retrieval_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("used");
    QTest::addColumn<int>("oldest");
    QTest::addColumn<bool>("failAfterFirstChunk");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("messages");
    // 96 slots, 25 used, the oldest in slot 90: the records run from slot 90 to the end and wrap
    // to the start, and all 25 end up in the table.
    QTest::newRow("25 quarter hours across the ring's end") << 0 << 96 << 25 << 90 << false << 25 << QStringList();
    // An empty day ring stores nothing and is told once.
    QTest::newRow("no day records") << 1 << 400 << 0 << 0 << false << 0
                                    << QStringList { "There are currently no 'Day Values' records stored on the "
                                                     "Zyvent device." };
    // 12 month records, but the unit stops answering after the first chunk; the 10 expected rows
    // are those that arrived before the fault.
    QTest::newRow("communication error in the months") << 2 << 40 << 12 << 0 << true << 10
                                                       << QStringList { "Communication error while retrieving 'Month "
                                                                        "Values' records from the Zyvent device." };
}

// The toolbar button on a secondary-log page: the unit's ring ends up in the
// table and on the page; an empty ring and a failing unit are told once.
void tst_MainWindow::retrieval()
{
    QFETCH(int, span);
    QFETCH(int, capacity);
    QFETCH(int, used);
    QFETCH(int, oldest);
    QFETCH(bool, failAfterFirstChunk);
    QFETCH(int, stored);
    QFETCH(QStringList, messages);

    // A unit with fixed contents, so referenceRows can rebuild the expected rows.
    SSimConfig unit = CSupervisorRig::frozenUnit();
    unit.ringCapacity[span] = capacity;
    unit.ringCount[span] = used;
    unit.ringOldest[span] = oldest;
    // Long polls, so no poll runs into the retrieval under test.
    connectWindow(unit, false);
    // connectWindow's checks return only from the helper, so the test stops here itself.
    if (QTest::currentTestFailed())
        return;
    QMetaObject::Connection faultSwitch;
    if (failAfterFirstChunk) {
        // In the worker thread, as the first chunk's progress goes out.
        CUnitSimulator* pSim = &m_pRig->sim();
        // The shared counter lets the lambda count across calls and lives as long as the
        // connection that holds it.
        auto pEmitted = std::make_shared<int>(0);
        faultSwitch = connect(
            m_pRig->mainObject(), &CMainObject::signalSecLogRetrievalProcess, m_pRig->mainObject(),
            [pSim, pEmitted](int, CLogging::EMaxTimeSpan) {
                // The fault is switched on at the second emission; from then on the unit does not
                // answer.
                if (++*pEmitted == 2)
                    pSim->setFault(SSimFaults::NoAnswer, 1.0);
            },
            Qt::DirectConnection);
    }

    // The page that shows the chosen span's log.
    const P::EPage page = P::secLogPage(span);
    QVERIFY(m_pWindow->showPage(page));
    click("buttonRetrieveSecLog");
    const QString strTitle = m_pWindow->secLogTab(span)->title();
    // The question carries the page's own title.
    QCOMPARE(m_Prompt.m_Questions,
             QStringList { QStringLiteral("Zyvent-Connect|Retrieve data of '%1' from the Zyvent device?").arg(strTitle) });
    // Either -1 or -3 in the progress record ends the wait, so both the normal and the failing
    // runs finish.
    QTRY_VERIFY_WITH_TIMEOUT(m_pRig->probe().m_Progress.contains(-1) || m_pRig->probe().m_Progress.contains(-3),
                             kLongWaitMs);
    // The hidden progress bar shows that the window has handled the end too.
    QTRY_VERIFY(!child<QProgressBar>("progressSecLog")->isVisible());
    // Disconnecting the handle has no effect when no fault switch was set up.
    disconnect(faultSwitch);

    QCOMPARE(m_Prompt.messageTexts(), messages);
    const QStringList rows = tableRows(QStringLiteral("SecLogs"));
    QCOMPARE(rows.size(), stored);
    // The stored rows must equal the reference rows, timed from the oldest record that used, span
    // period and the rig's clock give.
    QCOMPARE(rows, m_pRig->referenceRows(false, span, stored, CMainObject::oldestRecordTime(CSupervisorRig::Now, CLogging::periodSeconds(span), used)));
    // The page's model holds the same number of rows as the table.
    QCOMPARE(m_pWindow->secLogTab(span)->itemModel().rowCount(), stored);
    QVERIFY(child<QToolButton>("buttonExport")->isEnabled());
    if (failAfterFirstChunk)
        QTRY_COMPARE(indicator("labelConnectionStateIndicator"), QStringLiteral("communication error"));
    else
        QVERIFY(child<QToolButton>("buttonRetrieveSecLog")->isEnabled());
}

// Every log page exported, imported into a fresh database and exported
// again gives the same file: the rows survive (the seconds the display
// drops aside, which the files do not show).
void tst_MainWindow::exportAndImportGiveTheSameRows()
{
    SSimConfig unit = CSupervisorRig::frozenUnit();
    unit.ringCount[0] = 25;
    unit.ringCount[1] = 20;
    // Long polls, so the first poll writes the only minute row the window logs itself.
    connectWindow(unit, false);
    if (QTest::currentTestFailed())
        return;
    // Fills the quarter-hour, day and month tables one after another; each retrieve waits for its
    // own end.
    for (int nSpan : { 0, 1, 2 })
        retrieve(P::secLogPage(nSpan));
    // A morning of minute rows before the one the window has written.
    const CFanValues truth = m_pRig->truth100();
    const QDateTime now = QDateTime::currentDateTime();
    // The current minute with the seconds cut off; the rows go 1 to 30 minutes before it.
    const QDateTime start(now.date(), QTime(now.time().hour(), now.time().minute()));
    for (int i = 1; i <= 30; ++i)
        QVERIFY(m_pTables->minute100()->logValues(truth, 17520, 1450 + i, 1234567, 1, 2, 100 + i, i % 3,
                                                  start.addSecs(-60 * i), -67));
    // Reloads the pages so they show the rows written directly to the table.
    m_pWindow->reloadViews(true);
    QVERIFY(m_Prompt.m_Messages.isEmpty());

    const QVector<P::EPage> pages { P::PG_MinuteLog, P::PG_QuarterHour, P::PG_Day, P::PG_Month };
    QStringList before;
    for (P::EPage page : pages) {
        QVERIFY(m_pWindow->showPage(page));
        const QString strTitle = m_pWindow->currentTab()->title();
        // The export path is named after the page title, which the prompt hands back as the chosen
        // file.
        m_Prompt.m_strExportFile = m_pDir->filePath(P::exportFileName(strTitle) + QStringLiteral(".csv"));
        click("buttonExport");
        // The dialog the window asked for: caption, suggested name, suffix and filters.
        const CExportFileDialogs::SSaveDialog& dialog = m_Prompt.m_SaveDialogs.last();
        QCOMPARE(dialog.strCaption, QStringLiteral("File name for exporting '%1'").arg(strTitle));
        QCOMPARE(dialog.strFileName, P::exportFileName(strTitle));
        QCOMPARE(dialog.strDefaultSuffix, QStringLiteral("csv"));
        QCOMPARE(dialog.nameFilters, (QStringList { "Text files for Excel (*.csv)", "Any files (*.*)" }));
        before << m_Prompt.m_strExportFile;
    }
    QCOMPARE(m_Prompt.messageTexts(), QStringList());
    // 30 seeded rows plus the one the window logged.
    QCOMPARE(tableRows(QStringLiteral("ValueLogs")).size(), 31);
    // In page order: minutes 31, quarter hours 25, days 20 and months 12.
    const QList<int> fileRows { 31, 25, 20, 12 };
    for (int i = 0; i < before.size(); ++i) {
        QFile file(before.at(i));
        QVERIFY(file.open(QIODevice::ReadOnly));
        CFelDelimTextModel model;
        QVERIFY(model.readDelimited(&file));
        QCOMPARE(model.rowCount(), fileRows.at(i));
    }

    // A fresh database, no unit.
    closeWindow();
    // The rig stops after the window, which was built on its supervisor.
    QVERIFY(m_pRig->stop());
    const QString strFresh = m_pDir->filePath(QStringLiteral("fresh"));
    QVERIFY(QDir().mkpath(strFresh));
    // A new directory, so the import starts from empty tables.
    openTables(strFresh);
    makeWindow(*m_pIdle);
    m_Prompt.m_nSerialNr = 1234567; // for a file without serial numbers
    // Imported twice: the second time every row is already there.
    QStringList summaries;
    // Expected summaries: the first round stores every row, for example "31 new, 0 already there"
    // for minutes; the second finds them all, "0 new, 31 already there".
    for (int nRound = 0; nRound < 2; ++nRound) {
        for (int i = 0; i < before.size(); ++i) {
            m_Prompt.m_strImportFile = before.at(i);
            click("m_pBtnImport");
            summaries << QStringLiteral("Import finished: %1 new rows were stored, %2 rows were already there.")
                             .arg(nRound == 0 ? fileRows.at(i) : 0)
                             .arg(nRound == 0 ? 0 : fileRows.at(i));
        }
    }
    QCOMPARE(m_Prompt.messageTexts(), summaries);
    m_Prompt.m_Messages.clear();
    QCOMPARE(m_Prompt.m_OpenDialogs.last().strCaption, QStringLiteral("File name to import"));
    // The import folder is remembered as the folder of the files imported.
    QCOMPARE(QSettings().value(QStringLiteral("FileImportDir")).toString(), m_pDir->path());
    QCOMPARE(unitRows(QStringLiteral("ValueLogs")), QStringList { QStringLiteral("1234567:31") });
    // 25 + 20 + 12 secondary-log rows, all under the serial number the prompt answered.
    QCOMPARE(unitRows(QStringLiteral("SecLogs")), QStringList { QStringLiteral("1234567:57") });
    QCOMPARE(m_pWindow->currentSerialNr(), 1234567);

    for (int i = 0; i < pages.size(); ++i) {
        QVERIFY(m_pWindow->showPage(pages.at(i)));
        m_Prompt.m_strExportFile = m_pDir->filePath(QStringLiteral("again-%1.csv").arg(i));
        click("buttonExport");
        // A second export from the imported rows must match the first byte for byte.
        QCOMPARE(fileContent(m_Prompt.m_strExportFile), fileContent(before.at(i)));
    }
    QCOMPARE(m_Prompt.messageTexts(), QStringList());
}

void tst_MainWindow::failedWriteWarns_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("new file") << false;
    QTest::newRow("over an older export") << true;
}

// A disk that fills up half way: the warning, and no cut-off file where the
// export should be (an older one stays as it was).
void tst_MainWindow::failedWriteWarns()
{
    QFETCH(bool, fileExists);
    openTables(m_pDir->path());
    // 3000 minute rows up to now, enough to write well past the 16 KiB limit set below.
    QVERIFY(DiagramFixture::insertMinuteRows(m_pTables->minute100()->database(), kUnit100,
                                             QDateTime::currentSecsSinceEpoch() - 3000 * 60, 3000));
    makeWindow(*m_pIdle);
    QCOMPARE(m_pWindow->currentSerialNr(), kUnit100);
    QVERIFY(m_pWindow->showPage(P::PG_MinuteLog));

    const QString strExports = m_pDir->filePath(QStringLiteral("exports"));
    QVERIFY(QDir().mkpath(strExports));
    m_Prompt.m_strExportFile = QDir(strExports).filePath(QStringLiteral("minutes.csv"));
    if (fileExists) {
        QFile older(m_Prompt.m_strExportFile);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("older export\n");
    }

    // The next export's dialog opens where the last one worked.
    const QString strWorked = m_pDir->filePath(QStringLiteral("worked"));
    // Preset, so the test sees whether a failed export replaces it.
    QSettings().setValue(QStringLiteral("FileExportDir"), strWorked);

    // The disk is full after 16 KiB: writing beyond fails with EFBIG.
    void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the soft limit drops to 16384 bytes; the hard limit stays, so it can be raised back.
    const rlimit full { 16384, limit.rlim_max };
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &full), 0);
    click("buttonExport");
    // Limit and handler are restored right after the click, so the rest of the run writes freely.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(m_Prompt.m_Messages.size(), 1);
    QCOMPARE(m_Prompt.m_Messages.first().eIcon, CMainWindowPrompt::MI_Warning);
    QVERIFY2(m_Prompt.m_Messages.first().strText.startsWith(
                 QStringLiteral("Unable to write file '%1'.\n").arg(m_Prompt.m_strExportFile)),
             qPrintable(m_Prompt.m_Messages.first().strText));
    // This warning is not shown as a message of the window.
    QVERIFY(!m_Prompt.m_Messages.first().bOfWindow);
    // Hidden files count too, so no partly written temporary file may remain beside the export.
    QCOMPARE(QDir(strExports).entryList(QDir::Files | QDir::Hidden),
             fileExists ? QStringList { "minutes.csv" } : QStringList());
    if (fileExists)
        QCOMPARE(fileContent(m_Prompt.m_strExportFile), QByteArray("older export\n"));
    // A folder where the export failed is not offered next time.
    QCOMPARE(QSettings().value(QStringLiteral("FileExportDir")).toString(), strWorked);

    // With room on the disk the same export succeeds.
    m_Prompt.clear();
    click("buttonExport");
    QCOMPARE(m_Prompt.messageTexts(), QStringList());
    // Bigger than the former limit, so the export really went beyond it.
    QVERIFY(fileContent(m_Prompt.m_strExportFile).size() > 16384);
    // A successful export remembers its folder.
    QCOMPARE(QSettings().value(QStringLiteral("FileExportDir")).toString(), strExports);
}

void tst_MainWindow::deleteData_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("valueLogs");
    QTest::addColumn<QStringList>("secLogs");
    QTest::addColumn<QStringList>("valueLogs70");
    // The row counts per unit when nothing is deleted.
    const QStringList all100 { "0:2", "4711:3" };
    const QStringList sec100 { "4711:4" };
    const QStringList all70 { "815:5" };
    // Only the chosen unit's rows go; the rows without a serial number and the 70-family rows
    // stay.
    QTest::newRow("the selected unit") << kUnit100 << int(CDeleteDlg::RESULT_DELETE_SELECTED) << true
                                       << "Delete all data with serial number 4711?" << QStringList { "0:2" }
                                       << QStringList() << all70;
    // Serial number 0 selects the rows without a serial number.
    QTest::newRow("the rows without serial number") << 0 << int(CDeleteDlg::RESULT_DELETE_SELECTED) << true
                                                    << "Delete all data which do not have a serial number?"
                                                    << QStringList { "4711:3" } << sec100 << all70;
    QTest::newRow("all data") << kUnit100 << int(CDeleteDlg::RESULT_DELETE_ALL) << true << "Delete all data?"
                              << QStringList() << QStringList() << QStringList();
    QTest::newRow("answered no") << kUnit100 << int(CDeleteDlg::RESULT_DELETE_ALL) << false << "Delete all data?"
                                 << all100 << sec100 << all70;
    // A cancelled dialog asks no question and deletes nothing.
    QTest::newRow("dialog cancelled") << kUnit100 << int(CDeleteDlg::RESULT_CANCEL) << true << QString() << all100
                                      << sec100 << all70;
}

void tst_MainWindow::deleteData()
{
    QFETCH(int, selected);
    QFETCH(int, choice);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    QFETCH(QStringList, valueLogs);
    QFETCH(QStringList, secLogs);
    QFETCH(QStringList, valueLogs70);
    openTables(m_pDir->path());
    insertRows(QStringLiteral("ValueLogs"), 0, 2);
    insertRows(QStringLiteral("ValueLogs"), kUnit100, 3);
    insertRows(QStringLiteral("SecLogs"), kUnit100, 4, 0);
    insertRows(QStringLiteral("ValueLogs70"), kUnit70, 5);
    makeWindow(*m_pIdle);
    // The chooser entry decides which serial number the delete dialog receives.
    QVERIFY(child<CComboSerialNrFilter>("m_pComboSerialNr")->selectDevice(selected, false));

    m_Prompt.m_nDeleteChoice = choice;
    m_Prompt.m_bYes = yes;
    click("m_pBtnDelete");
    // The delete dialog was opened once, with the selected serial number.
    QCOMPARE(m_Prompt.m_DeleteSerialNrs, QList<int> { selected });
    QCOMPARE(m_Prompt.m_Questions,
             question.isEmpty() ? QStringList() : QStringList { QStringLiteral("Zyvent-Connect|") + question });
    if (!question.isEmpty())
        QCOMPARE(m_Prompt.m_QuestionDefaults, QList<bool> { false });
    QCOMPARE(unitRows(QStringLiteral("ValueLogs")), valueLogs);
    QCOMPARE(unitRows(QStringLiteral("SecLogs")), secLogs);
    QCOMPARE(unitRows(QStringLiteral("ValueLogs70")), valueLogs70);
    // Nothing was inserted into SecLogs70, so it is empty in every row.
    QCOMPARE(unitRows(QStringLiteral("SecLogs70")), QStringList());
}

// Creates the application object and runs the slots of tst_MainWindow.
QTEST_MAIN(tst_MainWindow)
#include "tst_MainWindow.moc"
