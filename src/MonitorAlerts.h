#ifndef MONITORALERTS_H
#define MONITORALERTS_H

#include "MainObject.h"
#include "PC/UnitAlerts.h"

#include <QCoreApplication>
#include <QObject>

class QTimer;

// The unit's alerts in Zyvent-Connect: the supervisor's value sets and
// connection changes (queued from the worker thread) go through the one rule
// (CUnitAlerts); a timer asks it whether a silent unit is lost. Tells each
// alert that begins or ends, and what the tray and the window's alert line
// show: the connection, the worst alert and the lasting ones. In the UI
// thread; no widgets.
class CMonitorAlerts : public QObject
{
    Q_OBJECT

public:
    // What the tray icon's light shows, worst first wins.
    enum ELight {
        L_NotConnected,
        L_Ok,
        L_Warning,
        L_Fault
    };

    explicit CMonitorAlerts(CMainObject* pSupervisor, int nLostAfterMs = CUnitAlerts::DefaultLostAfterMs,
                            QObject* parent = nullptr);

    const CUnitAlerts& rule() const { return m_Rule; }
    CMainObject::EConnectionState connectionState() const { return m_eState; }
    ELight light() const;
    // The tray's tool tip: program, unit and connection, then a line an alert.
    QString summary() const;
    // The window's alert line: the lasting alerts, empty when there are none.
    QString bannerText() const;

    // The supervisor's reports; public so that a window without worker can feed them.
    void onConnectionState(CMainObject::EConnectionState eState, int nSerialNr);
    void onValues(const CFanValues& values, int nSerialNr);
    void onValues70(const CFanValues70& values, int nSerialNr);

signals:
    void signalAlert(const SUnitAlert& alert);
    // The connection or the lasting alerts changed.
    void signalChanged();

private:
    void report(const QList<SUnitAlert>& changes, bool bStateChanged);

    CUnitAlerts m_Rule;
    QTimer* m_pTimer;
    CMainObject::EConnectionState m_eState = CMainObject::CS_NotConnected;
    int m_nSerialNr = -1;
    bool m_b70 = false;
};

#endif // MONITORALERTS_H
