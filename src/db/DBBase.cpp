/*
 * Opens and configures the shared SQLite connections behind the log tables, creates or upgrades
 * those tables, and builds the SELECT statements and query models that read them. The constructor
 * reuses or adds a named connection. A new connection gets a busy timeout and the write-ahead log,
 * or is opened read-only and immutable when its folder cannot take new files. createOrUpgradeTable
 * and reopenIfMoved both go through the static upgradeTable, which creates the table, adds its
 * columns and then its index. Most statement failures reach the messenger, while damage reported
 * by SQLite is kept in m_strDamage for the caller to word.
 */
#include "db/DBBase.h"

#include "DataDict.h"
#include "db/DBColumnExpressions.h"
#include "db/DBMessenger.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSqlDriver>
#include <QUrl>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardPaths>
#include <QVariant>

#include <sqlite3.h>
#include <unistd.h>

// Fixed connection names: objects built with the same name share one connection through
// openConnection.
const QString CDBBase::UIThread = QStringLiteral("UIThread");
const QString CDBBase::UIThread2 = QStringLiteral("UIThread2");
const QString CDBBase::WorkerThread = QStringLiteral("WorkerThread");

namespace {
// Maps a data dictionary field to its SQL column name; every statement in this file is assembled
// from these names.
QString column(int nField)
{
    return CDataDict::instance()->text(nField, CDataDict::TextColumn);
}
}

CDBBase::CDBBase(int nTableId, const QString& connectionName, bool bIsoTimestamps, QObject* parent,
                 CDBMessenger* pMessenger, const QString& strDirectory)
    : QObject(parent)
    , m_nTableId(nTableId)
    , m_bIsoTimestamps(bIsoTimestamps)
    , m_pMessenger(pMessenger ? pMessenger : CDBMessenger::processDefault())
{
    // Runs in the body after m_pMessenger has been resolved, so a failed first open is told
    // through the object's messenger.
    openConnection(connectionName, strDirectory);
}

// Both selectStatement and setHeaders call this, so an override hides a field from the statement
// and from the headers at once.
bool CDBBase::isColumnVisible(int)
{
    return true;
}

QString CDBBase::tableName() const
{
    return tableName(m_nTableId);
}

QString CDBBase::tableName(int nTableId)
{
    // Any other id, 0 included, gives an empty name.
    switch (nTableId) {
    case 1: return QStringLiteral("ValueLogs");
    case 2: return QStringLiteral("SecLogs");
    case 8: return QStringLiteral("ValueLogs70");
    case 16: return QStringLiteral("SecLogs70");
    default: return QString();
    }
}

QString CDBBase::databaseFilePath(const QString& strDirectory)
{
    QString strDir = strDirectory;
    if (strDir.isEmpty())
        strDir = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation).value(0);
    strDir = QDir::cleanPath(strDir);
    // Creates the folder so SQLite can create the file at the first open; the result is not
    // checked.
    QDir().mkpath(strDir);
    return strDir + QStringLiteral("/Log2.sql");
}

void CDBBase::removeConnection(const QString& connectionName)
{
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

void CDBBase::openConnection(const QString& connectionName, const QString& strDirectory)
{
    // An existing connection is reused, and strDirectory is ignored; database(name, true) reopens
    // it when it was closed.
    if (QSqlDatabase::contains(connectionName)) {
        m_db = QSqlDatabase::database(connectionName, true);
        return;
    }
    // The result is not checked: after a failed open m_db holds the closed connection and the user
    // has already been told.
    addConnection(connectionName, databaseFilePath(strDirectory), m_pMessenger);
    m_db = QSqlDatabase::database(connectionName, false);
}

bool CDBBase::addConnection(const QString& connectionName, const QString& strFilePath, CDBMessenger* pMessenger)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(strFilePath);
    // A writer waits for the other thread's write instead of failing at once.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!db.open()) {
        (pMessenger ? pMessenger : CDBMessenger::processDefault())
            ->warning(tr("Unable to open database file '%1'. \n'%2'").arg(strFilePath, db.lastError().driverText()));
        return false;
    }
    // Either switches to write-ahead logging or reopens the file read-only.
    configureConnection(db);
    return true;
}

// Write-ahead logging: a page's open query model (it fetches lazily and
// keeps its statement open) must not lock out the other thread's writer.
// A database in a folder that takes no new files (no "-wal" and "-shm"
// beside it) is opened for reading only, as it stands: pages and exports
// still read it, and no write pretends to succeed.
bool CDBBase::configureConnection(QSqlDatabase& db)
{
    const QFileInfo file(db.databaseName());
    // Only an existing file is checked: the folder must allow writing so SQLite can put the "-wal"
    // and "-shm" files beside it.
    if (file.exists() && ::access(QFile::encodeName(file.absolutePath()).constData(), W_OK) != 0) {
        qDebug() << "CDBBase: folder not writable, database opened read-only:" << file.absoluteFilePath();
        db.close();
        // QSQLITE_OPEN_URI is needed for the "immutable=1" query to be read. Immutable tells
        // SQLite the file does not change, so it takes no locks and needs no "-shm" file.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI")
                                 .arg(BusyTimeoutMs));
        const QString strPath = db.databaseName();
        QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
        url.setQuery(QStringLiteral("immutable=1"));
        db.setDatabaseName(url.toString(QUrl::FullyEncoded));
        const bool bOpened = db.open();
        // The name stays the path: messages and a later re-opening use it.
        db.setDatabaseName(strPath);
        return bOpened;
    }
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL;")))
        qDebug() << "CDBBase: journal mode not changed:" << query.lastError().text();
    return true;
}

bool CDBBase::execStatement(QSqlQuery& query, const QString& strStatement)
{
    return execStatement(query, strStatement, m_pMessenger);
}

// The static form serves upgradeTable and reopenIfMoved, which have no object and get the
// messenger passed in.
bool CDBBase::execStatement(QSqlQuery& query, const QString& strStatement, CDBMessenger* pMessenger)
{
    if (query.exec(strStatement))
        return true;
    reportStatementError(pMessenger, strStatement, query.lastError().text());
    return false;
}

void CDBBase::reportStatementError(const QString& strStatement, const QString& strError)
{
    reportStatementError(m_pMessenger, strStatement, strError);
}

void CDBBase::reportStatementError(CDBMessenger* pMessenger, const QString& strStatement, const QString& strError)
{
    qDebug() << "CDBBase: statement failed:" << strStatement << strError;
    // pMessenger is dereferenced unchecked. Callers pass m_pMessenger, which the constructor made
    // non-null, or the messenger given to reopenIfMoved.
    pMessenger->critical(tr("Unable to run sql statement\n'%1'.\n'%2'").arg(strStatement, strError));
}

bool CDBBase::isDamageError(const QSqlError& error)
{
    bool bOk = false;
    // The native code holds SQLite's extended result code as text, and the low byte is the primary
    // code. For example 267 (SQLITE_CORRUPT_VTAB) & 0xFF gives 11, SQLITE_CORRUPT. Text that is
    // not a number is never taken for damage.
    const int nCode = error.nativeErrorCode().toInt(&bOk) & 0xFF;
    return bOk && (nCode == SQLITE_CORRUPT || nCode == SQLITE_NOTADB);
}

bool CDBBase::columnNames(QSqlDatabase& db, int nTableId, QStringList& names, QSqlError& error)
{
    names.clear();
    QSqlQuery query(db);
    // table_info returns no rows, not an error, for a missing table, so an empty list means the
    // table is absent. Column 1 of each row is the column name.
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1);").arg(tableName(nTableId)))) {
        error = query.lastError();
        return false;
    }
    while (query.next())
        names << query.value(1).toString();
    // Checked after the loop because next() also stops early on a page it cannot read.
    error = query.lastError();
    return !error.isValid();
}

QString CDBBase::createStatement(int nTableId)
{
    // Secondary-log keys add the entry time span, so one unit can hold rows of different spans at
    // the same timestamp.
    const bool bSecLog = nTableId == CDataDict::TM_SecLogs || nTableId == CDataDict::TM_SecLogs70;
    if (bSecLog)
        return QStringLiteral("CREATE TABLE %1 (%2 int, %3 int, %4 int, PRIMARY KEY(%2,%3,%4) );")
            .arg(tableName(nTableId), column(DDF_LogTimestamp), column(DDF_LogEntryTimeSpan),
                 column(DDF_SerialNumber));
    return QStringLiteral("CREATE TABLE %1 (%2 int, %3 int, PRIMARY KEY(%2,%3) );")
        .arg(tableName(nTableId), column(DDF_LogTimestamp), column(DDF_SerialNumber));
}

bool CDBBase::createOrUpgradeTable(const QString& createStatement)
{
    // Cleared first, so isDamaged() speaks only of this run.
    m_strDamage.clear();
    return upgradeTable(m_db, m_nTableId, createStatement, m_pMessenger, m_strDamage);
}

// The statements of one upgrade share a transaction: one write to disk
// instead of one per column. What ran before a failure is still committed.
bool CDBBase::upgradeTable(QSqlDatabase& db, int nTableId, const QString& createStatement,
                           CDBMessenger* pMessenger, QString& strDamage)
{
    // When no transaction can be started, each statement commits on its own and no commit is
    // tried.
    const bool bTransaction = db.transaction();
    const bool bOk = createOrUpgradeColumns(db, nTableId, createStatement, pMessenger, strDamage)
        && createIndex(db, nTableId, pMessenger);
    // A rollback follows only a failed commit, so the connection is not left inside an open
    // transaction.
    if (bTransaction && !db.commit())
        db.rollback();
    return bOk;
}

bool CDBBase::createOrUpgradeColumns(QSqlDatabase& db, int nTableId, const QString& createStatement,
                                     CDBMessenger* pMessenger, QString& strDamage)
{
    QStringList existing;
    QSqlError error;
    // A file that cannot be read is never taken for one without the table:
    // creating it there would write into a damaged file or hide the reason.
    if (!columnNames(db, nTableId, existing, error) && isDamageError(error)) {
        strDamage = error.databaseText().isEmpty() ? error.text() : error.databaseText();
        qDebug() << "CDBBase: damaged database:" << db.databaseName() << strDamage;
        return false;
    }
    if (existing.isEmpty()) {
        QSqlQuery create(db);
        if (!execStatement(create, createStatement, pMessenger))
            return false;
        // Re-read after creating, so that the key columns of the create statement are not added a
        // second time by ALTER.
        columnNames(db, nTableId, existing, error);
    }
    // ALTER appends at the end, so missing columns are added in dictionary order after the
    // existing ones.
    for (const CDataDict::SColumn& col : CDataDict::instance()->tableColumns(nTableId)) {
        if (existing.contains(col.name))
            continue;
        QSqlQuery alter(db);
        if (!execStatement(alter, QStringLiteral("ALTER TABLE %1 add \"%2\" ").arg(tableName(nTableId), col.name) + col.sqlType + QStringLiteral(";"), pMessenger))
            return false;
        // Recorded so that a name listed twice in the dictionary is added only once.
        existing << col.name;
    }
    return true;
}

// "This unit's rows" and "which units" are answered from this index without
// visiting every row. Older files gain it at their next start.
bool CDBBase::createIndex(QSqlDatabase& db, int nTableId, CDBMessenger* pMessenger)
{
    QSqlQuery query(db);
    // IF NOT EXISTS makes this a no-op on files that already have the index.
    return execStatement(query,
                         QStringLiteral("CREATE INDEX IF NOT EXISTS \"%1_SNR_LogTimestamp\" ON %1 (%2, %3);")
                             .arg(tableName(nTableId), column(DDF_SerialNumber), column(DDF_LogTimestamp)),
                         pMessenger);
}

namespace {
sqlite3* sqliteHandle(const QSqlDatabase& db)
{
    // The QSQLITE driver hands out a QVariant holding a sqlite3*. The type name check gives null
    // for any other driver, and so does a closed connection.
    const QVariant handle = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3* const*>(handle.constData());
    return nullptr;
}
}

bool CDBBase::checkWritable()
{
    sqlite3* pDb = sqliteHandle(m_db);
    // No handle, writable (0) or an unknown schema (-1) all count as writable; only 1 blocks the
    // write.
    if (!pDb || sqlite3_db_readonly(pDb, "main") != 1)
        return true;
    // Connections of both threads write; each is told about once.
    static QMutex s_mutex;
    static QSet<QString> s_told;
    // Connection and file together form the key, so the same connection on another file is told
    // again.
    const QString strKey = m_db.connectionName() + QLatin1Char('\n') + m_db.databaseName();
    {
        // The static set is shared by the UI and worker connections, hence the mutex.
        QMutexLocker lock(&s_mutex);
        if (s_told.contains(strKey))
            return false;
        s_told.insert(strKey);
    }
    m_pMessenger->warning(tr("The log database '%1' is in a folder that cannot be written to. Its rows are shown, "
                             "but no new rows are stored while the program runs.")
                              .arg(m_db.databaseName()));
    return false;
}

bool CDBBase::reopenIfMoved(QSqlDatabase& db, CDBMessenger* pMessenger)
{
    sqlite3* pDb = sqliteHandle(db);
    int nMoved = 0;
    // HAS_MOVED reports whether the path no longer names the open file. Any failure to ask counts
    // as not moved.
    if (!pDb || sqlite3_file_control(pDb, "main", SQLITE_FCNTL_HAS_MOVED, &nMoved) != SQLITE_OK || !nMoved)
        return true;
    const QString strPath = db.databaseName();
    // A file at the path means another file took its place; no file means it was deleted.
    const bool bReplaced = QFileInfo::exists(strPath);
    qDebug() << "CDBBase: the open database file is no longer at" << strPath << (bReplaced ? "(replaced)" : "(deleted)");
    // Closing the old file must not delete the "-wal" and "-shm" files by
    // name: they may already be the new file's. Leftovers of a deleted file
    // would be taken for the new file's log, so they go first.
    int nPersist = 1;
    sqlite3_file_control(pDb, "main", SQLITE_FCNTL_PERSIST_WAL, &nPersist);
    if (!bReplaced) {
        QFile::remove(strPath + QStringLiteral("-wal"));
        QFile::remove(strPath + QStringLiteral("-shm"));
    }
    db.close();
    // Opening creates the file again when it was deleted. configureConnection may still choose
    // read-only mode.
    if (!db.open() || !configureConnection(db)) {
        pMessenger->critical(tr("The log database '%1' was deleted while the program ran, and it could not be "
                                "created again.\n%2")
                                 .arg(strPath, db.lastError().text()));
        return false;
    }
    QString strDamage;
    // All four log tables are made, because a new or replaced file may lack any of them.
    for (int nTableId : { int(CDataDict::TM_ValueLogs), int(CDataDict::TM_ValueLogs70), int(CDataDict::TM_SecLogs),
                          int(CDataDict::TM_SecLogs70) }) {
        if (!upgradeTable(db, nTableId, createStatement(nTableId), pMessenger, strDamage)) {
            // An empty strDamage means execStatement has already shown the failure, so nothing
            // more is said.
            if (!strDamage.isEmpty())
                pMessenger->critical(tr("The log database '%1' was replaced while the program ran by a file that "
                                        "is damaged.\n%2")
                                         .arg(strPath, strDamage));
            return false;
        }
    }
    // Only a deleted and re-created file is announced; a replaced file is used silently.
    if (!bReplaced)
        pMessenger->warning(tr("The log database '%1' was deleted while the program ran. It has been created again "
                               "at the same place; the rows from now on are written into it.")
                                .arg(strPath));
    return true;
}

bool CDBBase::deleteRecords(int nSerialNr)
{
    QString strStatement = QStringLiteral("DELETE FROM %1").arg(tableName());
    if (nSerialNr < 0)
        strStatement += QStringLiteral(";");
    else
        strStatement += QStringLiteral(" WHERE %2 = %3;").arg(column(DDF_SerialNumber)).arg(nSerialNr);
    QSqlQuery query(m_db);
    if (query.exec(strStatement))
        return true;
    qDebug() << "CDBBase::deleteRecords:" << strStatement << query.lastError().text();
    m_pMessenger->warning(tr("Unable to delete records. \n'%2'").arg(query.lastError().text()));
    return false;
}

// Loose index scan: each step jumps over all rows of one unit with a single
// probe of the (SNR, LogTimestamp) index, so the cost grows with the number of
// units, not of rows. Same result as SELECT DISTINCT SNR ... ORDER BY 1.
void CDBBase::serialNumbers(QList<int>& list)
{
    const QString strSnr = column(DDF_SerialNumber);
    // For units 5 and 7 the recursion yields 5, 7 and then NULL, which ends it and is dropped by
    // the outer WHERE. An empty table yields only NULL, so nothing is appended.
    const QString strStatement = QStringLiteral("WITH RECURSIVE units(snr) AS ("
                                                " SELECT (SELECT min(%1) FROM %2)"
                                                " UNION ALL"
                                                " SELECT (SELECT min(%1) FROM %2 WHERE %1 > units.snr) FROM units WHERE units.snr IS NOT NULL)"
                                                " SELECT snr FROM units WHERE snr IS NOT NULL;")
                                     .arg(strSnr, tableName());
    QSqlQuery query(m_db);
    // A failed statement leaves the list unchanged and is not reported.
    if (!query.exec(strStatement))
        return;
    while (query.next())
        list << query.value(0).toInt();
}

QString CDBBase::serialFilter(int nSerialNr, const QString& filter) const
{
    if (nSerialNr < 0)
        return filter;
    const QString strCondition = QStringLiteral("%1=%2").arg(column(DDF_SerialNumber)).arg(nSerialNr);
    if (filter.isEmpty())
        return strCondition;
    // For example, 42 with filter "X>1" gives "(X>1 AND <SNR column>=42)".
    return QStringLiteral("(") + filter + QStringLiteral(" AND ") + strCondition + QStringLiteral(")");
}

void CDBBase::setupQueryModel(QSqlQueryModel& model, int nSerialNr, QString filter)
{
    buildQueryModel(model, nSerialNr, filter, false);
}

void CDBBase::setupQueryModel70(QSqlQueryModel& model, int nSerialNr, QString filter)
{
    buildQueryModel(model, nSerialNr, filter, true);
}

QString CDBBase::selectStatement(int nSerialNr, const QString& filter, bool bRules70)
{
    const CDBColumnExpressions expressions(m_nTableId, m_bIsoTimestamps, bRules70);
    const CDataDict* pDict = CDataDict::instance();
    QStringList selectList;
    for (int nField = 0; nField < CDataDict::FieldCount; ++nField) {
        // A field is taken when its table mask shares a bit with this table's id; an id of 0
        // selects nothing.
        if (!isColumnVisible(nField) || !(pDict->tableMask(nField) & m_nTableId))
            continue;
        const QString strExpression = expressions.expression(nField);
        // Fields that have no expression are left out of the select list.
        if (!strExpression.isEmpty())
            selectList << strExpression;
    }
    const QString strCondition = serialFilter(nSerialNr, filter);
    QString strStatement = QStringLiteral("SELECT ") + selectList.join(QLatin1Char(','));
    if (strCondition.isEmpty())
        strStatement += QStringLiteral(" FROM %1 ORDER BY %3 ;").arg(tableName()).arg(column(DDF_LogTimestamp));
    else
        strStatement += QStringLiteral(" FROM %1 WHERE %2 ORDER BY %3 ;").arg(tableName(), strCondition, column(DDF_LogTimestamp));
    return strStatement;
}

void CDBBase::buildQueryModel(QSqlQueryModel& model, int nSerialNr, const QString& filter, bool bRules70)
{
    // Drops the previous query and its headers before the new statement runs.
    model.clear();
    const QString strStatement = selectStatement(nSerialNr, filter, bRules70);
    model.setQuery(strStatement, m_db);
    // A failing statement is only logged: the model stays empty, and the headers are still set.
    if (model.lastError().isValid())
        qDebug() << "CDBBase: query model failed:" << strStatement << model.lastError().text();
    setHeaders(model);
}

// Display header: abbreviation, line break, unit in brackets; tool tip: description.
void CDBBase::setHeaders(QSqlQueryModel& model)
{
    const CDataDict* pDict = CDataDict::instance();
    // Counts only the fields taken, so a model column index is not a field index.
    int nColumn = 0;
    for (int nField = 0; nField < CDataDict::FieldCount; ++nField) {
        if (!isColumnVisible(nField) || !(pDict->tableMask(nField) & m_nTableId))
            continue;
        QString strHeader = pDict->text(nField, CDataDict::TextAbbreviation) + QStringLiteral("\n");
        const QString strUnit = pDict->text(nField, CDataDict::TextUnit);
        if (!strUnit.isEmpty())
            strHeader += QStringLiteral("[%1]").arg(strUnit);
        model.setHeaderData(nColumn, Qt::Horizontal, strHeader, Qt::DisplayRole);
        model.setHeaderData(nColumn, Qt::Horizontal, pDict->text(nField, CDataDict::TextDescription), Qt::ToolTipRole);
        ++nColumn;
    }
}
