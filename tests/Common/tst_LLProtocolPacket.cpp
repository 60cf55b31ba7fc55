/*
 * Tests CLLProtocolPacket on its own: the CRC, building a frame and reading its parts back, and
 * the byte-by-byte receive state machine. The frame is "kdrw", type, flags, 16-bit length, data
 * and 16-bit CRC, with both numbers little-endian. PacketFromBuffer takes its length by reference
 * and leaves in it the bytes it did not use, which Feed and backToBack rely on. Each receive row
 * is fed whole, one byte at a time, and cut in two at every offset, and all must give the same
 * state, data and count of lost bytes.
 */
#include "LLProtocolPacket.h"

#include "DebugCapture.h"

#include <QtTest>

// Byte images below are written out by hand from the wire format:
// "kdrw", type, flags, length LE, data, CRC LE.

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

const QByteArray kDigits("123456789");
// B1 29 is 0x29B1, the Crc16 of the nine digits alone, so the CRC covers the data and not the
// header.
const QByteArray kDigitsFrame = QByteArray("kdrw") + hex("01 00 09 00") + kDigits + hex("B1 29");
// With no data the CRC stays at its start value 0xFFFF.
const QByteArray kEmptyFrame = QByteArray("kdrw") + hex("01 00 00 00 FF FF");
const QByteArray kAckFrame = QByteArray("kdrw") + hex("01 20 00 00 FF FF");

QByteArray DataOf(const CLLProtocolPacket& p)
{
    return QByteArray(reinterpret_cast<const char*>(p.GetData()), p.GetLength());
}

// Feeds the bytes in slices of the given sizes (the last slice takes the rest)
// and returns the number of bytes not consumed.
int Feed(CLLProtocolPacket& packet, const QByteArray& bytes, const QList<int>& slices)
{
    // unconsumed adds up what each call left over. For slices {3} on the 19-byte digits frame the
    // calls get 3 and then 16 bytes, and an empty list makes a single call with everything.
    int pos = 0;
    int unconsumed = 0;
    for (int i = 0; pos < bytes.size(); ++i) {
        const int n = i < slices.size() ? qMin(slices[i], bytes.size() - pos) : bytes.size() - pos;
        UINT16 len = UINT16(n);
        packet.PacketFromBuffer(bytes.constData() + pos, len);
        unconsumed += len;
        pos += n;
    }
    return unconsumed;
}

} // namespace

class tst_LLProtocolPacket : public QObject
{
    Q_OBJECT
private slots:
    void crcCheckValue();
    void build_data();
    void build();
    void refusesMoreThan200Bytes();
    void receive_data();
    void receive();
    void receiveStates_data();
    void receiveStates();
    void backToBack();
    void completePacketConsumesNothing();
    void getId_data();
    void getId();
};

void tst_LLProtocolPacket::crcCheckValue()
{
    // Crc16 of a null pointer with length 0 returns its start value 0xFFFF.
    QCOMPARE(CLLProtocolPacket::Crc16(kDigits.constData(), size_t(kDigits.size())), UINT16(0x29B1));
    QCOMPARE(CLLProtocolPacket::Crc16(nullptr, 0), UINT16(0xFFFF));
    // Continuing over a second slice gives the CRC of the whole.
    const UINT16 first = CLLProtocolPacket::Crc16(kDigits.constData(), 4);
    // The third argument continues from an earlier result, so the CRC of digits 1–4 carried over
    // 5–9 equals the CRC of all nine.
    QCOMPARE(CLLProtocolPacket::Crc16(kDigits.constData() + 4, 5, first), UINT16(0x29B1));
}

void tst_LLProtocolPacket::build_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("user");
    QTest::addColumn<bool>("ack");
    QTest::addColumn<bool>("retry");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("nullData");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QByteArray>("wire");

    QTest::newRow("digits 1-9, CRC B1 29") << 1 << false << false << false << kDigits << false << "" << kDigitsFrame;
    QTest::newRow("zero length, CRC FF FF") << 1 << false << false << false << QByteArray() << false << "" << kEmptyFrame;
    // With a null data pointer the length 3 is dropped and the frame comes out empty.
    QTest::newRow("null data ignores the length") << 1 << false << false << false << QByteArray("xyz") << true << "" << kEmptyFrame;
    // The flag byte is 0x31: 0x20 for ACK, 0x10 for retry and 0x01 for user. The CRC A2 C3 depends
    // only on the data byte 0x13.
    QTest::newRow("all flags") << 2 << true << true << true << QByteArray("\x13") << false << ""
                               << QByteArray("kdrw") + hex("02 31 01 00 13 A2 C3");
    QTest::newRow("single byte with retry") << 1 << false << false << true << QByteArray("\x13") << false << "single"
                                            << QByteArray("kdrw") + hex("01 10 01 00 13 A2 C3");
    QTest::newRow("no-ACK flag added") << 1 << false << false << false << QByteArray("\x01") << false << "noack"
                                       << QByteArray("kdrw") + hex("01 40 01 00 01 D1 F1");
    // Setting the ACK flag afterwards empties the data and gives the CRC FF FF.
    QTest::newRow("ACK flag drops the data") << 1 << false << false << false << kDigits << false << "ack" << kAckFrame;
}

void tst_LLProtocolPacket::build()
{
    QFETCH(int, type);
    QFETCH(bool, user);
    QFETCH(bool, ack);
    QFETCH(bool, retry);
    QFETCH(QByteArray, data);
    QFETCH(bool, nullData);
    QFETCH(QString, then);
    QFETCH(QByteArray, wire);

    CLLProtocolPacket packet;
    if (then == "single")
        packet.SetSingleByte(UINT8(type), retry, UINT8(data[0]));
    else
        packet.SetPacket(UINT8(type), user, ack, retry, UINT16(data.size()), nullData ? nullptr : data.constData());
    if (then == "noack")
        packet.SetNoAckFlag();
    if (then == "ack")
        packet.SetAckFlag();

    QCOMPARE(packet.WireBytes(), wire);

    // The parts: header, then data and CRC, or the CRC alone; nothing beyond.
    UINT16 len = 99;
    // Part 0 is the 8-byte header.
    const void* header = packet.GetBufferPart(0, &len);
    QCOMPARE(QByteArray(static_cast<const char*>(header), len), wire.left(8));
    // Everything beyond the 10 bytes of header and CRC is data: 19 − 10 = 9 for the digits frame.
    const int dataLen = wire.size() - 10;
    packet.GetBufferPart(1, &len);
    // Without data, part 1 is the 2-byte CRC, and part 2 is then null with length 0.
    QCOMPARE(int(len), dataLen > 0 ? dataLen : 2);
    const void* crcPart = packet.GetBufferPart(2, &len);
    QCOMPARE(crcPart == nullptr, dataLen == 0);
    QCOMPARE(int(len), dataLen > 0 ? 2 : 0);
    // Asking past the last part gives null and sets the length to 0.
    QVERIFY(!packet.GetBufferPart(3, &len));
    QCOMPARE(int(len), 0);
}

void tst_LLProtocolPacket::refusesMoreThan200Bytes()
{
    CLLProtocolPacket packet;
    packet.SetPacket(1, false, false, false, 9, kDigits.constData());
    const QByteArray big(201, 'x');
    // 201 bytes are refused and the earlier digits packet is kept unchanged, flags included.
    packet.SetPacket(2, true, true, true, 201, big.constData());
    QCOMPARE(packet.WireBytes(), kDigitsFrame);

    const QByteArray full(200, 'y');
    packet.SetPacket(1, false, false, false, 200, full.constData());
    // 200 is the largest accepted length: 8 + 200 + 2 = 210 bytes.
    QCOMPARE(packet.WireBytes().size(), 210);
}

void tst_LLProtocolPacket::receive_data()
{
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<int>("state");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("lostBytes");

    const int correct = CLLProtocolPacket::RS_PACKET_COMPLETED_CRC_CORRECT;
    const int incorrect = CLLProtocolPacket::RS_PACKET_COMPLETED_CRC_INCORRECT;

    QTest::newRow("digits 1-9, CRC B1 29") << kDigitsFrame << correct << kDigits << 0;
    QTest::newRow("zero length, CRC FF FF") << kEmptyFrame << correct << QByteArray() << 0;
    // Zero length still needs the CRC FF FF; 00 00 completes the frame with a bad CRC.
    QTest::newRow("zero length, CRC 00 00") << QByteArray("kdrw") + hex("01 00 00 00 00 00") << incorrect << QByteArray() << 0;
    QTest::newRow("CRC bytes swapped") << QByteArray("kdrw") + hex("01 00 09 00") + kDigits + hex("29 B1")
                                       << incorrect << kDigits << 0;
    // Each byte dropped before sync logs one "Byte lost" line: three for "xyz".
    QTest::newRow("noise before the packet") << QByteArray("xyz") + kDigitsFrame << correct << kDigits << 3;
    // 'k' is compared with 'r' and dropped, then "drw", type, flags... are all
    // dropped too: that packet is lost.
    QTest::newRow("two sync bytes, then a packet: lost")
        << QByteArray("kd") + kDigitsFrame << int(CLLProtocolPacket::RS_READING_NOT_STARTED) << QByteArray()
        << kDigitsFrame.size();
    // 'X' breaks the partial sync and is the only byte lost; the following "kdrw" starts cleanly.
    QTest::newRow("two sync bytes and one other, then a packet: resync")
        << QByteArray("kdX") + kDigitsFrame << correct << kDigits << 1;
    // No packet carries 300 data bytes: the header is dropped, the 300 bytes
    // are noise, the packet after them arrives intact.
    QTest::newRow("header announcing 300 bytes")
        << QByteArray("kdrw") + hex("01 00 2C 01") + QByteArray(300, 'z') + kDigitsFrame << correct << kDigits << 300;
    // The largest data size, 0x00C8 = 200, is accepted, with its CRC 8F 7A.
    QTest::newRow("200 data bytes") << QByteArray("kdrw") + hex("01 00 C8 00") + QByteArray(200, '\0') + hex("8F 7A")
                                    << correct << QByteArray(200, '\0') << 0;
}

// Whole, one byte per call, and split in two at every offset: all the same.
void tst_LLProtocolPacket::receive()
{
    QFETCH(QByteArray, wire);
    QFETCH(int, state);
    QFETCH(QByteArray, data);
    QFETCH(int, lostBytes);

    // The feeds are: one call with everything, one byte per call, then every split point from 1 to
    // size − 1.
    QList<QList<int>> feeds = { {}, QVector<int>(wire.size(), 1).toList() };
    for (int cut = 1; cut < wire.size(); ++cut)
        feeds.append({ cut });

    for (const QList<int>& slices : feeds) {
        CDebugCapture log;
        CLLProtocolPacket packet;
        // Whatever the slicing, every byte is taken, so the leftover total is 0.
        QCOMPARE(Feed(packet, wire, slices), 0);
        QCOMPARE(int(packet.GetReadState()), state);
        QCOMPARE(DataOf(packet), data);
        QCOMPARE(log.count("-------------------- Byte lost"), lostBytes);
        if (state == CLLProtocolPacket::RS_PACKET_COMPLETED_CRC_CORRECT) {
            QCOMPARE(int(packet.GetType()), 1);
            QCOMPARE(int(packet.GetFlags()), 0);
        }
    }
}

void tst_LLProtocolPacket::receiveStates_data()
{
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<QList<int>>("states"); // after each byte

    QTest::newRow("digits") << kDigitsFrame
                            << QList<int> { 1, 1, 1, 1, 1, 1, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4, 5, 6 };
    // With zero length the data states 3 and 4 are skipped: the first CRC byte goes straight from
    // 2 to 5.
    QTest::newRow("zero length") << kEmptyFrame << QList<int> { 1, 1, 1, 1, 1, 1, 1, 2, 5, 6 };
}

void tst_LLProtocolPacket::receiveStates()
{
    QFETCH(QByteArray, wire);
    QFETCH(QList<int>, states);

    CLLProtocolPacket packet;
    QCOMPARE(int(packet.GetReadState()), 0);
    QList<int> seen;
    for (char c : wire) {
        UINT16 len = 1;
        packet.PacketFromBuffer(&c, len);
        seen.append(packet.GetReadState());
    }
    QCOMPARE(seen, states);
}

void tst_LLProtocolPacket::backToBack()
{
    const QByteArray second = kAckFrame;
    const QByteArray both = kDigitsFrame + second;

    CLLProtocolPacket first;
    UINT16 len = UINT16(both.size());
    first.PacketFromBuffer(both.constData(), len);
    // Reading stops at the end of the first packet and leaves the ACK frame's 10 bytes in len.
    QCOMPARE(int(len), second.size());
    QCOMPARE(int(first.GetReadState()), int(CLLProtocolPacket::RS_PACKET_COMPLETED_CRC_CORRECT));
    QCOMPARE(DataOf(first), kDigits);

    CLLProtocolPacket next;
    // The unused bytes are the last len of the buffer, so the second packet starts at both.size()
    // − len.
    next.PacketFromBuffer(both.constData() + (both.size() - len), len);
    QCOMPARE(int(len), 0);
    QCOMPARE(int(next.GetReadState()), int(CLLProtocolPacket::RS_PACKET_COMPLETED_CRC_CORRECT));
    QVERIFY(next.IsAck());
}

void tst_LLProtocolPacket::completePacketConsumesNothing()
{
    CLLProtocolPacket packet;
    UINT16 len = UINT16(kEmptyFrame.size());
    packet.PacketFromBuffer(kEmptyFrame.constData(), len);
    len = UINT16(kDigitsFrame.size());
    packet.PacketFromBuffer(kDigitsFrame.constData(), len);
    // A completed packet takes no more bytes: len comes back unchanged, and the empty first packet
    // keeps length 0.
    QCOMPARE(int(len), kDigitsFrame.size());
    QCOMPARE(int(packet.GetLength()), 0);

    // Only after Reset does the packet take bytes again.
    packet.Reset();
    packet.PacketFromBuffer(kDigitsFrame.constData(), len);
    QCOMPARE(int(len), 0);
    QCOMPARE(DataOf(packet), kDigits);
}

void tst_LLProtocolPacket::getId_data()
{
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<int>("id");
    // The id puts the type in the high byte and the first data byte in the low byte: type 1 with
    // data 02 gives 0x0102, and no data gives 0x0100.
    QTest::newRow("type 1, data 02 ...") << QByteArray("kdrw") + hex("01 00 03 00 02 41 42 87 F4") << 0x0102;
    QTest::newRow("type 1, no data") << kEmptyFrame << 0x0100;
}

void tst_LLProtocolPacket::getId()
{
    QFETCH(QByteArray, wire);
    QFETCH(int, id);
    CLLProtocolPacket packet;
    UINT16 len = UINT16(wire.size());
    packet.PacketFromBuffer(wire.constData(), len);
    QCOMPARE(int(packet.GetReadState()), int(CLLProtocolPacket::RS_PACKET_COMPLETED_CRC_CORRECT));
    QCOMPARE(int(packet.GetId()), id);
}

QTEST_GUILESS_MAIN(tst_LLProtocolPacket)
#include "tst_LLProtocolPacket.moc"
