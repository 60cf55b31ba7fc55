#ifndef FUZZWIRE_H
#define FUZZWIRE_H

// The byte transport of the fuzz targets: what the unit sends comes from the
// fuzz input. Bytes are handed out in chunks whose sizes the input chooses,
// so packets straddle reads at every offset, and PutBack is held to what the
// last Receive handed out (a link layer that gives back more than it got, or
// bytes of another read, fails the run).
//
// Replies: each complete packet the PC writes (requests and ACKs alike)
// makes the next queued reply readable, like a unit answering. Time does not
// pass: Sleep and WaitForData return at once.

#include "LLProtocolPacket.h"
#include "LLProtocolWire.h"

#include <QByteArray>
#include <QList>

class CFuzzWire : public CLLProtocolWire
{
public:
    // Readable now.
    void feed(const QByteArray& bytes) { m_input.append(bytes); }
    // Readable once the PC has written one more complete packet.
    void addReply(const QByteArray& bytes) { m_replies.append(bytes); }
    // Receive hands out at most pattern[i] + 1 bytes, cycling through the
    // pattern; without a pattern up to 256 bytes (the serial transport's most).
    void setChunkPattern(const QByteArray& pattern) { m_pattern = pattern; }

    // Readable bytes not handed out yet, kept-back ones included.
    int unreadBytes() const { return m_input.size() + m_kept.size(); }
    int pendingReplies() const { return m_replies.size(); }
    // Complete packets the PC wrote.
    int sentPackets() const { return m_nSentPackets; }

    void Clear() override;
    bool Send(const void* data, UINT16 len) override;
    const UINT8* Receive(UINT16* len) override;
    void PutBack(UINT16 total, UINT16 remaining) override;
    void Sleep(UINT16) override { }
    void WaitForData(UINT16) override { }

private:
    int nextChunk();

    QByteArray m_input;
    QByteArray m_kept;
    QByteArray m_last;
    QByteArray m_pattern;
    int m_nPatternPos = 0;
    QList<QByteArray> m_replies;
    CLLProtocolPacket m_sentParser;
    int m_nSentPackets = 0;
};

#endif // FUZZWIRE_H
