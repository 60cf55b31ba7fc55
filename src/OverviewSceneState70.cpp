#include "OverviewSceneState70.h"

#include "OverviewSceneState.h"
#include "PC/FanValues70.h"
#include "PC/SaturationHumidity.h"

#include <cstdlib>

void COverviewSceneState70::update(const CFanValues70& values)
{
    // The unit has no outdoor temperature sensor: the humidity of the supplied
    // air is measured at the supply temperature.
    const double dAbsSupply = absoluteHumidity(values.outdoorHum(), values.supplyTemp());
    const double dAbsExtract = absoluteHumidity(values.extractHum(), values.extractTemp());

    m_Texts[BOX_SupplyHum] = QString::number(values.outdoorHum());
    m_Texts[BOX_SupplyHumAbs] = COverviewSceneState::oneDecimal(dAbsSupply);
    m_Texts[BOX_ExtractTemp] = COverviewSceneState::oneDecimal(values.extractTemp());
    m_Texts[BOX_ExtractHum] = QString::number(values.extractHum());
    m_Texts[BOX_ExtractHumAbs] = COverviewSceneState::oneDecimal(dAbsExtract);
    m_Texts[BOX_ExtractAirQuality] = QString::number(values.extractAirQuality());
    m_Texts[BOX_SupplyAirQuality] = QString::number(values.supplyAirQuality());
    // The sign of the flow is its direction; the box shows the amount.
    m_Texts[BOX_AirFlow] = QString::number(std::abs(values.airFlow()));
    m_Texts[BOX_SupplyTemp] = COverviewSceneState::oneDecimal(values.supplyTemp());

    m_Lamps[BAR_VOC] = SLampState { COverviewLampRules::vocLamp(values.extractAirQuality(), values.supplyAirQuality()), false };
    m_Lamps[BAR_Humidity] = SLampState { COverviewLampRules::humidityLamp(values.extractHum()), false };
}

void COverviewSceneState70::resetForNewPort()
{
    for (SLampState& lamp : m_Lamps)
        lamp = SLampState();
}
