/*
 * Runs one SQL statement on a named Qt database connection and reports a failure as a warning
 * carrying the driver's error text and the statement.
 */
#include "TestSql.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

bool TestSql::exec(const QString& strStatement, const QString& strConnection)
{
    QSqlQuery query(QSqlDatabase::database(strConnection));
    if (query.exec(strStatement))
        return true;
    qWarning() << query.lastError().text() << strStatement;
    return false;
}
