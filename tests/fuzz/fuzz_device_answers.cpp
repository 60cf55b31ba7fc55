// Every answer record and multi-packet page of both device families, read by
// the device objects' own operations from a unit whose replies come from the
// input (format in support/DeviceScript.h): answers of any length and
// content, pages that do not follow each other, debug messages and stray
// acknowledgements in between, and whatever an operation leaves behind for
// the next one. What the operations return goes on to what the programs do
// with it: current values, text reports, counter names.

#include "DeviceScript.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "FuzzQt.h"
#include "FuzzWire.h"

#include "PC/Fan.h"
#include "PC/FanValues.h"
#include "PC/FanValues70.h"
#include "PC/Fan_70_PC.h"
#include "PC/PrimLogReport.h"
#include "PC/PrimLogReport_70.h"
#include "DataDict.h"
#include "PortBinding.h"

#include <QTextEdit>
#include <cstdint>
#include <memory>

namespace {

using namespace DeviceScript;

// A port binding whose wire exists only while it is open. wire() returns null when the port is
// closed, so the device object sees no link until openPort has run.
class CFuzzBinding : public CPortBinding
{
public:
    bool open(const QString&) override { return m_bOpen = true; }
    void close() override { m_bOpen = false; }
    bool isOpen() const override { return m_bOpen; }
    QString portName() const override { return m_bOpen ? QStringLiteral("fuzz") : QString(); }
    CLLProtocolWire* wire() const override { return m_bOpen ? &m_wire : nullptr; }
    CFuzzWire& fuzzWire() { return m_wire; }

private:
    // This is mutable because the const wire() hands out a writable pointer to the wire the
    // binding owns.
    mutable CFuzzWire m_wire;
    bool m_bOpen = false;
};

// Reads every field and derived text of values built from an arbitrary current-state entry, so
// each conversion runs on whatever the unit sent.
void touchValues(const CFanValues& values)
{
    for (int nField = 0; nField < CDataDict::FieldCount; ++nField)
        values.value(nField);
    values.operationModeField();
    values.programField();
    values.reductionReasonField();
    CFanValues::errorField(values.errorStateCode());
    values.operationModeText();
    values.minVentilationText();
    values.heatRecoveryPercent();
    values.heatRecoveryWatt();
    values.coolingPower();
    // Values made straight from an entry must report a valid checksum, whatever bytes the entry
    // holds.
    FUZZ_CHECK(values.hasValidChecksum(), "fresh values carry their own checksum");
}

// The 70 family offers fewer derived fields and no checksum, so only these are read.
void touchValues(const CFanValues70& values)
{
    for (int nField = 0; nField < CDataDict::FieldCount; ++nField)
        values.value(nField);
    values.programField();
    values.errorField();
    values.operationModeText();
}

// The operations both families share.
void runCommon(CFanBase& fan, int nOp, const quint8 (&p)[4])
{
    // Operations with no branch here, and family-specific ones passed down by run70, end in the
    // default branch and do nothing.
    switch (nOp) {
    case OP_IdentData: {
        SHLP_IdentData ident;
        fan.getIdentData(ident);
        break;
    }
    case OP_Timer: {
        UINT16 ms = 0, days = 0;
        UINT8 s = 0, m = 0, h = 0;
        fan.getTimer(&ms, &s, &m, &h, &days);
        break;
    }
    case OP_Counters:
        fan.getCounters();
        // The ids run one below and one above the valid range. With 3 counters, ids -1, 0, 1, 2
        // and 3 are asked, so out-of-range lookups are exercised too.
        for (int nId = -1; nId <= fan.counters().size(); ++nId) {
            fan.counterName(nId);
            fan.counterValue(nId);
        }
        break;
    case OP_ReadCounter: {
        UINT32 value = 0;
        // Any byte 0-255 becomes a counter id without a range check.
        fan.readWriteCounterValue(CPersCounter_ReadOnly::ECntID(p[0]), &value, false);
        break;
    }
    case OP_WriteCounter: {
        // Three parameter bytes, little-endian, give a 24-bit value. For example, p = {5, 0x34,
        // 0x12, 0x01} writes 0x011234 to counter 5.
        UINT32 value = UINT32(p[1] | p[2] << 8 | p[3] << 16);
        fan.readWriteCounterValue(CPersCounter_ReadOnly::ECntID(p[0]), &value, true);
        break;
    }
    case OP_ReportMemory: {
        QVector<unsigned char> bytes;
        // The address is big-endian from p[0] and p[1], and the length is p[2]. For example,
        // {0x12, 0x34, 10} asks for 10 bytes at 0x1234.
        if (fan.reportMemory(p[0] << 8 | p[1], p[2], bytes))
            FUZZ_CHECK(bytes.size() < CLLProtocolPacket::MAX_DATA, "a memory dump is one packet's data");
        break;
    }
    case OP_CheckSecLog: {
        quint8 result = 0;
        fan.checkSecLog(CLogging::EMaxTimeSpan(p[0] % 3), result);
        break;
    }
    case OP_SecLogCount: {
        UINT16 capacity[3] = {}, count[3] = {}, oldest[3] = {};
        fan.getSecLogCnt(capacity, count, oldest);
        break;
    }
    case OP_PartitionTable: {
        CPartitionTable::SPartition table[CPartitionTable::ENTRY_COUNT];
        fan.getPartitionTable(table);
        break;
    }
    case OP_SwapBootloaders:
        fan.swapBootloaders();
        break;
    case OP_StartApplication:
        // Masking keeps the application number in 0-3.
        fan.startApplication(p[0] & 3);
        break;
    case OP_SetSerialNumber:
        fan.setSerialNumber(UINT32(p[0] | p[1] << 8 | p[2] << 16 | p[3] << 24));
        break;
    default:
        break;
    }
}

// Family-100 operations are handled here, and everything else falls back to the shared set.
void run100(CFan& fan, int nOp, const quint8 (&p)[4])
{
    switch (nOp) {
    case OP_PrimLog: {
        QVector<SPrimLogEntry> entries;
        if (fan.getPrimLog(entries))
            CPrimLogReport::report(entries);
        break;
    }
    case OP_SecLog: {
        QVector<SSecLogEntry> entries;
        // The start index takes 10 bits: p[1] is the low byte and the low two bits of p[2] are the
        // high bits. For example, p[1]=0xFF and p[2]=0x03 give 1023. p[3] is the count.
        fan.getSecLog(entries, CLogging::EMaxTimeSpan(p[0] % 3), UINT16(p[1] | (p[2] & 3) << 8), p[3]);
        break;
    }
    case OP_CurrentState: {
        SPrimLogEntry entry;
        // Values are only built from a state that was actually read.
        if (fan.getCurrentState(entry))
            touchValues(CFanValues(entry));
        break;
    }
    case OP_SecLogReport:
        // p[0] % 4 yields spans 0-3, one more than getSecLog's three, and bits 0-3 of p[1] give
        // the four flags.
        fan.getSecondaryLog(CLogging::EMaxTimeSpan(p[0] % 4), p[1] & 1, p[1] & 2, p[1] & 4, p[1] & 8,
                            QStringLiteral("15 min"));
        break;
    case OP_WifiData: {
        qint8 signal = 0;
        fan.getWifiData(signal);
        break;
    }
    case OP_VentInfo: {
        CVents::SVentInfo info[CVents::V_Count];
        fan.getVentInfo(info);
        break;
    }
    case OP_WifiDataDebug: {
        qint8 signal = 0;
        quint8 a = 0, b = 0;
        fan.getWifiDataDebug(signal, a, b);
        break;
    }
    default:
        runCommon(fan, nOp, p);
        break;
    }
}

// The 70 family has no Wi-Fi or vent operations. Those numbers reach runCommon and are ignored
// there.
void run70(CFan_70_PC& fan, int nOp, const quint8 (&p)[4])
{
    switch (nOp) {
    case OP_PrimLog: {
        QVector<SPrimLogEntry_70> entries;
        if (fan.getPrimLog(entries))
            CPrimLogReport_70::report(entries);
        break;
    }
    case OP_SecLog: {
        QVector<SSecLogEntry_70> entries;
        fan.getSecLog(entries, CLogging_70::EMaxTimeSpan(p[0] % 3), UINT16(p[1] | (p[2] & 3) << 8), p[3]);
        break;
    }
    case OP_CurrentState: {
        SPrimLogEntry_70 entry;
        if (fan.getCurrentState(entry))
            touchValues(CFanValues70(entry));
        break;
    }
    case OP_SecLogReport:
        fan.getSecondaryLog(CLogging_70::EMaxTimeSpan(p[0] % 4), p[1] & 1, p[1] & 2, p[1] & 4, p[1] & 8,
                            QStringLiteral("1 day"));
        break;
    default:
        runCommon(fan, nOp, p);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzQt::ensureGuiApplication();
    // The display is created once and reused by every run, so it is cleared first to keep earlier
    // runs' messages out.
    static QTextEdit* pDisplay = new QTextEdit;
    pDisplay->clear();

    CFuzzInput in(data, size);
    const SHeader h = readHeader(in);
    // The wire reference stays valid because the binding, which owns it, lives until the run ends.
    auto binding = std::make_shared<CFuzzBinding>();
    CFuzzWire& wire = binding->fuzzWire();
    wire.setChunkPattern(h.chunkPattern);
    // All remaining input becomes queued replies, set up before any operation sends a request.
    while (!in.atEnd())
        wire.addReply(readReply(in));

    // The family flag decides which object is built. The static_casts below rely on that same
    // flag, so both must stay in step.
    std::unique_ptr<CFanBase> pFan;
    if (h.bFamily70)
        pFan.reset(new CFan_70_PC(binding));
    else
        pFan.reset(new CFan(false, binding));
    // Opening gives the binding its wire; before this, wire() returns null.
    pFan->openPort(QStringLiteral("fuzz"));
    // A silent unit is given up after two empty polls, and identification
    // makes one attempt: a run costs no waiting.
    pFan->setLinkSilencePolls(2);
    pFan->setIdentTimeout(0);
    pFan->setEventPump(CFanBase::EventPump());
    // Debug messages reach the display only when the header asks for it.
    if (h.bDebugDisplay)
        pFan->setDebugOutput(pDisplay);

    // Every operation in the list gets the same four parameter bytes, and each one starts from
    // whatever replies the previous one left unread.
    for (int nOp : h.ops) {
        if (h.bFamily70)
            run70(static_cast<CFan_70_PC&>(*pFan), nOp, h.params);
        else
            run100(static_cast<CFan&>(*pFan), nOp, h.params);
    }
    return 0;
}
