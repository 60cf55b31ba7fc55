// Link-level conversations between the PC's link layer (CLLProtocol over a
// QSerialPort) and the in-process simulated unit on a real pseudo-terminal:
// identification, current state, multi-packet answers, secondary-log pages
// across the ring's end, every fault, restart after command 17, unplug/replug.

#include "LLProtocol.h"
#include "LLProtocolWireWin.h"
#include "LittleEndian.h"
#include "UnitSimThread.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <thread>

// Runs the PC's link layer against a simulated unit served on a pseudo-terminal, and checks whole
// conversations byte for byte. startUnit creates and starts a CUnitSimThread, then opens a
// QSerialPort on its device wrapped in a CLLProtocolWireWin. Each sendRecord or receiveRecord call
// builds a fresh CLLProtocol over that wire. init starts a default unit before every slot, and
// cleanup releases wire, port and unit in that order. Tests set faults or ring layout on the
// running simulator, send one request, and read a single answer or a packet chain through
// receiveAll. They then compare the result with what the simulator itself reports.
class tst_UnitSimOverPty : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void identification_data();
    void identification();
    void currentState_data();
    void currentState();
    void countersInSeveralPackets();
    void secLogPagesAcrossRingEnd();
    void faults_data();
    void faults();
    void mixedFaultsOverManyOperations();
    void restartAfterCommand17();
    void unplugDuringOperationThenReplug();

private:
    void startUnit(const SSimConfig& config);
    bool openPort(const QString& path);
    CLLProtocol::EReturnCode sendRecord(const QByteArray& record, bool retry, bool noAck = false);
    CLLProtocol::EReturnCode receiveRecord(QByteArray* data, quint16* id = nullptr);
    QList<QByteArray> receiveAll(int remainingOffset, int remainingBytes, int perPacket);

    // Provides the directory for the symlink path used by the unplug test.
    QTemporaryDir m_Dir;
    std::unique_ptr<CUnitSimThread> m_Unit;
    std::unique_ptr<QSerialPort> m_Port;
    std::unique_ptr<CLLProtocolWireWin> m_Wire;
};

namespace {

// Little-endian stores into a request under construction (byte by byte).
void setWord(QByteArray& a, int offset, quint16 v)
{
    // Low byte first; the caller must already have sized the array to cover offset + 1.
    a[offset] = char(v & 0xFF);
    a[offset + 1] = char(v >> 8);
}

// A fixed start instant, so every unit's clock begins at the same point in every run.
const qint64 kStart = QDateTime(QDate(2026, 2, 3), QTime(7, 30), Qt::UTC).toSecsSinceEpoch();

// Little-endian reads at a byte offset into a received record.
quint16 word(const QByteArray& a, int offset) { return LE::get16(reinterpret_cast<const uint8_t*>(a.constData()) + offset); }
quint32 dword(const QByteArray& a, int offset) { return LE::get32(reinterpret_cast<const uint8_t*>(a.constData()) + offset); }

// 11-bit two's complement in 1/8 °C.
double temp11(quint16 w)
{
    // Only the low eleven bits hold the temperature; higher bits of the word carry other fields
    // (currentState reads pressure from them). For example, 0x7F8 is raw 2040, which becomes 2040
    // - 2048 = -8, so -1.0 °C.
    const int raw = w & 0x7FF;
    return (raw >= 1024 ? raw - 2048 : raw) / 8.0;
}

SSimConfig baseConfig()
{
    SSimConfig c;
    c.startUnixSec = kStart;
    c.clockSpeed = 0.0; // frozen: what the unit reports equals its truth
    return c;
}

// A one-byte request holding just the message number.
QByteArray single(quint8 number) { return QByteArray(1, char(number)); }

} // namespace

void tst_UnitSimOverPty::startUnit(const SSimConfig& config)
{
    // The wire keeps a raw pointer to the port, so it is released first; both still refer to the
    // previous unit's device and must be gone before that unit is replaced.
    m_Wire.reset();
    m_Port.reset();
    m_Unit.reset(new CUnitSimThread(config));
    QVERIFY(m_Unit->startUnit());
    QVERIFY(openPort(m_Unit->devicePath()));
}

bool tst_UnitSimOverPty::openPort(const QString& path)
{
    // The wire must drop its pointer to the old port before m_Port is replaced.
    m_Wire.reset();
    m_Port.reset(new QSerialPort(path));
    if (!m_Port->open(QIODevice::ReadWrite))
        return false;
    // The baud rate is set only after a successful open. On failure m_Wire stays empty.
    m_Port->setBaudRate(QSerialPort::Baud115200);
    m_Wire.reset(new CLLProtocolWireWin(m_Port.get()));
    return true;
}

void tst_UnitSimOverPty::init()
{
    startUnit(baseConfig());
}

void tst_UnitSimOverPty::cleanup()
{
    m_Wire.reset();
    m_Port.reset();
    m_Unit.reset();
}

CLLProtocol::EReturnCode tst_UnitSimOverPty::sendRecord(const QByteArray& record, bool retry, bool noAck)
{
    CLLProtocolPacket packet;
    packet.Reset();
    // noAck sets the packet's no-ack flag; only the command 17 request uses it.
    packet.SetPacket(1, false, false, retry, UINT16(record.size()), record.constData());
    if (noAck)
        packet.SetNoAckFlag();
    // No link state is kept by the fixture: each call works over the shared wire with a new
    // CLLProtocol.
    CLLProtocol link(m_Wire.get());
    return link.Send(packet);
}

CLLProtocol::EReturnCode tst_UnitSimOverPty::receiveRecord(QByteArray* data, quint16* id)
{
    CLLProtocolPacket packet;
    packet.Reset();
    CLLProtocol link(m_Wire.get());
    const CLLProtocol::EReturnCode rc = link.Receive(packet);
    // Output is written only on RC_OK; on failure the caller's buffers keep their previous
    // content.
    if (rc == CLLProtocol::RC_OK) {
        *data = QByteArray(reinterpret_cast<const char*>(packet.GetData()), packet.GetLength());
        if (id)
            *id = packet.GetId();
    }
    return rc;
}

// Receives packets while the remaining count says more follow; empty on failure.
QList<QByteArray> tst_UnitSimOverPty::receiveAll(int remainingOffset, int remainingBytes, int perPacket)
{
    // Each packet carries a count of what is still left at remainingOffset, and the chain ends at
    // the first packet whose count fits into one packet. For counters, with 8 per packet: 74, 66,
    // …, 10, 2 ends at the tenth packet. A failed receive or a packet too short for the count
    // discards everything collected.
    QList<QByteArray> packets;
    for (;;) {
        QByteArray data;
        if (receiveRecord(&data) != CLLProtocol::RC_OK || data.size() < remainingOffset + remainingBytes)
            return {};
        packets << data;
        // A width of 2 means a sixteen-bit count; any other width reads thirty-two bits.
        const quint32 left = remainingBytes == 2 ? word(data, remainingOffset) : dword(data, remainingOffset);
        if (left <= quint32(perPacket))
            return packets;
    }
}

void tst_UnitSimOverPty::identification_data()
{
    QTest::addColumn<bool>("family70");
    QTest::newRow("100 family") << false;
    QTest::newRow("70 family") << true;
}

void tst_UnitSimOverPty::identification()
{
    QFETCH(bool, family70);
    SSimConfig config = baseConfig();
    config.identity.family70 = family70;
    config.identity.serialNr = 20261234;
    startUnit(config);

    QCOMPARE(sendRecord(single(1), false), CLLProtocol::RC_OK);
    QByteArray data;
    quint16 id = 0;
    QCOMPARE(receiveRecord(&data, &id), CLLProtocol::RC_OK);
    // The answer's id, size and serial number at offset 1 must match. Bit 0 of the word at offset
    // 13 must reflect the family.
    QCOMPARE(id, quint16(0x0102));
    QCOMPARE(data.size(), 39);
    QCOMPARE(dword(data, 1), quint32(20261234));
    QCOMPARE(int(word(data, 13) & 1), family70 ? 1 : 0);
    QCOMPARE(data, m_Unit->simulator().identityRecord());
    // Exactly one identification request must have reached the unit, so the link layer sent no
    // repeats.
    QCOMPARE(m_Unit->simulator().receivedCount(1), 1);
}

void tst_UnitSimOverPty::currentState_data()
{
    QTest::addColumn<bool>("family70");
    QTest::newRow("100 family") << false;
    QTest::newRow("70 family") << true;
}

void tst_UnitSimOverPty::currentState()
{
    QFETCH(bool, family70);
    SSimConfig config = baseConfig();
    config.identity.family70 = family70;
    startUnit(config);

    QCOMPARE(sendRecord(single(19), true), CLLProtocol::RC_OK);
    QByteArray data;
    quint16 id = 0;
    QCOMPARE(receiveRecord(&data, &id), CLLProtocol::RC_OK);
    QCOMPARE(id, quint16(0x0113));
    // The answer begins with two bytes before the current entry, which is 28 or 26 bytes long
    // depending on family.
    QCOMPARE(data.size(), family70 ? 30 : 28);
    const QByteArray e = data.mid(2);
    QCOMPARE(e, m_Unit->simulator().currentEntry());

    // Decoded from the known offsets, the values are the model's own and plausible.
    const SSimSample truth = m_Unit->simulator().currentSample();
    // The unit reports temperatures quantized to 1/8 °C, so the model's value is rounded to that
    // step before comparing.
    QCOMPARE(temp11(word(e, 0)), std::round(truth.supplyTemp * 8) / 8);
    QCOMPARE(temp11(word(e, 6)), std::round(truth.extractTemp * 8) / 8);
    // Extract temperature must be plausible: strictly between 18 and 24 °C.
    QVERIFY(temp11(word(e, 6)) > 18 && temp11(word(e, 6)) < 24);
    QCOMPARE(int(quint8(e.at(10)) & 0x7F), truth.outdoorHum);
    QCOMPARE(int(quint8(e.at(11)) & 0x7F), truth.extractHum);
    if (family70) {
        QCOMPARE(int(quint8(e.at(14)) & 7) + 1, truth.comfortLevel);
        // The rpm value has twelve bits: the whole byte at 16 plus the low nibble of byte 17.
        QCOMPARE(quint8(e.at(16)) | ((quint8(e.at(17)) & 0x0F) << 8), truth.fanRpmExtract);
    } else {
        QCOMPARE(temp11(word(e, 2)), std::round(truth.outdoorTemp * 8) / 8);
        QCOMPARE(int(quint8(e.at(12))), truth.co2Ppm / 16);
        // Pressure is rebuilt from the top five bits of the word at 2 (times 16) and bits 11..14
        // of the word at 8. For example, 18 and 12 give 700 + 288 + 12 = 1000 hPa.
        QCOMPARE(700 + 16 * (word(e, 2) >> 11) + ((word(e, 8) >> 11) & 0x0F), truth.pressureHpa);
        QCOMPARE(int(quint8(e.at(13)) >> 5) + 1, truth.comfortLevel);
        // The top four bits of the word at 16 hold the flow in steps of 10.
        QCOMPARE(int(word(e, 16) >> 12) * 10, truth.fanFlow);
        QVERIFY(quint8(e.at(12)) * 16 >= 400 && quint8(e.at(12)) * 16 <= 2000);
    }
}

void tst_UnitSimOverPty::countersInSeveralPackets()
{
    // The counter answer spans several packets: a thirty-two-bit remaining count at offset 1, then
    // eight values per packet.
    QCOMPARE(sendRecord(single(13), true), CLLProtocol::RC_OK);
    const QList<QByteArray> packets = receiveAll(1, 4, 8);
    QCOMPARE(packets.size(), 10);
    QVector<quint32> values;
    for (int i = 0; i < packets.size(); ++i) {
        QCOMPARE(packets[i].size(), 37);
        // Each packet is 1 + 4 + 8 × 4 = 37 bytes. The count drops by 8 per packet, from 74 down
        // to 2.
        QCOMPARE(dword(packets[i], 1), quint32(74 - 8 * i));
        // The last packet holds only two real values; the size check stops collection at 74.
        for (int k = 0; k < 8 && values.size() < 74; ++k)
            values << dword(packets[i], 5 + 4 * k);
    }
    QCOMPARE(values, m_Unit->simulator().counters());
}

void tst_UnitSimOverPty::secLogPagesAcrossRingEnd()
{
    // The counts read back below show the ring set to 96 slots, with 25 entries and the oldest at
    // slot 90.
    m_Unit->simulator().configureRing(0, 96, 25, 90);

    // A 20-byte count request (message 24). Its answer carries capacity, remaining and start index
    // at offsets 2, 8 and 14.
    QByteArray countRequest(20, '\0');
    countRequest[0] = char(24);
    QCOMPARE(sendRecord(countRequest, false), CLLProtocol::RC_OK);
    QByteArray counts;
    QCOMPARE(receiveRecord(&counts), CLLProtocol::RC_OK);
    const int capacity = word(counts, 2);
    int remaining = word(counts, 8);
    int index = word(counts, 14);
    QCOMPARE(capacity, 96);
    QCOMPARE(remaining, 25);
    QCOMPARE(index, 90);

    // Pages of at most 10 from the oldest, wrapping the start index as the reader does.
    QList<int> starts;
    QList<QByteArray> entries;
    while (remaining > 0) {
        // 25 entries are read as pages of 10, 10 and 5.
        const int n = qMin(remaining, 10);
        starts << index;
        // A 166-byte page request: the start index goes at offset 2 and the entry count at offset
        // 4.
        QByteArray request(166, '\0');
        request[0] = char(20);
        setWord(request, 2, quint16(index));
        setWord(request, 4, quint16(n));
        QCOMPARE(sendRecord(request, false), CLLProtocol::RC_OK);
        // Each answer packet carries a sixteen-bit remaining count at offset 4 and up to five
        // 32-byte entries from offset 6, since 6 + 5 × 32 = 166.
        const QList<QByteArray> packets = receiveAll(4, 2, 5);
        QVERIFY(!packets.isEmpty());
        for (const QByteArray& p : packets) {
            QCOMPARE(p.size(), 166);
            QCOMPARE(quint8(p.at(1)), quint8(0));
            // Only min(5, remaining) entries of a packet are real, so the final partial packet
            // adds no padding.
            for (int k = 0; k < qMin(5, int(word(p, 4))); ++k)
                entries << p.mid(6 + 32 * k, 32);
        }
        remaining -= n;
        // The start wraps past the ring's end: 90 + 10 = 100 ≥ 96 gives 4, and then 14.
        index = index + 10 < capacity ? index + 10 : index + 10 - capacity;
    }
    QCOMPARE(starts, (QList<int> { 90, 4, 14 }));
    QCOMPARE(entries.size(), 25);
    // Entries must match slots 90..95 and then 0..18, in that order.
    for (int k = 0; k < 25; ++k)
        QCOMPARE(entries[k], m_Unit->simulator().secLogSlot(0, (90 + k) % 96));
}

void tst_UnitSimOverPty::faults_data()
{
    // Each row gives the fault, the lateness used for late answers, whether send and receive are
    // expected to succeed, and the answer's expected id and size.
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<bool>("sendOk");
    QTest::addColumn<bool>("receiveOk");
    QTest::addColumn<int>("answerId");
    QTest::addColumn<int>("answerSize");
    QTest::newRow("noise") << int(SSimFaults::Noise) << 0 << true << true << 0x0113 << 28;
    QTest::newRow("corrupted CRC") << int(SSimFaults::CorruptCrc) << 0 << true << false << 0 << 0;
    QTest::newRow("dropped ACK") << int(SSimFaults::DropAck) << 0 << false << false << 0 << 0;
    QTest::newRow("no answer") << int(SSimFaults::NoAnswer) << 0 << true << false << 0 << 0;
    QTest::newRow("late, within the silence limit") << int(SSimFaults::LateAnswer) << 200 << true << true << 0x0113 << 28;
    // 200 ms must still be received and 4000 ms must not, so the link's silence limit lies between
    // them.
    QTest::newRow("late, beyond the silence limit") << int(SSimFaults::LateAnswer) << 4000 << true << false << 0 << 0;
    // The answer id has its low byte altered (19 ^ 0x40), yet the link layer still delivers it;
    // only the id differs.
    QTest::newRow("wrong message number") << int(SSimFaults::WrongNumber) << 0 << true << true << (0x0100 | (19 ^ 0x40)) << 28;
    QTest::newRow("wrong size") << int(SSimFaults::WrongSize) << 0 << true << true << 0x0113 << 29;
    QTest::newRow("debug messages") << int(SSimFaults::DebugMsg) << 0 << true << true << 0x0113 << 28;
}

void tst_UnitSimOverPty::faults()
{
    QFETCH(int, fault);
    QFETCH(int, lateMs);
    QFETCH(bool, sendOk);
    QFETCH(bool, receiveOk);
    QFETCH(int, answerId);
    QFETCH(int, answerSize);
    SSimFaults faults;
    // A rate of 1.0 makes the chosen fault hit every exchange.
    faults.rate[fault] = 1.0;
    faults.lateAnswerMs = lateMs;
    m_Unit->simulator().setFaults(faults);

    QCOMPARE(sendRecord(single(19), true) == CLLProtocol::RC_OK, sendOk);
    if (!sendOk)
        return;
    QByteArray data;
    quint16 id = 0;
    QCOMPARE(receiveRecord(&data, &id) == CLLProtocol::RC_OK, receiveOk);
    if (!receiveOk)
        return;
    QCOMPARE(int(id), answerId);
    QCOMPARE(data.size(), answerSize);
    // Bytes 2..27 must still equal the entry even when the size is wrong, so the extra byte is the
    // only change.
    QCOMPARE(data.mid(2, 26), m_Unit->simulator().currentEntry());
}

void tst_UnitSimOverPty::mixedFaultsOverManyOperations()
{
    // A few percent of noise, corrupted answers and dropped ACKs at once:
    // whatever succeeds carries exactly the unit's data, the rest fails, and
    // no operation waits longer than the link's own limits allow.
    SSimFaults faults;
    faults.rate[SSimFaults::Noise] = 0.04;
    faults.rate[SSimFaults::CorruptCrc] = 0.03;
    faults.rate[SSimFaults::DropAck] = 0.03;
    m_Unit->simulator().setFaults(faults);
    const QByteArray truth = m_Unit->simulator().currentEntry();
    QByteArray countRequest(20, '\0');
    countRequest[0] = char(24);
    int ok = 0;
    int failed = 0;
    QElapsedTimer timer;
    for (int op = 0; op < 1000; ++op) {
        timer.start();
        // Even-numbered operations request the current state with the retry flag set; odd-numbered
        // ones request counts without it.
        const bool state = op % 2 == 0;
        QByteArray data;
        quint16 id = 0;
        // Receive is attempted only after a successful send.
        const bool success = sendRecord(state ? single(19) : countRequest, state) == CLLProtocol::RC_OK
            && receiveRecord(&data, &id) == CLLProtocol::RC_OK;
        // Three attempts, each bounded by the silence limit, plus one receive.
        QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
        if (!success) {
            ++failed;
            continue;
        }
        ++ok;
        if (state) {
            QCOMPARE(id, quint16(0x0113));
            QCOMPARE(data.mid(2), truth);
        } else {
            QCOMPARE(id, quint16(0x0118));
            // The offset 8 value (remaining in the ring test) must read 960 for the default unit.
            QCOMPARE(word(data, 8), quint16(960));
        }
    }
    // More than 800 of 1000 operations must succeed, and at least one must fail, which shows the
    // faults really fired.
    QVERIFY(ok > 800);
    QVERIFY(failed > 0);
}

void tst_UnitSimOverPty::restartAfterCommand17()
{
    // Long enough that the request below surely meets the silent unit, even on a busy machine.
    SSimConfig config = baseConfig();
    config.restartDelayMs = 3000;
    startUnit(config);
    // The unit is put in the boot system first, so the identity's running-system byte changing to
    // application shows a real restart.
    m_Unit->simulator().setRunningSystem(SSimIdentity::RS_Boot1);
    const quint32 boots = m_Unit->simulator().counters().at(CSimUnitState::C_BootCycles);
    // Sent without asking for an ACK.
    QCOMPARE(sendRecord(single(17), true, true), CLLProtocol::RC_OK);
    // Waits until the unit has counted command 17 before probing its silence.
    QTRY_VERIFY_WITH_TIMEOUT(m_Unit->simulator().receivedCount(17) == 1, 5000);
    // Silent while it restarts: the identification request is not acknowledged.
    QCOMPARE(sendRecord(single(1), false), CLLProtocol::RC_FAILED);
    QTRY_VERIFY_WITH_TIMEOUT(!m_Unit->simulator().restarting(), 10000);
    QCOMPARE(sendRecord(single(1), false), CLLProtocol::RC_OK);
    QByteArray data;
    QCOMPARE(receiveRecord(&data), CLLProtocol::RC_OK);
    QCOMPARE(quint8(data.at(7)), quint8(SSimIdentity::RS_Application));
    // A completed restart must add exactly one boot cycle.
    QCOMPARE(m_Unit->simulator().counters().at(CSimUnitState::C_BootCycles), boots + 1);
}

void tst_UnitSimOverPty::unplugDuringOperationThenReplug()
{
    QVERIFY(m_Dir.isValid());
    SSimConfig config = baseConfig();
    // The unit publishes its device through this symlink, so the port can be reopened at the same
    // path after a replug.
    config.linkPath = m_Dir.filePath(QStringLiteral("unit"));
    // Every answer arrives 800 ms late, so the pull at 100 ms lands while receiveRecord is
    // waiting.
    config.faults.rate[SSimFaults::LateAnswer] = 1.0;
    config.faults.lateAnswerMs = 800;
    startUnit(config);
    QCOMPARE(QFileInfo(config.linkPath).symLinkTarget(), m_Unit->devicePath());
    const QString firstDevice = m_Unit->devicePath();

    QCOMPARE(sendRecord(single(19), true), CLLProtocol::RC_OK);
    // The cable is pulled while the PC waits for the (late) answer.
    std::thread puller([this]() {
        QThread::msleep(100);
        m_Unit->simulator().unplug();
    });
    QByteArray data;
    QCOMPARE(receiveRecord(&data), CLLProtocol::RC_FAILED);
    // Joined before the unit is touched again from this thread.
    puller.join();
    // Unplugging must remove the symlink.
    QVERIFY(!QFileInfo::exists(config.linkPath));

    // Late answers are switched off before the replug so the identification below is answered in
    // time.
    m_Unit->simulator().setFault(SSimFaults::LateAnswer, 0.0);
    QVERIFY(m_Unit->simulator().plugIn());
    QCOMPARE(QFileInfo(config.linkPath).symLinkTarget(), m_Unit->devicePath());
    // Opening through the symlink reaches the new device, which it must point to by now.
    QVERIFY(openPort(config.linkPath));
    QCOMPARE(sendRecord(single(1), false), CLLProtocol::RC_OK);
    QCOMPARE(receiveRecord(&data), CLLProtocol::RC_OK);
    QCOMPARE(data, m_Unit->simulator().identityRecord());
    Q_UNUSED(firstDevice)
}

// The test runs without a GUI application. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_UnitSimOverPty)
#include "tst_UnitSimOverPty.moc"
