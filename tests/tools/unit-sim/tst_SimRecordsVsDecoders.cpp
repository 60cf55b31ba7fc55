// The simulator packs its records from its own reading of the bit tables;
// the PC side decodes with another. Random in-range values through both must
// come out unchanged, field by field, so a field misread on either side shows.

#include "PC/PrimLogEntry.h"
#include "PC/PrimLogEntry_70.h"
#include "PC/SecLogEntry.h"
#include "PC/SecLogEntry_70.h"
#include "SimRecords100.h"
#include "SimRecords70.h"

#include <QRandomGenerator>
#include <QtTest>
#include <utility>
#include <vector>

// Round-trips random in-range values through the simulator's record packers and back through the
// PC-side decoders, then compares every decoded field with the raw code the test expects from what
// it packed. Each slot fills one SSimSample or SSimPeriod per round, packs it with CSimRecords100
// or CSimRecords70, requires decode() to succeed, and passes a list of (field, expected) pairs to
// compareFields. Scaled inputs are drawn as whole raw codes and then divided by their step, so the
// packer meets exact steps and the expected value is the code itself. All four slots draw from one
// seeded generator, so a full run always repeats the same values in the same order.
class tst_SimRecordsVsDecoders : public QObject
{
    Q_OBJECT
private slots:
    void primEntry100();
    void secEntry100();
    void primEntry70();
    void secEntry70();

private:
    // bounded(lo, hi) excludes its upper bound, so hi + 1 makes the range inclusive: pick(0, 31)
    // can return both 0 and 31.
    int pick(int lo, int hi) { return m_Random.bounded(lo, hi + 1); }
    // bounded(2) yields 0 or 1, so each outcome comes up about half the time.
    bool coin() { return m_Random.bounded(2) == 1; }
    void randomTimes(SSimPeriod& p);

    // The seed is fixed and the generator belongs to the test object, so its state carries from
    // slot to slot. Values in a slot therefore depend on how much the earlier slots drew, and a
    // round number from a full run replays only in a full run.
    QRandomGenerator m_Random { 20261211 };
};

namespace {

// Rounds per slot; every round packs and decodes a freshly drawn record.
constexpr int kRounds = 300;

template <class Record, class Field>
void compareFields(const Record& r, const std::vector<std::pair<Field, int>>& expected, int round)
{
    // QVERIFY2 returns from this helper only, so checking stops at the first mismatching field of
    // this call. The message gives the round, the field as its enumerator number, and both values.
    for (const auto& e : expected)
        QVERIFY2(r.field(e.first) == e.second,
                 qPrintable(QStringLiteral("round %1, field %2: decoded %3, packed %4")
                                .arg(round)
                                .arg(int(e.first))
                                .arg(r.field(e.first))
                                .arg(e.second)));
}

} // namespace

void tst_SimRecordsVsDecoders::randomTimes(SSimPeriod& p)
{
    // Every slot of the time array gets 0..31; each secondary-entry test compares only the
    // durations its own format carries.
    for (int& t : p.time)
        t = pick(0, 31);
}

void tst_SimRecordsVsDecoders::primEntry100()
{
    using E = SPrimLogEntry;
    // Ranges below follow the packed field widths. Going past a width would make the packer drop
    // bits and the comparison fail for reasons unrelated to a misread.
    for (int round = 0; round < kRounds; ++round) {
        SSimSample s;
        // Eleven-bit signed raw codes in 1/8 °C. For example, raw -9 becomes -1.125 °C, and the
        // decoder must return -9 again.
        const int t[5] = { pick(-1024, 1023), pick(-1024, 1023), pick(-1024, 1023), pick(-1024, 1023), pick(-1024, 1023) };
        s.supplyTemp = t[0] / 8.0;
        s.outdoorTemp = t[1] / 8.0;
        s.exhaustTemp = t[2] / 8.0;
        s.extractTemp = t[3] / 8.0;
        s.supplyTempVirt = t[4] / 8.0;
        s.errorState = pick(0, 22);
        // The offset from 700 must fit nine bits: 700..1211. It is checked as two fields, the high
        // part (p >> 4) and the low nibble (p & 15). For example, 1000 hPa gives p = 300, so the
        // fields are 18 and 12.
        s.pressureHpa = pick(700, 700 + 511);
        for (int i = 0; i < 4; ++i) {
            s.flapPos[i] = pick(0, 31);
            s.flapCtrl[i] = pick(0, 3);
        }
        s.deicing = coin();
        s.outdoorHum = pick(0, 100);
        s.extractHum = pick(0, 100);
        s.filterSupplyFull = coin();
        s.filterExtractFull = coin();
        // Only multiples of 16 are drawn, so the expected code co2Ppm / 16 loses nothing.
        s.co2Ppm = 16 * pick(0, 255);
        // Levels 1..5 are expected back as codes 0..4 (comfortLevel - 1).
        s.comfortLevel = pick(1, 5);
        s.operationMode = pick(0, 6);
        s.ventReason = pick(0, 7);
        s.avgFlowCode = pick(0, 31);
        s.fanRpmExtract = pick(0, 4095);
        // Multiples of 10 up to 150, so fanFlow / 10 gives a code in 0..15 with no remainder.
        s.fanFlow = 10 * pick(0, 15);
        s.fanRpmSupply = pick(0, 4095);
        s.humReduction = coin();
        s.fanLimited = coin();
        s.secondRoomAbove20 = coin();
        s.sumCoolBypassOpen = coin();
        s.dipSwitch = pick(0, 255);
        s.defrost = pick(0, 3);
        // Zero half the time, so both branches of the line expectation below are exercised in
        // every run.
        s.errorFileNr = coin() ? 0 : pick(1, 63);
        s.errorLineNr = pick(0, 1023);
        s.swMajor = pick(0, 7);
        s.swMinor = pick(0, 127);
        s.noCO2Sensor = coin();
        s.dipSwitch2 = pick(0, 7);
        s.errorCode = pick(-128, 127);

        SPrimLogEntry r;
        QVERIFY(r.decode(CSimRecords100::primEntry(s)));
        const int p = s.pressureHpa - 700;
        // With no error file, the error line field is expected to hold the software version, with
        // the major number above seven bits of minor. For example, major 3 and minor 5 give (3 <<
        // 7) | 5 = 389.
        const int line = s.errorFileNr ? s.errorLineNr : (s.swMajor << 7) | s.swMinor;
        // The DIP switch byte is checked whole and also through two derived fields: its low two
        // bits and bits 4..6. flapPos and flapCtrl indices map as 0 extract, 1 bath, 2 supply and
        // 3 bypass.
        compareFields<E, E::EField>(r, { { E::F_SupplyTemp, t[0] }, { E::F_ErrorState, s.errorState }, { E::F_OutdoorTemp, t[1] }, { E::F_PressureHigh, p >> 4 }, { E::F_ExhaustTemp, t[2] }, { E::F_VentPosExtract, s.flapPos[0] }, { E::F_ExtractTemp, t[3] }, { E::F_VentPosBypass, s.flapPos[3] }, { E::F_SupplyTempVirt, t[4] }, { E::F_PressureLow, p & 15 }, { E::F_Deicing, s.deicing }, { E::F_OutdoorHum, s.outdoorHum }, { E::F_FilterSupplyFull, s.filterSupplyFull }, { E::F_ExtractHum, s.extractHum }, { E::F_FilterExtractFull, s.filterExtractFull }, { E::F_CO2, s.co2Ppm / 16 }, { E::F_VentPosBath, s.flapPos[1] }, { E::F_ComfortLevel, s.comfortLevel - 1 }, { E::F_VentPosSupply, s.flapPos[2] }, { E::F_OperationMode, s.operationMode }, { E::F_Reason, s.ventReason }, { E::F_AverageFlow, s.avgFlowCode }, { E::F_FanSpeedA, s.fanRpmExtract }, { E::F_FanFlow, s.fanFlow / 10 }, { E::F_FanSpeedB, s.fanRpmSupply }, { E::F_HumReductionMode, s.humReduction }, { E::F_FanLimited, s.fanLimited }, { E::F_SecondRoomOver20, s.secondRoomAbove20 }, { E::F_SumCoolBypassOpen, s.sumCoolBypassOpen }, { E::F_DIPSwitch, s.dipSwitch }, { E::F_SecondRoomFlowStep, s.dipSwitch & 3 }, { E::F_RoomArea, (s.dipSwitch >> 4) & 7 }, { E::F_Defrost, s.defrost }, { E::F_ErrorFileNr, s.errorFileNr }, { E::F_ErrorLineNr, line }, { E::F_NoCO2Sensor, s.noCO2Sensor }, { E::F_DIPSwitch2, s.dipSwitch2 }, { E::F_ErrorCode, s.errorCode }, { E::F_VentCtrlSetExtract, s.flapCtrl[0] }, { E::F_VentCtrlSetBath, s.flapCtrl[1] }, { E::F_VentCtrlSetSupply, s.flapCtrl[2] }, { E::F_VentCtrlSetBypass, s.flapCtrl[3] } }, round);
    }
}

void tst_SimRecordsVsDecoders::secEntry100()
{
    using E = SSecLogEntry;
    for (int round = 0; round < kRounds; ++round) {
        SSimPeriod p;
        // Period values are drawn directly as raw codes, with no scaling, so each one is expected
        // back unchanged.
        p.supplyTemp = pick(-128, 127);
        p.outdoorTemp = pick(-128, 127);
        p.outdoorHum = pick(0, 100);
        p.exhaustTemp = pick(-128, 127);
        p.extractTemp = pick(-128, 127);
        p.extractHum = pick(0, 100);
        p.co2Div16 = pick(0, 255);
        p.warningCode = pick(-128, 127);
        randomTimes(p);
        p.filterSupplyFull = coin();
        p.filterExtractFull = coin();
        p.humRedModeSet = coin();
        p.humRedModeClr = coin();
        p.restarted = coin();
        p.energyExtracted = pick(-32768, 32767);
        p.energyRecovered = pick(-32768, 32767);
        p.energyCooled = pick(-32768, 32767);
        p.airExchanged = pick(0, 1023);
        p.entryState = pick(0, 7);
        p.errorState = pick(0, 22);
        p.waterRemoved = pick(-1024, 1023);
        p.count = pick(0, 127);
        // Only even pressures are drawn, because the code has a 2 hPa step. For example, 900 hPa
        // is expected back as code (900 - 700) / 2 = 100.
        p.pressureHpa = 700 + 2 * pick(0, 255);
        p.noCO2Sensor = coin();
        p.warningLine = pick(0, 1023);
        p.warningFile = pick(0, 63);

        SSecLogEntry r;
        QVERIFY(r.decode(CSimRecords100::secEntry(p)));
        // Short alias so the duration expectations below stay readable; the D_ constants index the
        // shared time array.
        const int* t = p.time;
        compareFields<E, E::EField>(r, { { E::F_SupplyTemp, p.supplyTemp }, { E::F_OutdoorTemp, p.outdoorTemp }, { E::F_OutdoorHum, p.outdoorHum }, { E::F_ExhaustTemp, p.exhaustTemp }, { E::F_ExtractTemp, p.extractTemp }, { E::F_ExtractHum, p.extractHum }, { E::F_CO2, p.co2Div16 }, { E::F_ErrorCode, p.warningCode }, { E::F_TimeSupCond, t[SSimPeriod::D_SupCond] }, { E::F_TimeHumInp, t[SSimPeriod::D_HumInp] }, { E::F_TimeComLev0, t[SSimPeriod::D_ComLev0] }, { E::F_FilterSupplyFull, p.filterSupplyFull }, { E::F_TimeAbsDrying, t[SSimPeriod::D_AbsDrying] }, { E::F_TimeRelDrying, t[SSimPeriod::D_RelDrying] }, { E::F_TimeComLev1, t[SSimPeriod::D_ComLev1] }, { E::F_FilterExtractFull, p.filterExtractFull }, { E::F_TimeCooling, t[SSimPeriod::D_Cooling] }, { E::F_TimeCO2Ventilation, t[SSimPeriod::D_CO2Ventilation] }, { E::F_TimeComLev2, t[SSimPeriod::D_ComLev2] }, { E::F_HumRedModeSet, p.humRedModeSet }, { E::F_TimeSleepMode, t[SSimPeriod::D_SleepMode] }, { E::F_TimeTurboMode, t[SSimPeriod::D_TurboMode] }, { E::F_TimeComLev3, t[SSimPeriod::D_ComLev3] }, { E::F_HumRedModeClr, p.humRedModeClr }, { E::F_TimeAutoAlt, t[SSimPeriod::D_AutoAlt] }, { E::F_TimeDefExh, t[SSimPeriod::D_DefExh] }, { E::F_TimeMinAir, t[SSimPeriod::D_MinAir] }, { E::F_Restarted, p.restarted }, { E::F_EnergyExtracted, p.energyExtracted }, { E::F_EnergyRecovered, p.energyRecovered }, { E::F_EnergyCooled, p.energyCooled }, { E::F_AirExchanged, p.airExchanged }, { E::F_EntryState, p.entryState }, { E::F_ErrorState, p.errorState }, { E::F_WaterRemoved, p.waterRemoved }, { E::F_AccCount, p.count }, { E::F_PressureCode, (p.pressureHpa - 700) / 2 }, { E::F_NoCO2Sensor, p.noCO2Sensor }, { E::F_WarningLine, p.warningLine }, { E::F_WarningFile, p.warningFile } }, round);
    }
}

void tst_SimRecordsVsDecoders::primEntry70()
{
    using E = SPrimLogEntry_70;
    for (int round = 0; round < kRounds; ++round) {
        SSimSample s;
        // The 70-family supply and extract temperatures keep the 1/8 °C eleven-bit coding used by
        // the 100 family.
        const int supply = pick(-1024, 1023);
        const int extract = pick(-1024, 1023);
        // The two heat-exchanger temperatures use a 1/4 °C step: the extract side is signed
        // (-512..511), the supply side only 0..1023. For example, htExt -3 is stored as -0.75.
        const int htExt = pick(-512, 511);
        const int htSup = pick(0, 1023);
        s.supplyTemp = supply / 8.0;
        s.extractTemp = extract / 8.0;
        s.hTExt70 = htExt / 4.0;
        s.hTSup70 = htSup / 4.0;
        // The error state range here is 0..31, wider than the 0..22 drawn for the 100 family.
        s.errorState = pick(0, 31);
        s.hUEx70 = pick(0, 127);
        s.hUSu70 = pick(0, 127);
        s.errorFileNr = pick(0, 63);
        s.fanState70 = pick(0, 7);
        s.sbFlow70 = pick(0, 127);
        s.airFlow70 = pick(-128, 127);
        s.outdoorHum = pick(0, 127);
        s.extractHum = pick(0, 127);
        s.serviceStep70 = pick(0, 15);
        s.summer70 = coin();
        s.comfortLevel = pick(1, 5);
        s.operationMode = pick(0, 7);
        s.fanRpmExtract = pick(0, 4095);
        s.ventReason = pick(0, 15);
        s.extCO2UnCor70 = pick(0, 255);
        s.supCO2UnCor70 = pick(0, 255);
        s.extractCO270 = pick(0, 255);
        s.supplyCO270 = pick(0, 255);
        s.dipSwitch = pick(0, 255);
        s.flow70 = pick(-128, 127);
        // The error line and error code take full sixteen-bit ranges here, with no version
        // fallback as in the 100 family.
        s.errorLineNr = pick(0, 65535);
        s.errorCode = pick(-32768, 32767);

        SPrimLogEntry_70 r;
        QVERIFY(r.decode(CSimRecords70::primEntry(s)));
        // The derived DIP fields here are the low three bits and bits 3..5, not the 100-family
        // split.
        compareFields<E, E::EField>(r, { { E::F_SupplyTemp70, supply }, { E::F_ErrorState, s.errorState }, { E::F_HUEx, s.hUEx70 }, { E::F_HUSu, s.hUSu70 }, { E::F_HTExt, htExt }, { E::F_ErrorFileNr, s.errorFileNr }, { E::F_ExtractTemp, extract }, { E::F_FanState, s.fanState70 }, { E::F_SBFlow, s.sbFlow70 }, { E::F_AirFlow, s.airFlow70 }, { E::F_OutdoorHum, s.outdoorHum }, { E::F_ExtractHum, s.extractHum }, { E::F_ServiceStep, s.serviceStep70 }, { E::F_SummerCooling, s.summer70 }, { E::F_ComfortLevel, s.comfortLevel - 1 }, { E::F_OperationMode, s.operationMode }, { E::F_HTSup, htSup }, { E::F_FanRPM70, s.fanRpmExtract }, { E::F_Reason, s.ventReason }, { E::F_ExtCO2UnCor70, s.extCO2UnCor70 }, { E::F_SupCO2UnCor70, s.supCO2UnCor70 }, { E::F_ExtractCO270, s.extractCO270 }, { E::F_SupplyCO270, s.supplyCO270 }, { E::F_DIPSwitch, s.dipSwitch }, { E::F_SwitchSetting, s.dipSwitch & 7 }, { E::F_RoomArea, (s.dipSwitch >> 3) & 7 }, { E::F_Flow, s.flow70 }, { E::F_ErrorLineNr, s.errorLineNr }, { E::F_ErrorCode, s.errorCode } }, round);
    }
}

void tst_SimRecordsVsDecoders::secEntry70()
{
    using E = SSecLogEntry_70;
    for (int round = 0; round < kRounds; ++round) {
        SSimPeriod p;
        p.supplyTemp = pick(-128, 127);
        p.extractTemp = pick(-128, 127);
        p.outdoorHum = pick(0, 100);
        p.extractHum = pick(0, 100);
        p.supplyCO270 = pick(0, 255);
        p.extractCO270 = pick(0, 255);
        randomTimes(p);
        p.restarted = coin();
        p.energyCooled = pick(-32768, 32767);
        // Air exchanged goes up to 2047 here, twice the 100-family range.
        p.airExchanged = pick(0, 2047);
        p.entryState = pick(0, 7);
        p.waterRemoved = pick(-1024, 1023);
        p.count = pick(0, 127);
        // The warning code is drawn unsigned (0..255) here, while the 100-family period draws it
        // signed.
        p.warningCode = pick(0, 255);
        p.warningLine = pick(0, 1023);
        p.warningFile = pick(0, 63);

        SSecLogEntry_70 r;
        QVERIFY(r.decode(CSimRecords70::secEntry(p)));
        const int* t = p.time;
        compareFields<E, E::EField>(r, { { E::F_SupplyTemp70, p.supplyTemp }, { E::F_ExtractTemp, p.extractTemp }, { E::F_OutdoorHum, p.outdoorHum }, { E::F_ExtractHum, p.extractHum }, { E::F_SupplyCO270, p.supplyCO270 }, { E::F_ExtractCO270, p.extractCO270 }, { E::F_TimeHumInp, t[SSimPeriod::D_HumInp] }, { E::F_TimeCO2Inp, t[SSimPeriod::D_CO2Inp] }, { E::F_TimeHumCO2Inp, t[SSimPeriod::D_HumCO2Inp] }, { E::F_TimeComLev0, t[SSimPeriod::D_ComLev0] }, { E::F_TimeAbsDrying, t[SSimPeriod::D_AbsDrying] }, { E::F_TimeRelDrying, t[SSimPeriod::D_RelDrying] }, { E::F_TimeComLev1, t[SSimPeriod::D_ComLev1] }, { E::F_TimeCooling, t[SSimPeriod::D_Cooling] }, { E::F_TimeCO2Ventilation, t[SSimPeriod::D_CO2Ventilation] }, { E::F_TimeComLev2, t[SSimPeriod::D_ComLev2] }, { E::F_TimeServiceMode, t[SSimPeriod::D_ServiceMode] }, { E::F_TimeTurboMode, t[SSimPeriod::D_TurboMode] }, { E::F_TimeComLev3, t[SSimPeriod::D_ComLev3] }, { E::F_TimeMinAir, t[SSimPeriod::D_MinAir] }, { E::F_Restarted, p.restarted }, { E::F_EnergyCooled, p.energyCooled }, { E::F_AirExchanged, p.airExchanged }, { E::F_EntryState, p.entryState }, { E::F_WaterRemoved, p.waterRemoved }, { E::F_AccCount, p.count }, { E::F_ErrorCode, p.warningCode }, { E::F_WarningLine, p.warningLine }, { E::F_WarningFile, p.warningFile } }, round);
    }
}

// The test runs without a GUI application. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_SimRecordsVsDecoders)
#include "tst_SimRecordsVsDecoders.moc"
