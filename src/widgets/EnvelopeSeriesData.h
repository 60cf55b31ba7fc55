#ifndef ENVELOPESERIESDATA_H
#define ENVELOPESERIESDATA_H

#include <qwt_series_data.h>

#include <QPointF>
#include <QRectF>
#include <QVector>

class QwtScaleMap;

// The points of one curve as Qwt sees them. Qwt maps and strokes every point
// it is given, although a year of minute values puts hundreds of them into
// each pixel column. While a view is set, this data hands out only an
// envelope per pixel column, taken from the points in their order: the
// column's first point, its lowest and its highest point and its last point.
// Within a column the line through all points only runs up and down between
// the lowest and the highest value, and it enters and leaves the column at
// its first and last point, so the stroked envelope covers the same pixels
// while the work follows the canvas width. (Qwt strokes a long line in pieces
// of a few points, each with its own square caps; where those pieces end
// differs, so a pixel at the tip of a column may differ.) The lowest and
// highest point of a column come from a pyramid of block minima and maxima
// built once, column bounds from binary searches.
//
// Points need not be sorted by x (a local time stamp repeats an hour when
// daylight saving ends): each stretch of rising x is treated on its own, and
// the jumps between stretches are kept.
class CEnvelopeSeriesData : public QwtSeriesData<QPointF>
{
public:
    explicit CEnvelopeSeriesData(const QVector<QPointF>& points);

    // The envelope while a view is set, all points otherwise.
    size_t size() const override;
    QPointF sample(size_t i) const override;
    // Of all points; computed once.
    QRectF boundingRect() const override;

    // Envelope for the painter columns between dLeft and dRight (painter
    // coordinates of xMap). bRound: the painter rounds to whole pixels (raster
    // painting), so a column is one pixel; otherwise a quarter pixel.
    // Repeated calls with the same map and window reuse the last envelope.
    void setView(const QwtScaleMap& xMap, double dLeft, double dRight, bool bRound);
    void clearView();

    // The column of x under the view's map and rounding (as setView uses it).
    static qint64 column(const QwtScaleMap& xMap, double x, bool bRound);

private:
    static constexpr int Branching = 16;

    void buildPyramid();
    void appendRun(int nBegin, int nEnd);
    void appendIndex(int i);
    void rangeMinMax(int nBegin, int nEnd, int* pnMin, int* pnMax) const;

    QVector<QPointF> m_points;
    QVector<int> m_runStarts; // first index of each stretch of rising x
    // Level k: the index of the lowest and of the highest
    // point of each block of Branching^(k+1) points.
    QVector<QVector<int>> m_blockMins;
    QVector<QVector<int>> m_blockMaxs;

    // The view and its envelope.
    bool m_bView = false;
    bool m_bCached = false;
    double m_dS1 = 0, m_dS2 = 0, m_dP1 = 0, m_dP2 = 0, m_dLeft = 0, m_dRight = 0;
    bool m_bRound = false;
    QVector<QPointF> m_envelope;

    // Used while building the envelope.
    const QwtScaleMap* m_pMap = nullptr;
    qint64 m_nKeyFirst = 0;
    qint64 m_nKeyLast = 0;
    int m_nKeySign = 1;
    int m_nLastIndex = -1;
};

#endif // ENVELOPESERIESDATA_H
