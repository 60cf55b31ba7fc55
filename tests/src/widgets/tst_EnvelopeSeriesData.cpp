/*
 * Checks CEnvelopeSeriesData and CEnvelopeCurve against the plain point list. randomSeries makes
 * reproducible data, SRange gathers a column's lowest and highest y, and renderPlot draws one
 * curve into an image. The first test sets a random view with setView and compares each column's
 * min and max over the envelope's samples with those over all points, using the class's own
 * column() for both. The second covers the state with no view. The third draws the envelope curve
 * and a plain QwtPlotCurve over the same points and counts the pixels that differ.
 */
#include "EnvelopeCurve.h"
#include "EnvelopeSeriesData.h"

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_scale_map.h>

#include <QImage>
#include <QPen>
#include <QRandomGenerator>
#include <QtTest>
#include <cmath>
#include <limits>

namespace {
// A series of rising x with random steps (some zero), with a few jumps back
// in x (a local hour that repeats) when bJumps; y a random walk with spikes.
QVector<QPointF> randomSeries(QRandomGenerator& random, int nCount, bool bJumps)
{
    QVector<QPointF> points;
    points.reserve(nCount);
    double x = random.bounded(1000.0);
    double y = 0;
    for (int i = 0; i < nCount; ++i) {
        // One step in ten (nStep == 0) adds nothing to x, so several points share an x.
        const int nStep = random.bounded(10);
        x += nStep == 0 ? 0.0 : random.bounded(5.0);
        // About one point in 2000 steps x back by up to 3000, which starts a new rising stretch.
        if (bJumps && random.bounded(2000) == 0)
            x -= random.bounded(3000.0);
        y += random.bounded(2.0) - 1.0;
        // About one point in 100 gets a spike of up to ±20 on top of the walk.
        const double dSpike = random.bounded(100) == 0 ? random.bounded(40.0) - 20.0 : 0.0;
        points.append(QPointF(x, y + dSpike));
    }
    return points;
}

struct SRange
{
    // Starts at +inf and -inf so the first add sets both bounds.
    double dMin = std::numeric_limits<double>::infinity();
    double dMax = -std::numeric_limits<double>::infinity();
    void add(double y)
    {
        dMin = std::min(dMin, y);
        dMax = std::max(dMax, y);
    }
};

// A plot of 700 x 350 with fixed scales, no legend, one curve with a 3-pixel pen.
QImage renderPlot(QwtPlotCurve* pCurve, double x0, double x1, double y0, double y1)
{
    QwtPlot plot;
    // With autoReplot off, the plot draws only at the explicit replot() after all settings and the
    // resize.
    plot.setAutoReplot(false);
    plot.setCanvasBackground(Qt::white);
    plot.setAxisScale(QwtPlot::xBottom, x0, x1);
    plot.setAxisScale(QwtPlot::yLeft, y0, y1);
    pCurve->setPen(QPen(QColor(128, 0, 0), 3, Qt::SolidLine));
    pCurve->attach(&plot);
    plot.resize(700, 350);
    plot.replot();
    // Converted to RGB32 so both pictures compare pixel by pixel in the same format.
    return plot.grab().toImage().convertToFormat(QImage::Format_RGB32);
}
}

// The envelope a curve hands to Qwt per repaint: per pixel column the same
// lowest and highest value as all points, and the same picture.
class tst_EnvelopeSeriesData : public QObject
{
    Q_OBJECT
private slots:
    void columnMinMaxEqualsBruteForce_data();
    void columnMinMaxEqualsBruteForce();
    void withoutViewAllPointsAndTheirBounds();
    void pictureEqualsAllPoints_data();
    void pictureEqualsAllPoints();
};

void tst_EnvelopeSeriesData::columnMinMaxEqualsBruteForce_data()
{
    QTest::addColumn<bool>("round");
    QTest::addColumn<bool>("jumps");
    QTest::newRow("whole pixels, rising x") << true << false;
    QTest::newRow("whole pixels, x jumps back") << true << true;
    QTest::newRow("quarter pixels, x jumps back") << false << true;
}

void tst_EnvelopeSeriesData::columnMinMaxEqualsBruteForce()
{
    QFETCH(bool, round);
    QFETCH(bool, jumps);
    // Fixed seed: every run draws the same 60 cases, and a failure message names its case.
    QRandomGenerator random(4711);
    for (int nCase = 0; nCase < 60; ++nCase) {
        // Every third case has at most 50 points; the others have up to 20000.
        const int nCount = 1 + random.bounded(nCase % 3 == 0 ? 50 : 20000);
        const QVector<QPointF> points = randomSeries(random, nCount, jumps);
        CEnvelopeSeriesData data(points);
        const QRectF bounds = data.boundingRect();

        // A visible range anywhere from far inside to beyond the data.
        const double dSpan = std::max(1.0, bounds.width()) * (0.001 + random.bounded(1.5));
        const double s1 = bounds.left() - 0.2 * bounds.width() + random.bounded(std::max(1.0, bounds.width()));
        QwtScaleMap map;
        const double dWidth = 50 + random.bounded(1500);
        map.setScaleInterval(s1, s1 + dSpan);
        map.setPaintInterval(0, dWidth);
        // The paint range passed to setView reaches up to 10 pixels left of 0 and up to 5 pixels
        // right of the width.
        const double dLeft = -5.0 - random.bounded(5.0);
        const double dRight = dWidth + random.bounded(5.0);
        data.setView(map, dLeft, dRight, round);

        // Without rounding, columns are counted in quarter pixels, so the paint bounds are scaled
        // by 4 into the same units; for example, dLeft -7.3 gives nFirst floor(-29.2) = -30.
        const double dScale = round ? 1.0 : 4.0;
        const qint64 nFirst = qint64(std::floor(dLeft * dScale));
        const qint64 nLast = qint64(std::ceil(dRight * dScale));
        QHash<qint64, SRange> brute, envelope;
        // Brute force: every original point inside the column range, grouped with column().
        for (const QPointF& p : points) {
            const qint64 c = CEnvelopeSeriesData::column(map, p.x(), round);
            if (c >= nFirst && c <= nLast)
                brute[c].add(p.y());
        }
        for (size_t i = 0; i < data.size(); ++i) {
            const QPointF p = data.sample(i);
            const qint64 c = CEnvelopeSeriesData::column(map, p.x(), round);
            if (c >= nFirst && c <= nLast)
                envelope[c].add(p.y());
        }
        // Both must cover the same columns, with the same lowest and highest y in each.
        QCOMPARE(envelope.size(), brute.size());
        for (auto it = brute.cbegin(); it != brute.cend(); ++it) {
            QVERIFY2(envelope.contains(it.key()), qPrintable(QString("case %1 column %2").arg(nCase).arg(it.key())));
            QCOMPARE(envelope[it.key()].dMin, it.value().dMin);
            QCOMPARE(envelope[it.key()].dMax, it.value().dMax);
        }
        // At most four points per column, and the few around each stretch.
        int nRuns = 1;
        // nRuns counts the rising stretches: one, plus one for each step back in x.
        for (int i = 1; i < points.size(); ++i)
            nRuns += points[i].x() < points[i - 1].x() ? 1 : 0;
        // Per stretch, at most four samples per column in range plus four more.
        QVERIFY(data.size() <= size_t(nRuns * (4 * (nLast - nFirst + 1) + 4)));
        // clearView must bring back the full point list.
        data.clearView();
        QCOMPARE(data.size(), size_t(points.size()));
    }
}

void tst_EnvelopeSeriesData::withoutViewAllPointsAndTheirBounds()
{
    const QVector<QPointF> points { { 3, 5 }, { 4, -2 }, { 1, 7 }, { 8, 0 } };
    CEnvelopeSeriesData data(points);
    QCOMPARE(data.size(), size_t(4));
    QCOMPARE(data.sample(2), QPointF(1, 7));
    // x from 1 to 8 and y from -2 to 7 give QRectF(1, -2, 7, 9).
    QCOMPARE(data.boundingRect(), QRectF(1, -2, 7, 9));
    CEnvelopeSeriesData empty { QVector<QPointF>() };
    QCOMPARE(empty.size(), size_t(0));
    // No points give size 0 and an invalid bounding rect.
    QVERIFY(!empty.boundingRect().isValid());
}

void tst_EnvelopeSeriesData::pictureEqualsAllPoints_data()
{
    QTest::addColumn<double>("fromFraction");
    QTest::addColumn<double>("toFraction");
    // Fractions of the data width; values outside 0..1 put empty space beside the data.
    QTest::newRow("all points") << -0.02 << 1.02;
    QTest::newRow("a middle tenth") << 0.45 << 0.55;
    QTest::newRow("a few hundred points") << 0.3 << 0.302;
    QTest::newRow("the start, partly empty") << -0.1 << 0.2;
    QTest::newRow("the end, partly empty") << 0.9 << 1.3;
}

void tst_EnvelopeSeriesData::pictureEqualsAllPoints()
{
    QFETCH(double, fromFraction);
    QFETCH(double, toFraction);
    QRandomGenerator random(815);
    // 200000 points with backward jumps, the same for every row through seed 815.
    const QVector<QPointF> points = randomSeries(random, 200000, true);
    CEnvelopeSeriesData bounds(points);
    const QRectF rect = bounds.boundingRect();
    const double x0 = rect.left() + fromFraction * rect.width();
    const double x1 = rect.left() + toFraction * rect.width();
    // A y range that cuts off the highest spikes, so clipping is covered too.
    const double y0 = rect.top() + 0.05 * rect.height();
    const double y1 = rect.bottom() - 0.05 * rect.height();

    const QImage decimated = renderPlot(new CEnvelopeCurve(QStringLiteral("env"), points), x0, x1, y0, y1);
    QwtPlotCurve* pPlain = new QwtPlotCurve(QStringLiteral("all"));
    pPlain->setSamples(points);
    const QImage plain = renderPlot(pPlain, x0, x1, y0, y1);

    QCOMPARE(decimated.size(), plain.size());
    qint64 nDiffering = 0;
    qint64 nCurve = 0;
    for (int y = 0; y < plain.height(); ++y) {
        const QRgb* pA = reinterpret_cast<const QRgb*>(decimated.constScanLine(y));
        const QRgb* pB = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
        for (int x = 0; x < plain.width(); ++x) {
            nDiffering += pA[x] != pB[x] ? 1 : 0;
            // Curve pixels are counted on the plain picture by the pen colour renderPlot sets.
            nCurve += pB[x] == qRgb(128, 0, 0) ? 1 : 0;
        }
    }
    const double dShare = double(nDiffering) / (plain.width() * plain.height());
    qInfo("%lld of %d pixels differ (%.4f %%), %lld curve pixels", nDiffering, plain.width() * plain.height(),
          100.0 * dShare, nCurve);
    // More than 1000 curve pixels keeps two blank, and so equal, pictures from passing; below
    // that, fewer than 0.5% of all pixels may differ.
    QVERIFY(nCurve > 1000);
    QVERIFY2(dShare < 0.005, qPrintable(QString::number(100.0 * dShare) + " %"));
}

QTEST_MAIN(tst_EnvelopeSeriesData)
#include "tst_EnvelopeSeriesData.moc"
