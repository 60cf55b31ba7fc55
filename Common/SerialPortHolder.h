#ifndef SERIALPORTHOLDER_H
#define SERIALPORTHOLDER_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// Who holds a serial port that could not be opened, as far as the system
// tells: the port's lock file (the UUCP convention that the serial-port
// library and terminal programs follow, first line the holder's process id)
// in the usual lock folders, then the open file descriptors in /proc. A
// program of another user or in a service with its own temporary folder is
// invisible to the single-instance lock, but not to this. The systemd
// service a process belongs to comes from its cgroup.
class CSerialPortHolder
{
    Q_DECLARE_TR_FUNCTIONS(CSerialPortHolder)

public:
    qint64 nPid = 0;    // 0: nobody found
    QString strProgram; // the program's file name, if it can be read
    QString strService; // e.g. "zyvent-watch@ttyACM0.service"; empty outside a service

    // The holder of the port (a device path or a link to one); nPid 0 when
    // none is found or the holder is this process.
    static CSerialPortHolder find(const QString& strPortPath);

    bool isFound() const { return nPid > 0; }
    // The watch service of this suite (zyvent-watch@.service).
    bool isOurService() const { return strService.startsWith(QLatin1String(OurServicePrefix)); }
    // "the service zyvent-watch@ttyACM0.service (zyventctl watch of this
    // suite)", "minicom (process 4711)" (translated).
    QString description() const;

    // The service unit named in the text of /proc/PID/cgroup, or empty.
    static QString serviceOfCgroup(const QByteArray& cgroup);
    // The lock file name of a port path, as the serial-port library forms
    // it: "/dev/" dropped, every "/" made "_", "LCK.." in front.
    static QString lockFileName(const QString& strPortPath);

    static constexpr const char* OurServicePrefix = "zyvent-watch@";
};

#endif // SERIALPORTHOLDER_H
