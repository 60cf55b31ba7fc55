#ifndef GRAPHICSPLOTRULES_H
#define GRAPHICSPLOTRULES_H

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// The diagram's rules without a widget: which y axis a unit gets, the range
// each axis always shows, the colour of a new field, how far the time axis may
// zoom. Time values are Qwt date values (milliseconds); spans in the limits
// are seconds.
class CGraphicsPlotRules
{
public:
    // The narrowest and the widest time span the diagram shows: 10 minutes
    // and 2555 days (7 years).
    static constexpr double MinSpanSeconds = 600.0;
    static constexpr double MaxSpanSeconds = 220752000.0;

    enum EAxisChoice {
        AxisNone = -1,
        AxisLeft = 0,
        AxisRight = 1
    };

    // One y axis as the plot has it: switched on and titled with a unit.
    struct SAxisState
    {
        bool bEnabled;
        QString strUnit;
    };

    // The axis that already shows the unit (left before right), else a
    // switched-off one (left before right), else none: a third unit is not drawn.
    // *pbNew tells whether the axis must be switched on and titled.
    static EAxisChoice axisForUnit(const SAxisState& left, const SAxisState& right, const QString& strUnit,
                                   bool* pbNew);

    // The colour of a field's group if no shown field has it yet, else that
    // colour darker by 150 %, else lighter by 150 %, else black.
    static QColor fieldColor(const QColor& groupColor, const QList<QColor>& usedColors);

    // Always-shown ranges: a unit's axis covers at least [low, high]; a pair
    // with high below low adds nothing but 0 when low is 0 (units registered
    // with high -9999 always include 0).
    void registerUnit(const QString& strUnit, double dLow, double dHigh);
    // [min(a, low), max(b, high)]; an unknown unit counts as low 0, high -1.
    QPair<double, double> fixedRange(const QString& strUnit, double a, double b) const;

    // A unit whose values lie in [low, high] (percentages): its axis covers
    // the values drawn and a small margin, not the whole scale, and does not
    // reach past [low, high] unless the values do.
    void registerBoundedUnit(const QString& strUnit, double dLow, double dHigh);
    bool isBoundedUnit(const QString& strUnit) const { return m_boundedUnits.contains(strUnit); }
    // The axis range of a bounded unit for values from dMin to dMax.
    QPair<double, double> boundedRange(const QString& strUnit, double dMin, double dMax) const;

    // How the lines of each log are drawn, so that one field from several
    // logs stays apart: minute values solid, quarter hours dashed, days
    // dotted, months dash-dotted (span codes -1 to 2).
    static Qt::PenStyle spanPenStyle(int nSpan);
    // The log's name for the legend, as its check box on the page says it.
    static QString spanName(int nSpan);
    // The time axis of a diagram without curves: the day of dtNow, midnight
    // to midnight (Qwt date values).
    static QPair<double, double> dayInterval(const QDateTime& dtNow);

    // The time interval that shows [x0, x1] with a tenth of its length of
    // room on each side, at least 10 minutes wide around its middle.
    static QPair<double, double> zoomInterval(double x0, double x1);
    // Whether the wheel may multiply the time span of dSpanSeconds by dFactor.
    static bool zoomAllowed(double dSpanSeconds, double dFactor);

private:
    QMap<QString, QPair<double, double>> m_unitRanges;
    QMap<QString, QPair<double, double>> m_boundedUnits;
};

#endif // GRAPHICSPLOTRULES_H
