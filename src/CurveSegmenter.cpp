/*
 * Splits a stream of log rows into runs of points and hands each run to the sink. A run ends at a
 * missing value or at a time gap larger than the limit; finish hands over the last run.
 */
#include "CurveSegmenter.h"

#include "DataDictField.h"

#include <QtGlobal>
#include <utility>

CCurveSegmenter::CCurveSegmenter(int nGapSeconds, int nDataDictField, SegmentSink sink)
    : m_dGapMs(nGapSeconds * 1000.0)
    , m_nField(nDataDictField)
    , m_sink(std::move(sink))
{
}

void CCurveSegmenter::addRow(double dTimeMs, bool bValid, double dValue)
{
    const bool bMissing = isMissing(m_nField, bValid, dValue);
    // For example, with a gap of 600 s (600000 ms), rows at 0 and 700000 ms fall into separate
    // runs.
    if (!m_points.isEmpty() && (bMissing || (m_bHavePrevious && dTimeMs - m_dPreviousMs > m_dGapMs)))
        handOver();
    // The time is kept even for missing rows, so a gap is measured from the last row of any kind.
    m_dPreviousMs = dTimeMs;
    m_bHavePrevious = true;
    if (bMissing)
        return;
    m_points.append(QPointF(dTimeMs, dValue));
    m_bAnyPoint = true;
}

void CCurveSegmenter::finish()
{
    if (!m_points.isEmpty())
        handOver();
}

void CCurveSegmenter::handOver()
{
    QVector<QPointF> points;
    // The swap leaves m_points empty for the next run.
    points.swap(m_points);
    m_sink(std::move(points));
}

bool CCurveSegmenter::isMissing(int nDataDictField, bool bValid, double dValue)
{
    if (!bValid)
        return true;
    switch (nDataDictField) {
    case DDF_RecoveryPercent:
    case DDF_RecoveryWatt:
    case DDF_EnergyCooled:
        // For these three fields, a zero value counts as missing.
        return qFuzzyIsNull(dValue);
    default:
        return false;
    }
}

int CCurveSegmenter::gapSeconds(int nSpanCode)
{
    switch (nSpanCode) {
    case 0: return 9000;
    case 1: return 864000;
    case 2: return 25920000;
    // Any code other than 0, 1 or 2 gets 600 seconds.
    default: return 600;
    }
}
