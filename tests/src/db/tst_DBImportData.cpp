/*
 * Exercises CDBImportData by loading CSV text into fresh SQLite log tables and checking what lands
 * in them. Each test starts from an empty temporary directory in which init creates the minute and
 * secondary tables of both families. A test then inserts rows with SQL, exports them through
 * CDBExport, or writes delimited text by hand. The text reaches the importer either as an
 * in-memory CFelDelimTextModel or as a file on disk, so both row import and file reading are
 * covered. Small query helpers read the results back, and contentDigest hashes all four tables so
 * a refused or cancelled import can be shown to change nothing.
 */
#include "RecordingDBMessenger.h"
#include "DataDict.h"
#include "FelDelimTextModel.h"
#include "TestSql.h"
#include "db/DBExport.h"
#include "db/DBImportData.h"
#include "db/ImportProgress.h"
#include "db/MinuteLogDB.h"
#include "db/MinuteLogDB70.h"
#include "db/SecLogDB.h"
#include "db/SecLogDB70.h"
#include "db/SerialNrQuestion.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <time.h>

namespace {
// 2016-03-05 14:07 in Berlin (CET, UTC+1) is 13:07 UTC.
const qint64 T1407 = 1457183220;
// Serial number of the inserted and exported rows; rows of other units use other numbers, such as
// 99, so a filter by unit can be seen to work.
const int Unit = 4711;

// Scripted answer to the serial number question: it returns a set value and counts the calls, so a
// test can both choose the outcome and check how often the import asked.
class CAnswer : public CSerialNrQuestion
{
public:
    // withoutSerialNumberColumnAsksOnce expects exactly one call for a four-row file without an
    // SNR column.
    int askSerialNr() override
    {
        ++m_nAsked;
        return m_nAnswer;
    }
    // -1 is the default; the cancel case passes -1 and expects the import to fail, while 0 and 815
    // are stored as the rows' serial number.
    int m_nAnswer = -1;
    // Reset together with the whole object in init, so each test counts from zero.
    int m_nAsked = 0;
};

// Asks to stop once the row before nCancelAt has been written.
class CCancellingProgress : public CImportProgress
{
public:
    // nCancelAt is a row count: with 100, wasCanceled turns true once setValue has reported 99,
    // the last value cancelHalfWayLeavesTheDatabaseAsItWas expects.
    explicit CCancellingProgress(int nCancelAt)
        : m_nCancelAt(nCancelAt) { }
    void setLabelText(const QString& strText) override { m_strLabel = strText; }
    void setValue(int nValue) override { m_nLast = nValue; }
    // m_nLast starts at -1, so before any setValue the check is 0 >= m_nCancelAt, which cancels at
    // once only for a limit of 0 or below.
    bool wasCanceled() const override { return m_nLast + 1 >= m_nCancelAt; }
    int m_nCancelAt;
    // Last value given to setValue, kept for the test to compare.
    int m_nLast = -1;
    QString m_strLabel;
};

// The helpers below all read through the connection named CDBBase::UIThread, the one the tables in
// init are created on.
QSqlDatabase db()
{
    return QSqlDatabase::database(CDBBase::UIThread);
}

using TestSql::exec;

// Every row of the four tables with each value's storage class, in key order.
QByteArray contentDigest()
{
    // The rows are hashed rather than kept, so a single QByteArray can be compared before and
    // after an import.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const char* table : { "ValueLogs", "SecLogs", "ValueLogs70", "SecLogs70" }) {
        QSqlQuery query(db());
        // Rows come in a fixed order by their first three columns rather than in SQLite's storage
        // order.
        query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2, 3;").arg(QLatin1String(table)));
        while (query.next()) {
            // Each value is followed by a unit separator and its type number, and each field ends
            // with a record separator, so a text '1' against an integer 1, or a value shifted into
            // the next column, gives a different hash.
            for (int c = 0; c < query.record().count(); ++c)
                hash.addData(query.value(c).toString().toUtf8() + '\x1f' + QByteArray::number(query.value(c).type()) + '\x1e');
            hash.addData("\n");
        }
        // The table name closes each table's rows, so a row that moved from one table to another
        // also changes the hash.
        hash.addData(table);
    }
    return hash.result();
}

// strCondition is pasted into the WHERE clause; the default '1' counts all rows. A failing query
// or a missing result gives -1, which no expected count equals.
int rowCount(const QString& strTable, const QString& strCondition = QStringLiteral("1"))
{
    QSqlQuery query(db());
    if (!query.exec(QStringLiteral("SELECT count(*) FROM %1 WHERE %2;").arg(strTable, strCondition)) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Returns the first column of every result row as text, with 'NULL' for SQL NULL so an empty text
// and a missing value compare differently.
QStringList column(const QString& strStatement)
{
    QStringList values;
    QSqlQuery query(db());
    // A failed statement yields the single entry 'error', so the comparison with expected values
    // fails visibly.
    if (!query.exec(strStatement))
        return { QStringLiteral("error") };
    while (query.next())
        values << (query.value(0).isNull() ? QStringLiteral("NULL") : query.value(0).toString());
    return values;
}

// Rows as the program keeps them: all columns, "NULL" for no value.
QList<QStringList> allRows(const QString& strTable, const QString& strCondition)
{
    QList<QStringList> rows;
    QSqlQuery query(db());
    // Rows are ordered by time stamp only, and each cell carries its column name, so lists taken
    // before and after an import compare column by column.
    query.exec(QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY LogTimestamp;").arg(strTable, strCondition));
    while (query.next()) {
        QStringList row;
        for (int c = 0; c < query.record().count(); ++c)
            row << query.record().fieldName(c) + QLatin1Char('=')
                    + (query.value(c).isNull() ? QStringLiteral("NULL") : query.value(c).toString());
        rows << row;
    }
    return rows;
}

// Formats a Unix time in the local zone set in main as dd.MM.yyyy HH:mm, the form the import
// reads; T1407 gives '05.03.2016 14:07'.
QString localTime(qint64 nUnixTime)
{
    return QDateTime::fromSecsSinceEpoch(nUnixTime).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}
}

// CSV files back into the log tables: table and span from the spacing,
// header recognition, value conversion, serial number question, all or nothing.
class tst_DBImportData : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void minuteExportReimportKeepsTheStoredRows();
    void reimportAddsNothing_data();
    void reimportAddsNothing();
    void rowOfAStoredMinuteIsNotStoredAgain();
    void secondaryExportLandsWithItsSpan_data();
    void secondaryExportLandsWithItsSpan();
    void rowsTwentyMinutesApartAreQuarterHourData();
    void withoutSerialNumberColumnAsksOnce_data();
    void withoutSerialNumberColumnAsksOnce();
    void cellConversions_data();
    void cellConversions();
    void oldHeadersAreRenamed_data();
    void oldHeadersAreRenamed();
    void germanFileIsRecognised();
    void translationsFoundFromAnyWorkingDirectory();
    void equalTimestampsAreStoredOneSecondApart();
    void family70FileStopsAtPrepare();
    void cancelHalfWayLeavesTheDatabaseAsItWas();
    void refusedFiles_data();
    void refusedFiles();
    void oddButSoundFilesImport_data();
    void oddButSoundFilesImport();
    void utf8FileWithMarkOverOneBlockImportsEveryRowOnce();
    void timestampParsing_data();
    void timestampParsing();

private:
    bool importText(const QByteArray& text, CImportProgress* pProgress = nullptr);
    bool importFileBytes(const QByteArray& bytes);
    void insertMinuteRows();

    // New for each test; the tables are given its path, and cleanup removes it last.
    std::unique_ptr<QTemporaryDir> m_pDir;
    // Collects the warnings and critical messages sent during a test; most tests expect it empty
    // or holding exactly one warning.
    CRecordingDBMessenger m_Messenger;
    // Shared by every CDBImportData a test creates, so m_nAsked counts the calls across all of
    // them.
    CAnswer m_Answer;
    // Kept in a fixed order that tests index into: 0 the minute table, 1 the secondary table, 2
    // and 3 the minute and secondary tables of the 70 family.
    std::vector<std::unique_ptr<CDBBase>> m_tables;
};

void tst_DBImportData::init()
{
    // Each test and each data row gets its own empty directory, so no rows carry over between
    // them.
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    // Messenger and answer are replaced with fresh objects, so warnings and question counts of an
    // earlier test cannot pass or fail the next one.
    m_Messenger = CRecordingDBMessenger();
    m_Answer = CAnswer();
    m_tables.emplace_back(new CMinuteLogDB(CDBBase::UIThread, nullptr, &m_Messenger, m_pDir->path()));
    m_tables.emplace_back(new CSecLogDB(CDBBase::UIThread, nullptr, &m_Messenger, m_pDir->path()));
    m_tables.emplace_back(new CMinuteLogDB70(CDBBase::UIThread, nullptr, &m_Messenger, m_pDir->path()));
    m_tables.emplace_back(new CSecLogDB70(CDBBase::UIThread, nullptr, &m_Messenger, m_pDir->path()));
    // All four tables must exist before any test runs, since contentDigest selects from each of
    // them.
    for (const auto& table : m_tables)
        QVERIFY(table->createTable());
}

void tst_DBImportData::cleanup()
{
    // Order matters: the table objects go first, then the connection they were created on, then
    // the directory handed to them, so nothing still refers to the connection when it is removed.
    m_tables.clear();
    CDBBase::removeConnection(CDBBase::UIThread);
    m_pDir.reset();
}

// Feeds text to the import without a file: it is parsed into a CFelDelimTextModel from a read-only
// buffer and handed to importRows for the whole model. Text the model cannot read returns false
// before any CDBImportData exists, so the serial number question is never reached.
bool tst_DBImportData::importText(const QByteArray& text, CImportProgress* pProgress)
{
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    CFelDelimTextModel model;
    if (!model.readDelimited(&buffer))
        return false;
    // A new importer for each call, so its new and existing row counts are lost here; tests that
    // check counts create their own importer.
    CDBImportData import(&m_Messenger, &m_Answer);
    return import.importRows(model, QModelIndex(), pProgress);
}

// Writes the bytes to import.csv in the temporary directory and goes through importFile, so
// byte-order marks, encodings and line ends are read as they would be from a real file.
bool tst_DBImportData::importFileBytes(const QByteArray& bytes)
{
    const QString strFile = m_pDir->filePath(QStringLiteral("import.csv"));
    QFile file(strFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    // Closed before importFile opens it by name, so every byte has been written out.
    file.close();
    CDBImportData import(&m_Messenger, &m_Answer);
    return import.importFile(strFile, nullptr);
}

// Three minutes of unit 4711, the middle one from a unit without CO2 sensor,
// and one minute of another unit that is not exported.
void tst_DBImportData::insertMinuteRows()
{
    // Every inserted row fills the same columns; only the time stamp, unit, CO2 and NOCO2 vary,
    // through the four placeholders.
    const QString strInsert = QStringLiteral(
        "INSERT INTO ValueLogs (LogTimestamp, SNR, OM, PRG, RED, HR, SC, CL, RA, AFL, TET, HET, TOU, HOU, CO2, TSU, "
        "TSC, TEH, PRS, OPH, FIH, RSSI, SWV, ES, NOCO2) VALUES (%1, %2, 'aut', 'P1', 'dfr', 0, 1, 3, 25, 60, 21.5, "
        "45, -3.25, 80, %3, 18.5, 19.0, 4.5, 985, 1234, 56, -61, '1.07', 'OK', %4);");
    QVERIFY(exec(strInsert.arg(T1407).arg(Unit).arg(650).arg(0)));
    QVERIFY(exec(strInsert.arg(T1407 + 60).arg(Unit).arg(400).arg(1)));
    QVERIFY(exec(strInsert.arg(T1407 + 120).arg(Unit).arg(700).arg(0)));
    // Unit 99 shares the middle row's minute, T1407 + 60, so any match that ignored the unit would
    // collide with it.
    QVERIFY(exec(strInsert.arg(T1407 + 60).arg(99).arg(500).arg(0)));
}

void tst_DBImportData::minuteExportReimportKeepsTheStoredRows()
{
    insertMinuteRows();
    QList<QStringList> before = allRows(QStringLiteral("ValueLogs"), QStringLiteral("SNR=4711"));
    QCOMPARE(before.size(), 3);
    const QList<QStringList> otherUnit = allRows(QStringLiteral("ValueLogs"), QStringLiteral("SNR=99"));

    QSqlQueryModel model;
    // The query model selects only unit 4711, so the file holds the three rows of that unit and
    // not the one of unit 99.
    m_tables.at(0)->setupQueryModel(model, Unit, QString());
    const QString strFile = m_pDir->filePath(QStringLiteral("minutes.csv"));
    QString strError;
    QVERIFY2(CDBExport::exportToFile(model, strFile, strError), qPrintable(strError));

    CDBImportData import(&m_Messenger, &m_Answer);
    // The test expects the exported file to be read back without a warning and without the serial
    // number question.
    QVERIFY(import.importFile(strFile, nullptr));
    QVERIFY(m_Messenger.isEmpty());
    QCOMPARE(m_Answer.m_nAsked, 0);
    QCOMPARE(import.newRows(), 0);
    // All three rows of the file match stored minutes: 0 new, 3 existing.
    QCOMPARE(import.existingRows(), 3);

    // The stored rows stay as they are, with what the file does not carry
    // (NOCO2, the CO2 value the page showed as "-").
    const QList<QStringList> after = allRows(QStringLiteral("ValueLogs"), QStringLiteral("SNR=4711"));
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(after.at(i).join(QLatin1Char(' ')), before.at(i).join(QLatin1Char(' ')));
    // The row of unit 99, left out of the export, is untouched, and nothing lands in the secondary
    // table.
    QCOMPARE(allRows(QStringLiteral("ValueLogs"), QStringLiteral("SNR=99")), otherUnit);
    QCOMPARE(rowCount(QStringLiteral("SecLogs")), 0);
}

// Export and import of the same rows adds nothing, whatever the seconds of
// the stored time stamps, in every table the import writes: every row of the
// file counts as already there, and the database stays as it was.
void tst_DBImportData::reimportAddsNothing_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("offset"); // seconds past the minute
    // Span -1 stands for the minute table; 0, 1 and 2 are the LTS values of the secondary spans.
    // The six rows are spaced to fit their span, 2592000 s being 30 days for months.
    QTest::newRow("minute values") << "ValueLogs" << -1 << 60 << 0;
    QTest::newRow("minute values a second past the minute") << "ValueLogs" << -1 << 60 << 1;
    QTest::newRow("quarter hours, 30 s past the minute") << "SecLogs" << 0 << 900 << 30;
    QTest::newRow("days, 30 s past the minute") << "SecLogs" << 1 << 86400 << 30;
    QTest::newRow("months, 30 s past the minute") << "SecLogs" << 2 << 2592000 << 30;
}

void tst_DBImportData::reimportAddsNothing()
{
    QFETCH(QString, table);
    QFETCH(int, span);
    QFETCH(int, spacing);
    QFETCH(int, offset);
    const int Rows = 6;
    for (int i = 0; i < Rows; ++i) {
        const qint64 nTime = T1407 + qint64(i) * spacing + offset;
        // Minute rows go to ValueLogs with OPH set to the row index, secondary rows to SecLogs
        // with the span in LTS and RES set to the index, so no two rows are alike.
        if (span < 0)
            QVERIFY(exec(QStringLiteral("INSERT INTO ValueLogs (LogTimestamp, SNR, TET, OPH, NOCO2, CO2) VALUES "
                                        "(%1, %2, 20.5, %3, 1, 400);")
                             .arg(nTime)
                             .arg(Unit)
                             .arg(i)));
        else
            QVERIFY(exec(QStringLiteral("INSERT INTO SecLogs (LogTimestamp, LTS, SNR, RES, TET, DL1) VALUES "
                                        "(%1, %2, %3, %4, 20.5, 60);")
                             .arg(nTime)
                             .arg(span)
                             .arg(Unit)
                             .arg(i)));
    }
    // Rows of another span and another unit at the same times are no match.
    QVERIFY(exec(QStringLiteral("INSERT INTO SecLogs (LogTimestamp, LTS, SNR, TET) VALUES (%1, %2, %3, 1);")
                     .arg(T1407 + offset)
                     .arg(span == 0 ? 1 : 0)
                     .arg(Unit)));
    // For the minute case this expands to INSERT INTO ValueLogs (LogTimestamp, SNR, TET) VALUES
    // (t,  99, 1); for span 1 to INSERT INTO SecLogs (LogTimestamp, LTS, SNR, TET) VALUES (t, 1,
    // 99, 1). Both decoys share the first row's time stamp.
    QVERIFY(exec(QStringLiteral("INSERT INTO %1 (LogTimestamp, %2SNR, TET) VALUES (%3, %4 99, 1);")
                     .arg(table, span < 0 ? QString() : QStringLiteral("LTS, "))
                     .arg(T1407 + offset)
                     .arg(span < 0 ? QString() : QString::number(span) + QLatin1Char(','))));
    // The export takes only unit 4711 and, for SecLogs, only the span under test, so neither decoy
    // reaches the file.
    QSqlQueryModel model;
    if (span < 0)
        m_tables.at(0)->setupQueryModel(model, Unit, QString());
    else
        static_cast<CSecLogDB*>(m_tables.at(1).get())->setupTimeSpanModel(model, span, Unit);
    const QString strFile = m_pDir->filePath(QStringLiteral("export.csv"));
    QString strError;
    QVERIFY2(CDBExport::exportToFile(model, strFile, strError), qPrintable(strError));
    // Taken after the decoys and before any import: both rounds must leave every table exactly as
    // it is here.
    const QByteArray digest = contentDigest();

    // A second round proves that the first added nothing the second would then find: each time the
    // counts are 0 new and 6 existing.
    for (int nRound = 0; nRound < 2; ++nRound) {
        CDBImportData import(&m_Messenger, &m_Answer);
        QVERIFY(import.importFile(strFile, nullptr));
        // The warnings are joined into the failure text, so a failing round shows what the import
        // reported.
        QVERIFY2(m_Messenger.isEmpty(), qPrintable(m_Messenger.m_Warnings.join('|')));
        QCOMPARE(import.newRows(), 0);
        QCOMPARE(import.existingRows(), Rows);
        QCOMPARE(contentDigest(), digest);
    }
}

// A row of the file whose unit has a row in the same minute is not stored:
// the stored row stays, also where the file's values differ. Rows of
// minutes not stored yet go in, and the closing counts say which were which.
void tst_DBImportData::rowOfAStoredMinuteIsNotStoredAgain()
{
    insertMinuteRows();
    // The three stored minutes of unit 4711, at T1407, T1407 + 60 and T1407 + 120.
    const QString strStored = QStringLiteral("SNR=4711 AND LogTimestamp BETWEEN %1 AND %2").arg(T1407).arg(T1407 + 120);
    const QList<QStringList> before = allRows(QStringLiteral("ValueLogs"), strStored);
    const QList<QStringList> otherUnit = allRows(QStringLiteral("ValueLogs"), QStringLiteral("SNR=99"));
    QByteArray text = "TIM;SNR;OPH\n";
    // i runs from -1 to 3: five rows one minute apart, from T1407 - 60 to T1407 + 180, with OPH
    // 8999 to 9003. The middle three hit stored minutes, so only the first and the last are new.
    for (int i = -1; i < 4; ++i)
        text += localTime(T1407 + 60 * i).toLatin1() + ";4711;" + QByteArray::number(9000 + i) + "\n";
    CDBImportData import(&m_Messenger, &m_Answer);
    QBuffer buffer(&text);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    CFelDelimTextModel model;
    QVERIFY(model.readDelimited(&buffer));
    QVERIFY(import.importRows(model, QModelIndex(), nullptr));
    QCOMPARE(import.newRows(), 2);
    QCOMPARE(import.existingRows(), 3);
    QCOMPARE(CDBImportData::summaryText(import.newRows(), import.existingRows()),
             QStringLiteral("Import finished: 2 new rows were stored, 3 rows were already there."));
    // The stored rows keep their own OPH, not the file's 9000 to 9002.
    QCOMPARE(allRows(QStringLiteral("ValueLogs"), strStored), before);
    QCOMPARE(allRows(QStringLiteral("ValueLogs"), QStringLiteral("SNR=99")), otherUnit);
    QCOMPARE(column(QStringLiteral("SELECT OPH FROM ValueLogs WHERE SNR=4711 AND LogTimestamp NOT BETWEEN %1 AND %2 "
                                   "ORDER BY LogTimestamp;")
                        .arg(T1407)
                        .arg(T1407 + 120)),
             (QStringList { "8999", "9003" }));
}

void tst_DBImportData::secondaryExportLandsWithItsSpan_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("spacing");
    QTest::newRow("quarter hour, 900 s apart") << 0 << 900;
    QTest::newRow("day, 86400 s apart") << 1 << 86400;
    QTest::newRow("month, 30 days apart") << 2 << 2592000;
}

void tst_DBImportData::secondaryExportLandsWithItsSpan()
{
    QFETCH(int, span);
    QFETCH(int, spacing);
    // Stored on whole minutes, so the rows come back under their own keys.
    for (int i = 0; i < 4; ++i)
        QVERIFY(exec(QStringLiteral("INSERT INTO SecLogs (LogTimestamp, LTS, SNR, RES, TET, DL1, DL2, DL3, DL4, DCO, "
                                    "ES) VALUES (%1, %2, %3, %4, 20.5, 60, 0, 120, 0, 3660, 'OK');")
                         .arg(T1407 + qint64(i) * spacing)
                         .arg(span)
                         .arg(Unit)
                         .arg(i)));
    // Read before the export, as the expected result of the import.
    QList<QStringList> before = allRows(QStringLiteral("SecLogs"), QStringLiteral("1"));
    // Comfort level 5's duration is shown as the span less levels 1 to 4 and
    // stored as shown.
    const int nSpanSeconds = span == 0 ? 900 : span == 1 ? 86400
                                                         : 2592000;
    // DL1 to DL4 are 60, 0, 120 and 0, 180 s in all, so DL5 comes back as the span less 180: 720
    // for a quarter hour, 86220 for a day, 2591820 for a month.
    for (QStringList& row : before)
        row.replaceInStrings(QStringLiteral("DL5=NULL"), QStringLiteral("DL5=%1").arg(nSpanSeconds - 180));

    CSecLogDB* pSecLogs = static_cast<CSecLogDB*>(m_tables.at(1).get());
    QSqlQueryModel model;
    pSecLogs->setupTimeSpanModel(model, span, Unit);
    CFelDelimTextModel text;
    // The export goes into an in-memory text model rather than a file, and importRows reads that
    // model directly.
    CDBExport::fillTextModel(model, text);
    QCOMPARE(text.rowCount(), 4);
    // Emptying the table makes every row the import writes a new one, so the result shows exactly
    // what it stores.
    QVERIFY(exec(QStringLiteral("DELETE FROM SecLogs;")));

    CDBImportData import(&m_Messenger, &m_Answer);
    QVERIFY(import.importRows(text, QModelIndex(), nullptr));
    QVERIFY(m_Messenger.isEmpty());
    // Every row lands under the exported span, and none lands in the minute table.
    QCOMPARE(column(QStringLiteral("SELECT DISTINCT LTS FROM SecLogs;")), QStringList { QString::number(span) });
    QCOMPARE(rowCount(QStringLiteral("ValueLogs")), 0);
    // RES 0 showed as "-" and comes back as 0; DL5 (computed) has no column.
    QCOMPARE(allRows(QStringLiteral("SecLogs"), QStringLiteral("1")), before);
}

void tst_DBImportData::rowsTwentyMinutesApartAreQuarterHourData()
{
    // The first gap is twenty minutes and the next is one; the test expects the file to be taken
    // as quarter-hour data, stored in SecLogs with LTS 0 and with the TEX values in TET.
    QVERIFY(importText("TIM;SNR;TEX\n"
                       "05.03.2016 14:00;7;20.5\n"
                       "05.03.2016 14:20;7;20.75\n"
                       "05.03.2016 14:21;7;21\n"));
    QCOMPARE(rowCount(QStringLiteral("ValueLogs")), 0);
    QCOMPARE(column(QStringLiteral("SELECT LTS FROM SecLogs ORDER BY LogTimestamp;")),
             (QStringList { "0", "0", "0" }));
    QCOMPARE(column(QStringLiteral("SELECT TET FROM SecLogs ORDER BY LogTimestamp;")),
             (QStringList { "20.5", "20.75", "21" }));
}

void tst_DBImportData::withoutSerialNumberColumnAsksOnce_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("imported");
    // Both 0 and 815 are stored as the rows' serial number; -1 refuses the import.
    QTest::newRow("import without serial number") << 0 << true;
    QTest::newRow("serial number entered") << 815 << true;
    QTest::newRow("cancel") << -1 << false;
}

void tst_DBImportData::withoutSerialNumberColumnAsksOnce()
{
    QFETCH(int, answer);
    QFETCH(bool, imported);
    m_Answer.m_nAnswer = answer;
    const QByteArray digest = contentDigest();
    // Four rows without an SNR column; the import's result must match whether an answer was given.
    QCOMPARE(importText("TIM;OPH\n05.03.2016 14:07;1\n05.03.2016 14:08;2\n05.03.2016 14:09;3\n05.03.2016 14:10;4\n"),
             imported);
    // Asked once for the whole file rather than once per row, and in the cancel case too.
    QCOMPARE(m_Answer.m_nAsked, 1);
    QVERIFY(m_Messenger.isEmpty());
    if (imported) {
        // All four rows carry the answer, 0 included.
        QCOMPARE(column(QStringLiteral("SELECT SNR FROM ValueLogs;")), QVector<QString>(4, QString::number(answer)).toList());
    } else {
        // A refusal leaves all four tables as they were.
        QCOMPARE(contentDigest(), digest);
    }
}

void tst_DBImportData::cellConversions_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("storageClass");
    // Each case names the header, the cell text, the stored value as SQLite prints it and the
    // storage class typeof reports. 1:05 is a duration: 1 h 5 min gives 3900 s.
    QTest::newRow("1:05 in an int column") << "OPH"
                                           << "1:05"
                                           << "3900"
                                           << "integer";
    // The duration is converted in a text column too, and stored there as the text '3900'.
    QTest::newRow("1:05 in a text column") << "OM"
                                           << "1:05"
                                           << "3900"
                                           << "text";
    QTest::newRow("- becomes 0") << "OPH"
                                 << "-"
                                 << "0"
                                 << "integer";
    QTest::newRow("0:00 becomes 0") << "OPH"
                                    << "0:00"
                                    << "0"
                                    << "integer";
    QTest::newRow(":30, no hours") << "OPH"
                                   << ":30"
                                   << "1800"
                                   << "integer";
    // 123 h 59 min give 442800 + 3540 = 446340 s; the hours are not limited to 23.
    QTest::newRow("123:59") << "OPH"
                            << "123:59" << QString::number(123 * 3600 + 59 * 60) << "integer";
    // These three cells are not read as durations and stay as they are in a text column.
    QTest::newRow("1:5 is no duration") << "OM"
                                        << "1:5"
                                        << "1:5"
                                        << "text";
    QTest::newRow("1:050 is no duration") << "OM"
                                          << "1:050"
                                          << "1:050"
                                          << "text";
    QTest::newRow("a:05 is no duration") << "OM"
                                         << "a:05"
                                         << "a:05"
                                         << "text";
    QTest::newRow("real text becomes a number") << "TEX"
                                                << "21.25"
                                                << "21.25"
                                                << "real";
    QTest::newRow("whole number in a real column") << "TEX"
                                                   << "21"
                                                   << "21"
                                                   << "real";
    QTest::newRow("negative whole number") << "RSSI"
                                           << "-61"
                                           << "-61"
                                           << "integer";
    QTest::newRow("leading zeros") << "OPH"
                                   << "007"
                                   << "7"
                                   << "integer";
    // The cell goes in as text, and SQLite's integer affinity turns 1e3 into 1000.
    QTest::newRow("number text SQLite converts") << "OPH"
                                                 << "1e3"
                                                 << "1000"
                                                 << "integer";
    // The value exceeds the 64-bit integer range, so SQLite stores it as a real and prints it
    // rounded.
    QTest::newRow("20 digits stay for SQLite") << "OPH"
                                               << "12345678901234567890"
                                               << "12345678901234567000"
                                               << "real";
    // A decimal comma is read as a point.
    QTest::newRow("decimal comma in a real column") << "TEX"
                                                    << "20,5"
                                                    << "20.5"
                                                    << "real";
    QTest::newRow("exponent in a real column") << "TEX"
                                               << "2.5e1"
                                               << "25"
                                               << "real";
    // An empty cell gives NULL in a number column but stays an empty text in a text column.
    QTest::newRow("empty number cell is no value") << "OPH"
                                                   << ""
                                                   << ""
                                                   << "null";
    QTest::newRow("empty text cell stays text") << "OM"
                                                << ""
                                                << ""
                                                << "text";
    // The file row is written with toLatin1, so these characters arrive as single Latin-1 bytes,
    // while bindImportValue gets the string itself; both paths must store the same text.
    QTest::newRow("Latin-1 text beyond ASCII") << "OM" << QString::fromUtf8("L\xC3\xBC"
                                                                            "ften \xC2\xB0")
                                               << QString::fromUtf8("L\xC3\xBC"
                                                                    "ften \xC2\xB0")
                                               << "text";
    // The hour part is too large for a duration, so the cell stays as text.
    QTest::newRow("hours beyond any duration stay text")
        << "OM"
        << "99999999999999999999:00"
        << "99999999999999999999:00"
        << "text";
}

void tst_DBImportData::cellConversions()
{
    QFETCH(QString, header);
    QFETCH(QString, cell);
    QFETCH(QString, stored);
    QFETCH(QString, storageClass);
    // The cell is not the last of its row: a trailing empty field is no field.
    const QByteArray text = "TIM;" + header.toLatin1() + ";SNR\n05.03.2016 14:07;" + cell.toLatin1()
        + ";5\n05.03.2016 14:08;1;5\n05.03.2016 14:09;1;5\n";
    // Three data rows are the fewest the import accepts, so the cell's row comes with two
    // companions of the same unit.
    QVERIFY(importText(text));
    // A TEX header is stored in the TET column; every other header used here is its own column
    // name.
    const QString strColumn = header == QLatin1String("TEX") ? QStringLiteral("TET") : header;

    // bindImportValue, the one-value binding on a QSqlQuery, keeps the same
    // rules as the import's own binding of whole rows.
    int nField = 0;
    // bindImportValue takes a field index, so this looks up the field whose column name is the one
    // under test.
    while (nField < CDataDict::FieldCount && CDataDict::instance()->text(nField, CDataDict::TextColumn) != strColumn)
        ++nField;
    // A column with no field of that name stops the test here.
    QVERIFY(nField < CDataDict::FieldCount);
    QSqlQuery insert(db());
    QVERIFY(insert.prepare(
        QStringLiteral("INSERT INTO ValueLogs (LogTimestamp, SNR, %1) VALUES (:LogTimestamp, :SNR, :%1);").arg(strColumn)));
    CDBImportData import(&m_Messenger, &m_Answer);
    // One hour after the file's rows, so the bound row cannot collide with them.
    QVariant time = T1407 + 3600;
    QVariant serial = 5;
    QVariant value = cell;
    import.bindImportValue(insert, DDF_LogTimestamp, time);
    import.bindImportValue(insert, DDF_SerialNumber, serial);
    import.bindImportValue(insert, nField, value);
    QVERIFY(insert.exec());

    // Both rows, the imported one at T1407 and the bound one at T1407 + 3600, must hold the same
    // value with the same storage class.
    for (const qint64 nTime : { T1407, T1407 + 3600 }) {
        QSqlQuery query(db());
        QVERIFY(query.exec(QStringLiteral("SELECT %1, typeof(%1) FROM ValueLogs WHERE LogTimestamp=%2;")
                               .arg(strColumn)
                               .arg(nTime)));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), stored);
        QCOMPARE(query.value(1).toString(), storageClass);
    }
}

void tst_DBImportData::oldHeadersAreRenamed_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("column");
    // Each old header is expected to land in the column that the second item names.
    QTest::newRow("TET read as TEX") << QByteArray("TET") << "TET";
    QTest::newRow("HET read as HEX") << QByteArray("HET") << "HET";
    QTest::newRow("SC read as CA") << QByteArray("SC") << "SC";
}

void tst_DBImportData::oldHeadersAreRenamed()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, column);
    // The values 7, 8 and 9 must come back from that column in this order.
    QVERIFY(importText("TIM;SNR;" + header + "\n05.03.2016 14:07;5;7\n05.03.2016 14:08;5;8\n05.03.2016 14:09;5;9\n"));
    QCOMPARE(::column(QStringLiteral("SELECT %1 FROM ValueLogs ORDER BY LogTimestamp;").arg(column)),
             (QStringList { "7", "8", "9" }));
}

// German headers: translated literals (ZST, BST) and German catalogue
// abbreviations (TAB for the extract-air temperature).
void tst_DBImportData::germanFileIsRecognised()
{
    // The header cells are quoted, in lower case, and hold a line break and a unit in brackets;
    // the degree sign is a single Latin-1 byte. The first temperature uses a decimal comma, the
    // other two a point.
    const bool bOk = importText("\"zst\n\";\"SNR\n\";\"TAB\n[\xB0"
                                "C]\";\"BST\n[h]\"\n"
                                "05.03.2016 14:07;5;20,5;10\n05.03.2016 14:08;5;21.5;11\n05.03.2016 14:09;5;22.5;12\n");
    QVERIFY2(bOk, qPrintable(m_Messenger.m_Warnings.join(QLatin1Char('|'))));
    QCOMPARE(column(QStringLiteral("SELECT TET FROM ValueLogs ORDER BY LogTimestamp;")),
             (QStringList { "20.5", "21.5", "22.5" }));
    QCOMPARE(column(QStringLiteral("SELECT OPH FROM ValueLogs ORDER BY LogTimestamp;")),
             (QStringList { "10", "11", "12" }));
}

void tst_DBImportData::translationsFoundFromAnyWorkingDirectory()
{
    // Runs the import from the temporary directory, so anything the import finds only relative to
    // the working directory would be missing.
    const QString strOld = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_pDir->path()));
    const bool bOk = importText("TIM;SNR\n05.03.2016 14:07;5\n05.03.2016 14:08;5\n05.03.2016 14:09;5\n");
    // The old directory is restored before QVERIFY, which returns early on failure and would
    // otherwise leave the change in place for later tests.
    QDir::setCurrent(strOld);
    QVERIFY(bOk);
    QVERIFY(m_Messenger.isEmpty());
}

void tst_DBImportData::equalTimestampsAreStoredOneSecondApart()
{
    // Three rows share 14:07, and one follows at 14:08.
    QVERIFY(importText("TIM;SNR;OPH\n05.03.2016 14:07;5;1\n05.03.2016 14:07;5;2\n05.03.2016 14:07;5;3\n"
                       "05.03.2016 14:08;5;4\n"));
    // The repeats move on to the next seconds, T1407 + 1 and T1407 + 2, while the next minute
    // keeps T1407 + 60.
    QCOMPARE(column(QStringLiteral("SELECT LogTimestamp || '/' || OPH FROM ValueLogs ORDER BY LogTimestamp;")),
             (QStringList { QStringLiteral("%1/1").arg(T1407), QStringLiteral("%1/2").arg(T1407 + 1),
                            QStringLiteral("%1/3").arg(T1407 + 2), QStringLiteral("%1/4").arg(T1407 + 60) }));
}

void tst_DBImportData::family70FileStopsAtPrepare()
{
    // Three rows of the 70 family's minute table, exported through that table's own query model.
    for (int i = 0; i < 3; ++i)
        QVERIFY(exec(QStringLiteral("INSERT INTO ValueLogs70 (LogTimestamp, SNR, AQE, AQS, TET) VALUES (%1, %2, 900, "
                                    "700, 20.5);")
                         .arg(T1407 + 60 * i)
                         .arg(Unit)));
    QSqlQueryModel model;
    m_tables.at(2)->setupQueryModel(model, Unit, QString());
    CFelDelimTextModel text;
    CDBExport::fillTextModel(model, text);
    const QByteArray digest = contentDigest();

    CDBImportData import(&m_Messenger, &m_Answer);
    // The test expects the file to be refused at its seventh column before anything is written,
    // with exactly one warning and no table changed.
    QVERIFY(!import.importRows(text, QModelIndex(), nullptr));
    QCOMPARE(m_Messenger.m_Warnings.size(), 1);
    QVERIFY2(m_Messenger.m_Warnings.first().startsWith(
                 QStringLiteral("Column 7 (FSP) of the file is not a column of the minute values of the Zyvent100 log")),
             qPrintable(m_Messenger.m_Warnings.first()));
    QCOMPARE(contentDigest(), digest);
}

void tst_DBImportData::cancelHalfWayLeavesTheDatabaseAsItWas()
{
    insertMinuteRows();
    QByteArray text = "TIM;SNR;OPH\n";
    // 200 rows one minute apart, starting an hour before T1407: rows 60 to 62 fall on the minutes
    // stored by insertMinuteRows.
    for (int i = 0; i < 200; ++i)
        text += localTime(T1407 - 3600 + 60 * i).toLatin1() + ";4711;" + QByteArray::number(i) + "\n";
    const QByteArray digest = contentDigest();

    // Cancels once index 99 is reported, half way through the 200 rows.
    CCancellingProgress progress(100);
    QVERIFY(!importText(text, &progress));
    QCOMPARE(progress.m_nLast, 99);
    QCOMPARE(progress.m_strLabel, QStringLiteral("Writing data into database..."));
    QVERIFY(m_Messenger.isEmpty());
    QCOMPARE(contentDigest(), digest);

    // The connection is usable afterwards: no transaction was left open.
    QVERIFY(importText(text));
    // The full re-import adds 197 rows to the 3 stored ones, 200 in all, which holds only if the
    // cancelled attempt left no rows behind.
    QCOMPARE(rowCount(QStringLiteral("ValueLogs"), QStringLiteral("SNR=4711")), 200);
}

// Every refused file: one clear message, false, and not one row changed. The
// database holds rows before, so a half-written import would show.
void tst_DBImportData::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message"); // the beginning of the one message

    // Three valid rows, the base for the huge-field case.
    const QByteArray good = "TIM;SNR;OPH\n05.03.2016 14:07;5;1\n05.03.2016 14:08;5;2\n05.03.2016 14:09;5;3\n";
    QTest::newRow("empty file") << QByteArray()
                                << "The file has only 0 data rows below its header line; at least 3 are needed.";
    QTest::newRow("header only") << QByteArray("TIM;SNR;OPH\n")
                                 << "The file has only 0 data rows below its header line; at least 3 are needed.";
    // With fewer than three data rows the spacing of the time stamps cannot be judged, and the
    // message says so.
    QTest::newRow("three lines, two rows") << QByteArray("TIM;SNR\n05.03.2016 14:07;5\n05.03.2016 14:08;5\n")
                                           << "The file has only 2 data rows below its header line; at least 3 "
                                              "are needed. The spacing of the first time stamps tells minute "
                                              "values from quarter-hour, day and month values";
    QTest::newRow("service page export") << QByteArray("Parameter;Value\nA;1\nB;2\nC;3\n")
                                         << "Unknown file format of CSV file.";
    QTest::newRow("unknown column") << QByteArray("TIM;SNR;XYZ\n05.03.2016 14:07;5;1\n05.03.2016 14:08;5;2\n"
                                                  "05.03.2016 14:09;5;3\n")
                                    << "Unknown column 'XYZ'";
    QTest::newRow("row longer than the header")
        << QByteArray("TIM;SNR\n05.03.2016 14:07;5;1\n05.03.2016 14:08;5\n05.03.2016 14:09;5\n")
        << "Line 2 of the file has 3 fields, but its header line names only 2 columns. Nothing was imported.";
    QTest::newRow("text in a number column")
        << QByteArray("TIM;SNR;TEX\n05.03.2016 14:07;5;20.5\n05.03.2016 14:08;5;21\n05.03.2016 14:09;5;abc\n")
        << "Line 4 of the file, column 3 (TEX): 'abc' is not a number. Nothing was imported.";
    QTest::newRow("text in a number column below a two-line header")
        << QByteArray("\"TIM\n\";\"SNR\n\";\"OPH\n[h]\"\n05.03.2016 14:07;5;1\n05.03.2016 14:08;5;1 h\n"
                      "05.03.2016 14:09;5;3\n")
        << "Line 6 of the file, column 3 (OPH): '1 h' is not a number. Nothing was imported.";
    QTest::newRow("serial number missing") << QByteArray("TIM;SNR;OPH\n05.03.2016 14:07;5;1\n05.03.2016 14:08;;2\n"
                                                         "05.03.2016 14:09;5;3\n")
                                           << "Line 3 of the file, column 2 (SNR): the serial number is missing.";
    // The last row stops after its serial number, with no line end.
    QTest::newRow("file cut off in its last row")
        << QByteArray("TIM;SNR;OPH;TEX\n05.03.2016 14:07;5;1;20\n05.03.2016 14:08;5;2;20\n05.03.2016 14:09;5")
        << "Line 4 of the file has 2 fields, but its header line names 4 columns: the row is incomplete (was the "
           "file cut off?). Nothing was imported.";
    QTest::newRow("UTF-8 byte-order mark, then bytes that are no UTF-8")
        << QByteArray("\xEF\xBB\xBFTIM;SNR;TEX\n05.03.2016 14:07;5;20\n05.03.2016 14:08;5;\xB0\xFF\n"
                      "05.03.2016 14:09;5;20\n")
        << "Unable to import the file.\nLine 3 holds bytes that are not UTF-8 text, although the byte-order mark "
           "at the start of the file says the file is UTF-8.";
    const QString strUtf16 = QStringLiteral("TIM;SNR\n05.03.2016 14:07;5\n");
    // The string's raw code units, two bytes for each character in host byte order, with no mark
    // in front.
    const QByteArray utf16(reinterpret_cast<const char*>(strUtf16.utf16()), strUtf16.size() * 2);
    QTest::newRow("UTF-16 file without byte-order mark") << utf16 << "Unable to read file";
    // With a mark in front the text is read, and the refusal comes only from the single data row.
    QTest::newRow("UTF-16 file with byte-order mark, one row")
        << QByteArray("\xFF\xFE") + utf16 << "The file has only 1 data rows below its header line";
    QByteArray junk;
    // 4096 bytes of a fixed pattern that includes NUL bytes.
    for (int i = 0; i < 4096; ++i)
        junk += char((i * 7919 + 13) % 256);
    QTest::newRow("binary junk") << junk << "Unable to read file";
    QByteArray junkWithoutNul = junk;
    junkWithoutNul.replace('\0', '\x01');
    // An empty expected start matches any message, so this case checks only that exactly one
    // warning comes and that nothing changes.
    QTest::newRow("binary junk without NUL") << junkWithoutNul << "";
    QTest::newRow("unbalanced quote") << QByteArray("TIM;SNR;OM\n05.03.2016 14:07;5;\"aut\n05.03.2016 14:08;5;aut\n"
                                                    "05.03.2016 14:09;5;aut\n")
                                      << "Unable to read file";
    // A field of 3 MiB (3 << 20 bytes) after three good rows.
    QTest::newRow("huge field") << good + "05.03.2016 14:10;5;" + QByteArray(3 << 20, '7') + "\n"
                                << "Unable to read file";
    // A header line made of one million separators.
    QTest::newRow("a million columns") << QByteArray("TIM") + QByteArray(1000000, ';') + "\n"
                                       << "Unable to read file";
    // An ISO date in the third data row; the message counts data rows, not lines.
    QTest::newRow("time stamp that does not parse, row 3")
        << QByteArray("TIM;SNR;OPH\n05.03.2016 14:07;5;1\n05.03.2016 14:08;5;2\n2016-03-05 14:09;5;3\n"
                      "05.03.2016 14:10;5;4\n")
        << "Row 3 of the file was refused: its time stamp '2016-03-05 14:09' is not a date and time of the form "
           "dd.MM.yyyy HH:mm. Nothing was imported.";
    // A date that does not exist is refused like a wrong format.
    QTest::newRow("31st of February") << QByteArray("TIM;SNR\n05.03.2016 14:07;5\n05.03.2016 14:08;5\n"
                                                    "31.02.2016 14:09;5\n")
                                      << "Row 3 of the file was refused";
    QTest::newRow("empty line for the third row")
        << QByteArray("TIM;SNR;OPH\n05.03.2016 14:07;5;1\n05.03.2016 14:08;5;2\n\n")
        << "Line 4 of the file has 0 fields, but its header line names 3 columns";
    // An empty time stamp cell is also refused by its row number.
    QTest::newRow("missing time stamp cell")
        << QByteArray("TIM;SNR;OPH\n05.03.2016 14:07;5;1\n05.03.2016 14:08;5;2\n;5;3\n") << "Row 3 of the file";
}

void tst_DBImportData::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    // Rows in both ValueLogs and SecLogs, so a partly written import would change the digest.
    insertMinuteRows();
    QVERIFY(exec(QStringLiteral("INSERT INTO SecLogs (LogTimestamp, LTS, SNR, TET) VALUES (%1, 0, 5, 20);").arg(T1407)));
    const QByteArray digest = contentDigest();

    QVERIFY(!importFileBytes(bytes));
    QCOMPARE(m_Messenger.m_Warnings.size(), 1);
    // Only the start is compared, so a message may go on with more detail.
    QVERIFY2(m_Messenger.m_Warnings.first().startsWith(message), qPrintable(m_Messenger.m_Warnings.first()));
    QVERIFY(m_Messenger.m_Criticals.isEmpty());
    QCOMPARE(contentDigest(), digest);
}

void tst_DBImportData::oddButSoundFilesImport_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("oph");
    // Each case expects the OPH values of its three rows, with NULL for an empty cell.
    QTest::newRow("CRLF line ends") << QByteArray("TIM;SNR;OPH\r\n05.03.2016 14:07;5;1\r\n05.03.2016 14:08;5;2\r\n"
                                                  "05.03.2016 14:09;5;3\r\n")
                                    << QStringList { "1", "2", "3" };
    QTest::newRow("UTF-8 unit in the header, last line without end")
        << QByteArray("\"TIM\n\";\"SNR\n\";\"TEX\n[\xC2\xB0"
                      "C]\";\"OPH\n[h]\"\n05.03.2016 14:07;5;20;1\n"
                      "05.03.2016 14:08;5;20;2\n05.03.2016 14:09;5;20;3")
        << QStringList { "1", "2", "3" };
    // A trailing separator on every line, header included, adds no column.
    QTest::newRow("every line ends with a separator")
        << QByteArray("TIM;SNR;OPH;\n05.03.2016 14:07;5;1;\n05.03.2016 14:08;5;2;\n05.03.2016 14:09;5;3;\n")
        << QStringList { "1", "2", "3" };
    QTest::newRow("empty last cells, as the export writes them")
        << QByteArray("TIM;SNR;OPH\n05.03.2016 14:07;5;1\n05.03.2016 14:08;5;\n05.03.2016 14:09;5;\n")
        << QStringList { "1", "NULL", "NULL" };
    // OPH appears twice; the later column's 1, 2 and 3 win over the earlier 9s.
    QTest::newRow("same field twice: the later column counts")
        << QByteArray("TIM;OPH;SNR;OPH\n05.03.2016 14:07;9;5;1\n05.03.2016 14:08;9;5;2\n05.03.2016 14:09;9;5;3\n")
        << QStringList { "1", "2", "3" };
    // HRP is expected to be skipped as a computed column rather than refused as unknown.
    QTest::newRow("computed column skipped") << QByteArray("TIM;SNR;OPH;HRP\n05.03.2016 14:07;5;1;80\n"
                                                           "05.03.2016 14:08;5;2;81\n05.03.2016 14:09;5;3;82\n")
                                             << QStringList { "1", "2", "3" };
    // A quoted OM cell holding a separator and doubled quotes must not shift the columns after it.
    QTest::newRow("quotes and separators in a text cell")
        << QByteArray("TIM;SNR;OPH;OM\n05.03.2016 14:07;5;1;\"a;\"\"b\"\"\"\n05.03.2016 14:08;5;2;x\n"
                      "05.03.2016 14:09;5;3;y\n")
        << QStringList { "1", "2", "3" };
}

void tst_DBImportData::oddButSoundFilesImport()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, oph);
    QVERIFY(importFileBytes(bytes));
    QVERIFY2(m_Messenger.isEmpty(), qPrintable(m_Messenger.m_Warnings.join('|')));
    QCOMPARE(column(QStringLiteral("SELECT OPH FROM ValueLogs ORDER BY LogTimestamp;")), oph);
}

// Spreadsheets save "CSV UTF-8" with a byte-order mark; a file longer than
// the reader's block must come in whole, each row once, with no row cut or
// repeated where one block ends and the next begins.
void tst_DBImportData::utf8FileWithMarkOverOneBlockImportsEveryRowOnce()
{
    // Text with characters of two and three UTF-8 bytes, stored in OM of every row.
    const QString strOm = QString::fromUtf8("Sto\xC3\x9Fl\xC3\xBC"
                                            "ften \xE2\x82\xAC");
    QByteArray bytes = "\xEF\xBB\xBF\"TIM\n\";\"SNR\n\";\"TEX\n[\xC2\xB0"
                       "C]\";\"OPH\n[h]\";OM\n";
    int nRows = 0;
    // Rows are added until the file is longer than five quarters of the reader's block size, so at
    // least one block boundary falls inside the file.
    for (; bytes.size() <= CFelDelimTextModel::DefaultReadBlockSize * 5 / 4; ++nRows)
        bytes += localTime(T1407 + 60 * qint64(nRows)).toUtf8() + ";4711;21.5;" + QByteArray::number(nRows) + ';'
            + strOm.toUtf8() + '\n';

    QVERIFY(importFileBytes(bytes));
    QVERIFY2(m_Messenger.isEmpty(), qPrintable(m_Messenger.m_Warnings.join('|')));
    QSqlQuery query(db());
    // One query collects all the checks; :om is bound rather than pasted into the statement, so
    // the text is compared exactly.
    query.prepare(QStringLiteral("SELECT count(*), count(DISTINCT OPH), min(OPH), max(OPH), "
                                 "sum(LogTimestamp % 60 <> 0), max(LogTimestamp) - min(LogTimestamp), "
                                 "sum(OM <> :om), min(SNR), max(SNR) FROM ValueLogs;"));
    query.bindValue(QStringLiteral(":om"), strOm);
    QVERIFY(query.exec());
    QVERIFY(query.next());
    // Every row once: as many rows and distinct numbers as written, no time
    // stamp moved aside for a repeated one, every text decoded whole.
    QCOMPARE(query.value(0).toInt(), nRows);
    QCOMPARE(query.value(1).toInt(), nRows);
    QCOMPARE(query.value(2).toInt(), 0);
    QCOMPARE(query.value(3).toInt(), nRows - 1);
    QCOMPARE(query.value(4).toInt(), 0);
    QCOMPARE(query.value(5).toLongLong(), 60 * qint64(nRows - 1));
    QCOMPARE(query.value(6).toInt(), 0);
    QCOMPARE(query.value(7).toInt(), Unit);
    QCOMPARE(query.value(8).toInt(), Unit);
}

void tst_DBImportData::timestampParsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("unixTime");
    QTest::newRow("winter, UTC+1") << "05.03.2016 14:07" << true << T1407;
    // Each valid case gives the Unix time of that Berlin local time, with the summer offset where
    // it applies.
    QTest::newRow("summer, UTC+2") << "05.07.2016 14:07" << true << qint64(1467720420);
    QTest::newRow("new year's midnight") << "01.01.2017 00:00" << true << qint64(1483225200);
    // Seconds, a one-digit day, hour 24, minute 60, month 13, non-ASCII digits and empty text are
    // all refused.
    QTest::newRow("seconds") << "05.03.2016 14:07:00" << false << qint64(0);
    QTest::newRow("one-digit day") << "5.03.2016 14:07" << false << qint64(0);
    QTest::newRow("hour 24") << "05.03.2016 24:00" << false << qint64(0);
    QTest::newRow("minute 60") << "05.03.2016 14:60" << false << qint64(0);
    QTest::newRow("month 13") << "05.13.2016 14:07" << false << qint64(0);
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0660\u0665.03.2016 14:07") << false << qint64(0);
    QTest::newRow("empty") << "" << false << qint64(0);
}

void tst_DBImportData::timestampParsing()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, unixTime);
    qint64 nParsed = 0;
    // nParsed is compared only for valid text; what it holds after a refusal is not checked.
    QCOMPARE(CDBImportData::parseTimestamp(text, nParsed), valid);
    if (valid)
        QCOMPARE(nParsed, unixTime);
}

int main(int argc, char* argv[])
{
    // Local time is Berlin's for every case, before anything reads the zone.
    qputenv("TZ", "Europe/Berlin");
    // tzset makes the C library read the TZ value just set, before QCoreApplication or any test
    // converts a time.
    tzset();
    QCoreApplication app(argc, argv);
    tst_DBImportData test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DBImportData.moc"
