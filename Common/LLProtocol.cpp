/*
 * Runs blocking packet exchanges over a CLLProtocolWire. Send writes a packet's parts and, unless
 * the packet carries PF_NOACK, waits for an ACK. Receive waits for one packet and answers it with
 * an ACK, while RecSinglePacketNoAck only collects one. Receiving polls the wire, feeds each slice
 * to the packet parser and puts unconsumed bytes back on the wire, so the next read starts where
 * the packet ended. The only state kept is the wire, the debug output target and the silence
 * limit.
 */
#include "LLProtocol.h"

#include "HLProtocol.h"
#include "LLProtocolWire.h"

#include <QDebug>

namespace {

// Indexed by EReadState, with names only for the incomplete states 0 to 5. FinishReceive prints
// only those, because states 6 and 7 return before the lookup.
const char* const kReadStateNames[] = {
    "CLLProtocolPacket::RS_READING_NOT_STARTED",
    "CLLProtocolPacket::RS_HEADER_STARTED",
    "CLLProtocolPacket::RS_HEADER_COMPLETED",
    "CLLProtocolPacket::RS_DATA_STARTED",
    "CLLProtocolPacket::RS_DATA_COMPLETED",
    "CLLProtocolPacket::RS_CRC_STARTED"
};

// True for both completed states, 6 (CRC correct) and 7 (CRC incorrect), so a packet with a bad
// CRC also ends the wait.
bool IsComplete(const CLLProtocolPacket& packet)
{
    return packet.GetReadState() >= CLLProtocolPacket::RS_PACKET_COMPLETED_CRC_CORRECT;
}

} // namespace

CLLProtocol::CLLProtocol(CLLProtocolWire* wire)
    : CLLProtocol(wire, nullptr, DEFAULT_SILENCE_POLLS)
{
}

CLLProtocol::CLLProtocol(CLLProtocolWire* wire, QObject* debugOutput)
    : CLLProtocol(wire, debugOutput, DEFAULT_SILENCE_POLLS)
{
}

CLLProtocol::CLLProtocol(CLLProtocolWire* wire, QObject* debugOutput, UINT16 silencePolls)
    : m_Wire(wire)
    , m_pDebugOutput(debugOutput)
    , m_SilencePolls(silencePolls)
{
}

CLLProtocol::EReturnCode CLLProtocol::RecSinglePacketNoAck(CLLProtocolPacket& packet, UINT16 timeout)
{
    // Reset zeroes the read position, so parsing starts again at the sync bytes.
    packet.Reset();
    UINT16 emptyPolls = 0;
    // With timeout 0 the loop never runs, and the reset packet is reported incomplete, which
    // clears the wire.
    while (timeout != 0) {
        m_Wire->WaitForData(1);
        UINT16 len = 0;
        const UINT8* buf = m_Wire->Receive(&len);
        if (!buf || len == 0) {
            // Only consecutive empty polls count: with the default 1000 and a wait of up to 1 ms
            // each, about a second of silence ends the wait.
            if (++emptyPolls >= timeout)
                break;
            continue;
        }
        UINT16 leftOver = len;
        // leftOver goes in as the slice length and comes back as the number of bytes the packet
        // did not consume.
        packet.PacketFromBuffer(buf, leftOver);
        // The tail is the start of whatever the unit sent next.
        m_Wire->PutBack(len, leftOver);
        // Data arrived, so the silence count restarts with this poll as the first, leaving timeout
        // - 1 further empty polls.
        emptyPolls = 1;
        if (IsComplete(packet)) {
            // A debug message consumed here does not end the wait unless timeout is 1.
            if (ProcessDebugMsg(packet, m_pDebugOutput)) {
                if (emptyPolls < timeout)
                    continue;
                break;
            }
            // The leftover bytes were already put back above; this only logs them.
            if (leftOver > 0)
                qDebug().nospace() << "Unused bytes left over!..." << leftOver;
            break;
        }
        // Reached with emptyPolls at 1, so this ends the wait only when timeout is 1.
        if (emptyPolls >= timeout)
            break;
    }
    return FinishReceive(packet);
}

CLLProtocol::EReturnCode CLLProtocol::FinishReceive(const CLLProtocolPacket& packet)
{
    // A CRC error returns without clearing the wire, so bytes put back after the packet survive.
    // An incomplete packet discards everything the wire holds.
    const CLLProtocolPacket::EReadState state = packet.GetReadState();
    if (state == CLLProtocolPacket::RS_PACKET_COMPLETED_CRC_CORRECT)
        return RC_OK;
    if (state == CLLProtocolPacket::RS_PACKET_COMPLETED_CRC_INCORRECT) {
        qDebug() << "Received packet corrupt.";
        return RC_FAILED;
    }
    qDebug() << "Packet not completlely received.";
    qDebug() << kReadStateNames[state];
    m_Wire->Clear();
    return RC_FAILED;
}

CLLProtocol::EReturnCode CLLProtocol::Send(CLLProtocolPacket& packet)
{
    // With PF_RETRY there are three rounds of writing and waiting, and the same count caps the
    // failed writes of each part inside WritePart.
    const int attempts = packet.IsRetry() ? 3 : 1;
    for (int a = 0; a < attempts; ++a) {
        qDebug().nospace() << "Sending packet...:" << a;
        // A failed write skips the ACK wait and goes on to the next round.
        if (!WritePacket(packet, attempts))
            continue;
        if (packet.IsNoAck())
            return RC_OK;
        qDebug() << "Sending completed, now waiting for ACK...";
        if (AwaitAck() == RC_OK)
            return RC_OK;
    }
    qDebug() << "Did not receive ACK packet\n";
    // Discards input that arrived meanwhile, so the next exchange does not start with bytes left
    // from this one.
    DrainWire();
    return RC_FAILED;
}

// The ACK's type is not compared with the request's: the unit's firmware
// acknowledges with whatever type it chooses.
CLLProtocol::EReturnCode CLLProtocol::AwaitAck()
{
    CLLProtocolPacket answer;
    if (RecSinglePacketNoAck(answer, m_SilencePolls) != RC_OK)
        return RC_FAILED;
    qDebug() << "Received packet...";
    if (answer.GetReadState() != CLLProtocolPacket::RS_PACKET_COMPLETED_CRC_CORRECT) {
        qDebug() << "Packet corrupt";
        return RC_FAILED;
    }
    qDebug() << "Received complete and correct packet";
    if (answer.IsAck()) {
        qDebug() << "Received ACK packet";
        return RC_OK;
    }
    qDebug() << "Received non-ACK packet";
    return RC_FAILED;
}

bool CLLProtocol::WritePacket(const CLLProtocolPacket& packet, int attempts)
{
    // Parts 0 to 2 are written in order: header, then data or CRC, then CRC or nothing. An empty
    // part comes back null and is skipped.
    for (int part = 0; part < 3; ++part) {
        UINT16 len = 0;
        const void* data = packet.GetBufferPart(part, &len);
        if (data && len > 0 && !WritePart(data, len, part, attempts))
            return false;
    }
    // One flush after all parts, so the packet leaves as a whole.
    m_Wire->Flush();
    return true;
}

bool CLLProtocol::WritePart(const void* data, UINT16 len, int part, int attempts)
{
    // Each failed write pauses WRITE_RETRY_PAUSE_MS (1000 ms) before the same part is tried again.
    // With attempts 3 that allows at most three failures and about three seconds.
    for (int failures = 0; !m_Wire->Send(data, len);) {
        qDebug().nospace() << "CLLProtocol::Send: m_Wire.Send failed! Chunk: " << part;
        m_Wire->Sleep(WRITE_RETRY_PAUSE_MS);
        if (++failures >= attempts)
            return false;
    }
    return true;
}

void CLLProtocol::DrainWire()
{
    UINT16 len = 0;
    // Reads until Receive returns null, discarding buffered input.
    while (m_Wire->Receive(&len))
        ;
}

CLLProtocol::EReturnCode CLLProtocol::Receive(CLLProtocolPacket& packet)
{
    qDebug() << "Try to receicve packet...";
    if (RecSinglePacketNoAck(packet, m_SilencePolls) != RC_OK) {
        qDebug() << "Receive failed.";
        return RC_FAILED;
    }
    // An ACK here has nothing to acknowledge, so it fails without any answer being sent.
    if (packet.IsAck()) {
        qDebug() << "Received out-of place ACK package.";
        return RC_FAILED;
    }
    CLLProtocolPacket ack;
    // The ACK echoes the received type with no data. Its CRC is that of zero bytes, 0xFFFF, and it
    // goes out as 10 bytes.
    ack.SetPacket(packet.GetType(), false, true, false, 0, nullptr);
    qDebug() << "Sending ACK...";
    bool sent = true;
    // Unlike Send, each part is written once with no pause or retry, and the first failure skips
    // the remaining parts.
    for (int part = 0; part < 3 && sent; ++part) {
        UINT16 len = 0;
        const void* data = ack.GetBufferPart(part, &len);
        if (data && len > 0 && !m_Wire->Send(data, len)) {
            qDebug() << "Sending failed.";
            sent = false;
        }
    }
    // Flushed even after a failed write.
    m_Wire->Flush();
    qDebug().nospace() << "Sending completed with success code: " << (sent ? "true" : "false");
    return sent ? RC_OK : RC_FAILED;
}
