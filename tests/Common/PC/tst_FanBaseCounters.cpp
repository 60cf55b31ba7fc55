/*
 * Drives the persistent-counter operations of the device object against a scripted wire. init
 * gives each test a fresh binding and device object opened on a fixed name. Tests queue the unit's
 * replies with onNextPacket, one reply per packet the PC sends, and then check the result, the
 * packets sent and the captured debug lines. getCounters reads pages of eight 32-bit values until
 * the announced remaining count runs out. The tests cover page order, failure midway and bytes
 * left from an earlier exchange. Names are checked by identifier and by locale.
 * readWriteCounterValue is checked for its request layout, echoed values and error actions.
 */
#include "PC/FanBase.h"

#include "DebugCapture.h"
#include "ScriptedBinding.h"
#include "WireFrames.h"

#include <QLocale>
#include <QtTest>
#include <QTextEdit>

// Persistent counters: the multi-packet read with its remaining counts, the
// names and values by identifier, and reading or writing a single counter.

namespace {

// Only supplies the two family members the base class needs; these tests use public operations
// alone.
class CTestFan : public CFanBase
{
public:
    using CFanBase::CFanBase;
    QString familyName() const override { return QStringLiteral("Zyvent100"); }
    int familyType() const override { return 0; }
};

// Encodes v as four bytes, least significant first. For example, 74 gives 4a 00 00 00.
QByteArray Le32(quint32 v)
{
    QByteArray out;
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
    return out;
}

// One 37-byte counters answer: 13, remaining count, eight values from first on.
QByteArray CountersPage(quint32 remaining, quint32 first)
{
    // The 37 bytes are one for the packet number, four for the remaining count and thirty-two for
    // the eight values.
    QByteArray page(1, '\x0d');
    page += Le32(remaining);
    for (quint32 i = 0; i < 8; ++i)
        page += Le32(first + i);
    return page;
}

// Copies the payload of a sent packet so it can be compared with a hex literal.
QByteArray Data(const CLLProtocolPacket& packet)
{
    return QByteArray(reinterpret_cast<const char*>(packet.GetData()), packet.GetLength());
}

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// Value of counter 0 in every script, so after a good read counter i must read kBase + i.
const quint32 kBase = 1000;

} // namespace

class tst_FanBaseCounters : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pages_data();
    void pages();
    void failureKeepsWhatArrived();
    void pageOutOfSequence_data();
    void pageOutOfSequence();
    void restOfRefusedAnswerIsDropped();
    void debugMessageBetweenOperationsIsShown();
    void names_data();
    void names();
    void catalogueNamesFollowTheLocale();
    void singleCounter_data();
    void singleCounter();
    void writeWithoutValueSendsNothing();

private:
    void ScriptCounters(const QList<quint32>& remaining);

    // Shared with the device object so init can reach the scripted wire once the port is open.
    std::shared_ptr<CScriptedBinding> m_binding;
    std::unique_ptr<CTestFan> m_fan;
    // Points into m_binding, so it is only usable between init and cleanup.
    CScriptedWire* m_wire = nullptr;
};

void tst_FanBaseCounters::init()
{
    m_binding = std::make_shared<CScriptedBinding>();
    m_fan = std::make_unique<CTestFan>(m_binding);
    QVERIFY(m_fan->openPort("ttyACM0"));
    m_wire = &m_binding->scriptedWire();
}

void tst_FanBaseCounters::cleanup()
{
    // Restores the C locale that catalogueNamesFollowTheLocale changes, so later tests see
    // untranslated names.
    QLocale::setDefault(QLocale::c());
    // The device object is released first, and the binding it shares goes last.
    m_fan.reset();
    m_binding.reset();
}

// The first page follows the request's ACK; each further one follows the
// PC's ACK of the page before. Page p carries the values kBase + 8p onwards.
void tst_FanBaseCounters::ScriptCounters(const QList<quint32>& remaining)
{
    // Each page is one reaction, and only the first also carries the request's ACK. For {9, 1},
    // page 0 holds 1000 to 1007 and page 1 holds 1008 to 1015, but only 1008 is kept, since one
    // value remained.
    for (int p = 0; p < remaining.size(); ++p)
        m_wire->onNextPacket((p == 0 ? WireFrames::ack() : QByteArray())
                             + WireFrames::answer(CountersPage(remaining[p], kBase + quint32(8 * p))));
}

void tst_FanBaseCounters::pages_data()
{
    QTest::addColumn<QList<quint32>>("remaining");
    QTest::addColumn<int>("count");

    // The remaining count drops by eight per page. Nine full pages plus the two left in the tenth
    // make 74.
    QTest::newRow("74 counters in ten packets")
        << QList<quint32> { 74, 66, 58, 50, 42, 34, 26, 18, 10, 2 } << 74;
    // Remaining 0 in the first page ends the read with no counters, even though the page still
    // carries eight values.
    QTest::newRow("remaining 0 in the first packet") << QList<quint32> { 0 } << 0;
    // 8 remaining fits exactly one page, so no second page is asked for.
    QTest::newRow("exactly one page") << QList<quint32> { 8 } << 8;
    QTest::newRow("one page and one value") << QList<quint32> { 9, 1 } << 9;
}

void tst_FanBaseCounters::pages()
{
    QFETCH(QList<quint32>, remaining);
    QFETCH(int, count);

    ScriptCounters(remaining);
    QVERIFY(m_fan->getCounters());
    QCOMPARE(m_fan->counters().size(), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(m_fan->counterValue(i), int(kBase) + i);
    // One past the last index gives -1 as value and an empty name.
    QCOMPARE(m_fan->counterValue(count), -1);
    QCOMPARE(m_fan->counterName(count), QString());
    QCOMPARE(m_wire->sentPackets().size(), 1 + remaining.size()); // request and one ACK per page
    // The request is the single byte 0d, number 13, the same number the pages carry.
    QCOMPARE(Data(m_wire->sentPackets().at(0)), Hex("0d"));
    // Every queued page was used, so the read asked for exactly as many pages as the script held.
    QCOMPARE(m_wire->pendingReactions(), 0);
}

void tst_FanBaseCounters::failureKeepsWhatArrived()
{
    m_wire->onNextPacket(WireFrames::ack() + WireFrames::answer(CountersPage(74, kBase)));
    // The second page is one byte short of 37.
    m_wire->onNextPacket(WireFrames::answer(CountersPage(66, kBase).left(36)));
    CDebugCapture log;
    QVERIFY(!m_fan->getCounters());
    // The size check refuses the short page and logs it once.
    QCOMPARE(log.count("CFan::getCounters: Packet size mismatch"), 1);
    // The eight values of the accepted first page are kept after the failure.
    QCOMPARE(m_fan->counters().size(), 8);

    // The next read starts afresh.
    ScriptCounters({ 0 });
    QVERIFY(m_fan->getCounters());
    // Remaining 0 in the new first page leaves the list empty, so nothing from the failed read
    // carries over.
    QVERIFY(m_fan->counters().isEmpty());
}

// The link has no sequence numbers: after a request went out twice, the
// first page of the second answer may follow the first page of the first.
void tst_FanBaseCounters::pageOutOfSequence_data()
{
    QTest::addColumn<QList<quint32>>("remaining");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("line");

    // Each next page must announce eight less than the one before. A repeated 74 where 66 was due
    // is refused, and only the first page is kept.
    QTest::newRow("first page repeated") << QList<quint32> { 74, 74, 66 } << 8 << "Expected: 66, received: 74";
    // 74 and 66 are accepted, 16 values, then 58 is expected but 50 arrives.
    QTest::newRow("a page skipped") << QList<quint32> { 74, 66, 50 } << 16 << "Expected: 58, received: 50";
    // After 10 the next page must announce 2. A 3 is refused as well, so a count that does not
    // drop by exactly eight fails either way.
    QTest::newRow("more than announced") << QList<quint32> { 10, 3 } << 8 << "Expected: 2, received: 3";
}

void tst_FanBaseCounters::pageOutOfSequence()
{
    QFETCH(QList<quint32>, remaining);
    QFETCH(int, kept);
    QFETCH(QString, line);

    ScriptCounters(remaining);
    CDebugCapture log;
    QVERIFY(!m_fan->getCounters());
    QCOMPARE(log.count("CFan::getCounters: Received wrong packet"), 1);
    QCOMPARE(log.count(line), 1);
    // Pages accepted before the wrong one stay in the list.
    QCOMPARE(m_fan->counters().size(), kept);
}

// The PC acknowledges the refused page, so the unit sends its next one; that
// page is already waiting when the next request goes out and must not be
// taken for its acknowledgement.
void tst_FanBaseCounters::restOfRefusedAnswerIsDropped()
{
    QByteArray wrongNumber = CountersPage(74, kBase);
    // Changing only the first byte gives a full-size page with the wrong packet number.
    wrongNumber[0] = '\x4d';
    m_wire->onNextPacket(WireFrames::ack() + WireFrames::answer(wrongNumber));
    m_wire->onNextPacket(WireFrames::answer(CountersPage(66, kBase + 8)));
    QVERIFY(!m_fan->getCounters());
    // The request and the ACK of the refused page went out. That ACK released the second page,
    // which now sits unread on the wire.
    QCOMPARE(m_wire->sentPackets().size(), 2);

    // A fresh read of nine counters starts with that stale page still waiting.
    ScriptCounters({ 9, 1 });
    CDebugCapture log;
    QVERIFY(m_fan->getCounters());
    QCOMPARE(m_fan->counters().size(), 9);
    QCOMPARE(m_fan->counterValue(8), int(kBase) + 8);
    // No non-ACK line shows that the stale page was cleared before the new request, not read as
    // its acknowledgement.
    QCOMPARE(log.count("Received non-ACK packet"), 0);
    QCOMPARE(m_wire->sentPackets().size(), 2 + 3); // one request, two ACKs
    // Both queued pages of the new read were used.
    QCOMPARE(m_wire->pendingReactions(), 0);
}

// A debug message the unit sent while no operation ran still reaches the
// display when the next request clears the wire, next to a dropped leftover.
void tst_FanBaseCounters::debugMessageBetweenOperationsIsShown()
{
    QTextEdit display;
    m_fan->setDebugOutput(&display);
    // feed puts bytes on the wire at once, before any request: a stale page followed by a debug
    // text frame.
    m_wire->feed(WireFrames::answer(CountersPage(66, kBase)) + WireFrames::debugText("fan ok"));
    ScriptCounters({ 2 });
    CDebugCapture log;
    QVERIFY(m_fan->getCounters());
    QCOMPARE(display.toPlainText(), QString("fan ok"));
    // The stale page is logged as discarded with its byte count, while the debug text is shown in
    // the display.
    QCOMPARE(log.count("Discarded bytes left over from an earlier exchange: 47"), 1);
    // The read itself is unaffected and yields the two counters scripted after the leftover.
    QCOMPARE(m_fan->counters().size(), 2);
}

void tst_FanBaseCounters::names_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");

    QTest::newRow("0") << 0 << "Number of Flash write cycles";
    QTest::newRow("11") << 11 << "Comfort level";
    // Rows marked with a catalogue number are the names that follow the locale, as
    // catalogueNamesFollowTheLocale shows for 12 and 38.
    QTest::newRow("12, catalogue 75") << 12 << "System value filter operating hours";
    QTest::newRow("21, catalogue 87") << 21 << "System value flap extract air";
    QTest::newRow("24, catalogue 84") << 24 << "System value flap bypass";
    QTest::newRow("29, catalogue 93") << 29 << "System value fire";
    // Names are compared exactly, so the doubled blanks must be kept.
    QTest::newRow("35 keeps its double blank") << 35 << "The secondary log with 15 min  per log has been erased";
    QTest::newRow("36 keeps its double blanks") << 36 << "The secondary log with  1 day  per log has been erased";
    QTest::newRow("38, catalogue 89") << 38 << "System value air pressure sensor";
    QTest::newRow("39") << 39 << "Min. switch off temperature (de-icing)";
    QTest::newRow("44") << 44 << "Fan communication FCF";
    // Identifiers 45 and 49 lie within the 74 counters read but still have no name.
    QTest::newRow("45 has no name") << 45 << QString();
    QTest::newRow("49 has no name") << 49 << QString();
    QTest::newRow("50, catalogue 95") << 50 << "System value flap extract air - not present";
    QTest::newRow("61, catalogue 116") << 61 << "System value flap extract air 2nd room - speed open";
    QTest::newRow("73, catalogue 118") << 73 << "System value flap bypass - speed open";
    // A negative identifier gives an empty name.
    QTest::newRow("-1") << -1 << QString();
}

void tst_FanBaseCounters::names()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QCOMPARE(m_fan->counterName(id), QString()); // nothing read yet
    // Reads all 74 counters so every identifier in the table is in range.
    ScriptCounters({ 74, 66, 58, 50, 42, 34, 26, 18, 10, 2 });
    QVERIFY(m_fan->getCounters());
    QCOMPARE(m_fan->counterName(id), name);
}

void tst_FanBaseCounters::catalogueNamesFollowTheLocale()
{
    ScriptCounters({ 74, 66, 58, 50, 42, 34, 26, 18, 10, 2 });
    QVERIFY(m_fan->getCounters());
    // The locale changes after the read, so the name is picked when counterName is called, not
    // when the counters arrive.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(m_fan->counterName(12), QString("Systemwert Filterbetriebszeit"));
    QCOMPARE(m_fan->counterName(38), QString("Systemwert Luftdruck-Sensor"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QCOMPARE(m_fan->counterName(12), QString("System value filter operating hours"));
}

// Counter 39 (0x27). The unit's answer follows the request's ACK.
void tst_FanBaseCounters::singleCounter_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<bool>("nullValue");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QString>("line");

    // Requests are number 0x1b, counter 0x27, an action byte and a little-endian 32-bit value. A
    // read sends action 0 with all ones, and a write sends action 1 with its value, 22 being 16
    // hex. The read answer 05000000 yields 5.
    QTest::newRow("read") << false << false << Hex("1b270005000000") << Hex("1b2700ffffffff")
                          << true << 5u << QString();
    // With a null pointer the read still succeeds, and the value column is not checked.
    QTest::newRow("read into a null pointer") << false << true << Hex("1b270005000000")
                                              << Hex("1b2700ffffffff") << true << 0u << QString();
    QTest::newRow("write, echoed") << true << false << Hex("1b270116000000") << Hex("1b270116000000")
                                   << true << 22u << QString();
    // A write answered with a different value fails, and the caller keeps the 22 it passed.
    QTest::newRow("write, other value echoed") << true << false << Hex("1b270115000000")
                                               << Hex("1b270116000000") << false << 22u
                                               << QString("CFan::counterValue (writing) received packet has wrong value");
    // Action 2 is the error answer. The read fails and leaves the starting 77 untouched.
    QTest::newRow("read, EError") << false << false << Hex("1b270205000000") << Hex("1b2700ffffffff")
                                  << false << 77u << QString("CFan::counterValue:: received packet has m_Action set to 'EError'");
    QTest::newRow("write, EError") << true << false << Hex("1b270216000000") << Hex("1b270116000000")
                                   << false << 22u << QString("CFan::counterValue:: received packet has m_Action set to 'EError'");
}

void tst_FanBaseCounters::singleCounter()
{
    QFETCH(bool, write);
    QFETCH(bool, nullValue);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, request);
    QFETCH(bool, ok);
    QFETCH(quint32, value);
    QFETCH(QString, line);

    m_wire->onNextPacket(WireFrames::ack() + WireFrames::answer(answer));
    // Different starting values for reads and writes show whether the answer was copied into
    // counter.
    UINT32 counter = write ? 22 : 77;
    CDebugCapture log;
    QCOMPARE(m_fan->readWriteCounterValue(CPersCounter_ReadOnly::CNT_DeIcingMinSwitchOffTemp,
                                          nullValue ? nullptr : &counter, write),
             ok);
    if (!nullValue)
        QCOMPARE(counter, value);
    // Every row logs the seven-byte size of the request structure.
    QCOMPARE(log.count("sizeof(SHLP_ReadWriteSinglePersCounter)7"), 1);
    if (!line.isEmpty())
        QCOMPARE(log.count(line), 1);
    QCOMPARE(Data(m_wire->sentPackets().at(0)), request);
    // Single-counter requests go out without the retry flag.
    QVERIFY(!m_wire->sentPackets().at(0).IsRetry());
}

void tst_FanBaseCounters::writeWithoutValueSendsNothing()
{
    m_wire->onNextPacket(WireFrames::ack() + WireFrames::answer(Hex("1b270100000000")));
    // A write needs a value. With a null pointer the call fails before any byte is sent, even
    // though a reply is queued.
    QVERIFY(!m_fan->readWriteCounterValue(CPersCounter_ReadOnly::CNT_DeIcingMinSwitchOffTemp, nullptr, true));
    QVERIFY(m_wire->sentBytes().isEmpty());
}

QTEST_MAIN(tst_FanBaseCounters)
#include "tst_FanBaseCounters.moc"
