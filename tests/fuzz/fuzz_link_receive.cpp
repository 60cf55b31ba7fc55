// The link's packet reader on a byte stream from the unit, read in chunks of
// any size with the unread tail put back, through every receiving call of
// the link layer. Input:
//   byte 0     chunk pattern length (0-15), then that many pattern bytes
//   next byte  the calls, two bits each from the low end, repeated:
//              0 Receive, 1 RecSinglePacketNoAck, 2 Send (waits for an ACK),
//              3 Receive with the silence limit of a single poll
//   the rest   the bytes the unit sends
// A packet the link accepts must be one that was on the wire: its own wire
// image appears in the stream.

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "FuzzQt.h"
#include "FuzzWire.h"

#include "LLProtocol.h"
#include "LLProtocolPacket.h"

#include <cstdint>

namespace {

void checkAccepted(const CLLProtocolPacket& packet, const QByteArray& stream)
{
    FUZZ_CHECK(packet.GetReadState() == CLLProtocolPacket::RS_PACKET_COMPLETED_CRC_CORRECT,
               "an accepted packet is complete and correct");
    FUZZ_CHECK(packet.GetLength() <= CLLProtocolPacket::MAX_DATA, "no packet holds more than 200 data bytes");
    FUZZ_CHECK(stream.contains(packet.WireBytes()), "an accepted packet was on the wire");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzQt::ensureCoreApplication();
    CFuzzInput in(data, size);
    const QByteArray pattern = in.bytes(in.byte() & 15);
    const quint8 calls = in.byte();
    const QByteArray stream = in.rest();

    CFuzzWire wire;
    wire.setChunkPattern(pattern);
    wire.feed(stream);
    // Each call ends after a few empty polls; every call that returns has
    // consumed bytes or met the silence, so the loop is bounded by the stream.
    CLLProtocol link(&wire, nullptr, 3);
    CLLProtocol impatient(&wire, nullptr, 1);
    for (int i = 0; wire.unreadBytes() > 0; ++i) {
        FUZZ_CHECK(i <= stream.size() + 1, "the link layer reads without consuming");
        CLLProtocolPacket packet;
        switch ((calls >> (2 * (i % 4))) & 3) {
        case 0:
            if (link.Receive(packet) == CLLProtocol::RC_OK)
                checkAccepted(packet, stream);
            break;
        case 1:
            if (link.RecSinglePacketNoAck(packet, 3) == CLLProtocol::RC_OK)
                checkAccepted(packet, stream);
            break;
        case 2:
            packet.SetSingleByte(1, (i & 1) != 0, 19);
            link.Send(packet);
            break;
        case 3:
            if (impatient.Receive(packet) == CLLProtocol::RC_OK)
                checkAccepted(packet, stream);
            break;
        }
    }
    return 0;
}
