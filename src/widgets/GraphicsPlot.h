#ifndef GRAPHICSPLOT_H
#define GRAPHICSPLOT_H

#include "GraphicsPlotRules.h"

#include <qwt_plot.h>

#include <QMap>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QVector>

class CGraphicsFieldCurves;
class QwtPlotGrid;

// The diagram: a date axis at the bottom, one y axis per unit (left and right,
// so at most two units), a legend with one entry per field. The wheel zooms
// the time axis (CGraphicsMagnifier), dragging scrolls. Fields are keyed by
// their abbreviation.
class CGraphicsPlot : public QwtPlot
{
public:
    explicit CGraphicsPlot(QWidget* parent = nullptr);
    ~CGraphicsPlot() override;

    // The range the axis of a unit always shows (see CGraphicsPlotRules).
    void registerUnit(const QString& strUnit, double dLow, double dHigh);
    // A unit whose axis follows its values closely within [low, high] (see CGraphicsPlotRules).
    void registerBoundedUnit(const QString& strUnit, double dLow, double dHigh);
    // Draws one gap-free piece of a field's values on the axis of its unit.
    // A new field gets the colour (or a darker or lighter shade of it, if
    // taken). False, and nothing drawn, when both axes show other units.
    // nSpan: -1 minute values, 0 quarter hour, 1 day, 2 month.
    bool addCurve(const QVector<QPointF>& points, const QString& strTitle, const QString& strUnit,
                  const QColor& color, int nSpan);
    // Takes a field's curves off; an axis that no field uses any more is free
    // for the next unit.
    void removeField(const QString& strTitle);
    // Takes every field off and frees both y axes.
    void removeAll();
    // Scales a y axis to its curves, widened to the unit's always-shown range.
    void updateAxis(int nAxis);
    int fieldCount() const { return m_fieldCurves.size(); }
    CGraphicsFieldCurves* fieldCurves(const QString& strTitle) const { return m_fieldCurves.value(strTitle); }
    // Shows [x0, x1] of the time axis with some room around it.
    void zoomTo(double x0, double x1);
    // The time axis shows all curves, or the current day when there are none.
    void fitTime();
    // The plot on the page's blue gradient, with a margin, for files and the clipboard.
    QPixmap renderToPixmap();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A style sheet sets the axes' fonts after they measured their labels.
    bool eventFilter(QObject* pWatched, QEvent* event) override;

private:
    int takeAxis(const QString& strUnit);
    void updateLegendTitles();
    void showToday();
    void fitTimeLabels();
    void freeAxis(int nAxis);

    QMap<QString, CGraphicsFieldCurves*> m_fieldCurves;
    CGraphicsPlotRules m_rules;
    QwtPlotGrid* m_pGrids[2] = { nullptr, nullptr }; // left, right
    bool m_bShowingToday = false;                    // the time axis shows the day, no data
};

#endif // GRAPHICSPLOT_H
