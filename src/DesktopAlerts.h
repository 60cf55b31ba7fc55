#ifndef DESKTOPALERTS_H
#define DESKTOPALERTS_H

#include <QCoreApplication>
#include <QDBusConnection>
#include <QObject>

class CAlertTray;
class CDesktopNotifier;
class CMainObject;
class CMainWindow;
class CMainWindowPrompt;
class CMonitorAlerts;
class QLabel;

// The unit's alerts where the user is, for Zyvent-Connect: the rule's
// reports (CMonitorAlerts) go to the desktop's notifications
// (CDesktopNotifier), to the tray icon (CAlertTray, when the desktop has a
// tray) and to an alert line above the window's pages. A click on a
// notification or the tray icon brings the window up on the overview.
//
// With a tray, closing the window may keep the monitor running in the tray
// (the minute log goes on): the first close asks, the answer is kept in the
// settings ("KeepRunningInTray") and the tray's menu changes it. The program
// quits on signalQuit.
class CDesktopAlerts : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* KeepRunningKey = "KeepRunningInTray";

    // pPrompt null: the real boxes. The window outlives this object (its child).
    CDesktopAlerts(CMainWindow* pWindow, CMainObject* pSupervisor, const QDBusConnection& bus,
                   CMainWindowPrompt* pPrompt, bool bTray);

    CMonitorAlerts* alerts() const { return m_pAlerts; }
    CDesktopNotifier* notifier() const { return m_pNotifier; }
    CAlertTray* tray() const { return m_pTray; }
    QLabel* alertLine() const { return m_pLine; }

    // The window shown, raised and on the overview.
    void showOverview();

signals:
    void signalQuit();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void refreshLine();
    // Whether a close keeps the monitor running; asks the first time.
    bool keepRunning();

    CMainWindow* m_pWindow;
    CMainWindowPrompt* m_pPrompt;
    CMonitorAlerts* m_pAlerts;
    CDesktopNotifier* m_pNotifier;
    CAlertTray* m_pTray = nullptr;
    QLabel* m_pLine;
};

#endif // DESKTOPALERTS_H
