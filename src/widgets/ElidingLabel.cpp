/*
 * When contentsRect is narrower than the text, the label draws the text cut off with an ellipsis
 * and offers the full text as a tool tip. Otherwise it leaves painting to QLabel. shownText is the
 * one place the cut is computed, so painting, isElided and the tip agree.
 */
#include "ElidingLabel.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace {
const int kShownLetters = 3;
}

CElidingLabel::CElidingLabel(QWidget* parent)
    : QLabel(parent)
{
}

QSize CElidingLabel::minimumSizeHint() const
{
    const QSize full = QLabel::minimumSizeHint();
    const QString strShort = text().left(kShownLetters) + QChar(0x2026);
    // For "Temperature", this measures "Tem…" plus the margin on both sides. qMin keeps a short
    // text from asking for more than QLabel would.
    const int nWidth = fontMetrics().horizontalAdvance(strShort) + 2 * margin();
    return QSize(qMin(full.width(), nWidth), full.height());
}

QString CElidingLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

bool CElidingLabel::isElided() const
{
    return shownText() != text();
}

void CElidingLabel::paintEvent(QPaintEvent* pEvent)
{
    if (!isElided()) {
        QLabel::paintEvent(pEvent);
        return;
    }
    QPainter painter(this);
    // Only the frame and the shortened text are drawn on this path.
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shownText(),
                          foregroundRole());
}

// Shortened, the label tells its whole text on hovering, before its own tip.
bool CElidingLabel::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::ToolTip && isElided()) {
        const QString strTip = toolTip().isEmpty() ? text() : text() + QLatin1Char('\n') + toolTip();
        QToolTip::showText(static_cast<QHelpEvent*>(pEvent)->globalPos(), strTip, this);
        return true;
    }
    return QLabel::event(pEvent);
}
