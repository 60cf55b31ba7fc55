#ifndef OVERVIEWLAMPRULES_H
#define OVERVIEWLAMPRULES_H

// Which lamp of a traffic-light bar a value lights on the overview picture:
// 0 green, 1 yellow, 2 orange, 3 red, -1 dark. The bars only show the result.

struct SLampState
{
    int nLed = -1;
    bool bBlink = false;

    bool operator==(const SLampState& other) const { return nLed == other.nLed && bBlink == other.bBlink; }
    bool operator!=(const SLampState& other) const { return !(*this == other); }
};

class COverviewLampRules
{
public:
    enum EFilterSide {
        FS_Extract,
        FS_Supply
    };

    // Dark without a sensor; otherwise by ppm: up to 999, 1699, 2499, above.
    static int co2Lamp(int nCO2, bool bNoSensor);
    // Relative humidity in %: 30..60 green, 20..29 / 61..70 yellow,
    // 10..19 / 71..85 orange, anything further out red.
    static int humidityLamp(int nHumidity);
    // Signal strength in dBm once the supervisor has polled it. 0 and 7 are
    // what the module reports when it has no signal value: red, like a weak signal.
    static int wifiLamp(int iRSSI, bool bPolled);
    // Air-quality difference extract minus supply (70 family); a negative
    // difference (supply worse than extract) is green.
    static int vocLamp(int nExtractAirQuality, int nSupplyAirQuality);
    // Filter wear from the fan speed the unit needs for its commanded flow:
    // each flow step has the speed range of a clean (lowest) to a clogged
    // (highest) filter. Dark for a flow above 100 m3/h or a speed far below range.
    static int filterLamp(EFilterSide side, int nFlow, int nRPM);
};

// The settling of one filter bar. After the commanded flow changes or the fan
// reaches a new highest speed, the speed is not yet steady: the bar blinks
// for the next 7 value sets (about 77 s at the 11 s poll) and then lights steadily.
class CFilterSettling
{
public:
    explicit CFilterSettling(COverviewLampRules::EFilterSide side)
        : m_Side(side) { }

    SLampState update(int nFanFlow, int nRPM);
    // A new port: count and highest speed start again; the flow key stays.
    void reset();

    int count() const { return m_nCount; }
    int flowKey() const { return m_nFlowKey; }
    int maximum() const { return m_nMaximum; }

private:
    COverviewLampRules::EFilterSide m_Side;
    int m_nCount = 0;
    int m_nFlowKey = 0;
    int m_nMaximum = 0;
};

#endif // OVERVIEWLAMPRULES_H
