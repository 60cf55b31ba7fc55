#ifndef POLLEDPORTCHANGESOURCE_H
#define POLLEDPORTCHANGESOURCE_H

#include "PortChangeSource.h"

#include <QByteArray>
#include <functional>

class QTimer;

// Port changes found by looking: every pollMs a cheap fingerprint of the
// ports is taken, and a change reported when it differs from the last one.
// Where no udev announces changes (a container). Without a fingerprint
// every tick counts as a change (for port lists that cost nothing to read).
class CPolledPortChangeSource : public CPortChangeSource
{
    Q_OBJECT

public:
    using Fingerprint = std::function<QByteArray()>;

    CPolledPortChangeSource(Fingerprint fingerprint, int pollMs, QObject* parent = nullptr);

    void start() override;

    // Names and inode numbers of the entries of /sys/class/tty, read in one
    // pass over the folder (no file opened): a port that comes, goes or is
    // made anew changes it.
    static QByteArray ttyClassFingerprint();

private:
    void poll();

    Fingerprint m_fingerprint;
    QByteArray m_last;
    QTimer* m_pTimer;
};

#endif // POLLEDPORTCHANGESOURCE_H
