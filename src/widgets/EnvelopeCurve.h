#ifndef ENVELOPECURVE_H
#define ENVELOPECURVE_H

#include <qwt_plot_curve.h>

#include <QPointF>
#include <QVector>

class CEnvelopeSeriesData;

// A line curve that draws, on each repaint, only the envelope of its points
// per pixel column of the canvas (CEnvelopeSeriesData), so a year of minute
// values costs no more to draw than a few points per column.
class CEnvelopeCurve : public QwtPlotCurve
{
public:
    CEnvelopeCurve(const QString& strTitle, const QVector<QPointF>& points);

    void drawSeries(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                    const QRectF& canvasRect, int from, int to) const override;

private:
    // Owned by the curve's series store; compared, never used, once the store
    // holds other data.
    CEnvelopeSeriesData* m_pEnvelope;
};

#endif // ENVELOPECURVE_H
