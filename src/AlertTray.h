#ifndef ALERTTRAY_H
#define ALERTTRAY_H

#include "MonitorAlerts.h"

#include <QIcon>
#include <QObject>

class QAction;
class QMenu;
class QSystemTrayIcon;

// Zyvent-Connect's icon in the desktop's tray: the program's picture with a
// light for the connection and the worst alert (grey not connected, green
// ok, amber a warning, red a fault), the alerts in its tool tip, and a menu:
// show the window, keep monitoring when the window is closed (a choice the
// user can change here), quit. A click shows the window on the overview.
// Made only where the desktop has a tray.
class CAlertTray : public QObject
{
    Q_OBJECT

public:
    CAlertTray(const CMonitorAlerts& alerts, QObject* parent = nullptr);
    ~CAlertTray() override;

    void setKeepRunning(bool bKeep);
    QSystemTrayIcon* trayIcon() const { return m_pIcon; }
    // The icon of a light, drawn on the program's picture.
    static QIcon lightIcon(CMonitorAlerts::ELight eLight);

signals:
    void signalShowWindow();
    void signalKeepRunningChanged(bool bKeep);
    void signalQuit();

private:
    void refresh();

    const CMonitorAlerts& m_Alerts;
    QMenu* m_pMenu;
    QSystemTrayIcon* m_pIcon;
    QAction* m_pKeepRunning;
};

#endif // ALERTTRAY_H
