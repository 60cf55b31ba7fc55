/*
 * Builds the overview picture of the 100 family: a background image, the text boxes from s_Boxes,
 * five lamp bars and two hidden info buttons. setCurrentValues hands the values to m_State, which
 * decides box texts, box visibility and lamps; the scene only copies those results onto its labels
 * and bars. A port change resets that state and applies the lamps again. The info buttons open
 * messages through the page prompt, whose texts come from translation keys with an English
 * fallback.
 */
#include "OverviewScene.h"

#include "DataDictField.h"
#include "GraphicsSvgButton.h"
#include "MakerAddresses.h"
#include "MainObject.h"
#include "PC/FanValues.h"
#include "PagePromptBoxes.h"
#include "TrafficLightWidget.h"

#include <QLabel>

// The array index is the box number that m_State uses, so moving an entry changes which label
// receives which text. Text entries carry a caption and 0; the others carry a data field or 0.
const COverviewSceneBase::SBox COverviewScene::s_Boxes[COverviewSceneState::BOX_Count] = {
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene", "Outdoor"), 0, 170, 130, 125, 7 },
    { BT_Value, nullptr, 0, 115, 180, 100, 2 },
    { BT_Unit, nullptr, DDF_OutdoorTemp, 225, 180, 125, 0 },
    { BT_Abbreviation, nullptr, DDF_OutdoorTemp, 280, 180, 125, 1 },
    { BT_Value, nullptr, 0, 115, 240, 100, 2 },
    { BT_Unit, nullptr, DDF_OutdoorHum, 225, 240, 125, 0 },
    { BT_Abbreviation, nullptr, DDF_OutdoorHum, 280, 240, 125, 1 },
    { BT_Value, nullptr, 0, 115, 300, 100, 2 },
    { BT_Unit, nullptr, DDF_OutdoorHumAbs, 225, 300, 125, 0 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene", "Exhaust"), 0, 170, 760, 125, 7 },
    { BT_Value, nullptr, 0, 115, 810, 100, 3 },
    { BT_Unit, nullptr, DDF_ExhaustTemp, 225, 810, 120, 0 },
    { BT_Abbreviation, nullptr, DDF_ExhaustTemp, 280, 810, 125, 1 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene", "2nd room"), 0, 715, 0, 125, 0 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene", "Heat"), 0, 810, 375, 125, 9 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene", "recovery"), 0, 810, 405, 125, 9 },
    { BT_Value, nullptr, 0, 810, 450, 100, 4 },
    { BT_Unit, nullptr, DDF_RecoveryWatt, 920, 450, 125, 0 },
    { BT_Value, nullptr, 0, 810, 510, 100, 4 },
    { BT_Unit, nullptr, DDF_RecoveryPercent, 920, 510, 125, 0 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene", "Humidity recovery 1"), 0, 810, 580, 125, 9 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene", "Humidity recovery 2"), 0, 810, 610, 125, 9 },
    { BT_Value, nullptr, 0, 810, 655, 135, 8 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene", "2nd room"), 0, 715, 940, 125, 0 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene", "Extract"), 0, 1245, 70, 125, 7 },
    { BT_Value, nullptr, 0, 1050, 120, 100, 5 },
    { BT_Unit, nullptr, DDF_ExtractTemp, 1160, 120, 125, 0 },
    { BT_Abbreviation, nullptr, DDF_ExtractTemp, 1245, 120, 125, 1 },
    { BT_Value, nullptr, 0, 1050, 180, 100, 5 },
    { BT_Unit, nullptr, DDF_ExtractHum, 1160, 180, 125, 0 },
    { BT_Abbreviation, nullptr, DDF_ExtractHum, 1245, 180, 125, 1 },
    { BT_Value, nullptr, 0, 1050, 240, 100, 5 },
    { BT_Unit, nullptr, DDF_ExtractHumAbs, 1160, 240, 125, 0 },
    { BT_Value, nullptr, 0, 1050, 300, 100, 5 },
    { BT_Unit, nullptr, DDF_CO2, 1160, 300, 125, 0 },
    { BT_Abbreviation, nullptr, DDF_CO2, 1245, 300, 125, 1 },
    { BT_Value, nullptr, 0, 1050, 360, 100, 5 },
    { BT_Unit, nullptr, DDF_ExtractAirFlow, 1160, 360, 125, 0 },
    { BT_Abbreviation, nullptr, DDF_ExtractAirFlow, 1245, 360, 125, 1 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene", "Filter"), 0, 1540, 120, 125, 0 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene", "WiFi"), 0, 1540, 455, 125, 0 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene", "Humidity"), 0, 1540, 180, 125, 0 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene", "CO2"), 0, 1540, 300, 125, 0 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene", "Supply"), 0, 1245, 750, 125, 7 },
    { BT_Value, nullptr, 0, 1050, 800, 100, 6 },
    { BT_Unit, nullptr, DDF_SupplyTempVirt, 1160, 800, 125, 0 },
    { BT_Abbreviation, nullptr, DDF_SupplyTempVirt, 1245, 800, 125, 1 },
    { BT_Value, nullptr, 0, 1050, 860, 100, 6 },
    { BT_Unit, nullptr, DDF_SupplyAirFlow, 1160, 860, 125, 0 },
    { BT_Abbreviation, nullptr, DDF_SupplyAirFlow, 1245, 860, 125, 1 },
    { BT_Text, QT_TRANSLATE_NOOP("COverviewScene", "Filter"), 0, 1540, 800, 125, 0 },
};

namespace {

// Bars in the order of COverviewSceneState::EBar, with their rows.
const int kBarY[COverviewSceneState::BAR_Count] = { 120, 800, 300, 180, 455 };

// The message keys are replaced by the translation files, whose texts end
// in a placeholder for the link to the maker's retrofit page; where no file
// translates them (a language we do not ship) the English text stands in.
QString infoMessage(const char* pszKey, const char* pszEnglishFirstLine)
{
    // The link is built first because both the translated and the fallback text need it.
    const QString strLink = CMakerAddresses::link(QLatin1String(CMakerAddresses::RetrofitPage));
    const QString strText = COverviewScene::tr(pszKey);
    // tr returns the key itself when no translation exists, so equality with the key marks a
    // missing translation.
    if (strText != QLatin1String(pszKey))
        return strText.arg(strLink);
    // For the CO2 key this gives the CO2 line, its "<br />", the retrofit sentence and the link.
    return QString::fromUtf8(pszEnglishFirstLine) + QStringLiteral("For information on retrofitting, please visit ")
        + strLink;
}

// Two captions are keys that the translation files replace (the English file
// too); where no file translates them, their English texts stand in.
QString boxText(const char* pszText)
{
    // Uses the same key comparison as infoMessage. Only the two humidity-recovery captions have
    // English fallbacks; any other untranslated caption is shown as written.
    const QString strText = COverviewScene::tr(pszText);
    if (strText != QLatin1String(pszText))
        return strText;
    if (qstrcmp(pszText, "Humidity recovery 1") == 0)
        return QStringLiteral("Humidity");
    if (qstrcmp(pszText, "Humidity recovery 2") == 0)
        return QStringLiteral("recovery");
    return strText;
}

} // namespace

COverviewScene::COverviewScene(QObject* parent, CPagePrompt* pPrompt, const std::atomic<bool>* pWifiPolled)
    : COverviewSceneBase(parent)
    , m_pPrompt(pPrompt ? pPrompt : CPagePromptBoxes::instance())
    , m_pWifiPolled(pWifiPolled ? pWifiPolled : &wifiDataPolled)
{
    m_pBtnCO2Info = new GraphicsSvgButton(QStringLiteral(":/Resources/information.svg"));
    m_pBtnEnthalpyInfo = new GraphicsSvgButton(QStringLiteral(":/Resources/information.svg"));

    setupPicture(QStringLiteral(":/Pixmaps/Resources/Zyvent100.png"), 900);

    // Each button stands right of what it explains: the CO2 bar's name, and
    // the state box of the humidity recovery (the caption above it is longer
    // in German than the room the picture leaves beside it).
    const struct
    {
        GraphicsSvgButton* pButton;
        QPointF pos;
    } buttons[] = { { m_pBtnCO2Info, QPointF(1612, 302) }, { m_pBtnEnthalpyInfo, QPointF(955, 657) } };
    for (const auto& button : buttons) {
        // Each button is scaled to 5% of its image and given z value 100, above the other items.
        // It stays hidden until setCurrentValues makes it visible.
        button.pButton->setScale(0.05);
        button.pButton->setPos(button.pos);
        addItem(button.pButton);
        button.pButton->setZValue(100);
        button.pButton->hide();
    }
    connect(m_pBtnCO2Info, &GraphicsSvgButton::clicked, this, &COverviewScene::showCO2Info);
    connect(m_pBtnEnthalpyInfo, &GraphicsSvgButton::clicked, this, &COverviewScene::showEnthalpyInfo);

    // Boxes come before bars; bar i is placed at row kBarY[i], so the index into m_pBars equals
    // the EBar value.
    addBoxes(s_Boxes, COverviewSceneState::BOX_Count, &boxText);
    for (int i = 0; i < COverviewSceneState::BAR_Count; ++i)
        m_pBars[i] = addBar(kBarY[i]);
}

void COverviewScene::setCurrentValues(const CFanValues& values, int nSerialNr, int iRSSI)
{
    valuesArrived();
    // The WiFi flag is read atomically once for each value set.
    m_State.update(values, nSerialNr, iRSSI, m_pWifiPolled->load());

    // Only the texts the state holds are set; boxes without an entry keep their previous text.
    for (auto it = m_State.texts().cbegin(); it != m_State.texts().cend(); ++it)
        setBoxText(it.key(), it.value());
    // Only these five boxes change visibility; all others stay as addBoxes left them.
    for (int nBox : { COverviewSceneState::BOX_RecoveryPercent, COverviewSceneState::BOX_RecoveryPercentUnit,
                      COverviewSceneState::BOX_HumRecoveryCaption1, COverviewSceneState::BOX_HumRecoveryCaption2,
                      COverviewSceneState::BOX_HumRecoveryState })
        m_labels.at(nBox)->setVisible(m_State.isBoxVisible(nBox));
    m_pBtnEnthalpyInfo->setVisible(m_State.isEnthalpyInfoVisible());
    m_pBtnCO2Info->setVisible(m_State.isCO2InfoVisible());
    applyLamps();
}

void COverviewScene::applyLamps()
{
    for (int i = 0; i < COverviewSceneState::BAR_Count; ++i) {
        const SLampState lamp = m_State.lamp(COverviewSceneState::EBar(i));
        // The lamp index is cast straight to the widget's LED enum, so both numberings must match,
        // including -1.
        m_pBars[i]->setActiveLed(CTrafficLightWidget::ELed(lamp.nLed), lamp.bBlink);
    }
}

void COverviewScene::onComPortChanged(QString /*strComPort*/)
{
    // The lamps are applied right after the reset, so the bars show the reset state before any new
    // values arrive.
    m_State.resetForNewPort();
    applyLamps();
}

void COverviewScene::onSizeChanged(QSize /*size*/)
{
}

QString COverviewScene::co2InfoMessage()
{
    // QT_TR_NOOP only marks the key for extraction; infoMessage translates it in the
    // COverviewScene context.
    return infoMessage(QT_TR_NOOP("co2_info_dialog_message"),
                       "Your device model does not include a CO\u2082 Sensor.<br />");
}

QString COverviewScene::enthalpyInfoMessage()
{
    return infoMessage(QT_TR_NOOP("enthalpy_info_dialog_message"),
                       "Your device model does not include a enthalpy heat exchanger.<br />");
}

void COverviewScene::showCO2Info()
{
    // Shown through whichever prompt the constructor chose.
    m_pPrompt->information(co2InfoMessage());
}

void COverviewScene::showEnthalpyInfo()
{
    m_pPrompt->information(enthalpyInfoMessage());
}
