/*
 * Builds the row of lamp widgets and drives them from one single-shot timer that moves the blink
 * phase back and forth between dark and lit. setActiveLed records the lamp and its starting phase,
 * then calls onTimer directly. onTimer advances the phase, re-arms or stops the timer, and
 * repaints every lamp from the active index and the phase.
 */
#include "TrafficLightWidget.h"

#include "FelLedWidget.h"

#include <QHBoxLayout>
#include <QTimer>

CTrafficLightWidget::CTrafficLightWidget(QWidget* parent)
    : QFrame(parent)
{
    static const QColor Colors[LED_COUNT] = {
        QColor(0, 255, 0), QColor(220, 220, 0), QColor(255, 150, 20), QColor(255, 0, 0)
    };
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(8, 8, 8, 8);
    pLayout->setSpacing(3);
    for (int i = 0; i < LED_COUNT; ++i) {
        m_pLeds[i] = new CFelLedWidget(this, Colors[i], false);
        pLayout->addWidget(m_pLeds[i]);
    }
    // One single-shot timer, restarted for each phase: blinking switched off
    // and on again before a pending shot fires must not start a second rhythm.
    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this, &CTrafficLightWidget::onTimer);
}

const CFelLedWidget* CTrafficLightWidget::led(int nIndex) const
{
    return nIndex >= 0 && nIndex < LED_COUNT ? m_pLeds[nIndex] : nullptr;
}

void CTrafficLightWidget::setActiveLed(ELed led, bool bBlink)
{
    // Repeating the current lamp and mode returns early, so an identical call does not restart a
    // blinking lamp's rhythm.
    if (bBlink == isBlinking() && led == m_nActiveLed)
        return;
    // Blinking starts at PHASE_DARK so that the immediate onTimer call flips it to PHASE_LIT: the
    // lamp lights at once, for LIT_MS.
    m_nBlinkPhase = bBlink ? PHASE_DARK : PHASE_STEADY;
    m_nActiveLed = led;
    onTimer();
}

void CTrafficLightWidget::setActiveLed(ELed led)
{
    setActiveLed(led, false);
}

void CTrafficLightWidget::onTimer()
{
    if (m_nBlinkPhase == PHASE_LIT) {
        m_nBlinkPhase = PHASE_DARK;
        m_pTimer->start(DARK_MS);
    } else if (m_nBlinkPhase == PHASE_DARK) {
        m_nBlinkPhase = PHASE_LIT;
        m_pTimer->start(LIT_MS);
    } else {
        m_pTimer->stop();
    }
    // LED_NONE (-1) matches no index, so every lamp goes dark; during the dark phase every lamp is
    // off as well.
    for (int i = 0; i < LED_COUNT; ++i)
        m_pLeds[i]->setSwitchedOn(m_nBlinkPhase != PHASE_DARK && i == m_nActiveLed);
}
