#ifndef FILEBYTES_H
#define FILEBYTES_H

// A file's whole content for tests that write a file, let the code under
// test change it, and compare it byte for byte.

#include <QByteArray>
#include <QString>

// Replaces the file's content; false when it could not be written whole.
bool writeFile(const QString& path, const QByteArray& bytes);
// The file's content, or "<unreadable>" (which no test writes) when it cannot be read.
QByteArray readFile(const QString& path);

#endif // FILEBYTES_H
