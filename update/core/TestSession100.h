#ifndef TESTSESSION100_H
#define TESTSESSION100_H

#include "SimulationInputs.h"
#include "TestSession.h"

// The 100 family's test run, plus the flap moves of its panel.
class CTestSession100 : public CTestSession
{
    Q_OBJECT

public:
    using CTestSession::CTestSession;

    const SSimInputs100& inputs() const { return m_Inputs; }
    // What the panel shows now (the user typed or chose something).
    void setInputs(const SSimInputs100& inputs) { m_Inputs = inputs; }
    const QStringList& requiredColumns() const override;

    bool sendValues() override;
    // Drives flap nVent (CVents::EVent, 0 to 3) to position code nPosition
    // (25 closed, 26 to 30 the angles 15 to 75 degrees, 31 open, 1 to 24 the
    // steps). Nothing is sent without a position (-1) or for another flap.
    bool moveFlap(int nVent, int nPosition);
    // The flaps' statistics as text; a null string when the unit did not answer.
    QString flapStatistics();

protected:
    void applyRow(int nRow) override;
    bool readResults(QVector<CTestCaseRules::SResult>& results) override;

private:
    SSimInputs100 m_Inputs;
};

#endif // TESTSESSION100_H
