/*
 * Builds the readings of a ventilation unit from a clock time and the settings, and sums many
 * readings into period totals. sample() derives temperatures, humidities, CO2 and pressure from
 * daily and yearly cosine cycles plus seeded jitter, then fans, bypass and heat recovery. fill70()
 * reshapes a reading for the 70 family, and applySimulation100/70 overwrite sensors with the
 * simulation slots when simulation is active. period() samples the middle of each time unit of a
 * span, and scalePeriod() turns the sums into the family's counter units. Nothing is kept between
 * calls.
 */
#include "SimHomeModel.h"

#include "SimBits.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRecovery = 0.82; // heat-recovery efficiency

// Repeatable small jitter in [-1, 1] from an integer seed (no hidden state,
// so a period can be rebuilt identically later).
double jitter(qint64 seed)
{
    quint64 x = quint64(seed) * 0x9E3779B97F4A7C15ull;
    x ^= x >> 29;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 32;
    // Two multiply and xor-shift rounds mix the seed; the modulo gives 0 to 2000, so results run
    // from -1.0 to 1.0 in steps of 0.001.
    return double(x % 2001) / 1000.0 - 1.0;
}

double cycle(double hour, double peakHour)
{
    // Equals 1 at peakHour and -1 twelve hours later: hour 3 with peak 15 gives cos(-π) = -1.
    return std::cos(2.0 * kPi * (hour - peakHour) / 24.0);
}

// Water content of air in g/m³ from temperature and relative humidity.
double absoluteHumidity(double celsius, double relHum)
{
    // Saturation pressure rises exponentially with temperature. At 20 °C and 50 % it is about 23.3
    // hPa, giving 216.7 · 0.5 · 23.3 / 293.15 ≈ 8.6 g/m³.
    const double saturation = 6.112 * std::exp(17.62 * celsius / (243.12 + celsius)); // hPa
    return 216.7 * (relHum / 100.0) * saturation / (273.15 + celsius);
}

int roundInt(double v) { return int(std::lround(v)); }

} // namespace

int CSimHomeModel::flowForComfort(int comfortLevel)
{
    static const int flows[5] = { 20, 40, 60, 80, 100 };
    // Clamped first: level 0 gives 20 m³/h, level 9 gives 100.
    return flows[SimBits::clampInt(comfortLevel, 1, 5) - 1];
}

qint64 CSimHomeModel::periodSeconds(int span)
{
    static const qint64 seconds[3] = { 900, 86400, 2592000 };
    // Span 0, 1 and 2 are 15 minutes, one day and 30 days; other spans are clamped.
    return seconds[SimBits::clampInt(span, 0, 2)];
}

SSimSample CSimHomeModel::sample(qint64 unixSec, const SSimSettings& st) const
{
    SSimSample s;
    // Seconds into the day as hours, e.g. 54000 → 15.0. The day of year wraps every 365 days.
    const double hour = double(unixSec % 86400) / 3600.0;
    const double dayOfYear = double((unixSec / 86400) % 365);
    // Coldest at day 15 (-8 °C) and warmest half a year later (+8 °C).
    const double season = -8.0 * std::cos(2.0 * kPi * (dayOfYear - 15.0) / 365.0);

    // The jitter seed changes only every 300, 600 or 120 s, so each reading holds steady within
    // its window; the +7 and +3 offsets keep different quantities from sharing a jitter.
    s.outdoorTemp = 10.0 + season + 5.0 * cycle(hour, 15.0) + st.outdoorOffset + 0.3 * jitter(unixSec / 300);
    s.extractTemp = 21.0 + 0.6 * cycle(hour, 18.0) + 0.1 * jitter(unixSec / 600 + 7);
    // Peaks near 1050 ppm at hour 3 and never goes below 420.
    s.co2Ppm = qMax(420, roundInt(700.0 + 350.0 * cycle(hour, 3.0) + 20.0 * jitter(unixSec / 120 + 3)));
    // 2 % less humidity for each degree above 10 °C.
    s.outdoorHum = SimBits::clampInt(roundInt(75.0 - 2.0 * (s.outdoorTemp - 10.0) + 10.0 * cycle(hour, 5.0)), 20, 100);
    // 1 % more humidity for each 60 ppm above 400.
    s.extractHum = SimBits::clampInt(roundInt(40.0 + (s.co2Ppm - 400) / 60.0 + 3.0 * cycle(hour, 7.0)), 20, 90);
    // Swings ±9 hPa over a 4.3-day period.
    s.pressureHpa = roundInt(1013.0 + 9.0 * std::sin(2.0 * kPi * double(unixSec) / (4.3 * 86400.0)));

    s.comfortLevel = SimBits::clampInt(st.comfortLevel, 1, 5);
    s.fanFlow = flowForComfort(s.comfortLevel);
    // Example: outdoor 18 °C and extract 24 °C open the bypass; recovery then drops to 0, so
    // supply equals outdoor.
    s.sumCoolBypassOpen = s.outdoorTemp < s.extractTemp - 2.0 && s.extractTemp > 23.5;
    const double eta = s.sumCoolBypassOpen ? 0.0 : kRecovery;
    // Outdoor 0 °C and extract 21 °C give supply 0.82 · 21 = 17.22 °C and exhaust 21 - 17.22 + 0.5
    // = 4.28 °C.
    s.supplyTemp = s.outdoorTemp + eta * (s.extractTemp - s.outdoorTemp);
    s.exhaustTemp = s.extractTemp - eta * (s.extractTemp - s.outdoorTemp) + 0.5;
    s.supplyTempVirt = s.supplyTemp + 0.25;
    s.deicing = s.outdoorTemp < -3.0;
    s.defrost = s.deicing ? 1 : 0;
    // CO2 above 1000 wins (4), then humidity above 65 (1), then an open bypass (3), else 0.
    s.ventReason = s.co2Ppm > 1000 ? 4 : (s.extractHum > 65 ? 1 : (s.sumCoolBypassOpen ? 3 : 0));
    s.fanRpmExtract = 500 + 14 * s.fanFlow;
    s.fanRpmSupply = 480 + 14 * s.fanFlow;

    s.operationMode = st.operationMode;
    s.errorState = st.errorState;
    s.errorFileNr = st.errorFileNr;
    s.errorLineNr = st.errorLineNr;
    s.errorCode = st.errorCode;
    s.dipSwitch = st.dipSwitch;
    s.dipSwitch2 = st.dipSwitch2;
    s.filterSupplyFull = st.filterSupplyFull;
    s.filterExtractFull = st.filterExtractFull;
    s.noCO2Sensor = st.noCO2Sensor;
    s.swMajor = st.swMajor;
    s.swMinor = st.swMinor;
    for (int i = 0; i < 4; ++i)
        s.flapPos[i] = st.flapPos[i];
    if (s.sumCoolBypassOpen)
        s.flapPos[3] = 31;

    // For the 70 family the model values are reshaped first, so simulation overrides them; the 100
    // family only applies simulation.
    if (st.family70) {
        fill70(s);
        if (st.simActive)
            applySimulation70(s, st);
    } else if (st.simActive) {
        applySimulation100(s, st);
    }
    return s;
}

void CSimHomeModel::fill70(SSimSample& s) const
{
    // The 70 family runs one reversing fan: the direction swaps every 70 s.
    s.fanRpmExtract = 600 + 15 * s.fanFlow;
    s.airFlow70 = s.fanFlow;
    s.fanState70 = 0;
    s.flow70 = s.fanFlow;
    s.sbFlow70 = s.fanFlow & 0x7F;
    s.hUEx70 = s.extractHum;
    s.hUSu70 = s.outdoorHum;
    s.hTExt70 = s.extractTemp;
    s.hTSup70 = qMax(0.0, s.supplyTemp);
    // Integer ppm/16: 420 gives 26.
    s.extractCO270 = s.co2Ppm / 16;
    s.supplyCO270 = 420 / 16;
    s.extCO2UnCor70 = s.extractCO270 + 2;
    s.supCO2UnCor70 = s.supplyCO270 + 1;
    s.summer70 = s.sumCoolBypassOpen;
    // The 70 family keeps only reasons 4 and 1; all others become 0.
    s.ventReason = s.ventReason == 4 ? 4 : (s.ventReason == 1 ? 1 : 0);
}

// The simulated sensors replace the measured ones; what the unit derives
// from them (pressure, fans, flaps) stays the model's.
void CSimHomeModel::applySimulation100(SSimSample& s, const SSimSettings& st) const
{
    const quint16* v = st.simValues;
    // Slots hold signed 1/8 °C: 168 gives 21.0 °C, 0xFFF0 gives -2.0 °C.
    s.supplyTemp = qint16(v[S100_SupplyTemp]) / 8.0;
    s.outdoorTemp = qint16(v[S100_OutdoorTemp]) / 8.0;
    s.exhaustTemp = qint16(v[S100_ExhaustTemp]) / 8.0;
    s.extractTemp = qint16(v[S100_ExtractTemp]) / 8.0;
    s.supplyTempVirt = s.supplyTemp;
    s.outdoorHum = v[S100_OutdoorHum];
    s.extractHum = v[S100_ExtractHum];
    s.co2Ppm = v[S100_CO2];
    s.humReduction = st.simHumReduction;
    s.comfortLevel = SimBits::clampInt(st.simComfortLevel, 1, 5);
    // Flow follows the simulated comfort level; fan speeds stay as set from the model's level.
    s.fanFlow = flowForComfort(s.comfortLevel);
    s.dipSwitch = st.simDipSwitch;
}

void CSimHomeModel::applySimulation70(SSimSample& s, const SSimSettings& st) const
{
    const quint16* v = st.simValues;
    s.supplyTemp = qint16(v[S70_SupplyTemp]) / 8.0;
    s.extractTemp = qint16(v[S70_ExtractTemp]) / 8.0;
    // Clamped at 0, as in fill70().
    s.hTSup70 = qMax(0.0, s.supplyTemp);
    s.hTExt70 = s.extractTemp;
    // The supply sensor sits in the outdoor air before heat recovery.
    s.outdoorHum = v[S70_SupplyHum];
    s.extractHum = v[S70_ExtractHum];
    s.hUSu70 = s.outdoorHum;
    s.hUEx70 = s.extractHum;
    // Air-quality bytes carry about ppm / 16, as the model's own.
    s.supplyCO270 = v[S70_SupplyCO2] / 16;
    s.extractCO270 = v[S70_ExtractCO2] / 16;
    s.supCO2UnCor70 = s.supplyCO270;
    s.extCO2UnCor70 = s.extractCO270;
    s.comfortLevel = SimBits::clampInt(st.simComfortLevel, 1, 5);
    s.dipSwitch = st.simDipSwitch;
}

SSimPeriod CSimHomeModel::period(int span, qint64 endSec, const SSimSettings& st) const
{
    // Span 0 sums 15 one-minute readings, span 1 24 hourly ones, span 2 30 daily ones.
    static const int units[3] = { 15, 24, 30 };
    static const qint64 unitSec[3] = { 60, 3600, 86400 };
    span = SimBits::clampInt(span, 0, 2);
    const int n = units[span];
    const qint64 start = endSec - periodSeconds(span);

    SSimPeriod p;
    double sup = 0, out = 0, exh = 0, ext = 0, outH = 0, extH = 0, co2 = 0, pres = 0;
    double m3 = 0, kM3Recovered = 0, kM3Cooled = 0, water = 0;
    for (int i = 0; i < n; ++i) {
        // Each reading sits mid-unit: for span 1 ending at E, at E - 86400 + 1800, then + 3600
        // each step.
        const SSimSample s = sample(start + qint64(i) * unitSec[span] + unitSec[span] / 2, st);
        sup += s.supplyTemp;
        out += s.outdoorTemp;
        exh += s.exhaustTemp;
        ext += s.extractTemp;
        outH += s.outdoorHum;
        extH += s.extractHum;
        co2 += s.co2Ppm;
        pres += s.pressureHpa;
        // Levels 1 to 4 have their own durations; level 5 is the rest of the period.
        static const int levelDuration[4] = { SSimPeriod::D_ComLev0, SSimPeriod::D_ComLev1,
                                              SSimPeriod::D_ComLev2, SSimPeriod::D_ComLev3 };
        // Levels 1 to 4 count into D_ComLev0 to D_ComLev3; level 5 counts nowhere.
        if (s.comfortLevel <= 4)
            ++p.time[levelDuration[s.comfortLevel - 1]];
        static const int reasonDuration[8] = { SSimPeriod::D_MinAir, SSimPeriod::D_RelDrying,
                                               SSimPeriod::D_AbsDrying, SSimPeriod::D_Cooling, SSimPeriod::D_CO2Ventilation,
                                               SSimPeriod::D_SupCond, SSimPeriod::D_MinAir, SSimPeriod::D_HumInp };
        // Masked to 0 to 7; reasons 0 and 6 both count as minimum air.
        ++p.time[reasonDuration[s.ventReason & 7]];
        if (s.deicing)
            ++p.time[SSimPeriod::D_DefExh];
        // m³ = flow in m³/h times unit hours: 60 m³/h over 60 s is 1 m³.
        const double volume = s.fanFlow * double(unitSec[span]) / 3600.0;
        m3 += volume;
        // Temperature rise times volume, in K·m³.
        kM3Recovered += (s.supplyTemp - s.outdoorTemp) * volume;
        if (s.sumCoolBypassOpen)
            kM3Cooled += (s.extractTemp - s.outdoorTemp) * volume;
        // g/m³ difference times m³ gives grams; negative when outdoor air holds more water.
        water += (absoluteHumidity(s.extractTemp, s.extractHum)
                  - absoluteHumidity(s.outdoorTemp, s.outdoorHum))
            * volume;
    }
    p.supplyTemp = roundInt(sup / n);
    p.outdoorTemp = roundInt(out / n);
    p.exhaustTemp = roundInt(exh / n);
    p.extractTemp = roundInt(ext / n);
    p.outdoorHum = roundInt(outH / n);
    p.extractHum = roundInt(extH / n);
    // Average ppm divided by 16 and rounded.
    p.co2Div16 = roundInt(co2 / n / 16.0);
    p.extractCO270 = p.co2Div16;
    p.supplyCO270 = 420 / 16;
    p.pressureHpa = roundInt(pres / n);
    p.errorState = st.errorState;
    p.filterSupplyFull = st.filterSupplyFull;
    p.filterExtractFull = st.filterExtractFull;
    p.noCO2Sensor = st.noCO2Sensor;
    scalePeriod(p, span, st.family70, m3, kM3Recovered, kM3Cooled, water);
    return p;
}

void CSimHomeModel::scalePeriod(SSimPeriod& p, int span, bool family70, double m3, double kM3Recovered,
                                double kM3Cooled, double gramsWater) const
{
    static const double waterUnit[3] = { 1.0, 128.0, 4096.0 };    // g
    static const double air100[3] = { 1.0 / 36.0, 3.556, 113.8 }; // m³
    static const double energy100[3] = { 0.333, 42.7, 1365.0 };   // K·m³
    static const double scale70[3] = { 1.0, 128.0, 4096.0 };
    // Water counts in g, 128 g or 4096 g steps for spans 0, 1 and 2.
    p.waterRemoved = roundInt(gramsWater / waterUnit[span]);
    if (family70) {
        // Air: count ÷ 60 m³ per scale step; energy: 1290/3456 Wh per step.
        p.airExchanged = roundInt(m3 / scale70[span] * 60.0);
        const double wh = kM3Cooled * 1290.0 / 3600.0;
        // Simplifies to K·m³ · 3456 / (3600 · scale): 3600 K·m³ at span 0 gives 3456.
        p.energyCooled = roundInt(wh / (scale70[span] * 1290.0 / 3456.0));
        // The 70 family leaves energyExtracted and energyRecovered unset.
        return;
    }
    p.airExchanged = roundInt(m3 / air100[span]);
    // Extracted energy is recovered energy divided by the 0.82 efficiency: 33.3 K·m³ at span 0
    // gives recovered 100 and extracted about 122.
    p.energyExtracted = roundInt((kM3Recovered / kRecovery) / energy100[span]);
    p.energyRecovered = roundInt(kM3Recovered / energy100[span]);
    p.energyCooled = roundInt(kM3Cooled / energy100[span]);
}
