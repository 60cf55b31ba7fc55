/*
 * Implements the diagram's rules as functions over explicit arguments and two unit tables. Axis
 * and colour choice take the plot's current state as input. fixedRange and boundedRange combine
 * the values' range with a unit's registered bounds. The time helpers compute zoom and day
 * intervals in Qwt milliseconds.
 */
#include "GraphicsPlotRules.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <qwt_date.h>

CGraphicsPlotRules::EAxisChoice CGraphicsPlotRules::axisForUnit(const SAxisState& left, const SAxisState& right,
                                                                const QString& strUnit, bool* pbNew)
{
    *pbNew = false;
    // An axis already titled with the unit is reused before a free one is taken, so one unit never
    // occupies both axes.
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
    // Both axes show other units, and *pbNew, set true above, is reset so AxisNone always comes
    // with false.
    return AxisNone;
}

QColor CGraphicsPlotRules::fieldColor(const QColor& groupColor, const QList<QColor>& usedColors)
{
    // The candidates are tried in order. With the group colour and its darker shade taken, the
    // lighter shade is returned.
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
    // An unknown unit gets (0, -1). So a = 5, b = 20 gives (0, 20), and a = -3, b = -2 gives (-3,
    // -1).
    const QPair<double, double> range = m_unitRanges.value(strUnit, qMakePair(0.0, -1.0));
    return qMakePair(qMin(a, range.first), qMax(b, range.second));
}

QPair<double, double> CGraphicsPlotRules::zoomInterval(double x0, double x1)
{
    // For x0 = 0 and x1 = 100000 ms the room is 10000, giving [-10000, 110000]. That is 120000 ms
    // wide, below 600000, so it becomes [-250000, 350000] around 50000.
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
    // Only shrinking below the minimum or growing past the maximum is refused. Factor 0.75 at 700
    // s gives 525 s and is refused, while growing from below the minimum is allowed.
    if (dFactor < 1.0 && dNewSpan < MinSpanSeconds)
        return false;
    if (dFactor > 1.0 && dNewSpan > MaxSpanSeconds)
        return false;
    return true;
}

void CGraphicsPlotRules::registerBoundedUnit(const QString& strUnit, double dLow, double dHigh)
{
    m_boundedUnits.insert(strUnit, qMakePair(dLow, dHigh));
}

QPair<double, double> CGraphicsPlotRules::boundedRange(const QString& strUnit, double dMin, double dMax) const
{
    // An unregistered unit uses the values themselves as bounds, so the margin is clipped away and
    // the range is [dMin, dMax].
    const QPair<double, double> bounds = m_boundedUnits.value(strUnit, qMakePair(dMin, dMax));
    // A twentieth of the values' spread, and never less than one unit, so a
    // flat line does not sit on the frame.
    const double dMargin = qMax(1.0, (dMax - dMin) / 20.0);
    // With bounds (0, 100) and values 40 to 100, the margin is 3: low becomes 37 and high stays
    // capped at 100. Only values beyond a bound extend past it.
    const double dLow = dMin >= bounds.first ? qMax(bounds.first, dMin - dMargin) : dMin - dMargin;
    const double dHigh = dMax <= bounds.second ? qMin(bounds.second, dMax + dMargin) : dMax + dMargin;
    return qMakePair(dLow, dHigh);
}

Qt::PenStyle CGraphicsPlotRules::spanPenStyle(int nSpan)
{
    switch (nSpan) {
    case 0: return Qt::DashLine;
    case 1: return Qt::DotLine;
    case 2: return Qt::DashDotLine;
    // Minute values (-1) and any unknown code are drawn solid.
    default: return Qt::SolidLine;
    }
}

QString CGraphicsPlotRules::spanName(int nSpan)
{
    // The texts of the page's check boxes, in their translation context.
    switch (nSpan) {
    case 0: return QCoreApplication::translate("CGraphicsTab", "1/4 Hour values");
    case 1: return QCoreApplication::translate("CGraphicsTab", "Day values");
    case 2: return QCoreApplication::translate("CGraphicsTab", "Month values");
    default: return QCoreApplication::translate("CGraphicsTab", "Minute values");
    }
}

QPair<double, double> CGraphicsPlotRules::dayInterval(const QDateTime& dtNow)
{
    // Both ends are built from dates at midnight, so a day with a daylight saving change spans 23
    // or 25 hours rather than a fixed 24.
    const QDateTime dtStart(dtNow.date(), QTime(0, 0), dtNow.timeSpec());
    const QDateTime dtEnd(dtNow.date().addDays(1), QTime(0, 0), dtNow.timeSpec());
    return qMakePair(QwtDate::toDouble(dtStart), QwtDate::toDouble(dtEnd));
}
