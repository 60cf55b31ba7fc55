/*
 * Finds which process holds a serial port, using the Linux /proc tree and UUCP lock files. find
 * first looks for a lock file under the given name and under the canonical device name in each
 * lock folder. Only when none names a live process does it scan every process's open descriptors.
 * For the process found, it reads the program name from cmdline or comm and the service from
 * cgroup. Every step is best effort: an unreadable file reads as empty, leaving fields empty or
 * nPid at 0.
 */
#include "SerialPortHolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Where lock files are kept, in the serial-port library's order.
QStringList lockFolders()
{
    // Searched in this order, and the first live pid wins; the last entry may repeat /tmp, which
    // only costs a second read.
    return { QStringLiteral("/var/lock"), QStringLiteral("/etc/locks"), QStringLiteral("/var/spool/locks"),
             QStringLiteral("/var/spool/uucp"), QStringLiteral("/tmp"), QStringLiteral("/var/tmp"),
             QStringLiteral("/var/lock/lockdev"), QStringLiteral("/run/lock"),
             QStandardPaths::writableLocation(QStandardPaths::TempLocation) };
}

QByteArray readSmall(const QString& strFile)
{
    QFile file(strFile);
    // A missing or unreadable file gives an empty array, which callers treat as nothing found.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(4096);
}

bool isRunning(qint64 nPid)
{
    // A pid counts as live while /proc/PID exists; zero and negative values are rejected first.
    return nPid > 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(nPid));
}

// A live process named in a lock file of the port (its first line, in both
// the serial-port library's and the old ASCII form).
qint64 pidFromLockFiles(const QStringList& names)
{
    for (const QString& strFolder : lockFolders()) {
        for (const QString& strName : names) {
            const QByteArray content = readSmall(strFolder + QLatin1Char('/') + strName);
            bool bOk = false;
            // Only the first line is parsed, trimmed, so a space-padded "   4711" gives 4711.
            // Content that does not parse, or names a dead process, is skipped and the search goes
            // on.
            const qint64 nPid = content.split('\n').value(0).trimmed().toLongLong(&bOk);
            if (bOk && isRunning(nPid))
                return nPid;
        }
    }
    return 0;
}

// A process with the device open (only processes whose descriptors this
// user may see).
qint64 pidFromDescriptors(const QString& strDevice)
{
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& strPid : processes) {
        bool bOk = false;
        const qint64 nPid = strPid.toLongLong(&bOk);
        // Our own process is skipped, so our own open descriptor on the port is never reported.
        if (!bOk || nPid == QCoreApplication::applicationPid())
            continue;
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(strPid));
        for (const QString& strFd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
            // The link target is compared with the canonical device path, so it must match
            // exactly.
            if (QFile::symLinkTarget(fds.filePath(strFd)) == strDevice)
                return nPid;
        }
    }
    return 0;
}

} // namespace

QString CSerialPortHolder::lockFileName(const QString& strPortPath)
{
    // "/dev/ttyACM0" gives "LCK..ttyACM0", and "/dev/serial/by-id/x" gives "LCK..serial_by-id_x".
    QString strName = strPortPath.startsWith(QLatin1String("/dev/")) ? strPortPath.mid(5) : strPortPath;
    strName.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("LCK..") + strName;
}

QString CSerialPortHolder::serviceOfCgroup(const QByteArray& cgroup)
{
    // "0::/system.slice/system-zyvent\x2dwatch.slice/zyvent-watch@ttyACM0.service"
    for (const QByteArray& line : cgroup.split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split('/');
        // Scans from the last path part down to index 1, skipping the hierarchy prefix. The
        // innermost ".service" part wins. A "user@" unit gives empty even when something further
        // up would match.
        for (int i = parts.size() - 1; i > 0; --i) {
            // A desktop program runs below the user's service manager, which
            // is no service of its own.
            if (parts.at(i).endsWith(".service"))
                return parts.at(i).startsWith("user@") ? QString() : QString::fromUtf8(parts.at(i));
        }
    }
    return QString();
}

CSerialPortHolder CSerialPortHolder::find(const QString& strPortPath)
{
    CSerialPortHolder holder;
    // Programs lock the name they opened: the path given or the device behind it.
    const QString strDevice = QFileInfo(strPortPath).canonicalFilePath();
    QStringList names { lockFileName(strPortPath) };
    if (!strDevice.isEmpty() && strDevice != strPortPath)
        names << lockFileName(strDevice);
    qint64 nPid = pidFromLockFiles(names);
    // Our own lock is reported as nobody found, with no descriptor scan.
    if (nPid == QCoreApplication::applicationPid())
        return holder;
    // The descriptor scan walks every process, so it runs only when the lock files name no one.
    if (nPid == 0 && !strDevice.isEmpty())
        nPid = pidFromDescriptors(strDevice);
    if (nPid == 0)
        return holder;
    holder.nPid = nPid;
    const QByteArray cmdline = readSmall(QStringLiteral("/proc/%1/cmdline").arg(nPid));
    // Arguments are NUL-separated, so the first one is taken and its folder dropped. With no NUL,
    // left(-1) keeps the whole content.
    holder.strProgram = QFileInfo(QString::fromLocal8Bit(cmdline.left(cmdline.indexOf('\0')))).fileName();
    // An empty command line, for example one that cannot be read, falls back to the short name in
    // comm.
    if (holder.strProgram.isEmpty())
        holder.strProgram = QString::fromLocal8Bit(readSmall(QStringLiteral("/proc/%1/comm").arg(nPid)).trimmed());
    holder.strService = serviceOfCgroup(readSmall(QStringLiteral("/proc/%1/cgroup").arg(nPid)));
    return holder;
}

QString CSerialPortHolder::description() const
{
    // The suite's own watch service gets a message that includes the stop command.
    if (isOurService())
        return tr("the service %1 (zyventctl watch of this suite; systemctl stop %1 frees the port)")
            .arg(strService);
    QString strText = strProgram.isEmpty() ? tr("process %1").arg(nPid)
                                           : tr("%1 (process %2)").arg(strProgram).arg(nPid);
    if (!strService.isEmpty())
        strText += tr(" of the service %1").arg(strService);
    return strText;
}
