#ifndef SECLOGRETRIEVAL_H
#define SECLOGRETRIEVAL_H

#include <QString>
#include <functional>
#include <memory>

class CDBMessenger;
class CFanBase;

// Reads one secondary log of the unit into the log database: the record
// counts, then pages of at most ten records from the oldest on, each page
// stored before the next is read. The records carry no time; the PC clock
// dates them, the newest in the middle of the period before the current one
// and each older one a period earlier (records the unit marks as not to be
// stored are not written, but keep their period).
//
// A full read stores every record. An incremental read gives the same
// database as a full read at the same moment, reading only the records newer
// than the newest row stored for the unit and span, plus a few stored ones
// that must be found unchanged under the time stamps a full read would give
// them now. When that cannot be told (nothing stored, rows that a retrieval
// would not have written, the ring restarted or wrapped past the newest
// stored record, the unit's record count no longer following the PC clock)
// it reads everything, as a full read does.
//
// Runs in the thread of the device object, on a database connection of that
// thread; every exchange blocks until the unit has answered.
class CSecLogRetrieval
{
public:
    enum EMode {
        RM_Full,
        RM_Incremental
    };

    enum EResult {
        RR_Done,         // everything due is stored
        RR_NoRecords,    // the unit holds no record of that span
        RR_CountsFailed, // the record counts could not be read
        RR_BadCounts,    // counts the ring cannot hold: nothing was read
        RR_ReadFailed,   // a page could not be read; what came before is stored
        RR_StoreFailed,  // a row could not be written
        RR_Stopped       // stopped between pages
    };

    struct SSetup
    {
        QString strConnection;               // the database connection of this thread
        CDBMessenger* pMessenger = nullptr;  // not owned; nullptr: the process default
        QString strDatabaseDirectory;        // empty: the per-user data directory (see CDBBase)
        std::function<qint64()> nowSecs;     // the PC clock, Unix seconds; empty: the system clock
        std::function<bool()> stopRequested; // asked between pages; empty: never
        // 0 once the counts are read, then after each page the share of the
        // records to read that had been read before it (0..99).
        std::function<void(int nPercent)> progress;
    };

    // What the last run found and did.
    struct SReport
    {
        int nCapacity = 0;
        int nUsed = 0;
        bool bIncremental = false; // only the newest records were read
        QString strFullReason;     // why an incremental run read everything
        int nRecordsRead = 0;
        int nRowsWritten = 0;
    };

    // pFan is not owned; nSerialNr is the identified unit's.
    CSecLogRetrieval(CFanBase* pFan, int nSerialNr, const SSetup& setup);
    ~CSecLogRetrieval();

    EResult run(int nSpan, EMode mode);
    const SReport& report() const { return m_Report; }

    // Records in one request.
    static constexpr int PageSize = 10;
    // Stored records an incremental read compares before it trusts the rest.
    static constexpr int Overlap = 10;

    // Time stamp (Unix seconds, UTC) of the oldest of nUsed records of a log
    // whose periods last nSpanSec: each record sits in the middle of its
    // period, the newest in the period before the one containing nNowSec.
    static qint64 oldestRecordTime(qint64 nNowSec, int nSpanSec, int nUsed);

    class CFamily;

private:
    EResult readRange(int nFromAge, int nCount, qint64 nFirstSec, int nProgressBase, int nProgressTotal);
    EResult readIncrementally(qint64 nNowSec, bool& bDone);
    bool stopRequested() const;

    CFanBase* m_pFan;
    int m_nSerialNr;
    SSetup m_Setup;
    std::unique_ptr<CFamily> m_pFamily;
    int m_nSpan = 0;
    int m_nSpanSec = 0;
    int m_nCapacity = 0;
    int m_nUsed = 0;
    int m_nOldest = 0;
    SReport m_Report;
};

#endif // SECLOGRETRIEVAL_H
