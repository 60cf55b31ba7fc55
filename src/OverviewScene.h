#ifndef OVERVIEWSCENE_H
#define OVERVIEWSCENE_H

#include "OverviewSceneBase.h"
#include "OverviewSceneState.h"

#include <atomic>

class CPagePrompt;
class GraphicsSvgButton;

// The overview picture of a 100-family unit: outdoor and exhaust air on the
// left, extract and supply air on the right, heat and humidity recovery in
// the middle; bars for both filters, humidity, CO2 and WiFi; information
// buttons that explain a missing CO2 sensor or enthalpy exchanger.
class COverviewScene : public COverviewSceneBase
{
    Q_OBJECT

public:
    // pPrompt shows the information dialogs (message boxes when null);
    // pWifiPolled tells whether the supervisor has polled the WiFi signal
    // (the process-wide flag when null).
    explicit COverviewScene(QObject* parent = nullptr, CPagePrompt* pPrompt = nullptr,
                            const std::atomic<bool>* pWifiPolled = nullptr);

    using COverviewSceneBase::setCurrentValues;
    void setCurrentValues(const CFanValues& values, int nSerialNr, int iRSSI) override;

    CTrafficLightWidget* bar(COverviewSceneState::EBar bar) const { return m_pBars[bar]; }
    GraphicsSvgButton* co2InfoButton() const { return m_pBtnCO2Info; }
    GraphicsSvgButton* enthalpyInfoButton() const { return m_pBtnEnthalpyInfo; }
    const COverviewSceneState& state() const { return m_State; }

    // The two information messages (rich text) in the current language.
    static QString co2InfoMessage();
    static QString enthalpyInfoMessage();

public slots:
    void onComPortChanged(QString strComPort);
    void onSizeChanged(QSize size);

private:
    // The text boxes in index order, with what they show at first.
    static const SBox s_Boxes[COverviewSceneState::BOX_Count];

    void showCO2Info();
    void showEnthalpyInfo();
    void applyLamps();

    COverviewSceneState m_State;
    CTrafficLightWidget* m_pBars[COverviewSceneState::BAR_Count];
    GraphicsSvgButton* m_pBtnCO2Info;
    GraphicsSvgButton* m_pBtnEnthalpyInfo;
    CPagePrompt* m_pPrompt;
    const std::atomic<bool>* m_pWifiPolled;
};

#endif // OVERVIEWSCENE_H
