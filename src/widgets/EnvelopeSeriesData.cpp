#include "EnvelopeSeriesData.h"

#include <qwt_scale_map.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Pixel positions far off the canvas are clamped so that they stay integers.
const double FarOff = 1e15;

// The first index in [nBegin, nEnd) for which pred is false; pred is true on a
// prefix of the range.
template <class Pred>
int partitionPoint(int nBegin, int nEnd, Pred pred)
{
    while (nBegin < nEnd) {
        const int nMiddle = nBegin + (nEnd - nBegin) / 2;
        if (pred(nMiddle))
            nBegin = nMiddle + 1;
        else
            nEnd = nMiddle;
    }
    return nBegin;
}
}

CEnvelopeSeriesData::CEnvelopeSeriesData(const QVector<QPointF>& points)
    : m_points(points)
{
    const int n = m_points.size();
    if (n == 0) {
        d_boundingRect = QRectF(1.0, 1.0, -2.0, -2.0);
        return;
    }
    double dMinX = m_points[0].x(), dMaxX = dMinX;
    double dMinY = m_points[0].y(), dMaxY = dMinY;
    m_runStarts.append(0);
    for (int i = 1; i < n; ++i) {
        const QPointF& p = m_points[i];
        dMinX = std::min(dMinX, p.x());
        dMaxX = std::max(dMaxX, p.x());
        dMinY = std::min(dMinY, p.y());
        dMaxY = std::max(dMaxY, p.y());
        if (p.x() < m_points[i - 1].x())
            m_runStarts.append(i);
    }
    d_boundingRect = QRectF(dMinX, dMinY, dMaxX - dMinX, dMaxY - dMinY);
    buildPyramid();
}

void CEnvelopeSeriesData::buildPyramid()
{
    // Level 0 is built from the points, every further level from the one below.
    int nLower = m_points.size();
    const QVector<int>* pLowerMins = nullptr;
    const QVector<int>* pLowerMaxs = nullptr;
    while (nLower > 1 || m_blockMins.isEmpty()) {
        QVector<int> mins((nLower + Branching - 1) / Branching);
        QVector<int> maxs(mins.size());
        for (int nBlock = 0; nBlock < mins.size(); ++nBlock) {
            const int nBegin = nBlock * Branching;
            const int nEnd = std::min(nLower, nBegin + Branching);
            int nMin = pLowerMins ? (*pLowerMins)[nBegin] : nBegin;
            int nMax = pLowerMaxs ? (*pLowerMaxs)[nBegin] : nBegin;
            for (int i = nBegin + 1; i < nEnd; ++i) {
                const int nMinCandidate = pLowerMins ? (*pLowerMins)[i] : i;
                const int nMaxCandidate = pLowerMaxs ? (*pLowerMaxs)[i] : i;
                if (m_points[nMinCandidate].y() < m_points[nMin].y())
                    nMin = nMinCandidate;
                if (m_points[nMaxCandidate].y() > m_points[nMax].y())
                    nMax = nMaxCandidate;
            }
            mins[nBlock] = nMin;
            maxs[nBlock] = nMax;
        }
        m_blockMins.append(mins);
        m_blockMaxs.append(maxs);
        pLowerMins = &m_blockMins.last();
        pLowerMaxs = &m_blockMaxs.last();
        nLower = mins.size();
    }
}

size_t CEnvelopeSeriesData::size() const
{
    return m_bView ? size_t(m_envelope.size()) : size_t(m_points.size());
}

QPointF CEnvelopeSeriesData::sample(size_t i) const
{
    return m_bView ? m_envelope[int(i)] : m_points[int(i)];
}

QRectF CEnvelopeSeriesData::boundingRect() const
{
    return d_boundingRect;
}

qint64 CEnvelopeSeriesData::column(const QwtScaleMap& xMap, double x, bool bRound)
{
    double t = xMap.transform(x);
    if (!(t > -FarOff))
        t = -FarOff;
    else if (t > FarOff)
        t = FarOff;
    // Qwt rounds halves away from zero, as std::round does.
    return bRound ? qint64(std::round(t)) : qint64(std::floor(4.0 * t));
}

void CEnvelopeSeriesData::setView(const QwtScaleMap& xMap, double dLeft, double dRight, bool bRound)
{
    m_bView = true;
    if (m_bCached && m_dS1 == xMap.s1() && m_dS2 == xMap.s2() && m_dP1 == xMap.p1() && m_dP2 == xMap.p2()
        && m_dLeft == dLeft && m_dRight == dRight && m_bRound == bRound)
        return;
    m_bCached = true;
    m_dS1 = xMap.s1();
    m_dS2 = xMap.s2();
    m_dP1 = xMap.p1();
    m_dP2 = xMap.p2();
    m_dLeft = dLeft;
    m_dRight = dRight;
    m_bRound = bRound;

    // Columns grow with x when the map does; keys are columns turned so that
    // they always grow with x.
    m_nKeySign = ((m_dP2 - m_dP1) * (m_dS2 - m_dS1) >= 0) ? 1 : -1;
    const double dScale = bRound ? 1.0 : 4.0;
    const qint64 nFirst = qint64(std::floor(std::max(-FarOff, std::min(dLeft, dRight) * dScale)));
    const qint64 nLast = qint64(std::ceil(std::min(FarOff, std::max(dLeft, dRight) * dScale)));
    m_nKeyFirst = m_nKeySign > 0 ? nFirst : -nLast;
    m_nKeyLast = m_nKeySign > 0 ? nLast : -nFirst;

    m_pMap = &xMap;
    m_envelope.clear();
    m_nLastIndex = -1;
    for (int nRun = 0; nRun < m_runStarts.size(); ++nRun) {
        const int nEnd = nRun + 1 < m_runStarts.size() ? m_runStarts[nRun + 1] : m_points.size();
        appendRun(m_runStarts[nRun], nEnd);
    }
    m_pMap = nullptr;
}

void CEnvelopeSeriesData::clearView()
{
    m_bView = false;
}

// One stretch of rising x: its first point, the last point before the
// window, the envelope of every column in the window, the first point after
// it and the stretch's last point. What lies between those outside points
// is off the canvas on one side, and so is the straight line that replaces it.
void CEnvelopeSeriesData::appendRun(int nBegin, int nEnd)
{
    const QwtScaleMap& xMap = *m_pMap;
    const bool bRound = m_bRound;
    const int nSign = m_nKeySign;
    auto key = [&](int i) { return nSign * column(xMap, m_points[i].x(), bRound); };
    const qint64 nKeyFirst = m_nKeyFirst;
    const qint64 nKeyLast = m_nKeyLast;

    const int nIn = partitionPoint(nBegin, nEnd, [&](int i) { return key(i) < nKeyFirst; });
    const int nOut = partitionPoint(nIn, nEnd, [&](int i) { return key(i) <= nKeyLast; });

    appendIndex(nBegin);
    if (nIn > nBegin)
        appendIndex(nIn - 1);
    int nGroup = nIn;
    while (nGroup < nOut) {
        // The column's end: gallop, then bisect, so a column costs the
        // logarithm of its own point count.
        const qint64 nKey = key(nGroup);
        int nLow = nGroup + 1;
        int nHigh = nOut;
        for (int nStep = 1;; nStep *= 2) {
            const int nProbe = nGroup + nStep;
            if (nProbe >= nOut)
                break;
            if (key(nProbe) > nKey) {
                nHigh = nProbe;
                break;
            }
            nLow = nProbe + 1;
            if (nStep > nOut - nGroup)
                break;
        }
        const int nGroupEnd = partitionPoint(nLow, nHigh, [&](int i) { return key(i) <= nKey; });
        appendIndex(nGroup);
        if (nGroupEnd - nGroup > 2) {
            int nMin, nMax;
            rangeMinMax(nGroup + 1, nGroupEnd - 1, &nMin, &nMax);
            appendIndex(std::min(nMin, nMax));
            appendIndex(std::max(nMin, nMax));
        }
        appendIndex(nGroupEnd - 1);
        nGroup = nGroupEnd;
    }
    if (nOut < nEnd)
        appendIndex(nOut);
    appendIndex(nEnd - 1);
}

void CEnvelopeSeriesData::appendIndex(int i)
{
    if (i == m_nLastIndex)
        return;
    m_envelope.append(m_points[i]);
    m_nLastIndex = i;
}

void CEnvelopeSeriesData::rangeMinMax(int nBegin, int nEnd, int* pnMin, int* pnMax) const
{
    int nMin = nBegin, nMax = nBegin;
    auto take = [&](int nMinCandidate, int nMaxCandidate) {
        if (m_points[nMinCandidate].y() < m_points[nMin].y())
            nMin = nMinCandidate;
        if (m_points[nMaxCandidate].y() > m_points[nMax].y())
            nMax = nMaxCandidate;
    };
    while (nBegin < nEnd && nBegin % Branching) {
        take(nBegin, nBegin);
        ++nBegin;
    }
    while (nBegin < nEnd && nEnd % Branching) {
        --nEnd;
        take(nEnd, nEnd);
    }
    nBegin /= Branching;
    nEnd /= Branching;
    for (int nLevel = 0; nBegin < nEnd; ++nLevel) {
        const QVector<int>& mins = m_blockMins[nLevel];
        const QVector<int>& maxs = m_blockMaxs[nLevel];
        while (nBegin < nEnd && nBegin % Branching) {
            take(mins[nBegin], maxs[nBegin]);
            ++nBegin;
        }
        while (nBegin < nEnd && nEnd % Branching) {
            --nEnd;
            take(mins[nEnd], maxs[nEnd]);
        }
        nBegin /= Branching;
        nEnd /= Branching;
    }
    *pnMin = nMin;
    *pnMax = nMax;
}
