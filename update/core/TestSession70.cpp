/*
 * Runs tests for the 70 family: row mapping and result cells come from CTestCaseRules, and
 * sendValues packs m_Inputs into the 70 simulation record. Without a device, sending and reading
 * return false.
 */
#include "TestSession70.h"

#include "PC/FanBase.h"
#include "PC/FanRecords_70.h"

#include <QDebug>

const QStringList& CTestSession70::requiredColumns() const
{
    return CTestCaseRules::requiredColumns70();
}

void CTestSession70::applyRow(int nRow)
{
    CTestCaseRules::apply70(file(), nRow, m_Inputs);
}

bool CTestSession70::sendValues()
{
    const SHLP_SetSimulationValues_70 record = CSimulationValues::record70(m_Inputs);
    qDebug() << "DIPSwitch " << record.m_DIPSwitch;
    qDebug() << "TSup: " << CSimulationValues::decimal(m_Inputs.tSupply)
             << ", TExt: " << CSimulationValues::decimal(m_Inputs.tExtract);
    qDebug() << SHLP_SetSimulationValues_70::Size;
    CFanBase* pFan = device();
    return pFan && pFan->setSimulationValues(record);
}

bool CTestSession70::readResults(QVector<CTestCaseRules::SResult>& results)
{
    CFanBase* pFan = device();
    SPrimLogEntry_70 state;
    if (!pFan || !pFan->getCurrentState(state))
        return false;
    results = CTestCaseRules::results70(state);
    return true;
}
