// The CSV reader of the text model on arbitrary files, options and limits.
// Input:
//   byte 0     bit 0 header row; bits 1-2 separator ; , tab |; bit 3 quote
//              " or '; bits 4-5 code page ISO 8859-1, UTF-8, UTF-16, windows-1252
//   bytes 1-2  limits: 0 the program's own, otherwise small ones the input reaches
//   byte 3     read pattern length (0-7), then that many pattern bytes: the
//              sizes (+1) of the reads the device answers in turn
//   the rest   the file
// The file is read twice, once whole and once in the pattern's short reads:
// how the bytes arrive must not change the table, nor whether it is refused. A table
// that was read is written with the same options in UTF-16 (which holds any
// text the reader may have produced, lone surrogates of a broken UTF-16
// file included) and read again: it comes back the same
// (a missing field and an empty one count as equal).

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "FuzzQt.h"

#include "FelDelimTextModel.h"

#include <QBuffer>
#include <QIODevice>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// A device that answers each read with at most the next pattern size.
class CChunkedDevice : public QIODevice
{
public:
    CChunkedDevice(const QByteArray& data, const QByteArray& pattern)
        : m_data(data)
        , m_pattern(pattern) { }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_data.size() - m_nPos + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* pData, qint64 nMax) override
    {
        qint64 n = qMin<qint64>(nMax, m_data.size() - m_nPos);
        if (!m_pattern.isEmpty()) {
            n = qMin<qint64>(n, quint8(m_pattern.at(m_nStep % m_pattern.size())) + 1);
            ++m_nStep;
        }
        std::memcpy(pData, m_data.constData() + m_nPos, size_t(n));
        m_nPos += int(n);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    QByteArray m_pattern;
    int m_nPos = 0;
    int m_nStep = 0;
};

struct SOptions
{
    bool bHeader;
    QChar separator;
    QChar quote;
    const char* codec;
};

bool read(CFelDelimTextModel& model, QIODevice& device, const SOptions& o)
{
    return model.readDelimited(&device, o.bHeader, o.separator, o.quote, o.codec);
}

// Shown before a failed comparison, to see the difference without a
// debugger; characters outside printable ASCII as \uXXXX.
QString escaped(const QString& text)
{
    QString out;
    for (const QChar c : text)
        out += (c.unicode() >= 0x20 && c.unicode() < 0x7F) ? QString(c)
                                                           : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return out;
}

void dump(const char* pszName, const CFelDelimTextModel& model)
{
    std::fprintf(stderr, "%s: %d rows, %d columns, header %d\n", pszName, model.rowCount(), model.columnCount(),
                 model.hasHeader());
    QStringList header;
    for (int c = 0; c < model.columnCount(); ++c)
        header << escaped(model.headerData(c, Qt::Horizontal).toString());
    std::fprintf(stderr, "  header [%s]\n", qPrintable(header.join(QStringLiteral("|"))));
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList fields;
        for (int c = 0; c < model.columnCount(); ++c)
            fields << escaped(model.cell(r, c));
        std::fprintf(stderr, "  [%s]\n", qPrintable(fields.join(QStringLiteral("|"))));
    }
}

bool same(const CFelDelimTextModel& a, const CFelDelimTextModel& b, bool bExactShape)
{
    if (a.rowCount() != b.rowCount() || a.hasHeader() != b.hasHeader()
        || (bExactShape && a.columnCount() != b.columnCount()))
        return false;
    const int nColumns = qMax(a.columnCount(), b.columnCount());
    for (int c = 0; c < nColumns; ++c) {
        if (a.headerData(c, Qt::Horizontal).toString() != b.headerData(c, Qt::Horizontal).toString())
            return false;
        for (int r = 0; r < a.rowCount(); ++r)
            if (a.cell(r, c) != b.cell(r, c))
                return false;
    }
    return true;
}

void checkSame(const CFelDelimTextModel& a, const CFelDelimTextModel& b, bool bExactShape, const char* pszWhat)
{
    if (same(a, b, bExactShape))
        return;
    dump("first", a);
    dump("second", b);
    FUZZ_CHECK(false, pszWhat);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzQt::ensureCoreApplication();
    CFuzzInput in(data, size);
    static const char kSeparators[] = { ';', ',', '\t', '|' };
    static const char* const kCodecs[] = { "ISO 8859-1", "UTF-8", "UTF-16", "windows-1252" };
    const quint8 o = in.byte();
    const SOptions options { (o & 1) != 0, QLatin1Char(kSeparators[(o >> 1) & 3]),
                             QLatin1Char((o & 8) ? '\'' : '"'), kCodecs[(o >> 4) & 3] };
    const quint8 l1 = in.byte();
    const quint8 l2 = in.byte();
    CFelDelimTextReader::SLimits limits;
    if (l1 != 0 || l2 != 0) {
        limits.nMaxColumns = 1 + (l1 & 15);
        limits.nMaxFieldLength = 1 + (l1 >> 4) * 4;
        limits.nMaxRows = 1 + (l2 & 15);
        limits.nMaxChars = 1 + (l2 >> 4) * 64;
    }
    const QByteArray pattern = in.bytes(in.byte() & 7);
    const QByteArray file = in.rest();

    CFelDelimTextModel whole;
    whole.setReadLimits(limits);
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    const bool bWhole = read(whole, buffer, options);
    FUZZ_CHECK(bWhole == whole.errorString().isEmpty(), "a failed read says why, a good one nothing");

    CFelDelimTextModel pieces;
    pieces.setReadLimits(limits);
    CChunkedDevice device(file, pattern);
    device.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    const bool bPieces = read(pieces, device, options);
    if (bWhole != bPieces)
        std::fprintf(stderr, "whole: %d '%s'\npieces: %d '%s'\n", bWhole, qPrintable(whole.errorString()), bPieces,
                     qPrintable(pieces.errorString()));
    // Which of two faults is named first may depend on the reads (the size
    // limit is checked per piece before the piece is scanned); that the file
    // is refused may not.
    FUZZ_CHECK(bWhole == bPieces, "short reads change whether the file is read");
    if (!bWhole)
        return 0;
    checkSame(whole, pieces, true, "short reads change the table");

    // The writer puts no byte-order mark before UTF-16 text, so a table whose
    // text starts with U+FEFF reads back with that character taken for one.
    const QString strFirst = whole.hasHeader() ? whole.headerData(0, Qt::Horizontal).toString() : whole.cell(0, 0);
    if (strFirst.startsWith(QChar(0xFEFF)))
        return 0;
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    FUZZ_CHECK(whole.writeDelimited(&written, options.bHeader, options.separator, options.quote, "UTF-16"),
               "a table that was read can be written");
    written.close();
    written.open(QIODevice::ReadOnly);
    CFelDelimTextModel again;
    SOptions utf16 = options;
    utf16.codec = "UTF-16";
    FUZZ_CHECK(read(again, written, utf16), "a written table can be read");
    checkSame(whole, again, false, "a written table reads back differently");
    return 0;
}
