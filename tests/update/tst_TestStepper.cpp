#include "TestStepper.h"

#include <QtTest>

// The countdown of a test run: when results are taken and which case follows.

namespace {

// Runs the stepper from case 0 for nTicks ticks, applying the cases it asks
// for, and writes down what it did: "R<case>" results taken, "N<case>" next case.
QString run(CTestStepper& stepper, const QList<int>& waits, int nTicks)
{
    QStringList events;
    stepper.caseApplied(0, waits.value(0));
    for (int i = 0; i < nTicks; ++i) {
        const CTestStepper::SStep step = stepper.tick();
        if (step.bRecord)
            events << QStringLiteral("R%1").arg(stepper.currentCase());
        if (step.nNextCase >= 0) {
            events << QStringLiteral("N%1").arg(step.nNextCase);
            stepper.caseApplied(step.nNextCase, waits.value(step.nNextCase));
        }
    }
    return events.join(' ');
}

} // namespace

class tst_TestStepper : public QObject
{
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
    void caseWithoutWaitTimeKeepsTheCountdown();
    void reloadEndsTheCountdown();
};

void tst_TestStepper::steps_data()
{
    QTest::addColumn<QList<int>>("waits");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("state");

    QTest::newRow("automatic, three cases") << QList<int> { 2, 1, 3 } << true << 6 << "R0 N1 R1 N2 R2"
                                            << int(CTestStepper::ST_Finished);
    QTest::newRow("automatic, ticks to spare") << QList<int> { 1, 1 } << true << 5 << "R0 N1 R1"
                                               << int(CTestStepper::ST_Finished);
    QTest::newRow("by hand, one case") << QList<int> { 2, 1, 3 } << false << 5 << "R0"
                                       << int(CTestStepper::ST_ResultsTaken);
    QTest::newRow("still counting") << QList<int> { 3, 1 } << true << 2 << "" << int(CTestStepper::ST_Counting);
    // A wait time of 0 never takes results, so an automatic run stops there.
    QTest::newRow("wait time 0") << QList<int> { 0, 2 } << true << 4 << "" << int(CTestStepper::ST_Counting);
}

void tst_TestStepper::steps()
{
    QFETCH(QList<int>, waits);
    QFETCH(bool, automatic);
    QFETCH(int, ticks);
    QFETCH(QString, events);
    QFETCH(int, state);
    CTestStepper stepper;
    stepper.setAutomatic(automatic);
    stepper.fileLoaded(waits.size());
    QCOMPARE(stepper.state(), CTestStepper::ST_NoCase);
    QCOMPARE(run(stepper, waits, ticks), events);
    QCOMPARE(int(stepper.state()), state);
}

void tst_TestStepper::caseWithoutWaitTimeKeepsTheCountdown()
{
    CTestStepper stepper;
    stepper.fileLoaded(2);
    stepper.caseApplied(0, 3);
    stepper.tick();
    stepper.caseApplied(1, -1); // no "Wait time" column
    QCOMPARE(stepper.countdown(), 2);
    QVERIFY(!stepper.tick().bRecord);
    const CTestStepper::SStep step = stepper.tick();
    QVERIFY(step.bRecord);
    QCOMPARE(stepper.currentCase(), 1); // the results belong to the case applied last
}

void tst_TestStepper::reloadEndsTheCountdown()
{
    CTestStepper stepper;
    QCOMPARE(stepper.state(), CTestStepper::ST_NoFile);
    stepper.caseApplied(0, 2); // nothing to apply without a file
    QCOMPARE(stepper.state(), CTestStepper::ST_NoFile);
    stepper.fileLoaded(3);
    stepper.caseApplied(2, 2);
    stepper.tick();
    stepper.fileLoaded(1);
    QCOMPARE(stepper.currentCase(), -1);
    QVERIFY(!stepper.tick().bRecord);
    QVERIFY(!stepper.isCounting());
    stepper.caseApplied(1, 5); // beyond the new file
    QCOMPARE(stepper.state(), CTestStepper::ST_NoCase);
}

QTEST_GUILESS_MAIN(tst_TestStepper)
#include "tst_TestStepper.moc"
