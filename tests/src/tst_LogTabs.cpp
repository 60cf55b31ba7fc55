/*
 * Tests the log pages over a temporary database. It checks their rules in isolation first (extra
 * column widths, when a column of dashes is hidden, which days are offered and shown, the style
 * sheet scaled by height). It then builds the minute page and the second-log pages over real
 * tables. init makes the directory, the minute, minute-70 and second-log tables on the UI-thread
 * connection, and resets the messenger, the unit and the clock to 07.03.2021 10:15:30. cleanup
 * fails the case if the messenger recorded anything, then destroys the tables before removing the
 * connection and the directory. The minute page reads the time through a lambda over m_now, so a
 * case moves its clock by assigning m_now. Rows are written straight through SQL by the insert
 * helpers.
 */
#include "ColumnWidthRule.h"
#include "ComboDayFilter.h"
#include "DashColumnRule.h"
#include "DataDict.h"
#include "DaySelection.h"
#include "DiagramFixture.h"
#include "MinuteLogTab.h"
#include "PC/FanValues.h"
#include "PC/FanValues70.h"
#include "RecordingDBMessenger.h"
#include "SecLogTab.h"
#include "TabBase.h"
#include "TestSelectedUnit.h"
#include "db/MinuteLogDB.h"
#include "db/MinuteLogDB70.h"
#include "db/SecLogDB.h"

#include <QApplication>
#include <QHeaderView>
#include <QTabWidget>
#include <QToolTip>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <time.h>

// The log pages over a temporary database, with their rules (column widths,
// dash columns, the day offered and shown) checked on their own first.
class tst_LogTabs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void extraWidths_data();
    void extraWidths();
    void dashRule_data();
    void dashRule();
    void daySelection_data();
    void daySelection();
    void styleSheet_data();
    void styleSheet();

    void newDatabaseOffersToday();
    void rowsOncePerMinute();
    void bothFamiliesWritten();
    void dayChooser();
    void reloadOnlyWhileTodayShown();
    void bottomKeptOnlyIfThere();
    void co2Column_data();
    void co2Column();
    void columnsFillTheView();
    void minuteExportAllDays();

    void secTitles();
    void secRows();
    void secCo2Column_data();
    void secCo2Column();
    void headerToolTips_data();
    void headerToolTips();

private:
    // Writes nCount rows one minute apart for one unit, with fixed TET and CO2 values and the
    // given NOCO2 flag.
    void insertMinuteRows(int nSerialNr, const QDateTime& first, int nCount, int nNoCO2 = 0);
    // Writes nCount rows a quarter hour (900 s) apart, with LTS set to nSpan so they belong to one
    // page's span.
    void insertSecRows(int nSerialNr, int nSpan, const QDateTime& first, int nCount, int nNoCO2);
    // Sum of both minute families' rows, or -1 if the query fails.
    int storedMinuteRows() const;
    std::unique_ptr<CMinuteLogTab> makeMinutePage();

    std::unique_ptr<QTemporaryDir> m_pDir;
    CRecordingDBMessenger m_messenger;
    std::unique_ptr<CMinuteLogDB> m_pMinuteDB;
    std::unique_ptr<CSecLogDB> m_pSecDB;
    // The cases change m_nSerialNr to switch which unit's rows the pages read.
    CTestSelectedUnit m_unit;
    // The clock the minute page reads; 07.03.2021 10:15:30 unless a case moves it.
    QDateTime m_now;
};

namespace {
// Every date in these cases falls in March 2021; the page's today is march(7).
QDate march(int nDay)
{
    return QDate(2021, 3, nDay);
}

// The chooser's days in index order, for comparing with an expected list.
QList<QDate> offeredDays(const CComboDayFilter& chooser)
{
    QList<QDate> list;
    for (int i = 0; i < chooser.count(); ++i)
        list << chooser.dayAt(i);
    return list;
}

// The description text the CO2 column's header tool tip must carry.
QString co2Description()
{
    return CDataDict::instance()->text(DDF_CO2, CDataDict::TextDescription);
}
}

void tst_LogTabs::init()
{
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    // A fresh messenger, so cleanup's emptiness check covers only this case.
    m_messenger = CRecordingDBMessenger();
    m_pMinuteDB.reset(new CMinuteLogDB(CDBBase::UIThread, nullptr, &m_messenger, m_pDir->path()));
    QVERIFY(m_pMinuteDB->createTable());
    // Used only to create its table; later cases read it as ValueLogs70 after this object is gone.
    CMinuteLogDB70 minute70(CDBBase::UIThread, nullptr, &m_messenger);
    QVERIFY(minute70.createTable());
    m_pSecDB.reset(new CSecLogDB(CDBBase::UIThread, nullptr, &m_messenger));
    QVERIFY(m_pSecDB->createTable());
    m_unit = CTestSelectedUnit();
    m_now = QDateTime(march(7), QTime(10, 15, 30));
}

void tst_LogTabs::cleanup()
{
    // On failure, the recorded critical messages are printed one per line.
    QVERIFY2(m_messenger.isEmpty(), qPrintable(m_messenger.m_Criticals.join(QLatin1Char('\n'))));
    m_pMinuteDB.reset();
    m_pSecDB.reset();
    CDBBase::removeConnection(CDBBase::UIThread);
    m_pDir.reset();
}

std::unique_ptr<CMinuteLogTab> tst_LogTabs::makeMinutePage()
{
    std::unique_ptr<CMinuteLogTab> pPage(
        new CMinuteLogTab(m_pMinuteDB.get(), &m_unit, nullptr, [this] { return m_now; }));
    // 900 pixels wide: too narrow for the minute columns, which columnsFillTheView depends on.
    pPage->resize(900, 400);
    pPage->show();
    return pPage;
}

void tst_LogTabs::insertMinuteRows(int nSerialNr, const QDateTime& first, int nCount, int nNoCO2)
{
    QSqlQuery query(m_pMinuteDB->database());
    // One transaction for the whole batch, so the 200 rows in bottomKeptOnlyIfThere are committed
    // at once.
    QVERIFY(m_pMinuteDB->database().transaction());
    QVERIFY(query.prepare(QStringLiteral("INSERT INTO ValueLogs (LogTimestamp, SNR, TET, CO2, NOCO2) "
                                         "VALUES (?, ?, 21.5, 640, ?);")));
    for (int i = 0; i < nCount; ++i) {
        // With first at 08:00 and nCount 3, the stamps are 08:00, 08:01 and 08:02.
        query.addBindValue(first.toSecsSinceEpoch() + 60 * i);
        query.addBindValue(nSerialNr);
        query.addBindValue(nNoCO2);
        QVERIFY(query.exec());
    }
    QVERIFY(m_pMinuteDB->database().commit());
}

void tst_LogTabs::insertSecRows(int nSerialNr, int nSpan, const QDateTime& first, int nCount, int nNoCO2)
{
    QSqlQuery query(m_pSecDB->database());
    QVERIFY(query.prepare(QStringLiteral("INSERT INTO SecLogs (LogTimestamp, LTS, SNR, TET, CO2, NOCO2, DL1) "
                                         "VALUES (?, ?, ?, 19.0, 512, ?, 3600);")));
    for (int i = 0; i < nCount; ++i) {
        // With first at 12:00, the stamps are 12:00, 12:15, 12:30 and so on.
        query.addBindValue(first.toSecsSinceEpoch() + 900 * i);
        query.addBindValue(nSpan);
        query.addBindValue(nSerialNr);
        query.addBindValue(nNoCO2);
        QVERIFY(query.exec());
    }
}

int tst_LogTabs::storedMinuteRows() const
{
    QSqlQuery query(m_pMinuteDB->database());
    // Counts both families, so a row written to either table shows up; -1 tells a failed query
    // from an empty table.
    if (!query.exec(QStringLiteral("SELECT (SELECT count(*) FROM ValueLogs) + (SELECT count(*) FROM ValueLogs70);"))
        || !query.next())
        return -1;
    return query.value(0).toInt();
}

void tst_LogTabs::extraWidths_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rightEdge");
    QTest::addColumn<int>("viewWidth");
    QTest::addColumn<QVector<int>>("extra");
    // The room is the view less 68 pixels, less the columns' right edge.
    QTest::newRow("110 px over 3 columns") << 3 << 100 << 278 << QVector<int> { 36, 37, 37 };
    QTest::newRow("even share") << 4 << 100 << 268 << QVector<int> { 25, 25, 25, 25 };
    // 171 - 68 - 100 = 3 pixels over 5 columns: one each for the last three.
    QTest::newRow("less room than columns") << 5 << 100 << 171 << QVector<int> { 0, 0, 1, 1, 1 };
    // 278 - 68 - 210 = 0, so nothing is added.
    QTest::newRow("ends at the margin") << 3 << 210 << 278 << QVector<int> { 0, 0, 0 };
    // The room is negative here, and no column is given less than zero.
    QTest::newRow("wider than the view") << 3 << 900 << 278 << QVector<int> { 0, 0, 0 };
    QTest::newRow("no columns") << 0 << 0 << 278 << QVector<int> {};
}

void tst_LogTabs::extraWidths()
{
    QFETCH(int, columns);
    QFETCH(int, rightEdge);
    QFETCH(int, viewWidth);
    QFETCH(QVector<int>, extra);
    QCOMPARE(CColumnWidthRule::extraWidths(columns, rightEdge, viewWidth), extra);
}

void tst_LogTabs::dashRule_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("hidden");
    // A column is hidden only when every cell is exactly "-": an empty cell counts as a value, and
    // a column with no rows stays shown.
    QTest::newRow("all dashes") << QStringList({ "-", "-", "-" }) << true;
    QTest::newRow("one dash") << QStringList({ "-" }) << true;
    QTest::newRow("a value at the end") << QStringList({ "-", "-", "640" }) << false;
    QTest::newRow("a value at the start") << QStringList({ "640", "-" }) << false;
    QTest::newRow("empty cell") << QStringList({ "-", "" }) << false;
    QTest::newRow("no rows") << QStringList() << false;
}

void tst_LogTabs::dashRule()
{
    QFETCH(QStringList, cells);
    QFETCH(bool, hidden);
    QStandardItemModel model(cells.size(), 2);
    for (int i = 0; i < cells.size(); ++i) {
        model.setData(model.index(i, 0), QStringLiteral("x"));
        model.setData(model.index(i, 1), cells.at(i));
    }
    QCOMPARE(CDashColumnRule::hides(model, 1), hidden);
    // Column 2 lies outside the two-column model and is never hidden.
    QVERIFY(!CDashColumnRule::hides(model, 2));
}

void tst_LogTabs::daySelection_data()
{
    QTest::addColumn<QList<QDate>>("withData");
    QTest::addColumn<QDate>("remembered");
    QTest::addColumn<QList<QDate>>("offered");
    QTest::addColumn<QDate>("shown");
    const QDate none;
    // Today is always offered and sorted in among the days with rows. The shown day is the
    // remembered one while it is still offered, otherwise the newest offered day.
    QTest::newRow("new database: today only") << QList<QDate> {} << none << QList<QDate> { march(7) } << march(7);
    QTest::newRow("01.03 and 05.03, first reload")
        << QList<QDate> { march(1), march(5) } << none << QList<QDate> { march(1), march(5), march(7) } << march(7);
    QTest::newRow("the user's day kept")
        << QList<QDate> { march(1), march(5) } << march(5) << QList<QDate> { march(1), march(5), march(7) } << march(5);
    QTest::newRow("the user's day deleted: the newest")
        << QList<QDate> { march(1) } << march(5) << QList<QDate> { march(1), march(7) } << march(7);
    QTest::newRow("today with rows once")
        << QList<QDate> { march(5), march(7) } << none << QList<QDate> { march(5), march(7) } << march(7);
    // A day after today is offered too, and as the newest it is shown.
    QTest::newRow("rows after today (clock set back)")
        << QList<QDate> { march(9) } << none << QList<QDate> { march(7), march(9) } << march(9);
}

void tst_LogTabs::daySelection()
{
    QFETCH(QList<QDate>, withData);
    QFETCH(QDate, remembered);
    QFETCH(QList<QDate>, offered);
    QFETCH(QDate, shown);
    // Today is passed in explicitly as march(7).
    const QList<QDate> actual = CDaySelection::offeredDays(withData, march(7));
    QCOMPARE(actual, offered);
    QCOMPARE(CDaySelection::dayToShow(actual, remembered), shown);
}

void tst_LogTabs::styleSheet_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<int>>("numbers");
    // font (%1), indicator height (%2), border (%3), radius (%4), margin (%5)
    QTest::newRow("476") << 476 << QList<int> { 11, 11, 1, 2, 9 };
    QTest::newRow("952") << 952 << QList<int> { 28, 28, 2, 4, 18 };
    QTest::newRow("1904") << 1904 << QList<int> { 63, 63, 4, 8, 36 };
    // A page squeezed flat still gets a font of at least one pixel.
    QTest::newRow("100") << 100 << QList<int> { 1, 1, 0, 0, 2 };
}

void tst_LogTabs::styleSheet()
{
    QFETCH(int, height);
    QFETCH(QList<int>, numbers);
    const QString strSheet = CTabBase::styleSheet(1234, height);
    // The first argument (1234 or 10) does not change the sheet; only the height does.
    QCOMPARE(CTabBase::styleSheet(10, height), strSheet);
    // Returns the first captured number, or -1 when the pattern is missing, which fails the
    // comparison.
    auto number = [&strSheet](const QString& strPattern) {
        const QRegularExpressionMatch match = QRegularExpression(strPattern).match(strSheet);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    };
    QCOMPARE(number(QStringLiteral("^\\* \\{[^}]*font-size : (\\d+)px")), numbers.at(0));
    QCOMPARE(number(QStringLiteral("QCheckBox::indicator \\{ height : (\\d+)px")), numbers.at(1));
    // The checked indicator's width equals the font size.
    QCOMPARE(number(QStringLiteral("QCheckBox::indicator:checked \\{ width: (\\d+)px")), numbers.at(0));
    QCOMPARE(number(QStringLiteral("QGroupBox \\{[^}]*border-width : (\\d+)px")), numbers.at(2));
    QCOMPARE(number(QStringLiteral("QPushButton \\{[^}]*border-radius: (\\d+)px")), numbers.at(3));
    QCOMPARE(number(QStringLiteral("QGroupBox \\{[^}]*margin : (\\d+)px")), numbers.at(4));
    QCOMPARE(number(QStringLiteral("QPushButton \\{[^}]*font: bold (\\d+)px")), numbers.at(0));
    QVERIFY(strSheet.contains(QStringLiteral("image: url(:/Pixmaps/Resources/Checked.png)")));
    // No unfilled %n placeholder is left in the sheet.
    QVERIFY(!strSheet.contains(QRegularExpression(QStringLiteral("%\\d"))));
    // Exactly 13 rule blocks.
    QCOMPARE(strSheet.count(QLatin1Char('{')), 13);
}

// A new database: today is offered (and shown) before any row exists; the
// first set of values gives today's first row.
void tst_LogTabs::newDatabaseOffersToday()
{
    auto pPage = makeMinutePage();
    pPage->reload();
    QCOMPARE(offeredDays(*pPage->dayFilter()), QList<QDate> { march(7) });
    QCOMPARE(pPage->day(), march(7));
    QCOMPARE(pPage->model()->rowCount(), 0);
    // With no rows, the dash column stays shown: the dash rule never hides an empty column.
    QVERIFY(!pPage->tableView()->isColumnHidden(CMinuteLogTab::DashColumn));

    pPage->setCurrentValues(CFanValues(), 4711, QString(), QString(), 10, 2, 3, 4, 5, 6, -60);
    QCOMPARE(pPage->model()->rowCount(), 1);
    QCOMPARE(offeredDays(*pPage->dayFilter()), QList<QDate> { march(7) });
    // The row is stamped 10:15, the minute of m_now without its 30 seconds.
    QCOMPARE(pPage->model()->data(pPage->model()->index(0, 0)).toString(), QStringLiteral("07.03.2021 10:15"));
}

void tst_LogTabs::rowsOncePerMinute()
{
    auto pPage = makeMinutePage();
    // 10:15:30 and 10:15:59 share a minute, as do 10:16:00 and 10:16:41, so three rows result:
    // 10:15, 10:16 and 10:18, with none for 10:17.
    const QList<QTime> arrivals = { QTime(10, 15, 30), QTime(10, 15, 59), QTime(10, 16, 0), QTime(10, 16, 41),
                                    QTime(10, 18, 2) };
    for (const QTime& time : arrivals) {
        m_now = QDateTime(march(7), time);
        pPage->setCurrentValues(CFanValues(), 4711, QString(), QString(), 10, 2, 3, 4, 5, 6, -60);
    }
    QSqlQuery query(m_pMinuteDB->database());
    QVERIFY(query.exec(QStringLiteral("SELECT LogTimestamp FROM ValueLogs ORDER BY 1;")));
    QList<QTime> stamps;
    while (query.next())
        stamps << QDateTime::fromSecsSinceEpoch(query.value(0).toLongLong()).time();
    QCOMPARE(stamps, QList<QTime>({ QTime(10, 15), QTime(10, 16), QTime(10, 18) }));
}

// The row goes to the family of the values, whichever table the page shows.
void tst_LogTabs::bothFamiliesWritten()
{
    auto pPage = makeMinutePage();
    // The 70-family values carry serial 815; the plain ones, a minute later, carry 4711.
    pPage->setCurrentValues70(CFanValues70(), 815, QString(), QString(), 10, 2, 3, 4, 5, 6);
    m_now = m_now.addSecs(60);
    pPage->setCurrentValues(CFanValues(), 4711, QString(), QString(), 10, 2, 3, 4, 5, 6, -60);
    QSqlQuery query(m_pMinuteDB->database());
    QVERIFY(query.exec(QStringLiteral("SELECT (SELECT group_concat(SNR) FROM ValueLogs70), "
                                      "(SELECT group_concat(SNR) FROM ValueLogs);")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("815"));
    QCOMPARE(query.value(1).toString(), QStringLiteral("4711"));
}

// Rows on 01.03 and 05.03, today 07.03: all three offered, today shown
// first; the day the user picks stays across reloads.
void tst_LogTabs::dayChooser()
{
    insertMinuteRows(4711, QDateTime(march(1), QTime(8, 0)), 3);
    // 23:58 and 23:59, both still on 05.03.
    insertMinuteRows(4711, QDateTime(march(5), QTime(23, 58)), 2);
    // Another unit's rows: its day 03.03 is not offered until the unit is switched.
    insertMinuteRows(1234, QDateTime(march(3), QTime(12, 0)), 5);
    auto pPage = makeMinutePage();
    pPage->reload();
    QCOMPARE(offeredDays(*pPage->dayFilter()), QList<QDate>({ march(1), march(5), march(7) }));
    // Index 2: today sorts last.
    QCOMPARE(pPage->dayFilter()->currentIndex(), 2);
    QCOMPARE(pPage->day(), march(7));
    QCOMPARE(pPage->model()->rowCount(), 0);

    QVERIFY(pPage->dayFilter()->selectDay(march(5)));
    QCOMPARE(pPage->day(), march(5));
    // The two rows of 05.03.
    QCOMPARE(pPage->model()->rowCount(), 2);
    pPage->reload();
    // The day the user picked survives a reload.
    QCOMPARE(pPage->day(), march(5));
    QCOMPARE(pPage->model()->rowCount(), 2);

    m_unit.m_nSerialNr = 1234;
    // After the switch, 05.03 is no longer offered, so the newest day, today, is shown.
    pPage->reload();
    QCOMPARE(offeredDays(*pPage->dayFilter()), QList<QDate>({ march(3), march(7) }));
    QCOMPARE(pPage->day(), march(7));
}

void tst_LogTabs::reloadOnlyWhileTodayShown()
{
    insertMinuteRows(4711, QDateTime(march(5), QTime(9, 0)), 4);
    insertMinuteRows(4711, QDateTime(march(7), QTime(9, 0)), 3);
    auto pPage = makeMinutePage();
    pPage->reload();
    QVERIFY(pPage->dayFilter()->selectDay(march(5)));
    QCOMPARE(pPage->model()->rowCount(), 4);

    // While 05.03 is shown, the new values are stored (4 + 3 + 1 = 8 rows) but the model is not
    // reloaded.
    pPage->setCurrentValues(CFanValues(), 4711, QString(), QString(), 10, 2, 3, 4, 5, 6, -60);
    QCOMPARE(storedMinuteRows(), 8);
    QCOMPARE(pPage->day(), march(5));
    QCOMPARE(pPage->model()->rowCount(), 4);

    QVERIFY(pPage->dayFilter()->selectDay(march(7)));
    // Today's three inserted rows plus the one just written.
    QCOMPARE(pPage->model()->rowCount(), 4);
    // One minute on, so the next values make a new row rather than repeating this minute.
    m_now = m_now.addSecs(60);
    pPage->setCurrentValues(CFanValues(), 4711, QString(), QString(), 10, 2, 3, 4, 5, 6, -60);
    QCOMPARE(pPage->model()->rowCount(), 5);
}

// New rows keep the view at the bottom when it was there, and leave it
// where the user scrolled to otherwise.
void tst_LogTabs::bottomKeptOnlyIfThere()
{
    // 200 rows from 06:00 to 09:19, all on today before 10:15.
    insertMinuteRows(4711, QDateTime(march(7), QTime(6, 0)), 200);
    auto pPage = makeMinutePage();
    pPage->reload();
    // As the main window does after reloading a page.
    pPage->scrollToBottom();
    QScrollBar* pBar = pPage->tableView()->verticalScrollBar();
    QCoreApplication::processEvents();
    // The view must be scrollable for the bottom check to mean anything.
    QVERIFY(pBar->maximum() > 0);
    QCOMPARE(pBar->value(), pBar->maximum());

    pPage->setCurrentValues(CFanValues(), 4711, QString(), QString(), 10, 2, 3, 4, 5, 6, -60);
    QCoreApplication::processEvents();
    QCOMPARE(pPage->model()->rowCount(), 201);
    // The view was at the bottom, so it follows the new row.
    QCOMPARE(pBar->value(), pBar->maximum());

    // The user's scroll position; a new row must leave it at 10.
    pBar->setValue(10);
    m_now = m_now.addSecs(60);
    pPage->setCurrentValues(CFanValues(), 4711, QString(), QString(), 10, 2, 3, 4, 5, 6, -60);
    QCoreApplication::processEvents();
    QCOMPARE(pPage->model()->rowCount(), 202);
    QCOMPARE(pBar->value(), 10);
}

void tst_LogTabs::co2Column_data()
{
    QTest::addColumn<QList<int>>("noCO2");
    QTest::addColumn<bool>("hidden");
    // Hidden only when every row has NOCO2 set; one row without it keeps the column, and so does a
    // day with no rows.
    QTest::newRow("unit without CO2 sensor") << QList<int> { 1, 1, 1 } << true;
    QTest::newRow("unit with CO2 sensor") << QList<int> { 0, 0 } << false;
    QTest::newRow("sensor fitted during the day") << QList<int> { 1, 1, 0 } << false;
    QTest::newRow("no rows") << QList<int> {} << false;
}

void tst_LogTabs::co2Column()
{
    QFETCH(QList<int>, noCO2);
    QFETCH(bool, hidden);
    for (int i = 0; i < noCO2.size(); ++i)
        insertMinuteRows(4711, QDateTime(march(7), QTime(8, i)), 1, noCO2.at(i));
    auto pPage = makeMinutePage();
    pPage->reload();
    // The dash column's header tool tip is the CO2 description, whether or not the column is
    // hidden.
    QCOMPARE(pPage->model()->headerData(CMinuteLogTab::DashColumn, Qt::Horizontal, Qt::ToolTipRole).toString(),
             co2Description());
    QCOMPARE(pPage->tableView()->isColumnHidden(CMinuteLogTab::DashColumn), hidden);
    // Hidden on one day, shown again on a day with values.
    if (hidden) {
        // A row on 06.03 with NOCO2 0, so that day has CO2 values.
        insertMinuteRows(4711, QDateTime(march(6), QTime(8, 0)), 1, 0);
        pPage->reload();
        QVERIFY(pPage->dayFilter()->selectDay(march(6)));
        QVERIFY(!pPage->tableView()->isColumnHidden(CMinuteLogTab::DashColumn));
    }
}

// The columns take the room the view leaves beside them.
void tst_LogTabs::columnsFillTheView()
{
    insertMinuteRows(4711, QDateTime(march(7), QTime(8, 0)), 20);
    auto pPage = makeMinutePage();
    pPage->reload();
    QTableView* pView = pPage->tableView();
    QHeaderView* pHeader = pView->horizontalHeader();
    // In 900 pixels the columns do not fit: they keep their contents' widths.
    QVector<int> contentWidths;
    for (int nColumn = 0; nColumn < pHeader->count(); ++nColumn)
        contentWidths << pHeader->sectionSize(nColumn);
    // At 900 pixels the header is longer than the view.
    QVERIFY(pHeader->length() > pView->width());

    pPage->resize(9000, 400);
    // The last section by visual position, which need not be the last logical column.
    const int nLast = pHeader->logicalIndex(pHeader->count() - 1);
    // At 9000 pixels the last column ends exactly Margin pixels before the view's right edge.
    QCOMPARE(pHeader->sectionPosition(nLast) + pHeader->sectionSize(nLast), pView->width() - CColumnWidthRule::Margin);
    for (int nColumn = 0; nColumn < pHeader->count(); ++nColumn)
        QVERIFY(pHeader->sectionSize(nColumn) > contentWidths.at(nColumn));
}

void tst_LogTabs::minuteExportAllDays()
{
    insertMinuteRows(4711, QDateTime(march(1), QTime(8, 0)), 3);
    insertMinuteRows(4711, QDateTime(march(5), QTime(8, 0)), 2);
    // The other unit's rows are left out: 3 + 2 = 5 rows over both days, not just today's.
    insertMinuteRows(1234, QDateTime(march(5), QTime(8, 0)), 2);
    auto pPage = makeMinutePage();
    // The default texts, as no translation is installed in this test.
    QCOMPARE(pPage->title(), QStringLiteral("Minute Values"));
    QSqlQueryModel model;
    QVERIFY(pPage->setupExportModel(model, 4711));
    QCOMPARE(model.rowCount(), 5);
}

void tst_LogTabs::secTitles()
{
    // Spans 0 to 2 have titles; span 3 has an empty one.
    const QStringList titles = { "1/4 Hour Values", "Day Values", "Month Values", "" };
    for (int nSpan = 0; nSpan < titles.size(); ++nSpan) {
        CSecLogTab page(m_pSecDB.get(), nSpan, &m_unit);
        QCOMPARE(page.title(), titles.at(nSpan));
    }
}

// The page holds the span's rows of the selected unit as text, with the
// query's headers and tool tips, in cells that cannot be selected.
void tst_LogTabs::secRows()
{
    // Three span-1 rows for 4711 are the page's rows; the span-0 rows and the other unit's rows
    // are not.
    insertSecRows(4711, 1, QDateTime(march(1), QTime(12, 0)), 3, 0);
    insertSecRows(4711, 0, QDateTime(march(1), QTime(12, 0)), 5, 0);
    insertSecRows(1234, 1, QDateTime(march(2), QTime(12, 0)), 4, 0);
    CSecLogTab page(m_pSecDB.get(), 1, &m_unit);
    page.resize(900, 400);
    page.show();
    page.reload();
    const CReadOnlyItemModel& model = page.itemModel();
    QSqlQueryModel query;
    // The reference: the same span and unit read through a query model.
    m_pSecDB->setupTimeSpanModel(query, 1, 4711);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), query.columnCount());
    for (int nColumn = 0; nColumn < query.columnCount(); ++nColumn) {
        QCOMPARE(model.headerData(nColumn, Qt::Horizontal), query.headerData(nColumn, Qt::Horizontal));
        QCOMPARE(model.headerData(nColumn, Qt::Horizontal, Qt::ToolTipRole),
                 query.headerData(nColumn, Qt::Horizontal, Qt::ToolTipRole));
        for (int nRow = 0; nRow < 3; ++nRow) {
            const QModelIndex index = model.index(nRow, nColumn);
            QCOMPARE(model.data(index).toString(), query.data(query.index(nRow, nColumn)).toString());
            // Enabled only, not selectable, so clicks select nothing.
            QCOMPARE(model.flags(index), Qt::ItemFlags(Qt::ItemIsEnabled));
        }
    }
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("01.03.2021 12:00"));

    // Clicking a cell selects nothing.
    QTableView* pView = page.tableView();
    // Clicks the centre of the cell at row 1, column 2.
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, pView->visualRect(model.index(1, 2)).center());
    QVERIFY(!pView->selectionModel()->hasSelection());

    m_unit.m_nSerialNr = 1234;
    page.reload();
    QCOMPARE(page.itemModel().rowCount(), 4);
    QSqlQueryModel exported;
    // Export uses the serial passed in, 4711, not the unit now selected (1234): 3 rows.
    QVERIFY(page.setupExportModel(exported, 4711));
    QCOMPARE(exported.rowCount(), 3);
}

void tst_LogTabs::secCo2Column_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("noCO2");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("unit without CO2 sensor") << 3 << 1 << true;
    QTest::newRow("unit with CO2 sensor") << 3 << 0 << false;
    // No rows, so the column stays shown even though NOCO2 would be 1.
    QTest::newRow("no rows") << 0 << 1 << false;
}

void tst_LogTabs::secCo2Column()
{
    QFETCH(int, rows);
    QFETCH(int, noCO2);
    QFETCH(bool, hidden);
    insertSecRows(4711, 2, QDateTime(march(1), QTime(12, 0)), rows, noCO2);
    CSecLogTab page(m_pSecDB.get(), 2, &m_unit);
    page.show();
    page.reload();
    QCOMPARE(page.itemModel().headerData(CSecLogTab::DashColumn, Qt::Horizontal, Qt::ToolTipRole).toString(),
             co2Description());
    QCOMPARE(page.tableView()->isColumnHidden(CSecLogTab::DashColumn), hidden);
}

void tst_LogTabs::headerToolTips_data()
{
    QTest::addColumn<bool>("minutePage");
    QTest::newRow("minute page") << true;
    QTest::newRow("day page") << false;
}

// Hovering a column header names the column in full, in dark text on a light
// ground, on the page as the main window's tab widget holds it.
void tst_LogTabs::headerToolTips()
{
    QFETCH(bool, minutePage);
    m_unit.m_nSerialNr = 4711;
    // Today becomes 01.03, the day of the inserted rows, so the minute page shows them.
    m_now = QDateTime(march(1), QTime(12, 30));
    insertMinuteRows(4711, QDateTime(march(1), QTime(9, 0)), 3);
    insertSecRows(4711, 1, QDateTime(march(1), QTime(12, 0)), 3, 0);
    // Set application-wide, and cleared again before the final check.
    qApp->setStyleSheet(DiagramFixture::pageStyleSheet());
    // The minute page leaves its unique_ptr; the same pointer then goes to the tab window, like
    // the day page.
    CLogTabBase* pPage = minutePage ? static_cast<CLogTabBase*>(makeMinutePage().release())
                                    : new CSecLogTab(m_pSecDB.get(), 1, &m_unit);
    std::unique_ptr<QTabWidget> pWindow(DiagramFixture::tabWindow(pPage, QStringLiteral("page")));
    pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(pWindow.get()));
    pPage->reload();
    QVERIFY(pPage->tableView()->model()->rowCount() > 0);

    QHeaderView* pHeader = pPage->tableView()->horizontalHeader();
    const int nColumn = 1;
    // Column 1's full name, taken from the header's model.
    const QString strExpected = pHeader->model()->headerData(nColumn, Qt::Horizontal, Qt::ToolTipRole).toString();
    QVERIFY(!strExpected.isEmpty());
    // The middle of column 1's header section, in viewport coordinates.
    const QPoint at(pHeader->sectionViewportPosition(nColumn) + pHeader->sectionSize(nColumn) / 2,
                    pHeader->height() / 2);
    // A ToolTip help event sent straight to the header viewport, as a hovering mouse would cause.
    QHelpEvent event(QEvent::ToolTip, at, pHeader->viewport()->mapToGlobal(at));
    QApplication::sendEvent(pHeader->viewport(), &event);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), strExpected);

    QWidget* pTip = nullptr;
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        // The shown tool tip is a visible top-level QTipLabel.
        if (pWidget->inherits("QTipLabel") && pWidget->isVisible())
            pTip = pWidget;
    }
    QVERIFY(pTip);
    // The text's darkest pixels against the ground, inside any frame: far apart.
    const QImage image = pTip->grab().toImage();
    int nDarkest = 255;
    // Skips three pixels on each side so a frame does not count as text.
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x)
            nDarkest = qMin(nDarkest, QColor(image.pixel(x, y)).lightness());
    }
    // The ground is sampled in the middle of the tip's third row from the top.
    const int nGround = QColor(image.pixel(image.width() / 2, 2)).lightness();
    // Hidden and cleared before the check, so a failure does not leave the tip or the sheet for
    // the next case.
    QToolTip::hideText();
    qApp->setStyleSheet(QString());
    // The ground must be light (at least 200) and the darkest text pixel dark (at most 60).
    QVERIFY2(nGround >= 200 && nDarkest <= 60,
             qPrintable(QStringLiteral("ground %1, text %2").arg(nGround).arg(nDarkest)));
}

int main(int argc, char* argv[])
{
    // Local time is Berlin's, before anything reads the zone.
    qputenv("TZ", "Europe/Berlin");
    // Applies TZ to the C library's local time.
    tzset();
    QApplication app(argc, argv);
    tst_LogTabs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_LogTabs.moc"
