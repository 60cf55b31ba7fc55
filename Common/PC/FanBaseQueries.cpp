// CFanBase: running time, memory dump, average sensor values and the
// bookkeeping of the secondary logs (messages 12, 14, 21 to 24).

#include "PC/FanBase.h"

#include <QDebug>
#include <algorithm>

// Each out pointer may be null and is then skipped. None is written when the request fails.
bool CFanBase::getTimer(UINT16* pMs, UINT8* pSeconds, UINT8* pMinutes, UINT8* pHours, UINT16* pDays)
{
    SHLP_GetTimer timer;
    if (!request(command(MSG_GetTimer), { "CFan::getTimer: Error sending request for the timer", { "CFan::getTimer: Error getting the timer", "CFan::getTimer: Received wrong packet", "CFan::getTimer: Packet size mismatch" } },
                 timer))
        return false;
    if (pMs)
        *pMs = timer.m_Milliseconds;
    if (pSeconds)
        *pSeconds = timer.m_Seconds;
    if (pMinutes)
        *pMinutes = timer.m_Minutes;
    if (pHours)
        *pHours = timer.m_Hours;
    if (pDays)
        *pDays = timer.m_Days;
    return true;
}

// The unit decides how many bytes it returns; nLength is only its request.
// An answer without data has no message number and counts as the wrong packet.
bool CFanBase::reportMemory(int nAddress, int nLength, QVector<unsigned char>& bytes)
{
    SHLP_ReportMemory request;
    request.m_StartAddress = nAddress;
    request.m_Length = nLength;
    return exchange(request.toBytes(), { "CFan::reportMemory: Error sending request for memory dump", { "CFan::reportMemory: Error getting the memory dump", "CFan::reportMemory: Received wrong packet", nullptr } },
                    [&bytes](CAnswerReceiver& answer) {
                        // Any result other than AR_OK ends the read with false. exchange then
                        // derives the error from the receiver's last result.
                        if (answer.receive() != CAnswerReceiver::AR_OK)
                            return false;
                        // Byte 0 of the answer is the message number, so a 65-byte answer yields
                        // 64 memory bytes.
                        bytes.resize(answer.length() - 1);
                        std::copy(answer.data() + 1, answer.data() + answer.length(), bytes.begin());
                        return true;
                    });
}

bool CFanBase::calcAveSenVal()
{
    // The empty AnswerReader makes exchange return right after sending, without waiting for an
    // answer. Its assertion expects the message table to name no answer for this command.
    return exchange(command(MSG_CalcAveSenVal),
                    { "CFan::calcAveSenVal: Error sending request for calculate sensor values", {} }, AnswerReader());
}

bool CFanBase::eraseSecLog(CLogging::EMaxTimeSpan span)
{
    SHLP_EraseSecLog request;
    request.m_TimeSpan = span;
    // Like calcAveSenVal, only the send is checked, and no answer is read.
    return exchange(request.toBytes(), { "CFan::eraseSecLog: Error sending request for secondary log", {} },
                    AnswerReader(),
                    [] { qDebug().nospace() << "sizeof(SHLP_EraseSecLog)" << SHLP_EraseSecLog::Size; });
}

// result keeps its old value when the request fails.
bool CFanBase::checkSecLog(CLogging::EMaxTimeSpan span, quint8& result)
{
    SHLP_CheckSecLog request;
    request.m_TimeSpan = span;
    SHLP_CheckSecLog reply;
    if (!this->request(request.toBytes(), { "CFan::checkSecLog: Error sending request for secondary log", { "CFan::checkSecLog: Error getting the result package", "CFan::checkSecLog: Received wrong packet", "CFan::checkSecLog:: Packet size mismatch" } },
                       reply, [] { qDebug().nospace() << "sizeof(SHLP_CheckSecLog)" << SHLP_CheckSecLog::Size; }))
        return false;
    // m_Result is passed on as the unit sent it, without interpretation.
    result = reply.m_Result;
    return true;
}

bool CFanBase::getSecLogCnt(UINT16* pCapacity, UINT16* pCount, UINT16* pOldest)
{
    SHLP_GetSecLogCnt reply;
    // A default-built record is sent, so the request carries nothing beyond what the record type
    // itself fills in.
    if (!request(SHLP_GetSecLogCnt().toBytes(),
                 { "CFan::getSecLogCnt: Error sending request for secondary log count",
                   { "CFan::getSecLogCnt: Error getting the result package",
                     "CFan::getSecLogCnt: Received wrong packet",
                     "CFan::getSecLogCnt: Packet size mismatch" } },
                 reply, [] { qDebug().nospace() << "sizeof(SHLP_GetSecLogCnt)" << SHLP_GetSecLogCnt::Size; }))
        return false;
    // Each non-null array must hold at least SpanCount entries, one per time span, in the unit's
    // order.
    for (int t = 0; t < SHLP_GetSecLogCnt::SpanCount; ++t) {
        if (pCapacity)
            pCapacity[t] = reply.m_Capacity[size_t(t)];
        if (pCount)
            pCount[t] = reply.m_Count[size_t(t)];
        if (pOldest)
            pOldest[t] = reply.m_Oldest[size_t(t)];
    }
    return true;
}
