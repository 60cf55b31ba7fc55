#include "db/LogTables.h"

#include "db/MinuteLogDB.h"
#include "db/MinuteLogDB70.h"
#include "db/SecLogDB.h"
#include "db/SecLogDB70.h"

#include <algorithm>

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
    if (!m_pMinute100->createTable())
        return OR_MinuteLog100;
    if (!m_pMinute70->createTable())
        return OR_MinuteLog70;
    if (!m_pSec100->createTable())
        return OR_SecLog100;
    if (!m_pSec70->createTable())
        return OR_SecLog70;
    return OR_Ok;
}

static void sortUnique(QList<int>& list)
{
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

void CLogTables::serialNumbers(QList<int>& list100, QList<int>& list70) const
{
    list100.clear();
    list70.clear();
    m_pSec100->serialNumbers(list100);
    m_pMinute100->serialNumbers(list100);
    m_pSec70->serialNumbers(list70);
    m_pMinute70->serialNumbers(list70);
    sortUnique(list100);
    sortUnique(list70);
}
