/*
 * Resolves the static field rows into entries with their texts fixed and answers lookups on them
 * by field index or key. The constructor walks every row once. For each text it takes the
 * catalogue's text where the row names one and a translator lookup otherwise, and it fills the
 * key-to-index hash in the same pass. Every per-field accessor goes through entry(), which checks
 * the index range, so an out-of-range field yields an empty or zero value. keyFields() and
 * tableColumns() derive a log table's schema from the fields' table masks and column names.
 */
#include "DataDict.h"

#include "DataDictData.h"

#include <QCoreApplication>

namespace {

const char* const DictContext = "CDataDict";

QString translated(const char* literal)
{
    // An empty literal has nothing to translate and must not hit the translators.
    if (literal == nullptr || *literal == '\0')
        return QString();
    // The context must equal the one the rows are marked with in QT_TRANSLATE_NOOP; otherwise the
    // translators find nothing and the literal comes back unchanged.
    return QCoreApplication::translate(DictContext, literal);
}

QString catalogueOrTranslated(const char* literal, ECatalogueText entry, ECatalogueLanguage language)
{
    // A row's catalogue entry takes precedence over its literal; only with TC_NoText is the
    // literal sent to the translators.
    return entry != TC_NoText ? catalogueString(entry, language) : translated(literal);
}

} // namespace

CDataDict* CDataDict::instance()
{
    // Thread-safe initialisation; the dictionary stays reachable until the process
    // ends, so it is deliberately never freed.
    static CDataDict* const s_pInstance = new CDataDict(catalogueLanguage());
    return s_pInstance;
}

// Descriptions and units are fixed here in the given language. A translator installed after
// construction therefore reaches only the abbreviations, which plainText() translates at each
// call.
CDataDict::CDataDict(ECatalogueLanguage language, QObject* parent)
    : QObject(parent)
{
    m_Entries.reserve(FieldCount);
    m_FieldIndex.reserve(FieldCount);
    for (int i = 0; i < FieldCount; ++i) {
        const DataDictData::SRow& row = DataDictData::rows[i];
        // Keys are read as Latin-1. If a key were given twice, insert would keep the later index.
        m_FieldIndex.insert(QString::fromLatin1(row.key), i);
        SDataDictEntry e;
        e.description = catalogueOrTranslated(row.description, row.descriptionText, language);
        e.unit = translated(row.unit);
        // The abbreviation is stored as a pointer, not a QString, so that TextAbbreviation and
        // TextAbbreviationRaw can each decode it as UTF-8 when called.
        e.abbreviation = row.abbreviationText != TC_NoText ? catalogueText(row.abbreviationText, language)
                                                           : row.abbreviation;
        e.column = QString::fromLatin1(row.column);
        e.dataType = row.dataType;
        e.tableMask = row.tableMask;
        e.colorGroup = row.colorGroup;
        e.curve = row.curve;
        m_Entries.append(e);
    }
}

const CDataDict::SDataDictEntry* CDataDict::entry(int nDataDictField) const
{
    if (nDataDictField < 0 || nDataDictField >= m_Entries.size())
        return nullptr;
    return &m_Entries.at(nDataDictField);
}

QString CDataDict::plainText(const SDataDictEntry& e, ETextKind kind) const
{
    switch (kind) {
    case TextDescription:
        return e.description;
    case TextAbbreviation:
        // Translated at each call: literal abbreviations follow a translator loaded
        // later; catalogue abbreviations have no entry and keep their build language.
        return translated(e.abbreviation);
    case TextAbbreviationRaw:
        return QString::fromUtf8(e.abbreviation);
    case TextUnit:
        return e.unit;
    case TextColumn:
        return e.column;
    }
    return QString();
}

QString CDataDict::text(int nDataDictField, ETextKind kind, bool bBrackets) const
{
    const SDataDictEntry* e = entry(nDataDictField);
    // Rejects kinds outside the enum's range here; the switch in plainText() covers exactly the
    // five kinds inside it.
    if (e == nullptr || kind < TextDescription || kind > TextColumn)
        return QString();
    const QString result = plainText(*e, kind);
    return bBrackets ? QStringLiteral("(%1)").arg(result) : result;
}

int CDataDict::dataType(int nDataDictField) const
{
    const SDataDictEntry* e = entry(nDataDictField);
    return e ? e->dataType : 0;
}

int CDataDict::tableMask(int nDataDictField) const
{
    const SDataDictEntry* e = entry(nDataDictField);
    return e ? e->tableMask : 0;
}

int CDataDict::colorGroup(int nDataDictField) const
{
    const SDataDictEntry* e = entry(nDataDictField);
    return e ? e->colorGroup : 0;
}

bool CDataDict::isCurve(int nDataDictField) const
{
    const SDataDictEntry* e = entry(nDataDictField);
    return e ? e->curve : false;
}

int CDataDict::fieldIndex(const QString& key) const
{
    // The fallback FieldCount is one past the last valid index. Passing the result straight to
    // text() or dataType() therefore yields an empty or zero value, not a wrong field.
    return m_FieldIndex.value(key, FieldCount);
}

QString CDataDict::sqlType(int nDataType)
{
    switch (nDataType) {
    case DT_Int:
    case DT_Flag:
        return QStringLiteral("int");
    case DT_Real:
        return QStringLiteral("real");
    case DT_Text:
        return QStringLiteral("text");
    default:
        return QString();
    }
}

QVector<int> CDataDict::keyFields(int nTableId) const
{
    QVector<int> keys;
    // Any other id, including a combined mask such as 3, gives no keys, and tableColumns() then
    // gives no columns.
    if (nTableId != TM_ValueLogs && nTableId != TM_SecLogs
        && nTableId != TM_ValueLogs70 && nTableId != TM_SecLogs70)
        return keys;
    // Rows are told apart by their time, their span (secondary logs) and their unit.
    for (int field : { DDF_LogTimestamp, DDF_LogEntryTimeSpan, DDF_SerialNumber }) {
        if ((tableMask(field) & nTableId) != 0)
            keys.append(field);
    }
    return keys;
}

QVector<CDataDict::SColumn> CDataDict::tableColumns(int nTableId) const
{
    const QVector<int> keys = keyFields(nTableId);
    QVector<SColumn> columns;
    if (keys.isEmpty())
        return columns;
    // The keys go first and are skipped in the scan below, so each field appears once.
    QVector<int> fields = keys;
    for (int i = 0; i < FieldCount; ++i) {
        if ((tableMask(i) & nTableId) != 0 && !keys.contains(i))
            fields.append(i);
    }
    for (int field : fields) {
        const SDataDictEntry& e = m_Entries.at(field);
        // Drops fields that have the table's bit but no column name, so a mask bit alone does not
        // create a column.
        if (!e.column.isEmpty())
            columns.append({ field, e.column, sqlType(e.dataType) });
    }
    return columns;
}

QColor colorForGroup(int group)
{
    switch (group) {
    case 1: return QColor(128, 0, 0);
    case 2: return QColor(128, 128, 0);
    case 3: return QColor(0, 128, 0);
    case 4: return QColor(196, 160, 96);
    case 5: return QColor(249, 169, 49);
    default: return QColor(0, 0, 0);
    }
}
