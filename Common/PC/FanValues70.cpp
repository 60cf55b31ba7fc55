/*
 * Decodes one 70-family current-state record into the values its dictionary fields show. All
 * decoding happens in the constructor's member initializers. value() answers numeric fields and
 * passes the rest to textValue(), which maps codes to field abbreviations through the code tables
 * below.
 */
#include "PC/FanValues70.h"

#include "DataDictField.h"
#include "PC/FieldCodeMap.h"

#include <cstdlib>

namespace {

constexpr double kDegCPerStep = 0.125; // record temperatures count 1/8 degC

// Air-quality bytes are sent 100 below their value so that they fit a byte.
constexpr int kAirQualityOffset = 100;

// Room area in m2 by room-area code; codes 6 and 7 are not set.
constexpr int kRoomArea[] = { 20, 25, 35, 45, 60, 75, 0, 0 };

// Indexed by operation-mode code. Code 1 is DDF_OM_Turbo here, while the 100 family's code 1 is
// DDF_OM_Alternate, so a code means nothing without its family.
constexpr int kOperationModeField[] = {
    DDF_OM_Auto,
    DDF_OM_Turbo,
    DDF_OM_Service,
    DDF_OM_Test,
    DDF_OM_Manufacturer,
};

// Codes 5 to 7 name input-driven programs here, and textValue() gives no reduction reason for this
// family.
constexpr int kProgramField[] = {
    DDF_MinAir,
    DDF_RelDry,
    DDF_AbsDry,
    DDF_Cool,
    DDF_VenCO2,
    DDF_HumInp,
    DDF_CO2Inp,
    DDF_HumUndCO2Inp,
};

// The family reports fewer, coarser errors; the gaps are codes it does not use.
constexpr int kErrorField[] = {
    DDF_ERR_OK,
    DDF_ERR_General,
    -1,
    DDF_ERR_SensorTemp,
    -1,
    DDF_ERR_SensorHum,
    -1,
    DDF_ERR_SensorVOC,
    -1,
    -1,
    -1,
    -1,
    -1,
    -1,
    DDF_ERR_Fan,
    DDF_ERR_DIPSwitch,
    DDF_ERR_DetailOnPress,
    DDF_ERR_CO2TooHigh,
    DDF_ERR_Fire,
};

} // namespace

// The air-quality bytes get 100 added back, so a byte of 50 reads 150. Temperatures are eighths of
// a degree, 176 giving 22.0. The room-area code is masked to three bits, and codes 6 and 7 give 0
// m2.
CFanValues70::CFanValues70(const SPrimLogEntry_70& entry)
    : m_dExtractTemp(entry.extractTemp() * kDegCPerStep)
    , m_dSupplyTemp(entry.supplyTemp70() * kDegCPerStep)
    , m_nExtractHum(entry.extractHum())
    , m_nOutdoorHum(entry.outdoorHum())
    , m_nExtractAirQuality(entry.extractCO270() + kAirQualityOffset)
    , m_nSupplyAirQuality(entry.supplyCO270() + kAirQualityOffset)
    , m_nExtractAirQualityRaw(entry.extCO2UnCor70() + kAirQualityOffset)
    , m_nSupplyAirQualityRaw(entry.supCO2UnCor70() + kAirQualityOffset)
    , m_nComfortLevel(entry.comfortLevelCode() + 1)
    , m_nAirFlow(entry.airFlow())
    , m_nRoomArea(kRoomArea[entry.roomAreaCode() & 0x07])
    , m_nFanRPM(entry.fanRPM70())
    , m_nOperationModeCode(entry.operationModeCode())
    , m_nProgramCode(entry.reasonCode())
    , m_nErrorStateCode(entry.errorStateCode())
    , m_nDipSwitch(entry.dipSwitch())
    , m_nErrorFileNr(entry.errorFileNr())
    , m_nErrorLineNr(entry.errorLineNr())
    , m_nErrorCode(entry.errorCode())
{
}

int CFanValues70::registerMetaType()
{
    return qRegisterMetaType<CFanValues70>("CFanValues70");
}

// Air flow is reported as its magnitude, so -80 gives 80. File and line numbers go out unsigned,
// while the error code stays signed. Fields not listed fall through to textValue().
QVariant CFanValues70::value(int nDataDictField) const
{
    switch (nDataDictField) {
    case DDF_ExtractTemp: return m_dExtractTemp;
    case DDF_SupplyTemp70: return m_dSupplyTemp;
    case DDF_ErrorFileNr: return unsigned(m_nErrorFileNr);
    case DDF_ErrorLineNr: return unsigned(m_nErrorLineNr);
    // Signed: the unit's error codes are negative as often as positive.
    case DDF_ErrorCode: return m_nErrorCode;
    case DDF_ComfortLevel: return m_nComfortLevel;
    case DDF_RoomArea: return m_nRoomArea;
    case DDF_FanRPM70: return m_nFanRPM;
    // The log keeps the amount of air moved; the direction is not stored.
    case DDF_ExtractAirFlow: return std::abs(m_nAirFlow);
    case DDF_ExtractHum: return m_nExtractHum;
    case DDF_OutdoorHum: return m_nOutdoorHum;
    case DDF_ExtractCO270: return m_nExtractAirQuality;
    case DDF_SupplyCO270: return m_nSupplyAirQuality;
    case DDF_ExtCO2UnCor70: return m_nExtractAirQualityRaw;
    case DDF_SupCO2UnCor70: return m_nSupplyAirQualityRaw;
    case DDF_DIPSwitch: return m_nDipSwitch;
    default: return textValue(nDataDictField);
    }
}

// Only mode, program and error state have texts; the reduction reason and the version have no case
// here and give an invalid variant.
QVariant CFanValues70::textValue(int nDataDictField) const
{
    switch (nDataDictField) {
    case DDF_OperationMode: return FieldCodeMap::abbreviation(operationModeField());
    case DDF_Program: return FieldCodeMap::abbreviation(programField());
    case DDF_ErrorState: return FieldCodeMap::abbreviation(errorField());
    default: return QVariant();
    }
}

int CFanValues70::operationModeField() const
{
    return FieldCodeMap::field(kOperationModeField, m_nOperationModeCode);
}

int CFanValues70::programField() const
{
    return FieldCodeMap::field(kProgramField, m_nProgramCode);
}

// Indexed by error-state code: code 14 is DDF_ERR_Fan, and a gap code such as 2 maps to -1.
int CFanValues70::errorField() const
{
    return FieldCodeMap::field(kErrorField, m_nErrorStateCode);
}

// There is no humidity-reduction override here; the text is always the mapped mode's description.
QString CFanValues70::operationModeText() const
{
    return FieldCodeMap::description(operationModeField());
}
