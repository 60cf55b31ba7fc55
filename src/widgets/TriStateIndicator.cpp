#include "TriStateIndicator.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>

namespace {

// The style sheet's box: margin-left 6, margin-top and -bottom 2, a 1 px
// border; plus a little air so that no glyph touches the border.
constexpr int kLeftPx = 6 + 1 + 2;
constexpr int kRightPx = 1 + 2;
constexpr int kTopPx = 2 + 1;
constexpr int kBottomPx = 2 + 1;
constexpr int kSmallestFontPx = 8;

} // namespace

CTriStateIndicator::CTriStateIndicator(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setState(ST_NEUTRAL, QString());
    setMinimumWidth(100);
}

QString CTriStateIndicator::stateColor(EState state)
{
    switch (state) {
    case ST_FAULT:
        return QStringLiteral("rgb( 224, 160, 160 )");
    case ST_NEUTRAL:
        return QStringLiteral("rgb( 160, 160, 160 )");
    default:
        return QStringLiteral("rgb( 160, 224, 160 )");
    }
}

void CTriStateIndicator::setState(EState state, QString strLabel)
{
    m_eState = state;
    applyStyle();
    setText(strLabel);
    fitFont();
}

// Selected by class name, so the rule reaches this label and none of the
// widgets a caller might place inside it. A fitted font size goes into the
// same rule: it must win over an application style sheet's font.
void CTriStateIndicator::applyStyle()
{
    QString strStyle = QStringLiteral("CTriStateIndicator { background-color: %1; text-align: center; "
                                      "margin-left: 6px; margin-top: 2px; margin-bottom: 2px; border-width: 1px; "
                                      "border-radius: 3px; border-style: solid; border-color: rgb(0, 0, 64);%2 }")
                           .arg(stateColor(m_eState),
                                m_nFittedFontPx > 0 ? QStringLiteral(" font-size: %1px;").arg(m_nFittedFontPx)
                                                    : QString());
    m_bFitting = true;
    setStyleSheet(strStyle);
    m_bFitting = false;
}

QRect CTriStateIndicator::textRoom() const
{
    return rect().adjusted(kLeftPx, kTopPx, -kRightPx, -kBottomPx);
}

QSize CTriStateIndicator::sizeHint() const
{
    QFont full = font();
    if (m_nFullFontPx > 0)
        full.setPixelSize(m_nFullFontPx);
    const QFontMetrics metrics(full);
    return QSize(metrics.horizontalAdvance(text()), metrics.height())
        + QSize(kLeftPx + kRightPx + 8, kTopPx + kBottomPx + 2);
}

QSize CTriStateIndicator::minimumSizeHint() const
{
    // The font shrinks to fit: a long error text must not widen the window.
    return QSize(minimumWidth(), QFontMetrics(font()).height() / 2 + kTopPx + kBottomPx);
}

void CTriStateIndicator::resizeEvent(QResizeEvent* pEvent)
{
    QLabel::resizeEvent(pEvent);
    fitFont();
}

void CTriStateIndicator::changeEvent(QEvent* pEvent)
{
    QLabel::changeEvent(pEvent);
    // A font handed down by the window or its style is the new full size.
    if (pEvent->type() == QEvent::FontChange && !m_bFitting && m_nFittedFontPx == 0)
        m_nFullFontPx = 0;
}

// The largest size up to the full one at which the whole text, descenders
// and umlauts included, lies inside the frame.
void CTriStateIndicator::fitFont()
{
    if (m_bFitting)
        return;
    ensurePolished();
    if (m_nFullFontPx <= 0)
        m_nFullFontPx = QFontInfo(font()).pixelSize();
    const QRect room = textRoom();
    QFont fitted = font();
    int nPx = m_nFullFontPx;
    for (; nPx > kSmallestFontPx; --nPx) {
        fitted.setPixelSize(nPx);
        const QFontMetrics metrics(fitted);
        if (metrics.horizontalAdvance(text()) <= room.width() && metrics.height() <= room.height())
            break;
    }
    const int nFitted = nPx == m_nFullFontPx ? 0 : nPx;
    if (nFitted == m_nFittedFontPx)
        return;
    m_nFittedFontPx = nFitted;
    applyStyle();
}
