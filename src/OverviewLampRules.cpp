/*
 * Maps measured values to lamp indices by fixed thresholds, and tracks for each filter bar whether
 * the fan speed has settled. filterLamp takes the first table row whose flow is at or above the
 * commanded flow and places the speed within that row's range from clean to clogged.
 * CFilterSettling::update calls it for the lamp and adds blinking while its counter is still low.
 */
#include "OverviewLampRules.h"

namespace {

// Fan speeds (rpm) with a clean and with a clogged filter, per commanded flow (m3/h).
struct SFilterRow
{
    int nFlow;
    int nExtractLow, nExtractHigh;
    int nSupplyLow, nSupplyHigh;
};

// Rows are ascending by flow; the lookup in filterLamp relies on that order.
constexpr SFilterRow kFilterRows[] = {
    { 20, 920, 1560, 870, 1510 },
    { 30, 1040, 1680, 1000, 1640 },
    { 40, 1260, 1900, 1230, 1870 },
    { 50, 1480, 2200, 1460, 2100 },
    { 60, 1700, 2420, 1690, 2410 },
    { 70, 1910, 2710, 1910, 2630 },
    { 85, 2210, 2930, 2230, 2950 },
    { 100, 2480, 3200, 2540, 3260 },
};

} // namespace

int COverviewLampRules::co2Lamp(int nCO2, bool bNoSensor)
{
    if (bNoSensor)
        return -1;
    if (nCO2 <= 999)
        return 0;
    if (nCO2 <= 1699)
        return 1;
    if (nCO2 <= 2499)
        return 2;
    return 3;
}

int COverviewLampRules::humidityLamp(int nHumidity)
{
    if (nHumidity >= 30 && nHumidity <= 60)
        return 0;
    if (nHumidity >= 20 && nHumidity <= 70)
        return 1;
    if (nHumidity >= 10 && nHumidity <= 85)
        return 2;
    return 3;
}

int COverviewLampRules::wifiLamp(int iRSSI, bool bPolled)
{
    if (!bPolled)
        return -1;
    // 0 and 7 are checked before the ranges. For example, -85 gives 2 and -75 gives 1, while any
    // value above -11 other than 0 and 7 stays dark.
    if (iRSSI < -90 || iRSSI == 0 || iRSSI == 7)
        return 3;
    if (iRSSI <= -82)
        return 2;
    if (iRSSI <= -72)
        return 1;
    if (iRSSI <= -11)
        return 0;
    return -1;
}

int COverviewLampRules::vocLamp(int nExtractAirQuality, int nSupplyAirQuality)
{
    // For example, 60 minus 40 gives 20, which is yellow (1).
    const int d = nExtractAirQuality - nSupplyAirQuality;
    if (d < 15)
        return 0;
    if (d < 30)
        return 1;
    if (d < 50)
        return 2;
    return 3;
}

int COverviewLampRules::filterLamp(EFilterSide side, int nFlow, int nRPM)
{
    const SFilterRow* pRow = nullptr;
    for (const SFilterRow& row : kFilterRows) {
        // For example, a flow of 45 uses the 50 row; a flow above 100 finds no row and stays dark.
        if (row.nFlow >= nFlow) {
            pRow = &row;
            break;
        }
    }
    if (!pRow)
        return -1;
    const int lo = side == FS_Extract ? pRow->nExtractLow : pRow->nSupplyLow;
    const int hi = side == FS_Extract ? pRow->nExtractHigh : pRow->nSupplyHigh;
    // Extract side at flow 50: lo 1480, hi 2200, d 720. Below 1120 (lo minus d/2, integer
    // division) the lamp is dark; below 1768 green; below 1984 yellow; below 2164 orange;
    // otherwise red.
    const int d = hi - lo;
    if (nRPM < lo - d / 2)
        return -1;
    const double rpm = nRPM;
    if (rpm < lo + 0.4 * d)
        return 0;
    if (rpm < lo + 0.7 * d)
        return 1;
    if (rpm < lo + 0.95 * d)
        return 2;
    return 3;
}

SLampState CFilterSettling::update(int nFanFlow, int nRPM)
{
    // A new commanded flow restarts both the count and the highest speed.
    if (nFanFlow != m_nFlowKey) {
        m_nFlowKey = nFanFlow;
        m_nCount = 0;
        m_nMaximum = 0;
    }
    // A new highest speed restarts the count, so the bar keeps blinking while the speed is still
    // rising.
    if (nRPM > m_nMaximum) {
        m_nCount = 0;
        m_nMaximum = nRPM;
    }
    SLampState lamp;
    if (nRPM <= 0) {
        // A standing fan says nothing about the filter: blink until it runs.
        m_nMaximum = 0;
        lamp.bBlink = true;
        m_nCount = 1;
    } else {
        // Counts 0 to 6 blink, which is seven value sets; from the eighth set on the lamp is
        // steady.
        lamp.bBlink = m_nCount <= 6;
        ++m_nCount;
    }
    lamp.nLed = COverviewLampRules::filterLamp(m_Side, nFanFlow, nRPM);
    return lamp;
}

void CFilterSettling::reset()
{
    // m_nFlowKey is left alone, so an unchanged flow on the new port does not reset the count a
    // second time.
    m_nCount = 0;
    m_nMaximum = 0;
}
