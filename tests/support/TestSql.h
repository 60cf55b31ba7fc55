#ifndef TESTSQL_H
#define TESTSQL_H

// Statements a test runs on a log database to set up or change rows behind
// the back of the table objects.

#include "db/DBBase.h"

#include <QString>

namespace TestSql {

// Runs one statement on the named connection (the window's by default). A
// failure is written as a warning with SQLite's words and the statement, so
// the failing check shows why.
bool exec(const QString& strStatement, const QString& strConnection = CDBBase::UIThread);

} // namespace TestSql

#endif // TESTSQL_H
