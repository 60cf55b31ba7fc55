/*
 * Reports port changes by timer. start() records a baseline fingerprint, and each tick compares a
 * new one against it, emitting portsChanged only when it differs. With no fingerprint function,
 * every tick emits.
 */
#include "PolledPortChangeSource.h"

#include <QTimer>

#include <dirent.h>

CPolledPortChangeSource::CPolledPortChangeSource(Fingerprint fingerprint, int pollMs, QObject* parent)
    : CPortChangeSource(parent)
    , m_fingerprint(std::move(fingerprint))
    , m_pTimer(new QTimer(this))
{
    m_pTimer->setInterval(pollMs);
    connect(m_pTimer, &QTimer::timeout, this, &CPolledPortChangeSource::poll);
}

void CPolledPortChangeSource::start()
{
    // Taking the baseline here keeps changes made before start() from being reported.
    if (m_fingerprint)
        m_last = m_fingerprint();
    m_pTimer->start();
}

void CPolledPortChangeSource::poll()
{
    // With no fingerprint function there is nothing to compare, so every tick emits.
    if (!m_fingerprint) {
        emit portsChanged();
        return;
    }
    QByteArray now = m_fingerprint();
    if (now == m_last)
        return;
    m_last = std::move(now);
    emit portsChanged();
}

QByteArray CPolledPortChangeSource::ttyClassFingerprint()
{
    QByteArray fingerprint;
    DIR* pDir = opendir("/sys/class/tty");
    // A missing folder gives an empty fingerprint every time, which never differs, so no change is
    // reported.
    if (!pDir)
        return fingerprint;
    // Entries come in the folder's own order, which stays the same while
    // nothing changes.
    while (const dirent* pEntry = readdir(pDir)) {
        fingerprint += pEntry->d_name;
        fingerprint += ':';
        // The inode is included so that a port removed and recreated under the same name still
        // changes the fingerprint.
        fingerprint += QByteArray::number(qulonglong(pEntry->d_ino));
        fingerprint += '\n';
    }
    closedir(pDir);
    return fingerprint;
}
