#ifndef FUZZFRAMES_H
#define FUZZFRAMES_H

// Link packets built around bytes of a fuzz input. The fuzzer would hardly
// ever guess a CRC, so targets frame the data themselves and spend the
// input on what the packet says, not on its checksum. The header's length
// is the data's, whatever it is (more than 200 bytes included).

#include "LLProtocolPacket.h"

#include <QByteArray>

namespace FuzzFrames {

inline QByteArray frame(quint8 nType, quint8 nFlags, const QByteArray& data, quint16 nCrcXor = 0)
{
    QByteArray out("kdrw");
    out.append(char(nType));
    out.append(char(nFlags));
    out.append(char(data.size() & 0xFF));
    out.append(char((data.size() >> 8) & 0xFF));
    out.append(data);
    const quint16 nCrc = quint16(CLLProtocolPacket::Crc16(data.constData(), size_t(data.size())) ^ nCrcXor);
    out.append(char(nCrc & 0xFF));
    out.append(char(nCrc >> 8));
    return out;
}

inline QByteArray ack(quint8 nType = 1)
{
    return frame(nType, CLLProtocolPacket::PF_ACK, QByteArray());
}

// A debug text message of the unit (identifier 0x0202), zero-terminated.
inline QByteArray debugText(const QByteArray& text)
{
    return frame(2, 0, QByteArray(1, '\x02') + text + QByteArray(1, '\0'));
}

} // namespace FuzzFrames

#endif // FUZZFRAMES_H
