/*
 * Checks how rows stored in the four log tables are shown through the QSqlQueryModel that CDBBase
 * sets up: each shownText case inserts one row, builds the model with the normal or the 70 rules,
 * finds a column by its exact header text and compares the cell's display text. headers checks the
 * column count and one tooltip per table on an empty table. rowsInTimeOrderPerUnit checks the
 * serial-number argument, the extra filter text and time ordering. init gives every test run a new
 * temporary directory and freshly created tables, and cleanup drops the UIThread connection before
 * that directory is deleted. main fixes the local zone to Berlin before anything runs, so the time
 * stamp texts are fixed.
 */
#include "RecordingDBMessenger.h"
#include "db/MinuteLogDB.h"
#include "db/MinuteLogDB70.h"
#include "db/SecLogDB.h"
#include "db/SecLogDB70.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <time.h>

// How stored rows are shown: the query model's expressions and headers.
class tst_DBRendering : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before every data row as well, so shownText's check for exactly one row
    // relies on each case starting from empty tables.
    void init();
    void cleanup();
    void shownText_data();
    void shownText();
    void headers_data();
    void headers();
    void rowsInTimeOrderPerUnit();

private:
    void createTables();

    // Replaced in init and released in cleanup; destroying the QTemporaryDir deletes the directory
    // and the database file inside it.
    std::unique_ptr<QTemporaryDir> m_pDir;
    // Collects messages from the table classes; init assigns a fresh one so no test sees messages
    // from an earlier one.
    CRecordingDBMessenger m_Messenger;
};

namespace {
// Any of the four tables, with time stamps for people or in ISO form.
class CRenderedTable : public CDBBase
{
public:
    // Table id and ISO flag go straight to CDBBase on the UIThread connection, with no messenger
    // or directory, so this object is only used for table names and model setup on tables that
    // already exist.
    CRenderedTable(int nTableId, bool bIso)
        : CDBBase(nTableId, CDBBase::UIThread, bIso) { }
    // Creates nothing and reports failure; the real tables come from createTables in init.
    bool createTable() override { return false; }
};

// Turns "col=value;col=value" into one INSERT; values are pasted into the SQL unchanged, so text
// needs its own quotes, as in RED='aut'.
void insertRow(const QString& strTable, const QString& strAssignments)
{
    QStringList columns, values;
    for (const QString& strPair : strAssignments.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The text before the first '=' is the column; section(..., 1) keeps everything after it,
        // so a value containing '=' stays whole.
        columns << strPair.section(QLatin1Char('='), 0, 0);
        values << strPair.section(QLatin1Char('='), 1);
    }
    QSqlQuery query(QSqlDatabase::database(CDBBase::UIThread));
    // Example: "LogTimestamp=60;SNR=5" becomes INSERT INTO T (LogTimestamp,SNR) VALUES (60,5); on
    // failure the assignment string is the message, and only this helper returns, not the caller.
    QVERIFY2(query.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                            .arg(strTable, columns.join(QLatin1Char(',')), values.join(QLatin1Char(',')))),
             qPrintable(strAssignments));
}

// Header text must match exactly, including the "\n" and the unit in brackets; -1 means no such
// column and every caller checks for it.
int columnOf(const QSqlQueryModel& model, const QString& strHeader)
{
    for (int nColumn = 0; nColumn < model.columnCount(); ++nColumn)
        if (model.headerData(nColumn, Qt::Horizontal).toString() == strHeader)
            return nColumn;
    return -1;
}
}

void tst_DBRendering::init()
{
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    m_Messenger = CRecordingDBMessenger();
    createTables();
}

// The connection is dropped first, so the database file is not held open while its directory is
// deleted.
void tst_DBRendering::cleanup()
{
    CDBBase::removeConnection(CDBBase::UIThread);
    m_pDir.reset();
}

// Builds each of the four table classes on the temporary directory with the recording messenger
// and creates its table; a failed QVERIFY leaves only this helper.
void tst_DBRendering::createTables()
{
    const QString strDir = m_pDir->path();
    QVERIFY(CMinuteLogDB(CDBBase::UIThread, nullptr, &m_Messenger, strDir).createTable());
    QVERIFY(CMinuteLogDB70(CDBBase::UIThread, nullptr, &m_Messenger, strDir).createTable());
    QVERIFY(CSecLogDB(CDBBase::UIThread, nullptr, &m_Messenger, strDir).createTable());
    QVERIFY(CSecLogDB70(CDBBase::UIThread, nullptr, &m_Messenger, strDir).createTable());
}

void tst_DBRendering::shownText_data()
{
    // Ids 1, 2, 8 and 16 are ValueLogs, SecLogs, ValueLogs70 and SecLogs70, as in the schema
    // tests.
    QTest::addColumn<int>("tableId");
    QTest::addColumn<bool>("iso");
    // True picks setupQueryModel70 instead of setupQueryModel.
    QTest::addColumn<bool>("rules70");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("shown");

    // 1457186820 is 2016-03-05 14:07:00 UTC, 15:07 in Berlin (CET).
    const QString tim = QStringLiteral("TIM\n");
    QTest::newRow("time stamp for people") << 1 << false << false << "LogTimestamp=1457186820;SNR=5" << tim << "05.03.2016 15:07";
    // The same stored value as the row above; only the ISO flag changes the text form.
    QTest::newRow("time stamp ISO for diagrams") << 1 << true << false << "LogTimestamp=1457186820;SNR=5" << tim << "2016-03-05 15:07:00";
    QTest::newRow("time stamp, summer time") << 16 << false << true << "LogTimestamp=1467331200;LTS=0;SNR=5" << tim << "01.07.2016 02:00";
    // A zero serial number is shown as "-" rather than 0.
    QTest::newRow("serial number 0") << 1 << false << false << "LogTimestamp=60;SNR=0"
                                     << "SNR\n"
                                     << "-";
    QTest::newRow("serial number") << 8 << false << false << "LogTimestamp=60;SNR=12345"
                                   << "SNR\n"
                                   << "12345";
    QTest::newRow("restarts 0") << 2 << false << false << "LogTimestamp=60;LTS=0;SNR=5;RES=0"
                                << "RES\n"
                                << "-";
    QTest::newRow("restarted") << 2 << false << false << "LogTimestamp=60;LTS=0;SNR=5;RES=1"
                               << "RES\n"
                               << "1";
    // NOCO2=1 hides a stored CO2 value as "-"; with NOCO2=0 the value shows.
    QTest::newRow("CO2 without sensor") << 1 << false << false << "LogTimestamp=60;SNR=5;CO2=800;NOCO2=1"
                                        << "CO2\n[ppm]"
                                        << "-";
    QTest::newRow("CO2 with sensor") << 1 << false << false << "LogTimestamp=60;SNR=5;CO2=800;NOCO2=0"
                                     << "CO2\n[ppm]"
                                     << "800";
    // A stored pressure of 700 is shown as "-", while 701 in the next case shows as is.
    QTest::newRow("pressure 700 no reading") << 1 << false << false << "LogTimestamp=60;SNR=5;PRS=700"
                                             << "APR\n[hPa]"
                                             << "-";
    QTest::newRow("pressure 701") << 2 << false << false << "LogTimestamp=60;LTS=0;SNR=5;PRS=701"
                                  << "APR\n[hPa]"
                                  << "701";
    // 101300 / (293.15 * 287.058) = 1.20379
    QTest::newRow("air density") << 1 << false << false << "LogTimestamp=60;SNR=5;PRS=1013;TET=20.0"
                                 << "ADY\n[kg/m³]"
                                 << "1.204";
    // Air density also becomes "-" when the pressure it needs is 700.
    QTest::newRow("air density without pressure") << 2 << false << false << "LogTimestamp=60;LTS=0;SNR=5;PRS=700;TET=20.0"
                                                  << "ADY\n[kg/m³]"
                                                  << "-";
    const QString hrp = QStringLiteral("HRP\n[%]");
    QTest::newRow("heat recovery, no flow") << 1 << false << false << "LogTimestamp=60;SNR=5;SC=0;AFL=0;TOU=2.0;TET=22.0;TSU=18.0;RED='aut'" << hrp << "0";
    // Extract minus outside is 11.5 - 10.0 = 1.5 K, under 2 K, so the efficiency shown is 0 even
    // though air flows.
    QTest::newRow("heat recovery, less than 2 K") << 1 << false << false << "LogTimestamp=60;SNR=5;SC=0;AFL=60;TOU=10.0;TET=11.5;TSU=11.0;RED='aut'" << hrp << "0";
    // (1 - (22 - 18) / (22 - 2)) * 100
    QTest::newRow("heat recovery, measured supply") << 1 << false << false << "LogTimestamp=60;SNR=5;SC=0;AFL=60;TOU=2.0;TET=22.0;TSU=18.0;TSC=12.0;RED='aut'" << hrp << "80";
    // Defrosting: the computed supply 12.0 stands in, (1 - 10 / 20) * 100
    QTest::newRow("heat recovery, defrosting bypass") << 1 << false << false << "LogTimestamp=60;SNR=5;SC=0;AFL=60;TOU=2.0;TET=22.0;TSU=18.0;TSC=12.0;RED='dfr'" << hrp << "50";
    QTest::newRow("heat recovery, defrosting supply") << 1 << false << false << "LogTimestamp=60;SNR=5;SC=0;AFL=60;TOU=2.0;TET=22.0;TSU=18.0;TSC=12.0;RED='dfs'" << hrp << "50";
    // With SC=1 the expected text is empty rather than a number.
    QTest::newRow("heat recovery, bypass open") << 1 << false << false << "LogTimestamp=60;SNR=5;SC=1;AFL=60;TOU=2.0;TET=22.0;TSU=18.0;RED='aut'" << hrp << "";
    // From energies: 50 / 200 * 100 = 25; with REE=0 in the next case the text is empty.
    QTest::newRow("heat recovery, energies") << 2 << false << false << "LogTimestamp=60;LTS=1;SNR=5;REE=50;EXE=200" << hrp << "25";
    QTest::newRow("heat recovery, no recovered energy") << 2 << false << false << "LogTimestamp=60;LTS=1;SNR=5;REE=0;EXE=200" << hrp << "";
    // 60 * (15 - 0) / 3
    const QString hrw = QStringLiteral("HRW\n[W]");
    QTest::newRow("recovered power") << 1 << false << false << "LogTimestamp=60;SNR=5;AFL=60;TOU=0.0;TET=21.0;TSU=15.0;RED='aut'" << hrw << "300";
    // As in the row above, TET - TOU = 1.5 K is under 2 K, so the power shown is 0.
    QTest::newRow("recovered power, less than 2 K") << 1 << false << false << "LogTimestamp=60;SNR=5;AFL=60;TOU=10.0;TET=11.5;TSU=15.0;RED='aut'" << hrw << "0";
    // Durations show as hours:minutes with seconds dropped: 3700 s is 61 min, so "1:01".
    QTest::newRow("duration 3700 s") << 2 << false << false << "LogTimestamp=60;LTS=1;SNR=5;DL1=3700"
                                     << "DL1\n[H:M]"
                                     << "1:01";
    QTest::newRow("duration 0") << 16 << false << false << "LogTimestamp=60;LTS=1;SNR=5;DMV=0"
                                << "DMV\n[H:M]"
                                << "-";
    // 172800 s is 48 h; hours do not roll over into days.
    QTest::newRow("duration 2 days") << 2 << false << false << "LogTimestamp=60;LTS=2;SNR=5;DSM=172800"
                                     << "DSM\n[H:M]"
                                     << "48:00";
    // With LTS=1 the span is a day: 86400 - 4 * 20000 = 6400 s = 106 min, shown as "1:46".
    QTest::newRow("DL5 day, levels 1-4 80000 s") << 2 << false << false << "LogTimestamp=60;LTS=1;SNR=5;DL1=20000;DL2=20000;DL3=20000;DL4=20000"
                                                 << "DL5\n[H:M]"
                                                 << "1:46";
    // With LTS=0 the span is a quarter hour: 900 s left for DL5 gives "0:15".
    QTest::newRow("DL5 quarter hour, levels 1-4 zero") << 2 << false << false << "LogTimestamp=60;LTS=0;SNR=5;DL1=0;DL2=0;DL3=0;DL4=0"
                                                       << "DL5\n[H:M]"
                                                       << "0:15";
    QTest::newRow("DL5 70 family, 70 rules") << 16 << false << true << "LogTimestamp=60;LTS=0;SNR=5;DL1=0;DL2=0;DL3=0;DL4=0"
                                             << "DL5\n[H:M]"
                                             << "0:15";
    // DL1 fills all 900 s of the quarter hour, leaving 0 for DL5, which shows as "-".
    QTest::newRow("DL5 whole span in levels 1-4") << 2 << false << false << "LogTimestamp=60;LTS=0;SNR=5;DL1=900;DL2=0;DL3=0;DL4=0"
                                                  << "DL5\n[H:M]"
                                                  << "-";
    // 24 h * (10 m³/h * 0.13 + 1.0)
    QTest::newRow("power consumption, day") << 2 << false << false << "LogTimestamp=60;LTS=1;SNR=5;AEX=240"
                                            << "PCO\n[Wh]"
                                            << "55.2";
    // 0.25 h * (60 m³/h * 0.49 - 17.0)
    QTest::newRow("power consumption, quarter hour") << 2 << false << false << "LogTimestamp=60;LTS=0;SNR=5;AEX=15"
                                                     << "PCO\n[Wh]"
                                                     << "3.1";
    // The TET column appears under the header TEX.
    QTest::newRow("plain column") << 8 << false << false << "LogTimestamp=60;SNR=5;TET=21.5"
                                  << "TEX\n[°C]"
                                  << "21.5";
    // Under the 70 rules a plain real column is shown unchanged.
    QTest::newRow("70 rules: plain column above 86") << 16 << false << true << "LogTimestamp=60;LTS=0;SNR=5;AEX=12.5"
                                                     << "AEX\n[m³]"
                                                     << "12.5";
}

void tst_DBRendering::shownText()
{
    QFETCH(int, tableId);
    QFETCH(bool, iso);
    QFETCH(bool, rules70);
    QFETCH(QString, row);
    QFETCH(QString, header);
    QFETCH(QString, shown);
    // The ISO flag only affects how time stamps are rendered; the row goes into the table that was
    // created in init.
    CRenderedTable table(tableId, iso);
    insertRow(table.tableName(), row);
    QSqlQueryModel model;
    // -1 means no serial-number filter and an empty string no extra condition, as
    // rowsInTimeOrderPerUnit shows.
    if (rules70)
        table.setupQueryModel70(model, -1, QString());
    else
        table.setupQueryModel(model, -1, QString());
    // Checked before the row count so an SQL error in the model's expressions is reported with its
    // text.
    QVERIFY2(!model.lastError().isValid(), qPrintable(model.lastError().text()));
    QCOMPARE(model.rowCount(), 1);
    const int nColumn = columnOf(model, header);
    QVERIFY2(nColumn >= 0, qPrintable(header));
    // Compared as display text, so "0", "" and "-" are distinct results.
    QCOMPARE(model.data(model.index(0, nColumn)).toString(), shown);
}

void tst_DBRendering::headers_data()
{
    QTest::addColumn<int>("tableId");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("toolTip");
    // Shown fields: table columns without NOCO2 (and LTS for the secondary
    // logs) plus the computed ones.
    QTest::newRow("ValueLogs TET") << 1 << 50 << "TEX\n[°C]"
                                   << "Temperature extract air";
    QTest::newRow("ValueLogs field without unit") << 1 << 50 << "SNR\n"
                                                  << "Serial number";
    QTest::newRow("SecLogs DL5") << 2 << 43 << "DL5\n[H:M]"
                                 << "Duration comfort level 5";
    QTest::newRow("ValueLogs70 AQE") << 8 << 23 << "QEA\n[VOC]"
                                     << "Quality extract air";
    QTest::newRow("SecLogs70 air") << 16 << 31 << "AEX\n[m³]"
                                   << "Air exchanged";
}

void tst_DBRendering::headers()
{
    QFETCH(int, tableId);
    QFETCH(int, columns);
    QFETCH(QString, header);
    QFETCH(QString, toolTip);
    std::unique_ptr<CDBBase> pTable;
    // SecLogs and SecLogs70 use their real classes; other ids use CRenderedTable.
    if (tableId == 2 || tableId == 16)
        pTable.reset(tableId == 2 ? static_cast<CDBBase*>(new CSecLogDB(CDBBase::UIThread))
                                  : new CSecLogDB70(CDBBase::UIThread));
    else
        pTable.reset(new CRenderedTable(tableId, false));
    QSqlQueryModel model;
    // No rows exist here; only headers and column count are checked.
    pTable->setupQueryModel(model, -1, QString());
    QCOMPARE(model.columnCount(), columns);
    const int nColumn = columnOf(model, header);
    QVERIFY2(nColumn >= 0, qPrintable(header));
    // The tooltip holds the long field name.
    QCOMPARE(model.headerData(nColumn, Qt::Horizontal, Qt::ToolTipRole).toString(), toolTip);
}

void tst_DBRendering::rowsInTimeOrderPerUnit()
{
    // Three rows are inserted out of time order, two for serial 5 and one for serial 6.
    CRenderedTable table(1, true);
    insertRow(QStringLiteral("ValueLogs"), QStringLiteral("LogTimestamp=1457186880;SNR=5;OPH=2"));
    insertRow(QStringLiteral("ValueLogs"), QStringLiteral("LogTimestamp=1457186820;SNR=5;OPH=1"));
    insertRow(QStringLiteral("ValueLogs"), QStringLiteral("LogTimestamp=1457186850;SNR=6;OPH=9"));
    QSqlQueryModel model;
    table.setupQueryModel(model, 5, QString());
    // Serial 5 keeps two rows, and the earlier stamp (OPH 1) comes first although it was inserted
    // second.
    QCOMPARE(model.rowCount(), 2);
    const int nOph = columnOf(model, QStringLiteral("OPH\n[h]"));
    QCOMPARE(model.data(model.index(0, nOph)).toInt(), 1);
    QCOMPARE(model.data(model.index(1, nOph)).toInt(), 2);
    // No unit filter with OPH > 1 keeps OPH 2 and 9; 9 comes first because its stamp 1457186850 is
    // earlier than 1457186880.
    table.setupQueryModel(model, -1, QStringLiteral("OPH > 1"));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(0, nOph)).toInt(), 9);
    // Serial 6 and OPH > 1 combine, leaving only the OPH 9 row.
    table.setupQueryModel(model, 6, QStringLiteral("OPH > 1"));
    QCOMPARE(model.rowCount(), 1);
}

// A custom main instead of QTEST_MAIN so the zone can be set before the application and the test
// start.
int main(int argc, char* argv[])
{
    // Local time is Berlin's for every case, before anything reads the zone.
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library reread TZ so local-time conversions use Berlin's rules.
    tzset();
    QCoreApplication app(argc, argv);
    tst_DBRendering test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DBRendering.moc"
