// The simulated boot loader's checks of an upload sequence (4 / 7 / 8... / 9 / 5):
// each row feeds records straight into CSimBootLoader and names the breach
// it must note (or none), and how the partition table marks the partition.

#include "SimBootLoader.h"

#include "LLProtocolPacket.h"
#include "WireFrames.h"

#include <QtTest>

namespace {

// One record fed straight to the boot loader; user marks the packet that carries it with the
// PF_USER flag.
struct SRec
{
    QByteArray data;
    bool user = false;
};

// Little-endian: 0x1234 is written as 0x34, then 0x12.
void put16(QByteArray& a, int at, quint32 v)
{
    a[at] = char(v & 0xFF);
    a[at + 1] = char((v >> 8) & 0xFF);
}

// Two 16-bit halves, low half first, so 40000 (0x9C40) becomes 40 9C 00 00.
void put32(QByteArray& a, int at, quint32 v)
{
    put16(a, at, v & 0xFFFF);
    put16(a, at + 2, v >> 16);
}

// A fixed pattern, byte i = (7 * i + 3) mod 256, e.g. byte 37 is 262 & 0xFF = 6.
QByteArray Content(int n)
{
    QByteArray d(n, '\0');
    for (int i = 0; i < n; ++i)
        d[i] = char((i * 7 + 3) & 0xFF);
    return d;
}

// The block the rows send: 300 data bytes at 40000, 293 of them plain.
const quint32 kAdr = 40000;
// 300 bytes, sent as one chunk of 192 and one of 108.
const QByteArray kData = Content(300);
// The 7 bytes from 293 to 299 lie beyond the plain length.
const quint32 kPlain = 293;

// A record of a single command byte, used for 4, 5 and 9.
SRec Single(quint8 number) { return { QByteArray(1, char(number)) }; }

// Start record 7: address at offset 1, low 16 bits of the plain length at 5, type byte at 7, the
// bytes 4 and 2 at 8 and 9 (the version sequence() expects), a fixed 32-bit value at 10 and the
// CRC at 14.
SRec Start(quint8 typeByte, quint32 adr = kAdr, quint32 plainLow = kPlain, quint16 crc = 0, bool crcOfData = true)
{
    QByteArray r(16, '\0');
    r[0] = 7;
    put32(r, 1, adr);
    put16(r, 5, plainLow);
    r[7] = char(typeByte);
    r[8] = 4;
    r[9] = 2;
    put32(r, 10, 40061);
    // Unless crcOfData is false, the CRC covers only the 293 plain bytes, not the trailing 7.
    put16(r, 14, crcOfData ? WireFrames::crc16(kData.left(int(kPlain))) : crc);
    return { r };
}

// Data record 8, always 200 bytes: beyond-plain count at 1, length at 2, address at 4, payload
// from 8, so at most 192 payload bytes fit and the rest stays zero.
SRec Chunk(int offset, int len, int beyond, quint32 adr, bool user = false)
{
    QByteArray r(200, '\0');
    r[0] = 8;
    r[1] = char(beyond);
    put16(r, 2, quint32(len));
    put32(r, 4, adr);
    // Replacing len bytes with len bytes keeps the record at 200 bytes.
    r.replace(8, len, kData.mid(offset, len));
    return { r, user };
}

// Bytes 0 to 191 at 40000, with no beyond-plain count.
SRec First(bool user = false) { return Chunk(0, 192, 0, kAdr, user); }
// Bytes 192 to 299 at 40192; the count 7 = 300 - 293 marks the bytes past the plain length.
SRec Last(bool user = false) { return Chunk(192, 108, 7, kAdr + 192, user); }

using Sequence = QList<SRec>;

} // namespace

// Lets QTest data columns and QFETCH carry a list of records.
Q_DECLARE_METATYPE(Sequence)

class tst_SimBootLoaderChecks : public QObject
{
    Q_OBJECT
private slots:
    void sequence_data();
    void sequence();
    void swapNeedsAnIntactOtherBootLoader();
};

void tst_SimBootLoaderChecks::sequence_data()
{
    QTest::addColumn<Sequence>("records");
    QTest::addColumn<QString>("breach"); // part of the one violation noted; empty: none
    QTest::addColumn<bool>("intact");    // application entry afterwards (a start record
                                         // without a valid type names no partition)

    const SRec four = Single(4), five = Single(5), nine = Single(9);
    // Command 4, partition start, both chunks, command 9 closing the partition, command 5 ending
    // the image.
    QTest::newRow("correct upload") << Sequence { four, Start(3), First(), Last(), nine, five } << "" << true;
    QTest::newRow("enciphered: user flag on every chunk, CRC not checked")
        << Sequence { four, Start(3, kAdr, kPlain, 0x1234, false), First(true), Last(true), nine, five } << "" << true;
    QTest::newRow("repeated records after lost ACKs are taken once")
        << Sequence { four, four, Start(3), Start(3), First(), First(), Last(), Last(), nine, nine, five, five } << ""
        << true;
    QTest::newRow("partition start without command 4")
        << Sequence { Start(3), First(), Last(), nine, five } << "without command 4" << false;
    QTest::newRow("chunk skipped") << Sequence { four, Start(3), Last(), nine, five } << "expected 40000" << false;
    QTest::newRow("chunk at a wrong address")
        << Sequence { four, Start(3), First(), Chunk(192, 108, 7, kAdr + 200), nine, five } << "expected 40192" << false;
    QTest::newRow("no beyond-plain count in the last chunk")
        << Sequence { four, Start(3), First(), Chunk(192, 108, 0, kAdr + 192), nine, five } << "beyond the plain length"
        << false;
    QTest::newRow("beyond-plain count in a full chunk")
        << Sequence { four, Start(3), Chunk(0, 192, 7, kAdr), Last(), nine, five } << "beyond the plain length" << false;
    // The length field says 193 while the record stays 200 bytes.
    SRec tooLong = First();
    put16(tooLong.data, 2, 193);
    QTest::newRow("chunk length 193") << Sequence { four, Start(3), tooLong, nine, five } << "chunk length 193" << false;
    // Cut to 199 bytes, one short of the fixed data-record size.
    QTest::newRow("data record of 199 bytes")
        << Sequence { four, Start(3), SRec { First().data.left(199) }, nine, five } << "199 bytes" << false;
    // Only the first chunk arrives: 192 of the 293 announced plain bytes.
    QTest::newRow("fewer plain bytes than announced")
        << Sequence { four, Start(3), First(), nine, five } << "192 plain bytes received, 293 announced" << false;
    QTest::newRow("CRC of plain data differs")
        << Sequence { four, Start(3, kAdr, kPlain, 0x1234, false), First(), Last(), nine, five } << "CRC-16 differs"
        << false;
    QTest::newRow("user flag changes inside the image")
        << Sequence { four, Start(3), First(true), Last(false), nine, five } << "user flag changes" << false;
    // Type 3 with 1 in the high nibble.
    QTest::newRow("length nibble on an application block")
        << Sequence { four, Start(0x13), First(), Last(), nine, five } << "type byte 0x13" << false;
    QTest::newRow("type 5 in the start record")
        << Sequence { four, Start(5), First(), Last(), nine, five } << "type byte 0x05" << true;
    QTest::newRow("the running boot loader 1 overwritten")
        << Sequence { four, Start(1, 1024), First(), Last(), nine, five } << "running boot loader 1" << true;
    // 65400 + 300 = 65700 runs past 65536.
    QTest::newRow("block beyond 64 KiB") << Sequence { four, Start(3, 65400), nine, five } << "leaves the address space"
                                         << false;
    QTest::newRow("data outside a partition")
        << Sequence { four, Start(3), First(), Last(), nine, First(), five } << "outside a partition" << false;
    QTest::newRow("command 5 while a partition is open")
        << Sequence { four, Start(3), First(), Last(), five } << "while a partition is open" << false;
    QTest::newRow("command 9 without a partition") << Sequence { four, Start(3), First(), Last(), nine, five, nine }
                                                   << "command 9 without" << true;
}

// Each record goes to the handler chosen by its first byte, as the unit would dispatch it.
void tst_SimBootLoaderChecks::sequence()
{
    QFETCH(Sequence, records);
    QFETCH(QString, breach);
    QFETCH(bool, intact);
    SSimIdentity identity;
    identity.runningSystem = 1;
    CSimBootLoader boot(identity);
    QList<QByteArray> answers;
    for (const SRec& r : records) {
        // Every packet carries PF_RETRY; the flags are set before the handler runs so it sees them
        // for that record.
        boot.setPacketFlags(r.user ? quint8(CLLProtocolPacket::PF_USER | CLLProtocolPacket::PF_RETRY)
                                   : quint8(CLLProtocolPacket::PF_RETRY));
        switch (quint8(r.data.at(0))) {
        case 4: boot.onImageBegin(r.data); break;
        // The identity is passed in so the image end can update its application version, checked
        // at the end.
        case 5: boot.onImageEnd(identity, r.data); break;
        case 7: boot.onPartitionStart(r.data); break;
        case 8: boot.onData(r.data); break;
        case 9: boot.onPartitionEnd(r.data); break;
        default: QFAIL("unexpected record");
        }
    }
    const QStringList violations = boot.violations();
    if (breach.isEmpty()) {
        QCOMPARE(violations, QStringList());
    } else {
        QCOMPARE(violations.size(), 1);
        QVERIFY2(violations.first().contains(breach), qPrintable(violations.first()));
    }
    const CPartitionTable::SPartition app = boot.table().at(CSimBootLoader::E_Application);
    // The application entry's CRC flags read 0x05 when it is intact and 0x0A otherwise.
    QCOMPARE(int(app.m_CrcFlags), intact ? 0x05 : 0x0A);
    if (breach.isEmpty()) {
        // One stored block in partition 3 holding all 300 bytes, the 7 beyond the plain length
        // included.
        QCOMPARE(boot.storedBlocks(3).size(), 1);
        QCOMPARE(boot.storedBlocks(3).first().data, kData);
        QCOMPARE(int(app.m_MainVer), 4);
        QCOMPARE(int(app.m_SubVer), 2);
        QCOMPARE(identity.appMajor, 4);
        QCOMPARE(identity.appMinor, 2);
    }
}

// Swap (6 -> 10): only to an intact other boot loader; the answer's return
// code says whether it happened.
void tst_SimBootLoaderChecks::swapNeedsAnIntactOtherBootLoader()
{
    SSimIdentity identity;
    identity.runningSystem = 1;
    CSimBootLoader boot(identity);
    QList<QByteArray> answers;
    // The running system is 1, so this swap goes to boot loader 2, untouched so far.
    boot.onSwap(identity, answers);
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers.first(), QByteArray::fromHex("0A 00 A500"));
    // The first swap succeeds: return byte 00 and boot loader 2 running.
    QCOMPARE(identity.runningSystem, 2);

    // Boot loader 1 (not running now) broken by an image that stops half-way.
    boot.onImageBegin(QByteArray(1, 4));
    // Opens partition 1, then command 4 comes again while it is open and the image ends, leaving
    // boot loader 1 incomplete.
    boot.onPartitionStart(Start(1, 1024).data);
    boot.onImageBegin(QByteArray(1, 4));
    boot.onImageEnd(identity, QByteArray(1, 5));
    answers.clear();
    boot.onSwap(identity, answers);
    // Return byte 01: the swap is refused and boot loader 2 stays running.
    QCOMPARE(answers.first(), QByteArray::fromHex("0A 01 A500"));
    QCOMPARE(identity.runningSystem, 2);
}

// One main() per test file, built around a QCoreApplication.
QTEST_GUILESS_MAIN(tst_SimBootLoaderChecks)
#include "tst_SimBootLoaderChecks.moc"
