/*
 * Stores one row of a delimited text file as a single little-endian byte block and edits it there.
 * The block holds a flags byte, a 32-bit field count, one cumulative end offset per field, then
 * all field texts back to back. Text takes one byte per character when every character fits
 * Latin-1 and two otherwise; offsets take four bytes only when the text is longer than 0xFFFF
 * characters. Constructors, insertFields, removeFields and the setField fallback rebuild the block
 * through CFelDelimTextRowBuilder, while edits that keep both widths patch it in place. A row
 * without fields holds an empty byte array.
 */
#include "FelDelimTextRow.h"

#include "LittleEndian.h"

#include <cstring>

namespace {

// Block layout: [flags][count, 4 bytes][end offsets, 2 or 4 bytes each][text].
// Offsets count characters from the start of the text.
constexpr int kFlagsPos = 0;
constexpr int kCountPos = 1;
constexpr int kOffsetsPos = 5;
constexpr uchar kFlagWideText = 0x01;
constexpr uchar kFlagWideOffsets = 0x02;

// No early exit: a loop the compiler can run over many characters at once.
bool fitsLatin1(const QChar* p, int n)
{
    // OR-ing all code units leaves a value above 0xFF exactly when some character needs more than
    // 8 bits; n == 0 gives true.
    ushort bits = 0;
    for (int i = 0; i < n; ++i)
        bits |= p[i].unicode();
    return bits <= 0xFF;
}

} // namespace

// Writes a new block field by field; the caller knows the field count, the
// total text length and whether any character needs 16 bits before it starts.
class CFelDelimTextRowBuilder
{
public:
    // The block is sized once here, so the caller must add exactly nFields fields whose lengths
    // sum to nTextLength. Example: 3 fields of 10 narrow characters in all, with short offsets,
    // put the text at 5 + 3 * 2 = 11 in a block of 21 bytes.
    CFelDelimTextRowBuilder(int nFields, int nTextLength, bool bWide)
        : m_bWide(bWide)
        , m_bWideOffsets(nTextLength > 0xFFFF)
    {
        const int offsetSize = m_bWideOffsets ? 4 : 2;
        m_nTextPos = kOffsetsPos + nFields * offsetSize;
        m_data.resize(m_nTextPos + nTextLength * (bWide ? 2 : 1));
        m_p = reinterpret_cast<uchar*>(m_data.data());
        m_p[kFlagsPos] = uchar((bWide ? kFlagWideText : 0) | (m_bWideOffsets ? kFlagWideOffsets : 0));
        LE::put32(m_p + kCountPos, uint32_t(nFields));
    }

    void add(const QChar* pText, int n)
    {
        // Fields are written in order: m_nChars is where the previous field ended, and endField
        // stores the new end as this field's offset.
        uchar* out = textAt(m_nChars);
        if (m_bWide) {
            for (int i = 0; i < n; ++i)
                LE::put16(out + 2 * i, pText[i].unicode());
        } else {
            for (int i = 0; i < n; ++i)
                out[i] = uchar(pText[i].unicode());
        }
        endField(n);
    }

    void addFrom(const CFelDelimTextRow& row, int i)
    {
        const int start = row.fieldStart(i);
        const int n = row.fieldEnd(i) - start;
        const uchar* in = row.textBytes();
        uchar* out = textAt(m_nChars);
        // With equal widths the stored bytes are copied as they are; start and n count characters,
        // so both are scaled by the character size.
        if (row.isWide() == m_bWide) {
            std::memcpy(out, in + start * (m_bWide ? 2 : 1), size_t(n) * (m_bWide ? 2 : 1));
        } else {
            // Only ever widening: a narrow block is never built from wide text.
            for (int k = 0; k < n; ++k)
                LE::put16(out + 2 * k, in[start + k]);
        }
        endField(n);
    }

    void addEmpty() { endField(0); }

    CFelDelimTextRow take()
    {
        CFelDelimTextRow row;
        // With zero fields the data stays empty, which size(), isWide() and the other accessors
        // read as a row without fields.
        if (m_nField > 0)
            row.m_data = m_data;
        return row;
    }

private:
    uchar* textAt(int nChar) { return m_p + m_nTextPos + nChar * (m_bWide ? 2 : 1); }

    void endField(int n)
    {
        m_nChars += n;
        if (m_bWideOffsets)
            LE::put32(m_p + kOffsetsPos + 4 * m_nField, uint32_t(m_nChars));
        else
            LE::put16(m_p + kOffsetsPos + 2 * m_nField, uint16_t(m_nChars));
        ++m_nField;
    }

    QByteArray m_data;
    uchar* m_p = nullptr;
    bool m_bWide;
    bool m_bWideOffsets;
    int m_nTextPos = 0;
    int m_nChars = 0;
    int m_nField = 0;
};

CFelDelimTextRow::CFelDelimTextRow(const QStringList& fields)
{
    int total = 0;
    bool wide = false;
    // The first pass sums the lengths and finds whether any field needs 16 bits, so the builder
    // can size the block before the second pass copies the text.
    for (const QString& f : fields) {
        total += f.size();
        wide = wide || !fitsLatin1(f.constData(), f.size());
    }
    CFelDelimTextRowBuilder b(fields.size(), total, wide);
    for (const QString& f : fields)
        b.add(f.constData(), f.size());
    *this = b.take();
}

CFelDelimTextRow::CFelDelimTextRow(const QChar* pText, const int* pEnds, int nFields)
{
    // pEnds holds cumulative ends: fields "ab", "" and "c" give 2, 2, 3, so the last end is the
    // total length and each field runs from the previous end.
    const int total = nFields > 0 ? pEnds[nFields - 1] : 0;
    CFelDelimTextRowBuilder b(nFields, total, !fitsLatin1(pText, total));
    int start = 0;
    for (int i = 0; i < nFields; ++i) {
        b.add(pText + start, pEnds[i] - start);
        start = pEnds[i];
    }
    *this = b.take();
}

const uchar* CFelDelimTextRow::base() const
{
    return reinterpret_cast<const uchar*>(m_data.constData());
}

int CFelDelimTextRow::size() const
{
    return m_data.isEmpty() ? 0 : int(LE::get32(base() + kCountPos));
}

bool CFelDelimTextRow::isWide() const
{
    return !m_data.isEmpty() && (base()[kFlagsPos] & kFlagWideText);
}

bool CFelDelimTextRow::hasWideOffsets() const
{
    return !m_data.isEmpty() && (base()[kFlagsPos] & kFlagWideOffsets);
}

int CFelDelimTextRow::fieldEnd(int i) const
{
    return hasWideOffsets() ? int(LE::get32(base() + kOffsetsPos + 4 * i))
                            : int(LE::get16(base() + kOffsetsPos + 2 * i));
}

int CFelDelimTextRow::textLength() const
{
    const int n = size();
    return n > 0 ? fieldEnd(n - 1) : 0;
}

int CFelDelimTextRow::textOffset() const
{
    // The text follows the offsets, so its position depends on the count and the offset width: 3
    // fields with 2-byte offsets put it at byte 11.
    return kOffsetsPos + size() * (hasWideOffsets() ? 4 : 2);
}

const uchar* CFelDelimTextRow::textBytes() const
{
    return base() + textOffset();
}

QString CFelDelimTextRow::field(int i) const
{
    if (i < 0 || i >= size())
        return QString();
    const int start = fieldStart(i);
    const int n = fieldEnd(i) - start;
    if (n == 0)
        return QStringLiteral(""); // present but empty, unlike a missing field
    const uchar* p = textBytes();
    if (!isWide())
        return QString::fromLatin1(reinterpret_cast<const char*>(p + start), n);
    QString text(n, Qt::Uninitialized);
    QChar* out = text.data();
    for (int k = 0; k < n; ++k)
        out[k] = QChar(LE::get16(p + 2 * (start + k)));
    return text;
}

bool CFelDelimTextRow::fieldEquals(int i, const QString& text, Qt::CaseSensitivity cs) const
{
    if (i < 0 || i >= size())
        return false;
    // A wide row is decoded into a QString; a narrow row is compared with its stored Latin-1 bytes
    // without building one.
    if (isWide())
        return field(i).compare(text, cs) == 0;
    const int start = fieldStart(i);
    const QLatin1String stored(reinterpret_cast<const char*>(textBytes() + start), fieldEnd(i) - start);
    return text.compare(stored, cs) == 0;
}

QStringList CFelDelimTextRow::fields() const
{
    QStringList list;
    const int n = size();
    list.reserve(n);
    for (int i = 0; i < n; ++i)
        list.append(field(i));
    return list;
}

// Read once per cell of an import, so the block's header is decoded here in
// one pass instead of through the general accessors.
QLatin1String CFelDelimTextRow::latin1Field(int i) const
{
    if (m_data.isEmpty())
        return QLatin1String();
    const uchar* p = base();
    const uchar flags = p[kFlagsPos];
    const int n = int(LE::get32(p + kCountPos));
    // A wide row, an index outside the row and an empty block all give a null QLatin1String, so
    // this is only meaningful for rows whose text is narrow.
    if (i < 0 || i >= n || (flags & kFlagWideText))
        return QLatin1String();
    const uchar* offsets = p + kOffsetsPos;
    int start = 0;
    int end = 0;
    const uchar* text = nullptr;
    if (flags & kFlagWideOffsets) {
        // Field i starts where field i - 1 ends: ends 2, 2, 3 give field 1 the empty range 2 to 2
        // and field 2 the range 2 to 3. The text begins after all n offsets.
        start = i == 0 ? 0 : int(LE::get32(offsets + 4 * (i - 1)));
        end = int(LE::get32(offsets + 4 * i));
        text = offsets + 4 * n;
    } else {
        start = i == 0 ? 0 : LE::get16(offsets + 2 * (i - 1));
        end = LE::get16(offsets + 2 * i);
        text = offsets + 2 * n;
    }
    return QLatin1String(reinterpret_cast<const char*>(text + start), end - start);
}

void CFelDelimTextRow::setField(int i, const QString& text)
{
    if (i < 0)
        return;
    // Edits that keep both the character width and the offset width patch the block; anything
    // else, including any field of an empty row, rebuilds it.
    if (canEditInPlace(i, text)) {
        if (i < size())
            replaceInPlace(i, text);
        else
            appendInPlace(i, text);
        return;
    }
    const int n = size();
    // A field past the end grows the row to i + 1 fields, with empty fields in the gap; the text
    // widens if the new text needs it but never narrows.
    const int count = qMax(n, i + 1);
    const int oldLength = i < n ? fieldEnd(i) - fieldStart(i) : 0;
    const bool wide = isWide() || !fitsLatin1(text.constData(), text.size());
    CFelDelimTextRowBuilder b(count, textLength() - oldLength + text.size(), wide);
    for (int k = 0; k < count; ++k) {
        if (k == i)
            b.add(text.constData(), text.size());
        else if (k < n)
            b.addFrom(*this, k);
        else
            b.addEmpty();
    }
    *this = b.take();
}

// In place while the character width and the offset width both stay.
bool CFelDelimTextRow::canEditInPlace(int i, const QString& text) const
{
    // An empty block has no header to patch, and a narrow row cannot hold a character above 0xFF.
    if (m_data.isEmpty() || (!isWide() && !fitsLatin1(text.constData(), text.size())))
        return false;
    const int n = size();
    const int oldLength = i < n ? fieldEnd(i) - fieldStart(i) : 0;
    const qint64 newLength = qint64(textLength()) - oldLength + text.size();
    // Wide offsets stay wide even when the text shrinks; short offsets are kept only while the new
    // total stays at or below 0xFFFF, so 65 530 + 10 characters forces a rebuild.
    return hasWideOffsets() || newLength <= 0xFFFF;
}

void CFelDelimTextRow::replaceInPlace(int i, const QString& text)
{
    const int charSize = isWide() ? 2 : 1;
    const int start = fieldStart(i);
    // Bytes are added or removed at the end of the old field, so its start and all text before it
    // stay put: "abc" to "hello" gives delta 2, inserts two bytes after "c", and putChars then
    // writes all five characters from start.
    const int delta = text.size() - (fieldEnd(i) - start);
    const int fieldEndPos = textOffset() + fieldEnd(i) * charSize;
    if (delta > 0)
        m_data.insert(fieldEndPos, delta * charSize, '\0');
    else if (delta < 0)
        m_data.remove(fieldEndPos + delta * charSize, -delta * charSize);
    uchar* p = reinterpret_cast<uchar*>(m_data.data());
    const int n = size();
    // Every end from field i on moves by delta; each offset is read before it is overwritten, so
    // fieldEnd(k) still gives the old value.
    for (int k = i; k < n; ++k) {
        if (hasWideOffsets())
            LE::put32(p + kOffsetsPos + 4 * k, uint32_t(fieldEnd(k) + delta));
        else
            LE::put16(p + kOffsetsPos + 2 * k, uint16_t(fieldEnd(k) + delta));
    }
    putChars(start, text);
}

// Pads with empty fields up to i, then adds text as field i at the end.
void CFelDelimTextRow::appendInPlace(int i, const QString& text)
{
    const int n = size();
    const int offsetSize = hasWideOffsets() ? 4 : 2;
    const int oldTextLength = textLength();
    const int added = i + 1 - n;
    // The new offsets go between the old offsets and the text; textOffset() still uses the old
    // count here, which is exactly where the old text starts.
    m_data.insert(textOffset(), added * offsetSize, '\0');
    m_data.resize(m_data.size() + text.size() * (isWide() ? 2 : 1));
    uchar* p = reinterpret_cast<uchar*>(m_data.data());
    // The count is written before putChars because textOffset() derives the text's position from
    // it. Example: n = 2, i = 4 adds three offsets, fields 2 and 3 ending at the old length and
    // field 4 after the new text.
    LE::put32(p + kCountPos, uint32_t(i + 1));
    for (int k = n; k <= i; ++k) {
        const int end = k == i ? oldTextLength + text.size() : oldTextLength;
        if (offsetSize == 4)
            LE::put32(p + kOffsetsPos + 4 * k, uint32_t(end));
        else
            LE::put16(p + kOffsetsPos + 2 * k, uint16_t(end));
    }
    putChars(oldTextLength, text);
}

void CFelDelimTextRow::putChars(int nChar, const QString& text)
{
    uchar* p = reinterpret_cast<uchar*>(m_data.data()) + textOffset();
    const QChar* in = text.constData();
    if (isWide()) {
        for (int k = 0; k < text.size(); ++k)
            LE::put16(p + 2 * (nChar + k), in[k].unicode());
    } else {
        for (int k = 0; k < text.size(); ++k)
            p[nChar + k] = uchar(in[k].unicode());
    }
}

void CFelDelimTextRow::insertFields(int i, int nCount)
{
    const int n = size();
    // i may equal size() to append empty fields at the end; the text and its width stay as they
    // are, only offsets are added.
    if (i < 0 || i > n || nCount <= 0)
        return;
    CFelDelimTextRowBuilder b(n + nCount, textLength(), isWide());
    for (int k = 0; k < i; ++k)
        b.addFrom(*this, k);
    for (int k = 0; k < nCount; ++k)
        b.addEmpty();
    for (int k = i; k < n; ++k)
        b.addFrom(*this, k);
    *this = b.take();
}

void CFelDelimTextRow::removeFields(int i, int nCount)
{
    const int n = size();
    if (i < 0 || i >= n || nCount <= 0)
        return;
    // nCount is cut to the fields that exist, so a count past the end removes up to the last
    // field. The character width is kept even if the remaining text would fit Latin-1, and
    // removing every field leaves an empty row.
    const int last = i + qMin(nCount, n - i);
    const int removedLength = fieldStart(last) - fieldStart(i);
    CFelDelimTextRowBuilder b(n - (last - i), textLength() - removedLength, isWide());
    for (int k = 0; k < n; ++k)
        if (k < i || k >= last)
            b.addFrom(*this, k);
    *this = b.take();
}
