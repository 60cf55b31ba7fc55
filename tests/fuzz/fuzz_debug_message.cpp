// The unit's debug messages (type-2 packets: text 0x0202, number 0x0201) as
// the link layer meets them while it waits for an answer, shown in a text
// display. The messages are framed here with a correct CRC, so the input is
// spent on what they say. Input:
//   byte 0     chunk pattern length (0-7), then that many pattern bytes
//   then per message: control byte, length byte (0-255, modulo 201), data
//     control bit 0: type 1 instead of 2 (not a debug message)
//     control bit 1: the packet carries the ACK flag
//     control bit 2: a type-1 answer follows it (ends the receive)
// The display shows exactly what the messages say, as plain text: numbers in
// decimal, texts up to their zero byte.

#include "FuzzCheck.h"
#include "FuzzFrames.h"
#include "FuzzInput.h"
#include "FuzzQt.h"
#include "FuzzWire.h"

#include "HLProtocol.h"
#include "LLProtocol.h"

#include <QTextEdit>
#include <cstdint>

namespace {

// What a debug message shows, decoded here independently of the link code:
// 0x0202 UTF-8 text from data byte 1 to the first zero, 0x0201 a signed
// 32-bit little-endian number in data bytes 1-4 (nothing when shorter).
QString shown(quint8 nType, const QByteArray& body)
{
    if (nType != 2 || body.isEmpty() || body.size() > CLLProtocolPacket::MAX_DATA)
        return QString();
    if (body.at(0) == 2) {
        const QByteArray text = body.mid(1);
        const int nEnd = text.indexOf('\0');
        return QString::fromUtf8(nEnd < 0 ? text : text.left(nEnd));
    }
    if (body.at(0) == 1 && body.size() >= 5) {
        const quint32 n = quint8(body.at(1)) | quint32(quint8(body.at(2))) << 8 | quint32(quint8(body.at(3))) << 16
            | quint32(quint8(body.at(4))) << 24;
        return QString::number(qint32(n));
    }
    return QString();
}

// A text document keeps line and paragraph breaks as block ends (a CR LF
// pair is one) and gives a no-break space back as a plain one.
QString asDocumentText(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        const ushort u = text.at(i).unicode();
        if (u == '\r' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            continue;
        if (u == '\r' || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1)
            out += QLatin1Char('\n');
        else if (u == 0xA0)
            out += QLatin1Char(' ');
        else
            out += text.at(i);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzQt::ensureGuiApplication();
    static QTextEdit* pDisplay = new QTextEdit;
    pDisplay->clear();

    CFuzzInput in(data, size);
    CFuzzWire wire;
    wire.setChunkPattern(in.bytes(in.byte() & 7));
    QString expected;
    int nMessages = 0;
    while (!in.atEnd()) {
        const quint8 control = in.byte();
        // At most 200 bytes: every frame then parses whole, and nothing in a
        // body is ever read as a packet of its own.
        const QByteArray body = in.bytes(in.byte() % (CLLProtocolPacket::MAX_DATA + 1));
        const quint8 nType = (control & 1) ? 1 : 2;
        const quint8 nFlags = (control & 2) ? quint8(CLLProtocolPacket::PF_ACK) : 0;
        wire.feed(FuzzFrames::frame(nType, nFlags, body));
        if (control & 4)
            wire.feed(FuzzFrames::frame(1, 0, QByteArray("\x13", 1)));
        // The display is set anew with each message: a CR LF pair can only
        // join within one.
        expected += asDocumentText(shown(nType, body));
        ++nMessages;
    }

    CLLProtocol link(&wire, pDisplay, 2);
    for (int i = 0; wire.unreadBytes() > 0; ++i) {
        FUZZ_CHECK(i <= 2 * nMessages + 1, "debug messages were read without being consumed");
        CLLProtocolPacket packet;
        if (link.RecSinglePacketNoAck(packet, 2) == CLLProtocol::RC_OK)
            FUZZ_CHECK(packet.GetType() != 2, "a debug message was returned as an answer");
    }
    FUZZ_CHECK(pDisplay->toPlainText() == expected, "the display shows the messages' texts");

    // The whole input as one message, handed over directly once complete.
    const QByteArray whole = QByteArray(reinterpret_cast<const char*>(data), int(size)).left(CLLProtocolPacket::MAX_DATA);
    const QByteArray last = FuzzFrames::frame(2, 0, whole);
    CLLProtocolPacket packet;
    UINT16 nLen = UINT16(last.size());
    packet.PacketFromBuffer(last.constData(), nLen);
    FUZZ_CHECK(nLen == 0, "one whole packet is consumed");
    FUZZ_CHECK(ProcessDebugMsg(packet, pDisplay), "a complete type-2 packet is a debug message");
    FUZZ_CHECK(packet.GetReadState() == CLLProtocolPacket::RS_READING_NOT_STARTED, "a consumed message is reset");
    FUZZ_CHECK(pDisplay->toPlainText() == expected + asDocumentText(shown(2, whole)),
               "the display shows the message's text");
    return 0;
}
