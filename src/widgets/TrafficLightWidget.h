#ifndef TRAFFICLIGHTWIDGET_H
#define TRAFFICLIGHTWIDGET_H

#include <QFrame>

class CFelLedWidget;
class QTimer;

// A row of four lamps (green, yellow, orange, red) of which at most one is lit,
// steadily or blinking: lit for 150 ms of every second. Its timer runs only
// while a lamp blinks.
class CTrafficLightWidget : public QFrame
{
    Q_OBJECT

public:
    enum ELed {
        LED_NONE = -1,
        LED_GREEN = 0,
        LED_YELLOW = 1,
        LED_ORANGE = 2,
        LED_RED = 3
    };
    Q_ENUM(ELed)
    static constexpr int LED_COUNT = 4;
    static constexpr int LIT_MS = 150;
    static constexpr int DARK_MS = 850;

    explicit CTrafficLightWidget(QWidget* parent = nullptr);

    int activeLed() const { return m_nActiveLed; }
    bool isBlinking() const { return m_nBlinkPhase != PHASE_STEADY; }
    // Lamp nIndex (0..3, left to right); nullptr outside.
    const CFelLedWidget* led(int nIndex) const;

public slots:
    void setActiveLed(CTrafficLightWidget::ELed led, bool bBlink);
    void setActiveLed(CTrafficLightWidget::ELed led);

private slots:
    void onTimer();

private:
    enum EBlinkPhase {
        PHASE_STEADY = 0,
        PHASE_DARK = 1,
        PHASE_LIT = 2
    };

    CFelLedWidget* m_pLeds[LED_COUNT];
    QTimer* m_pTimer;
    int m_nActiveLed = LED_NONE;
    int m_nBlinkPhase = PHASE_STEADY;
};

#endif // TRAFFICLIGHTWIDGET_H
