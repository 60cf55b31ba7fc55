/*
 * Checks the lamp rules that turn one reading into a traffic-light index, and the per-side filter
 * settling built on the filter rule. In these rows each static function of COverviewLampRules maps
 * a value, plus an availability flag where one exists, to an index from 0 to 3 or to -1 for a dark
 * bar. The data-driven slots pin every boundary from both sides. CFilterSettling keeps a count,
 * the highest speed seen and the flow key, and its update() returns an SLampState whose blink flag
 * marks the first sets after a change.
 */
#include "OverviewLampRules.h"

#include <QtTest>

// Which lamp a value lights on the overview bars, and how a filter bar settles.
class tst_OverviewLampRules : public QObject
{
    Q_OBJECT

private slots:
    void co2_data();
    void co2();
    void humidity_data();
    void humidity();
    void wifi_data();
    void wifi();
    void voc_data();
    void voc();
    void filter_data();
    void filter();
    void settlingBlinksSevenSetsAfterAChange();
    void standingFanBlinksDark();
    void newPortKeepsTheFlowKey();
};

void tst_OverviewLampRules::co2_data()
{
    QTest::addColumn<int>("ppm");
    QTest::addColumn<bool>("noSensor");
    QTest::addColumn<int>("led");
    // A missing sensor darkens the bar whatever the reading. Otherwise the rows fix the steps at
    // below 1000, 1000 to 1699, 1700 to 2499 and 2500 upward, for lamps 0 to 3.
    QTest::newRow("no sensor, any value") << 3000 << true << -1;
    QTest::newRow("0") << 0 << false << 0;
    QTest::newRow("999") << 999 << false << 0;
    QTest::newRow("1000") << 1000 << false << 1;
    QTest::newRow("1699") << 1699 << false << 1;
    QTest::newRow("1700") << 1700 << false << 2;
    QTest::newRow("2499") << 2499 << false << 2;
    QTest::newRow("2500") << 2500 << false << 3;
}

void tst_OverviewLampRules::co2()
{
    QFETCH(int, ppm);
    QFETCH(bool, noSensor);
    QFETCH(int, led);
    QCOMPARE(COverviewLampRules::co2Lamp(ppm, noSensor), led);
}

void tst_OverviewLampRules::humidity_data()
{
    QTest::addColumn<int>("hum");
    QTest::addColumn<int>("led");
    // Each pair is {relative humidity, expected lamp}. The lamp is 0 from 30 to 60 and worsens by
    // one step for each band further out: 20–29 and 61–70, then 10–19 and 71–85, then below 10 and
    // above 85, checked up to 127.
    const int rows[][2] = { { 0, 3 }, { 9, 3 }, { 10, 2 }, { 19, 2 }, { 20, 1 }, { 29, 1 }, { 30, 0 }, { 60, 0 }, { 61, 1 }, { 65, 1 }, { 70, 1 }, { 71, 2 }, { 85, 2 }, { 86, 3 }, { 90, 3 }, { 127, 3 } };
    // The %% prints a literal percent sign, so a row is named like "65 %".
    for (const auto& row : rows)
        QTest::addRow("%d %%", row[0]) << row[0] << row[1];
}

void tst_OverviewLampRules::humidity()
{
    QFETCH(int, hum);
    QFETCH(int, led);
    QCOMPARE(COverviewLampRules::humidityLamp(hum), led);
}

void tst_OverviewLampRules::wifi_data()
{
    QTest::addColumn<int>("rssi");
    QTest::addColumn<bool>("polled");
    QTest::addColumn<int>("led");
    // Before the first poll the bar stays dark, even for a reading that lights lamp 2 once polled.
    QTest::newRow("-85, not polled yet") << -85 << false << -1;
    // Polled readings from -128 to -91 give lamp 3, -90 to -82 lamp 2, -81 to -72 lamp 1, and -71
    // to -11 lamp 0. From -10 upward each value is checked one by one: 0 and 7 light lamp 3, while
    // -10, 6 and 100 stay dark.
    QTest::newRow("-128") << -128 << true << 3;
    QTest::newRow("-91") << -91 << true << 3;
    QTest::newRow("-90") << -90 << true << 2;
    QTest::newRow("-85") << -85 << true << 2;
    QTest::newRow("-82") << -82 << true << 2;
    QTest::newRow("-81") << -81 << true << 1;
    QTest::newRow("-72") << -72 << true << 1;
    QTest::newRow("-71") << -71 << true << 0;
    QTest::newRow("-11") << -11 << true << 0;
    QTest::newRow("-10") << -10 << true << -1;
    QTest::newRow("0: no signal value") << 0 << true << 3;
    QTest::newRow("7: no signal value") << 7 << true << 3;
    QTest::newRow("6") << 6 << true << -1;
    QTest::newRow("100: read failed") << 100 << true << -1;
}

void tst_OverviewLampRules::wifi()
{
    QFETCH(int, rssi);
    QFETCH(bool, polled);
    QFETCH(int, led);
    QCOMPARE(COverviewLampRules::wifiLamp(rssi, polled), led);
}

void tst_OverviewLampRules::voc_data()
{
    QTest::addColumn<int>("extract");
    QTest::addColumn<int>("supply");
    QTest::addColumn<int>("led");
    // The lamp follows extract minus supply: below 15 (negative included) lamp 0, 15 to 29 lamp 1,
    // 30 to 49 lamp 2, 50 and more lamp 3. So 540 - 500 = 40 lands in lamp 2.
    QTest::newRow("540 - 500") << 540 << 500 << 2;
    QTest::newRow("negative difference") << 400 << 500 << 0;
    QTest::newRow("14") << 514 << 500 << 0;
    QTest::newRow("15") << 515 << 500 << 1;
    QTest::newRow("29") << 529 << 500 << 1;
    QTest::newRow("30") << 530 << 500 << 2;
    QTest::newRow("49") << 549 << 500 << 2;
    QTest::newRow("50") << 550 << 500 << 3;
}

void tst_OverviewLampRules::voc()
{
    QFETCH(int, extract);
    QFETCH(int, supply);
    QFETCH(int, led);
    QCOMPARE(COverviewLampRules::vocLamp(extract, supply), led);
}

void tst_OverviewLampRules::filter_data()
{
    QTest::addColumn<bool>("supplySide");
    QTest::addColumn<int>("flow");
    QTest::addColumn<int>("rpm");
    QTest::addColumn<int>("led");
    // Extract side, flow 50: lo 1480, hi 2200, d 720.
    QTest::newRow("extract 50, 1119: far below range") << false << 50 << 1119 << -1;
    // The edges fit lo - d/2 = 1120, lo + 0.4 d = 1768, lo + 0.7 d = 1984 and lo + 0.95 d = 2164,
    // with lo 1480 and d 720. Anything at or above the last edge, even 4000, stays lamp 3.
    QTest::newRow("extract 50, 1120") << false << 50 << 1120 << 0;
    QTest::newRow("extract 50, 1767") << false << 50 << 1767 << 0;
    QTest::newRow("extract 50, 1768") << false << 50 << 1768 << 1;
    QTest::newRow("extract 50, 1983") << false << 50 << 1983 << 1;
    QTest::newRow("extract 50, 1984") << false << 50 << 1984 << 2;
    QTest::newRow("extract 50, 2163") << false << 50 << 2163 << 2;
    QTest::newRow("extract 50, 2164") << false << 50 << 2164 << 3;
    QTest::newRow("extract 50, 4000") << false << 50 << 4000 << 3;
    // A flow between two rows takes the next higher one: 80 uses 85 (2210, 2930).
    QTest::newRow("extract 80 as 85, 2497") << false << 80 << 2497 << 0;
    // In the 85 row, 2210 + 0.4 × 720 = 2498 is the first speed of lamp 1.
    QTest::newRow("extract 80 as 85, 2498") << false << 80 << 2498 << 1;
    // A flow above the highest row has no range and darkens the bar on either side.
    QTest::newRow("extract 110: no row") << false << 110 << 2500 << -1;
    QTest::newRow("supply 110: no row") << true << 110 << 2500 << -1;
    // Supply side has its own table: flow 50 is 1460, 2100 there.
    QTest::newRow("supply 50, 1139") << true << 50 << 1139 << -1;
    // With d = 2100 - 1460 = 640, the lower edge is 1460 - 320 = 1140 and lamp 1 starts at 1460 +
    // 256 = 1716. These are the same fractions as on the extract side.
    QTest::newRow("supply 50, 1140") << true << 50 << 1140 << 0;
    QTest::newRow("supply 50, 1716") << true << 50 << 1716 << 1;
    QTest::newRow("supply 20, 1477") << true << 20 << 1477 << 2;
    QTest::newRow("supply 20, 1478") << true << 20 << 1478 << 3;
    QTest::newRow("supply 100, 2179") << true << 100 << 2179 << -1;
    QTest::newRow("supply 100, 2180") << true << 100 << 2180 << 0;
    // Flow 0 takes the first row, and 920 lies inside that row's lamp 0 band.
    QTest::newRow("flow 0 uses the first row") << false << 0 << 920 << 0;
}

void tst_OverviewLampRules::filter()
{
    QFETCH(bool, supplySide);
    QFETCH(int, flow);
    QFETCH(int, rpm);
    QFETCH(int, led);
    // The boolean column picks the side enum, so one table covers both sides.
    const auto side = supplySide ? COverviewLampRules::FS_Supply : COverviewLampRules::FS_Extract;
    QCOMPARE(COverviewLampRules::filterLamp(side, flow, rpm), led);
}

void tst_OverviewLampRules::settlingBlinksSevenSetsAfterAChange()
{
    // The first update of a fresh object already starts a settling period.
    CFilterSettling settling(COverviewLampRules::FS_Extract);
    // Flow 50, a steady speed in the green range: 7 blinking sets, then steady.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(settling.update(50, 1500), (SLampState { 0, true }));
    // At flow 50, 1500 lies between 1120 and 1767, so the lamp is 0. The seven blinking sets
    // include the very first one, so the eighth is steady.
    QCOMPARE(settling.update(50, 1500), (SLampState { 0, false }));
    // A speed below the recorded maximum neither restarts settling nor changes the lamp.
    QCOMPARE(settling.update(50, 1490), (SLampState { 0, false }));

    // A new highest speed settles anew.
    QCOMPARE(settling.update(50, 1800), (SLampState { 1, true }));
    QCOMPARE(settling.maximum(), 1800);
    for (int i = 0; i < 6; ++i)
        QVERIFY(settling.update(50, 1790).bBlink);
    QCOMPARE(settling.update(50, 1790), (SLampState { 1, false }));

    // Another commanded flow settles anew, with the new flow's range.
    QCOMPARE(settling.update(60, 1800), (SLampState { 0, true }));
    QCOMPARE(settling.flowKey(), 60);
    QCOMPARE(settling.maximum(), 1800);
}

void tst_OverviewLampRules::standingFanBlinksDark()
{
    CFilterSettling settling(COverviewLampRules::FS_Supply);
    for (int i = 0; i < 10; ++i)
        settling.update(30, 1200);
    // A speed of 0 gives a dark, blinking bar and drops the recorded maximum to 0. The next
    // running speed therefore counts as a new highest one.
    QCOMPARE(settling.update(30, 0), (SLampState { -1, true }));
    QCOMPARE(settling.maximum(), 0);
    // Running again is a new highest speed: 7 blinking sets.
    for (int i = 0; i < 7; ++i)
        QVERIFY(settling.update(30, 1200).bBlink);
    QVERIFY(!settling.update(30, 1200).bBlink);
}

void tst_OverviewLampRules::newPortKeepsTheFlowKey()
{
    CFilterSettling settling(COverviewLampRules::FS_Extract);
    for (int i = 0; i < 10; ++i)
        settling.update(40, 1300);
    // reset() clears count and maximum but keeps the flow key, so a reconnect at the same flow
    // still settles anew.
    settling.reset();
    QCOMPARE(settling.count(), 0);
    QCOMPARE(settling.maximum(), 0);
    QCOMPARE(settling.flowKey(), 40);
    QVERIFY(settling.update(40, 1300).bBlink);
}

QTEST_GUILESS_MAIN(tst_OverviewLampRules)
#include "tst_OverviewLampRules.moc"
