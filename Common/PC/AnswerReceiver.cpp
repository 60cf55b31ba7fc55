/*
 * Checks one received packet in a fixed order (link failure, then identifier, then data length)
 * and stores the outcome in m_eLast, so lastResult() reflects whichever of receive or inSequence
 * ran last. Each refusal writes the operation's text through WriteLine, which writes nothing for a
 * null text.
 */
#include "PC/AnswerReceiver.h"

#include "HLProtocolRecords.h"

#include <QDebug>

namespace {

void WriteLine(const char* pszText)
{
    if (pszText)
        qDebug().noquote() << pszText;
}

} // namespace

CAnswerReceiver::CAnswerReceiver(CLLProtocol& link, const STexts& texts, int nAnswer, int nSize)
    : m_Link(link)
    , m_Texts(texts)
    , m_nAnswer(nAnswer)
    , m_nSize(nSize)
{
}

CAnswerReceiver::EResult CAnswerReceiver::receive()
{
    m_Packet.Reset();
    if (m_Link.Receive(m_Packet) != CLLProtocol::RC_OK) {
        WriteLine(m_Texts.pszNotReceived);
        return m_eLast = AR_NotReceived;
    }
    // GetId of a packet without data is type * 256: never a command answer.
    if (m_Packet.GetLength() == 0 || m_Packet.GetId() != hlpAnswerId(m_nAnswer)) {
        WriteLine(m_Texts.pszWrongPacket);
        return m_eLast = AR_WrongPacket;
    }
    // AnyLength (-1) skips this test; otherwise an answer even one byte short or long is refused
    // before any decode sees it.
    if (m_nSize != AnyLength && m_Packet.GetLength() != m_nSize) {
        WriteLine(m_Texts.pszSizeMismatch);
        // The Expected/got line follows only when a mismatch text exists, so an operation with
        // null texts stays silent here.
        if (m_Texts.pszSizeMismatch)
            qDebug().nospace() << "Expected: " << m_nSize << ", got: " << m_Packet.GetLength();
        return m_eLast = AR_SizeMismatch;
    }
    return m_eLast = AR_OK;
}

bool CAnswerReceiver::inSequence(const CPageSequence& sequence, uint32_t nRemaining)
{
    if (sequence.follows(nRemaining))
        return true;
    m_eLast = AR_WrongPacket;
    WriteLine(m_Texts.pszWrongPacket);
    qDebug().nospace() << "Expected: " << sequence.expected() << ", received: " << nRemaining;
    return false;
}
