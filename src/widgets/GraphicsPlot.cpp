#include "GraphicsPlot.h"

#include "GraphicsDateScaleDraw.h"
#include "GraphicsFieldCurves.h"
#include "GraphicsMagnifier.h"

#include <qwt_date_scale_engine.h>
#include <qwt_legend.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_div.h>
#include <qwt_scale_widget.h>

#include <QDateTime>
#include <QDebug>
#include <QEvent>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace {
const int YAxes[2] = { QwtPlot::yLeft, QwtPlot::yRight };

int gridIndex(int nAxis)
{
    return nAxis == QwtPlot::yRight ? 1 : 0;
}
}

CGraphicsPlot::CGraphicsPlot(QWidget* parent)
    : QwtPlot(parent)
{
    setAutoReplot(false);

    setAxisScaleDraw(QwtPlot::xBottom, new CGraphicsDateScaleDraw());
    setAxisScaleEngine(QwtPlot::xBottom, new QwtDateScaleEngine(Qt::LocalTime));

    enableAxis(QwtPlot::yLeft, false);
    enableAxis(QwtPlot::yRight, false);
    insertLegend(new QwtLegend(), QwtPlot::RightLegend);

    new QwtPlotPanner(canvas());
    CGraphicsMagnifier* pMagnifier = new CGraphicsMagnifier(canvas());
    pMagnifier->setAxisEnabled(QwtPlot::yLeft, false);
    pMagnifier->setAxisEnabled(QwtPlot::yRight, false);
    pMagnifier->setAxisEnabled(QwtPlot::xTop, false);
    pMagnifier->setWheelFactor(0.75);

    setMinimumWidth(100);
    for (int nAxis = 0; nAxis < QwtPlot::axisCnt; ++nAxis)
        axisWidget(nAxis)->installEventFilter(this);
    showToday();
}

// The field groups go first: QwtPlot's destructor deletes every attached
// item, the groups' curves included, before the widget's children are deleted.
CGraphicsPlot::~CGraphicsPlot()
{
    qDeleteAll(m_fieldCurves);
}

void CGraphicsPlot::registerUnit(const QString& strUnit, double dLow, double dHigh)
{
    m_rules.registerUnit(strUnit, dLow, dHigh);
}

void CGraphicsPlot::registerBoundedUnit(const QString& strUnit, double dLow, double dHigh)
{
    m_rules.registerBoundedUnit(strUnit, dLow, dHigh);
}

bool CGraphicsPlot::addCurve(const QVector<QPointF>& points, const QString& strTitle, const QString& strUnit,
                             const QColor& color, int nSpan)
{
    const int nAxis = takeAxis(strUnit);
    if (nAxis < 0) {
        qDebug() << "CGraphicsPlot::addCurve: no free axis for" << strTitle << strUnit;
        return false;
    }
    CGraphicsFieldCurves* pField = m_fieldCurves.value(strTitle);
    if (!pField) {
        QList<QColor> used;
        for (const CGraphicsFieldCurves* pOther : qAsConst(m_fieldCurves))
            used.append(pOther->color());
        pField = new CGraphicsFieldCurves(strTitle, nAxis, CGraphicsPlotRules::fieldColor(color, used), this);
        m_fieldCurves.insert(strTitle, pField);
    }
    pField->addSegment(points, nSpan);
    updateLegendTitles();
    // The first curve ends the stand-in day: the time axis follows the data.
    if (m_bShowingToday) {
        m_bShowingToday = false;
        setAxisAutoScale(QwtPlot::xBottom, true);
    }
    return true;
}

// A field drawn from several logs has a legend line for each; the log's name
// tells them apart whenever more than one log is drawn.
void CGraphicsPlot::updateLegendTitles()
{
    QList<int> spans;
    for (const CGraphicsFieldCurves* pField : qAsConst(m_fieldCurves)) {
        for (int nSpan : pField->spans()) {
            if (!spans.contains(nSpan))
                spans.append(nSpan);
        }
    }
    for (CGraphicsFieldCurves* pField : qAsConst(m_fieldCurves))
        pField->setLegendTitles(spans.size() > 1);
}

// No curve: the current day, rather than the start of the epoch that an
// empty auto-scaled date axis reads.
void CGraphicsPlot::showToday()
{
    const QPair<double, double> day = CGraphicsPlotRules::dayInterval(QDateTime::currentDateTime());
    setAxisScale(QwtPlot::xBottom, day.first, day.second);
    m_bShowingToday = true;
}

void CGraphicsPlot::fitTime()
{
    if (m_fieldCurves.isEmpty())
        showToday();
    else
        setAxisAutoScale(QwtPlot::xBottom, true);
}

// The axis of the unit, switched on and given its grid when new; -1 if both
// axes show other units.
int CGraphicsPlot::takeAxis(const QString& strUnit)
{
    const CGraphicsPlotRules::SAxisState left { axisEnabled(QwtPlot::yLeft), axisTitle(QwtPlot::yLeft).text() };
    const CGraphicsPlotRules::SAxisState right { axisEnabled(QwtPlot::yRight), axisTitle(QwtPlot::yRight).text() };
    bool bNew = false;
    const CGraphicsPlotRules::EAxisChoice choice = CGraphicsPlotRules::axisForUnit(left, right, strUnit, &bNew);
    if (choice == CGraphicsPlotRules::AxisNone)
        return -1;
    const int nAxis = YAxes[choice];
    if (!bNew)
        return nAxis;

    enableAxis(nAxis, true);
    setAxisTitle(nAxis, strUnit);
    QwtPlotGrid* pGrid = new QwtPlotGrid();
    if (nAxis == QwtPlot::yLeft) {
        pGrid->setTitle(QStringLiteral("Grid Axis"));
        pGrid->setPen(QPen(Qt::white, 0, Qt::SolidLine));
    } else {
        pGrid->setTitle(QStringLiteral("Grid AxisR"));
        pGrid->setPen(QPen(Qt::white, 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        // The left grid already draws the time lines.
        pGrid->enableX(false);
    }
    pGrid->setAxes(QwtPlot::xBottom, nAxis);
    pGrid->attach(this);
    m_pGrids[gridIndex(nAxis)] = pGrid;
    return nAxis;
}

void CGraphicsPlot::freeAxis(int nAxis)
{
    enableAxis(nAxis, false);
    setAxisTitle(nAxis, QString());
    QwtPlotGrid*& pGrid = m_pGrids[gridIndex(nAxis)];
    if (pGrid) {
        pGrid->detach();
        delete pGrid;
        pGrid = nullptr;
    }
}

void CGraphicsPlot::removeField(const QString& strTitle)
{
    CGraphicsFieldCurves* pField = m_fieldCurves.take(strTitle);
    if (!pField)
        return;
    const int nAxis = pField->axis();
    delete pField;
    updateLegendTitles();
    if (m_fieldCurves.isEmpty())
        showToday();
    // Otherwise a unit picked after removing the last field of another would
    // find no axis and stay undrawn until the next reload.
    for (const CGraphicsFieldCurves* pOther : qAsConst(m_fieldCurves)) {
        if (pOther->axis() == nAxis)
            return;
    }
    freeAxis(nAxis);
}

void CGraphicsPlot::removeAll()
{
    qDeleteAll(m_fieldCurves);
    m_fieldCurves.clear();
    detachItems(QwtPlotItem::Rtti_PlotCurve, true);
    for (int nAxis : YAxes)
        freeAxis(nAxis);
    showToday();
}

void CGraphicsPlot::updateAxis(int nAxis)
{
    const QString strUnit = axisTitle(nAxis).text();
    if (m_rules.isBoundedUnit(strUnit)) {
        // The values' own range: the scale engine would round it out to
        // whole steps, a humidity up to 100 % to an axis up to 140 %.
        double dMin = 0.0;
        double dMax = 0.0;
        bool bAny = false;
        for (const CGraphicsFieldCurves* pField : qAsConst(m_fieldCurves)) {
            double dFieldMin = 0.0;
            double dFieldMax = 0.0;
            if (pField->axis() != nAxis || !pField->valueRange(&dFieldMin, &dFieldMax))
                continue;
            dMin = bAny ? qMin(dMin, dFieldMin) : dFieldMin;
            dMax = bAny ? qMax(dMax, dFieldMax) : dFieldMax;
            bAny = true;
        }
        if (bAny) {
            const QPair<double, double> range = m_rules.boundedRange(strUnit, dMin, dMax);
            setAxisScale(nAxis, range.first, range.second);
            return;
        }
    }
    setAxisAutoScale(nAxis, true);
    updateAxes();
    const QwtScaleDiv& scaleDiv = axisScaleDiv(nAxis);
    const QPair<double, double> range = m_rules.fixedRange(strUnit, scaleDiv.lowerBound(), scaleDiv.upperBound());
    setAxisScale(nAxis, range.first, range.second);
}

void CGraphicsPlot::zoomTo(double x0, double x1)
{
    const QPair<double, double> interval = CGraphicsPlotRules::zoomInterval(x0, x1);
    setAxisScale(QwtPlot::xBottom, interval.first, interval.second);
    m_bShowingToday = false;
}

bool CGraphicsPlot::eventFilter(QObject* pWatched, QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        for (int nAxis = 0; nAxis < QwtPlot::axisCnt; ++nAxis) {
            if (pWatched == axisWidget(nAxis)) {
                fitTimeLabels();
                updateLayout();
            }
        }
    }
    return QwtPlot::eventFilter(pWatched, event);
}

void CGraphicsPlot::resizeEvent(QResizeEvent* event)
{
    QwtPlot::resizeEvent(event);
    fitTimeLabels();
}

// Time labels ("hh:mm  dd.MM.yy") are wide: as many as fit side by side
// with room between them.
void CGraphicsPlot::fitTimeLabels()
{
    const QFontMetrics metrics(axisWidget(QwtPlot::xBottom)->font());
    const int nLabel = metrics.horizontalAdvance(QStringLiteral("00:00  00.00.00")) * 3 / 2;
    const int nMaxMajor = qBound(2, canvas()->width() / qMax(1, nLabel), 10);
    if (nMaxMajor != axisMaxMajor(QwtPlot::xBottom))
        setAxisMaxMajor(QwtPlot::xBottom, nMaxMajor);
}

QPixmap CGraphicsPlot::renderToPixmap()
{
    QPixmap pixmap(width() + 20, height() + 30);
    QLinearGradient gradient(0.1 * pixmap.width(), 0.1 * pixmap.height(), 0.9 * pixmap.width(), 0.9 * pixmap.height());
    gradient.setColorAt(0.0, QColor(1, 119, 190));
    gradient.setColorAt(1.0, QColor(74, 183, 238));
    QPainter painter(&pixmap);
    painter.fillRect(pixmap.rect(), gradient);
    render(&painter, QPoint(10, 20), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return pixmap;
}
