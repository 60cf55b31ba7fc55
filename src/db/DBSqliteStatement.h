#ifndef DBSQLITESTATEMENT_H
#define DBSQLITESTATEMENT_H

// One prepared statement on the SQLite connection behind a QSqlDatabase,
// bound and run through SQLite's own interface. For the bulk writes of the
// CSV import: QSqlQuery spends more on each value than SQLite spends on the
// row (a placeholder-name lookup and a QVariant per value, UTF-16 texts that
// SQLite converts back). It runs inside the connection's transaction like any
// QSqlQuery on it. One thread, the connection's.

#include <QByteArray>
#include <QLatin1String>
#include <QSqlDatabase>
#include <QString>

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class CDBSqliteStatement
{
public:
    explicit CDBSqliteStatement(const QSqlDatabase& db);
    ~CDBSqliteStatement();
    CDBSqliteStatement(const CDBSqliteStatement&) = delete;
    CDBSqliteStatement& operator=(const CDBSqliteStatement&) = delete;

    // False (see lastError) when the connection is no open SQLite one or the
    // statement does not compile, e.g. for a column the table lacks.
    bool prepare(const QString& strStatement);
    // The 1-based index of a named placeholder such as ":TET"; 0 for none.
    int parameterIndex(const QString& strName) const;

    // Values for the next execute(); every parameter not bound is NULL.
    void bindNull(int nIndex);
    void bindInt64(int nIndex, qint64 nValue);
    void bindText(int nIndex, const QString& strText);
    // The bytes are read in place when they are ASCII, so they must stay
    // unchanged until execute() returns.
    void bindText(int nIndex, QLatin1String text);

    // Runs the statement once with the bound values, then unbinds them all.
    bool execute();
    // Rows the last execute() inserted, changed or deleted.
    int changes() const;
    // SQLite's own words for the last failure; the caller writes the debug line.
    QString lastError() const { return m_strError; }

private:
    bool fail(const QString& strText);

    sqlite3* m_pDb = nullptr;
    sqlite3_stmt* m_pStatement = nullptr;
    QString m_strError;
    std::vector<char> m_utf8; // a Latin-1 text beyond ASCII, as UTF-8
};

#endif // DBSQLITESTATEMENT_H
