/*
 * Serves the diagrams from the log tables. chooseTable turns a table id into a row filter and a
 * choice between the two rule sets, and both setupModel and setupQuery go through it before
 * building their select. The fields added and removed here, with the time stamp, decide which
 * columns isColumnVisible lets through.
 */
#include "db/GraphicsDB.h"

#include "DataDict.h"
#include "db/SecLogDBBase.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

CGraphicsDB::CGraphicsDB(QObject* parent, CDBMessenger* pMessenger, const QString& strDirectory)
    : CDBBase(0, UIThread2, true, parent, pMessenger, strDirectory)
{
}

// Does nothing and reports success, so opening this view never changes the file.
bool CGraphicsDB::createTable()
{
    return true;
}

bool CGraphicsDB::isColumnVisible(int nDataDictField)
{
    // The time stamp column shows whatever fields are chosen, so each diagram row keeps its time.
    return nDataDictField == DDF_LogTimestamp || m_fields.contains(nDataDictField);
}

void CGraphicsDB::addField(int nDataDictField)
{
    m_fields.insert(nDataDictField);
}

void CGraphicsDB::removeField(int nDataDictField)
{
    m_fields.remove(nDataDictField);
}

// The filter and the rule set of a diagram table; false for any other id.
// Either way the id is the one the columns are chosen for.
bool CGraphicsDB::chooseTable(int nTableId, int span, QString* pFilter, bool* pbRules70)
{
    m_nTableId = nTableId;
    switch (nTableId) {
    case CDataDict::TM_ValueLogs:
    case CDataDict::TM_ValueLogs70:
        // Minute tables give every row, so no filter.
        pFilter->clear();
        break;
    case CDataDict::TM_SecLogs:
    // A secondary-log table gives the rows of one span only, e.g. span 1 gives the day rows.
    case CDataDict::TM_SecLogs70:
        *pFilter = CSecLogDBBase::timeSpanFilter(span);
        break;
    default:
        return false;
    }
    *pbRules70 = nTableId == CDataDict::TM_ValueLogs70 || nTableId == CDataDict::TM_SecLogs70;
    return true;
}

void CGraphicsDB::setupModel(QSqlQueryModel& model, int nSerialNr, int nTableId, int span)
{
    QString strFilter;
    bool bRules70 = false;
    // An unknown id returns before the model is touched, so the model keeps the rows it had.
    if (!chooseTable(nTableId, span, &strFilter, &bRules70))
        return;
    if (bRules70)
        setupQueryModel70(model, nSerialNr, strFilter);
    else
        setupQueryModel(model, nSerialNr, strFilter);
}

bool CGraphicsDB::setupQuery(QSqlQuery& query, int nSerialNr, int nTableId, int span)
{
    QString strFilter;
    bool bRules70 = false;
    if (!chooseTable(nTableId, span, &strFilter, &bRules70))
        return false;
    const QString strStatement = selectStatement(nSerialNr, strFilter, bRules70);
    // A fresh query on this object's connection replaces whatever the caller's query held.
    query = QSqlQuery(m_db);
    query.setForwardOnly(true);
    if (query.exec(strStatement))
        return true;
    // The caller only sees false; the statement and the driver's text go to the debug log.
    qDebug() << "CGraphicsDB::setupQuery: statement failed:" << strStatement << query.lastError().text();
    return false;
}
