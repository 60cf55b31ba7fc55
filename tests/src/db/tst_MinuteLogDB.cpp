/*
 * Checks the minute log: CMinuteLogGate admits one set of values per clock minute and gives its
 * start, and CMinuteLogDB::logValues turns a set into one ValueLogs row. The tests also cover a
 * failed insert being reported and a deleted database file being made again. daysWithData and
 * setupDayModel must count Berlin days, including the 23- and 25-hour days of the summer time
 * changes. init gives every test a fresh folder and table on the UIThread connection, cleanup
 * drops them in reverse order, and main sets the time zone first because every expected local time
 * depends on it.
 */
#include "RecordingDBMessenger.h"
#include "PC/FanValues.h"
#include "PC/FanValues70.h"
#include "db/MinuteLogDB.h"
#include "db/MinuteLogDB70.h"
#include "db/MinuteLogGate.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <time.h>

// The minute log: one row per clock minute, the day list and the day model.
// Local time is Berlin's (daylight saving from 2016-03-27 02:00 to 2016-10-30 03:00).
class tst_MinuteLogDB : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void gate_data();
    void gate();
    void logValues_data();
    void logValues();
    void logValues70();
    void oneRowPerMinute();
    void failedInsertIsShown();
    void deletedDatabaseIsMadeAgain_data();
    void deletedDatabaseIsMadeAgain();
    void daysWithData_data();
    void daysWithData();
    void dayModel_data();
    void dayModel();

private:
    // Inserts rows with only a time stamp and a serial number; each time string is UTC wall time
    // without the trailing "Z".
    void insertRows(const QStringList& utcTimes, int nSerialNr);
    // Days of a unit as SQLite computes them, sorted, as a reference for daysWithData.
    QList<QDate> plainDays(int nSerialNr);

    std::unique_ptr<QTemporaryDir> m_pDir;
    CRecordingDBMessenger m_Messenger;
    // Remade in every init, on the UIThread connection in the fresh folder.
    std::unique_ptr<CMinuteLogDB> m_pTable;
};

namespace {
QDateTime local(const QString& strIso)
{
    // A string without an offset is read as local Berlin time.
    return QDateTime::fromString(strIso, Qt::ISODate);
}

QDateTime utc(const QString& strIso)
{
    // Parsed as local time, then the same wall-clock fields are relabelled as UTC without being
    // shifted.
    QDateTime time = QDateTime::fromString(strIso, Qt::ISODate);
    time.setTimeSpec(Qt::UTC);
    return time;
}

// A current-state record image: zeros except the bytes given as offset, value pairs.
template <class TEntry>
TEntry primEntry(std::initializer_list<std::pair<int, int>> bytes)
{
    // TEntry::Size zero bytes, then the listed bytes set before decoding.
    QByteArray record(TEntry::Size, '\0');
    for (const auto& byte : bytes)
        record[byte.first] = char(byte.second);
    TEntry entry;
    entry.decode(record);
    return entry;
}

QString storedValue(const QString& strTable, const QString& strColumn)
{
    // Uses the table's own UIThread connection and reads only the first row.
    QSqlQuery query(QSqlDatabase::database(CDBBase::UIThread));
    // The column name is quoted; typeof gives SQLite's storage class, so "20 real" and "20
    // integer" differ.
    if (!query.exec(QStringLiteral("SELECT \"%1\", typeof(\"%1\") FROM %2;").arg(strColumn, strTable)) || !query.next())
        return QStringLiteral("no row");
    // Value and storage class joined by a space, e.g. "1457186820 integer".
    return query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString();
}

// 2016-03-05 14:07:00 UTC
const qint64 Minute = 1457186820;
}

void tst_MinuteLogDB::init()
{
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    m_Messenger = CRecordingDBMessenger();
    m_pTable.reset(new CMinuteLogDB(CDBBase::UIThread, nullptr, &m_Messenger, m_pDir->path()));
    QVERIFY(m_pTable->createTable());
}

void tst_MinuteLogDB::cleanup()
{
    m_pTable.reset();
    CDBBase::removeConnection(CDBBase::UIThread);
    m_pDir.reset();
}

void tst_MinuteLogDB::insertRows(const QStringList& utcTimes, int nSerialNr)
{
    // INSERT OR IGNORE skips a row that breaks a table constraint instead of failing the test.
    QSqlQuery query(m_pTable->database());
    QVERIFY(query.prepare(QStringLiteral("INSERT OR IGNORE INTO ValueLogs (LogTimestamp, SNR) VALUES (?, ?);")));
    for (const QString& strTime : utcTimes) {
        query.addBindValue(utc(strTime).toSecsSinceEpoch());
        query.addBindValue(nSerialNr);
        QVERIFY(query.exec());
    }
}

// The statement the day list must agree with on every file.
QList<QDate> tst_MinuteLogDB::plainDays(int nSerialNr)
{
    QList<QDate> days;
    QSqlQuery query(m_pTable->database());
    // SQLite's 'localtime' modifier follows the process zone, so this applies the same Berlin days
    // as the code under test.
    query.exec(QStringLiteral("SELECT DISTINCT date(LogTimestamp,'unixepoch', 'localtime') FROM ValueLogs WHERE SNR = %1")
                   .arg(nSerialNr));
    while (query.next())
        days << QDate::fromString(query.value(0).toString(), Qt::ISODate);
    // DISTINCT gives no order, so the days are sorted to compare with the list.
    std::sort(days.begin(), days.end());
    return days;
}

void tst_MinuteLogDB::gate_data()
{
    // The time the page was built (local), the arrival times, and per arrival the expected minute
    // start or "-" for a refused set.
    QTest::addColumn<QString>("built");
    QTest::addColumn<QStringList>("arrivals");
    QTest::addColumn<QStringList>("written");

    // The second set falls in the same minute as the first and is refused.
    QTest::newRow("two sets within one minute")
        << "2016-03-05T10:30:20" << QStringList({ "2016-03-05T10:30:30", "2016-03-05T10:30:41" })
        << QStringList({ "2016-03-05T10:30:00Z+01", "-" });
    // Two seconds before and one after the hour are different minutes, so both are written.
    QTest::newRow("10:59:58 and 11:00:01")
        << "2016-03-05T10:58:00" << QStringList({ "2016-03-05T10:59:58", "2016-03-05T11:00:01" })
        << QStringList({ "2016-03-05T10:59:00Z+01", "2016-03-05T11:00:00Z+01" });
    // A set arriving in the same minute the page was built is still the first one and is written.
    QTest::newRow("first set in the minute the page was built")
        << "2016-03-05T10:30:20" << QStringList({ "2016-03-05T10:30:21" }) << QStringList({ "2016-03-05T10:30:00Z+01" });
    // Sixty minutes without values: the next set is a new minute and is written.
    QTest::newRow("gap of exactly 60 minutes")
        << "2016-03-05T10:04:00" << QStringList({ "2016-03-05T10:05:10", "2016-03-05T11:05:20", "2016-03-05T11:06:01" })
        << QStringList({ "2016-03-05T10:05:00Z+01", "2016-03-05T11:05:00Z+01", "2016-03-05T11:06:00Z+01" });
    // 02:30 summer time (00:30 UTC) and an hour later 02:30 winter time (01:30 UTC).
    QTest::newRow("repeated hour at the end of summer time")
        << "2016-10-30T00:00:00" << QStringList({ "2016-10-30T00:30:40Z", "2016-10-30T01:30:40Z" })
        << QStringList({ "2016-10-30T00:30:00Z", "2016-10-30T01:30:00Z" });
}

void tst_MinuteLogDB::gate()
{
    QFETCH(QString, built);
    QFETCH(QStringList, arrivals);
    QFETCH(QStringList, written);
    // Each row starts a new gate built at its own time.
    CMinuteLogGate gate(local(built));
    for (int i = 0; i < arrivals.size(); ++i) {
        const QString& strArrival = arrivals.at(i);
        // A trailing "Z" marks a UTC arrival; without it the time is local.
        const QDateTime arrival = strArrival.endsWith(QLatin1Char('Z')) ? utc(strArrival.chopped(1)) : local(strArrival);
        QDateTime minuteStart;
        const bool bAdmitted = gate.admit(arrival, minuteStart);
        // Admitted exactly when a minute start is expected.
        QCOMPARE(bAdmitted, written.at(i) != QLatin1String("-"));
        if (!bAdmitted)
            continue;
        // Expected stamps as UTC ("Z") or as Berlin winter time ("Z+01").
        QString strExpected = written.at(i);
        QDateTime expected;
        if (strExpected.endsWith(QLatin1String("Z+01")))
            expected = utc(strExpected.chopped(4)).addSecs(-3600);
        else
            expected = utc(strExpected.chopped(1));
        // Comparing epoch seconds ignores whether the result is kept as UTC or local time.
        QCOMPARE(minuteStart.toSecsSinceEpoch(), expected.toSecsSinceEpoch());
        // The minute start lies exactly on the minute, with no seconds or milliseconds left.
        QCOMPARE(minuteStart.time().second(), 0);
        QCOMPARE(minuteStart.time().msec(), 0);
    }
}

void tst_MinuteLogDB::logValues_data()
{
    // A 26-byte record image, the column to read back and its expected value with SQLite's storage
    // class.
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");
    auto image = [](std::initializer_list<std::pair<int, int>> bytes) {
        // 26 bytes, all zero except the given offset and value pairs.
        QByteArray record(26, '\0');
        for (const auto& byte : bytes)
            record[byte.first] = char(byte.second);
        return record;
    };
    // The stamp is Minute, the time logValues is given; the rows up to RSSI read back the plain
    // arguments passed in logValues.
    QTest::newRow("time stamp") << image({}) << "LogTimestamp"
                                << "1457186820 integer";
    QTest::newRow("operating hours") << image({}) << "OPH"
                                     << "5120 integer";
    QTest::newRow("filter hours") << image({}) << "FIH"
                                  << "1200 integer";
    QTest::newRow("serial number") << image({}) << "SNR"
                                   << "12345 integer";
    QTest::newRow("fan supply characteristic") << image({}) << "FSC"
                                               << "3 integer";
    QTest::newRow("fan extract characteristic") << image({}) << "FEC"
                                                << "4 integer";
    QTest::newRow("commands succeeded") << image({}) << "CSU"
                                        << "10234 integer";
    QTest::newRow("commands failed") << image({}) << "CFA"
                                     << "2 integer";
    QTest::newRow("RSSI") << image({}) << "RSSI"
                          << "-61 integer";
    // b20 bits 0-1 times 30 m³/h
    QTest::newRow("A2 90 stored as 100") << image({ { 20, 0x03 } }) << "A2"
                                         << "100 integer";
    // Bit 1 alone gives 2 × 30 = 60, stored unchanged.
    QTest::newRow("A2 60 stays 60") << image({ { 20, 0x02 } }) << "A2"
                                    << "60 integer";
    // The same byte 0x03 also reads 3 in the DIP column.
    QTest::newRow("DIP beside A2") << image({ { 20, 0x03 } }) << "DIP"
                                   << "3 integer";
    // b14 bits 5-7 = 2: sleep
    QTest::newRow("operation mode as its abbreviation") << image({ { 14, 0x40 } }) << "OM"
                                                        << "slp text";
    QTest::newRow("extract temperature 0x0A0") << image({ { 6, 0xA0 } }) << "TET"
                                               << "20 real";
    QTest::newRow("extract temperature 0x7F8") << image({ { 6, 0xF8 }, { 7, 0x07 } }) << "TET"
                                               << "-1 real";
    // 0x10 in b19 is the HR flag; flags are stored as integers.
    QTest::newRow("flag as integer") << image({ { 19, 0x10 } }) << "HR"
                                     << "1 integer";
    QTest::newRow("flag clear") << image({}) << "SC"
                                << "0 integer";
    // No internal error: b22 and b23 bits 0-1 carry version 3.5.
    QTest::newRow("software version") << image({ { 22, 0x85 }, { 23, 0x01 } }) << "SWV"
                                      << "3.5 text";
    // 0x10 in b23 sets the NOCO2 flag.
    QTest::newRow("no CO2 sensor") << image({ { 23, 0x10 } }) << "NOCO2"
                                   << "1 integer";
}

void tst_MinuteLogDB::logValues()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, column);
    QFETCH(QString, stored);
    SPrimLogEntry entry;
    // The image must decode before the values are built from it.
    QVERIFY(entry.decode(record));
    // The arguments are OPH 5120, FIH 1200, SNR 12345, FSC 3, FEC 4, CSU 10234, CFA 2, the minute
    // and RSSI -61, the values logValues_data expects.
    QVERIFY(m_pTable->logValues(CFanValues(entry), 5120, 1200, 12345, 3, 4, 10234, 2,
                                QDateTime::fromSecsSinceEpoch(Minute), -61));
    QCOMPARE(storedValue(QStringLiteral("ValueLogs"), column), stored);
    QVERIFY(m_Messenger.isEmpty());
}

void tst_MinuteLogDB::logValues70()
{
    // The family-70 table on the same connection, made in the same file.
    CMinuteLogDB70 table(CDBBase::UIThread);
    QVERIFY(table.createTable());
    // b14 bits 3-5 = 1: turbo; b20 extract air quality 50; b6,b7 extract temperature 0x0A0.
    const auto entry = primEntry<SPrimLogEntry_70>({ { 14, 0x08 }, { 20, 50 }, { 6, 0xA0 } });
    // OPH 777 and SNR 4711, the two integers read back below.
    QVERIFY(table.logValues(CFanValues70(entry), 777, 4711, 10, 2, QDateTime::fromSecsSinceEpoch(Minute)));
    QCOMPARE(storedValue(QStringLiteral("ValueLogs70"), QStringLiteral("LogTimestamp")), QStringLiteral("1457186820 integer"));
    QCOMPARE(storedValue(QStringLiteral("ValueLogs70"), QStringLiteral("OPH")), QStringLiteral("777 integer"));
    QCOMPARE(storedValue(QStringLiteral("ValueLogs70"), QStringLiteral("SNR")), QStringLiteral("4711 integer"));
    // Bits 3-5 of 0x08 read 1, stored as the abbreviation trb.
    QCOMPARE(storedValue(QStringLiteral("ValueLogs70"), QStringLiteral("OM")), QStringLiteral("trb text"));
    QCOMPARE(storedValue(QStringLiteral("ValueLogs70"), QStringLiteral("AQE")), QStringLiteral("150 integer"));
    QCOMPARE(storedValue(QStringLiteral("ValueLogs70"), QStringLiteral("TET")), QStringLiteral("20 real"));
    QVERIFY(m_Messenger.isEmpty());
}

// What the minute page does with every set of values it receives.
void tst_MinuteLogDB::oneRowPerMinute()
{
    // Built at 10:58:30 local; the first arrival falls in the next minute.
    CMinuteLogGate gate(local(QStringLiteral("2016-03-05T10:58:30")));
    int nOperatingHours = 100;
    // 10:59:58 is admitted, 10:59:59 is refused as the same minute, 11:00:01 is admitted; the two
    // written rows get OPH 101 and 102.
    for (const char* pArrival : { "2016-03-05T10:59:58", "2016-03-05T10:59:59", "2016-03-05T11:00:01" }) {
        QDateTime minuteStart;
        if (gate.admit(local(QLatin1String(pArrival)), minuteStart))
            QVERIFY(m_pTable->logValues(CFanValues(), ++nOperatingHours, 0, 5, 0, 0, 0, 0, minuteStart, 0));
    }
    // After a restart within the same minute the row is written again and replaces the first.
    CMinuteLogGate restarted(local(QStringLiteral("2016-03-05T11:00:20")));
    QDateTime minuteStart;
    QVERIFY(restarted.admit(local(QStringLiteral("2016-03-05T11:00:30")), minuteStart));
    // The minute 11:00 already holds OPH 102; INSERT OR REPLACE overwrites it with 200.
    QVERIFY(m_pTable->logValues(CFanValues(), 200, 0, 5, 0, 0, 0, 0, minuteStart, 0));

    QSqlQuery query(m_pTable->database());
    QVERIFY(query.exec(QStringLiteral("SELECT LogTimestamp, OPH FROM ValueLogs ORDER BY LogTimestamp;")));
    QVERIFY(query.next());
    // Local 10:59 in winter is 09:59 UTC.
    QCOMPARE(query.value(0).toLongLong(), utc(QStringLiteral("2016-03-05T09:59:00")).toSecsSinceEpoch());
    QCOMPARE(query.value(1).toInt(), 101);
    QVERIFY(query.next());
    // One row for 11:00 (10:00 UTC) remains, holding the value written after the restart.
    QCOMPARE(query.value(0).toLongLong(), utc(QStringLiteral("2016-03-05T10:00:00")).toSecsSinceEpoch());
    QCOMPARE(query.value(1).toInt(), 200);
    QVERIFY(!query.next());
}

void tst_MinuteLogDB::failedInsertIsShown()
{
    QSqlQuery query(m_pTable->database());
    // Without the table the INSERT must fail.
    QVERIFY(query.exec(QStringLiteral("DROP TABLE ValueLogs;")));
    QVERIFY(!m_pTable->logValues(CFanValues(), 1, 2, 3, 4, 5, 6, 7, QDateTime::fromSecsSinceEpoch(Minute), -50));
    // The failure is reported once as a critical, with the statement at its start.
    QCOMPARE(m_Messenger.m_Criticals.size(), 1);
    QVERIFY(m_Messenger.m_Criticals.first().startsWith(QStringLiteral(
        "Unable to run sql statement\n'INSERT OR REPLACE INTO ValueLogs (LogTimestamp,OPH,FIH,SNR,FSC,FEC,CSU,CFA,RSSI,")));
    QVERIFY(m_Messenger.m_Warnings.isEmpty());
}

// The database deleted while the program runs: the next row notices that
// the open file is gone, makes the database again at its path with all four
// tables and goes there; it is said once. Without it every later row went
// into the deleted file.
void tst_MinuteLogDB::deletedDatabaseIsMadeAgain_data()
{
    QTest::addColumn<bool>("withLog");
    QTest::newRow("the database file alone") << false;
    QTest::newRow("with its -wal and -shm files") << true;
}

void tst_MinuteLogDB::deletedDatabaseIsMadeAgain()
{
    QFETCH(bool, withLog);
    const QString strPath = m_pDir->filePath(QStringLiteral("Log2.sql"));
    // A first row creates content in the file that is then removed.
    QVERIFY(m_pTable->logValues(CFanValues(), 1, 0, 5, 0, 0, 0, 0, QDateTime::fromSecsSinceEpoch(Minute), 0));
    QVERIFY(QFile::remove(strPath));
    // Those files may not exist, so the results of these removals are not checked.
    if (withLog) {
        QFile::remove(strPath + QStringLiteral("-wal"));
        QFile::remove(strPath + QStringLiteral("-shm"));
    }
    // All three later rows must succeed, going into the new file.
    for (int i = 1; i <= 3; ++i)
        QVERIFY(m_pTable->logValues(CFanValues(), 1 + i, 0, 5, 0, 0, 0, 0,
                                    QDateTime::fromSecsSinceEpoch(Minute + 60 * i), 0));
    QVERIFY(QFile::exists(strPath));
    // Three rows after the deletion, one warning.
    QCOMPARE(m_Messenger.m_Warnings.size(), 1);
    QCOMPARE(m_Messenger.m_Warnings.first(),
             QStringLiteral("The log database '%1' was deleted while the program ran. It has been created again at "
                            "the same place; the rows from now on are written into it.")
                 .arg(strPath));
    QVERIFY(m_Messenger.m_Criticals.isEmpty());

    // What another connection (the program started anew) finds at the path.
    QStringList rows;
    QStringList tables;
    {
        // A separate connection reads the file now at the path, independent of the test's own.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(strPath);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("SELECT OPH FROM ValueLogs ORDER BY LogTimestamp;")));
        while (query.next())
            rows << query.value(0).toString();
        QVERIFY(query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name;")));
        while (query.next())
            tables << query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    // The first row went with the deleted file; only the three later rows are there.
    QCOMPARE(rows, (QStringList { "2", "3", "4" }));
    // The new file holds all four tables, not just the minute table.
    QCOMPARE(tables, (QStringList { "SecLogs", "SecLogs70", "ValueLogs", "ValueLogs70" }));
}

void tst_MinuteLogDB::daysWithData_data()
{
    QTest::addColumn<QStringList>("rows");
    // UTC times of unit 5's rows and the local days daysWithData must return.
    QTest::addColumn<QList<QDate>>("days");

    // No rows, no days.
    QTest::newRow("no rows") << QStringList() << QList<QDate>();
    // 23:30 local on 31 January is 22:30 UTC: it counts for the 31st.
    QTest::newRow("across a month end")
        << QStringList({ "2016-01-30T12:00:00", "2016-01-31T22:30:00", "2016-01-31T23:10:00", "2016-02-01T08:00:00" })
        << QList<QDate>({ QDate(2016, 1, 30), QDate(2016, 1, 31), QDate(2016, 2, 1) });
    // 27 March has 23 hours: 00:30 CET is 23:30 UTC the day before, 23:30 CEST is 21:30 UTC;
    // the 28th has only its first half hour (22:30 UTC), which a 24-hour step would jump over.
    QTest::newRow("spring: day of 23 hours")
        << QStringList({ "2016-03-26T22:30:00", "2016-03-26T23:30:00", "2016-03-27T21:30:00",
                         "2016-03-27T22:30:00" })
        << QList<QDate>({ QDate(2016, 3, 26), QDate(2016, 3, 27), QDate(2016, 3, 28) });
    // 30 October has 25 hours: 00:30 CEST is 22:30 UTC the day before, 23:30 CET is 22:30 UTC.
    QTest::newRow("autumn: day of 25 hours")
        << QStringList({ "2016-10-29T21:30:00", "2016-10-29T22:30:00", "2016-10-30T01:30:00",
                         "2016-10-30T22:30:00", "2016-10-30T23:30:00" })
        << QList<QDate>({ QDate(2016, 10, 29), QDate(2016, 10, 30), QDate(2016, 10, 31) });
    // 23:00 UTC on 31 December is 00:00 on 1 January in Berlin, so it counts for 1 January.
    QTest::newRow("days apart")
        << QStringList({ "2015-12-31T23:00:00", "2016-06-15T10:00:00" })
        << QList<QDate>({ QDate(2016, 1, 1), QDate(2016, 6, 15) });
}

void tst_MinuteLogDB::daysWithData()
{
    QFETCH(QStringList, rows);
    QFETCH(QList<QDate>, days);
    // Unit 5's rows, before the extra minutes and the other unit's rows.
    insertRows(rows, 5);
    // Every minute of the first day of the list belongs to that day, too.
    if (!days.isEmpty()) {
        QStringList minutes;
        // The first day's local midnight in UTC; steps of 7 minutes put about 206 rows across its
        // 1440 minutes.
        const QDateTime start = days.first().startOfDay().toUTC();
        for (int i = 0; i < 1440; i += 7)
            minutes << start.addSecs(60 * i).toString(Qt::ISODate).chopped(1);
        // One transaction, so the many inserts are committed once.
        QSqlQuery(m_pTable->database()).exec(QStringLiteral("BEGIN;"));
        insertRows(minutes, 5);
        QSqlQuery(m_pTable->database()).exec(QStringLiteral("COMMIT;"));
    }
    // Unit 6 rows, one at the same instant as a unit 5 row, must not show in unit 5's days.
    insertRows({ "2016-01-31T22:30:00", "2017-05-01T10:00:00" }, 6);

    QList<QDate> list;
    m_pTable->daysWithData(list, 5);
    QCOMPARE(list, days);
    // The list also matches the days SQLite itself computes.
    QCOMPARE(list, plainDays(5));

    list.clear();
    // Unit 7 has no rows, so the list stays empty.
    m_pTable->daysWithData(list, 7);
    QVERIFY(list.isEmpty());
}

void tst_MinuteLogDB::dayModel_data()
{
    QTest::addColumn<QDate>("day");
    // Local day, unit (-1 for all) and expected row count.
    QTest::addColumn<int>("serialNr");
    QTest::addColumn<int>("rows");
    // 27 March in Berlin has no 02:00, so 23 hourly rows.
    QTest::newRow("day of 23 hours, unit 5") << QDate(2016, 3, 27) << 5 << 23;
    // 30 October has 02:00 twice, so 25 hourly rows.
    QTest::newRow("day of 25 hours, unit 5") << QDate(2016, 10, 30) << 5 << 25;
    // 24 rows of unit 5 plus the one row of unit 6.
    QTest::newRow("ordinary day, all units") << QDate(2016, 3, 26) << -1 << 25;
    // All six days of unit 5: 24 + 23 + 24 + 24 + 25 + 24 = 144 rows.
    QTest::newRow("invalid day: all days") << QDate() << 5 << 24 + 23 + 24 + 24 + 25 + 24;
}

void tst_MinuteLogDB::dayModel()
{
    QFETCH(QDate, day);
    QFETCH(int, serialNr);
    QFETCH(int, rows);
    // One row per hour for unit 5, one more row of unit 6 on 26 March.
    QStringList hours;
    for (const QDate& first : { QDate(2016, 3, 26), QDate(2016, 10, 29) }) {
        // Three local days from each first day, stepped by real hours, so the time change days get
        // 23 and 25 stamps.
        const QDateTime start = first.startOfDay();
        const QDateTime end = first.addDays(3).startOfDay();
        for (QDateTime time = start; time < end; time = time.addSecs(3600))
            hours << time.toUTC().toString(Qt::ISODate).chopped(1);
    }
    insertRows(hours, 5);
    // 11:00 UTC is 12:00 local on 26 March, so the row falls inside that day.
    insertRows({ "2016-03-26T11:00:00" }, 6);

    QSqlQueryModel model;
    m_pTable->setupDayModel(model, day, serialNr);
    // The model fetches in batches; all rows are fetched before they are counted.
    while (model.canFetchMore())
        model.fetchMore();
    QCOMPARE(model.rowCount(), rows);
    if (day.isValid()) {
        // A day's first and last rows show 00:00 and 23:00 in dd.MM.yyyy HH:mm form, even on the
        // days with 23 or 25 hours.
        QCOMPARE(model.data(model.index(0, 0)).toString(), day.toString(QStringLiteral("dd.MM.yyyy 00:00")));
        QCOMPARE(model.data(model.index(rows - 1, 0)).toString(), day.toString(QStringLiteral("dd.MM.yyyy 23:00")));
    }
}

int main(int argc, char* argv[])
{
    // Local time is Berlin's for every case, before anything reads the zone.
    qputenv("TZ", "Europe/Berlin");
    // tzset makes the C library reread TZ, which SQLite's 'localtime' modifier also goes through.
    tzset();
    QCoreApplication app(argc, argv);
    tst_MinuteLogDB test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_MinuteLogDB.moc"
