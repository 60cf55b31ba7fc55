#ifndef DESKTOPNOTIFIER_H
#define DESKTOPNOTIFIER_H

#include "PC/UnitAlerts.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QHash>
#include <QObject>

class QDBusPendingCallWatcher;

// The desktop's notifications through its notification service
// (org.freedesktop.Notifications on the session bus): a notification when an
// alert begins, withdrawn when it ends. A click on one (the "default" action
// or our "Show overview") is told by signalActivated. Without the service
// the alerts still show in the tray and the window; one debug line says why.
class CDesktopNotifier : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* Service = "org.freedesktop.Notifications";
    static constexpr const char* Path = "/org/freedesktop/Notifications";

    // The bus is the session bus in the program, a private one in tests.
    explicit CDesktopNotifier(const QDBusConnection& bus, QObject* parent = nullptr);

    void onAlert(const SUnitAlert& alert);

signals:
    void signalActivated();

private slots:
    void onActionInvoked(uint nId, const QString& strAction);
    void onNotificationClosed(uint nId, uint nReason);

private:
    void onNotified(QDBusPendingCallWatcher* pWatcher, int nKind);

    QDBusConnection m_Bus;
    QHash<int, uint> m_Ids; // alert kind -> the service's id of its notification
};

#endif // DESKTOPNOTIFIER_H
