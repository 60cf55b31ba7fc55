/*
 * Paints the label as a round lamp. The setters store the colour or state and request a repaint.
 * paintEvent fills a circle with a radial gradient of the colour, much darker when switched off,
 * inside the largest square that fits and placed by the label's alignment.
 */
#include "FelLedWidget.h"

#include <QPainter>
#include <QRadialGradient>

CFelLedWidget::CFelLedWidget(QWidget* parent, const QColor& color, bool bSwitchedOn)
    : QLabel(parent)
    , m_bSwitchedOn(bSwitchedOn)
    , m_color(color)
{
}

void CFelLedWidget::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void CFelLedWidget::setSwitchedOn(bool bSwitchedOn)
{
    // An unchanged state returns early, so a slot fed the same value repeatedly causes no repaint.
    if (bSwitchedOn == m_bSwitchedOn)
        return;
    m_bSwitchedOn = bSwitchedOn;
    update();
}

void CFelLedWidget::paintEvent(QPaintEvent* /*event*/)
{
    const int s = qMin(width(), height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The lamp is drawn in a 100 x 100 square placed by the label's alignment.
    int x = 0;
    int y = 0;
    // Without a horizontal flag the square stays at x = 0. For example, a centred 60 x 20 label
    // gives s = 20 and x = 20.
    if (alignment() & Qt::AlignHCenter)
        x = (width() - s) / 2;
    else if (alignment() & Qt::AlignRight)
        x = width() - s;
    if (alignment() & Qt::AlignVCenter)
        y = (height() - s) / 2;
    else if (alignment() & Qt::AlignBottom)
        y = height() - s;
    painter.translate(x, y);
    painter.scale(s / 100.0, s / 100.0);

    const QColor c = m_bSwitchedOn ? m_color : m_color.darker(320);
    // The focal point (40, 40) lies up and left of the centre, so the lightest colour is
    // off-centre, as a highlight.
    QRadialGradient gradient(QPointF(50, 50), 43, QPointF(40, 40));
    gradient.setColorAt(0.1, c.lighter(180));
    gradient.setColorAt(0.8, c);
    gradient.setColorAt(1.0, c.darker(150));
    painter.setBrush(gradient);
    // The pixels (1, 1) to (98, 98) inclusive: a circle 98 units across,
    // centred on the gradient's centre (50, 50).
    painter.drawEllipse(QRectF(1, 1, 98, 98));
}
