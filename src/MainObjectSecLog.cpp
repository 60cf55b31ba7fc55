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
// next is read.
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

    CSecLogRetrieval retrieval(m_pFan.get(), m_nSerialNr, setup);
    switch (retrieval.run(int(secLogType), CSecLogRetrieval::RM_Full)) {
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
