#ifndef CURVESEGMENTER_H
#define CURVESEGMENTER_H

#include <QPointF>
#include <QVector>
#include <functional>

// Cuts the rows of one field and one log into the pieces a diagram draws as
// lines: a piece ends where a value is missing and where two rows lie further
// apart than the log's gap limit, so the plot shows holes instead of bridging
// them. Rows come in time order; x is the Qwt date value (milliseconds).
class CCurveSegmenter
{
public:
    // Receives each finished piece (never empty); it may keep the vector.
    using SegmentSink = std::function<void(QVector<QPointF>&& points)>;

    // nGapSeconds: the largest distance of two rows within one piece.
    // nDataDictField decides whether a 0 counts as a value (see isMissing).
    CCurveSegmenter(int nGapSeconds, int nDataDictField, SegmentSink sink);

    // bValid false: the row has no value (null or not a number).
    void addRow(double dTimeMs, bool bValid, double dValue);
    // Hands over the open piece.
    void finish();

    // Whether any row gave a point.
    bool hasPoints() const { return m_bAnyPoint; }

    // Heat recovery (percent and watts) and cooling energy are 0 where the
    // unit could not compute them: such a 0 is a gap, not a value.
    static bool isMissing(int nDataDictField, bool bValid, double dValue);
    // Ten times the log's interval: minute values (span code -1) 600 s,
    // quarter hour (0) 9000 s, day (1) 864000 s, month (2) 25920000 s.
    static int gapSeconds(int nSpanCode);

private:
    void handOver();

    const double m_dGapMs;
    const int m_nField;
    SegmentSink m_sink;
    QVector<QPointF> m_points;
    double m_dPreviousMs = 0;
    bool m_bHavePrevious = false;
    bool m_bAnyPoint = false;
};

#endif // CURVESEGMENTER_H
