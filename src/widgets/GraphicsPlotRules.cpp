#include "GraphicsPlotRules.h"

#include <QtGlobal>

CGraphicsPlotRules::EAxisChoice CGraphicsPlotRules::axisForUnit(const SAxisState& left, const SAxisState& right,
                                                                const QString& strUnit, bool* pbNew)
{
    *pbNew = false;
    if (left.bEnabled && left.strUnit == strUnit)
        return AxisLeft;
    if (right.bEnabled && right.strUnit == strUnit)
        return AxisRight;
    *pbNew = true;
    if (!left.bEnabled)
        return AxisLeft;
    if (!right.bEnabled)
        return AxisRight;
    *pbNew = false;
    return AxisNone;
}

QColor CGraphicsPlotRules::fieldColor(const QColor& groupColor, const QList<QColor>& usedColors)
{
    const QColor candidates[] = { groupColor, groupColor.darker(150), groupColor.lighter(150) };
    for (const QColor& color : candidates) {
        if (!usedColors.contains(color))
            return color;
    }
    return QColor(Qt::black);
}

void CGraphicsPlotRules::registerUnit(const QString& strUnit, double dLow, double dHigh)
{
    m_unitRanges.insert(strUnit, qMakePair(dLow, dHigh));
}

QPair<double, double> CGraphicsPlotRules::fixedRange(const QString& strUnit, double a, double b) const
{
    const QPair<double, double> range = m_unitRanges.value(strUnit, qMakePair(0.0, -1.0));
    return qMakePair(qMin(a, range.first), qMax(b, range.second));
}

QPair<double, double> CGraphicsPlotRules::zoomInterval(double x0, double x1)
{
    const double dRoom = (x1 - x0) / 10.0;
    double dFrom = x0 - dRoom;
    double dTo = x1 + dRoom;
    const double dMinMs = MinSpanSeconds * 1000.0;
    if (dTo - dFrom < dMinMs) {
        const double dMiddle = (dFrom + dTo) / 2.0;
        dFrom = dMiddle - dMinMs / 2.0;
        dTo = dMiddle + dMinMs / 2.0;
    }
    return qMakePair(dFrom, dTo);
}

bool CGraphicsPlotRules::zoomAllowed(double dSpanSeconds, double dFactor)
{
    const double dNewSpan = dFactor * dSpanSeconds;
    if (dFactor < 1.0 && dNewSpan < MinSpanSeconds)
        return false;
    if (dFactor > 1.0 && dNewSpan > MaxSpanSeconds)
        return false;
    return true;
}
