/*
 * Holds a table of strings as a header list, rows that may be shorter than the column count, and
 * m_nColumns, the widest of them. Edits go through the QAbstractTableModel overrides, which check
 * bounds and emit the matching begin/end or changed signals. readDelimited hands the device to
 * readRows, which feeds each block through CFelDelimTextDecoder into CFelDelimTextReader. Only
 * when the whole file parses does it reset the model with the new rows. writeDelimited sends the
 * header and each row through CFelDelimTextWriter, and fail stores the user-facing error and logs
 * it.
 */
#include "FelDelimTextModel.h"

#include "FelDelimTextDecoder.h"
#include "FelDelimTextWriter.h"

#include <QDebug>
#include <QIODevice>
#include <QTextCodec>

#include <climits>

CFelDelimTextModel::CFelDelimTextModel(QObject* pParent)
    : QAbstractTableModel(pParent)
{
}

// UserRole counts as text too, so display, edit and user role all give the same string; any other
// role gets an invalid variant or a refusal.
bool CFelDelimTextModel::isTextRole(int role)
{
    return role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::UserRole;
}

int CFelDelimTextModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: any valid parent has no children, as Qt views expect.
    return parent.isValid() ? 0 : m_rows.size();
}

int CFelDelimTextModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_nColumns;
}

QVariant CFelDelimTextModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !isTextRole(role) || index.column() >= m_nColumns)
        return QVariant();
    // A null string means the row ends before this column; an invalid QVariant, not an empty
    // string, lets callers tell a missing field from an empty one.
    const QString text = cell(index.row(), index.column());
    return text.isNull() ? QVariant() : QVariant(text);
}

QVariant CFelDelimTextModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The header may be shorter than m_nColumns when rows are wider than the header row; sections
    // past its end give an invalid variant.
    if (orientation != Qt::Horizontal || !isTextRole(role) || section < 0 || section >= m_header.size())
        return QVariant();
    return m_header.at(section);
}

bool CFelDelimTextModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !isTextRole(role))
        return false;
    return setCell(index.row(), index.column(), value);
}

bool CFelDelimTextModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                                       int role)
{
    if (orientation != Qt::Horizontal || !isTextRole(role) || section < 0 || section >= m_nColumns)
        return false;
    // Pads with null strings, e.g. a header of 2 texts and section 4 grows to 5 entries, with
    // entries 2 and 3 null.
    while (m_header.size() <= section)
        m_header.append(QString());
    m_header[section] = value.toString();
    emit headerDataChanged(Qt::Horizontal, section, section);
    return true;
}

bool CFelDelimTextModel::insertRows(int row, int count, const QModelIndex& parent)
{
    // The overflow check keeps the new size within int; with 10 rows, count may be at most INT_MAX
    // - 10.
    if (parent.isValid() || row < 0 || row > m_rows.size() || count <= 0 || count > INT_MAX - m_rows.size())
        return false;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    // New rows hold no fields, so every cell reads as missing until set.
    m_rows.insert(row, count, CFelDelimTextRow());
    endInsertRows();
    return true;
}

bool CFelDelimTextModel::insertColumns(int column, int count, const QModelIndex& parent)
{
    if (parent.isValid() || column < 0 || column > m_nColumns || count <= 0 || count > INT_MAX - m_nColumns)
        return false;
    beginInsertColumns(QModelIndex(), column, column + count - 1);
    m_nColumns += count;
    // The header moves with its columns whether it came from a file or from
    // setHeaderData, so texts stay above the columns they name.
    if (m_header.size() > column) {
        // Inserting at the same index count times pushes the old texts right, e.g. header A,B,C
        // with column 1 and count 2 becomes A,"","",B,C.
        for (int i = 0; i < count; ++i)
            m_header.insert(column, QString());
    }
    for (CFelDelimTextRow& r : m_rows) {
        // Rows that end at or before column need no shift: the new columns are missing in them
        // anyway.
        if (r.size() > column)
            r.insertFields(column, count);
    }
    endInsertColumns();
    return true;
}

bool CFelDelimTextModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || row >= m_rows.size() || count <= 0)
        return false;
    // Clamps to the rows that exist, so removing 5 from row 8 of 10 removes 2 instead of failing.
    count = qMin(count, m_rows.size() - row);
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_rows.remove(row, count);
    endRemoveRows();
    return true;
}

bool CFelDelimTextModel::removeColumns(int column, int count, const QModelIndex& parent)
{
    if (parent.isValid() || column < 0 || column >= m_nColumns || count <= 0)
        return false;
    count = qMin(count, m_nColumns - column);
    beginRemoveColumns(QModelIndex(), column, column + count - 1);
    // The header may end inside or before the removed range; the erase stops at its end.
    if (m_header.size() > column)
        m_header.erase(m_header.begin() + column, m_header.begin() + qMin(m_header.size(), column + count));
    for (CFelDelimTextRow& r : m_rows)
        r.removeFields(column, count);
    // The count drops before endRemoveColumns, so views asking columnCount after the signal see
    // the smaller table.
    m_nColumns -= count;
    endRemoveColumns();
    return true;
}

Qt::ItemFlags CFelDelimTextModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Only cells inside the table are editable, the same bounds that setCell checks.
    if (index.isValid() && index.row() < m_rows.size() && index.column() < m_nColumns)
        f |= Qt::ItemIsEditable;
    return f;
}

bool CFelDelimTextModel::setCell(int row, int column, const QVariant& value)
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_nColumns)
        return false;
    // Only this one cell is announced as changed, even when the row was padded to reach it.
    m_rows[row].setField(column, value.toString());
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i);
    return true;
}

QString CFelDelimTextModel::cell(int row, int column) const
{
    if (row < 0 || row >= m_rows.size())
        return QString();
    return m_rows.at(row).field(column);
}

void CFelDelimTextModel::appendRow(const QStringList& fields)
{
    // Column growth is announced as its own insert before the row insert, so a view never sees a
    // row wider than columnCount.
    if (fields.size() > m_nColumns) {
        beginInsertColumns(QModelIndex(), m_nColumns, fields.size() - 1);
        m_nColumns = fields.size();
        endInsertColumns();
    }
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append(CFelDelimTextRow(fields));
    endInsertRows();
}

int CFelDelimTextModel::headerIndex(const QString& name, Qt::CaseSensitivity cs) const
{
    // Returns -1 without a header row from the last read, even when setHeaderData has set texts
    // since.
    if (!m_bHeader)
        return -1;
    for (int i = 0; i < m_header.size(); ++i) {
        if (m_header.at(i).compare(name, cs) == 0)
            return i;
    }
    return -1;
}

int CFelDelimTextModel::findRow(const QString& text, int column, Qt::CaseSensitivity cs) const
{
    if (column < 0 || column >= m_nColumns)
        return -1;
    for (int r = 0; r < m_rows.size(); ++r) {
        if (m_rows.at(r).fieldEquals(column, text, cs))
            return r;
    }
    return -1;
}

bool CFelDelimTextModel::readDelimited(QIODevice* device, bool bHeader, QChar separator, QChar quote,
                                       const char* codec)
{
    // Cleared first so that errorString is empty after a success.
    m_strError.clear();
    if (!device || !device->isReadable())
        return fail("readDelimited", tr("The file is not open for reading."));
    // Line ends are ours to interpret: no translation by the device.
    device->setTextModeEnabled(false);

    QVector<CFelDelimTextRow> rows;
    // The old decoding problem is kept aside and restored on failure, so a failed read leaves
    // every visible state as it was.
    const QString strOldProblem = m_strDecodingProblem;
    m_strDecodingProblem.clear();
    if (!readRows(device, codec, separator, quote, rows)) {
        m_strDecodingProblem = strOldProblem;
        return false;
    }

    // The reset comes only after the whole file has parsed; until here the model is untouched.
    beginResetModel();
    m_header.clear();
    m_nColumns = 0;
    m_bHeader = bHeader;
    // An empty file leaves no header and zero columns, yet m_bHeader is still set to bHeader.
    if (bHeader && !rows.isEmpty()) {
        m_header = rows.first().fields();
        m_nColumns = m_header.size();
        rows.removeFirst();
    }
    m_rows = rows;
    // The column count is the widest of header and rows, e.g. a header of 3 and rows of 2 and 5
    // fields give 5.
    for (const CFelDelimTextRow& r : qAsConst(m_rows))
        m_nColumns = qMax(m_nColumns, r.size());
    endResetModel();
    return true;
}

bool CFelDelimTextModel::readRows(QIODevice* device, const char* codec, QChar separator, QChar quote,
                                  QVector<CFelDelimTextRow>& rows)
{
    // A null codec means the name is unknown.
    QTextCodec* pCodec = QTextCodec::codecForName(codec);
    if (!pCodec)
        return fail("readDelimited", tr("Unknown code page '%1'.").arg(QLatin1String(codec)));

    CFelDelimTextReader reader(separator, quote, m_limits);
    CFelDelimTextDecoder decoder(pCodec);
    // One buffer serves every block, so the raw bytes held at once never exceed the block size.
    QByteArray block(m_nReadBlockSize, Qt::Uninitialized);
    QString text;
    for (;;) {
        const qint64 n = device->read(block.data(), m_nReadBlockSize);
        // A negative count is a device error; zero is the end of the file.
        if (n < 0)
            return fail("readDelimited", tr("Error reading the file: %1").arg(device->errorString()));
        if (n == 0)
            break;
        decoder.decode(block.constData(), int(n), text);
        // Only the first problem is recorded: once the message is set, later blocks leave it
        // alone.
        if (decoder.hasFailure() && m_strDecodingProblem.isEmpty())
            m_strDecodingProblem = undecodableText(reader, decoder, text, codec);
        if (!reader.feed(text.constData(), text.size(), rows))
            return fail("readDelimited", readerErrorText(reader, codec));
    }
    // finish releases the bytes held back; their text still goes to the reader before
    // reader.finish, so the last row is complete.
    decoder.finish(text);
    if (decoder.hasFailure() && m_strDecodingProblem.isEmpty())
        m_strDecodingProblem = undecodableText(reader, decoder, text, codec);
    if (!reader.feed(text.constData(), text.size(), rows) || !reader.finish(rows))
        return fail("readDelimited", readerErrorText(reader, codec));
    return true;
}

// Bytes that are no text of the code page reach the rows as U+FFFD; a
// reader that stores the rows refuses such a file with this text. Only a
// byte-order mark can choose such a code page; ISO 8859-1 has a character
// for every byte.
QString CFelDelimTextModel::undecodableText(const CFelDelimTextReader& reader, const CFelDelimTextDecoder& decoder,
                                            const QString& text, const char* codec) const
{
    // Runs before the block's text is fed, so the line is reader.line() plus the line feeds before
    // the first U+FFFD, e.g. reader at 7 with two line feeds before it gives 9.
    const int nBad = text.indexOf(QChar(QChar::ReplacementCharacter));
    const int nLine = reader.line() + (nBad < 0 ? 0 : text.leftRef(nBad).count(QLatin1Char('\n')));
    const QString strCodec = QString::fromLatin1(decoder.codec()->name());
    // A codec name different from the requested one, compared without case, means the byte-order
    // mark chose it.
    if (strCodec.compare(QLatin1String(codec), Qt::CaseInsensitive) != 0)
        return tr("Line %1 holds bytes that are not %2 text, although the byte-order mark at the start of the "
                  "file says the file is %2.")
            .arg(nLine)
            .arg(strCodec);
    return tr("Line %1 holds bytes that are not %2 text.").arg(nLine).arg(strCodec);
}

QString CFelDelimTextModel::readerErrorText(const CFelDelimTextReader& reader, const char* codec) const
{
    const int line = reader.errorLine();
    switch (reader.error()) {
    case CFelDelimTextReader::ERR_TooManyColumns:
        return tr("Line %1 has more than %2 fields.").arg(line).arg(m_limits.nMaxColumns);
    case CFelDelimTextReader::ERR_FieldTooLong:
        return tr("A field in line %1 is longer than %2 characters.").arg(line).arg(m_limits.nMaxFieldLength);
    case CFelDelimTextReader::ERR_TooManyRows:
        return tr("The file has more than %1 rows.").arg(m_limits.nMaxRows);
    case CFelDelimTextReader::ERR_TooLarge:
        return tr("The file has more than %1 characters.").arg(m_limits.nMaxChars);
    case CFelDelimTextReader::ERR_NulCharacter:
        return tr("Line %1 contains a NUL character: the file is binary or not in the code page %2.")
            .arg(line)
            .arg(QLatin1String(codec));
    case CFelDelimTextReader::ERR_UnclosedQuote:
        return tr("The quoted field that begins in line %1 is not closed before the end of the file.")
            .arg(line);
    // ERR_None gives an empty string.
    case CFelDelimTextReader::ERR_None:
        break;
    }
    return QString();
}

bool CFelDelimTextModel::writeDelimited(QIODevice* device, bool bHeader, QChar separator, QChar quote,
                                        const char* codec)
{
    m_strError.clear();
    if (!device || !device->isWritable())
        return fail("writeDelimited", tr("The file is not open for writing."));
    QTextCodec* pCodec = QTextCodec::codecForName(codec);
    if (!pCodec)
        return fail("writeDelimited", tr("Unknown code page '%1'.").arg(QLatin1String(codec)));
    device->setTextModeEnabled(false);

    CFelDelimTextWriter writer(device, pCodec, separator, quote);
    // Each row is written with m_nColumns, so short rows and a short header come out as full
    // lines; without bHeader the header is skipped.
    bool ok = !bHeader || writer.writeRow(CFelDelimTextRow(m_header), m_nColumns);
    // Writing stops at the first row the writer refuses.
    for (int r = 0; ok && r < m_rows.size(); ++r)
        ok = writer.writeRow(m_rows.at(r), m_nColumns);
    // flush runs even after a failed row, and either failure reports the device's error text.
    if (!writer.flush() || !ok)
        return fail("writeDelimited", tr("Error writing the file: %1").arg(device->errorString()));
    return true;
}

bool CFelDelimTextModel::fail(const char* operation, const QString& text)
{
    m_strError = text;
    // Logs with the operation name and returns false, so callers can return fail(...) directly.
    qDebug().noquote() << QStringLiteral("CFelDelimTextModel::%1: %2").arg(QLatin1String(operation), text);
    return false;
}
