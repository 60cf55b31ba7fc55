#ifndef TESTSESSION70_H
#define TESTSESSION70_H

#include "SimulationInputs.h"
#include "TestSession.h"

// The 70 family's test run.
class CTestSession70 : public CTestSession
{
    Q_OBJECT

public:
    using CTestSession::CTestSession;

    const SSimInputs70& inputs() const { return m_Inputs; }
    // What the panel shows now (the user typed or chose something).
    void setInputs(const SSimInputs70& inputs) { m_Inputs = inputs; }
    const QStringList& requiredColumns() const override;

    bool sendValues() override;

protected:
    void applyRow(int nRow) override;
    bool readResults(QVector<CTestCaseRules::SResult>& results) override;

private:
    SSimInputs70 m_Inputs;
};

#endif // TESTSESSION70_H
