/*
 * Tests CGraphicsPlot, a Qwt plot that gives each registered unit a y axis, left first and then
 * right, and refuses curves of a third unit. Curves are added per field and per span, where -1
 * marks minute values and 1 day values. Each field gathers its segments and gets one legend entry
 * per span, and a grid is added for each axis in use. Removing a unit's last field, or calling
 * removeAll, frees the axis, its grid and the legend entries. The tests also check the minimum
 * axis ranges, zoomTo margins, wheel zoom limits and the rendered picture. init builds a fresh 800
 * x 400 plot with °C and ppm registered for each test, and cleanup deletes it.
 */
#include "DataDict.h"
#include "EnvelopeCurve.h"
#include "GraphicsFieldCurves.h"
#include "GraphicsPlot.h"

#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_grid.h>
#include <qwt_scale_div.h>

#include <QApplication>
#include <QWheelEvent>
#include <QtTest>

namespace {
// These colours are passed to addCurve and compared against the curve pens.
const QColor Supply(128, 0, 0);
const QColor Extract(128, 128, 0);
// X values are milliseconds, so one minute is 60000.
const double Minute = 60000.0;

// n points one minute apart from t0 (minutes), values from v0 in steps of dv.
QVector<QPointF> line(double t0, int n, double v0, double dv = 0.5)
{
    QVector<QPointF> points;
    // For example, line(20, 5, 21) gives x from 20 to 24 minutes and y values 21, 21.5 and so on
    // up to 23.
    for (int i = 0; i < n; ++i)
        points.append(QPointF((t0 + i) * Minute, v0 + i * dv));
    return points;
}

QStringList legendTexts(const CGraphicsPlot& plot)
{
    // The legend deletes the labels of removed items later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList texts;
    const QwtLegend* pLegend = qobject_cast<const QwtLegend*>(plot.legend());
    // The labels are found as children of the legend's contents widget and are sorted, so the
    // order in which they were added does not matter.
    for (const QwtLegendLabel* pLabel : pLegend->contentsWidget()->findChildren<QwtLegendLabel*>())
        texts << pLabel->text().text();
    texts.sort();
    return texts;
}

QStringList gridTitles(const CGraphicsPlot& plot)
{
    QStringList titles;
    // Grids are found by their run-time type, and their titles name the axis they belong to.
    for (const QwtPlotItem* pItem : plot.itemList(QwtPlotItem::Rtti_PlotGrid))
        titles << pItem->title().text();
    titles.sort();
    return titles;
}

double spanSeconds(const CGraphicsPlot& plot)
{
    // The bottom axis range, converted from milliseconds to seconds.
    return plot.axisScaleDiv(QwtPlot::xBottom).range() / 1000.0;
}

void wheel(CGraphicsPlot& plot, int nDelta)
{
    QWidget* pCanvas = plot.canvas();
    // The wheel event is sent at the centre of the canvas with a vertical angle delta; the tests
    // use a negative delta to zoom in.
    const QPointF centre(pCanvas->width() / 2.0, pCanvas->height() / 2.0);
    QWheelEvent event(centre, pCanvas->mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, nDelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pCanvas, &event);
}
}

// The diagram widget: axes per unit, legend entries per field, colours,
// ranges, zoom limits and the picture.
class tst_GraphicsPlot : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void twoUnitsFillBothAxesAThirdIsDropped();
    void oneLegendEntryPerFieldAndLog();
    void secondFieldOfAGroupIsDarker();
    void removingAUnitsLastFieldFreesItsAxis();
    void removeAllFreesEverything();
    void temperatureAxisShowsAtLeastMinus10To30();
    void zoomToLeavesRoomAndKeepsTenMinutes();
    void wheelStopsAtTenMinutesAnd2555Days_data();
    void wheelStopsAtTenMinutesAnd2555Days();
    void pictureHasAMarginAndTheGradient();

private:
    CGraphicsPlot* m_pPlot = nullptr;
};

void tst_GraphicsPlot::init()
{
    m_pPlot = new CGraphicsPlot;
    // registerUnit sets the least range an axis shows: -10 to 30 for °C and 300 to 1500 for ppm.
    m_pPlot->registerUnit(QStringLiteral("°C"), -10.0, 30.0);
    m_pPlot->registerUnit(QStringLiteral("ppm"), 300.0, 1500.0);
    m_pPlot->resize(800, 400);
}

void tst_GraphicsPlot::cleanup()
{
    delete m_pPlot;
    m_pPlot = nullptr;
}

void tst_GraphicsPlot::twoUnitsFillBothAxesAThirdIsDropped()
{
    QVERIFY(!m_pPlot->axisEnabled(QwtPlot::yLeft));
    QVERIFY(!m_pPlot->axisEnabled(QwtPlot::yRight));
    QVERIFY(m_pPlot->addCurve(line(0, 10, 20), "TEX", "°C", Extract, -1));
    // The first unit takes the left axis and the second unit the right one.
    QVERIFY(m_pPlot->addCurve(line(0, 10, 800, 10), "CO2", "ppm", Extract, -1));
    // A field of a unit that already has an axis reuses that axis.
    QVERIFY(m_pPlot->addCurve(line(0, 10, 5), "TOU", "°C", QColor(0, 128, 0), -1));
    // With both axes taken, a third unit makes addCurve return false, and no field is created.
    QVERIFY(!m_pPlot->addCurve(line(0, 10, 45), "HEX", "%", Extract, -1));

    QVERIFY(m_pPlot->axisEnabled(QwtPlot::yLeft));
    QVERIFY(m_pPlot->axisEnabled(QwtPlot::yRight));
    QCOMPARE(m_pPlot->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("°C"));
    QCOMPARE(m_pPlot->axisTitle(QwtPlot::yRight).text(), QStringLiteral("ppm"));
    QCOMPARE(m_pPlot->fieldCount(), 3);
    QVERIFY(!m_pPlot->fieldCurves("HEX"));
    QCOMPARE(m_pPlot->fieldCurves("TOU")->axis(), int(QwtPlot::yLeft));
    QCOMPARE(m_pPlot->fieldCurves("CO2")->axis(), int(QwtPlot::yRight));
    QCOMPARE(m_pPlot->fieldCurves("CO2")->allSegments().first().pCurve->yAxis(), int(QwtPlot::yRight));

    // One grid per axis: solid white on the left, dashed on the right.
    QCOMPARE(gridTitles(*m_pPlot), (QStringList { "Grid Axis", "Grid AxisR" }));
    for (QwtPlotItem* pItem : m_pPlot->itemList(QwtPlotItem::Rtti_PlotGrid)) {
        const QwtPlotGrid* pGrid = static_cast<QwtPlotGrid*>(pItem);
        const bool bRight = pGrid->yAxis() == QwtPlot::yRight;
        QCOMPARE(pGrid->majorPen().color(), QColor(Qt::white));
        QCOMPARE(pGrid->majorPen().style(), bRight ? Qt::DashLine : Qt::SolidLine);
        // The left grid uses a width-0 pen and the right grid a width-1 pen.
        QCOMPARE(pGrid->majorPen().width(), bRight ? 1 : 0);
    }
}

// A field's gaps add no legend lines; each log it is drawn from does, in
// its own line style and named once more than one log is drawn.
void tst_GraphicsPlot::oneLegendEntryPerFieldAndLog()
{
    // Minute pieces and day values of one field, and a second field.
    QVERIFY(m_pPlot->addCurve(line(0, 5, 20), "TEX", "°C", Extract, -1));
    // A second call for the same field and span adds a second segment rather than replacing the
    // first.
    QVERIFY(m_pPlot->addCurve(line(20, 5, 21), "TEX", "°C", Extract, -1));
    QVERIFY(m_pPlot->addCurve(line(0, 3, 19, 1440), "TEX", "°C", Extract, 1));
    QVERIFY(m_pPlot->addCurve(line(0, 5, 2), "TOU", "°C", QColor(0, 128, 0), -1));

    const CGraphicsFieldCurves* pField = m_pPlot->fieldCurves("TEX");
    // segments() groups a field's pieces by span.
    QCOMPARE(pField->segments(-1).size(), 2);
    QCOMPARE(pField->segments(1).size(), 1);
    QCOMPARE(pField->segments(-1)[1].dFirstX, 20 * Minute);
    QCOMPARE(pField->segments(-1)[1].dLastX, 24 * Minute);
    QCOMPARE(legendTexts(*m_pPlot), (QStringList { "TEX (Day values)", "TEX (Minute values)", "TOU (Minute values)" }));
    for (const CGraphicsFieldCurves::SSegment& segment : pField->allSegments()) {
        QCOMPARE(segment.pCurve->pen().color(), Extract);
        QCOMPARE(segment.pCurve->pen().width(), 3);
        // All segments use the field colour at width 3; day segments are dotted and minute
        // segments solid.
        QCOMPARE(segment.pCurve->pen().style(), segment.nSpan == 1 ? Qt::DotLine : Qt::SolidLine);
    }

    // One log left: the legend names the fields alone.
    m_pPlot->removeField("TEX");
    // After TEX is removed only minute values are left, so TOU loses its suffix.
    QCOMPARE(legendTexts(*m_pPlot), QStringList { "TOU" });
}

void tst_GraphicsPlot::secondFieldOfAGroupIsDarker()
{
    QVERIFY(m_pPlot->addCurve(line(0, 5, 20), "TEX", "°C", Extract, -1));
    QVERIFY(m_pPlot->addCurve(line(0, 5, 900), "CO2", "ppm", Extract, -1));
    QVERIFY(m_pPlot->addCurve(line(0, 5, 21), "TEX", "°C", Extract, 1));
    // A second field with the same colour is drawn darker(150); a second span of TEX does not
    // count as a new field.
    QCOMPARE(m_pPlot->fieldCurves("TEX")->color(), Extract);
    QCOMPARE(m_pPlot->fieldCurves("CO2")->color(), Extract.darker(150));
    // The darker colour reaches the pen of each segment as well.
    QCOMPARE(m_pPlot->fieldCurves("CO2")->allSegments().first().pCurve->pen().color(), Extract.darker(150));
}

void tst_GraphicsPlot::removingAUnitsLastFieldFreesItsAxis()
{
    QVERIFY(m_pPlot->addCurve(line(0, 5, 20), "TEX", "°C", Extract, -1));
    QVERIFY(m_pPlot->addCurve(line(0, 5, 900), "CO2", "ppm", Extract, -1));
    QVERIFY(m_pPlot->addCurve(line(0, 5, 5), "TOU", "°C", QColor(0, 128, 0), -1));
    m_pPlot->removeField("TEX");
    // TOU still uses °C, so the left axis stays enabled and two curves remain.
    QVERIFY(m_pPlot->axisEnabled(QwtPlot::yLeft));
    QCOMPARE(m_pPlot->itemList(QwtPlotItem::Rtti_PlotCurve).size(), 2);

    m_pPlot->removeField("CO2");
    // With the last ppm field gone, the right axis is disabled and its grid removed.
    QVERIFY(!m_pPlot->axisEnabled(QwtPlot::yRight));
    QCOMPARE(gridTitles(*m_pPlot), QStringList { "Grid Axis" });
    // The freed right axis is taken by the new unit.
    QVERIFY(m_pPlot->addCurve(line(0, 5, 45), "HEX", "%", Extract, -1));
    QCOMPARE(m_pPlot->axisTitle(QwtPlot::yRight).text(), QStringLiteral("%"));
    QCOMPARE(legendTexts(*m_pPlot), (QStringList { "HEX", "TOU" }));
}

void tst_GraphicsPlot::removeAllFreesEverything()
{
    QVERIFY(m_pPlot->addCurve(line(0, 5, 20), "TEX", "°C", Extract, -1));
    QVERIFY(m_pPlot->addCurve(line(0, 5, 900), "CO2", "ppm", Extract, -1));
    m_pPlot->removeAll();
    QCOMPARE(m_pPlot->fieldCount(), 0);
    QVERIFY(m_pPlot->itemList(QwtPlotItem::Rtti_PlotCurve).isEmpty());
    QVERIFY(m_pPlot->itemList(QwtPlotItem::Rtti_PlotGrid).isEmpty());
    QVERIFY(!m_pPlot->axisEnabled(QwtPlot::yLeft));
    QVERIFY(!m_pPlot->axisEnabled(QwtPlot::yRight));
    QVERIFY(legendTexts(*m_pPlot).isEmpty());
    // The order of units starts again.
    QVERIFY(m_pPlot->addCurve(line(0, 5, 900), "CO2", "ppm", Extract, -1));
    // After removeAll the first unit added goes to the left axis again, even though ppm was on the
    // right before.
    QCOMPARE(m_pPlot->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("ppm"));
}

void tst_GraphicsPlot::temperatureAxisShowsAtLeastMinus10To30()
{
    QVERIFY(m_pPlot->addCurve(line(0, 9, 18.0, 0.5), "TEX", "°C", Extract, -1));
    QVERIFY(m_pPlot->addCurve(line(0, 9, 400, 100), "CO2", "ppm", Extract, -1));
    // The data, 18 to 22 °C and 400 to 1200 ppm, lies inside the registered ranges, so after
    // updateAxis each axis shows exactly its registered minimum range.
    m_pPlot->updateAxis(QwtPlot::yLeft);
    m_pPlot->updateAxis(QwtPlot::yRight);
    m_pPlot->replot();
    QCOMPARE(m_pPlot->axisScaleDiv(QwtPlot::yLeft).lowerBound(), -10.0);
    QCOMPARE(m_pPlot->axisScaleDiv(QwtPlot::yLeft).upperBound(), 30.0);
    // CO2 from 400 to 1200 ppm: at least 300 to 1500.
    QCOMPARE(m_pPlot->axisScaleDiv(QwtPlot::yRight).lowerBound(), 300.0);
    QCOMPARE(m_pPlot->axisScaleDiv(QwtPlot::yRight).upperBound(), 1500.0);
    // updateAxis leaves the axis without autoscaling.
    QVERIFY(!m_pPlot->axisAutoScale(QwtPlot::yLeft));
}

void tst_GraphicsPlot::zoomToLeavesRoomAndKeepsTenMinutes()
{
    // A tenth of the span is added on each side: 0 to 100 minutes becomes -10 to 110 minutes.
    m_pPlot->zoomTo(0, 100 * Minute);
    m_pPlot->replot();
    QCOMPARE(m_pPlot->axisScaleDiv(QwtPlot::xBottom).lowerBound(), -10 * Minute);
    QCOMPARE(m_pPlot->axisScaleDiv(QwtPlot::xBottom).upperBound(), 110 * Minute);
    // A zero span is widened to ten minutes, which is 600 s.
    m_pPlot->zoomTo(30 * Minute, 30 * Minute);
    m_pPlot->replot();
    QCOMPARE(spanSeconds(*m_pPlot), 600.0);
}

void tst_GraphicsPlot::wheelStopsAtTenMinutesAnd2555Days_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("startSpan");
    // Each step of a negative delta multiplies the span by 0.75, and each step of a positive delta
    // divides it by 0.75.
    QTest::newRow("in from an hour") << -120 << 3600.0;
    QTest::newRow("out from a year") << 120 << 365 * 86400.0;
}

void tst_GraphicsPlot::wheelStopsAtTenMinutesAnd2555Days()
{
    QFETCH(int, delta);
    QFETCH(double, startSpan);
    QVERIFY(m_pPlot->addCurve(line(0, 10, 20), "TEX", "°C", Extract, -1));
    m_pPlot->setAxisScale(QwtPlot::yLeft, 0, 40);
    // The plot is shown and exposed so the canvas has a real size and receives the wheel events.
    m_pPlot->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pPlot));
    const double x0 = 1.45e12;
    m_pPlot->setAxisScale(QwtPlot::xBottom, x0, x0 + startSpan * 1000.0);
    m_pPlot->replot();

    wheel(*m_pPlot, delta);
    // One step turns 3600 s into 2700 s, or 365 days into 365 / 0.75 days.
    if (delta < 0)
        QCOMPARE(spanSeconds(*m_pPlot), startSpan * 0.75);
    else
        QCOMPARE(spanSeconds(*m_pPlot), startSpan / 0.75);
    // Forty steps are far more than needed: an hour reaches ten minutes within seven steps, and a
    // year reaches 2555 days within seven steps.
    for (int i = 0; i < 40; ++i)
        wheel(*m_pPlot, delta);
    const double dSpan = spanSeconds(*m_pPlot);
    if (delta < 0) {
        // The span ends at or within one step of the limit, never beyond it.
        QVERIFY(dSpan >= 600.0);
        QVERIFY(dSpan * 0.75 < 600.0);
    } else {
        QVERIFY(dSpan <= 2555 * 86400.0);
        QVERIFY(dSpan / 0.75 > 2555 * 86400.0);
    }
    // The y axes never zoom.
    QCOMPARE(m_pPlot->axisScaleDiv(QwtPlot::yLeft).lowerBound(), 0.0);
    QCOMPARE(m_pPlot->axisScaleDiv(QwtPlot::yLeft).upperBound(), 40.0);
}

void tst_GraphicsPlot::pictureHasAMarginAndTheGradient()
{
    QVERIFY(m_pPlot->addCurve(line(0, 10, 20), "TEX", "°C", Extract, -1));
    m_pPlot->replot();
    const QImage picture = m_pPlot->renderToPixmap().toImage();
    // The picture is 20 px wider and 30 px taller than the widget, which is the margin around it.
    QCOMPARE(picture.size(), m_pPlot->size() + QSize(20, 30));
    // The top-left and bottom-right pixels are the two ends of the background gradient.
    QCOMPARE(QColor(picture.pixel(1, 1)), QColor(1, 119, 190));
    QCOMPARE(QColor(picture.pixel(picture.width() - 2, picture.height() - 2)), QColor(74, 183, 238));
}

QTEST_MAIN(tst_GraphicsPlot)
#include "tst_GraphicsPlot.moc"
