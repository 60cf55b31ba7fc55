/*
 * Checks COverviewSceneState and COverviewSceneState70, which work out the overview's texts, box
 * visibility, information-button flags and lamps from a value set without any widgets. Each slot
 * builds values with CPrimLogBuilder or CPrimLogBuilder70, calls update() once or several times,
 * and reads the results through text(), isBoxVisible(), lamp() and the other accessors. For the
 * 100 family, update() also takes the serial number, the rssi and the polled flag.
 * resetForNewPort() darkens the lamps while the texts stay.
 */
#include "CurrentValueRecords.h"
#include "OverviewSceneState.h"
#include "OverviewSceneState70.h"

#include <QtTest>

using S = COverviewSceneState;
using F = SPrimLogEntry;

// What the overview picture shows for a value set, without the scene: value
// box texts (computed by hand from the records), hidden boxes, information
// buttons and lamps.
class tst_OverviewSceneState : public QObject
{
    Q_OBJECT

private slots:
    void valueSet_data();
    void valueSet();
    void filterBarsFollowOnlyNewerUnits_data();
    void filterBarsFollowOnlyNewerUnits();
    void wifiBarNeedsAPolledSignal();
    void newPortDarkensTheBars();
    void family70_data();
    void family70();
};

void tst_OverviewSceneState::valueSet_data()
{
    // Value sets travel through QTest's data table, so the column type must be known to Qt's meta
    // type system. Texts carry one decimal, so 4.875 becomes "4.9" and 18.875 becomes "18.9".
    QTest::addColumn<CFanValues>("values");
    // Boxes 1, 4, 7, 10, 25, 28, 31, 33, 36, 44, 47.
    QTest::addColumn<QStringList>("texts");
    // Boxes 14, 15, 16 and 18 (the last only where the percentage shows).
    QTest::addColumn<QStringList>("recovery");
    // The percentage and its unit are hidden only in the summer bypass row, which therefore lists
    // three recovery texts instead of four.
    QTest::addColumn<bool>("percentShown");
    // "inactive" appears without an enthalpy exchanger. It also appears in the last row, where the
    // exchanger is fitted but both air flow boxes read 0.
    QTest::addColumn<QString>("humidityRecovery");
    // This is true only in the row that sets F_NoCO2Sensor. That row also shows " - " for CO2 and
    // expects CO2 lamp -1.
    QTest::addColumn<bool>("co2Info");
    // This is true only in the row built with enthalpy(false).
    QTest::addColumn<bool>("enthalpyInfo");
    // CO2 1200 gives lamp 1, 640 and 512 give lamp 0, and 2496, just under the 2500 edge, gives
    // lamp 2.
    QTest::addColumn<int>("co2Led");
    // Extract humidity 50, 55 and 45 give lamp 0, 65 gives lamp 1, and 90 gives lamp 3.
    QTest::addColumn<int>("humidityLed");

    // Heat recovery: (1 - (21 - 18.875) / 26) x 100 + 0.5 -> 92 %;
    // 30 x (18.875 + 5) / 3 + 0.5 -> 239 W. Absolute humidity: 50 % x 3.4 and x 18.8 g/m3.
    QTest::newRow("winter day")
        << CPrimLogBuilder().temp(F::F_OutdoorTemp, -5.0).set(F::F_OutdoorHum, 50).temp(F::F_ExtractTemp, 21.0).set(F::F_ExtractHum, 50).temp(F::F_ExhaustTemp, 4.875).temp(F::F_SupplyTempVirt, 18.875).co2(1200).flow(30, 30).enthalpy(true).values()
        << QStringList { "-5.0", "50", "1.7", "4.9", "21.0", "50", "9.4", "1200", "30", "18.9", "30" }
        << QStringList { "Heat", "recovery", "239", "92" } << true << "active" << false << false << 1 << 0;

    // 0.125 degC is shown as 0.1; saturation at 1/8 degC is 4.9 g/m3, so 80 % -> 3.9.
    // (1 - 3 / 19.875) x 100 + 0.5 -> 85 %; 40 x 16.875 / 3 + 0.5 -> 225 W.
    QTest::newRow("no CO2 sensor, 0.125 degC outdoors")
        << CPrimLogBuilder().temp(F::F_OutdoorTemp, 0.125).set(F::F_OutdoorHum, 80).temp(F::F_ExtractTemp, 20.0).set(F::F_ExtractHum, 65).temp(F::F_ExhaustTemp, 3.0).temp(F::F_SupplyTempVirt, 17.0).co2(800).set(F::F_NoCO2Sensor, 1).flow(40, 40).enthalpy(true).values()
        << QStringList { "0.1", "80", "3.9", "3.0", "20.0", "65", "11.5", " - ", "40", "17.0", "40" }
        << QStringList { "Heat", "recovery", "225", "85" } << true << "active" << true << false << -1 << 1;

    // Bypass open: 60 x (26 - 20) / 3 + 0.5 -> 120 W cooling power, no percentage.
    QTest::newRow("summer bypass")
        << CPrimLogBuilder().temp(F::F_OutdoorTemp, 28.0).set(F::F_OutdoorHum, 40).temp(F::F_ExtractTemp, 26.0).set(F::F_ExtractHum, 55).temp(F::F_ExhaustTemp, 27.0).temp(F::F_SupplyTempVirt, 20.0).co2(640).flow(60, 60).enthalpy(true).set(F::F_SumCoolBypassOpen, 1).values()
        << QStringList { "28.0", "40", "11.3", "27.0", "26.0", "55", "13.9", "640", "60", "20.0", "60" }
        << QStringList { "Cooling", "power", "120" } << false << "active" << false << false << 0 << 0;

    // Hotter outside than inside: 30 x (26 - 30) / 3 + 0.5 -> -39 W, shown as 39 "Chill";
    // (1 - (24 - 26) / (24 - 30)) x 100 + 0.5 -> 67 %.
    QTest::newRow("chill recovery, no enthalpy exchanger")
        << CPrimLogBuilder().temp(F::F_OutdoorTemp, 30.0).set(F::F_OutdoorHum, 30).temp(F::F_ExtractTemp, 24.0).set(F::F_ExtractHum, 45).temp(F::F_ExhaustTemp, 28.0).temp(F::F_SupplyTempVirt, 26.0).co2(512).flow(30, 30).enthalpy(false).values()
        << QStringList { "30.0", "30", "9.5", "28.0", "24.0", "45", "10.1", "512", "30", "26.0", "30" }
        << QStringList { "Chill", "recovery", "39", "67" } << true << "inactive" << false << true << 0 << 0;

    // No air flow: nothing is recovered (0 W), the percentage is 100 by definition.
    QTest::newRow("enthalpy exchanger, no air flow")
        << CPrimLogBuilder().temp(F::F_OutdoorTemp, 10.0).set(F::F_OutdoorHum, 60).temp(F::F_ExtractTemp, 22.0).set(F::F_ExtractHum, 90).temp(F::F_ExhaustTemp, 12.5).temp(F::F_SupplyTempVirt, 19.0).co2(2496).flow(20, 0).enthalpy(true).values()
        << QStringList { "10.0", "60", "5.7", "12.5", "22.0", "90", "17.9", "2496", "0", "19.0", "0" }
        << QStringList { "Heat", "recovery", "0", "100" } << true << "inactive" << false << false << 2 << 3;
}

void tst_OverviewSceneState::valueSet()
{
    QFETCH(CFanValues, values);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, recovery);
    QFETCH(bool, percentShown);
    QFETCH(QString, humidityRecovery);
    QFETCH(bool, co2Info);
    QFETCH(bool, enthalpyInfo);
    QFETCH(int, co2Led);
    QFETCH(int, humidityLed);

    COverviewSceneState state;
    // Serial 4711, rssi -60 and a polled signal are used. Only the CO2 and humidity lamps are
    // compared, and neither blinks.
    state.update(values, 4711, -60, true);

    // The order matches the texts column.
    const int boxes[] = { S::BOX_OutdoorTemp, S::BOX_OutdoorHum, S::BOX_OutdoorHumAbs, S::BOX_ExhaustTemp,
                          S::BOX_ExtractTemp, S::BOX_ExtractHum, S::BOX_ExtractHumAbs, S::BOX_CO2,
                          S::BOX_ExtractAirFlow, S::BOX_SupplyTemp, S::BOX_SupplyAirFlow };
    QStringList shown;
    for (int nBox : boxes)
        shown << state.text(nBox);
    QCOMPARE(shown, texts);

    QCOMPARE(state.text(S::BOX_RecoveryCaption1), recovery.at(0));
    QCOMPARE(state.text(S::BOX_RecoveryCaption2), recovery.at(1));
    QCOMPARE(state.text(S::BOX_RecoveryWatt), recovery.at(2));
    QCOMPARE(state.isBoxVisible(S::BOX_RecoveryPercent), percentShown);
    QCOMPARE(state.isBoxVisible(S::BOX_RecoveryPercentUnit), percentShown);
    // The percentage text is compared only where it is shown.
    if (percentShown)
        QCOMPARE(state.text(S::BOX_RecoveryPercent), recovery.at(3));

    QCOMPARE(state.text(S::BOX_HumRecoveryState), humidityRecovery);
    // The humidity recovery caption and state stay visible in every row.
    QVERIFY(state.isBoxVisible(S::BOX_HumRecoveryCaption1));
    QVERIFY(state.isBoxVisible(S::BOX_HumRecoveryState));
    QCOMPARE(state.isCO2InfoVisible(), co2Info);
    QCOMPARE(state.isEnthalpyInfoVisible(), enthalpyInfo);
    QCOMPARE(state.lamp(S::BAR_CO2), (SLampState { co2Led, false }));
    QCOMPARE(state.lamp(S::BAR_Humidity), (SLampState { humidityLed, false }));
}

void tst_OverviewSceneState::filterBarsFollowOnlyNewerUnits_data()
{
    QTest::addColumn<int>("serialNr");
    QTest::addColumn<bool>("follows");
    QTest::newRow("3000") << 3000 << false;
    QTest::newRow("3999") << 3999 << false;
    QTest::newRow("4000") << 4000 << true;
    // An unknown serial, -1, counts as a newer unit, while 0 does not.
    QTest::newRow("-1, unknown") << -1 << true;
    QTest::newRow("0") << 0 << false;
}

void tst_OverviewSceneState::filterBarsFollowOnlyNewerUnits()
{
    QFETCH(int, serialNr);
    QFETCH(bool, follows);
    // Flow 50: extract 2000 rpm is orange, supply 1500 green.
    const CFanValues values = CPrimLogBuilder()
                                  .flow(50, 50)
                                  .set(F::F_FanSpeedA, 2000)
                                  .set(F::F_FanSpeedB, 1500)
                                  .values();
    COverviewSceneState state;
    // After two updates the filters are still within their seven blinking sets, so the count is 2
    // and both lamps blink. 2000 rpm lights lamp 2, 1500 lamp 0.
    state.update(values, serialNr, -60, true);
    state.update(values, serialNr, -60, true);
    if (follows) {
        QCOMPARE(state.lamp(S::BAR_FilterExtract), (SLampState { 2, true }));
        QCOMPARE(state.lamp(S::BAR_FilterSupply), (SLampState { 0, true }));
        QCOMPARE(state.filterSettling(S::BAR_FilterExtract).count(), 2);
    } else {
        // Older units leave the filter lamps at their default state and never start counting.
        QCOMPARE(state.lamp(S::BAR_FilterExtract), SLampState());
        QCOMPARE(state.lamp(S::BAR_FilterSupply), SLampState());
        QCOMPARE(state.filterSettling(S::BAR_FilterExtract).count(), 0);
    }
}

void tst_OverviewSceneState::wifiBarNeedsAPolledSignal()
{
    COverviewSceneState state;
    state.update(CFanValues(), -1, -85, false);
    // Without a polled signal the WiFi lamp keeps its default state, even though the reading would
    // light lamp 2.
    QCOMPARE(state.lamp(S::BAR_WiFi), SLampState());
    state.update(CFanValues(), -1, -85, true);
    QCOMPARE(state.lamp(S::BAR_WiFi), (SLampState { 2, false }));
}

void tst_OverviewSceneState::newPortDarkensTheBars()
{
    COverviewSceneState state;
    const CFanValues values = CPrimLogBuilder().flow(50, 50).set(F::F_FanSpeedA, 1500).co2(800).set(F::F_ExtractHum, 50).set(F::F_FanSpeedB, 1500).values();
    // Nine updates take the filter past its seven blinking sets, so the lamp is steady.
    for (int i = 0; i < 9; ++i)
        state.update(values, 5000, -50, true);
    QCOMPARE(state.lamp(S::BAR_FilterExtract), (SLampState { 0, false }));
    const QString strTemp = state.text(S::BOX_ExtractTemp);

    // Lamps return to their default state, texts stay, and the filter settling restarts.
    state.resetForNewPort();
    for (int bar = 0; bar < S::BAR_Count; ++bar)
        QCOMPARE(state.lamp(S::EBar(bar)), SLampState());
    QCOMPARE(state.text(S::BOX_ExtractTemp), strTemp);
    // The filters settle anew: the next set blinks again.
    state.update(values, 5000, -50, true);
    QCOMPARE(state.lamp(S::BAR_FilterExtract), (SLampState { 0, true }));
}

void tst_OverviewSceneState::family70_data()
{
    using F70 = SPrimLogEntry_70;
    // Absolute humidity is relative humidity times saturation, shown with one decimal: 55 % of
    // 17.7 is 9.735, shown as "9.7". An air flow of -30 is shown without its sign.
    QTest::addColumn<CFanValues70>("values");
    // Boxes 3, 6, 9, 11, 14, 20, 23, 26, 28.
    QTest::addColumn<QStringList>("texts");
    // The VOC lamp follows extract minus supply: 340 - 300 = 40 gives lamp 2, and 300 - 350 is
    // negative, giving lamp 0.
    QTest::addColumn<int>("vocLed");
    // Humidity 55 gives lamp 0 and 72 gives lamp 2.
    QTest::addColumn<int>("humidityLed");

    // Saturation 17.7 g/m3 at 20 degC, 18.8 at 21, 16.2 at 18.5 and 13.9 at 16.
    QTest::newRow("extract 340, supply 300")
        << CPrimLogBuilder70().temp(F70::F_ExtractTemp, 20.0).set(F70::F_ExtractHum, 55).temp(F70::F_SupplyTemp70, 21.0).set(F70::F_OutdoorHum, 50).airQuality(340, 300).set(F70::F_AirFlow, -30).values()
        << QStringList { "20.0", "55", "9.7", "340", "30", "21.0", "50", "9.4", "300" } << 2 << 0;
    // 72 % of 16.2 is 11.66, shown as "11.7", and 61 % of 13.9 is 8.48, shown as "8.5".
    QTest::newRow("supply air worse than extract air")
        << CPrimLogBuilder70().temp(F70::F_ExtractTemp, 18.5).set(F70::F_ExtractHum, 72).temp(F70::F_SupplyTemp70, 16.0).set(F70::F_OutdoorHum, 61).airQuality(300, 350).set(F70::F_AirFlow, 45).values()
        << QStringList { "18.5", "72", "11.7", "300", "45", "16.0", "61", "8.5", "350" } << 0 << 2;
}

void tst_OverviewSceneState::family70()
{
    QFETCH(CFanValues70, values);
    QFETCH(QStringList, texts);
    QFETCH(int, vocLed);
    QFETCH(int, humidityLed);
    using S70 = COverviewSceneState70;

    S70 state;
    // This update takes only the value set: no serial, rssi or polled flag.
    state.update(values);
    QStringList shown;
    for (int nBox : { S70::BOX_ExtractTemp, S70::BOX_ExtractHum, S70::BOX_ExtractHumAbs, S70::BOX_ExtractAirQuality,
                      S70::BOX_AirFlow, S70::BOX_SupplyTemp, S70::BOX_SupplyHum, S70::BOX_SupplyHumAbs,
                      S70::BOX_SupplyAirQuality })
        shown << state.text(nBox);
    QCOMPARE(shown, texts);
    QCOMPARE(state.lamp(S70::BAR_VOC), (SLampState { vocLed, false }));
    QCOMPARE(state.lamp(S70::BAR_Humidity), (SLampState { humidityLed, false }));

    // The 70 state also darkens its lamps for a new port.
    state.resetForNewPort();
    QCOMPARE(state.lamp(S70::BAR_VOC), SLampState());
}

QTEST_GUILESS_MAIN(tst_OverviewSceneState)
#include "tst_OverviewSceneState.moc"
