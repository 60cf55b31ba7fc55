#include "RecordingDBMessenger.h"
#include "db/DBBase.h"
#include "db/LogTables.h"

#include <QSqlDatabase>
#include <QSqlQuery>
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

private:
    // A plain connection of the test's own to prepare or inspect the file.
    static void exec(const QString& strDirectory, const QStringList& statements);
};

void tst_LogTables::exec(const QString& strDirectory, const QStringList& statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("prepare"));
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
    if (!blockedTable.isEmpty())
        exec(dir.path(), {QStringLiteral("CREATE VIEW %1 AS SELECT 1 AS x").arg(blockedTable)});

    const QString connection = QStringLiteral("tables_%1").arg(QTest::currentDataTag());
    CRecordingDBMessenger messenger;
    {
        CLogTables tables(connection, &messenger, dir.path());
        QCOMPARE(int(tables.open()), exitCode);
    }
    QCOMPARE(messenger.isEmpty(), exitCode == CLogTables::OR_Ok);
    QSqlDatabase::removeDatabase(connection);
}

void tst_LogTables::unitsOfBothLogsPerFamily()
{
    QTemporaryDir dir;
    const QString connection = QStringLiteral("units");
    CRecordingDBMessenger messenger;
    {
        CLogTables tables(connection, &messenger, dir.path());
        QCOMPARE(tables.open(), CLogTables::OR_Ok);
        exec(dir.path(), {
            "INSERT INTO ValueLogs (LogTimestamp, SNR) VALUES (1, 7), (2, 3), (3, 7)",
            "INSERT INTO SecLogs (LogTimestamp, LTS, SNR) VALUES (1, 0, 5), (2, 1, 3)",
            "INSERT INTO ValueLogs70 (LogTimestamp, SNR) VALUES (1, 0)",
            "INSERT INTO SecLogs70 (LogTimestamp, LTS, SNR) VALUES (1, 0, 9), (2, 0, 0)",
        });
        QList<int> list100 = {99};
        QList<int> list70 = {99};
        tables.serialNumbers(list100, list70);
        QCOMPARE(list100, QList<int>({3, 5, 7}));
        QCOMPARE(list70, QList<int>({0, 9}));
    }
    QVERIFY(messenger.isEmpty());
    QSqlDatabase::removeDatabase(connection);
}

QTEST_GUILESS_MAIN(tst_LogTables)
#include "tst_LogTables.moc"
