#ifndef LOGTABLES_H
#define LOGTABLES_H

#include <QList>
#include <QString>
#include <memory>

class CDBMessenger;
class CMinuteLogDB;
class CMinuteLogDB70;
class CSecLogDB;
class CSecLogDB70;

// The four log tables of the monitor on one connection, opened in the order
// the programs start them: minute values of the 100 and the 70 family, then
// their secondary logs. The windowed monitor and the command-line tool share
// this, so both create, upgrade and read the same file the same way.
class CLogTables
{
public:
    // Exit codes of a program whose table could not be created or upgraded.
    enum EOpenResult {
        OR_Ok = 0,
        OR_MinuteLog100 = 1,
        OR_SecLog100 = 2,
        OR_MinuteLog70 = 3,
        OR_SecLog70 = 4
    };

    // The messenger is not owned (nullptr: the process default); strDirectory
    // replaces the per-user data directory (see CDBBase).
    explicit CLogTables(const QString& connectionName, CDBMessenger* pMessenger = nullptr,
                        const QString& strDirectory = QString());
    ~CLogTables();
    CLogTables(const CLogTables&) = delete;
    CLogTables& operator=(const CLogTables&) = delete;

    // Creates or upgrades the tables in order and stops at the first that
    // fails (the database layer has already told the user why).
    EOpenResult open();

    CMinuteLogDB* minute100() const { return m_pMinute100.get(); }
    CMinuteLogDB70* minute70() const { return m_pMinute70.get(); }
    CSecLogDB* sec100() const { return m_pSec100.get(); }
    CSecLogDB70* sec70() const { return m_pSec70.get(); }

    // The units each family has rows of, in minute or secondary logs:
    // ascending, without duplicates.
    void serialNumbers(QList<int>& list100, QList<int>& list70) const;

private:
    std::unique_ptr<CMinuteLogDB> m_pMinute100;
    std::unique_ptr<CMinuteLogDB70> m_pMinute70;
    std::unique_ptr<CSecLogDB> m_pSec100;
    std::unique_ptr<CSecLogDB70> m_pSec70;
};

#endif // LOGTABLES_H
