#include "EnvelopeCurve.h"

#include "EnvelopeSeriesData.h"

#include <qwt_painter.h>

#include <QPainter>
#include <QtGlobal>

CEnvelopeCurve::CEnvelopeCurve(const QString& strTitle, const QVector<QPointF>& points)
    : QwtPlotCurve(strTitle)
    , m_pEnvelope(new CEnvelopeSeriesData(points))
{
    setData(m_pEnvelope);
}

void CEnvelopeCurve::drawSeries(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                                const QRectF& canvasRect, int from, int to) const
{
    // Partial draws (index ranges of all points) and replaced data go the usual way.
    if (!painter || data() != m_pEnvelope || from != 0 || to >= 0 || style() != Lines || symbol()) {
        QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, from, to);
        return;
    }
    // Qwt clips the line a pen width outside the canvas; columns a little
    // further out still count, so nothing that reaches the canvas is lost.
    const double dMargin = qMax(1.0, pen().widthF()) + 2.0;
    m_pEnvelope->setView(xMap, canvasRect.left() - dMargin, canvasRect.right() + dMargin,
                         QwtPainter::roundingAlignment(painter));
    QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, 0, -1);
    m_pEnvelope->clearView();
}
