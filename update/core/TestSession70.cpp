#include "TestSession70.h"

#include "PC/Fan_70_PC.h"

#include <QDebug>

CFan_70_PC* CTestSession70::fan() const
{
    CFan_70_PC* pFan = qobject_cast<CFan_70_PC*>(device());
    if (!pFan)
        qDebug() << "CTestSession70: the unit is not of the 70 family";
    return pFan;
}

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
    CFan_70_PC* pFan = fan();
    return pFan && pFan->setSimulationValues(record);
}

bool CTestSession70::readResults(QVector<CTestCaseRules::SResult>& results)
{
    CFan_70_PC* pFan = fan();
    SPrimLogEntry_70 state;
    if (!pFan || !pFan->getCurrentState(state))
        return false;
    results = CTestCaseRules::results70(state);
    return true;
}
