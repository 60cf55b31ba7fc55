// The 142 rows of the field dictionary in field-index order. A row reads: key,
// column, storage type, tables, colour group, curve flag; abbreviation; description;
// unit. Texts given as a catalogue entry are in the catalogue's language. Groups:
// 1 supply air, 2 extract air, 3 outdoor air, 4 exhaust air, 5 other.

#include "DataDictData.h"

#include "DataDict.h"

#include <QtGlobal>

namespace DataDictData {

namespace {
// Short names for the table bits, ORed into each row's table mask. A field becomes a column of a
// log table when its mask holds that table's bit and its column name is not empty. A mask of 0, as
// on the operation-mode and error rows, keeps a field out of every table, while text() and
// fieldIndex() still reach its texts and key.
constexpr int VL = CDataDict::TM_ValueLogs;
// The secondary-log bit decides which tables the span key joins. LogEntryTimeSpan carries SL |
// SL70, so keyFields() gives the two secondary tables LogTimestamp, LTS and SNR as keys, and the
// two value tables only LogTimestamp and SNR.
constexpr int SL = CDataDict::TM_SecLogs;
// The two table families keep separate bits, so a column name can recur without clashing.
// SupplyTemp70 and SupplyTemp both name the column TSU, but their masks (VL70 | SL70 and VL | SL)
// share no bit, so no table receives TSU twice.
constexpr int VL70 = CDataDict::TM_ValueLogs70;
// The constructor copies a mask unchanged and tableMask() returns it whole, so callers test single
// bits with &. A field carrying all four bits, such as LogTimestamp, SerialNumber or ErrorState,
// becomes a column in each of the four log tables.
constexpr int SL70 = CDataDict::TM_SecLogs70;
// Local aliases for the storage types keep the rows short; they hold the same values as
// CDataDict's enumerators. In these rows, every DT_None field also has mask 0 and an empty column,
// so tableColumns() never meets a field whose sqlType() would be empty.
constexpr int DT_None = CDataDict::DT_None;
// sqlType() maps DT_Int to an "int" column. The duration rows, with unit "H:M", and the hour
// counters, with unit "h", are all stored this way; the unit is only a display text and plays no
// part in the schema.
constexpr int DT_Int = CDataDict::DT_Int;
// DT_Real maps to "real". The rows for AirDensity, RecoveryPercent, RecoveryWatt and
// PowerConsumption are DT_Real and carry table bits, but their column is empty. So dataType() and
// tableMask() report values for them, yet tableColumns() gives them no column in any table.
constexpr int DT_Real = CDataDict::DT_Real;
// sqlType() gives DT_Flag the same "int" type as DT_Int, so HumReductionMode, SumCoolBypassOpen
// and NoCO2Sensor get plain int columns. The flag nature stays visible only through dataType().
constexpr int DT_Flag = CDataDict::DT_Flag;
// DT_Text maps to "text". The rows using it are OperationMode, Program, ReductionReason,
// SW_Version and ErrorState.
constexpr int DT_Text = CDataDict::DT_Text;
} // namespace

// Sized by DDF_Count, so a row beyond the count fails to compile, and the constructor reads
// rows[i] for every i below FieldCount. For a description, a null literal with a catalogue entry
// takes the catalogue's text, and an empty literal with TC_NoText gives an empty text because
// translated() returns early. A unit is always a literal sent to the translators. The colour group
// and the curve flag are copied unchanged, and every group used here lies within the five that
// colorForGroup() names.
const SRow rows[DDF_Count] = {
    // 0
    { "LogTimestamp", "LogTimestamp", DT_Int, VL | SL | VL70 | SL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "TIM"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Timestamp of log entry"), TC_NoText,
      "" },
    // 1
    { "Restarted", "RES", DT_Int, SL | SL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "RES"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Restarted"), TC_NoText,
      "" },
    // 2
    { "OperationMode", "OM", DT_Text, VL | VL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "OM"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Operation mode"), TC_NoText,
      "" },
    // 3
    { "OM_Standard", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "cmf"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Comfort"), TC_NoText,
      "" },
    // 4
    { "OM_Alternate", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "cm1"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Comfort (1st room)"), TC_NoText,
      "" },
    // 5
    { "OM_Auto", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "aut"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Auto"), TC_NoText,
      "" },
    // 6
    { "OM_Sleep", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "slp"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Sleep"), TC_NoText,
      "" },
    // 7
    { "OM_Turbo", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "trb"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Turbo"), TC_NoText,
      "" },
    // 8
    { "OM_TurboCool", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "trc"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Turbo Cool"), TC_NoText,
      "" },
    // 9
    { "OM_Service", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "svc"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Service"), TC_NoText,
      "" },
    // 10
    { "OM_Test", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "tst"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Test"), TC_NoText,
      "" },
    // 11
    { "OM_Manufacturer", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "mnu"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Manufacturer"), TC_NoText,
      "" },
    // 12
    { "Program", "PRG", DT_Text, VL | VL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "PRG"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Program"), TC_NoText,
      "" },
    // 13
    { "MinAir", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "mve"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Minimum Ventilation"), TC_NoText,
      "" },
    // 14
    { "RelDry", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "hrr"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Humidity Reduction (relative)"), TC_NoText,
      "" },
    // 15
    { "AbsDry", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "hra"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Humidity Reduction (absolute)"), TC_NoText,
      "" },
    // 16
    { "Cool", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "col"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Active Cooling"), TC_NoText,
      "" },
    // 17
    { "VenCO2", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "co2"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "CO2 Reduction"), TC_NoText,
      "" },
    // 18
    { "CO2Inp", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "CO2Inp"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "CO2 Input"), TC_NoText,
      "" },
    // 19
    { "HumUndCO2Inp", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "HCO2Inp"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "CO2 and Humidity Input"), TC_NoText,
      "" },
    // 20
    { "HumInp", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "HumInp"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Humidity Input"), TC_NoText,
      "" },
    // 21
    { "ReductionReason", "RED", DT_Text, VL | VL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "RED"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Reduction (mini)"), TC_NoText,
      "" },
    // 22
    { "DefrostBypass", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "dfr"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Defrosting"), TC_NoText,
      "" },
    // 23
    { "DefrostSupply", "", DT_None, 0, 1, false,
      QT_TRANSLATE_NOOP("CDataDict", "dfs"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Defrosting Supply"), TC_NoText,
      "" },
    // 24
    { "HumInput", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "hin"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Humidity Input"), TC_NoText,
      "" },
    // 25
    { "SupplyCondensing", "", DT_None, 0, 1, false,
      QT_TRANSLATE_NOOP("CDataDict", "win"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Water Insertion"), TC_NoText,
      "" },
    // 26
    { "MinTOut", "", DT_None, 0, 3, false,
      QT_TRANSLATE_NOOP("CDataDict", "otb"), TC_NoText,
      nullptr, TC_OutsideBelowMinus22C,
      "" },
    // 27
    { "MinTOutDeicing", "", DT_None, 0, 3, false,
      QT_TRANSLATE_NOOP("CDataDict", "dow"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Deicing outer wall"), TC_NoText,
      "" },
    // 28
    { "HumReductionMode", "HR", DT_Flag, VL, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "HR"), TC_NoText,
      nullptr, TC_HumidityReductionMode,
      "" },
    // 29
    { "SumCoolBypassOpen", "SC", DT_Flag, VL, 5, false,
      nullptr, TC_AbbrCA,
      QT_TRANSLATE_NOOP("CDataDict", "Cooling"), TC_NoText,
      "" },
    // 30
    { "ComfortLevel", "CL", DT_Int, VL | VL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "CL"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Comfort Level"), TC_NoText,
      "" },
    // 31
    { "RoomArea", "RA", DT_Int, VL | VL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "RA"), TC_NoText,
      nullptr, TC_RoomAreaMinimalVentilation,
      QT_TRANSLATE_NOOP("CDataDict", "m²") },
    // 32
    { "Max2ndRoomExtract", "A2", DT_Int, VL, 2, false,
      QT_TRANSLATE_NOOP("CDataDict", "2A"), TC_NoText,
      nullptr, TC_SecondRoomAdapter,
      QT_TRANSLATE_NOOP("CDataDict", "m³/h") },
    // 33
    { "FanRPM70", "FSP", DT_Int, VL70, 5, true,
      nullptr, TC_AbbrFSP,
      nullptr, TC_FanSpeed,
      QT_TRANSLATE_NOOP("CDataDict", "1/min") },
    // 34
    { "FanSupplyRPM", "FSS", DT_Int, VL, 1, true,
      nullptr, TC_AbbrFSS,
      nullptr, TC_FanSpeedSupplyAir,
      QT_TRANSLATE_NOOP("CDataDict", "1/min") },
    // 35
    { "FanExtractRPM", "FSE", DT_Int, VL, 2, true,
      nullptr, TC_AbbrFSE,
      nullptr, TC_FanSpeedExtractAir,
      QT_TRANSLATE_NOOP("CDataDict", "1/min") },
    // 36
    { "ExtractAirFlow", "AFL", DT_Int, VL | VL70, 2, true,
      QT_TRANSLATE_NOOP("CDataDict", "AFL"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Air flow"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "m³/h") },
    // 37
    { "ExtractTemp", "TET", DT_Real, VL | SL | VL70 | SL70, 2, true,
      nullptr, TC_AbbrTEX,
      nullptr, TC_TemperatureExtractAir,
      QT_TRANSLATE_NOOP("CDataDict", "°C") },
    // 38
    { "SupplyTemp70", "TSU", DT_Real, VL70 | SL70, 1, true,
      QT_TRANSLATE_NOOP("CDataDict", "TSU"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Supply temperature"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "°C") },
    // 39
    { "ExtractHum", "HET", DT_Int, VL | SL | VL70 | SL70, 2, true,
      nullptr, TC_AbbrHEX,
      nullptr, TC_HumidityExtractAirRel,
      QT_TRANSLATE_NOOP("CDataDict", "%") },
    // 40
    { "ExtractHumAbs", "", DT_None, 0, 2, false,
      QT_TRANSLATE_NOOP("CDataDict", "HEA"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Extract humidity (abs)"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "g/m³") },
    // 41
    { "OutdoorTemp", "TOU", DT_Real, VL | SL, 3, true,
      nullptr, TC_AbbrTOU,
      nullptr, TC_TemperatureOutsideAir,
      QT_TRANSLATE_NOOP("CDataDict", "°C") },
    // 42
    { "OutdoorHum", "HOU", DT_Int, VL | SL | VL70 | SL70, 3, true,
      QT_TRANSLATE_NOOP("CDataDict", "HOU"), TC_NoText,
      nullptr, TC_HumidityOutsideAirRel,
      QT_TRANSLATE_NOOP("CDataDict", "%") },
    // 43
    { "CO2", "CO2", DT_Int, VL | SL, 2, true,
      QT_TRANSLATE_NOOP("CDataDict", "CO2"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "CO2"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "ppm") },
    // 44
    { "ExtractCO270", "AQE", DT_Int, VL70 | SL70, 2, true,
      nullptr, TC_AbbrQEA,
      nullptr, TC_QualityExtractAir,
      QT_TRANSLATE_NOOP("CDataDict", "VOC") },
    // 45
    { "SupplyCO270", "AQS", DT_Int, VL70 | SL70, 1, true,
      nullptr, TC_AbbrQSA,
      nullptr, TC_QualitySupplyAir,
      QT_TRANSLATE_NOOP("CDataDict", "VOC") },
    // 46
    { "SupplyTemp", "TSU", DT_Real, VL | SL, 1, false,
      QT_TRANSLATE_NOOP("CDataDict", "TSU"), TC_NoText,
      nullptr, TC_TemperatureSupplyAirSens,
      QT_TRANSLATE_NOOP("CDataDict", "°C") },
    // 47
    { "SupplyTempVirt", "TSC", DT_Real, VL, 1, true,
      QT_TRANSLATE_NOOP("CDataDict", "TSC"), TC_NoText,
      nullptr, TC_TemperatureSupplyAir,
      QT_TRANSLATE_NOOP("CDataDict", "°C") },
    // 48
    { "OutdoorHumAbs", "", DT_None, 0, 3, false,
      QT_TRANSLATE_NOOP("CDataDict", "HOA"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Outdoor humidity (abs)"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "g/m³") },
    // 49
    { "ExhaustTemp", "TEH", DT_Real, VL | SL, 4, true,
      QT_TRANSLATE_NOOP("CDataDict", "TEH"), TC_NoText,
      nullptr, TC_TemperatureExhaustAir,
      QT_TRANSLATE_NOOP("CDataDict", "°C") },
    // 50
    { "Pressure", "PRS", DT_Int, VL | SL, 5, true,
      QT_TRANSLATE_NOOP("CDataDict", "APR"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Air pressure"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "hPa") },
    // 51
    { "AirDensity", "", DT_Real, VL | SL, 5, true,
      QT_TRANSLATE_NOOP("CDataDict", "ADY"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Air density"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "kg/m³") },
    // 52
    { "RecoveryPercent", "", DT_Real, VL | SL, 5, true,
      QT_TRANSLATE_NOOP("CDataDict", "HRP"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Heat recovery (rel)"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "%") },
    // 53
    { "RecoveryWatt", "", DT_Real, VL, 5, true,
      QT_TRANSLATE_NOOP("CDataDict", "HRW"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Heat recovery (abs)"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "W") },
    // 54
    { "OperatingHours", "OPH", DT_Int, VL | VL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "OPH"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Operating hours"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "h") },
    // 55
    { "FilterHours", "FIH", DT_Int, VL, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "FIH"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Filter hours"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "h") },
    // 56
    { "Deicing", "DEI", DT_Int, VL, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "DEI"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Deicing"), TC_NoText,
      "" },
    // 57
    { "SoftwareVersion", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "SWV"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Software version"), TC_NoText,
      "" },
    // 58
    { "BoardVersion", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "CBV"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Circuit board version"), TC_NoText,
      "" },
    // 59
    { "SerialNumber", "SNR", DT_Int, VL | SL | VL70 | SL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "SNR"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Serial number"), TC_NoText,
      "" },
    // 60
    { "SupplyAirFlow", "", DT_None, 0, 1, false,
      QT_TRANSLATE_NOOP("CDataDict", "AFL"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Supply Air flow"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "m³/h") },
    // 61
    { "RSSI", "RSSI", DT_Int, VL, 2, true,
      QT_TRANSLATE_NOOP("CDataDict", "RSSI"), TC_NoText,
      nullptr, TC_WiFiReceivedSignalStrength,
      "" },
    // 62
    { "LogEntryTimeSpan", "LTS", DT_Int, SL | SL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "LTS"), TC_NoText,
      "", TC_NoText,
      "" },
    // 63
    { "TimeComLev0", "DL1", DT_Int, SL | SL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "DL1"), TC_NoText,
      nullptr, TC_DurationComfortLevel1,
      QT_TRANSLATE_NOOP("CDataDict", "H:M") },
    // 64
    { "TimeComLev1", "DL2", DT_Int, SL | SL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "DL2"), TC_NoText,
      nullptr, TC_DurationComfortLevel2,
      QT_TRANSLATE_NOOP("CDataDict", "H:M") },
    // 65
    { "TimeComLev2", "DL3", DT_Int, SL | SL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "DL3"), TC_NoText,
      nullptr, TC_DurationComfortLevel3,
      QT_TRANSLATE_NOOP("CDataDict", "H:M") },
    // 66
    { "TimeComLev3", "DL4", DT_Int, SL | SL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "DL4"), TC_NoText,
      nullptr, TC_DurationComfortLevel4,
      QT_TRANSLATE_NOOP("CDataDict", "H:M") },
    // 67
    { "TimeComLev4", "DL5", DT_Int, SL | SL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "DL5"), TC_NoText,
      nullptr, TC_DurationComfortLevel5,
      QT_TRANSLATE_NOOP("CDataDict", "H:M") },
    // 68
    { "TimeSleepMode", "DSM", DT_Int, SL, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "DSM"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Duration sleep mode"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "H:M") },
    // 69
    { "TimeTurboMode", "DTM", DT_Int, SL | SL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "DTM"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Duration turbo mode"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "H:M") },
    // 70
    { "TimeServiceMode", "DSeM", DT_Int, SL70, 5, false,
      nullptr, TC_AbbrDSE,
      nullptr, TC_DurationServiceMode,
      QT_TRANSLATE_NOOP("CDataDict", "H:M") },
    // 71
    { "TimeAutoAlt", "D1R", DT_Int, SL, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "D1R"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Duration Comfort (1st room)"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "H:M") },
    // 72
    { "TimeDefExh", "DDF", DT_Int, SL, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "DDF"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Duration defrosting"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "H:M") },
    // 73
    { "TimeMinAir", "DMV", DT_Int, SL | SL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "DMV"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Duration minimum ventilation"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "H:M") },
    // 74
    { "TimeSupCond", "DWI", DT_Int, SL, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "DWI"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Duration water insertion"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "H:M") },
    // 75
    { "TimeHumInp", "DHI", DT_Int, SL | SL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "DHI"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Duration humidity input"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "H:M") },
    // 76
    { "TimeCO2Inp", "DCO2I", DT_Int, SL70, 5, false,
      nullptr, TC_AbbrDC2I,
      QT_TRANSLATE_NOOP("CDataDict", "Duration CO2 insertion"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "H:M") },
    // 77
    { "TimeHumCO2Inp", "DHuCO2I", DT_Int, SL70, 5, false,
      nullptr, TC_AbbrDHCI,
      QT_TRANSLATE_NOOP("CDataDict", "Duration humidity and CO2 insertion"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "H:M") },
    // 78
    { "TimeAbsDrying", "DRA", DT_Int, SL | SL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "DRA"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Duration humidity reduction (absolute)"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "H:M") },
    // 79
    { "TimeRelDrying", "DRR", DT_Int, SL | SL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "DRR"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Duration humidity reduction (relative)"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "H:M") },
    // 80
    { "TimeCooling", "DCO", DT_Int, SL | SL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "DCO"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Duration cooling"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "H:M") },
    // 81
    { "TimeCO2Ventilation", "DC2", DT_Int, SL | SL70, 5, false,
      nullptr, TC_AbbrDC2R,
      QT_TRANSLATE_NOOP("CDataDict", "Duration CO2 reduction"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "H:M") },
    // 82
    { "HumRedModeSet", "HRU", DT_Int, SL, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "HRU"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Humidity reduction mode used"), TC_NoText,
      "" },
    // 83
    { "HumRedModeClr", "HRN", DT_Int, SL, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "HRN"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Humidity reduction mode not used"), TC_NoText,
      "" },
    // 84
    { "EnergyExtracted", "EXE", DT_Int, SL, 2, true,
      QT_TRANSLATE_NOOP("CDataDict", "EXE"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Extracted energy"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Wh") },
    // 85
    { "EnergyRecovered", "REE", DT_Int, SL, 5, true,
      QT_TRANSLATE_NOOP("CDataDict", "REE"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Recovered energy"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Wh") },
    // 86
    { "PowerConsumption", "", DT_Real, SL, 5, true,
      QT_TRANSLATE_NOOP("CDataDict", "PCO"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Power consumption"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Wh") },
    // 87
    { "EnergyCooled", "COE", DT_Int, SL | SL70, 5, true,
      QT_TRANSLATE_NOOP("CDataDict", "COE"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Cooling energy"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Wh") },
    // 88
    { "AirExchanged", "AEX", DT_Real, SL | SL70, 5, true,
      QT_TRANSLATE_NOOP("CDataDict", "AEX"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Air exchanged"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "m³") },
    // 89
    { "WaterRemoved", "WAR", DT_Int, SL | SL70, 5, true,
      QT_TRANSLATE_NOOP("CDataDict", "WAR"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Water removed"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "g") },
    // 90
    { "SW_Version", "SWV", DT_Text, VL, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "SWV"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Software Version"), TC_NoText,
      "" },
    // 91
    { "ErrorState", "ES", DT_Text, VL | SL | VL70 | SL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "ES"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Error state"), TC_NoText,
      "" },
    // 92
    { "ERR_OK", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "ok"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "ok"), TC_NoText,
      "" },
    // 93
    { "ERR_FilterOld", "", DT_None, 0, 5, false,
      nullptr, TC_ErrFiOH,
      nullptr, TC_FilterOperatingHours,
      "" },
    // 94
    { "ERR_FilterDirty", "", DT_None, 0, 5, false,
      nullptr, TC_ErrFiDI,
      nullptr, TC_FilterDirtyAirHandicap,
      "" },
    // 95
    { "ERR_General", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "ge1"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "general error"), TC_NoText,
      "" },
    // 96
    { "ERR_SensorTempOutdoor", "", DT_None, 0, 5, false,
      nullptr, TC_ErrTOU,
      nullptr, TC_TemperatureSensorOutsideAir,
      "" },
    // 97
    { "ERR_SensorTempExhaust", "", DT_None, 0, 5, false,
      nullptr, TC_ErrTEH,
      nullptr, TC_TemperatureSensorExhaustAir,
      "" },
    // 98
    { "ERR_SensorTempExtract", "", DT_None, 0, 5, false,
      nullptr, TC_ErrTEX,
      nullptr, TC_TemperatureSensorExtractAir,
      "" },
    // 99
    { "ERR_SensorTempSupply", "", DT_None, 0, 5, false,
      nullptr, TC_ErrTSU,
      nullptr, TC_TemperatureSensorSupplyAir,
      "" },
    // 100
    { "ERR_SensorHumOutdoor", "", DT_None, 0, 5, false,
      nullptr, TC_ErrHOU,
      nullptr, TC_HumiditySensorOutsideAir,
      "" },
    // 101
    { "ERR_SensorHumExtract", "", DT_None, 0, 5, false,
      nullptr, TC_ErrHEX,
      nullptr, TC_HumiditySensorExtractAir,
      "" },
    // 102
    { "ERR_SensorCO2", "", DT_None, 0, 5, false,
      nullptr, TC_ErrCO2,
      nullptr, TC_CO2Sensor,
      "" },
    // 103
    { "ERR_SensorPressure", "", DT_None, 0, 5, false,
      nullptr, TC_ErrAPR,
      nullptr, TC_AirPressureSensor,
      "" },
    // 104
    { "ERR_VentExtract", "", DT_None, 0, 5, false,
      nullptr, TC_ErrFE1,
      nullptr, TC_FlapExtractAir,
      "" },
    // 105
    { "ERR_VentBath", "", DT_None, 0, 5, false,
      nullptr, TC_ErrFE2,
      nullptr, TC_FlapExtractAirSecondRoom,
      "" },
    // 106
    { "ERR_VentSupply", "", DT_None, 0, 5, false,
      nullptr, TC_ErrFSU,
      nullptr, TC_FlapSupplyAir,
      "" },
    // 107
    { "ERR_VentBypass", "", DT_None, 0, 5, false,
      nullptr, TC_ErrFBY,
      nullptr, TC_FlapBypass,
      "" },
    // 108
    { "ERR_FanExtract", "", DT_None, 0, 5, false,
      nullptr, TC_ErrFSE,
      nullptr, TC_FanExtractAir,
      "" },
    // 109
    { "ERR_FanSupply", "", DT_None, 0, 5, false,
      nullptr, TC_ErrFSS,
      nullptr, TC_FanSupplyAir,
      "" },
    // 110
    { "ERR_DIPSwitch", "", DT_None, 0, 5, false,
      nullptr, TC_ErrDIP,
      nullptr, TC_DIPSwitch,
      "" },
    // 111
    { "ERR_DetailOnPress", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "ge2"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "general error 2"), TC_NoText,
      "" },
    // 112
    { "ERR_CO2TooHigh", "", DT_None, 0, 5, false,
      nullptr, TC_AbbrCO2,
      nullptr, TC_CO2Content,
      "" },
    // 113
    { "ERR_Fire", "", DT_None, 0, 5, false,
      nullptr, TC_AbbrFire,
      nullptr, TC_Fire,
      "" },
    // 114
    { "ERR_SensorTemp", "", DT_None, 0, 5, false,
      nullptr, TC_ErrTSE,
      // The catalogue's text 192 carries a typo; the user reads this one.
      QT_TRANSLATE_NOOP("CDataDict", "Temperature sensor"), TC_NoText,
      "" },
    // 115
    { "ERR_SensorHum", "", DT_None, 0, 5, false,
      nullptr, TC_ErrHSE,
      nullptr, TC_HumiditySensor,
      "" },
    // 116
    { "ERR_SenErr", "", DT_None, 0, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "se"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "sensor error"), TC_NoText,
      "" },
    // 117
    { "ERR_Fan", "", DT_None, 0, 5, false,
      nullptr, TC_ErrFAN,
      nullptr, TC_Fan,
      "" },
    // 118
    { "ERR_SensorVOC", "", DT_None, 0, 5, false,
      nullptr, TC_ErrVOC,
      nullptr, TC_VOCSensor,
      "" },
    // 119
    { "ERR_Wlan", "", DT_None, 0, 5, false,
      nullptr, TC_ErrWiFi,
      nullptr, TC_AbbrWiFi,
      "" },
    // 120
    { "ExtCO2UnCor70", "QEU", DT_Int, VL70, 2, false,
      QT_TRANSLATE_NOOP("CDataDict", "QEU"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Extract air quality (uncor.)"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "VOC") },
    // 121
    { "SupCO2UnCor70", "QSU", DT_Int, VL70, 1, false,
      QT_TRANSLATE_NOOP("CDataDict", " QSU"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "Supply air quality  (uncor.)"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "VOC") },
    // 122
    { "ErrorFileNr", "EFN", DT_Int, VL | SL | VL70 | SL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "EFN"), TC_NoText,
      "", TC_NoText,
      "" },
    // 123
    { "ErrorLineNr", "ELN", DT_Int, VL | SL | VL70 | SL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "ELN"), TC_NoText,
      "", TC_NoText,
      "" },
    // 124
    { "ErrorCode", "ECO", DT_Int, VL | SL | VL70 | SL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "ECO"), TC_NoText,
      "", TC_NoText,
      "" },
    // 125
    { "VentPosExtract", "VPE", DT_Int, VL, 2, false,
      QT_TRANSLATE_NOOP("CDataDict", "VPE"), TC_NoText,
      "", TC_NoText,
      "" },
    // 126
    { "VentPosBypass", "VBY", DT_Int, VL, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "VBY"), TC_NoText,
      "", TC_NoText,
      "" },
    // 127
    { "VentPosBath", "VBA", DT_Int, VL, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "VBA"), TC_NoText,
      "", TC_NoText,
      "" },
    // 128
    { "VentPosSupply", "VPS", DT_Int, VL, 1, false,
      QT_TRANSLATE_NOOP("CDataDict", "VPS"), TC_NoText,
      "", TC_NoText,
      "" },
    // 129
    { "VentCtrlSetExtract", "TPE", DT_Int, VL, 2, false,
      QT_TRANSLATE_NOOP("CDataDict", "TPE"), TC_NoText,
      "", TC_NoText,
      "" },
    // 130
    { "VentCtrlSetBypass", "TBY", DT_Int, VL, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "TBY"), TC_NoText,
      "", TC_NoText,
      "" },
    // 131
    { "VentCtrlSetBath", "TBA", DT_Int, VL, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "TBA"), TC_NoText,
      "", TC_NoText,
      "" },
    // 132
    { "VentCtrlSetSupply", "TPS", DT_Int, VL, 1, false,
      QT_TRANSLATE_NOOP("CDataDict", "TPS"), TC_NoText,
      "", TC_NoText,
      "" },
    // 133
    { "FilterSupplyFull", "FSF", DT_Int, VL | SL, 1, false,
      QT_TRANSLATE_NOOP("CDataDict", "FSF"), TC_NoText,
      "", TC_NoText,
      "" },
    // 134
    { "FilterExtractFull", "FEF", DT_Int, VL | SL, 2, false,
      QT_TRANSLATE_NOOP("CDataDict", "FEF"), TC_NoText,
      "", TC_NoText,
      "" },
    // 135
    { "DIPSwitch", "DIP", DT_Int, VL | VL70, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "DIP"), TC_NoText,
      "", TC_NoText,
      "" },
    // 136
    { "DIPSwitch2", "DIP2", DT_Int, VL, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "DIP2"), TC_NoText,
      "", TC_NoText,
      "" },
    // 137
    { "FanSupplyCharac", "FSC", DT_Int, VL, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "FSC"), TC_NoText,
      "", TC_NoText,
      "" },
    // 138
    { "FanExtractCharac", "FEC", DT_Int, VL, 2, false,
      QT_TRANSLATE_NOOP("CDataDict", "FEC"), TC_NoText,
      "", TC_NoText,
      "" },
    // 139
    { "FanCmdsSucceeded", "CSU", DT_Int, VL, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "CSU"), TC_NoText,
      "", TC_NoText,
      "" },
    // 140
    { "FanCmdsFailed", "CFA", DT_Int, VL, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "CFA"), TC_NoText,
      "", TC_NoText,
      "" },
    // 141
    { "NoCO2Sensor", "NOCO2", DT_Flag, VL | SL, 5, false,
      QT_TRANSLATE_NOOP("CDataDict", "NOCO2"), TC_NoText,
      QT_TRANSLATE_NOOP("CDataDict", "NoCO2Sensor"), TC_NoText,
      "" },
};

} // namespace DataDictData
