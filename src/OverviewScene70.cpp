/*
 * Shows a 70-family unit. The constructor builds the boxes from s_Boxes and two bars at the rows
 * in kBarY. Each value set goes through COverviewSceneState70, and the scene copies that state's
 * texts onto the boxes and its lamps onto the bars. A port change clears only the lamps; box texts
 * stay until the next set.
 */
#include "OverviewScene70.h"

#include "DataDictField.h"
#include "PC/FanValues70.h"
#include "TrafficLightWidget.h"

// Each row's position is its box index, which COverviewSceneState70::EBox relies on: row 3 is the
// extract temperature value, with its unit and abbreviation in rows 4 and 5. Every value box
// starts as noValueText.
const COverviewSceneBase::SBox COverviewScene70::s_Boxes[COverviewSceneState70::BOX_Count] = {
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene70", "Preferred Room (Bedroom)"), 0, 900, 195, 125, 0 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene70", "Outdoor Air Room (Floor)"), 0, 250, 735, 125, 0 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene70", "Extract"), 0, 1120, 300, 125, 7 },
    { BT_Value, nullptr, 0, 1050, 360, 100, 5 },
    { BT_Unit, nullptr, DDF_ExtractTemp, 1160, 360, 125, 0 },
    { BT_Abbreviation, nullptr, DDF_ExtractTemp, 1245, 360, 125, 1 },
    { BT_Value, nullptr, 0, 1050, 420, 100, 5 },
    { BT_Unit, nullptr, DDF_ExtractHum, 1160, 420, 125, 0 },
    { BT_Abbreviation, nullptr, DDF_ExtractHum, 1245, 420, 125, 1 },
    { BT_Value, nullptr, 0, 1050, 480, 100, 5 },
    { BT_Unit, nullptr, DDF_ExtractHumAbs, 1160, 480, 125, 0 },
    { BT_Value, nullptr, 0, 1050, 540, 100, 5 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene70", "VOC"), 0, 1160, 540, 125, 0 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene70", "(AQE)"), 0, 1245, 540, 125, 1 },
    { BT_Value, nullptr, 0, 1050, 600, 100, 5 },
    { BT_Unit, nullptr, DDF_ExtractAirFlow, 1160, 600, 125, 0 },
    { BT_Abbreviation, nullptr, DDF_ExtractAirFlow, 1245, 600, 125, 1 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene70", "Humidity"), 0, 1540, 420, 125, 0 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene70", "VOC Difference"), 0, 1540, 540, 125, 0 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene70", "Supply"), 0, 170, 300, 125, 7 },
    { BT_Value, nullptr, 0, 115, 360, 100, 6 },
    { BT_Unit, nullptr, DDF_SupplyTemp70, 225, 360, 125, 0 },
    { BT_Abbreviation, nullptr, DDF_SupplyTemp70, 310, 360, 125, 1 },
    { BT_Value, nullptr, 0, 115, 420, 100, 6 },
    { BT_Unit, nullptr, DDF_OutdoorHum, 225, 420, 125, 0 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene70", "(HSU)"), 0, 310, 420, 125, 1 },
    { BT_Value, nullptr, 0, 115, 480, 100, 6 },
    { BT_Unit, nullptr, DDF_OutdoorHumAbs, 225, 480, 125, 0 },
    { BT_Value, nullptr, 0, 115, 540, 100, 6 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene70", "VOC"), 0, 225, 540, 120, 0 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene70", "(AQS)"), 0, 310, 540, 125, 1 },
};

namespace {

// Bars in the order of COverviewSceneState70::EBar, with their rows.
const int kBarY[COverviewSceneState70::BAR_Count] = { 420, 540 };

} // namespace

COverviewScene70::COverviewScene70(QObject* parent)
    : COverviewSceneBase(parent)
{
    setupPicture(QStringLiteral(":/Pixmaps/Resources/Zyventplus.png"), 600);

    // The lambda captures nothing, so it converts to the function pointer addBoxes takes. Its tr
    // looks captions up in the COverviewScene70 context they were marked in.
    addBoxes(s_Boxes, COverviewSceneState70::BOX_Count, [](const char* pszText) { return tr(pszText); });
    // kBarY puts the bars on the same rows as the Humidity caption (420) and the VOC Difference
    // caption (540).
    for (int i = 0; i < COverviewSceneState70::BAR_Count; ++i)
        m_pBars[i] = addBar(kBarY[i]);
}

void COverviewScene70::setCurrentValues(const CFanValues70& values, int /*nSerialNr*/, int /*iRSSI*/)
{
    // valuesArrived comes first, so the boxes and bars are back at full opacity before the new
    // texts land.
    valuesArrived();
    m_State.update(values);
    // The hash keeps every box the state has ever written, and setBoxText skips a text that has
    // not changed, so only real changes refit a box.
    for (auto it = m_State.texts().cbegin(); it != m_State.texts().cend(); ++it)
        setBoxText(it.key(), it.value());
    applyLamps();
}

void COverviewScene70::applyLamps()
{
    for (int i = 0; i < COverviewSceneState70::BAR_Count; ++i) {
        const SLampState lamp = m_State.lamp(COverviewSceneState70::EBar(i));
        // nLed is cast straight to the widget's LED enum, so the lamp rules and the widget must
        // use the same numbering.
        m_pBars[i]->setActiveLed(CTrafficLightWidget::ELed(lamp.nLed), lamp.bBlink);
    }
}

void COverviewScene70::onComPortChanged(QString /*strComPort*/)
{
    // Box texts are left as they were; only the lamps return to their default state.
    m_State.resetForNewPort();
    applyLamps();
}
