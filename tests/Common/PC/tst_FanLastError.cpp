/*
 * Builds a CFan or a CFan_70_PC on a CScriptedBinding whose wire answers each written packet with
 * the next queued reply. It runs one operation through Run and checks both its bool and
 * lastError(). Each row first provokes a different failure, so a stale reason would show. It then
 * closes the port or makes writes fail as the row asks, queues the replies and runs the operation.
 * The helpers build the frames: Ack and Answer wrap WireFrames, while CountersPage and SecLogPage
 * lay out the paged answers. portThatWillNotOpen checks the reason across successive open attempts
 * on one object.
 */
#include "PC/Fan.h"
#include "PC/Fan_70_PC.h"

#include "DebugCapture.h"
#include "ScriptedBinding.h"
#include "WireFrames.h"

#include <QtTest>

// Why an operation failed stays with the device object (lastError), for
// each way an exchange can go wrong on the scripted wire, in both families:
// the bool result stays as it was, and a success clears the reason again.

Q_DECLARE_METATYPE(CFanBase::EError)

namespace {

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

QByteArray Zeros(int n) { return QByteArray(n, '\0'); }

// Low byte first: 9 becomes 09 00 00 00.
QByteArray Le32(quint32 v)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes += char((v >> (8 * i)) & 0xFF);
    return bytes;
}

QByteArray Ack() { return WireFrames::ack(); }

QByteArray Answer(const QByteArray& data) { return WireFrames::answer(data); }

// A page of message 13: remaining count, then eight values.
QByteArray CountersPage(quint32 nRemaining) { return Hex("0d") + Le32(nRemaining) + Zeros(32); }

// A page of message 20 for time span nSpan with nRemaining entries.
QByteArray SecLogPage(int nSpan, int nRemaining)
{
    // 166 bytes: message byte, span, two zero bytes, remaining count in one byte, one zero, then
    // five 32-byte entries. A nRemaining above 255 is cut to its low byte by the char conversion.
    return Hex("14") + QByteArray(1, char(nSpan)) + Hex("0000") + QByteArray(1, char(nRemaining)) + Zeros(1)
        + Zeros(5 * 32);
}

// Rows store these as int, and Run casts them back, so the order is the only link between a row
// and its operation.
enum EOp {
    OP_GetTimer,         // one-byte command, one answer
    OP_CheckSecLog,      // record request, one answer
    OP_GetCounters,      // one-byte command, several packets
    OP_GetSecLog,        // record request, several packets
    OP_ReadCounter,      // the unit may answer that it failed
    OP_EraseSecLog,      // record request without answer
    OP_CalcAveSenVal,    // command without answer
    OP_SetSerialNumber0, // refused before sending
    OP_GetIdentData,     // its own repeated request
    OP_GetVentInfo,      // the 100 family's own answer
    OP_CurrentState70    // the 70 family's answer size
};

// Only this operation needs the 70-family object; reasons builds a CFan for all the others.
bool IsFamily70(int op) { return op == OP_CurrentState70; }

// The static_casts rely on reasons having built the matching class for that op: CFan for the
// secondary log and vent info, and CFan_70_PC for the current state.
bool Run(CFanBase& fan, int op)
{
    UINT16 ms = 0;
    quint8 result = 0;
    UINT32 value = 0;
    SHLP_IdentData ident;
    switch (EOp(op)) {
    case OP_GetTimer: return fan.getTimer(&ms, nullptr, nullptr, nullptr, nullptr);
    case OP_CheckSecLog: return fan.checkSecLog(CLogging::MTS_1Day, result);
    case OP_GetCounters: return fan.getCounters();
    case OP_GetSecLog: {
        QVector<SSecLogEntry> entries;
        return static_cast<CFan&>(fan).getSecLog(entries, CLogging::MTS_1Day, 5, 0);
    }
    case OP_ReadCounter:
        return fan.readWriteCounterValue(CPersCounter_ReadOnly::CNT_DeIcingMinSwitchOffTemp, &value, false);
    case OP_EraseSecLog: return fan.eraseSecLog(CLogging::MTS_1Day);
    case OP_CalcAveSenVal: return fan.calcAveSenVal();
    case OP_SetSerialNumber0: return fan.setSerialNumber(0);
    case OP_GetIdentData: return fan.getIdentData(ident);
    case OP_GetVentInfo: {
        CVents::SVentInfo vents[CVents::V_Count];
        return static_cast<CFan&>(fan).getVentInfo(vents);
    }
    case OP_CurrentState70: {
        SPrimLogEntry_70 entry;
        return static_cast<CFan_70_PC&>(fan).getCurrentState(entry);
    }
    }
    // Reached only for an int outside EOp; the result is then false.
    return false;
}

} // namespace

class tst_FanLastError : public QObject
{
    Q_OBJECT
private slots:
    void reasons_data();
    void reasons();
    void portThatWillNotOpen();
};

// Each row: what the unit does (one reply per packet the PC writes, an empty
// list: silence), the expected result and reason. "no port" rows close the
// port first; "write fails" rows make every write fail.
void tst_FanLastError::reasons_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<bool>("portOpen");
    QTest::addColumn<bool>("writeFails");
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<CFanBase::EError>("error");

    using L = QList<QByteArray>;
    // Eight bytes whose first byte is the message number. The failing rows swap that byte for 0x0d
    // (E_WrongPacket) or cut the payload to 7 bytes (E_WrongSize).
    const QByteArray timer = Hex("0e3412050607"
                                 "0201");
    QTest::newRow("timer: answered") << int(OP_GetTimer) << true << false << L { Ack() + Answer(timer) } << true
                                     << CFanBase::E_None;
    QTest::newRow("timer: no port") << int(OP_GetTimer) << false << false << L { Ack() + Answer(timer) } << false
                                    << CFanBase::E_NoPort;
    // No reply at all, not even an Ack, counts as E_SendFailed. An Ack without an answer is
    // E_NoAnswer.
    QTest::newRow("timer: not acknowledged") << int(OP_GetTimer) << true << false << L {} << false
                                             << CFanBase::E_SendFailed;
    QTest::newRow("timer: write fails") << int(OP_GetTimer) << true << true << L {} << false
                                        << CFanBase::E_SendFailed;
    QTest::newRow("timer: no answer") << int(OP_GetTimer) << true << false << L { Ack() } << false
                                      << CFanBase::E_NoAnswer;
    QTest::newRow("timer: answer 13") << int(OP_GetTimer) << true << false << L { Ack() + Answer(Hex("0d") + timer.mid(1)) }
                                      << false << CFanBase::E_WrongPacket;
    QTest::newRow("timer: 7 bytes") << int(OP_GetTimer) << true << false << L { Ack() + Answer(timer.left(7)) }
                                    << false << CFanBase::E_WrongSize;

    // Three bytes led by 0x17. A leading 0x18 is rejected as E_WrongPacket, and a fourth byte as
    // E_WrongSize.
    QTest::newRow("check: answered") << int(OP_CheckSecLog) << true << false << L { Ack() + Answer(Hex("170100")) }
                                     << true << CFanBase::E_None;
    QTest::newRow("check: no port") << int(OP_CheckSecLog) << false << false << L {} << false << CFanBase::E_NoPort;
    QTest::newRow("check: not acknowledged") << int(OP_CheckSecLog) << true << false << L {} << false
                                             << CFanBase::E_SendFailed;
    QTest::newRow("check: no answer") << int(OP_CheckSecLog) << true << false << L { Ack() } << false
                                      << CFanBase::E_NoAnswer;
    QTest::newRow("check: answer 24") << int(OP_CheckSecLog) << true << false << L { Ack() + Answer(Hex("180100")) }
                                      << false << CFanBase::E_WrongPacket;
    QTest::newRow("check: 4 bytes") << int(OP_CheckSecLog) << true << false << L { Ack() + Answer(Hex("17010000")) }
                                    << false << CFanBase::E_WrongSize;

    // The second reply carries no Ack and answers the PC's next write. A second page with
    // remaining 1 is accepted, while a repeated 9 is E_WrongPacket. A page is 37 bytes, so
    // left(36) is one byte short.
    QTest::newRow("counters: two pages") << int(OP_GetCounters) << true << false
                                         << L { Ack() + Answer(CountersPage(9)), Answer(CountersPage(1)) } << true << CFanBase::E_None;
    QTest::newRow("counters: a page out of sequence") << int(OP_GetCounters) << true << false
                                                      << L { Ack() + Answer(CountersPage(9)), Answer(CountersPage(9)) } << false << CFanBase::E_WrongPacket;
    QTest::newRow("counters: second page missing") << int(OP_GetCounters) << true << false
                                                   << L { Ack() + Answer(CountersPage(9)) } << false << CFanBase::E_NoAnswer;
    QTest::newRow("counters: second page short") << int(OP_GetCounters) << true << false
                                                 << L { Ack() + Answer(CountersPage(9)), Answer(CountersPage(1).left(36)) } << false << CFanBase::E_WrongSize;

    // The page's span byte must match the requested MTS_1Day; a page for MTS_30Days is
    // E_WrongPacket.
    QTest::newRow("secondary log: answered") << int(OP_GetSecLog) << true << false
                                             << L { Ack() + Answer(SecLogPage(CLogging::MTS_1Day, 2)) } << true << CFanBase::E_None;
    QTest::newRow("secondary log: another span") << int(OP_GetSecLog) << true << false
                                                 << L { Ack() + Answer(SecLogPage(CLogging::MTS_30Days, 2)) } << false << CFanBase::E_WrongPacket;
    QTest::newRow("secondary log: no port") << int(OP_GetSecLog) << false << false << L {} << false
                                            << CFanBase::E_NoPort;

    // The two answers differ only in their third byte: 00 reads, 02 makes the operation fail with
    // E_UnitError.
    QTest::newRow("counter: read") << int(OP_ReadCounter) << true << false
                                   << L { Ack() + Answer(Hex("1b270005000000")) } << true << CFanBase::E_None;
    QTest::newRow("counter: the unit's error") << int(OP_ReadCounter) << true << false
                                               << L { Ack() + Answer(Hex("1b270205000000")) } << false << CFanBase::E_UnitError;

    // An Ack alone completes the erase because no answer follows it. The no-port row still queues
    // an Ack, so the failure can come only from the closed port.
    QTest::newRow("erase: acknowledged") << int(OP_EraseSecLog) << true << false << L { Ack() } << true
                                         << CFanBase::E_None;
    QTest::newRow("erase: not acknowledged") << int(OP_EraseSecLog) << true << false << L {} << false
                                             << CFanBase::E_SendFailed;
    QTest::newRow("erase: no port") << int(OP_EraseSecLog) << false << false << L { Ack() } << false
                                    << CFanBase::E_NoPort;
    QTest::newRow("average values: acknowledged") << int(OP_CalcAveSenVal) << true << false << L { Ack() } << true
                                                  << CFanBase::E_None;
    QTest::newRow("average values: not acknowledged") << int(OP_CalcAveSenVal) << true << false << L {} << false
                                                      << CFanBase::E_SendFailed;
    // Refused before anything is written; reasons then checks that the sent byte count is
    // unchanged.
    QTest::newRow("serial number 0") << int(OP_SetSerialNumber0) << true << false << L { Ack() } << false
                                     << CFanBase::E_BadRequest;

    // 39 bytes led by 0x02. A 38-byte cut is E_WrongSize, and a leading 0x03 is E_WrongPacket.
    const QByteArray identity = Hex("02") + Zeros(38);
    QTest::newRow("identity: answered") << int(OP_GetIdentData) << true << false << L { Ack() + Answer(identity) }
                                        << true << CFanBase::E_None;
    QTest::newRow("identity: silent unit") << int(OP_GetIdentData) << true << false << L {} << false
                                           << CFanBase::E_SendFailed;
    QTest::newRow("identity: no answer") << int(OP_GetIdentData) << true << false << L { Ack() } << false
                                         << CFanBase::E_NoAnswer;
    QTest::newRow("identity: number 3") << int(OP_GetIdentData) << true << false
                                        << L { Ack() + Answer(Hex("03") + identity.mid(1)) } << false << CFanBase::E_WrongPacket;
    QTest::newRow("identity: 38 bytes") << int(OP_GetIdentData) << true << false
                                        << L { Ack() + Answer(identity.left(38)) } << false << CFanBase::E_WrongSize;

    QTest::newRow("vent info: answered") << int(OP_GetVentInfo) << true << false
                                         << L { Ack() + Answer(Hex("19") + Zeros(145)) } << true << CFanBase::E_None;
    // The 70 family's current-state answer is 30 bytes; the 28 bytes of the 100 family are
    // E_WrongSize.
    QTest::newRow("current state 70: 30 bytes") << int(OP_CurrentState70) << true << false
                                                << L { Ack() + Answer(Hex("13") + Zeros(29)) } << true << CFanBase::E_None;
    QTest::newRow("current state 70: the 100 family's 28 bytes") << int(OP_CurrentState70) << true << false
                                                                 << L { Ack() + Answer(Hex("13") + Zeros(27)) } << false << CFanBase::E_WrongSize;
}

void tst_FanLastError::reasons()
{
    QFETCH(int, op);
    QFETCH(bool, portOpen);
    QFETCH(bool, writeFails);
    QFETCH(QList<QByteArray>, replies);
    QFETCH(bool, ok);
    QFETCH(CFanBase::EError, error);

    auto binding = std::make_shared<CScriptedBinding>();
    std::unique_ptr<CFanBase> pFan;
    if (IsFamily70(op))
        pFan = std::make_unique<CFan_70_PC>(binding);
    else
        pFan = std::make_unique<CFan>(false, binding);
    // Short limits, so that rows with silent replies end quickly.
    pFan->setLinkSilencePolls(20);
    pFan->setIdentTimeout(50);
    QVERIFY(pFan->openPort("ttyACM0"));
    CScriptedWire& wire = binding->scriptedWire();

    // An earlier failure of another kind, which the operation must replace.
    CDebugCapture log;
    // The earlier failure must differ from the expected one. Rows expecting E_BadRequest get
    // E_SendFailed from an erase to a silent unit, and all other rows get E_BadRequest from serial
    // number 0.
    if (error == CFanBase::E_BadRequest) {
        QVERIFY(!pFan->eraseSecLog(CLogging::MTS_1Day)); // the unit is silent
        QCOMPARE(pFan->lastError(), CFanBase::E_SendFailed);
    } else {
        QVERIFY(!pFan->setSerialNumber(0));
        QCOMPARE(pFan->lastError(), CFanBase::E_BadRequest);
    }
    // Taken after the provoking call, so the check at the end counts only bytes of the operation
    // under test.
    const int nSentBefore = wire.sentBytes().size();

    if (!portOpen)
        pFan->closePort();
    // A count far above any number of writes, so every write of the operation fails.
    if (writeFails)
        wire.failNextSends(1000000);
    // Queued only now, so the provoking call above met silence.
    for (const QByteArray& reply : replies)
        wire.onNextPacket(reply);
    QCOMPARE(Run(*pFan, op), ok);
    // On a mismatch, the message names both the reason obtained and the one expected.
    QVERIFY2(pFan->lastError() == error,
             qPrintable(QString("%1 instead of %2")
                            .arg(CFanBase::errorText(pFan->lastError()), CFanBase::errorText(error))));
    // Both reasons must arise before any byte is written.
    if (error == CFanBase::E_NoPort || error == CFanBase::E_BadRequest)
        QCOMPARE(wire.sentBytes().size(), nSentBefore);
}

// A port that will not open: the reason is the port, not the unit.
void tst_FanLastError::portThatWillNotOpen()
{
    // Only ttyACM1 refuses to open. Reopening ttyACM0 afterwards checks that a success clears
    // E_NoPort, and an empty name fails with E_NoPort like a refused port.
    auto binding = std::make_shared<CScriptedBinding>();
    binding->setUnopenable({ "ttyACM1" });
    CFan fan(false, binding);
    QVERIFY(fan.openPort("ttyACM0"));
    QCOMPARE(fan.lastError(), CFanBase::E_None);
    QVERIFY(!fan.openPort("ttyACM1"));
    QCOMPARE(fan.lastError(), CFanBase::E_NoPort);
    QVERIFY(fan.openPort("ttyACM0"));
    QCOMPARE(fan.lastError(), CFanBase::E_None);
    QVERIFY(!fan.openPort(QString()));
    QCOMPARE(fan.lastError(), CFanBase::E_NoPort);
}

QTEST_GUILESS_MAIN(tst_FanLastError)
#include "tst_FanLastError.moc"
