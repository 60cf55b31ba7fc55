#ifndef UPDATERUSAGE_H
#define UPDATERUSAGE_H

#include <QString>

// The usage text of Update-Zyvent100 (-h, --help): options, exit codes and
// the environment variables the program reads.
QString updaterUsage(const QString& strProgram);

#endif // UPDATERUSAGE_H
