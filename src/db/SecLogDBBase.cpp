/*
 * Stores and checks the secondary-log records of both families, and answers the questions an
 * incremental read asks. A subclass supplies storeFields and a callback for each record.
 * storeRecords prepares one INSERT OR REPLACE over storeColumns, binds each record by field
 * through bindByField and runs the batch in one transaction. recordsStored runs, for each record,
 * a count query with one IS condition per column. newestGridTime and gridRowsNotRetrieved only
 * look at rows whose time stamp lies on the span's grid.
 */
#include "db/SecLogDBBase.h"

#include "DataDict.h"
#include "db/SecLogUnits.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace {
QString column(int nField)
{
    return CDataDict::instance()->text(nField, CDataDict::TextColumn);
}

// Binds the value of each field to the placeholder of its column. Values for
// other fields, or a field without a value, mean the record was built for
// another column list: nothing is bound then, so nothing lands in a wrong column.
bool bindByField(QSqlQuery& query, const QVector<int>& fields, const CSecLogDBBase::FieldValues& values)
{
    // QHash keys are unique, so an equal size together with a value found for every field means
    // the keys are exactly the fields. Extra keys make the size differ and are refused here.
    if (values.size() != fields.size()) {
        qDebug() << "CSecLogDBBase: a record has" << values.size() << "values for" << fields.size() << "columns";
        return false;
    }
    for (int i = 0; i < fields.size(); ++i) {
        const auto it = values.constFind(fields.at(i));
        if (it == values.constEnd()) {
            qDebug() << "CSecLogDBBase: a record has no value for column" << column(fields.at(i));
            return false;
        }
        // Binding is by position. Placeholder i belongs to field i because storeColumns is built
        // from storeFields in the same order. On a refusal, earlier bindings stay on the query,
        // but the callers never run it then.
        query.bindValue(i, it.value());
    }
    return true;
}
}

CSecLogDBBase::CSecLogDBBase(int nTableId, const QString& connectionName, QObject* parent,
                             CDBMessenger* pMessenger, const QString& strDirectory)
    : CDBBase(nTableId, connectionName, false, parent, pMessenger, strDirectory)
{
}

QStringList CSecLogDBBase::storeColumns() const
{
    QStringList columns;
    for (int nField : storeFields())
        columns << column(nField);
    return columns;
}

bool CSecLogDBBase::createTable()
{
    return createOrUpgradeTable(createStatement(m_nTableId));
}

bool CSecLogDBBase::isColumnVisible(int nDataDictField)
{
    // Only the span column is hidden; every other field stays visible.
    return nDataDictField != DDF_LogEntryTimeSpan;
}

void CSecLogDBBase::setupTimeSpanModel(QSqlQueryModel& model, int span, int nSerialNr)
{
    setupQueryModel(model, nSerialNr, timeSpanFilter(span));
}

QString CSecLogDBBase::timeSpanFilter(int span)
{
    // If the column is named LTS, span 2 gives "LTS"=2.
    return QStringLiteral("\"%1\"=%2").arg(column(DDF_LogEntryTimeSpan)).arg(span);
}

bool CSecLogDBBase::newestGridTime(int nSpan, int nSerialNr, qint64& nSec)
{
    const int nSpanSec = CSecLogUnits::spanSeconds(nSpan);
    // An unknown span has no seconds, and no grid can be built from it.
    if (nSpanSec <= 0)
        return false;
    QSqlQuery query(m_db);
    const QString strTime = column(DDF_LogTimestamp);
    // A grid row has a time stamp whose remainder by the span's seconds is half a span. For a span
    // of 900 seconds, the times 450 and 1350 match and 900 does not.
    query.prepare(QStringLiteral("SELECT max(%1) FROM %2 WHERE %3 = ? AND \"%4\" = ? AND (%1 % ?) = ?;")
                      .arg(strTime, tableName(), column(DDF_SerialNumber), column(DDF_LogEntryTimeSpan)));
    query.addBindValue(nSerialNr);
    query.addBindValue(nSpan);
    query.addBindValue(nSpanSec);
    // Integer division, so an odd number of span seconds rounds the half down.
    query.addBindValue(nSpanSec / 2);
    // max() always returns one row, and that row is NULL when nothing matches. The null test
    // therefore means there is no grid row, and the debug line appears only when there was a real
    // error.
    if (!query.exec() || !query.next() || query.value(0).isNull()) {
        if (query.lastError().isValid())
            qDebug() << "CSecLogDBBase::newestGridTime:" << query.lastError().text();
        return false;
    }
    nSec = query.value(0).toLongLong();
    return true;
}

int CSecLogDBBase::gridRowsNotRetrieved(int nSpan, int nSerialNr, qint64 nFromSec, qint64 nToSec)
{
    const int nSpanSec = CSecLogUnits::spanSeconds(nSpan);
    if (nSpanSec <= 0)
        return -1;
    const QStringList written = storeColumns();
    QStringList foreign;
    // Collects the table's columns that a retrieval never writes. A value in any of them marks a
    // row that came from elsewhere.
    for (const CDataDict::SColumn& col : CDataDict::instance()->tableColumns(m_nTableId)) {
        if (!written.contains(col.name))
            foreign << QStringLiteral("\"%1\" IS NOT NULL").arg(col.name);
    }
    // Without such columns no row can hold a foreign value, so the count is 0 and no query is run.
    if (foreign.isEmpty())
        return 0;
    const QString strTime = column(DDF_LogTimestamp);
    // BETWEEN includes both ends, so rows at exactly nFromSec and nToSec are counted.
    const QString strStatement = QStringLiteral("SELECT count(*) FROM %2 WHERE %3 = ? AND \"%4\" = ? AND %1 BETWEEN ? AND ? AND (%1 % ?) = ?"
                                                " AND (%5);")
                                     .arg(strTime, tableName(), column(DDF_SerialNumber), column(DDF_LogEntryTimeSpan),
                                          foreign.join(QStringLiteral(" OR ")));
    QSqlQuery query(m_db);
    query.prepare(strStatement);
    // The binding order follows the placeholders: serial number, span, from, to, span seconds,
    // half span.
    for (const QVariant& value : { QVariant(nSerialNr), QVariant(nSpan), QVariant(nFromSec), QVariant(nToSec),
                                   QVariant(nSpanSec), QVariant(nSpanSec / 2) })
        query.addBindValue(value);
    if (!query.exec() || !query.next()) {
        qDebug() << "CSecLogDBBase::gridRowsNotRetrieved:" << query.lastError().text();
        // -1 keeps a failure apart from a real count of zero.
        return -1;
    }
    return query.value(0).toInt();
}

bool CSecLogDBBase::recordsStored(int nSpan, int nCount, QDateTime& time, const FRowValues& rowValues)
{
    // For an invalid span this returns at once and leaves time unchanged.
    if (!CSecLogUnits::isValidSpan(nSpan))
        return false;
    const QVector<int> fields = storeFields();
    QStringList conditions;
    // Every stored column is compared, including the key columns. The count is therefore 1 when
    // the keyed row holds these exact values and 0 otherwise.
    for (const QString& strColumn : storeColumns())
        conditions << QStringLiteral("\"%1\" IS ?").arg(strColumn);
    // IS compares as the insert stored: a number given as text meets the
    // column's numeric affinity, and NULL equals NULL.
    QSqlQuery query(m_db);
    if (!query.prepare(QStringLiteral("SELECT count(*) FROM %1 WHERE ").arg(tableName())
                       + conditions.join(QStringLiteral(" AND ")) + QStringLiteral(";"))) {
        qDebug() << "CSecLogDBBase::recordsStored:" << query.lastError().text();
        return false;
    }
    for (int nIndex = 0; nIndex < nCount; ++nIndex) {
        FieldValues values;
        const bool bStored = rowValues(nIndex, time, values);
        // Time is advanced before the decline test, so a declined record still uses up its period.
        time = time.addSecs(CSecLogUnits::spanSeconds(nSpan));
        if (!bStored)
            continue;
        // Returns at the first record that is missing or differs. time has then moved past that
        // record only, not to the end of the batch.
        if (!bindByField(query, fields, values) || !query.exec() || !query.next() || query.value(0).toInt() != 1)
            return false;
    }
    // Zero records, or only declined ones, count as stored.
    return true;
}

bool CSecLogDBBase::storeRecords(int nSpan, int nCount, QDateTime& time, const FRowValues& rowValues)
{
    const QVector<int> fields = storeFields();
    const QStringList columns = storeColumns();
    // Without a span the records would all get one time stamp and overwrite
    // each other; nothing is stored.
    if (!CSecLogUnits::isValidSpan(nSpan)) {
        qDebug() << "CSecLogDBBase::storeRecords: unknown time span" << nSpan;
        return false;
    }
    // Time is still untouched here, so a failed check leaves the caller's time as it was.
    if (!reopenIfMoved() || !checkWritable())
        return false;
    QStringList placeholders;
    for (int i = 0; i < columns.size(); ++i)
        placeholders << QStringLiteral("?");
    const QString strStatement = QStringLiteral("INSERT OR REPLACE INTO  ") + tableName() + QStringLiteral(" (")
        + columns.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") + placeholders.join(QLatin1Char(','))
        + QStringLiteral(");");
    QSqlQuery query(m_db);
    if (!query.prepare(strStatement)) {
        qDebug() << "CSecLogDBBase::storeRecords:" << strStatement << query.lastError().text();
        return false;
    }
    // One transaction for the batch: one write to disk instead of one per
    // row. What was stored before a failure is still committed, as it was
    // row by row.
    const bool bTransaction = m_db.transaction();
    bool bOk = true;
    // The loop stops at the first failing record. Later records are neither bound nor dated, so
    // time ends one span past the failing record.
    for (int nIndex = 0; nIndex < nCount && bOk; ++nIndex) {
        FieldValues values;
        const bool bStored = rowValues(nIndex, time, values);
        time = time.addSecs(CSecLogUnits::spanSeconds(nSpan));
        if (!bStored)
            continue;
        // A refused record counts as a failure just like a failed insert, and the records after it
        // are not stored.
        if (!bindByField(query, fields, values)) {
            bOk = false;
        } else if (!query.exec()) {
            qDebug() << "CSecLogDBBase::storeRecords:" << query.lastError().text();
            bOk = false;
        }
    }
    // If the transaction could not be opened, each insert stood on its own and there is nothing to
    // commit. If the commit fails, the rollback drops the whole batch and the result is false.
    if (bTransaction && !m_db.commit()) {
        qDebug() << "CSecLogDBBase::storeRecords: commit failed:" << m_db.lastError().text();
        m_db.rollback();
        bOk = false;
    }
    // With no records, or only declined ones, the result is true and nothing is written.
    return bOk;
}
