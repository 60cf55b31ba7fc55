// The firmware image reader (an INI file read through QSettings) on
// arbitrary files, and the upload of what it accepted to a unit that
// acknowledges everything. Input: the file.
//
// An accepted image has a partition type the boot loader knows and an
// encryption flag of 0 or 1, and its blocks go to the unit whole: the data
// records of a block carry its bytes in order, nothing more.

#include "FuzzCheck.h"
#include "FuzzFrames.h"
#include "FuzzQt.h"
#include "FuzzWire.h"

#include "Firmware/FlashImage.h"
#include "Firmware/PartitionTable.h"
#include "PC/Fan.h"
#include "PortBinding.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>

namespace {

// Records the data records the PC sends (command 8) and acknowledges every packet.
class CAckingWire : public CFuzzWire
{
public:
    bool Send(const void* data, UINT16 len) override
    {
        const UINT8* p = static_cast<const UINT8*>(data);
        for (UINT16 i = 0; i < len; ++i) {
            UINT16 one = 1;
            m_parser.PacketFromBuffer(p + i, one);
            if (m_parser.GetReadState() < CLLProtocolPacket::RS_PACKET_COMPLETED_CRC_CORRECT)
                continue;
            const UINT8* d = m_parser.GetData();
            // Data record: 8, padding count, 16-bit length, 32-bit address, data.
            if (m_parser.GetLength() > 8 && d[0] == 8)
                m_payload.append(reinterpret_cast<const char*>(d + 8), d[2] | d[3] << 8);
            m_parser.Reset();
            feed(FuzzFrames::ack());
        }
        return true;
    }
    QByteArray takePayload()
    {
        QByteArray payload = m_payload;
        m_payload.clear();
        return payload;
    }

private:
    CLLProtocolPacket m_parser;
    QByteArray m_payload;
};

class CAckingBinding : public CPortBinding
{
public:
    bool open(const QString&) override { return m_bOpen = true; }
    void close() override { m_bOpen = false; }
    bool isOpen() const override { return m_bOpen; }
    QString portName() const override { return m_bOpen ? QStringLiteral("fuzz") : QString(); }
    CLLProtocolWire* wire() const override { return m_bOpen ? &m_wire : nullptr; }
    CAckingWire& ackingWire() { return m_wire; }

private:
    mutable CAckingWire m_wire;
    bool m_bOpen = false;
};

void upload(const CFlashImage& image)
{
    auto binding = std::make_shared<CAckingBinding>();
    CFan fan(false, binding);
    fan.openPort(QStringLiteral("fuzz"));
    fan.setLinkSilencePolls(2);
    fan.setTransferPauses({ 0, 0, 0 });
    fan.setEventPump(CFanBase::EventPump());
    const auto type = CPartitionTable::EPartType(image.type());
    for (const SMemBlock& block : image.blocks()) {
        const bool bSent = fan.uploadPartition(block.memAdr, UINT32(block.data.size()), block.plainLen, type,
                                               image.mainVer(), image.subVer(), image.startAdr(), block.crc16,
                                               image.encryption() == 1,
                                               reinterpret_cast<const UINT8*>(block.data.constData()), nullptr, false);
        const QByteArray payload = binding->ackingWire().takePayload();
        if (bSent)
            FUZZ_CHECK(payload == block.data, "a block reaches the unit whole and in order");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzQt::ensureCoreApplication();
    // QSettings reads files only. Each input gets a name of its own: QSettings
    // caches what it read by file name and would not see a rewrite within the
    // same second.
    static QTemporaryDir dir;
    static quint64 nRun = 0;
    FUZZ_CHECK(dir.isValid(), "a temporary folder exists");
    const QString strFile = dir.filePath(QStringLiteral("image-%1.ini").arg(++nRun));
    {
        QFile file(strFile);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly), "the image file can be written");
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }

    CFlashImage image;
    const int nResult = image.load(strFile, CFlashImage::SYS_ZYVENT100);
    QFile::remove(strFile);
    FUZZ_CHECK(nResult <= CFlashImage::LOAD_OK && nResult >= CFlashImage::ERR_CRC16_RANGE, "a known load result");
    if (nResult != CFlashImage::LOAD_OK)
        return 0;
    FUZZ_CHECK(image.type() >= CPartitionTable::PT_BOOTLOADER1 && image.type() <= CPartitionTable::PT_WIFI_BRIDGE,
               "an accepted image has a known partition type");
    FUZZ_CHECK(image.encryption() == 0 || image.encryption() == 1, "an accepted image is enciphered or not");
    upload(image);
    return 0;
}
