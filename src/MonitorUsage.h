#ifndef MONITORUSAGE_H
#define MONITORUSAGE_H

#include <QString>

// The usage text of Zyvent-Connect (-h, --help): options, exit codes and the
// environment variables the program reads.
QString monitorUsage(const QString& strProgram);

#endif // MONITORUSAGE_H
