/*
 * Drives CFan over a scripted serial binding. Each test queues the bytes the unit will answer with
 * (an acknowledgement, then answer frames), runs one operation, and checks the result, the decoded
 * values, the signals emitted, the captured debug lines and the packets the fan sent. Helpers
 * build the log pages, entries and zero-padded text fields the unit would send. Run maps an
 * operation number to one fan call, so a single table covers all operations. init opens a port on
 * a fresh binding for every test, and cleanup destroys the fan before the binding it shares.
 */
#include "PC/Fan.h"

#include "DebugCapture.h"
#include "ScriptedBinding.h"
#include "WireFrames.h"

#include <QSignalSpy>
#include <QtTest>

// The 100 family's operations on the scripted wire.

namespace {

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// Little-endian 16 bits, low byte first: Le16(0x0203) gives 03 02, and Le16(15) gives 0f 00.
QByteArray Le16(int v) { return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char((v >> 8) & 0xFF)); }

// The payload of a sent packet as bytes, for comparison with Hex() literals.
QByteArray Data(const CLLProtocolPacket& packet)
{
    return QByteArray(reinterpret_cast<const char*>(packet.GetData()), packet.GetLength());
}

// Log entry number n as the unit would store it: every byte n, the last n + 0x80.
QByteArray Entry(int n, int size)
{
    // Entry(2, 4) is 02 02 02 82; the distinct last byte shows whether an entry was cut short or
    // shifted.
    return QByteArray(size - 1, char(n)) + QByteArray(1, char(n + 0x80));
}

// A page of message nMsg: header, then the entries first, first + 1, ...; the
// slots after the remaining count are filled with 0xEE, which must never be taken.
QByteArray Page(const QByteArray& header, int remaining, int first, int perPage, int entrySize)
{
    QByteArray page = header;
    // Example: remaining 2 with perPage 7 gives two entries followed by five filler slots.
    for (int i = 0; i < perPage; ++i)
        page += i < remaining ? Entry(first + i, entrySize) : QByteArray(entrySize, '\xEE');
    return page;
}

QByteArray PrimLogPage(int remaining, int first)
{
    // Primary log page: 0f 00 and the remaining count, then 7 entries of 26 bytes, 4 + 7 * 26 =
    // 186 bytes in all.
    return Page(Hex("0f00") + Le16(remaining), remaining, first, 7, 26);
}

QByteArray SecLogPage(int span, int remaining, int first)
{
    // Secondary log page: 14, the span byte, two zero bytes and the remaining count, then 5
    // entries of 32 bytes, 6 + 160 = 166 bytes.
    return Page(Hex("14") + QByteArray(1, char(span)) + Hex("0000") + Le16(remaining), remaining, first, 5, 32);
}

// A text field as the record table lays it out: Latin-1, zero-padded.
QByteArray Field(const QByteArray& text, int size)
{
    return text + QByteArray(size - text.size(), '\0');
}

// Operation numbers for the nothingWithoutPort table, dispatched by Run.
enum EOp {
    OP_PrimLog,
    OP_SecLog,
    OP_CurrentState,
    OP_VentInfo,
    OP_Wifi,
    OP_WifiDebug,
    OP_Credentials,
    OP_Simulation,
    OP_MoveVent
};

// Calls one operation with throwaway arguments and returns its result; a number outside EOp
// returns false.
bool Run(CFan& fan, int op)
{
    QVector<SPrimLogEntry> prim;
    QVector<SSecLogEntry> sec;
    SPrimLogEntry entry;
    CVents::SVentInfo vents[CVents::V_Count];
    qint8 signal = 0;
    quint8 a = 0, b = 0;
    const quint8 ip[4] = { 192, 168, 1, 2 };
    switch (EOp(op)) {
    case OP_PrimLog: return fan.getPrimLog(prim);
    case OP_SecLog: return fan.getSecLog(sec, CLogging::MTS_1Day, 10, 0);
    case OP_CurrentState: return fan.getCurrentState(entry);
    case OP_VentInfo: return fan.getVentInfo(vents);
    case OP_Wifi: return fan.getWifiData(signal);
    case OP_WifiDebug: return fan.getWifiDataDebug(signal, a, b);
    case OP_Credentials: return fan.setNetworkCredentials("net", "pw", "key", "a@b", "c@d", "unit", 1, ip);
    case OP_Simulation: return fan.setSimulationValues(SHLP_SetSimulationValues());
    case OP_MoveVent: return fan.moveVent(SHLP_MoveVent());
    }
    return false;
}

} // namespace

class tst_Fan : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void family();
    void nothingWithoutPort_data();
    void nothingWithoutPort();
    void primLog_data();
    void primLog();
    void secLog_data();
    void secLog();
    void currentState_data();
    void currentState();
    void ventInfo();
    void wifiStatus_data();
    void wifiStatus();
    void wifiStatusRepeats();
    void wifiDataDebug();
    void credentials_data();
    void credentials();
    void simulationAndVentMovement();

private:
    // The fan is given the same pointer, so the binding is shared between test and fan.
    std::shared_ptr<CScriptedBinding> m_binding;
    std::unique_ptr<CFan> m_fan;
    // Points into m_binding and is valid only while the binding lives.
    CScriptedWire* m_wire = nullptr;
};

void tst_Fan::init()
{
    m_binding = std::make_shared<CScriptedBinding>();
    m_fan = std::make_unique<CFan>(false, m_binding);
    // Every operation needs an open port before it sends, as nothingWithoutPort shows by closing
    // it.
    QVERIFY(m_fan->openPort("ttyACM0"));
    m_wire = &m_binding->scriptedWire();
}

void tst_Fan::cleanup()
{
    // The fan goes first, so it never outlives the binding it talks through.
    m_fan.reset();
    m_binding.reset();
}

void tst_Fan::family()
{
    const CFanBase& base = *m_fan;
    QCOMPARE(base.familyName(), QString("Zyvent100"));
    QCOMPARE(base.familyType(), 0);
    // Reason 7 has a name; 8 lies past the named reasons and gets the placeholder.
    QCOMPARE(QString(base.reasonName(7)), QString("HumInp"));
    QCOMPARE(QString(base.reasonName(8)), QString("- ?? -"));
}

void tst_Fan::nothingWithoutPort_data()
{
    QTest::addColumn<int>("op");
    QTest::newRow("getPrimLog") << int(OP_PrimLog);
    QTest::newRow("getSecLog") << int(OP_SecLog);
    QTest::newRow("getCurrentState") << int(OP_CurrentState);
    QTest::newRow("getVentInfo") << int(OP_VentInfo);
    QTest::newRow("getWifiData") << int(OP_Wifi);
    QTest::newRow("getWifiDataDebug") << int(OP_WifiDebug);
    QTest::newRow("setNetworkCredentials") << int(OP_Credentials);
    QTest::newRow("setSimulationValues") << int(OP_Simulation);
    QTest::newRow("moveVent") << int(OP_MoveVent);
}

void tst_Fan::nothingWithoutPort()
{
    QFETCH(int, op);
    // An acknowledgement is queued even though the port is closed, so a failure can only come from
    // the closed port: no bytes go out and no user message is signalled.
    m_fan->closePort();
    m_wire->onNextPacket(WireFrames::ack());
    QSignalSpy spy(m_fan.get(), &CFanBase::signalUserInfo);
    QVERIFY(!Run(*m_fan, op));
    QVERIFY(m_wire->sentBytes().isEmpty());
    QCOMPARE(spy.count(), 0);
}

// Pages: the remaining count of each page the unit sends; a page given as
// -1 is sent with the 70 family's size (200 bytes) instead.
void tst_Fan::primLog_data()
{
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("lines");

    // Each page holds up to 7 entries, and each page's remaining count is the previous page's
    // minus 7: 15, 8, 1.
    QTest::newRow("15 entries in three packets") << QList<int> { 15, 8, 1 } << true << 15 << QStringList();
    QTest::newRow("empty log") << QList<int> { 0 } << true << 0 << QStringList();
    QTest::newRow("7 entries in one packet") << QList<int> { 7 } << true << 7 << QStringList();
    // The second page is 200 bytes instead of 186; the call fails but keeps the first page's 7
    // entries.
    QTest::newRow("second page of 200 bytes") << QList<int> { 15, -1 } << false << 7
                                              << QStringList { "CFan::getPrimLog: Packet size mismatch", "Expected: 186, got: 200" };
    // Two answers to a request sent twice: the first page again is another answer's.
    QTest::newRow("first page repeated") << QList<int> { 15, 15, 8, 1 } << false << 7
                                         << QStringList { "CFan::getPrimLog: Received wrong packet", "Expected: 8, received: 15" };
    // After a page announcing 22, the next page should announce 15 (22 - 7); a page announcing 8
    // fails with the first page's 7 entries kept.
    QTest::newRow("a page skipped") << QList<int> { 22, 8, 1 } << false << 7
                                    << QStringList { "CFan::getPrimLog: Received wrong packet", "Expected: 15, received: 8" };
}

void tst_Fan::primLog()
{
    QFETCH(QList<int>, pages);
    QFETCH(bool, ok);
    QFETCH(int, count);
    QFETCH(QStringList, lines);

    for (int p = 0; p < pages.size(); ++p) {
        // Page p starts at entry 7 * p, so a correct page sequence yields entries 0, 1, 2 and so
        // on in order. A -1 page is a page with 8 remaining, padded by 14 zero bytes: 186 + 14 =
        // 200.
        const QByteArray page = pages[p] < 0 ? PrimLogPage(8, 7 * p) + QByteArray(14, '\0')
                                             : PrimLogPage(pages[p], 7 * p);
        // Only the first page follows an acknowledgement; later pages arrive as bare answers to
        // the same request.
        m_wire->onNextPacket((p == 0 ? WireFrames::ack() : QByteArray()) + WireFrames::answer(page));
    }
    // Starts with 3 stale elements: the size check shows the call leaves exactly the received
    // entries, 0 for an empty log.
    QVector<SPrimLogEntry> entries(3);
    CDebugCapture log;
    QCOMPARE(m_fan->getPrimLog(entries), ok);
    QCOMPARE(entries.size(), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(entries[i].toBytes(), Entry(i, 26));
    for (const QString& line : lines)
        QCOMPARE(log.count(line), 1);
    // The request is the single byte 0f, and IsRetry() is true for it, unlike the secondary-log
    // and credentials requests.
    QCOMPARE(Data(m_wire->sentPackets().at(0)), Hex("0f"));
    QVERIFY(m_wire->sentPackets().at(0).IsRetry());
}

void tst_Fan::secLog_data()
{
    QTest::addColumn<QList<int>>("remaining");
    QTest::addColumn<QList<int>>("spans");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("lines");

    // Secondary pages hold 5 entries each, so 12 remaining becomes 7, then 2.
    QTest::newRow("12 entries in three packets") << QList<int> { 12, 7, 2 } << QList<int> { 1, 1, 1 } << true << 12
                                                 << QStringList();
    QTest::newRow("5 entries in one packet") << QList<int> { 5 } << QList<int> { 1 } << true << 5 << QStringList();
    QTest::newRow("nothing stored") << QList<int> { 0 } << QList<int> { 1 } << true << 0 << QStringList();
    // Each page's span byte must match the requested span, 1 here. A mismatch on the first page
    // keeps nothing; on the second page, the first page's 5 entries are kept.
    QTest::newRow("first page of another span") << QList<int> { 5 } << QList<int> { 2 } << false << 0
                                                << QStringList { "CFan::getSecLog: time span mismatche!", "Expected: 1, received: 2" };
    QTest::newRow("second page of another span") << QList<int> { 12, 7 } << QList<int> { 1, 0 } << false << 5
                                                 << QStringList { "CFan::getSecLog: time span mismatche!", "Expected: 1, received: 0" };
    QTest::newRow("first page repeated") << QList<int> { 12, 12, 7, 2 } << QList<int> { 1, 1, 1, 1 } << false << 5
                                         << QStringList { "CFan::getSecLog: Received wrong packet", "Expected: 7, received: 12" };
    // Announcing 13 entries when 12 were requested fails before any entry is kept.
    QTest::newRow("more than the 12 asked for") << QList<int> { 13, 8, 3 } << QList<int> { 1, 1, 1 } << false << 0
                                                << QStringList { "LogPages::readSecLog: more entries announced than requested. Expected: 12, got: 13" };
}

void tst_Fan::secLog()
{
    QFETCH(QList<int>, remaining);
    QFETCH(QList<int>, spans);
    QFETCH(bool, ok);
    QFETCH(int, count);
    QFETCH(QStringList, lines);

    for (int p = 0; p < remaining.size(); ++p)
        m_wire->onNextPacket((p == 0 ? WireFrames::ack() : QByteArray())
                             + WireFrames::answer(SecLogPage(spans[p], remaining[p], 5 * p)));
    QVector<SSecLogEntry> entries(2);
    CDebugCapture log;
    QCOMPARE(m_fan->getSecLog(entries, CLogging::MTS_1Day, 12, 0x0203), ok);
    QCOMPARE(entries.size(), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(entries[i].toBytes(), Entry(i, 32));
    for (const QString& line : lines)
        QCOMPARE(log.count(line), 1);
    // getSecLog logs the entry size it uses.
    QCOMPARE(log.count("sizeof(SSecLogEntry): 32"), 1);
    const CLLProtocolPacket request = m_wire->sentPackets().at(0);
    // Request layout: 14, span 01, the last argument 0x0203 little-endian as 03 02, the count 12
    // as 0c 00, then 160 zero bytes, 166 bytes in all.
    QCOMPARE(Data(request), Hex("1401"
                                "0302"
                                "0c00")
                 + QByteArray(160, '\0'));
    // Unlike getPrimLog's request, this one is not marked as a retry.
    QVERIFY(!request.IsRetry());
}

void tst_Fan::currentState_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("lines");

    // The answer is 13 00 plus one 26-byte entry, 28 bytes in all; two bytes more fail the size
    // check.
    QTest::newRow("28 bytes") << Hex("1300") + Entry(9, 26) << true << QStringList();
    QTest::newRow("30 bytes") << Hex("1300") + Entry(9, 28) << false
                              << QStringList { "CFan::getCurrentState:: Packet size mismatch", "Expected: 28, got: 30" };
    // The right size but number 0f instead of 13 is rejected as a different message.
    QTest::newRow("number 15") << Hex("0f00") + Entry(9, 26) << false
                               << QStringList { "CFan::getCurrentState: Received wrong packet" };
    // Only the acknowledgement arrives; with no answer the call fails.
    QTest::newRow("silence") << QByteArray() << false
                             << QStringList { "CFan::getCurrentState: Error getting the current state" };
}

void tst_Fan::currentState()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, ok);
    QFETCH(QStringList, lines);

    m_wire->onNextPacket(WireFrames::ack() + (answer.isEmpty() ? QByteArray() : WireFrames::answer(answer)));
    SPrimLogEntry entry;
    CDebugCapture log;
    QCOMPARE(m_fan->getCurrentState(entry), ok);
    // On failure the entry stays as default-constructed, all 26 bytes zero.
    QCOMPARE(entry.toBytes(), ok ? Entry(9, 26) : QByteArray(26, '\0'));
    for (const QString& line : lines)
        QCOMPARE(log.count(line), 1);
    QCOMPARE(Data(m_wire->sentPackets().at(0)), Hex("13"));
}

// Flap i: speed sums 0x01020300 + i and 0x0A0B0C00 + i, 3 stops and i
// shake-loose cycles, run times 8 + i and 12 + i quarters, current 0x0100 + i.
void tst_Fan::ventInfo()
{
    // The answer is 19 00 followed by four 36-byte flap records, 2 + 4 * 36 = 146 bytes.
    QByteArray answer = Hex("1900");
    for (int i = 0; i < 4; ++i) {
        QByteArray vent(36, '\0');
        // Bytes 12..15 are i, 03, 02, 01, which read little-endian as 0x01020300 + i; bytes 16..19
        // give 0x0A0B0C00 + i the same way.
        vent.replace(12, 4, QByteArray(1, char(i)) + Hex("030201"));
        vent.replace(16, 4, QByteArray(1, char(i)) + Hex("0c0b0a"));
        // Only byte 25 is set for stops 3 and for i shake-loose cycles, so both values come from
        // this one byte 0x30 + i: the high nibble and the low nibble.
        vent[25] = char(0x30 + i);
        // Bytes 27 and 28 hold the opening and closing run times in quarters.
        vent[27] = char(8 + i);
        vent[28] = char(12 + i);
        // Bytes 32..33 are i, 01, which read little-endian as 0x0100 + i.
        vent.replace(32, 2, QByteArray(1, char(i)) + Hex("01"));
        answer += vent;
    }
    m_wire->onNextPacket(WireFrames::ack() + WireFrames::answer(answer));
    CVents::SVentInfo vents[CVents::V_Count];
    QVERIFY(m_fan->getVentInfo(vents));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(vents[i].speedSumOpen(), 0x01020300u + quint32(i));
        QCOMPARE(vents[i].speedSumClose(), 0x0A0B0C00u + quint32(i));
        QCOMPARE(vents[i].stops(), 3);
        QCOMPARE(vents[i].shakeLooseCycles(), i);
        QCOMPARE(vents[i].runTimeOpenQuarters(), 8 + i);
        QCOMPARE(vents[i].runTimeCloseQuarters(), 12 + i);
        QCOMPARE(vents[i].maxIMean(), 0x0100 + i);
    }
    QCOMPARE(Data(m_wire->sentPackets().at(0)), Hex("19"));

    // One byte short, 145 instead of 146, fails the size check.
    m_wire->onNextPacket(WireFrames::ack() + WireFrames::answer(answer.left(145)));
    CDebugCapture log;
    QVERIFY(!m_fan->getVentInfo(vents));
    QCOMPARE(log.count("Expected: 146, got: 145"), 1);
    // A null output array makes the call fail.
    QVERIFY(!m_fan->getVentInfo(nullptr));
}

void tst_Fan::wifiStatus_data()
{
    QTest::addColumn<int>("status");
    // Spy order: update, enable buttons, NOK, deleted NOK, deleted OK.
    QTest::addColumn<int>("signal"); // index into the five signals, -1 none

    // Status 0 enables buttons, 3 updates the tab with the OK message, 4 gives NOK, 5 deleted OK
    // and 6 deleted NOK; every other status emits none of the five signals.
    QTest::newRow("0: enable buttons") << 0 << 1;
    QTest::newRow("1: none") << 1 << -1;
    QTest::newRow("2: none") << 2 << -1;
    QTest::newRow("3: update and OK") << 3 << 0;
    QTest::newRow("4: not OK") << 4 << 2;
    QTest::newRow("5: deleted") << 5 << 4;
    QTest::newRow("6: not deleted") << 6 << 3;
    QTest::newRow("7: none") << 7 << -1;
    QTest::newRow("255: none") << 255 << -1;
}

void tst_Fan::wifiStatus()
{
    QFETCH(int, status);
    QFETCH(int, signal);

    QSignalSpy update(m_fan.get(), &CFan::signalUpdateWlanTabAndOKMsg);
    QSignalSpy enable(m_fan.get(), &CFan::signalEnableButtons);
    QSignalSpy nok(m_fan.get(), &CFan::signalNOKMsg);
    QSignalSpy delNok(m_fan.get(), &CFan::signalDelNOKMsg);
    QSignalSpy delOk(m_fan.get(), &CFan::signalDelOKMsg);
    const QList<QSignalSpy*> spies = { &update, &enable, &nok, &delNok, &delOk };

    // The answer is 1a, the status byte, c4 as the strength and 167 filler bytes, 170 bytes in
    // all; c4 read as signed 8 bits is -60.
    m_wire->onNextPacket(WireFrames::ack() + WireFrames::answer(Hex("1a") + QByteArray(1, char(status)) + Hex("c4") + QByteArray(167, '\x55')));
    qint8 strength = 0;
    QVERIFY(m_fan->getWifiData(strength));
    QCOMPARE(strength, qint8(-60));
    for (int i = 0; i < spies.size(); ++i)
        QCOMPARE(spies[i]->count(), i == signal ? 1 : 0);
    QCOMPARE(Data(m_wire->sentPackets().at(0)), Hex("1a"));
}

void tst_Fan::wifiStatusRepeats()
{
    QSignalSpy update(m_fan.get(), &CFan::signalUpdateWlanTabAndOKMsg);
    // Status 3 on two polls emits the update signal twice: repeats are not suppressed.
    const QByteArray status3 = Hex("1a03c4") + QByteArray(167, '\0');
    qint8 strength = 0;
    for (int poll = 0; poll < 2; ++poll) {
        m_wire->onNextPacket(WireFrames::ack() + WireFrames::answer(status3));
        QVERIFY(m_fan->getWifiData(strength));
    }
    QCOMPARE(update.count(), 2);

    // 169 bytes is one short, so the size check fails and no further update signal is emitted.
    m_wire->onNextPacket(WireFrames::ack() + WireFrames::answer(status3.left(169)));
    CDebugCapture log;
    QVERIFY(!m_fan->getWifiData(strength));
    QCOMPARE(log.count("CFan::getWifiData: Packet size mismatch"), 1);
    QCOMPARE(update.count(), 2);
}

void tst_Fan::wifiDataDebug()
{
    // Status 3, strength 7f (127), then two 09 bytes.
    m_wire->onNextPacket(WireFrames::ack() + WireFrames::answer(Hex("1a037f0909") + QByteArray(165, '\0')));
    QSignalSpy update(m_fan.get(), &CFan::signalUpdateWlanTabAndOKMsg);
    qint8 strength = 0;
    quint8 a = 5, b = 6;
    QVERIFY(m_fan->getWifiDataDebug(strength, a, b));
    QCOMPARE(strength, qint8(127));
    // a and b end at 0, replacing their starting values 5 and 6, and not taking the 09 bytes that
    // follow the strength.
    QCOMPARE(a, quint8(0));
    QCOMPARE(b, quint8(0));
    // Unlike getWifiData, status 3 here emits no update signal.
    QCOMPARE(update.count(), 0);
}

void tst_Fan::credentials_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("email1");
    QTest::addColumn<QString>("unitName");
    QTest::addColumn<bool>("sent");

    // The limits are 25 characters for name, password and unit name, 20 for the key and 49 for an
    // e-mail; one character more and nothing is sent.
    const QString n25 = QString("N").repeated(25);
    QTest::newRow("short texts") << "Home"
                                 << "secret"
                                 << "k"
                                 << "a@b.de"
                                 << "Bath" << true;
    QTest::newRow("name of 25 characters") << n25 << "secret"
                                           << "k"
                                           << "a@b.de"
                                           << "Bath" << true;
    QTest::newRow("name of 26 characters") << n25 + "N"
                                           << "secret"
                                           << "k"
                                           << "a@b.de"
                                           << "Bath" << false;
    QTest::newRow("password of 26") << "Home" << QString(26, 'p') << "k"
                                    << "a@b.de"
                                    << "Bath" << false;
    QTest::newRow("key of 20") << "Home"
                               << "secret" << QString(20, 'k') << "a@b.de"
                               << "Bath" << true;
    QTest::newRow("key of 21") << "Home"
                               << "secret" << QString(21, 'k') << "a@b.de"
                               << "Bath" << false;
    QTest::newRow("e-mail of 49") << "Home"
                                  << "secret"
                                  << "k" << QString(49, 'e') << "Bath" << true;
    QTest::newRow("e-mail of 50") << "Home"
                                  << "secret"
                                  << "k" << QString(50, 'e') << "Bath" << false;
    QTest::newRow("unit name of 26") << "Home"
                                     << "secret"
                                     << "k"
                                     << "a@b.de" << QString(26, 'u') << false;
    // "Gäste" plus 20 x is 25 characters but 26 bytes in UTF-8; it is accepted, so lengths count
    // Latin-1 characters.
    QTest::newRow("Latin-1 letters count once") << QString::fromUtf8("Gäste") + QString(20, 'x') << "secret"
                                                << "k"
                                                << "a@b.de"
                                                << "Bath" << true;
}

void tst_Fan::credentials()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, key);
    QFETCH(QString, email1);
    QFETCH(QString, unitName);
    QFETCH(bool, sent);

    m_wire->onNextPacket(WireFrames::ack());
    const quint8 ip[4] = { 192, 168, 1, 2 };
    QCOMPARE(m_fan->setNetworkCredentials(name, password, key, email1, "x@y", unitName, 3, ip), sent);
    if (!sent) {
        // A rejected text sends nothing at all.
        QVERIFY(m_wire->sentBytes().isEmpty());
        return;
    }
    // Layout: 1d 00, name 25, password 25, key 20, the byte 3, the four address bytes, unit name
    // 25, then the two e-mails of 49 each: 2 + 25 + 25 + 20 + 1 + 4 + 25 + 49 + 49 = 200.
    const QByteArray expected = Hex("1d00") + Field(name.toLatin1(), 25) + Field(password.toLatin1(), 25)
        + Field(key.toLatin1(), 20) + Hex("03") + Hex("c0a80102") + Field(unitName.toLatin1(), 25)
        + Field(email1.toLatin1(), 49) + Field("x@y", 49);
    QCOMPARE(expected.size(), 200);
    const CLLProtocolPacket request = m_wire->sentPackets().at(0);
    QCOMPARE(Data(request), expected);
    QVERIFY(!request.IsRetry());
}

void tst_Fan::simulationAndVentMovement()
{
    SHLP_SetSimulationValues values;
    values.m_ComfortLevel = 2;
    values.m_DIPSwitch = 0x31;
    values.m_Flag = 1;
    values.m_Values[0] = 0x00A0; // 20 degC x 8
    values.m_Values[7] = 0xFFF8; // -1 degC x 8
    m_wire->onNextPacket(WireFrames::ack());
    CDebugCapture log;
    QVERIFY(m_fan->setSimulationValues(values));
    // The logged struct size, 22, equals the length of the request checked below.
    QCOMPARE(log.count("sizeof(SHLP_SetSimulationValues)22"), 1);
    CLLProtocolPacket request = m_wire->sentPackets().at(0);
    // The request is 10, comfort 02, DIP 31, flag 01 and two zero bytes, then eight 16-bit values
    // little-endian: value 0 as a0 00, values 1..6 zero, and value 7 as f8 ff.
    QCOMPARE(Data(request), Hex("1002310100"
                                "00"
                                "a000")
                 + QByteArray(12, '\0') + Hex("f8ff"));
    QVERIFY(!request.IsRetry());

    SHLP_MoveVent move;
    move.m_Vent = CVents::V_Supply;
    move.m_Command = 1;
    m_wire->onNextPacket(WireFrames::ack());
    QVERIFY(m_fan->moveVent(move));
    request = m_wire->sentPackets().at(1);
    // Move request: 1c, then the supply vent as 02, then command 01.
    QCOMPARE(Data(request), Hex("1c0201"));

    // Not acknowledged: one attempt, then failure.
    QVERIFY(!m_fan->moveVent(move));
    // No acknowledgement is queued for either call, so each sends once and fails, which brings the
    // sent count from 2 to 4.
    QVERIFY(!m_fan->setSimulationValues(values));
    QCOMPARE(log.count("CFan::setSimulationValues: Error sending request for simulation values"), 1);
    QCOMPARE(m_wire->sentPackets().size(), 4);
}

QTEST_GUILESS_MAIN(tst_Fan)
#include "tst_Fan.moc"
