/*
 * Implements port handling and the operations both families share. The port binding may be shared
 * among device objects, and each constructor's attachUser is paired with the destructor's
 * detachUser. Every request goes out after discardLeftovers has drained the wire, so a stray
 * packet from an earlier exchange cannot be taken as the new acknowledgement or answer. Results
 * are returned through setLastError, whose bool is true only for E_None.
 */
#include "PC/FanBase.h"

#include "PC/AnswerReceiver.h"
#include "HLProtocol.h"
#include "LLProtocolPacket.h"
#include "LLProtocolWire.h"
#include "PC/LogNames.h"
#include "PortBinding.h"
#include "SerialPortBinding.h"

#include <QDebug>
#include <QElapsedTimer>

CFanBase::CFanBase(QObject* parent)
    : CFanBase(nullptr, parent)
{
}

CFanBase::CFanBase(std::shared_ptr<CPortBinding> binding, QObject* parent)
    : QObject(parent)
    , m_pBinding(binding ? std::move(binding) : std::make_shared<CSerialPortBinding>())
{
    m_pBinding->attachUser();
}

CFanBase::~CFanBase()
{
    m_pBinding->detachUser();
}

bool CFanBase::openPort(const QString& portName)
{
    if (portName.isEmpty()) {
        closePort();
        emit signalUserInfo(tr("Please connect your application via the USB cable."));
        return setLastError(E_NoPort);
    }
    // Opening the port that is already open succeeds without touching it; a different name closes
    // the current port first.
    if (m_pBinding->isOpen()) {
        if (m_pBinding->portName() == portName)
            return setLastError(E_None);
        closePort();
    }
    emit signalUserInfo(tr("Checking for new devices..."));
    if (m_pBinding->open(portName))
        return setLastError(E_None);
    // A non-empty portHolder means another program holds the port: the user is told which one
    // instead of being given the power-cycle advice.
    if (!m_pBinding->portHolder().isEmpty()) {
        emit signalUserInfo(tr("The port %1 is in use by another program: %2.").arg(portName, m_pBinding->portHolder()));
        return setLastError(E_NoPort);
    }
    emit signalUserInfo(tr("Unable to open COM port for %1.\nPlease switch your %2 off and then on again.")
                            .arg(familyName(), familyName()));
    return setLastError(E_NoPort);
}

void CFanBase::closePort()
{
    m_pBinding->close();
}

QString CFanBase::portName() const
{
    return m_pBinding->portName();
}

void CFanBase::userInfo(QString strInfo)
{
    emit signalUserInfo(strInfo);
}

bool CFanBase::isPortBound() const
{
    return m_pBinding->isOpen() && m_pBinding->wire();
}

CLLProtocolWire* CFanBase::wire() const
{
    return m_pBinding->wire();
}

CLLProtocol CFanBase::linkProtocol() const
{
    // A fresh link layer per operation picks up the current debug display and silence limit, so
    // the setters take effect from the next operation on.
    return CLLProtocol(m_pBinding->wire(), m_pDebugOutput, m_nSilencePolls);
}

CLLProtocol CFanBase::quietLinkProtocol() const
{
    return CLLProtocol(m_pBinding->wire(), nullptr, m_nSilencePolls);
}

void CFanBase::discardLeftovers() const
{
    CLLProtocolWire* pWire = wire();
    if (!pWire)
        return;
    // Debug messages the unit sent between two operations still reach the
    // display; everything else is the rest of an answer nobody waits for.
    CLLProtocolPacket packet;
    int nBytes = 0;
    UINT16 nLen = 0;
    while (const UINT8* pData = pWire->Receive(&nLen)) {
        UINT16 nRest = nLen;
        while (nRest > 0) {
            const UINT16 nBefore = nRest;
            // The offset nLen - nRest is the first unconsumed byte: with nLen 20 and nRest 12,
            // parsing resumes at byte 8. A packet cut off at the end of a buffer stays unfinished
            // in packet and continues with the next buffer.
            packet.PacketFromBuffer(pData + (nLen - nRest), nRest);
            const auto state = packet.GetReadState();
            const bool bComplete = state == CLLProtocolPacket::RS_PACKET_COMPLETED_CRC_CORRECT
                || state == CLLProtocolPacket::RS_PACKET_COMPLETED_CRC_INCORRECT;
            if (bComplete && !ProcessDebugMsg(packet, m_pDebugOutput)) {
                // A dropped packet with 6 data bytes adds HEADER_SIZE + 6 + CRC_SIZE to the count.
                nBytes += CLLProtocolPacket::HEADER_SIZE + packet.GetLength() + CLLProtocolPacket::CRC_SIZE;
                packet.Reset();
            }
            // This stops an endless loop when a call consumes nothing and completes no packet.
            if (nRest == nBefore && !bComplete)
                break;
        }
        nLen = 0;
    }
    if (nBytes > 0)
        qDebug() << "Discarded bytes left over from an earlier exchange:" << nBytes;
}

bool CFanBase::sendRecord(CLLProtocol& link, const QByteArray& record) const
{
    discardLeftovers();
    CLLProtocolPacket packet;
    packet.SetPacket(1, false, false, false, UINT16(record.size()), record.constData());
    return link.Send(packet) == CLLProtocol::RC_OK;
}

const char* CFanBase::reasonName(int nCode) const
{
    return CLogNames::reasonName(nCode);
}

bool CFanBase::sendCommand(UINT8 nNumber)
{
    if (!isPortBound())
        return setLastError(E_NoPort);
    CLLProtocolPacket packet;
    packet.SetSingleByte(1, true, nNumber);
    // 17 restarts the unit into its application: nobody is left to acknowledge.
    if (nNumber == MSG_StartApplication)
        packet.SetNoAckFlag();
    CLLProtocol link = linkProtocol();
    // The discard runs right before the send, so nothing the unit sent earlier is mistaken for
    // this command's acknowledgement.
    discardLeftovers();
    if (link.Send(packet) == CLLProtocol::RC_OK)
        return setLastError(E_None);
    emit signalUserInfo(tr("%1 did not respond - ").arg(familyName()));
    return setLastError(E_SendFailed);
}

// A unit that is still starting does not acknowledge: the request is repeated
// until it does or the time limit has passed.
bool CFanBase::getIdentData(SHLP_IdentData& ident)
{
    if (!isPortBound())
        return setLastError(E_NoPort);
    CLLProtocol link = linkProtocol();
    QElapsedTimer timer;
    timer.start();
    // Only the send is repeated. The time limit is checked after each failed attempt, so even a
    // zero timeout makes one attempt.
    for (;;) {
        CLLProtocolPacket request;
        request.SetSingleByte(1, false, MSG_IdentRequest);
        qDebug() << "Sending report ident request...";
        discardLeftovers();
        if (link.Send(request) == CLLProtocol::RC_OK)
            break;
        if (timer.elapsed() >= m_nIdentTimeoutMs) {
            emit signalUserInfo(tr("%1 did not respond! ").arg(familyName()));
            return setLastError(E_SendFailed);
        }
    }
    qDebug() << "...Debug: appllication has answered!";
    emit signalUserInfo(tr("%1 detected!").arg(familyName()));

    // No exact length is demanded of the identity, but it is never read past
    // its end: a shorter answer counts as the wrong packet.
    CAnswerReceiver answer(link, { nullptr, nullptr, nullptr }, MSG_IdentData, CAnswerReceiver::AnyLength);
    const CAnswerReceiver::EResult result = answer.receive();
    if (result == CAnswerReceiver::AR_NotReceived) {
        emit signalUserInfo(tr(" The %1 did not (correctly) respond - ").arg(familyName()));
        return setLastError(E_NoAnswer);
    }
    // An accepted packet that decode refuses was too short and is reported as E_WrongSize; any
    // other refusal is E_WrongPacket.
    if (result != CAnswerReceiver::AR_OK || !ident.decode(answer.data(), answer.length())) {
        if (result == CAnswerReceiver::AR_OK) {
            qDebug() << "CFanBase::getIdentData: Packet too small";
            qDebug().nospace() << "Expected: " << SHLP_IdentData::Size << ", got: " << answer.length();
        }
        emit signalUserInfo(tr("- The %1 responded with the wrong packet - ").arg(familyName()));
        return setLastError(result == CAnswerReceiver::AR_OK ? E_WrongSize : E_WrongPacket);
    }
    return setLastError(E_None);
}

bool CFanBase::setSerialNumber(UINT32 nSerialNr)
{
    if (nSerialNr == 0)
        return setLastError(E_BadRequest);
    // UD_Shown sends the unit's debug messages during this request to the debug display.
    return exchange(SHLP_IdentData::serialNumberRecord(nSerialNr).toBytes(), { nullptr, {} }, AnswerReader(),
                    Preparation(), UD_Shown);
}

bool CFanBase::startApplication(UINT8 nMode)
{
    if (nMode != 0) {
        // Two bytes (message number, then mode), so exchange sends them as a record rather than as
        // a lone-byte command.
        const char record[] = { char(MSG_SetStartupMode), char(nMode) };
        if (!exchange(QByteArray(record, sizeof record), { nullptr, {} }, AnswerReader())) {
            // Only a failed send gets this user text; other failures leave just the last error.
            if (lastError() == E_SendFailed)
                emit signalUserInfo(tr("Unable to set startup mode for application."));
            return false;
        }
    }
    // Reached directly for nMode 0, or once the startup mode has been acknowledged.
    return sendCommand(MSG_StartApplication);
}
