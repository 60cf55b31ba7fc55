/*
 * Checks how CGraphicsDB turns a field list, a unit, a table id and a span into the SQL behind a
 * diagram's time series. init gives every test a fresh folder and creates the minute, secondary
 * and family-70 secondary tables through the UIThread connection. It then fills them with a
 * handful of rows and only after that makes the graphics object, whose queries leave a UIThread2
 * connection open. Each test adds or removes fields, calls setupModel or setupQuery and compares
 * the columns and rows it gets, with the time stamp in column 0. cleanup drops the objects before
 * their connections and the folder last, and main fixes the process time zone to Berlin before
 * anything converts a time.
 */
#include "DataDict.h"
#include "RecordingDBMessenger.h"
#include "TestSql.h"
#include "db/GraphicsDB.h"
#include "db/MinuteLogDB.h"
#include "db/SecLogDB.h"
#include "db/SecLogDB70.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlQueryModel>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <time.h>

namespace {
// 2016-03-05 14:07 in Berlin (CET, UTC+1) is 13:07 UTC.
const qint64 T1407 = 1457183220;

using TestSql::exec;

// Display strings of one column, top row first; rowCount counts only the rows the model has
// fetched, which here is all of them because the tables hold a few rows.
QStringList column(const QSqlQueryModel& model, int nColumn)
{
    QStringList values;
    for (int r = 0; r < model.rowCount(); ++r)
        values << model.data(model.index(r, nColumn)).toString();
    return values;
}
}

// The diagrams' time series: ISO time stamps and the chosen field of one
// table, span and unit.
class tst_GraphicsDB : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void extractTemperatureOfTheDayRowsOfOneUnit();
    void fieldTheTableLacksGivesTheTimeStampOnly();
    void unknownTableLeavesTheModelAsItWas();
    void removedFieldIsNoLongerSelected();
    void family70Tables_data();
    void family70Tables();
    void forwardQueryGivesTheModelsRows_data();
    void forwardQueryGivesTheModelsRows();

private:
    // Remade in every init, so no test sees another test's database file.
    std::unique_ptr<QTemporaryDir> m_pDir;
    CRecordingDBMessenger m_Messenger;
    // Owns the table objects whose createTable lays out the schema the graphics queries read; they
    // share the UIThread connection and the folder.
    std::vector<std::unique_ptr<CDBBase>> m_tables;
    // Made anew per test, so fields added by one test never carry into the next.
    std::unique_ptr<CGraphicsDB> m_pGraphics;
};

void tst_GraphicsDB::init()
{
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    m_tables.emplace_back(new CMinuteLogDB(CDBBase::UIThread, nullptr, &m_Messenger, m_pDir->path()));
    m_tables.emplace_back(new CSecLogDB(CDBBase::UIThread, nullptr, &m_Messenger, m_pDir->path()));
    m_tables.emplace_back(new CSecLogDB70(CDBBase::UIThread, nullptr, &m_Messenger, m_pDir->path()));
    // Every table must exist before the INSERT statements below can succeed.
    for (const auto& table : m_tables)
        QVERIFY(table->createTable());
    // Day rows of unit 42 (stored out of order), its quarter-hour rows and
    // the day rows of unit 43.
    const QString strInsert = QStringLiteral("INSERT INTO SecLogs (LogTimestamp, LTS, SNR, TET, TOU) VALUES (%1, %2, %3, %4, 1.5);");
    // The day row one day later is inserted first, so the ascending order the tests expect must
    // come from the query and not from the insert order.
    QVERIFY(exec(strInsert.arg(T1407 + 86400).arg(1).arg(42).arg(21.25)));
    QVERIFY(exec(strInsert.arg(T1407).arg(1).arg(42).arg(20.5)));
    // LTS 0 marks a quarter-hour row; a span of 1 must leave it out.
    QVERIFY(exec(strInsert.arg(T1407 + 900).arg(0).arg(42).arg(19)));
    // Unit 43 appears only when all units (-1) are asked for.
    QVERIFY(exec(strInsert.arg(T1407 + 60).arg(1).arg(43).arg(18)));
    // ValueLogs is the only table given a TSC value (17), which is what DDF_SupplyTempVirt reads.
    QVERIFY(exec(QStringLiteral("INSERT INTO ValueLogs (LogTimestamp, SNR, TET, TSC) VALUES (%1, 42, 22.5, 17);")
                     .arg(T1407)));
    // The single family-70 row has LTS 2, so only a span of 2 finds it.
    QVERIFY(exec(QStringLiteral("INSERT INTO SecLogs70 (LogTimestamp, LTS, SNR, TET, AQE) VALUES (%1, 2, 42, 23.5, 800);")
                     .arg(T1407)));
    m_pGraphics.reset(new CGraphicsDB(nullptr, &m_Messenger, m_pDir->path()));
    QVERIFY(m_pGraphics->createTable());
}

void tst_GraphicsDB::cleanup()
{
    // Objects that use the connections go first, then the connections, and the folder last, so its
    // files are removed only after nothing holds them open.
    m_pGraphics.reset();
    m_tables.clear();
    CDBBase::removeConnection(CDBBase::UIThread2);
    CDBBase::removeConnection(CDBBase::UIThread);
    m_pDir.reset();
}

void tst_GraphicsDB::extractTemperatureOfTheDayRowsOfOneUnit()
{
    // Fields accumulate on the graphics object; this one selects TET.
    m_pGraphics->addField(DDF_ExtractTemp);
    QSqlQueryModel model;
    // Unit 42, SecLogs and span 1 give the two LTS 1 rows of unit 42; the quarter-hour row and
    // unit 43 are filtered out.
    m_pGraphics->setupModel(model, 42, CDataDict::TM_SecLogs, 1);
    QCOMPARE(model.columnCount(), 2);
    // T1407 is 13:07 UTC and shows as 14:07 because the stamps are formatted in local Berlin time;
    // the second row is the same minute one day later.
    QCOMPARE(column(model, 0), (QStringList { "2016-03-05 14:07:00", "2016-03-06 14:07:00" }));
    QCOMPARE(column(model, 1), (QStringList { "20.5", "21.25" }));
    // The graphics object reads through its own second connection, which setupModel has opened by
    // now.
    QVERIFY(QSqlDatabase::contains(CDBBase::UIThread2));
    // Nothing went wrong, so the messenger recorded no critical or warning.
    QVERIFY(m_Messenger.isEmpty());
}

void tst_GraphicsDB::fieldTheTableLacksGivesTheTimeStampOnly()
{
    // SecLogs has no TSC column, so the field is dropped from that query while the time stamp
    // column and both day rows remain.
    m_pGraphics->addField(DDF_SupplyTempVirt);
    QSqlQueryModel model;
    m_pGraphics->setupModel(model, 42, CDataDict::TM_SecLogs, 1);
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.rowCount(), 2);
    // The minute table has it.
    m_pGraphics->setupModel(model, 42, CDataDict::TM_ValueLogs, 0);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(column(model, 1), QStringList { "17" });
}

void tst_GraphicsDB::unknownTableLeavesTheModelAsItWas()
{
    m_pGraphics->addField(DDF_ExtractTemp);
    QSqlQueryModel model;
    m_pGraphics->setupModel(model, 42, CDataDict::TM_SecLogs, 1);
    // The SQL text of a valid query, kept to prove the next call changes nothing.
    const QString strQuery = model.query().lastQuery();
    // Table id 0 is not one the graphics object knows, so the model keeps its previous query and
    // its two rows.
    m_pGraphics->setupModel(model, 42, 0, 1);
    QCOMPARE(model.query().lastQuery(), strQuery);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 2);
}

void tst_GraphicsDB::removedFieldIsNoLongerSelected()
{
    m_pGraphics->addField(DDF_ExtractTemp);
    m_pGraphics->addField(DDF_OutdoorTemp);
    QSqlQueryModel model;
    // Unit -1 selects every unit: the two LTS 1 rows of unit 42 and the one of unit 43.
    m_pGraphics->setupModel(model, -1, CDataDict::TM_SecLogs, 1);
    // Time stamp plus one column for each of the two fields.
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.rowCount(), 3);
    m_pGraphics->removeField(DDF_ExtractTemp);
    m_pGraphics->setupModel(model, -1, CDataDict::TM_SecLogs, 1);
    QCOMPARE(model.columnCount(), 2);
    // With TET removed, the remaining column holds 1.5, the TOU value every SecLogs row was
    // inserted with.
    QCOMPARE(column(model, 1), (QStringList { "1.5", "1.5", "1.5" }));
}

void tst_GraphicsDB::family70Tables_data()
{
    // Each row gives a field, a span and the values expected in column 1.
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("span");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("TET, month rows") << int(DDF_ExtractTemp) << 2 << QStringList { "23.5" };
    QTest::newRow("AQE, month rows") << int(DDF_ExtractCO270) << 2 << QStringList { "800" };
    // The family-70 table has no LTS 1 row, so the query yields no rows yet keeps both columns.
    QTest::newRow("TET, no day rows") << int(DDF_ExtractTemp) << 1 << QStringList();
}

void tst_GraphicsDB::family70Tables()
{
    QFETCH(int, field);
    QFETCH(int, span);
    QFETCH(QStringList, values);
    m_pGraphics->addField(field);
    QSqlQueryModel model;
    // TM_SecLogs70 selects the family-70 table; the span picks the LTS of the rows.
    m_pGraphics->setupModel(model, 42, CDataDict::TM_SecLogs70, span);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(column(model, 1), values);
    // The time stamp can only be checked when a row came back.
    if (!values.isEmpty())
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("2016-03-05 14:07:00"));
}

void tst_GraphicsDB::forwardQueryGivesTheModelsRows_data()
{
    // Each row pairs a field with a unit, table id and span whose query must return at least one
    // row.
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("span");
    QTest::newRow("TET, day rows of 42") << int(DDF_ExtractTemp) << 42 << int(CDataDict::TM_SecLogs) << 1;
    QTest::newRow("TET, quarter hours of all") << int(DDF_ExtractTemp) << -1 << int(CDataDict::TM_SecLogs) << 0;
    QTest::newRow("TSC, minute rows") << int(DDF_SupplyTempVirt) << 42 << int(CDataDict::TM_ValueLogs) << 0;
    // SecLogs lacks TSC, so this query returns the two day rows with their time stamps only.
    QTest::newRow("TSC, not in SecLogs") << int(DDF_SupplyTempVirt) << 42 << int(CDataDict::TM_SecLogs) << 1;
    QTest::newRow("AQE, month rows, 70 family") << int(DDF_ExtractCO270) << 42 << int(CDataDict::TM_SecLogs70) << 2;
}

void tst_GraphicsDB::forwardQueryGivesTheModelsRows()
{
    QFETCH(int, field);
    QFETCH(int, unit);
    QFETCH(int, table);
    QFETCH(int, span);
    m_pGraphics->addField(field);
    QSqlQueryModel model;
    m_pGraphics->setupModel(model, unit, table, span);
    QSqlQuery query;
    // setupQuery fills and runs a query for the same arguments; it must report success and yield
    // rows by next().
    QVERIFY(m_pGraphics->setupQuery(query, unit, table, span));
    // The query only moves forward, so it is read once in a single pass below.
    QVERIFY(query.isForwardOnly());
    // Both calls must build the very same SQL text.
    QCOMPARE(query.lastQuery(), model.query().lastQuery());
    QStringList rows;
    // Each row is joined with '|' so a whole row compares as one string.
    while (query.next()) {
        QStringList row;
        for (int c = 0; c < query.record().count(); ++c)
            row << query.value(c).toString();
        rows << row.join('|');
    }
    QStringList modelRows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < model.columnCount(); ++c)
            row << model.data(model.index(r, c)).toString();
        modelRows << row.join('|');
    }
    // The forward query and the model must yield the same rows with the same values.
    QCOMPARE(rows, modelRows);
    // Without this an empty result on both sides would pass the comparison.
    QVERIFY(!rows.isEmpty());
    // An unknown table id makes setupQuery return false.
    QVERIFY(!m_pGraphics->setupQuery(query, unit, 0, span));
    QVERIFY(m_Messenger.isEmpty());
}

int main(int argc, char* argv[])
{
    // TZ is set and tzset called before QCoreApplication and before any time is converted, so Qt
    // and SQLite's 'localtime' both use Berlin time and 13:07 UTC reads as 14:07.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QCoreApplication app(argc, argv);
    tst_GraphicsDB test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_GraphicsDB.moc"
