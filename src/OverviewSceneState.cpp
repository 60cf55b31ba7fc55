/*
 * Turns one 100-family value set into what the overview shows: box texts keyed by scene index, the
 * visibility of the recovery boxes and both information buttons, and the five bar lamps. Each
 * update rewrites the same fixed set of texts, so the hash holds the last set's values. The filter
 * lamps come from two CFilterSettling objects that keep their state across sets until
 * resetForNewPort.
 */
#include "OverviewSceneState.h"

#include "PC/FanValues.h"
#include "PC/SaturationHumidity.h"

#include <QCoreApplication>
#include <cstdlib>

namespace {

// The scene's own texts: translated in its context, so the scene and this
// class share one set of entries (marked where they are used, for lupdate).
QString sceneText(const char* pszText)
{
    // This is the same context the scene's own texts use, so both share one translation of each
    // word.
    return QCoreApplication::translate("COverviewScene", pszText);
}

} // namespace

COverviewSceneState::COverviewSceneState()
    : m_FilterExtract(COverviewLampRules::FS_Extract)
    , m_FilterSupply(COverviewLampRules::FS_Supply)
{
}

QString COverviewSceneState::oneDecimal(double dValue)
{
    // Fixed point with one decimal: 21.46 gives "21.5" and -3 gives "-3.0".
    return QStringLiteral("%1").arg(dValue, 0, 'f', 1);
}

void COverviewSceneState::update(const CFanValues& values, int nSerialNr, int iRSSI, bool bWifiPolled)
{
    // Each absolute humidity comes from the relative humidity and temperature of the same air.
    const double dAbsOutdoor = absoluteHumidity(values.outdoorHum(), values.outdoorTemp());
    const double dAbsExtract = absoluteHumidity(values.extractHum(), values.extractTemp());

    m_Texts[BOX_OutdoorTemp] = oneDecimal(values.outdoorTemp());
    m_Texts[BOX_OutdoorHum] = QString::number(values.outdoorHum());
    m_Texts[BOX_OutdoorHumAbs] = oneDecimal(dAbsOutdoor);
    m_Texts[BOX_ExhaustTemp] = oneDecimal(values.exhaustTemp());
    m_Texts[BOX_ExtractTemp] = oneDecimal(values.extractTemp());
    m_Texts[BOX_ExtractHum] = QString::number(values.extractHum());
    m_Texts[BOX_ExtractHumAbs] = oneDecimal(dAbsExtract);
    m_Texts[BOX_ExtractAirFlow] = QString::number(values.extractAirFlow());
    m_Texts[BOX_SupplyTemp] = oneDecimal(values.supplyTempVirt());
    // Both fans move the same volume: the supply flow is the extract flow.
    m_Texts[BOX_SupplyAirFlow] = QString::number(values.extractAirFlow());
    // Without a CO2 sensor the box shows a dash, and the CO2 information button is made visible
    // below.
    m_Texts[BOX_CO2] = values.noCO2Sensor() ? QStringLiteral(" - ") : QString::number(values.co2());

    // Without an enthalpy exchanger no humidity is recovered; the button tells why.
    m_Visible[BOX_HumRecoveryCaption1] = true;
    m_Visible[BOX_HumRecoveryCaption2] = true;
    m_Visible[BOX_HumRecoveryState] = true;
    if (values.hasEnthalpyExchanger()) {
        m_bEnthalpyInfoVisible = false;
        // With an exchanger the state follows whether air is flowing; without one it is always
        // "inactive", and the enthalpy button is shown.
        m_Texts[BOX_HumRecoveryState] = values.isAirFlowActive()
            ? sceneText(QT_TRANSLATE_NOOP("COverviewScene", "active"))
            : sceneText(QT_TRANSLATE_NOOP("COverviewScene", "inactive"));
    } else {
        m_bEnthalpyInfoVisible = true;
        m_Texts[BOX_HumRecoveryState] = sceneText(QT_TRANSLATE_NOOP("COverviewScene", "inactive"));
    }
    m_bCO2InfoVisible = values.noCO2Sensor();

    updateHeatRecovery(values);

    // Filter lamps are written only for serial -1 or above 3999. For serial 3500 they keep what
    // they held, which after construction or resetForNewPort is the default lamp.
    if (nSerialNr == -1 || nSerialNr > 3999) {
        m_Lamps[BAR_FilterExtract] = m_FilterExtract.update(values.fanFlow(), values.fanExtractRPM());
        m_Lamps[BAR_FilterSupply] = m_FilterSupply.update(values.fanFlow(), values.fanSupplyRPM());
    }
    // These three lamps are always set without blinking here.
    m_Lamps[BAR_CO2] = SLampState { COverviewLampRules::co2Lamp(values.co2(), values.noCO2Sensor()), false };
    m_Lamps[BAR_Humidity] = SLampState { COverviewLampRules::humidityLamp(values.extractHum()), false };
    m_Lamps[BAR_WiFi] = SLampState { COverviewLampRules::wifiLamp(iRSSI, bWifiPolled), false };
}

void COverviewSceneState::updateHeatRecovery(const CFanValues& values)
{
    // With the summer bypass open, the percentage boxes are hidden, the captions read "Cooling
    // power", and the watt box shows coolingPower as sent.
    if (values.sumCoolBypassOpen()) {
        // Summer bypass: the air is cooled, not heated; no recovery percentage.
        m_Visible[BOX_RecoveryPercent] = false;
        m_Visible[BOX_RecoveryPercentUnit] = false;
        m_Texts[BOX_RecoveryCaption1] = sceneText(QT_TRANSLATE_NOOP("COverviewScene", "Cooling"));
        m_Texts[BOX_RecoveryCaption2] = sceneText(QT_TRANSLATE_NOOP("COverviewScene", "power"));
        m_Texts[BOX_RecoveryWatt] = QString::number(values.coolingPower());
        return;
    }
    m_Visible[BOX_RecoveryPercent] = true;
    m_Visible[BOX_RecoveryPercentUnit] = true;
    const int nWatt = values.heatRecoveryWatt();
    // The sign picks the caption and the box shows the amount: -250 W reads "Chill recovery" with
    // 250, and 250 W reads "Heat recovery" with 250.
    m_Texts[BOX_RecoveryCaption1] = nWatt < 0 ? sceneText(QT_TRANSLATE_NOOP("COverviewScene", "Chill"))
                                              : sceneText(QT_TRANSLATE_NOOP("COverviewScene", "Heat"));
    m_Texts[BOX_RecoveryCaption2] = sceneText(QT_TRANSLATE_NOOP("COverviewScene", "recovery"));
    m_Texts[BOX_RecoveryPercent] = QString::number(values.heatRecoveryPercent());
    m_Texts[BOX_RecoveryWatt] = QString::number(std::abs(nWatt));
}

void COverviewSceneState::resetForNewPort()
{
    // Texts and visibility stay; only the filter settling and the lamps start over.
    m_FilterExtract.reset();
    m_FilterSupply.reset();
    for (SLampState& lamp : m_Lamps)
        lamp = SLampState();
}
