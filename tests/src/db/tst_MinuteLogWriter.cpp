/*
 * Tests that the minute-log writer stores at most one poll per clock minute and puts each poll
 * into its own family's table. Each test gets a fresh temporary directory. In it, both family
 * tables are created on the UI-thread connection. Every write goes through that same connection
 * and the recording messenger, and the tests then inspect that messenger's reports. Rows are
 * checked with raw SQL that returns each column's value together with its SQLite storage class.
 */
#include "RecordingDBMessenger.h"
#include "PC/UnitPoll.h"
#include "db/MinuteLogDB.h"
#include "db/MinuteLogDB70.h"
#include "db/MinuteLogWriter.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// The one way polls reach the minute log (the minute page and zyventctl's
// watch both use it): the gate lets one poll a minute through, and each poll
// lands in its family's table with the fields that table's row carries.
class tst_MinuteLogWriter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pollGoesToItsFamilysTable_data();
    void pollGoesToItsFamilysTable();
    void oneRowPerMinute();
    void failedRowIsReported();

private:
    // Recreated by init for every test, so each test starts with empty tables in a new database
    // file.
    std::unique_ptr<QTemporaryDir> m_pDir;
    CRecordingDBMessenger m_Messenger;
    std::unique_ptr<CMinuteLogDB> m_pTable100;
    std::unique_ptr<CMinuteLogDB70> m_pTable70;
};

namespace {

// 2016-03-05 14:07:00 UTC, and 25 s into that minute.
const qint64 Minute = 1457186820;
// Arrival lies 25 s past Minute, yet the rows below expect LogTimestamp to be Minute itself: the
// stored time is the minute, not the arrival.
const QDateTime Arrival = QDateTime::fromSecsSinceEpoch(Minute + 25, Qt::UTC);

SUnitPoll poll(EFamily family)
{
    // Each field is given a value no other field has, so a column that takes the wrong field fails
    // its comparison.
    SUnitPoll p;
    p.family = family;
    p.nSerialNr = 4711;
    p.nOperatingHours = 777;
    p.nFilterHours = 55;
    p.nFanSupplyCharac = 3;
    p.nFanExtractCharac = 4;
    p.nFanCmdsSucceeded = 10;
    p.nFanCmdsFailed = 2;
    p.iRSSI = -61;
    return p;
}

int rowCount(const QString& strTable)
{
    // Gives -1 when the query fails, as on a dropped table, so a missing table cannot pass as an
    // empty one.
    QSqlQuery query(QSqlDatabase::database(CDBBase::UIThread));
    if (!query.exec(QStringLiteral("SELECT count(*) FROM %1;").arg(strTable)) || !query.next())
        return -1;
    return query.value(0).toInt();
}

QString storedValue(const QString& strTable, const QString& strColumn)
{
    // Reads the first row as value plus storage class, e.g. "777 integer", so a number stored as
    // text fails. A NULL reads as an empty value, and a failed query or an empty table gives "no
    // row".
    QSqlQuery query(QSqlDatabase::database(CDBBase::UIThread));
    if (!query.exec(QStringLiteral("SELECT \"%1\", typeof(\"%1\") FROM %2;").arg(strColumn, strTable)) || !query.next())
        return QStringLiteral("no row");
    return query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString();
}

} // namespace

void tst_MinuteLogWriter::init()
{
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    // A fresh messenger keeps reports from an earlier test out of this test's checks.
    m_Messenger = CRecordingDBMessenger();
    m_pTable100.reset(new CMinuteLogDB(CDBBase::UIThread, nullptr, &m_Messenger, m_pDir->path()));
    QVERIFY(m_pTable100->createTable());
    m_pTable70.reset(new CMinuteLogDB70(CDBBase::UIThread, nullptr, &m_Messenger, m_pDir->path()));
    QVERIFY(m_pTable70->createTable());
}

void tst_MinuteLogWriter::cleanup()
{
    // The stores are released before the named connection is removed, and the directory holding
    // the database file goes last.
    m_pTable70.reset();
    m_pTable100.reset();
    CDBBase::removeConnection(CDBBase::UIThread);
    m_pDir.reset();
}

void tst_MinuteLogWriter::pollGoesToItsFamilysTable_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("otherTable");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("stored");

    // The 100 family's row carries the counters' fields and the WiFi signal;
    // the 70 family's only the operating hours and the serial number.
    QTest::newRow("100") << int(FAM_100) << "ValueLogs"
                         << "ValueLogs70"
                         << QStringList { "LogTimestamp", "SNR", "OPH", "FIH", "FSC", "FEC", "CSU", "CFA", "RSSI" }
                         << QStringList { "1457186820 integer", "4711 integer", "777 integer", "55 integer",
                                          "3 integer", "4 integer", "10 integer", "2 integer", "-61 integer" };
    QTest::newRow("70") << int(FAM_70) << "ValueLogs70"
                        << "ValueLogs"
                        << QStringList { "LogTimestamp", "SNR", "OPH" }
                        << QStringList { "1457186820 integer", "4711 integer", "777 integer" };
}

void tst_MinuteLogWriter::pollGoesToItsFamilysTable()
{
    QFETCH(int, family);
    QFETCH(QString, table);
    QFETCH(QString, otherTable);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, stored);

    // Starting the writer a full minute before the arrival makes this first poll due.
    CMinuteLogWriter writer(Arrival.addSecs(-60));
    QCOMPARE(writer.write(poll(EFamily(family)), Arrival, CDBBase::UIThread, &m_Messenger),
             CMinuteLogWriter::MW_Written);
    // The other family's table must stay empty: a poll lands in one table only.
    QCOMPARE(rowCount(table), 1);
    QCOMPARE(rowCount(otherTable), 0);
    for (int i = 0; i < columns.size(); ++i)
        QCOMPARE(storedValue(table, columns.at(i)), stored.at(i));
    // A written row produces no report at all.
    QVERIFY(m_Messenger.isEmpty());
}

// The first poll after the start, then one a clock minute.
void tst_MinuteLogWriter::oneRowPerMinute()
{
    // The writer starts at Minute + 15. Writes at Minute + 25, + 45 and + 65 give Written (first
    // poll after the start), NotDue (same minute) and Written (next minute).
    CMinuteLogWriter writer(Arrival.addSecs(-10));
    QList<int> results;
    for (int nSeconds : { 0, 20, 40 })
        results << writer.write(poll(FAM_100), Arrival.addSecs(nSeconds), CDBBase::UIThread, &m_Messenger);
    QCOMPARE(results, (QList<int> { CMinuteLogWriter::MW_Written, CMinuteLogWriter::MW_NotDue, CMinuteLogWriter::MW_Written }));
    QCOMPARE(rowCount(QStringLiteral("ValueLogs")), 2);
}

// A row that was due but not stored is a failure, and the user is told once.
void tst_MinuteLogWriter::failedRowIsReported()
{
    QSqlQuery query(m_pTable70->database());
    // Dropping the 70 table on the store's own connection makes the insert for a 70 poll fail.
    QVERIFY(query.exec(QStringLiteral("DROP TABLE ValueLogs70;")));
    CMinuteLogWriter writer(Arrival.addSecs(-60));
    QCOMPARE(writer.write(poll(FAM_70), Arrival, CDBBase::UIThread, &m_Messenger), CMinuteLogWriter::MW_Failed);
    QCOMPARE(m_Messenger.m_Criticals.size(), 1);
    // The failed 70 poll does not fall back to the 100 family's table.
    QCOMPARE(rowCount(QStringLiteral("ValueLogs")), 0);
}

QTEST_GUILESS_MAIN(tst_MinuteLogWriter)
#include "tst_MinuteLogWriter.moc"
