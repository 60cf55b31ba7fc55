// The CSV import end to end on an in-memory log database: the file is read
// by the text model, its headers mapped to columns, the table and span
// chosen, every cell bound and the rows written in one transaction.
// Input: byte 0 the user's answer to the serial-number question (bit 0:
// cancel, otherwise serial number 815), the rest the file.
//
// An import is all or nothing: when it is refused, the database holds what
// it held before, row for row.

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "FuzzQt.h"
#include "QuietDBMessenger.h"

#include "FelDelimTextModel.h"
#include "db/DBBase.h"
#include "db/DBImportData.h"
#include "db/MinuteLogDB.h"
#include "db/MinuteLogDB70.h"
#include "db/SecLogDB.h"
#include "db/SecLogDB70.h"
#include "db/SerialNrQuestion.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdint>

namespace {

class CAnswer : public CSerialNrQuestion
{
public:
    int askSerialNr() override { return m_nAnswer; }
    int m_nAnswer = 815;
};

const char* const kTables[] = { "ValueLogs", "SecLogs", "ValueLogs70", "SecLogs70" };

QSqlDatabase database()
{
    return QSqlDatabase::database(CDBBase::UIThread, false);
}

// The four log tables in one SQLite database in memory, made once: the table
// objects find the connection open and create their tables in it.
void prepareDatabase()
{
    static bool bReady = false;
    if (bReady)
        return;
    bReady = true;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), CDBBase::UIThread);
    db.setDatabaseName(QStringLiteral(":memory:"));
    FUZZ_CHECK(db.open(), "an in-memory database opens");
    static CQuietDBMessenger messenger;
    CMinuteLogDB minutes(CDBBase::UIThread, nullptr, &messenger);
    CSecLogDB secondary(CDBBase::UIThread, nullptr, &messenger);
    CMinuteLogDB70 minutes70(CDBBase::UIThread, nullptr, &messenger);
    CSecLogDB70 secondary70(CDBBase::UIThread, nullptr, &messenger);
    FUZZ_CHECK(minutes.createTable() && secondary.createTable() && minutes70.createTable()
                   && secondary70.createTable(),
               "the log tables are created");
}

// One row that an import must not lose: a minute of unit 4711.
void resetContent()
{
    QSqlQuery query(database());
    for (const char* table : kTables)
        FUZZ_CHECK(query.exec(QStringLiteral("DELETE FROM %1;").arg(QLatin1String(table))), "tables are emptied");
    FUZZ_CHECK(query.exec(QStringLiteral("INSERT INTO ValueLogs (LogTimestamp, SNR, OM, TET, OPH) "
                                         "VALUES (1457183220, 4711, 'aut', 21.5, 1234);")),
               "the kept row is stored");
}

// Every value of every row with its storage class, in key order.
QByteArray contentDigest()
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const char* table : kTables) {
        QSqlQuery query(database());
        FUZZ_CHECK(query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2, 3;").arg(QLatin1String(table))),
                   "tables can be read");
        while (query.next()) {
            for (int c = 0; c < query.record().count(); ++c)
                hash.addData(query.value(c).toString().toUtf8() + '\x1f' + QByteArray::number(query.value(c).type())
                             + '\x1e');
            hash.addData("\n");
        }
        hash.addData(table);
    }
    return hash.result();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzQt::ensureCoreApplication();
    prepareDatabase();
    resetContent();
    static const QByteArray before = contentDigest();

    CFuzzInput in(data, size);
    CAnswer answer;
    if (in.byte() & 1)
        answer.m_nAnswer = -1;
    QBuffer file;
    file.setData(in.rest());
    file.open(QIODevice::ReadOnly);
    CFelDelimTextModel model;
    if (!model.readDelimited(&file))
        return 0;

    CQuietDBMessenger messenger;
    CDBImportData import(&messenger, &answer);
    const bool bImported = import.importRows(model, QModelIndex(), nullptr);
    // A transaction left open would swallow every later write of the program.
    QSqlDatabase db = database();
    FUZZ_CHECK(db.transaction(), "the import leaves no transaction open");
    db.rollback();
    if (!bImported)
        FUZZ_CHECK(contentDigest() == before, "a refused import leaves the database as it was");
    return 0;
}
