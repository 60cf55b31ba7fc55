/*
 * Checks CLogTables, which opens the minute and secondary tables of both unit families in one
 * Log2.sql file. open returns an exit code for a table that cannot be created, or OR_Damaged with
 * SQLite's reason and an untouched file when the file is no usable database. asideFileName and
 * keepAside move a damaged file and its "-wal" and "-shm" files out of the way, a read-only folder
 * is still read, and serialNumbers merges the units of both logs per family. Each test uses its
 * own temporary folder and connection name and removes the connection only after the CLogTables
 * object is destroyed; the exec helper prepares or inspects the file through a separate "prepare"
 * connection.
 */
#include "RecordingDBMessenger.h"
#include "UnwritableFile.h"
#include "db/DBBase.h"
#include "db/DBExport.h"
#include "db/LogTables.h"
#include "PC/FanValues.h"
#include "db/MinuteLogDB.h"

#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <unistd.h>
#include <QTemporaryDir>
#include <QtTest>

// The four tables as both programs open them: the exit code names the first
// table that cannot be created, and the unit lists merge minute and
// secondary logs per family.
class tst_LogTables : public QObject
{
    Q_OBJECT
private slots:
    void firstFailingTableGivesItsExitCode_data();
    void firstFailingTableGivesItsExitCode();
    void unitsOfBothLogsPerFamily();
    void damagedFileIsToldAndNotChanged_data();
    void damagedFileIsToldAndNotChanged();
    void damagedFileKeptAsideWithItsLog();
    void readOnlyFolderIsStillRead();

private:
    // A plain connection of the test's own to prepare or inspect the file.
    static void exec(const QString& strDirectory, const QStringList& statements);
};

// A failing QVERIFY here returns from the helper only; the calling test is marked failed but
// carries on.
void tst_LogTables::exec(const QString& strDirectory, const QStringList& statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("prepare"));
        // The same file name CLogTables uses, as databaseFile() confirms in the damage test.
        db.setDatabaseName(strDirectory + QStringLiteral("/Log2.sql"));
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const QString& strStatement : statements)
            QVERIFY2(query.exec(strStatement), qPrintable(strStatement));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("prepare"));
}

void tst_LogTables::firstFailingTableGivesItsExitCode_data()
{
    // A view under a table's name stops that table's creation or upgrade.
    QTest::addColumn<QString>("blockedTable");
    QTest::addColumn<int>("exitCode");
    // Without a blocked table every table is made and open returns OR_Ok.
    QTest::newRow("none") << QString() << int(CLogTables::OR_Ok);
    QTest::newRow("ValueLogs") << "ValueLogs" << int(CLogTables::OR_MinuteLog100);
    QTest::newRow("ValueLogs70") << "ValueLogs70" << int(CLogTables::OR_MinuteLog70);
    QTest::newRow("SecLogs") << "SecLogs" << int(CLogTables::OR_SecLog100);
    QTest::newRow("SecLogs70") << "SecLogs70" << int(CLogTables::OR_SecLog70);
}

void tst_LogTables::firstFailingTableGivesItsExitCode()
{
    QFETCH(QString, blockedTable);
    QFETCH(int, exitCode);
    QTemporaryDir dir;
    // The view takes the table's name before CLogTables opens the file, so that table alone cannot
    // be created.
    if (!blockedTable.isEmpty())
        exec(dir.path(), { QStringLiteral("CREATE VIEW %1 AS SELECT 1 AS x").arg(blockedTable) });

    // A connection name of its own per data row, so no row reuses another's connection.
    const QString connection = QStringLiteral("tables_%1").arg(QTest::currentDataTag());
    CRecordingDBMessenger messenger;
    {
        CLogTables tables(connection, &messenger, dir.path());
        QCOMPARE(int(tables.open()), exitCode);
    }
    // A message is recorded exactly when open fails.
    QCOMPARE(messenger.isEmpty(), exitCode == CLogTables::OR_Ok);
    QSqlDatabase::removeDatabase(connection);
}

namespace {
// SHA-256 of the whole file, or an empty array when the file cannot be opened.
QByteArray fileDigest(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// ReadWrite creates a missing file; true only when every byte was written at the offset.
bool writeBytes(const QString& strPath, qint64 nOffset, const QByteArray& bytes)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadWrite) && file.seek(nOffset) && file.write(bytes) == bytes.size();
}
}

// A file that is no database or whose schema cannot be read: OR_Damaged with
// SQLite's reason, no message of the database layer (the program words it,
// not a CREATE TABLE statement), and not one byte of the file changed.
void tst_LogTables::damagedFileIsToldAndNotChanged_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");
    QTest::newRow("text file") << "text"
                               << "file is not a database";
    QTest::newRow("schema page overwritten") << "schema"
                                             << "malformed";
}

void tst_LogTables::damagedFileIsToldAndNotChanged()
{
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("Log2.sql"));
    if (damage == QLatin1String("text")) {
        // 8000 bytes of text with no SQLite header, which SQLite rejects as "file is not a
        // database".
        QVERIFY(writeBytes(strPath, 0, QByteArray("TIM;SNR\n").repeated(1000)));
    } else {
        // A real database with one table and one row, so the file has a valid header before its
        // schema is overwritten.
        exec(dir.path(), { "CREATE TABLE ValueLogs (LogTimestamp int, SNR int, PRIMARY KEY(LogTimestamp, SNR))", "INSERT INTO ValueLogs VALUES (1, 2)" });
        // The schema lives on the first page, after the 100-byte file header.
        QVERIFY(writeBytes(strPath, 100, QByteArray(200, '\xA5')));
    }
    // Taken before open, so the comparison at the end proves that open wrote nothing.
    const QByteArray digest = fileDigest(strPath);
    QVERIFY(!digest.isEmpty());

    CRecordingDBMessenger messenger;
    {
        CLogTables tables(QStringLiteral("damaged"), &messenger, dir.path());
        QCOMPARE(tables.open(), CLogTables::OR_Damaged);
        // The reason carries SQLite's own text; on failure the message shows what came back.
        QVERIFY2(tables.damageReason().contains(reason), qPrintable(tables.damageReason()));
        QCOMPARE(tables.databaseFile(), strPath);
    }
    // Removed only after the CLogTables object has gone out of scope.
    CDBBase::removeConnection(QStringLiteral("damaged"));
    // The database layer reports nothing; any recorded message is printed on failure.
    QVERIFY2(messenger.isEmpty(), qPrintable(messenger.m_Criticals.join('|') + messenger.m_Warnings.join('|')));
    QCOMPARE(fileDigest(strPath), digest);
    // No write-ahead log was started beside the damaged file.
    QVERIFY(!QFile::exists(strPath + QStringLiteral("-wal")));
}

// Kept aside under a dated name, with its "-wal" and "-shm" files, whose
// rows would otherwise be read into the new database; a name that is taken
// gets a number. A new database then opens at the old path.
void tst_LogTables::damagedFileKeptAsideWithItsLog()
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("Log2.sql"));
    // A fixed day makes the aside name predictable.
    const QDate day(2026, 12, 12);
    // The aside name is the base name, " damaged ", the ISO date and the old suffix, in the same
    // folder.
    QCOMPARE(CLogTables::asideFileName(strPath, day), dir.filePath(QStringLiteral("Log2 damaged 2026-12-12.sql")));
    // Occupying that name makes the next call add " (2)".
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("Log2 damaged 2026-12-12.sql")), 0, "older"));
    const QString strAside = CLogTables::asideFileName(strPath, day);
    QCOMPARE(strAside, dir.filePath(QStringLiteral("Log2 damaged 2026-12-12 (2).sql")));

    // Each file holds text naming its own suffix, so the moved copies can be told apart.
    for (const char* suffix : { "", "-wal", "-shm" })
        QVERIFY(writeBytes(strPath + QLatin1String(suffix), 0, QByteArray("damaged") + suffix));
    QString strError;
    // keepAside reports failure by its result and fills strError, which is printed then.
    QVERIFY2(CLogTables::keepAside(strPath, strAside, strError), qPrintable(strError));
    // Each original is gone and its content now sits under the aside name with the same suffix.
    for (const char* suffix : { "", "-wal", "-shm" }) {
        QVERIFY(!QFile::exists(strPath + QLatin1String(suffix)));
        QFile kept(strAside + QLatin1String(suffix));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("damaged") + suffix);
    }
    CRecordingDBMessenger messenger;
    {
        // With no stale "-wal" left at the old path, a fresh database opens there with all tables
        // made.
        CLogTables tables(QStringLiteral("anew"), &messenger, dir.path());
        QCOMPARE(tables.open(), CLogTables::OR_Ok);
    }
    CDBBase::removeConnection(QStringLiteral("anew"));
    QVERIFY(messenger.isEmpty());
}

// A folder that takes no new files (no "-wal" and "-shm" beside the file):
// the tables open and the pages and the export read the rows.
void tst_LogTables::readOnlyFolderIsStillRead()
{
    QTemporaryDir dir;
    CRecordingDBMessenger messenger;
    {
        // A first connection creates the four tables and closes again.
        CLogTables tables(QStringLiteral("fill"), &messenger, dir.path());
        QCOMPARE(tables.open(), CLogTables::OR_Ok);
    }
    CDBBase::removeConnection(QStringLiteral("fill"));
    // One ValueLogs row of unit 7, written through the test's own connection.
    exec(dir.path(), { "INSERT INTO ValueLogs (LogTimestamp, SNR, OPH) VALUES (1457186820, 7, 12)" });
    // No write-ahead log is left behind, so reading the file later needs no new file in the
    // folder.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Log2.sql-wal"))));

    CUnwritableFile folder(dir.path());
    // Where the folder cannot be made read-only the test is skipped.
    if (!folder.isActive())
        QSKIP("the folder cannot be made read-only here");
    // Mode bits do not stop root, so they are only changed for another user.
    if (::geteuid() != 0)
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QString strError;
    QString strFile = dir.filePath(QStringLiteral("out.csv"));
    QTemporaryDir outDir;
    // The export goes to a second folder, which can still be written.
    strFile = outDir.filePath(QStringLiteral("out.csv"));
    // Results are kept outside the scope and checked only after write access is restored, so a
    // failing check cannot leave a folder the temporary directory cannot delete.
    bool bExported = false;
    int nRows = -1;
    int nOpened = -1;
    bool bWritten = true;
    QStringList written;
    {
        CLogTables tables(QStringLiteral("reader"), &messenger, dir.path());
        nOpened = tables.open();
        QSqlQueryModel model;
        // An invalid date selects every day; unit 7 has the one row inserted above.
        tables.minute100()->setupDayModel(model, QDate(), 7);
        nRows = model.rowCount();
        bExported = CDBExport::exportToFile(model, strFile, strError);
        // A row cannot be stored there: said once, not at every minute.
        for (int i = 0; i < 3; ++i)
            bWritten = tables.minute100()->logValues(CFanValues(), 1, 0, 7, 0, 0, 0, 0,
                                                     QDateTime::fromSecsSinceEpoch(1457186880 + 60 * i), 0)
                && bWritten;
        // Warnings about writing are taken out here, so the later isEmpty check covers every other
        // message.
        written = messenger.m_Warnings;
        messenger.m_Warnings.clear();
    }
    CDBBase::removeConnection(QStringLiteral("reader"));
    folder.release();
    // Write access comes back so the temporary folder can be deleted.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(nOpened, int(CLogTables::OR_Ok));
    QVERIFY2(messenger.isEmpty(), qPrintable(messenger.m_Criticals.join('|') + messenger.m_Warnings.join('|')));
    QCOMPARE(nRows, 1);
    QVERIFY2(bExported, qPrintable(strError));
    // At least one of the three rows could not be stored.
    QVERIFY(!bWritten);
    // Exactly one warning for three failed rows, naming the database path.
    QCOMPARE(written, QStringList { QStringLiteral("The log database '%1' is in a folder that cannot be written to. "
                                                   "Its rows are shown, but no new rows are stored while the program "
                                                   "runs.")
                                        .arg(dir.filePath(QStringLiteral("Log2.sql"))) });
}

void tst_LogTables::unitsOfBothLogsPerFamily()
{
    QTemporaryDir dir;
    const QString connection = QStringLiteral("units");
    CRecordingDBMessenger messenger;
    {
        CLogTables tables(connection, &messenger, dir.path());
        QCOMPARE(tables.open(), CLogTables::OR_Ok);
        // Rows are added through the separate connection while the tables are open.
        exec(dir.path(), {
                             "INSERT INTO ValueLogs (LogTimestamp, SNR) VALUES (1, 7), (2, 3), (3, 7)",
                             "INSERT INTO SecLogs (LogTimestamp, LTS, SNR) VALUES (1, 0, 5), (2, 1, 3)",
                             "INSERT INTO ValueLogs70 (LogTimestamp, SNR) VALUES (1, 0)",
                             "INSERT INTO SecLogs70 (LogTimestamp, LTS, SNR) VALUES (1, 0, 9), (2, 0, 0)",
                         });
        // Both lists start with 99, so the call must replace their contents and not append to
        // them.
        QList<int> list100 = { 99 };
        QList<int> list70 = { 99 };
        tables.serialNumbers(list100, list70);
        // Family 100 merges ValueLogs units 7, 3, 7 and SecLogs units 5, 3 into 3, 5, 7: sorted,
        // each once.
        QCOMPARE(list100, QList<int>({ 3, 5, 7 }));
        // Family 70 merges 0 from ValueLogs70 with 9 and 0 from SecLogs70; unit 0 counts like any
        // other.
        QCOMPARE(list70, QList<int>({ 0, 9 }));
    }
    QVERIFY(messenger.isEmpty());
    QSqlDatabase::removeDatabase(connection);
}

QTEST_GUILESS_MAIN(tst_LogTables)
#include "tst_LogTables.moc"
