#include "RecordingDBMessenger.h"
#include "db/MinuteLogDB.h"
#include "db/MinuteLogDB70.h"
#include "db/SecLogDB.h"
#include "db/SecLogDB70.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// Creation and upgrade of the four log tables from the field dictionary.
class tst_DBSchema : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newFile_data();
    void newFile();
    void upgradeAddsMissingColumnsInOrder();
    void secondStartChangesNothing();
    void failingCreateIsReported();
    void unopenableFileIsReported();

private:
    // Ids 1, 2 and 8 are matched; any other id yields SecLogs70.
    std::unique_ptr<CDBBase> makeTable(int nTableId);
    QStringList columns(const QString& strTable, bool bWithTypes);
    QStringList indexColumns(const QString& strTable);
    QString schemaText();

    std::unique_ptr<QTemporaryDir> m_pDir;
    CRecordingDBMessenger m_Messenger;
};

namespace {
// The column lists as the database documentation writes them: name and type.
const char* const ValueLogs = "LogTimestamp int,SNR int,OM text,PRG text,RED text,HR int,SC int,CL int,RA int,A2 int,FSS int,"
                              "FSE int,AFL int,TET real,HET int,TOU real,HOU int,CO2 int,TSU real,TSC real,TEH real,PRS int,"
                              "OPH int,FIH int,DEI int,RSSI int,SWV text,ES text,EFN int,ELN int,ECO int,VPE int,VBY int,VBA int,"
                              "VPS int,TPE int,TBY int,TBA int,TPS int,FSF int,FEF int,DIP int,DIP2 int,FSC int,FEC int,CSU int,"
                              "CFA int,NOCO2 int";
const char* const SecLogs = "LogTimestamp int,LTS int,SNR int,RES int,TET real,HET int,TOU real,HOU int,CO2 int,TSU real,"
                            "TEH real,PRS int,DL1 int,DL2 int,DL3 int,DL4 int,DL5 int,DSM int,DTM int,D1R int,DDF int,DMV int,"
                            "DWI int,DHI int,DRA int,DRR int,DCO int,DC2 int,HRU int,HRN int,EXE int,REE int,COE int,AEX real,"
                            "WAR int,ES text,EFN int,ELN int,ECO int,FSF int,FEF int,NOCO2 int";
const char* const ValueLogs70 = "LogTimestamp int,SNR int,OM text,PRG text,RED text,CL int,RA int,FSP int,AFL int,TET real,TSU real,"
                                "HET int,HOU int,AQE int,AQS int,OPH int,ES text,QEU int,QSU int,EFN int,ELN int,ECO int,DIP int";
const char* const SecLogs70 = "LogTimestamp int,LTS int,SNR int,RES int,TET real,TSU real,HET int,HOU int,AQE int,AQS int,"
                              "DL1 int,DL2 int,DL3 int,DL4 int,DL5 int,DTM int,DSeM int,DMV int,DHI int,DCO2I int,DHuCO2I int,"
                              "DRA int,DRR int,DCO int,DC2 int,COE int,AEX real,WAR int,ES text,EFN int,ELN int,ECO int";

// A table object whose create statement cannot run: there is no table name.
class CNamelessTable : public CDBBase
{
public:
    // The test shows that this table id gives an empty tableName().
    CNamelessTable(CDBMessenger* pMessenger, const QString& strDir)
        : CDBBase(4, CDBBase::UIThread, false, nullptr, pMessenger, strDir) { }
    bool createTable() override
    {
        // With an empty name the statement reads "CREATE TABLE  (LogTimestamp int);" with two
        // spaces, which failingCreateIsReported expects in the message.
        return createOrUpgradeTable(QStringLiteral("CREATE TABLE %1 (LogTimestamp int);").arg(tableName()));
    }
};
}

void tst_DBSchema::init()
{
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    m_Messenger = CRecordingDBMessenger();
}

void tst_DBSchema::cleanup()
{
    CDBBase::removeConnection(CDBBase::UIThread);
    m_pDir.reset();
}

std::unique_ptr<CDBBase> tst_DBSchema::makeTable(int nTableId)
{
    const QString strDir = m_pDir->path();
    switch (nTableId) {
    case 1: return std::unique_ptr<CDBBase>(new CMinuteLogDB(CDBBase::UIThread, nullptr, &m_Messenger, strDir));
    case 2: return std::unique_ptr<CDBBase>(new CSecLogDB(CDBBase::UIThread, nullptr, &m_Messenger, strDir));
    case 8: return std::unique_ptr<CDBBase>(new CMinuteLogDB70(CDBBase::UIThread, nullptr, &m_Messenger, strDir));
    default: return std::unique_ptr<CDBBase>(new CSecLogDB70(CDBBase::UIThread, nullptr, &m_Messenger, strDir));
    }
}

// SQLite reports declared types in upper case; the table lists write them in lower case.
QStringList tst_DBSchema::columns(const QString& strTable, bool bWithTypes)
{
    QStringList list;
    QSqlQuery query(QSqlDatabase::database(CDBBase::UIThread));
    // table_info returns one row per column in table order; field 1 is the name and field 2 the
    // declared type.
    query.exec(QStringLiteral("PRAGMA table_info(%1);").arg(strTable));
    while (query.next())
        list << (bWithTypes ? query.value(1).toString() + QLatin1Char(' ') + query.value(2).toString().toLower()
                            : query.value(1).toString());
    return list;
}

QStringList tst_DBSchema::indexColumns(const QString& strTable)
{
    QStringList list;
    QSqlQuery query(QSqlDatabase::database(CDBBase::UIThread));
    // index_info lists the index key columns in order; field 2 is the column name, and the index
    // name is the table name plus "_SNR_LogTimestamp".
    query.exec(QStringLiteral("PRAGMA index_info(\"%1_SNR_LogTimestamp\");").arg(strTable));
    while (query.next())
        list << query.value(2).toString();
    return list;
}

QString tst_DBSchema::schemaText()
{
    QStringList list;
    QSqlQuery query(QSqlDatabase::database(CDBBase::UIThread));
    // Sorted by name so the comparison does not depend on storage order; the sql text makes any
    // changed definition show up.
    query.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name;"));
    while (query.next())
        list << query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString() + QLatin1Char(' ')
                + query.value(2).toString();
    return list.join(QLatin1Char('\n'));
}

void tst_DBSchema::newFile_data()
{
    QTest::addColumn<int>("tableId");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ValueLogs") << 1 << "ValueLogs" << ValueLogs;
    QTest::newRow("SecLogs") << 2 << "SecLogs" << SecLogs;
    QTest::newRow("ValueLogs70") << 8 << "ValueLogs70" << ValueLogs70;
    QTest::newRow("SecLogs70") << 16 << "SecLogs70" << SecLogs70;
}

void tst_DBSchema::newFile()
{
    QFETCH(int, tableId);
    QFETCH(QString, table);
    QFETCH(QString, expected);
    std::unique_ptr<CDBBase> pTable = makeTable(tableId);
    QCOMPARE(pTable->tableName(), table);
    QVERIFY(pTable->createTable());
    // Whichever table is created, the database file is Log2.sql in the given directory.
    QVERIFY(QFile::exists(m_pDir->filePath(QStringLiteral("Log2.sql"))));
    QCOMPARE(columns(table, true).join(QLatin1Char(',')), expected);
    // The index key order is SNR first, then LogTimestamp.
    QCOMPARE(indexColumns(table), QStringList({ QStringLiteral("SNR"), QStringLiteral("LogTimestamp") }));
    QVERIFY(m_Messenger.isEmpty());
}

// Builds an older ValueLogs without RSSI (a middle column) and NOCO2 and with one row, then lets
// createTable upgrade it.
void tst_DBSchema::upgradeAddsMissingColumnsInOrder()
{
    std::unique_ptr<CDBBase> pTable = makeTable(1);
    QStringList oldColumns = QString::fromLatin1(ValueLogs).split(QLatin1Char(','));
    oldColumns.removeAll(QStringLiteral("RSSI int"));
    oldColumns.removeAll(QStringLiteral("NOCO2 int"));
    QSqlQuery query(pTable->database());
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE ValueLogs (%1, PRIMARY KEY(LogTimestamp,SNR) );")
                           .arg(oldColumns.join(QLatin1Char(',')))));
    QVERIFY(query.exec(QStringLiteral("INSERT INTO ValueLogs (LogTimestamp, SNR, OM) VALUES (60, 7, 'aut');")));

    QVERIFY(pTable->createTable());
    // Missing columns are appended at the end in dictionary order, not inserted at their
    // dictionary position.
    QCOMPARE(columns(QStringLiteral("ValueLogs"), true),
             oldColumns + QStringList({ QStringLiteral("RSSI int"), QStringLiteral("NOCO2 int") }));
    // The named index is created too; the old table only had its primary key.
    QCOMPARE(indexColumns(QStringLiteral("ValueLogs")).size(), 2);
    QVERIFY(query.exec(QStringLiteral("SELECT OM, RSSI FROM ValueLogs WHERE SNR = 7;")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("aut"));
    // The old row keeps its data, and the added column is NULL for it.
    QVERIFY(query.value(1).isNull());
    QVERIFY(m_Messenger.isEmpty());
}

void tst_DBSchema::secondStartChangesNothing()
{
    for (int nTableId : { 1, 2, 8, 16 })
        QVERIFY(makeTable(nTableId)->createTable());
    const QString strFirst = schemaText();
    // Dropping the connection makes the second round reopen the existing file as a new start
    // would.
    CDBBase::removeConnection(CDBBase::UIThread);
    for (int nTableId : { 1, 2, 8, 16 })
        QVERIFY(makeTable(nTableId)->createTable());
    QCOMPARE(schemaText(), strFirst);
    QVERIFY(m_Messenger.isEmpty());
}

void tst_DBSchema::failingCreateIsReported()
{
    CNamelessTable table(&m_Messenger, m_pDir->path());
    QCOMPARE(table.tableName(), QString());
    QVERIFY(!table.createTable());
    // Exactly one critical is recorded, and no warning.
    QCOMPARE(m_Messenger.m_Criticals.size(), 1);
    QVERIFY(m_Messenger.m_Criticals.first().startsWith(
        QStringLiteral("Unable to run sql statement\n'CREATE TABLE  (LogTimestamp int);'.\n'")));
    QVERIFY(m_Messenger.m_Warnings.isEmpty());
}

// A plain file sits where the directory should be, so the database file cannot be opened.
void tst_DBSchema::unopenableFileIsReported()
{
    // A plain file where the directory should be.
    const QString strBlocked = m_pDir->filePath(QStringLiteral("blocked"));
    QFile file(strBlocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    CMinuteLogDB table(CDBBase::UIThread, nullptr, &m_Messenger, strBlocked);
    // The warning is checked straight after construction, before createTable runs.
    QCOMPARE(m_Messenger.m_Warnings.size(), 1);
    QVERIFY(m_Messenger.m_Warnings.first().startsWith(
        QStringLiteral("Unable to open database file '%1/Log2.sql'. \n'").arg(strBlocked)));
    QVERIFY(!table.createTable());
}

// No time zone setup is needed here, so the standard Qt test main suffices.
QTEST_GUILESS_MAIN(tst_DBSchema)
#include "tst_DBSchema.moc"
