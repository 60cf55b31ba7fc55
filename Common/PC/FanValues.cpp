/*
 * Decodes one 100-family current-state record into physical values, maps its codes onto dictionary
 * fields and derives heat-recovery figures. The constructor runs five decoders over the entry and
 * only then takes the checksum, so the stored sum covers the final members. value() answers
 * numeric and flag fields directly and hands the rest to textValue(), which turns codes into
 * dictionary abbreviations through the code tables below. The heat and cooling figures are
 * computed on each call from the decoded temperatures and the extract air flow.
 */
#include "PC/FanValues.h"

#include "DataDictField.h"
#include "PC/FieldCodeMap.h"

#include <QDebug>
#include <cmath>

namespace {

// A raw 176 gives 22.0 degC, and eighths() turns it back into 176 for the checksum.
constexpr double kDegCPerStep = 0.125; // record temperatures count 1/8 degC

// The average-flow code 20 stands for "equal to the fan flow", 1 for the
// "20/60" alternation, which the unit reports as no steady flow.
constexpr int kFlowCodeFanFlow = 20;
constexpr int kFlowCodeAlternating = 1;

// Room area in m2 by room-area code; codes 6 and 7 are the small settings 1 and 2.
constexpr int kRoomArea[] = { 20, 25, 35, 45, 60, 75, 1, 2 };

// Indexed by the record's operation-mode code: code 2 selects DDF_OM_Sleep. Reordering the table
// changes which field each code maps to.
constexpr int kOperationModeField[] = {
    DDF_OM_Standard,
    DDF_OM_Alternate,
    DDF_OM_Sleep,
    DDF_OM_Turbo,
    DDF_OM_TurboCool,
    DDF_OM_Service,
    DDF_OM_Test,
    DDF_OM_Manufacturer,
};

// Indexed by program code 0 to 4; codes 5 to 7 have no entry here and are named by
// reductionReasonField() instead.
constexpr int kProgramField[] = { DDF_MinAir, DDF_RelDry, DDF_AbsDry, DDF_Cool, DDF_VenCO2 };

// Indexed by error-state code, 0 meaning no error; the 23 entries cover codes 0 to 22.
constexpr int kErrorField[] = {
    DDF_ERR_OK,
    DDF_ERR_FilterOld,
    DDF_ERR_FilterDirty,
    DDF_ERR_General,
    DDF_ERR_SensorTempSupply,
    DDF_ERR_SensorTempOutdoor,
    DDF_ERR_SensorHumOutdoor,
    DDF_ERR_SensorTempExhaust,
    DDF_ERR_SensorTempExtract,
    DDF_ERR_SensorHumExtract,
    DDF_ERR_SensorCO2,
    DDF_ERR_SensorPressure,
    DDF_ERR_VentExtract,
    DDF_ERR_VentBath,
    DDF_ERR_VentSupply,
    DDF_ERR_VentBypass,
    DDF_ERR_FanExtract,
    DDF_ERR_FanSupply,
    DDF_ERR_DIPSwitch,
    DDF_ERR_DetailOnPress,
    DDF_ERR_CO2TooHigh,
    DDF_ERR_Fire,
    DDF_ERR_Wlan,
};

// Program codes 5 to 7 are reductions the unit applies on its own.
constexpr int kProgramSupplyCondensing = 5;
constexpr int kProgramMinTOut = 6;
constexpr int kProgramHumInput = 7;
// Defrost codes that reductionReasonField() names; any other defrost code yields no reason there.
constexpr int kDefrostBypass = 1;
constexpr int kDefrostSupply = 2;

// Heat recovery needs a clear indoor-outdoor difference to mean anything.
constexpr double kMinTempDifference = 2.0;
// Heating air costs 1/3 Wh per m3 and kelvin.
constexpr double kM3KelvinPerWh = 3.0;

double degC(int nEighths) { return nEighths * kDegCPerStep; }

// Truncates toward zero; since every value degC() produces is an exact multiple of 1/8, this gives
// back the record's integer, 22.125 giving 177.
int eighths(double dDegC) { return int(dDegC * 8.0); }

} // namespace

// All members start at zero, so the sum is 0 and a default object passes hasValidChecksum().
CFanValues::CFanValues()
{
    m_nChecksum = calcChecksum();
}

// The checksum is taken after all five decoders so that it covers the final members; a member
// changed afterwards would make hasValidChecksum() fail.
CFanValues::CFanValues(const SPrimLogEntry& entry)
{
    decodeTemperatures(entry);
    decodeAirAndFans(entry);
    decodeStates(entry);
    decodeFlaps(entry);
    decodeErrorAndVersion(entry);
    m_nChecksum = calcChecksum();
}

// Must run before a CFanValues crosses a queued connection, since Qt copies the value only under a
// registered meta-type.
int CFanValues::registerMetaType()
{
    return qRegisterMetaType<CFanValues>("CFanValues");
}

void CFanValues::decodeTemperatures(const SPrimLogEntry& entry)
{
    m_dExtractTemp = degC(entry.extractTemp());
    m_dOutdoorTemp = degC(entry.outdoorTemp());
    m_dExhaustTemp = degC(entry.exhaustTemp());
    m_dSupplyTemp = degC(entry.supplyTemp());
    m_dSupplyTempVirt = degC(entry.supplyTempVirt());
}

void CFanValues::decodeAirAndFans(const SPrimLogEntry& entry)
{
    m_nExtractHum = entry.extractHum();
    m_nOutdoorHum = entry.outdoorHum();
    // CO2 comes in steps of 16 ppm: code 50 gives 800 ppm.
    m_nCO2 = entry.co2() * 16;
    m_nPressure = entry.pressure();
    // Fan flow comes in 10 m3/h steps: code 12 gives 120 m3/h.
    m_nFanFlow = entry.fanFlowCode() * 10;
    // Code 20 copies the fan flow and code 1 gives 0, which makes isAirFlowActive() false and
    // heatRecoveryPercent() answer 100; any other code is taken as the m3/h value itself, so 85
    // gives 85.
    const int flowCode = entry.averageFlowCode();
    if (flowCode == kFlowCodeFanFlow)
        m_nExtractAirFlow = m_nFanFlow;
    else if (flowCode == kFlowCodeAlternating)
        m_nExtractAirFlow = 0;
    else
        m_nExtractAirFlow = flowCode;
    // Fan B is stored as the supply fan and fan A as the extract fan.
    m_nFanSupplyRPM = entry.fanSpeedB();
    m_nFanExtractRPM = entry.fanSpeedA();
    m_bFanLimited = entry.fanLimited();
    m_bSecondRoomOver20 = entry.secondRoomOver20();
}

void CFanValues::decodeStates(const SPrimLogEntry& entry)
{
    // Level codes start at 0 and levels at 1: code 0 is level 1 and code 7 is level 8.
    m_nComfortLevel = entry.comfortLevelCode() + 1;
    m_nOperationModeCode = entry.operationModeCode();
    m_nProgramCode = entry.reasonCode();
    m_nDefrostCode = entry.defrostCode();
    m_nErrorStateCode = entry.errorStateCode();
    m_bDeicing = entry.deicing();
    m_bHumReductionMode = entry.humReductionMode();
    m_bSumCoolBypassOpen = entry.sumCoolBypassOpen();
    m_nDipSwitch = entry.dipSwitch();
    // Only the low three bits index the eight-entry table, so any code stays in range: code 9
    // reads index 1, giving 25 m2.
    m_nRoomArea = kRoomArea[entry.roomAreaCode() & 0x07];
    // Second-room extract comes in 30 m3/h steps: step 2 gives 60 m3/h.
    m_nMax2ndRoomExtract = entry.secondRoomFlowStep() * 30;
    m_uDipSwitch2 = unsigned(entry.dipSwitch2());
    m_bNoCO2Sensor = entry.noCO2Sensor();
    // Filter flags are kept as the ints 0 or 1, and value() and the checksum use them as they are.
    m_nFilterSupplyFull = entry.filterSupplyFull() ? 1 : 0;
    m_nFilterExtractFull = entry.filterExtractFull() ? 1 : 0;
}

void CFanValues::decodeFlaps(const SPrimLogEntry& entry)
{
    m_nVentPosExtract = entry.ventPosExtract();
    m_nVentPosBypass = entry.ventPosBypass();
    m_nVentPosBath = entry.ventPosBath();
    m_nVentPosSupply = entry.ventPosSupply();
    m_nVentCtrlSetExtract = entry.ventCtrlSetExtract();
    m_nVentCtrlSetBath = entry.ventCtrlSetBath();
    m_nVentCtrlSetSupply = entry.ventCtrlSetSupply();
    m_nVentCtrlSetBypass = entry.ventCtrlSetBypass();
}

void CFanValues::decodeErrorAndVersion(const SPrimLogEntry& entry)
{
    m_uErrorFileNr = unsigned(entry.errorFileNr());
    m_nErrorCode = entry.errorCode();
    // When the entry carries a version, the error line is forced to 0 so that the version bits are
    // neither shown nor summed as a line number; the debug line prints those raw bits.
    if (entry.hasSoftwareVersion()) {
        // Without an internal error the error-line bits carry the firmware version.
        qDebug() << "SW_Version Prim Log" << entry.errorLineNr();
        m_nSwVersionMajor = entry.swVersionMajor();
        m_nSwVersionMinor = entry.swVersionMinor();
        m_uErrorLineNr = 0;
    } else {
        m_uErrorLineNr = unsigned(entry.errorLineNr());
    }
}

// Numeric and flag fields come straight from the members. Deicing goes out as an int 0 or 1, while
// the other flags go out as bool. Every other field falls through to textValue(), which also gives
// the invalid variant for a field that neither switch knows.
QVariant CFanValues::value(int nDataDictField) const
{
    switch (nDataDictField) {
    case DDF_HumReductionMode: return m_bHumReductionMode;
    case DDF_SumCoolBypassOpen: return m_bSumCoolBypassOpen;
    case DDF_NoCO2Sensor: return m_bNoCO2Sensor;
    case DDF_ExtractTemp: return m_dExtractTemp;
    case DDF_OutdoorTemp: return m_dOutdoorTemp;
    case DDF_SupplyTemp: return m_dSupplyTemp;
    case DDF_SupplyTempVirt: return m_dSupplyTempVirt;
    case DDF_ExhaustTemp: return m_dExhaustTemp;
    case DDF_ErrorFileNr: return m_uErrorFileNr;
    case DDF_ErrorLineNr: return m_uErrorLineNr;
    case DDF_DIPSwitch2: return m_uDipSwitch2;
    // Signed: the unit's error codes are negative as often as positive.
    case DDF_ErrorCode: return m_nErrorCode;
    case DDF_ComfortLevel: return m_nComfortLevel;
    case DDF_RoomArea: return m_nRoomArea;
    case DDF_Max2ndRoomExtract: return m_nMax2ndRoomExtract;
    case DDF_FanSupplyRPM: return m_nFanSupplyRPM;
    case DDF_FanExtractRPM: return m_nFanExtractRPM;
    case DDF_ExtractAirFlow: return m_nExtractAirFlow;
    case DDF_ExtractHum: return m_nExtractHum;
    case DDF_OutdoorHum: return m_nOutdoorHum;
    case DDF_CO2: return m_nCO2;
    case DDF_Pressure: return m_nPressure;
    case DDF_Deicing: return m_bDeicing ? 1 : 0;
    case DDF_VentPosExtract: return m_nVentPosExtract;
    case DDF_VentPosBypass: return m_nVentPosBypass;
    case DDF_VentPosBath: return m_nVentPosBath;
    case DDF_VentPosSupply: return m_nVentPosSupply;
    case DDF_VentCtrlSetExtract: return m_nVentCtrlSetExtract;
    case DDF_VentCtrlSetBypass: return m_nVentCtrlSetBypass;
    case DDF_VentCtrlSetBath: return m_nVentCtrlSetBath;
    case DDF_VentCtrlSetSupply: return m_nVentCtrlSetSupply;
    case DDF_FilterSupplyFull: return m_nFilterSupplyFull;
    case DDF_FilterExtractFull: return m_nFilterExtractFull;
    case DDF_DIPSwitch: return m_nDipSwitch;
    default: return textValue(nDataDictField);
    }
}

// Enumeration fields go out as the abbreviation of their mapped field. The version goes out as
// major.minor, so 2 and 5 give "2.5", and an entry that carried no version gives "0.0".
QVariant CFanValues::textValue(int nDataDictField) const
{
    switch (nDataDictField) {
    case DDF_OperationMode: return FieldCodeMap::abbreviation(operationModeField());
    case DDF_Program: return FieldCodeMap::abbreviation(programField());
    case DDF_ReductionReason: return FieldCodeMap::abbreviation(reductionReasonField());
    case DDF_ErrorState: return FieldCodeMap::abbreviation(errorField(m_nErrorStateCode));
    case DDF_SW_Version:
        return QStringLiteral("%1.%2").arg(m_nSwVersionMajor).arg(m_nSwVersionMinor);
    default: return QVariant();
    }
}

int CFanValues::operationModeField() const
{
    return FieldCodeMap::field(kOperationModeField, m_nOperationModeCode);
}

int CFanValues::programField() const
{
    return FieldCodeMap::field(kProgramField, m_nProgramCode);
}

// Example: program 7 with defrost 1 gives DDF_HumInput, program 2 with defrost 2 gives
// DDF_DefrostSupply, and program 2 with defrost 0 gives -1.
int CFanValues::reductionReasonField() const
{
    // The program's own reductions take precedence over defrosting.
    if (m_nProgramCode == kProgramMinTOut)
        return DDF_MinTOut;
    if (m_nProgramCode == kProgramHumInput)
        return DDF_HumInput;
    if (m_nProgramCode == kProgramSupplyCondensing)
        return DDF_SupplyCondensing;
    if (m_nDefrostCode == kDefrostBypass)
        return DDF_DefrostBypass;
    if (m_nDefrostCode == kDefrostSupply)
        return DDF_DefrostSupply;
    return -1;
}

// Static, so it maps any error code and not only this object's m_nErrorStateCode.
int CFanValues::errorField(int nCode)
{
    return FieldCodeMap::field(kErrorField, nCode);
}

// Humidity reduction overrides the texts of modes 0 and 1 only; every other mode, even with
// humidity reduction on, uses the mapped field's description.
QString CFanValues::operationModeText() const
{
    if (m_bHumReductionMode && m_nOperationModeCode == 0)
        return tr("Humidity reduction");
    if (m_bHumReductionMode && m_nOperationModeCode == 1)
        return tr("Humidity reduction (1st room)");
    return FieldCodeMap::description(operationModeField());
}

QString CFanValues::minVentilationText() const
{
    // Minimum ventilation in m3/h set by the two low bits of the second DIP
    // field; 0 switches it off, in the user's language.
    static const char* const texts[] = { QT_TR_NOOP("Off"), "40", "50", "60" };
    // Only bits 0 and 1 count: a DIP value of 6 gives code 2 and the text "50". Only "Off" is
    // translated; the numbers are shown as they are.
    const int nCode = m_uDipSwitch2 & 0x03;
    return nCode == 0 ? tr(texts[0]) : QString::fromLatin1(texts[nCode]);
}

// Computes the efficiency from the virtual supply temperature: extract 22, outdoor 2 and supply 18
// give 1 - 4/20 = 0.8, rounded to 80. With no air flow, or with less than 2 K between inside and
// outside, it answers 100, and any result is capped at 100.
int CFanValues::heatRecoveryPercent() const
{
    if (m_nExtractAirFlow == 0)
        return 100;
    const double difference = m_dExtractTemp - m_dOutdoorTemp;
    if (std::fabs(difference) < kMinTempDifference)
        return 100;
    const int percent = int((1.0 - (m_dExtractTemp - m_dSupplyTempVirt) / difference) * 100.0 + 0.5);
    return qMin(percent, 100);
}

// Multiplies the air flow by the supply's rise over outdoor and divides by 3 to get watts: 100
// m3/h with supply 18 and outdoor 2 gives 1600/3, rounded to 533. The result is 0 when inside and
// outside differ by less than 2 K.
int CFanValues::heatRecoveryWatt() const
{
    if (std::fabs(m_dExtractTemp - m_dOutdoorTemp) < kMinTempDifference)
        return 0;
    return int(m_nExtractAirFlow * (m_dSupplyTempVirt - m_dOutdoorTemp) / kM3KelvinPerWh + 0.5);
}

// Has no guard for a small temperature difference, unlike the two methods above: 100 m3/h with
// extract 22 and supply 18 gives 400/3, rounded to 133.
int CFanValues::coolingPower() const
{
    return int(m_nExtractAirFlow * (m_dExtractTemp - m_dSupplyTempVirt) / kM3KelvinPerWh + 0.5);
}

// Temperatures enter as integer eighths, so the sum is done in exact integer arithmetic; each flag
// adds 0 or 1.
int CFanValues::calcChecksum() const
{
    int sum = eighths(m_dExtractTemp) + eighths(m_dOutdoorTemp) + eighths(m_dExhaustTemp)
        + eighths(m_dSupplyTemp) + eighths(m_dSupplyTempVirt);
    sum += m_nExtractHum + m_nOutdoorHum + m_nCO2 + m_nComfortLevel + m_nFanFlow
        + m_nExtractAirFlow + m_nRoomArea + m_nMax2ndRoomExtract + m_nFanSupplyRPM
        + m_nFanExtractRPM + m_nOperationModeCode + m_nProgramCode + m_nDefrostCode
        + m_nErrorStateCode;
    sum += m_nVentPosExtract + m_nVentPosBypass + m_nPressure + m_nVentPosBath + m_nVentPosSupply
        + m_nFilterSupplyFull + m_nFilterExtractFull + m_nDipSwitch + int(m_uErrorFileNr)
        + int(m_uErrorLineNr) + m_nErrorCode + m_nVentCtrlSetExtract + m_nVentCtrlSetBath
        + m_nVentCtrlSetSupply + m_nVentCtrlSetBypass;
    sum += int(m_bDeicing) + int(m_bHumReductionMode) + int(m_bFanLimited)
        + int(m_bSecondRoomOver20) + int(m_bSumCoolBypassOpen);
    return sum;
}
