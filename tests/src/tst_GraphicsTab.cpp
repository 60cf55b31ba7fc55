/*
 * Qt Test suite that drives the diagram page, CGraphicsTab, against minute and secondary log
 * tables created in a temporary directory. Before each test, init builds the tables, opens the
 * page at a fixed size and waits until it is shown. Each test writes rows with SQL, picks fields
 * the way a user would through the available-fields table and the add button, and then checks
 * segments, legend texts, axis scales, exported files or the clipboard. cleanup deletes the page
 * first, then the tables, the connections and the directory, and fails the test if the messenger
 * recorded anything. main fixes the time zone before the application starts, so local timestamps
 * are the same on every machine.
 */
#include "DataDict.h"
#include "DiagramFixture.h"
#include "ExportFileDialogs.h"
#include "GraphicsCurvePicker.h"
#include "GraphicsFieldCurves.h"
#include "GraphicsPlot.h"
#include "GraphicsTab.h"
#include "RecordingDBMessenger.h"
#include "Screenshots.h"
#include "TestSelectedUnit.h"
#include "TestSql.h"
#include "db/GraphicsDB.h"
#include "db/MinuteLogDB.h"
#include "db/SecLogDB.h"

#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QImageReader>
#include <QPointer>
#include <QPushButton>
#include <QSqlError>
#include <QSplitter>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <time.h>

namespace {
// Serial number given to the selected unit and written into the SNR column of every test row; rows
// with any other SNR must stay out of the curves.
const int Unit = 42;
// A fixed date, so the expected timestamps do not depend on the day the test runs.
const QDate Day(2016, 3, 5);

// Answers the export dialogs without showing them. The save dialog returns m_files, and an empty
// list acts as a cancel. Every yes/no question gets yes, and each warning text is collected so
// tests can compare it.
class CAnsweringDialogs : public CExportFileDialogs
{
public:
    QStringList chooseSaveFiles(const SSaveDialog&) override { return m_files; }
    bool askYesNo(const QString&) override { return true; }
    void warning(const QString& strText) override { m_warnings << strText; }
    QStringList m_files;
    QStringList m_warnings;
};

// Seconds since the epoch for a wall-clock time in the local zone. With the zone set in main,
// 10:00 on Day is CET, so it equals 09:00 UTC.
qint64 localSecs(const QDate& date, int nHour, int nMinute)
{
    return QDateTime(date, QTime(nHour, nMinute), Qt::LocalTime).toSecsSinceEpoch();
}

// The same instant in milliseconds as a double, the unit the tests compare segment x values and
// time-axis bounds against.
double localMs(const QDate& date, int nHour, int nMinute)
{
    return double(localSecs(date, nHour, nMinute)) * 1000.0;
}

using TestSql::exec;

// Inserts one ValueLogs row for Unit. Columns and values are pasted into the SQL unquoted, so
// values must be SQL literals and their count must match the columns. The exec result is returned
// so callers can wrap it in QVERIFY.
bool insertMinute(qint64 nSecs, const QString& strColumns, const QString& strValues)
{
    return exec(QStringLiteral("INSERT INTO ValueLogs (LogTimestamp, SNR, %1) VALUES (%2, %3, %4);")
                    .arg(strColumns)
                    .arg(nSecs)
                    .arg(Unit)
                    .arg(strValues));
}

// Legend labels and the plot's field lookup both use the dictionary abbreviation, so tests build
// their expected texts from it rather than from fixed strings.
QString abbreviation(int nField)
{
    return CDataDict::instance()->text(nField, CDataDict::TextAbbreviation);
}

}

// The diagram page over a real log database: which rows become which
// curves, the log boxes, the axes, the picture files and the clipboard.
class tst_GraphicsTab : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void gapInMinuteRowsGivesTwoSegmentsOneLegendEntry();
    void minuteAndDayValuesShareColourEachLogItsLineStyle();
    void heatRecoveryZeroSplitsTheCurve();
    void computedSupplyTemperatureComesFromTheMeasuredOneInSecondaryLogs();
    void lastTickedLogCannotBeUnticked();
    void twoUnitsFillBothAxesAThirdIsNotDrawn();
    void temperatureBetween18And22ShowsMinus10To30();
    void percentAxisFollowsItsValues_data();
    void percentAxisFollowsItsValues();
    void emptyDiagramShowsToday();
    void pickerListsGetTheirRows_data();
    void pickerListsGetTheirRows();
    void removingAFieldTakesItsCurvesOff();
    void exportWritesTheFormatOfTheSuffix_data();
    void exportWritesTheFormatOfTheSuffix();
    void exportFailureWarnsAndCancelWritesNothing();
    void ctrlCCopiesThePicture();
    void screenshots_data();
    void screenshots();

private:
    void pick(int nField);
    QStringList legendTexts() const;
    // Null when the field has no curves on the plot; tests use that to check a field is not drawn.
    CGraphicsFieldCurves* field(int nField) const { return m_pTab->plot()->fieldCurves(abbreviation(nField)); }
    // Finds a log checkbox by object name; it returns null if the name changes.
    QCheckBox* box(const char* pName) const { return m_pTab->findChild<QCheckBox*>(pName); }

    // Holds the database files; it is reset only after the connections are removed in cleanup.
    std::unique_ptr<QTemporaryDir> m_pDir;
    CRecordingDBMessenger m_Messenger;
    // Keeps the table objects alive for the whole test; they are cleared before their connections
    // are removed.
    std::vector<std::unique_ptr<CDBBase>> m_tables;
    CTestSelectedUnit m_unit;
    CAnsweringDialogs m_dialogs;
    // A screenshot puts the page into a window that deletes it.
    QPointer<CGraphicsTab> m_pTab;
};

// The tables exist before the page is created, so its first queries find them. The page is shown
// and exposed before a test starts, because size and axis checks need a real layout.
void tst_GraphicsTab::init()
{
    m_unit.m_nSerialNr = Unit;
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    // The minute and secondary log tables share the UIThread connection on the temporary
    // directory.
    m_tables.emplace_back(new CMinuteLogDB(CDBBase::UIThread, nullptr, &m_Messenger, m_pDir->path()));
    m_tables.emplace_back(new CSecLogDB(CDBBase::UIThread, nullptr, &m_Messenger, m_pDir->path()));
    for (const auto& table : m_tables)
        QVERIFY(table->createTable());
    // The page's own data source finds the diagram connection open on this file.
    m_tables.emplace_back(new CGraphicsDB(nullptr, &m_Messenger, m_pDir->path()));
    m_pTab = new CGraphicsTab(false, &m_unit);
    m_pTab->setExportDialogs(&m_dialogs);
    // A fixed size keeps the exported picture sizes and axis layouts the same on every run.
    m_pTab->resize(1100, 760);
    m_pTab->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pTab));
}

// Order matters: the page goes before the tables, and both connections go before the directory is
// deleted. A QVERIFY here fails the test just finished.
void tst_GraphicsTab::cleanup()
{
    // After a screenshot the window has already deleted the page, so the QPointer is null and this
    // delete does nothing.
    delete m_pTab;
    m_pTab = nullptr;
    m_tables.clear();
    // Both named connections are removed, so the next init starts with none open.
    CDBBase::removeConnection(CDBBase::UIThread2);
    CDBBase::removeConnection(CDBBase::UIThread);
    m_pDir.reset();
    m_dialogs.m_warnings.clear();
    QVERIFY(m_Messenger.isEmpty());
}

// As the user does it: the field's row, then "->".
void tst_GraphicsTab::pick(int nField)
{
    // Field ids are stored under Qt::UserRole in column 0 of the available list.
    QTableWidget* pAvail = m_pTab->findChild<QTableWidget*>("m_pTableAvail");
    for (int nRow = 0; nRow < pAvail->rowCount(); ++nRow) {
        if (pAvail->item(nRow, 0)->data(Qt::UserRole).toInt() == nField) {
            pAvail->setCurrentCell(nRow, 0);
            QTest::mouseClick(m_pTab->findChild<QPushButton*>("m_pPushAdd"), Qt::LeftButton);
            return;
        }
    }
    // Fails the current test when the picker does not list the field.
    QFAIL("field not offered");
}

QStringList tst_GraphicsTab::legendTexts() const
{
    // Legend labels scheduled for deferred deletion would otherwise still be found as children and
    // counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList texts;
    const QwtLegend* pLegend = qobject_cast<const QwtLegend*>(m_pTab->plot()->legend());
    for (const QwtLegendLabel* pLabel : pLegend->contentsWidget()->findChildren<QwtLegendLabel*>())
        texts << pLabel->text().text();
    // Sorted so the legend's own order does not matter. Expected lists are written sorted, for
    // example " (Day values)" before " (Minute values)".
    texts.sort();
    return texts;
}

// Rows at 10:00, 10:05 and 10:20 hold 20, 21 and 24 (20 + minute / 5). The test expects the
// 5-minute step to stay joined and the 15-minute step to break the curve.
void tst_GraphicsTab::gapInMinuteRowsGivesTwoSegmentsOneLegendEntry()
{
    for (int nMinute : { 0, 5, 20 })
        QVERIFY(insertMinute(localSecs(Day, 10, nMinute), "TET", QString::number(20 + nMinute / 5)));
    // Another unit's row in the gap must not bridge it.
    QVERIFY(exec(QStringLiteral("INSERT INTO ValueLogs (LogTimestamp, SNR, TET) VALUES (%1, 7, 30);")
                     .arg(localSecs(Day, 10, 10))));
    pick(DDF_ExtractTemp);

    // Index -1 selects the minute log's curves. The secondary-log tests use the LTS of their rows
    // as the index: 1 for day values, 0 for quarter hours.
    const QList<CGraphicsFieldCurves::SSegment> segments = field(DDF_ExtractTemp)->segments(-1);
    QCOMPARE(segments.size(), 2);
    QCOMPARE(segments[0].dFirstX, localMs(Day, 10, 0));
    QCOMPARE(segments[0].dLastX, localMs(Day, 10, 5));
    QCOMPARE(segments[1].dFirstX, localMs(Day, 10, 20));
    QCOMPARE(segments[1].dLastX, localMs(Day, 10, 20));
    // The second point of the first segment is the 10:05 row, with value 21.
    QCOMPARE(segments[0].pCurve->sample(1), QPointF(localMs(Day, 10, 5), 21));
    QCOMPARE(legendTexts(), QStringList { abbreviation(DDF_ExtractTemp) });

    // Fitted after picking; a reload opens on the newest stretch of minute values.
    m_pTab->reload();
    // The newest stretch is the lone 10:20 point, and the expected window is ten minutes centred
    // on it, from 10:15 to 10:25.
    QCOMPARE(m_pTab->plot()->axisScaleDiv(QwtPlot::xBottom).lowerBound(), localMs(Day, 10, 15));
    QCOMPARE(m_pTab->plot()->axisScaleDiv(QwtPlot::xBottom).upperBound(), localMs(Day, 10, 25));
}

// One colour for the field; the logs told apart by their line style, each
// with its line in the legend.
void tst_GraphicsTab::minuteAndDayValuesShareColourEachLogItsLineStyle()
{
    // Two minute rows one minute apart give one minute segment. The three day rows (LTS 1) fall at
    // midnight three, two and one days before Day, with values 19, 20 and 21.
    QVERIFY(insertMinute(localSecs(Day, 10, 0), "TET", "20"));
    QVERIFY(insertMinute(localSecs(Day, 10, 1), "TET", "21"));
    for (int nDay = 0; nDay < 3; ++nDay)
        QVERIFY(exec(QStringLiteral("INSERT INTO SecLogs (LogTimestamp, LTS, SNR, TET) VALUES (%1, 1, %2, %3);")
                         .arg(localSecs(Day.addDays(nDay - 3), 0, 0))
                         .arg(Unit)
                         .arg(19 + nDay)));
    pick(DDF_ExtractTemp);
    // Ticking the day log adds day curves to a field that was already picked.
    QTest::mouseClick(box("m_pCbDayLog"), Qt::LeftButton);
    QVERIFY(box("m_pCbDayLog")->isChecked());

    const CGraphicsFieldCurves* pField = field(DDF_ExtractTemp);
    QCOMPARE(pField->segments(-1).size(), 1);
    QCOMPARE(pField->segments(1).size(), 1);
    QCOMPARE(pField->segments(1).first().pCurve->dataSize(), size_t(3));
    for (const CGraphicsFieldCurves::SSegment& segment : pField->allSegments())
        QCOMPARE(segment.pCurve->pen().color(), colorForGroup(2));
    QCOMPARE(pField->segments(-1).first().pCurve->pen().style(), Qt::SolidLine);
    QCOMPARE(pField->segments(1).first().pCurve->pen().style(), Qt::DotLine);
    // With two logs ticked, each legend text gets the log's name as a suffix.
    QCOMPARE(legendTexts(), (QStringList { abbreviation(DDF_ExtractTemp) + " (Day values)", abbreviation(DDF_ExtractTemp) + " (Minute values)" }));

    // Back to one log: the legend names the field alone again.
    QTest::mouseClick(box("m_pCbDayLog"), Qt::LeftButton);
    QCOMPARE(legendTexts(), QStringList { abbreviation(DDF_ExtractTemp) });
}

void tst_GraphicsTab::heatRecoveryZeroSplitsTheCurve()
{
    // 75 % recovery from 5 °C outside, 21 °C extract and 17 °C supply air; in
    // the middle row outside and extract air are too close: recovery 0.
    QVERIFY(insertMinute(localSecs(Day, 10, 0), "TOU, TET, TSU, AFL, SC", "5, 21, 17, 60, 0"));
    // Outside air at 20.5 °C is only 0.5 below extract air. The page is expected to leave this row
    // out rather than draw a zero, so each neighbour starts its own segment.
    QVERIFY(insertMinute(localSecs(Day, 10, 1), "TOU, TET, TSU, AFL, SC", "20.5, 21, 17, 60, 0"));
    QVERIFY(insertMinute(localSecs(Day, 10, 2), "TOU, TET, TSU, AFL, SC", "5, 21, 17, 60, 0"));
    pick(DDF_RecoveryPercent);
    const QList<CGraphicsFieldCurves::SSegment> segments = field(DDF_RecoveryPercent)->segments(-1);
    QCOMPARE(segments.size(), 2);
    QCOMPARE(segments[0].pCurve->sample(0), QPointF(localMs(Day, 10, 0), 75));
    QCOMPARE(segments[1].pCurve->sample(0), QPointF(localMs(Day, 10, 2), 75));
    // Recovery values put "%" on the left axis.
    QCOMPARE(m_pTab->plot()->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("%"));
}

void tst_GraphicsTab::computedSupplyTemperatureComesFromTheMeasuredOneInSecondaryLogs()
{
    // The minute row has both TSC and TSU, and the curve must take 18.5 from TSC. The quarter-hour
    // row (LTS 0) has only TSU, and its 16.5 must appear as the computed field's value.
    QVERIFY(insertMinute(localSecs(Day, 10, 0), "TSC, TSU", "18.5, 17"));
    QVERIFY(exec(QStringLiteral("INSERT INTO SecLogs (LogTimestamp, LTS, SNR, TSU) VALUES (%1, 0, %2, 16.5);")
                     .arg(localSecs(Day, 9, 0))
                     .arg(Unit)));
    // The quarter-hour log is ticked before picking, so the field's curves are built for both logs
    // at once.
    QTest::mouseClick(box("m_pCb1_4HourLog"), Qt::LeftButton);
    pick(DDF_SupplyTempVirt);
    const CGraphicsFieldCurves* pField = field(DDF_SupplyTempVirt);
    QCOMPARE(pField->segments(-1).first().pCurve->sample(0).y(), 18.5);
    QCOMPARE(pField->segments(0).first().pCurve->sample(0).y(), 16.5);
    QCOMPARE(pField->segments(0).first().pCurve->pen().style(), Qt::DashLine);
    QCOMPARE(legendTexts(), (QStringList { abbreviation(DDF_SupplyTempVirt) + " (1/4 Hour values)", abbreviation(DDF_SupplyTempVirt) + " (Minute values)" }));
}

void tst_GraphicsTab::lastTickedLogCannotBeUnticked()
{
    QCheckBox* pMinute = box("m_pCbMinuteLog");
    QCheckBox* pDay = box("m_pCbDayLog");
    QCheckBox* pQuarter = box("m_pCb1_4HourLog");
    QCheckBox* pMonth = box("m_pCbMonthLog");
    // Minute values at the start, alone.
    QVERIFY(pMinute->isChecked() && !pMinute->isEnabled());
    QVERIFY(pDay->isEnabled() && pQuarter->isEnabled() && pMonth->isEnabled());

    // With two logs ticked, every box can be unticked, so all four are enabled.
    QTest::mouseClick(pDay, Qt::LeftButton);
    for (QCheckBox* pBox : { pMinute, pDay, pQuarter, pMonth })
        QVERIFY(pBox->isEnabled());
    QTest::mouseClick(pMinute, Qt::LeftButton);
    QVERIFY(!pMinute->isChecked());
    // Only "Day values": that box is disabled, the others enabled.
    QVERIFY(pDay->isChecked() && !pDay->isEnabled());
    QVERIFY(pMinute->isEnabled() && pQuarter->isEnabled() && pMonth->isEnabled());
    // Ticking "Minute values" enables both.
    QTest::mouseClick(pMinute, Qt::LeftButton);
    QVERIFY(pMinute->isEnabled() && pDay->isEnabled());
}

// onCurveAdded is called directly, past the picker, to check that the plot itself refuses a field
// whose unit matches neither axis.
void tst_GraphicsTab::twoUnitsFillBothAxesAThirdIsNotDrawn()
{
    QVERIFY(insertMinute(localSecs(Day, 10, 0), "TET, CO2, HET", "20, 800, 45"));
    QVERIFY(insertMinute(localSecs(Day, 10, 1), "TET, CO2, HET", "21, 820, 46"));
    // The picker would not offer humidity any more; the page must not draw it either.
    m_pTab->onCurveAdded(DDF_ExtractTemp);
    m_pTab->onCurveAdded(DDF_CO2);
    m_pTab->onCurveAdded(DDF_ExtractHum);
    const CGraphicsPlot* pPlot = m_pTab->plot();
    QCOMPARE(pPlot->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("°C"));
    QCOMPARE(pPlot->axisTitle(QwtPlot::yRight).text(), QStringLiteral("ppm"));
    QVERIFY(!field(DDF_ExtractHum));
    QCOMPARE(pPlot->fieldCount(), 2);
}

// Nine rows run from 18 to 22 °C in 0.5 steps. For that range the test expects a fixed axis from
// -10 to 30.
void tst_GraphicsTab::temperatureBetween18And22ShowsMinus10To30()
{
    for (int nMinute = 0; nMinute < 9; ++nMinute)
        QVERIFY(insertMinute(localSecs(Day, 10, nMinute), "TET", QString::number(18 + nMinute * 0.5)));
    pick(DDF_ExtractTemp);
    const QwtScaleDiv& scale = m_pTab->plot()->axisScaleDiv(QwtPlot::yLeft);
    QCOMPARE(scale.lowerBound(), -10.0);
    QCOMPARE(scale.upperBound(), 30.0);
}

void tst_GraphicsTab::percentAxisFollowsItsValues_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("field");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // A twentieth of the spread as margin, at least 1 %, never past 0 and 100.
    QTest::newRow("humidity up to 100 %") << "HET" << int(DDF_ExtractHum) << QList<int> { 60, 80, 100 } << 58.0 << 100.0;
    QTest::newRow("humidity 40 to 60 %") << "HET" << int(DDF_ExtractHum) << QList<int> { 40, 50, 60 } << 39.0 << 61.0;
    QTest::newRow("humidity near 0 %") << "HET" << int(DDF_ExtractHum) << QList<int> { 0, 10 } << 0.0 << 11.0;
}

// Percentages get an axis about their values, not one up to 140 %.
void tst_GraphicsTab::percentAxisFollowsItsValues()
{
    QFETCH(QString, column);
    QFETCH(int, field);
    QFETCH(QList<int>, values);
    QFETCH(double, low);
    QFETCH(double, high);
    // One row a minute from 10:00, in the order given.
    for (int i = 0; i < values.size(); ++i)
        QVERIFY(insertMinute(localSecs(Day, 10, i), column, QString::number(values.at(i))));
    pick(field);
    const QwtScaleDiv& scale = m_pTab->plot()->axisScaleDiv(QwtPlot::yLeft);
    QCOMPARE(m_pTab->plot()->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("%"));
    QCOMPARE(scale.lowerBound(), low);
    QCOMPARE(scale.upperBound(), high);
}

// Nothing to draw: the time axis shows today, not "00:00 01.01.70".
void tst_GraphicsTab::emptyDiagramShowsToday()
{
    // Local midnight of today and of tomorrow, the bounds expected while nothing is drawn.
    const double dMidnight = double(QDateTime(QDate::currentDate(), QTime(0, 0)).toMSecsSinceEpoch());
    const double dNextMidnight = double(QDateTime(QDate::currentDate().addDays(1), QTime(0, 0)).toMSecsSinceEpoch());
    // updateAxes runs first, so the scale read afterwards reflects the page's latest state.
    auto bottom = [this] {
        m_pTab->plot()->updateAxes();
        return m_pTab->plot()->axisScaleDiv(QwtPlot::xBottom);
    };
    QCOMPARE(bottom().lowerBound(), dMidnight);
    QCOMPARE(bottom().upperBound(), dNextMidnight);

    QVERIFY(insertMinute(localSecs(Day, 10, 0), "TET", "20"));
    QVERIFY(insertMinute(localSecs(Day, 10, 5), "TET", "21"));
    pick(DDF_ExtractTemp);
    // With data picked, the axis moves to the data and ends before midnight after Day, far from
    // today.
    QVERIFY(bottom().upperBound() < localMs(Day.addDays(1), 0, 0));
    // The fit button with nothing picked, and the last field removed.
    QTableWidget* pPicked = m_pTab->findChild<QTableWidget*>("m_pTablePicked");
    // Row 0 of the picked list is the only field, so removing it leaves the plot empty.
    pPicked->setCurrentCell(0, 0);
    QTest::mouseClick(m_pTab->findChild<QPushButton*>("m_pPushRemove"), Qt::LeftButton);
    QCOMPARE(bottom().lowerBound(), dMidnight);
    m_pTab->onFit();
    QCOMPARE(bottom().lowerBound(), dMidnight);
    QCOMPARE(bottom().upperBound(), dNextMidnight);
}

void tst_GraphicsTab::pickerListsGetTheirRows_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("rows");
    // The page in a window filling a 1600 x 1000 screen, and on 1024 x 600.
    QTest::newRow("large window") << QSize(1560, 800) << 8;
    QTest::newRow("1024 x 600 screen") << QSize(1000, 460) << 3;
}

// The lists of the curve picker show enough fields to choose from, and the
// diagram keeps room to be read.
void tst_GraphicsTab::pickerListsGetTheirRows()
{
    QFETCH(QSize, size);
    QFETCH(int, rows);
    // A separate page at the row's size, destroyed when the test returns; the member page keeps
    // the size from init.
    CGraphicsTab tab(false, &m_unit);
    tab.resize(size);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    // QTRY retries while the layout settles after showing. The message reports the row count
    // actually reached.
    QTRY_VERIFY2(tab.curvePicker()->visibleRows() >= rows, qPrintable(QString::number(tab.curvePicker()->visibleRows())));
    QVERIFY(tab.plot()->height() >= 90);
    QVERIFY(tab.grab().save(screenshotPath(QStringLiteral("diagram_picker_%1x%2.png").arg(size.width()).arg(size.height()))));
    QSplitter* pSplitter = tab.findChild<QSplitter*>("m_pSplitter");
    // Handle 1 lies between the splitter's first two widgets; it must be visible so the user can
    // still resize the parts.
    QVERIFY(pSplitter && pSplitter->handle(1)->isVisible());
}

void tst_GraphicsTab::removingAFieldTakesItsCurvesOff()
{
    QVERIFY(insertMinute(localSecs(Day, 10, 0), "TET, TOU", "20, 5"));
    pick(DDF_ExtractTemp);
    pick(DDF_OutdoorTemp);
    QTableWidget* pPicked = m_pTab->findChild<QTableWidget*>("m_pTablePicked");
    // Extract air temperature was picked first, so it is row 0 of the picked list.
    pPicked->setCurrentCell(0, 0);
    QTest::mouseClick(m_pTab->findChild<QPushButton*>("m_pPushRemove"), Qt::LeftButton);
    QVERIFY(!field(DDF_ExtractTemp));
    QCOMPARE(m_pTab->plot()->itemList(QwtPlotItem::Rtti_PlotCurve).size(), 1);
    QCOMPARE(legendTexts(), QStringList { abbreviation(DDF_OutdoorTemp) });
}

void tst_GraphicsTab::exportWritesTheFormatOfTheSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    // The format is taken from the suffix. QImageReader reports ".jpg" files as "jpeg".
    QTest::newRow("PNG") << "diagram.png" << QByteArray("png");
    QTest::newRow("JPEG") << "diagram.jpg" << QByteArray("jpeg");
    QTest::newRow("BMP by suffix") << "diagram.bmp" << QByteArray("bmp");
}

void tst_GraphicsTab::exportWritesTheFormatOfTheSuffix()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QVERIFY(insertMinute(localSecs(Day, 10, 0), "TET", "20"));
    pick(DDF_ExtractTemp);
    const QString strFile = m_pDir->filePath(name);
    m_dialogs.m_files = QStringList { strFile };
    QTest::mouseClick(m_pTab->findChild<QPushButton*>("m_pBtnExport"), Qt::LeftButton);
    QVERIFY(m_dialogs.m_warnings.isEmpty());
    QImageReader reader(strFile);
    QCOMPARE(reader.format(), format);
    // The exported picture is expected to be 20 pixels wider and 30 taller than the plot widget.
    QCOMPARE(reader.size(), m_pTab->plot()->size() + QSize(20, 30));
}

void tst_GraphicsTab::exportFailureWarnsAndCancelWritesNothing()
{
    // The file lies in a folder that does not exist, so writing must fail and the warning must
    // name that folder.
    const QString strFile = m_pDir->filePath("no such directory/diagram.png");
    m_dialogs.m_files = QStringList { strFile };
    m_pTab->onExportGraphics();
    // With the reason, not a bare "unable".
    QCOMPARE(m_dialogs.m_warnings.size(), 1);
    QCOMPARE(m_dialogs.m_warnings.first(),
             QString("Unable to export diagram into file '%1'.\nThe folder '%2' does not exist.")
                 .arg(strFile, m_pDir->filePath("no such directory")));

    m_dialogs.m_warnings.clear();
    // An empty answer from the save dialog counts as a cancel: no warning and no file.
    m_dialogs.m_files.clear();
    m_pTab->onExportGraphics();
    QVERIFY(m_dialogs.m_warnings.isEmpty());
    QCOMPARE(QDir(m_pDir->path()).entryList(QStringList { "*.png" }), QStringList());
}

void tst_GraphicsTab::ctrlCCopiesThePicture()
{
    QApplication::clipboard()->clear();
    // Ctrl+C goes to the canvas; the clipboard picture must match the exported picture size.
    QTest::keyClick(m_pTab->plot()->canvas(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->pixmap().size(), m_pTab->plot()->size() + QSize(20, 30));
}

void tst_GraphicsTab::screenshots_data()
{
    QTest::addColumn<int>("days");
    QTest::newRow("day") << 1;
    QTest::newRow("year") << 366;
}

// A day and a year of extract air temperature (left axis) and CO2 (right),
// one row a minute, as the main window shows the page.
void tst_GraphicsTab::screenshots()
{
    QFETCH(int, days);
    // 2016 is a leap year, so 366 days of 1440 rows cover the whole year from 1 January, 527040
    // rows.
    QVERIFY(DiagramFixture::insertMinuteRows(QSqlDatabase::database(CDBBase::UIThread), Unit,
                                             localSecs(QDate(2016, 1, 1), 0, 0), days * 1440));
    // The page is rebuilt after the rows exist and placed in a tab window. That window then owns
    // and deletes the page, which nulls the QPointer for cleanup.
    delete m_pTab;
    m_pTab = new CGraphicsTab(false, &m_unit);
    std::unique_ptr<QTabWidget> pWindow(DiagramFixture::tabWindow(m_pTab, m_pTab->title()));
    pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(pWindow.get()));
    pick(DDF_ExtractTemp);
    pick(DDF_CO2);
    QCOMPARE(field(DDF_ExtractTemp)->allSegments().size(), 1);
    QCOMPARE(field(DDF_CO2)->allSegments().size(), 1);
    // Rows one minute apart with no gaps give a single segment holding every row.
    QCOMPARE(field(DDF_CO2)->allSegments().first().pCurve->dataSize(), size_t(days * 1440));
    // Lets pending layout and paint events run before the window is grabbed.
    QCoreApplication::processEvents();

    const QString strName = QStringLiteral("diagrams_%1").arg(QTest::currentDataTag());
    QVERIFY(pWindow->grab().save(screenshotPath(strName + ".png")));
    QVERIFY(m_pTab->plot()->renderToPixmap().save(screenshotPath(strName + "_export.png")));
}

int main(int argc, char* argv[])
{
    // TZ is set before the application exists, and tzset makes the C runtime reread it. This way
    // localSecs and the axis checks convert local times the same way everywhere.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QApplication app(argc, argv);
    tst_GraphicsTab test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_GraphicsTab.moc"
