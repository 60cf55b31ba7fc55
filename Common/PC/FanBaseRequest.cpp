// CFanBase: the one routine every request of a device operation goes
// through, and the reason of the last operation's result.

#include "PC/FanBase.h"

#include <QDebug>

const char* CFanBase::errorText(EError eError)
{
    switch (eError) {
    case E_None: return "no error";
    case E_NoPort: return "no port";
    case E_BadRequest: return "request refused before sending";
    case E_SendFailed: return "request not acknowledged";
    case E_NoAnswer: return "no answer";
    case E_WrongPacket: return "wrong packet";
    case E_WrongSize: return "wrong size";
    case E_UnitError: return "the unit reported an error";
    }
    return "unknown";
}

bool CFanBase::exchange(const QByteArray& request, const SRequestTexts& texts, const AnswerReader& read,
                        const Preparation& prepare, EUnitDebug eDebug)
{
    if (!isPortBound())
        return setLastError(E_NoPort);
    if (prepare)
        prepare();
    const int nRequest = request.isEmpty() ? 0 : quint8(request.at(0));
    const SHLP_MessageInfo* pInfo = hlpMessageInfo(nRequest);
    Q_ASSERT_X(pInfo && (pInfo->nAnswer > 0) == bool(read), "CFanBase::exchange",
               "a request of the message table, read exactly when the table names an answer");

    CLLProtocol link = eDebug == UD_Shown ? linkProtocol() : quietLinkProtocol();
    // A lone message number is a command: PF_RETRY, the unit's debug
    // messages shown, and the user told when it does not respond.
    const bool bSent = request.size() == 1 ? sendCommand(UINT8(nRequest)) : sendRecord(link, request);
    if (!bSent) {
        if (texts.pszSendFailed)
            qDebug().noquote() << texts.pszSendFailed;
        return setLastError(E_SendFailed);
    }
    if (!read)
        return setLastError(E_None);

    CAnswerReceiver receiver(link, texts.answer, pInfo ? pInfo->nAnswer : 0,
                             hlpAnswerSize(nRequest, familyType()));
    if (read(receiver))
        return setLastError(E_None);
    switch (receiver.lastResult()) {
    case CAnswerReceiver::AR_NotReceived: return setLastError(E_NoAnswer);
    case CAnswerReceiver::AR_SizeMismatch: return setLastError(E_WrongSize);
    // An accepted packet whose content belongs to another request (another log's page).
    case CAnswerReceiver::AR_WrongPacket:
    case CAnswerReceiver::AR_OK: break;
    }
    return setLastError(E_WrongPacket);
}
