/*
 * Tests CDBExport on minute and secondary-log pages read from a temporary database. It covers the
 * CSV text that exportToFile writes and the rows that fillTextModel copies into a
 * CFelDelimTextModel. It also covers the failures for a missing folder, a full device and a
 * damaged database file. init creates both tables fresh on one connection for every test function.
 * main fixes the time zone to Berlin before the application exists, so stored UTC seconds show as
 * Berlin local times.
 */
#include "FelDelimTextModel.h"
#include "RecordingDBMessenger.h"
#include "TestSql.h"
#include "db/DBExport.h"
#include "db/MinuteLogDB.h"
#include "db/SecLogDB.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <time.h>

namespace {
// 2016-03-05 14:07 in Berlin (CET, UTC+1) is 13:07 UTC.
const qint64 T1407 = 1457183220;

using TestSql::exec;

// An unopenable file yields the text "cannot open", which no check expects, so the comparison
// fails visibly instead of on an empty array.
QByteArray readAll(const QString& strFile)
{
    QFile file(strFile);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("cannot open");
    return file.readAll();
}
}

// A log page's export model as a CSV file: display headers, display texts,
// Latin-1, ";" and quotes, rows in time order.
class tst_DBExport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void minutePageFile();
    void secondaryPageShowsDurationsAndHidesTheSpan();
    void dayModelExportsOneDay();
    void emptyPageGivesTheHeaderOnly();
    void existingLongerFileIsReplaced();
    void unwritableFileIsReportedAndNothingWritten();
    void fullDeviceIsReportedAndStaysADevice();
    void damagedDatabaseIsReportedAndNothingWritten();
    void modelWithBoundValuesGivesTheSameText();

private:
    QString path(const char* name) const { return m_pDir->filePath(QLatin1String(name)); }
    void insertMinute(qint64 nTime, int nSerialNr, int nOph);

    std::unique_ptr<QTemporaryDir> m_pDir;
    CRecordingDBMessenger m_Messenger;
    std::unique_ptr<CMinuteLogDB> m_pMinutes;
    std::unique_ptr<CSecLogDB> m_pSecLogs;
};

void tst_DBExport::init()
{
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    // Both tables share the folder and the UIThread connection.
    m_pMinutes.reset(new CMinuteLogDB(CDBBase::UIThread, nullptr, &m_Messenger, m_pDir->path()));
    m_pSecLogs.reset(new CSecLogDB(CDBBase::UIThread, nullptr, &m_Messenger, m_pDir->path()));
    QVERIFY(m_pMinutes->createTable());
    QVERIFY(m_pSecLogs->createTable());
}

void tst_DBExport::cleanup()
{
    // Both tables are released before their shared connection is removed.
    m_pMinutes.reset();
    m_pSecLogs.reset();
    CDBBase::removeConnection(CDBBase::UIThread);
    m_pDir.reset();
}

void tst_DBExport::insertMinute(qint64 nTime, int nSerialNr, int nOph)
{
    // Only time, unit and OPH vary. PRG 'P;1' contains the delimiter and must come out quoted. The
    // export shows the CO2 of 650, stored with NOCO2 1, as "-".
    QVERIFY(exec(QStringLiteral("INSERT INTO ValueLogs (LogTimestamp, SNR, OM, PRG, RED, HR, SC, CL, RA, TET, CO2, "
                                "OPH, SWV, NOCO2) VALUES (%1, %2, 'aut', 'P;1', 'dfr', 0, 1, 3, 25, 21.5, 650, %3, "
                                "'1.07', 1);")
                     .arg(nTime)
                     .arg(nSerialNr)
                     .arg(nOph)));
}

void tst_DBExport::minutePageFile()
{
    // Stored out of order: the file is in time order.
    insertMinute(T1407 + 60, 7, 2);
    insertMinute(T1407, 7, 1);
    // Unit 8's row lies between the other two in time, but the unit-7 page leaves it out, so two
    // rows remain.
    insertMinute(T1407 + 30, 8, 9);
    QSqlQueryModel model;
    m_pMinutes->setupQueryModel(model, 7, QString());
    QString strError;
    QVERIFY2(CDBExport::exportToFile(model, path("minutes.csv"), strError), qPrintable(strError));

    const QByteArray file = readAll(path("minutes.csv"));
    const QList<QByteArray> lines = file.split('\n');
    // Header cells hold a line break, so the header spans one line per cell.
    QVERIFY2(file.startsWith("\"TIM\n\";\"OM\n\";\"PRG\n\";\"RED\n\";\"HR\n\";\"CA\n\";\"CL\n\";\"RA\n[m\xB2]\";"),
             file.left(80).constData());
    // \xB2 and \xB0 are the Latin-1 bytes of ² and °. The literal is split so that "C" is not read
    // as part of the hex escape.
    QVERIFY(file.contains(";\"TEX\n[\xB0"
                          "C]\";"));
    QVERIFY(file.contains(";\"OPH\n[h]\";"));
    QVERIFY(file.endsWith('\n'));

    CFelDelimTextModel text;
    QFile in(path("minutes.csv"));
    QVERIFY(in.open(QIODevice::ReadOnly));
    QVERIFY(text.readDelimited(&in));
    QCOMPARE(text.rowCount(), 2);
    QCOMPARE(text.columnCount(), model.columnCount());
    // Reading the file back keeps each header's line break, so headers are looked up by their full
    // text.
    QCOMPARE(text.headerData(0, Qt::Horizontal).toString(), QStringLiteral("TIM\n"));
    const int nOph = text.headerIndex(QStringLiteral("OPH\n[h]"));
    const int nCo2 = text.headerIndex(QStringLiteral("CO2\n[ppm]"));
    const int nPrg = text.headerIndex(QStringLiteral("PRG\n"));
    const int nTet = text.headerIndex(QString::fromUtf8("TEX\n[°C]"));
    // All indexes above 0 because column 0 is the time.
    QVERIFY(nOph > 0 && nCo2 > 0 && nPrg > 0 && nTet > 0);
    // T1407 is 13:07 UTC and shows as 14:07 in Berlin; T1407 + 60 shows as 14:08.
    QCOMPARE(text.cell(0, 0), QStringLiteral("05.03.2016 14:07"));
    QCOMPARE(text.cell(1, 0), QStringLiteral("05.03.2016 14:08"));
    QCOMPARE(text.cell(0, nOph), QStringLiteral("1"));
    QCOMPARE(text.cell(1, nOph), QStringLiteral("2"));
    QCOMPARE(text.cell(0, nCo2), QStringLiteral("-"));
    QCOMPARE(text.cell(0, nPrg), QStringLiteral("P;1"));
    QCOMPARE(text.cell(0, nTet), QStringLiteral("21.5"));
    // Only the cell holding ";" is quoted; the others are written bare.
    QVERIFY(file.contains("\n05.03.2016 14:07;aut;\"P;1\";dfr;0;1;3;25;"));
    QVERIFY(!lines.isEmpty());
}

void tst_DBExport::secondaryPageShowsDurationsAndHidesTheSpan()
{
    // Three rows at the same time for unit 5, with LTS 0, 1 and 2; the time-span model below
    // yields one of them.
    for (int span = 0; span < 3; ++span)
        QVERIFY(exec(QStringLiteral("INSERT INTO SecLogs (LogTimestamp, LTS, SNR, RES, DL1, DL2, DL3, DL4, DCO) "
                                    "VALUES (%1, %2, 5, 0, 3700, 0, 0, 0, 0);")
                         .arg(T1407)
                         .arg(span)));
    QSqlQueryModel model;
    m_pSecLogs->setupTimeSpanModel(model, 1, 5);
    CFelDelimTextModel text;
    CDBExport::fillTextModel(model, text);
    QCOMPARE(text.rowCount(), 1);
    QCOMPARE(text.headerIndex(QStringLiteral("LTS\n")), -1);
    for (int c = 0; c < text.columnCount(); ++c)
        QVERIFY(!text.headerData(c, Qt::Horizontal).toString().startsWith(QStringLiteral("LTS")));
    // Matches the first line of each header so units in brackets don't matter; a missing column
    // gives "no column" and fails the compare.
    auto cellOf = [&text](const QString& strAbbreviation) {
        for (int c = 0; c < text.columnCount(); ++c) {
            if (text.headerData(c, Qt::Horizontal).toString().section(QLatin1Char('\n'), 0, 0) == strAbbreviation)
                return text.cell(0, c);
        }
        return QStringLiteral("no column");
    };
    QCOMPARE(cellOf(QStringLiteral("RES")), QStringLiteral("-"));
    // 3700 s is 1 h 1 min 40 s, shown as hours:minutes without the seconds.
    QCOMPARE(cellOf(QStringLiteral("DL1")), QStringLiteral("1:01"));
    QCOMPARE(cellOf(QStringLiteral("DCO")), QStringLiteral("-"));
    // The day less 3700 s of level 1: 82700 s.
    QCOMPARE(cellOf(QStringLiteral("DL5")), QStringLiteral("22:58"));
}

void tst_DBExport::dayModelExportsOneDay()
{
    insertMinute(T1407, 7, 1);
    // Three rows exactly one day apart; the model for 6 March picks only the middle one.
    insertMinute(T1407 + 86400, 7, 2);
    insertMinute(T1407 + 2 * 86400, 7, 3);
    QSqlQueryModel model;
    m_pMinutes->setupDayModel(model, QDate(2016, 3, 6), 7);
    CFelDelimTextModel text;
    CDBExport::fillTextModel(model, text);
    QCOMPARE(text.rowCount(), 1);
    QCOMPARE(text.cell(0, 0), QStringLiteral("06.03.2016 14:07"));
}

void tst_DBExport::emptyPageGivesTheHeaderOnly()
{
    QSqlQueryModel model;
    m_pMinutes->setupQueryModel(model, 7, QString());
    QString strError;
    QVERIFY(CDBExport::exportToFile(model, path("empty.csv"), strError));
    const QByteArray file = readAll(path("empty.csv"));
    QVERIFY(file.startsWith("\"TIM\n\";"));
    QVERIFY(file.endsWith("\"\n"));
    // Only the header is written: n quoted cells give n - 1 separators, and the file ends with the
    // last quote and a newline.
    QCOMPARE(file.count("\";\""), model.columnCount() - 1);
}

void tst_DBExport::existingLongerFileIsReplaced()
{
    QFile old(path("old.csv"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    // 100000 bytes, far longer than the export, so any leftover 'x' would show that the file was
    // not truncated.
    old.write(QByteArray(100000, 'x'));
    old.close();
    insertMinute(T1407, 7, 1);
    QSqlQueryModel model;
    m_pMinutes->setupQueryModel(model, 7, QString());
    QString strError;
    QVERIFY(CDBExport::exportToFile(model, path("old.csv"), strError));
    const QByteArray file = readAll(path("old.csv"));
    QVERIFY(!file.contains('x'));
    QVERIFY(file.endsWith('\n'));
    QVERIFY(file.size() < 2000);
}

void tst_DBExport::unwritableFileIsReportedAndNothingWritten()
{
    insertMinute(T1407, 7, 1);
    QSqlQueryModel model;
    m_pMinutes->setupQueryModel(model, 7, QString());
    QString strError;
    // The folder does not exist, so the file cannot be opened and nothing may be created.
    const QString strFile = path("no/such/dir/x.csv");
    QVERIFY(!CDBExport::exportToFile(model, strFile, strError));
    QVERIFY(!strError.isEmpty());
    QVERIFY(!QFile::exists(strFile));
}

// A device is written into, not replaced by a file, and its "no space left"
// is the export's failure.
void tst_DBExport::fullDeviceIsReportedAndStaysADevice()
{
    const QString strDevice = QStringLiteral("/dev/full");
    // Skips where /dev/full is missing or is a regular file, since the test needs the device.
    if (!QFileInfo(strDevice).exists() || QFileInfo(strDevice).isFile())
        QSKIP("no /dev/full device here");
    // Many rows, so the export has plenty to write to the device.
    for (int i = 0; i < 200; ++i)
        insertMinute(T1407 + 60 * i, 7, i);
    QSqlQueryModel model;
    m_pMinutes->setupQueryModel(model, 7, QString());
    QString strError;
    const bool bExported = CDBExport::exportToFile(model, strDevice, strError);
    // Checked before the result: a replacement file would exist and be a regular file.
    const QFileInfo after(strDevice);
    QVERIFY2(after.exists() && !after.isFile(), "the device was replaced by a file");
    QVERIFY(!bExported);
    QVERIFY2(strError.startsWith(QStringLiteral("Unable to write file '/dev/full'.\n")), qPrintable(strError));
    QVERIFY2(strError.contains(QStringLiteral("No space left on device")), qPrintable(strError));
}

// A page of the database that cannot be read ends the reading as the end of
// the rows would: the export says it, with the file and SQLite's reason,
// instead of writing the rows before it as a whole export.
void tst_DBExport::damagedDatabaseIsReportedAndNothingWritten()
{
    QSqlQuery query(QSqlDatabase::database(CDBBase::UIThread));
    // One transaction for the 5000 inserts.
    QVERIFY(QSqlDatabase::database(CDBBase::UIThread).transaction());
    for (int i = 0; i < 5000; ++i)
        insertMinute(T1407 + 60 * i, 7, i);
    QVERIFY(QSqlDatabase::database(CDBBase::UIThread).commit());
    // TRUNCATE copies the write-ahead log into the main file and empties the log, so overwriting
    // Log2.sql damages the stored rows themselves.
    QVERIFY(query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);")));
    const QString strDatabase = m_pDir->filePath(QStringLiteral("Log2.sql"));
    {
        QFile file(strDatabase);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The middle half of the file: rows and index pages alike, whatever
        // order the pages of the tables and their indexes took.
        const qint64 nQuarter = file.size() / 4;
        QVERIFY(file.seek(nQuarter));
        // Overwrites from one quarter to three quarters of the file: a 400000-byte file loses
        // bytes 100000 to 299999.
        QVERIFY(file.write(QByteArray(int(2 * nQuarter), '\xA5')) == 2 * nQuarter);
    }
    // The connection that wrote the rows still holds them in its page cache,
    // which nothing tells that the file changed beneath it: the pages are read
    // from the file again, as by a program started later.
    QVERIFY(query.exec(QStringLiteral("PRAGMA shrink_memory;")));
    QSqlQueryModel model;
    m_pMinutes->setupQueryModel(model, 7, QString());
    CFelDelimTextModel text;
    QString strError;
    // Reading fails and no rows are kept.
    QVERIFY(!CDBExport::fillTextModel(model, text, &strError));
    QCOMPARE(text.rowCount(), 0);
    QVERIFY2(strError.startsWith(QStringLiteral("Unable to read the log database '%1'.\n").arg(strDatabase)),
             qPrintable(strError));
    QVERIFY2(strError.contains(QStringLiteral("malformed")), qPrintable(strError));
    // exportToFile fails the same way and creates no file.
    QVERIFY(!CDBExport::exportToFile(model, path("damaged.csv"), strError));
    QVERIFY(!QFile::exists(path("damaged.csv")));
}

void tst_DBExport::modelWithBoundValuesGivesTheSameText()
{
    insertMinute(T1407, 7, 1);
    insertMinute(T1407 + 60, 7, 2);
    insertMinute(T1407 + 120, 8, 3);
    QSqlQueryModel literal;
    m_pMinutes->setupQueryModel(literal, 7, QString());
    CFelDelimTextModel expected;
    CDBExport::fillTextModel(literal, expected);

    QSqlQuery query(QSqlDatabase::database(CDBBase::UIThread));
    // Reuses the literal statement, replacing SNR=7 with a placeholder that is bound to 7 below.
    QString strStatement = literal.query().lastQuery();
    strStatement.replace(QStringLiteral("SNR=7"), QStringLiteral("SNR=?"));
    QVERIFY(query.prepare(strStatement));
    query.addBindValue(7);
    QVERIFY(query.exec());
    QSqlQueryModel bound;
    bound.setQuery(query);
    // The headers come from the literal model's setup, not from the query, so they are copied over
    // for an equal comparison.
    for (int c = 0; c < literal.columnCount(); ++c)
        bound.setHeaderData(c, Qt::Horizontal, literal.headerData(c, Qt::Horizontal));
    CFelDelimTextModel text;
    CDBExport::fillTextModel(bound, text);

    QCOMPARE(text.rowCount(), 2);
    QCOMPARE(text.columnCount(), expected.columnCount());
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < text.columnCount(); ++c)
            QCOMPARE(text.cell(r, c), expected.cell(r, c));
}

int main(int argc, char* argv[])
{
    // Set before the application is created so local time follows Berlin: T1407 then reads 14:07.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QCoreApplication app(argc, argv);
    tst_DBExport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DBExport.moc"
