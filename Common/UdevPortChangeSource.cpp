/*
 * Reports changes to tty devices through a udev netlink monitor. create checks that udevd runs,
 * then createMonitor builds a udev context and a monitor filtered to the tty subsystem. The object
 * owns both and unreferences them in its destructor. No events arrive until start enables
 * receiving and attaches a QSocketNotifier. onReadable then drains every queued event and emits
 * portsChanged once per wake.
 */
#include "UdevPortChangeSource.h"

#include <QDebug>
#include <QFileInfo>
#include <QSocketNotifier>

#include <libudev.h>

namespace {
// udevd's control socket: present exactly while the daemon runs.
const char* const kUdevControl = "/run/udev/control";
}

bool CUdevPortChangeSource::udevRunning()
{
    return QFileInfo::exists(QLatin1String(kUdevControl));
}

CUdevPortChangeSource* CUdevPortChangeSource::create(QObject* parent)
{
    // Without the daemon no "udev" events would come, so null lets the caller fall back to
    // polling.
    if (!udevRunning())
        return nullptr;
    return createMonitor(parent);
}

CUdevPortChangeSource* CUdevPortChangeSource::createMonitor(QObject* parent)
{
    udev* pUdev = udev_new();
    if (!pUdev) {
        qDebug() << "CUdevPortChangeSource::createMonitor: udev_new failed";
        return nullptr;
    }
    // "udev": events after udevd applied its rules, so the device node exists
    // with its final permissions when we list the ports.
    udev_monitor* pMonitor = udev_monitor_new_from_netlink(pUdev, "udev");
    // On failure, everything made so far is released and null is returned.
    if (!pMonitor || udev_monitor_filter_add_match_subsystem_devtype(pMonitor, "tty", nullptr) < 0) {
        qDebug() << "CUdevPortChangeSource::createMonitor: no udev monitor";
        if (pMonitor)
            udev_monitor_unref(pMonitor);
        udev_unref(pUdev);
        return nullptr;
    }
    // The new object takes over both references.
    return new CUdevPortChangeSource(pUdev, pMonitor, parent);
}

CUdevPortChangeSource::CUdevPortChangeSource(udev* pUdev, udev_monitor* pMonitor, QObject* parent)
    : CPortChangeSource(parent)
    , m_pUdev(pUdev)
    , m_pMonitor(pMonitor)
{
}

CUdevPortChangeSource::~CUdevPortChangeSource()
{
    // The notifier goes first, so it never watches a descriptor that has already been released.
    delete m_pNotifier;
    udev_monitor_unref(m_pMonitor);
    udev_unref(m_pUdev);
}

void CUdevPortChangeSource::start()
{
    // A second call does nothing.
    if (m_pNotifier)
        return;
    // On failure no notifier exists, so the source stays silent; a later start tries again.
    if (udev_monitor_enable_receiving(m_pMonitor) < 0) {
        qDebug() << "CUdevPortChangeSource::start: udev_monitor_enable_receiving failed";
        return;
    }
    m_pNotifier = new QSocketNotifier(udev_monitor_get_fd(m_pMonitor), QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CUdevPortChangeSource::onReadable);
}

int CUdevPortChangeSource::socketDescriptor() const
{
    return udev_monitor_get_fd(m_pMonitor);
}

void CUdevPortChangeSource::onReadable()
{
    // The socket does not block: take every queued event, report them as one.
    bool bChanged = false;
    // The loop ends when the queue is empty and receive returns null; each device is unreferenced
    // at once because only the fact of a change is reported.
    while (udev_device* pDevice = udev_monitor_receive_device(m_pMonitor)) {
        bChanged = true;
        udev_device_unref(pDevice);
    }
    if (bChanged)
        emit portsChanged();
}
