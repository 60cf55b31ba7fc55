/*
 * Routes the unit's alerts to three outlets: desktop notifications, an alert label in the main
 * window and, when asked for, a tray icon. The alert source's alerts go to the notifier, its
 * changes refresh the label, and clicks on a notification or the tray bring the window to the
 * overview. With a tray, an event filter on the window turns a close into either hiding or
 * quitting. That choice is asked once and then kept in the settings.
 */
#include "DesktopAlerts.h"

#include "AlertTray.h"
#include "DesktopNotifier.h"
#include "MainWindow.h"
#include "MainWindowPromptBoxes.h"
#include "MonitorAlerts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

CDesktopAlerts::CDesktopAlerts(CMainWindow* pWindow, CMainObject* pSupervisor, const QDBusConnection& bus,
                               CMainWindowPrompt* pPrompt, bool bTray)
    : QObject(pWindow)
    , m_pWindow(pWindow)
    , m_pPrompt(pPrompt ? pPrompt : CMainWindowPromptBoxes::instance())
    , m_pAlerts(new CMonitorAlerts(pSupervisor, CUnitAlerts::DefaultLostAfterMs, this))
    , m_pNotifier(new CDesktopNotifier(bus, this))
    , m_pLine(new QLabel)
{
    connect(m_pAlerts, &CMonitorAlerts::signalAlert, m_pNotifier, &CDesktopNotifier::onAlert);
    connect(m_pNotifier, &CDesktopNotifier::signalActivated, this, &CDesktopAlerts::showOverview);

    // The alert line sits between the toolbar and the pages.
    m_pLine->setObjectName(QStringLiteral("labelAlerts"));
    m_pLine->setWordWrap(true);
    m_pLine->hide();
    // The label is inserted at index 1 only when the central widget's layout is a QVBoxLayout.
    if (auto* pLayout = qobject_cast<QVBoxLayout*>(m_pWindow->centralWidget()->layout()))
        pLayout->insertWidget(1, m_pLine);
    connect(m_pAlerts, &CMonitorAlerts::signalChanged, this, &CDesktopAlerts::refreshLine);

    if (bTray) {
        m_pTray = new CAlertTray(*m_pAlerts, this);
        // An absent setting reads as false, so the tray treats keep-running as off until the first
        // close asks.
        const QVariant keep = QSettings().value(QLatin1String(KeepRunningKey));
        m_pTray->setKeepRunning(keep.toBool());
        connect(m_pTray, &CAlertTray::signalShowWindow, this, &CDesktopAlerts::showOverview);
        connect(m_pTray, &CAlertTray::signalQuit, this, &CDesktopAlerts::signalQuit);
        connect(m_pTray, &CAlertTray::signalKeepRunningChanged, this,
                [](bool bKeep) { QSettings().setValue(QLatin1String(KeepRunningKey), bKeep); });
        // The window's close decides whether the program ends.
        QApplication::setQuitOnLastWindowClosed(false);
        m_pWindow->installEventFilter(this);
    }
}

void CDesktopAlerts::showOverview()
{
    m_pWindow->showPage(CMainWindowPages::PG_Overview);
    // showNormal restores a minimized window; show alone would leave it minimized.
    if (m_pWindow->isMinimized())
        m_pWindow->showNormal();
    else
        m_pWindow->show();
    m_pWindow->raise();
    m_pWindow->activateWindow();
}

void CDesktopAlerts::refreshLine()
{
    const QString strText = m_pAlerts->bannerText();
    m_pLine->setText(strText);
    const bool bFault = m_pAlerts->light() == CMonitorAlerts::L_Fault;
    // A fault turns the line red and any other alert amber.
    m_pLine->setStyleSheet(bFault ? QStringLiteral("QLabel { background: #f8d0d0; color: #7a0000; padding: 4px; "
                                                   "border: 1px solid #d32f2f; font-weight: bold; }")
                                  : QStringLiteral("QLabel { background: #fde9b0; color: #5a3d00; padding: 4px; "
                                                   "border: 1px solid #f0a000; font-weight: bold; }"));
    // An empty banner text hides the line, so it takes no space while there are no alerts.
    m_pLine->setVisible(!strText.isEmpty());
}

bool CDesktopAlerts::keepRunning()
{
    QSettings settings;
    const QVariant stored = settings.value(QLatin1String(KeepRunningKey));
    if (stored.isValid())
        return stored.toBool();
    // The user is asked only while no answer is stored. m_pTray is used unchecked because this is
    // reached only from eventFilter, after its tray check.
    const bool bKeep = m_pPrompt->askYesNo(
        m_pWindow, QStringLiteral("Zyvent-Connect"),
        tr("Keep monitoring the unit in the system tray when the window is closed?\n\nThe minute values are "
           "logged on and alerts still show. The tray icon's menu changes this choice and quits."),
        true);
    settings.setValue(QLatin1String(KeepRunningKey), bKeep);
    m_pTray->setKeepRunning(bKeep);
    return bKeep;
}

bool CDesktopAlerts::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched != m_pWindow || pEvent->type() != QEvent::Close || !m_pTray)
        return QObject::eventFilter(pWatched, pEvent);
    // To keep running, the close is ignored and the window only hidden; returning true keeps the
    // window from handling the close itself.
    if (keepRunning()) {
        pEvent->ignore();
        m_pWindow->hide();
        return true;
    }
    // Otherwise the close goes on and signalQuit ends the program, since closing the last window
    // no longer quits it.
    emit signalQuit();
    return false;
}
