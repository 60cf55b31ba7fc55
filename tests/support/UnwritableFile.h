#ifndef UNWRITABLEFILE_H
#define UNWRITABLEFILE_H

// Makes a file refuse every change for as long as the object lives, also to
// root (the suite runs as root on CI, where permission bits stop nothing):
// as root it sets the file system's immutable flag (chattr +i), otherwise it
// takes the write permission away. isActive() is false where neither works
// (a file system without the flag); the caller then skips its test.

#include <QString>

class CUnwritableFile
{
public:
    explicit CUnwritableFile(const QString& strPath);
    ~CUnwritableFile();
    CUnwritableFile(const CUnwritableFile&) = delete;
    CUnwritableFile& operator=(const CUnwritableFile&) = delete;

    bool isActive() const { return m_bImmutable || m_bByMode; }
    // Gives the file back its former state early.
    void release();

private:
    bool setImmutable(bool bOn);

    QString m_strPath;
    bool m_bImmutable = false;
    bool m_bByMode = false;
};

#endif // UNWRITABLEFILE_H
