/*
 * Lets the wheel zoom only while the new time span stays within the limits of CGraphicsPlotRules.
 * Otherwise the step is dropped and the axis is unchanged.
 */
#include "GraphicsMagnifier.h"

#include "GraphicsPlotRules.h"

#include <qwt_plot.h>
#include <qwt_scale_div.h>

CGraphicsMagnifier::CGraphicsMagnifier(QWidget* pCanvas)
    : QwtPlotMagnifier(pCanvas)
{
}

void CGraphicsMagnifier::rescale(double factor)
{
    const QwtPlot* pPlot = plot();
    if (!pPlot)
        return;
    // Date values are milliseconds.
    const double dSpanSeconds = pPlot->axisScaleDiv(QwtPlot::xBottom).range() / 1000.0;
    if (CGraphicsPlotRules::zoomAllowed(dSpanSeconds, factor))
        QwtPlotMagnifier::rescale(factor);
}
