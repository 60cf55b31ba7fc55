#include "SingleInstanceLock.h"

#include <QDebug>
#include <QHash>
#include <QSharedMemory>
#include <QSystemSemaphore>

namespace {

constexpr int kGuardAttempts = 3;

// The guard of one key, opened once per process and never destroyed: on
// Unix the process that created a system semaphore removes it in the
// destructor, which would make a waiting starter's acquire fail and let a
// third one create a fresh semaphore beside it. The semaphore's operations
// are undone by the kernel when a process dies, so a crash between acquire
// and release does not block later starts.
// bRenew: the semaphore failed (removed from outside); open it anew.
QSystemSemaphore& guardFor(const QString& strKey, bool bRenew)
{
    static auto* s_pGuards = new QHash<QString, QSystemSemaphore*>;
    QSystemSemaphore*& pGuard = (*s_pGuards)[strKey];
    if (pGuard && bRenew) {
        delete pGuard;
        pGuard = nullptr;
    }
    if (!pGuard)
        pGuard = new QSystemSemaphore(strKey + QLatin1String("-guard"), 1, QSystemSemaphore::Open);
    return *pGuard;
}

} // namespace

CSingleInstanceLock::CSingleInstanceLock(const QString& strKey)
    : m_strKey(strKey)
{
}

CSingleInstanceLock::~CSingleInstanceLock()
{
    release();
}

bool CSingleInstanceLock::isHeld() const
{
    return m_pMemory && m_pMemory->isAttached();
}

void CSingleInstanceLock::release()
{
    // Detaching the last attachment removes the segment.
    m_pMemory.reset();
}

bool CSingleInstanceLock::acquire()
{
    if (isHeld())
        return true;
    for (int attempt = 0; attempt < kGuardAttempts; ++attempt) {
        QSystemSemaphore& guard = guardFor(m_strKey, attempt > 0);
        if (!guard.acquire()) {
            qDebug() << "CSingleInstanceLock::acquire: guard semaphore:" << guard.errorString();
            m_strError = guard.errorString();
            continue;
        }
        const bool bHeld = acquireGuarded();
        guard.release();
        return bHeld;
    }
    return false;
}

bool CSingleInstanceLock::acquireGuarded()
{
    // A segment left by a killed process has no attachments: attaching and
    // detaching removes it. A live holder keeps it attached, so it stays.
    {
        QSharedMemory probe(m_strKey);
        if (probe.attach(QSharedMemory::ReadOnly)) {
            probe.detach();
        }
    }
    auto memory = std::make_unique<QSharedMemory>(m_strKey);
    if (!memory->create(1, QSharedMemory::ReadWrite)) {
        m_strError = memory->errorString();
        qDebug() << "CSingleInstanceLock::acquire: cannot create" << m_strKey << ":" << m_strError;
        return false;
    }
    m_pMemory = std::move(memory);
    m_strError.clear();
    return true;
}
