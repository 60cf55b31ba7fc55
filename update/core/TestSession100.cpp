/*
 * Runs tests for the 100 family. Columns and row mapping come from CTestCaseRules; sendValues
 * packs m_Inputs into a simulation record, and readResults turns the unit's current state into
 * result cells. device() is asked on every call, so with no device every send, read or flap move
 * fails.
 */
#include "TestSession100.h"

#include "DebugReports.h"

#include "PC/FanBase.h"
#include "PC/FanRecords.h"

#include <QDebug>

const QStringList& CTestSession100::requiredColumns() const
{
    return CTestCaseRules::requiredColumns100();
}

void CTestSession100::applyRow(int nRow)
{
    CTestCaseRules::apply100(file(), nRow, m_Inputs);
}

bool CTestSession100::sendValues()
{
    const SHLP_SetSimulationValues record = CSimulationValues::record100(m_Inputs);
    qDebug() << "DIPSwitch " << record.m_DIPSwitch;
    qDebug() << "TOut: " << CSimulationValues::decimal(m_Inputs.tOutdoor)
             << ", TExh: " << CSimulationValues::decimal(m_Inputs.tExhaust);
    qDebug() << SHLP_SetSimulationValues::Size;
    CFanBase* pFan = device();
    return pFan && pFan->setSimulationValues(record);
}

bool CTestSession100::readResults(QVector<CTestCaseRules::SResult>& results)
{
    CFanBase* pFan = device();
    SPrimLogEntry state;
    if (!pFan || !pFan->getCurrentState(state))
        return false;
    results = CTestCaseRules::results100(state);
    return true;
}

bool CTestSession100::moveFlap(int nVent, int nPosition)
{
    // A position of -1 means no position is chosen, and a vent outside 0 to V_Count-1 is refused;
    // both return false before the unit is asked.
    if (nPosition < 0 || nVent < 0 || nVent >= CVents::V_Count)
        return false;
    CFanBase* pFan = device();
    if (!pFan)
        return false;
    SHLP_MoveVent move;
    move.m_Vent = quint8(nVent);
    move.m_Command = quint8(nPosition);
    return pFan->moveVent(move);
}

QString CTestSession100::flapStatistics()
{
    CFanBase* pFan = device();
    // The unit fills one entry per vent; without a device or an answer the result is a null
    // string.
    CVents::SVentInfo info[CVents::V_Count];
    if (!pFan || !pFan->getVentInfo(info))
        return QString();
    return CDebugReports::flapStatisticsText(info);
}
