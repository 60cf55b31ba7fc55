/*
 * Keeps the four table objects on one connection and creates them in a fixed order, turning the
 * first failure into an exit code. It also names and moves aside a damaged database file with its
 * SQLite companion files, and merges the units found in the tables of each family.
 */
#include "db/LogTables.h"

#include "db/MinuteLogDB.h"
#include "db/MinuteLogDB70.h"
#include "db/SecLogDB.h"
#include "db/SecLogDB70.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

// Each table object gets the same connection, messenger and directory; it has no Qt parent, so the
// unique_ptr members own it.
CLogTables::CLogTables(const QString& connectionName, CDBMessenger* pMessenger, const QString& strDirectory)
    : m_pMinute100(new CMinuteLogDB(connectionName, nullptr, pMessenger, strDirectory))
    , m_pMinute70(new CMinuteLogDB70(connectionName, nullptr, pMessenger, strDirectory))
    , m_pSec100(new CSecLogDB(connectionName, nullptr, pMessenger, strDirectory))
    , m_pSec70(new CSecLogDB70(connectionName, nullptr, pMessenger, strDirectory))
{
}

CLogTables::~CLogTables() = default;

CLogTables::EOpenResult CLogTables::open()
{
    m_strDamage.clear();
    // The run order differs from the code order: the 70 family's minute table (3) is created
    // before the 100 family's secondary log (2).
    const std::pair<CDBBase*, EOpenResult> order[] = { { m_pMinute100.get(), OR_MinuteLog100 },
                                                       { m_pMinute70.get(), OR_MinuteLog70 },
                                                       { m_pSec100.get(), OR_SecLog100 },
                                                       { m_pSec70.get(), OR_SecLog70 } };
    for (const auto& table : order) {
        if (table.first->createTable())
            continue;
        // A damaged file gives OR_Damaged with SQLite's reason kept, instead of the table's own
        // code.
        if (table.first->isDamaged()) {
            m_strDamage = table.first->damageReason();
            return OR_Damaged;
        }
        return table.second;
    }
    return OR_Ok;
}

QString CLogTables::databaseFile() const
{
    // All four tables share one connection, so the first one's file is the file of all.
    return m_pMinute100->database().databaseName();
}

QString CLogTables::asideFileName(const QString& strPath, const QDate& day)
{
    const QFileInfo info(strPath);
    const QString strStem = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(" damaged ")
        + day.toString(Qt::ISODate);
    const QString strSuffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString strAside = strStem + strSuffix;
    // Numbering starts at 2 and skips a name that exists or has a "-wal" file, e.g. "Log2 damaged
    // <day> (2).sql".
    for (int n = 2; QFileInfo::exists(strAside) || QFileInfo::exists(strAside + QStringLiteral("-wal")); ++n)
        strAside = strStem + QStringLiteral(" (%1)").arg(n) + strSuffix;
    return strAside;
}

bool CLogTables::keepAside(const QString& strPath, const QString& strAsidePath, QString& strError)
{
    QFile file(strPath);
    if (!file.rename(strAsidePath)) {
        strError = file.errorString();
        return false;
    }
    // A log left beside the path would be read into the new database.
    for (const char* suffix : { "-wal", "-shm" }) {
        QFile companion(strPath + QLatin1String(suffix));
        if (companion.exists() && !companion.rename(strAsidePath + QLatin1String(suffix))) {
            strError = companion.errorString();
            return false;
        }
    }
    return true;
}

static void sortUnique(QList<int>& list)
{
    // Sorting brings duplicates together so unique can drop them, e.g. 5, 3, 5 becomes 3, 5.
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

void CLogTables::serialNumbers(QList<int>& list100, QList<int>& list70) const
{
    list100.clear();
    list70.clear();
    // Both tables of a family add to one list; the lists were cleared first, so nothing of an
    // earlier call stays.
    m_pSec100->serialNumbers(list100);
    m_pMinute100->serialNumbers(list100);
    m_pSec70->serialNumbers(list70);
    m_pMinute70->serialNumbers(list70);
    sortUnique(list100);
    sortUnique(list70);
}
