#ifndef SINGLEINSTANCELOCK_H
#define SINGLEINSTANCELOCK_H

// The lock that keeps Zyvent-Connect and Update-Zyvent100 from running at the
// same time: a shared-memory segment of one byte under a key both programs
// know. Whoever creates the segment holds the lock until the object is
// destroyed (normally at the end of main).
//
// On Linux a System V segment outlives a process that was killed, and a plain
// "create" would then refuse every later start. Before creating, acquire()
// therefore attaches to an existing segment and detaches again: when nobody
// else is attached, the detach removes the orphan. A system semaphore makes
// the check-and-create one step, so that two programs starting together
// cannot both clear the segment and both run.
//
// The guard is the system semaphore key + "-guard"; it is never removed, so
// that no starter waits on a semaphore that another one removes. The key
// files live in QDir::tempPath(), so TMPDIR gives a separate set of keys
// (tests run programs side by side that way).

#include <QString>
#include <memory>

class QSharedMemory;

class CSingleInstanceLock
{
public:
    static constexpr const char* DefaultKey = "Orvelle-prevent-multiple-instances";

    explicit CSingleInstanceLock(const QString& strKey = QLatin1String(DefaultKey));
    ~CSingleInstanceLock();
    CSingleInstanceLock(const CSingleInstanceLock&) = delete;
    CSingleInstanceLock& operator=(const CSingleInstanceLock&) = delete;

    // True when this object now holds the lock (also when it held it before);
    // false while another live process holds it or the system refuses.
    bool acquire();
    bool isHeld() const;
    // Frees the lock early; the destructor does the same.
    void release();

    QString key() const { return m_strKey; }
    // Why the last acquire() failed, for the debug log.
    QString errorString() const { return m_strError; }

private:
    bool acquireGuarded();

    QString m_strKey;
    std::unique_ptr<QSharedMemory> m_pMemory;
    QString m_strError;
};

#endif // SINGLEINSTANCELOCK_H
