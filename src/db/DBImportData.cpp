#include "db/DBImportData.h"

#include "DataDict.h"
#include "FelDelimTextModel.h"
#include "TranslationInstaller.h"
#include "db/DBMessenger.h"
#include "db/DBSqliteStatement.h"
#include "db/ImportCellText.h"
#include "db/ImportProgress.h"
#include "db/ImportTimestampParser.h"
#include "db/SerialNrQuestion.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTranslator>
#include <QVector>

namespace {

using ImportCellText::SCellValue;
using ImportCellText::cellValue;
using ImportCellText::isNumberText;

QString column(int nField)
{
    return CDataDict::instance()->text(nField, CDataDict::TextColumn);
}

// Older header texts and the names they are looked up under.
QString renamedHeader(const QString& strHeader)
{
    static const QHash<QString, QString> renames = {
        { "SVB", "EVB" },
        { "VST", "LST" },
        { "SK", "KU" },
        { "TET", "TEX" },
        { "HET", "HEX" },
        { "SC", "CA" },
        { "DC2", "DC2R" },
        { "VGZ", "LGZ" },
        { "VGA", "LGA" },
        { "DSeM", "DSE" },
        { "AQE", "QEA" },
        { "AQS", "QSA" },
        { "DCO2I", "DC2I" },
        { "DHuCO2I", "DHCI" },
    };
    return renames.value(strHeader, strHeader);
}

// The abbreviation part of a display header ("TEX\n[°C]" -> "TEX").
QString headerName(const CFelDelimTextModel& model, int nColumn)
{
    const QString strHeader = model.headerData(nColumn, Qt::Horizontal, Qt::DisplayRole).toString();
    const int nBreak = strHeader.indexOf(QLatin1Char('\n'));
    return nBreak < 0 ? strHeader : strHeader.left(nBreak);
}

// The columns the header line names; rows longer than it widen the model.
// A separator at the end of the header line names no column.
int headerColumnCount(const CFelDelimTextModel& model)
{
    int nColumns = model.columnCount();
    while (nColumns > 0 && model.headerData(nColumns - 1, Qt::Horizontal, Qt::DisplayRole).toString().isEmpty())
        --nColumns;
    return nColumns;
}

// Fields beyond the header that hold nothing: separators at the line's end.
bool onlyEmptyFieldsFrom(const CFelDelimTextRow& row, int nFirst)
{
    for (int i = nFirst; i < row.size(); ++i) {
        if (row.isLatin1() ? !row.latin1Field(i).isEmpty() : !row.field(i).isEmpty())
            return false;
    }
    return true;
}

// A cell of an untrusted file may be huge; messages show its beginning only.
QString shortened(const QString& strText)
{
    const int MaxShown = 60;
    return strText.size() <= MaxShown ? strText : strText.left(MaxShown) + QStringLiteral("...");
}

// Binds a cell; false when a number column holds something that is no number.
template <typename Text>
bool bindCellText(CDBSqliteStatement& statement, int nParameter, const Text& text, bool bNumericColumn)
{
    const SCellValue value = cellValue(text, bNumericColumn);
    switch (value.kind) {
    case SCellValue::Integer: statement.bindInt64(nParameter, value.nInteger); return true;
    case SCellValue::Null: statement.bindNull(nParameter); return true;
    case SCellValue::Text: break;
    }
    bool bComma = false;
    if (bNumericColumn && !isNumberText(text, bComma))
        return false;
    if (bComma)
        statement.bindText(nParameter, QString(text).replace(QLatin1Char(','), QLatin1Char('.')));
    else
        statement.bindText(nParameter, text);
    return true;
}

// Hands texts on after the progress display is gone.
class CProgressClosingMessenger : public CDBMessenger
{
public:
    CProgressClosingMessenger(CDBMessenger* pMessenger, CImportProgress* pProgress)
        : m_pMessenger(pMessenger)
        , m_pProgress(pProgress)
    {
    }
    void warning(const QString& strText) override
    {
        finishProgress();
        m_pMessenger->warning(strText);
    }
    void critical(const QString& strText) override
    {
        finishProgress();
        m_pMessenger->critical(strText);
    }

private:
    void finishProgress()
    {
        if (m_pProgress)
            m_pProgress->finish();
    }
    CDBMessenger* m_pMessenger;
    CImportProgress* m_pProgress;
};

} // namespace

// The locals of one import.
struct CDBImportData::SPlan
{
    // One bound value of every row: the field, its file column (-1: the
    // serial number asked for) and the statement's parameter.
    struct SBinding
    {
        int nField;
        int nColumn;
        int nParameter;
        bool bNumeric;
    };

    QMap<int, int> fieldToColumn;
    QVector<SBinding> bindings; // in ascending field index
    int nSpanParameter = 0;
    int nMinuteParameter = 0; // the minute a row's time stamp names
    int nRankParameter = 0;   // rows of that minute before it in the file
    int nHeaderColumns = 0;
    QStringList headers; // by file column, for messages
    QStringList columns;
    QStringList placeholders;
    QString strTable;
    int nSpan = -1;
    int nSerialNr = -1;
    bool bHavePrevious = false;
    qint64 nPreviousParsed = 0;
    qint64 nPreviousStored = 0;
    CImportTimestampParser parser;
    int nNew = 0;
    int nExisting = 0;
};

CDBImportData::CDBImportData(CDBMessenger* pMessenger, CSerialNrQuestion* pQuestion, const QString& connectionName,
                             QObject* parent)
    : QObject(parent)
    , m_pMessenger(pMessenger ? pMessenger : CDBMessenger::processDefault())
    , m_pQuestion(pQuestion)
    , m_strConnection(connectionName)
{
    const CDataDict* pDict = CDataDict::instance();
    m_placeholders.reserve(CDataDict::FieldCount);
    m_numeric.reserve(CDataDict::FieldCount);
    for (int nField = 0; nField < CDataDict::FieldCount; ++nField) {
        m_placeholders << QLatin1Char(':') + column(nField);
        const int nType = pDict->dataType(nField);
        m_numeric << (nType == CDataDict::DT_Int || nType == CDataDict::DT_Flag || nType == CDataDict::DT_Real);
    }
}

bool CDBImportData::importFile(const QString& strFileName, CImportProgress* pProgress)
{
    m_bDatabaseFailed = false;
    QFile file(strFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        warn(tr("Unable to open file '%1'.\n%2").arg(strFileName, file.errorString()));
        return false;
    }
    CFelDelimTextModel model;
    if (!model.readDelimited(&file)) {
        warn(tr("Unable to read file '%1'.\n%2").arg(strFileName, model.errorString()));
        return false;
    }
    file.close();
    return importRows(model, QModelIndex(), pProgress);
}

bool CDBImportData::importRows(CFelDelimTextModel& model, const QModelIndex& parent, CImportProgress* pProgress)
{
    m_nNewRows = 0;
    m_nExistingRows = 0;
    m_bDatabaseFailed = false;
    // A message box must not find the progress dialog on top of it.
    m_pProgress = pProgress;
    const bool bOk = importPlanned(model, parent);
    if (pProgress)
        pProgress->finish();
    m_pProgress = nullptr;
    return bOk;
}

bool CDBImportData::importPlanned(CFelDelimTextModel& model, const QModelIndex& parent)
{
    if (!model.decodingProblem().isEmpty()) {
        warn(tr("Unable to import the file.\n%1").arg(model.decodingProblem()));
        return false;
    }
    SPlan plan;
    if (!checkRowCount(model, parent) || !makePlan(model, parent, plan))
        return false;
    if (m_pProgress)
        m_pProgress->setLabelText(tr("Writing data into database..."));
    QSqlDatabase db = QSqlDatabase::database(m_strConnection, false);
    CProgressClosingMessenger messenger(m_pMessenger, m_pProgress);
    if (!CDBBase::reopenIfMoved(db, &messenger)) {
        m_bDatabaseFailed = true;
        return false;
    }
    // Without a transaction the rows would be written one by one and a
    // failure would leave half a file behind: refuse instead.
    if (!db.transaction()) {
        m_bDatabaseFailed = true;
        warn(tr("Error on starting a database transaction: '%1'").arg(db.lastError().text()));
        return false;
    }
    bool bOk = false;
    {
        CDBSqliteStatement statement(db);
        const QString strStatement = insertStatement(plan);
        if (!statement.prepare(strStatement) || !findParameters(statement, plan)) {
            qDebug() << "CDBImportData::importData:" << strStatement << statement.lastError();
            m_bDatabaseFailed = true;
            warn(tr("Error on preparing the SQL statement: '%1'").arg(statement.lastError()));
        } else {
            bOk = writeRows(model, statement, plan);
        }
    }
    if (!bOk) {
        db.rollback();
        return false;
    }
    m_bDatabaseFailed = true; // unless the commit succeeds
    if (!db.commit())
        return fail(db, tr("Error on inserting an SQL record: '%1'").arg(db.lastError().text()));
    m_nNewRows = plan.nNew;
    m_nExistingRows = plan.nExisting;
    m_bDatabaseFailed = false;
    return true;
}

// A row goes in only when its unit (and span) has fewer rows in the minute
// its time stamp names than the file has rows of that minute up to it. A file
// carries minutes, the rows carry seconds (quarter-hour rows lie 30 s past the
// minute, rows of one minute are kept a second apart), so a file exported
// from the database and imported again finds every row already there; the
// stored row stays as it is.
QString CDBImportData::insertStatement(const SPlan& plan) const
{
    const QString strTime = column(DDF_LogTimestamp);
    QString strSameUnit = QStringLiteral("%1 = %2").arg(column(DDF_SerialNumber), m_placeholders.at(DDF_SerialNumber));
    if (plan.nSpan >= 0)
        strSameUnit += QStringLiteral(" AND \"%1\" = %2").arg(column(DDF_LogEntryTimeSpan), m_placeholders.at(DDF_LogEntryTimeSpan));
    return QStringLiteral("INSERT OR IGNORE INTO %1 (%2) SELECT %3 WHERE (SELECT count(*) FROM %1 WHERE %4"
                          " AND %5 >= :ImportMinute AND %5 < :ImportMinute + 60) <= :ImportRank")
        .arg(plan.strTable, plan.columns.join(QLatin1Char(',')), plan.placeholders.join(QLatin1Char(',')),
             strSameUnit, strTime);
}

// Columns and placeholders of the statement: the file's fields in ascending
// field index, then the span (secondary logs) and the asked serial number
// when the file has none.
bool CDBImportData::makePlan(CFelDelimTextModel& model, const QModelIndex& parent, SPlan& plan)
{
    if (!mapColumns(model, parent, plan.fieldToColumn))
        return false;
    for (auto it = plan.fieldToColumn.cbegin(); it != plan.fieldToColumn.cend(); ++it) {
        plan.columns << column(it.key());
        plan.placeholders << m_placeholders.at(it.key());
    }
    plan.nHeaderColumns = headerColumnCount(model);
    for (int c = 0; c < plan.nHeaderColumns; ++c)
        plan.headers << shortened(headerName(model, c));
    chooseTable(model, plan);
    if (!checkColumnsOfTable(plan))
        return false;
    if (plan.nSpan >= 0) {
        plan.columns << column(DDF_LogEntryTimeSpan);
        plan.placeholders << m_placeholders.at(DDF_LogEntryTimeSpan);
    }
    if (!plan.fieldToColumn.contains(DDF_SerialNumber)) {
        plan.fieldToColumn.insert(DDF_SerialNumber, -1);
        plan.columns << column(DDF_SerialNumber);
        plan.placeholders << m_placeholders.at(DDF_SerialNumber);
    }
    return true;
}

bool CDBImportData::checkRowCount(const CFelDelimTextModel& model, const QModelIndex& parent)
{
    const int nRows = model.rowCount(parent);
    if (nRows >= 3)
        return true;
    warn(tr("The file has only %1 data rows below its header line; at least 3 are needed. The spacing of the "
            "first time stamps tells minute values from quarter-hour, day and month values, so a file needs a "
            "header line and at least 3 rows of values.")
             .arg(nRows));
    return false;
}

bool CDBImportData::mapColumns(CFelDelimTextModel& model, const QModelIndex& parent, QMap<int, int>& fieldToColumn)
{
    const int nColumns = parent.isValid() ? 0 : headerColumnCount(model);
    QTranslator english;
    QTranslator german;
    for (const auto& locale : { std::make_pair(&english, "en"), std::make_pair(&german, "de") }) {
        if (!CTranslationInstaller::loadCommon(*locale.first, QLatin1String(locale.second))) {
            warn(QCoreApplication::translate("main", "Unable to load translations for locale '%1'.")
                     .arg(QLatin1String(locale.second)));
            return false;
        }
    }
    const QString strFirst = nColumns > 0 ? headerName(model, 0) : QString();
    QHash<QString, int> fieldOfName;
    if (!fieldNames(strFirst, english, german, fieldOfName)) {
        warn(tr("Unknown file format of CSV file."));
        return false;
    }
    fieldToColumn.clear();
    for (int nColumn = 0; nColumn < nColumns; ++nColumn) {
        const QString strHeader = headerName(model, nColumn);
        // The first header was recognised as the time stamp, in any case.
        const int nField = nColumn == 0 ? int(DDF_LogTimestamp) : fieldOfName.value(renamedHeader(strHeader), -1);
        if (nField < 0) {
            warn(tr("Unknown column '%1'").arg(shortened(strHeader)));
            return false;
        }
        // Computed values (air density, heat recovery...) have no column.
        if (!column(nField).isEmpty())
            fieldToColumn[nField] = nColumn;
    }
    return true;
}

// Recognises the file's language by its first header, the time stamp's
// abbreviation, and gives the field of every abbreviation in that language.
// Abbreviations from the text catalogue follow its language, the others the
// translator. Where fields share an abbreviation, one with a database column
// wins (the software version "SWV" is stored by field 90, not by field 57).
// A program that ran without the translator wrote the untranslated text.
bool CDBImportData::fieldNames(const QString& strFirstHeader, QTranslator& english, QTranslator& german,
                               QHash<QString, int>& fieldOfName)
{
    const QByteArray timeAbbreviation = CDataDict::instance()->text(DDF_LogTimestamp, CDataDict::TextAbbreviationRaw).toUtf8();
    QTranslator* pTranslator = &german;
    ECatalogueLanguage language = ECatalogueLanguage::German;
    if (strFirstHeader.compare(translatedAbbreviation(german, timeAbbreviation.constData()), Qt::CaseInsensitive)
        != 0) {
        if (strFirstHeader.compare(translatedAbbreviation(english, timeAbbreviation.constData()), Qt::CaseInsensitive)
            != 0)
            return false;
        pTranslator = &english;
        language = ECatalogueLanguage::English;
    }
    const CDataDict dict(language);
    auto addNames = [&](bool bWithColumn, bool bTranslated) {
        for (int nField = 0; nField < CDataDict::FieldCount; ++nField) {
            if (column(nField).isEmpty() == bWithColumn)
                continue;
            const QString strRaw = dict.text(nField, CDataDict::TextAbbreviationRaw);
            const QString strName = bTranslated ? translatedAbbreviation(*pTranslator, strRaw.toUtf8().constData()) : strRaw;
            if (!strName.isEmpty() && !fieldOfName.contains(strName))
                fieldOfName.insert(strName, nField);
        }
    };
    addNames(true, true);
    addNames(false, true);
    addNames(true, false);
    addNames(false, false);
    return true;
}

// The spacing of the first two rows tells the kind of data: minute values,
// or secondary-log entries of a quarter hour, a day or a month.
void CDBImportData::chooseTable(const CFelDelimTextModel& model, SPlan& plan) const
{
    const int nTimeColumn = plan.fieldToColumn.value(DDF_LogTimestamp, 0);
    qint64 t0 = 0;
    qint64 t1 = 0;
    const bool bValid = parseTimestamp(model.cell(0, nTimeColumn), t0) && parseTimestamp(model.cell(1, nTimeColumn), t1);
    const qint64 d = bValid ? t1 - t0 : 0;
    if (d <= 600) {
        plan.strTable = CDBBase::tableName(CDataDict::TM_ValueLogs);
        plan.nSpan = -1;
        return;
    }
    plan.strTable = CDBBase::tableName(CDataDict::TM_SecLogs);
    if (d <= 72000)
        plan.nSpan = 0;
    else if (d <= 2160000)
        plan.nSpan = 1;
    else
        plan.nSpan = 2;
}

// A column the chosen table lacks (a file of the 70 family, or one whose
// time stamps were taken for another table) is told by its name.
bool CDBImportData::checkColumnsOfTable(const SPlan& plan)
{
    const int nTableId = plan.nSpan < 0 ? int(CDataDict::TM_ValueLogs) : int(CDataDict::TM_SecLogs);
    QSet<QString> tableColumns;
    for (const CDataDict::SColumn& col : CDataDict::instance()->tableColumns(nTableId))
        tableColumns.insert(col.name);
    // In the order of the file, so that the first such column is named.
    QMap<int, int> fieldOfColumn;
    for (auto it = plan.fieldToColumn.cbegin(); it != plan.fieldToColumn.cend(); ++it)
        fieldOfColumn.insert(it.value(), it.key());
    for (auto it = fieldOfColumn.cbegin(); it != fieldOfColumn.cend(); ++it) {
        if (tableColumns.contains(column(it.value())))
            continue;
        const QString strKind = plan.nSpan < 0 ? tr("minute values") : tr("quarter-hour, day and month values");
        warn(tr("Column %1 (%2) of the file is not a column of the %3 of the Zyvent100 log, which the spacing of "
                "the first time stamps calls for: the file is not an export of a Zyvent100 log page. Nothing was "
                "imported.")
                 .arg(it.key() + 1)
                 .arg(plan.headers.value(it.key()), strKind));
        return false;
    }
    return true;
}

// Every placeholder of the plan is in the statement: a missing one would
// leave its column NULL in every row without a word.
bool CDBImportData::findParameters(const CDBSqliteStatement& statement, SPlan& plan) const
{
    plan.bindings.clear();
    for (auto it = plan.fieldToColumn.cbegin(); it != plan.fieldToColumn.cend(); ++it) {
        const int nParameter = statement.parameterIndex(m_placeholders.at(it.key()));
        if (nParameter == 0)
            return false;
        plan.bindings.append({ it.key(), it.value(), nParameter, m_numeric.at(it.key()) });
    }
    plan.nSpanParameter = plan.nSpan >= 0 ? statement.parameterIndex(m_placeholders.at(DDF_LogEntryTimeSpan)) : 0;
    plan.nMinuteParameter = statement.parameterIndex(QStringLiteral(":ImportMinute"));
    plan.nRankParameter = statement.parameterIndex(QStringLiteral(":ImportRank"));
    return (plan.nSpan < 0 || plan.nSpanParameter > 0) && plan.nMinuteParameter > 0 && plan.nRankParameter > 0;
}

bool CDBImportData::writeRows(const CFelDelimTextModel& model, CDBSqliteStatement& statement, SPlan& plan)
{
    const int nRows = model.rowCount();
    for (int nRow = 0; nRow < nRows; ++nRow) {
        const CFelDelimTextRow& row = model.textRow(nRow);
        if (!checkFieldCount(model, row, nRow, plan) || !bindRow(model, row, nRow, statement, plan))
            return false;
        if (plan.nSpan != -1)
            statement.bindInt64(plan.nSpanParameter, plan.nSpan);
        if (!statement.execute()) {
            qDebug() << "CDBImportData::importData: row" << nRow << statement.lastError();
            m_bDatabaseFailed = true;
            warn(tr("Error on inserting an SQL record: '%1'").arg(statement.lastError()));
            return false;
        }
        if (statement.changes() > 0)
            ++plan.nNew;
        else
            ++plan.nExisting;
        if (m_pProgress) {
            if (m_pProgress->wasCanceled())
                return false;
            m_pProgress->setValue(nRow);
        }
    }
    return true;
}

// The writer pads every row to the header's width, so a row of another
// width was cut off (a file that ends in the middle of a row) or belongs
// to no column.
bool CDBImportData::checkFieldCount(const CFelDelimTextModel& model, const CFelDelimTextRow& row, int nRow,
                                    const SPlan& plan)
{
    const int nFields = row.size();
    if (nFields == plan.nHeaderColumns
        || (nFields > plan.nHeaderColumns && onlyEmptyFieldsFrom(row, plan.nHeaderColumns)))
        return true;
    if (nFields < plan.nHeaderColumns)
        warn(tr("Line %1 of the file has %2 fields, but its header line names %3 columns: the row is incomplete "
                "(was the file cut off?). Nothing was imported.")
                 .arg(fileLine(model, nRow))
                 .arg(nFields)
                 .arg(plan.nHeaderColumns));
    else
        warn(tr("Line %1 of the file has %2 fields, but its header line names only %3 columns. Nothing was "
                "imported.")
                 .arg(fileLine(model, nRow))
                 .arg(nFields)
                 .arg(plan.nHeaderColumns));
    return false;
}

// The line of a data row as an editor counts it: the header line and every
// line break inside quoted cells before it count too.
int CDBImportData::fileLine(const CFelDelimTextModel& model, int nRow)
{
    int nLine = 1;
    for (int c = 0; c < model.columnCount(); ++c)
        nLine += model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().count(QLatin1Char('\n'));
    for (int r = 0; r < nRow; ++r) {
        const CFelDelimTextRow& row = model.textRow(r);
        for (int c = 0; c < row.size(); ++c)
            nLine += row.field(c).count(QLatin1Char('\n'));
    }
    return nLine + nRow + 1;
}

void CDBImportData::warnNoNumber(const CFelDelimTextModel& model, const CFelDelimTextRow& row, int nRow,
                                 int nColumn, const SPlan& plan)
{
    warn(tr("Line %1 of the file, column %2 (%3): '%4' is not a number. Nothing was imported.")
             .arg(fileLine(model, nRow))
             .arg(nColumn + 1)
             .arg(plan.headers.value(nColumn), shortened(row.field(nColumn))));
}

bool CDBImportData::bindRow(const CFelDelimTextModel& model, const CFelDelimTextRow& row, int nRow,
                            CDBSqliteStatement& statement, SPlan& plan)
{
    for (const SPlan::SBinding& binding : qAsConst(plan.bindings)) {
        if (binding.nColumn < 0) {
            plan.nSerialNr = askSerialNr(plan.nSerialNr);
            if (plan.nSerialNr < 0)
                return false;
            statement.bindInt64(binding.nParameter, plan.nSerialNr);
        } else if (binding.nField == DDF_LogTimestamp) {
            if (!bindTimestamp(row, nRow, binding.nColumn, binding.nParameter, statement, plan))
                return false;
        } else if (binding.nField == DDF_SerialNumber
                   && (row.isLatin1() ? row.latin1Field(binding.nColumn).isEmpty()
                                      : row.field(binding.nColumn).isEmpty())) {
            // A row of no unit would be stored as a new row at every import.
            warn(tr("Line %1 of the file, column %2 (%3): the serial number is missing. Nothing was imported.")
                     .arg(fileLine(model, nRow))
                     .arg(binding.nColumn + 1)
                     .arg(plan.headers.value(binding.nColumn)));
            return false;
        } else {
            const bool bBound = row.isLatin1()
                ? bindCellText(statement, binding.nParameter, row.latin1Field(binding.nColumn), binding.bNumeric)
                : bindCellText(statement, binding.nParameter, row.field(binding.nColumn), binding.bNumeric);
            if (!bBound) {
                warnNoNumber(model, row, nRow, binding.nColumn, plan);
                return false;
            }
        }
    }
    return true;
}

bool CDBImportData::bindTimestamp(const CFelDelimTextRow& row, int nRow, int nColumn, int nParameter,
                                  CDBSqliteStatement& statement, SPlan& plan)
{
    qint64 nTime = 0;
    const bool bParsed = row.isLatin1() ? plan.parser.parse(row.latin1Field(nColumn), nTime)
                                        : plan.parser.parse(row.field(nColumn), nTime);
    if (!bParsed) {
        warn(tr("Row %1 of the file was refused: its time stamp '%2' is not a date and time of the form "
                "dd.MM.yyyy HH:mm. Nothing was imported.")
                 .arg(nRow + 1)
                 .arg(shortened(row.field(nColumn))));
        return false;
    }
    // Rows that share a time stamp are kept one second apart instead of
    // replacing each other.
    const qint64 nParsed = nTime;
    if (plan.bHavePrevious && nParsed == plan.nPreviousParsed)
        nTime = plan.nPreviousStored + 1;
    plan.bHavePrevious = true;
    plan.nPreviousParsed = nParsed;
    plan.nPreviousStored = nTime;
    statement.bindInt64(nParameter, nTime);
    statement.bindInt64(plan.nMinuteParameter, nParsed);
    statement.bindInt64(plan.nRankParameter, nTime - nParsed);
    return true;
}

void CDBImportData::bindImportValue(QSqlQuery& query, int nDataDictField, QVariant& value)
{
    if (nDataDictField < 0 || nDataDictField >= m_placeholders.size())
        return;
    if (value.type() == QVariant::String) {
        const QString strText = value.toString();
        const SCellValue cell = cellValue(strText, m_numeric.at(nDataDictField));
        bool bComma = false;
        if (cell.kind == SCellValue::Integer)
            value = cell.nInteger;
        else if (cell.kind == SCellValue::Null)
            value = QVariant();
        else if (m_numeric.at(nDataDictField) && isNumberText(strText, bComma) && bComma)
            value = QString(strText).replace(QLatin1Char(','), QLatin1Char('.'));
    }
    query.bindValue(m_placeholders.at(nDataDictField), value, QSql::In);
}

int CDBImportData::askSerialNr(int nSerialNr)
{
    if (nSerialNr >= 0)
        return nSerialNr;
    if (!m_pQuestion) {
        qDebug() << "CDBImportData::askSerialNr: nobody to ask, import cancelled";
        return -1;
    }
    return qMax(-1, m_pQuestion->askSerialNr());
}

QString CDBImportData::translatedAbbreviation(QTranslator& translator, const char* abbreviation)
{
    const QString strTranslated = translator.translate("CDataDict", abbreviation);
    return strTranslated.isEmpty() ? QString::fromUtf8(abbreviation) : strTranslated;
}

bool CDBImportData::parseTimestamp(const QString& strText, qint64& nUnixTime)
{
    CImportTimestampParser parser;
    return parser.parse(strText, nUnixTime);
}

bool CDBImportData::fail(QSqlDatabase& db, const QString& strText)
{
    db.rollback();
    warn(strText);
    return false;
}

QString CDBImportData::summaryText(int nNew, int nExisting)
{
    return tr("Import finished: %1 new rows were stored, %2 rows were already there.").arg(nNew).arg(nExisting);
}

void CDBImportData::warn(const QString& strText)
{
    qDebug() << "CDBImportData:" << strText;
    if (m_pProgress)
        m_pProgress->finish();
    m_pMessenger->warning(strText);
}
