#include "SingleInstanceLock.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

CSingleInstanceLock::CSingleInstanceLock(const QString& strKey)
    : m_strKey(strKey)
{
}

CSingleInstanceLock::~CSingleInstanceLock()
{
    release();
}

QString CSingleInstanceLock::filePath() const
{
    return QDir::tempPath() + QLatin1Char('/') + m_strKey + QLatin1String(".lock");
}

void CSingleInstanceLock::release()
{
    if (m_nFd >= 0) {
        ::close(m_nFd); // drops the lock; the file stays for the next start
        m_nFd = -1;
    }
}

bool CSingleInstanceLock::acquire()
{
    if (isHeld())
        return true;
    const QByteArray path = QFile::encodeName(filePath());
    // flock needs no write access: a file that another user's program made
    // first is locked through a read-only descriptor. Never through a link
    // (the folder is everybody's); close-on-exec, so that a program started
    // from here does not inherit the lock.
    int nFd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (nFd < 0 && errno == EACCES)
        nFd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (nFd < 0) {
        m_strError = QStringLiteral("%1: %2").arg(QString::fromLocal8Bit(path), QString::fromLocal8Bit(std::strerror(errno)));
        qDebug() << "CSingleInstanceLock::acquire: cannot open the lock file" << m_strError;
        return false;
    }
    if (::flock(nFd, LOCK_EX | LOCK_NB) != 0) {
        const int nError = errno;
        ::close(nFd);
        m_strError = nError == EWOULDBLOCK ? QStringLiteral("held by another program")
                                           : QString::fromLocal8Bit(std::strerror(nError));
        qDebug() << "CSingleInstanceLock::acquire:" << m_strKey << m_strError;
        return false;
    }
    m_nFd = nFd;
    m_strError.clear();
    return true;
}
