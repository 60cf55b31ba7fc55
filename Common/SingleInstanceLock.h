#ifndef SINGLEINSTANCELOCK_H
#define SINGLEINSTANCELOCK_H

// The lock that keeps Zyvent-Connect, Update-Zyvent100 and zyventctl from
// talking to a unit at the same time: an exclusive lock (flock) on the file
// QDir::tempPath() + "/" + key + ".lock". Whoever holds it keeps it until the
// object is destroyed (normally at the end of main).
//
// The kernel drops the lock with the last descriptor of its holder, so a
// killed program blocks nobody, and taking it is one step, so of two programs
// starting together exactly one runs. (A System V shared-memory segment, the
// usual single-instance device, outlives a killed process and is named by an
// ftok() key made of 16 bits of a file's inode, so unrelated key files can
// collide.) TMPDIR gives a separate lock: tests run programs side by side
// that way.

#include <QString>

class CSingleInstanceLock
{
public:
    static constexpr const char* DefaultKey = "Orvelle-prevent-multiple-instances";

    explicit CSingleInstanceLock(const QString& strKey = QLatin1String(DefaultKey));
    ~CSingleInstanceLock();
    CSingleInstanceLock(const CSingleInstanceLock&) = delete;
    CSingleInstanceLock& operator=(const CSingleInstanceLock&) = delete;

    // True when this object now holds the lock (also when it held it before);
    // false while another object or process holds it or the file cannot be
    // opened.
    bool acquire();
    bool isHeld() const { return m_nFd >= 0; }
    // Frees the lock early; the destructor does the same.
    void release();

    QString key() const { return m_strKey; }
    // The lock file of this key.
    QString filePath() const;
    // Why the last acquire() failed, for the debug log.
    QString errorString() const { return m_strError; }

private:
    QString m_strKey;
    int m_nFd = -1;
    QString m_strError;
};

#endif // SINGLEINSTANCELOCK_H
