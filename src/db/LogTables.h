#ifndef LOGTABLES_H
#define LOGTABLES_H

#include <QDate>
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
        OR_SecLog70 = 4,
        OR_Damaged = 5 // the file is damaged or no database; nothing was told or changed
    };

    // The messenger is not owned (nullptr: the process default); strDirectory
    // replaces the per-user data directory (see CDBBase).
    explicit CLogTables(const QString& connectionName, CDBMessenger* pMessenger = nullptr,
                        const QString& strDirectory = QString());
    ~CLogTables();
    CLogTables(const CLogTables&) = delete;
    CLogTables& operator=(const CLogTables&) = delete;

    // Creates or upgrades the tables in order and stops at the first that
    // fails (the database layer has already told the user why, except for
    // OR_Damaged, which the program words with damageReason()).
    EOpenResult open();
    // The file of the tables' connection, and SQLite's words for the damage.
    QString databaseFile() const;
    QString damageReason() const { return m_strDamage; }

    // A name beside strPath under which a damaged file is kept: the day and,
    // where that name is taken, a number ("Log2 damaged 2026-12-12.sql").
    static QString asideFileName(const QString& strPath, const QDate& day);
    // Renames the file with its "-wal" and "-shm" files to strAsidePath, so
    // that a new database can be made at strPath; the content stays as it
    // was. Every connection to the file must be closed. False with the
    // system's reason when the file could not be renamed.
    static bool keepAside(const QString& strPath, const QString& strAsidePath, QString& strError);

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
    QString m_strDamage;
};

#endif // LOGTABLES_H
