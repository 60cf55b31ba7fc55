#ifndef GRAPHICSMAGNIFIER_H
#define GRAPHICSMAGNIFIER_H

#include <qwt_plot_magnifier.h>

// Zooms the diagram's time axis, but never below 10 minutes or beyond 2555
// days: narrower there is nothing to see between minute values, wider the
// date labels and the data stop making sense.
class CGraphicsMagnifier : public QwtPlotMagnifier
{
    Q_OBJECT

public:
    explicit CGraphicsMagnifier(QWidget* pCanvas);

protected:
    void rescale(double factor) override;
};

#endif // GRAPHICSMAGNIFIER_H
