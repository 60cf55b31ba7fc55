// The unit's application side, message by message, without the link:
// answer records, multi-packet remaining counts, request checks, and what
// commands do to the unit's state.

#include "LittleEndian.h"
#include "SimDispatcher.h"

#include <QDateTime>
#include <QtTest>
#include <memory>

// Calls CSimDispatcher::handle directly on a unit state with no link in between; each case checks
// the reply's answer packets and its restart flag.
class tst_CSimDispatcher : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void counters();
    void primLog_data();
    void primLog();
    void secLogAcrossRingEnd();
    void secLogCount();
    void secLogWrongSpanIgnored();
    void rejectedRequests_data();
    void rejectedRequests();
    void bootLoaderAnswersOnlyIdent();
    void setSerialNumber();
    void startApplicationRestarts();
    void timer();
    void singleCounter_data();
    void singleCounter();
    void reportMemory_data();
    void reportMemory();
    void eraseAndCheckSecLog();
    void simulationValues100();
    void simulationValues70();
    void moveVent_data();
    void moveVent();
    void wifiFlow_data();
    void wifiFlow();

private:
    // Every request goes to the same dispatcher and the current state, so what one message changes
    // is seen by the next message in the same test.
    SSimReply send(const QByteArray& request) { return m_Dispatcher.handle(*m_State, request); }
    static QByteArray single(quint8 number) { return QByteArray(1, char(number)); }

    CSimDispatcher m_Dispatcher;
    // Rebuilt in init(), which Qt Test runs before each test function and each data row, so
    // counters, logs and rings start over every time.
    std::unique_ptr<CSimUnitState> m_State;
};

namespace {

// Little-endian stores into a request under construction (byte by byte).
void setWord(QByteArray& a, int offset, quint16 v)
{
    a[offset] = char(v & 0xFF);
    a[offset + 1] = char(v >> 8);
}

void setDword(QByteArray& a, int offset, quint32 v)
{
    // Low word first, so 0x00001000 is stored as 00 10 00 00.
    setWord(a, offset, quint16(v & 0xFFFF));
    setWord(a, offset + 2, quint16(v >> 16));
}

// A fixed start for the unit's clock, so records derived from it do not depend on when the test
// runs.
const qint64 kStart = QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();

quint16 word(const QByteArray& a, int offset)
{
    // Offsets count from the start of the array passed in; the entry tests pass answers with their
    // two leading bytes already cut off.
    return LE::get16(reinterpret_cast<const uint8_t*>(a.constData()) + offset);
}

quint32 dword(const QByteArray& a, int offset)
{
    return LE::get32(reinterpret_cast<const uint8_t*>(a.constData()) + offset);
}

// A zero-filled request of size bytes, with the message number at byte 0 and head from byte 1 on;
// for example, request(3, 28, {2, 1}) is 1C 02 01.
QByteArray request(int size, quint8 number, std::initializer_list<quint8> head = {})
{
    QByteArray r(size, '\0');
    r[0] = char(number);
    int i = 1;
    for (quint8 b : head)
        r[i++] = char(b);
    return r;
}

QByteArray secLogRequest(int span, int start, int count)
{
    // Message 20 is 166 bytes: the span at byte 1, the first slot little-endian at bytes 2-3, and
    // the number of entries at bytes 4-5.
    QByteArray r = request(166, 20, { quint8(span) });
    r[2] = char(start & 0xFF);
    r[3] = char(start >> 8);
    r[4] = char(count & 0xFF);
    r[5] = char(count >> 8);
    return r;
}

} // namespace

void tst_CSimDispatcher::init()
{
    SSimIdentity id;
    m_State.reset(new CSimUnitState(id, kStart, 0.0));
}

void tst_CSimDispatcher::counters()
{
    const SSimReply reply = send(single(13));
    // 74 counters at 8 per packet need 10 packets. The count at bytes 1-4 is what remains from
    // that packet on, so the last packet carries 2 counters and 6 zero slots, which the final
    // check confirms.
    QCOMPARE(reply.answers.size(), 10);
    QVector<quint32> values;
    for (int i = 0; i < reply.answers.size(); ++i) {
        const QByteArray& a = reply.answers.at(i);
        QCOMPARE(a.size(), 37);
        QCOMPARE(quint8(a.at(0)), quint8(13));
        QCOMPARE(dword(a, 1), quint32(74 - 8 * i)); // 74, 66, ... 10, 2
        for (int k = 0; k < 8; ++k)
            values << dword(a, 5 + 4 * k);
    }
    QCOMPARE(values.mid(0, 74), m_State->counters());
    QCOMPARE(values.mid(74), QVector<quint32>(6, 0));
}

void tst_CSimDispatcher::primLog_data()
{
    QTest::addColumn<bool>("family70");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QList<int>>("remaining");
    // Entries go 7 to a packet, so 15 entries need 3 packets with remaining counts 15, 8 and 1,
    // and an empty log still gets one packet saying 0. A packet is 4 + 7 × 26 = 186 bytes on the
    // 100 family and 4 + 7 × 28 = 200 bytes on the 70.
    QTest::newRow("100: 15 entries") << false << 15 << QList<int> { 15, 8, 1 };
    QTest::newRow("100: 7 entries") << false << 7 << QList<int> { 7 };
    QTest::newRow("100: empty log") << false << 0 << QList<int> { 0 };
    QTest::newRow("70: 8 entries") << true << 8 << QList<int> { 8, 1 };
}

void tst_CSimDispatcher::primLog()
{
    QFETCH(bool, family70);
    QFETCH(int, entries);
    QFETCH(QList<int>, remaining);
    m_State->setFamily70(family70);
    m_State->resetPrimLog(entries);
    const int entrySize = family70 ? 28 : 26;

    const SSimReply reply = send(single(15));
    QCOMPARE(reply.answers.size(), remaining.size());
    QByteArray all;
    for (int i = 0; i < remaining.size(); ++i) {
        const QByteArray& a = reply.answers.at(i);
        QCOMPARE(a.size(), family70 ? 200 : 186);
        QCOMPARE(int(word(a, 2)), remaining.at(i));
        // Entries start at byte 4, after the remaining count at bytes 2-3. Only min(7, remaining)
        // slots of a packet are used, which leaves out the last packet's empty slots.
        all += a.mid(4, qMin(7, remaining.at(i)) * entrySize);
    }
    QByteArray expected;
    for (const QByteArray& e : m_State->primLog())
        expected += e;
    QCOMPARE(expected.size(), entries * entrySize);
    QCOMPARE(all, expected);
}

void tst_CSimDispatcher::secLogAcrossRingEnd()
{
    // Capacity 96, oldest 90, 25 used: the reader asks at 90, 4 and 14.
    m_State->configureRing(0, 96, 25, 90);
    const CSimSecLogRing& ring = m_State->ring(0);
    QList<QByteArray> entries;
    // Each row is the start slot, the entries asked for and the packets expected. From slot 90,
    // the first 10 entries wrap past slot 95 to slots 0-3, the next page covers 4-13, and the last
    // covers 14-18: 25 entries in all, 5 per packet.
    const int pages[3][3] = { { 90, 10, 2 }, { 4, 10, 2 }, { 14, 5, 1 } };
    for (const auto& page : pages) {
        const SSimReply reply = send(secLogRequest(0, page[0], page[1]));
        QCOMPARE(reply.answers.size(), page[2]);
        for (int p = 0; p < reply.answers.size(); ++p) {
            const QByteArray& a = reply.answers.at(p);
            QCOMPARE(a.size(), 166);
            QCOMPARE(quint8(a.at(1)), quint8(0));
            const int left = word(a, 4);
            // Bytes 4-5 count the entries left from this packet on, so a page of 10 shows 10 and
            // then 5.
            QCOMPARE(left, page[1] - 5 * p);
            // Entries are 32 bytes each from byte 6, and 6 + 5 × 32 = 166 fills the packet
            // exactly.
            for (int k = 0; k < qMin(5, left); ++k)
                entries << a.mid(6 + 32 * k, 32);
        }
    }
    QCOMPARE(entries.size(), 25);
    for (int k = 0; k < 25; ++k) {
        // Slot (90 + k) % 96 wraps to slot 0 at k = 6.
        QCOMPARE(entries.at(k), ring.slot((90 + k) % 96));
        // The entry's 7-bit running number (w28 bits 0-6) counts from the oldest.
        QCOMPARE(word(entries.at(k), 28) & 0x7F, k);
    }
}

void tst_CSimDispatcher::secLogCount()
{
    m_State->configureRing(0, 96, 25, 90);
    m_State->configureRing(1, 400, 400, 17);
    m_State->configureRing(2, 40, 0, 0);
    // Message 24 takes a request of exactly 20 bytes, all zero except the number.
    const SSimReply reply = send(request(20, 24));
    QCOMPARE(reply.answers.size(), 1);
    // capacities 96, 400, 40; counts 25, 400, 0; oldest 90, 17, 0.
    const QByteArray expected = QByteArray::fromHex("18 00 60 00 90 01 28 00 19 00 90 01 00 00 5A 00 11 00 00 00");
    // The answer is the message number 0x18 and a zero byte, then three little-endian words each
    // for capacities, counts and oldest slots; for example, 90 01 = 400 and 5A 00 = 90.
    QCOMPARE(reply.answers.first().toHex(' '), expected.toHex(' '));
}

void tst_CSimDispatcher::secLogWrongSpanIgnored()
{
    // Only spans 0 to 2 have rings here; span 3 gets no answer packet at all.
    QVERIFY(send(secLogRequest(3, 0, 10)).answers.isEmpty());
}

void tst_CSimDispatcher::rejectedRequests_data()
{
    QTest::addColumn<bool>("family70");
    QTest::addColumn<QByteArray>("request");
    // Each size is one off from what the other tests send (166, 20, 7, 3 and 9). Messages 25 and
    // 26 are refused here on a 70 unit, while wifiFlow gets answers to 26 from the default unit.
    QTest::newRow("secondary log request one byte short") << false << request(165, 20);
    QTest::newRow("log count request one byte long") << false << request(21, 24);
    QTest::newRow("single counter request short") << false << request(6, 27);
    QTest::newRow("check request long") << false << request(4, 23);
    QTest::newRow("memory request short") << false << request(8, 12);
    QTest::newRow("unknown message 99") << false << single(99);
    QTest::newRow("vent info on a 70 unit") << true << single(25);
    QTest::newRow("wifi data on a 70 unit") << true << single(26);
}

void tst_CSimDispatcher::rejectedRequests()
{
    QFETCH(bool, family70);
    QFETCH(QByteArray, request);
    m_State->setFamily70(family70);
    const SSimReply reply = send(request);
    QVERIFY(reply.answers.isEmpty());
    QVERIFY(!reply.restart);
}

void tst_CSimDispatcher::bootLoaderAnswersOnlyIdent()
{
    // While the boot loader runs, messages 19 and 13 go unanswered. The ident message (1) still
    // gets a 39-byte message 2, whose byte 7 is the running system, here 2.
    m_State->identity().runningSystem = SSimIdentity::RS_Boot2;
    QVERIFY(send(single(19)).answers.isEmpty());
    QVERIFY(send(single(13)).answers.isEmpty());
    const SSimReply ident = send(single(1));
    QCOMPARE(ident.answers.size(), 1);
    QCOMPARE(ident.answers.first().size(), 39);
    QCOMPARE(quint8(ident.answers.first().at(0)), quint8(2));
    QCOMPARE(quint8(ident.answers.first().at(7)), quint8(2));
}

void tst_CSimDispatcher::setSerialNumber()
{
    // Message 3 is 39 bytes, with the serial little-endian from byte 1, and gets no answer; the
    // ident answer carries the serial as a dword at byte 1.
    QByteArray r = request(39, 3);
    r[1] = char(0x67); // 4711 = 0x1267
    r[2] = char(0x12);
    QVERIFY(send(r).answers.isEmpty());
    QCOMPARE(dword(send(single(1)).answers.first(), 1), quint32(4711));
    send(request(39, 3)); // serial 0 is never stored
    QCOMPARE(dword(send(single(1)).answers.first(), 1), quint32(4711));
}

void tst_CSimDispatcher::startApplicationRestarts()
{
    // Message 17 only asks for a restart and gets no answer.
    const SSimReply reply = send(single(17));
    QVERIFY(reply.restart);
    QVERIFY(reply.answers.isEmpty());
}

void tst_CSimDispatcher::timer()
{
    // 1 day 2 h 3 min 4 s is 93784 s past kStart, so each field of the answer gets a different
    // value.
    m_State->clock().advance(86400 + 2 * 3600 + 3 * 60 + 4);
    const SSimReply reply = send(single(14));
    QCOMPARE(reply.answers.size(), 1);
    // 0 ms, 4 s, 3 min, 2 h, 1 day.
    QCOMPARE(reply.answers.first().toHex(' '), QByteArray::fromHex("0E 00 00 04 03 02 01 00").toHex(' '));
}

void tst_CSimDispatcher::singleCounter_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("action");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<int>("answerAction");
    QTest::addColumn<quint32>("answerValue");
    // Action 0 reads and action 1 writes. An unknown id or action is answered with action 2 and
    // the sent value echoed back. 37 is the boot-cycle count of a fresh state.
    QTest::newRow("read boot cycles") << 3 << 0 << 0xFFFFFFFFu << 0 << 37u;
    QTest::newRow("write de-icing temperature") << 39 << 1 << 5u << 1 << 5u;
    QTest::newRow("read unknown id 74") << 74 << 0 << 0xFFFFFFFFu << 2 << 0xFFFFFFFFu;
    QTest::newRow("unknown action") << 3 << 7 << 0u << 2 << 0u;
}

void tst_CSimDispatcher::singleCounter()
{
    QFETCH(int, id);
    QFETCH(int, action);
    QFETCH(quint32, value);
    QFETCH(int, answerAction);
    QFETCH(quint32, answerValue);
    // Message 27 is 7 bytes: the id at byte 1, the action at byte 2 and the value little-endian at
    // bytes 3-6; the answer uses the same layout.
    QByteArray r = request(7, 27, { quint8(id), quint8(action) });
    setDword(r, 3, value);
    const SSimReply reply = send(r);
    QCOMPARE(reply.answers.size(), 1);
    const QByteArray& a = reply.answers.first();
    QCOMPARE(a.size(), 7);
    QCOMPARE(quint8(a.at(1)), quint8(id));
    QCOMPARE(int(quint8(a.at(2))), answerAction);
    QCOMPARE(dword(a, 3), answerValue);
    if (action == 1)
        QCOMPARE(m_State->counters().at(id), value);
}

void tst_CSimDispatcher::reportMemory_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("answerSize");
    // The answer is the message number plus the bytes read: a length of 4 gives 5 bytes, 500 is
    // capped at 200, and -3, sent as 0xFFFFFFFD, gives the number alone.
    QTest::newRow("4 bytes") << 4 << 5;
    QTest::newRow("more than a packet holds") << 500 << 200;
    QTest::newRow("negative length") << -3 << 1;
}

void tst_CSimDispatcher::reportMemory()
{
    QFETCH(int, length);
    QFETCH(int, answerSize);
    QByteArray r = request(9, 12);
    // In the 9-byte message 12, the address sits at bytes 1-4 and the length at bytes 5-8.
    setDword(r, 1, 0x1000);
    setDword(r, 5, quint32(length));
    const SSimReply reply = send(r);
    QCOMPARE(reply.answers.size(), 1);
    QCOMPARE(reply.answers.first().size(), answerSize);
    QCOMPARE(quint8(reply.answers.first().at(0)), quint8(12));
}

void tst_CSimDispatcher::eraseAndCheckSecLog()
{
    const quint32 erasedBefore = m_State->counters().at(CSimUnitState::C_Erased1Day);
    // Message 21 with span 1 erases that ring without an answer, counts the erase in C_Erased1Day,
    // and leaves ring 0 with its entries.
    QVERIFY(send(request(2, 21, { 1 })).answers.isEmpty());
    QCOMPARE(m_State->ring(1).count(), 0);
    QCOMPARE(m_State->counters().at(CSimUnitState::C_Erased1Day), erasedBefore + 1);
    QVERIFY(m_State->ring(0).count() > 0);

    m_State->setCheckResult(2, 7);
    // Message 23 names span 2; the answer is the number 0x17, the span and the result set just
    // above.
    const SSimReply reply = send(request(3, 23, { 2, 0 }));
    QCOMPARE(reply.answers.size(), 1);
    QCOMPARE(reply.answers.first(), QByteArray::fromHex("17 02 07"));
}

// Message 16 as the 100 family's test panel fills it: supply, outdoor,
// outdoor humidity, exhaust, extract, extract humidity, CO2, an unused slot.
void tst_CSimDispatcher::simulationValues100()
{
    // Message 19 answers with the current entry after two leading bytes, which mid(2) drops; this
    // copy keeps the values the unit measured before.
    const QByteArray before = send(single(19)).answers.first().mid(2);
    // 22 bytes: the number 16, three head bytes, then eight words from byte 6.
    QByteArray r = request(22, 16, { 4, 0x31, 1 });
    // 20.5 °C, -5 °C, 90 %, 2 °C, 21 °C, 60 %, 1600 ppm.
    const quint16 values[8] = { 164, quint16(-40), 90, 16, 168, 60, 1600, 0 };
    for (int i = 0; i < 8; ++i)
        setWord(r, 6 + 2 * i, values[i]);
    QVERIFY(send(r).answers.isEmpty());

    const QByteArray e = send(single(19)).answers.first().mid(2);
    QCOMPARE(e.size(), 26);
    QCOMPARE(word(e, 0) & 0x7FF, 164);
    QCOMPARE(word(e, 2) & 0x7FF, 2048 - 40);
    QCOMPARE(word(e, 4) & 0x7FF, 16);
    QCOMPARE(word(e, 6) & 0x7FF, 168);
    QCOMPARE(quint8(e.at(10)) & 0x7F, 90);
    QCOMPARE(quint8(e.at(11)) & 0x7F, 60);
    QCOMPARE(quint8(e.at(12)), quint8(100)); // 1600 / 16
    // Request byte 1 (4) lands in bits 5-7 of byte 13, byte 2 (0x31) is copied to byte 20, and
    // byte 3 (1) sets bit 12 of word 18.
    QCOMPARE(quint8(e.at(13)) >> 5, 4);      // comfort level 5
    QCOMPARE(quint8(e.at(20)), quint8(0x31));
    QCOMPARE((word(e, 18) >> 12) & 1, 1); // humidity reduction
    // No pressure in the record: the unit keeps measuring it.
    QCOMPARE(word(e, 2) >> 11, word(before, 2) >> 11);
    QCOMPARE((word(e, 8) >> 11) & 0x0F, (word(before, 8) >> 11) & 0x0F);

    // After a restart the simulation values are gone, so the CO2 byte no longer reads 100.
    m_State->restart();
    const QByteArray after = send(single(19)).answers.first().mid(2);
    QVERIFY(quint8(after.at(12)) != 100);
}

// Message 16 as the 70 family's test panel fills it: supply, extract, supply
// and extract humidity, supply and extract CO2, six unused slots.
void tst_CSimDispatcher::simulationValues70()
{
    m_State->setFamily70(true);
    const QByteArray before = send(single(19)).answers.first().mid(2);
    // 30 bytes: the number 16, head bytes 1 (comfort) and 0x18, then six used and six unused words
    // from byte 6.
    QByteArray r = request(30, 16, { 1, 0x18 });
    // 1.25 °C, 1.375 °C, 45 %, 55 %, 480 ppm, 800 ppm.
    const quint16 values[6] = { 10, 11, 45, 55, 480, 800 };
    for (int i = 0; i < 6; ++i)
        setWord(r, 6 + 2 * i, values[i]);
    QVERIFY(send(r).answers.isEmpty());
    const QByteArray e = send(single(19)).answers.first().mid(2);
    QCOMPARE(e.size(), 28);
    QCOMPARE(word(e, 0) & 0x7FF, 10);             // supply, 1/8 °C
    QCOMPARE(word(e, 6) & 0x7FF, 11);             // extract
    QCOMPARE(quint8(e.at(10)), quint8(45));       // outdoor (supply sensor) humidity
    QCOMPARE(quint8(e.at(11)), quint8(55));       // extract humidity
    // The two CO2 values land in reverse order, supply at byte 21 and extract at byte 20, each
    // divided by 16.
    QCOMPARE(quint8(e.at(21)), quint8(480 / 16)); // supply air quality
    QCOMPARE(quint8(e.at(20)), quint8(800 / 16)); // extract air quality
    QCOMPARE(quint8(e.at(14)) & 7, 1);            // comfort level 2
    QCOMPARE(quint8(e.at(22)), quint8(0x18));
    // The fan is not simulated: its speed stays the unit's own.
    QCOMPARE(quint8(e.at(16)) | ((quint8(e.at(17)) & 0x0F) << 8),
             quint8(before.at(16)) | ((quint8(before.at(17)) & 0x0F) << 8));
}

void tst_CSimDispatcher::moveVent_data()
{
    QTest::addColumn<int>("flap");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("code");
    // Flaps are indexed 0 extract, 1 bath, 2 supply and 3 bypass. A known command is stored as its
    // own code, and an unknown one (40) is stored as 0.
    QTest::newRow("bypass open") << 3 << 31 << 31;
    QTest::newRow("extract closed") << 0 << 25 << 25;
    QTest::newRow("bath to 45 degrees") << 1 << 28 << 28;
    QTest::newRow("supply to the first step") << 2 << 1 << 1;
    QTest::newRow("supply unknown command") << 2 << 40 << 0;
    QTest::newRow("extract command 0") << 0 << 0 << 0;
}

void tst_CSimDispatcher::moveVent()
{
    QFETCH(int, flap);
    QFETCH(int, command);
    QFETCH(int, code);
    // Message 28 is 3 bytes, the flap and then the command, and gets no answer.
    QVERIFY(send(request(3, 28, { quint8(flap), quint8(command) })).answers.isEmpty());
    const QByteArray e = send(single(19)).answers.first().mid(2);
    // Extract w4 bits 11-15, bath b13 bits 0-4, supply b14 bits 0-4, bypass w6 bits 11-15.
    const int positions[4] = { word(e, 4) >> 11, quint8(e.at(13)) & 0x1F, quint8(e.at(14)) & 0x1F, word(e, 6) >> 11 };
    QCOMPARE(positions[flap], code);
}

void tst_CSimDispatcher::wifiFlow_data()
{
    QTest::addColumn<int>("credType");
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("forceFail");
    QTest::addColumn<QList<int>>("statuses");
    // credType 2 updates and 1 deletes. Polls of message 26 report 1, then 2, then the outcome
    // three times, then 0: 3 for a good update, 4 for a 7-character password or a failing module,
    // 5 for a delete and 6 for a failed one.
    QTest::newRow("update, good password") << 2 << "HomeNet"
                                           << "secret123" << false << QList<int> { 1, 2, 3, 3, 3, 0, 0 };
    QTest::newRow("update, password of 7") << 2 << "HomeNet"
                                           << "secret1" << false << QList<int> { 1, 2, 4, 4, 4, 0 };
    QTest::newRow("update, module fails") << 2 << "HomeNet"
                                          << "secret123" << true << QList<int> { 1, 2, 4, 4, 4, 0 };
    QTest::newRow("delete") << 1 << ""
                            << "" << false << QList<int> { 1, 2, 5, 5, 5, 0 };
    QTest::newRow("delete fails") << 1 << ""
                                  << "" << true << QList<int> { 1, 2, 6, 6, 6, 0 };
}

void tst_CSimDispatcher::wifiFlow()
{
    QFETCH(int, credType);
    QFETCH(QString, ssid);
    QFETCH(QString, password);
    QFETCH(bool, forceFail);
    QFETCH(QList<int>, statuses);
    m_State->wifi().setForceFailure(forceFail);
    QCOMPARE(quint8(send(single(26)).answers.first().at(1)), quint8(0));

    QByteArray r = request(200, 29);
    // The 200-byte message 29 has fixed fields: SSID at bytes 2-26, password at 27-51 and key name
    // at 52-71, each cut or zero-padded to its size, and the credential type at byte 72.
    r.replace(2, 25, QByteArray(ssid.toLatin1()).leftJustified(25, '\0', true));
    r.replace(27, 25, QByteArray(password.toLatin1()).leftJustified(25, '\0', true));
    r.replace(52, 20, QByteArray("key1").leftJustified(20, '\0', true));
    r[72] = char(credType);
    QVERIFY(send(r).answers.isEmpty());
    for (int expected : statuses) {
        const QByteArray a = send(single(26)).answers.first();
        QCOMPARE(a.size(), 170);
        QCOMPARE(int(quint8(a.at(1))), expected);
        const int signal = qint8(a.at(2));
        // The signal is a signed byte, between -80 and -40 while a network is configured and 0
        // otherwise.
        if (m_State->wifi().configured())
            QVERIFY2(signal >= -80 && signal <= -40, qPrintable(QString::number(signal)));
        else
            QCOMPARE(signal, 0);
    }
}

QTEST_GUILESS_MAIN(tst_CSimDispatcher)
#include "tst_CSimDispatcher.moc"
