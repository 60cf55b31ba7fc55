/*
 * Drives CLLProtocol Send and Receive against CScriptedWire, a transport that answers each written
 * packet with scripted bytes after a virtual delay. It records what was sent, how long it would
 * have slept, how often it was cleared and what is left unread. Send rows check retries, ACK
 * matching, the silence limit and failed writes. Receive rows check that the PC writes an ACK of
 * the packet's type and clears the wire on silence. CDebugCapture collects the qDebug lines, which
 * must match character for character.
 */
#include "LLProtocol.h"

#include "DebugCapture.h"
#include "ScriptedWire.h"
#include "WireFrames.h"

#include <QTextEdit>
#include <QtTest>

using namespace WireFrames;

// Transactions against a scripted unit. Time is virtual (see CScriptedWire):
// sleptMs() is how long the link layer would have waited on a real port.

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Message 19 (current state) as the PC sends it: type 1, PF_RETRY, one byte.
const QByteArray kRequestBytes = QByteArray("kdrw") + hex("01 10 01 00 13") + hex("A2 C3");
// What the PC sends to acknowledge a type-1 packet.
const QByteArray kPcAckBytes = QByteArray("kdrw") + hex("01 20 00 00 FF FF");

// Builds message 19 as one data byte of type 1; retry only decides whether the 0x10 flag is set.
CLLProtocolPacket Request(bool retry)
{
    CLLProtocolPacket packet;
    packet.SetSingleByte(1, retry, 0x13);
    return packet;
}

// Copies exactly the packet's data bytes, without header or CRC, for comparison.
QByteArray DataOf(const CLLProtocolPacket& p)
{
    return QByteArray(reinterpret_cast<const char*>(p.GetData()), p.GetLength());
}

} // namespace

class tst_LLProtocol : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void sendNoAckReturnsAtOnce();
    void send_data();
    void send();
    void sendDebugLines();
    void ackAndAnswerInOneRead();
    void receive_data();
    void receive();
    void receiveDebugLines();
    void multiPacketAnswer();
    void timeoutZero();

private:
    // Both are created fresh in init before every test function and deleted in cleanup after it.
    CScriptedWire* m_pWire = nullptr;
    QTextEdit* m_pDisplay = nullptr;
};

void tst_LLProtocol::init()
{
    m_pWire = new CScriptedWire;
    m_pDisplay = new QTextEdit;
}

void tst_LLProtocol::cleanup()
{
    // The display is deleted first. The CLLProtocol objects are locals, already gone by the time
    // cleanup runs.
    delete m_pDisplay;
    delete m_pWire;
}

void tst_LLProtocol::sendNoAckReturnsAtOnce()
{
    // Adding the no-ACK flag to the retry flag gives flags 0x50 on the wire.
    CLLProtocolPacket packet = Request(true);
    packet.SetNoAckFlag();
    m_pWire->feed(ack());

    CLLProtocol link(m_pWire);
    QCOMPARE(link.Send(packet), CLLProtocol::RC_OK);
    QCOMPARE(m_pWire->sentBytes(), QByteArray("kdrw") + hex("01 50 01 00 13 A2 C3"));
    QCOMPARE(m_pWire->sleptMs(), qint64(0));
    // Send returns without reading: the scripted ACK is still unread and no time passes.
    QCOMPARE(m_pWire->unreadBytes(), ack().size());
}

void tst_LLProtocol::send_data()
{
    QTest::addColumn<bool>("retry");
    // replies are queued one per packet the PC writes, and replyDelayMs delays each of them.
    QTest::addColumn<QList<QByteArray>>("replies"); // one per request the unit sees
    QTest::addColumn<int>("replyDelayMs");
    QTest::addColumn<int>("silencePolls");
    QTest::addColumn<int>("failingWrites");
    QTest::addColumn<int>("rc");
    QTest::addColumn<int>("requestsSent");
    QTest::addColumn<QList<int>>("sleeps");
    QTest::addColumn<QString>("display");
    QTest::addColumn<int>("nonAcks");

    const int ok = CLLProtocol::RC_OK;
    const int failed = CLLProtocol::RC_FAILED;
    const QByteArray answerBytes = answer(hex("13 00 01"));
    // An ACK frame whose CRC field is 0000 instead of FF FF, so it arrives corrupt.
    const QByteArray badAck = frameWithCrc(1, 0x20, QByteArray(), 0x0000);
    using L = QList<QByteArray>;

    QTest::newRow("ACK") << false << L { ack() } << 0 << 1000 << 0 << ok << 1 << QList<int> {} << "" << 0;
    // ack(7) is an ACK of type 7 answering a type-1 request; Send does not compare the types.
    QTest::newRow("ACK of another type is accepted") << false << L { ack(7) } << 0 << 1000 << 0 << ok << 1 << QList<int> {} << "" << 0;
    QTest::newRow("silence, one attempt") << false << L {} << 0 << 1000 << 0 << failed << 1 << QList<int> {} << "" << 0;
    // With retry, the request goes out three times before Send gives up. Without it, once.
    QTest::newRow("silence with retry: three attempts") << true << L {} << 0 << 1000 << 0 << failed << 3 << QList<int> {} << "" << 0;
    // An answer instead of an ACK counts as a failed attempt and logs one "Received non-ACK
    // packet" line each time.
    QTest::newRow("answer without ACK, three attempts")
        << true << L { answerBytes, answerBytes, answerBytes } << 0 << 1000 << 0 << failed << 3 << QList<int> {} << "" << 3;
    QTest::newRow("corrupt ACK, then ACK on the retry") << true << L { badAck, ack() } << 0 << 1000 << 0 << ok << 2 << QList<int> {} << "" << 0;
    QTest::newRow("debug text before the ACK")
        << false << L { debugText("hello ") + debugText("unit") + ack() } << 0 << 1000 << 0 << ok << 1 << QList<int> {} << "hello unit" << 0;
    QTest::newRow("debug number before the ACK")
        << false << L { debugNumber(-1234) + ack() } << 0 << 1000 << 0 << ok << 1 << QList<int> {} << "-1234" << 0;
    // A reply delayed exactly silencePolls ms still counts, one ms more fails; the 51/50 row shows
    // the same boundary with a smaller limit.
    QTest::newRow("ACK after 1000 ms of silence") << false << L { ack() } << 1000 << 1000 << 0 << ok << 1 << QList<int> {} << "" << 0;
    QTest::newRow("ACK after 1001 ms of silence") << false << L { ack() } << 1001 << 1000 << 0 << failed << 1 << QList<int> {} << "" << 0;
    QTest::newRow("shortened silence limit") << false << L { ack() } << 51 << 50 << 0 << failed << 1 << QList<int> {} << "" << 0;
    // Each failed write is followed by a 1000 ms sleep; without retry nothing reaches the wire and
    // Send fails.
    QTest::newRow("failed write, one attempt") << false << L { ack() } << 0 << 1000 << 1 << failed << 0 << QList<int> { 1000 } << "" << 0;
    QTest::newRow("failed write, written again with retry")
        << true << L { ack() } << 0 << 1000 << 2 << ok << 1 << QList<int> { 1000, 1000 } << "" << 0;
    // After three failed writes the request is still written once and acknowledged, so Send
    // returns RC_OK after three sleeps.
    QTest::newRow("three failed writes end the attempt")
        << true << L { ack() } << 0 << 1000 << 3 << ok << 1 << QList<int> { 1000, 1000, 1000 } << "" << 0;
}

void tst_LLProtocol::send()
{
    QFETCH(bool, retry);
    QFETCH(QList<QByteArray>, replies);
    QFETCH(int, replyDelayMs);
    QFETCH(int, silencePolls);
    QFETCH(int, failingWrites);
    QFETCH(int, rc);
    QFETCH(int, requestsSent);
    QFETCH(QList<int>, sleeps);
    QFETCH(QString, display);
    QFETCH(int, nonAcks);

    for (const QByteArray& reply : replies)
        m_pWire->onNextPacket(reply, replyDelayMs);
    m_pWire->failNextSends(failingWrites);
    CLLProtocolPacket packet = Request(retry);

    CDebugCapture log;
    // The third argument sets the silence limit used by the timing rows.
    CLLProtocol link(m_pWire, m_pDisplay, UINT16(silencePolls));
    QCOMPARE(int(link.Send(packet)), rc);

    // Every attempt sends identical bytes, so the expected output is one request image repeated
    // requestsSent times.
    const QByteArray request = retry ? kRequestBytes : QByteArray("kdrw") + hex("01 00 01 00 13 A2 C3");
    QCOMPARE(m_pWire->sentPackets().size(), requestsSent);
    QCOMPARE(m_pWire->sentBytes(), request.repeated(requestsSent));
    QCOMPARE(m_pWire->sleeps(), sleeps);
    QCOMPARE(m_pDisplay->toPlainText(), display);
    // A failed Send logs its message once, and the transport has no bytes left unread.
    if (rc == CLLProtocol::RC_FAILED) {
        QCOMPARE(log.count("Did not receive ACK packet\n"), 1);
        QCOMPARE(m_pWire->unreadBytes(), 0);
    }
    QCOMPARE(log.count("Received non-ACK packet"), nonAcks);
}

void tst_LLProtocol::sendDebugLines()
{
    m_pWire->onNextPacket(debugText("hi") + ack());
    CLLProtocolPacket packet = Request(false);
    CDebugCapture log;
    QCOMPARE(CLLProtocol(m_pWire).Send(packet), CLLProtocol::RC_OK);
    // Without a display the debug message is logged with empty quotes instead of its text.
    const QStringList expected = {
        "Sending packet...:0",
        "Sending completed, now waiting for ACK...",
        "Debug message received: \"\"", // no display: the text is not decoded
        "Received packet...",
        "Received complete and correct packet",
        "Received ACK packet",
    };
    QCOMPARE(log.lines(), expected);

    log.clear();
    // The failing write means the request never goes out, so the scripted answer is never
    // triggered and Send fails after one attempt.
    m_pWire->failNextSends(1);
    m_pWire->onNextPacket(answer(hex("13")));
    QCOMPARE(CLLProtocol(m_pWire).Send(packet), CLLProtocol::RC_FAILED);
    const QStringList failing = {
        "Sending packet...:0",
        "CLLProtocol::Send: m_Wire.Send failed! Chunk: 0",
        "Did not receive ACK packet\n",
    };
    QCOMPARE(log.lines(), failing);
}

// The ACK completes Send; the answer's bytes stay in the transport for Receive.
void tst_LLProtocol::ackAndAnswerInOneRead()
{
    const QByteArray data = hex("13 2A 00 FF");
    // The scripted reply puts the ACK and the answer in one delivery.
    m_pWire->onNextPacket(ack() + answer(data));
    CLLProtocolPacket packet = Request(true);

    CLLProtocol link(m_pWire);
    QCOMPARE(link.Send(packet), CLLProtocol::RC_OK);
    // Send stops reading right after the ACK; the answer's bytes remain for Receive.
    QCOMPARE(m_pWire->unreadBytes(), answer(data).size());

    CLLProtocolPacket received;
    QCOMPARE(link.Receive(received), CLLProtocol::RC_OK);
    QCOMPARE(DataOf(received), data);
    // The PC wrote its request and then acknowledged the answer with the 10-byte type-1 ACK.
    QCOMPARE(m_pWire->sentBytes(), kRequestBytes + kPcAckBytes);
}

void tst_LLProtocol::receive_data()
{
    QTest::addColumn<QByteArray>("unitSends");
    // Bytes per read from the transport. 1 forces Receive to assemble the packet across many
    // reads.
    QTest::addColumn<int>("readChunk");
    QTest::addColumn<int>("failingWrites");
    QTest::addColumn<int>("rc");
    QTest::addColumn<QByteArray>("data"); // of the received packet
    QTest::addColumn<QByteArray>("pcSends");
    QTest::addColumn<int>("clears");

    const int ok = CLLProtocol::RC_OK;
    const int failed = CLLProtocol::RC_FAILED;
    const QByteArray data = hex("13 01 02 03");

    QTest::newRow("answer") << answer(data) << 256 << 0 << ok << data << kPcAckBytes << 0;
    // Flags 0x40 mark the answer PF_NOACK, yet Receive still writes an ACK.
    QTest::newRow("answer sent with PF_NOACK is still acknowledged")
        << frame(1, 0x40, data) << 256 << 0 << ok << data << kPcAckBytes << 0;
    // The ACK takes the received packet's type, 03, with the same 0x20 flag and empty data.
    QTest::newRow("answer of type 3 gets an ACK of type 3")
        << frame(3, 0, data) << 256 << 0 << ok << data << QByteArray("kdrw") + hex("03 20 00 00 FF FF") << 0;
    QTest::newRow("one byte per read") << answer(data) << 1 << 0 << ok << data << kPcAckBytes << 0;
    QTest::newRow("debug message first") << debugText("x") + answer(data) << 256 << 0 << ok << data << kPcAckBytes << 0;
    // An ACK is not an answer: Receive fails and writes nothing.
    QTest::newRow("out-of-place ACK") << ack() << 256 << 0 << failed << QByteArray() << QByteArray() << 0;
    // A bad CRC still fills in the data but sends no ACK and does not clear the wire.
    QTest::newRow("corrupt packet: no ACK, wire kept")
        << frameWithCrc(1, 0, data, 0x1234) << 256 << 0 << failed << data << QByteArray() << 0;
    // Only silence or a half packet makes Receive clear the wire, counted once.
    QTest::newRow("silence clears the wire") << QByteArray() << 256 << 0 << failed << QByteArray() << QByteArray() << 1;
    QTest::newRow("half a packet clears the wire") << answer(data).left(9) << 256 << 0 << failed << QByteArray() << QByteArray() << 1;
    // When the ACK cannot be written, Receive fails although the packet was received complete.
    QTest::newRow("ACK cannot be written: packet still filled in")
        << answer(data) << 256 << 1 << failed << data << QByteArray() << 0;
}

void tst_LLProtocol::receive()
{
    QFETCH(QByteArray, unitSends);
    QFETCH(int, readChunk);
    QFETCH(int, failingWrites);
    QFETCH(int, rc);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, pcSends);
    QFETCH(int, clears);

    m_pWire->feed(unitSends);
    m_pWire->setReadChunk(readChunk);
    m_pWire->failNextSends(failingWrites);

    CDebugCapture log;
    CLLProtocolPacket packet;
    // A fresh CLLProtocol is built per call, so no state carries over between rows.
    QCOMPARE(int(CLLProtocol(m_pWire).Receive(packet)), rc);
    if (!data.isEmpty())
        QCOMPARE(DataOf(packet), data);
    QCOMPARE(m_pWire->sentBytes(), pcSends);
    QCOMPARE(m_pWire->clearCount(), clears);
    // Receive never sleeps, whatever the row.
    QVERIFY(m_pWire->sleeps().isEmpty());
}

void tst_LLProtocol::receiveDebugLines()
{
    CDebugCapture log;
    CLLProtocolPacket packet;

    m_pWire->feed(answer(hex("13")) + ack());
    QCOMPARE(CLLProtocol(m_pWire).Receive(packet), CLLProtocol::RC_OK);
    // The left-over count is 10, the size of the ACK frame behind the answer: 4 sync bytes, type,
    // flags, 2 length bytes and 2 CRC bytes.
    QCOMPARE(log.lines(), (QStringList { "Try to receicve packet...", "Unused bytes left over!...10", "Sending ACK...", "Sending completed with success code: true" }));

    log.clear();
    // Nothing is fed this time: the ACK left over from the first call is what this Receive reads,
    // and it is rejected as out of place.
    QCOMPARE(CLLProtocol(m_pWire).Receive(packet), CLLProtocol::RC_FAILED);
    QCOMPARE(log.lines(), (QStringList { "Try to receicve packet...", "Received out-of place ACK package." }));

    log.clear();
    // A CRC of 0000 where FFFF-based Crc16 of 0x13 gives A2 C3 makes the packet corrupt.
    m_pWire->feed(frameWithCrc(1, 0, hex("13"), 0));
    QCOMPARE(CLLProtocol(m_pWire).Receive(packet), CLLProtocol::RC_FAILED);
    QCOMPARE(log.lines(), (QStringList { "Try to receicve packet...", "Received packet corrupt.", "Receive failed." }));

    log.clear();
    // Nine bytes are the header plus the data byte, without the CRC, so reading stops in the
    // data-completed state.
    m_pWire->feed(answer(hex("13")).left(9));
    QCOMPARE(CLLProtocol(m_pWire).Receive(packet), CLLProtocol::RC_FAILED);
    QCOMPARE(log.lines(), (QStringList { "Try to receicve packet...", "Packet not completlely received.", "CLLProtocolPacket::RS_DATA_COMPLETED", "Receive failed." }));

    log.clear();
    m_pWire->failNextSends(1);
    m_pWire->feed(answer(hex("13")));
    QCOMPARE(CLLProtocol(m_pWire).Receive(packet), CLLProtocol::RC_FAILED);
    QCOMPARE(log.lines(), (QStringList { "Try to receicve packet...", "Sending ACK...", "Sending failed.", "Sending completed with success code: false" }));
}

// The unit sends the next part of an answer only after the PC's ACK.
void tst_LLProtocol::multiPacketAnswer()
{
    // Each scripted reaction answers the next packet the PC writes: the request gets the ACK and
    // part 1, the ACK of part 1 gets part 2, the ACK of part 2 gets part 3.
    m_pWire->onNextPacket(ack() + answer(hex("14 01")));
    // Part 2 comes 5 ms after the PC's first ACK.
    m_pWire->onNextPacket(answer(hex("14 02")), 5);
    m_pWire->onNextPacket(answer(hex("14 03")));
    CLLProtocolPacket request = Request(true);
    CLLProtocol link(m_pWire);
    QCOMPARE(link.Send(request), CLLProtocol::RC_OK);
    for (char part = 1; part <= 3; ++part) {
        CLLProtocolPacket packet;
        QCOMPARE(link.Receive(packet), CLLProtocol::RC_OK);
        QCOMPARE(DataOf(packet), QByteArray("\x14") + part);
    }
    // One request plus three ACKs. The ACK of part 3 triggers nothing, and no reaction is left
    // over.
    QCOMPARE(m_pWire->sentPackets().size(), 4);
    QCOMPARE(m_pWire->pendingReactions(), 0);
}

void tst_LLProtocol::timeoutZero()
{
    m_pWire->feed(answer(hex("13")));
    CDebugCapture log;
    CLLProtocolPacket packet;
    // With a timeout of 0 no read happens: the packet stays not started and the wire is cleared
    // once, yet the fed bytes all stay unread.
    QCOMPARE(CLLProtocol(m_pWire).RecSinglePacketNoAck(packet, 0), CLLProtocol::RC_FAILED);
    QCOMPARE(int(packet.GetReadState()), int(CLLProtocolPacket::RS_READING_NOT_STARTED));
    QCOMPARE(m_pWire->clearCount(), 1);
    QCOMPARE(m_pWire->sleptMs(), qint64(0));
    QCOMPARE(m_pWire->unreadBytes(), answer(hex("13")).size());
    QCOMPARE(log.lines(), (QStringList { "Packet not completlely received.", "CLLProtocolPacket::RS_READING_NOT_STARTED" }));
}

QTEST_MAIN(tst_LLProtocol)
#include "tst_LLProtocol.moc"
