/*
 * Sends and withdraws desktop notifications over D-Bus, one per alert kind. onAlert calls Notify
 * without waiting, and onNotified stores the service's id for that kind. With that id, a later
 * alert of the same kind replaces the notification, and the alert's end closes it. The service's
 * ActionInvoked and NotificationClosed signals are matched against the stored ids: a click on one
 * of ours emits signalActivated, and a close forgets the id.
 */
#include "DesktopNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <QLocale>

namespace {
// The service's interface has the same name as the service.
const char* const kInterface = CDesktopNotifier::Service;
// The notification service's urgency hint: 1 normal, 2 critical.
uchar urgency(SUnitAlert::ESeverity severity)
{
    return severity == SUnitAlert::AS_Fault ? 2 : 1;
}
}

CDesktopNotifier::CDesktopNotifier(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , m_Bus(bus)
{
    if (!m_Bus.isConnected()) {
        qDebug() << "CDesktopNotifier: no session bus; no desktop notifications" << m_Bus.lastError().message();
        return;
    }
    // Any sender: the service answers under its unique name.
    m_Bus.connect(QString(), QLatin1String(Path), QLatin1String(kInterface), QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_Bus.connect(QString(), QLatin1String(Path), QLatin1String(kInterface), QStringLiteral("NotificationClosed"),
                  this, SLOT(onNotificationClosed(uint, uint)));
}

void CDesktopNotifier::onAlert(const SUnitAlert& alert)
{
    if (!m_Bus.isConnected())
        return;
    if (!alert.isActive()) {
        // take removes the kind's id; 0 means no id is known, so no close is sent.
        const uint nId = m_Ids.take(alert.kind);
        if (nId != 0) {
            QDBusMessage close = QDBusMessage::createMethodCall(QLatin1String(Service), QLatin1String(Path),
                                                                QLatin1String(kInterface),
                                                                QStringLiteral("CloseNotification"));
            close << nId;
            // NoBlock sends the close without waiting for an answer.
            m_Bus.call(close, QDBus::NoBlock);
        }
        return;
    }
    // The arguments follow the service's Notify call: application name, the id to replace (0 for a
    // new notification, while a known id updates the kind's notification in place), icon name,
    // summary, body, actions as id/label pairs, hints, and a timeout of -1 for the service's
    // default.
    QDBusMessage notify = QDBusMessage::createMethodCall(QLatin1String(Service), QLatin1String(Path),
                                                         QLatin1String(kInterface), QStringLiteral("Notify"));
    const QVariantMap hints { { QStringLiteral("urgency"), QVariant::fromValue(urgency(alert.severity)) },
                              { QStringLiteral("desktop-entry"), QStringLiteral("zyvent-connect") } };
    const QString strBody = tr("Unit %1, since %2")
                                .arg(alert.nSerialNr)
                                .arg(QLocale().toString(alert.began, QLocale::ShortFormat));
    // "default" is the click on the notification itself.
    notify << QStringLiteral("Zyvent-Connect") << m_Ids.value(alert.kind, 0u) << QStringLiteral("zyvent-connect")
           << alert.strText << strBody
           << QStringList { QStringLiteral("default"), tr("Show overview") } << hints << qint32(-1);
    // The call does not block; the watcher brings the reply to onNotified, with the kind captured
    // by value.
    auto* pWatcher = new QDBusPendingCallWatcher(m_Bus.asyncCall(notify), this);
    const int nKind = alert.kind;
    connect(pWatcher, &QDBusPendingCallWatcher::finished, this,
            [this, nKind](QDBusPendingCallWatcher* pDone) { onNotified(pDone, nKind); });
}

void CDesktopNotifier::onNotified(QDBusPendingCallWatcher* pWatcher, int nKind)
{
    const QDBusPendingReply<uint> reply = *pWatcher;
    // The watcher is deleted later rather than at once, since this runs inside its finished
    // signal.
    pWatcher->deleteLater();
    if (reply.isError()) {
        qDebug() << "CDesktopNotifier: the notification service refused:" << reply.error().message();
        return;
    }
    // insert overwrites, so a replaced notification keeps the kind's single entry.
    m_Ids.insert(nKind, reply.value());
}

void CDesktopNotifier::onActionInvoked(uint nId, const QString& strAction)
{
    Q_UNUSED(strAction)
    // Only ours: other programs' notifications share the signal.
    for (auto it = m_Ids.cbegin(); it != m_Ids.cend(); ++it) {
        if (it.value() == nId) {
            emit signalActivated();
            return;
        }
    }
}

// Forgetting the id makes the kind's next alert create a new notification instead of replacing one
// that is already closed.
void CDesktopNotifier::onNotificationClosed(uint nId, uint)
{
    for (auto it = m_Ids.begin(); it != m_Ids.end(); ++it) {
        if (it.value() == nId) {
            m_Ids.erase(it);
            return;
        }
    }
}
