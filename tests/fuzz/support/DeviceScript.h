#ifndef DEVICESCRIPT_H
#define DEVICESCRIPT_H

// The input format of the device-answer target, shared with the program that
// writes its seed corpus.
//
//   byte 0     bit 0: 70 family; bit 1: a debug display is attached;
//              bits 2-3: number of operations - 1
//   byte 1     chunk pattern length (0-7), then that many pattern bytes
//   ...        one byte per operation (EOp, taken modulo OP_Count)
//   4 bytes    parameters p0-p3 shared by the operations
//   the rest   the unit's replies, one per packet the PC writes:
//              control byte, then for kinds with data a length byte (0-255)
//              and that many data bytes
//
// Control byte: bits 0-1 the kind (EKind); bit 2: a debug text message comes
// first; bit 3: a second, stray ACK follows; bit 4: the answer's CRC is
// wrong; bits 5-6: the answer's flags (0, ACK, NOACK, RETRY|USER).

#include "FuzzFrames.h"
#include "FuzzInput.h"

#include <QByteArray>
#include <QVector>

namespace DeviceScript {

enum EOp {
    OP_IdentData,
    OP_Timer,
    OP_Counters,
    OP_ReadCounter,
    OP_WriteCounter,
    OP_ReportMemory,
    OP_CheckSecLog,
    OP_SecLogCount,
    OP_PartitionTable,
    OP_SwapBootloaders,
    OP_PrimLog, // and its text report
    OP_SecLog,
    OP_CurrentState, // and the current values decoded from it
    OP_SecLogReport,
    OP_WifiData,      // 100 family only
    OP_VentInfo,      // 100 family only
    OP_WifiDataDebug, // 100 family only
    OP_StartApplication,
    OP_SetSerialNumber,
    OP_Count
};

enum EKind {
    K_AckAndAnswer = 0,
    K_Answer = 1,
    K_AckOnly = 2,
    K_Raw = 3
};
enum EControl {
    C_DebugFirst = 0x04,
    C_StrayAck = 0x08,
    C_BadCrc = 0x10
};

struct SHeader
{
    bool bFamily70 = false;
    bool bDebugDisplay = false;
    QByteArray chunkPattern;
    QVector<int> ops;
    quint8 params[4] = {};
};

inline SHeader readHeader(CFuzzInput& in)
{
    SHeader h;
    const quint8 b0 = in.byte();
    h.bFamily70 = b0 & 1;
    h.bDebugDisplay = b0 & 2;
    const int nOps = ((b0 >> 2) & 3) + 1;
    h.chunkPattern = in.bytes(in.byte() & 7);
    for (int i = 0; i < nOps; ++i)
        h.ops << in.byte() % OP_Count;
    for (quint8& p : h.params)
        p = in.byte();
    return h;
}

// The wire bytes of the next reply; empty at the end of the input.
inline QByteArray readReply(CFuzzInput& in)
{
    if (in.atEnd())
        return QByteArray();
    const quint8 c = in.byte();
    static const quint8 kFlags[4] = { 0, CLLProtocolPacket::PF_ACK, CLLProtocolPacket::PF_NOACK,
                                      CLLProtocolPacket::PF_RETRY | CLLProtocolPacket::PF_USER };
    QByteArray out;
    if (c & C_DebugFirst)
        out += FuzzFrames::debugText("fuzz");
    const int nKind = c & 3;
    if (nKind == K_AckAndAnswer || nKind == K_AckOnly)
        out += FuzzFrames::ack();
    if (nKind == K_AckAndAnswer || nKind == K_Answer) {
        const QByteArray data = in.bytes(in.byte());
        out += FuzzFrames::frame(1, kFlags[(c >> 5) & 3], data, (c & C_BadCrc) ? 0x0100 : 0);
    } else if (nKind == K_Raw) {
        out += in.bytes(in.byte());
    }
    if (c & C_StrayAck)
        out += FuzzFrames::ack();
    return out;
}

// ---- writing seeds ----

inline QByteArray header(bool bFamily70, const QVector<int>& ops, const quint8 (&params)[4],
                         const QByteArray& chunkPattern = QByteArray())
{
    QByteArray out;
    out.append(char((bFamily70 ? 1 : 0) | ((ops.size() - 1) << 2)));
    out.append(char(chunkPattern.size()));
    out.append(chunkPattern);
    for (int op : ops)
        out.append(char(op));
    for (quint8 p : params)
        out.append(char(p));
    return out;
}

// The unit acknowledges the request and answers with data.
inline QByteArray ackAndAnswer(const QByteArray& data)
{
    return QByteArray(1, char(K_AckAndAnswer)) + char(data.size()) + data;
}
// The next page of an answer, after the PC's acknowledgement of the last one.
inline QByteArray answer(const QByteArray& data)
{
    return QByteArray(1, char(K_Answer)) + char(data.size()) + data;
}
inline QByteArray ackOnly()
{
    return QByteArray(1, char(K_AckOnly));
}

} // namespace DeviceScript

#endif // DEVICESCRIPT_H
