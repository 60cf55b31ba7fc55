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

bool CGraphicsDB::createTable()
{
    return true;
}

bool CGraphicsDB::isColumnVisible(int nDataDictField)
{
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

void CGraphicsDB::setupModel(QSqlQueryModel& model, int nSerialNr, int nTableId, int span)
{
    switch (nTableId) {
    case CDataDict::TM_ValueLogs:
        m_nTableId = nTableId;
        setupQueryModel(model, nSerialNr, QString());
        break;
    case CDataDict::TM_SecLogs:
        m_nTableId = nTableId;
        setupQueryModel(model, nSerialNr, CSecLogDBBase::timeSpanFilter(span));
        break;
    case CDataDict::TM_ValueLogs70:
        m_nTableId = nTableId;
        setupQueryModel70(model, nSerialNr, QString());
        break;
    case CDataDict::TM_SecLogs70:
        m_nTableId = nTableId;
        setupQueryModel70(model, nSerialNr, CSecLogDBBase::timeSpanFilter(span));
        break;
    default:
        m_nTableId = nTableId;
        break;
    }
}

bool CGraphicsDB::setupQuery(QSqlQuery& query, int nSerialNr, int nTableId, int span)
{
    QString strStatement;
    switch (nTableId) {
    case CDataDict::TM_ValueLogs:
        m_nTableId = nTableId;
        strStatement = selectStatement(nSerialNr, QString(), false);
        break;
    case CDataDict::TM_SecLogs:
        m_nTableId = nTableId;
        strStatement = selectStatement(nSerialNr, CSecLogDBBase::timeSpanFilter(span), false);
        break;
    case CDataDict::TM_ValueLogs70:
        m_nTableId = nTableId;
        strStatement = selectStatement(nSerialNr, QString(), true);
        break;
    case CDataDict::TM_SecLogs70:
        m_nTableId = nTableId;
        strStatement = selectStatement(nSerialNr, CSecLogDBBase::timeSpanFilter(span), true);
        break;
    default:
        m_nTableId = nTableId;
        return false;
    }
    query = QSqlQuery(m_db);
    query.setForwardOnly(true);
    if (query.exec(strStatement))
        return true;
    qDebug() << "CGraphicsDB::setupQuery: statement failed:" << strStatement << query.lastError().text();
    return false;
}
