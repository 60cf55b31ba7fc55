#include "db/DBExport.h"

#include "FelDelimTextModel.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QVariant>

#include <sqlite3.h>

namespace {

void copyHeaders(QSqlQueryModel& queryModel, CFelDelimTextModel& textModel)
{
    const int nColumns = queryModel.columnCount();
    if (nColumns > 0)
        textModel.insertColumns(0, nColumns);
    for (int c = 0; c < nColumns; ++c)
        textModel.setHeaderData(c, Qt::Horizontal, queryModel.headerData(c, Qt::Horizontal, Qt::DisplayRole),
                                Qt::DisplayRole);
}

// The file behind the model's connection, for messages.
QString databaseFile(const QSqlQuery& query)
{
    const QSqlDriver* pDriver = query.driver();
    const QVariant handle = pDriver ? pDriver->handle() : QVariant();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        sqlite3* pDb = *static_cast<sqlite3* const*>(handle.constData());
        if (pDb)
            return QString::fromUtf8(sqlite3_db_filename(pDb, "main"));
    }
    return QString();
}

// Through the model itself: for a statement with bound values, which cannot
// be run again from its text.
bool copyRowsFromModel(QSqlQueryModel& queryModel, CFelDelimTextModel& textModel, QSqlError& error)
{
    while (queryModel.canFetchMore())
        queryModel.fetchMore();
    const int nColumns = queryModel.columnCount();
    QStringList fields;
    for (int r = 0; r < queryModel.rowCount(); ++r) {
        fields.clear();
        for (int c = 0; c < nColumns; ++c)
            fields << queryModel.data(queryModel.index(r, c), Qt::DisplayRole).toString();
        textModel.appendRow(fields);
    }
    error = queryModel.lastError();
    return !error.isValid();
}

// A fresh forward-only result on the model's connection: rows are read once
// and dropped, instead of being cached by the model and copied.
bool copyRowsForwardOnly(QSqlQueryModel& queryModel, CFelDelimTextModel& textModel, QSqlError& error)
{
    QSqlQuery query = queryModel.query();
    const QString strStatement = query.lastQuery();
    query.clear();
    query.setForwardOnly(true);
    if (!query.exec(strStatement)) {
        error = query.lastError();
        qDebug() << "CDBExport: statement failed:" << strStatement << error.text();
        return false;
    }
    const int nColumns = query.record().count();
    QStringList fields;
    while (query.next()) {
        fields.clear();
        for (int c = 0; c < nColumns; ++c)
            fields << query.value(c).toString();
        textModel.appendRow(fields);
    }
    // next() is false at the end and on a page it cannot read alike.
    error = query.lastError();
    if (error.isValid())
        qDebug() << "CDBExport: reading the rows failed:" << strStatement << error.text();
    return !error.isValid();
}

} // namespace

bool CDBExport::fillTextModel(QSqlQueryModel& queryModel, CFelDelimTextModel& textModel, QString* pstrError)
{
    textModel.removeRows(0, textModel.rowCount());
    textModel.removeColumns(0, textModel.columnCount());
    copyHeaders(queryModel, textModel);
    const QSqlQuery query = queryModel.query();
    if (query.lastQuery().isEmpty())
        return true;
    QSqlError error = queryModel.lastError();
    if (!error.isValid()) {
        const bool bOk = query.boundValues().isEmpty() ? copyRowsForwardOnly(queryModel, textModel, error)
                                                       : copyRowsFromModel(queryModel, textModel, error);
        if (bOk)
            return true;
    }
    // No file of rows that only looks like an export: a database that cannot
    // be read is said, with the file and SQLite's words.
    textModel.removeRows(0, textModel.rowCount());
    if (pstrError)
        *pstrError = tr("Unable to read the log database '%1'.\n%2")
                         .arg(databaseFile(query), error.databaseText().isEmpty() ? error.text() : error.databaseText());
    return false;
}

bool CDBExport::writeFile(CFelDelimTextModel& textModel, const QString& strFileName, QString& strError,
                          bool* pbOpened)
{
    // A device or a pipe is written into: a save file would put a new
    // regular file in its place (which root may do to /dev/full).
    const QFileInfo info(strFileName);
    if (info.exists() && !info.isFile())
        return writeDevice(textModel, strFileName, strError, pbOpened);
    QSaveFile file(strFileName);
    const bool bOpened = file.open(QIODevice::WriteOnly);
    if (pbOpened)
        *pbOpened = bOpened;
    if (!bOpened) {
        strError = file.errorString();
        return false;
    }
    if (!textModel.writeDelimited(&file)) {
        strError = textModel.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        strError = file.errorString();
        return false;
    }
    return true;
}

bool CDBExport::writeDevice(CFelDelimTextModel& textModel, const QString& strFileName, QString& strError,
                            bool* pbOpened)
{
    QFile file(strFileName);
    const bool bOpened = file.open(QIODevice::WriteOnly);
    if (pbOpened)
        *pbOpened = bOpened;
    if (!bOpened) {
        strError = file.errorString();
        return false;
    }
    // The last block is taken by the buffer; only flushing it tells that
    // the device took it ("No space left on device").
    if (!textModel.writeDelimited(&file)) {
        strError = file.error() != QFileDevice::NoError ? file.errorString() : textModel.errorString();
        return false;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        strError = file.errorString();
        return false;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        strError = file.errorString();
        return false;
    }
    return true;
}

bool CDBExport::exportToFile(QSqlQueryModel& queryModel, const QString& strFileName, QString& strError)
{
    CFelDelimTextModel textModel;
    if (!fillTextModel(queryModel, textModel, &strError))
        return false;
    if (writeFile(textModel, strFileName, strError))
        return true;
    strError = tr("Unable to write file '%1'.\n%2").arg(strFileName, strError);
    return false;
}
