#include "GraphicsFieldCurves.h"

#include "EnvelopeCurve.h"

#include <qwt_plot.h>

#include <QPen>

CGraphicsFieldCurves::CGraphicsFieldCurves(const QString& strTitle, int nAxis, const QColor& color, QwtPlot* pPlot)
    : QObject(pPlot)
    , m_title(strTitle)
    , m_axis(nAxis)
    , m_color(color)
    , m_pPlot(pPlot)
{
}

CGraphicsFieldCurves::~CGraphicsFieldCurves()
{
    for (const SSegment& segment : m_segments) {
        segment.pCurve->detach();
        delete segment.pCurve;
    }
}

void CGraphicsFieldCurves::addSegment(const QVector<QPointF>& points, int nSpan)
{
    if (points.isEmpty())
        return;
    CEnvelopeCurve* pCurve = new CEnvelopeCurve(m_title, points);
    pCurve->setPen(QPen(m_color, 3, Qt::SolidLine));
    pCurve->setYAxis(m_axis);
    pCurve->setItemAttribute(QwtPlotItem::Legend, m_segments.isEmpty());
    pCurve->setLegendAttribute(QwtPlotCurve::LegendShowLine, true);
    pCurve->setLegendIconSize(QSize(24, 12));
    pCurve->attach(m_pPlot);
    m_segments.append(SSegment{ points.first().x(), points.last().x(), nSpan, pCurve });
}

QList<CGraphicsFieldCurves::SSegment> CGraphicsFieldCurves::segments(int nSpan) const
{
    QList<SSegment> result;
    for (const SSegment& segment : m_segments) {
        if (segment.nSpan == nSpan)
            result.append(segment);
    }
    return result;
}
