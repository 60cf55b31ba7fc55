#ifndef OVERVIEWSCENE70_H
#define OVERVIEWSCENE70_H

#include "OverviewSceneBase.h"
#include "OverviewSceneState70.h"

// The overview picture of a 70-family unit, which sits in an inner wall
// between a preferred room (bedroom) and the room it takes its air from:
// supply air on the left, extract air on the right, bars for humidity and
// the air-quality difference.
class COverviewScene70 : public COverviewSceneBase
{
    Q_OBJECT

public:
    explicit COverviewScene70(QObject* parent = nullptr);

    using COverviewSceneBase::setCurrentValues;
    void setCurrentValues(const CFanValues70& values, int nSerialNr, int iRSSI) override;

    CTrafficLightWidget* bar(COverviewSceneState70::EBar bar) const { return m_pBars[bar]; }
    const COverviewSceneState70& state() const { return m_State; }

public slots:
    void onComPortChanged(QString strComPort);

private:
    // The text boxes in index order, with what they show at first.
    static const SBox s_Boxes[COverviewSceneState70::BOX_Count];

    void applyLamps();

    COverviewSceneState70 m_State;
    CTrafficLightWidget* m_pBars[COverviewSceneState70::BAR_Count];
};

#endif // OVERVIEWSCENE70_H
