/*
 * Stands in for the serial link of the fuzz targets. Send parses the PC's bytes into packets, and
 * for each complete packet it moves one queued reply into the readable input. Receive hands out
 * that input in chunks whose sizes come from the pattern. PutBack keeps the tail of the last
 * chunk, and the next Receive hands out that tail alone.
 */
#include "FuzzWire.h"

#include "FuzzCheck.h"

#include <algorithm>

namespace {
constexpr int kMaxRead = 256; // the most a Receive of the serial transport returns
}

void CFuzzWire::Clear()
{
    // Like the serial transport: bytes kept back are forgotten, the port's
    // own input stays.
    m_kept.clear();
    m_last.clear();
}

bool CFuzzWire::Send(const void* data, UINT16 len)
{
    if (!data)
        return false;
    const UINT8* p = static_cast<const UINT8*>(data);
    UINT16 rest = len;
    while (rest > 0) {
        const UINT16 before = rest;
        // The bytes start at offset len - rest, and the call lowers rest by what it consumed. The
        // loop repeats because one write may hold several packets: for example, a 20-byte write
        // holding a 12-byte packet and 8 bytes of the next.
        m_sentParser.PacketFromBuffer(p + (len - rest), rest);
        // A state at or above the correct-CRC one means a packet ended; the check lets only that
        // exact state pass.
        if (m_sentParser.GetReadState() >= CLLProtocolPacket::RS_PACKET_COMPLETED_CRC_CORRECT) {
            FUZZ_CHECK(m_sentParser.GetReadState() == CLLProtocolPacket::RS_PACKET_COMPLETED_CRC_CORRECT,
                       "the PC wrote a packet with a wrong CRC");
            ++m_nSentPackets;
            if (!m_replies.isEmpty())
                m_input.append(m_replies.takeFirst());
            // Reset so the next bytes begin a new packet instead of extending the finished one.
            m_sentParser.Reset();
        }
        // A pass that consumes nothing would loop forever, so it fails the run instead.
        FUZZ_CHECK(rest < before || rest == 0, "the packet parser took none of the PC's bytes");
    }
    return true;
}

int CFuzzWire::nextChunk()
{
    if (m_pattern.isEmpty())
        return kMaxRead;
    // Each pattern byte b gives b + 1, so a chunk is 1 to 256 bytes and never 0: byte 0 gives
    // 1-byte reads, byte 255 gives 256.
    const int n = int(quint8(m_pattern.at(m_nPatternPos))) + 1;
    m_nPatternPos = (m_nPatternPos + 1) % m_pattern.size();
    return n;
}

const UINT8* CFuzzWire::Receive(UINT16* len)
{
    // Kept-back bytes go out alone, before any new input, so the link layer sees exactly what it
    // gave back.
    if (!m_kept.isEmpty()) {
        m_last = m_kept;
        m_kept.clear();
    } else {
        const int n = std::min(nextChunk(), int(m_input.size()));
        m_last = m_input.left(n);
        m_input.remove(0, n);
    }
    *len = UINT16(m_last.size());
    // Nothing readable gives nullptr with *len set to 0.
    if (m_last.isEmpty())
        return nullptr;
    return reinterpret_cast<const UINT8*>(m_last.constData());
}

void CFuzzWire::PutBack(UINT16 total, UINT16 remaining)
{
    FUZZ_CHECK(total == m_last.size(), "PutBack names another read than the last one");
    FUZZ_CHECK(remaining <= total, "PutBack gives back more than was read");
    // Keeps the last remaining bytes of the read: with total 10 and remaining 3, bytes 7 to 9 come
    // back next.
    m_kept = m_last.right(remaining);
    m_last.clear();
}
