#include "SecLogRetrieval.h"

#include "PC/FanBase.h"
#include "PC/FanFamilyTypes.h"
#include "db/SecLogDB.h"
#include "db/SecLogDB70.h"

#include <QDateTime>
#include <QDebug>

// The records of one family as they come from the unit, and the family's
// store. Records read are kept in order until the next clear().
class CSecLogRetrieval::CFamily
{
public:
    virtual ~CFamily() = default;

    // Appends up to nCount records from ring index nIndex.
    virtual bool read(int nSpan, int nCount, int nIndex) = 0;
    virtual int size() const = 0;
    // The unit marks the record as not to be stored.
    virtual bool isSkipped(int nRecord) const = 0;
    virtual void clear() = 0;
    // Records nFrom.. (nCount of them), the first at time, as the store does it.
    virtual bool store(int nSpan, int nFrom, int nCount, QDateTime& time) = 0;
    virtual bool isStored(int nSpan, int nFrom, int nCount, QDateTime& time) = 0;
    // The family's store on the setup's connection, made once for the run.
    virtual CSecLogDBBase& database() = 0;
};

namespace {

// The family's store: the one thing of a family the device layer cannot know.
template <EFamily F>
struct SSecLogStoreOf;
template <>
struct SSecLogStoreOf<FAM_100>
{
    using Type = CSecLogDB;
};
template <>
struct SSecLogStoreOf<FAM_70>
{
    using Type = CSecLogDB70;
};

template <EFamily F>
class CFamilyOf : public CSecLogRetrieval::CFamily
{
    using TEntry = typename SFamilyTypes<F>::SecLogEntry;
    using TSpan = typename SFamilyTypes<F>::Span;
    using TStore = typename SSecLogStoreOf<F>::Type;

public:
    CFamilyOf(CFanBase* pFan, int nSerialNr, const CSecLogRetrieval::SSetup& setup)
        : m_pFan(pFan)
        , m_nSerialNr(nSerialNr)
        , m_Setup(setup)
    {
    }

    bool read(int nSpan, int nCount, int nIndex) override
    {
        QVector<TEntry> page;
        if (!m_pFan->getSecLog(page, TSpan(nSpan), UINT16(nCount), UINT16(nIndex)))
            return false;
        m_Entries += page;
        return true;
    }
    int size() const override { return m_Entries.size(); }
    bool isSkipped(int nRecord) const override { return m_Entries.at(nRecord).isNotToBeStored(); }
    void clear() override { m_Entries.clear(); }

    bool store(int nSpan, int nFrom, int nCount, QDateTime& time) override
    {
        QVector<TEntry> part = m_Entries.mid(nFrom, nCount);
        return typedStore().saveSecLogValues(TSpan(nSpan), part, m_nSerialNr, time);
    }
    bool isStored(int nSpan, int nFrom, int nCount, QDateTime& time) override
    {
        return typedStore().isStored(TSpan(nSpan), m_Entries.mid(nFrom, nCount), m_nSerialNr, time);
    }
    CSecLogDBBase& database() override { return typedStore(); }

private:
    TStore& typedStore()
    {
        if (!m_pStore)
            m_pStore = std::make_unique<TStore>(m_Setup.strConnection, nullptr, m_Setup.pMessenger,
                                                m_Setup.strDatabaseDirectory);
        return *m_pStore;
    }

    CFanBase* m_pFan;
    int m_nSerialNr;
    const CSecLogRetrieval::SSetup& m_Setup;
    QVector<TEntry> m_Entries;
    // One store for every page rather than one made per page.
    std::unique_ptr<TStore> m_pStore;
};

std::unique_ptr<CSecLogRetrieval::CFamily> makeFamily(CFanBase* pFan, int nSerialNr,
                                                      const CSecLogRetrieval::SSetup& setup)
{
    if (!pFan)
        return nullptr;
    switch (CFanFamily::of(*pFan).family) {
    case FAM_100: return std::make_unique<CFamilyOf<FAM_100>>(pFan, nSerialNr, setup);
    case FAM_70: return std::make_unique<CFamilyOf<FAM_70>>(pFan, nSerialNr, setup);
    }
    return nullptr;
}

} // namespace

CSecLogRetrieval::CSecLogRetrieval(CFanBase* pFan, int nSerialNr, const SSetup& setup)
    : m_pFan(pFan)
    , m_nSerialNr(nSerialNr)
    , m_Setup(setup)
{
    if (!m_Setup.nowSecs)
        m_Setup.nowSecs = [] { return QDateTime::currentSecsSinceEpoch(); };
    m_pFamily = makeFamily(pFan, nSerialNr, m_Setup);
}

CSecLogRetrieval::~CSecLogRetrieval() = default;

qint64 CSecLogRetrieval::oldestRecordTime(qint64 nNowSec, int nSpanSec, int nUsed)
{
    return nNowSec - (nNowSec % nSpanSec) - nSpanSec / 2 + qint64(1 - nUsed) * nSpanSec;
}

bool CSecLogRetrieval::stopRequested() const
{
    return m_Setup.stopRequested && m_Setup.stopRequested();
}

CSecLogRetrieval::EResult CSecLogRetrieval::run(int nSpan, EMode mode)
{
    m_Report = SReport();
    m_nSpan = nSpan;
    m_nSpanSec = CLogging::periodSeconds(nSpan);
    if (m_nSpanSec <= 0 || !m_pFamily) {
        qDebug() << "CSecLogRetrieval::run: unknown time span or device" << nSpan;
        return RR_BadCounts;
    }
    UINT16 capacity[CLogging::SpanCount] = {};
    UINT16 used[CLogging::SpanCount] = {};
    UINT16 oldest[CLogging::SpanCount] = {};
    if (!m_pFan->getSecLogCnt(capacity, used, oldest))
        return RR_CountsFailed;
    m_nCapacity = m_Report.nCapacity = capacity[nSpan];
    m_nUsed = m_Report.nUsed = used[nSpan];
    m_nOldest = oldest[nSpan];
    if (m_Setup.progress)
        m_Setup.progress(0);
    if (m_nUsed == 0)
        return RR_NoRecords;
    // Counts the unit cannot hold would make the ring arithmetic read beyond
    // its end: nothing is read.
    if (m_nUsed > m_nCapacity || m_nOldest >= m_nCapacity) {
        qDebug() << "CSecLogRetrieval::run: inconsistent counts, capacity" << m_nCapacity << "used" << m_nUsed
                 << "oldest" << m_nOldest;
        return RR_BadCounts;
    }

    const qint64 nNowSec = m_Setup.nowSecs();
    if (mode == RM_Incremental) {
        bool bDone = false;
        const EResult result = readIncrementally(nNowSec, bDone);
        if (bDone)
            return result;
        qDebug() << "CSecLogRetrieval::run: full read," << m_Report.strFullReason;
    }
    return readRange(0, m_nUsed, oldestRecordTime(nNowSec, m_nSpanSec, m_nUsed), 0, m_nUsed);
}

// Reads the records of age nFromAge (0 the oldest; a multiple of the page
// size) to the newest, page by page, and stores each page before the next.
// Every record is dated by its age in the ring.
CSecLogRetrieval::EResult CSecLogRetrieval::readRange(int nFromAge, int nCount, qint64 nFirstSec,
                                                      int nProgressBase, int nProgressTotal)
{
    int nIndex = (m_nOldest + nFromAge) % m_nCapacity;
    for (int nDone = 0; nDone < nCount; nDone += PageSize) {
        // Between pages, so what is stored stays whole and the caller can end.
        if (stopRequested()) {
            qDebug() << "CSecLogRetrieval: stopped between pages";
            return RR_Stopped;
        }
        const int nPage = qMin(nCount - nDone, PageSize);
        m_pFamily->clear();
        if (!m_pFamily->read(m_nSpan, nPage, nIndex))
            return RR_ReadFailed;
        m_Report.nRecordsRead += m_pFamily->size();
        QDateTime time = QDateTime::fromSecsSinceEpoch(nFirstSec + qint64(nDone) * m_nSpanSec, Qt::UTC);
        if (!m_pFamily->store(m_nSpan, 0, m_pFamily->size(), time))
            return RR_StoreFailed;
        for (int i = 0; i < m_pFamily->size(); ++i)
            m_Report.nRowsWritten += m_pFamily->isSkipped(i) ? 0 : 1;
        // Once the page is stored: the share read before it.
        if (m_Setup.progress)
            m_Setup.progress((nProgressBase + nDone) * 100 / nProgressTotal);
        nIndex += PageSize;
        if (nIndex >= m_nCapacity)
            nIndex -= m_nCapacity;
    }
    return RR_Done;
}

// The pages from the one that holds the record Overlap - 1 older than the
// newest stored one to the newest record, each dated as a full read dates
// it. The records up to the newest stored time must be stored so already;
// nothing is written before that has been found. From there on every page
// is stored as soon as it has been read, oldest first and each in its own
// transaction, so that an interrupted read leaves the stored rows without a
// gap behind the newest one and the next read goes on from there. bDone
// false: a full read is needed (m_Report.strFullReason says why).
CSecLogRetrieval::EResult CSecLogRetrieval::readIncrementally(qint64 nNowSec, bool& bDone)
{
    bDone = false;
    auto fullRead = [this](const char* pReason) {
        m_Report.strFullReason = QLatin1String(pReason);
        m_Report.bIncremental = false;
        return RR_Done;
    };
    CSecLogDBBase& store = m_pFamily->database();
    qint64 nNewestSec = 0;
    if (!store.newestGridTime(m_nSpan, m_nSerialNr, nNewestSec))
        return fullRead("nothing stored for this unit and span");
    const qint64 nOldestSec = oldestRecordTime(nNowSec, m_nSpanSec, m_nUsed);
    // The age a full read would give the newest stored record now.
    const qint64 nAge = (nNewestSec - nOldestSec) / m_nSpanSec;
    if (nNewestSec < nOldestSec || nAge >= m_nUsed)
        return fullRead("the stored records are no longer in the unit, or newer than its log");
    const int nFromAge = int(qMax<qint64>(0, nAge - (Overlap - 1)) / PageSize * PageSize);
    if (nFromAge == 0)
        return fullRead("the unit holds few records beyond the stored ones");
    const int nForeign = store.gridRowsNotRetrieved(m_nSpan, m_nSerialNr, nOldestSec, nNewestSec);
    if (nForeign != 0)
        return fullRead("stored rows hold values a retrieval does not write");

    const int nCount = m_nUsed - nFromAge;
    int nIndex = (m_nOldest + nFromAge) % m_nCapacity;
    bool bNewestSeen = false;
    for (int nDone = 0; nDone < nCount; nDone += PageSize) {
        if (stopRequested()) {
            bDone = true;
            return RR_Stopped;
        }
        const int nPage = qMin(nCount - nDone, PageSize);
        m_pFamily->clear();
        if (!m_pFamily->read(m_nSpan, nPage, nIndex)) {
            bDone = true;
            return RR_ReadFailed;
        }
        m_Report.nRecordsRead += m_pFamily->size();
        // A short page would shift every later record's age; what was
        // stored before it is dated right and the full read rewrites it.
        if (m_pFamily->size() != nPage)
            return fullRead("the unit sent fewer records than asked for");

        // Split the page where its time stamps pass the newest stored one.
        const qint64 nPageSec = nOldestSec + qint64(nFromAge + nDone) * m_nSpanSec;
        qint64 nSec = nPageSec;
        int nSplit = 0;
        while (nSplit < nPage && nSec <= nNewestSec) {
            if (!m_pFamily->isSkipped(nSplit))
                bNewestSeen = bNewestSeen || nSec == nNewestSec;
            nSec += m_nSpanSec;
            ++nSplit;
        }
        QDateTime time = QDateTime::fromSecsSinceEpoch(nPageSec, Qt::UTC);
        if (nSplit > 0 && !m_pFamily->isStored(m_nSpan, 0, nSplit, time))
            return fullRead("the stored records differ from the unit's at the time stamps a full read gives now");
        if (nSplit < nPage) {
            if (!bNewestSeen)
                return fullRead("the newest stored record is not where a full read would put it");
            m_Report.bIncremental = true;
            if (!m_pFamily->store(m_nSpan, nSplit, nPage - nSplit, time)) {
                bDone = true;
                return RR_StoreFailed;
            }
            for (int i = nSplit; i < nPage; ++i)
                m_Report.nRowsWritten += m_pFamily->isSkipped(i) ? 0 : 1;
        }
        // Once the page is stored: the share read before it.
        if (m_Setup.progress)
            m_Setup.progress(nDone * 100 / nCount);
        nIndex += PageSize;
        if (nIndex >= m_nCapacity)
            nIndex -= m_nCapacity;
    }
    if (!bNewestSeen)
        return fullRead("the newest stored record is not where a full read would put it");
    bDone = true;
    m_Report.bIncremental = true;
    return RR_Done;
}
