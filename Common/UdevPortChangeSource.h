#ifndef UDEVPORTCHANGESOURCE_H
#define UDEVPORTCHANGESOURCE_H

#include "PortChangeSource.h"

struct udev;
struct udev_monitor;
class QSocketNotifier;

// Port changes as udev announces them: a monitor on udev's netlink group for
// the tty subsystem (USB serial ports are ttys), read when its socket becomes
// readable. Costs nothing while no device comes or goes.
class CUdevPortChangeSource : public CPortChangeSource
{
    Q_OBJECT

public:
    // The monitor where a udev daemon runs; null where none does (a
    // container), as its events would never arrive there.
    static CUdevPortChangeSource* create(QObject* parent = nullptr);
    // The monitor whether or not a daemon runs; null when libudev cannot
    // make one (no netlink socket).
    static CUdevPortChangeSource* createMonitor(QObject* parent = nullptr);
    // A udev daemon runs here: its control socket exists.
    static bool udevRunning();

    ~CUdevPortChangeSource() override;

    void start() override;
    // The monitor's socket (for diagnostics and tests); -1 without one.
    int socketDescriptor() const;

private:
    CUdevPortChangeSource(udev* pUdev, udev_monitor* pMonitor, QObject* parent);
    void onReadable();

    udev* m_pUdev;
    udev_monitor* m_pMonitor;
    QSocketNotifier* m_pNotifier = nullptr;
};

#endif // UDEVPORTCHANGESOURCE_H
