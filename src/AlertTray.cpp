/*
 * Shows the program's tray icon with a light and a tool tip taken from CMonitorAlerts, and draws
 * them again whenever the alerts signal a change. The menu's actions and clicks on the icon are
 * passed on as this object's signals for the window to handle.
 */
#include "AlertTray.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>

CAlertTray::CAlertTray(const CMonitorAlerts& alerts, QObject* parent)
    : QObject(parent)
    , m_Alerts(alerts)
    , m_pMenu(new QMenu)
    , m_pIcon(new QSystemTrayIcon(this))
{
    m_pMenu->addAction(tr("Show Zyvent-Connect"), this, &CAlertTray::signalShowWindow);
    // The checkbox only relays its toggles; setKeepRunning changes it from outside without echoing
    // the change back.
    m_pKeepRunning = m_pMenu->addAction(tr("Keep monitoring when the window is closed"));
    m_pKeepRunning->setCheckable(true);
    connect(m_pKeepRunning, &QAction::toggled, this, &CAlertTray::signalKeepRunningChanged);
    m_pMenu->addSeparator();
    m_pMenu->addAction(tr("Quit"), this, &CAlertTray::signalQuit);
    m_pIcon->setContextMenu(m_pMenu);
    // Only a click or a double click shows the window; the context click opens the menu.
    connect(m_pIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason eReason) {
        if (eReason == QSystemTrayIcon::Trigger || eReason == QSystemTrayIcon::DoubleClick)
            emit signalShowWindow();
    });
    connect(&m_Alerts, &CMonitorAlerts::signalChanged, this, &CAlertTray::refresh);
    // The first refresh gives the icon its picture before show, rather than waiting for the first
    // change.
    refresh();
    m_pIcon->show();
}

// The menu has no parent: the tray icon does not own its menu.
CAlertTray::~CAlertTray()
{
    delete m_pMenu;
}

void CAlertTray::setKeepRunning(bool bKeep)
{
    // The blocker keeps this programmatic change from emitting signalKeepRunningChanged.
    const QSignalBlocker blocker(m_pKeepRunning);
    m_pKeepRunning->setChecked(bKeep);
}

QIcon CAlertTray::lightIcon(CMonitorAlerts::ELight eLight)
{
    // The array is indexed by the light value, so its order must follow ELight.
    static const QColor colours[] = { QColor(0x9e, 0x9e, 0x9e), QColor(0x2e, 0xa0, 0x43), QColor(0xf0, 0xa0, 0x00),
                                      QColor(0xd3, 0x2f, 0x2f) };
    QPixmap pixmap(QStringLiteral(":/Pixmaps/Resources/Qx32x32.png"));
    // Without the picture, a transparent 32×32 pixmap is used, so only the light is drawn.
    if (pixmap.isNull()) {
        pixmap = QPixmap(32, 32);
        pixmap.fill(Qt::transparent);
    }
    pixmap = pixmap.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(colours[eLight]);
    // The light sits in the lower-right quarter, inside the 32-pixel icon.
    painter.drawEllipse(QRectF(16, 16, 15, 15));
    return QIcon(pixmap);
}

void CAlertTray::refresh()
{
    m_pIcon->setIcon(lightIcon(m_Alerts.light()));
    m_pIcon->setToolTip(m_Alerts.summary());
}
