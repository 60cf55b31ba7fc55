#include "db/DBSqliteStatement.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace {

bool isAscii(QLatin1String text)
{
    for (const char c : text) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

// Latin-1 is the first 256 code points: two UTF-8 bytes from 0x80 on.
void latin1ToUtf8(QLatin1String text, std::vector<char>& out)
{
    out.clear();
    out.reserve(size_t(text.size()) * 2);
    for (const char c : text) {
        const uchar b = uchar(c);
        if (b < 0x80) {
            out.push_back(c);
        } else {
            out.push_back(char(0xC0 | (b >> 6)));
            out.push_back(char(0x80 | (b & 0x3F)));
        }
    }
}

} // namespace

CDBSqliteStatement::CDBSqliteStatement(const QSqlDatabase& db)
{
    // Qt's documented way to reach the driver's connection; the type name
    // tells that the driver is SQLite's.
    const QVariant handle = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        m_pDb = *static_cast<sqlite3* const*>(handle.constData());
}

CDBSqliteStatement::~CDBSqliteStatement()
{
    sqlite3_finalize(m_pStatement);
}

bool CDBSqliteStatement::prepare(const QString& strStatement)
{
    sqlite3_finalize(m_pStatement);
    m_pStatement = nullptr;
    m_strError.clear();
    if (!m_pDb)
        return fail(QStringLiteral("no open SQLite connection"));
    const QByteArray sql = strStatement.toUtf8();
    if (sqlite3_prepare_v2(m_pDb, sql.constData(), sql.size() + 1, &m_pStatement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_pStatement);
        m_pStatement = nullptr;
        return fail(QString::fromUtf8(sqlite3_errmsg(m_pDb)));
    }
    return true;
}

int CDBSqliteStatement::parameterIndex(const QString& strName) const
{
    return m_pStatement ? sqlite3_bind_parameter_index(m_pStatement, strName.toUtf8().constData()) : 0;
}

void CDBSqliteStatement::bindNull(int nIndex)
{
    sqlite3_bind_null(m_pStatement, nIndex);
}

void CDBSqliteStatement::bindInt64(int nIndex, qint64 nValue)
{
    sqlite3_bind_int64(m_pStatement, nIndex, nValue);
}

void CDBSqliteStatement::bindText(int nIndex, const QString& strText)
{
    sqlite3_bind_text16(m_pStatement, nIndex, strText.utf16(), strText.size() * 2, SQLITE_TRANSIENT);
}

void CDBSqliteStatement::bindText(int nIndex, QLatin1String text)
{
    // ASCII is UTF-8 as it stands: SQLite reads it in place. An empty text
    // must not be a null pointer, or SQLite would store NULL.
    if (isAscii(text)) {
        sqlite3_bind_text(m_pStatement, nIndex, text.size() ? text.data() : "", text.size(), SQLITE_STATIC);
        return;
    }
    latin1ToUtf8(text, m_utf8);
    sqlite3_bind_text(m_pStatement, nIndex, m_utf8.data(), int(m_utf8.size()), SQLITE_TRANSIENT);
}

bool CDBSqliteStatement::execute()
{
    if (!m_pStatement)
        return fail(QStringLiteral("statement not prepared"));
    const int nResult = sqlite3_step(m_pStatement);
    const bool bOk = nResult == SQLITE_DONE || nResult == SQLITE_ROW;
    if (!bOk)
        fail(QString::fromUtf8(sqlite3_errmsg(m_pDb)));
    sqlite3_reset(m_pStatement);
    // No value of this row, and no pointer into its text, reaches the next.
    sqlite3_clear_bindings(m_pStatement);
    return bOk;
}

int CDBSqliteStatement::changes() const
{
    return m_pDb ? sqlite3_changes(m_pDb) : 0;
}

bool CDBSqliteStatement::fail(const QString& strText)
{
    m_strError = strText;
    return false;
}
