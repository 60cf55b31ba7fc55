#ifndef PASSWORDFILE_H
#define PASSWORDFILE_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The first line of a password file, read so that no file can hold up the
// program's start: only a regular file is read (a device such as /dev/zero
// never ends, a named pipe without a writer blocks on opening), and of it at
// most the 65535 bytes an MQTT password may have.
class CPasswordFile
{
    Q_DECLARE_TR_FUNCTIONS(CPasswordFile)

public:
    // The longest password MQTT carries (a two-byte length).
    static constexpr int MaxBytes = 65535;

    // The first line without its end of line. False with the reason in
    // strError (naming the file) when the file is not a regular file, cannot
    // be read, or its first line is empty or longer than MaxBytes.
    static bool read(const QString& strFile, QByteArray& password, QString& strError);
};

#endif // PASSWORDFILE_H
