#ifndef OVERVIEWSCENESTATE_H
#define OVERVIEWSCENESTATE_H

#include "OverviewLampRules.h"

#include <QHash>
#include <QString>

class CFanValues;

// What the overview picture of a 100-family unit shows for the value sets it
// has received: the texts of the value boxes, which boxes and information
// buttons are visible and the lamp of each bar. The scene only copies this
// onto its labels, buttons and bars.
class COverviewSceneState
{
public:
    // Text boxes whose text or visibility follows the values (scene indexes).
    enum EBox {
        BOX_OutdoorTemp = 1,
        BOX_OutdoorHum = 4,
        BOX_OutdoorHumAbs = 7,
        BOX_ExhaustTemp = 10,
        BOX_RecoveryCaption1 = 14,
        BOX_RecoveryCaption2 = 15,
        BOX_RecoveryWatt = 16,
        BOX_RecoveryPercent = 18,
        BOX_RecoveryPercentUnit = 19,
        BOX_HumRecoveryCaption1 = 20,
        BOX_HumRecoveryCaption2 = 21,
        BOX_HumRecoveryState = 22,
        BOX_ExtractTemp = 25,
        BOX_ExtractHum = 28,
        BOX_ExtractHumAbs = 31,
        BOX_CO2 = 33,
        BOX_ExtractAirFlow = 36,
        BOX_SupplyTemp = 44,
        BOX_SupplyAirFlow = 47,
        BOX_Count = 51
    };

    enum EBar {
        BAR_FilterExtract,
        BAR_FilterSupply,
        BAR_CO2,
        BAR_Humidity,
        BAR_WiFi,
        BAR_Count
    };

    COverviewSceneState();

    // One polled value set. The filter bars follow only units whose serial
    // number is -1 (unknown) or above 3999: older units have other fans.
    void update(const CFanValues& values, int nSerialNr, int iRSSI, bool bWifiPolled);
    // Another port: the bars go dark and the filters settle anew.
    void resetForNewPort();

    // Texts set by the last update; boxes not listed keep their text.
    const QHash<int, QString>& texts() const { return m_Texts; }
    QString text(int nBox) const { return m_Texts.value(nBox); }
    // Visibility of the boxes that can be hidden; true for every other box.
    bool isBoxVisible(int nBox) const { return m_Visible.value(nBox, true); }
    bool isCO2InfoVisible() const { return m_bCO2InfoVisible; }
    bool isEnthalpyInfoVisible() const { return m_bEnthalpyInfoVisible; }
    SLampState lamp(EBar bar) const { return m_Lamps[bar]; }

    const CFilterSettling& filterSettling(EBar bar) const
    {
        return bar == BAR_FilterSupply ? m_FilterSupply : m_FilterExtract;
    }

    // One decimal, as every temperature and absolute humidity is shown.
    static QString oneDecimal(double dValue);

private:
    void updateHeatRecovery(const CFanValues& values);

    QHash<int, QString> m_Texts;
    QHash<int, bool> m_Visible;
    bool m_bCO2InfoVisible = false;
    bool m_bEnthalpyInfoVisible = false;
    SLampState m_Lamps[BAR_Count];
    CFilterSettling m_FilterExtract;
    CFilterSettling m_FilterSupply;
};

#endif // OVERVIEWSCENESTATE_H
