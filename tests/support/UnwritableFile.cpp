/*
 * Makes a file unwritable in one of two ways, chosen by the effective user: as root it sets the
 * immutable inode flag through ioctl, otherwise it drops the write permission. Each way records
 * its success in its own flag, so release() undoes only what was done.
 */
#include "UnwritableFile.h"

#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

CUnwritableFile::CUnwritableFile(const QString& strPath)
    : m_strPath(strPath)
{
    if (::geteuid() == 0)
        m_bImmutable = setImmutable(true);
    else
        m_bByMode = QFile::setPermissions(strPath, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
}

CUnwritableFile::~CUnwritableFile()
{
    release();
}

void CUnwritableFile::release()
{
    if (m_bImmutable)
        setImmutable(false);
    if (m_bByMode)
        QFile::setPermissions(m_strPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    // Clearing both flags means a second release(), such as the destructor's after an early call,
    // does nothing.
    m_bImmutable = m_bByMode = false;
}

bool CUnwritableFile::setImmutable(bool bOn)
{
    const int fd = ::open(QFile::encodeName(m_strPath).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    // The current flags are read first so that only FS_IMMUTABLE_FL changes; if either ioctl fails
    // the result is false, and the descriptor is closed in both cases.
    bool bDone = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (bDone) {
        flags = bOn ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        bDone = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return bDone;
}
