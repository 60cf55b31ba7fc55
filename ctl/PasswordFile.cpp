/*
 * Reads the password with POSIX calls, so the type check is made on the descriptor that is
 * actually read. O_NONBLOCK keeps a FIFO without a writer from blocking the open. fstat then
 * rejects anything that is not a regular file. At most MaxBytes + 2 bytes are read, and the first
 * line is cut out of them. Every failure path closes the descriptor and names the file in
 * strError.
 */
#include "PasswordFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool CPasswordFile::read(const QString& strFile, QByteArray& password, QString& strError)
{
    // Opened without blocking and checked on the descriptor, so that a file
    // swapped for a pipe between a check and the opening cannot slip in.
    const int nFd = ::open(QFile::encodeName(strFile).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (nFd < 0) {
        strError = tr("the password file %1 cannot be read (%2).")
                       .arg(strFile, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat info;
    if (::fstat(nFd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(nFd);
        strError = tr("the password file %1 is not a regular file (a device or a pipe is not read).").arg(strFile);
        return false;
    }
    // One byte more than a password may have, for the end of its line.
    QByteArray content(MaxBytes + 2, Qt::Uninitialized);
    qint64 nRead = 0;
    // read may return fewer bytes than asked; EINTR is retried and 0 means end of file.
    while (nRead < content.size()) {
        const ssize_t n = ::read(nFd, content.data() + nRead, size_t(content.size() - nRead));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // errno is saved before close, which could overwrite it.
            const int nError = errno;
            ::close(nFd);
            strError = tr("the password file %1 cannot be read (%2).")
                           .arg(strFile, QString::fromLocal8Bit(std::strerror(nError)));
            return false;
        }
        if (n == 0)
            break;
        nRead += n;
    }
    ::close(nFd);
    content.truncate(int(nRead));
    const int nEnd = content.indexOf('\n');
    // Without a newline, everything read counts as the first line.
    QByteArray line = nEnd >= 0 ? content.left(nEnd) : content;
    if (line.endsWith('\r'))
        line.chop(1);
    if (line.size() > MaxBytes) {
        strError = tr("the first line of the password file %1 is longer than the %2 bytes MQTT allows.")
                       .arg(strFile)
                       .arg(MaxBytes);
        return false;
    }
    // A file that starts with a newline ends up here.
    if (line.isEmpty()) {
        strError = tr("the first line of the password file %1 is empty.").arg(strFile);
        return false;
    }
    password = line;
    return true;
}
