/*
 * Tests the diagram's rules without widgets. CLocalIsoTime parsing of local time stamps is checked
 * against QDateTime, and CCurveSegmenter is checked splitting rows into pieces at gaps and missing
 * values. CGraphicsPlotRules is checked choosing axes, colours, fixed ranges and zoom limits, and
 * CCurvePickerRules is checked for the offered fields, their order and which can still be
 * selected. The custom main sets TZ to Europe/Berlin before the application starts, so the
 * time-stamp rows and the year loop meet that zone's daylight-saving switches.
 */
#include "CurvePickerRules.h"
#include "CurveSegmenter.h"
#include "DataDict.h"
#include "GraphicsPlotRules.h"
#include "LocalIsoTime.h"

#include <QDateTime>
#include <QtTest>
#include <time.h>

namespace {
using Rows = QVector<QVector<double>>;   // time in minutes, value; a value of nan is a missing one
using Pieces = QVector<QVector<double>>; // times in minutes of each piece handed over

// Feeds minute-based rows to a CCurveSegmenter in milliseconds and collects each handed-over piece
// back in minutes. For example, row {605, 21} is passed as 36,300,000 ms, and a point at
// 36,300,000 ms comes back as 605. A nan value is passed as invalid with value 0.
Pieces segment(const Rows& rows, int nGapSeconds, int nField)
{
    Pieces pieces;
    // The callback receives each finished piece by rvalue. Only the x values are kept, because the
    // cases compare times alone.
    CCurveSegmenter segmenter(nGapSeconds, nField, [&](QVector<QPointF>&& points) {
        QVector<double> times;
        for (const QPointF& p : points)
            times.append(p.x() / 60000.0);
        pieces.append(times);
    });
    for (const QVector<double>& row : rows)
        segmenter.addRow(row[0] * 60000.0, !std::isnan(row[1]), std::isnan(row[1]) ? 0.0 : row[1]);
    // Called after the last row so that a piece still open is also delivered. Rows such as the
    // lone {620} in the first case expect it.
    segmenter.finish();
    return pieces;
}

QString unitOf(int nField)
{
    return CDataDict::instance()->text(nField, CDataDict::TextUnit);
}
}

// The diagram's rules without widgets: time stamps, pieces of curves, axes,
// colours, zoom limits and the picker's choices.
class tst_GraphicsRules : public QObject
{
    Q_OBJECT
private slots:
    void localTimeEqualsQDateTime_data();
    void localTimeEqualsQDateTime();
    void localTimeRejects_data();
    void localTimeRejects();
    void everyMinuteOfAYearIsItsInstant();

    void pieces_data();
    void pieces();
    void gapLimitsPerLog();

    void axisForUnit_data();
    void axisForUnit();
    void fieldColor_data();
    void fieldColor();
    void fixedRange_data();
    void fixedRange();
    void zoomInterval_data();
    void zoomInterval();
    void zoomAllowed_data();
    void zoomAllowed();

    void offeredFields_data();
    void offeredFields();
    void sortsByUnitThenDescription();
    void thirdUnitIsNotSelectable();
};

void tst_GraphicsRules::localTimeEqualsQDateTime_data()
{
    QTest::addColumn<QString>("text");
    // Each text is parsed by CLocalIsoTime and by QDateTime's ISO parser, and the two instants
    // must agree.
    QTest::newRow("winter") << "2016-03-05 14:07:00";
    QTest::newRow("summer") << "2016-07-01 00:00:59";
    // The rows just before and just after the spring and autumn switches check the offset on each
    // side, without using the hour that does not exist.
    QTest::newRow("before the spring switch") << "2016-03-27 01:59:00";
    QTest::newRow("after the spring switch") << "2016-03-27 03:00:00";
    QTest::newRow("after the autumn switch") << "2016-10-30 03:00:00";
    QTest::newRow("leap day") << "2016-02-29 23:59:59";
    // A "T" separator must be accepted as well as a space.
    QTest::newRow("ISO T") << "2016-02-29T12:30:00";
}

void tst_GraphicsRules::localTimeEqualsQDateTime()
{
    QFETCH(QString, text);
    CLocalIsoTime time;
    qint64 nMsecs = 0;
    // toMsecs returns whether the text was accepted and writes the instant through the pointer.
    QVERIFY(time.toMsecs(text, &nMsecs));
    QCOMPARE(nMsecs, QDateTime::fromString(text, Qt::ISODate).toMSecsSinceEpoch());
    // Again, from the cached hour.
    QVERIFY(time.toMsecs(text, &nMsecs));
    QCOMPARE(nMsecs, QDateTime::fromString(text, Qt::ISODate).toMSecsSinceEpoch());
}

void tst_GraphicsRules::localTimeRejects_data()
{
    QTest::addColumn<QString>("text");
    // Any of these texts must make toMsecs return false.
    QTest::newRow("empty") << "";
    QTest::newRow("date only") << "2016-03-05";
    // An impossible calendar date is refused rather than rolled over into March.
    QTest::newRow("30 February") << "2016-02-30 10:00:00";
    QTest::newRow("hour 24") << "2016-03-05 24:00:00";
    QTest::newRow("minute 60") << "2016-03-05 10:60:00";
    QTest::newRow("letters") << "2016-03-05 1a:00:00";
    // Day before month with dots, and no seconds, is not the accepted format.
    QTest::newRow("German date") << "05.03.2016 14:07";
}

void tst_GraphicsRules::localTimeRejects()
{
    QFETCH(QString, text);
    CLocalIsoTime time;
    qint64 nMsecs = 0;
    QVERIFY(!time.toMsecs(text, &nMsecs));
}

// Every minute of a year with both daylight-saving switches, in the order
// the database returns them: the twice-occurring autumn hour too comes out
// as the instant it was stored as.
void tst_GraphicsRules::everyMinuteOfAYearIsItsInstant()
{
    CLocalIsoTime time;
    // Starts at local midnight on New Year and runs 366 days, because the year is a leap year.
    const QDateTime start(QDate(2016, 1, 1), QTime(0, 0), Qt::LocalTime);
    int nChecked = 0;
    for (qint64 nSecs = start.toSecsSinceEpoch(); nSecs < start.addDays(366).toSecsSinceEpoch(); nSecs += 60) {
        // Each instant is turned into local text. In the repeated autumn hour, two instants
        // produce the same text, so toMsecs must tell them apart from the order in which they
        // arrive.
        const QString strText = QDateTime::fromSecsSinceEpoch(nSecs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        qint64 nMsecs = 0;
        QVERIFY(time.toMsecs(strText, &nMsecs));
        // QFAIL only on a mismatch keeps the log short over more than half a million checks and
        // names the failing text.
        if (nMsecs != nSecs * 1000)
            QFAIL(qPrintable(strText));
        ++nChecked;
    }
    // 366 × 1440 = 527,040 minutes. The spring day loses an hour and the autumn day gains one, so
    // stepping in real seconds gives exactly this count.
    QCOMPARE(nChecked, 366 * 1440);
}

void tst_GraphicsRules::pieces_data()
{
    // nan marks a missing value in the rows.
    const double nan = std::nan("");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<int>("field");
    QTest::addColumn<Pieces>("pieces");
    // The gap limit is 600 s, which is 10 minutes. Going from 605 to 620 is 15 minutes, so a new
    // piece starts at 620.
    QTest::newRow("10:00, 10:05, 10:20: a gap of 15 minutes")
        << Rows { { 600, 20 }, { 605, 21 }, { 620, 22 } } << int(DDF_ExtractTemp) << Pieces { { 600, 605 }, { 620 } };
    // A distance of exactly 10 minutes does not split, so only a distance above the limit does.
    QTest::newRow("exactly 10 minutes apart: one piece")
        << Rows { { 600, 20 }, { 610, 21 } } << int(DDF_ExtractTemp) << Pieces { { 600, 610 } };
    // A missing value ends the piece, and the next valid value starts a new one.
    QTest::newRow("a missing value splits")
        << Rows { { 1, 20 }, { 2, nan }, { 3, 22 } } << int(DDF_ExtractTemp) << Pieces { { 1 }, { 3 } };
    // Missing values at the ends produce no empty pieces.
    QTest::newRow("missing values at both ends")
        << Rows { { 1, nan }, { 2, 5 }, { 3, 6 }, { 4, nan } } << int(DDF_ExtractTemp) << Pieces { { 2, 3 } };
    // From 0 to 14 is 14 minutes, but from the missing row at 5 it is only 9. Either way the
    // pieces are {0} and {14}.
    QTest::newRow("a gap after a missing row counts from that row")
        << Rows { { 0, 1 }, { 5, nan }, { 14, 2 } } << int(DDF_ExtractTemp) << Pieces { { 0 }, { 14 } };
    // For a temperature field, 0 is an ordinary value and keeps the piece whole.
    QTest::newRow("temperature 0 is a value")
        << Rows { { 1, 2 }, { 2, 0 }, { 3, 1 } } << int(DDF_OutdoorTemp) << Pieces { { 1, 2, 3 } };
    // For heat-recovery and cooling fields, a 0 ends the piece like a missing value.
    QTest::newRow("heat recovery 0 % splits")
        << Rows { { 1, 80 }, { 2, 0 }, { 3, 75 } } << int(DDF_RecoveryPercent) << Pieces { { 1 }, { 3 } };
    // 1e-13 counts as zero for this field, so the zero test allows a tolerance.
    QTest::newRow("heat recovery 0 W splits")
        << Rows { { 1, 80 }, { 2, 1e-13 }, { 3, 75 } } << int(DDF_RecoveryWatt) << Pieces { { 1 }, { 3 } };
    QTest::newRow("cooling energy 0 splits")
        << Rows { { 1, 80 }, { 2, 0 } } << int(DDF_EnergyCooled) << Pieces { { 1 } };
    // Only missing values give no pieces at all.
    QTest::newRow("only missing values: nothing")
        << Rows { { 1, nan }, { 2, nan } } << int(DDF_ExtractTemp) << Pieces {};
    // A step back in time, from 179 to 120, is not taken as a gap, so all three rows form one
    // piece.
    QTest::newRow("the clock goes back an hour: no gap")
        << Rows { { 179, 1 }, { 120, 2 }, { 121, 3 } } << int(DDF_ExtractTemp) << Pieces { { 179, 120, 121 } };
}

void tst_GraphicsRules::pieces()
{
    QFETCH(Rows, rows);
    QFETCH(int, field);
    QFETCH(Pieces, pieces);
    QCOMPARE(segment(rows, 600, field), pieces);
}

void tst_GraphicsRules::gapLimitsPerLog()
{
    // Limits per log kind: -1 gives 600 s (10 minutes), 0 gives 9,000 s (2.5 hours), 1 gives
    // 864,000 s (10 days) and 2 gives 25,920,000 s (300 days).
    QCOMPARE(CCurveSegmenter::gapSeconds(-1), 600);
    QCOMPARE(CCurveSegmenter::gapSeconds(0), 9000);
    QCOMPARE(CCurveSegmenter::gapSeconds(1), 864000);
    QCOMPARE(CCurveSegmenter::gapSeconds(2), 25920000);
}

void tst_GraphicsRules::axisForUnit_data()
{
    QTest::addColumn<bool>("leftOn");
    QTest::addColumn<QString>("leftUnit");
    QTest::addColumn<bool>("rightOn");
    QTest::addColumn<QString>("rightUnit");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("axis");
    QTest::addColumn<bool>("isNew");
    // Short names for the axis values, to keep the rows readable.
    const int L = CGraphicsPlotRules::AxisLeft, R = CGraphicsPlotRules::AxisRight, N = CGraphicsPlotRules::AxisNone;
    // Columns: the left axis's on-state and unit, the right axis's on-state and unit, the unit of
    // the new curve, the expected axis, and whether that axis takes the unit as new.
    QTest::newRow("first unit: left") << false << "" << false << ""
                                      << "°C" << L << true;
    QTest::newRow("same unit again: left") << true << "°C" << false << ""
                                           << "°C" << L << false;
    QTest::newRow("second unit: right") << true << "°C" << false << ""
                                        << "ppm" << R << true;
    QTest::newRow("second unit again: right") << true << "°C" << true << "ppm"
                                              << "ppm" << R << false;
    // Once both axes carry units, a third unit gets no axis.
    QTest::newRow("third unit: none") << true << "°C" << true << "ppm"
                                      << "%" << N << false;
    QTest::newRow("left freed: left") << false << "" << true << "ppm"
                                      << "%" << L << true;
    // An axis that is switched off is free, whatever title it still shows.
    QTest::newRow("a switched-off axis' old title does not count") << false << "%" << true << "ppm"
                                                                   << "%" << L << true;
}

void tst_GraphicsRules::axisForUnit()
{
    QFETCH(bool, leftOn);
    QFETCH(QString, leftUnit);
    QFETCH(bool, rightOn);
    QFETCH(QString, rightUnit);
    QFETCH(QString, unit);
    QFETCH(int, axis);
    QFETCH(bool, isNew);
    // bNew starts as the opposite of the expected value, so the test shows that axisForUnit wrote
    // it.
    bool bNew = !isNew;
    QCOMPARE(int(CGraphicsPlotRules::axisForUnit({ leftOn, leftUnit }, { rightOn, rightUnit }, unit, &bNew)), axis);
    QCOMPARE(bNew, isNew);
}

void tst_GraphicsRules::fieldColor_data()
{
    // The field's base colour. used lists the colours of curves already drawn.
    const QColor supply(128, 0, 0);
    QTest::addColumn<QList<QColor>>("used");
    QTest::addColumn<QColor>("color");
    // The rule is tried in order: the base colour, then darker(150), then lighter(150), then black
    // once all three are taken.
    QTest::newRow("free") << QList<QColor> { QColor(0, 128, 0) } << supply;
    QTest::newRow("taken: darker") << QList<QColor> { supply } << supply.darker(150);
    QTest::newRow("darker taken too: lighter") << QList<QColor> { supply, supply.darker(150) } << supply.lighter(150);
    // Listed in a different order from the rule, so order in used does not matter.
    QTest::newRow("all three taken: black")
        << QList<QColor> { supply.lighter(150), supply, supply.darker(150) } << QColor(Qt::black);
}

void tst_GraphicsRules::fieldColor()
{
    QFETCH(QList<QColor>, used);
    QFETCH(QColor, color);
    QCOMPARE(CGraphicsPlotRules::fieldColor(QColor(128, 0, 0), used), color);
}

void tst_GraphicsRules::fixedRange_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // The registered °C range of -10 to 30 widens data from 18 to 22. Data from -15 to 35 already
    // goes past it and stays as it is.
    QTest::newRow("18 to 22 °C shows -10 to 30") << "°C" << 18.0 << 22.0 << -10.0 << 30.0;
    QTest::newRow("-15 to 35 °C stays") << "°C" << -15.0 << 35.0 << -15.0 << 35.0;
    // 1/min is registered with low 0 and high -9999. Data from 800 to 1200 gives 0 to 1200.
    QTest::newRow("rpm from 0") << "1/min" << 800.0 << 1200.0 << 0.0 << 1200.0;
    QTest::newRow("unknown unit from 0") << "x" << 5.0 << 7.0 << 0.0 << 7.0;
    // For an unknown unit, data from -5 to -2 gives -5 to -1.
    QTest::newRow("unknown unit, below 0") << "x" << -5.0 << -2.0 << -5.0 << -1.0;
}

void tst_GraphicsRules::fixedRange()
{
    QFETCH(QString, unit);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, low);
    QFETCH(double, high);
    CGraphicsPlotRules rules;
    // Registrations belong to this rules instance, so each row registers them again.
    rules.registerUnit(QStringLiteral("°C"), -10.0, 30.0);
    rules.registerUnit(QStringLiteral("1/min"), 0.0, -9999.0);
    QCOMPARE(rules.fixedRange(unit, a, b), qMakePair(low, high));
}

void tst_GraphicsRules::zoomInterval_data()
{
    QTest::addColumn<double>("x0");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    // A day of 86,400,000 ms gets 8,640,000 ms, one tenth, on each side: -8,640,000 to 95,040,000.
    QTest::newRow("a day: a tenth of room each side")
        << 0.0 << 86400000.0 << -8640000.0 << 95040000.0;
    // A single point at 1,000,000 ms gets 300,000 ms on each side, 10 minutes in total.
    QTest::newRow("one point: 10 minutes around it") << 1000000.0 << 1000000.0 << 700000.0 << 1300000.0;
    // A 300,000 ms span is widened to 600,000 ms around its middle at 150,000: -150,000 to
    // 450,000.
    QTest::newRow("5 minutes: widened to 10") << 0.0 << 300000.0 << -150000.0 << 450000.0;
}

void tst_GraphicsRules::zoomInterval()
{
    QFETCH(double, x0);
    QFETCH(double, x1);
    QFETCH(double, from);
    QFETCH(double, to);
    const QPair<double, double> interval = CGraphicsPlotRules::zoomInterval(x0, x1);
    QCOMPARE(interval.first, from);
    QCOMPARE(interval.second, to);
}

void tst_GraphicsRules::zoomAllowed_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("allowed");
    // The span in seconds times the factor must stay within 600 s and 2555 days. Here 1000 × 0.75
    // = 750 and 800 × 0.75 = 600 are allowed, while 799 × 0.75 = 599.25 is refused.
    QTest::newRow("in to 750 s") << 1000.0 << 0.75 << true;
    QTest::newRow("in to 600 s") << 800.0 << 0.75 << true;
    QTest::newRow("in below 600 s") << 799.0 << 0.75 << false;
    // Zooming out is allowed even from a span below the lower limit.
    QTest::newRow("out from below 600 s") << 500.0 << 1 / 0.75 << true;
    // 2555 days is 220,752,000 s. Scaling 0.75 of it by 1/0.75 lands on the limit, which is still
    // allowed.
    QTest::newRow("out to 2555 days") << 220752000.0 * 0.75 << 1 / 0.75 << true;
    // 200,000,000 × 1/0.75 ≈ 266,666,667 s, beyond the limit, so zooming out is refused.
    QTest::newRow("out beyond 2555 days") << 200000000.0 << 1 / 0.75 << false;
    // Zooming in from a span beyond the upper limit stays allowed.
    QTest::newRow("in from beyond 2555 days") << 300000000.0 << 0.75 << true;
}

void tst_GraphicsRules::zoomAllowed()
{
    QFETCH(double, span);
    QFETCH(double, factor);
    QFETCH(bool, allowed);
    QCOMPARE(CGraphicsPlotRules::zoomAllowed(span, factor), allowed);
}

void tst_GraphicsRules::offeredFields_data()
{
    QTest::addColumn<bool>("family70");
    QTest::addColumn<QList<int>>("fields");
    // The curve fields with table bit 1 or 2 (100 family), 8 or 16 (70 family).
    QTest::newRow("100 family") << false
                                << QList<int> { 34, 35, 36, 37, 39, 41, 42, 43, 47, 49, 50,
                                                51, 52, 53, 61, 84, 85, 86, 87, 88, 89 };
    QTest::newRow("70 family") << true << QList<int> { 33, 36, 37, 38, 39, 42, 44, 45, 87, 88, 89 };
}

void tst_GraphicsRules::offeredFields()
{
    QFETCH(bool, family70);
    QFETCH(QList<int>, fields);
    // Both the field numbers and their ascending order must match exactly.
    QCOMPARE(CCurvePickerRules::offeredFields(family70), fields);
}

void tst_GraphicsRules::sortsByUnitThenDescription()
{
    // "W" must not fall between the "Wh" fields although "WHeat..." sorts
    // between "WhCooling..." and "WhExtracted..." as one text.
    QList<int> fields = CCurvePickerRules::offeredFields(false);
    // Sorting with the picker's comparator must keep each unit in one run.
    std::sort(fields.begin(), fields.end(), CCurvePickerRules::lessThan);
    QStringList units;
    for (int nField : fields) {
        if (units.isEmpty() || units.last() != unitOf(nField)) {
            QVERIFY2(!units.contains(unitOf(nField)), qPrintable(unitOf(nField) + " is split"));
            units << unitOf(nField);
        }
    }
    // Neighbouring fields must have units in non-decreasing locale order, and within one unit
    // strictly increasing descriptions.
    for (int i = 1; i < fields.size(); ++i) {
        const QString strUnitA = unitOf(fields[i - 1]), strUnitB = unitOf(fields[i]);
        QVERIFY(QString::localeAwareCompare(strUnitA, strUnitB) <= 0);
        if (strUnitA == strUnitB)
            QVERIFY(QString::localeAwareCompare(CDataDict::instance()->text(fields[i - 1], CDataDict::TextDescription),
                                                CDataDict::instance()->text(fields[i], CDataDict::TextDescription))
                    < 0);
    }
    // Both W and Wh must be present, otherwise the check against splitting them would prove
    // nothing.
    QVERIFY(units.indexOf(QStringLiteral("W")) >= 0 && units.indexOf(QStringLiteral("Wh")) >= 0);
}

void tst_GraphicsRules::thirdUnitIsNotSelectable()
{
    // Two units are picked: two °C fields and a ppm field.
    const QList<int> cAndPpm { DDF_ExtractTemp, DDF_OutdoorTemp, DDF_CO2 };
    // Fields of an already picked unit stay selectable, including one that is itself picked.
    QVERIFY(CCurvePickerRules::isSelectable(DDF_ExhaustTemp, cAndPpm));
    QVERIFY(CCurvePickerRules::isSelectable(DDF_CO2, cAndPpm));
    // Fields of any third unit are not selectable.
    QVERIFY(!CCurvePickerRules::isSelectable(DDF_ExtractHum, cAndPpm));
    QVERIFY(!CCurvePickerRules::isSelectable(DDF_Pressure, cAndPpm));
    const QList<int> twoTemperatures { DDF_ExtractTemp, DDF_OutdoorTemp };
    // With only one unit picked, any other unit can still be chosen, as can anything when nothing
    // is picked.
    QVERIFY(CCurvePickerRules::isSelectable(DDF_ExtractHum, twoTemperatures));
    QVERIFY(CCurvePickerRules::isSelectable(DDF_Pressure, QList<int>()));
}

int main(int argc, char* argv[])
{
    // TZ is set and tzset called before the application and the first QDateTime exist, so both the
    // C library and Qt use this zone.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    // A QCoreApplication is enough here, since this test creates no widgets.
    QCoreApplication app(argc, argv);
    tst_GraphicsRules test;
    // qExec runs the slots of this instance with the command-line options.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_GraphicsRules.moc"
