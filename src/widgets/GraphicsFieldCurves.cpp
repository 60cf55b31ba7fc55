/*
 * Keeps the curves of one field. addSegment builds an envelope curve for each gap-free stretch,
 * styles it by span code, attaches it to the plot and records its x range. The queries walk
 * m_segments in insertion order. Legend entry and title are per span code, and only a span's first
 * segment gets them. The destructor detaches and deletes every curve it created.
 */
#include "GraphicsFieldCurves.h"

#include "EnvelopeCurve.h"
#include "GraphicsPlotRules.h"

#include <qwt_plot.h>

#include <QPen>

// The plot is also the QObject parent, so this object goes away with the plot at the latest.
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
    // No curve for an empty stretch, so every stored segment has a first and last point for
    // dFirstX and dLastX.
    if (points.isEmpty())
        return;
    CEnvelopeCurve* pCurve = new CEnvelopeCurve(m_title, points);
    pCurve->setPen(QPen(m_color, 3, CGraphicsPlotRules::spanPenStyle(nSpan)));
    pCurve->setYAxis(m_axis);
    // spans() is read before this segment is appended, so only the first segment of a span code
    // shows in the legend. A second minute stretch finds -1 already listed.
    pCurve->setItemAttribute(QwtPlotItem::Legend, !spans().contains(nSpan));
    pCurve->setLegendAttribute(QwtPlotCurve::LegendShowLine, true);
    // Long enough to show a dash and a gap of every line style.
    pCurve->setLegendIconSize(QSize(40, 12));
    pCurve->attach(m_pPlot);
    m_segments.append(SSegment { points.first().x(), points.last().x(), nSpan, pCurve });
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

QList<int> CGraphicsFieldCurves::spans() const
{
    QList<int> result;
    for (const SSegment& segment : m_segments) {
        if (!result.contains(segment.nSpan))
            result.append(segment.nSpan);
    }
    return result;
}

void CGraphicsFieldCurves::setLegendTitles(bool bWithLog)
{
    // Only the first segment of each span code is titled, which is the one shown in the legend.
    QList<int> titled;
    for (const SSegment& segment : m_segments) {
        if (titled.contains(segment.nSpan))
            continue;
        titled.append(segment.nSpan);
        segment.pCurve->setTitle(bWithLog ? QStringLiteral("%1 (%2)").arg(m_title, CGraphicsPlotRules::spanName(segment.nSpan))
                                          : m_title);
    }
}

bool CGraphicsFieldCurves::valueRange(double* pdMin, double* pdMax) const
{
    bool bAny = false;
    for (const SSegment& segment : m_segments) {
        const QRectF bounds = segment.pCurve->boundingRect();
        if (bounds.width() < 0 || bounds.height() < 0) // no points
            continue;
        *pdMin = bAny ? qMin(*pdMin, bounds.top()) : bounds.top();
        *pdMax = bAny ? qMax(*pdMax, bounds.bottom()) : bounds.bottom();
        bAny = true;
    }
    return bAny;
}
