#include "AlertTray.h"
#include "CurrentValueRecords.h"
#include "DesktopAlerts.h"
#include "DesktopNotifier.h"
#include "MainWindow.h"
#include "MonitorAlerts.h"
#include "RecordingDBMessenger.h"
#include "RecordingPagePrompt.h"
#include "RecordingWindowPrompt.h"
#include "TestPrograms.h"
#include "db/DBBase.h"
#include "db/LogTables.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>

// Zyvent-Connect's alerts on the desktop: the main window on a supervisor
// without thread whose signals the test emits. Notifications go over a real
// D-Bus session bus that the test starts (dbus-daemon, private to the test)
// to a notification service of the test's own on that bus, which records
// what it receives and clicks like a desktop would. The tray's close
// choice is answered by the recorded window prompt.

namespace {

// org.freedesktop.Notifications as far as Zyvent-Connect uses it.
class CTestNotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct SNotify
    {
        QString strApp;
        uint nReplaces;
        QString strSummary;
        QString strBody;
        QStringList actions;
        QVariantMap hints;
        uint nId;
    };
    QList<SNotify> m_Notified;
    QList<uint> m_Closed;

public slots:
    uint Notify(const QString& strApp, uint nReplaces, const QString&, const QString& strSummary,
                const QString& strBody, const QStringList& actions, const QVariantMap& hints, int)
    {
        const uint nId = nReplaces ? nReplaces : uint(m_Notified.size() + 1);
        m_Notified.append({ strApp, nReplaces, strSummary, strBody, actions, hints, nId });
        return nId;
    }
    void CloseNotification(uint nId) { m_Closed << nId; }
    QStringList GetCapabilities() { return { QStringLiteral("actions"), QStringLiteral("body") }; }
};

CFanValues values100(int nCode)
{
    return CPrimLogBuilder().set(SPrimLogEntry::F_ErrorState, nCode).values();
}

} // namespace

class tst_DesktopAlerts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void notificationsAndTheClickBringTheOverview();
    void alertLineFollowsTheAlerts();
    void closeKeepsMonitoringWhenChosen_data();
    void closeKeepsMonitoringWhenChosen();

private:
    CMainWindow* makeWindow();
    void emitValues(int nCode);

    QTemporaryDir m_ConfigDir;
    CTestPrograms m_Programs;
    QString m_strBus;
    std::unique_ptr<QTemporaryDir> m_pDir;
    CRecordingDBMessenger m_DB;
    CRecordingWindowPrompt m_Prompt;
    CRecordingPagePrompt m_PagePrompt;
    std::unique_ptr<CLogTables> m_pTables;
    std::unique_ptr<CMainObject> m_pIdle;
    std::unique_ptr<CMainWindow> m_pWindow;
};

void tst_DesktopAlerts::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zyvent-Connect"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle"));
    qputenv("XDG_CONFIG_HOME", m_ConfigDir.path().toLocal8Bit());
    // A session bus of this test alone; it prints its address when ready.
    CChildProcess* pBus = m_Programs.start(QStringLiteral("dbus-daemon"),
                                           { "--session", "--nofork", "--nopidfile", "--print-address" },
                                           QProcessEnvironment::systemEnvironment(), m_ConfigDir.path());
    QVERIFY2(m_Programs.waitForOutput(pBus, "\n", 0, 15000), qPrintable(m_Programs.errors(pBus)));
    m_strBus = m_Programs.output(pBus).section('\n', 0, 0).trimmed();
    QVERIFY2(m_strBus.startsWith("unix:"), qPrintable(m_strBus));
}

void tst_DesktopAlerts::init()
{
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    qputenv("XDG_DATA_HOME", m_pDir->filePath(QStringLiteral("data")).toLocal8Bit());
    m_Prompt = CRecordingWindowPrompt();
    QSettings().remove(QLatin1String(CDesktopAlerts::KeepRunningKey));
    m_pIdle.reset(new CMainObject(false));
}

void tst_DesktopAlerts::cleanup()
{
    m_pWindow.reset();
    m_pTables.reset();
    CDBBase::removeConnection(CDBBase::UIThread);
    CDBBase::removeConnection(CDBBase::UIThread2);
    m_pIdle.reset();
    m_pDir.reset();
}

CMainWindow* tst_DesktopAlerts::makeWindow()
{
    m_pTables.reset(new CLogTables(CDBBase::UIThread, &m_DB, m_pDir->path()));
    if (m_pTables->open() != CLogTables::OR_Ok)
        return nullptr;
    SMainWindowSetup setup;
    setup.portSource = [] { return QList<SSerialPortInfo>(); };
    setup.nPortPollMs = 100;
    setup.pPrompt = &m_Prompt;
    setup.pPagePrompt = &m_PagePrompt;
    setup.pExportDialogs = &m_Prompt;
    setup.pDBMessenger = &m_DB;
    setup.pSerialNrQuestion = &m_Prompt;
    m_pWindow.reset(new CMainWindow(*m_pIdle, *m_pTables, setup));
    m_pWindow->reloadViews(true);
    m_pWindow->resize(1400, 800);
    m_pWindow->show();
    return m_pWindow.get();
}

// As the worker thread reports a poll of unit 4711 (here in this thread).
void tst_DesktopAlerts::emitValues(int nCode)
{
    emit m_pIdle->signalConnectionState(CMainObject::CS_Ok, 4711, false);
    emit m_pIdle->signalCurrentValues(values100(nCode), 4711, "4", "2.10", 100, 50, false, 0, 0, 0, 0, 0);
}

// Filter dirty: one notification from Zyvent-Connect with the alert's text
// and a default action; the click on it (ActionInvoked) brings the hidden
// window up on the overview; another program's click does nothing. The end
// of the alert withdraws it; a fault is urgent.
void tst_DesktopAlerts::notificationsAndTheClickBringTheOverview()
{
    QDBusConnection serviceBus = QDBusConnection::connectToBus(m_strBus, QStringLiteral("service"));
    QVERIFY2(serviceBus.isConnected(), qPrintable(serviceBus.lastError().message()));
    CTestNotificationService service;
    QVERIFY(serviceBus.registerObject(CDesktopNotifier::Path, &service, QDBusConnection::ExportAllSlots));
    QVERIFY(serviceBus.registerService(CDesktopNotifier::Service));
    const QDBusConnection appBus = QDBusConnection::connectToBus(m_strBus, QStringLiteral("app"));
    QVERIFY(appBus.isConnected());

    CMainWindow* pWindow = makeWindow();
    QVERIFY(pWindow);
    auto* pAlerts = new CDesktopAlerts(pWindow, m_pIdle.get(), appBus, &m_Prompt, false);
    QVERIFY(!pAlerts->tray());

    emitValues(0);
    emitValues(2);
    QTRY_COMPARE(service.m_Notified.size(), 1);
    const CTestNotificationService::SNotify n = service.m_Notified.first();
    QCOMPARE(n.strApp, QString("Zyvent-Connect"));
    QCOMPARE(n.strSummary, QString("Filter change due: Filter dirty (air handicap)"));
    QVERIFY2(n.strBody.startsWith("Unit 4711, since "), qPrintable(n.strBody));
    QCOMPARE(n.actions.value(0), QString("default"));
    QCOMPARE(n.hints.value("urgency").toInt(), 1);
    QCOMPARE(n.hints.value("desktop-entry").toString(), QString("zyvent-connect"));
    // The same state again: no second notification.
    emitValues(2);
    QTest::qWait(200);
    QCOMPARE(service.m_Notified.size(), 1);

    QVERIFY(pWindow->showPage(CMainWindowPages::PG_MinuteLog));
    pWindow->hide();
    QDBusMessage other = QDBusMessage::createSignal(CDesktopNotifier::Path, CDesktopNotifier::Service, "ActionInvoked");
    other << uint(n.nId + 100) << QString("default");
    QVERIFY(serviceBus.send(other));
    QTest::qWait(300);
    QVERIFY(!pWindow->isVisible());
    QDBusMessage click = QDBusMessage::createSignal(CDesktopNotifier::Path, CDesktopNotifier::Service, "ActionInvoked");
    click << n.nId << QString("default");
    QVERIFY(serviceBus.send(click));
    QTRY_VERIFY(pWindow->isVisible());
    QCOMPARE(pWindow->currentPage(), CMainWindowPages::PG_Overview);

    emitValues(0);
    QTRY_COMPARE(service.m_Closed, QList<uint> { n.nId });
    emitValues(16);
    QTRY_COMPARE(service.m_Notified.size(), 2);
    QCOMPARE(service.m_Notified.last().strSummary, QString("Unit fault: Fan extract air"));
    QCOMPARE(service.m_Notified.last().hints.value("urgency").toInt(), 2);

    serviceBus.unregisterService(CDesktopNotifier::Service);
    QDBusConnection::disconnectFromBus(QStringLiteral("service"));
    QDBusConnection::disconnectFromBus(QStringLiteral("app"));
}

// The line above the pages lists the lasting alerts and goes when they end;
// the tray's tool tip and light follow the connection and the worst alert.
void tst_DesktopAlerts::alertLineFollowsTheAlerts()
{
    CMainWindow* pWindow = makeWindow();
    QVERIFY(pWindow);
    auto* pAlerts = new CDesktopAlerts(pWindow, m_pIdle.get(), QDBusConnection(QStringLiteral("none")), &m_Prompt,
                                       true);
    QLabel* pLine = pWindow->findChild<QLabel*>("labelAlerts");
    QVERIFY(pLine);
    QVERIFY(!pLine->isVisible());
    QSystemTrayIcon* pIcon = pAlerts->tray()->trayIcon();
    QCOMPARE(pAlerts->alerts()->light(), CMonitorAlerts::L_NotConnected);

    emitValues(0);
    QCOMPARE(pAlerts->alerts()->light(), CMonitorAlerts::L_Ok);
    QCOMPARE(pIcon->toolTip(), QString("Zyvent-Connect\nZyvent100 4711: connection ok"));
    QVERIFY(!pLine->isVisible());

    emit m_pIdle->signalCurrentValues(CPrimLogBuilder().set(SPrimLogEntry::F_FilterSupplyFull, 1).values(), 4711,
                                      "4", "2.10", 100, 50, false, 0, 0, 0, 0, 0);
    QVERIFY(pLine->isVisible());
    QVERIFY2(pLine->text().startsWith("Filter change due: supply filter full (since "), qPrintable(pLine->text()));
    QCOMPARE(pAlerts->alerts()->light(), CMonitorAlerts::L_Warning);
    QCOMPARE(pIcon->toolTip(), QString("Zyvent-Connect\nZyvent100 4711: connection ok\n"
                                       "Filter change due: supply filter full"));

    emitValues(9);
    QCOMPARE(pAlerts->alerts()->light(), CMonitorAlerts::L_Fault);
    QVERIFY2(pLine->text().startsWith("Unit fault: Humidity sensor extract air"), qPrintable(pLine->text()));
    emit m_pIdle->signalConnectionState(CMainObject::CS_CommunicationError, 4711, false);
    QVERIFY(pIcon->toolTip().startsWith("Zyvent-Connect\nZyvent100 4711: communication error\n"));
    emitValues(0);
    QVERIFY(!pLine->isVisible());
    QCOMPARE(pAlerts->alerts()->light(), CMonitorAlerts::L_Ok);
}

void tst_DesktopAlerts::closeKeepsMonitoringWhenChosen_data()
{
    QTest::addColumn<bool>("keep");
    QTest::newRow("keep monitoring") << true;
    QTest::newRow("quit") << false;
}

// With a tray, the first close asks; the answer is kept and not asked again;
// the tray's menu changes it.
void tst_DesktopAlerts::closeKeepsMonitoringWhenChosen()
{
    QFETCH(bool, keep);
    CMainWindow* pWindow = makeWindow();
    QVERIFY(pWindow);
    auto* pAlerts = new CDesktopAlerts(pWindow, m_pIdle.get(), QDBusConnection(QStringLiteral("none")), &m_Prompt,
                                       true);
    QSignalSpy quit(pAlerts, &CDesktopAlerts::signalQuit);
    m_Prompt.m_bYes = keep;

    pWindow->close();
    QCOMPARE(m_Prompt.m_Questions.size(), 1);
    QVERIFY(m_Prompt.m_Questions.first().contains("Keep monitoring the unit in the system tray"));
    QCOMPARE(m_Prompt.m_QuestionDefaults, QList<bool> { true });
    QCOMPARE(QSettings().value(CDesktopAlerts::KeepRunningKey).toBool(), keep);
    QCOMPARE(quit.size(), keep ? 0 : 1);
    QVERIFY(!pWindow->isVisible());
    // The minute log goes on: the window still takes the values.
    emitValues(0);

    pAlerts->showOverview();
    QVERIFY(pWindow->isVisible());
    pWindow->close();
    QCOMPARE(m_Prompt.m_Questions.size(), 1);
    QCOMPARE(quit.size(), keep ? 0 : 2);

    // Changed in the tray's menu: the next close does the other thing, unasked.
    QAction* pKeep = nullptr;
    for (QAction* pAction : pAlerts->tray()->trayIcon()->contextMenu()->actions())
        if (pAction->isCheckable())
            pKeep = pAction;
    QVERIFY(pKeep);
    QCOMPARE(pKeep->isChecked(), keep);
    pKeep->trigger();
    QCOMPARE(QSettings().value(CDesktopAlerts::KeepRunningKey).toBool(), !keep);
    pAlerts->showOverview();
    const int nQuits = quit.size();
    pWindow->close();
    QCOMPARE(m_Prompt.m_Questions.size(), 1);
    QCOMPARE(quit.size(), nQuits + (keep ? 1 : 0));
}

QTEST_MAIN(tst_DesktopAlerts)
#include "tst_DesktopAlerts.moc"
