// CMainObject: fetching a secondary log from the unit into the log database.

#include "MainObject.h"

#include "PC/FanBase.h"
#include "SecLogRetrieval.h"
#include "db/DBBase.h"

#include <QDebug>

namespace {

// Progress values of signalSecLogRetrievalProcess besides 0..99.
constexpr int kProgressFinished = -1;
constexpr int kProgressNoRecords = -2;
constexpr int kProgressFailed = -3;

} // namespace

// Every record, each page stored on the worker's own connection before the
// next is read. A retrieval that a communication error or the end of the
// thread cut off goes on where it stopped the next time (as an incremental
// read, which gives the database a full read would): on a flaky link every
// try gets further instead of starting again at the oldest record.
void CMainObject::retrieveSecLog(CLogging::EMaxTimeSpan secLogType)
{
    if (CLogging::periodSeconds(int(secLogType)) <= 0) {
        qDebug() << "CMainObject::retrieveSecLog: unknown time span" << int(secLogType);
        return;
    }
    CSecLogRetrieval::SSetup setup;
    setup.strConnection = CDBBase::WorkerThread;
    setup.pMessenger = m_Config.pDBMessenger;
    setup.strDatabaseDirectory = m_Config.strDatabaseDirectory;
    setup.nowSecs = m_Config.nowSecs;
    setup.stopRequested = [this] { return stopRequested(); };
    setup.progress = [this, secLogType](int nPercent) { emit signalSecLogRetrievalProcess(nPercent, secLogType); };

    if (m_nSecLogResumeSerialNr != m_nSerialNr) {
        m_nSecLogResumeSerialNr = m_nSerialNr;
        m_nSecLogResumeSpans = 0;
    }
    const int nSpanBit = 1 << int(secLogType);
    const CSecLogRetrieval::EMode mode = (m_nSecLogResumeSpans & nSpanBit) ? CSecLogRetrieval::RM_Incremental : CSecLogRetrieval::RM_Full;

    CSecLogRetrieval retrieval(m_pFan.get(), m_nSerialNr, setup);
    const CSecLogRetrieval::EResult result = retrieval.run(int(secLogType), mode);
    if (result == CSecLogRetrieval::RR_ReadFailed || result == CSecLogRetrieval::RR_Stopped
        || result == CSecLogRetrieval::RR_StoreFailed)
        m_nSecLogResumeSpans |= nSpanBit;
    else
        m_nSecLogResumeSpans &= ~nSpanBit;
    switch (result) {
    case CSecLogRetrieval::RR_Done:
        emit signalSecLogRetrievalProcess(kProgressFinished, secLogType);
        break;
    case CSecLogRetrieval::RR_NoRecords:
        emit signalSecLogRetrievalProcess(kProgressNoRecords, secLogType);
        emit signalSecLogRetrievalProcess(kProgressFinished, secLogType);
        break;
    case CSecLogRetrieval::RR_CountsFailed:
        changeConnectionState(CS_CommunicationError);
        break;
    case CSecLogRetrieval::RR_ReadFailed:
        changeConnectionState(CS_CommunicationError);
        emit signalSecLogRetrievalProcess(kProgressFailed, secLogType);
        break;
    case CSecLogRetrieval::RR_BadCounts:
    case CSecLogRetrieval::RR_StoreFailed:
        emit signalSecLogRetrievalProcess(kProgressFailed, secLogType);
        break;
    case CSecLogRetrieval::RR_Stopped:
        break;
    }
}
