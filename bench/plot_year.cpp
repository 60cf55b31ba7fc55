// A year of minute values in one diagram curve (525 600 points), offscreen
// at 1200 x 600:
// - adding the curve from the database (CGraphicsDB's forward-only query,
//   time stamps, segments, the curve's envelope structure) against reading
//   the same rows forward only;
// - a full-year redraw against the same plot holding a curve of
//   4 x canvas-width points;
// - a redraw zoomed to one day against a plot holding only that day's points.
// For scale it also times the year drawn by a plain Qwt curve. Best of
// several runs each (the machine is shared).
// Last lines: add_vs_read_ratio (goal 2 or less), year_redraw_ratio (goal 3
// or less), day_redraw_ratio (goal 2 or less).

#include "DataDict.h"
#include "GraphicsCurveLoader.h"
#include "GraphicsFieldCurves.h"
#include "GraphicsPlot.h"
#include "db/GraphicsDB.h"
#include "db/MinuteLogDB.h"

#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_point_data.h>

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {
const int Unit = 1001;
const QDate FirstDay(2016, 1, 1);
const int Days = 365;
const int Width = 1200;
const int Height = 600;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// The best of nRuns runs in milliseconds: the least disturbed by other load.
double bestMs(int nRuns, const std::function<void()>& prepare, const std::function<void()>& run)
{
    std::vector<double> times;
    for (int i = 0; i < nRuns + 1; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        run();
        if (i > 0)
            times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return *std::min_element(times.begin(), times.end());
}

// Extract air around 21 °C: a day cycle, a slow drift over the year and noise.
double extractTemperature(int nMinute)
{
    const double dDay = std::sin(2 * M_PI * (nMinute % 1440) / 1440.0);
    const double dYear = std::sin(2 * M_PI * nMinute / (1440.0 * Days));
    const double dNoise = ((nMinute * 7919) % 101) / 100.0 - 0.5;
    return std::round((21.0 + 1.5 * dDay + 2.0 * dYear + 0.3 * dNoise) * 10.0) / 10.0;
}

// Commits every 10 000 rows: one transaction of a year would outgrow
// SQLite's page cache and spill the same pages into the WAL file again and again.
bool fillYear(QSqlDatabase db)
{
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("INSERT INTO ValueLogs (LogTimestamp, SNR, OM, TET, TOU, HET, AFL, OPH) "
                                      "VALUES (?, ?, 'aut', ?, 5.5, 45, 60, ?);")))
        return false;
    const qint64 nStart = FirstDay.startOfDay().toSecsSinceEpoch();
    const int nRows = Days * 1440;
    for (int nChunk = 0; nChunk < nRows; nChunk += 10000) {
        if (!db.transaction())
            return false;
        for (int nMinute = nChunk; nMinute < std::min(nRows, nChunk + 10000); ++nMinute) {
            query.bindValue(0, nStart + 60 * qint64(nMinute));
            query.bindValue(1, Unit);
            query.bindValue(2, extractTemperature(nMinute));
            query.bindValue(3, nMinute / 60);
            if (!query.exec())
                return false;
        }
        if (!db.commit())
            return false;
    }
    return true;
}

// A shown diagram at the bench's size, the time axis fitted or set.
void showPlot(CGraphicsPlot& plot)
{
    plot.resize(Width, Height);
    plot.show();
    QApplication::processEvents();
}

void fit(CGraphicsPlot& plot, double x0, double x1)
{
    plot.updateAxis(QwtPlot::yLeft);
    plot.setAxisScale(QwtPlot::xBottom, x0, x1);
    plot.replot();
    plot.canvas()->repaint();
}

// Each run moves the time axis by a millisecond, as a scroll or zoom step
// does, so no run finds the envelope of the run before.
double redrawMs(CGraphicsPlot& plot, double x0, double x1, int nRuns = 15)
{
    int nRun = 0;
    return bestMs(
        nRuns, [&] {
        const double dShift = (nRun++ % 2) ? 1.0 : 0.0;
        plot.setAxisScale(QwtPlot::xBottom, x0 + dShift, x1 + dShift); }, [&] {
        plot.replot();
        plot.canvas()->repaint(); });
}

// A plot of the bench's curve style holding the points as one plain Qwt curve.
void addPlainCurve(CGraphicsPlot& plot, const QVector<QPointF>& points, const QString& strUnit)
{
    plot.addCurve(points, QStringLiteral("TEX"), strUnit, colorForGroup(2), -1);
    QwtPlotCurve* pCurve = plot.fieldCurves(QStringLiteral("TEX"))->allSegments().first().pCurve;
    pCurve->setData(new QwtPointSeriesData(points));
}
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    {
        CMinuteLogDB table(CDBBase::UIThread, nullptr, nullptr, dir.path());
        if (!table.createTable() || !fillYear(table.database()))
            return 1;
    }
    CGraphicsDB db(nullptr, nullptr, dir.path());
    db.addField(DDF_ExtractTemp);
    const QString strUnit = CDataDict::instance()->text(DDF_ExtractTemp, CDataDict::TextUnit);
    out() << "one year of minute rows: " << Days * 1440 << " rows\n";
    out().flush();

    // Reading the rows, and adding the curve.
    QString strStatement;
    {
        QSqlQuery query;
        db.setupQuery(query, Unit, CDataDict::TM_ValueLogs, 0);
        strStatement = query.lastQuery();
    }
    qint64 nRead = 0;
    const double dReadMs = bestMs(
        5, [] {}, [&] {
        QSqlQuery query(db.database());
        query.setForwardOnly(true);
        query.exec(strStatement);
        nRead = 0;
        while (query.next()) {
            nRead += query.value(0).toString().size();
            nRead += query.value(1).toDouble() > 0 ? 1 : 0;
        } });
    out() << "forward-only read of the rows: " << dReadMs << " ms\n";
    out().flush();

    CGraphicsPlot plot;
    plot.registerUnit(strUnit, -10.0, 30.0);
    int nSegments = 0;
    const double dAddMs = bestMs(
        5, [&] { plot.removeAll(); }, [&] {
        QSqlQuery query;
        db.setupQuery(query, Unit, CDataDict::TM_ValueLogs, 0);
        CGraphicsCurveLoader::addCurves(query, DDF_ExtractTemp, -1, plot);
        plot.updateAxis(QwtPlot::yLeft); });
    const CGraphicsFieldCurves* pField = plot.fieldCurves(CDataDict::instance()->text(DDF_ExtractTemp, CDataDict::TextAbbreviation));
    if (!pField)
        return 1;
    nSegments = pField->allSegments().size();
    const QVector<QPointF>* pYear = nullptr;
    QVector<QPointF> year;
    for (const CGraphicsFieldCurves::SSegment& segment : pField->allSegments()) {
        for (size_t i = 0; i < segment.pCurve->dataSize(); ++i)
            year.append(segment.pCurve->sample(int(i)));
    }
    pYear = &year;
    out() << "adding the year's curve: " << dAddMs << " ms (" << pYear->size() << " points, " << nSegments
          << " segments)\n";
    out().flush();

    // Redraws.
    const double x0 = pYear->first().x();
    const double x1 = pYear->last().x();
    showPlot(plot);
    fit(plot, x0, x1);
    const double dYearMs = redrawMs(plot, x0, x1);
    out() << "full-year redraw: " << dYearMs << " ms\n";

    QVector<QPointF> coarse;
    const int nCoarse = 4 * plot.canvas()->width();
    for (int i = 0; i < nCoarse; ++i)
        coarse.append((*pYear)[int(qint64(i) * pYear->size() / nCoarse)]);
    CGraphicsPlot coarsePlot;
    coarsePlot.registerUnit(strUnit, -10.0, 30.0);
    addPlainCurve(coarsePlot, coarse, strUnit);
    showPlot(coarsePlot);
    fit(coarsePlot, x0, x1);
    const double dCoarseMs = redrawMs(coarsePlot, x0, x1);
    out() << "full-year redraw of " << nCoarse << " points: " << dCoarseMs << " ms\n";

    {
        CGraphicsPlot plainPlot;
        plainPlot.registerUnit(strUnit, -10.0, 30.0);
        addPlainCurve(plainPlot, *pYear, strUnit);
        showPlot(plainPlot);
        fit(plainPlot, x0, x1);
        const double dPlain = redrawMs(plainPlot, x0, x1, 3);
        out() << "full-year redraw, every point drawn (for scale): " << dPlain << " ms\n";
    }

    const QDateTime dayStart(FirstDay.addDays(200).startOfDay());
    const double d0 = double(dayStart.toMSecsSinceEpoch());
    const double d1 = double(dayStart.addDays(1).toMSecsSinceEpoch());
    fit(plot, d0, d1);
    const double dDayMs = redrawMs(plot, d0, d1);
    out() << "one-day redraw of the year: " << dDayMs << " ms\n";

    QVector<QPointF> day;
    for (const QPointF& p : *pYear) {
        if (p.x() >= d0 && p.x() <= d1)
            day.append(p);
    }
    CGraphicsPlot dayPlot;
    dayPlot.registerUnit(strUnit, -10.0, 30.0);
    addPlainCurve(dayPlot, day, strUnit);
    showPlot(dayPlot);
    fit(dayPlot, d0, d1);
    const double dDayOnlyMs = redrawMs(dayPlot, d0, d1);
    out() << "one-day redraw of the day's " << day.size() << " points: " << dDayOnlyMs << " ms\n";

    out() << "add_vs_read_ratio=" << dAddMs / dReadMs << "\n";
    out() << "year_redraw_ratio=" << dYearMs / dCoarseMs << "\n";
    out() << "day_redraw_ratio=" << dDayMs / dDayOnlyMs << "\n";
    out().flush();
    return 0;
}
