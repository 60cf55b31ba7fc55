#ifndef OVERVIEWSCENESTATE70_H
#define OVERVIEWSCENESTATE70_H

#include "OverviewLampRules.h"

#include <QHash>
#include <QString>

class CFanValues70;

// What the overview picture of a 70-family unit shows for its last value set:
// the texts of the value boxes and the lamps of the humidity and VOC bars.
class COverviewSceneState70
{
public:
    enum EBox {
        BOX_ExtractTemp = 3,
        BOX_ExtractHum = 6,
        BOX_ExtractHumAbs = 9,
        BOX_ExtractAirQuality = 11,
        BOX_AirFlow = 14,
        BOX_SupplyTemp = 20,
        BOX_SupplyHum = 23,
        BOX_SupplyHumAbs = 26,
        BOX_SupplyAirQuality = 28,
        BOX_Count = 31
    };

    enum EBar {
        BAR_Humidity,
        BAR_VOC,
        BAR_Count
    };

    void update(const CFanValues70& values);
    void resetForNewPort();

    const QHash<int, QString>& texts() const { return m_Texts; }
    QString text(int nBox) const { return m_Texts.value(nBox); }
    SLampState lamp(EBar bar) const { return m_Lamps[bar]; }

private:
    QHash<int, QString> m_Texts;
    SLampState m_Lamps[BAR_Count];
};

#endif // OVERVIEWSCENESTATE70_H
