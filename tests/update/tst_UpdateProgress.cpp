#include "UpdateProgress.h"

#include <QtTest>

// The whole update as one bar, weighted by the time each step is expected
// to take. The figures below are worked out by hand from the unit's pauses
// (750 ms after each block; the WiFi firmware 15 000 ms after command 4 and
// after each start record, 100 ms after each chunk) and 20 ms a chunk:
//   application: 100 chunks, 2 blocks:          100 * 20 + 2 * 750                          =  3 500 ms
//   WiFi firmware: 50 chunks, 1 block, slow:     50 * 20 + 750 + 2 * 15 000 + 50 * 100       = 36 750 ms
//   together                                                                                  = 40 250 ms

class tst_UpdateProgress : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void weightedByExpectedTime_data();
    void weightedByExpectedTime();
    void neverGoesBack();
    void paceMeasuredFromChunks();
    void stepDoneCountsTheStepWhole();

private:
    CUpdateProgress m_Progress;
    QVector<CUpdateProgress::SStep> m_Steps;
};

void tst_UpdateProgress::init()
{
    CUpdateProgress::SStep application;
    application.partType = 3;
    application.name = "Application";
    application.blocks = 2;
    application.chunks = 100;
    CUpdateProgress::SStep wifi;
    wifi.partType = 4;
    wifi.name = "WiFi firmware";
    wifi.blocks = 1;
    wifi.chunks = 50;
    wifi.slow = true;
    m_Steps = { application, wifi };
    m_Progress = CUpdateProgress();
    m_Progress.start(m_Steps, CFanBase::STransferPauses(), 0);
}

void tst_UpdateProgress::weightedByExpectedTime_data()
{
    QTest::addColumn<int>("appChunks");  // chunks of the application sent, each 20 ms after the last
    QTest::addColumn<int>("appPauseMs"); // its settle pauses passed
    QTest::addColumn<bool>("wifiBegun");
    QTest::addColumn<int>("wifiPauseMs");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("secondsLeft");
    QTest::addColumn<QString>("step");

    QTest::newRow("before anything") << 0 << 0 << false << 0 << 0 << 41 << "";
    QTest::newRow("application half sent: 1000 of 40 250 ms") << 50 << 0 << false << 0 << 2 << 40 << "Application";
    QTest::newRow("application done: 3 500 ms") << 100 << 1500 << false << 0 << 8 << 37 << "Application";
    QTest::newRow("WiFi begun") << 100 << 1500 << true << 0 << 8 << 37 << "WiFi firmware";
    // 3 500 + 15 000 of 40 250: the first start pause alone moves the bar by more than a third.
    QTest::newRow("WiFi after its first start pause") << 100 << 1500 << true << 15000 << 45 << 22 << "WiFi firmware";
}

void tst_UpdateProgress::weightedByExpectedTime()
{
    QFETCH(int, appChunks);
    QFETCH(int, appPauseMs);
    QFETCH(bool, wifiBegun);
    QFETCH(int, wifiPauseMs);
    QFETCH(int, percent);
    QFETCH(int, secondsLeft);
    QFETCH(QString, step);

    qint64 now = 0;
    if (appChunks > 0 || appPauseMs > 0)
        QVERIFY(m_Progress.beginStep(3, now));
    for (int i = 0; i < appChunks; ++i)
        m_Progress.chunkDone(now += CUpdateProgress::DefaultChunkMs);
    m_Progress.pausePassed(appPauseMs, now += appPauseMs);
    if (wifiBegun) {
        QVERIFY(m_Progress.beginStep(4, now));
        m_Progress.pausePassed(wifiPauseMs, now += wifiPauseMs);
    }

    QCOMPARE(m_Progress.percent(), percent);
    QCOMPARE(m_Progress.secondsLeft(), secondsLeft);
    QCOMPARE(m_Progress.stepName(), step);
    QCOMPARE(m_Progress.stepCount(), 2);
}

// A step that ends early (a block's pause cut short) or a step run twice
// never moves the bar back; a step not planned is not begun.
void tst_UpdateProgress::neverGoesBack()
{
    QVERIFY(m_Progress.beginStep(3, 0));
    for (int i = 0; i < 100; ++i)
        m_Progress.chunkDone((i + 1) * 20);
    const int nBefore = m_Progress.percent();
    QVERIFY(m_Progress.beginStep(4, 2000));
    QVERIFY(m_Progress.percent() >= nBefore);
    QVERIFY(!m_Progress.beginStep(3, 2100));
    QVERIFY(!m_Progress.beginStep(1, 2100));
    QCOMPARE(m_Progress.stepName(), QStringLiteral("WiFi firmware"));
}

// The time left follows the pace the unit shows: at 40 ms a chunk the 150
// chunks take 6 s instead of 3.
void tst_UpdateProgress::paceMeasuredFromChunks()
{
    QVERIFY(m_Progress.beginStep(3, 0));
    qint64 now = 0;
    for (int i = 0; i < 100; ++i)
        m_Progress.chunkDone(now += 40);
    // 50 WiFi chunks at about 40 ms, the pauses of both steps: 1 500 + 36 750 - 50 * 20.
    const int nExpected = int(std::ceil((50 * 40.0 + 1500 + 36750 - 50 * 20) / 1000.0));
    QVERIFY2(qAbs(m_Progress.secondsLeft() - nExpected) <= 1, qPrintable(QString::number(m_Progress.secondsLeft())));
}

// A step that ends well counts whole, whatever was counted of it: a pause
// the unit cut short, fewer records than the image's plan. The last one
// brings the bar to 100 and the time left to nothing; an earlier one does not.
void tst_UpdateProgress::stepDoneCountsTheStepWhole()
{
    QVERIFY(m_Progress.beginStep(3, 0));
    for (int i = 0; i < 99; ++i)
        m_Progress.chunkDone((i + 1) * 20);
    m_Progress.stepDone(2000);
    // 3 500 of 40 250 ms, as if every chunk and pause had been counted.
    QCOMPARE(m_Progress.percent(), 8);
    QVERIFY(m_Progress.beginStep(4, 2000));
    m_Progress.pausePassed(15000, 17000);
    QVERIFY(m_Progress.percent() < 100);
    m_Progress.stepDone(40000);
    QCOMPARE(m_Progress.percent(), 100);
    QCOMPARE(m_Progress.secondsLeft(), 0);
}

QTEST_GUILESS_MAIN(tst_UpdateProgress)
#include "tst_UpdateProgress.moc"
