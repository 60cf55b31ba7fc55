/*
 * Tests CFelDelimTextModel, a table model that reads rows from a device holding separated text in
 * a given code page and writes them back. It also tests CFelDelimTextReader, the incremental
 * parser that is fed decoded characters and turns them into rows. Before each test a fresh model
 * is made and watched by QAbstractItemModelTester, which fails the test when a read or edit breaks
 * the model contract. The rows cover round trips of quoting and line ends, block boundaries in
 * every encoding, and malformed or oversized input that must be refused without touching the
 * model. They also cover configurable limits, failing devices, and editing with its signals.
 */
#include "FelDelimTextModel.h"
#include "FelDelimTextReader.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QSignalSpy>
#include <QtTest>

using Rows = QList<QStringList>;
// Lets a QTest data column hold expected rows.
Q_DECLARE_METATYPE(Rows)

namespace {

// A device that accepts nothing, like a full disk.
class CRefusingDevice : public QIODevice
{
protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

// Every data row with all the fields it has (missing fields are not listed).
Rows modelRows(const CFelDelimTextModel& model)
{
    Rows rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList fields;
        // Stops at the first null cell, relying on cell() giving a null string past a row's end,
        // so an empty field and a missing one are told apart: {"a", ""} is not {"a"}.
        for (int c = 0; !model.cell(r, c).isNull(); ++c)
            fields << model.cell(r, c);
        rows << fields;
    }
    return rows;
}

// Takes the text by value because QBuffer needs a pointer to a byte array; reads with ';' as
// separator, '"' as quote and Latin-1.
bool readText(CFelDelimTextModel& model, QByteArray text, bool bHeader = false)
{
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    return model.readDelimited(&buffer, bHeader, ';', '"', "ISO 8859-1");
}

QByteArray writeText(CFelDelimTextModel& model, bool bHeader = false)
{
    QByteArray text;
    QBuffer buffer(&text);
    buffer.open(QIODevice::WriteOnly);
    if (!model.writeDelimited(&buffer, bHeader, ';', '"', "ISO 8859-1"))
        return "write failed";
    return text;
}

bool readBytes(CFelDelimTextModel& model, QByteArray bytes, const QByteArray& codec)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return model.readDelimited(&buffer, false, ';', '"', codec.constData());
}

// The encodings a file reaches us in: what a spreadsheet saves, with or
// without byte-order mark, and the code page the reader is given for it.
struct SEncoding
{
    const char* name;
    const char* codec;
    QByteArray mark;
    // Chooses how encoded() turns the text into bytes after the mark.
    enum {
        Latin1,
        Utf8,
        Utf16LE,
        Utf16BE
    } kind;
};

QByteArray encoded(const QString& text, const SEncoding& encoding)
{
    QByteArray bytes = encoding.mark;
    switch (encoding.kind) {
    case SEncoding::Latin1:
        bytes += text.toLatin1();
        break;
    case SEncoding::Utf8:
        bytes += text.toUtf8();
        break;
    case SEncoding::Utf16LE:
    case SEncoding::Utf16BE:
        // Writes UTF-16 by hand, code unit by code unit; QString already holds a character above
        // U+FFFF as two surrogate units, so each is written like any other. For the degree sign
        // U+00B0, little-endian gives B0 00 and big-endian 00 B0.
        for (const QChar c : text) {
            const char low = char(c.unicode() & 0xFF);
            const char high = char(c.unicode() >> 8);
            bytes += encoding.kind == SEncoding::Utf16LE ? QByteArray { 1, low } + high : QByteArray { 1, high } + low;
        }
        break;
    }
    return bytes;
}

// Used to leave out the Latin-1 encoding for cases whose text it cannot hold.
bool isLatin1(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

// Fills a model the way the export does: columns, rows, then cell by cell.
void fill(CFelDelimTextModel& model, int nColumns, const Rows& rows)
{
    model.insertColumns(0, nColumns);
    model.insertRows(0, rows.size());
    // Only the fields a row lists are set, so shorter rows keep missing cells for the writer to
    // pad.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            model.setCell(r, c, rows[r][c]);
}

} // namespace

class tst_FelDelimTextModel : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void readAndWriteBack_data();
    void readAndWriteBack();
    void readSplitAtEveryOffset_data();
    void readSplitAtEveryOffset();
    void readInBlocks_data();
    void readInBlocks();
    void write_data();
    void write();

    void shortHeader();
    void headerIndexAndFindRow();

    void hostile_data();
    void hostile();
    void randomJunkEndsCleanly();
    void limits_data();
    void limits();
    void unusableDevice();

    void editing();
    void removeCutsAtEnd();
    void invalidEditArguments_data();
    void invalidEditArguments();
    void wideAndLongFields();

private:
    // Replaced by init() before every test function, so no test sees another's rows.
    std::unique_ptr<CFelDelimTextModel> m_pModel;
    // Declared after the model, so it is destroyed first when the test object goes.
    std::unique_ptr<QAbstractItemModelTester> m_pTester;
};

void tst_FelDelimTextModel::init()
{
    m_pModel.reset(new CFelDelimTextModel);
    m_pTester.reset(new QAbstractItemModelTester(m_pModel.get(),
                                                 QAbstractItemModelTester::FailureReportingMode::QtTest));
}

void tst_FelDelimTextModel::readAndWriteBack_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("writesBack"); // writing the rows gives text again

    QTest::newRow("quoted separator and doubled quote")
        << QByteArray("a;\"b;c\";\"d\"\"e\"\n") << Rows { { "a", "b;c", "d\"e" } } << 3 << true;
    QTest::newRow("a;b; LF keeps the empty last field")
        << QByteArray("a;b;\n") << Rows { { "a", "b", "" } } << 3 << true;
    // CR LF rows do not write back because the writer ends lines with LF alone, as the LF twin of
    // this row shows.
    QTest::newRow("a;b; CRLF keeps the empty last field")
        << QByteArray("a;b;\r\n") << Rows { { "a", "b", "" } } << 3 << false;
    // An empty LF line is a row with no fields, while an empty CR LF line holds one empty field.
    QTest::newRow("empty line LF: row without fields")
        << QByteArray("a\n\nb\n") << Rows { { "a" }, {}, { "b" } } << 1 << true;
    QTest::newRow("empty line CRLF: one empty field")
        << QByteArray("a\r\n\r\nb\r\n") << Rows { { "a" }, { "" }, { "b" } } << 1 << false;
    // The writer adds a line end after the last row, so input without one cannot write back.
    QTest::newRow("last line without line end")
        << QByteArray("a;b\nc;d") << Rows { { "a", "b" }, { "c", "d" } } << 2 << false;
    QTest::newRow("trailing empty field at end of file kept")
        << QByteArray("a;b\nc;") << Rows { { "a", "b" }, { "c", "" } } << 2 << false;
    // Text after a closing quote is appended to the field.
    QTest::newRow("\"x\"y reads as xy")
        << QByteArray("\"x\"y") << Rows { { "xy" } } << 1 << false;
    QTest::newRow("CR-only line ends keep every first character")
        << QByteArray("ab;c\rde;f\rgh\r") << Rows { { "ab", "c" }, { "de", "f" }, { "gh" } } << 2 << false;
    QTest::newRow("CR-only file, last line without line end")
        << QByteArray("a\rb") << Rows { { "a" }, { "b" } } << 1 << false;
    // A quote that does not open a field is plain data; the writer would quote the field, so this
    // row does not write back.
    QTest::newRow("quote inside unquoted field is data")
        << QByteArray("a\"b;c\n") << Rows { { "a\"b", "c" } } << 2 << false;
    QTest::newRow("LF inside quotes")
        << QByteArray("\"TEX\n[\xB0"
                      "C]\";x\n")
        << Rows { { QString::fromUtf8("TEX\n[°C]"), "x" } } << 2 << true;
    // A line break inside quotes is stored as LF whichever form the file used, so neither of these
    // rows writes back.
    QTest::newRow("CRLF inside quotes becomes LF")
        << QByteArray("\"a\r\nb\";c\n") << Rows { { "a\nb", "c" } } << 2 << false;
    QTest::newRow("CR inside quotes becomes LF")
        << QByteArray("\"a\rb\"\n") << Rows { { "a\nb" } } << 1 << false;
    QTest::newRow("quoted empty field")
        << QByteArray("\"\";x\n") << Rows { { "", "x" } } << 2 << false;
    QTest::newRow("empty fields between separators")
        << QByteArray(";;x\n") << Rows { { "", "", "x" } } << 3 << true;
    QTest::newRow("Latin-1 degree sign")
        << QByteArray("21,5\xB0\n") << Rows { { QString::fromUtf8("21,5°") } } << 1 << true;
    QTest::newRow("empty file") << QByteArray() << Rows {} << 0 << true;
    // A lone line feed gives one row with no fields and so zero columns.
    QTest::newRow("only a line feed") << QByteArray("\n") << Rows { {} } << 0 << true;
    // The column count is that of the longest row, here 3.
    QTest::newRow("rows of different length")
        << QByteArray("a\nb;c;d\n") << Rows { { "a" }, { "b", "c", "d" } } << 3 << false;
    // The mark overrides the ISO 8859-1 code page passed in.
    QTest::newRow("UTF-8 byte-order mark switches the code page")
        << QByteArray("\xEF\xBB\xBF\xC2\xB0;x\n") << Rows { { QString::fromUtf8("°"), "x" } } << 2 << false;
    // The length is given because the bytes contain NULs, where QByteArray(const char*) would
    // stop.
    QTest::newRow("UTF-16 byte-order mark switches the code page")
        << QByteArray("\xFF\xFEx\0;\0y\0\n\0", 10) << Rows { { "x", "y" } } << 2 << false;
}

void tst_FelDelimTextModel::readAndWriteBack()
{
    QFETCH(QByteArray, text);
    QFETCH(Rows, rows);
    QFETCH(int, columns);
    QFETCH(bool, writesBack);

    QVERIFY(readText(*m_pModel, text));
    QCOMPARE(modelRows(*m_pModel), rows);
    QCOMPARE(m_pModel->columnCount(), columns);
    // A successful read leaves no error text.
    QVERIFY(m_pModel->errorString().isEmpty());
    if (writesBack)
        QCOMPARE(writeText(*m_pModel), text);
}

void tst_FelDelimTextModel::readSplitAtEveryOffset_data()
{
    // The same texts, split by hand at every offset.
    readAndWriteBack_data();
}

// The file is decoded and parsed in blocks; a CR LF, a doubled quote or a
// field may straddle two blocks.
void tst_FelDelimTextModel::readSplitAtEveryOffset()
{
    QFETCH(QByteArray, text);
    QFETCH(Rows, rows);
    if (text.startsWith("\xEF\xBB\xBF") || text.startsWith("\xFF\xFE"))
        QSKIP("byte-order marks are the decoder's business, not the reader's");

    // Latin-1 maps each byte to one character, so split runs over every byte offset, both ends
    // included, where one of the two feeds is empty.
    const QString decoded = QString::fromLatin1(text);
    for (int split = 0; split <= decoded.size(); ++split) {
        // Default limits, and a new reader for each split so no state carries over.
        CFelDelimTextReader reader(';', '"', CFelDelimTextReader::SLimits());
        QVector<CFelDelimTextRow> parsed;
        QVERIFY(reader.feed(decoded.constData(), split, parsed));
        QVERIFY(reader.feed(decoded.constData() + split, decoded.size() - split, parsed));
        // Called once after all feeds, so a last line without a line end also becomes a row.
        QVERIFY(reader.finish(parsed));
        Rows got;
        for (const CFelDelimTextRow& r : parsed)
            got << r.fields();
        QVERIFY2(got == rows, qPrintable(QString("split at %1").arg(split)));
    }
}

void tst_FelDelimTextModel::readInBlocks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<Rows>("rows");

    // The program's own code page, UTF-8 as given or announced by a mark
    // (which overrides the code page, as spreadsheets' "CSV UTF-8" needs),
    // and UTF-16 with a mark in either byte order or given without one.
    const QVector<SEncoding> encodings = {
        { "ISO 8859-1", "ISO 8859-1", QByteArray(), SEncoding::Latin1 },
        { "UTF-8", "UTF-8", QByteArray(), SEncoding::Utf8 },
        { "UTF-8 with mark", "ISO 8859-1", QByteArray("\xEF\xBB\xBF"), SEncoding::Utf8 },
        { "UTF-16LE with mark", "ISO 8859-1", QByteArray("\xFF\xFE"), SEncoding::Utf16LE },
        { "UTF-16BE with mark", "ISO 8859-1", QByteArray("\xFE\xFF"), SEncoding::Utf16BE },
        { "UTF-16LE", "UTF-16LE", QByteArray(), SEncoding::Utf16LE },
    };
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // U+1D11E: four UTF-8 bytes, a surrogate pair
    const struct
    {
        const char* name;
        QString text;
        Rows rows;
    } cases[] = {
        { "CRLF line ends", "ab;c\r\nde;f\r\n", Rows { { "ab", "c" }, { "de", "f" } } },
        { "CR, CRLF and an empty CRLF line", "a\rb\r\n\r\nc", Rows { { "a" }, { "b" }, { "" }, { "c" } } },
        { "doubled quotes", "\"d\"\"e\";\"\"\"\"\n", Rows { { "d\"e", "\"" } } },
        { "quoted separator", "a;\"b;c\";d\n", Rows { { "a", "b;c", "d" } } },
        { "quoted line breaks", "\"T\n[x]\";\"a\r\nb\"\n", Rows { { "T\n[x]", "a\nb" } } },
        { "two-byte characters", QString::fromUtf8("\xC2\xB0"
                                                   "C;\xC3\xA4;\xC3\xBF\n"),
          Rows { { QString::fromUtf8("\xC2\xB0"
                                     "C"),
                   QString::fromUtf8("\xC3\xA4"), QString::fromUtf8("\xC3\xBF") } } },
        { "three-byte characters", QString::fromUtf8("5 \xE2\x82\xAC;\xE2\x82\xAC\xE2\x82\xAC\n"),
          Rows { { QString::fromUtf8("5 \xE2\x82\xAC"), QString::fromUtf8("\xE2\x82\xAC\xE2\x82\xAC") } } },
        { "four-byte characters", clef + ";a" + clef + "b\n", Rows { { clef, "a" + clef + "b" } } },
        { "an export in short",
          QString::fromUtf8("\"TIM\n\";\"TEX\n[\xC2\xB0"
                            "C]\"\n05.03.2016 14:07;21,5\n05.03.2016 14:08;-\n"),
          Rows { { "TIM\n", QString::fromUtf8("TEX\n[\xC2\xB0"
                                              "C]") },
                 { "05.03.2016 14:07", "21,5" },
                 { "05.03.2016 14:08", "-" } } },
        { "last line without line end", "x;\"y\"", Rows { { "x", "y" } } },
        { "nothing but the mark", "", Rows {} },
    };
    for (const auto& c : cases) {
        for (const SEncoding& encoding : encodings) {
            // Latin-1 cannot hold every case's text, so those pairs are left out.
            if (encoding.kind == SEncoding::Latin1 && !isLatin1(c.text))
                continue;
            // One row per case and encoding, named "case, encoding".
            QTest::addRow("%s, %s", c.name, encoding.name) << encoded(c.text, encoding) << QByteArray(encoding.codec)
                                                           << c.rows;
        }
    }
    // Broken UTF-8 reads as U+FFFD wherever the blocks end, also a character
    // cut off by the end of the file.
    const QString replacement(QChar::ReplacementCharacter);
    QTest::newRow("invalid UTF-8 byte") << QByteArray("a\xFF;b\n") << QByteArray("UTF-8")
                                        << Rows { { "a" + replacement, "b" } };
    // The mark switches to UTF-8 and the last character lacks its final byte; it must read as one
    // U+FFFD however the blocks fall.
    QTest::newRow("UTF-8 character cut off by the end") << QByteArray("\xEF\xBB\xBF"
                                                                      "a;\xE2\x82")
                                                        << QByteArray("ISO 8859-1") << Rows { { "a", replacement } };
}

// Reading in blocks of every size gives the rows of reading the whole file at
// once: no block boundary may split a line end, a quote, a character or the
// byte-order mark in a way that shows.
void tst_FelDelimTextModel::readInBlocks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, codec);
    QFETCH(Rows, rows);

    // Reading with the default block size first checks the expected rows themselves.
    QVERIFY(readBytes(*m_pModel, bytes, codec));
    QCOMPARE(modelRows(*m_pModel), rows);
    // Every block size from 1 byte to the whole file; an empty input runs no rounds.
    for (int nBlock = 1; nBlock <= bytes.size(); ++nBlock) {
        // A fresh model per size, so nothing of a previous read remains.
        CFelDelimTextModel model;
        model.setReadBlockSize(nBlock);
        QVERIFY2(readBytes(model, bytes, codec), qPrintable(model.errorString()));
        const Rows got = modelRows(model);
        QVERIFY2(got == rows, qPrintable(QStringLiteral("blocks of %1 bytes: %2 rows, first %3").arg(nBlock).arg(got.size()).arg(got.value(0).join(QLatin1Char('|')))));
    }
}

void tst_FelDelimTextModel::write_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QByteArray>("text");

    // The writer pads a short row with separators up to the column count.
    QTest::newRow("short row written with separators") << 3 << Rows { { "a" } } << QByteArray("a;;\n");
    QTest::newRow("empty row of three columns") << 3 << Rows { {} } << QByteArray(";;\n");
    QTest::newRow("two of three fields") << 3 << Rows { { "a", "b" } } << QByteArray("a;b;\n");
    QTest::newRow("separator, quote and LF are quoted")
        << 3 << Rows { { "a;b", "say \"hi\"", "x\ny" } } << QByteArray("\"a;b\";\"say \"\"hi\"\"\";\"x\ny\"\n");
    // A bare CR would end the line on reading, so the writer quotes it too.
    QTest::newRow("CR is quoted so the row stays whole")
        << 2 << Rows { { "a\rb", "c" } } << QByteArray("\"a\rb\";c\n");
    // The Latin-1 code page cannot hold the euro sign, which is written as ?.
    QTest::newRow("character outside Latin-1 becomes ?")
        << 1 << Rows { { QString::fromUtf8("5 €") } } << QByteArray("5 ?\n");
    // With no rows and no header nothing is written, not even a line end.
    QTest::newRow("no rows") << 2 << Rows {} << QByteArray();
}

void tst_FelDelimTextModel::write()
{
    QFETCH(int, columns);
    QFETCH(Rows, rows);
    QFETCH(QByteArray, text);

    fill(*m_pModel, columns, rows);
    QCOMPARE(writeText(*m_pModel), text);
}

void tst_FelDelimTextModel::shortHeader()
{
    // The header has 2 fields and the first data row 3, so there are 3 columns and 2 rows; the
    // header line is not a row.
    QVERIFY(readText(*m_pModel, "TS;TEX\n1;2;3\n4\n", true));
    QCOMPARE(m_pModel->columnCount(), 3);
    QCOMPARE(m_pModel->rowCount(), 2);
    QCOMPARE(m_pModel->headerData(1, Qt::Horizontal), QVariant("TEX"));
    // Past the header's fields and for vertical headers the model gives an invalid QVariant, as it
    // does for a cell a row lacks.
    QCOMPARE(m_pModel->headerData(2, Qt::Horizontal), QVariant());
    QCOMPARE(m_pModel->headerData(0, Qt::Vertical), QVariant());
    QCOMPARE(m_pModel->data(m_pModel->index(1, 0)), QVariant("4"));
    QCOMPARE(m_pModel->data(m_pModel->index(1, 1)), QVariant());

    // The header is padded like any short row.
    QCOMPARE(writeText(*m_pModel, true), QByteArray("TS;TEX;\n1;2;3\n4;;\n"));
}

void tst_FelDelimTextModel::headerIndexAndFindRow()
{
    const QByteArray text("LogTimestamp;TEX\n01.01.2025 00:00;21,5\n01.01.2025 00:01;21,6\n");

    QVERIFY(readText(*m_pModel, text, false));
    // Without the header flag the first line is a data row: there are no header names, and there
    // are 3 rows.
    QCOMPARE(m_pModel->headerIndex("LogTimestamp", Qt::CaseSensitive), -1);
    QCOMPARE(m_pModel->rowCount(), 3);

    QVERIFY(readText(*m_pModel, text, true));
    QCOMPARE(m_pModel->headerIndex("TEX", Qt::CaseSensitive), 1);
    QCOMPARE(m_pModel->headerIndex("tex", Qt::CaseSensitive), -1);
    QCOMPARE(m_pModel->headerIndex("tex", Qt::CaseInsensitive), 1);
    // findRow(text, column, case) gives the row whose field in that column matches; a column no
    // row has, or -1, gives -1.
    QCOMPARE(m_pModel->findRow("21,6", 1, Qt::CaseSensitive), 1);
    QCOMPARE(m_pModel->findRow("21,7", 1, Qt::CaseSensitive), -1);
    QCOMPARE(m_pModel->findRow("21,6", 2, Qt::CaseSensitive), -1);
    QCOMPARE(m_pModel->findRow("21,6", -1, Qt::CaseSensitive), -1);

    // A row without the field does not match, not even an empty text.
    QVERIFY(readText(*m_pModel, "a\nb;\"\"\n", false));
    QCOMPARE(m_pModel->findRow("", 1, Qt::CaseSensitive), 1);
}

void tst_FelDelimTextModel::hostile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error"); // part of the error text

    const CFelDelimTextReader::SLimits limits;
    QByteArray junk;
    // Deterministic junk: 151 is odd, so (i * 151 + 7) % 256 takes every byte value once in each
    // 256 steps, NUL among them.
    for (int i = 0; i < 4000; ++i)
        junk += char((i * 151 + 7) % 256);

    QTest::newRow("binary junk") << junk << false << "NUL character";
    // UTF-16 bytes read as Latin-1 bring NULs, and the error names the line.
    QTest::newRow("UTF-16 without byte-order mark") << QByteArray("x\0;\0y\0", 6) << false << "Line 1";
    // A quote left open on the last line is accepted.
    QTest::newRow("unbalanced quote in the last line")
        << QByteArray("a;b\nc;\"d") << true << QString();
    // An open quote that would swallow the following lines is refused, naming the line where the
    // field begins.
    QTest::newRow("unbalanced quote swallowing the rest")
        << QByteArray("a;b\nc;\"d\ne;f\ng;h\n") << false << "begins in line 2";
    QTest::newRow("huge field") << QByteArray(limits.nMaxFieldLength + 1, 'x') << false
                                << QString("longer than %1").arg(limits.nMaxFieldLength);
    QTest::newRow("huge quoted field")
        << (QByteArray("ok\n\"") + QByteArray(limits.nMaxFieldLength, 'x') + "\"\"\"\n") << false << "line 2";
    QTest::newRow("field at the limit") << QByteArray(limits.nMaxFieldLength, 'x') << true << QString();
    // A million separators make 1,000,001 fields.
    QTest::newRow("a million columns") << QByteArray(1000000, ';') << false << "more than 16384 fields";
    // nMaxColumns - 1 separators and one character make exactly nMaxColumns fields, which is
    // allowed.
    QTest::newRow("columns at the limit")
        << QByteArray(limits.nMaxColumns - 1, ';').append('x') << true << QString();
    QTest::newRow("empty file") << QByteArray() << true << QString();
    QTest::newRow("header only") << QByteArray("TS;TEX\n") << true << QString();
}

void tst_FelDelimTextModel::hostile()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(QString, error);

    // A good read first, so a refused file can be seen to leave this header, no rows and 3 columns
    // in place.
    QVERIFY(readText(*m_pModel, "kept;as;before\n", true));
    QCOMPARE(readText(*m_pModel, text, true), ok);
    if (ok) {
        QVERIFY(m_pModel->errorString().isEmpty());
        return;
    }
    QVERIFY2(m_pModel->errorString().contains(error), qPrintable(m_pModel->errorString()));
    // A refused file leaves the model as it was.
    QCOMPARE(m_pModel->headerData(2, Qt::Horizontal), QVariant("before"));
    QCOMPARE(m_pModel->rowCount(), 0);
    QCOMPARE(m_pModel->columnCount(), 3);
}

// Whatever bytes come, the read ends, and success and error text agree.
void tst_FelDelimTextModel::randomJunkEndsCleanly()
{
    // A fixed seed gives the same bytes on every run.
    QRandomGenerator random(20250101);
    for (int round = 0; round < 200; ++round) {
        QByteArray junk(int(random.bounded(1, 5000)), Qt::Uninitialized);
        // Even rounds may contain NUL bytes; odd rounds draw from 1 to 255 and hold no NUL.
        const bool withNul = round % 2 == 0;
        for (char& c : junk)
            c = char(random.bounded(withNul ? 0 : 1, 256));
        // The header flag is set in every third round.
        const bool ok = readText(*m_pModel, junk, round % 3 == 0);
        QVERIFY2(ok == m_pModel->errorString().isEmpty(), qPrintable(m_pModel->errorString()));
        for (int r = 0; r < m_pModel->rowCount(); ++r)
            QVERIFY(m_pModel->cell(r, m_pModel->columnCount()).isNull());
    }
}

void tst_FelDelimTextModel::limits_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");

    // With nMaxRows 4 the header line counts: four lines pass, five fail.
    QTest::newRow("rows at the limit") << QByteArray("h\n1\n2\n3\n") << true << QString();
    QTest::newRow("one row more") << QByteArray("h\n1\n2\n3\n4\n") << false << "more than 4 rows";
    // Empty lines are rows too: five line feeds are five rows.
    QTest::newRow("empty lines count as rows") << QByteArray("\n\n\n\n\n") << false << "more than 4 rows";
    // Separators and the line end count as characters: 10 + 1 + 9 + 1 is 21, exactly nMaxChars;
    // one more letter makes 22.
    QTest::newRow("characters at the limit") << QByteArray("abcdefghij;klmnopqrs\n") << true << QString();
    QTest::newRow("one character more") << QByteArray("abcdefghij;klmnopqrst\n") << false
                                        << "more than 21 characters";
}

void tst_FelDelimTextModel::limits()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(QString, error);

    CFelDelimTextReader::SLimits limits;
    limits.nMaxRows = 4;
    limits.nMaxChars = 21;
    m_pModel->setReadLimits(limits);
    QCOMPARE(readText(*m_pModel, text, true), ok);
    // For passing rows the expected error is a null string, which contains() always finds, so only
    // the failing rows check the text.
    QVERIFY2(m_pModel->errorString().contains(error), qPrintable(m_pModel->errorString()));
}

void tst_FelDelimTextModel::unusableDevice()
{
    QVERIFY(readText(*m_pModel, "a;b\n"));

    // Never opened, so reading fails and the model keeps its rows.
    QBuffer closed;
    QVERIFY(!m_pModel->readDelimited(&closed, true, ';', '"', "ISO 8859-1"));
    QVERIFY(!m_pModel->errorString().isEmpty());
    QCOMPARE(m_pModel->cell(0, 1), QString("b"));

    QByteArray text("x\n");
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    // An unknown code page is refused with an error that names it.
    QVERIFY(!m_pModel->readDelimited(&buffer, true, ';', '"', "no such code page"));
    QVERIFY(m_pModel->errorString().contains("no such code page"));
    // The buffer is open for reading only, so writing fails and its bytes stay as they were.
    QVERIFY(!m_pModel->writeDelimited(&buffer, true, ';', '"', "ISO 8859-1"));
    QCOMPARE(text, QByteArray("x\n"));

    CRefusingDevice full;
    // It opens, but writes and reads fail; both must report failure and leave the model's cells
    // alone.
    full.open(QIODevice::ReadWrite);
    QVERIFY(!m_pModel->writeDelimited(&full, true, ';', '"', "ISO 8859-1"));
    QVERIFY(!m_pModel->errorString().isEmpty());
    QVERIFY(!m_pModel->readDelimited(&full, true, ';', '"', "ISO 8859-1"));
    QCOMPARE(m_pModel->cell(0, 1), QString("b"));
}

void tst_FelDelimTextModel::editing()
{
    QVERIFY(readText(*m_pModel, "A;B;C\n1;2;3\n4\n", true));
    QSignalSpy changed(m_pModel.get(), &QAbstractItemModel::dataChanged);

    // Row 1 holds only "4"; setting its column 2 stores "9" and leaves column 1 an empty field,
    // with one dataChanged for exactly that cell.
    QVERIFY(m_pModel->setData(m_pModel->index(1, 2), 9));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].toModelIndex(), m_pModel->index(1, 2));
    QCOMPARE(changed[0][1].toModelIndex(), m_pModel->index(1, 2));
    QCOMPARE(modelRows(*m_pModel), (Rows { { "1", "2", "3" }, { "4", "", "9" } }));
    // The tooltip role is refused.
    QVERIFY(!m_pModel->setData(m_pModel->index(1, 2), "x", Qt::ToolTipRole));
    QVERIFY(m_pModel->flags(m_pModel->index(0, 0)) & Qt::ItemIsEditable);

    // Two columns at position 1 push "B" to 3 and "C" to 4, in the header and in every row that
    // reaches them.
    QVERIFY(m_pModel->insertColumns(1, 2));
    QCOMPARE(m_pModel->columnCount(), 5);
    QCOMPARE(modelRows(*m_pModel), (Rows { { "1", "", "", "2", "3" }, { "4", "", "", "", "9" } }));
    QCOMPARE(m_pModel->headerData(3, Qt::Horizontal), QVariant("B"));
    QCOMPARE(m_pModel->headerIndex("C"), 4);

    // The new row has no fields: its cells read as an invalid QVariant and the writer pads it to
    // five.
    QVERIFY(m_pModel->insertRows(1, 1));
    QCOMPARE(m_pModel->rowCount(), 3);
    QCOMPARE(m_pModel->data(m_pModel->index(1, 0)), QVariant());
    QCOMPARE(writeText(*m_pModel, true), QByteArray("A;;;B;C\n1;;;2;3\n;;;;\n4;;;;9\n"));

    // Removing columns 0 and 1 leaves the empty middle row without fields.
    QVERIFY(m_pModel->removeColumns(0, 2));
    QCOMPARE(m_pModel->headerIndex("B"), 1);
    QCOMPARE(modelRows(*m_pModel), (Rows { { "", "2", "3" }, {}, { "", "", "9" } }));

    QVERIFY(m_pModel->setHeaderData(1, Qt::Horizontal, "b"));
    QCOMPARE(m_pModel->headerData(1, Qt::Horizontal), QVariant("b"));
    // Column 3 does not exist after the removal, so its header cannot be set.
    QVERIFY(!m_pModel->setHeaderData(3, Qt::Horizontal, "out"));
}

void tst_FelDelimTextModel::removeCutsAtEnd()
{
    QVERIFY(readText(*m_pModel, "1\n2\n3\n4\n"));
    QSignalSpy removing(m_pModel.get(), &QAbstractItemModel::rowsAboutToBeRemoved);
    // A count past the end is cut to the last row: rows 2 and 3 of four are announced in one
    // signal.
    QVERIFY(m_pModel->removeRows(2, 10));
    QCOMPARE(removing.count(), 1);
    QCOMPARE(removing[0][1].toInt(), 2);
    QCOMPARE(removing[0][2].toInt(), 3);
    QCOMPARE(modelRows(*m_pModel), (Rows { { "1" }, { "2" } }));

    QVERIFY(readText(*m_pModel, "a;b;c\nd;e\n"));
    QSignalSpy removingColumns(m_pModel.get(), &QAbstractItemModel::columnsAboutToBeRemoved);
    // Likewise columns 1 to 2 of three go, leaving one column.
    QVERIFY(m_pModel->removeColumns(1, 5));
    QCOMPARE(removingColumns[0][2].toInt(), 2);
    QCOMPARE(m_pModel->columnCount(), 1);
    QCOMPARE(modelRows(*m_pModel), (Rows { { "a" }, { "d" } }));
}

void tst_FelDelimTextModel::invalidEditArguments_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("ok");

    // The fixture has 2 rows and 3 columns.
    QTest::newRow("insert rows at the end") << "insertRows" << 2 << 1 << true;
    QTest::newRow("insert rows beyond the end") << "insertRows" << 3 << 1 << false;
    QTest::newRow("insert rows before the start") << "insertRows" << -1 << 1 << false;
    QTest::newRow("insert no rows") << "insertRows" << 0 << 0 << false;
    QTest::newRow("insert columns at the end") << "insertColumns" << 3 << 2 << true;
    QTest::newRow("insert columns beyond the end") << "insertColumns" << 4 << 1 << false;
    QTest::newRow("remove rows at the end") << "removeRows" << 2 << 1 << false;
    QTest::newRow("remove negative count") << "removeRows" << 0 << -1 << false;
    QTest::newRow("remove columns at the end") << "removeColumns" << 3 << 1 << false;
    QTest::newRow("remove columns before the start") << "removeColumns" << -1 << 1 << false;
    QTest::newRow("set a cell outside the columns") << "setCell" << 0 << 3 << false;
    // Here first is the row and count the column; a cell outside the table is refused.
    QTest::newRow("set a cell outside the rows") << "setCell" << 2 << 0 << false;
}

void tst_FelDelimTextModel::invalidEditArguments()
{
    QFETCH(QString, operation);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(bool, ok);

    QVERIFY(readText(*m_pModel, "a;b;c\nd\n"));
    bool result = false;
    if (operation == "insertRows")
        result = m_pModel->insertRows(first, count);
    else if (operation == "insertColumns")
        result = m_pModel->insertColumns(first, count);
    else if (operation == "removeRows")
        result = m_pModel->removeRows(first, count);
    else if (operation == "removeColumns")
        result = m_pModel->removeColumns(first, count);
    else
        result = m_pModel->setCell(first, count, "x");
    QCOMPARE(result, ok);
    // A refused edit leaves the rows as they were.
    if (!ok)
        QCOMPARE(modelRows(*m_pModel), (Rows { { "a", "b", "c" }, { "d" } }));
}

// Rows store Latin-1 text and short offsets until a field needs more.
void tst_FelDelimTextModel::wideAndLongFields()
{
    const QString euro = QString::fromUtf8("€");
    // 70000 characters is above 65535, the largest value a 16-bit offset can hold.
    const QString longText(70000, 'y');
    fill(*m_pModel, 3, Rows { { "a", "b", "c" } });

    // The euro sign is outside Latin-1, so the row must change to wider storage and still read
    // back.
    m_pModel->setCell(0, 1, euro);
    QCOMPARE(modelRows(*m_pModel), (Rows { { "a", euro, "c" } }));
    m_pModel->setCell(0, 0, longText);
    QCOMPARE(modelRows(*m_pModel), (Rows { { longText, euro, "c" } }));
    QVERIFY(m_pModel->insertColumns(1, 1));
    // The new empty column 1 pushes the euro to column 2, which is then removed.
    QVERIFY(m_pModel->removeColumns(2, 1));
    QCOMPARE(modelRows(*m_pModel), (Rows { { longText, "", "c" } }));
    QCOMPARE(m_pModel->findRow(longText, 0, Qt::CaseSensitive), 0);
    // A case-insensitive search finds "c" with "C".
    QCOMPARE(m_pModel->findRow("C", 2, Qt::CaseInsensitive), 0);

    // A row longer than the table widens it to four columns.
    m_pModel->appendRow(QStringList { "d", "e", "f", euro });
    QCOMPARE(m_pModel->columnCount(), 4);
    QCOMPARE(m_pModel->findRow(euro, 3, Qt::CaseSensitive), 1);
}

QTEST_GUILESS_MAIN(tst_FelDelimTextModel)
#include "tst_FelDelimTextModel.moc"
